#pragma once

#include "engine/core/Component.h"

namespace engine {

// Fades and switches the input of an interface subtree at once. Nested groups multiply their
// alpha and combine their flags with AND. Alpha 0 hides the subtree but does not let touches
// through: only `blocksRaycasts` false does. `interactable` false makes the controls inside
// ignore input while they still catch touches. A disabled group has no effect.
class CanvasGroup : public Component {
public:
    float alpha = 1;
    bool interactable = true;
    bool blocksRaycasts = true;

protected:
    void Awake() override;
    void OnDestroy() override;
};

}  // namespace engine
