/*
 * Holds the overlay panels and turns a UIName into calls on the panels whose objects bear that
 * name. Init publishes the manager, sets up the panels and then reports completion; opening and
 * closing share one search and differ in the action they pass to it.
 */
#include "shell/base/ui/UIManager.h"

#include <string>

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"

void UIManager::ResetStatics() {
    UI = nullptr;
}

void UIManager::Init(std::function<void()> SDKInitFulfil) {
    // Set before the loop, so that a panel can already reach the manager from its own Init.
    UI = this;
    for (const auto& panel : UIGroup) {
        if (panel) panel->Init();
    }
    if (SDKInitFulfil) SDKInitFulfil();
}

template <class Action>
void UIManager::ForEachNamed(UIName uiName, Action action) {
    for (const auto& handle : UIGroup) {
        // An empty handle is skipped without ending the search.
        UIBase* panel = handle.Get();
        if (panel == nullptr) continue;
        const std::string& name = panel->gameObject().name;
        const auto member = UINameFromString(name);
        if (!member) {
            // A configuration error: the panels after it are not examined in this call.
            engine::Debug::LogError("Panel object \"" + name +
                                    "\" is not named after a UIName member");
            return;
        }
        // The search goes on after a match, so two panels of one name both get the action.
        if (*member == uiName) action(*panel);
    }
}

void UIManager::OpenPanel(UIName uiName) {
    ForEachNamed(uiName, [](UIBase& panel) { panel.Show(); });
}

void UIManager::ClosePanel(UIName uiName) {
    ForEachNamed(uiName, [](UIBase& panel) { panel.Hide(); });
}

// Goes by handle and not by name, so a misnamed panel is hidden here too.
void UIManager::CloseAllPanel() {
    for (const auto& handle : UIGroup) {
        if (UIBase* panel = handle.Get()) panel->Hide();
    }
}
