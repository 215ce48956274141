/*
 * Provides the readers and builders the mini-game scenes are put together from. The readers turn
 * JSON nodes into vectors, layers and camera poses and call Fail on the node that is wrong, which
 * makes the whole configuration load come back empty. The builders create objects and return a
 * pointer for the caller to wire up. Cameras are placed in world space, while colliders are placed
 * relative to their parent.
 */
#include "content/scenes/games/GameSceneKit.h"

#include <memory>

#include "engine/animation/TimelineAsset.h"
#include "engine/core/Debug.h"
#include "engine/core/Transform.h"
#include "engine/math/Quaternion.h"
#include "engine/physics/LayerMask.h"
#include "engine/world/VirtualCamera.h"

namespace GameSceneKit {

engine::Vector3 ReadVector(const engine::AssetNode& node) {
    const auto items = node.Items();
    // Checked before the items are indexed; [1, 2] is refused rather than filled up with a zero.
    if (items.size() != 3) node.Fail("must be a list of three numbers [x, y, z]");
    return {static_cast<float>(items[0].Number()), static_cast<float>(items[1].Number()),
            static_cast<float>(items[2].Number())};
}

// Besides reading, this registers the name with LayerMask, so merely checking a configuration
// names its layers too. Layers 0 to 7 are refused.
int ReadLayer(const engine::AssetNode& layers, std::string_view name) {
    const engine::AssetNode node = layers[name];
    const int layer = node.Int();
    if (layer < 8 || layer >= engine::LayerMask::kLayerCount) node.Fail("must be a layer from 8 to 31");
    engine::LayerMask::Name(layer, std::string(name));
    return layer;
}

// The presence of "orthographicSize" picks the projection and wins if both keys are given;
// "fieldOfView" is then not read and keeps its default. With neither key the view is perspective
// at 60 degrees.
CameraPose ReadCamera(const engine::AssetNode& node) {
    node.ExpectObject({"position", "rotation", "orthographicSize", "fieldOfView"});
    CameraPose pose;
    pose.position = ReadVector(node["position"]);
    pose.rotation = ReadVector(node["rotation"]);
    pose.orthographic = node.Has("orthographicSize");
    if (pose.orthographic) {
        pose.orthographicSize = static_cast<float>(node["orthographicSize"].Number());
        if (!(pose.orthographicSize > 0)) node["orthographicSize"].Fail("must be above 0");
    } else {
        pose.fieldOfView = static_cast<float>(node.NumberOr("fieldOfView", 60));
        // Both ends are excluded: 179 passes, 180 does not.
        if (!(pose.fieldOfView > 0 && pose.fieldOfView < 180)) node.Fail("\"fieldOfView\" must be between 0 and 180");
    }
    return pose;
}

namespace {

engine::GameObject* Posed(const std::string& name, engine::Transform* parent,
                          const CameraPose& pose) {
    auto* object = engine::GameObject::Create(name, parent);
    // Sets the world position after parenting, so the parent's place does not shift the pose:
    // under a parent at x = 2, a pose at x = 5 stands at 5 and has a local x of 3.
    object->transform().SetPosition(pose.position);
    object->transform().SetRotation(engine::Quaternion::Euler(pose.rotation));
    return object;
}

void SetLens(engine::Lens& lens, const CameraPose& pose) {
    lens.orthographic = pose.orthographic;
    lens.orthographicSize = pose.orthographicSize;
    lens.fieldOfView = pose.fieldOfView;
}

}  // namespace

// The camera has no parent, so moving a scene's root object does not carry it along.
engine::Camera* MainCamera(const CameraPose& pose) {
    auto* object = Posed("Main Camera", nullptr, pose);
    object->tag = "MainCamera";
    auto* camera = object->AddComponent<engine::Camera>();
    SetLens(camera->lens, pose);
    return camera;
}

engine::VirtualCamera* VirtualView(const std::string& name, engine::Transform& parent,
                                   const CameraPose& pose, int priority) {
    auto* camera = Posed(name, &parent, pose)->AddComponent<engine::VirtualCamera>();
    camera->priority = priority;
    SetLens(camera->lens, pose);
    return camera;
}

engine::BoxCollider* Box(const std::string& name, engine::Transform* parent, engine::Vector3 position,
                         engine::Vector3 size, int layer) {
    auto* object = engine::GameObject::Create(name, parent);
    object->layer = layer;
    // Local, unlike the cameras: a box at (0, 1, 0) under a parent at (2, 0, 0) stands at (2, 1,
    // 0) and moves and turns with that parent.
    object->transform().localPosition = position;
    auto* box = object->AddComponent<engine::BoxCollider>();
    box->size = size;
    return box;
}

// Returns the object and not the component, because callers switch views by activating and
// deactivating it. The pose is in world space at creation; afterwards the camera follows its
// parent.
engine::GameObject* CameraObject(const std::string& name, const CameraPose& pose, int priority,
                                 engine::Transform* parent) {
    auto* object = engine::GameObject::Create(name, parent);
    object->transform().SetPosition(pose.position);
    object->transform().SetRotation(engine::Quaternion::Euler(pose.rotation));
    auto* camera = object->AddComponent<engine::VirtualCamera>();
    camera->priority = priority;
    camera->lens.orthographic = pose.orthographic;
    camera->lens.orthographicSize = pose.orthographicSize;
    camera->lens.fieldOfView = pose.fieldOfView;
    return object;
}

// Only prepares the timeline; the caller has to play it. The signal sits exactly at the timeline's
// length, so a timeline of 3 seconds runs atEnd at second 3.
engine::PlayableDirector* Timeline(const std::string& name, double seconds,
                                   std::function<void()> atEnd) {
    constexpr const char* kEnd = "End";
    auto* director = engine::GameObject::Create(name)->AddComponent<engine::PlayableDirector>();
    auto timeline = std::make_shared<engine::TimelineAsset>(name, seconds);
    timeline->AddSignal(seconds, kEnd);
    director->SetPlayableAsset(timeline);
    director->wrapMode = engine::DirectorWrapMode::Hold;
    // The shared kEnd name is what joins the signal in the asset to this callback; the two must
    // stay equal.
    director->BindSignal(kEnd, std::move(atEnd), director);
    return director;
}

engine::PlayableDirector* ClosingTimeline(const std::string& name, std::function<void()> gameWins,
                                          double seconds) {
    return Timeline(name, seconds, std::move(gameWins));
}

}  // namespace GameSceneKit
