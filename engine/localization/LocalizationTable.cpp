#include "engine/localization/LocalizationTable.h"

#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

#include "engine/core/Debug.h"

namespace engine {

namespace {

struct TableState {
    std::vector<LocalizationTable::Language> languages;
    std::map<std::string, std::map<std::string, std::string>, std::less<>> terms;
    std::string current;
};

TableState& State() {
    static TableState state;
    return state;
}

std::string_view WithoutRegion(std::string_view name) {
    const std::size_t paren = name.find(" (");
    return paren == std::string_view::npos ? name : name.substr(0, paren);
}

}  // namespace

void LocalizationTable::ResetStatics() {
    State() = TableState{};
}

bool LocalizationTable::Load(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        Debug::LogError("Localisation table " + file.string() + " cannot be read");
        return false;
    }
    std::stringstream text;
    text << in.rdbuf();
    return LoadText(text.str(), file.string());
}

bool LocalizationTable::LoadText(std::string_view json, std::string_view origin) {
    const auto root = nlohmann::json::parse(json, nullptr, false);
    TableState loaded;
    const auto fail = [&](const std::string& why) {
        Debug::LogError("Localisation table " + std::string(origin) + ": " + why);
        return false;
    };
    if (!root.is_object() || !root.contains("languages") || !root["languages"].is_array()) {
        return fail("expected an object with a \"languages\" array");
    }
    for (const auto& entry : root["languages"]) {
        if (!entry.is_object() || !entry.contains("name") || !entry["name"].is_string()) {
            return fail("every language needs a \"name\"");
        }
        loaded.languages.push_back({entry["name"].get<std::string>(), entry.value("code", ""),
                                    entry.value("enabled", true)});
    }
    if (root.contains("terms")) {
        if (!root["terms"].is_object()) return fail("\"terms\" must be an object");
        for (const auto& [term, texts] : root["terms"].items()) {
            if (!texts.is_object())
                return fail("term \"" + term + "\" must map languages to texts");
            for (const auto& [language, text] : texts.items()) {
                if (!text.is_string()) return fail("term \"" + term + "\" has a non-text value");
                loaded.terms[term][language] = text.get<std::string>();
            }
        }
    }
    if (!loaded.languages.empty()) loaded.current = loaded.languages.front().name;
    State() = std::move(loaded);
    return true;
}

std::optional<std::string> LocalizationTable::FindLanguage(std::string_view name) {
    for (const Language& language : State().languages) {
        if (language.enabled && language.name == name) return language.name;
    }
    for (const Language& language : State().languages) {
        if (language.enabled && WithoutRegion(language.name) == WithoutRegion(name))
            return language.name;
    }
    return std::nullopt;
}

std::string LocalizationTable::CurrentLanguage() {
    return State().current;
}

void LocalizationTable::SetCurrentLanguage(std::string_view name) {
    if (auto found = FindLanguage(name)) State().current = *found;
}

std::optional<std::string> LocalizationTable::GetTranslation(std::string_view term) {
    const TableState& state = State();
    auto it = state.terms.find(term);
    if (it == state.terms.end()) return std::nullopt;
    if (auto text = it->second.find(state.current); text != it->second.end()) return text->second;
    if (!state.languages.empty()) {
        if (auto text = it->second.find(state.languages.front().name); text != it->second.end()) {
            return text->second;
        }
    }
    return std::nullopt;
}

const std::vector<LocalizationTable::Language>& LocalizationTable::Languages() {
    return State().languages;
}

}  // namespace engine
