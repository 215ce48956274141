/*
 * Rewrites the label only when the picture gets a different sprite.
 */
#include "content/scenes/SpriteCaption.h"

void SpriteCaption::LateUpdate() {
    if (!picture || !label || picture->sprite == shown_) return;
    shown_ = picture->sprite;
    label->text = shown_ ? shown_->name : std::string();
}
