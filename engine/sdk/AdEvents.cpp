/*
 * Turns an advertisement format into the fixed upper-case text used in records; a value outside
 * the enum falls past the switch to "UNKNOWN".
 */
#include "engine/sdk/AdEvents.h"

namespace engine {

std::string_view AdFormatName(AdFormat format) {
    switch (format) {
        case AdFormat::Interstitial:
            return "INTER";
        case AdFormat::Rewarded:
            return "REWARDED";
        case AdFormat::AppOpen:
            return "APPOPEN";
        case AdFormat::Banner:
            return "BANNER";
        case AdFormat::MRec:
            return "MREC";
    }
    return "UNKNOWN";
}

}  // namespace engine
