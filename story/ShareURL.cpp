/*
 * Each button handler pairs its configured address with its event name and passes both to Follow,
 * which opens the page first and then reports to analytics and attribution.
 */
#include "story/ShareURL.h"

#include "engine/sdk/Sdks.h"
#include "story/OutgoingLink.h"

void ShareURL::InstagramURLButton() {
    Follow(instagramURL, kInstagramEvent);
}

void ShareURL::FacebookURLButton() {
    Follow(facebookURL, kFacebookEvent);
}

void ShareURL::TicTokURLButton() {
    Follow(tiktokURL, kTikTokEvent);
}

void ShareURL::Follow(const std::string& url, const char* eventName) {
    OutgoingLink::Open(url, eventName);
    engine::Sdks::Analytics().DesignEvent(eventName);
    engine::Sdks::Attribution().TrackEvent(eventName);
}
