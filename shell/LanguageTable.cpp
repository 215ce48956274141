/*
 * Maps device languages to the names used by the localisation table and the conversation runtime.
 * Both conversions go through one lookup over a constant table, so they agree on the fallback.
 * Thai, for example, gives "Thai" and "th".
 */
#include "shell/LanguageTable.h"

#include <array>

namespace {

// Both strings are literals, so a row can be built at compile time and owns nothing.
struct Row {
    engine::SystemLanguage language;
    const char* localisation;
    const char* code;
};

// English first: it is also the language of every device language not listed.
constexpr std::array kRows{
    Row{engine::SystemLanguage::English, "English", "en"},
    Row{engine::SystemLanguage::French, "French", "fr"},
    Row{engine::SystemLanguage::German, "German", "de"},
    Row{engine::SystemLanguage::Indonesian, "Indonesian", "id"},
    Row{engine::SystemLanguage::Italian, "Italian", "it"},
    Row{engine::SystemLanguage::Japanese, "Japanese", "ja"},
    Row{engine::SystemLanguage::Korean, "Korean", "ko"},
    Row{engine::SystemLanguage::Portuguese, "Portuguese", "pt"},
    Row{engine::SystemLanguage::Russian, "Russian", "ru"},
    Row{engine::SystemLanguage::Spanish, "Spanish", "es"},
    Row{engine::SystemLanguage::Thai, "Thai", "th"},
    Row{engine::SystemLanguage::Vietnamese, "Vietnamese", "vi"},
    Row{engine::SystemLanguage::ChineseSimplified, "Chinese (Simplified)", "zh-Hans"},
    Row{engine::SystemLanguage::ChineseTraditional, "Chinese (Traditional)", "zh-Hant"},
};

// Derived from kRows at compile time, so a new row joins the offered languages without a second
// list to update, and in the same order.
constexpr auto kLanguages = [] {
    std::array<engine::SystemLanguage, kRows.size()> languages{};
    for (std::size_t i = 0; i < kRows.size(); ++i) languages[i] = kRows[i].language;
    return languages;
}();

// Never fails: a language without a row gets the first one, which is why English must stay at the
// front. The reference points into the constant table and stays valid.
const Row& Lookup(engine::SystemLanguage language) {
    for (const Row& row : kRows) {
        if (row.language == language) return row;
    }
    return kRows.front();
}

}  // namespace

namespace LanguageTable {

std::string LocalisationLanguage(engine::SystemLanguage language) {
    return Lookup(language).localisation;
}

std::string ConversationCode(engine::SystemLanguage language) {
    return Lookup(language).code;
}

std::span<const engine::SystemLanguage> Languages() {
    return kLanguages;
}

}  // namespace LanguageTable
