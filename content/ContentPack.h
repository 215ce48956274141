#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "content/ChapterPages.h"
#include "content/GameSettings.h"
#include "engine/core/SceneCatalogue.h"
#include "engine/dialogue/DialogueDatabase.h"
#include "shell/base/SceneNameConfig.h"
#include "story/BonusEpisodeConfig.h"

// The sample content: the data assets (JSON files of the data folder) and the scenes built
// from them, registered by name.
class ContentPack {
public:
    static constexpr const char* kFirstScene = "Boot";

    static std::filesystem::path DefaultDataDir() { return STORY_CONTENT_DIR; }

    // The folder of the conversation database files (every *.json in it, one database).
    static constexpr const char* kDialogueFolder = "dialogue";

    // Reads the data assets and hands the conversation database to the conversation system.
    // False, with each problem logged, when one is missing or malformed.
    bool Load(const std::filesystem::path& dataDir);

    // Every scene of the pack: "Boot", "Loading" and a scene per chapter page. It may be made
    // before Load (the engine it goes to resets the state Load fills): the builders read the
    // assets when a scene loads, so the pack must outlive the engine that uses the catalogue.
    engine::SceneCatalogue Scenes() const;

    const std::filesystem::path& DataDir() const { return dataDir_; }
    const std::optional<SceneNameConfig>& Chapters() const { return chapters_; }
    const std::optional<ChapterPages>& Pages() const { return pages_; }
    const GameSettings& Settings() const { return settings_; }
    // The bonus episodes; their scenes are pages of the same asset.
    const std::optional<BonusEpisodeConfig>& BonusEpisodes() const { return bonusEpisodes_; }
    const std::shared_ptr<const engine::DialogueDatabase>& Dialogue() const { return dialogue_; }

private:
    bool LoadDialogue();
    bool LoadBonusEpisodes();

    std::filesystem::path dataDir_;
    std::optional<SceneNameConfig> chapters_;
    std::optional<ChapterPages> pages_;
    std::optional<BonusEpisodeConfig> bonusEpisodes_;
    std::optional<ChapterPages> episodePages_;
    GameSettings settings_;
    std::shared_ptr<const engine::DialogueDatabase> dialogue_;
};
