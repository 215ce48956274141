#include "content/ContentPack.h"

#include <algorithm>
#include <sstream>
#include <utility>
#include <vector>

#include "content/ChapterHandlerList.h"
#include "content/scenes/BootScene.h"
#include "content/scenes/ChapterDialogue.h"
#include "content/scenes/ChapterScene.h"
#include "content/scenes/DressUpGames.h"
#include "content/scenes/EndOfContentScene.h"
#include "content/scenes/HandOffScene.h"
#include "content/scenes/Heroine.h"
#include "engine/animation/TimelineAssetLoader.h"
#include "engine/core/Debug.h"
#include "engine/dialogue/DialogueDatabaseLoader.h"
#include "engine/dialogue/DialogueManager.h"
#include "engine/localization/LocalizationTable.h"
#include "shell/scenes/GameSceneManager.h"

namespace {

constexpr const char* kBonusEpisodesWhat = "Bonus-episode list";

ContentPack::BonusEpisodeAsset ReadBonusEpisodes(const engine::AssetNode& root) {
    root.ExpectObject({"datas", "chapters"});
    return {BonusEpisodeConfig::Read(root["datas"]), ChapterPages::Read(root["chapters"])};
}

}  // namespace

std::optional<ContentPack::BonusEpisodeAsset> ContentPack::ParseBonusEpisodes(
    std::string_view json, std::string_view origin) {
    return engine::JsonAsset::LoadText(json, origin, kBonusEpisodesWhat, ReadBonusEpisodes);
}

ContentPack::ContentPack() {
    RegisterChapterHandlers(handlers_, *this);
}

bool ContentPack::Load(const std::filesystem::path& dataDir) {
    dataDir_ = dataDir;
    timelines_.clear();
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
            if (pages_->Find(name) != nullptr || name == kEndOfContentScene) continue;
            engine::Debug::LogError("Content error: chapter \"" + name +
                                    "\" of the chapter list has no page in " +
                                    (dataDir / "chapters.json").string());
            ok = false;
        }
    }
    if (pages_) ok = LoadChapterAssets(*pages_, dataDir / "chapters.json") && ok;
    ok = LoadDialogue() && ok;
    ok = LoadBonusEpisodes() && ok;
    ok = engine::LocalizationTable::Load(dataDir / "localization.json") && ok;
    dogCare_ = DogCareContent::Load(dataDir / "dog_care.json");
    if (!dogCare_) ok = false;
    renovation_ = RenovationContent::Load(dataDir / "renovation.json");
    if (!renovation_) ok = false;
    ok = LoadWardrobe() && ok;
    if (auto settings = GameSettings::Load(dataDir / "settings.json"))
        settings_ = std::move(*settings);
    else
        ok = false;
    if (auto store = StoreConfig::Load(dataDir / "store.json"))
        store_ = std::move(*store);
    else
        ok = false;
    return ok;
}

bool ContentPack::LoadWardrobe() {
    wardrobe_.reset();
    dressUps_.reset();
    auto wardrobe = PlayerReloadingData::Load(dataDir_ / "wardrobe.json");
    if (!wardrobe) return false;
    wardrobe_ = std::make_shared<const PlayerReloadingData>(std::move(*wardrobe));
    const std::filesystem::path file = dataDir_ / "dressups.json";
    dressUps_ = DressUpMoments::Load(file, *wardrobe_);
    if (!dressUps_ || !pages_) return false;
    bool ok = true;
    for (const ChapterPage& page : pages_->pages) {
        if (page.game == "InterviewDress")
            ok = DressUpGames::InterviewFits(*wardrobe_, page.scene) && ok;
        if (page.game == "MeetingDress")
            ok = DressUpGames::MeetingFits(*wardrobe_, page.scene) && ok;
        if (page.game != "DressUp" || dressUps_->Find(page.scene) != nullptr) continue;
        engine::Debug::LogError("Content error: chapter \"" + page.scene +
                                "\" plays a dress-up moment that " + file.string() +
                                " does not describe");
        ok = false;
    }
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
    auto loaded = engine::JsonAsset::LoadFile(file, kBonusEpisodesWhat, ReadBonusEpisodes);
    bonusEpisodes_.reset();
    episodePages_.reset();
    if (!loaded) return false;
    bonusEpisodes_ = std::move(loaded->first);
    episodePages_ = std::move(loaded->second);
    bool ok = LoadChapterAssets(*episodePages_, file);
    for (const BonusEpisodeData& episode : bonusEpisodes_->datas) {
        if (episodePages_->Find(episode.sceneName) != nullptr) continue;
        engine::Debug::LogError("Content error: bonus episode \"" + episode.sceneName +
                                "\" has no page in " + file.string());
        ok = false;
    }
    return ok;
}

bool ContentPack::LoadChapterAssets(const ChapterPages& pages, const std::filesystem::path& file) {
    bool ok = true;
    for (const ChapterPage& page : pages.pages) ok = CheckPage(page, file) && ok;
    return ok;
}

bool ContentPack::CheckPage(const ChapterPage& page, const std::filesystem::path& file) {
    const auto fault = [&](const std::string& why) {
        engine::Debug::LogError("Content error: chapter \"" + page.scene + "\" of " +
                                file.string() + ": " + why);
        return false;
    };
    if (handlers_.FindPageStyle(page.style) == nullptr) {
        return fault("no page style is registered as \"" + page.style + "\"");
    }
    const ChapterHandlers::Game* game = nullptr;
    if (!page.game.empty() && (game = handlers_.FindGame(page.game)) == nullptr) {
        return fault("no game is registered as \"" + page.game + "\"");
    }
    const auto known = [&](const std::string& signal) {
        if (handlers_.FindEvent(signal) != nullptr) return true;
        if (!page.conversation.empty() && signal == kConversationSignal) return true;
        return game != nullptr && std::find(game->operations.begin(), game->operations.end(),
                                            signal) != game->operations.end();
    };
    std::vector<std::filesystem::path> files;
    if (!page.timeline.empty()) files.push_back(page.timeline);
    for (const auto& [name, timeline] : page.timelines) files.push_back(timeline);
    for (const std::filesystem::path& timelineFile : files) {
        const std::filesystem::path path = dataDir_ / timelineFile;
        auto found = timelines_.find(timelineFile);
        if (found == timelines_.end()) {
            engine::TimelineLoadResult result = engine::TimelineAssetLoader::LoadFile(path);
            if (!result) return fault("its timeline " + path.string() + " cannot be used");
            found = timelines_.emplace(timelineFile, std::move(result.timeline)).first;
        }
        for (const engine::SignalMarker& marker : found->second->markers()) {
            if (known(marker.signal)) continue;
            std::ostringstream at;
            at << marker.time;
            return fault(path.string() + ": the signal \"" + marker.signal + "\" at " + at.str() +
                         " s is neither a registered scene event nor an operation of the "
                         "chapter's game");
        }
    }
    return true;
}

std::shared_ptr<const engine::TimelineAsset> ContentPack::Timeline(
    const std::filesystem::path& file) const {
    if (file.empty()) return nullptr;
    const auto found = timelines_.find(file);
    return found == timelines_.end() ? nullptr : found->second;
}

void ContentPack::BuildPage(const ChapterPage& page) const {
    ChapterStage::Timelines named;
    for (const auto& [name, file] : page.timelines) {
        if (auto timeline = Timeline(file)) named.emplace(name, std::move(timeline));
    }
    // The heroine is in every story scene, before the chapter's game looks for her.
    if (wardrobe_) BuildHeroine(nullptr, wardrobe_);
    BuildChapterScene(page, handlers_, Timeline(page.timeline), std::move(named));
}

engine::SceneCatalogue ContentPack::Scenes() const {
    engine::SceneCatalogue catalogue;
    catalogue.Register(kFirstScene, [this] { BuildBootScene(*this); });
    catalogue.Register(GameSceneManager::kLoadingScene, [] { BuildLoadingScene(); });
    for (const auto& [name, build] : handlers_.SideTrips()) catalogue.Register(name, build);
    catalogue.Register(kEndOfContentScene, [this] { BuildEndOfContentScene(*this); });
    // The pages are read by Load, after the engine has the catalogue.
    catalogue.SetSource([this](std::string_view name) -> engine::SceneCatalogue::Builder {
        const ChapterPage* page = pages_ ? pages_->Find(name) : nullptr;
        if (page == nullptr && episodePages_) page = episodePages_->Find(name);
        if (page == nullptr) return {};
        return [this, page = *page] { BuildPage(page); };
    });
    return catalogue;
}
