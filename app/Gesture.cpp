/*
 * Reads a typed gesture into a Gesture. FromWords splits the text into words, takes the first as
 * the kind, works out from it how many places and whether a time may follow, and reads each place
 * as a point or a name. A failure returns nothing and leaves a message in `error`, which must be
 * empty on entry because it is tested right after the split.
 */
#include "app/Gesture.h"

#include <array>
#include <charconv>
#include <utility>
#include <vector>

namespace {
// Both lookups read this table: a kind without a row here is not found by KindNamed and gets an
// empty text from NameOf.
constexpr std::array<std::pair<std::string_view, Gesture::Kind>, 7> kKinds{{
    {"tap", Gesture::Kind::Tap},
    {"press", Gesture::Kind::Press},
    {"move", Gesture::Kind::Move},
    {"release", Gesture::Kind::Release},
    {"hold", Gesture::Kind::Hold},
    {"drag", Gesture::Kind::Drag},
    {"rub", Gesture::Kind::Rub},
}};
}  // namespace

std::optional<Gesture::Kind> Gesture::KindNamed(std::string_view name) {
    for (const auto& [known, kind] : kKinds) {
        if (known == name) return kind;
    }
    return std::nullopt;
}

std::string_view Gesture::NameOf(Kind kind) {
    for (const auto& [known, k] : kKinds) {
        if (k == kind) return known;
    }
    return {};
}

namespace {

std::vector<std::string> Words(std::string_view text, std::string& error) {
    std::vector<std::string> words;
    std::size_t i = 0;
    while (i < text.size()) {
        if (text[i] == ' ') {
            ++i;
            continue;
        }
        // Only a quote at the start of a word opens a quoted name: `drag "Folder 3" 540,960` gives
        // drag, Folder 3 and 540,960.
        if (text[i] == '"') {
            const std::size_t end = text.find('"', i + 1);
            if (end == std::string_view::npos) {
                error = "a quoted name has no closing quote";
                return {};
            }
            words.emplace_back(text.substr(i + 1, end - i - 1));
            i = end + 1;
            continue;
        }
        // For the last word find returns npos, which the minimum turns into the end of the text.
        const std::size_t end = std::min(text.find(' ', i), text.size());
        words.emplace_back(text.substr(i, end - i));
        i = end;
    }
    return words;
}

std::optional<float> Number(std::string_view text) {
    float value = 0;
    const auto [end, fault] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The number must use up the whole text, so "540px" is refused rather than read as 540.
    if (fault != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}

Gesture::Place PlaceOf(const std::string& word) {
    Gesture::Place place;
    // Both sides of the first comma must be numbers: "540,960" is a point, while "Slot,2" and
    // "1,2,3" stay names.
    if (const std::size_t comma = word.find(','); comma != std::string::npos) {
        const auto x = Number(std::string_view(word).substr(0, comma));
        const auto y = Number(std::string_view(word).substr(comma + 1));
        if (x && y) {
            place.point = engine::Vector2{*x, *y};
            return place;
        }
    }
    place.name = word;
    return place;
}

}  // namespace

std::optional<Gesture> Gesture::FromWords(std::string_view text, std::string& error) {
    std::vector<std::string> words = Words(text, error);
    if (!error.empty()) return std::nullopt;
    const auto kind = words.empty() ? std::nullopt : KindNamed(words[0]);
    if (!kind) {
        error = std::string("a gesture is one of ") + kKindNames + ", as in: gesture tap Bandage";
        return std::nullopt;
    }
    Gesture gesture;
    gesture.kind = *kind;
    std::size_t places = *kind == Kind::Drag ? 2 : (*kind == Kind::Release ? 0 : 1);
    // Release may stand alone or name one place; a third word is then too many and fails the count
    // below.
    if (*kind == Kind::Release && words.size() > 1) places = 1;
    std::size_t extra = Timed(*kind) ? 1 : 0;
    // The kind itself is one word, so drag needs 3 or 4 words, hold and rub 2 or 3, and tap, press
    // and move exactly 2.
    if (words.size() < 1 + places || words.size() > 1 + places + extra) {
        error = *kind == Kind::Drag ? "drag takes two places and a time: gesture drag \"Folder 3\" 540,960 0.5"
                                    : std::string(NameOf(*kind)) + " takes one place" +
                                          (extra ? " and a time" : "");
        return std::nullopt;
    }
    if (*kind == Kind::Drag) {
        gesture.from = PlaceOf(words[1]);
        gesture.to = PlaceOf(words[2]);
    } else if (places == 1) {
        gesture.at = PlaceOf(words[1]);
    }
    if (Timed(*kind)) {
        gesture.seconds = kDefaultSeconds;
        if (words.size() == 2 + places) {
            const auto seconds = Number(words.back());
            // Written as "not above 0" so that a NaN, which from_chars accepts, is refused too.
            if (!seconds || !(*seconds > 0) || *seconds > kMaxSeconds) {
                error = "the time is a number of seconds above 0 and up to 60";
                return std::nullopt;
            }
            gesture.seconds = *seconds;
        }
    }
    return gesture;
}
