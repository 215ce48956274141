/*
 * Registers three dress-up games under the names chapter data uses and ties each to the stage's
 * "ShowPanel" signal. A builder runs with the stage of the chapter being built, creates the game's
 * objects and binds the signal; when the player finishes, a callback starts the conversation or
 * wins the chapter. Callbacks hold engine handles and test them, since the stage or the object may
 * be gone by then. The pack is captured by reference, so it must outlive the registered handlers.
 */
#include "content/WardrobeHandlers.h"

#include <utility>

#include "content/ContentPack.h"
#include "content/scenes/ChapterDialogue.h"
#include "content/scenes/DressUpGames.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/graphics/ParticleSystem.h"
#include "shell/base/chapter/ChapterHandlers.h"
#include "shell/base/chapter/ChapterStage.h"
#include "shell/base/chapter/SceneLoadingScript.h"
#include "wardrobe/ChangeClothesShow.h"
#include "wardrobe/ShowClothAndHandPanel.h"
#include "wardrobe/interview/InterviewDressPanel.h"
#include "wardrobe/meeting/VarrinHouseMeetingGame_Panel.h"

namespace {

constexpr const char* kShowPanel = "ShowPanel";

// The heroine of the chapter scene being built.
PlayerReloadingScript* Heroine(const ChapterStage& stage) {
    // The first avatar in root order is taken, and null is returned when no root holds one. The
    // search sees only what exists when it runs, so the avatar must be built before the game that
    // asks for it.
    for (const auto& root : stage.gameObject().scene()->rootObjects()) {
        if (auto* avatar = root->GetComponentInChildren<PlayerReloadingScript>(true)) return avatar;
    }
    return nullptr;
}

void StartConversation(engine::Handle<ChapterStage> stage) {
    if (stage) stage->Raise(kConversationSignal, {});
}

// A game's root that wakes (and starts) only when the chapter's "ShowPanel" comes.
void WakeOnShowPanel(ChapterStage& stage, engine::GameObject* root) {
    root->SetActive(false);
    stage.Bind(kShowPanel,
               [object = engine::Handle<engine::GameObject>(root)](const engine::SignalArgument&) {
                   if (object) object->SetActive(true);
               });
}

}  // namespace

ChangeClothesShow* BuildDressUpMoment(ChapterStage& stage, const ContentPack& pack,
                                      std::function<void()> closed) {
    // Null covers both a pack without dress-ups and a scene without a moment; the chooser is then
    // still built, with the data it has by default.
    const ChangeClothesData* moment =
        pack.DressUps() ? pack.DressUps()->Find(stage.scene()) : nullptr;
    auto* object = engine::GameObject::Create("DressUpMoment");
    auto* show = object->AddComponent<ChangeClothesShow>();
    if (moment != nullptr) show->cc_Data = *moment;
    show->_player = Heroine(stage);
    auto* fx = engine::GameObject::Create("OutfitFX", &object->transform());
    show->outfitFX = fx->AddComponent<engine::ParticleSystem>();
    show->ClosePanelEvent.Add(show, std::move(closed));
    // A moment that gives hairstyles reveals the closet's hairstyle tab from this scene on, on
    // the scene's one closet marker (a mini-game's, which keeps the closet away, when it has one).
    auto* closet = engine::Engine::Current().FindObjectOfType<ShowClothAndHandPanel>();
    if (closet == nullptr) closet = object->AddComponent<ShowClothAndHandPanel>();
    // The flag is set here but not cleared, so a marker found with hairstyles already on keeps
    // them.
    if (moment != nullptr && !moment->HaircutIndexArray.empty()) closet->isStartShowHair = true;
    return show;
}

void RegisterWardrobeHandlers(ChapterHandlers& handlers, const ContentPack& pack) {
    handlers.AddGame("DressUp", {kShowPanel}, [&pack](ChapterStage& stage) {
        const engine::Handle<ChapterStage> chapter = &stage;
        auto* show = BuildDressUpMoment(stage, pack, [chapter] { StartConversation(chapter); });
        // The chooser's object is not switched off: the signal calls its ShowPanel, while the
        // other two games sleep as a whole until the signal wakes their root.
        stage.Bind(kShowPanel,
                   [show = engine::Handle<ChangeClothesShow>(show)](const engine::SignalArgument&) {
                       if (show) show->ShowPanel();
                   });
    });
    handlers.AddGame("InterviewDress", {kShowPanel}, [&pack](ChapterStage& stage) {
        auto* panel = DressUpGames::BuildInterviewDress(
            pack.Wardrobe(),
            [stage = engine::Handle<ChapterStage>(&stage)] { StartConversation(stage); });
        // The builder returns the panel, so the root to put to sleep is the panel's parent.
        WakeOnShowPanel(stage, &panel->transform().parent()->gameObject());
    });
    handlers.AddGame("MeetingDress", {kShowPanel}, [&pack](ChapterStage& stage) {
        auto* root = DressUpGames::BuildMeetingDress(
            pack.Wardrobe(), Heroine(stage), [stage = engine::Handle<ChapterStage>(&stage)] {
                if (stage) stage->script().GameWins();
            });
        WakeOnShowPanel(stage, &root->gameObject());
    });
}
