#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "content/ChapterPages.h"
#include "content/DogCareContent.h"
#include "content/DressUpMoments.h"
#include "content/GameSettings.h"
#include "content/StoreConfig.h"
#include "content/RenovationContent.h"
#include "engine/animation/TimelineAsset.h"
#include "engine/core/SceneCatalogue.h"
#include "engine/dialogue/DialogueDatabase.h"
#include "engine/localization/LocalizationTable.h"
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
    const std::optional<SceneNameConfig>& Chapters() const { return assets_->chapters; }
    const std::optional<ChapterPages>& Pages() const { return assets_->pages; }
    const GameSettings& Settings() const { return settings_; }
    // The products the store sells.
    const StoreConfig& Store() const { return assets_->store; }
    // The bonus episodes; their scenes are pages of the same asset.
    const std::optional<BonusEpisodeConfig>& BonusEpisodes() const {
        return assets_->bonusEpisodes;
    }
    const std::shared_ptr<const engine::DialogueDatabase>& Dialogue() const {
        return assets_->dialogue;
    }
    const std::optional<DogCareContent>& DogCare() const { return assets_->dogCare; }
    const std::optional<RenovationContent>& Renovation() const { return assets_->renovation; }
    // The wardrobe catalogue every avatar, the chooser, the closet and the dress-up games share;
    // null until loaded.
    const std::shared_ptr<const PlayerReloadingData>& Wardrobe() const {
        return assets_->wardrobe;
    }
    // The chooser's dress-up moments of the chapters.
    const std::optional<DressUpMoments>& DressUps() const { return assets_->dressUps; }

private:
    // The timeline files the pages name, by their path inside the data folder.
    using Timelines = std::map<std::filesystem::path, std::shared_ptr<const engine::TimelineAsset>>;
    // What Load reads from the data folder and keeps unchanged: the same for every start on
    // the same files, so a process reads them once and every later start shares them
    // (ContentCache), as long as the files read the same.
    struct Assets {
        std::optional<SceneNameConfig> chapters;
        std::optional<ChapterPages> pages;
        std::optional<BonusEpisodeConfig> bonusEpisodes;
        std::optional<ChapterPages> episodePages;
        StoreConfig store;
        std::shared_ptr<const engine::DialogueDatabase> dialogue;
        Timelines timelines;
        std::optional<DogCareContent> dogCare;
        std::optional<RenovationContent> renovation;
        std::shared_ptr<const PlayerReloadingData> wardrobe;
        std::optional<DressUpMoments> dressUps;
        std::shared_ptr<const engine::LocalizationTable::Terms> localization;
        // As the file reads, before the environment's overrides.
        GameSettings settings;
        // The conversation files read, in order.
        std::vector<std::filesystem::path> dialogueFiles;
    };

    // Reads every asset into `assets`; false, logged, on each fault.
    bool Read(Assets& assets);
    // What every load does again with the assets: puts the table in use in the process and
    // applies the environment's overrides to the settings.
    void UseLocalization(const Assets& assets) const;
    void UseSettings(const Assets& assets);
    // Checks what depends on the handlers as well as on the files: the pages' styles, games and
    // timeline signals. The pages' timelines are read into `timelines` where missing.
    bool CheckPages(const Assets& assets, Timelines& timelines) const;
    bool LoadDialogue(Assets& assets) const;
    bool LoadBonusEpisodes(Assets& assets) const;
    // The catalogue, the dress-up moments, and what the chapters' dress-ups need of them.
    bool LoadWardrobe(Assets& assets) const;
    // Checks a page's names and the signals of its timelines (read into `timelines` where
    // missing); false, logged, on the page's first fault.
    bool CheckPage(const ChapterPage& page, const std::filesystem::path& file,
                   Timelines& timelines) const;
    // Every file the assets were read from.
    std::vector<std::filesystem::path> FilesOf(const Assets& assets) const;
    std::shared_ptr<const engine::TimelineAsset> Timeline(const std::filesystem::path& file) const;
    void BuildPage(const ChapterPage& page) const;

    std::filesystem::path dataDir_;
    std::shared_ptr<const Assets> assets_;
    GameSettings settings_;
    ChapterHandlers handlers_;
};
