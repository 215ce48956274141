#include "engine/dialogue/LocalizedText.h"

namespace engine {

void LocalizedText::Set(std::string_view language, std::string text) {
    for (auto it = translations_.begin(); it != translations_.end(); ++it) {
        if (it->first != language) continue;
        if (text.empty()) {
            translations_.erase(it);
        } else {
            it->second = std::move(text);
        }
        return;
    }
    if (!text.empty()) translations_.emplace_back(std::string(language), std::move(text));
}

const std::string* LocalizedText::Find(std::string_view language) const {
    for (const auto& [code, text] : translations_) {
        if (code == language) return &text;
    }
    return nullptr;
}

const std::string& LocalizedText::Get(std::string_view language) const {
    if (language.empty()) return default_;
    if (const std::string* exact = Find(language)) return *exact;
    if (const auto dash = language.find('-'); dash != std::string_view::npos) {
        if (const std::string* base = Find(language.substr(0, dash))) return *base;
    }
    return default_;
}

}  // namespace engine
