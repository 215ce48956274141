#include "engine/json/JsonDocument.h"

#include <algorithm>
#include <bit>
#include <charconv>
#include <cstring>
#include <limits>

namespace engine {

namespace {

// The length of the valid UTF-8 sequence at `bytes` (1 to 4), of which `available` bytes can
// be read, or 0: overlong forms, surrogates and code points above U+10FFFF are not valid.
std::size_t Utf8Length(const unsigned char* bytes, std::size_t available) {
    const unsigned lead = bytes[0];
    const auto continuations = [&](std::size_t count) {
        if (available <= count) return false;
        for (std::size_t i = 2; i <= count; ++i) {
            if ((bytes[i] & 0xC0) != 0x80) return false;
        }
        return true;
    };
    // The second byte's range is narrower after some leads.
    const auto second = [&](unsigned low, unsigned high) {
        return bytes[1] >= low && bytes[1] <= high;
    };
    if (lead < 0x80) return 1;
    if (lead < 0xC2) return 0;
    if (lead <= 0xDF) return continuations(1) && second(0x80, 0xBF) ? 2 : 0;
    if (lead <= 0xEF) {
        return continuations(2) && second(lead == 0xE0 ? 0xA0 : 0x80, lead == 0xED ? 0x9F : 0xBF)
                   ? 3
                   : 0;
    }
    if (lead <= 0xF4) {
        return continuations(3) && second(lead == 0xF0 ? 0x90 : 0x80, lead == 0xF4 ? 0x8F : 0xBF)
                   ? 4
                   : 0;
    }
    return 0;
}

// The bytes among the eight at `bytes` that end a run of plain string text: a quote, a
// backslash, a control character or a byte of a multi-byte character, each marked by its high
// bit. A byte is zero where (v - 1) & ~v has its high bit, below 0x20 where (v - 0x20) & ~v has;
// a borrow can mark bytes after the first marked one too, never before it.
std::uint64_t StopBytes(const char* bytes) {
    constexpr std::uint64_t kOnes = 0x0101010101010101ULL;
    constexpr std::uint64_t kHigh = 0x8080808080808080ULL;
    // The first byte in the lowest bits, where the borrows start.
    std::uint64_t word = 0;
    if constexpr (std::endian::native == std::endian::little) {
        std::memcpy(&word, bytes, sizeof word);
    } else {
        for (int i = 7; i >= 0; --i) word = word << 8 | static_cast<unsigned char>(bytes[i]);
    }
    const auto zeroByte = [](std::uint64_t v) { return (v - kOnes) & ~v; };
    return (word | zeroByte(word ^ (kOnes * '"')) | zeroByte(word ^ (kOnes * '\\')) |
            ((word - kOnes * 0x20) & ~word)) &
           kHigh;
}

// The index of the first stop byte among the eight of StopBytes' mask (non-zero).
std::size_t FirstStop(std::uint64_t stops) {
    return static_cast<std::size_t>(std::countr_zero(stops)) / 8;
}

// Whether a number that a double cannot hold is too small rather than too large: its first
// significant digit stands after the decimal point once the exponent is applied.
bool Underflows(std::string_view number) {
    long long exponent = 0;
    if (const std::size_t e = number.find_first_of("eE"); e != std::string_view::npos) {
        std::string_view digits = number.substr(e + 1);
        const bool negative = !digits.empty() && digits.front() == '-';
        if (!digits.empty() && (digits.front() == '-' || digits.front() == '+'))
            digits.remove_prefix(1);
        for (const char c : digits) exponent = std::min(exponent * 10 + (c - '0'), 1LL << 40);
        if (negative) exponent = -exponent;
        number = number.substr(0, e);
    }
    if (!number.empty() && number.front() == '-') number.remove_prefix(1);
    const std::size_t point = std::min(number.find('.'), number.size());
    const std::size_t first = number.find_first_not_of("0.");
    if (first == std::string_view::npos) return true;
    // The power of ten of the first significant digit.
    const long long place = first < point ? static_cast<long long>(point - first) - 1
                                          : -static_cast<long long>(first - point);
    return place + exponent < 0;
}

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

int HexValue(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// Writes the UTF-8 form of `code` at `out`; gives its length.
std::size_t WriteUtf8(char* out, std::uint32_t code) {
    if (code < 0x80) {
        out[0] = static_cast<char>(code);
        return 1;
    }
    if (code < 0x800) {
        out[0] = static_cast<char>(0xC0 | (code >> 6));
        out[1] = static_cast<char>(0x80 | (code & 0x3F));
        return 2;
    }
    if (code < 0x10000) {
        out[0] = static_cast<char>(0xE0 | (code >> 12));
        out[1] = static_cast<char>(0x80 | ((code >> 6) & 0x3F));
        out[2] = static_cast<char>(0x80 | (code & 0x3F));
        return 3;
    }
    out[0] = static_cast<char>(0xF0 | (code >> 18));
    out[1] = static_cast<char>(0x80 | ((code >> 12) & 0x3F));
    out[2] = static_cast<char>(0x80 | ((code >> 6) & 0x3F));
    out[3] = static_cast<char>(0x80 | (code & 0x3F));
    return 4;
}

}  // namespace

// Recursive descent. A container's children are collected on a scratch stack and moved into
// the node array as one block when the container closes, so every container's children are
// contiguous.
class JsonDocument::Parser {
    static_assert(sizeof(Node) == 32);

public:
    // `source` is the text as given, for the place of an error: `document.text_` has its
    // escaped strings decoded in place as they are read.
    Parser(JsonDocument& document, std::string_view source)
        : document_(document),
          text_(*document.text_),
          decoded_(document.text_->data()),
          source_(source) {}

    bool Run(std::string& error) {
        SkipSpace();
        Node root;
        if (ParseValue(root, 0)) {
            SkipSpace();
            if (pos_ < text_.size()) Fail("unexpected text after the value");
        }
        if (!error_.empty()) {
            error = Where() + ": " + error_;
            return false;
        }
        document_.nodes_.push_back(root);
        return true;
    }

private:
    bool Fail(std::string message) {
        if (error_.empty()) {
            error_ = std::move(message);
            errorPos_ = pos_;
        }
        return false;
    }

    std::string Where() const {
        std::size_t line = 1;
        std::size_t lineStart = 0;
        for (std::size_t i = 0; i < errorPos_ && i < source_.size(); ++i) {
            if (source_[i] == '\n') {
                ++line;
                lineStart = i + 1;
            }
        }
        // Columns count characters, not the bytes of their UTF-8.
        std::size_t column = 1;
        for (std::size_t i = lineStart; i < errorPos_ && i < source_.size(); ++i) {
            if ((static_cast<unsigned char>(source_[i]) & 0xC0) != 0x80) ++column;
        }
        return "line " + std::to_string(line) + ", column " + std::to_string(column);
    }

    void SkipSpace() {
        while (pos_ < text_.size()) {
            const auto c = static_cast<unsigned char>(text_[pos_]);
            // Most calls meet a value or a delimiter, above every space character.
            if (c > ' ' || (c != ' ' && c != '\t' && c != '\n' && c != '\r')) return;
            ++pos_;
        }
    }

    bool ParseValue(Node& out, int depth) {
        if (pos_ >= text_.size()) return Fail("unexpected end of the text");
        switch (text_[pos_]) {
            case '{':
                return ParseContainer(out, depth, true);
            case '[':
                return ParseContainer(out, depth, false);
            case '"':
                out.kind = Kind::String;
                return ParseString(out.begin, out.size);
            case 't':
                return ParseLiteral(out, "true", Kind::Bool, true);
            case 'f':
                return ParseLiteral(out, "false", Kind::Bool, false);
            case 'n':
                return ParseLiteral(out, "null", Kind::Null, false);
            default:
                if (text_[pos_] == '-' || IsDigit(text_[pos_])) return ParseNumber(out);
                return Fail("expected a value");
        }
    }

    bool ParseContainer(Node& out, int depth, bool object) {
        if (depth >= kMaxDepth) return Fail("nested too deeply");
        const char close = object ? '}' : ']';
        out.kind = object ? Kind::Object : Kind::Array;
        ++pos_;
        const std::size_t mark = scratch_.size();
        SkipSpace();
        if (pos_ < text_.size() && text_[pos_] == close) {
            ++pos_;
        } else {
            while (true) {
                SkipSpace();
                Node child;
                if (object) {
                    if (pos_ >= text_.size() || text_[pos_] != '"') return Fail("expected a key");
                    if (!ParseString(child.keyBegin, child.keySize)) return false;
                    SkipSpace();
                    if (pos_ >= text_.size() || text_[pos_] != ':') return Fail("expected ':'");
                    ++pos_;
                    SkipSpace();
                }
                if (!ParseValue(child, depth + 1)) return false;
                scratch_.push_back(child);
                SkipSpace();
                if (pos_ < text_.size() && text_[pos_] == ',') {
                    ++pos_;
                    continue;
                }
                if (pos_ < text_.size() && text_[pos_] == close) {
                    ++pos_;
                    break;
                }
                return Fail(object ? "expected ',' or '}'" : "expected ',' or ']'");
            }
        }
        std::vector<Node>& nodes = document_.nodes_;
        out.begin = static_cast<std::uint32_t>(nodes.size());
        out.size = static_cast<std::uint32_t>(scratch_.size() - mark);
        nodes.insert(nodes.end(), scratch_.begin() + static_cast<std::ptrdiff_t>(mark),
                     scratch_.end());
        scratch_.resize(mark);
        return true;
    }

    // Steps over string text that needs no decoding, checking its UTF-8, up to a quote, a
    // backslash, a control character or the end of the text.
    bool SkipPlainText() {
        const std::size_t size = text_.size();
        while (pos_ < size) {
            // Most of an authored text is plain ASCII: eight bytes a test.
            if (pos_ + 8 <= size) {
                const std::uint64_t stops = StopBytes(text_.data() + pos_);
                if (stops == 0) {
                    pos_ += 8;
                    continue;
                }
                pos_ += FirstStop(stops);
            }
            const auto c = static_cast<unsigned char>(text_[pos_]);
            if (c < 0x80) {
                if (c == '"' || c == '\\' || c < 0x20) return true;
                ++pos_;
                continue;
            }
            // A run of multi-byte characters (a text in Thai or Chinese) goes on without tests.
            do {
                if (!SkipCharacter()) return false;
            } while (pos_ < size && static_cast<unsigned char>(text_[pos_]) >= 0x80);
        }
        return true;
    }

    // The string at pos_ as a span of text_, decoded in place when it has escapes.
    bool ParseString(std::uint32_t& begin, std::uint32_t& size) {
        const std::size_t start = ++pos_;
        if (!SkipPlainText()) return false;
        if (pos_ >= text_.size()) return Fail("unterminated string");
        const char c = text_[pos_];
        if (c == '\\') return ParseEscapedString(start, begin, size);
        if (c != '"') return Fail("control character in a string");
        begin = static_cast<std::uint32_t>(start);
        size = static_cast<std::uint32_t>(pos_ - start);
        ++pos_;
        return true;
    }

    // From the first backslash on. The decoded text is written over the escaped one from
    // `write`, which stays behind pos_: every escape is longer than what it stands for.
    bool ParseEscapedString(std::size_t start, std::uint32_t& begin, std::uint32_t& size) {
        std::size_t write = pos_;
        while (true) {
            if (pos_ >= text_.size()) return Fail("unterminated string");
            const char c = text_[pos_];
            if (c == '"') {
                ++pos_;
                begin = static_cast<std::uint32_t>(start);
                size = static_cast<std::uint32_t>(write - start);
                return true;
            }
            if (c != '\\') return Fail("control character in a string");
            if (++pos_ >= text_.size()) return Fail("unterminated string");
            const char escape = text_[pos_++];
            switch (escape) {
                case '"':
                case '\\':
                case '/':
                    decoded_[write++] = escape;
                    break;
                case 'b':
                    decoded_[write++] = '\b';
                    break;
                case 'f':
                    decoded_[write++] = '\f';
                    break;
                case 'n':
                    decoded_[write++] = '\n';
                    break;
                case 'r':
                    decoded_[write++] = '\r';
                    break;
                case 't':
                    decoded_[write++] = '\t';
                    break;
                case 'u': {
                    std::uint32_t code = 0;
                    if (!ParseHex4(code)) return false;
                    if (code >= 0xDC00 && code <= 0xDFFF) return Fail("lone low surrogate in \\u");
                    if (code >= 0xD800 && code <= 0xDBFF) {
                        std::uint32_t low = 0;
                        if (pos_ + 1 >= text_.size() || text_[pos_] != '\\' ||
                            text_[pos_ + 1] != 'u') {
                            return Fail("high surrogate without its low half in \\u");
                        }
                        pos_ += 2;
                        if (!ParseHex4(low)) return false;
                        if (low < 0xDC00 || low > 0xDFFF) return Fail("bad low surrogate in \\u");
                        code = 0x10000 + ((code - 0xD800) << 10) + (low - 0xDC00);
                    }
                    write += WriteUtf8(decoded_ + write, code);
                    break;
                }
                default:
                    --pos_;
                    return Fail("unknown escape");
            }
            const std::size_t from = pos_;
            if (!SkipPlainText()) return false;
            std::memmove(decoded_ + write, decoded_ + from, pos_ - from);
            write += pos_ - from;
        }
    }

    // Steps over one character of a string, checking its UTF-8.
    bool SkipCharacter() {
        const std::size_t length = Utf8Length(
            reinterpret_cast<const unsigned char*>(text_.data()) + pos_, text_.size() - pos_);
        if (length == 0) return Fail("invalid UTF-8 in a string");
        pos_ += length;
        return true;
    }

    bool ParseHex4(std::uint32_t& code) {
        if (pos_ + 4 > text_.size()) return Fail("\\u needs four hex digits");
        for (int i = 0; i < 4; ++i) {
            const int digit = HexValue(text_[pos_]);
            if (digit < 0) return Fail("\\u needs four hex digits");
            code = code * 16 + static_cast<std::uint32_t>(digit);
            ++pos_;
        }
        return true;
    }

    bool ParseLiteral(Node& out, std::string_view word, Kind kind, bool value) {
        if (text_.substr(pos_, word.size()) != word) return Fail("expected a value");
        out.kind = kind;
        out.boolean = value;
        out.begin = static_cast<std::uint32_t>(pos_);
        out.size = static_cast<std::uint32_t>(word.size());
        pos_ += word.size();
        return true;
    }

    bool ParseNumber(Node& out) {
        const std::size_t start = pos_;
        bool integral = true;
        if (text_[pos_] == '-') ++pos_;
        // The value of the integer part while it surely fits 64 bits.
        std::uint64_t whole = 0;
        const std::size_t digitsStart = pos_;
        if (pos_ < text_.size() && text_[pos_] == '0') {
            ++pos_;
        } else if (pos_ < text_.size() && IsDigit(text_[pos_])) {
            while (pos_ < text_.size() && IsDigit(text_[pos_])) {
                whole = whole * 10 + static_cast<std::uint64_t>(text_[pos_] - '0');
                ++pos_;
            }
        } else {
            return Fail("bad number");
        }
        constexpr std::size_t kSafeDigits = std::numeric_limits<std::int64_t>::digits10;
        const bool small = pos_ - digitsStart <= kSafeDigits;
        if (pos_ < text_.size() && text_[pos_] == '.') {
            integral = false;
            ++pos_;
            if (pos_ >= text_.size() || !IsDigit(text_[pos_])) return Fail("bad number");
            while (pos_ < text_.size() && IsDigit(text_[pos_])) ++pos_;
        }
        if (pos_ < text_.size() && (text_[pos_] == 'e' || text_[pos_] == 'E')) {
            integral = false;
            ++pos_;
            if (pos_ < text_.size() && (text_[pos_] == '+' || text_[pos_] == '-')) ++pos_;
            if (pos_ >= text_.size() || !IsDigit(text_[pos_])) return Fail("bad number");
            while (pos_ < text_.size() && IsDigit(text_[pos_])) ++pos_;
        }
        const char* first = text_.data() + start;
        const char* last = text_.data() + pos_;
        out.kind = Kind::Number;
        out.begin = static_cast<std::uint32_t>(start);
        out.size = static_cast<std::uint32_t>(pos_ - start);
        if (integral && small) {
            out.integral = true;
            const auto value = static_cast<std::int64_t>(whole);
            out.integer = text_[start] == '-' ? -value : value;
            return true;
        }
        if (integral && std::from_chars(first, last, out.integer).ec == std::errc()) {
            out.integral = true;
            return true;
        }
        if (std::from_chars(first, last, out.number).ec != std::errc()) {
            if (!Underflows(std::string_view(first, out.size))) {
                pos_ = start;
                return Fail("number out of range");
            }
            out.number = text_[start] == '-' ? -0.0 : 0.0;
        }
        return true;
    }

    JsonDocument& document_;
    // The document's text, read through a view of its own so that no store to pos_ can be
    // taken to change its size; strings with escapes are decoded through `decoded_`.
    const std::string_view text_;
    char* const decoded_;
    const std::string_view source_;
    std::vector<Node> scratch_;
    std::size_t pos_ = 0;
    std::string error_;
    std::size_t errorPos_ = 0;
};

std::unique_ptr<const JsonDocument> JsonDocument::Parse(std::string_view text, std::string& error) {
    // Spans of the text are 32-bit.
    if (text.size() > std::numeric_limits<std::uint32_t>::max()) {
        error = "the text is larger than 4 GiB";
        return nullptr;
    }
    std::unique_ptr<JsonDocument> document(new JsonDocument());
    document->text_ = std::make_shared<std::string>(text);
    document->chars_ = document->text_->data();
    // Roughly one value per dozen bytes of an asset.
    document->nodes_.reserve(text.size() / 12 + 1);
    if (!Parser(*document, text).Run(error)) return nullptr;
    return document;
}

JsonDocument::Value JsonDocument::Root() const {
    return Value(this, &nodes_.back());
}

JsonDocument::Value JsonDocument::Value::Find(std::string_view key) const {
    if (!IsObject()) return {};
    const char* text = document_->chars_;
    const Node* begin = document_->nodes_.data() + node_->begin;
    for (const Node* member = begin; member != begin + node_->size; ++member) {
        if (member->keySize == key.size() &&
            (key.empty() || std::memcmp(text + member->keyBegin, key.data(), key.size()) == 0)) {
            return Value(document_, member);
        }
    }
    return {};
}

}  // namespace engine
