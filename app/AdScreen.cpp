/*
 * Presents the full-screen advertisement held by the local ad service as a title and two buttons,
 * and turns a press on either button into a call on that service. Nothing is kept here: Items and
 * Press each ask the service afresh, so a press made after the advertisement has gone returns
 * false and changes nothing.
 */
#include "app/AdScreen.h"

#include <string>

#include "engine/sdk/Sdks.h"

namespace {

engine::ScreenItem Button(const char* path, const char* label) {
    engine::ScreenItem item;
    item.kind = engine::ScreenItem::Kind::Button;
    item.path = path;
    item.label = label;
    item.interactable = true;
    return item;
}

std::string Title(engine::AdFormat format) {
    switch (format) {
        case engine::AdFormat::Interstitial:
            return "Interstitial advertisement";
        case engine::AdFormat::Rewarded:
            return "Rewarded advertisement";
        case engine::AdFormat::AppOpen:
            return "App-open advertisement";
        // Banner and MRec leave the switch for the plain title below.
        case engine::AdFormat::Banner:
        case engine::AdFormat::MRec:
            break;
    }
    return "Advertisement";
}

}  // namespace

bool AdScreen::Showing() {
    return engine::Sdks::LocalAds().IsShowingFullScreenAd();
}

std::vector<engine::ScreenItem> AdScreen::Items() {
    const auto shown = engine::Sdks::LocalAds().ShowingAd();
    if (!shown) return {};
    engine::ScreenItem title;
    title.path = "Advertisement/Title";
    title.label = Title(shown->format);
    // A rewarded advertisement with placement "revive" becomes "Rewarded advertisement (revive)";
    // an empty placement adds no brackets.
    if (!shown->placement.empty()) title.label += " (" + shown->placement + ")";
    return {title, Button(kWatchPath, kWatchLabel), Button(kClosePath, kCloseLabel)};
}

bool AdScreen::Press(std::string_view pathOrLabel) {
    if (!Showing()) return false;
    auto& ads = engine::Sdks::LocalAds();
    if (pathOrLabel == kWatchPath || pathOrLabel == kWatchLabel) {
        ads.Finish();
        return true;
    }
    if (pathOrLabel == kClosePath || pathOrLabel == kCloseLabel) {
        ads.Close();
        return true;
    }
    return false;
}
