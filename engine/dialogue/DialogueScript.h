#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/dialogue/DialogueVariables.h"

namespace engine {

// Compiled code: the nodes of its expressions in one array (see DialogueScript.cpp).
struct DialogueCode;

// The small language of link conditions and entry scripts, compiled when the database loads:
//   values       true  false  nil  12  -3.5  "text"  'text'
//   variables    Variable["name"]  (nil until set)
//   operators    from loosest to tightest:  or (||)   and (&&)   not (!)
//                == ~= != < <= > >= (one per comparison)   + -   unary -
//                + adds numbers or joins two strings; parentheses group
//   scripts      assignments Variable["x"] = <expression>, separated by ';' or line breaks
// Only nil and false are false. Values of different kinds are never equal, and ordering or
// arithmetic on mismatched kinds gives false or nil rather than an error.

// A condition; an empty one always holds.
class DialogueCondition {
public:
    DialogueCondition() = default;
    // Null with `error` set when the text is not a valid expression.
    static std::optional<DialogueCondition> Compile(std::string_view source, std::string& error);

    bool Empty() const { return code_ == nullptr; }
    bool Evaluate(const DialogueVariables& variables) const;

private:
    std::shared_ptr<const DialogueCode> code_;
};

// A list of assignments run in order.
class DialogueScript {
public:
    DialogueScript() = default;
    static std::optional<DialogueScript> Compile(std::string_view source, std::string& error);

    bool Empty() const { return code_ == nullptr; }
    void Run(DialogueVariables& variables) const;

private:
    // Null for a script of no assignments.
    std::shared_ptr<const DialogueCode> code_;
};

}  // namespace engine
