#pragma once

#include <charconv>
#include <cstdint>
#include <filesystem>
#include <limits>
#include <map>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>
#include <tuple>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/json/JsonAsset.h"
#include "engine/json/JsonWriter.h"

// Field-tuple reflection: a plain record lists its fields once, in declaration order, and is
// then read from a JSON asset (every error with its exact path, unknown keys refused), read
// back from saved text, and written as compact JSON with one member per field:
//
//   struct ChapterPage {
//       std::string scene;
//       std::vector<std::string> lines;
//       double seconds = 4;
//       int reward = 150;
//
//       static constexpr auto Fields() {
//           return std::tuple{engine::RecordField{"scene", &ChapterPage::scene}.Required(),
//                             engine::RecordField{"lines", &ChapterPage::lines},
//                             engine::RecordField{"seconds", &ChapterPage::seconds},
//                             engine::RecordField{"reward", &ChapterPage::reward}.Within(0, 1000)};
//       }
//   };
//
//   ChapterPage page = engine::ReadAsset<ChapterPage>(node);  // AssetFormatError: "chapters[2].
//                                                             // reward: must be from 0 to 1000"
//   std::string text = engine::ToJsonText(page);
//
// A field is an int, bool, float, double, std::string, std::filesystem::path (a string), a
// std::vector of field types, a std::map from std::string to a field type (an object), or
// another record with Fields(). A member missing from the JSON leaves its field at the record's
// default, unless the field is Required(). Checks across fields stay with the code that reads the
// record.
namespace engine {

template <class Record, class Value>
struct RecordField {
    const char* name;
    Value Record::*member;
    bool required = false;
    // Allowed range of a number.
    double min = -std::numeric_limits<double>::infinity();
    double max = std::numeric_limits<double>::infinity();

    constexpr RecordField Required() const {
        RecordField field = *this;
        field.required = true;
        return field;
    }
    constexpr RecordField Within(double low, double high) const {
        RecordField field = *this;
        field.min = low;
        field.max = high;
        return field;
    }
};

template <class Record, class Value>
RecordField(const char*, Value Record::*) -> RecordField<Record, Value>;

template <class T>
concept DescribedRecord = requires {
    T::Fields();
};

// What a reader does with a member that names no field.
enum class UnknownMembers { Refuse, Skip };

namespace fields_detail {

inline void ReadValue(const AssetNode& node, int& out, UnknownMembers) {
    out = node.Int();
}
inline void ReadValue(const AssetNode& node, bool& out, UnknownMembers) {
    out = node.Bool();
}
inline void ReadValue(const AssetNode& node, double& out, UnknownMembers) {
    out = node.Number();
}
inline void ReadValue(const AssetNode& node, float& out, UnknownMembers) {
    out = static_cast<float>(node.Number());
}
inline void ReadValue(const AssetNode& node, std::string& out, UnknownMembers) {
    out = node.String();
}
inline void ReadValue(const AssetNode& node, std::filesystem::path& out, UnknownMembers) {
    out = node.String();
}
template <class T>
void ReadValue(const AssetNode& node, std::vector<T>& out, UnknownMembers unknown);
template <class T, class Compare>
void ReadValue(const AssetNode& node, std::map<std::string, T, Compare>& out,
               UnknownMembers unknown);
template <DescribedRecord T>
void ReadValue(const AssetNode& node, T& out, UnknownMembers unknown);

template <class T>
void ReadValue(const AssetNode& node, std::vector<T>& out, UnknownMembers unknown) {
    std::vector<T> list;
    for (const AssetNode& item : node.Items()) {
        T value{};
        ReadValue(item, value, unknown);
        list.push_back(std::move(value));
    }
    out = std::move(list);
}

template <class T, class Compare>
void ReadValue(const AssetNode& node, std::map<std::string, T, Compare>& out,
               UnknownMembers unknown) {
    std::map<std::string, T, Compare> map;
    for (const auto& member : node.Members()) {
        T value{};
        ReadValue(member.second, value, unknown);
        map.emplace(member.first, std::move(value));
    }
    out = std::move(map);
}

inline std::string NumberText(double value) {
    char buffer[32];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    return std::string(buffer, result.ptr);
}

template <class Record, class Value>
void ReadField(const AssetNode& object, Record& record, const RecordField<Record, Value>& field,
               UnknownMembers unknown) {
    if (!object.Has(field.name)) {
        if (field.required) object[field.name];  // throws "<path>: missing"
        return;
    }
    const AssetNode node = object[field.name];
    ReadValue(node, record.*field.member, unknown);
    if constexpr (std::is_arithmetic_v<Value> && !std::is_same_v<Value, bool>) {
        const double value = static_cast<double>(record.*field.member);
        if (value < field.min || value > field.max) {
            node.Fail("must be from " + NumberText(field.min) + " to " + NumberText(field.max));
        }
    }
}

template <DescribedRecord T>
void ReadValue(const AssetNode& node, T& out, UnknownMembers unknown) {
    if (!node.IsObject()) node.Fail("expected an object");
    constexpr auto fields = T::Fields();
    if (unknown == UnknownMembers::Refuse) {
        for (const auto& member : node.Members()) {
            const std::string& key = member.first;
            const bool known = std::apply(
                [&](const auto&... field) { return ((key == field.name) || ...); }, fields);
            if (!known) node.Fail("unknown key '" + key + "'");
        }
    }
    std::apply([&](const auto&... field) { (ReadField(node, out, field, unknown), ...); }, fields);
}

inline nlohmann::ordered_json WriteValue(int value) {
    return value;
}
inline nlohmann::ordered_json WriteValue(bool value) {
    return value;
}
inline nlohmann::ordered_json WriteValue(double value) {
    return value;
}
inline nlohmann::ordered_json WriteValue(float value) {
    return value;
}
inline nlohmann::ordered_json WriteValue(const std::string& value) {
    return value;
}
inline nlohmann::ordered_json WriteValue(const std::filesystem::path& value) {
    return value.string();
}
template <DescribedRecord T>
nlohmann::ordered_json WriteValue(const T& record);
template <class T, class Compare>
nlohmann::ordered_json WriteValue(const std::map<std::string, T, Compare>& map);

template <class T>
nlohmann::ordered_json WriteValue(const std::vector<T>& list) {
    nlohmann::ordered_json array = nlohmann::ordered_json::array();
    for (const T& element : list) array.push_back(WriteValue(element));
    return array;
}

template <class T, class Compare>
nlohmann::ordered_json WriteValue(const std::map<std::string, T, Compare>& map) {
    nlohmann::ordered_json object = nlohmann::ordered_json::object();
    for (const auto& [key, value] : map) object[key] = WriteValue(value);
    return object;
}

template <DescribedRecord T>
nlohmann::ordered_json WriteValue(const T& record) {
    nlohmann::ordered_json object = nlohmann::ordered_json::object();
    std::apply(
        [&](const auto&... field) {
            ((object[field.name] = WriteValue(record.*field.member)), ...);
        },
        T::Fields());
    return object;
}

// The compact text of a value, straight into `out`: what WriteValue(...).dump() gives, without
// building the tree (a save point writes four records).
inline void WriteText(std::string& out, int value) {
    JsonWriter::AppendNumber(out, std::int64_t{value});
}
inline void WriteText(std::string& out, bool value) {
    out += value ? "true" : "false";
}
inline void WriteText(std::string& out, double value) {
    JsonWriter::AppendNumber(out, value);
}
inline void WriteText(std::string& out, float value) {
    WriteText(out, static_cast<double>(value));
}
inline void WriteText(std::string& out, std::string_view value) {
    JsonWriter::AppendString(out, value);
}
inline void WriteText(std::string& out, const std::string& value) {
    WriteText(out, std::string_view(value));
}
inline void WriteText(std::string& out, const std::filesystem::path& value) {
    WriteText(out, std::string_view(value.string()));
}
template <DescribedRecord T>
void WriteText(std::string& out, const T& record);
template <class T>
void WriteText(std::string& out, const std::vector<T>& list);
template <class T, class Compare>
void WriteText(std::string& out, const std::map<std::string, T, Compare>& map);

template <class T>
void WriteMember(std::string& out, bool& first, std::string_view key, const T& value) {
    if (!first) out += ',';
    first = false;
    WriteText(out, key);
    out += ':';
    WriteText(out, value);
}

template <class T>
void WriteText(std::string& out, const std::vector<T>& list) {
    out += '[';
    for (std::size_t i = 0; i < list.size(); ++i) {
        if (i > 0) out += ',';
        WriteText(out, list[i]);
    }
    out += ']';
}

template <class T, class Compare>
void WriteText(std::string& out, const std::map<std::string, T, Compare>& map) {
    out += '{';
    bool first = true;
    for (const auto& [key, value] : map) WriteMember(out, first, key, value);
    out += '}';
}

// Field names are distinct, so each is one member, in declaration order.
template <DescribedRecord T>
void WriteText(std::string& out, const T& record) {
    out += '{';
    bool first = true;
    std::apply(
        [&](const auto&... field) {
            (WriteMember(out, first, std::string_view(field.name), record.*field.member), ...);
        },
        T::Fields());
    out += '}';
}

}  // namespace fields_detail

// Fills `record` from an asset's object (fields it lacks keep their values); throws
// AssetFormatError with the exact path on a wrong type, a number out of range, a missing
// required member or a member that names no field.
template <DescribedRecord T>
void ReadAsset(const AssetNode& node, T& record) {
    fields_detail::ReadValue(node, record, UnknownMembers::Refuse);
}

template <DescribedRecord T>
T ReadAsset(const AssetNode& node) {
    T record{};
    ReadAsset(node, record);
    return record;
}

// A record from saved or downloaded text, which may carry members a later version added (they
// are skipped). Nothing when the text is not that record, with the reason in `problem`.
template <DescribedRecord T>
std::optional<T> ReadJsonText(std::string_view text, std::string* problem = nullptr) {
    try {
        const JsonAsset asset(text);
        T record{};
        fields_detail::ReadValue(asset.Root(), record, UnknownMembers::Skip);
        return record;
    } catch (const AssetFormatError& error) {
        if (problem != nullptr) *problem = error.what();
        return std::nullopt;
    }
}

// The record as JSON: one member per field, in declaration order.
template <DescribedRecord T>
nlohmann::ordered_json ToJson(const T& record) {
    return fields_detail::WriteValue(record);
}

// Compact: no spaces, no line breaks; the same text as ToJson(record).dump(), invalid UTF-8
// replaced.
template <DescribedRecord T>
std::string ToJsonText(const T& record) {
    std::string text;
    fields_detail::WriteText(text, record);
    return text;
}

}  // namespace engine
