#pragma once

#include <memory>
#include <string>
#include <vector>

#include "content/scenes/Heroine.h"
#include "content/scenes/WardrobePanels.h"
#include "economy/ADPapawPanel.h"
#include "engine/sdk/Sdks.h"
#include "story/StoryWorld.h"
#include "wardrobe/ChangeClothesPanel.h"
#include "wardrobe/ChangeClothesShow.h"
#include "wardrobe/ClothAndHandPanel.h"
#include "wardrobe/PlayerReloadingData.h"

namespace wardrobe_test {

// A catalogue of 12 outfits ("suit0".."suit11") and 4 of each other kind ("hair0"..,
// "colour0".., "makeup0".., "necklace0"..). Entry 0 of each kind costs 100 money; entries 1, 2, 3
// and so on are Money, AD, Gem in turn at 10 times their index.
inline std::shared_ptr<const PlayerReloadingData> Catalogue() {
    auto data = std::make_shared<PlayerReloadingData>();
    const auto type = [](int i) {
        return i == 0 ? ReloadBuyType::Money : static_cast<ReloadBuyType>((i - 1) % 3);
    };
    const auto price = [](int i) { return i == 0 ? 100 : 10 * i; };
    const auto icon = [](const std::string& name) { return engine::Sprite::Named("icon_" + name); };
    for (int i = 0; i < 12; ++i) {
        const std::string name = "suit" + std::to_string(i);
        data->outfitDatas.push_back({icon(name), name, type(i), price(i)});
    }
    for (int i = 0; i < 4; ++i) {
        const std::string n = std::to_string(i);
        data->hairDatas.push_back({icon("hair" + n), "hair" + n, type(i), price(i)});
        const float shade = 0.25f * static_cast<float>(i);
        data->hairColorDatas.push_back(
            {{shade, 0.1f, 0.1f, 1}, engine::Sprite::Named("colour" + n), type(i), price(i)});
        data->makeupDatas.push_back({engine::Sprite::Named("makeup" + n),
                                     engine::Texture2D::Named("face" + n), type(i), price(i)});
        data->necklaceDatas.push_back(
            {engine::Sprite::Named("necklace" + n), "chain" + n, type(i), price(i)});
    }
    return data;
}

inline std::vector<std::string> DesignEvents() {
    std::vector<std::string> names;
    for (const auto& call : engine::Sdks::Calls().Calls("analytics.design")) {
        names.push_back(call.args["id"].get<std::string>());
    }
    return names;
}

// The story world with the sample content's closet, chooser and coin bubble in place of the
// plain panels, over the test catalogue, and advertisements loaded.
class WardrobeWorldTest : public story_testing::StoryWorldTest {
protected:
    void SetUp() override {
        StoryWorldTest::SetUp();
        engine::Engine::BuildScope scope(*engine);
        auto* root = shell_testing::MakeCanvas("WardrobeOverlay", 11);
        engine::GameObject::DontDestroyOnLoad(root);
        auto& group = UIManager::UI->UIGroup;
        std::erase_if(group, [](const engine::Handle<UIBase>& panel) {
            const std::string& name = panel->gameObject().name;
            return name == "ClothAndHandPanel" || name == "ChangeClothesPanel" ||
                   name == "ADPapawPanel";
        });
        closet = WardrobePanels::AddClothAndHandPanel(root, catalogue);
        chooser = WardrobePanels::AddChangeClothesPanel(root, catalogue);
        bubble = WardrobePanels::AddADPapawPanel(root);
        for (UIBase* panel : std::vector<UIBase*>{closet, chooser, bubble}) {
            panel->Init();
            group.emplace_back(panel);
        }
    }

    // A dress-up moment in the current scene with its avatar; the chooser holds its slots.
    ChangeClothesShow* Moment(const ChangeClothesData& data) {
        // As a scene builds it: the controller wakes with its fields set.
        engine::Engine::BuildScope scope(*engine);
        avatar = BuildHeroine(nullptr, catalogue);
        auto* moment = engine::GameObject::Create("Moment")->AddComponent<ChangeClothesShow>();
        moment->_player = avatar;
        moment->cc_Data = data;
        moment->SelectOutfitEvent.Add([this] { cues.push_back("outfit"); });
        moment->SelectHairEvent.Add([this] { cues.push_back("hair"); });
        moment->SelectHairColorEvent.Add([this] { cues.push_back("colour"); });
        moment->SelectMakeupEvent.Add([this] { cues.push_back("makeup"); });
        moment->SelectNecklaceEvent.Add([this] { cues.push_back("necklace"); });
        moment->ClosePanelEvent.Add([this] { cues.push_back("closed"); });
        return moment;
    }

    ChangeClothesItem& Slot(ChangeClothesStep& step, int i) { return *step.cc_Items[i]; }
    PlayerData& Player() { return *DataManager::_playerData; }

    std::shared_ptr<const PlayerReloadingData> catalogue = Catalogue();
    ClothAndHandPanel* closet = nullptr;
    ChangeClothesPanel* chooser = nullptr;
    ADPapawPanel* bubble = nullptr;
    PlayerReloadingScript* avatar = nullptr;
    std::vector<std::string> cues;
};

}  // namespace wardrobe_test
