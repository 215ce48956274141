#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"

// Switches scenes for the shell: the "Loading" hand-off scene at once, a chapter scene
// asynchronously. Lives on the persistent shell object, since its loading routine outlives
// the scene it replaces.
class GameSceneManager : public engine::Component {
public:
    // Back to the state of a fresh start; every new engine runs it (see engine::Statics).
    static void ResetStatics();

    static constexpr const char* kLoadingScene = "Loading";
    static constexpr int kLoadPriority = 100;

    static inline engine::Handle<GameSceneManager> I;

    bool isLoading = false;

    // The "Loading" scene replaces the current one at the end of this frame.
    void Loading();
    // Starts loading `sceneName` in place of the current scene; GetLoadingStart is true from
    // this call until 0.1 s after the new scene is in. A scene the content lacks is logged and
    // replaced by the chapter at sceneIndex.
    void AsyncLoading(const std::string& sceneName);
    bool GetLoadingStart() const { return isLoading; }

protected:
    void Awake() override;

private:
    engine::Routine LoadRoutine(std::string sceneName);
};
