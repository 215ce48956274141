#pragma once

#include <filesystem>
#include <initializer_list>
#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// A fault in an authored asset, with the path of the offending value ("layers[0].states[2]").
class AssetFormatError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// A read-only view of one value of a parsed JSON asset that knows where it sits, so every
// failure names the exact place. Accessors throw AssetFormatError.
class AssetNode {
public:
    AssetNode(const nlohmann::json& value, std::string path);

    const std::string& path() const { return path_; }

    // The value is an object whose keys are all among `allowedKeys` (a misspelt key is an
    // error rather than a silently ignored field).
    void ExpectObject(std::initializer_list<std::string_view> allowedKeys) const;
    bool Has(std::string_view key) const;
    AssetNode operator[](std::string_view key) const;

    std::string String() const;
    double Number() const;
    int Int() const;
    bool Bool() const;
    bool IsNull() const;
    bool IsString() const;
    bool IsInteger() const;
    bool IsNumber() const;
    std::vector<AssetNode> Items() const;

    std::string StringOr(std::string_view key, std::string fallback) const;
    double NumberOr(std::string_view key, double fallback) const;
    bool BoolOr(std::string_view key, bool fallback) const;
    // An absent key reads as an empty list.
    std::vector<AssetNode> ItemsOf(std::string_view key) const;

    [[noreturn]] void Fail(std::string_view problem) const;

private:
    const nlohmann::json* value_;
    std::string path_;
};

// A parsed asset text; a syntax error becomes an AssetFormatError.
class JsonAsset {
public:
    explicit JsonAsset(std::string_view text);
    ~JsonAsset();
    JsonAsset(const JsonAsset&) = delete;
    JsonAsset& operator=(const JsonAsset&) = delete;

    AssetNode Root() const;

    // The whole file, or nothing when it cannot be read.
    static std::optional<std::string> ReadText(const std::filesystem::path& path);

private:
    struct Document;
    std::unique_ptr<Document> document_;
};

}  // namespace engine
