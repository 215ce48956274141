#include "content/ContentPack.h"

#include "content/scenes/BootScene.h"
#include "engine/core/Debug.h"
#include "engine/localization/LocalizationTable.h"

bool ContentPack::Load(const std::filesystem::path& dataDir) {
    dataDir_ = dataDir;
    bool ok = true;
    chapters_ = SceneNameConfig::Load(dataDir / "scene_names.json");
    if (!chapters_) ok = false;
    else if (chapters_->sceneNames.empty()) {
        engine::Debug::LogError("Content error: the chapter list " + (dataDir / "scene_names.json").string() +
                                " names no chapter");
        ok = false;
    }
    ok = engine::LocalizationTable::Load(dataDir / "localization.json") && ok;
    if (auto settings = GameSettings::Load(dataDir / "settings.json")) settings_ = std::move(*settings);
    else ok = false;
    return ok;
}

engine::SceneCatalogue ContentPack::Scenes() const {
    engine::SceneCatalogue catalogue;
    catalogue.Register(kFirstScene, [this] { BuildBootScene(*this); });
    return catalogue;
}
