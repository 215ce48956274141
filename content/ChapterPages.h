#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// The body of one chapter scene: a titled page whose timeline, once played, starts the
// chapter's conversation (which ends the chapter), or, for a page without one, ends the chapter.
struct ChapterPage {
    // The scene name the chapter list uses.
    std::string scene;
    std::string title;
    std::vector<std::string> lines;
    // Length of the page's timeline, until its end signal.
    double seconds = 4;
    // The title of the conversation the page plays; empty for none.
    std::string conversation;
};

// The chapter pages asset of the content pack:
// {"chapters": [{"scene": "Chapter1", "title": "...", "lines": ["..."], "seconds": 4,
//                "conversation": "Chapter 1"}, ...]}.
class ChapterPages {
public:
    std::vector<ChapterPage> pages;

    // Empty (with the reason logged) when the asset is missing or malformed.
    static std::optional<ChapterPages> Load(const std::filesystem::path& file);
    static std::optional<ChapterPages> Parse(std::string_view json, std::string_view origin);

    // Null when no page has that scene name.
    const ChapterPage* Find(std::string_view scene) const;
};
