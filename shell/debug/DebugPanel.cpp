/*
 * Builds the list of scene entries and wires the panel's controls at start, then changes the saved
 * game data or the language directly from button presses. Entries are copies of one template that
 * call back into this panel through the pointer they get. The advertisement label is redrawn from
 * the saved flag at start, at opening and after a flip, so it needs no state of its own.
 */
#include "shell/debug/DebugPanel.h"

#include <string>

#include "economy/MAXSDK.h"
#include "engine/core/Debug.h"
#include "engine/platform/Device.h"
#include "engine/sdk/Sdks.h"
#include "shell/GameManager.h"
#include "shell/base/save/DataManager.h"
#include "shell/debug/DebugPanelSceneNameItem.h"

void DebugPanel::ResetStatics() {
    I = nullptr;
}

void DebugPanel::Awake() {
    I = this;
}

void DebugPanel::Start() {
    // The index -1 marks a scene outside the chapter list. This entry comes first and exists even
    // without a nameConfig.
    AddEntry(-1, kRenovationScene);
    if (nameConfig) {
        const auto& names = nameConfig->sceneNames;
        for (std::size_t i = 0; i < names.size(); ++i) AddEntry(static_cast<int>(i), names[i]);
    }
    if (openButton) openButton->onClick.Add(this, [this] { OpenButton(); });
    if (closeButton) closeButton->onClick.Add(this, [this] { CloseButton(); });
    if (debugPanel) debugPanel->SetActive(false);
    if (lDropdown) lDropdown->onValueChanged.Add(this, [this](int index) { LDropdown(index); });
    RefreshADSText();
}

void DebugPanel::AddEntry(int index, const std::string& sceneName) {
    engine::GameObject* entry = itemObject.Instantiate(itemParent.Get());
    auto* item = entry != nullptr ? entry->GetComponent<DebugPanelSceneNameItem>() : nullptr;
    // Covers both a template that gave no object and one whose root lacks the component; in the
    // second case the copy is destroyed, so no dead entry stays in the list.
    if (item == nullptr) {
        engine::Debug::LogError(
            "DebugPanel: the scene entry template has no DebugPanelSceneNameItem");
        if (entry != nullptr) engine::GameObject::Destroy(entry);
        return;
    }
    item->Init(index, sceneName, this);
}

void DebugPanel::OpenButton() {
    if (debugPanel) debugPanel->SetActive(true);
    // The flag may have changed while the panel was hidden.
    RefreshADSText();
}

void DebugPanel::CloseButton() {
    if (debugPanel) debugPanel->SetActive(false);
}

void DebugPanel::LDropdown(int index) {
    // The negative case has to be caught before the cast to std::size_t, which would turn -1 into
    // a huge position.
    if (!lDropdown || index < 0 || index >= static_cast<int>(lDropdown->options.size())) return;
    const std::string text = lDropdown->options[static_cast<std::size_t>(index)].text;
    // Closing comes before the name is checked, so the panel goes away even when the option names
    // no language.
    CloseButton();
    const auto language = engine::SystemLanguageFromName(text);
    if (!language) {
        engine::Debug::LogError("DebugPanel: the language option \"" + text +
                                "\" names no system language; the language is unchanged");
        return;
    }
    if (GameManager::I) GameManager::I->CurrentLanguage(*language);
}

void DebugPanel::MoneyButtion() {
    GameData& game = *DataManager::_gameData;
    GameData::Grant(game.money, 1000);
    GameData::Grant(game.crown, 20);
    GameData::Grant(game.gemCount, 1000);
    // The events follow the grants, so that a listener reading the balances finds the new amounts.
    DataManager::DataRefresh.Raise();
    DataManager::MoneyAnimation.Raise();
    DataManager::CrownAnimation.Raise(20);
    DataManager::GemAnimation.Raise(40, 40);
}

void DebugPanel::ShowBanner() {
    GameData& game = *DataManager::_gameData;
    // Flipped before the label is redrawn, which reads this same flag.
    game.isNoADS = !game.isNoADS;
    MAXSDK::AD().Set_NO_ADS();
    RefreshADSText();
}

void DebugPanel::MaxDebugButton() {
    engine::Sdks::Ads().ShowMediationDebugger();
}

void DebugPanel::RefreshADSText() {
    if (!ADSText) return;
    // The label tells whether advertisements run, the inverse of the flag: isNoADS true shows "关闭"
    // (off), false shows "开启" (on).
    ADSText->text = std::string("ADS:") + (DataManager::_gameData->isNoADS ? "关闭" : "开启");
}
