#pragma once

#include <cstdint>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>

namespace engine {

// Compact JSON written straight into a string, without building a tree: the same bytes as
// nlohmann's dump(-1, ' ', false, error_handler_t::replace) of the value it describes (its
// shortest round-trip doubles, "2.0" for an integral one, null for one not finite; its string
// escapes; invalid UTF-8 replaced as it replaces it). Members and elements are separated by
// the writer:
//
//   JsonWriter json(text);
//   json.Object().Member("wait", 2.5).Key("log").Array().End().End();  // {"wait":2.5,"log":[]}
class JsonWriter {
public:
    explicit JsonWriter(std::string& out) : out_(out) {}

    JsonWriter& Object();
    JsonWriter& Array();
    // Closes the innermost object or array.
    JsonWriter& End();
    JsonWriter& Key(std::string_view key);

    JsonWriter& Value(bool value);
    JsonWriter& Value(int value);
    JsonWriter& Value(double value);
    JsonWriter& Value(std::string_view value);
    JsonWriter& Value(const std::string& value) { return Value(std::string_view(value)); }
    JsonWriter& Value(const char* value) { return Value(std::string_view(value)); }
    JsonWriter& Value(std::nullptr_t);
    JsonWriter& Value(const nlohmann::ordered_json& value);

    template <class T>
    JsonWriter& Member(std::string_view key, const T& value) {
        return Key(key).Value(value);
    }

    // The scalars on their own, as the writer writes them.
    static void AppendNumber(std::string& out, double value);
    static void AppendNumber(std::string& out, std::int64_t value);
    static void AppendString(std::string& out, std::string_view value);
    static void AppendValue(std::string& out, const nlohmann::ordered_json& value);

private:
    // Before a value: the comma after an earlier element, unless a key was just written.
    void Separate();
    void Open(char bracket);

    static constexpr int kMaxDepth = 64;

    std::string& out_;
    // Bit d, for the container open at depth d: it already holds something; it is an object.
    std::uint64_t filled_ = 0;
    std::uint64_t objects_ = 0;
    int depth_ = 0;
    bool afterKey_ = false;
};

}  // namespace engine
