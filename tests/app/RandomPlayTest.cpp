/*
 * Plays a fresh RandomPlayBot for each of a run of consecutive seeds and stops at the first fault,
 * failing with the bot's own account of it. The test parameter is a block number that fixes the
 * first seed, unless the environment chooses one. The bots' counts are summed and printed only
 * when every seed has passed.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <iostream>
#include <string>

#include "app/RandomPlayBot.h"
#include "support/TempFolder.h"

// The random-play bot: short runs from fresh saves with fixed seeds, a block of seeds a test so
// the blocks run side by side. STORY_BOT_SEED, STORY_BOT_RUNS and STORY_BOT_STEPS choose a long
// run instead (scripts/bot.sh).
namespace {

using app_testing::RandomPlayBot;

long Setting(const char* name, long fallback) {
    const char* value = std::getenv(name);
    // Text that does not start with a number reads as 0, not as the fallback.
    return value != nullptr && *value != '\0' ? std::strtol(value, nullptr, 10) : fallback;
}

constexpr int kSeedsPerBlock = 10;
constexpr int kStepsPerRun = 40;

class RandomPlayTest : public ::testing::TestWithParam<int> {};

TEST_P(RandomPlayTest, EveryCheckHoldsAfterEveryStep) {
    // Set but empty still counts as chosen, and plays from seed 1.
    const bool chosen = std::getenv("STORY_BOT_SEED") != nullptr;
    if (chosen && GetParam() != 0) GTEST_SKIP() << "a chosen run plays in the first block";
    // Blocks share no seed: block 0 plays 1 to 10, block 29 plays 291 to 300.
    const long first = chosen ? Setting("STORY_BOT_SEED", 1) : 1 + GetParam() * kSeedsPerBlock;
    const long runs = chosen ? Setting("STORY_BOT_RUNS", 1) : kSeedsPerBlock;
    const long steps = chosen ? Setting("STORY_BOT_STEPS", 2000) : kStepsPerRun;
    RandomPlayBot::Figures total;
    for (long seed = first; seed < first + runs; ++seed) {
        // Declared before the bot so that it outlives it: the bot's destructor closes the game
        // using this save.
        testing_support::TempFolder save;
        RandomPlayBot bot(static_cast<std::uint64_t>(seed), save.Path());
        const std::string fault = bot.Run(static_cast<int>(steps));
        ASSERT_TRUE(fault.empty()) << fault;
        total.presses += bot.Counts().presses;
        total.restarts += bot.Counts().restarts;
        total.savePoints += bot.Counts().savePoints;
        total.highestLevel = std::max(total.highestLevel, bot.Counts().highestLevel);
    }
    std::cout << "bot, seeds " << first << " to " << first + runs - 1 << ", " << steps
              << " steps each: " << total.presses << " presses, " << total.restarts
              << " restarts, " << total.savePoints << " save points, level "
              << total.highestLevel << " at most\n";
}

// Block 0 must stay in the range, as a chosen run plays only there.
INSTANTIATE_TEST_SUITE_P(SeedBlocks, RandomPlayTest, ::testing::Range(0, 30));

}  // namespace
