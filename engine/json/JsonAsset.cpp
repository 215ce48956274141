#include "engine/json/JsonAsset.h"

#include <algorithm>
#include <climits>
#include <fstream>
#include <sstream>

#include "engine/core/Debug.h"

namespace engine {

AssetNode::AssetNode(JsonDocument::Value value, std::string path)
    : value_(value), path_(std::move(path)) {}

void AssetNode::Fail(std::string_view problem) const {
    throw AssetFormatError((path_.empty() ? std::string("root") : path_) + ": " +
                           std::string(problem));
}

std::string AssetNode::ChildPath(std::string_view key) const {
    return path_.empty() ? std::string(key) : path_ + "." + std::string(key);
}

void AssetNode::ExpectObject(std::initializer_list<std::string_view> allowedKeys) const {
    if (!value_.IsObject()) Fail("expected an object");
    for (std::size_t i = 0; i < value_.size(); ++i) {
        const std::string_view key = value_.KeyAt(i);
        if (std::find(allowedKeys.begin(), allowedKeys.end(), key) == allowedKeys.end()) {
            Fail("unknown key '" + std::string(key) + "'");
        }
    }
}

bool AssetNode::Has(std::string_view key) const {
    return value_.Find(key).Exists();
}

AssetNode AssetNode::operator[](std::string_view key) const {
    const JsonDocument::Value child = value_.Find(key);
    if (!child.Exists()) throw AssetFormatError(ChildPath(key) + ": missing");
    return AssetNode(child, ChildPath(key));
}

std::string AssetNode::String() const {
    if (!value_.IsString()) Fail("expected a string");
    return std::string(value_.Text());
}

double AssetNode::Number() const {
    if (!value_.IsNumber()) Fail("expected a number");
    return value_.AsNumber();
}

int AssetNode::Int() const {
    if (!value_.IsInteger()) Fail("expected a whole number");
    const std::int64_t value = value_.AsInteger();
    if (value < INT_MIN || value > INT_MAX) Fail("is out of range");
    return static_cast<int>(value);
}

bool AssetNode::Bool() const {
    if (!value_.IsBool()) Fail("expected true or false");
    return value_.AsBool();
}

bool AssetNode::IsNull() const {
    return value_.IsNull();
}
bool AssetNode::IsString() const {
    return value_.IsString();
}
bool AssetNode::IsInteger() const {
    return value_.IsInteger();
}
bool AssetNode::IsNumber() const {
    return value_.IsNumber();
}
bool AssetNode::IsObject() const {
    return value_.IsObject();
}

std::vector<AssetNode> AssetNode::Items() const {
    if (!value_.IsArray()) Fail("expected a list");
    std::vector<AssetNode> items;
    items.reserve(value_.size());
    for (std::size_t i = 0; i < value_.size(); ++i) {
        items.emplace_back(value_[i], path_ + "[" + std::to_string(i) + "]");
    }
    return items;
}

std::vector<std::pair<std::string, AssetNode>> AssetNode::Members() const {
    if (!value_.IsObject()) Fail("expected an object");
    std::vector<std::pair<std::string, AssetNode>> members;
    members.reserve(value_.size());
    for (std::size_t i = 0; i < value_.size(); ++i) {
        std::string key(value_.KeyAt(i));
        AssetNode member(value_[i], ChildPath(key));
        members.emplace_back(std::move(key), std::move(member));
    }
    return members;
}

std::string AssetNode::StringOr(std::string_view key, std::string fallback) const {
    return Has(key) ? (*this)[key].String() : fallback;
}

double AssetNode::NumberOr(std::string_view key, double fallback) const {
    return Has(key) ? (*this)[key].Number() : fallback;
}

bool AssetNode::BoolOr(std::string_view key, bool fallback) const {
    return Has(key) ? (*this)[key].Bool() : fallback;
}

std::vector<AssetNode> AssetNode::ItemsOf(std::string_view key) const {
    return Has(key) ? (*this)[key].Items() : std::vector<AssetNode>{};
}

JsonAsset::JsonAsset(std::string_view text) {
    std::string error;
    document_ = JsonDocument::Parse(text, error);
    if (!document_) throw AssetFormatError("not valid JSON at " + error);
}

AssetNode JsonAsset::Root() const {
    return AssetNode(document_->Root(), "");
}

std::optional<std::string> JsonAsset::ReadText(const std::filesystem::path& path) {
    std::error_code error;
    if (std::filesystem::is_directory(path, error)) return std::nullopt;
    std::ifstream file(path, std::ios::binary);
    if (!file) return std::nullopt;
    std::ostringstream text;
    text << file.rdbuf();
    if (file.bad()) return std::nullopt;
    return text.str();
}

void JsonAsset::LogFailure(std::string_view what, std::string_view origin,
                           std::string_view problem) {
    Debug::LogError(std::string(what) + " " + std::string(origin) + ": " + std::string(problem));
}

}  // namespace engine
