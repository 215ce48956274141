/*
 * Builds the injured-arm game from a JSON configuration: an arm with a wound, a bullet, a swab and
 * a bandage, plus a hint panel for each of three steps. Read checks the settings, Surface makes
 * the touchable planes and HintPanel the hints, and the builder wires them into
 * BraskInjuredGame_Main. Most objects are children of the arm, so their configured positions are
 * relative to it. Objects are created in dependency order, as the swab's place is worked out from
 * a point on the arm.
 */
#include "content/scenes/games/InjuredCharacterScene.h"

#include <memory>
#include <string>

#include "content/scenes/UiBuild.h"
#include "content/scenes/games/GameSceneKit.h"
#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/core/Transform.h"
#include "engine/graphics/Material.h"
#include "engine/graphics/MeshRenderer.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/Rigidbody.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Image.h"
#include "minigames/injured/BraskInjuredGame_Main.h"

namespace {

// The checked settings of the game. The radius and both durations are above zero; sizes and
// positions are taken as they are read.
struct InjuredConfig {
    int bulletLayer = 0;
    int armLayer = 0;
    int woundLayer = 0;
    GameSceneKit::CameraPose camera;
    engine::Vector3 armSize;
    engine::Vector3 woundSize;
    engine::Vector3 bulletPosition;
    float bulletRadius = 0;
    // Relative to the arm; it places the follow point and, through it, the swab.
    engine::Vector3 follow;
    engine::Color bloodColor;
    double bandageSeconds = 0;
    std::string bulletHint;
    std::string wipeHint;
    std::string bandageHint;
    // A point on the canvas, not in the world, hence two numbers.
    engine::Vector2 bandageHand;
    double closingSeconds = 0;
};

// Tests the value before narrowing it to float; the negated comparison refuses NaN as well as zero
// and negative numbers.
float Positive(const engine::AssetNode& node) {
    const double value = node.Number();
    if (!(value > 0)) node.Fail("must be above 0");
    return static_cast<float>(value);
}

InjuredConfig Read(const engine::AssetNode& root) {
    root.ExpectObject({"layers", "camera", "armSize", "woundSize", "bullet", "follow", "bloodColor",
                       "bandageSeconds", "hints", "bandageHand", "closingSeconds"});
    InjuredConfig config;
    const engine::AssetNode layers = root["layers"];
    layers.ExpectObject({"Bullet", "Arm", "Wound"});
    config.bulletLayer = GameSceneKit::ReadLayer(layers, "Bullet");
    config.armLayer = GameSceneKit::ReadLayer(layers, "Arm");
    config.woundLayer = GameSceneKit::ReadLayer(layers, "Wound");
    config.camera = GameSceneKit::ReadCamera(root["camera"]);
    config.armSize = GameSceneKit::ReadVector(root["armSize"]);
    config.woundSize = GameSceneKit::ReadVector(root["woundSize"]);
    const engine::AssetNode bullet = root["bullet"];
    bullet.ExpectObject({"position", "radius"});
    config.bulletPosition = GameSceneKit::ReadVector(bullet["position"]);
    config.bulletRadius = Positive(bullet["radius"]);
    config.follow = GameSceneKit::ReadVector(root["follow"]);
    const auto c = root["bloodColor"].Items();
    // Alpha is required: [1, 0, 0] is refused, [1, 0, 0, 1] is taken. The count is checked before
    // the items are indexed.
    if (c.size() != 4) root["bloodColor"].Fail("must be a colour [r, g, b, a]");
    config.bloodColor = {static_cast<float>(c[0].Number()), static_cast<float>(c[1].Number()),
                         static_cast<float>(c[2].Number()), static_cast<float>(c[3].Number())};
    config.bandageSeconds = Positive(root["bandageSeconds"]);
    const engine::AssetNode hints = root["hints"];
    hints.ExpectObject({"bullet", "wipe", "bandage"});
    config.bulletHint = hints["bullet"].String();
    config.wipeHint = hints["wipe"].String();
    config.bandageHint = hints["bandage"].String();
    const auto hand = root["bandageHand"].Items();
    // As with the colour, the count has to be right before the two items are read.
    if (hand.size() != 2) root["bandageHand"].Fail("must be a canvas point [x, y]");
    config.bandageHand = {static_cast<float>(hand[0].Number()),
                          static_cast<float>(hand[1].Number())};
    config.closingSeconds = Positive(root["closingSeconds"]);
    return config;
}

// A touch surface on the object's plane, the camera at -z: rays meet it, the freed bullet falls
// through it.
engine::BoxCollider* Surface(const std::string& name, engine::Transform& parent,
                             engine::Vector3 size, float depth, int layer) {
    engine::BoxCollider* box = GameSceneKit::Box(name, &parent, {}, size, layer);
    // Only the collider is shifted; the object stays at its parent's origin, so children placed
    // under it are still measured from the plane and not from the middle of the box.
    box->center = {0, 0, depth};
    // A trigger reports contact without pushing back, which is what lets the bullet pass.
    box->isTrigger = true;
    return box;
}

// The bandage's animation, scrubbed by holding: it stands still between held frames.
std::shared_ptr<const engine::AnimatorController> BandageController(double seconds) {
    auto controller = std::make_shared<engine::AnimatorController>("Bandage");
    controller->AddLayer("Base");
    controller->AddState(0, "Idle", 1, true);
    // The state lasts as long as the configured seconds but has speed 0, so it does not advance by
    // itself; the game has to move it forward while the player holds.
    controller->AddState(0, BraskInjuredGame_Main::kBandageState, seconds).speed = 0;
    return controller;
}

// Plain pointers into the canvas's objects, used only to carry both results to the builder; the
// hint owns neither.
struct Hint {
    engine::GameObject* panel;
    engine::RectTransform* hand;
};

// A step's hint over the whole canvas: its text and a pointing hand that touches pass through.
Hint HintPanel(const std::string& name, engine::GameObject* canvas, const std::string& text,
               engine::Vector2 hand) {
    engine::GameObject* panel = UiBuild::Fill(name, canvas);
    UiBuild::Label("Hint", panel, {0, -640}, {960, 100}, text);
    engine::GameObject* image =
        UiBuild::Picture("HandImage", panel, hand, {120, 120}, engine::Color::White());
    // Without this the hand would catch the very touch it is pointing at.
    image->GetComponent<engine::Image>()->raycastTarget = false;
    return {panel, engine::RectTransform::Of(*image)};
}

}  // namespace

bool InjuredCharacterConfigReads(std::string_view json, std::string_view origin) {
    // Checks a text with the scene's own Read and drops the result, so no scene objects are made.
    return GameSceneKit::ParseConfig<InjuredConfig>(json, origin, Read).has_value();
}

bool BuildInjuredCharacterScene(const MiniGameSite& site) {
    const std::optional<InjuredConfig> loaded =
        GameSceneKit::LoadConfig<InjuredConfig>(site.dataDir, "injured_character.json", Read);
    if (!loaded) return false;
    const InjuredConfig& config = *loaded;

    auto* game = engine::GameObject::Create("InjuredCharacter");
    auto* main = game->AddComponent<BraskInjuredGame_Main>();
    // The game receives each layer as a mask, while the objects below are given the plain layer
    // number; both come from the same setting and must agree for a ray to find its target.
    main->bulletLayer = engine::LayerMask::Of(config.bulletLayer);
    main->armLayer = engine::LayerMask::Of(config.armLayer);
    main->vulnusLayer = engine::LayerMask::Of(config.woundLayer);

    // The arm lies behind its plane, the blood on it.
    engine::Transform& arm =
        Surface("Arm", game->transform(), config.armSize, config.armSize.z / 2, config.armLayer)
            ->transform();
    // Half of the size is taken off here and added for the arm, so the two boxes meet at the plane
    // z = 0. An arm 0.4 deep reaches from 0 to 0.4 and a wound 0.1 deep from -0.1 to 0. A ray from
    // the camera at -z therefore meets the wound before the arm behind it.
    engine::BoxCollider* wound =
        Surface("Wound", arm, config.woundSize, -config.woundSize.z / 2, config.woundLayer);
    auto* blood = wound->gameObject().AddComponent<engine::MeshRenderer>();
    // A new material is made for this renderer, so changing the blood's colour during the game
    // does not tint anything else built here.
    blood->sharedMaterial = std::make_shared<engine::Material>("Blood");
    blood->sharedMaterial->SetColor(BraskInjuredGame_Main::kBlendProperty, config.bloodColor);
    main->vulnusMesh = blood;
    // An empty object that marks a place on the arm; as a child it keeps that place if the arm
    // moves.
    auto* follow = engine::GameObject::Create("Follow point", &arm);
    follow->transform().localPosition = config.follow;
    main->uiFollow = &follow->transform();

    auto* bullet = engine::GameObject::Create("Bullet", &arm);
    bullet->layer = config.bulletLayer;
    bullet->transform().localPosition = config.bulletPosition;
    auto* bulletShape = bullet->AddComponent<engine::SphereCollider>();
    bulletShape->radius = config.bulletRadius;
    // The bullet is a trigger too, so it is not stopped by other colliders once it moves.
    bulletShape->isTrigger = true;
    // With gravity off the bullet stays in the arm until the game frees it; with gravity on it
    // would drop as soon as physics runs.
    bullet->AddComponent<engine::Rigidbody>()->useGravity = false;
    main->bulletObject = &bullet->transform();

    auto* swab = engine::GameObject::Create("Swab", &game->transform());
    // Uses the follow point's world position, so that point has to be placed first. The swab is a
    // child of the game and not of the arm, and so does not follow the arm.
    swab->transform().SetPosition(follow->transform().position() +
                                  BraskInjuredGame_Main::kSwabAside);
    main->toolObject = &swab->transform();

    auto* bandage = engine::GameObject::Create("Bandage", &arm);
    // Both parts hang below the animated object, so switching the bandage on or off shows or hides
    // them together.
    engine::GameObject::Create("Bandage roll", &bandage->transform());
    engine::GameObject::Create("Bandage model", &bandage->transform());
    auto* animator = bandage->AddComponent<engine::Animator>();
    animator->SetRuntimeAnimatorController(BandageController(config.bandageSeconds));
    // Hidden once its parts and animator are in place; the game keeps the animator and can reach
    // the object through it.
    bandage->SetActive(false);
    main->bandageAni = animator;

    // No brain or camera objects are added in this scene, so the view keeps the configured pose
    // unless something else moves it.
    main->_camera = GameSceneKit::MainCamera(config.camera);
    main->timrline_1 =
        GameSceneKit::ClosingTimeline("Timeline1", site.gameWins, config.closingSeconds);

    engine::GameObject* canvas = UiBuild::Canvas("InjuredUI", 1);
    // Canvas has already put a scaler on the object; the game gets it beside the hands, whose
    // positions are in canvas units.
    main->scaler = canvas->GetComponent<engine::CanvasScaler>();
    // The empty point puts the hand at the panel's centre to begin with. The bullet and wipe hints
    // both start that way, and only the bandage hint takes its hand's place from the
    // configuration.
    const Hint pull = HintPanel("GetBulletPanel", canvas, config.bulletHint, {});
    main->getBulletPanel = pull.panel;
    main->getBulletPanel_HandImage = pull.hand;
    const Hint wipe = HintPanel("WipeBloodPanel", canvas, config.wipeHint, {});
    main->wipeBloodPanel = wipe.panel;
    main->wipeBloodPanel_HandImage = wipe.hand;
    const Hint wrap = HintPanel("BandagePanel", canvas, config.bandageHint, config.bandageHand);
    main->bandagePanel = wrap.panel;
    main->bandagePanel_HandImage = wrap.hand;
    return true;
}
