#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/Debug.h"
#include "engine/sdk/Sdks.h"
#include "engine/ui/ScreenReader.h"
#include "minigames/renovation/RenovationController.h"
#include "minigames/renovation/RenovationInit.h"
#include "shell/base/GameFlow.h"
#include "shell/base/save/DataManager.h"
#include "support/HostedGame.h"

namespace {

using Labels = std::vector<std::string>;

// The sample game in-process, taken into "Renovation Scene": the living room's sofa (B locked)
// and lamp (450 money, A locked), the kitchen's table (neither locked) and stove (both).
class RenovationTest : public testing_support::HostedGameTest {
protected:
    void Enter() {
        GameFlow::I->SetSceneName("Renovation Scene");
        GameFlow::I->LoadingNextScene();
        Settle();
        ASSERT_EQ(Scene(), "Renovation Scene");
    }
    // The texts of one part of the screen ("Renovation/SelectPanel"), a control's further
    // texts after "|".
    Labels Shown(const std::string& prefix) {
        Labels labels;
        for (const auto& item : engine::ScreenReader::Read()) {
            if (item.path.rfind(prefix, 0) != 0) continue;
            std::string label = item.label;
            for (const auto& extra : item.extraTexts) label += " | " + extra;
            labels.push_back(label);
        }
        return labels;
    }
    std::vector<std::string> Events(const char* id) {
        std::vector<std::string> found;
        for (const auto& call : engine::Sdks::Calls().Calls("analytics.design")) {
            if (call.args["id"] != id) continue;
            std::string text = id;
            for (const auto& field : call.args.value("fields", nlohmann::json::array())) {
                text += " " + field["name"].get<std::string>() + "=" +
                        field["value"].get<std::string>();
            }
            found.push_back(text);
        }
        return found;
    }
    RenovationInit& Screen() { return *host->Engine().FindObjectOfType<RenovationInit>(); }
    GameData& Game() { return *DataManager::_gameData; }
    RenovationData& Record() { return *DataManager::_renovationData; }
};

TEST(RenovationGoodsField, NameIsTheAreaThenTheGoodsInThreeDigits) {
    struct Case {
        int area;
        int goods;
        const char* name;
    };
    const Case cases[] = {{0, 1, "Renovation0001"},
                          {2, 14, "Renovation2014"},
                          {1, 7, "Renovation1007"},
                          {10, 0, "Renovation10000"},
                          {3, 1234, "Renovation31234"}};
    for (const Case& c : cases) EXPECT_EQ(RenovationInit::GoodsFieldName(c.area, c.goods), c.name);
}

// The first visit builds one record entry per scene goods with the scene's prices, reports the
// start once and saves; a later visit changes neither.
TEST_F(RenovationTest, FirstVisitBuildsTheRecordFromTheSceneOnce) {
    Enter();
    const auto prices = [this] {
        std::vector<std::vector<int>> all;
        for (const auto& area : Record().areaDatas) {
            all.emplace_back();
            for (const auto& goods : area.goodsDatas) all.back().push_back(goods.price);
        }
        return all;
    };
    EXPECT_EQ(prices(), (std::vector<std::vector<int>>{{300, 450}, {300, 300}}));
    EXPECT_FALSE(Record().isStart);
    EXPECT_EQ(Events("StartRenovation").size(), 1u);
    Open();
    EXPECT_EQ(prices(), (std::vector<std::vector<int>>{{300, 450}, {300, 300}}));
    engine::Sdks::Calls().Clear();
    Enter();
    EXPECT_TRUE(Events("StartRenovation").empty());
    EXPECT_EQ(Shown("Renovation/UpgradePanel"),
              (Labels{"Next piece", "300", "Not enough money", "Renovate"}));
}

// The design choice of every goods by cloth tickets held: the design previewed and the badges.
TEST_F(RenovationTest, DesignLocksByTicketsDecideThePreviewAndTheBadges) {
    struct Case {
        int area;
        int goods;
        int tickets;
        const char* preview;
        Labels choice;
    };
    const Case cases[] = {
        {0, 0, 0, "Velvet sofa", {"Velvet sofa", "Leather sofa | watch an ad"}},
        {0, 0, 2, "Velvet sofa", {"Velvet sofa", "Leather sofa | 1 cloth ticket"}},
        {0, 1, 0, "Paper lamp", {"Brass lamp | watch an ad", "Paper lamp"}},
        {0, 1, 1, "Paper lamp", {"Brass lamp | 1 cloth ticket", "Paper lamp"}},
        {1, 0, 0, "Oak table", {"Oak table", "Glass table"}},
        {1,
         1,
         0,
         "Induction stove",
         {"Retro stove | watch an ad", "Induction stove | watch an ad"}},
        {1,
         1,
         3,
         "Induction stove",
         {"Retro stove | 1 cloth ticket", "Induction stove | 1 cloth ticket"}},
    };
    Enter();
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.area) + "/" + std::to_string(c.goods) + " with " +
                     std::to_string(c.tickets) + " tickets");
        Record().areaIndex = c.area;
        Record().goodsIndex = c.goods;
        Game().money = 1000;
        Game().clothTicketCount = c.tickets;
        Screen().ShowUpgradePanel();
        Press("Renovate");
        Labels choice = Shown("Renovation/SelectPanel");
        EXPECT_EQ(Labels(choice.begin() + 1, choice.end() - 1), c.choice);
        EXPECT_EQ(Shown("House/" + std::string(c.area == 0 ? "LivingRoom" : "Kitchen") + "/" +
                        Screen().tempRenovationGoods->gameObject().name),
                  Labels{c.preview});
        Screen().selectPanel->SetActive(false);
    }
}

// A ticket badge drawn while a ticket was held spends one only if one is still held: without,
// the design stays locked and shows its advertisement instead.
TEST_F(RenovationTest, TicketBranchSpendsATicketOnlyWhenOneIsHeld) {
    Game().money = 1000;
    Game().clothTicketCount = 1;
    Enter();
    Press("Renovate");
    Game().clothTicketCount = 0;  // spent elsewhere, without a refresh
    engine::LogCapture log;
    Press("Renovation/SelectPanel/BButton");
    EXPECT_EQ(Game().clothTicketCount, 0);
    EXPECT_TRUE(Screen().isBAD);
    EXPECT_EQ(Shown("Renovation/SelectPanel/BButton"), Labels{"Leather sofa | watch an ad"});
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "No cloth ticket is held"));
}

// The screen follows balance changes; when its objects are gone its listener fails, is removed
// and logged, and the other listeners and the caller carry on.
TEST_F(RenovationTest, BalanceChangesRedrawAndABrokenScreenLeavesTheHookAlone) {
    Game().money = 299;
    Enter();
    EXPECT_EQ(Shown("Renovation/UpgradePanel/NoMoney"), Labels{"Not enough money"});
    Press("Renovate");
    EXPECT_TRUE(Shown("Renovation/SelectPanel").empty());
    Game().money = 300;
    DataManager::DataRefresh.Raise();
    EXPECT_EQ(Shown("Renovation/UpgradePanel/YesMoney"), Labels{"You can afford it"});

    int others = 0;
    DataManager::DataRefresh.Add(&Screen(), [&others] { ++others; });
    engine::GameObject::DestroyImmediate(Screen().noMoneyImage.Get());
    engine::LogCapture log;
    EXPECT_NO_THROW(DataManager::DataRefresh.Raise());
    EXPECT_NO_THROW(DataManager::DataRefresh.Raise());
    EXPECT_EQ(others, 2);
    ASSERT_EQ(log.Entries().size(), 1u);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "no-money image no longer exists"));
}

// A record saved for another version of the house is read within bounds.
TEST_F(RenovationTest, RecordOfAnotherHouseIsReadWithinBounds) {
    struct Case {
        const char* what;
        std::vector<int> goodsPerArea;  // saved entries, every one bought up to the cursor
        int areaIndex;
        int goodsIndex;
        const char* price;
        std::vector<std::size_t> goodsAfter;
    };
    const Case cases[] = {
        {"goods added since", {1}, 0, 1, "450", {2, 2}},
        {"an area more than the scene", {2, 2, 2}, 2, 0, "MAX", {2, 2, 2}},
        {"goods the scene lost", {3, 2}, 0, 2, "MAX", {3, 2}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        RenovationData& record = Record();
        record = {};
        record.isStart = false;
        for (int count : c.goodsPerArea) {
            RenovationAreaData area;
            area.goodsDatas.assign(static_cast<std::size_t>(count), {true, true, 300});
            record.areaDatas.push_back(area);
        }
        record.areaIndex = c.areaIndex;
        record.goodsIndex = c.goodsIndex;
        Game().money = 5000;
        engine::LogCapture log;
        Enter();
        EXPECT_EQ(Shown("Renovation/UpgradePanel/Price"), Labels{c.price});
        std::vector<std::size_t> goods;
        for (const auto& area : Record().areaDatas) goods.push_back(area.goodsDatas.size());
        EXPECT_EQ(goods, c.goodsAfter);
        EXPECT_FALSE(log.Entries().empty());
    }
}

}  // namespace
