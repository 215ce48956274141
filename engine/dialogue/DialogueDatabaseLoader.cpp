/*
 * Builds a DialogueDatabase from JSON texts in two stages, collecting problems instead of stopping
 * at the first. Each added text is parsed and walked by a FileReader, which appends what it
 * accepts to the loader's database and notes in Pending what cannot be settled yet. Finish then
 * runs Resolve, which fills in inherited actors and turns link ids into pointers once the texts
 * are all in. Translations, links and fields are recorded as positions first and become views when
 * their block has stopped growing. One reported problem is enough for Finish to return errors and
 * no database.
 */
#include "engine/dialogue/DialogueDatabaseLoader.h"

#include <algorithm>
#include <array>
#include <limits>
#include <optional>
#include <span>
#include <unordered_map>
#include <utility>

#include "engine/core/Debug.h"
#include "engine/json/JsonAsset.h"
#include "engine/json/JsonDocument.h"

namespace engine {

namespace {

// A text read into a block that may still move: its default and where its translations are.
struct PendingText {
    // A view of the file's text, so unlike the translations it does not depend on the block
    // staying where it is.
    std::string_view defaultText;
    std::size_t begin = 0;
    std::size_t count = 0;

    // Call this once `block` has its final content: the result views the block's elements, and a
    // later push_back or erase could leave it dangling. A text without translations has count 0
    // and gives an empty span.
    LocalizedText In(const std::vector<Translation>& block) const {
        return LocalizedText(defaultText, std::span(block).subspan(begin, count));
    }
};

}  // namespace

// What an entry left to defaults that depend on other files (its actor may be defined anywhere).
struct DialogueDatabaseLoader::Pending {
    // Refers to its conversation and entry by position, not by pointer, because the vectors
    // holding them still grow while files are read.
    struct Entry {
        std::size_t conversation = 0;
        std::size_t entry = 0;
        // Its links in the conversation's `links`.
        std::size_t linksBegin = 0;
        std::size_t linksCount = 0;
        // Its texts with their translations in the conversation's `translations`, its fields
        // in its `fields`.
        PendingText text;
        PendingText menuText;
        std::size_t fieldsBegin = 0;
        std::size_t fieldsCount = 0;
        // Empty means the file gave no value, which is different from any id or from false:
        // Resolve then falls back to the conversation's actors and to the actor's own player flag.
        std::optional<int> actor;
        std::optional<int> conversant;
        std::optional<bool> player;
    };
    struct ConversationActors {
        std::optional<int> actor;
        std::optional<int> conversant;
    };

    std::vector<Entry> entries;
    // Runs parallel to the database's conversations: ReadConversation appends to both together,
    // and Resolve reads both with the same index.
    std::vector<ConversationActors> conversations;
    // The file that first defined each actor id, named in the message when a second definition
    // turns up. It belongs to the loader, so duplicates are found across files as well as within
    // one.
    std::unordered_map<int, std::string> actorOrigins;
    std::unordered_map<std::string, std::string> variableOrigins;
};

namespace {

using Value = JsonDocument::Value;

std::string Quoted(std::string_view text) {
    return '"' + std::string(text) + '"';
}

// Gives for example: conversation 7 "Intro", or just conversation 7 while the title is still
// empty.
std::string ConversationName(const Conversation& conversation) {
    return "conversation " + std::to_string(conversation.id) +
           (conversation.title.empty() ? "" : " " + Quoted(conversation.title));
}

// Where a problem is, spelled out only when there is one.
struct Location {
    Location() = default;
    explicit Location(std::string text) : label(std::move(text)) {}
    explicit Location(const Conversation& owner, std::optional<int> entry = std::nullopt)
        : conversation(&owner), entryId(entry) {}

    std::string label;
    // Not owned. The text is built when Describe is called, so a Location made before the title
    // was read still shows the title in later messages. It must not outlive the conversation.
    const Conversation* conversation = nullptr;
    std::optional<int> entryId;

    std::string Describe() const {
        if (conversation == nullptr) return label;
        std::string text = ConversationName(*conversation);
        if (entryId) text += ", entry " + std::to_string(*entryId);
        return text;
    }
};

// Checks the range before narrowing, so 2147483648 gives nothing where int has 32 bits, instead of
// a wrapped negative id. Fractions and other kinds of value give nothing too.
std::optional<int> AsInt(const Value& value) {
    if (!value.IsInteger()) return std::nullopt;
    const std::int64_t number = value.AsInteger();
    if (number < std::numeric_limits<int>::min() || number > std::numeric_limits<int>::max()) {
        return std::nullopt;
    }
    return static_cast<int>(number);
}

// The first member of `object` named each of `keys`, found in one pass over its members
// (missing where there is none).
template <std::size_t N>
std::array<Value, N> FindEach(const Value& object, const std::array<std::string_view, N>& keys) {
    // A repeated member keeps its first value, because a slot already filled is skipped. One pass
    // replaces a search of the object for each key.
    std::array<Value, N> found;
    for (std::size_t i = 0; i < object.size(); ++i) {
        const std::string_view key = object.KeyAt(i);
        for (std::size_t k = 0; k < N; ++k) {
            if (key == keys[k] && !found[k].Exists()) {
                found[k] = object[i];
                break;
            }
        }
    }
    return found;
}

// The members an entry can have, in the order they are read.
enum EntryMember : std::size_t {
    // These values index both kEntryKeys and the array FindEach returns, so a new member needs its
    // name at the same place in kEntryKeys and must come before kEntryMemberCount.
    kEntryId,
    kEntryActor,
    kEntryConversant,
    kEntryPlayer,
    kEntryText,
    kEntryMenuText,
    kEntryFields,
    kEntryLinks,
    kEntryEvents,
    kEntryScript,
    kEntryButtonPosition,
    kEntryMemberCount,
};
constexpr std::array<std::string_view, kEntryMemberCount> kEntryKeys = {
    "id",     "actor", "conversant", "player", "text",          "menuText",
    "fields", "links", "events",     "script", "buttonPosition"};

// Conditions or scripts compiled once for each distinct text of a file (content repeats them;
// the compiled code is shared), each with the error of its compilation when it failed.
template <class Code>
class CompiledTexts {
public:
    struct Compiled {
        std::optional<Code> code;
        std::string error;
    };

    // `source` must stay while the cache is used (a view of the file's text).
    const Compiled& Get(std::string_view source) {
        // A failed compilation is kept as well, with `code` empty, so a bad text used by ten links
        // is compiled once but reported ten times. The returned reference survives later calls,
        // since an unordered_map does not move its elements when it rehashes.
        auto [at, added] = bySource_.try_emplace(source);
        if (added) at->second.code = Code::Compile(source, at->second.error);
        return at->second;
    }

private:
    std::unordered_map<std::string_view, Compiled> bySource_;
};

const char* KindName(JsonDocument::Kind kind) {
    switch (kind) {
        case JsonDocument::Kind::Object:
            return "an object";
        case JsonDocument::Kind::Array:
            return "an array";
        case JsonDocument::Kind::String:
            return "a string";
        case JsonDocument::Kind::Bool:
            return "true or false";
        case JsonDocument::Kind::Number:
            // Says integer because Checked accepts nothing but integers when it is asked for a
            // Number.
            return "an integer";
        case JsonDocument::Kind::Null:
            break;
    }
    return "null";
}

}  // namespace

// Reads one parsed file into the database being built.
class DialogueDatabaseLoader::FileReader {
public:
    // The references are to the loader's own state, so readers of successive files add to the same
    // database and see what earlier files defined. The compiled texts, in contrast, belong to one
    // reader and go away with it.
    FileReader(DialogueDatabaseLoader& loader, std::string origin)
        : database_(loader.database_),
          pending_(*loader.pending_),
          loader_(loader),
          origin_(std::move(origin)) {}

    // The order of the three sections carries no meaning: a conversation may name actors from a
    // file read later, since references between them wait for Resolve.
    void Read(const Value& root) {
        if (!root.IsObject()) {
            Error(Location(), "the file must hold a JSON object");
            return;
        }
        const Location top;
        if (Value variables = Member(root, "variables", JsonDocument::Kind::Object, top);
            variables.Exists()) {
            ReadVariables(variables);
        }
        if (Value actors = Member(root, "actors", JsonDocument::Kind::Array, top);
            actors.Exists()) {
            for (std::size_t i = 0; i < actors.size(); ++i) ReadActor(actors[i], i);
        }
        if (Value conversations = Member(root, "conversations", JsonDocument::Kind::Array, top);
            conversations.Exists()) {
            for (std::size_t i = 0; i < conversations.size(); ++i) {
                ReadConversation(conversations[i], i);
            }
        }
    }

private:
    // Puts the file in front of the place, as in: a.json: conversation 7 "Intro", entry 3:
    // duplicate entry id. A problem of the file as a whole has an empty place, and then the
    // separator is left out.
    void Error(const Location& where, const std::string& message) {
        const std::string place = where.Describe();
        loader_.Report(origin_ + (place.empty() ? "" : ": " + place), message);
    }

    // The member `key` when present (and not null) and of the kind asked for; a member of
    // another kind is an error and reads as missing.
    Value Member(const Value& object, std::string_view key, JsonDocument::Kind kind,
                 const Location& where) {
        return Checked(object.Find(key), key, kind, where);
    }

    // Member's check of the value found for `key`.
    Value Checked(const Value& value, std::string_view key, JsonDocument::Kind kind,
                  const Location& where) {
        // Null is treated as absent, without an error, so content can blank out an optional
        // member.
        if (!value.Exists() || value.IsNull()) return {};
        const bool matches =
            kind == JsonDocument::Kind::Number ? value.IsInteger() : value.kind() == kind;
        if (!matches) {
            Error(where, Quoted(key) + " must be " + KindName(kind));
            return {};
        }
        return value;
    }

    // Nothing is returned both for an absent member and for a bad one; in the second case the
    // error has been reported already, so callers need not report it again.
    std::optional<int> IntMember(const Value& object, std::string_view key, const Location& where) {
        return CheckedInt(object.Find(key), key, where);
    }

    std::optional<int> CheckedInt(const Value& found, std::string_view key, const Location& where) {
        Value value = Checked(found, key, JsonDocument::Kind::Number, where);
        if (!value.Exists()) return std::nullopt;
        auto number = AsInt(value);
        // Reached with an integer that does not fit an int; other kinds were turned away by
        // Checked with their own message.
        if (!number) Error(where, Quoted(key) + " is out of range");
        return number;
    }

    // A required integer id; a missing one is reported as `missing`.
    std::optional<int> Id(const Value& object, const Location& where) {
        if (!object.Find("id").Exists()) {
            Error(where, "has no \"id\"");
            return std::nullopt;
        }
        return IntMember(object, "id", where);
    }

    // The text of member `key`, found as `value`, its translations appended to `block`.
    bool ReadText(const Value& value, std::string_view key, PendingText& text,
                  std::vector<Translation>& block, const Location& where) {
        // Set before any return, so even an absent text has a valid position for the empty span
        // that In makes of it.
        text.begin = block.size();
        if (!value.Exists() || value.IsNull()) return true;
        if (value.IsString()) {
            text.defaultText = value.Text();
            return true;
        }
        if (!value.IsObject()) {
            Error(where, Quoted(key) + " must be a string or an object of translations");
            return false;
        }
        // Example: with 4 translations already in the block, a value with "default" "Hi", "de"
        // "Hallo" and "fr" "Salut" gets begin 4, count 2 and the default text "Hi". The default is
        // not a translation and takes no place in the block.
        for (std::size_t i = 0; i < value.size(); ++i) {
            const std::string_view language = value.KeyAt(i);
            const Value translation = value[i];
            if (!translation.IsString()) {
                Error(where,
                      Quoted(key) + ": the text for " + Quoted(language) + " must be a string");
                return false;
            }
            if (language == "default") {
                text.defaultText = translation.Text();
            } else {
                SetTranslation(block, text.begin, language, translation.Text());
            }
        }
        // Counted from the block's size at the end, not while looping, because SetTranslation may
        // replace or erase an element instead of adding one.
        text.count = block.size() - text.begin;
        return true;
    }

    // A repeated language keeps its last text; an empty text leaves the language out.
    static void SetTranslation(std::vector<Translation>& block, std::size_t begin,
                               std::string_view language, std::string_view text) {
        // The search starts at this text's own first translation; starting at the block's
        // beginning would overwrite the same language of an earlier text.
        const auto first = block.begin() + static_cast<std::ptrdiff_t>(begin);
        const auto same = std::find_if(first, block.end(), [&](const Translation& translation) {
            return translation.language == language;
        });
        if (same == block.end()) {
            if (!text.empty()) block.push_back({language, text});
        } else if (text.empty()) {
            // The text being read is the last in the block, so erasing shifts none of the
            // translations that belong to earlier texts.
            block.erase(same);
        } else {
            same->text = text;
        }
    }

    void ReadVariables(const Value& variables) {
        for (std::size_t i = 0; i < variables.size(); ++i) {
            const std::string name(variables.KeyAt(i));
            const Value value = variables[i];
            const Location where("variable " + Quoted(name));
            DialogueValue initial;
            if (value.IsBool()) {
                initial = value.AsBool();
            } else if (value.IsNumber()) {
                initial = value.AsNumber();
            } else if (value.IsString()) {
                initial = std::string(value.Text());
            } else {
                // Skips the variable before its name is recorded, so a bad definition does not
                // make a later good one count as a duplicate.
                Error(where, "must be true, false, a number or a string");
                continue;
            }
            // The first definition wins: a second one is reported with the file of the first, and
            // the value already stored is left alone.
            auto [first, added] = pending_.variableOrigins.emplace(name, origin_);
            if (!added) {
                Error(where, "defined twice (first in " + first->second + ")");
                continue;
            }
            database_.initialVariables_.Set(name, std::move(initial));
        }
    }

    void ReadActor(const Value& json, std::size_t index) {
        // Counts from 1 and serves until the id is known; from then on messages name the actor by
        // its id.
        const Location unnamed("actor #" + std::to_string(index + 1));
        if (!json.IsObject()) {
            Error(unnamed, "must be an object");
            return;
        }
        const auto id = Id(json, unnamed);
        if (!id) return;
        Actor actor;
        actor.id = *id;
        const Location where("actor " + std::to_string(actor.id));
        PendingText name;
        // Problems are gathered in `ok` instead of returning at once, so one load can report
        // several faults of the same actor.
        bool ok = ReadText(json.Find("name"), "name", name, actor.translations, where);
        if (ok && name.defaultText.empty()) {
            // The default text of the name is also the key for lookups, so translations alone do
            // not make a name.
            Error(where, "has no \"name\"");
            ok = false;
        }
        if (Value player = Member(json, "player", JsonDocument::Kind::Bool, where);
            player.Exists()) {
            actor.isPlayer = player.AsBool();
        }
        std::vector<PendingText> fieldValues;
        if (Value fields = Member(json, "fields", JsonDocument::Kind::Array, where);
            fields.Exists()) {
            for (std::size_t i = 0; i < fields.size(); ++i) {
                const Value field = fields[i];
                const Value title = field.Find("title");
                if (!title.IsString()) {
                    Error(where, "each field needs a string \"title\"");
                    ok = false;
                    // Leaves out both the field and its pending value. The two lists must stay the
                    // same length, because they are paired by index once all the fields are read.
                    continue;
                }
                Actor::LocalizedField read;
                read.title = title.Text();
                const Location fieldWhere(where.label + ", field " + Quoted(read.title));
                // ReadText stands before `ok` in the condition on purpose: the other way round, an
                // earlier problem would short-circuit it and hide the problems of this field.
                ok = ReadText(field.Find("value"), "value", fieldValues.emplace_back(),
                              actor.translations, fieldWhere) &&
                     ok;
                actor.fields.push_back(read);
            }
        }
        // A rejected actor leaves before its id and name are recorded, so it causes no duplicate
        // errors for others. Resolve will treat its id as unknown.
        if (!ok) return;
        // The translations are all read, so they stay where they are now.
        actor.name = name.In(actor.translations);
        for (std::size_t i = 0; i < fieldValues.size(); ++i) {
            actor.fields[i].value = fieldValues[i].In(actor.translations);
        }
        auto [first, added] = pending_.actorOrigins.emplace(actor.id, origin_);
        if (!added) {
            Error(where, "duplicate actor id (first in " + first->second + ")");
            return;
        }
        // The index the actor will have after the push_back below; both maps store it, so nothing
        // may be added to `actors_` in between.
        const std::size_t position = database_.actors_.size();
        if (!database_.actorsByKey_.emplace(actor.Key(), position).second) {
            Error(where, "duplicate actor name " + Quoted(actor.Key()));
            return;
        }
        database_.actorsById_.emplace(actor.id, position);
        // The name and field values view the buffer of actor.translations. Moving a vector hands
        // its buffer over and keeps such views valid; a copy would have a buffer of its own.
        database_.actors_.push_back(std::move(actor));
    }

    void ReadConversation(const Value& json, std::size_t index) {
        const Location unnamed("conversation #" + std::to_string(index + 1));
        if (!json.IsObject()) {
            Error(unnamed, "must be an object");
            return;
        }
        const auto id = Id(json, unnamed);
        if (!id) return;
        Conversation conversation;
        conversation.id = *id;
        conversation.origin = origin_;
        // Made before the title is read, but it points at the conversation, so errors further down
        // include the title.
        const Location where(conversation);
        if (Value title = Member(json, "title", JsonDocument::Kind::String, where);
            title.Exists()) {
            conversation.title = std::string(title.Text());
        }
        if (conversation.title.empty()) {
            Error(where, "has no \"title\"");
            return;
        }
        // Works during loading because each accepted conversation enters the id and title maps
        // right away. Checking here, before the entries are read, also avoids a flood of errors
        // from a conversation that is rejected anyway.
        if (const Conversation* first = database_.FindConversation(conversation.id)) {
            Error(where, "duplicate conversation id (first in " + first->origin + ")");
            return;
        }
        if (const Conversation* first = database_.FindConversation(conversation.title)) {
            Error(where, "duplicate conversation title (first in " + first->origin + ")");
            return;
        }
        // Kept as read, without checking that the actors exist, since the file defining them may
        // come later.
        Pending::ConversationActors actors{IntMember(json, "actor", where),
                                           IntMember(json, "conversant", where)};
        const Value entries = Member(json, "entries", JsonDocument::Kind::Array, where);
        // An absent list and an empty one end here alike. Resolve depends on this when it takes
        // the first entry of each conversation.
        if (entries.size() == 0) {
            Error(where, "has no entries");
            return;
        }
        // The position this conversation gets if it is accepted. The pending entries carry it, and
        // it stays right because nothing else is added to `conversations_` until the end of this
        // method.
        const std::size_t conversationIndex = database_.conversations_.size();
        conversation.entries.reserve(entries.size());
        conversation.entryIndex.reserve(entries.size());
        std::vector<Pending::Entry> pendingEntries;
        pendingEntries.reserve(entries.size());
        bool ok = true;
        for (std::size_t i = 0; i < entries.size(); ++i) {
            // ReadEntry is called first so that the remaining entries are still read, and their
            // problems reported, after one has failed.
            ok = ReadEntry(entries[i], i, conversation, conversationIndex, pendingEntries) && ok;
        }
        // One failed entry rejects the whole conversation; its pending entries are local until now
        // and are dropped with it.
        if (!ok) return;
        // The blocks are all read, so they stay where they are now.
        for (const Pending::Entry& pending : pendingEntries) {
            DialogueEntry& entry = conversation.entries[pending.entry];
            // The entries share one block of links. If the first entry has 2 links and the second
            // 3, the second gets linksBegin 2 and linksCount 3. A span made while links were still
            // being appended could dangle after a regrowth.
            entry.links =
                std::span(conversation.links).subspan(pending.linksBegin, pending.linksCount);
            entry.text = pending.text.In(conversation.translations);
            entry.menuText = pending.menuText.In(conversation.translations);
            entry.fields =
                std::span(conversation.fields).subspan(pending.fieldsBegin, pending.fieldsCount);
        }
        database_.conversationsById_.emplace(conversation.id, conversationIndex);
        database_.conversationsByTitle_.emplace(conversation.title, conversationIndex);
        // Must come after both maps are filled, as they read the id and title that are moved away
        // here. The move hands over the vectors' buffers, which the entries' spans point into.
        database_.conversations_.push_back(std::move(conversation));
        pending_.conversations.push_back(actors);
        pending_.entries.insert(pending_.entries.end(), pendingEntries.begin(),
                                pendingEntries.end());
    }

    bool ReadEntry(const Value& json, std::size_t index, Conversation& conversation,
                   std::size_t conversationIndex, std::vector<Pending::Entry>& pendingEntries) {
        const Location owner(conversation);
        if (!json.IsObject()) {
            Error(owner, "entry #" + std::to_string(index + 1) + " must be an object");
            return false;
        }
        // Absent members are left as missing values, so the code below can treat each optional
        // member the same way.
        const std::array<Value, kEntryMemberCount> members = FindEach(json, kEntryKeys);
        if (!members[kEntryId].Exists()) {
            Error(owner, "entry #" + std::to_string(index + 1) + " has no \"id\"");
            return false;
        }
        const auto id = CheckedInt(members[kEntryId], "id", owner);
        if (!id) return false;
        const Location where(conversation, *id);
        // Gives the place in the index where this id is or belongs. If that place holds the id
        // already, the entry is a duplicate; otherwise the same iterator is the insertion point
        // used at the end, so `entryIndex` must not change in between.
        const auto indexAt = conversation.EntryIndexAt(*id);
        if (indexAt != conversation.entryIndex.end() && indexAt->first == *id) {
            Error(where, "duplicate entry id");
            return false;
        }
        const std::size_t position = conversation.entries.size();
        // From here on the entry exists in the conversation, so the method no longer returns
        // early: it reads on and collects problems in `ok`. The reference stays good because no
        // other entry is added during this call.
        DialogueEntry& entry = conversation.entries.emplace_back();
        entry.id = *id;
        entry.conversationId = conversation.id;
        const auto member = [&](EntryMember which, JsonDocument::Kind kind) {
            return Checked(members[which], kEntryKeys[which], kind, where);
        };
        const auto intMember = [&](EntryMember which) {
            return CheckedInt(members[which], kEntryKeys[which], where);
        };
        Pending::Entry pending;
        pending.conversation = conversationIndex;
        pending.entry = position;
        // Positions are taken before reading and counts after it, so what lies between is exactly
        // what this entry added to the shared block.
        pending.linksBegin = conversation.links.size();
        // A bad value here does not clear `ok`, but its reported error still keeps Finish from
        // handing out a database.
        pending.actor = intMember(kEntryActor);
        pending.conversant = intMember(kEntryConversant);
        if (Value player = member(kEntryPlayer, JsonDocument::Kind::Bool); player.Exists()) {
            pending.player = player.AsBool();
        }
        bool ok = ReadText(members[kEntryText], "text", pending.text, conversation.translations,
                           where);
        // Shares the translations block with the text above, directly behind it, with its own
        // begin and count.
        ok = ReadText(members[kEntryMenuText], "menuText", pending.menuText,
                      conversation.translations, where) &&
             ok;
        pending.fieldsBegin = conversation.fields.size();
        ok = ReadFields(member(kEntryFields, JsonDocument::Kind::Array), conversation.fields,
                        where) &&
             ok;
        pending.fieldsCount = conversation.fields.size() - pending.fieldsBegin;
        ok = ReadLinks(member(kEntryLinks, JsonDocument::Kind::Array), conversation.links, where) &&
             ok;
        pending.linksCount = conversation.links.size() - pending.linksBegin;
        ok = ReadEvents(member(kEntryEvents, JsonDocument::Kind::Array), entry, where) && ok;
        if (Value script = member(kEntryScript, JsonDocument::Kind::String); script.Exists()) {
            const auto& compiled = scripts_.Get(script.Text());
            if (compiled.code) {
                // Takes a copy of the cached result, as other entries of the file may use the same
                // script text.
                entry.script = *compiled.code;
            } else {
                Error(where, "bad script: " + compiled.error);
                ok = false;
            }
        }
        if (auto button = intMember(kEntryButtonPosition)) {
            // Zero is allowed; an absent position leaves the entry's default as it is.
            if (*button < 0) {
                Error(where, "\"buttonPosition\" must not be negative");
                ok = false;
            }
            entry.buttonPosition = *button;
        }
        // Done even when `ok` is false, so that a later entry with the same id is still reported
        // as a duplicate.
        conversation.entryIndex.emplace(indexAt, entry.id, position);
        pendingEntries.push_back(pending);
        return ok;
    }

    bool ReadFields(const Value& fields, std::vector<Field>& into, const Location& where) {
        for (std::size_t i = 0; i < fields.size(); ++i) {
            const Value field = fields[i];
            const Value title = field.Find("title");
            if (!title.IsString()) {
                Error(where, "each field needs a string \"title\"");
                return false;
            }
            Field read{title.Text(), {}};
            const Value value = field.Find("value");
            if (value.IsString() || value.IsNumber() || value.IsBool()) {
                // Numbers and booleans are accepted and kept by their text, so the field's value
                // is a string view whatever was written. Null or no value leaves it empty; an
                // object or array is an error.
                read.value = value.Text();
            } else if (value.Exists() && !value.IsNull()) {
                Error(where, "field " + Quoted(read.title) + " must have a text value");
                return false;
            }
            into.push_back(read);
        }
        return true;
    }

    bool ReadLinks(const Value& links, std::vector<DialogueLink>& into, const Location& where) {
        for (std::size_t i = 0; i < links.size(); ++i) {
            const Value link = links[i];
            // Two forms are accepted: a bare id such as 12, or an object such as {"to": 12} that
            // can also carry a condition. A missing "to" fails in AsInt just like a value that is
            // no integer.
            const Value to = link.IsObject() ? link.Find("to") : link;
            const auto destination = AsInt(to);
            if (!destination) {
                Error(where, "a link must be an entry id or an object with \"to\"");
                return false;
            }
            DialogueLink read;
            // Just the id for now. The destination may be an entry further down the list, so
            // Resolve looks it up later.
            read.destinationId = *destination;
            const Value condition = link.Find("condition");
            // Stricter than members read through Checked: a null condition counts as present and
            // is an error.
            if (condition.Exists() && !condition.IsString()) {
                Error(where, "a link's \"condition\" must be a string");
                return false;
            }
            if (condition.Exists()) {
                const auto& compiled = conditions_.Get(condition.Text());
                if (!compiled.code) {
                    Error(where, "bad condition on the link to " + std::to_string(*destination) +
                                     ": " + compiled.error);
                    return false;
                }
                read.condition = *compiled.code;
            }
            into.push_back(std::move(read));
        }
        return true;
    }

    bool ReadEvents(const Value& events, DialogueEntry& entry, const Location& where) {
        for (std::size_t i = 0; i < events.size(); ++i) {
            const Value event = events[i];
            SceneEvent read;
            // A plain string is an event without an argument; the object form can add one.
            if (event.IsString()) {
                read.name = std::string(event.Text());
            } else if (event.IsObject() && event.Find("name").IsString()) {
                read.name = std::string(event.Find("name").Text());
                const Value argument = event.Find("argument");
                if (argument.IsString()) {
                    read.argument = std::string(argument.Text());
                } else if (argument.Exists() && !argument.IsNull()) {
                    Error(where, "event " + Quoted(read.name) + ": \"argument\" must be a string");
                    return false;
                }
            }
            // Also catches values of a wrong shape: neither branch above has set a name for them,
            // so it is still empty.
            if (read.name.empty()) {
                Error(where, "an event must be a name or an object with a \"name\"");
                return false;
            }
            entry.events.push_back(std::move(read));
        }
        return true;
    }

    DialogueDatabase& database_;
    Pending& pending_;
    DialogueDatabaseLoader& loader_;
    std::string origin_;
    CompiledTexts<DialogueScript> scripts_;
    CompiledTexts<DialogueCondition> conditions_;
};

DialogueDatabaseLoader::DialogueDatabaseLoader() : pending_(std::make_unique<Pending>()) {}
// Defined here, where Pending is a complete type, because destroying the unique_ptr to it needs
// that.
DialogueDatabaseLoader::~DialogueDatabaseLoader() = default;

DialogueDatabaseLoader::Result DialogueDatabaseLoader::LoadFiles(
    const std::vector<std::filesystem::path>& files) {
    DialogueDatabaseLoader loader;
    // One loader takes the files in turn, so for a duplicate across files the earlier file in the
    // list counts as the first definition. A file that cannot be read is reported and the rest are
    // still loaded.
    for (const auto& file : files) loader.AddFile(file);
    return loader.Finish();
}

DialogueDatabaseLoader::Result DialogueDatabaseLoader::LoadText(std::string_view json,
                                                                std::string_view origin) {
    DialogueDatabaseLoader loader;
    loader.AddText(json, origin);
    return loader.Finish();
}

// The kind is the message without its digits, so "link to missing entry 12" and "link to missing
// entry 7" fall into one group for Finish. The place is not part of it, so equal problems from
// different entries or files group together too.
void DialogueDatabaseLoader::Report(std::string place, const std::string& message) {
    std::string kind;
    for (const char c : message) {
        if (c < '0' || c > '9') kind.push_back(c);
    }
    errors_.push_back({std::move(place) + ": " + message, std::move(kind)});
}

void DialogueDatabaseLoader::AddFile(const std::filesystem::path& file) {
    const std::optional<std::string> text = JsonAsset::ReadText(file);
    if (!text) {
        Report(file.string(), "cannot be read");
        return;
    }
    AddText(*text, file.string());
}

void DialogueDatabaseLoader::AddText(std::string_view json, std::string_view origin) {
    std::string error;
    auto document = JsonDocument::Parse(json, error);
    if (document == nullptr) {
        Report(std::string(origin), "malformed JSON: " + error);
        return;
    }
    // Stored before reading because the database keeps views into this text: default texts,
    // translations, field titles and values. Without a shared owner they would dangle once the
    // document is gone.
    database_.sources_.push_back(document->SharedText());
    FileReader(*this, std::string(origin)).Read(document->Root());
}

// Runs after the last text was added, since an actor may be defined in any of them. It reports
// what it cannot settle and carries on, so it finds the problems of all conversations in one go.
void DialogueDatabaseLoader::Resolve() {
    std::vector<Conversation>& conversations = database_.conversations_;
    const auto report = [&](const Conversation& conversation, const Location& where,
                            const std::string& message) {
        Report(conversation.origin + ": " + where.Describe(), message);
    };
    const auto knownActor = [&](std::optional<int> id, const Conversation& conversation,
                                const Location& where, const char* role) {
        // No id counts as fine and returns true, so callers copy the empty optional; whether an id
        // is required is up to them.
        if (id && database_.FindActor(*id) == nullptr) {
            report(conversation, where, std::string("unknown ") + role + " " + std::to_string(*id));
            return false;
        }
        return true;
    };
    for (std::size_t c = 0; c < conversations.size(); ++c) {
        Conversation& conversation = conversations[c];
        const Location where(conversation);
        const Pending::ConversationActors& actors = pending_->conversations[c];
        if (knownActor(actors.actor, conversation, where, "actor")) {
            conversation.actorId = actors.actor;
        }
        if (knownActor(actors.conversant, conversation, where, "conversant")) {
            conversation.conversantId = actors.conversant;
        }
    }
    for (const Pending::Entry& pending : pending_->entries) {
        Conversation& conversation = conversations[pending.conversation];
        DialogueEntry& entry = conversation.entries[pending.entry];
        const auto& owner = pending_->conversations[pending.conversation];
        const Location where(conversation, entry.id);
        const std::optional<int> actor = pending.actor ? pending.actor : owner.actor;
        if (!actor) {
            report(conversation, where,
                   "has no actor (neither the entry nor its conversation names one)");
        } else if (knownActor(actor, conversation, where, "actor")) {
            entry.actorId = *actor;
            // The entry's own "player" value goes before the actor's flag. The actor is known to
            // exist here, which matters because value_or evaluates its argument even when the
            // entry has a value.
            entry.isPlayer = pending.player.value_or(database_.FindActor(*actor)->isPlayer);
        }
        std::optional<int> conversant = pending.conversant;
        // The default listener is the other side of the conversation. With conversation actor 1
        // and conversant 2, an entry spoken by 1 addresses 2, one spoken by 2 addresses 1, and one
        // spoken by a third actor, 3, addresses 1.
        if (!conversant) conversant = actor == owner.actor ? owner.conversant : owner.actor;
        if (knownActor(conversant, conversation, where, "conversant")) {
            entry.conversantId = conversant;
        }
        // Writes through the conversation's block, whose elements are the ones entry.links views,
        // so the entry sees the pointers as well.
        for (DialogueLink& link :
             std::span(conversation.links).subspan(pending.linksBegin, pending.linksCount)) {
            // The search covers this conversation's entries, so links stay within one
            // conversation. The pointer aims into the entries' buffer, which must not regrow from
            // here on.
            link.destination = conversation.FindEntry(link.destinationId);
            if (link.destination == nullptr) {
                report(conversation, where,
                       "link to missing entry " + std::to_string(link.destinationId));
            }
        }
    }
    for (const Conversation& conversation : conversations) {
        // The entry listed first in the file is where the conversation starts.
        const DialogueEntry& start = conversation.entries.front();
        const bool leaves =
            std::any_of(start.links.begin(), start.links.end(),
                        [&](const DialogueLink& link) { return link.destinationId != start.id; });
        if (leaves) continue;
        report(conversation, Location(conversation, start.id),
               start.links.empty()
                   ? "the start entry has no links: the conversation would end at once"
                   : "the start entry links only to itself: the conversation would loop");
    }
}

DialogueDatabaseLoader::Result DialogueDatabaseLoader::Finish() {
    Resolve();
    Result result;
    constexpr std::size_t kShownPerKind = 3;
    // Kinds in the order they first came, with their count.
    std::vector<std::pair<const Problem*, std::size_t>> kinds;
    // Shows the first three problems of each kind in full and counts the rest. With 5 missing link
    // targets, 3 are listed and one line at the end adds "... and 2 more like" the first, "(5 in
    // all)". The pointers in `kinds` hold because `errors_` does not change meanwhile.
    for (const Problem& problem : errors_) {
        auto kind = std::find_if(kinds.begin(), kinds.end(), [&](const auto& seen) {
            return seen.first->kind == problem.kind;
        });
        if (kind == kinds.end()) kind = kinds.insert(kinds.end(), {&problem, 0});
        if (++kind->second <= kShownPerKind) result.errors.push_back(problem.text);
    }
    for (const auto& [first, count] : kinds) {
        if (count <= kShownPerKind) continue;
        result.errors.push_back("... and " + std::to_string(count - kShownPerKind) +
                                " more like \"" + first->text + "\" (" + std::to_string(count) +
                                " in all)");
    }
    for (const std::string& error : result.errors) {
        Debug::LogError("Conversation database: " + error);
    }
    // All or nothing: since the first problem of a kind is always listed, an empty list means
    // there were none. Moving the database keeps its vectors' buffers, so the spans and link
    // pointers set up earlier remain valid.
    if (result.errors.empty()) {
        result.database = std::make_shared<const DialogueDatabase>(std::move(database_));
    }
    // Puts the loader back to its starting state, as the database may have been moved from. Texts
    // added afterwards begin a new, empty database, with no ids or origins left over from this
    // one.
    database_ = DialogueDatabase();
    pending_ = std::make_unique<Pending>();
    errors_.clear();
    return result;
}

}  // namespace engine
