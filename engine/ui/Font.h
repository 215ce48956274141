#pragma once

#include <memory>
#include <string>

namespace engine {

// A font asset a text label draws with; the headless engine knows it by name only.
struct Font {
    std::string name;

    static std::shared_ptr<const Font> Named(std::string name) {
        return std::make_shared<const Font>(Font{std::move(name)});
    }
};

}  // namespace engine
