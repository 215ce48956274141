/*
 * Resolves a language code with at most two linear scans and returns views of the stored texts,
 * copying nothing.
 */
#include "engine/dialogue/LocalizedText.h"

namespace engine {

const std::string_view* LocalizedText::Find(std::string_view language) const {
    for (const Translation& translation : translations_) {
        if (translation.language == language) return &translation.text;
    }
    return nullptr;
}

std::string_view LocalizedText::Get(std::string_view language) const {
    if (language.empty()) return default_;
    if (const std::string_view* exact = Find(language)) return *exact;
    // The cut is at the first dash: "zh-Hans-TW" tries "zh" next, not "zh-Hans".
    if (const auto dash = language.find('-'); dash != std::string_view::npos) {
        if (const std::string_view* base = Find(language.substr(0, dash))) return *base;
    }
    return default_;
}

}  // namespace engine
