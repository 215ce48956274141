/*
 * Dresses heroines built by BuildHeroine from the saved indices and reads the result back through
 * WornLook. An avatar takes its look from DataManager::_playerData when it starts, in the first
 * engine step, and again whenever ReDressHook::ChangeClothesAction is raised. The tests therefore
 * set flags, record and meshes before that step, and raise the hook after later changes to the
 * record. Others call the setters directly to check one part of the look alone.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "content/scenes/Heroine.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/graphics/MeshRenderer.h"
#include "shell/base/save/DataManager.h"
#include "support/GameFixture.h"
#include "wardrobe/ReDressHook.h"
#include "wardrobe/WardrobeWorld.h"

namespace {

using engine::GameObject;
using Body = PlayerReloadingScript::OutfitBody;
using Look = PlayerReloadingScript::Look;

void ExpectLook(const PlayerReloadingScript& avatar, const Look& expected) {
    const Look look = avatar.WornLook();
    EXPECT_EQ(look.outfit, expected.outfit);
    EXPECT_EQ(look.hair, expected.hair);
    EXPECT_EQ(look.hairColor, expected.hairColor);
    EXPECT_EQ(look.makeup, expected.makeup);
    EXPECT_EQ(look.necklace, expected.necklace);
}

const Look kDefault{"suit0", "hair0", "colour0", "makeup0", "chain0"};
// The names behind the indices written by SaveLook: 5, 2, 3, 1 and 2. The two must change
// together.
const Look kSaved{"suit5", "hair2", "colour3", "makeup1", "chain2"};

class PlayerReloadingScriptTest : public testing_support::GameFixture {
protected:
    // Loads the record before any test body runs, since SaveLook and the starting avatars use it.
    PlayerReloadingScriptTest() { DataManager::ReadData(); }

    // The flags are set after building but before the caller's first step, in time for the
    // avatar's start. Suit1 is tied to the first body object, suit2 and suit5 to the second, and
    // the other outfits to neither.
    PlayerReloadingScript* Avatar(bool showCC = false, bool lock = false) {
        auto* avatar = BuildHeroine(nullptr, catalogue,
                                    {{"suit1", Body::bodyObject1},
                                     {"suit2", Body::bodyObject2},
                                     {"suit5", Body::bodyObject2}});
        avatar->isShowCC = showCC;
        avatar->isLock = lock;
        return avatar;
    }

    // Changes the record only. Avatars already started keep their look until the hook is raised.
    void SaveLook() {
        PlayerData& player = *DataManager::_playerData;
        player.outfitIndex = 5;
        player.hairIndex = 2;
        player.hairColorIndex = 3;
        player.makeupIndex = 1;
        player.necklaceIndex = 2;
    }

    std::shared_ptr<const PlayerReloadingData> catalogue = wardrobe_test::Catalogue();
};

TEST_F(PlayerReloadingScriptTest, NewSaveWearsEntryZeroAndOwnsTheDefaults) {
    auto* avatar = Avatar();
    avatar->isShowFace = true;
    engine.Step();
    ExpectLook(*avatar, kDefault);
    EXPECT_TRUE(avatar->faceObject->activeSelf());
    EXPECT_TRUE(DataManager::_playerData->GetReloadUnlock("suit0"));
    EXPECT_TRUE(DataManager::_playerData->GetReloadUnlock("hair0"));
    EXPECT_FALSE(DataManager::_playerData->GetReloadUnlock("Suit0"));
    // The result tells whether the key was newly added: suit0 is already owned, suit3 is not. Keys
    // are case-sensitive, as the Suit0 check shows.
    EXPECT_FALSE(DataManager::_playerData->SetReloadUnlock("suit0"));
    EXPECT_TRUE(DataManager::_playerData->SetReloadUnlock("suit3"));
}

// How each kind of avatar starts, and that the first re-dress gives every one the whole saved
// look with the outfit included.
TEST_F(PlayerReloadingScriptTest, StartAndReDressByAvatarKind) {
    SaveLook();
    auto* plain = Avatar();
    auto* showCC = Avatar(true);
    auto* locked = Avatar(false, true);
    // A locked avatar starts in the outfit that is active in its scene and takes only the rest
    // from the record, hence suit7 with the saved hair.
    locked->outfitArray[7].gameObject->SetActive(true);
    engine.Step();

    ExpectLook(*plain, kSaved);
    ExpectLook(*showCC, kDefault);
    ExpectLook(*locked, {"suit7", "hair2", "colour3", "makeup1", "chain2"});
    EXPECT_FALSE(plain->faceObject->activeSelf());

    ReDressHook::ChangeClothesAction.Raise();
    for (auto* avatar : {plain, showCC, locked}) ExpectLook(*avatar, kSaved);
}

TEST_F(PlayerReloadingScriptTest, OutfitsShowTheirBodyVariant) {
    auto* avatar = Avatar();
    engine.Step();
    struct Case {
        const char* outfit;
        bool found;
        bool body1;
        bool body2;
    };
    // Each row follows the row before: an unknown name leaves the bodies as they were.
    const Case cases[] = {
        {"suit1", true, true, false},    {"suit2", true, false, true},
        {"nothing", false, false, true}, {"suit0", true, false, false},
        {"suit1", true, true, false},    {"Suit2", false, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.outfit);
        EXPECT_EQ(avatar->SetOutfit(c.outfit), c.found);
        // An unknown name leaves no outfit worn, so the look reports an empty string, even though
        // the body objects do not change.
        EXPECT_EQ(avatar->WornLook().outfit, c.found ? c.outfit : "");
        EXPECT_EQ(avatar->bodyObject1->activeSelf(), c.body1);
        EXPECT_EQ(avatar->bodyObject2->activeSelf(), c.body2);
    }
    // Two entries of one name: both show, the bodies follow the later one.
    avatar->outfitArray[2].gameObject->name = "suit1";
    // The body variant belongs to the entry, not to the name: entry 2 still carries the second
    // body after its renaming, and it wins because it comes later.
    EXPECT_TRUE(avatar->SetOutfit("suit1"));
    EXPECT_TRUE(avatar->outfitArray[1].gameObject->activeSelf());
    EXPECT_TRUE(avatar->outfitArray[2].gameObject->activeSelf());
    EXPECT_FALSE(avatar->bodyObject1->activeSelf());
    EXPECT_TRUE(avatar->bodyObject2->activeSelf());
}

TEST_F(PlayerReloadingScriptTest, NecklaceReportsWhetherItWasAlreadyShown) {
    auto* avatar = Avatar();
    engine.Step();
    EXPECT_FALSE(avatar->SetNecklace("chain3"));
    EXPECT_TRUE(avatar->SetNecklace("chain3"));
    EXPECT_EQ(avatar->WornLook().necklace, "chain3");
    // False covers both a necklace that was not shown before and an unknown name; the unknown name
    // also takes off the one worn.
    EXPECT_FALSE(avatar->SetNecklace("none"));
    EXPECT_EQ(avatar->WornLook().necklace, "");
}

// The colour goes on every hairstyle's own material: a hairstyle shown later has it, another
// avatar sharing the authored material does not, and a hairstyle without a mesh is skipped.
TEST_F(PlayerReloadingScriptTest, HairColourReachesEveryHairstyleOnItsOwnMaterial) {
    auto* avatar = Avatar();
    auto* other = Avatar();
    // One hairstyle has only a plain mesh, one has none at all.
    GameObject* plain = &avatar->hairArray[2]->transform().GetChild(0)->gameObject();
    // The meshes are swapped before the first step, so the avatar already starts with the altered
    // hairstyles.
    GameObject::DestroyImmediate(plain);
    auto* mesh = avatar->hairArray[2]->AddComponent<engine::MeshRenderer>();
    GameObject::DestroyImmediate(&avatar->hairArray[3]->transform().GetChild(0)->gameObject());
    engine.Step();

    const engine::Color chosen = catalogue->hairColorDatas[2].hairColor;
    avatar->SetHairColor(chosen);
    avatar->SetHair("hair1");
    ExpectLook(*avatar, {"suit0", "hair1", "colour2", "makeup0", "chain0"});
    // This mesh belongs to hair2, which is not the hairstyle shown, so the colour must have
    // reached hidden ones too.
    EXPECT_EQ(mesh->drawnMaterial()->GetColor("_color"), chosen);
    avatar->SetHair("hair3");
    // Without a mesh there is no material to read a colour from, so the look reports an empty one.
    EXPECT_EQ(avatar->WornLook().hairColor, "");
    EXPECT_EQ(other->WornLook().hairColor, "colour0");

    avatar->SetMakeup(catalogue->makeupDatas[3].makeupTexture);
    EXPECT_EQ(avatar->WornLook().makeup, "makeup3");
    EXPECT_EQ(other->WornLook().makeup, "makeup0");
}

// A catalogue shortened after the save was written: entry 0 and a warning, never a bad read.
TEST_F(PlayerReloadingScriptTest, SavedIndexOutsideTheCatalogueWearsEntryZero) {
    PlayerData& player = *DataManager::_playerData;
    player.outfitIndex = 12;
    player.hairIndex = -1;
    player.necklaceIndex = 40;
    // The capture has to exist before the avatar starts, because the warnings are logged while it
    // dresses.
    engine::LogCapture log;
    auto* avatar = Avatar();
    engine.Step();
    ExpectLook(*avatar, kDefault);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "PlayerData.outfitIndex 12"));
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "PlayerData.hairIndex -1"));
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "PlayerData.necklaceIndex 40"));
    ReDressHook::ChangeClothesAction.Raise();
    ExpectLook(*avatar, kDefault);
}

// An emptied hook drops every avatar; a destroyed avatar leaves it by itself.
TEST_F(PlayerReloadingScriptTest, HookReachesOnlyLiveSubscribedAvatars) {
    auto* kept = Avatar();
    auto* gone = Avatar();
    engine.Step();
    GameObject::Destroy(&gone->gameObject());
    // Completes the destruction, so that the raise below would reach a dead avatar if it were
    // still subscribed.
    engine.Step();
    SaveLook();
    ReDressHook::ChangeClothesAction.Raise();
    ExpectLook(*kept, kSaved);

    ReDressHook::ChangeClothesAction.Clear();
    DataManager::_playerData->outfitIndex = 3;
    ReDressHook::ChangeClothesAction.Raise();
    // The record now says 3, but the avatar is no longer called and keeps suit5 from the earlier
    // raise.
    EXPECT_EQ(kept->WornLook().outfit, "suit5");
}

}  // namespace
