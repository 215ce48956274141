#pragma once

#include <string>

// The install's user id, shared by the advertisement, analytics and app-platform services.
// Made on first use and kept under "User ID" for the life of the install. Main thread only.
class GuidTool {
public:
    static constexpr const char* kUserIdKey = "User ID";

    static std::string GetGuid();
    // A scripted run replays the same run every time: a new id is then drawn from the game's
    // seeded random source instead of the system's entropy.
    static void UseGameRandom(bool seeded);
};
