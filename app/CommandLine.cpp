/*
 * Turns the program's arguments into a filled CommandLine, or into an error text and no result.
 * Parse sets the default folders first and lets each option overwrite its field, so a repeated
 * option keeps its last value. Usage also asks DefaultSaveDir, so the help shows the folder this
 * environment gives.
 */
#include "app/CommandLine.h"

#include <cstdlib>

#include "content/ContentPack.h"

std::filesystem::path CommandLine::DefaultSaveDir() {
    // A variable that is set but empty counts as unset; joined as it is, it would give a path
    // relative to the working folder.
    if (const char* data = std::getenv("XDG_DATA_HOME"); data != nullptr && *data != '\0') {
        return std::filesystem::path(data) / "story-game";
    }
    if (const char* home = std::getenv("HOME"); home != nullptr && *home != '\0') {
        return std::filesystem::path(home) / ".local" / "share" / "story-game";
    }
    return "save";
}

std::string CommandLine::Usage() {
    return "Usage: story_game [options]\n"
           "Plays the sample story content in the terminal.\n"
           "\n"
           "Options:\n"
           "  --save DIR      folder of the saved game (default: " +
           DefaultSaveDir().string() +
           ")\n"
           "  --content DIR   folder of the content pack's data (default: the built-in sample)\n"
           "  --script FILE   run the JSON-lines commands of FILE instead of playing "
           "interactively\n"
           "                  (standard input is read as a script when it is not a terminal)\n"
           "  --trace FILE    write every analytics, attribution, advertisement, store and URL\n"
           "                  call the game makes to FILE, one JSON object a line\n"
           "  --realtime      run the game clock at wall-clock pace\n"
           "  --help          show this text\n";
}

std::optional<CommandLine> CommandLine::Parse(const std::vector<std::string>& args,
                                              std::string& error) {
    CommandLine line;
    line.saveDir = DefaultSaveDir();
    line.contentDir = ContentPack::DefaultDataDir();
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        // Moves `i` onto the value, and the loop's own step then passes it: for `--save out
        // --help`, `i` goes from 0 to 1 here and to 2 in the loop. An empty value is refused like
        // a missing one.
        const auto value = [&]() -> std::optional<std::string> {
            if (i + 1 >= args.size() || args[i + 1].empty()) {
                error = arg + " needs a value";
                return std::nullopt;
            }
            return args[++i];
        };
        if (arg == "--help" || arg == "-h") {
            // Parsing goes on, so an unknown option after --help still fails the whole call.
            line.help = true;
        } else if (arg == "--realtime") {
            line.realtime = true;
        } else if (arg == "--save" || arg == "--content" || arg == "--script" || arg == "--trace") {
            auto text = value();
            if (!text) return std::nullopt;
            // `arg` stays bound to the option although value() has moved `i`.
            if (arg == "--save")
                line.saveDir = *text;
            else if (arg == "--content")
                line.contentDir = *text;
            else if (arg == "--script")
                line.scriptFile = *text;
            else
                line.traceFile = *text;
        } else {
            error = "unknown option " + arg;
            return std::nullopt;
        }
    }
    return line;
}
