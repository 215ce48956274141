/*
 * Dresses an avatar from catalogue indices by switching its part objects on and off and setting
 * material properties. Start puts on the default or the saved look and then subscribes to the
 * re-dress hook; each raise of the hook dresses the avatar from the saved look again. Both go
 * through Dress, which resolves the indices with PlayerReloadingData::Saved and calls the setters.
 * WornLook works the other way, reading the look back from the active objects and the materials.
 */
#include "wardrobe/PlayerReloadingScript.h"

#include "engine/core/Debug.h"
#include "engine/graphics/MeshRenderer.h"
#include "shell/base/save/DataManager.h"
#include "wardrobe/ReDressHook.h"

namespace {

void Show(const engine::Handle<engine::GameObject>& object, bool shown) {
    if (object) object->SetActive(shown);
}

bool Shown(const engine::Handle<engine::GameObject>& object) {
    return object && object->activeSelf();
}

// The renderer whose material carries a hairstyle's colour: the first skinned one in the object
// or below it, else the first plain one; hidden parts count.
engine::Renderer* HairRenderer(const engine::GameObject& hair) {
    if (auto* skinned = hair.GetComponentInChildren<engine::SkinnedMeshRenderer>(true)) {
        return skinned;
    }
    return hair.GetComponentInChildren<engine::MeshRenderer>(true);
}

}  // namespace

void PlayerReloadingScript::Start() {
    // Returning here also skips the subscription, so an avatar without a catalogue keeps the look
    // it was built with.
    if (!_Data) {
        engine::Debug::LogError("The avatar " + gameObject().name + " has no wardrobe catalogue");
        return;
    }
    // Dereferenced even when the default look is used, so the player data must exist before Start
    // runs.
    const PlayerData& saved = *DataManager::_playerData;
    // Index 0 in each list is the default look. It holds only until the hook is raised, as
    // ChangeClothesAction reads the saved indices whatever isShowCC says.
    if (isShowCC) {
        Dress(0, 0, 0, 0, 0, !isLock);
    } else {
        Dress(saved.outfitIndex, saved.hairIndex, saved.hairColorIndex, saved.makeupIndex,
              saved.necklaceIndex, !isLock);
    }
    ShowFace(isShowFace);
    // Bound to this avatar, so a raise never reaches it once it is destroyed.
    ReDressHook::ChangeClothesAction.Add(this, [this] { ChangeClothesAction(); });
}

void PlayerReloadingScript::ChangeClothesAction() {
    if (!_Data) return;
    const PlayerData& saved = *DataManager::_playerData;
    // The outfit is included here regardless of isLock, which only holds it back in Start.
    Dress(saved.outfitIndex, saved.hairIndex, saved.hairColorIndex, saved.makeupIndex,
          saved.necklaceIndex, true);
}

// Hairstyle, hair colour, makeup, then the outfit; the necklace last.
void PlayerReloadingScript::Dress(int outfit, int hair, int hairColor, int makeup, int necklace,
                                  bool withOutfit) {
    const PlayerReloadingData& data = *_Data;
    if (const auto* entry = PlayerReloadingData::Saved(data.hairDatas, hair, "hairIndex")) {
        SetHair(entry->hairName);
    }
    if (const auto* entry =
            PlayerReloadingData::Saved(data.hairColorDatas, hairColor, "hairColorIndex")) {
        SetHairColor(entry->hairColor);
    }
    if (const auto* entry = PlayerReloadingData::Saved(data.makeupDatas, makeup, "makeupIndex")) {
        SetMakeup(entry->makeupTexture);
    }
    // Without the outfit its index is not looked up either, so a bad one gives no warning.
    if (withOutfit) {
        if (const auto* entry =
                PlayerReloadingData::Saved(data.outfitDatas, outfit, "outfitIndex")) {
            SetOutfit(entry->outfitName);
        }
    }
    if (const auto* entry =
            PlayerReloadingData::Saved(data.necklaceDatas, necklace, "necklaceIndex")) {
        SetNecklace(entry->necklaceName);
    }
}

// Walks the whole array even after a match, because the outfits behind it must still be hidden. An
// unknown name hides the outfits, leaves the bodies as they were and returns false.
bool PlayerReloadingScript::SetOutfit(std::string_view outfitName) {
    bool found = false;
    for (const Outfit& outfit : outfitArray) {
        if (!outfit.gameObject) continue;
        if (outfit.gameObject->name != outfitName) {
            outfit.gameObject->SetActive(false);
            continue;
        }
        // The body is chosen by the matching outfit alone, and at most one of the two stays shown.
        Show(bodyObject1, outfit.outfitBody == OutfitBody::bodyObject1);
        Show(bodyObject2, outfit.outfitBody == OutfitBody::bodyObject2);
        outfit.gameObject->SetActive(true);
        found = true;
    }
    return found;
}

// A name that matches no object leaves no hairstyle shown.
void PlayerReloadingScript::SetHair(std::string_view hairName) {
    for (const auto& hair : hairArray) Show(hair, hair && hair->name == hairName);
}

// Hidden hairstyles are coloured too, so a later SetHair alone shows the new one in the right
// colour.
void PlayerReloadingScript::SetHairColor(engine::Color hairColor) {
    for (const auto& hair : hairArray) {
        if (!hair) continue;
        engine::Renderer* renderer = HairRenderer(*hair);
        if (renderer == nullptr) continue;
        engine::Material& material = renderer->material();
        material.SetColor(kHairColorProperty, hairColor);
        renderer->SetMaterial(material);
    }
}

void PlayerReloadingScript::SetMakeup(std::shared_ptr<const engine::Texture2D> makeupMakeup) {
    if (makeupSkm) makeupSkm->material().SetTexture(kMakeupProperty, std::move(makeupMakeup));
}

// Tells whether the named necklace was already on before the call: putting it on returns false,
// repeating the call returns true. An unknown name hides the necklaces and returns false.
bool PlayerReloadingScript::SetNecklace(std::string_view necklaceName) {
    bool wasShown = false;
    for (const auto& necklace : necklaceArray) {
        if (!necklace) continue;
        const bool match = necklace->name == necklaceName;
        // Must be read before SetActive, which would overwrite the answer.
        if (match) wasShown = wasShown || necklace->activeSelf();
        necklace->SetActive(match);
    }
    return wasShown;
}

void PlayerReloadingScript::ShowFace(bool flag) {
    Show(faceObject, flag);
}

// Reads what is actually shown, not the saved indices. If several objects of one kind are active,
// the last in the array wins.
PlayerReloadingScript::Look PlayerReloadingScript::WornLook() const {
    Look look;
    for (const Outfit& outfit : outfitArray) {
        if (Shown(outfit.gameObject)) look.outfit = outfit.gameObject->name;
    }
    const engine::Material* hairMaterial = nullptr;
    for (const auto& hair : hairArray) {
        if (!Shown(hair)) continue;
        look.hair = hair->name;
        if (const engine::Renderer* renderer = HairRenderer(*hair)) {
            hairMaterial = renderer->drawnMaterial();
        }
    }
    for (const auto& necklace : necklaceArray) {
        if (Shown(necklace)) look.necklace = necklace->name;
    }
    // The names above come from the objects; the hair colour and makeup keys can only be found by
    // searching the catalogue.
    if (!_Data) return look;
    if (hairMaterial != nullptr && hairMaterial->HasColor(kHairColorProperty)) {
        const engine::Color color = hairMaterial->GetColor(kHairColorProperty);
        for (const HairColorData& entry : _Data->hairColorDatas) {
            // The search goes on after a match, so of two entries with the same colour the later
            // one gives the key.
            if (entry.hairColor == color) look.hairColor = entry.UnlockKey();
        }
    }
    if (const engine::Material* face = makeupSkm ? makeupSkm->drawnMaterial() : nullptr) {
        const auto texture = face->GetTexture(kMakeupProperty);
        for (const MakeupData& entry : _Data->makeupDatas) {
            // Textures are compared by asset name, so a different object with the same name still
            // matches.
            if (texture && entry.makeupTexture && entry.makeupTexture->name == texture->name) {
                look.makeup = entry.UnlockKey();
            }
        }
    }
    return look;
}
