#pragma once

#include <string_view>

// Hands a configured link to the phone. Only web pages and mail are ever opened: a link of
// any other scheme (an app's own scheme, a file, a script) or an empty one is logged and
// dropped, since the text comes from configuration that a build or a download may get wrong.
class OutgoingLink {
public:
    OutgoingLink() = delete;

    // True when the link went to the phone. `purpose` names the link in the log.
    static bool Open(std::string_view url, std::string_view purpose);
    // "https:", "http:" or "mailto:", case-insensitive, with something after it.
    static bool IsAllowed(std::string_view url);
    // An absolute web address: "https://" or "http://" (case-insensitive) and a host, nothing
    // unprintable. Links that come from a download must pass this.
    static bool IsWebLink(std::string_view url);
};
