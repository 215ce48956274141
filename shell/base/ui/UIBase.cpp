/*
 * Opens and closes a panel by switching its object's active state.
 */
#include "shell/base/ui/UIBase.h"

#include "engine/core/GameObject.h"

void UIBase::Show() {
    gameObject().SetActive(true);
}

void UIBase::Hide() {
    gameObject().SetActive(false);
}
