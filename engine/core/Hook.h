#pragma once

#include <algorithm>
#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Debug.h"
#include "engine/core/Object.h"

namespace engine {

using HookId = std::uint64_t;

// Multicast notification. Handlers run in the order added. A handler bound to an owner object
// is skipped and dropped once that object is destroyed. During a raise, a handler that is
// removed (Remove, Set, Clear) or whose owner is destroyed is skipped at once, even when it
// comes later in that raise; a handler added during a raise first runs at the next one.
// Raising an empty hook does nothing.
// A handler added with AddIsolated that throws is logged and removed; the raise goes on with
// the next handler and the caller never sees the failure. Other handlers' exceptions propagate.
template <class... Args>
class Hook {
public:
    using Handler = std::function<void(Args...)>;

    HookId Add(Handler handler) { return Insert(std::move(handler), {}, false, false); }

    // Adds a handler that lives only as long as `owner`.
    HookId Add(const Object* owner, Handler handler) {
        return Insert(std::move(handler), owner->Life(), true, false);
    }

    // Adds a handler that lives as long as `owner` and whose failure stays inside the hook.
    HookId AddIsolated(const Object* owner, Handler handler) {
        return Insert(std::move(handler), owner->Life(), true, true);
    }

    void Remove(HookId id) {
        std::erase_if(entries_, [id](const Entry& e) { return e.id == id; });
    }

    // Replaces every handler with this one (plain assignment of a delegate).
    HookId Set(Handler handler) {
        entries_.clear();
        return Add(std::move(handler));
    }

    void Clear() { entries_.clear(); }

    bool Empty() const {
        return std::none_of(entries_.begin(), entries_.end(),
                            [](const Entry& e) { return e.Live(); });
    }

    void Raise(Args... args) {
        if (entries_.empty()) return;
        std::erase_if(entries_, [](const Entry& e) { return !e.Live(); });
        const std::vector<Entry> snapshot = entries_;
        for (const Entry& entry : snapshot) {
            if (!entry.Live() || !Contains(entry.id)) continue;
            if (!entry.isolated) {
                entry.handler(args...);
                continue;
            }
            try {
                entry.handler(args...);
            } catch (const std::exception& failure) {
                Drop(entry.id, failure.what());
            } catch (...) {
                Drop(entry.id, "unknown failure");
            }
        }
    }

private:
    struct Entry {
        HookId id;
        Handler handler;
        std::weak_ptr<ObjectLife> owner;
        bool bound;
        bool isolated;

        bool Live() const {
            if (!bound) return true;
            auto life = owner.lock();
            return life && life->alive;
        }
    };

    HookId Insert(Handler handler, std::weak_ptr<ObjectLife> owner, bool bound, bool isolated) {
        const HookId id = ++lastId_;
        entries_.push_back(Entry{id, std::move(handler), std::move(owner), bound, isolated});
        return id;
    }

    void Drop(HookId id, const char* what) {
        Remove(id);
        Debug::LogError(std::string("A listener failed and was removed: ") + what);
    }

    bool Contains(HookId id) const {
        return std::any_of(entries_.begin(), entries_.end(),
                           [id](const Entry& e) { return e.id == id; });
    }

    std::vector<Entry> entries_;
    HookId lastId_ = 0;
};

}  // namespace engine
