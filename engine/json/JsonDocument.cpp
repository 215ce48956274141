#include "engine/json/JsonDocument.h"

#include <algorithm>
#include <charconv>

namespace engine {

namespace {

// The length of the valid UTF-8 sequence at the start of `text` (1 to 4), or 0: overlong forms,
// surrogates and code points above U+10FFFF are not valid.
std::size_t Utf8Length(std::string_view text) {
    const auto byte = [&](std::size_t i) {
        return i < text.size() ? static_cast<unsigned char>(text[i]) : 0u;
    };
    const unsigned lead = byte(0);
    const auto continuation = [&](std::size_t i, unsigned low = 0x80, unsigned high = 0xBF) {
        return byte(i) >= low && byte(i) <= high;
    };
    if (lead < 0x80) return 1;
    if (lead >= 0xC2 && lead <= 0xDF) return continuation(1) ? 2 : 0;
    if (lead >= 0xE0 && lead <= 0xEF) {
        const unsigned low = lead == 0xE0 ? 0xA0 : 0x80;
        const unsigned high = lead == 0xED ? 0x9F : 0xBF;
        return continuation(1, low, high) && continuation(2) ? 3 : 0;
    }
    if (lead >= 0xF0 && lead <= 0xF4) {
        const unsigned low = lead == 0xF0 ? 0x90 : 0x80;
        const unsigned high = lead == 0xF4 ? 0x8F : 0xBF;
        return continuation(1, low, high) && continuation(2) && continuation(3) ? 4 : 0;
    }
    return 0;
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

void AppendUtf8(std::string& out, std::uint32_t code) {
    if (code < 0x80) {
        out.push_back(static_cast<char>(code));
    } else if (code < 0x800) {
        out.push_back(static_cast<char>(0xC0 | (code >> 6)));
        out.push_back(static_cast<char>(0x80 | (code & 0x3F)));
    } else if (code < 0x10000) {
        out.push_back(static_cast<char>(0xE0 | (code >> 12)));
        out.push_back(static_cast<char>(0x80 | ((code >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (code & 0x3F)));
    } else {
        out.push_back(static_cast<char>(0xF0 | (code >> 18)));
        out.push_back(static_cast<char>(0x80 | ((code >> 12) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | ((code >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (code & 0x3F)));
    }
}

}  // namespace

// Recursive descent. A container's children are collected on a scratch stack and moved into
// the node array as one block when the container closes, so every container's children are
// contiguous.
class JsonDocument::Parser {
public:
    explicit Parser(JsonDocument& document) : document_(document), text_(document.text_) {}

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
        for (std::size_t i = 0; i < errorPos_ && i < text_.size(); ++i) {
            if (text_[i] == '\n') {
                ++line;
                lineStart = i + 1;
            }
        }
        // Columns count characters, not the bytes of their UTF-8.
        std::size_t column = 1;
        for (std::size_t i = lineStart; i < errorPos_ && i < text_.size(); ++i) {
            if ((static_cast<unsigned char>(text_[i]) & 0xC0) != 0x80) ++column;
        }
        return "line " + std::to_string(line) + ", column " + std::to_string(column);
    }

    void SkipSpace() {
        while (pos_ < text_.size()) {
            const char c = text_[pos_];
            if (c != ' ' && c != '\t' && c != '\n' && c != '\r') return;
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
                return ParseString(out.text);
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
                    if (!ParseString(child.key)) return false;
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
        out.first = static_cast<std::uint32_t>(nodes.size());
        out.count = static_cast<std::uint32_t>(scratch_.size() - mark);
        nodes.insert(nodes.end(), scratch_.begin() + static_cast<std::ptrdiff_t>(mark),
                     scratch_.end());
        scratch_.resize(mark);
        return true;
    }

    bool ParseString(std::string_view& out) {
        const std::size_t start = ++pos_;
        while (pos_ < text_.size()) {
            const char c = text_[pos_];
            // Most of an authored text is plain ASCII: one test a byte.
            if (c >= 0x20 && c != '"' && c != '\\') {
                ++pos_;
                continue;
            }
            if (c == '"') {
                out = std::string_view(text_).substr(start, pos_ - start);
                ++pos_;
                return true;
            }
            if (c == '\\') return ParseEscapedString(start, out);
            if (static_cast<unsigned char>(c) < 0x20) return Fail("control character in a string");
            if (!SkipCharacter()) return false;
        }
        return Fail("unterminated string");
    }

    bool ParseEscapedString(std::size_t start, std::string_view& out) {
        std::string decoded(text_, start, pos_ - start);
        while (pos_ < text_.size()) {
            const char c = text_[pos_];
            if (c == '"') {
                ++pos_;
                out = document_.decoded_.emplace_back(std::move(decoded));
                return true;
            }
            if (static_cast<unsigned char>(c) < 0x20) return Fail("control character in a string");
            if (c != '\\') {
                const std::size_t from = pos_;
                if (!SkipCharacter()) return false;
                decoded.append(text_, from, pos_ - from);
                continue;
            }
            if (++pos_ >= text_.size()) break;
            const char escape = text_[pos_++];
            switch (escape) {
                case '"':
                    decoded.push_back('"');
                    break;
                case '\\':
                    decoded.push_back('\\');
                    break;
                case '/':
                    decoded.push_back('/');
                    break;
                case 'b':
                    decoded.push_back('\b');
                    break;
                case 'f':
                    decoded.push_back('\f');
                    break;
                case 'n':
                    decoded.push_back('\n');
                    break;
                case 'r':
                    decoded.push_back('\r');
                    break;
                case 't':
                    decoded.push_back('\t');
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
                    AppendUtf8(decoded, code);
                    break;
                }
                default:
                    --pos_;
                    return Fail("unknown escape");
            }
        }
        return Fail("unterminated string");
    }

    // Steps over one character of a string, checking its UTF-8.
    bool SkipCharacter() {
        const std::size_t length = Utf8Length(std::string_view(text_).substr(pos_, 4));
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
        if (std::string_view(text_).substr(pos_, word.size()) != word)
            return Fail("expected a value");
        out.kind = kind;
        out.boolean = value;
        out.text = std::string_view(text_).substr(pos_, word.size());
        pos_ += word.size();
        return true;
    }

    bool ParseNumber(Node& out) {
        const std::size_t start = pos_;
        bool integral = true;
        if (text_[pos_] == '-') ++pos_;
        if (pos_ < text_.size() && text_[pos_] == '0') {
            ++pos_;
        } else if (pos_ < text_.size() && IsDigit(text_[pos_])) {
            while (pos_ < text_.size() && IsDigit(text_[pos_])) ++pos_;
        } else {
            return Fail("bad number");
        }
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
        out.text = std::string_view(first, static_cast<std::size_t>(last - first));
        if (integral && std::from_chars(first, last, out.integer).ec == std::errc()) {
            out.integral = true;
            out.number = static_cast<double>(out.integer);
            return true;
        }
        if (std::from_chars(first, last, out.number).ec != std::errc()) {
            if (!Underflows(out.text)) {
                pos_ = start;
                return Fail("number out of range");
            }
            out.number = text_[start] == '-' ? -0.0 : 0.0;
        }
        return true;
    }

    JsonDocument& document_;
    const std::string& text_;
    std::vector<Node> scratch_;
    std::size_t pos_ = 0;
    std::string error_;
    std::size_t errorPos_ = 0;
};

std::unique_ptr<const JsonDocument> JsonDocument::Parse(std::string_view text, std::string& error) {
    std::unique_ptr<JsonDocument> document(new JsonDocument());
    document->text_ = std::string(text);
    // Roughly one value per dozen bytes of an asset.
    document->nodes_.reserve(text.size() / 12 + 1);
    if (!Parser(*document).Run(error)) return nullptr;
    return document;
}

JsonDocument::Value JsonDocument::Root() const {
    return Value(this, &nodes_.back());
}

std::string_view JsonDocument::Value::Text() const {
    return node_ != nullptr ? node_->text : std::string_view();
}

std::size_t JsonDocument::Value::size() const {
    return IsArray() || IsObject() ? node_->count : 0;
}

JsonDocument::Value JsonDocument::Value::operator[](std::size_t index) const {
    if (index >= size()) return {};
    return Value(document_, &document_->nodes_[node_->first + index]);
}

JsonDocument::Value JsonDocument::Value::Find(std::string_view key) const {
    if (!IsObject()) return {};
    const Node* begin = document_->nodes_.data() + node_->first;
    for (const Node* member = begin; member != begin + node_->count; ++member) {
        if (member->key == key) return Value(document_, member);
    }
    return {};
}

std::string_view JsonDocument::Value::KeyAt(std::size_t index) const {
    if (!IsObject() || index >= size()) return {};
    return document_->nodes_[node_->first + index].key;
}

}  // namespace engine
