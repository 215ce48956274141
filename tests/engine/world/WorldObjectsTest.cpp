/*
 * Checks world objects on a bare test engine without a scene: materials, lines, timed destroys and
 * look rotations. Objects that may die during a test are held by Handle, which turns false once
 * its object is destroyed, so they can still be asked about afterwards. Time moves only through
 * RunFor, so the order and length of those calls decide what has happened by each check.
 */
#include <gtest/gtest.h>

#include <memory>

#include "engine/core/Engine.h"
#include "engine/core/Prefab.h"
#include "engine/graphics/LineRenderer.h"
#include "engine/graphics/ParticleEffect.h"
#include "engine/graphics/MeshRenderer.h"
#include "support/TestEngine.h"

namespace {

using engine::Color;
using engine::GameObject;
using engine::Handle;
using engine::Vector3;

TEST(WorldObjectsTest, ARenderersOwnMaterialLeavesTheSharedOneAlone) {
    testing_support::TestEngine engine;
    auto shared = std::make_shared<engine::Material>("Blood");
    shared->SetColor("_TintColor", {0.5f, 0.5f, 0.5f, 0.5f});
    auto* wound = GameObject::Create("Wound")->AddComponent<engine::MeshRenderer>();
    auto* other = GameObject::Create("Other")->AddComponent<engine::MeshRenderer>();
    wound->sharedMaterial = other->sharedMaterial = shared;

    wound->material().SetColor("_TintColor", {0.5f, 0.5f, 0.5f, 0.1f});
    EXPECT_EQ(wound->material().GetColor("_TintColor").a, 0.1f);
    // This is the third call to material(), and the name still has a single "(Instance)": the copy
    // is made on the first call and kept. A fresh copy each time would lose the alpha set above or
    // lengthen the name.
    EXPECT_EQ(wound->material().name, "Blood (Instance)");
    EXPECT_EQ(other->sharedMaterial->GetColor("_TintColor").a, 0.5f);
    // Reading a missing colour gives white, so only HasColor can tell a missing one from a white
    // one, and the read must not add it.
    EXPECT_FALSE(shared->HasColor("_Color"));
    EXPECT_EQ(shared->GetColor("_Color"), Color::White());
}

TEST(WorldObjectsTest, ALineKeepsItsPoints) {
    testing_support::TestEngine engine;
    auto* line = GameObject::Create("Segment")->AddComponent<engine::LineRenderer>();
    line->SetPositionCount(1);
    line->SetPosition(0, {1, 2, 3});
    // Growing the count must keep point 0 as it was set.
    line->SetPositionCount(2);
    line->SetPosition(1, {4, 5, 6});
    EXPECT_EQ(line->positionCount(), 2u);
    EXPECT_EQ(line->GetPosition(0), (Vector3{1, 2, 3}));
    EXPECT_EQ(line->GetPosition(1), (Vector3{4, 5, 6}));
}

TEST(WorldObjectsTest, EffectsEndThemselvesAndDelayedDestroysWaitOnScaledTime) {
    testing_support::TestEngine engine;
    engine::Prefab vanish([](engine::Transform* parent) {
        GameObject* fx = GameObject::Create("Vanish FX", parent);
        fx->AddComponent<engine::ParticleEffect>()->duration = 0.5f;
        return fx;
    });
    Handle<GameObject> fx = vanish.Instantiate({1, 2, 3}, engine::Quaternion::Identity());
    EXPECT_EQ(fx->transform().position(), (Vector3{1, 2, 3}));
    Handle<GameObject> bullet = GameObject::Create("Bullet");
    GameObject::Destroy(bullet.Get(), 1.0f);
    EXPECT_FALSE(engine->IdleFor(2)) << "a destroy is due";

    engine.RunFor(0.45);
    EXPECT_TRUE(fx);
    engine.RunFor(0.1);
    EXPECT_FALSE(fx) << "the effect destroyed itself after its 0.5 s";
    EXPECT_TRUE(bullet);

    // The bullet is due at 1.0 s of game time. 0.45 + 0.1 = 0.55 s have passed, the paused second
    // adds nothing, and the last 0.5 s bring it to 1.05 s.
    engine::Time::SetTimeScale(0);
    engine.RunFor(1.0);
    EXPECT_TRUE(bullet) << "paused game time holds the destroy";
    engine::Time::SetTimeScale(1);
    engine.RunFor(0.5);
    EXPECT_FALSE(bullet);
}

TEST(WorldObjectsTest, LookRotationTurnsTheForwardAxisOntoTheDirectionWithUpKeptUp) {
    // Straight down lies along the up axis, so up gives no sideways direction there and the
    // rotation has to choose one; the right axis must be level even then.
    for (Vector3 forward : {Vector3{1, 0, 0}, Vector3{-1, 0.5f, 0.2f}, Vector3{0, 0, -1},
                            Vector3{0, -1, 0}, Vector3{0.3f, 0.1f, 2}}) {
        const engine::Quaternion q = engine::Quaternion::LookRotation(forward);
        const Vector3 along = q * Vector3{0, 0, 1};
        const Vector3 expected = forward / forward.Magnitude();
        EXPECT_NEAR(along.x, expected.x, 1e-4f);
        EXPECT_NEAR(along.y, expected.y, 1e-4f);
        EXPECT_NEAR(along.z, expected.z, 1e-4f);
        const Vector3 right = q * Vector3{1, 0, 0};
        EXPECT_NEAR(right.y, 0, 1e-4f) << "no roll";
    }
}

}  // namespace
