/*
 * Fills one series tile and forwards its taps: Init stores the series data and the selection
 * callback, and ClickButton passes the tile itself to that callback.
 */
#include "story/moreseries/EpItem.h"

#include <utility>

namespace MoreSeries {

void EpItem::Init(std::shared_ptr<const engine::Sprite> showImageSprite,
                  std::shared_ptr<const engine::Sprite> bjSprite, std::string url,
                  std::string getUrl, std::string epName,
                  std::function<void(EpItem*)> selectEpItem) {
    this->showImageSprite = std::move(showImageSprite);
    this->bjSprite = std::move(bjSprite);
    this->url = std::move(url);
    this->getUrl = std::move(getUrl);
    this->epName = std::move(epName);
    this->selectEpItem = std::move(selectEpItem);
    // From here on the members are read, because the parameters of the same names were moved from
    // above.
    if (image) image->sprite = this->showImageSprite;
    if (nameText) nameText->text = this->epName;
    if (button) button->onClick.Add(this, [this] { ClickButton(); });
}

void EpItem::ClickButton() {
    if (selectEpItem) selectEpItem(this);
}

}  // namespace MoreSeries
