#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/platform/Device.h"
#include "engine/ui/Font.h"
#include "shell/base/SceneNameConfig.h"

// The game manager as the code below it sees it: the chapter sequence (which scene loads
// next, the side trip under way), the scene moves and the language in use. GameManager, which
// sits above economy/ and story/, is its one implementation; code in the lower layers reaches
// it through GameFlow::I and never includes the game manager.
class GameFlow : public engine::Component {
public:
    // Back to the state of a fresh start; every new engine runs it (see engine::Statics).
    static void ResetStatics();

    static inline engine::Handle<GameFlow> I;

    std::optional<SceneNameConfig> sceneConfig;
    // A bonus episode is the side trip under way.
    bool isEpisode = false;
    std::string _SetSceneName;

    std::string GetSceneName();
    void SetSceneName(const std::string& name) { _SetSceneName = name; }

    // Marks the finished chapter played, advances level and sceneIndex (wrapping the index,
    // skipping "DogAdopt" once a dog is adopted) and names that chapter next. Saves nothing.
    void SetSceneDataName();
    // Closes every panel and leaves for GetSceneName through the "Loading" scene; saves.
    virtual void LoadingNextScene() = 0;
    // The same, back to the chapter at sceneIndex (a side-trip name is dropped).
    void LoadingReloadScene();

    virtual void CurrentLanguage(engine::SystemLanguage language) = 0;
    // The Thai font for Thai, else the font of every other language.
    virtual std::shared_ptr<const engine::Font> Font() const = 0;

protected:
    // The chapter list, with sceneIndex brought inside it; null (logged) when it is empty.
    const std::vector<std::string>* Chapters();
};
