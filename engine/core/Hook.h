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

    Hook() = default;
    // A copy has the handlers, not a raise in progress.
    Hook(const Hook& other) : entries_(other.entries_), lastId_(other.lastId_) {}
    Hook& operator=(const Hook& other) {
        entries_ = other.entries_;
        lastId_ = other.lastId_;
        return *this;
    }
    // A handler may destroy the hook it runs from: the raise then stops without touching it.
    ~Hook() {
        if (raise_ != nullptr) raise_->hookAlive = false;
    }

    HookId Add(Handler handler) { return Insert(std::move(handler), nullptr, false, false); }

    // Adds a handler that lives only as long as `owner`.
    HookId Add(const Object* owner, Handler handler) {
        return Insert(std::move(handler), owner->Life(), true, false);
    }

    // Adds a handler that lives as long as `owner` and whose failure stays inside the hook.
    HookId AddIsolated(const Object* owner, Handler handler) {
        return Insert(std::move(handler), owner->Life(), true, true);
    }

    void Remove(HookId id) {
        Discard([id](const Entry& e) { return e.id == id; });
    }

    // Replaces every handler with this one (plain assignment of a delegate).
    HookId Set(Handler handler) {
        Clear();
        return Add(std::move(handler));
    }

    void Clear() {
        Discard([](const Entry&) { return true; });
    }

    bool Empty() const {
        return std::none_of(entries_.begin(), entries_.end(),
                            [](const Entry& e) { return !e.removed && e.Live(); });
    }

    // Walks the handlers in place, copying nothing. While a raise runs, removal only marks an
    // entry (the outermost raise sweeps them), so the indices hold; each handler is held by a
    // shared pointer while it runs, so adding (which may move the list) cannot pull it away.
    void Raise(Args... args) {
        if (entries_.empty()) return;
        if (raise_ == nullptr) Sweep();
        RaiseScope scope(*this);
        const std::size_t count = entries_.size();
        for (std::size_t i = 0; i < count && i < entries_.size(); ++i) {
            if (entries_[i].removed || !entries_[i].Live()) continue;
            const std::shared_ptr<const Handler> handler = entries_[i].handler;
            if (!entries_[i].isolated) {
                (*handler)(args...);
                if (!scope.HookAlive()) return;
                continue;
            }
            const HookId id = entries_[i].id;
            try {
                (*handler)(args...);
            } catch (const std::exception& failure) {
                if (scope.HookAlive()) Drop(id, failure.what());
            } catch (...) {
                if (scope.HookAlive()) Drop(id, "unknown failure");
            }
            if (!scope.HookAlive()) return;
        }
    }

private:
    struct Entry {
        HookId id;
        std::shared_ptr<const Handler> handler;
        std::weak_ptr<ObjectLife> owner;
        const ObjectLife* ownerLife;  // read only while `owner` has not expired (as Handle)
        bool bound;
        bool isolated;
        bool removed = false;

        bool Live() const { return !bound || (!owner.expired() && ownerLife->alive); }
    };

    // One raise in progress; raises nest when a handler raises the same hook again.
    struct RaiseState {
        RaiseState* outer;
        bool hookAlive = true;
    };
    class RaiseScope {
    public:
        explicit RaiseScope(Hook& hook) : hook_(hook), state_{hook.raise_} { hook_.raise_ = &state_; }
        ~RaiseScope() {
            if (!state_.hookAlive) {
                if (state_.outer != nullptr) state_.outer->hookAlive = false;
                return;
            }
            hook_.raise_ = state_.outer;
            if (hook_.raise_ == nullptr) hook_.Sweep();
        }
        RaiseScope(const RaiseScope&) = delete;
        RaiseScope& operator=(const RaiseScope&) = delete;
        bool HookAlive() const { return state_.hookAlive; }

    private:
        Hook& hook_;
        RaiseState state_;
    };

    HookId Insert(Handler handler, const std::shared_ptr<ObjectLife>& owner, bool bound,
                  bool isolated) {
        const HookId id = ++lastId_;
        entries_.push_back(Entry{id, std::make_shared<const Handler>(std::move(handler)), owner,
                                 owner.get(), bound, isolated});
        return id;
    }

    template <class Which>
    void Discard(Which which) {
        if (raise_ == nullptr) {
            std::erase_if(entries_, which);
            return;
        }
        for (Entry& entry : entries_) {
            if (which(entry)) entry.removed = true;
        }
    }

    void Sweep() {
        std::erase_if(entries_, [](const Entry& e) { return e.removed || !e.Live(); });
    }

    void Drop(HookId id, const char* what) {
        Remove(id);
        Debug::LogError(std::string("A listener failed and was removed: ") + what);
    }

    std::vector<Entry> entries_;
    HookId lastId_ = 0;
    RaiseState* raise_ = nullptr;
};

}  // namespace engine
