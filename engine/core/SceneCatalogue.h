#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// The scenes a build can load, by name. A builder creates the scene's objects (the engine
// calls it with the new scene as the one being built); the content pack registers them.
// Scenes described by data that is read only after the catalogue went to the engine (the
// engine's construction resets the state such data fills) come from a source, asked at load
// time for a name that has no registered builder.
class SceneCatalogue {
public:
    using Builder = std::function<void()>;
    // An empty builder for a name it does not know.
    using Source = std::function<Builder(std::string_view name)>;

    void Register(std::string name, Builder builder) {
        builders_[std::move(name)] = std::move(builder);
    }
    void SetSource(Source source) { source_ = std::move(source); }
    // The registered builder, else the source's; empty when neither knows the name.
    Builder Find(std::string_view name) const {
        auto it = builders_.find(std::string(name));
        if (it != builders_.end()) return it->second;
        return source_ ? source_(name) : Builder();
    }
    // The registered names (the source's are not listed).
    std::vector<std::string> Names() const {
        std::vector<std::string> names;
        for (const auto& [name, builder] : builders_) names.push_back(name);
        return names;
    }

private:
    std::map<std::string, Builder> builders_;
    Source source_;
};

}  // namespace engine
