#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>

#include "engine/core/Hook.h"
#include "engine/core/Object.h"

namespace engine {

// The scene operations conversation entries call by name ("GameWins", "StartMinigame"): a scene
// object binds a handler, which receives the entry's argument (empty when none is authored).
class DialogueEvents {
public:
    using Handler = std::function<void(const std::string& argument)>;

    // Bound for as long as `owner` lives.
    HookId Bind(std::string_view name, const Object* owner, Handler handler);
    HookId Bind(std::string_view name, Handler handler);
    void Unbind(std::string_view name, HookId id);
    bool IsBound(std::string_view name) const;

    // Runs every handler bound to `name`. An unbound name is logged and skipped.
    bool Invoke(std::string_view name, const std::string& argument);
    void Clear() { bindings_.clear(); }

private:
    std::map<std::string, Hook<const std::string&>, std::less<>> bindings_;
};

}  // namespace engine
