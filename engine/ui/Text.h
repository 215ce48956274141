#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <utility>

#include "engine/ui/Font.h"
#include "engine/ui/Graphic.h"

namespace engine {

// A text label. `text` is kept exactly as written (UTF-8, rich-text tags included); the tags
// <b>, <i>, <size=..>, <color=..>, <material=..> and <quad ../> style the text and are not
// shown while `supportRichText` is on.
class Text : public Graphic {
public:
    Text() = default;
    explicit Text(std::string shown) : text(std::move(shown)) {}

    std::string text;
    std::shared_ptr<const Font> font;
    int fontSize = 36;
    bool supportRichText = true;

    // The characters a reader sees.
    std::string displayedText() const;
    static std::string StripRichText(std::string_view text);
};

}  // namespace engine
