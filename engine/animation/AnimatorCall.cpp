/*
 * Renders a recorded animator call as text that looks like the call in source code, with the kind
 * deciding which fields appear and in what order.
 */
#include "engine/animation/AnimatorCall.h"

#include <sstream>

namespace engine {

std::string AnimatorCall::Describe() const {
    std::ostringstream text;
    const std::string quoted = "\"" + name + "\"";
    switch (kind) {
        case Kind::Play:
            text << "Play(" << quoted << ", " << layer << ", " << value << ")";
            break;
        // Here the fade time comes before the layer, the reverse of Play: "Open", 0.25 s, layer 0
        // gives CrossFade("Open", 0.25, 0).
        case Kind::CrossFade:
            text << "CrossFade(" << quoted << ", " << value << ", " << layer << ")";
            break;
        case Kind::SetBool:
            text << "SetBool(" << quoted << ", " << (value != 0 ? "true" : "false") << ")";
            break;
        case Kind::SetTrigger:
            text << "SetTrigger(" << quoted << ")";
            break;
        case Kind::ResetTrigger:
            text << "ResetTrigger(" << quoted << ")";
            break;
        case Kind::SetFloat:
            text << "SetFloat(" << quoted << ", " << value << ")";
            break;
        case Kind::SetInteger:
            // The cast makes the float print as a whole number; streamed directly, 1234567 would
            // come out as 1.23457e+06.
            text << "SetInteger(" << quoted << ", " << static_cast<long long>(value) << ")";
            break;
    }
    return text.str();
}

}  // namespace engine
