#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace engine {

// An authored text with translations by language code ("th", "zh-Hans", "pt-BR").
class LocalizedText {
public:
    LocalizedText() = default;
    explicit LocalizedText(std::string defaultText) : default_(std::move(defaultText)) {}

    const std::string& Default() const { return default_; }
    void SetDefault(std::string text) { default_ = std::move(text); }
    // An empty translation counts as missing.
    void Set(std::string_view language, std::string text);

    // The text in `language`: that code, else its base language ("pt" for "pt-BR"), else the
    // default text. An empty code asks for the default text.
    const std::string& Get(std::string_view language) const;
    bool Has(std::string_view language) const { return Find(language) != nullptr; }
    bool Empty() const { return default_.empty() && translations_.empty(); }

private:
    const std::string* Find(std::string_view language) const;

    std::string default_;
    // A handful of languages: a flat list beats a map here.
    std::vector<std::pair<std::string, std::string>> translations_;
};

}  // namespace engine
