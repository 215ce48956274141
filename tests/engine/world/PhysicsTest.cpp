/*
 * Checks ray queries and contact reports against colliders whose sizes and positions make the
 * expected distances and times easy to work out. The ray tests line colliders up on the z axis and
 * vary the mask, the distance, the trigger setting and the colliders' places. The contact tests
 * move a kinematic body through a trigger or let a dynamic one fall on a floor, and a listener on
 * the object records what it hears. Several tests first let a world of static colliders stand
 * still, then check that later changes are still noticed. Transforms and bodies take effect as the
 * engine steps, so most checks come after a step or a run.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/physics/Collider.h"
#include "engine/physics/ContactListener.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "support/TestEngine.h"

namespace {

using engine::GameObject;
using engine::LayerMask;
using engine::Physics;
using engine::QueryTriggerInteraction;
using engine::RaycastHit;
using engine::Vector3;

// The object has no Rigidbody, so it stays a static collider until a test adds one. The shape
// keeps its default size; a caller that changes the size afterwards has to disable and enable the
// collider for it to count.
template <class Shape>
Shape* Place(const std::string& name, Vector3 position, int layer, bool trigger = false) {
    GameObject* object = GameObject::Create(name);
    object->layer = layer;
    object->transform().SetPosition(position);
    Shape* shape = object->AddComponent<Shape>();
    shape->isTrigger = trigger;
    return shape;
}

// Three colliders along the z axis, the ray from the origin toward +z.
class RaycastTest : public testing::Test {
protected:
    void SetUp() override {
        // The default shapes reach 0.5 from their centres along z, so the ray meets them at 2.5,
        // 4.5 and 9.5. The trigger stands in front, which makes it the first hit unless triggers
        // are ignored or the mask leaves out layer 8.
        Place<engine::CapsuleCollider>("Trigger", {0, 0, 3}, 8, true);
        Place<engine::BoxCollider>("Box", {0, 0, 5}, 8);
        Place<engine::SphereCollider>("Sphere", {0, 0, 10}, 9);
    }
    testing_support::TestEngine engine_;
};

struct RayCase {
    std::string name;
    float maxDistance;
    int mask;
    QueryTriggerInteraction triggers;
    std::string hit;  // empty: none
    float distance;
};

// RaycastTest already derives from testing::Test, so the parameter comes from WithParamInterface;
// TestWithParam would bring in a second Test base.
class RaycastCaseTest : public RaycastTest, public testing::WithParamInterface<RayCase> {};

TEST_P(RaycastCaseTest, ReturnsTheNearestColliderOnTheMaskWithinTheDistance) {
    const RayCase& c = GetParam();
    RaycastHit hit;
    const bool found = Physics::Raycast({{0, 0, 0}, {0, 0, 1}}, hit, c.maxDistance, c.mask, c.triggers);
    // An assertion, because the checks below read hit.collider, which has a meaning only after a
    // hit.
    ASSERT_EQ(found, !c.hit.empty());
    if (!found) return;
    EXPECT_EQ(hit.collider->gameObject().name, c.hit);
    // Round shapes are met within the library's convex-cast tolerance.
    EXPECT_NEAR(hit.distance, c.distance, 5e-3f);
    // The ray starts at the origin with a unit direction along +z, so the z of the hit point
    // equals the distance. The normal faces back toward the origin.
    EXPECT_NEAR(hit.point.z, c.distance, 5e-3f);
    EXPECT_NEAR(hit.normal.z, -1, 1e-3f);
}

constexpr float kUnlimited = Physics::kInfinity;
constexpr auto kUseGlobal = QueryTriggerInteraction::UseGlobal;
constexpr auto kIgnore = QueryTriggerInteraction::Ignore;

INSTANTIATE_TEST_SUITE_P(
    Casts, RaycastCaseTest,
    testing::Values(RayCase{"TriggersHitByDefault", kUnlimited, LayerMask::kEverything, kUseGlobal,
                            "Trigger", 2.5f},
                    RayCase{"TriggersIgnored", kUnlimited, LayerMask::kEverything, kIgnore, "Box", 4.5f},
                    RayCase{"OtherLayerOnly", kUnlimited, LayerMask::Of(9), kUseGlobal, "Sphere", 9.5f},
                    RayCase{"LimitedPastTheBox", 4.6f, LayerMask::Of(8), kIgnore, "Box", 4.5f},
                    RayCase{"LimitedShortOfTheBox", 4.4f, LayerMask::Of(8), kIgnore, "", 0},
                    RayCase{"NoLayer", kUnlimited, 0, kUseGlobal, "", 0}),
    [](const auto& info) { return info.param.name; });

TEST_F(RaycastTest, FollowsMovedDisabledAndGlobalTriggerSettings) {
    RaycastHit hit;
    // These queries pass no trigger setting of their own, so the global one decides and the
    // capsule in front is skipped.
    Physics::SetQueriesHitTriggers(false);
    ASSERT_TRUE(Physics::Raycast({{0, 0, 0}, {0, 0, 1}}, hit));
    EXPECT_EQ(hit.collider->gameObject().name, "Box");

    hit.collider->transform().SetPosition({0, 0, 7});
    // No engine step runs in this test, so the new position has to be handed to the physics world
    // explicitly. The box's front face is then at 7 - 0.5 = 6.5.
    Physics::SyncTransforms();
    ASSERT_TRUE(Physics::Raycast({{0, 0, 0}, {0, 0, 1}}, hit));
    EXPECT_NEAR(hit.distance, 6.5f, 1e-3f);

    // hit still refers to the box from the last query. Turning its object off must take it out of
    // queries at once, with neither a step nor a sync.
    hit.collider->gameObject().SetActive(false);
    ASSERT_TRUE(Physics::Raycast({{0, 0, 0}, {0, 0, 1}}, hit));
    EXPECT_EQ(hit.collider->gameObject().name, "Sphere");
    EXPECT_FALSE(Physics::Raycast({{0, 0, 0}, {0, 0, -1}}, hit)) << "nothing behind the origin";
}

// A world of static colliders that stood still for a second (its steps change nothing then),
// after which a collider moves only through an ancestor.
TEST(PhysicsQuietWorldTest, SeesAColliderMovedThroughItsAncestorsAfterAQuietSpell) {
    testing_support::TestEngine engine;
    GameObject* grandparent = GameObject::Create("Grandparent");
    GameObject* parent = GameObject::Create("Parent", &grandparent->transform());
    auto* box = Place<engine::BoxCollider>("Box", {0, 0, 5}, 0);
    box->transform().SetParent(&parent->transform());
    Place<engine::SphereCollider>("Far", {0, 0, 20}, 0);
    // A full second without changes lets the world go quiet before the first query and the first
    // move.
    engine.RunFor(1.0);
    const engine::Ray ray{{0, 0, 0}, {0, 0, 1}};
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast(ray, hit));
    EXPECT_NEAR(hit.distance, 4.5f, 1e-3f);

    // The box's own transform is not touched. The move has to reach it through the parent,
    // bringing its centre to 2 + 5 = 7 and its front face to 6.5.
    parent->transform().localPosition = {0, 0, 2};
    engine.Step();
    ASSERT_TRUE(Physics::Raycast(ray, hit));
    EXPECT_EQ(hit.collider, box);
    EXPECT_NEAR(hit.distance, 6.5f, 1e-3f) << "the parent's move";

    engine.RunFor(1.0);
    // The scale doubles the centre's z from 7 to 14, while the expected 13.5 takes off an unscaled
    // half depth of 0.5.
    grandparent->transform().localScale = {1, 1, 2};
    engine.Step();
    ASSERT_TRUE(Physics::Raycast(ray, hit));
    EXPECT_NEAR(hit.distance, 13.5f, 1e-3f) << "the grandparent's scale: 2 x 7, less half the box";

    // With the box gone the ray goes on to the sphere at z = 20, which had been hidden behind it.
    box->gameObject().SetActive(false);
    engine.RunFor(1.0);
    ASSERT_TRUE(Physics::Raycast(ray, hit));
    EXPECT_EQ(hit.collider->gameObject().name, "Far") << "a removed collider leaves a quiet world";
}

// Records the contacts heard by its own object, in order, with the other object's tag and the
// fixed time at which they came.
class ContactLog : public engine::Component, public engine::ContactListener {
public:
    std::vector<std::string> events;

    void OnTriggerEnter(engine::Collider& other) override { Log("trigger enter", other); }
    void OnTriggerExit(engine::Collider& other) override { Log("trigger exit", other); }
    void OnCollisionEnter(engine::Collider& other) override { Log("collision enter", other); }
    void OnCollisionExit(engine::Collider& other) override { Log("collision exit", other); }

private:
    // Four characters of the time keep two decimals, enough to tell 0.02 s fixed steps apart:
    // 0.260000 becomes "0.26". This holds for times below 10 s. Tests that don't care about the
    // time compare just the start of the entry.
    void Log(const std::string& what, engine::Collider& other) {
        events.push_back(what + " " + other.gameObject().tag + " at " +
                         std::to_string(engine::Engine::Current().Clock().FixedTime()).substr(0, 4));
    }
};

TEST(PhysicsContactTest, AMovingColliderReportsTriggerEnterAndExitAtTheFixedStepWithTheOthersTag) {
    testing_support::TestEngine engine;
    auto* door = Place<engine::BoxCollider>("Door", {1, 0, 0}, 0, true);
    door->gameObject().tag = "Tag 1";
    auto* mover = Place<engine::SphereCollider>("Mover", {-1, 0, 0}, 0);
    mover->radius = 0.25f;
    // Makes the collider take the new radius. The expected times rest on it: with the default 0.5
    // the sphere would touch the door 0.05 s sooner.
    mover->SetEnabled(false);
    mover->SetEnabled(true);
    mover->gameObject().AddComponent<engine::Rigidbody>()->isKinematic = true;
    auto* log = mover->gameObject().AddComponent<ContactLog>();
    auto* doorLog = door->gameObject().AddComponent<ContactLog>();

    // 5 units a second to the right, placed once a frame: the sphere's edge touches the door
    // (x = 0.5) in the frame of t = 0.25 s, whose fixed step is at 0.26, and has left it
    // (x = 1.5) in the frame after t = 0.55 s, whose fixed step is at 0.58.
    for (int frame = 0; frame < 60; ++frame) {
        // Frame 15 puts the centre at 0.25 and the right edge at 0.5, on the door's near face. At
        // frame 33 the centre is at 1.75 and the left edge still touches the far face at 1.5;
        // frame 34, at about 1.83, is the first one clear of it.
        mover->transform().SetPosition({-1 + 5.0f * frame / 60.0f, 0, 0});
        engine.Step();
    }
    EXPECT_EQ(log->events, (std::vector<std::string>{"trigger enter Tag 1 at 0.26",
                                                     "trigger exit Tag 1 at 0.58"}));
    EXPECT_EQ(doorLog->events.size(), 2u) << "both sides hear of the contact";
}

// The world first holds only static colliders, whose steps change nothing; then a kinematic body
// arrives, carried by its parent, and later a dynamic one.
TEST(PhysicsContactTest, BodiesArrivingInAQuietWorldReportTheirContactsAtTheirFixedSteps) {
    testing_support::TestEngine engine;
    auto* door = Place<engine::BoxCollider>("Door", {1, 0, 0}, 0, true);
    door->gameObject().tag = "Door";
    auto* floor = Place<engine::BoxCollider>("Floor", {0, -20, 0}, 0);
    floor->size = {10, 1, 10};
    floor->SetEnabled(false);
    floor->SetEnabled(true);
    floor->gameObject().tag = "Floor";
    // One second passes with static colliders alone, which is why the contact times below are
    // those of the previous test plus 1.
    engine.RunFor(1.0);

    GameObject* carrier = GameObject::Create("Carrier");
    carrier->transform().SetPosition({-1, 0, 0});
    ContactLog* log = nullptr;
    {
        // Within this scope the radius is set without turning the collider off and on, and it must
        // still count: entering at 1.26 fits a radius of 0.25 and not the default.
        const engine::Engine::BuildScope build(*engine);
        GameObject* mover = GameObject::Create("Mover", &carrier->transform());
        mover->AddComponent<engine::SphereCollider>()->radius = 0.25f;
        mover->AddComponent<engine::Rigidbody>()->isKinematic = true;
        log = mover->AddComponent<ContactLog>();
    }
    // As the moving collider of the test above, a second later.
    for (int frame = 0; frame < 60; ++frame) {
        // The body's own transform is never written. Physics has to pick up the movement of its
        // parent.
        carrier->transform().SetPosition({-1 + 5.0f * frame / 60.0f, 0, 0});
        engine.Step();
    }
    EXPECT_EQ(log->events, (std::vector<std::string>{"trigger enter Door at 1.26",
                                                     "trigger exit Door at 1.58"}));

    // At x = -3 the ball is above the floor, which spans -5 to 5, but clear of the door at 0.5 to
    // 1.5, so its first contact is the floor.
    auto* ball = Place<engine::SphereCollider>("Ball", {-3, 0, 0}, 0);
    ball->gameObject().AddComponent<engine::Rigidbody>();
    auto* ballLog = ball->gameObject().AddComponent<ContactLog>();
    engine.RunFor(3.0);
    ASSERT_FALSE(ballLog->events.empty());
    // The first 21 characters are exactly "collision enter Floor"; the time of landing is left out
    // of the comparison.
    EXPECT_EQ(ballLog->events.front().substr(0, 21), "collision enter Floor");
    // The floor's top is at -20 + 0.5 = -19.5, and the ball's centre rests its radius of 0.5 above
    // that.
    EXPECT_NEAR(ball->transform().position().y, -19, 0.1f);
}

TEST(PhysicsContactTest, ABodyFallsUnderGravityTakesForcesAndLandsOnASolidCollider) {
    testing_support::TestEngine engine;
    auto* floor = Place<engine::BoxCollider>("Floor", {0, -20, 0}, 0);
    floor->size = {10, 1, 10};
    floor->SetEnabled(false);  // sizes are read when the collider is enabled
    floor->SetEnabled(true);
    floor->gameObject().tag = "Floor";
    auto* ball = Place<engine::SphereCollider>("Ball", {0, 0, 0}, 0);
    auto* body = ball->gameObject().AddComponent<engine::Rigidbody>();
    auto* log = ball->gameObject().AddComponent<ContactLog>();

    engine.RunFor(1.0);  // 50 fixed steps: y = -g dt² n (n + 1) / 2
    // Velocity is updated before position in a fixed step, so the fall is about 5.003 and not the
    // 4.905 of the continuous formula. The tolerance of 0.01 is tight enough to tell them apart.
    EXPECT_NEAR(ball->transform().position().y, -9.81f * 0.0004f * 50 * 51 / 2, 1e-2f);
    EXPECT_NEAR(body->velocity().y, -9.81f, 1e-2f);

    body->useGravity = false;
    body->SetVelocity({});
    // At 0.02 s a step, -14 gives -0.28 and 40 gives 0.8. The run below covers about five fixed
    // steps, so a force that stayed on would show as a much larger velocity. Gravity is off to
    // keep y readable.
    body->AddForce({-14, 40, -8});  // one step of force, mass 1: dv = F dt
    engine.RunFor(0.1);
    EXPECT_NEAR(body->velocity().x, -0.28f, 1e-3f);
    EXPECT_NEAR(body->velocity().y, 0.8f, 1e-3f);

    body->useGravity = true;
    // The sideways speed left by the force carries the ball less than 1 unit in 3 s, so it still
    // comes down on the 10 x 10 floor.
    engine.RunFor(3.0);
    ASSERT_FALSE(log->events.empty());
    EXPECT_EQ(log->events.front().substr(0, 21), "collision enter Floor");
    EXPECT_NEAR(ball->transform().position().y, -19, 0.1f) << "resting on the floor's top";
}

}  // namespace
