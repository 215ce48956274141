#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "engine/json/JsonAsset.h"
#include "engine/animation/PlayableDirector.h"
#include "engine/core/GameObject.h"
#include "engine/math/Vector.h"
#include "engine/physics/Collider.h"
#include "engine/world/Camera.h"

// Pieces the mini-game scenes share: reading a game's configuration asset, the main camera and
// the scene's camera objects, a collider on a named layer, and timelines (the closing one ends
// the chapter).
namespace GameSceneKit {

// Reads data/games/<file> through `read`; none, with "Mini-game <path>: <problem>" logged,
// when it cannot be read or `read` refuses it.
template <class Config>
std::optional<Config> LoadConfig(const std::filesystem::path& dataDir, std::string_view file,
                                 const std::function<Config(const engine::AssetNode&)>& read);

// The same from a text that `origin` names.
template <class Config>
std::optional<Config> ParseConfig(std::string_view json, std::string_view origin,
                                  const std::function<Config(const engine::AssetNode&)>& read);

engine::Vector3 ReadVector(const engine::AssetNode& node);
// Names `layer` as `name` and gives its number; the node is {"name": number}.
int ReadLayer(const engine::AssetNode& layers, std::string_view name);

// The view: {"position", "rotation", and "orthographicSize" or "fieldOfView"}.
struct CameraPose {
    engine::Vector3 position;
    engine::Vector3 rotation;
    bool orthographic = false;
    float orthographicSize = 5;
    float fieldOfView = 60;
};
CameraPose ReadCamera(const engine::AssetNode& node);
// The main camera at that pose.
engine::Camera* MainCamera(const CameraPose& pose);
// A camera object at that pose: while it is active it drives the main camera's brain, over
// those of lower priority.
engine::GameObject* CameraObject(const std::string& name, const CameraPose& pose, int priority,
                                 engine::Transform* parent);
engine::BoxCollider* Box(const std::string& name, engine::Transform* parent, engine::Vector3 position,
                         engine::Vector3 size, int layer);
// A timeline of `seconds` that runs `atEnd` at its end, when it is played.
engine::PlayableDirector* Timeline(const std::string& name, double seconds,
                                   std::function<void()> atEnd);
// A timeline of `seconds` that ends the chapter (`gameWins`) at its end.
engine::PlayableDirector* ClosingTimeline(const std::string& name, std::function<void()> gameWins,
                                          double seconds);

template <class Config>
std::optional<Config> LoadConfig(const std::filesystem::path& dataDir, std::string_view file,
                                 const std::function<Config(const engine::AssetNode&)>& read) {
    return engine::JsonAsset::LoadFile(dataDir / "games" / file, "Mini-game", read);
}

template <class Config>
std::optional<Config> ParseConfig(std::string_view json, std::string_view origin,
                                  const std::function<Config(const engine::AssetNode&)>& read) {
    return engine::JsonAsset::LoadText(json, origin, "Mini-game", read);
}

}  // namespace GameSceneKit
