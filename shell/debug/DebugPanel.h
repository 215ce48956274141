#pragma once

#include <optional>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Prefab.h"
#include "engine/ui/Button.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/Text.h"
#include "shell/base/SceneNameConfig.h"

// The developer panel: a direct jump to every chapter scene, the language, free currency, the
// no-advertisement switch and the advertisement SDK's test screen. Hidden until its open
// button is pressed.
class DebugPanel : public engine::Component {
public:
    // Back to the state of a fresh start; every new engine runs it (see engine::Statics).
    static void ResetStatics();

    static constexpr const char* kRenovationScene = "Renovation Scene";

    std::optional<SceneNameConfig> nameConfig;
    // Where the scene entries go.
    engine::Handle<engine::Transform> itemParent;
    // One scene entry; its root carries a DebugPanelSceneNameItem.
    engine::Prefab itemObject;
    engine::Handle<engine::Button> openButton;
    engine::Handle<engine::Button> closeButton;
    // The panel body.
    engine::Handle<engine::GameObject> debugPanel;
    // Option texts are system-language member names, such as "Thai".
    engine::Handle<engine::Dropdown> lDropdown;
    static inline engine::Handle<DebugPanel> I;
    engine::Handle<engine::Text> ADSText;

    void OpenButton();
    void CloseButton();
    // Closes the panel and switches to the language of the chosen option.
    void LDropdown(int index);
    // Bound by the scene: 1000 money, 20 crowns and 1000 gems.
    void MoneyButtion();
    // Bound by the scene: flips the no-advertisement state.
    void ShowBanner();
    // Bound by the scene: the advertisement SDK's test screen.
    void MaxDebugButton();

protected:
    void Awake() override;
    void Start() override;

private:
    void AddEntry(int index, const std::string& sceneName);
    void RefreshADSText();
};
