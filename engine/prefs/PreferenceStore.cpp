/*
 * Turns a value's kind into words for messages; Nothing, or a number outside the enum, gives "no
 * value".
 */
#include "engine/prefs/PreferenceStore.h"

namespace engine {

std::string_view PreferenceStore::KindName(Kind kind) {
    switch (kind) {
        case Kind::Text:
            return "a text";
        case Kind::Int:
            return "a whole number";
        case Kind::Float:
            return "a number";
        case Kind::Nothing:
            break;
    }
    return "no value";
}

}  // namespace engine
