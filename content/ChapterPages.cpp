#include "content/ChapterPages.h"

#include <fstream>
#include <nlohmann/json.hpp>
#include <set>
#include <sstream>

#include "engine/core/Debug.h"

std::optional<ChapterPages> ChapterPages::Load(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        engine::Debug::LogError("Chapter pages " + file.string() + " cannot be read");
        return std::nullopt;
    }
    std::stringstream text;
    text << in.rdbuf();
    return Parse(text.str(), file.string());
}

std::optional<ChapterPages> ChapterPages::Parse(std::string_view json, std::string_view origin) {
    const auto root = nlohmann::json::parse(json, nullptr, false);
    const auto fail = [&](const std::string& why) -> std::optional<ChapterPages> {
        engine::Debug::LogError("Chapter pages " + std::string(origin) + ": " + why);
        return std::nullopt;
    };
    if (!root.is_object() || !root.contains("chapters") || !root["chapters"].is_array()) {
        return fail("expected an object with a \"chapters\" array");
    }
    ChapterPages result;
    std::set<std::string> seen;
    for (const auto& entry : root["chapters"]) {
        const std::string where = "entry " + std::to_string(result.pages.size());
        if (!entry.is_object()) return fail(where + " is not an object");
        ChapterPage page;
        const auto text = [&](const char* key, std::string& into) {
            const auto found = entry.find(key);
            if (found == entry.end() || !found->is_string() || found->get<std::string>().empty()) {
                return false;
            }
            into = found->get<std::string>();
            return true;
        };
        if (!text("scene", page.scene)) return fail(where + " needs a non-empty \"scene\" text");
        if (!text("title", page.title))
            return fail(page.scene + " needs a non-empty \"title\" text");
        if (!seen.insert(page.scene).second) return fail(page.scene + " has two pages");
        if (entry.contains("conversation") && !text("conversation", page.conversation)) {
            return fail(page.scene + ": \"conversation\" must be a non-empty text");
        }
        if (const auto lines = entry.find("lines"); lines != entry.end()) {
            if (!lines->is_array()) return fail(page.scene + ": \"lines\" must be a list of texts");
            for (const auto& line : *lines) {
                if (!line.is_string())
                    return fail(page.scene + ": \"lines\" must be a list of texts");
                page.lines.push_back(line.get<std::string>());
            }
        }
        if (const auto seconds = entry.find("seconds"); seconds != entry.end()) {
            if (!seconds->is_number() || seconds->get<double>() <= 0) {
                return fail(page.scene + ": \"seconds\" must be a number above 0");
            }
            page.seconds = seconds->get<double>();
        }
        result.pages.push_back(std::move(page));
    }
    return result;
}

const ChapterPage* ChapterPages::Find(std::string_view scene) const {
    for (const ChapterPage& page : pages) {
        if (page.scene == scene) return &page;
    }
    return nullptr;
}
