#pragma once

#include <string>

#include "engine/core/Component.h"

// Three follow buttons that open the maker's social pages and report the tap; the scene binds
// the buttons. No reward here (the level-complete panel pays its own, once).
class ShareURL : public engine::Component {
public:
    static constexpr const char* kInstagramEvent = "follow_ins";
    static constexpr const char* kFacebookEvent = "follow_fb";
    static constexpr const char* kTikTokEvent = "follow_tiktok";

    // From configuration.
    std::string instagramURL;
    std::string facebookURL;
    std::string tiktokURL;

    void InstagramURLButton();
    void FacebookURLButton();
    void TicTokURLButton();

    // Opens the page, then sends the design and attribution event of that name (also for a
    // link that is refused, since the tap happened).
    static void Follow(const std::string& url, const char* eventName);
};
