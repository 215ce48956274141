#pragma once

#include <algorithm>
#include <memory>
#include <string>
#include <utility>

namespace engine {

// A sound asset. The headless engine keeps only what playback needs: its name and length.
class AudioClip {
public:
    // A negative length is taken as 0.
    AudioClip(std::string name, double length)
        : name_(std::move(name)), length_(std::max(0.0, length)) {}

    static std::shared_ptr<const AudioClip> Create(std::string name, double length) {
        return std::make_shared<const AudioClip>(std::move(name), length);
    }

    const std::string& name() const { return name_; }
    double length() const { return length_; }

private:
    std::string name_;
    double length_;
};

}  // namespace engine
