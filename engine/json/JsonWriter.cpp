/*
 * Appends JSON text to a caller's string, remembering only the state of the containers still open.
 * Every key, value or opening bracket first passes through Separate, which decides on a comma from
 * one bit per nesting level; Open and End move the level, and Key lets the next value go without a
 * comma. The static Append functions produce the text and touch none of that state. The caller
 * keeps the order: a value after each Key, an End for each Object or Array.
 */
#include "engine/json/JsonWriter.h"

#include <array>
#include <charconv>
#include <cmath>
#include <stdexcept>

namespace engine {

namespace {

using Json = nlohmann::ordered_json;

// The length of the well-formed UTF-8 sequence at `p` (a byte of 0x80 or more), 0 when it is
// not one: overlong forms, surrogates and code points past U+10FFFF are not.
std::size_t SequenceLength(const char* p, const char* end) {
    const std::size_t left = static_cast<std::size_t>(end - p);
    const auto at = [p](std::size_t i) { return static_cast<unsigned char>(p[i]); };
    // The length test comes before the read, so a sequence cut off by the end of the text counts
    // as malformed and nothing past `end` is read.
    const auto follows = [&](std::size_t i, unsigned low = 0x80, unsigned high = 0xBF) {
        return i < left && at(i) >= low && at(i) <= high;
    };
    const unsigned lead = at(0);
    if (lead >= 0xC2 && lead <= 0xDF) return follows(1) ? 2 : 0;
    // The narrower second byte rules out overlong forms: E0 80 80 would spell U+0000 in three
    // bytes. Likewise ED stops at 9F, before the surrogates (ED A0 80 is U+D800), and F4 at 8F,
    // since F4 90 80 80 is U+110000.
    if (lead == 0xE0) return follows(1, 0xA0) && follows(2) ? 3 : 0;
    if (lead == 0xED) return follows(1, 0x80, 0x9F) && follows(2) ? 3 : 0;
    if (lead >= 0xE1 && lead <= 0xEF) return follows(1) && follows(2) ? 3 : 0;
    if (lead == 0xF0) return follows(1, 0x90) && follows(2) && follows(3) ? 4 : 0;
    if (lead == 0xF4) return follows(1, 0x80, 0x8F) && follows(2) && follows(3) ? 4 : 0;
    if (lead >= 0xF1 && lead <= 0xF3) return follows(1) && follows(2) && follows(3) ? 4 : 0;
    return 0;
}

void AppendEscape(std::string& out, unsigned char c) {
    switch (c) {
        case '\b':
            out += "\\b";
            return;
        case '\t':
            out += "\\t";
            return;
        case '\n':
            out += "\\n";
            return;
        case '\f':
            out += "\\f";
            return;
        case '\r':
            out += "\\r";
            return;
        case '"':
            out += "\\\"";
            return;
        case '\\':
            out += "\\\\";
            return;
        default:
            break;
    }
    constexpr const char* kHex = "0123456789abcdef";
    out += "\\u00";
    out += kHex[c >> 4];
    out += kHex[c & 0xF];
}

// The bytes written as they are without a look at what follows: printable ASCII but the quote
// and the backslash.
constexpr std::array<bool, 256> kPlain = [] {
    std::array<bool, 256> plain{};
    for (int c = 0x20; c < 0x80; ++c) plain[static_cast<std::size_t>(c)] = c != '"' && c != '\\';
    return plain;
}();

}  // namespace

void JsonWriter::AppendNumber(std::string& out, double value) {
    if (!std::isfinite(value)) {
        out += "null";
        return;
    }
    char buffer[64];
    out.append(buffer, nlohmann::detail::to_chars(buffer, buffer + sizeof buffer, value));
}

void JsonWriter::AppendNumber(std::string& out, std::int64_t value) {
    char buffer[24];
    out.append(buffer, std::to_chars(buffer, buffer + sizeof buffer, value).ptr);
}

void JsonWriter::AppendString(std::string& out, std::string_view value) {
    // Kept so that malformed input found halfway can take back everything this call wrote, the
    // opening quote included; the library's dump brings its own quotes.
    const std::size_t start = out.size();
    out += '"';
    const char* p = value.data();
    const char* const end = p + value.size();
    const char* plain = p;  // the start of the bytes still to copy as they are
    while (p != end) {
        // Through unsigned char, since a plain char may be negative and would index before the
        // table.
        const auto c = static_cast<unsigned char>(*p);
        if (kPlain[c]) {
            ++p;
        } else if (c >= 0x80) {
            const std::size_t length = SequenceLength(p, end);
            if (length == 0) {
                // Invalid UTF-8 is rare: the library's own writer replaces it as it does.
                out.resize(start);
                out += Json(std::string(value)).dump(-1, ' ', false, Json::error_handler_t::replace);
                return;
            }
            // A valid sequence joins the pending run whole and is copied later with its
            // neighbours.
            p += length;
        } else {
            // The run before the escaped byte must go out first, and the next run starts after it:
            // for a"b this writes a, then \", and the b follows after the loop.
            out.append(plain, p);
            AppendEscape(out, c);
            plain = ++p;
        }
    }
    out.append(plain, p);
    out += '"';
}

// Calls itself once per level of nesting, with commas tracked in local flags, so a tree written
// here does not count toward kMaxDepth.
void JsonWriter::AppendValue(std::string& out, const nlohmann::ordered_json& value) {
    switch (value.type()) {
        case Json::value_t::null:
            out += "null";
            return;
        case Json::value_t::boolean:
            out += value.get<bool>() ? "true" : "false";
            return;
        case Json::value_t::number_integer:
            AppendNumber(out, value.get<std::int64_t>());
            return;
        // Kept apart from the signed case: 18446744073709551615 read as int64_t would print as -1.
        // It has 20 digits, so the buffer holds any value.
        case Json::value_t::number_unsigned: {
            char buffer[24];
            out.append(buffer,
                       std::to_chars(buffer, buffer + sizeof buffer, value.get<std::uint64_t>()).ptr);
            return;
        }
        case Json::value_t::number_float:
            AppendNumber(out, value.get<double>());
            return;
        case Json::value_t::string:
            AppendString(out, value.get_ref<const std::string&>());
            return;
        case Json::value_t::array: {
            out += '[';
            bool first = true;
            for (const Json& element : value) {
                if (!first) out += ',';
                first = false;
                AppendValue(out, element);
            }
            out += ']';
            return;
        }
        case Json::value_t::object: {
            out += '{';
            bool first = true;
            for (auto member = value.begin(); member != value.end(); ++member) {
                if (!first) out += ',';
                first = false;
                AppendString(out, member.key());
                out += ':';
                AppendValue(out, member.value());
            }
            out += '}';
            return;
        }
        case Json::value_t::binary:
        case Json::value_t::discarded:
            break;
    }
    out += value.dump(-1, ' ', false, Json::error_handler_t::replace);
}

// In {"a":1,"b":2} the key a finds its level's bit clear and sets it, the 1 only uses up
// afterKey_, and the key b finds the bit set and writes the comma. At depth 0 nothing is
// separated.
void JsonWriter::Separate() {
    if (afterKey_) {
        afterKey_ = false;
        return;
    }
    if (depth_ == 0) return;
    const std::uint64_t bit = std::uint64_t{1} << (depth_ - 1);
    if ((filled_ & bit) != 0) out_ += ',';
    filled_ |= bit;
}

void JsonWriter::Open(char bracket) {
    // The masks have one bit per level, and a shift by 64 would be undefined. Checked before
    // anything is written, so the throw leaves text and state as they were.
    if (depth_ == kMaxDepth) throw std::length_error("JsonWriter: nested too deeply");
    // Must run before depth_ grows: the comma belongs to the enclosing container.
    Separate();
    out_ += bracket;
    const std::uint64_t bit = std::uint64_t{1} << depth_;
    // An earlier sibling at this depth may have left its bit set; without the clearing, the second
    // inner array of [[1],[2]] would begin with a comma.
    filled_ &= ~bit;
    if (bracket == '{') {
        objects_ |= bit;
    } else {
        objects_ &= ~bit;
    }
    ++depth_;
}

JsonWriter& JsonWriter::Object() {
    Open('{');
    return *this;
}

JsonWriter& JsonWriter::Array() {
    Open('[');
    return *this;
}

JsonWriter& JsonWriter::End() {
    // Lowered first, because the container being closed has its bit at depth_ - 1. Needs an open
    // container, or the shift count would be negative.
    --depth_;
    out_ += (objects_ >> depth_ & 1) != 0 ? '}' : ']';
    return *this;
}

JsonWriter& JsonWriter::Key(std::string_view key) {
    Separate();
    AppendString(out_, key);
    out_ += ':';
    afterKey_ = true;
    return *this;
}

JsonWriter& JsonWriter::Value(bool value) {
    Separate();
    out_ += value ? "true" : "false";
    return *this;
}

JsonWriter& JsonWriter::Value(int value) {
    Separate();
    // Widened explicitly: a plain int converts equally well to double and int64_t, so the call
    // would be ambiguous.
    AppendNumber(out_, std::int64_t{value});
    return *this;
}

JsonWriter& JsonWriter::Value(double value) {
    Separate();
    AppendNumber(out_, value);
    return *this;
}

JsonWriter& JsonWriter::Value(std::string_view value) {
    Separate();
    AppendString(out_, value);
    return *this;
}

JsonWriter& JsonWriter::Value(std::nullptr_t) {
    Separate();
    out_ += "null";
    return *this;
}

JsonWriter& JsonWriter::Value(const nlohmann::ordered_json& value) {
    Separate();
    AppendValue(out_, value);
    return *this;
}

}  // namespace engine
