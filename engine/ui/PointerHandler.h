#pragma once

#include "engine/core/Component.h"
#include "engine/ui/PointerEventData.h"

namespace engine {

// A component that takes pointer events. The event system hands each event to the first
// active and enabled handler for that kind of event on the touched object or above it, so a
// button's label passes its touches to the button. A subclass names the kinds it takes.
class PointerHandler : public Component {
public:
    bool Handles(PointerEvents kind) const { return Includes(handled_, kind); }

    virtual void OnPointerDown(const PointerEventData&) {}
    virtual void OnPointerUp(const PointerEventData&) {}
    virtual void OnPointerClick(const PointerEventData&) {}
    virtual void OnPointerEnter(const PointerEventData&) {}
    virtual void OnPointerExit(const PointerEventData&) {}
    virtual void OnPointerMove(const PointerEventData&) {}
    virtual void OnBeginDrag(const PointerEventData&) {}
    virtual void OnDrag(const PointerEventData&) {}
    virtual void OnEndDrag(const PointerEventData&) {}

protected:
    explicit PointerHandler(PointerEvents handled) : handled_(handled) {}

private:
    PointerEvents handled_;
};

}  // namespace engine
