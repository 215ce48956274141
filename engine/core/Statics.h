#pragma once

#include <functional>
#include <vector>

namespace engine {

// Process-wide state (singleton handles, static records, static hooks) that a new engine must
// start without. The program's composition root installs the one list of resets, naming each
// piece of such state, before it makes its first engine; every Engine construction then runs
// them all, in list order.
class Statics {
public:
    using Reset = void (*)();

    static void Install(std::vector<Reset> resets);
    // False until a list is installed: an engine made then starts with whatever an earlier
    // one left behind (logged once).
    static bool Installed();
    static void ResetAll();
};

}  // namespace engine
