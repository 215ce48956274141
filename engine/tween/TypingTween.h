#pragma once

#include <cstddef>
#include <functional>
#include <string>

#include "engine/tween/TweenCore.h"

namespace engine {

// Types a text: at progress p the label shows the end text's first round(p × n) visible
// characters (n of them in all), followed, until all n are typed, by what remains of the start
// text past as many characters. Code points and rich-text tags are never cut.
class TypingTween final : public TweenCore {
public:
    TypingTween(std::function<std::string()> getter, std::function<void(const std::string&)> setter,
                std::string end, double duration, bool richText);

protected:
    void Render(std::int64_t loop, double from, double to) override;

private:
    void Show(std::size_t typed);

    std::function<std::string()> getter_;
    std::function<void(const std::string&)> setter_;
    std::string end_;
    std::string start_;
    bool richText_;
    std::size_t endLength_;
    std::size_t shown_ = 0;  // characters of the end text on show
    bool captured_ = false;
};

}  // namespace engine
