/*
 * Load reads the data folder into one Assets object, checks chapter and episode pages against the
 * registered handlers, and Scenes turns the result into scene builders. Pages are read before the
 * conversations and dress-ups, because both are checked against them, and page checks also fill
 * the map of timelines that BuildPage later looks up. The finished object is shared as const
 * through assets_, while settings_ is a private copy that environment overrides may change. A load
 * that logged nothing is kept for the whole process, and a later Load with the same folder and
 * unchanged files takes it over, repeating just the handler checks and the process-wide setup.
 */
#include "content/ContentPack.h"

#include <dirent.h>

#include <algorithm>
#include <atomic>
#include <mutex>
#include <sstream>
#include <utility>
#include <vector>

#include "content/ChapterHandlerList.h"
#include "content/FileSnapshot.h"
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

// Both halves come from one root object, so a fault in either one makes the whole asset fail. The
// pair's order, episodes first and pages second, is what LoadBonusEpisodes relies on when it takes
// first and second apart.
ContentPack::BonusEpisodeAsset ReadBonusEpisodes(const engine::AssetNode& root) {
    root.ExpectObject({"datas", "chapters"});
    return {BonusEpisodeConfig::Read(root["datas"]), ChapterPages::Read(root["chapters"])};
}

}  // namespace

std::optional<ContentPack::BonusEpisodeAsset> ContentPack::ParseBonusEpisodes(
    std::string_view json, std::string_view origin) {
    // Shares its reader with LoadBonusEpisodes, so text and file obey the same format. It stops at
    // the format: page styles, games and timelines are not checked against handlers here.
    return engine::JsonAsset::LoadText(json, origin, kBonusEpisodesWhat, ReadBonusEpisodes);
}

// Starts with an empty Assets so that the accessors can dereference assets_ before any Load.
// Registration waits for the constructor body, when handlers_, the last member, has been built.
ContentPack::ContentPack() : assets_(std::make_shared<const Assets>()) {
    RegisterChapterHandlers(handlers_, *this);
}

namespace {

// The assets of the last load that went through without a word logged, with the files they
// came from as they read then.
struct Kept {
    // Guards the other three fields, which belong together: the folder, the state of its files and
    // the assets read from them must be compared or replaced under one lock.
    std::mutex mutex;
    std::filesystem::path dataDir;
    FileSnapshot files;
    // Held as void because Assets is a private type of ContentPack, which this struct cannot name.
    // Load casts it back, so nothing but a ContentPack::Assets may be stored here.
    std::shared_ptr<const void> assets;
};

Kept& LastCleanLoad() {
    static Kept kept;
    return kept;
}

// The conversation files of the folder (a name with the extension ".json", which a name that
// is only ".json" has not), sorted so the messages and the database do not depend on the
// folder's order. Read by name: every start compares them with the kept load's.
std::vector<std::filesystem::path> DialogueFiles(const std::filesystem::path& folder) {
    std::vector<std::string> names;
    // A folder that cannot be opened gives an empty list, the same as a folder without
    // conversations.
    if (DIR* dir = ::opendir(folder.c_str())) {
        while (const dirent* entry = ::readdir(dir)) {
            const std::string_view name = entry->d_name;
            // The extension has five characters, so "a.json" with six passes and ".json" with five
            // does not. The name is copied into the vector because the view points into the
            // directory entry, which the next readdir may overwrite.
            if (name.size() > 5 && name.ends_with(".json")) names.emplace_back(name);
        }
        ::closedir(dir);
    }
    std::sort(names.begin(), names.end());
    std::vector<std::filesystem::path> files;
    files.reserve(names.size());
    for (const std::string& name : names) files.push_back(folder / name);
    return files;
}

}  // namespace

// dataDir_ is set first because the reading and checking methods build their paths from it. A
// failed load still replaces assets_, so the accessors then show whatever parts could be read.
bool ContentPack::Load(const std::filesystem::path& dataDir) {
    dataDir_ = dataDir;
    Kept& kept = LastCleanLoad();
    std::shared_ptr<const Assets> reused;
    {
        const std::lock_guard lock(kept.mutex);
        // The lock covers the comparison and the taking of the shared pointer. After that, reused
        // keeps the assets alive even if another load replaces the kept ones.
        if (kept.assets && kept.dataDir == dataDir && kept.files.Unchanged()) {
            reused = std::static_pointer_cast<const Assets>(kept.assets);
            // The snapshot covers just the files known at the kept load, so a new conversation
            // would go unnoticed. With a.json and b.json kept and c.json added, both old files are
            // unchanged, but the lists have two and three entries and the reuse is dropped.
            if (DialogueFiles(dataDir / kDialogueFolder) != reused->dialogueFiles) reused.reset();
        }
    }
    bool ok = true;
    std::atomic<int> logged = 0;
    const engine::Debug::Sink console = engine::Debug::CurrentSink();
    // Counts the entries logged while loading and passes them on to the sink that was in place, or
    // to standard error if there was none. The lambda refers to local variables, so the old sink
    // must be back before this function returns.
    engine::Debug::SetSink([&logged, &console](const engine::LogEntry& entry) {
        ++logged;
        if (console)
            console(entry);
        else
            engine::Debug::WriteToStandardError(entry);
    });
    if (reused) {
        // The files are those of the last clean load; only what the handlers decide is
        // checked again.
        assets_ = reused;
        // CheckPages may add timelines to the map it is given. It gets a copy because the kept
        // assets are const and may be shared with other packs.
        Timelines timelines = reused->timelines;
        ok = CheckPages(*reused, timelines);
        if (reused->dialogue) engine::DialogueManager::SetDatabase(reused->dialogue);
        UseLocalization(*reused);
        UseSettings(*reused);
    } else {
        auto assets = std::make_shared<Assets>();
        ok = Read(*assets);
        assets_ = assets;
    }
    engine::Debug::SetSink(console);
    // A load with as much as one logged entry is not kept, even if it succeeded: reuse skips the
    // reading, so the message would not appear at the next start. A reused load is already the
    // kept one.
    if (ok && logged == 0 && !reused) {
        const std::lock_guard lock(kept.mutex);
        kept.dataDir = dataDir;
        // The list is made from the loaded assets, since the timeline files are known only after
        // the pages have been read.
        kept.files = FileSnapshot::Take(FilesOf(*assets_));
        kept.assets = assets_;
    }
    return ok;
}

void ContentPack::UseLocalization(const Assets& assets) const {
    engine::LocalizationTable::Use(assets.localization);
}

void ContentPack::UseSettings(const Assets& assets) {
    // Copies the file's values before applying the overrides. The shared assets stay as read, and
    // each load starts from the file rather than from earlier overrides.
    settings_ = assets.settings;
    settings_.ApplyEnvironment();
}

// Goes on after a fault so that one run can report problems in several assets. The order matters:
// LoadDialogue and LoadWardrobe look at assets.pages, which must be filled by then.
bool ContentPack::Read(Assets& assets) {
    bool ok = true;
    assets.chapters = SceneNameConfig::Load(dataDir_ / "scene_names.json");
    if (!assets.chapters)
        ok = false;
    else if (assets.chapters->sceneNames.empty()) {
        engine::Debug::LogError("Content error: the chapter list " +
                                (dataDir_ / "scene_names.json").string() + " names no chapter");
        ok = false;
    }
    assets.pages = ChapterPages::Load(dataDir_ / "chapters.json");
    if (!assets.pages)
        ok = false;
    else if (assets.chapters) {
        for (const std::string& name : assets.chapters->sceneNames) {
            // The end scene may lack a page because Scenes registers a builder of its own for it.
            if (assets.pages->Find(name) != nullptr || name == kEndOfContentScene) continue;
            engine::Debug::LogError("Content error: chapter \"" + name +
                                    "\" of the chapter list has no page in " +
                                    (dataDir_ / "chapters.json").string());
            ok = false;
        }
    }
    if (assets.pages) {
        // The check stands left of && so that it runs even when ok is already false. The other way
        // round, the first bad page would silence the checks of those after it.
        for (const ChapterPage& page : assets.pages->pages)
            ok = CheckPage(page, dataDir_ / "chapters.json", assets.timelines) && ok;
    }
    ok = LoadDialogue(assets) && ok;
    ok = LoadBonusEpisodes(assets) && ok;
    assets.localization = engine::LocalizationTable::Read(dataDir_ / "localization.json");
    if (assets.localization)
        UseLocalization(assets);
    else
        ok = false;
    assets.dogCare = DogCareContent::Load(dataDir_ / "dog_care.json");
    if (!assets.dogCare) ok = false;
    assets.renovation = RenovationContent::Load(dataDir_ / "renovation.json");
    if (!assets.renovation) ok = false;
    ok = LoadWardrobe(assets) && ok;
    if (auto settings = GameSettings::ReadFile(dataDir_ / "settings.json")) {
        assets.settings = std::move(*settings);
        UseSettings(assets);
    } else {
        ok = false;
    }
    // On failure assets.store keeps its default value, which Store() then returns, as it has no
    // empty state.
    if (auto store = StoreConfig::Load(dataDir_ / "store.json"))
        assets.store = std::move(*store);
    else
        ok = false;
    return ok;
}

// Serves the reuse path, where handlers may differ from those of the kept load. That load passed
// its checks for both sets of pages, so their timelines are already in the map and are not read
// again.
bool ContentPack::CheckPages(const Assets& assets, Timelines& timelines) const {
    bool ok = true;
    if (assets.pages) {
        for (const ChapterPage& page : assets.pages->pages)
            ok = CheckPage(page, dataDir_ / "chapters.json", timelines) && ok;
    }
    if (assets.episodePages) {
        for (const ChapterPage& page : assets.episodePages->pages)
            ok = CheckPage(page, dataDir_ / "bonus_episodes.json", timelines) && ok;
    }
    return ok;
}

std::vector<std::filesystem::path> ContentPack::FilesOf(const Assets& assets) const {
    std::vector<std::filesystem::path> files;
    for (const char* name : {"scene_names.json", "chapters.json", "bonus_episodes.json",
                             "dog_care.json", "renovation.json", "wardrobe.json",
                             "dressups.json", "store.json", "localization.json",
                             "settings.json"}) {
        files.push_back(dataDir_ / name);
    }
    files.insert(files.end(), assets.dialogueFiles.begin(), assets.dialogueFiles.end());
    // Timeline keys are relative to the data folder and need it put in front. The conversation
    // paths already contain it.
    for (const auto& [file, timeline] : assets.timelines) files.push_back(dataDir_ / file);
    return files;
}

bool ContentPack::LoadWardrobe(Assets& assets) const {
    auto wardrobe = PlayerReloadingData::Load(dataDir_ / "wardrobe.json");
    if (!wardrobe) return false;
    assets.wardrobe = std::make_shared<const PlayerReloadingData>(std::move(*wardrobe));
    const std::filesystem::path file = dataDir_ / "dressups.json";
    // Dress-up moments hold indices into the wardrobe, so the wardrobe must be read first and the
    // moments are checked against that same catalogue.
    assets.dressUps = DressUpMoments::Load(file, *assets.wardrobe);
    if (!assets.dressUps || !assets.pages) return false;
    bool ok = true;
    for (const ChapterPage& page : assets.pages->pages) {
        if (page.game == "InterviewDress")
            ok = DressUpGames::InterviewFits(*assets.wardrobe, page.scene) && ok;
        if (page.game == "MeetingDress")
            ok = DressUpGames::MeetingFits(*assets.wardrobe, page.scene) && ok;
        // Pages with other games, or whose moment exists, are done here. What remains is a
        // "DressUp" page whose scene has no entry in the dress-up file.
        if (page.game != "DressUp" || assets.dressUps->Find(page.scene) != nullptr) continue;
        engine::Debug::LogError("Content error: chapter \"" + page.scene +
                                "\" plays a dress-up moment that " + file.string() +
                                " does not describe");
        ok = false;
    }
    return ok;
}

bool ContentPack::LoadDialogue(Assets& assets) const {
    const std::filesystem::path folder = dataDir_ / kDialogueFolder;
    assets.dialogueFiles = DialogueFiles(folder);
    // Without conversation files the database stays null. That is no fault in itself, but the loop
    // below then reports each page that names a conversation.
    if (!assets.dialogueFiles.empty()) {
        auto result = engine::DialogueDatabaseLoader::LoadFiles(assets.dialogueFiles);
        if (!result) {
            engine::Debug::LogError("Content error: the conversations in " + folder.string() +
                                    " cannot be used");
            // Leaves before the page checks, which would otherwise blame each page with a
            // conversation for the one unusable database.
            return false;
        }
        assets.dialogue = std::move(result.database);
        engine::DialogueManager::SetDatabase(assets.dialogue);
    }
    // Missing pages are already counted as a failure by Read, so there is nothing more to report
    // here.
    if (!assets.pages) return true;
    bool ok = true;
    for (const ChapterPage& page : assets.pages->pages) {
        if (page.conversation.empty()) continue;
        if (assets.dialogue && assets.dialogue->FindConversation(page.conversation) != nullptr)
            continue;
        engine::Debug::LogError("Content error: chapter \"" + page.scene +
                                "\" plays the conversation \"" + page.conversation +
                                "\", which " + folder.string() + " does not hold");
        ok = false;
    }
    return ok;
}

bool ContentPack::LoadBonusEpisodes(Assets& assets) const {
    const std::filesystem::path file = dataDir_ / "bonus_episodes.json";
    auto loaded = engine::JsonAsset::LoadFile(file, kBonusEpisodesWhat, ReadBonusEpisodes);
    if (!loaded) return false;
    assets.bonusEpisodes = std::move(loaded->first);
    assets.episodePages = std::move(loaded->second);
    bool ok = true;
    for (const ChapterPage& page : assets.episodePages->pages)
        ok = CheckPage(page, file, assets.timelines) && ok;
    // Looks from the list to the pages: an episode without a page could be offered but not built.
    // A page that no episode names is accepted.
    for (const BonusEpisodeData& episode : assets.bonusEpisodes->datas) {
        if (assets.episodePages->Find(episode.sceneName) != nullptr) continue;
        engine::Debug::LogError("Content error: bonus episode \"" + episode.sceneName +
                                "\" has no page in " + file.string());
        ok = false;
    }
    return ok;
}

// Tests style, game and then timelines, and stops at the first fault. Timelines read before that
// fault stay in the map.
bool ContentPack::CheckPage(const ChapterPage& page, const std::filesystem::path& file,
                            Timelines& timelines) const {
    const auto fault = [&](const std::string& why) {
        engine::Debug::LogError("Content error: chapter \"" + page.scene + "\" of " +
                                file.string() + ": " + why);
        return false;
    };
    if (handlers_.FindPageStyle(page.style) == nullptr) {
        return fault("no page style is registered as \"" + page.style + "\"");
    }
    const ChapterHandlers::Game* game = nullptr;
    // An empty game name is allowed and leaves game null. The assignment inside the condition
    // keeps the found game for the signal check below.
    if (!page.game.empty() && (game = handlers_.FindGame(page.game)) == nullptr) {
        return fault("no game is registered as \"" + page.game + "\"");
    }
    // A signal is accepted from three sources: a registered event, the conversation signal if the
    // page has a conversation, or an operation of the page's own game. The same signal can thus
    // pass on one page and fail on another.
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
        // Looked up by the path as the page writes it, since Timeline later searches with that
        // same key.
        auto found = timelines.find(timelineFile);
        if (found == timelines.end()) {
            engine::TimelineLoadResult result = engine::TimelineAssetLoader::LoadFile(path);
            if (!result) return fault("its timeline " + path.string() + " cannot be used");
            found = timelines.emplace(timelineFile, std::move(result.timeline)).first;
        }
        for (const engine::SignalMarker& marker : found->second->markers()) {
            if (known(marker.signal)) continue;
            // A stream prints the time in short form: 2.5 appears as "2.5", where std::to_string
            // would give "2.500000".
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
    // Null stands both for a page that names no timeline and for a file that was not loaded, so
    // callers must allow for it.
    if (file.empty()) return nullptr;
    const auto found = assets_->timelines.find(file);
    return found == assets_->timelines.end() ? nullptr : found->second;
}

void ContentPack::BuildPage(const ChapterPage& page) const {
    ChapterStage::Timelines named;
    for (const auto& [name, file] : page.timelines) {
        // Names whose timeline was not loaded are left out, so the stage gets no null entries.
        if (auto timeline = Timeline(file)) named.emplace(name, std::move(timeline));
    }
    // The heroine is in every story scene, before the chapter's game looks for her.
    if (assets_->wardrobe) BuildHeroine(nullptr, assets_->wardrobe);
    BuildChapterScene(page, handlers_, Timeline(page.timeline), std::move(named));
}

engine::SceneCatalogue ContentPack::Scenes() const {
    engine::SceneCatalogue catalogue;
    catalogue.Register(kFirstScene, [this] { BuildBootScene(*this); });
    catalogue.Register(GameSceneManager::kLoadingScene, [] { BuildLoadingScene(); });
    // The side trips are taken from the handlers at this call. One registered later is missing
    // from this catalogue, unlike pages, which are looked up on demand.
    for (const auto& [name, build] : handlers_.SideTrips()) catalogue.Register(name, build);
    catalogue.Register(kEndOfContentScene, [this] { BuildEndOfContentScene(*this); });
    // The pages are read by Load, after the engine has the catalogue.
    catalogue.SetSource([this](std::string_view name) -> engine::SceneCatalogue::Builder {
        const Assets& assets = *assets_;
        const ChapterPage* page = assets.pages ? assets.pages->Find(name) : nullptr;
        // Chapters are searched before bonus episodes, so a scene name present in both resolves to
        // the chapter. A name in neither gives an empty builder.
        if (page == nullptr && assets.episodePages) page = assets.episodePages->Find(name);
        if (page == nullptr) return {};
        // The page is copied into the builder because a later Load can replace assets_ and free
        // the original. The timelines and wardrobe are still taken from the assets current when
        // the builder runs.
        return [this, page = *page] { BuildPage(page); };
    });
    return catalogue;
}
