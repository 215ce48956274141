#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>

#include "engine/dialogue/DialogueValue.h"

namespace engine {

// The conversation variables of a run, by name. A variable never set reads as nil.
class DialogueVariables {
public:
    DialogueValue Get(std::string_view name) const {
        auto it = values_.find(name);
        return it == values_.end() ? DialogueValue() : it->second;
    }
    // Setting nil removes the variable.
    void Set(std::string_view name, DialogueValue value) {
        if (value.IsNil()) {
            if (auto it = values_.find(name); it != values_.end()) values_.erase(it);
            return;
        }
        auto it = values_.find(name);
        if (it == values_.end())
            values_.emplace(std::string(name), std::move(value));
        else
            it->second = std::move(value);
    }
    bool Has(std::string_view name) const { return values_.find(name) != values_.end(); }
    void Clear() { values_.clear(); }

private:
    std::map<std::string, DialogueValue, std::less<>> values_;
};

}  // namespace engine
