#include "content/ContentPack.h"

#include <algorithm>
#include <vector>

#include "content/scenes/BootScene.h"
#include "content/scenes/ChapterScene.h"
#include "content/scenes/HandOffScene.h"
#include "content/scenes/SideTripScene.h"
#include "engine/core/Debug.h"
#include "engine/dialogue/DialogueDatabaseLoader.h"
#include "engine/dialogue/DialogueManager.h"
#include "engine/localization/LocalizationTable.h"
#include "shell/scenes/GameSceneManager.h"

bool ContentPack::Load(const std::filesystem::path& dataDir) {
    dataDir_ = dataDir;
    bool ok = true;
    chapters_ = SceneNameConfig::Load(dataDir / "scene_names.json");
    if (!chapters_)
        ok = false;
    else if (chapters_->sceneNames.empty()) {
        engine::Debug::LogError("Content error: the chapter list " +
                                (dataDir / "scene_names.json").string() + " names no chapter");
        ok = false;
    }
    pages_ = ChapterPages::Load(dataDir / "chapters.json");
    if (!pages_)
        ok = false;
    else if (chapters_) {
        for (const std::string& name : chapters_->sceneNames) {
            if (pages_->Find(name) != nullptr) continue;
            engine::Debug::LogError("Content error: chapter \"" + name +
                                    "\" of the chapter list has no page in " +
                                    (dataDir / "chapters.json").string());
            ok = false;
        }
    }
    ok = LoadDialogue() && ok;
    ok = LoadBonusEpisodes() && ok;
    ok = engine::LocalizationTable::Load(dataDir / "localization.json") && ok;
    if (auto settings = GameSettings::Load(dataDir / "settings.json"))
        settings_ = std::move(*settings);
    else
        ok = false;
    return ok;
}

bool ContentPack::LoadDialogue() {
    const std::filesystem::path folder = dataDir_ / kDialogueFolder;
    std::vector<std::filesystem::path> files;
    std::error_code error;
    for (const auto& item : std::filesystem::directory_iterator(folder, error)) {
        if (item.path().extension() == ".json") files.push_back(item.path());
    }
    // Sorted, so the messages and the database do not depend on the folder's order.
    std::sort(files.begin(), files.end());
    if (files.empty()) {
        dialogue_.reset();
    } else if (auto result = engine::DialogueDatabaseLoader::LoadFiles(files)) {
        dialogue_ = std::move(result.database);
        engine::DialogueManager::SetDatabase(dialogue_);
    } else {
        engine::Debug::LogError("Content error: the conversations in " + folder.string() +
                                " cannot be used");
        return false;
    }
    if (!pages_) return true;
    bool ok = true;
    for (const ChapterPage& page : pages_->pages) {
        if (page.conversation.empty()) continue;
        if (dialogue_ && dialogue_->FindConversation(page.conversation) != nullptr) continue;
        engine::Debug::LogError("Content error: chapter \"" + page.scene +
                                "\" plays the conversation \"" + page.conversation + "\", which " +
                                folder.string() + " does not hold");
        ok = false;
    }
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
        engine::Debug::LogError("Content error: bonus episode \"" + episode.sceneName +
                                "\" has no page in " + file.string());
        ok = false;
    }
    return ok;
}

engine::SceneCatalogue ContentPack::Scenes() const {
    engine::SceneCatalogue catalogue;
    catalogue.Register(kFirstScene, [this] { BuildBootScene(*this); });
    catalogue.Register(GameSceneManager::kLoadingScene, [] { BuildLoadingScene(); });
    // Until the dog-care scene exists, the side trip to it is a page with a way back.
    catalogue.Register("DogFeed",
                       [] { BuildSideTripScene("The dog", "The dog is happy to see you."); });
    // The pages are read by Load, after the engine has the catalogue.
    catalogue.SetSource([this](std::string_view name) -> engine::SceneCatalogue::Builder {
        const ChapterPage* page = pages_ ? pages_->Find(name) : nullptr;
        if (page == nullptr && episodePages_) page = episodePages_->Find(name);
        if (page == nullptr) return {};
        return [page = *page] { BuildChapterScene(page); };
    });
    return catalogue;
}
