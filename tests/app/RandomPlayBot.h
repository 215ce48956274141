#pragma once

#include <stdlib.h>

#include <algorithm>
#include <cstdint>
#include <deque>
#include <filesystem>
#include <memory>
#include <nlohmann/json.hpp>
#include <random>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "app/GameHost.h"
#include "app/PlayPolicy.h"
#include "app/ScriptRunner.h"
#include "content/ContentPack.h"
#include "content/DogCareContent.h"
#include "engine/core/Debug.h"
#include "engine/sdk/Trace.h"
#include "support/LocalHttpServer.h"

// A seeded player that does anything a player can, over the script mode's commands run
// in-process: presses any button on the screen (the advertisement's and the purchase sheet's
// too), taps, rubs, holds and drags the world objects within reach, waits for a moment or for hours, loses and finds the network, changes the phone's
// language, presses keys, and closes and opens the game on its save. After every step it
// checks what must always hold (Check); the first fault ends the run with its description and
// the steps that led to it.
namespace app_testing {

class RandomPlayBot {
public:
    using Json = nlohmann::ordered_json;

    RandomPlayBot(std::uint64_t seed, std::filesystem::path saveDir)
        : seed_(seed), saveDir_(std::move(saveDir)), random_(seed),
          policy_(seed, PlayPolicy::Leaning::Story) {
        // The cross-promotion catalogue comes from here, so its download says nothing.
        catalogue_.AddFile("Olvarene.json", R"({"datas": []})");
        ::setenv("STORY_CATALOGUE_BASE_URL", catalogue_.Url("").c_str(), 1);
        engine::Debug::SetSink([](const engine::LogEntry&) {});
        engine::Trace::SetSink([this](std::string_view line) { trace_.emplace_back(line); });
    }
    ~RandomPlayBot() {
        runner_.reset();
        host_.reset();
        engine::Trace::SetSink({});
        engine::Debug::SetSink({});
        ::unsetenv("STORY_CATALOGUE_BASE_URL");
    }
    RandomPlayBot(const RandomPlayBot&) = delete;
    RandomPlayBot& operator=(const RandomPlayBot&) = delete;

    // Plays `steps` steps; empty when every check held, else the fault and the steps before it.
    std::string Run(int steps) {
        Open();
        for (step_ = 1; step_ <= steps && fault_.empty(); ++step_) {
            const std::size_t traced = trace_.size();
            Act();
            if (fault_.empty()) Check(traced);
        }
        if (fault_.empty()) return {};
        std::ostringstream text;
        text << "seed " << seed_ << ", step " << step_ - 1 << ": " << fault_ << "\nsteps:\n";
        for (const std::string& line : recent_) text << "  " << line << "\n";
        return text.str();
    }

    struct Figures {
        int presses = 0;
        int restarts = 0;
        int savePoints = 0;
        int highestLevel = 0;
    };
    const Figures& Counts() const { return figures_; }

private:
    static constexpr std::size_t kRecentSteps = 12;
    // The errors any step that runs the game may cause: an advertisement due before one has
    // loaded (while offline or just after, or soon after the last one) says so as an error, the
    // rewarded one when a press asks for it, the interstitial one at a chapter's end.
    static inline const std::vector<std::string> kAdNotReady{"RV广告还没准备好",
                                                             "插屏广告还没准备好"};

    void Open() {
        runner_.reset();
        host_.reset();
        GameHost::Options options;
        options.saveDir = saveDir_;
        options.repeatable = true;
        std::string error;
        host_ = GameHost::Open(options, error);
        if (!host_) {
            fault_ = "the game does not open on its save: " + error;
            return;
        }
        runner_ = std::make_unique<ScriptRunner>(*host_, nowhere_);
        restarted_ = true;
        // The phone keeps its network as it was.
        if (!online_) Send({{"network", false}});
        Send({{"idle", true}});
    }

    Json Send(const Json& command) {
        Json answer = *runner_->Execute(command.dump(), step_);
        Remember(command.dump() + " -> " + Abridged(answer));
        for (const Json& line : answer["log"]) log_.push_back(line.get<std::string>());
        return answer;
    }

    static std::string Abridged(const Json& answer) {
        std::string text = answer.dump();
        return text.size() > 300 ? text.substr(0, 300) + "..." : text;
    }

    void Remember(std::string line) {
        recent_.push_back(std::move(line));
        if (recent_.size() > kRecentSteps) recent_.pop_front();
    }

    int Roll(int low, int high) { return std::uniform_int_distribution<int>(low, high)(random_); }

    // One step: what a player might do next.
    void Act() {
        log_.clear();
        provoked_ = kAdNotReady;
        const int what = Roll(1, 100);
        if (what <= 60) {
            const Json screen = Send({{"screen", true}})["screen"];
            const auto buttons = PlayPolicy::Buttons(screen);
            const Json world = screen.value("world", Json::array());
            if (!world.empty() && Roll(1, 4) == 1) {
                // A world object a finger can reach: tapped, rubbed or held, or dragged onto
                // another.
                const auto any = [&] {
                    return world[static_cast<std::size_t>(Roll(0, static_cast<int>(world.size()) - 1))];
                };
                if (Roll(0, 1) == 0) {
                    Send(policy_.Gesture(screen));
                } else {
                    Send({{"gesture", "drag"}, {"from", any()["name"]}, {"to", any()["screen"]},
                          {"seconds", 0.5}});
                }
                ++figures_.presses;
            } else if (!buttons.empty()) {
                // Now and then a button as likely as any other, else one leaning to the story.
                const PlayPolicy::Button* button =
                    Roll(1, 4) == 1
                        ? &buttons[static_cast<std::size_t>(Roll(0, static_cast<int>(buttons.size()) - 1))]
                        : policy_.Pick(buttons);
                Send({{"tap", button->path}});
                ++figures_.presses;
            }
            Send({{"idle", true}});
        } else if (what <= 72) {
            Send({{"idle", true}});
        } else if (what <= 82) {
            // Mostly a moment; now and then half an hour, for the timers that count wall time.
            const double seconds = Roll(1, 20) == 1 ? Roll(60, 1800) : Roll(1, 100) / 10.0;
            Send({{"wait", seconds}});
        } else if (what <= 88) {
            online_ = !online_;
            Send({{"network", online_}});
            Send({{"idle", true}});
        } else if (what <= 92) {
            static const char* const kLanguages[] = {"English", "French", "Thai",
                                                     "ChineseSimplified", "German"};
            Send({{"language", kLanguages[Roll(0, 4)]}});
        } else if (what <= 96) {
            static const char* const kKeys[] = {"Escape", "Space", "Return", "Backspace",
                                                "LeftArrow", "RightArrow"};
            Send({{"key", kKeys[Roll(0, 5)]}});
            Send({{"idle", true}});
        } else {
            // The game closed and opened again.
            Remember("restart");
            Open();
            ++figures_.restarts;
        }
    }

    // What must hold after every step; sets fault_ to the first that does not.
    void Check(std::size_t traced);

    // Owned by playing on, not bought: the story's switches and what the content gives free.
    static bool FreeUnlock(const std::string& name) {
        static const std::set<std::string> free = [] {
            std::set<std::string> names;
            const auto dogCare =
                DogCareContent::Load(ContentPack::DefaultDataDir() / "dog_care.json");
            for (const auto& interaction : dogCare->interactions) {
                if (interaction.unlock == DogInteractType::Free) names.insert("dog " + interaction.key);
            }
            return names;
        }();
        return name.rfind("story ", 0) == 0 || free.contains(name);
    }
    // An error the step asked for.
    bool Provoked(const std::string& line) const {
        return std::any_of(provoked_.begin(), provoked_.end(), [&](const std::string& fragment) {
            return line.find(fragment) != std::string::npos;
        });
    }

    testing_support::LocalHttpServer catalogue_;
    std::uint64_t seed_;
    std::filesystem::path saveDir_;
    std::mt19937_64 random_;
    PlayPolicy policy_;
    std::ostream nowhere_{nullptr};
    std::unique_ptr<GameHost> host_;
    std::unique_ptr<ScriptRunner> runner_;
    std::vector<std::string> trace_;
    std::vector<std::string> log_;
    std::vector<std::string> provoked_;
    std::deque<std::string> recent_;
    bool online_ = true;
    int step_ = 0;
    std::string fault_;
    Figures figures_;
    // What the checks compare with: the last save point that held and the one being written,
    // what was owned and saved after the last step.
    Json lastSave_;
    Json pendingSave_;
    Json previous_;
    std::set<std::string> owned_;
    std::set<std::string> savedOwned_;
    int savedLevel_ = 0;
    bool restarted_ = false;
};

}  // namespace app_testing

namespace app_testing {

namespace bot_detail {

using Json = nlohmann::ordered_json;

// What the player owns that had to be paid for or earned, as names: wardrobe items, bonus
// episodes, renovation goods, dog interactions, and the switches a purchase or the story
// turns on for good.
inline std::set<std::string> Unlocks(const Json& records) {
    std::set<std::string> owned;
    const Json& game = records["GameData"];
    const Json& player = records["PlayerData"];
    const Json& renovation = records["RenovationData"];
    if (player.is_object()) {
        for (const Json& item : player["reloadDatas"]) owned.insert("wardrobe " + item.get<std::string>());
    }
    if (game.is_object()) {
        for (const Json& episode : game["bonusEpisode"]) {
            if (episode["isUnlock"] == true) owned.insert("episode " + episode["sceneName"].get<std::string>());
        }
        for (const Json& item : game["dogInteractDatas"]) owned.insert("dog " + item["itemName"].get<std::string>());
        if (game["isNoADS"] == true) owned.insert("isNoADS");
        // Switched on by the story, for good.
        for (const char* flag : {"isEpisodeUnlock", "isDogAdopt", "isBuildHouse"}) {
            if (game[flag] == true) owned.insert(std::string("story ") + flag);
        }
    }
    if (renovation.is_object()) {
        const Json& areas = renovation["areaDatas"];
        for (std::size_t a = 0; a < areas.size(); ++a) {
            const Json& goods = areas[a]["goodsDatas"];
            for (std::size_t g = 0; g < goods.size(); ++g) {
                if (goods[g]["isUnlock"] == true)
                    owned.insert("goods " + std::to_string(a) + "." + std::to_string(g));
            }
        }
    }
    return owned;
}

inline const char* const kBalances[] = {"money", "crown", "gemCount", "clothTicketCount"};

inline std::string Missing(const std::set<std::string>& from, const std::set<std::string>& in) {
    std::string missing;
    for (const std::string& name : from) {
        if (!in.contains(name)) missing += (missing.empty() ? "" : ", ") + name;
    }
    return missing;
}

}  // namespace bot_detail

inline void RandomPlayBot::Check(std::size_t traced) {
    using namespace bot_detail;
    const Json records = (*runner_->Execute(R"({"records":true})", step_))["records"];
    const Json& memory = records["memory"];
    const Json& saved = records["saved"];
    const auto fail = [&](const std::string& why) {
        if (fault_.empty()) fault_ = why;
    };

    // The calls of this step, and the save points it wrote.
    std::vector<Json> calls;
    for (std::size_t i = traced; i < trace_.size(); ++i) calls.push_back(Json::parse(trace_[i]));
    bool paid = false;
    int purchases = 0;
    int reports = 0;
    for (const Json& call : calls) {
        const std::string kind = call["kind"];
        const Json& args = call["args"];
        if (kind == "save.write") {
            pendingSave_ = Json::object();
            for (const auto& [key, text] : args.items()) pendingSave_[key] = Json::parse(text.get<std::string>());
        }
        if (kind == "save.written" && args["stored"] == true) {
            lastSave_ = pendingSave_;
            ++figures_.savePoints;
        }
        if (kind == "store.purchase_result" && args["status"] == "Success") ++purchases;
        if (kind == "analytics.business") ++reports;
        if (kind == "ads.screen.close" && args["watched"] == true) paid = true;
    }
    paid = paid || purchases > 0;

    // The saved records parse and are those of the last save point that held.
    for (const auto& [key, value] : saved.items()) {
        if (!value.is_object() && !value.is_null()) fail("saved " + key + " does not parse: " + value.dump());
    }
    if (!lastSave_.is_null() && saved != lastSave_)
        fail("the saved records are not those of the last save point");

    // No balance below zero, in memory, saved or shown.
    for (const Json* record : {&memory["GameData"], &saved["GameData"]}) {
        if (!record->is_object()) continue;
        for (const char* balance : kBalances) {
            if ((*record)[balance].get<long long>() < 0) fail(std::string(balance) + " below zero");
        }
    }

    // Progress never goes back behind a save point: what was saved as owned stays owned.
    const std::set<std::string> savedNow = Unlocks(saved);
    if (const std::string lost = Missing(savedOwned_, savedNow); !lost.empty())
        fail("saved progress went back: " + lost + " no longer owned");
    const int level = saved["GameData"].is_object() ? saved["GameData"]["level"].get<int>() : 0;
    if (level < savedLevel_) fail("the saved level went back to " + std::to_string(level));
    savedLevel_ = std::max(savedLevel_, level);
    figures_.highestLevel = std::max(figures_.highestLevel, level);
    savedOwned_ = savedNow;

    // Nothing new is owned without a payment in the same step: a balance spent, an
    // advertisement watched to its end or a purchase.
    const std::set<std::string> ownedNow = Unlocks(memory);
    if (!previous_.is_null() && memory["GameData"].is_object() && previous_["GameData"].is_object()) {
        for (const char* balance : kBalances) {
            if (memory["GameData"][balance] < previous_["GameData"][balance]) paid = true;
        }
        std::set<std::string> gained;
        for (const std::string& name : ownedNow) {
            if (!owned_.contains(name) && !FreeUnlock(name)) gained.insert(name);
        }
        if (!gained.empty() && !paid && !restarted_)
            fail("owned without a payment: " + Missing(gained, {}));
    }
    // Each purchase is granted and reported once.
    if (reports != purchases)
        fail(std::to_string(purchases) + " purchases reported " + std::to_string(reports) + " times");
    owned_ = ownedNow;
    previous_ = memory;
    restarted_ = false;

    // No error line in the console but those the step provoked.
    for (const std::string& line : log_) {
        if (line.rfind("error: ", 0) == 0 && !Provoked(line)) fail("an error was logged: " + line);
    }
}

}  // namespace app_testing
