#include "engine/localization/LocalizationTable.h"

#include "engine/json/JsonAsset.h"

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

constexpr std::string_view kWhat = "Localisation table";

TableState ReadTable(const AssetNode& root) {
    root.ExpectObject({"languages", "terms"});
    TableState loaded;
    for (const AssetNode& entry : root["languages"].Items()) {
        entry.ExpectObject({"name", "code", "enabled"});
        loaded.languages.push_back(
            {entry["name"].String(), entry.StringOr("code", ""), entry.BoolOr("enabled", true)});
    }
    if (root.Has("terms")) {
        for (const auto& [term, texts] : root["terms"].Members()) {
            for (const auto& [language, text] : texts.Members()) {
                loaded.terms[term][language] = text.String();
            }
        }
    }
    if (!loaded.languages.empty()) loaded.current = loaded.languages.front().name;
    return loaded;
}

// A table that could not be read leaves the one in use.
bool Install(std::optional<TableState> loaded) {
    if (!loaded) return false;
    State() = std::move(*loaded);
    return true;
}

}  // namespace

void LocalizationTable::ResetStatics() {
    State() = TableState{};
    revision_ = 0;
}

bool LocalizationTable::Load(const std::filesystem::path& file) {
    return Install(JsonAsset::LoadFile(file, kWhat, ReadTable)) && Changed();
}

bool LocalizationTable::LoadText(std::string_view json, std::string_view origin) {
    return Install(JsonAsset::LoadText(json, origin, kWhat, ReadTable)) && Changed();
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
    auto found = FindLanguage(name);
    if (!found || *found == State().current) return;
    State().current = *found;
    Changed();
}

std::string LocalizationTable::Localize(std::string_view term) {
    std::string text = GetTranslation(term).value_or(std::string(term));
    for (std::size_t open = text.find('{'); open != std::string::npos;
         open = text.find('{', open)) {
        const std::size_t close = text.find('}', open);
        if (close == std::string::npos) break;
        const auto name = GetTranslation(std::string_view(text).substr(open + 1, close - open - 1));
        if (!name) {
            open = close;
            continue;
        }
        text.replace(open, close - open + 1, *name);
        open += name->size();
    }
    return text;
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
