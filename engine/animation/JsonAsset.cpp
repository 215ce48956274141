/*
 * Wraps parsed JSON in nodes that know their own path, so a mismatch is reported with its place in
 * the document. JsonAsset owns the parsed data and nodes only point into it, so no node may
 * outlive its asset. Indexing and listing create child nodes with a longer path, and the typed
 * readers check the JSON type before converting. Syntax errors and mismatches both surface as
 * AssetFormatError.
 */
#include "engine/animation/JsonAsset.h"

#include <algorithm>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

namespace engine {

struct JsonAsset::Document {
    nlohmann::json value;
};

AssetNode::AssetNode(const nlohmann::json& value, std::string path)
    : value_(&value), path_(std::move(path)) {}

// Always throws. The top node has an empty path and is shown as "root"; deeper ones read like
// "layers[0].states[1].length: expected a number".
void AssetNode::Fail(std::string_view problem) const {
    throw AssetFormatError((path_.empty() ? std::string("root") : path_) + ": " +
                           std::string(problem));
}

// Rejecting unlisted keys means a misspelt optional key is reported instead of silently falling
// back to its default. Absent keys pass here; operator[] reports those.
void AssetNode::ExpectObject(std::initializer_list<std::string_view> allowedKeys) const {
    if (!value_->is_object()) Fail("expected an object");
    for (const auto& [key, unused] : value_->items()) {
        if (std::find(allowedKeys.begin(), allowedKeys.end(), key) == allowedKeys.end()) {
            Fail("unknown key '" + key + "'");
        }
    }
}

// A key whose value is null counts as present, so "speed": null fails in Number instead of taking
// the fallback.
bool AssetNode::Has(std::string_view key) const {
    return value_->is_object() && value_->contains(key);
}

AssetNode AssetNode::operator[](std::string_view key) const {
    // The child's path is built before the lookup so that the error can name the key that is
    // missing.
    const std::string childPath = path_.empty() ? std::string(key) : path_ + "." + std::string(key);
    if (!Has(key)) throw AssetFormatError(childPath + ": missing");
    return AssetNode(value_->find(key).value(), childPath);
}

std::string AssetNode::String() const {
    if (!value_->is_string()) Fail("expected a string");
    return value_->get<std::string>();
}

double AssetNode::Number() const {
    if (!value_->is_number()) Fail("expected a number");
    return value_->get<double>();
}

// The check goes by how the number is written: 1 is accepted, 1.0 is not.
int AssetNode::Int() const {
    if (!value_->is_number_integer()) Fail("expected a whole number");
    return value_->get<int>();
}

bool AssetNode::Bool() const {
    if (!value_->is_boolean()) Fail("expected true or false");
    return value_->get<bool>();
}

bool AssetNode::IsNull() const {
    return value_->is_null();
}
bool AssetNode::IsString() const {
    return value_->is_string();
}
bool AssetNode::IsInteger() const {
    return value_->is_number_integer();
}
bool AssetNode::IsNumber() const {
    return value_->is_number();
}

// The returned nodes still point into the document, not into the list, so they can be copied out
// of it.
std::vector<AssetNode> AssetNode::Items() const {
    if (!value_->is_array()) Fail("expected a list");
    std::vector<AssetNode> items;
    for (std::size_t i = 0; i < value_->size(); ++i) {
        items.emplace_back((*value_)[i], path_ + "[" + std::to_string(i) + "]");
    }
    return items;
}

// The fallback covers only an absent key; a value of the wrong type still throws. NumberOr and
// BoolOr work the same way.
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

JsonAsset::JsonAsset(std::string_view text) : document_(std::make_unique<Document>()) {
    try {
        document_->value = nlohmann::json::parse(text);
    } catch (const nlohmann::json::parse_error& error) {
        // Converts the library's exception so that callers need to catch only one type for bad
        // text and bad structure.
        throw AssetFormatError(std::string("not valid JSON (") + error.what() + ")");
    }
}

// Defaulted here because deleting the Document requires its complete type, which is defined above.
JsonAsset::~JsonAsset() = default;

AssetNode JsonAsset::Root() const {
    return AssetNode(document_->value, "");
}

std::optional<std::string> JsonAsset::ReadText(const std::filesystem::path& path) {
    // Binary mode keeps the bytes as they are, without newline translation. An empty file gives an
    // empty string, not nullopt, and then fails as invalid JSON when parsed.
    std::ifstream file(path, std::ios::binary);
    if (!file) return std::nullopt;
    std::ostringstream text;
    text << file.rdbuf();
    if (file.bad()) return std::nullopt;
    return text.str();
}

}  // namespace engine
