#pragma once

#include <filesystem>
#include <functional>
#include <string>

class ChapterHandlers;
class ContentPack;

// Where a chapter's mini-game goes: what ends the chapter (its GameWins), how the game binds
// the operations its chapter's timeline names ("Play"), the data folder that holds the game's
// scene configuration (data/games/), and the chapter's dress-up moment for a game that hands
// over to the chooser.
struct MiniGameSite {
    using Open = std::function<void()>;

    std::function<void()> gameWins;
    std::function<void(const std::string& name, std::function<void()> run)> bind;
    std::filesystem::path dataDir;
    // Builds the chapter's dress-up moment into the scene and gives what opens the chooser;
    // `closed` runs when the player has ended it. Empty where the chapter has none.
    std::function<Open(std::function<void()> closed)> dressUp;
};

// Registers the chapter mini-games that chapter data can name ("game": "ArrangeFolder"), and
// the "caption" page style their chapters use: the title and lines without a page behind
// them, so touches reach the game's world. Each game builds its world, its interface and its
// closing timeline into the chapter scene from the pack's data folder, read when a chapter is
// built; a game's dress-up moment is the pack's for the chapter.
void RegisterMiniGames(ChapterHandlers& handlers, const ContentPack& pack);
