/*
 * Plays the game in the terminal: reads a line, performs it as a button number or a command, and
 * shows the screen that results. Perform acts and returns a message, whether the game should run
 * on, and whether to quit; Handle carries that out. At the game's own pace frames run only in
 * answer to a line, while at wall-clock pace RunRealtime steps them itself and polls for input in
 * between. Draw keeps the captured screen in shown_, against which button numbers are resolved and
 * later screens compared.
 */
#include "app/InteractiveLoop.h"

#include <poll.h>

#include <cmath>
#include <istream>
#include <ostream>
#include <sstream>
#include <string>

#include "app/InputQuote.h"
#include "app/RecordsView.h"
#include "engine/sdk/Sdks.h"

namespace {

// Console lines shown under one screen; the rest are counted.
constexpr std::size_t kConsoleLines = 12;
// At wall-clock pace the screen is compared with the one shown this often.
constexpr int kRedrawFrames = 15;

// Also strips a carriage return, so lines with CRLF endings work. A blank line comes out empty,
// which Perform takes as "run on".
std::string Trimmed(const std::string& text) {
    const auto first = text.find_first_not_of(" \t\r");
    if (first == std::string::npos) return {};
    const auto last = text.find_last_not_of(" \t\r");
    return text.substr(first, last - first + 1);
}

// "wait 2.5" gives "wait" and "2.5".
std::pair<std::string, std::string> Split(const std::string& line) {
    // Only the first gap splits, so `tap Watch to the end` keeps "Watch to the end" whole. The
    // line must be trimmed already, or a leading space would give an empty command.
    const auto space = line.find_first_of(" \t");
    if (space == std::string::npos) return {line, {}};
    return {line.substr(0, space), Trimmed(line.substr(space + 1))};
}

std::optional<int> WholeNumber(const std::string& text) {
    // Six digits at most keep std::stoi within range. "-1" or a longer number is no button number
    // and falls through to the commands.
    if (text.empty() || text.size() > 6 ||
        text.find_first_not_of("0123456789") != std::string::npos) {
        return std::nullopt;
    }
    return std::stoi(text);
}

std::optional<double> Seconds(const std::string& text) {
    std::istringstream in(text);
    double value = 0;
    // The whole text must be read: "2.5" reaches the end of the stream, "2.5s" leaves the "s" and
    // is refused, and an empty text fails at once.
    if (!(in >> value) || !in.eof() || !(value >= 0 && value <= IdleRunner::kMaxWaitSeconds)) {
        return std::nullopt;
    }
    return value;
}

// Each record on a line, in memory and as saved; a saved one that matches memory is not repeated.
std::string RecordsText() {
    const auto records = RecordsView::ToJson();
    // One line per record. The replace handler substitutes invalid UTF-8, where the default one
    // would throw.
    const auto text = [](const nlohmann::ordered_json& json) {
        return json.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
    };
    std::string out = "In memory:\n";
    for (const auto& [key, record] : records["memory"].items())
        out += "  " + key + " " + text(record) + "\n";
    out += "As saved:\n";
    for (const auto& [key, record] : records["saved"].items()) {
        // `records` is const, so this lookup cannot add a key: each saved key must be present in
        // memory too.
        const bool same = record == records["memory"][key];
        out += "  " + key + " " + (same ? std::string("(as in memory)") : text(record)) + "\n";
    }
    return out;
}

}  // namespace

// `inputFd` must be the descriptor behind `in`, since InputReady polls the one while the loops
// read the other.
InteractiveLoop::InteractiveLoop(GameHost& host, std::istream& in, std::ostream& out, int inputFd)
    : host_(host), in_(in), out_(out), inputFd_(inputFd) {
    // A full-screen advertisement stays until the player watches it to its end or closes it.
    engine::Sdks::LocalAds().settings.manualClose = true;
}

std::string InteractiveLoop::Help() {
    std::string help = "Type the number of a button to press it, or one of these:\n";
    help += "  wait N        let N seconds of game time pass\n";
    help += "  tap TEXT      press the button with that path or label\n";
    help += "  key NAME      press a key: " + PlayerActions::KeyNames() + "\n";
    help += "  gesture KIND PLACE [SECONDS]\n";
    help += "                move a finger: tap, press, move, release, hold, rub at a place, or\n";
    help += "                drag FROM TO; a place is a world object or interface element by\n";
    help += "                name (quoted when it has spaces) or a screen point x,y\n";
    help += "  offline       the phone loses its network\n";
    help += "  online        the phone gets its network back\n";
    help += "  lang NAME     set the phone's language; the game reads it when it starts and when\n";
    help += "                a chapter ends: " + PlayerActions::LanguageNames() + "\n";
    help += "  records       show the four save records, in memory and as saved\n";
    help += "  screen        show the screen again\n";
    help += "  help          this text\n";
    help += "  quit          leave the game (what was last saved stays saved)\n";
    help += "An empty line lets the game run on until it waits for you.\n";
    return help;
}

int InteractiveLoop::Run() {
    out_ << "Save folder: " << host_.SaveDir().string()
         << (host_.SavePersistent() ? ""
                                    : " (cannot be written: progress cannot be saved this run)")
         << "\n"
         << "Type a button's number to press it; help lists the commands.\n";
    return host_.Realtime() ? RunRealtime() : RunAtOwnPace();
}

int InteractiveLoop::RunAtOwnPace() {
    // Runs past the boot first, so the first screen drawn is one that waits for the player, unless
    // the cap was reached.
    RunToIdle();
    Draw(console_.TakeLines());
    std::string line;
    while (true) {
        out_ << "> " << std::flush;
        // The end of the input leaves the loop just as quit does.
        if (!std::getline(in_, line)) break;
        if (!Handle(line)) break;
    }
    out_ << "\n";
    return 0;
}

int InteractiveLoop::RunRealtime() {
    // The first frame sets the screen up (panels hide themselves before they are drawn).
    host_.Step();
    Draw(console_.TakeLines());
    out_ << "> " << std::flush;
    for (long frame = 1;; ++frame) {
        // Input goes before the next frame, and `continue` comes back here, so several waiting
        // lines are all handled before the game moves on.
        if (InputReady()) {
            std::string line;
            if (!std::getline(in_, line) || !Handle(line)) break;
            out_ << "> " << std::flush;
            continue;
        }
        host_.Step();
        if (frame % kRedrawFrames != 0) continue;
        // Taking the lines empties the buffer, so both branches below have to print them or they
        // would be lost.
        auto lines = console_.TakeLines();
        const ScreenView now = ScreenView::Capture(host_.Engine(), runner_.Bar());
        // The game time alone moves on every frame: that is no change to show.
        if (shown_ && now.SameAs(*shown_)) {
            if (lines.empty()) continue;
            out_ << "\n";
            ShowConsole(lines);
        } else {
            Draw(lines);
        }
        out_ << "> " << std::flush;
    }
    out_ << "\n";
    return 0;
}

bool InteractiveLoop::InputReady() const {
    // Reading one line can pull several into the stream's buffer; poll would not see those, so the
    // buffer is asked first.
    if (in_.rdbuf()->in_avail() > 0) return true;
    pollfd watched{inputFd_, POLLIN, 0};
    // A zero timeout returns at once and keeps the frames running. A hang-up counts as ready too,
    // so getline then meets the end of the input.
    return ::poll(&watched, 1, 0) > 0;
}

bool InteractiveLoop::Handle(const std::string& line) {
    const Outcome outcome = Perform(Trimmed(line));
    if (!outcome.message.empty())
        out_ << outcome.message << (outcome.message.back() == '\n' ? "" : "\n");
    if (outcome.quit) return false;
    // At wall-clock pace nothing is run here: the frames of RunRealtime play out the effect and
    // redraw the screen.
    if (outcome.played && !host_.Realtime()) {
        RunToIdle();
        Draw(console_.TakeLines());
    }
    return true;
}

InteractiveLoop::Outcome InteractiveLoop::Perform(const std::string& line) {
    const auto [command, argument] = Split(line);
    // An empty error means the action was done: there is nothing to print and the game may run on.
    // With an error, the message is shown and no frame is run.
    const auto played = [](std::string error) {
        const bool done = error.empty();
        return Outcome{std::move(error), done, false};
    };
    if (line.empty()) return {{}, true, false};
    // The number is looked up on the screen last drawn, not on the game's present state, so it
    // means the button the player saw.
    if (const auto number = WholeNumber(line)) {
        const auto path = shown_ ? shown_->ButtonPath(*number) : std::nullopt;
        if (!path) {
            return {"There is no button " + input_quote::Abridged(line) + " on the screen.", false,
                    false};
        }
        return played(actions_.Tap(*path));
    }
    if (command == "quit" || command == "exit") return {{}, false, true};
    if (command == "help") return {Help(), false, false};
    if (command == "screen") {
        Draw(console_.TakeLines());
        return {};
    }
    if (command == "records") return {RecordsText(), false, false};
    if (command == "offline" || command == "online") {
        actions_.SetNetwork(command == "online");
        return {{}, true, false};
    }
    if (command == "wait") {
        const auto seconds = Seconds(argument);
        if (!seconds) {
            const auto most = std::to_string(static_cast<int>(IdleRunner::kMaxWaitSeconds));
            return {"wait takes a number of seconds from 0 to " + most + ", as in: wait 2.5", false,
                    false};
        }
        // Waits inside the command: at wall-clock pace no input is read and no screen drawn until
        // the time has passed. At the game's own pace Handle then runs on to idle, so even `wait
        // 0` lets at least one frame pass.
        runner_.RunFor(*seconds);
        return {{}, true, false};
    }
    // Gesture is left out of this test because FromWords answers an empty argument with its own
    // message.
    if (argument.empty() &&
        (command == "tap" || command == "key" || command == "lang" || command == "language")) {
        return {command + " needs a name; type help for the commands.", false, false};
    }
    if (command == "gesture") {
        std::string error;
        const auto gesture = Gesture::FromWords(argument, error);
        if (!gesture) return {input_quote::AbridgeIn(std::move(error), argument), false, false};
        return played(actions_.Perform(*gesture));
    }
    // The argument is passed in: clang 14 lets no lambda capture a structured binding.
    const auto quoted = [&played](std::string error, std::string_view input) {
        return played(input_quote::AbridgeIn(std::move(error), input));
    };
    if (command == "tap") return quoted(actions_.Tap(argument), argument);
    if (command == "key") return quoted(actions_.Key(argument), argument);
    if (command == "lang" || command == "language")
        return quoted(actions_.SetLanguage(argument), argument);
    return {
        "Unknown command \"" + input_quote::Abridged(command) + "\"; type help for the commands.",
        false, false};
}

void InteractiveLoop::RunToIdle() {
    // The observer runs after each frame, so the loading percentage moves while the game boots.
    const IdleRunner::Result result = runner_.RunUntilIdle([this] { ShowBootProgress(); });
    ShowBootProgress();
    if (!result.idle) {
        out_ << "(The game is still busy after " << static_cast<int>(IdleRunner::kCapSeconds)
             << " s of game time; press Enter to let it run on.)\n";
    }
}

void InteractiveLoop::ShowBootProgress() {
    const auto progress = runner_.Bar().Progress();
    if (!progress) {
        // A percentage of -1 means no loading line is open. The line is therefore finished once,
        // when the bar goes, and not at all if none was shown.
        if (shownBootPercent_ >= 0) out_ << "\rLoading 100%\n";
        shownBootPercent_ = -1;
        return;
    }
    // Rounded down, so 0.996 shows as 99%. An unchanged percentage prints nothing, and a changed
    // one overwrites the line by way of the carriage return.
    const int percent = static_cast<int>(std::floor(*progress * 100.0f));
    if (percent == shownBootPercent_) return;
    shownBootPercent_ = percent;
    out_ << "\rLoading " << percent << "%" << std::flush;
}

void InteractiveLoop::Draw(const std::vector<std::string>& consoleLines) {
    shown_ = ScreenView::Capture(host_.Engine(), runner_.Bar());
    out_ << "\n" << shown_->ToText();
    if (!consoleLines.empty()) out_ << "\n";
    ShowConsole(consoleLines);
}

void InteractiveLoop::ShowConsole(const std::vector<std::string>& consoleLines) {
    if (!consoleLines.empty()) {
        out_ << "console:\n";
        // The newest lines are kept: of 20 lines the first 8 are only counted and the last 12
        // printed.
        const std::size_t skipped =
            consoleLines.size() > kConsoleLines ? consoleLines.size() - kConsoleLines : 0;
        if (skipped > 0) out_ << "  (" << skipped << " earlier lines)\n";
        for (std::size_t i = skipped; i < consoleLines.size(); ++i)
            out_ << "  " << consoleLines[i] << "\n";
    }
}
