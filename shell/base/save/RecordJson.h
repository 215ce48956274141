#pragma once

#include <climits>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

// The save format: a record is one compact JSON object with one member per field, in
// declaration order, named exactly as the field. A record type lists its fields with
// `static constexpr auto Fields()` returning a tuple of RecordField.
template <class Record, class Value>
struct RecordField {
    const char* name;
    Value Record::*member;
};

namespace record_json {

using Json = nlohmann::ordered_json;

template <class T>
concept Record = requires {
    T::Fields();
};

inline Json Write(int value) {
    return value;
}
inline Json Write(bool value) {
    return value;
}
inline Json Write(const std::string& value) {
    return value;
}

template <Record T>
Json Write(const T& record);

template <class T>
Json Write(const std::vector<T>& list) {
    Json array = Json::array();
    for (const T& element : list) array.push_back(Write(element));
    return array;
}

template <Record T>
Json Write(const T& record) {
    Json object = Json::object();
    std::apply(
        [&](const auto&... field) { ((object[field.name] = Write(record.*field.member)), ...); },
        T::Fields());
    return object;
}

// Reading: false when the JSON value is not of the field's type. A member missing from an
// object leaves the field at the record's default.
inline bool Read(const Json& json, int& out) {
    if (!json.is_number_integer()) return false;
    const auto value = json.get<long long>();
    if (value < INT_MIN || value > INT_MAX) return false;
    out = static_cast<int>(value);
    return true;
}

inline bool Read(const Json& json, bool& out) {
    if (!json.is_boolean()) return false;
    out = json.get<bool>();
    return true;
}

inline bool Read(const Json& json, std::string& out) {
    if (!json.is_string()) return false;
    out = json.get<std::string>();
    return true;
}

template <Record T>
bool Read(const Json& json, T& out);

template <class T>
bool Read(const Json& json, std::vector<T>& out) {
    if (!json.is_array()) return false;
    std::vector<T> list;
    list.reserve(json.size());
    for (const Json& element : json) {
        T value{};
        if (!Read(element, value)) return false;
        list.push_back(std::move(value));
    }
    out = std::move(list);
    return true;
}

template <Record T>
bool Read(const Json& json, T& out) {
    if (!json.is_object()) return false;
    T record{};
    bool ok = true;
    std::apply(
        [&](const auto&... field) {
            ((ok = ok &&
                   (!json.contains(field.name) || Read(json[field.name], record.*field.member))),
             ...);
        },
        T::Fields());
    if (ok) out = std::move(record);
    return ok;
}

template <Record T>
std::string ToText(const T& record) {
    return Write(record).dump(-1, ' ', false, Json::error_handler_t::replace);
}

// Empty when the text is not JSON of the record's type.
template <Record T>
std::optional<T> FromText(std::string_view text) {
    Json json = Json::parse(text, nullptr, false);
    if (json.is_discarded()) return std::nullopt;
    T record{};
    if (!Read(json, record)) return std::nullopt;
    return record;
}

}  // namespace record_json
