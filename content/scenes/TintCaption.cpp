/*
 * Matches the sprite's tint against the palette every frame and touches the label only when the
 * match changes.
 */
#include "content/scenes/TintCaption.h"

void TintCaption::LateUpdate() {
    if (!label) return;
    const std::string* name = nullptr;
    if (const engine::SpriteRenderer* tinted = sprite.Get()) {
        // The search runs to the end, so the last of several equal colours gives the name.
        for (const auto& [colour, colourName] : palette) {
            if (colour == tinted->color) name = &colourName;
        }
    }
    if (name == shown_) return;
    shown_ = name;
    label->text = name != nullptr ? prefix + *name : std::string();
}
