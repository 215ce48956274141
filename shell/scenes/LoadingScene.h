#pragma once

#include <functional>

#include "engine/core/Component.h"

// The controller of the "Loading" hand-off scene between two scenes: it may first show the
// starter-pack offer, then loads the scene GameManager names next.
class LoadingScene : public engine::Component {
public:
    // Back to the state of a fresh start; every new engine runs it (see engine::Statics).
    static void ResetStatics();

    // The parked continuation that loads the next scene, run by the offer that the scene
    // opened when that offer closes; empty when none is parked.
    static inline std::function<void()> loading;

    // The starter-pack offer shows on these levels: 8, 11, 14, ...
    static bool IsStarterPackLevel(int level);
    // Runs the parked continuation, if any (an offer panel closing).
    static void RunLoading();

    // Clears the parked continuation and starts loading the next scene.
    void Loading();

protected:
    void Start() override;
};
