#include "content/ContentPack.h"

#include "content/scenes/BootScene.h"
#include "content/scenes/ChapterScene.h"
#include "content/scenes/HandOffScene.h"
#include "content/scenes/SideTripScene.h"
#include "engine/core/Debug.h"
#include "engine/localization/LocalizationTable.h"
#include "shell/scenes/GameSceneManager.h"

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
    pages_ = ChapterPages::Load(dataDir / "chapters.json");
    if (!pages_) ok = false;
    else if (chapters_) {
        for (const std::string& name : chapters_->sceneNames) {
            if (pages_->Find(name) != nullptr) continue;
            engine::Debug::LogError("Content error: chapter \"" + name +
                                    "\" of the chapter list has no page in " +
                                    (dataDir / "chapters.json").string());
            ok = false;
        }
    }
    ok = LoadBonusEpisodes() && ok;
    ok = engine::LocalizationTable::Load(dataDir / "localization.json") && ok;
    if (auto settings = GameSettings::Load(dataDir / "settings.json")) settings_ = std::move(*settings);
    else ok = false;
    return ok;
}

bool ContentPack::LoadBonusEpisodes() {
    const std::filesystem::path file = dataDir_ / "bonus_episodes.json";
    bonusEpisodes_ = BonusEpisodeConfig::Load(file);
    episodePages_ = ChapterPages::Load(file);
    if (!bonusEpisodes_ || !episodePages_) return false;
    bool ok = true;
    for (const BonusEpisodeData& episode : bonusEpisodes_->datas) {
        if (episodePages_->Find(episode.sceneName) != nullptr) continue;
        engine::Debug::LogError("Content error: bonus episode \"" + episode.sceneName + "\" has no page in " +
                                file.string());
        ok = false;
    }
    return ok;
}

engine::SceneCatalogue ContentPack::Scenes() const {
    engine::SceneCatalogue catalogue;
    catalogue.Register(kFirstScene, [this] { BuildBootScene(*this); });
    catalogue.Register(GameSceneManager::kLoadingScene, [] { BuildLoadingScene(); });
    // Until the dog-care scene exists, the side trip to it is a page with a way back.
    catalogue.Register("DogFeed", [] { BuildSideTripScene("The dog", "The dog is happy to see you."); });
    // The pages are read by Load, after the engine has the catalogue.
    catalogue.SetSource([this](std::string_view name) -> engine::SceneCatalogue::Builder {
        const ChapterPage* page = pages_ ? pages_->Find(name) : nullptr;
        if (page == nullptr && episodePages_) page = episodePages_->Find(name);
        if (page == nullptr) return {};
        return [page = *page] { BuildChapterScene(page); };
    });
    return catalogue;
}
