#pragma once

#include "app/CommandLine.h"

// One run of the executable: the trace, the game over the content pack with its SQLite save,
// and the front-end the command line asks for (a script, or the terminal).
class Session {
public:
    explicit Session(CommandLine line) : line_(std::move(line)) {}
    // 0 on a clean end, 1 on a fatal error, 2 when a file named on the command line cannot
    // be used (each reported on standard error).
    int Run();

private:
    CommandLine line_;
};
