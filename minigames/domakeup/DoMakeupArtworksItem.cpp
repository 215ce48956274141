/*
 * Stores the panel and registers the given action on the button; without a button the action is
 * dropped.
 */
#include "minigames/domakeup/DoMakeupArtworksItem.h"

#include <utility>

#include "minigames/domakeup/DoMakeupArtworksPanel.h"

void DoMakeupArtworksItem::Init(DoMakeupArtworksPanel* panel, std::function<void()> buttonAction) {
    _Panel = panel;
    if (selectButton) selectButton->onClick.Add(this, std::move(buttonAction));
}
