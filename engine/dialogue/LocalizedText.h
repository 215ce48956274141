#pragma once

#include <span>
#include <string_view>

namespace engine {

// A translation of a LocalizedText: a language code ("th", "zh-Hans", "pt-BR") and its text.
struct Translation {
    std::string_view language;
    std::string_view text;
};

// An authored text with translations by language code. It views its texts and translations:
// a database keeps what it loaded them from and their blocks (see DialogueDatabase). No
// translation is empty (the reader leaves an empty one out) and no language comes twice.
class LocalizedText {
public:
    LocalizedText() = default;
    explicit LocalizedText(std::string_view defaultText,
                           std::span<const Translation> translations = {})
        : default_(defaultText), translations_(translations) {}

    std::string_view Default() const { return default_; }

    // The text in `language`: that code, else its base language ("pt" for "pt-BR"), else the
    // default text. An empty code asks for the default text.
    std::string_view Get(std::string_view language) const;
    bool Has(std::string_view language) const { return Find(language) != nullptr; }
    bool Empty() const { return default_.empty() && translations_.empty(); }

private:
    const std::string_view* Find(std::string_view language) const;

    std::string_view default_;
    // A handful of languages: a flat list beats a map here.
    std::span<const Translation> translations_;
};

}  // namespace engine
