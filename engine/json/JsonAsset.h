#pragma once

#include <cstdint>
#include <filesystem>
#include <initializer_list>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/json/JsonDocument.h"

namespace engine {

// A fault in an authored asset, with the path of the offending value ("layers[0].states[2]").
class AssetFormatError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// A read-only view of one value of a parsed JSON asset that knows where it sits, so every
// failure names the exact place. Accessors throw AssetFormatError. Like the value, a node lives
// no longer than its JsonAsset.
class AssetNode {
public:
    // "layers[0].states[2]"; empty for the root.
    std::string path() const;

    // The value is an object whose keys are all among `allowedKeys` (a misspelt key is an
    // error rather than a silently ignored field).
    void ExpectObject(std::initializer_list<std::string_view> allowedKeys) const;
    bool Has(std::string_view key) const;
    AssetNode operator[](std::string_view key) const;

    std::string String() const;
    double Number() const;
    // A whole number that fits an int.
    int Int() const;
    bool Bool() const;
    bool IsNull() const;
    bool IsString() const;
    bool IsInteger() const;
    bool IsNumber() const;
    bool IsObject() const;
    std::vector<AssetNode> Items() const;
    // An object's members in the order written.
    std::vector<std::pair<std::string, AssetNode>> Members() const;

    std::string StringOr(std::string_view key, std::string fallback) const;
    double NumberOr(std::string_view key, double fallback) const;
    bool BoolOr(std::string_view key, bool fallback) const;
    // An absent key reads as an empty list.
    std::vector<AssetNode> ItemsOf(std::string_view key) const;

    [[noreturn]] void Fail(std::string_view problem) const;

private:
    friend class JsonAsset;

    // Where the nodes of one asset sit, kept by the asset: a node is its value and the index of
    // its step, so reading a child costs no text; a path is spelt out only when asked for (a
    // failure). Keys are views into the parsed document.
    struct Trail {
        struct Step {
            std::string_view key;  // a member's
            std::uint32_t parent;
            std::uint32_t index;  // an element's
            bool element;
        };
        std::vector<Step> steps;
    };

    AssetNode(JsonDocument::Value value, Trail* trail, std::uint32_t step)
        : value_(value), trail_(trail), step_(step) {}
    AssetNode Member(std::size_t index) const;
    AssetNode Element(std::size_t index) const;
    std::string ChildPath(std::string_view key) const;

    JsonDocument::Value value_;
    Trail* trail_;
    std::uint32_t step_;
};

// A parsed asset text; a syntax error, invalid UTF-8 or nesting deeper than any asset needs
// becomes an AssetFormatError with its line and column.
class JsonAsset {
public:
    explicit JsonAsset(std::string_view text);
    ~JsonAsset();
    JsonAsset(JsonAsset&&) noexcept;
    JsonAsset& operator=(JsonAsset&&) noexcept;

    AssetNode Root() const;

    // The whole file, or nothing when it cannot be read.
    static std::optional<std::string> ReadText(const std::filesystem::path& path);

    // Reads one asset file through `read` (given the root node), logging the failure as
    // "<what> <file>: <problem>" (the problem with its exact path) and giving nothing.
    template <class Reader>
    static auto LoadFile(const std::filesystem::path& file, std::string_view what, Reader&& read)
        -> std::optional<decltype(read(std::declval<const AssetNode&>()))>;
    template <class Reader>
    static auto LoadText(std::string_view text, std::string_view origin, std::string_view what,
                         Reader&& read)
        -> std::optional<decltype(read(std::declval<const AssetNode&>()))>;

private:
    static void LogFailure(std::string_view what, std::string_view origin,
                           std::string_view problem);

    std::unique_ptr<const JsonDocument> document_;
    // Grows as the asset is read (a const read).
    std::unique_ptr<AssetNode::Trail> trail_;
};

template <class Reader>
auto JsonAsset::LoadText(std::string_view text, std::string_view origin, std::string_view what,
                         Reader&& read)
    -> std::optional<decltype(read(std::declval<const AssetNode&>()))> {
    try {
        const JsonAsset asset(text);
        return read(asset.Root());
    } catch (const AssetFormatError& error) {
        LogFailure(what, origin, error.what());
        return std::nullopt;
    }
}

template <class Reader>
auto JsonAsset::LoadFile(const std::filesystem::path& file, std::string_view what, Reader&& read)
    -> std::optional<decltype(read(std::declval<const AssetNode&>()))> {
    const std::optional<std::string> text = ReadText(file);
    if (!text) {
        LogFailure(what, file.string(), "cannot be read");
        return std::nullopt;
    }
    return LoadText(*text, file.string(), what, std::forward<Reader>(read));
}

}  // namespace engine
