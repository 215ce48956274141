/*
 * Writes and reads dates by a regional pattern, and separately in a fixed ISO 8601 form. For
 * patterns, Tokenize cuts the text into fields and literals. FormatPattern then appends one piece
 * per token, and ParsePattern walks the same tokens while moving a position through the input. The
 * ISO functions use the same digit helpers but no tokens. Both parsers collect the parts first and
 * leave the calendar check to DateTime::FromParts.
 */
#include "engine/time/DateTimeFormat.h"

#include <cstdint>
#include <vector>

namespace engine {

namespace {

enum class Field { Literal, Day, Month, Year, Hour12, Hour24, Minute, Second, Designator };

// The text is a view into the pattern, so the pattern must outlive its tokens.
struct Token {
    Field field;
    bool padded;            // two-digit form (dd, MM, hh, HH, mm, ss)
    std::string_view text;  // the literal text, for Field::Literal
};

// The length of the whole run decides: M and MM are months, while MMM is literal text, as is yy.
Field FieldOf(char letter, std::size_t length) {
    const bool oneOrTwo = length == 1 || length == 2;
    switch (letter) {
        case 'd':
            return oneOrTwo ? Field::Day : Field::Literal;
        case 'M':
            return oneOrTwo ? Field::Month : Field::Literal;
        case 'h':
            return oneOrTwo ? Field::Hour12 : Field::Literal;
        case 'H':
            return oneOrTwo ? Field::Hour24 : Field::Literal;
        case 'm':
            return oneOrTwo ? Field::Minute : Field::Literal;
        case 's':
            return oneOrTwo ? Field::Second : Field::Literal;
        case 'y':
            return length == 4 ? Field::Year : Field::Literal;
        case 't':
            return length == 2 ? Field::Designator : Field::Literal;
        default:
            return Field::Literal;
    }
}

// "h:mm:ss tt" becomes seven tokens: Hour12, ":", Minute, ":", Second, " " and Designator.
// Neighbouring literal runs merge into one token.
std::vector<Token> Tokenize(std::string_view pattern) {
    std::vector<Token> tokens;
    std::size_t i = 0;
    while (i < pattern.size()) {
        std::size_t end = i + 1;
        while (end < pattern.size() && pattern[end] == pattern[i]) ++end;
        const std::string_view run = pattern.substr(i, end - i);
        const Field field = FieldOf(pattern[i], run.size());
        if (field == Field::Literal && !tokens.empty() && tokens.back().field == Field::Literal) {
            // Runs are contiguous in the pattern, so the literal just grows.
            const std::string_view previous = tokens.back().text;
            tokens.back().text = std::string_view(previous.data(), previous.size() + run.size());
        } else {
            // Two-character literals get the padded flag too, which has no effect because padding
            // is used just for numeric fields.
            tokens.push_back(Token{field, run.size() == 2, run});
        }
        i = end;
    }
    return tokens;
}

// minDigits is a lower bound and never cuts: 7 with 2 gives "07", 12 with 1 gives "12".
void AppendNumber(std::string& out, int value, int minDigits) {
    const std::string digits = std::to_string(value);
    for (int pad = minDigits - static_cast<int>(digits.size()); pad > 0; --pad) out += '0';
    out += digits;
}

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

// Other bytes pass through unchanged, so UTF-8 designators are compared byte for byte.
char LowerAscii(char c) {
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c + 32) : c;
}

bool StartsWithIgnoringAsciiCase(std::string_view text, std::string_view prefix) {
    if (prefix.size() > text.size()) return false;
    for (std::size_t i = 0; i < prefix.size(); ++i) {
        if (LowerAscii(text[i]) != LowerAscii(prefix[i])) return false;
    }
    return true;
}

// Reads between minDigits and maxDigits digits (as many as there are) at `pos`.
std::optional<int> ReadNumber(std::string_view text, std::size_t& pos, int minDigits,
                              int maxDigits) {
    // On failure pos may already have moved past some digits, so callers give up instead of trying
    // again. They ask for at most four digits, which keeps the value far inside int.
    int value = 0;
    int count = 0;
    while (count < maxDigits && pos < text.size() && IsDigit(text[pos])) {
        value = value * 10 + (text[pos] - '0');
        ++pos;
        ++count;
    }
    if (count < minDigits) return std::nullopt;
    return value;
}

bool ReadLiteral(std::string_view text, std::size_t& pos, char expected) {
    if (pos >= text.size() || text[pos] != expected) return false;
    ++pos;
    return true;
}

}  // namespace

std::string FormatPattern(const DateTime& value, std::string_view pattern,
                          const RegionalFormat& format) {
    std::string out;
    const int hour = value.Hour();
    for (const Token& token : Tokenize(pattern)) {
        const int digits = token.padded ? 2 : 1;
        switch (token.field) {
            case Field::Literal:
                out += token.text;
                break;
            case Field::Day:
                AppendNumber(out, value.Day(), digits);
                break;
            case Field::Month:
                AppendNumber(out, value.Month(), digits);
                break;
            case Field::Year:
                AppendNumber(out, value.Year(), 4);
                break;
            case Field::Hour12:
                // Hours 0 and 12 are both written as 12, and 13 as 1.
                AppendNumber(out, hour % 12 == 0 ? 12 : hour % 12, digits);
                break;
            case Field::Hour24:
                AppendNumber(out, hour, digits);
                break;
            case Field::Minute:
                AppendNumber(out, value.Minute(), digits);
                break;
            case Field::Second:
                AppendNumber(out, value.Second(), digits);
                break;
            case Field::Designator:
                // Noon already counts as PM, midnight as AM.
                out += hour < 12 ? format.AmDesignator() : format.PmDesignator();
                break;
        }
    }
    return out;
}

std::optional<DateTime> ParsePattern(std::string_view text, std::string_view pattern,
                                     const RegionalFormat& format) {
    int year = 1;
    int month = 1;
    int day = 1;
    int hour = 0;
    int minute = 0;
    int second = 0;
    // Kept apart until the end, because the designator that completes it may come before or after
    // it in the pattern.
    std::optional<int> hour12;
    bool pm = false;

    std::size_t pos = 0;
    for (const Token& token : Tokenize(pattern)) {
        std::optional<int> number;
        switch (token.field) {
            case Field::Literal:
                // pos never passes the end of the text, so substr cannot throw. A remainder that
                // is too short simply compares unequal.
                if (text.substr(pos, token.text.size()) != token.text) return std::nullopt;
                pos += token.text.size();
                continue;
            case Field::Designator: {
                // The longer designator first, so one that prefixes the other cannot shadow it.
                const std::string& am = format.AmDesignator();
                const std::string& pmText = format.PmDesignator();
                // With equal lengths PM is tried first. pmFirst also tells below which of the two
                // designators was matched.
                const bool pmFirst = pmText.size() >= am.size();
                const std::string& first = pmFirst ? pmText : am;
                const std::string& other = pmFirst ? am : pmText;
                const std::string_view rest = text.substr(pos);
                auto matches = [&](const std::string& designator) {
                    // An empty designator would match at any position, so it is left to the last
                    // branch.
                    return !designator.empty() && StartsWithIgnoringAsciiCase(rest, designator);
                };
                if (matches(first)) {
                    pm = pmFirst;
                    pos += first.size();
                } else if (matches(other)) {
                    pm = !pmFirst;
                    pos += other.size();
                } else if (am.empty() || pmText.empty()) {
                    // Reached when the non-empty designator was not found, so the empty one is
                    // meant: PM if AM has text, otherwise AM. With both empty the result is AM.
                    pm = !am.empty();  // an empty designator is written as nothing
                } else {
                    return std::nullopt;
                }
                continue;
            }
            case Field::Year:
                number = ReadNumber(text, pos, 4, 4);
                break;
            default:
                // Takes a second digit whenever there is one, so the pattern "dM" reads "123" as
                // day 12, month 3.
                number = ReadNumber(text, pos, 1, 2);
                break;
        }
        if (!number) return std::nullopt;
        // Values are stored unchecked here. If a field occurs twice, the later one wins.
        switch (token.field) {
            case Field::Day:
                day = *number;
                break;
            case Field::Month:
                month = *number;
                break;
            case Field::Year:
                year = *number;
                break;
            case Field::Hour12:
                hour12 = *number;
                break;
            case Field::Hour24:
                hour = *number;
                break;
            case Field::Minute:
                minute = *number;
                break;
            case Field::Second:
                second = *number;
                break;
            case Field::Literal:
            case Field::Designator:
                break;
        }
    }
    // Text left over after the last token is a mismatch.
    if (pos != text.size()) return std::nullopt;
    if (hour12) {
        // Must come before the modulo, which would turn 13 into a valid 1 that FromParts cannot
        // reject.
        if (*hour12 < 1 || *hour12 > 12) return std::nullopt;
        // 12 AM gives 0, 12 PM gives 12 and 1 PM gives 13. A 12-hour field replaces the value of
        // an HH field in the same pattern, and without a designator it reads as AM.
        hour = *hour12 % 12 + (pm ? 12 : 0);
    }
    return DateTime::FromParts(year, month, day, hour, minute, second);
}

std::string FormatGeneral(const DateTime& value, const RegionalFormat& format) {
    // The joined pattern is a temporary that lives until the call returns, which is long enough
    // for the tokens that point into it. ParseGeneral must build the same string to read this text
    // back.
    return FormatPattern(value, format.ShortDatePattern() + " " + format.LongTimePattern(), format);
}

std::optional<DateTime> ParseGeneral(std::string_view text, const RegionalFormat& format) {
    return ParsePattern(text, format.ShortDatePattern() + " " + format.LongTimePattern(), format);
}

// Takes no RegionalFormat, so the text is the same on a device with any regional setting.
std::string FormatIso8601(const DateTime& value) {
    std::string out;
    AppendNumber(out, value.Year(), 4);
    out += '-';
    AppendNumber(out, value.Month(), 2);
    out += '-';
    AppendNumber(out, value.Day(), 2);
    out += 'T';
    AppendNumber(out, value.Hour(), 2);
    out += ':';
    AppendNumber(out, value.Minute(), 2);
    out += ':';
    AppendNumber(out, value.Second(), 2);
    return out;
}

// Field widths are strict here, unlike in ParsePattern: "2026-1-5" fails because month and day
// need two digits.
std::optional<DateTime> ParseIso8601(std::string_view text) {
    std::size_t pos = 0;
    const std::optional<int> year = ReadNumber(text, pos, 4, 4);
    if (!year || !ReadLiteral(text, pos, '-')) return std::nullopt;
    const std::optional<int> month = ReadNumber(text, pos, 2, 2);
    if (!month || !ReadLiteral(text, pos, '-')) return std::nullopt;
    const std::optional<int> day = ReadNumber(text, pos, 2, 2);
    if (!day) return std::nullopt;
    // A date alone means midnight.
    if (pos == text.size()) return DateTime::FromParts(*year, *month, *day);

    // There is at least one more character, since the end of the text was handled above. A zone
    // directly after the date fails here, as it is accepted only after a time.
    if (text[pos] != 'T' && text[pos] != ' ') return std::nullopt;
    ++pos;
    const std::optional<int> hour = ReadNumber(text, pos, 2, 2);
    if (!hour || !ReadLiteral(text, pos, ':')) return std::nullopt;
    const std::optional<int> minute = ReadNumber(text, pos, 2, 2);
    if (!minute) return std::nullopt;
    int second = 0;
    std::int64_t fractionTicks = 0;
    if (pos < text.size() && text[pos] == ':') {
        ++pos;
        const std::optional<int> seconds = ReadNumber(text, pos, 2, 2);
        if (!seconds) return std::nullopt;
        second = *seconds;
        if (pos < text.size() && (text[pos] == '.' || text[pos] == ',')) {
            ++pos;
            const std::size_t start = pos;
            // The first digit is worth 1,000,000 ticks, the seventh 1 tick and later ones 0. So
            // ".25" gives 2,000,000 + 500,000 = 2,500,000 ticks, and a long fraction cannot
            // overflow.
            std::int64_t scale = TimeSpan::kTicksPerSecond;
            while (pos < text.size() && IsDigit(text[pos])) {
                scale /= 10;
                fractionTicks += (text[pos] - '0') * scale;
                ++pos;
            }
            // A separator with no digit after it is rejected.
            if (pos == start) return std::nullopt;
        }
    }
    if (pos < text.size()) {
        if (text[pos] == 'Z') {
            ++pos;
        } else if (text[pos] == '+' || text[pos] == '-') {
            ++pos;
            const std::optional<int> offsetHours = ReadNumber(text, pos, 2, 2);
            if (!offsetHours || !ReadLiteral(text, pos, ':')) return std::nullopt;
            const std::optional<int> offsetMinutes = ReadNumber(text, pos, 2, 2);
            if (!offsetMinutes || *offsetHours > 14 || *offsetMinutes > 59) return std::nullopt;
        } else {
            return std::nullopt;
        }
    }
    if (pos != text.size()) return std::nullopt;
    const std::optional<DateTime> whole =
        DateTime::FromParts(*year, *month, *day, *hour, *minute, second);
    if (!whole) return std::nullopt;
    // Added afterwards because FromParts takes whole seconds. The fraction stays below one second,
    // so it changes no other part.
    return *whole + TimeSpan::FromTicks(fractionTicks);
}

}  // namespace engine
