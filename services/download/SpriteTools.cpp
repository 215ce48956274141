/*
 * Wraps a decoded picture as a sprite, passing on the caller's texture reference.
 */
#include "services/download/SpriteTools.h"

#include <utility>

std::shared_ptr<const engine::Sprite> SpriteTools::Texture2DToSprite(
    std::shared_ptr<const engine::Texture2D> texture) {
    return engine::Sprite::FromTexture(std::move(texture), "DownloadedPicture");
}
