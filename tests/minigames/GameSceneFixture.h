#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "content/ContentPack.h"
#include "content/scenes/Heroine.h"
#include "content/scenes/games/MiniGameScenes.h"
#include "engine/audio/AudioLog.h"
#include "engine/core/Engine.h"
#include "engine/core/Random.h"
#include "engine/world/Camera.h"
#include "shell/base/save/DataManager.h"
#include "support/TestEngine.h"

namespace minigame_testing {

// The heroine of the chapter, in the saved look of a fresh save.
inline void MakeHeroine() {
    DataManager::_playerData = std::make_unique<PlayerData>();
    auto catalogue = PlayerReloadingData::Load(ContentPack::DefaultDataDir() / "wardrobe.json");
    ASSERT_TRUE(catalogue);
    BuildHeroine(nullptr, std::make_shared<const PlayerReloadingData>(std::move(*catalogue)));
}

// A mini-game of the sample content, built into a chapter as its chapter page builds it (from
// the content's own configuration) and driven by touches at the screen points of its objects.
class GameSceneFixture : public testing::Test {
protected:
    using Builder = bool (*)(const MiniGameSite&);

    // `scene` builds what the chapter holds before the game (such as the heroine).
    explicit GameSceneFixture(Builder build, std::uint32_t seed = engine::Random::kDefaultSeed,
                              const std::function<void()>& scene = {}) {
        engine::Random::InitState(seed);
        engine::Engine::BuildScope scope(*engine_);
        if (scene) scene();
        built_ = build({[this] { ++wins_; },
                        [this](const std::string& name, std::function<void()> run) {
                            operations_[name] = std::move(run);
                        },
                        ContentPack::DefaultDataDir(),
                        [this](std::function<void()> closed) -> MiniGameSite::Open {
                            dressUpClosed_ = std::move(closed);
                            return [this] { ++dressUpsOpened_; };
                        }});
    }

    // What the chapter's timeline would run by that name.
    void Raise(const std::string& name) { operations_.at(name)(); }

    template <class Main>
    Main* Start() {
        EXPECT_TRUE(built_);
        engine_.Step();
        return engine_->FindObjectOfType<Main>();
    }

    static engine::Vector2 ScreenOf(engine::Vector3 world) {
        return engine::Camera::main()->WorldToScreenPoint(world).XY();
    }
    static engine::Vector2 ScreenOf(const engine::Component& component) {
        return ScreenOf(component.transform().position());
    }
    void Tap(engine::Vector2 at) {
        engine_->Input().PointerDown(at);
        engine_->Input().PointerUp(at);
        engine_.Step(2);
    }
    void Drag(engine::Vector2 from, engine::Vector2 to) {
        auto& input = engine_->Input();
        input.PointerDown(from);
        engine_.Step();
        input.PointerMove(to);
        engine_.Step();
        input.PointerUp(to);
        engine_.Step();
    }
    static int Heard(const std::string& clip) {
        int count = 0;
        for (const std::string& heard : engine::AudioLog::AudibleClips()) count += heard == clip;
        return count;
    }

    testing_support::TestEngine engine_;
    std::map<std::string, std::function<void()>> operations_;
    bool built_ = false;
    // How often the game ended the chapter.
    int wins_ = 0;
    // The chapter's dress-up moment: how often the game opened it, and what ends it.
    int dressUpsOpened_ = 0;
    std::function<void()> dressUpClosed_;
};

}  // namespace minigame_testing
