#pragma once

#include <iosfwd>
#include <optional>
#include <string>

#include "app/ConsoleBuffer.h"
#include "app/IdleRunner.h"
#include "app/PlayerActions.h"
#include "app/ScreenView.h"

// Plays the game in a terminal: shows the screen as text with its buttons numbered and takes
// a number to press one, or a command (see Help). After each input the game runs as fast as it
// can until it waits for the player, then the screen is shown again. With --realtime the game
// runs on at wall-clock pace and the screen is shown again whenever it changes.
class InteractiveLoop {
public:
    // `inputFd` is the descriptor behind `in`, watched for typed lines at wall-clock pace.
    InteractiveLoop(GameHost& host, std::istream& in, std::ostream& out, int inputFd);

    // Until "quit" or the end of the input; 0.
    int Run();

    static std::string Help();

private:
    struct Outcome {
        std::string message;  // shown as it is
        bool played = false;  // the input went to the game: run it and show the screen again
        bool quit = false;
    };

    int RunAtOwnPace();
    int RunRealtime();
    // False on "quit".
    bool Handle(const std::string& line);
    Outcome Perform(const std::string& line);
    void RunToIdle();
    // Shows the screen, then the console lines.
    void Draw(const std::vector<std::string>& consoleLines);
    void ShowConsole(const std::vector<std::string>& consoleLines);
    void ShowBootProgress();
    bool InputReady() const;

    GameHost& host_;
    std::istream& in_;
    std::ostream& out_;
    int inputFd_;
    ConsoleBuffer console_;
    IdleRunner runner_{host_};
    PlayerActions actions_{runner_};
    std::optional<ScreenView> shown_;
    int shownBootPercent_ = -1;
};
