/*
 * Tests link text by its scheme before the platform is asked to open it. Open relies on IsAllowed,
 * which also accepts mail; IsWebLink is the stricter test for callers that need a web address.
 */
#include "story/OutgoingLink.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <string>

#include "engine/core/Debug.h"
#include "engine/sdk/Sdks.h"

namespace {
// Keep these in lower case: StartsWithNoCase lowers only the text, not the prefix.
constexpr std::array<std::string_view, 3> kSchemes = {"https:", "http:", "mailto:"};

bool StartsWithNoCase(std::string_view text, std::string_view prefix) {
    // The size test comes first so that std::equal does not read past the end of a shorter text.
    return text.size() >= prefix.size() &&
           std::equal(prefix.begin(), prefix.end(), text.begin(), [](char wanted, char seen) {
               // std::tolower is undefined for negative values, which bytes above 127 become where
               // char is signed.
               return std::tolower(static_cast<unsigned char>(seen)) == wanted;
           });
}

// Control characters and spaces have no place in a link the phone is given.
bool Printable(std::string_view url) {
    return std::none_of(url.begin(), url.end(),
                        [](char c) { return static_cast<unsigned char>(c) <= ' ' || c == '\x7f'; });
}
}  // namespace

bool OutgoingLink::IsAllowed(std::string_view url) {
    if (!Printable(url)) return false;
    return std::any_of(kSchemes.begin(), kSchemes.end(), [url](std::string_view scheme) {
        return StartsWithNoCase(url, scheme) && url.size() > scheme.size();
    });
}

bool OutgoingLink::IsWebLink(std::string_view url) {
    if (!Printable(url)) return false;
    for (std::string_view scheme : {std::string_view("https://"), std::string_view("http://")}) {
        if (StartsWithNoCase(url, scheme)) {
            const std::string_view rest = url.substr(scheme.size());
            return !rest.empty() && rest.front() != '/';
        }
    }
    return false;
}

bool OutgoingLink::Open(std::string_view url, std::string_view purpose) {
    if (url.empty()) {
        engine::Debug::LogWarning("No " + std::string(purpose) + " link is configured");
        return false;
    }
    if (!IsAllowed(url)) {
        engine::Debug::LogError("The " + std::string(purpose) +
                                " link is not a web or mail link; it is not opened");
        return false;
    }
    engine::Sdks::App().OpenUrl(url);
    // True means only that the request was handed over, not that a page opened.
    return true;
}
