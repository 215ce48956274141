#pragma once

#include <map>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Prefab.h"
#include "engine/ui/RectTransform.h"

class DoMakeupMain;

// The makeup game's tip overlay: one tip over each face spot still to be tapped and a pointing
// hand over the first spot, following them on the screen while the game runs. It lives on the
// overlay's object, which it shows and hides.
class DoMakeupArtworksPanel : public engine::Component {
public:
    engine::Handle<DoMakeupMain> _Main;
    engine::Prefab tipsItemObject;
    engine::Handle<engine::Transform> tipsItemParent;
    engine::Handle<engine::RectTransform> handClickItem;
    // The tips by the face spot they sit over.
    std::map<const engine::GameObject*, engine::Handle<engine::GameObject>> tipsItems;
    bool isFollow = false;
    // The canvas area the tips are placed in; interface space is the screen's, so the conversion
    // needs no canvas camera.
    engine::Handle<engine::RectTransform> _Canvas;

    void Init() { TipsInit(); }
    void TipsInit();
    // Shows the overlay with a fresh tip over every face spot.
    void Show();
    void Hide();
    void ShowTips();
    void TipsUpdate();
    // The spot was tapped: its tip goes, and so does the hand.
    void ClickTips(const engine::GameObject& spot);
    // Puts `item` over the screen point of `t`; where the point is not on the canvas's plane
    // the item stays where it is.
    void UpdateNamePosition(const engine::Transform& t, engine::RectTransform& item) const;
    void HideTops() { isFollow = false; }

protected:
    void Update() override;
};
