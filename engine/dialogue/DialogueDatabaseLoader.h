#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/dialogue/DialogueDatabase.h"

namespace engine {

// Reads conversation databases, authored as JSON files of the content pack. One file:
//   {"variables": {"metMira": false, "score": 0, "nickname": "Li"},
//    "actors": [{"id": 1, "name": {"default": "Lirae", "th": "ลิเร"}, "player": true,
//                "fields": [{"title": "Title", "value": "Intern"}]}],
//    "conversations": [{"id": 1, "title": "Chapter 1", "actor": 2, "conversant": 1,
//      "entries": [
//        {"id": 0, "links": [1]},
//        {"id": 1, "actor": 2, "text": {"default": "Hello.", "th": "สวัสดี"},
//         "events": [{"name": "StartMinigame", "argument": "Folders"}, "ShakeCamera"],
//         "links": [2, {"to": 3, "condition": "Variable[\"score\"] >= 2"}]},
//        {"id": 2, "actor": 1, "text": "Hi!", "menuText": "Say hi",
//         "fields": [{"title": "ShowGem", "value": "10"}],
//         "script": "Variable[\"score\"] = Variable[\"score\"] + 1", "buttonPosition": 0},
//        ...]}]}
// Every part is optional. A text (name, field value of an actor, entry text and menu text) is a
// string, the default text, or an object of the default text under "default" and translations
// under language codes. Entry custom field values are strings (numbers and bools are written
// out as text). Ids are integers: actor and conversation ids are unique in the database, entry
// ids in their conversation; actor keys (default names) and conversation titles are unique too.
// An entry's "actor" defaults to the conversation's actor; its "conversant" to the
// conversation's conversant when the conversation's actor speaks, else to the conversation's
// actor; "player" to the speaking actor's "player" flag. A link is an entry id or an object
// with "to" and an optional "condition"; conditions and scripts use the language of
// DialogueScript.h. The first entry of a conversation is where it starts.
//
// The first entry of a conversation must link to another entry (else the conversation would end
// at once or loop on itself).
//
// Every problem (unreadable or malformed file, invalid UTF-8, wrong type, duplicate id, unknown
// actor, link to a missing entry, bad condition or script) is reported with the file and the
// entry it is in; a database with any problem is not handed out. One cause can break hundreds
// of entries (a cast file that does not load leaves every line without its actor), so only the
// first few problems of a kind are reported, followed by how many more there were.
class DialogueDatabaseLoader {
public:
    struct Result {
        std::shared_ptr<const DialogueDatabase> database;
        std::vector<std::string> errors;
        explicit operator bool() const { return database != nullptr; }
    };

    DialogueDatabaseLoader();
    ~DialogueDatabaseLoader();
    DialogueDatabaseLoader(const DialogueDatabaseLoader&) = delete;
    DialogueDatabaseLoader& operator=(const DialogueDatabaseLoader&) = delete;

    // All the files as one database.
    static Result LoadFiles(const std::vector<std::filesystem::path>& files);
    static Result LoadText(std::string_view json, std::string_view origin);

    void AddFile(const std::filesystem::path& file);
    // `origin` names the text in messages (a file name).
    void AddText(std::string_view json, std::string_view origin);
    // Checks the references across every part added, logs each problem, and hands over the
    // database when there was none. The loader starts empty again.
    Result Finish();

private:
    struct Pending;
    class FileReader;
    struct Problem {
        std::string text;
        // The message without its place, so errors of one cause count together.
        std::string kind;
    };

    void Resolve();
    void Report(std::string place, const std::string& message);

    DialogueDatabase database_;
    std::unique_ptr<Pending> pending_;
    std::vector<Problem> errors_;
};

}  // namespace engine
