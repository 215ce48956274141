#pragma once

#include <functional>

namespace engine {

// Registry of process-wide state (singleton handles, static records, static hooks) that a new
// engine instance must start without. Game code registers a reset once; every Engine
// construction runs them all.
class Statics {
public:
    // Returns true so it can initialise a namespace-scope constant at static-init time.
    static bool OnReset(std::function<void()> reset);
    static void ResetAll();
};

}  // namespace engine
