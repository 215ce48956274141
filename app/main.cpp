/*
 * Turns the command line into one Session and an exit code: 2 for arguments that do not parse, 0
 * for help, 1 for an escaped standard exception, else the session's own.
 */
#include <cstdio>
#include <exception>
#include <string>
#include <vector>

#include "app/CommandLine.h"
#include "app/Session.h"

int main(int argc, char** argv) {
    // Skips argv[0], the program name.
    std::vector<std::string> args(argv + 1, argv + argc);
    std::string error;
    auto line = CommandLine::Parse(args, error);
    if (!line) {
        std::fprintf(stderr, "story_game: %s\n\n%s", error.c_str(), CommandLine::Usage().c_str());
        return 2;
    }
    if (line->help) {
        std::fputs(CommandLine::Usage().c_str(), stdout);
        return 0;
    }
    try {
        return Session(*line).Run();
    } catch (const std::exception& failure) {
        std::fprintf(stderr, "story_game: fatal error: %s\n", failure.what());
        return 1;
    }
}
