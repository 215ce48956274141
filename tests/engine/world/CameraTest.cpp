/*
 * Checks how a camera maps between world, viewport and screen, and how a brain moves that camera
 * to follow virtual cameras. The projection tests place a camera by hand and compare its
 * conversions with each other and with worked values. The brain tests share one main camera with a
 * brain on it, change virtual cameras, step the engine and then read the camera's position. A
 * change to a virtual camera shows in the view after a step, so the order of change, step and
 * check matters.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/core/Engine.h"
#include "engine/world/Camera.h"
#include "engine/world/CameraBrain.h"
#include "engine/world/VirtualCamera.h"
#include "support/TestEngine.h"

namespace {

using engine::Camera;
using engine::CameraBlend;
using engine::CameraBrain;
using engine::GameObject;
using engine::Quaternion;
using engine::Vector2;
using engine::Vector3;
using engine::VirtualCamera;

// Compares per component, so the tolerance bounds each axis and not the length of the difference.
// The checks are non-fatal: a wrong vector reports each axis that is off.
void ExpectNear(Vector3 actual, Vector3 expected, float tolerance = 1e-3f) {
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
    EXPECT_NEAR(actual.z, expected.z, tolerance);
}

// Needs a live engine, so callers construct their TestEngine first. The tag is what lets
// Camera::main() find this camera.
Camera* MakeCamera(bool orthographic, Vector3 position, Vector3 euler) {
    GameObject* object = GameObject::Create("Main Camera");
    object->tag = "MainCamera";
    object->transform().SetPosition(position);
    object->transform().SetRotation(Quaternion::Euler(euler));
    Camera* camera = object->AddComponent<Camera>();
    camera->lens.orthographic = orthographic;
    return camera;
}

// One lens and pose with a world point that must lie in front of the camera, since the test also
// requires the screen ray to run forward to it.
struct ProjectionCase {
    std::string name;
    bool orthographic;
    Vector3 position;
    Vector3 euler;
    Vector3 world;
};

class CameraProjectionTest : public testing::TestWithParam<ProjectionCase> {};

TEST_P(CameraProjectionTest, WorldPointsRoundTripAndTheScreenRayPassesThroughThem) {
    testing_support::TestEngine engine;
    const ProjectionCase& c = GetParam();
    Camera* camera = MakeCamera(c.orthographic, c.position, c.euler);

    // The z of a viewport point is the depth along the view, not a 0 to 1 value. For
    // PerspectiveAhead it is 3 - (-10) = 13, and the way back needs it to find the point again.
    const Vector3 viewport = camera->WorldToViewportPoint(c.world);
    ExpectNear(camera->ViewportToWorldPoint(viewport), c.world);
    const Vector3 screen = camera->WorldToScreenPoint(c.world);
    // Screen points are viewport points scaled by 1080 and 1920 with the depth unchanged. The
    // scaling enlarges rounding errors too, hence the wider tolerance.
    ExpectNear(screen, {viewport.x * 1080, viewport.y * 1920, viewport.z}, 1e-2f);
    ExpectNear(camera->ScreenToWorldPoint(screen), c.world);

    const engine::Ray ray = camera->ScreenPointToRay(screen.XY());
    EXPECT_NEAR(ray.direction.Magnitude(), 1, 1e-5f);
    // With a unit direction the dot product is the distance along the ray to the spot nearest the
    // point. GetPoint then returns the point itself only if the ray really passes through it.
    const float along = Vector3::Dot(c.world - ray.origin, ray.direction);
    ExpectNear(ray.GetPoint(along), c.world);
    EXPECT_GT(along, 0) << "the ray starts in front of the camera and goes toward the point";
}

// The turned cases catch mistakes in the rotation that an unrotated camera would hide. In
// OrthographicTurned a yaw of 90 looks along +x, so the depth of the point is 8 - 1 = 7. The
// lambda's results become test names, which must be unique and free of spaces.
INSTANTIATE_TEST_SUITE_P(
    Lenses, CameraProjectionTest,
    testing::Values(
        ProjectionCase{"PerspectiveAhead", false, {0, 1, -10}, {0, 0, 0}, {1.5f, 2, 3}},
        ProjectionCase{"PerspectiveTurned", false, {2, 0, 0}, {20, -35, 10}, {-4, -1, 9}},
        ProjectionCase{"OrthographicAhead", true, {0, 16, -10}, {0, 0, 0}, {12, 20, 0}},
        ProjectionCase{"OrthographicTurned", true, {1, 1, 1}, {0, 90, 0}, {8, 3, -2}}),
    [](const auto& info) { return info.param.name; });

TEST(CameraTest, ProjectsTheViewCentreAndEdgesToTheViewportCorners) {
    testing_support::TestEngine engine;
    Camera* ortho = MakeCamera(true, {0, 0, -10}, {0, 0, 0});
    ortho->lens.orthographicSize = 5;
    // 1080 x 1920: half width = 5 * 0.5625.
    ExpectNear(ortho->WorldToViewportPoint({0, 0, 0}), {0.5f, 0.5f, 10});
    // The half height is orthographicSize, 5, and the half width 2.8125, so this point is the top
    // right corner. Its depth is 3 - (-10) = 13, and with this lens depth does not shift x or y.
    ExpectNear(ortho->WorldToViewportPoint({2.8125f, 5, 3}), {1, 1, 13});
    Camera* persp = MakeCamera(false, {0, 0, 0}, {0, 0, 0});
    persp->lens.fieldOfView = 90;
    // The field of view is vertical: at 90 degrees the half height equals the depth, so y = 4 at
    // depth 4 lands on the top edge.
    ExpectNear(persp->WorldToViewportPoint({0, 4, 4}), {0.5f, 1, 4});
    // The ray is expected to begin 0.3 in front of the camera, not at the camera's own position.
    ExpectNear(persp->ViewportPointToRay({0.5f, 0.5f}).origin, {0, 0, 0.3f});
}

TEST(CameraTest, MainIsTheEnabledCameraTaggedMainCamera) {
    testing_support::TestEngine engine;
    EXPECT_EQ(Camera::main(), nullptr);
    // An enabled camera without the tag must not be picked, neither beside the tagged one nor in
    // its place once that is disabled.
    GameObject::Create("Other")->AddComponent<Camera>();
    Camera* tagged = MakeCamera(false, {}, {});
    EXPECT_EQ(Camera::main(), tagged);
    tagged->SetEnabled(false);
    EXPECT_EQ(Camera::main(), nullptr);
}

// Members are initialised in the order they are declared: the engine must exist before the camera
// is created, and the camera before the brain is added to its object.
class CameraBrainTest : public testing::Test {
protected:
    VirtualCamera* MakeVirtual(const std::string& name, int priority, Vector3 position) {
        GameObject* object = GameObject::Create(name);
        object->transform().SetPosition(position);
        VirtualCamera* camera = object->AddComponent<VirtualCamera>();
        camera->priority = priority;
        return camera;
    }
    Vector3 View() const { return camera_->transform().position(); }

    testing_support::TestEngine engine_;
    Camera* camera_ = MakeCamera(false, {}, {});
    CameraBrain* brain_ = camera_->gameObject().AddComponent<CameraBrain>();
};

TEST_F(CameraBrainTest, TheEnabledCameraOfHighestPriorityDrivesTheView) {
    // A cut puts the view on the new camera within one step; a timed blend would leave it part of
    // the way at these checks.
    brain_->defaultBlend.style = CameraBlend::Style::Cut;
    VirtualCamera* care = MakeVirtual("Care", 10, {1, 0, 0});
    VirtualCamera* basin = MakeVirtual("Basin", 1, {2, 0, 0});
    engine_.Step();
    ExpectNear(View(), {1, 0, 0});
    // Priority is read again as the engine steps, so changing it on an enabled camera is enough to
    // switch, and restoring it switches back.
    basin->priority = 99;
    engine_.Step();
    EXPECT_EQ(brain_->activeVirtualCamera(), basin);
    ExpectNear(View(), {2, 0, 0});
    basin->priority = 1;
    engine_.Step();
    ExpectNear(View(), {1, 0, 0});
    // Equal priority: the one enabled last wins; turning it off gives the view back.
    VirtualCamera* closeUp = MakeVirtual("CloseUp", 10, {3, 0, 0});
    engine_.Step();
    ExpectNear(View(), {3, 0, 0});
    closeUp->gameObject().SetActive(false);
    engine_.Step();
    EXPECT_EQ(brain_->activeVirtualCamera(), care);
    ExpectNear(View(), {1, 0, 0});
}

TEST_F(CameraBrainTest, BlendsToTheNewCameraByTheDefaultBlend) {
    brain_->defaultBlend = {CameraBlend::Style::EaseInOut, 0.5f};
    MakeVirtual("Look", 10, {0, 0, 0});
    VirtualCamera* face = MakeVirtual("Face", 10, {0, 0, 0});
    // Turned off before the first step so that Look is taken first. Both have priority 10, so
    // turning Face on later makes it the last enabled, and it wins the tie.
    face->gameObject().SetActive(false);
    engine_.Step();  // the first camera is taken at once
    ExpectNear(View(), {0, 0, 0});

    face->transform().SetPosition({4, 0, 0});
    face->lens.fieldOfView = 30;
    face->gameObject().SetActive(true);
    engine_.Step();  // the switch: still where it was
    ExpectNear(View(), {0, 0, 0});
    EXPECT_TRUE(brain_->isBlending());
    // A running blend must keep the engine from reporting itself idle, even though nothing else in
    // the scene moves.
    EXPECT_TRUE(engine_->IdleFor(1) == false);
    engine_.RunFor(0.25);  // half way, and ease in-out is symmetric
    ExpectNear(View(), {2, 0, 0}, 1e-2f);
    // The lens blends along with the position: half way from 60 to 30 is 45.
    EXPECT_NEAR(camera_->lens.fieldOfView, 45, 0.2f);
    // Together the two runs cover the 0.5 s of the blend, so the view must now be on Face with its
    // exact lens and no blend left running.
    engine_.RunFor(0.25);
    ExpectNear(View(), {4, 0, 0});
    EXPECT_FLOAT_EQ(camera_->lens.fieldOfView, 30);
    EXPECT_FALSE(brain_->isBlending());
}

TEST_F(CameraBrainTest, AFollowCameraKeepsItsOffsetFromTheTarget) {
    GameObject* target = GameObject::Create("Mover");
    VirtualCamera* follow = MakeVirtual("Follow", 10, {});
    follow->follow = &target->transform();
    follow->followOffset = {0, 2, -10};
    // The view must be at target plus offset after a single step, with no lag: x = 12.5 gives
    // (12.5, 1 + 2, 0 - 10) = (12.5, 3, -10).
    for (float x : {0.0f, 5.0f, 12.5f}) {
        target->transform().SetPosition({x, 1, 0});
        engine_.Step();
        ExpectNear(View(), {x, 3, -10});
    }
}

// With no virtual camera to follow, the brain must leave the transform alone and not reset it to
// the origin.
TEST_F(CameraBrainTest, WithoutVirtualCamerasTheCameraStaysWhereItsObjectPutsIt) {
    camera_->transform().SetPosition({7, 8, 9});
    engine_.Step();
    ExpectNear(View(), {7, 8, 9});
    EXPECT_EQ(brain_->activeVirtualCamera(), nullptr);
}

}  // namespace
