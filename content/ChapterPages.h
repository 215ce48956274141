#pragma once

#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

#include "engine/json/Fields.h"

// The body of one chapter scene: a titled page whose timeline, once played, starts the
// chapter's conversation (which ends the chapter), or, for a page without one, ends the chapter.
// A page may instead name a timeline file, whose signals run the scene events and the game's
// operations they name, and a game (a mini-game, a dress-up...) that the scene builds.
struct ChapterPage {
    static constexpr const char* kDefaultStyle = "paper";

    // The scene name the chapter list uses.
    std::string scene;
    std::string title;
    std::vector<std::string> lines;
    // Length of the page's timeline, until its end signal.
    double seconds = 4;
    // The title of the conversation the page plays; empty for none.
    std::string conversation;
    // The timeline played when the chapter starts, a file of the data folder; empty for the
    // one made from `seconds`.
    std::filesystem::path timeline;
    // Further timelines the chapter's game or events play by name.
    std::map<std::string, std::filesystem::path, std::less<>> timelines;
    // The registered page style and game (none when empty).
    std::string style = kDefaultStyle;
    std::string game;

    static constexpr auto Fields() {
        return std::tuple{engine::RecordField{"scene", &ChapterPage::scene}.Required(),
                          engine::RecordField{"title", &ChapterPage::title}.Required(),
                          engine::RecordField{"lines", &ChapterPage::lines},
                          engine::RecordField{"seconds", &ChapterPage::seconds},
                          engine::RecordField{"conversation", &ChapterPage::conversation},
                          engine::RecordField{"timeline", &ChapterPage::timeline},
                          engine::RecordField{"timelines", &ChapterPage::timelines},
                          engine::RecordField{"style", &ChapterPage::style},
                          engine::RecordField{"game", &ChapterPage::game}};
    }
};

// The chapter pages asset of the content pack:
// {"chapters": [{"scene": "Chapter1", "title": "...", "lines": ["..."], "seconds": 4,
//                "conversation": "Chapter 1", "style": "paper", "game": "FolderSorting",
//                "timeline": "timelines/chapter1.json",
//                "timelines": {"closing": "timelines/chapter1_closing.json"}}, ...]}.
// Timeline files are paths inside the data folder.
class ChapterPages {
public:
    std::vector<ChapterPage> pages;

    // Empty (with the reason and its place logged) when the asset is missing or malformed.
    static std::optional<ChapterPages> Load(const std::filesystem::path& file);
    static std::optional<ChapterPages> Parse(std::string_view json, std::string_view origin);
    // The pages of a list of them, as in "chapters"; throws engine::AssetFormatError.
    static ChapterPages Read(const engine::AssetNode& list);

    // Null when no page has that scene name.
    const ChapterPage* Find(std::string_view scene) const;
};
