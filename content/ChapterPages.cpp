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
        if (entry.contains("style") && !text("style", page.style)) {
            return fail(page.scene + ": \"style\" must be a non-empty text");
        }
        if (entry.contains("game") && !text("game", page.game)) {
            return fail(page.scene + ": \"game\" must be a non-empty text");
        }
        const auto path = [&](const nlohmann::json& value, const std::string& key,
                              std::filesystem::path& into) {
            if (!value.is_string()) return page.scene + ": \"" + key + "\" must be a text";
            into = std::filesystem::path(value.get<std::string>()).lexically_normal();
            if (into.empty() || into.is_absolute() || *into.begin() == "..") {
                return page.scene + ": \"" + key + "\" must be a file inside the data folder";
            }
            return std::string();
        };
        if (const auto timeline = entry.find("timeline"); timeline != entry.end()) {
            if (auto why = path(*timeline, "timeline", page.timeline); !why.empty())
                return fail(why);
        }
        if (const auto timelines = entry.find("timelines"); timelines != entry.end()) {
            if (!timelines->is_object()) {
                return fail(page.scene + ": \"timelines\" must map names to files");
            }
            for (const auto& [name, file] : timelines->items()) {
                const std::string key = "timelines." + name;
                if (auto why = path(file, key, page.timelines[name]); !why.empty())
                    return fail(why);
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
