/*
 * Keeps one hook per event name: binding adds the hook on first use, and invoking raises it with
 * the entry's argument.
 */
#include "engine/dialogue/DialogueEvents.h"

#include "engine/core/Debug.h"

namespace engine {

HookId DialogueEvents::Bind(std::string_view name, const Object* owner, Handler handler) {
    // Finds the hook of this name or adds an empty one, so several handlers can share a name.
    auto it = bindings_.try_emplace(std::string(name)).first;
    return it->second.Add(owner, std::move(handler));
}

HookId DialogueEvents::Bind(std::string_view name, Handler handler) {
    auto it = bindings_.try_emplace(std::string(name)).first;
    return it->second.Add(std::move(handler));
}

void DialogueEvents::Unbind(std::string_view name, HookId id) {
    if (auto it = bindings_.find(name); it != bindings_.end()) it->second.Remove(id);
}

bool DialogueEvents::IsBound(std::string_view name) const {
    auto it = bindings_.find(name);
    // Unbinding the last handler leaves an empty hook in the map, so finding the name is not
    // enough.
    return it != bindings_.end() && !it->second.Empty();
}

bool DialogueEvents::Invoke(std::string_view name, const std::string& argument) {
    auto it = bindings_.find(name);
    if (it == bindings_.end() || it->second.Empty()) {
        Debug::LogWarning("Conversation event \"" + std::string(name) +
                          "\" is not bound in this scene; skipped");
        return false;
    }
    it->second.Raise(argument);
    return true;
}

}  // namespace engine
