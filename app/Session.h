#pragma once

#include "app/CommandLine.h"

// One run of the game over the sample content with the SQLite save.
class Session {
public:
    explicit Session(CommandLine line) : line_(std::move(line)) {}
    // 0 on a clean end, 1 on a fatal error (reported on standard error).
    int Run();

private:
    CommandLine line_;
};
