/*
 * Keeps four separate name tables, one for each kind of handler, filled through one shared Add and
 * read through one shared Find. The same name may therefore stand for both a game and a side trip,
 * but only once within a kind. Lookups hand out pointers into the tables, which stay valid as more
 * handlers are registered because map nodes do not move.
 */
#include "shell/base/chapter/ChapterHandlers.h"

#include <utility>

#include "engine/core/Debug.h"

namespace {

// The caller says whether the handler is set, because Value may be a Game, a struct that cannot be
// tested like a function.
template <class Map, class Value>
bool Add(Map& map, const char* kind, std::string name, Value value, bool hasHandler) {
    if (name.empty() || !hasHandler) {
        engine::Debug::LogError(std::string("A ") + kind + " needs a name and a handler");
        return false;
    }
    // Checked before emplace so that a repeat is reported and returns false; the stored handler is
    // left untouched.
    if (map.contains(name)) {
        engine::Debug::LogError(std::string("The ") + kind + " \"" + name +
                                "\" is registered twice; the first one is kept");
        return false;
    }
    map.emplace(std::move(name), std::move(value));
    return true;
}

template <class Map>
const typename Map::mapped_type* Find(const Map& map, std::string_view name) {
    const auto found = map.find(name);
    return found == map.end() ? nullptr : &found->second;
}

}  // namespace

bool ChapterHandlers::AddEvent(std::string name, Event event) {
    // Tested in its own statement: inside the call, the move could empty the function before the
    // test ran.
    const bool hasHandler = static_cast<bool>(event);
    return Add(events_, "scene event", std::move(name), std::move(event), hasHandler);
}

bool ChapterHandlers::AddGame(std::string name, std::vector<std::string> operations, Build build) {
    const bool hasHandler = static_cast<bool>(build);
    return Add(games_, "game", std::move(name), Game{std::move(operations), std::move(build)},
               hasHandler);
}

bool ChapterHandlers::AddPageStyle(std::string name, PageStyle style) {
    const bool hasHandler = static_cast<bool>(style);
    return Add(styles_, "page style", std::move(name), std::move(style), hasHandler);
}

bool ChapterHandlers::AddSideTrip(std::string name, SideTrip build) {
    const bool hasHandler = static_cast<bool>(build);
    return Add(sideTrips_, "side trip", std::move(name), std::move(build), hasHandler);
}

const ChapterHandlers::Event* ChapterHandlers::FindEvent(std::string_view name) const {
    return Find(events_, name);
}

const ChapterHandlers::Game* ChapterHandlers::FindGame(std::string_view name) const {
    return Find(games_, name);
}

const ChapterHandlers::PageStyle* ChapterHandlers::FindPageStyle(std::string_view name) const {
    return Find(styles_, name);
}

const ChapterHandlers::SideTrip* ChapterHandlers::FindSideTrip(std::string_view name) const {
    return Find(sideTrips_, name);
}

std::vector<std::string> ChapterHandlers::EventNames() const {
    std::vector<std::string> names;
    names.reserve(events_.size());
    for (const auto& [name, event] : events_) names.push_back(name);
    return names;
}
