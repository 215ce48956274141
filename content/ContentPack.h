#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "content/ChapterPages.h"
#include "content/DogCareContent.h"
#include "content/DressUpMoments.h"
#include "content/GameSettings.h"
#include "content/StoreConfig.h"
#include "content/RenovationContent.h"
#include "engine/animation/TimelineAsset.h"
#include "engine/core/SceneCatalogue.h"
#include "engine/dialogue/DialogueDatabase.h"
#include "shell/base/SceneNameConfig.h"
#include "shell/base/chapter/ChapterHandlers.h"
#include "story/BonusEpisodeConfig.h"
#include "wardrobe/PlayerReloadingData.h"

// The sample content: the data assets (JSON files of the data folder) and the scenes built
// from them, registered by name, with the handlers that chapter data can name.
class ContentPack {
public:
    // Registers every handler of the list (ChapterHandlerList.cpp).
    ContentPack();

    static constexpr const char* kFirstScene = "Boot";
    // Where the available story ends: the last entry of the chapter list, a scene of its own.
    static constexpr const char* kEndOfContentScene = "ToBeContinued";
    static constexpr const char* kDogAdoptScene = "DogAdopt";
    // A side trip.
    static constexpr const char* kDogCareScene = "DogFeed";

    static std::filesystem::path DefaultDataDir() { return STORY_CONTENT_DIR; }

    // The folder of the conversation database files (every *.json in it, one database).
    static constexpr const char* kDialogueFolder = "dialogue";

    // Reads the data assets and hands the conversation database to the conversation system.
    // False, with each problem logged, when one is missing or malformed.
    bool Load(const std::filesystem::path& dataDir);

    // The bonus-episode list and the pages of its scenes, one asset
    // ({"datas": [...], "chapters": [...]}); empty, logged, when malformed.
    using BonusEpisodeAsset = std::pair<BonusEpisodeConfig, ChapterPages>;
    static std::optional<BonusEpisodeAsset> ParseBonusEpisodes(std::string_view json,
                                                               std::string_view origin);

    // What chapter data can name. A test may add to it before Load.
    ChapterHandlers& Handlers() { return handlers_; }

    // Every scene of the pack: "Boot", "Loading", the side trips of the handlers and a scene
    // per chapter page. It may be made
    // before Load (the engine it goes to resets the state Load fills): the builders read the
    // assets when a scene loads, so the pack must outlive the engine that uses the catalogue.
    engine::SceneCatalogue Scenes() const;

    const std::filesystem::path& DataDir() const { return dataDir_; }
    const std::optional<SceneNameConfig>& Chapters() const { return chapters_; }
    const std::optional<ChapterPages>& Pages() const { return pages_; }
    const GameSettings& Settings() const { return settings_; }
    // The products the store sells.
    const StoreConfig& Store() const { return store_; }
    // The bonus episodes; their scenes are pages of the same asset.
    const std::optional<BonusEpisodeConfig>& BonusEpisodes() const { return bonusEpisodes_; }
    const std::shared_ptr<const engine::DialogueDatabase>& Dialogue() const { return dialogue_; }
    const std::optional<DogCareContent>& DogCare() const { return dogCare_; }
    const std::optional<RenovationContent>& Renovation() const { return renovation_; }
    // The wardrobe catalogue every avatar, the chooser, the closet and the dress-up games share;
    // null until loaded.
    const std::shared_ptr<const PlayerReloadingData>& Wardrobe() const { return wardrobe_; }
    // The chooser's dress-up moments of the chapters.
    const std::optional<DressUpMoments>& DressUps() const { return dressUps_; }

private:
    bool LoadDialogue();
    bool LoadBonusEpisodes();
    // The catalogue, the dress-up moments, and what the chapters' dress-ups need of them.
    bool LoadWardrobe();
    // Reads the pages' timeline files and checks every name the pages use; false, logged,
    // on the first fault of each page.
    bool LoadChapterAssets(const ChapterPages& pages, const std::filesystem::path& file);
    bool CheckPage(const ChapterPage& page, const std::filesystem::path& file);
    std::shared_ptr<const engine::TimelineAsset> Timeline(const std::filesystem::path& file) const;
    void BuildPage(const ChapterPage& page) const;

    std::filesystem::path dataDir_;
    std::optional<SceneNameConfig> chapters_;
    std::optional<ChapterPages> pages_;
    std::optional<BonusEpisodeConfig> bonusEpisodes_;
    std::optional<ChapterPages> episodePages_;
    GameSettings settings_;
    StoreConfig store_;
    std::shared_ptr<const engine::DialogueDatabase> dialogue_;
    ChapterHandlers handlers_;
    // The timeline files the pages name, by their path inside the data folder.
    std::map<std::filesystem::path, std::shared_ptr<const engine::TimelineAsset>> timelines_;
    std::optional<DogCareContent> dogCare_;
    std::optional<RenovationContent> renovation_;
    std::shared_ptr<const PlayerReloadingData> wardrobe_;
    std::optional<DressUpMoments> dressUps_;
};
