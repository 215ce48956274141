/*
 * Steps a ParticleSystem through simulated time and checks when isPlaying changes. The fixture
 * gives each test a fresh engine and an effect lasting half a second, so the run times are chosen
 * to fall just short of that length or well past it.
 */
#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/graphics/ParticleSystem.h"
#include "support/TestEngine.h"

namespace {

using engine::GameObject;
using engine::ParticleSystem;

class ParticleSystemTest : public ::testing::Test {
protected:
    ParticleSystemTest() {
        fx = GameObject::Create("FX")->AddComponent<ParticleSystem>();
        fx->duration = 0.5f;
        engine.Step();
    }

    // Members are built before the constructor's body runs, so the engine already exists when the
    // body creates the object.
    testing_support::TestEngine engine;
    ParticleSystem* fx = nullptr;
};

TEST_F(ParticleSystemTest, PlaysForItsDurationAndEndsByItself) {
    EXPECT_FALSE(fx->isPlaying());
    fx->Play();
    engine.RunFor(0.45);
    EXPECT_TRUE(fx->isPlaying());
    engine.RunFor(0.1);
    EXPECT_FALSE(fx->isPlaying());
}

TEST_F(ParticleSystemTest, StandsStillWhilePausedOrInactiveAndRestartsOnPlay) {
    fx->Play();
    engine.RunFor(0.3);
    engine->Clock().SetTimeScale(0);
    engine.RunFor(5);
    EXPECT_TRUE(fx->isPlaying());
    engine->Clock().SetTimeScale(1);
    fx->gameObject().SetActive(false);
    engine.RunFor(5);
    EXPECT_TRUE(fx->isPlaying());
    fx->gameObject().SetActive(true);
    // 0.3 seconds were already played, so another 0.3 would pass the 0.5 limit unless Play starts
    // again from zero.
    fx->Play();
    engine.RunFor(0.3);
    EXPECT_TRUE(fx->isPlaying());
    fx->Stop();
    EXPECT_FALSE(fx->isPlaying());
}

TEST_F(ParticleSystemTest, LoopKeepsPlayingAndPlayOnAwakeStartsIt) {
    fx->loop = true;
    fx->Play();
    engine.RunFor(2);
    EXPECT_TRUE(fx->isPlaying());
    EXPECT_LT(fx->time(), fx->duration);

    GameObject* object = GameObject::Create("Burst");
    // Inactive before the component is added, so playOnAwake can be set before the object wakes.
    object->SetActive(false);
    auto* burst = object->AddComponent<ParticleSystem>();
    burst->playOnAwake = true;
    EXPECT_FALSE(burst->isPlaying());
    object->SetActive(true);
    EXPECT_TRUE(burst->isPlaying());
}

}  // namespace
