/*
 * Builds the charity auction's objects from a JSON configuration and hands them to the game
 * component that runs it. Read turns the JSON into an AuctionConfig, checking it as it goes, and
 * the same Read serves both the scene and the check that only asks whether a text is usable. The
 * builder stops before creating anything when the load fails; otherwise it makes the bidders, then
 * the cameras, then the closing timeline and the UI, storing pointers to them in the game's
 * fields. Nothing starts here: the auction begins when the chapter fires the bound "Play" signal.
 */
#include "content/scenes/games/CharityAuctionScene.h"

#include <memory>
#include <string>
#include <vector>

#include "content/scenes/UiBuild.h"
#include "content/scenes/ViewCaption.h"
#include "content/scenes/games/GameSceneKit.h"
#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/core/Transform.h"
#include "engine/world/CameraBrain.h"
#include "minigames/charity/CharityReceptionGame_Main.h"

namespace {

using Game = CharityReceptionGame_Main;

// The checked settings of one auction. Read fills each field, so the zero defaults never reach a
// scene that loaded.
struct AuctionConfig {
    GameSceneKit::CameraPose camera;
    // Zero is accepted and leaves no time for the blend; a negative value is refused.
    float blendSeconds = 0;
    engine::Vector3 heroine;
    engine::Vector3 rival;
    // Never empty after Read; the order here becomes the order of the game's npcAni.
    std::vector<engine::Vector3> guests;
    GameSceneKit::CameraPose heroineCloseUp;
    GameSceneKit::CameraPose rivalCloseUp;
    // From the guest the rig stands at.
    GameSceneKit::CameraPose guestCloseUp;
    std::string guestOption;
    double closingSeconds = 0;
};

AuctionConfig Read(const engine::AssetNode& root) {
    // A new setting needs its key in this list as well as a read below.
    root.ExpectObject({"camera", "blendSeconds", "heroine", "rival", "guests", "closeUps",
                       "guestOption", "closingSeconds"});
    AuctionConfig config;
    config.camera = GameSceneKit::ReadCamera(root["camera"]);
    config.blendSeconds = static_cast<float>(root["blendSeconds"].Number());
    if (config.blendSeconds < 0) root["blendSeconds"].Fail("must not be negative");
    config.heroine = GameSceneKit::ReadVector(root["heroine"]);
    config.rival = GameSceneKit::ReadVector(root["rival"]);
    for (const auto& guest : root["guests"].Items())
        config.guests.push_back(GameSceneKit::ReadVector(guest));
    // The guest option is offered from the first turn: someone has to make its bid.
    if (config.guests.empty()) root["guests"].Fail("must hold at least one guest");
    const engine::AssetNode closeUps = root["closeUps"];
    closeUps.ExpectObject({"heroine", "rival", "guest"});
    config.heroineCloseUp = GameSceneKit::ReadCamera(closeUps["heroine"]);
    config.rivalCloseUp = GameSceneKit::ReadCamera(closeUps["rival"]);
    config.guestCloseUp = GameSceneKit::ReadCamera(closeUps["guest"]);
    config.guestOption = root["guestOption"].String();
    config.closingSeconds = root["closingSeconds"].Number();
    // Written as a negated comparison so that a NaN would be refused along with zero and negative
    // values.
    if (!(config.closingSeconds > 0)) root["closingSeconds"].Fail("must be above 0");
    return config;
}

// Every bidder idles on the bidding layer and raises a hand ("UP") to bid.
std::shared_ptr<const engine::AnimatorController> BidderController() {
    // Layers are addressed by index, in the order they are added: "Base" is 0, and "Bid" has to
    // land on Game::kBidLayer, because the states below are filed under that constant.
    auto controller = std::make_shared<engine::AnimatorController>("Bidder");
    controller->AddLayer("Base");
    controller->AddState(0, "Stand", 1, true);
    controller->AddLayer("Bid");
    controller->AddState(Game::kBidLayer, Game::kIdleState, 2, true);
    controller->AddState(Game::kBidLayer, Game::kBidState, 1);
    return controller;
}

engine::Animator* Bidder(const std::string& name, engine::Transform& room, engine::Vector3 position,
                         const std::shared_ptr<const engine::AnimatorController>& controller) {
    // The position is local to the room. The room is created without a parent and not moved, so
    // the configured vector is also the bidder's place in the world while the scene is built.
    auto* person = engine::GameObject::Create(name, &room);
    person->transform().localPosition = position;
    auto* animator = person->AddComponent<engine::Animator>();
    animator->SetRuntimeAnimatorController(controller);
    return animator;
}

engine::Text* LabelOf(engine::Button& button) {
    // LabelledButton returns only the button, so the text is looked up among its children to let
    // the game change it later.
    return button.gameObject().GetComponentInChildren<engine::Text>(true);
}

}  // namespace

bool CharityAuctionConfigReads(std::string_view json, std::string_view origin) {
    // The parsed configuration is thrown away; only whether Read accepted it counts, so a text
    // passes here exactly when its settings would load.
    return GameSceneKit::ParseConfig<AuctionConfig>(json, origin, Read).has_value();
}

bool BuildCharityAuctionScene(const MiniGameSite& site) {
    const std::optional<AuctionConfig> loaded =
        GameSceneKit::LoadConfig<AuctionConfig>(site.dataDir, "charity_auction.json", Read);
    // Leaves before the first object is created, so a refused file adds nothing to the chapter.
    if (!loaded) return false;
    const AuctionConfig& config = *loaded;

    auto* room = engine::GameObject::Create("CharityReception");
    auto* game = room->AddComponent<Game>();
    // One controller is shared by the heroine, the rival and all guests; each gets an Animator of
    // its own.
    const auto controller = BidderController();
    game->lirae = Bidder("Lirae", room->transform(), config.heroine, controller);
    game->tamsel = Bidder("Tamsel", room->transform(), config.rival, controller);
    for (std::size_t i = 0; i < config.guests.size(); ++i) {
        // Names count from 1 while npcAni counts from 0: npcAni[0] is "Guest 1".
        game->npcAni.emplace_back(Bidder("Guest " + std::to_string(i + 1), room->transform(),
                                         config.guests[i], controller));
    }

    // The main camera starts at the pose RoomCamera also has, so when the brain takes up the room
    // view there is no distance to blend over.
    engine::Camera* view = GameSceneKit::MainCamera(config.camera);
    view->gameObject().AddComponent<engine::CameraBrain>()->defaultBlend = {
        engine::CameraBlend::Style::EaseInOut, config.blendSeconds};
    // The whole room, under every close-up.
    GameSceneKit::CameraObject("RoomCamera", config.camera, 1, &room->transform());
    engine::GameObject* heroine =
        GameSceneKit::CameraObject("LiraeCamera", config.heroineCloseUp, 10, &room->transform());
    engine::GameObject* rival =
        GameSceneKit::CameraObject("TamselCamera", config.rivalCloseUp, 10, &room->transform());
    // CameraObject sets a world pose, and with the rig at the origin that pose becomes the offset
    // from the rig. For example, a close-up at (0, 1.5, -2) stands at (3, 1.5, -1) once the
    // unrotated rig is moved to a guest at (3, 0, 1). Moving the rig before this step would break
    // the offset.
    auto* rig = engine::GameObject::Create("NpcCamera", &room->transform());
    // The rig stands at the scene's origin while it is built.
    GameSceneKit::CameraObject("GuestCamera", config.guestCloseUp, 10, &rig->transform());
    // For the guests it is the rig that is switched off, not the camera below it, so activating
    // the rig is enough to bring its view up. At priority 10 an active close-up wins over the
    // room's 1.
    for (engine::GameObject* closeUp : {heroine, rival, rig}) closeUp->SetActive(false);
    game->liraeCamera = heroine;
    game->tamselCamera = rival;
    game->npcCamera = rig;
    game->timeline_1 =
        GameSceneKit::ClosingTimeline("Timeline1", site.gameWins, config.closingSeconds);
    // The lambda is kept by the chapter, so it holds a handle and tests it: a signal that comes
    // after the game is gone does nothing.
    site.bind("Play", [auction = engine::Handle<Game>(game)] {
        if (auction) auction->Play();
    });

    engine::GameObject* canvas = UiBuild::Canvas("AuctionUI", 1);
    canvas->AddComponent<ViewCaption>()->label =
        UiBuild::Label("View", canvas, {0, 560}, {900, 70}, "", 32);
    engine::GameObject* host = UiBuild::Picture("AuctionHostPanel", canvas, {0, 300}, {960, 160},
                                                engine::Color{1, 1, 1, 0.9f});
    game->auctionHostPanel = host;
    game->SubtitleText = UiBuild::Label("SubtitleText", host, {0, 0}, {920, 120}, "", 44);
    engine::GameObject* bidding = UiBuild::Fill("DialoguePanel", canvas);
    game->dialoguePanel = bidding;
    engine::GameObject* options = UiBuild::Rect("ButtonAllPanel", bidding, {0, -560}, {1000, 420});
    game->buttonAllPanel = options;
    // The buttons are 110 high and 140 apart, which leaves gaps of 30; the three reach from 195 to
    // -195 and fit the panel's 420. The first two start with empty texts that the game gets
    // pointers to.
    game->select1Button =
        UiBuild::LabelledButton("Select1Button", options, {0, 140}, {560, 110}, "");
    game->select1Text = LabelOf(*game->select1Button);
    game->select2Button = UiBuild::LabelledButton("Select2Button", options, {0, 0}, {560, 110}, "");
    game->select2Text = LabelOf(*game->select2Button);
    // This caption is fixed by the configuration, so the game is given the button but no text for
    // it.
    game->select3Button = UiBuild::LabelledButton("Select3Button", options, {0, -140}, {560, 110},
                                                  config.guestOption);
    return true;
}
