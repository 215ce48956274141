#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// A parsed, read-only JSON text (RFC 8259). Large authored assets load through it: values live
// in one flat array and strings point into the kept text, so parsing costs a few allocations,
// none per value or string. Object members keep their order; Find gives the first of a repeated
// key. Strings must be valid UTF-8; a number too small for a double reads as 0, one too large is
// an error. Nesting is limited (kMaxDepth), so no text can exhaust the stack.
class JsonDocument {
public:
    enum class Kind : std::uint8_t { Null, Bool, Number, String, Array, Object };

    class Value;

    // Null, with `error` saying where and what ("line 3, column 14: expected ':'"), when the
    // text is not one JSON value.
    static constexpr int kMaxDepth = 256;

    static std::unique_ptr<const JsonDocument> Parse(std::string_view text, std::string& error);

    Value Root() const;
    // The text the values' views point into (strings decoded in place), for a reader that keeps
    // views of it past the document's life.
    std::shared_ptr<const std::string> SharedText() const { return text_; }

    JsonDocument(const JsonDocument&) = delete;
    JsonDocument& operator=(const JsonDocument&) = delete;

private:
    // 32 bytes: a large asset has a value every dozen bytes or so.
    struct Node {
        // Strings: the decoded text; numbers and literals: the text as written; both as a span
        // of text_. Containers: their children, nodes_[begin, begin + size).
        std::uint32_t begin = 0;
        std::uint32_t size = 0;
        // Members: the key, a span of text_.
        std::uint32_t keyBegin = 0;
        std::uint32_t keySize = 0;
        union {
            std::int64_t integer = 0;
            double number;
        };
        Kind kind = Kind::Null;
        bool boolean = false;
        // Numbers: `integer` holds the value, else `number`.
        bool integral = false;
    };

    class Parser;
    friend class Value;

    JsonDocument() = default;

    // The text as given, with each string that has escapes decoded in place (a decoded string
    // is never longer than its escaped form); `chars_` is its first byte.
    std::shared_ptr<std::string> text_;
    const char* chars_ = nullptr;
    std::vector<Node> nodes_;
};

class JsonDocument::Value {
public:
    Value() = default;

    // False for the value of a missing member.
    bool Exists() const { return node_ != nullptr; }
    Kind kind() const { return node_ != nullptr ? node_->kind : Kind::Null; }
    bool IsNull() const { return kind() == Kind::Null; }
    bool IsBool() const { return kind() == Kind::Bool; }
    bool IsNumber() const { return kind() == Kind::Number; }
    bool IsString() const { return kind() == Kind::String; }
    bool IsArray() const { return kind() == Kind::Array; }
    bool IsObject() const { return kind() == Kind::Object; }
    // A number written without fraction or exponent that fits 64 bits.
    bool IsInteger() const { return IsNumber() && node_->integral; }

    bool AsBool() const { return IsBool() && node_->boolean; }
    double AsNumber() const {
        if (!IsNumber()) return 0;
        return node_->integral ? static_cast<double>(node_->integer) : node_->number;
    }
    std::int64_t AsInteger() const { return IsInteger() ? node_->integer : 0; }
    // A string's text; a number's or a literal's text as written.
    std::string_view Text() const;

    // Arrays and objects: how many elements or members.
    std::size_t size() const;
    // Array element i, or the value of object member i.
    Value operator[](std::size_t index) const;
    // The first member named `key` of an object; a missing value otherwise.
    Value Find(std::string_view key) const;
    // Objects: member i's key (elements of arrays have none).
    std::string_view KeyAt(std::size_t index) const;

private:
    friend class JsonDocument;
    Value(const JsonDocument* document, const Node* node) : document_(document), node_(node) {}

    const JsonDocument* document_ = nullptr;
    const Node* node_ = nullptr;
};

// The accessors a reader calls for every value, inline.

inline std::string_view JsonDocument::Value::Text() const {
    if (node_ == nullptr || IsArray() || IsObject()) return {};
    return std::string_view(document_->chars_ + node_->begin, node_->size);
}

inline std::size_t JsonDocument::Value::size() const {
    return IsArray() || IsObject() ? node_->size : 0;
}

inline JsonDocument::Value JsonDocument::Value::operator[](std::size_t index) const {
    if (index >= size()) return {};
    return Value(document_, &document_->nodes_[node_->begin + index]);
}

inline std::string_view JsonDocument::Value::KeyAt(std::size_t index) const {
    if (!IsObject() || index >= size()) return {};
    const Node& member = document_->nodes_[node_->begin + index];
    return std::string_view(document_->chars_ + member.keyBegin, member.keySize);
}

}  // namespace engine
