/*
 * Holds one process-wide list of reset functions and runs it in order on request.
 */
#include "engine/core/Statics.h"

#include <optional>
#include <utility>

#include "engine/core/Debug.h"

namespace engine {

namespace {
// The optional tells an installed but empty list from none at all. Being a local static, it is
// constructed on first use.
std::optional<std::vector<Statics::Reset>>& Resets() {
    static std::optional<std::vector<Statics::Reset>> resets;
    return resets;
}
}  // namespace

void Statics::Install(std::vector<Reset> resets) {
    Resets() = std::move(resets);
}

bool Statics::Installed() {
    return Resets().has_value();
}

void Statics::ResetAll() {
    if (!Installed()) {
        static bool warned = false;
        // The exchange sets the flag as it tests it, so later calls return silently.
        if (!std::exchange(warned, true)) {
            Debug::LogError("No static resets are installed: a new engine keeps old state");
        }
        return;
    }
    for (Reset reset : *Resets()) reset();
}

}  // namespace engine
