#pragma once

#include <string>
#include <utility>
#include <variant>

namespace engine {

// The value a timeline signal carries to its receiver: nothing, an int, a float or a string.
class SignalArgument {
public:
    enum class Kind { None, Int, Float, String };

    SignalArgument() = default;
    static SignalArgument Int(int value) { return SignalArgument(Value(value)); }
    static SignalArgument Float(float value) { return SignalArgument(Value(value)); }
    static SignalArgument String(std::string value) {
        return SignalArgument(Value(std::move(value)));
    }

    Kind kind() const { return static_cast<Kind>(value_.index()); }
    // Each reads the value as its own kind; numbers convert between int and float, and a
    // missing or mismatched value reads as 0 or "".
    int AsInt() const;
    float AsFloat() const;
    std::string AsString() const;

    friend bool operator==(const SignalArgument&, const SignalArgument&) = default;

private:
    using Value = std::variant<std::monostate, int, float, std::string>;
    explicit SignalArgument(Value value) : value_(std::move(value)) {}

    Value value_;
};

}  // namespace engine
