#pragma once

#include <string>
#include <string_view>
#include <variant>

namespace engine {

// The value of a conversation variable: nil (never set), a bool, a number or a string.
class DialogueValue {
public:
    DialogueValue() = default;
    DialogueValue(bool value) : value_(value) {}
    DialogueValue(int value) : value_(static_cast<double>(value)) {}
    DialogueValue(double value) : value_(value) {}
    DialogueValue(const char* value) : value_(std::string(value)) {}
    DialogueValue(std::string_view value) : value_(std::string(value)) {}
    DialogueValue(std::string value) : value_(std::move(value)) {}

    bool IsNil() const { return std::holds_alternative<std::monostate>(value_); }
    bool IsBool() const { return std::holds_alternative<bool>(value_); }
    bool IsNumber() const { return std::holds_alternative<double>(value_); }
    bool IsString() const { return std::holds_alternative<std::string>(value_); }

    // Conditions test truth as scripting languages do: only nil and false are false.
    bool IsTrue() const { return !IsNil() && !(IsBool() && !std::get<bool>(value_)); }
    // The number, or 0 for any other kind.
    double AsNumber() const { return IsNumber() ? std::get<double>(value_) : 0.0; }
    // Text form: "nil", "true"/"false", whole numbers without a fraction ("2", "2.5").
    std::string AsString() const;

    // Values of different kinds are never equal; nil equals nil.
    friend bool operator==(const DialogueValue& a, const DialogueValue& b) {
        return a.value_ == b.value_;
    }

private:
    std::variant<std::monostate, bool, double, std::string> value_;
};

}  // namespace engine
