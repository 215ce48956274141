#pragma once

#include "engine/core/Component.h"

// One per chapter scene: opens the head-up panels and reports the chapter's start; the
// scene's timelines and events call its end hooks.
class SceneLoadingScript : public engine::Component {
public:
    // The gem counter joins the head-up panels from this level on.
    static constexpr int kGemCounterLevel = 3;

    bool isShowUI = true;

    // Opens the level-complete panel.
    void GameWins();
    // Opens the level-failed panel.
    void GameFail();
    // The same as GameWins.
    void LoadingScene();

protected:
    void Start() override;
};
