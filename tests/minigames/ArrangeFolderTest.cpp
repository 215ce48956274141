/*
 * Plays the folder-sorting game in its real scene, through drags on the screen and direct calls. A
 * folder's place is kept twice, in the slot list of its stack and in its own id (the stack) and
 * index (the slot), and the two must agree. A drop changes these at once while the folder itself
 * is still moving, so the tests check slots right after a drop and positions only after Settle.
 * Dragging tests raise "Play" first.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <set>
#include <string>
#include <vector>

#include "content/scenes/games/ArrangeFolderScene.h"
#include "minigames/GameSceneFixture.h"
#include "engine/ui/RectTransform.h"
#include "minigames/arrangefolder/ArrangeFolder_Main.h"

namespace {

using engine::Vector2;
using engine::Vector3;
using Color = ArrangeFolder_FolderColor;

class ArrangeFolderTest : public minigame_testing::GameSceneFixture {
protected:
    // The seed reaches the fixture at construction, before SetUp starts the scene, so it can
    // decide the deal.
    explicit ArrangeFolderTest(std::uint32_t seed = engine::Random::kDefaultSeed)
        : GameSceneFixture(BuildArrangeFolderScene, seed) {}
    void SetUp() override {
        main_ = Start<ArrangeFolder_Main>();
        // A fatal failure in SetUp keeps the test body from running, so the tests use main_
        // without checking it.
        ASSERT_NE(main_, nullptr);
    }

    ArrangeFolder_FolderArray& Stack(int i) { return *main_->folderArray[static_cast<std::size_t>(i)]; }
    // Gives the folders in slot order with the gaps left out, so a position in the result is not a
    // slot number; read the folder's index for that.
    std::vector<ArrangeFolder_Folder*> Folders(int stack) {
        std::vector<ArrangeFolder_Folder*> found;
        for (const auto& slot : Stack(stack).folders) {
            if (slot) found.push_back(slot.Get());
        }
        return found;
    }
    // Where slot j of a stack lies on the screen.
    Vector2 SlotPoint(int stack, int slot) {
        return ScreenOf(Stack(stack).transform().position() +
                        Vector3{0, 0, ArrangeFolder_Folder::kInterval * static_cast<float>(slot)});
    }
    // Tests compare this count before and after a drag, never its absolute value.
    std::size_t Clicks() const { return main_->mainAudioSource->voiceCount(); }
    // Lets every move end.
    void Settle() { engine_.RunFor(2); }

    ArrangeFolder_Main* main_ = nullptr;
};

class ArrangeFolderSeedTest : public ArrangeFolderTest, public testing::WithParamInterface<int> {
protected:
    ArrangeFolderSeedTest() : ArrangeFolderTest(static_cast<std::uint32_t>(GetParam())) {}
};

// Which deal a stack arrangement is, by each stack's colours; -1 for none.
int DealOf(const std::array<std::multiset<int>, 4>& stacks) {
    // Multisets ignore the order inside a stack but not how many there are of each colour: {0, 0,
    // 1} matches {1, 0, 0} but not {0, 1, 1}.
    for (std::size_t deal = 0; deal < ArrangeFolder_Main::kDeals.size(); ++deal) {
        bool same = true;
        for (std::size_t s = 0; s < 4; ++s) {
            const auto& list = ArrangeFolder_Main::kDeals[deal][s];
            // The content's templates are listed Blue, Red, Green, Orange: template = colour.
            same = same && stacks[s] == std::multiset<int>(list.begin(), list.end());
        }
        if (same) return static_cast<int>(deal);
    }
    return -1;
}

TEST_P(ArrangeFolderSeedTest, DealsOneOfTheThreeDealsIntoRestingSlots) {
    std::array<std::multiset<int>, 4> colours;
    for (int s = 0; s < 4; ++s) {
        for (int slot = 0; slot < 8; ++slot) {
            const ArrangeFolder_Folder* folder = Stack(s).folders[static_cast<std::size_t>(slot)].Get();
            if (folder == nullptr) continue;
            colours[static_cast<std::size_t>(s)].insert(static_cast<int>(folder->folderColor));
            EXPECT_EQ(folder->id, s);
            EXPECT_EQ(folder->index, slot);
            // Slots run down the stack's local z, 0.128 apart: slot 3 rests at -0.384.
            EXPECT_EQ(folder->transform().localPosition, (Vector3{0, 0, -0.128f * static_cast<float>(slot)}));
            EXPECT_EQ(folder->transform().parent(), &Stack(s).transform());
        }
    }
    EXPECT_NE(DealOf(colours), -1);
}

// Range leaves out its end, so the seeds are 1 to 12.
INSTANTIATE_TEST_SUITE_P(Seeds, ArrangeFolderSeedTest, testing::Range(1, 13));

TEST(ArrangeFolderDealTest, TheDealsHoldSixteenOrSeventeenFoldersAtMostSixAStack) {
    const std::array<std::size_t, 3> sizes{16, 17, 16};
    for (std::size_t deal = 0; deal < 3; ++deal) {
        std::array<int, 4> perTemplate{};
        std::size_t total = 0;
        for (const auto& stack : ArrangeFolder_Main::kDeals[deal]) {
            EXPECT_LE(stack.size(), 6u);
            total += stack.size();
            for (int entry : stack) ++perTemplate[static_cast<std::size_t>(entry)];
        }
        EXPECT_EQ(total, sizes[deal]);
        // With at most five folders of a colour, a whole colour fits into one stack's eight slots,
        // which sorting relies on.
        EXPECT_LE(*std::max_element(perTemplate.begin(), perTemplate.end()), 5);
    }
    // One stack does reach the limit of six checked above.
    EXPECT_EQ(ArrangeFolder_Main::kDeals[1][3].size(), 6u);
}

// The nearest-slot walk on an empty stack and around slots whose folders sit away from them.
TEST_F(ArrangeFolderTest, NearestSlotWalkClimbsWhileSlotsGetNearer) {
    for (int s = 0; s < 4; ++s) {
        // Clears the dealt folders first, since a folder in a slot affects the distance the walk
        // sees there.
        for (int slot = 0; slot < 8; ++slot) Stack(s).RemoveFolder(slot);
    }
    ArrangeFolder_FolderArray& stack = Stack(0);
    const Vector3 base = stack.transform().position();
    auto* probe = engine::GameObject::Create("Probe");
    auto* away = engine::GameObject::Create("Away")->AddComponent<ArrangeFolder_Folder>();
    // Three units to the side is farther than any slot is from the probe, so the slot holding this
    // folder always looks far.
    away->transform().SetPosition(base + Vector3{3, 0, 0});
    struct Case {
        const char* what;
        int displacedSlot;  // -1: none
        float z;
        int expected;
    };
    // The walk starts at slot 0 and is not a full search. In the last case the probe is at slot 5
    // and slot 3 looks far: slots 1 and 2 each get nearer, slot 3 does not, and the walk ends at 2
    // without seeing 5. In the case before it slot 1 looks far, but nothing has moved yet, so the
    // walk goes on and takes slot 2.
    const std::vector<Case> cases{
        {"on slot 3", -1, -0.128f * 3, 3},
        {"past the last slot", -1, -2, 7},
        {"before the first slot", -1, 0.5f, 0},
        {"a far first neighbour is skipped before any move", 1, -0.128f * 2, 2},
        {"a far slot stops the walk once it has moved", 3, -0.128f * 5, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Takes out the folder the previous case may have left in a slot.
        for (int slot = 0; slot < 8; ++slot) stack.RemoveFolder(slot);
        if (c.displacedSlot >= 0) stack.folders[static_cast<std::size_t>(c.displacedSlot)] = away;
        // The lift of 0.05 is the same for every empty slot, so it does not change which one is
        // nearest.
        probe->transform().SetPosition(base + Vector3{0, 0.05f, c.z});
        EXPECT_EQ(stack.GetDistanceIndex(probe->transform()), c.expected);
    }
}

TEST_F(ArrangeFolderTest, ADraggedFolderSettlesInTheNearestFreeSlotOfTheStackItIsDroppedOn) {
    Raise("Play");
    ArrangeFolder_Folder* folder = Folders(0).front();
    // Kept before the drag, because the drop overwrites the folder's index.
    const int from = folder->index;
    // Looks for the first free slot. No deal puts more than six folders on a stack of eight slots,
    // so the search ends in range.
    int target = 0;
    while (Stack(1).folders[static_cast<std::size_t>(target)]) ++target;
    const std::size_t clicks = Clicks();
    Drag(ScreenOf(*folder), SlotPoint(1, target));
    EXPECT_EQ(Clicks(), clicks + 2) << "the pick-up and the drop click";
    EXPECT_FALSE(Stack(0).folders[static_cast<std::size_t>(from)]);
    EXPECT_EQ(Stack(1).folders[static_cast<std::size_t>(target)].Get(), folder);
    EXPECT_EQ(folder->id, 1);
    EXPECT_EQ(folder->index, target);
    Settle();
    EXPECT_EQ(folder->transform().parent(), &Stack(1).transform());
    EXPECT_EQ(folder->transform().localPosition, (Vector3{0, 0, -0.128f * static_cast<float>(target)}));
}

TEST_F(ArrangeFolderTest, FoldersGoHomeFromATakenSlotEmptySpaceOrTheInterface) {
    Raise("Play");
    // The button has to be on screen for the last case, which drops the folder on it.
    engine_.RunFor(5.1);  // the skip button is shown
    ArrangeFolder_Folder* folder = Folders(2).front();
    const int home = folder->index;
    int taken = 0;
    while (!Stack(3).folders[static_cast<std::size_t>(taken)]) ++taken;
    const Vector2 skip = engine::RectTransform::Of(main_->continueButton->gameObject())
                             ->screenRect().center();
    struct Case {
        const char* what;
        Vector2 drop;
        std::size_t clicks;
    };
    // The pick-up gives one click in every case; the second comes only when the folder is let go
    // over a stack, even if the slot is taken.
    const std::vector<Case> cases{
        {"onto an occupied slot: back, with the drop's click", SlotPoint(3, taken), 2},
        {"over empty desk: back without a click", ScreenOf({0, 0, 0.8f}), 1},
        {"over the skip button: back, the release is not lost", skip, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const std::size_t clicks = Clicks();
        Drag(ScreenOf(*folder), c.drop);
        EXPECT_EQ(Clicks(), clicks + c.clicks);
        EXPECT_FALSE(main_->isSelectFolder);
        EXPECT_EQ(Stack(2).folders[static_cast<std::size_t>(home)].Get(), folder);
        // The next case starts its drag from where the folder is, so it must be back home first.
        Settle();
        EXPECT_EQ(folder->transform().localPosition, (Vector3{0, 0, -0.128f * static_cast<float>(home)}));
    }
    EXPECT_TRUE(main_->isPlay);
    EXPECT_FALSE(main_->timeline2->IsPlaying());
}

TEST_F(ArrangeFolderTest, TheLastSortingDropPacksTheStacksAndPlaysTheClosingTimeline) {
    Raise("Play");
    // Sort everything by hand but one folder: each colour on its skip stack, one Blue left
    // on the Red stack.
    std::vector<ArrangeFolder_Folder*> all;
    // Every stack is emptied before any is refilled, or an old entry could stay behind in a slot
    // and count as a second place for its folder.
    for (int s = 0; s < 4; ++s) {
        for (ArrangeFolder_Folder* folder : Folders(s)) all.push_back(folder);
        for (int slot = 0; slot < 8; ++slot) Stack(s).RemoveFolder(slot);
    }
    // Indexed by colour: Blue goes to stack 0, Red to 3, Green to 1 and Orange to 2.
    const std::array<int, 4> stackOf{0, 3, 1, 2};
    std::array<int, 4> next{};
    ArrangeFolder_Folder* stray = nullptr;
    for (ArrangeFolder_Folder* folder : all) {
        int stack = stackOf[static_cast<std::size_t>(folder->folderColor)];
        if (stray == nullptr && folder->folderColor == Color::Blue) {
            stray = folder;
            stack = 3;
        }
        const int slot = next[static_cast<std::size_t>(stack)]++;
        // Both records of the place are set by hand, the stack's slot here and the folder's own id
        // and index through SetArray.
        Stack(stack).folders[static_cast<std::size_t>(slot)] = folder;
        folder->SetArray(stack, slot, Stack(stack).transform());
    }
    Settle();
    // At most four other Blues fill slots 0 to 3, so slot 7 is free, and dropping there leaves a
    // gap for the packing to close.
    Drag(ScreenOf(*stray), SlotPoint(0, 7));
    EXPECT_FALSE(main_->isPlay) << "every stack holds one colour";
    EXPECT_FALSE(main_->timeline2->IsPlaying()) << "the end waits for the move to finish";
    Settle();
    EXPECT_TRUE(main_->timeline2->IsPlaying());
    EXPECT_FALSE(main_->continueButton->gameObject().activeSelf());
    for (int s = 0; s < 4; ++s) {
        SCOPED_TRACE(s);
        const auto folders = Folders(s);
        // Checks as many slots as there are folders: with five folders, slots 0 to 4 must all be
        // filled, so any gap fails.
        for (std::size_t slot = 0; slot < folders.size(); ++slot) {
            EXPECT_TRUE(Stack(s).folders[slot]) << "packed without gaps";
        }
    }
    const auto blues = Folders(0);
    EXPECT_NE(std::find(blues.begin(), blues.end(), stray), blues.end());
    EXPECT_EQ(stray->transform().localPosition,
              (Vector3{0, 0, -0.128f * static_cast<float>(stray->index)}))
        << "packed down from slot 7";
    engine_.RunFor(2);
    EXPECT_EQ(wins_, 1) << "the closing timeline ended the chapter";
}

TEST_F(ArrangeFolderTest, TheSkipShowsAfterFiveSecondsAndSortsByColourEvenWithAFolderHeld) {
    Raise("Play");
    // 4.9 s and then 0.2 s more fall on either side of the 5 s mark.
    engine_.RunFor(4.9);
    EXPECT_FALSE(main_->continueButton->gameObject().activeSelf());
    engine_.RunFor(0.2);
    ASSERT_TRUE(main_->continueButton->gameObject().activeSelf());

    // Collection order: stack by stack, slot by slot.
    std::vector<ArrangeFolder_Folder*> order;
    // The order is noted before the pick-up, so the held folder counts at its home slot. The skip
    // has to send it home before collecting, or the slots checked below would differ.
    for (int s = 0; s < 4; ++s) {
        for (ArrangeFolder_Folder* folder : Folders(s)) order.push_back(folder);
    }
    ArrangeFolder_Folder* held = Folders(1).front();
    engine_->Input().PointerDown(ScreenOf(*held));
    engine_.Step();
    ASSERT_TRUE(main_->isSelectFolder);
    main_->ContinueButton();
    EXPECT_FALSE(main_->isSelectFolder) << "the held folder went home first";
    EXPECT_FALSE(main_->isPlay);
    // Unlike after a sorting drop, the timeline starts within the call and does not wait for the
    // folders to arrive.
    EXPECT_TRUE(main_->timeline2->IsPlaying());
    EXPECT_FALSE(main_->continueButton->gameObject().activeSelf());

    const std::array<int, 4> stackOf{0, 3, 1, 2};
    std::array<int, 4> next{};
    for (ArrangeFolder_Folder* folder : order) {
        const int stack = stackOf[static_cast<std::size_t>(folder->folderColor)];
        // Counts by colour, not by stack; each colour has a stack to itself, so the n-th folder of
        // a colour in the noted order gets slot n, from 0.
        const int slot = next[static_cast<std::size_t>(folder->folderColor)]++;
        EXPECT_EQ(Stack(stack).folders[static_cast<std::size_t>(slot)].Get(), folder);
    }
    // The finger is still down from before the skip; its late release must not pull the folder out
    // of its sorted slot.
    engine_->Input().PointerUp(ScreenOf(*held));
    Settle();
    EXPECT_EQ(held->transform().localPosition, (Vector3{0, 0, -0.128f * static_cast<float>(held->index)}));
}

}  // namespace
