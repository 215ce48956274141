#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/graphics/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace MoreSeries {

// One series tile of the cross-promotion panel, on a copy of the tile template.
class EpItem : public engine::Component {
public:
    // The series picture, also shown on the tile, and its background.
    std::shared_ptr<const engine::Sprite> showImageSprite;
    std::shared_ptr<const engine::Sprite> bjSprite;
    // The series' store page and its click-tracking link (downloaded text).
    std::string url;
    std::string getUrl;
    // The series key.
    std::string epName;
    // The panel's selection.
    std::function<void(EpItem*)> selectEpItem;
    // The tile's own picture, button and name line (the name stands in for a picture that is
    // not cached yet).
    engine::Handle<engine::Image> image;
    engine::Handle<engine::Button> button;
    engine::Handle<engine::Text> nameText;

    void Init(std::shared_ptr<const engine::Sprite> showImageSprite,
              std::shared_ptr<const engine::Sprite> bjSprite, std::string url, std::string getUrl,
              std::string epName, std::function<void(EpItem*)> selectEpItem);
    void ClickButton();
};

}  // namespace MoreSeries
