/*
 * Turns the JSON chapter list into checked ChapterPage records and finds them by scene name. Load
 * and Parse share ReadRoot, which hands the "chapters" list to Read; a bad entry fails at its own
 * node.
 */
#include "content/ChapterPages.h"

#include <set>

namespace {

constexpr std::string_view kWhat = "Chapter pages";

ChapterPages ReadRoot(const engine::AssetNode& root) {
    root.ExpectObject({"chapters"});
    return ChapterPages::Read(root["chapters"]);
}

// A timeline file is named relative to the data folder and stays inside it.
void CheckInsideDataFolder(const engine::AssetNode& node, std::filesystem::path& file) {
    // Normalising first exposes hidden climbs: "a/../../b" becomes "../b" and fails, while
    // "a/../b" becomes "b" and is stored that way. The empty test must precede the look at the
    // first component.
    file = file.lexically_normal();
    if (file.empty() || file.is_absolute() || *file.begin() == "..") {
        node.Fail("must be a file inside the data folder");
    }
}

}  // namespace

std::optional<ChapterPages> ChapterPages::Load(const std::filesystem::path& file) {
    return engine::JsonAsset::LoadFile(file, kWhat, ReadRoot);
}

std::optional<ChapterPages> ChapterPages::Parse(std::string_view json, std::string_view origin) {
    return engine::JsonAsset::LoadText(json, origin, kWhat, ReadRoot);
}

ChapterPages ChapterPages::Read(const engine::AssetNode& list) {
    ChapterPages result;
    std::set<std::string> seen;
    for (const engine::AssetNode& entry : list.Items()) {
        ChapterPage page = engine::ReadAsset<ChapterPage>(entry);
        for (const char* key : {"scene", "title", "conversation", "style", "game"}) {
            // An optional key may be left out, but not written as "".
            if (entry.Has(key) && entry[key].String().empty()) entry[key].Fail("must not be empty");
        }
        if (page.seconds <= 0) entry["seconds"].Fail("must be a number above 0");
        if (entry.Has("timeline")) CheckInsideDataFolder(entry["timeline"], page.timeline);
        for (auto& [name, file] : page.timelines) {
            CheckInsideDataFolder(entry["timelines"][name], file);
        }
        // The name must be recorded before the page is moved from below.
        if (!seen.insert(page.scene).second) {
            entry["scene"].Fail("\"" + page.scene + "\" has two pages");
        }
        result.pages.push_back(std::move(page));
    }
    return result;
}

// The result points into `pages`, so changing that vector can leave it dangling.
const ChapterPage* ChapterPages::Find(std::string_view scene) const {
    for (const ChapterPage& page : pages) {
        if (page.scene == scene) return &page;
    }
    return nullptr;
}
