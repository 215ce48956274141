#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/graphics/SkinnedMeshRenderer.h"
#include "engine/math/Color.h"
#include "wardrobe/PlayerReloadingData.h"

// The avatar dresser: one on every dressed character of a scene. It shows the saved look (or
// the default look) when it starts and follows every raise of the re-dress hook until the hook
// is emptied or the avatar is destroyed.
class PlayerReloadingScript : public engine::Component {
public:
    // The body variant an outfit needs.
    enum class OutfitBody { Nil = 0, bodyObject1 = 1, bodyObject2 = 2 };

    struct Outfit {
        // Named as an OutfitData::outfitName.
        engine::Handle<engine::GameObject> gameObject;
        OutfitBody outfitBody = OutfitBody::Nil;
    };

    // What an avatar shows, by the catalogue's names (empty: nothing of that kind shown).
    struct Look {
        std::string outfit;
        std::string hair;
        std::string hairColor;
        std::string makeup;
        std::string necklace;
    };

    // Starts in entry 0 of every list instead of the saved look.
    bool isShowCC = false;
    bool isShowFace = false;
    // Keeps, when it starts, the outfit the scene gives it.
    bool isLock = false;
    std::shared_ptr<const PlayerReloadingData> _Data;
    engine::Handle<engine::GameObject> bodyObject1;
    engine::Handle<engine::GameObject> bodyObject2;
    std::vector<Outfit> outfitArray;
    // Each named as a HairData::hairName.
    std::vector<engine::Handle<engine::GameObject>> hairArray;
    // Each named as a NecklaceData::necklaceName.
    std::vector<engine::Handle<engine::GameObject>> necklaceArray;
    engine::Handle<engine::SkinnedMeshRenderer> makeupSkm;
    engine::Handle<engine::GameObject> faceObject;

    static constexpr const char* kHairColorProperty = "_color";
    static constexpr const char* kMakeupProperty = "_MainTex";

    // True when an outfit of that name exists; none found hides every outfit and leaves the
    // body variants as they were.
    bool SetOutfit(std::string_view outfitName);
    void SetHair(std::string_view hairName);
    // On every hairstyle, shown or hidden, so a later SetHair keeps the colour.
    void SetHairColor(engine::Color hairColor);
    void SetMakeup(std::shared_ptr<const engine::Texture2D> makeupMakeup);
    // True when that necklace was already shown before the call.
    bool SetNecklace(std::string_view necklaceName);
    void ShowFace(bool flag);
    // Re-dresses from the saved look.
    void ChangeClothesAction();

    // What it shows now, named as the catalogue names its entries.
    Look WornLook() const;

protected:
    void Start() override;

private:
    void Dress(int outfit, int hair, int hairColor, int makeup, int necklace, bool withOutfit);
};
