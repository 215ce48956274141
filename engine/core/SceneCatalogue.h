#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// The scenes a build can load, by name. A builder creates the scene's objects (the engine
// calls it with the new scene as the one being built); the content pack registers them.
class SceneCatalogue {
public:
    using Builder = std::function<void()>;

    void Register(std::string name, Builder builder) { builders_[std::move(name)] = std::move(builder); }
    const Builder* Find(std::string_view name) const {
        auto it = builders_.find(std::string(name));
        return it == builders_.end() ? nullptr : &it->second;
    }
    std::vector<std::string> Names() const {
        std::vector<std::string> names;
        for (const auto& [name, builder] : builders_) names.push_back(name);
        return names;
    }

private:
    std::map<std::string, Builder> builders_;
};

}  // namespace engine
