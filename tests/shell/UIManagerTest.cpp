/*
 * Checks how the panel manager finds panels by the names of their objects and in which order it
 * calls them. Each test lists panels with MakePanels, runs the manager's Init, then opens and
 * closes them through UIManager::UI. The panels write into one shared log, which shows the order
 * of calls across panels, while OpenStates shows what ended up open.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "shell/base/ui/UIBase.h"
#include "shell/base/ui/UIManager.h"
#include "shell/base/ui/UIName.h"
#include "support/GameFixture.h"

namespace {

using engine::GameObject;

// A panel that records every operation the manager calls on it, as "Op Name".
class RecordingPanel : public UIBase {
public:
    // Holds a reference, not a copy, so all panels of a test append to the same list and their
    // calls can be compared in order.
    explicit RecordingPanel(std::vector<std::string>& log) : log_(log) {}

    void Init() override { Record("Init"); }
    // The base call does the actual opening; without it OpenStates would stay false however often
    // the manager calls Show.
    void Show() override {
        UIBase::Show();
        ++shows;
        Record("Show");
    }
    void Hide() override {
        UIBase::Hide();
        ++hides;
        Record("Hide");
    }

    // Counted per panel because log entries carry just the object name, which cannot tell two
    // panels of the same name apart.
    int shows = 0;
    int hides = 0;

private:
    void Record(const char* op) { log_.push_back(std::string(op) + " " + gameObject().name); }

    std::vector<std::string>& log_;
};

class UIManagerTest : public testing_support::GameFixture {
protected:
    // Panels under one overlay root, all closed, in list order.
    void MakePanels(const std::vector<std::string>& names) {
        auto* root = GameObject::Create("Overlay");
        manager = GameObject::Create("UIManager", &root->transform())->AddComponent<UIManager>();
        for (const std::string& name : names) {
            auto* object = GameObject::Create(name, &root->transform());
            // Closed before the component is added, so no panel starts out open.
            object->SetActive(false);
            panels.push_back(object->AddComponent<RecordingPanel>(log));
            // Filled in step with `panels`, so an index into `panels` or OpenStates is also the
            // position in the manager's list.
            manager->UIGroup.emplace_back(panels.back());
        }
    }
    void InitManager() {
        // Init must run before a test uses UIManager::UI, which is empty until then. The log is
        // cleared afterwards so that the Init entries do not show up in what the tests compare.
        manager->Init([this] { ++fulfilled; });
        log.clear();
    }
    std::vector<bool> OpenStates() const {
        std::vector<bool> open;
        for (const RecordingPanel* panel : panels) open.push_back(panel->gameObject().activeSelf());
        return open;
    }

    UIManager* manager = nullptr;
    std::vector<RecordingPanel*> panels;
    std::vector<std::string> log;
    int fulfilled = 0;
};

TEST_F(UIManagerTest, InitMakesThePanelsReachableAndInitialisesEachOnceInListOrder) {
    MakePanels({"MoneyPanel", "LevelPanel", "VolumePanel"});
    EXPECT_FALSE(UIManager::UI) << "no panel is reachable before the services start";
    manager->Init([this] { ++fulfilled; });
    EXPECT_EQ(UIManager::UI.Get(), manager);
    EXPECT_EQ(log,
              (std::vector<std::string>{"Init MoneyPanel", "Init LevelPanel", "Init VolumePanel"}));
    EXPECT_EQ(fulfilled, 1) << "the manager reports ready at once";
    EXPECT_EQ(OpenStates(), (std::vector<bool>{false, false, false})) << "Init opens nothing";
}

TEST_F(UIManagerTest, PanelsOpenAndCloseByObjectNameAndStayOpenTogether) {
    MakePanels({"GemCountPanel", "MoneyPanel", "LevelPanel"});
    InitManager();
    UIManager::UI->OpenPanel(UIName::GemCountPanel);
    UIManager::UI->OpenPanel(UIName::MoneyPanel);
    EXPECT_EQ(OpenStates(), (std::vector<bool>{true, true, false}));
    UIManager::UI->ClosePanel(UIName::GemCountPanel);
    EXPECT_EQ(OpenStates(), (std::vector<bool>{false, true, false}));
    EXPECT_EQ(log, (std::vector<std::string>{"Show GemCountPanel", "Show MoneyPanel",
                                             "Hide GemCountPanel"}))
        << "panels of other names are left untouched";

    log.clear();
    UIManager::UI->OpenPanel(UIName::ADPapawPanel);  // no panel bears it
    UIManager::UI->ClosePanel(UIName::ADPapawPanel);
    EXPECT_TRUE(log.empty());
}

TEST_F(UIManagerTest, OpeningAnOpenPanelShowsItAgainAndSharedNamesMoveTogether) {
    MakePanels({"IAPShopPanel", "VolumePanel", "IAPShopPanel"});
    InitManager();
    UIManager::UI->OpenPanel(UIName::IAPShopPanel);
    // The second call finds the panel already open and still shows it, so both panels of that name
    // reach two shows, while VolumePanel between them stays closed.
    UIManager::UI->OpenPanel(UIName::IAPShopPanel);
    EXPECT_EQ(panels[0]->shows, 2);
    EXPECT_EQ(panels[2]->shows, 2);
    EXPECT_EQ(OpenStates(), (std::vector<bool>{true, false, true}));
    UIManager::UI->ClosePanel(UIName::IAPShopPanel);
    EXPECT_EQ(OpenStates(), (std::vector<bool>{false, false, false}));
}

TEST_F(UIManagerTest, CloseAllPanelHidesEveryPanelOnceOpenOrNot) {
    MakePanels({"LevelPanel", "MoneyPanel", "VolumePanel"});
    InitManager();
    // All three panels are closed at this point, yet each still gets its Hide.
    UIManager::UI->CloseAllPanel();
    EXPECT_EQ(log,
              (std::vector<std::string>{"Hide LevelPanel", "Hide MoneyPanel", "Hide VolumePanel"}));
    EXPECT_EQ(OpenStates(), (std::vector<bool>{false, false, false}));

    UIManager::UI->OpenPanel(UIName::MoneyPanel);
    log.clear();
    UIManager::UI->CloseAllPanel();
    // Three Hide entries although one panel was open: the walk does not skip closed panels.
    EXPECT_EQ(log.size(), 3u);
    EXPECT_EQ(OpenStates(), (std::vector<bool>{false, false, false}));
}

TEST_F(UIManagerTest, APanelNamedAfterNoMemberStopsTheWalkWithAnError) {
    // Names are case-sensitive: "moneyPanel" is a configuration error.
    MakePanels({"MoneyPanel", "moneyPanel", "MoneyPanel"});
    InitManager();
    engine::LogCapture capture;
    // The walk opens the first panel, fails to turn "moneyPanel" into a UIName and ends there, so
    // the third panel stays closed although its name matches.
    UIManager::UI->OpenPanel(UIName::MoneyPanel);
    EXPECT_EQ(OpenStates(), (std::vector<bool>{true, false, false}))
        << "the panels after the misnamed one are not examined";
    EXPECT_TRUE(capture.Contains(engine::LogLevel::Error, "\"moneyPanel\""));

    capture.Clear();
    // Closing walks the list the same way: the first panel is hidden, the third is not reached,
    // and the error is logged again.
    UIManager::UI->ClosePanel(UIName::MoneyPanel);
    EXPECT_EQ(panels[0]->hides, 1);
    EXPECT_EQ(panels[2]->hides, 0);
    EXPECT_TRUE(capture.Contains(engine::LogLevel::Error, "\"moneyPanel\""));

    // Needing no name lookup, this gets past the misnamed panel, so the third panel receives its
    // first Hide.
    UIManager::UI->CloseAllPanel();  // reads no names
    EXPECT_EQ(panels[2]->hides, 1);
}

TEST_F(UIManagerTest, EveryMemberIsFoundByItsOwnNameOnly) {
    // Turns each value into its name and back, which would fail if two members shared a name. The
    // upper bound is written out, so a member numbered above 16 is not covered until it is raised.
    for (int value = 0; value <= 16; ++value) {
        const auto member = static_cast<UIName>(value);
        EXPECT_EQ(UINameFromString(UINameToString(member)), member) << value;
    }
    EXPECT_EQ(UINameFromString("VolumePanel"), UIName::VolumePanel);
    // The lookup takes exact names: a number, another letter case or a trailing space gives no
    // member.
    EXPECT_FALSE(UINameFromString("16"));
    EXPECT_FALSE(UINameFromString("volumepanel"));
    EXPECT_FALSE(UINameFromString("VolumePanel "));
}

}  // namespace
