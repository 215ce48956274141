#pragma once

#include <filesystem>
#include <functional>
#include <string>

class ChapterHandlers;

// Where a chapter's mini-game goes: what ends the chapter (its GameWins), how the game binds
// the operations its chapter's timeline names ("Play"), and the data folder that holds the
// game's scene configuration (data/games/).
struct MiniGameSite {
    std::function<void()> gameWins;
    std::function<void(const std::string& name, std::function<void()> run)> bind;
    std::filesystem::path dataDir;
};

// Registers the chapter mini-games that chapter data can name ("game": "ArrangeFolder"), and
// the "caption" page style their chapters use: the title and lines without a page behind
// them, so touches reach the game's world. Each game builds its world, its interface and its
// closing timeline into the chapter scene; `dataDir` is read when a chapter is built.
void RegisterMiniGames(ChapterHandlers& handlers, const std::filesystem::path& dataDir);
