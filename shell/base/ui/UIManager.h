#pragma once

#include <functional>
#include <vector>

#include "engine/core/Object.h"
#include "shell/base/SDKBase.h"
#include "shell/base/ui/UIBase.h"
#include "shell/base/ui/UIName.h"

// Initialises every overlay panel once and opens and closes them by name. A start-up service:
// the panels are reachable through UIManager::UI only once the services have started.
class UIManager : public SDKBase {
public:
    // Back to the state of a fresh start; every new engine runs it (see engine::Statics).
    static void ResetStatics();

    static inline engine::Handle<UIManager> UI;

    std::vector<engine::Handle<UIBase>> UIGroup;

    void Init(std::function<void()> SDKInitFulfil) override;
    // Every panel of that name, in list order; other panels are left as they are.
    void OpenPanel(UIName uiName);
    void ClosePanel(UIName uiName);
    // Hides every panel, open or not.
    void CloseAllPanel();

private:
    template <class Action>
    void ForEachNamed(UIName uiName, Action action);
};
