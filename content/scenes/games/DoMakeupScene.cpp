/*
 * Sets up the makeup game on a heroine who already exists in the chapter, from a JSON
 * configuration that Read checks first. The builder attaches click spots, effects and an animator
 * to her, then creates the cameras, the tip overlay, the choice buttons and two timelines, and
 * links them through DoMakeupMain. Control then runs through callbacks: the opening timeline's end
 * offers the choice, crying plays a timeline that offers it again, and makeup leads through
 * ShowCCPanel to the dress-up moment and the close. The callbacks outlive the builder, so they
 * capture handles by value and test them before use.
 */
#include "content/scenes/games/DoMakeupScene.h"

#include <memory>
#include <string>
#include <vector>

#include "content/scenes/UiBuild.h"
#include "content/scenes/games/GameSceneKit.h"
#include "engine/animation/AnimatorController.h"
#include "engine/core/Debug.h"
#include "engine/core/Engine.h"
#include "engine/core/Transform.h"
#include "engine/graphics/Sprite.h"
#include "engine/physics/LayerMask.h"
#include "engine/ui/Image.h"
#include "engine/world/CameraBrain.h"
#include "minigames/domakeup/DoMakeupArtworksItem.h"
#include "minigames/domakeup/DoMakeupMain.h"
#include "wardrobe/PlayerReloadingScript.h"

namespace {

// A named click area; its position is relative to the heroine, since the box is made as her child.
struct Spot {
    std::string name;
    engine::Vector3 position;
};

// The checked settings of the makeup game. The two layers always differ, faceSpots is never empty,
// and both durations are above zero.
struct MakeupConfig {
    int faceLayer = 0;
    int hairLayer = 0;
    GameSceneKit::CameraPose camera;
    float blendSeconds = 0;
    GameSceneKit::CameraPose lookCamera;
    GameSceneKit::CameraPose faceCamera;
    GameSceneKit::CameraPose clothesCamera;
    // One size for all boxes, the hair spot's included.
    engine::Vector3 spotSize;
    std::vector<Spot> faceSpots;
    Spot hairSpot;
    std::string hairObject;
    double crySeconds = 0;
    double closingSeconds = 0;
    std::string cryLabel;
    std::string makeupLabel;
};

Spot ReadSpot(const engine::AssetNode& node) {
    node.ExpectObject({"name", "position"});
    return {node["name"].String(), GameSceneKit::ReadVector(node["position"])};
}

// Shared by the cry and closing durations; the negated test refuses zero, negative values and NaN
// alike.
double ReadSeconds(const engine::AssetNode& node) {
    const double seconds = node.Number();
    if (!(seconds > 0)) node.Fail("must be above 0");
    return seconds;
}

MakeupConfig Read(const engine::AssetNode& root) {
    root.ExpectObject({"layers", "camera", "blendSeconds", "lookCamera", "faceCamera",
                       "clothesCamera", "spotSize", "faceSpots", "hairSpot", "hairObject",
                       "crySeconds", "closingSeconds", "choices"});
    MakeupConfig config;
    const engine::AssetNode layers = root["layers"];
    layers.ExpectObject({"Face", "Hair"});
    config.faceLayer = GameSceneKit::ReadLayer(layers, "Face");
    config.hairLayer = GameSceneKit::ReadLayer(layers, "Hair");
    // The game tells face clicks from hair clicks by layer mask alone. With both on layer 8, for
    // instance, the two masks would be equal and a hit on either spot would match both.
    if (config.hairLayer == config.faceLayer)
        layers["Hair"].Fail("must differ from the face's layer");
    config.camera = GameSceneKit::ReadCamera(root["camera"]);
    config.blendSeconds = static_cast<float>(root["blendSeconds"].Number());
    config.lookCamera = GameSceneKit::ReadCamera(root["lookCamera"]);
    config.faceCamera = GameSceneKit::ReadCamera(root["faceCamera"]);
    config.clothesCamera = GameSceneKit::ReadCamera(root["clothesCamera"]);
    config.spotSize = GameSceneKit::ReadVector(root["spotSize"]);
    // The file's order is kept, and it matters because the first entry is the one the hand points
    // at.
    for (const auto& spot : root["faceSpots"].Items()) config.faceSpots.push_back(ReadSpot(spot));
    // The hand points at the first spot, and the game ends when every spot is covered.
    if (config.faceSpots.empty()) root["faceSpots"].Fail("must hold at least one spot");
    config.hairSpot = ReadSpot(root["hairSpot"]);
    config.hairObject = root["hairObject"].String();
    config.crySeconds = ReadSeconds(root["crySeconds"]);
    config.closingSeconds = ReadSeconds(root["closingSeconds"]);
    const engine::AssetNode choices = root["choices"];
    choices.ExpectObject({"cry", "makeup"});
    config.cryLabel = choices["cry"].String();
    config.makeupLabel = choices["makeup"].String();
    return config;
}

// The heroine's poses: "Idle" and "HandsDown" of her body, "cry" and "happy" of her face.
std::shared_ptr<const engine::AnimatorController> Poses() {
    // The layers must be added in this order, so that "Body" gets the index kBaseLayer and "Face"
    // the index kFaceLayer that the states are filed under. Body and face sit on separate layers,
    // so a pose of one can be combined with a pose of the other.
    auto poses = std::make_shared<engine::AnimatorController>("Makeup poses");
    poses->AddLayer("Body");
    poses->AddState(DoMakeupMain::kBaseLayer, "Idle", 1, true);
    poses->AddState(DoMakeupMain::kBaseLayer, "HandsDown", 1, true);
    poses->AddLayer("Face");
    poses->AddState(DoMakeupMain::kFaceLayer, "cry", 1, true);
    poses->AddState(DoMakeupMain::kFaceLayer, "happy", 1, true);
    return poses;
}

// Creates an object that is there from the start but switched off, so the game can hold a pointer
// to it and only has to activate it.
engine::GameObject* Hidden(const std::string& name, engine::Transform* parent) {
    auto* object = engine::GameObject::Create(name, parent);
    object->SetActive(false);
    return object;
}

engine::GameObject* Icon(const std::string& name, engine::GameObject* parent,
                         const std::string& sprite) {
    engine::GameObject* object =
        UiBuild::Picture(name, parent, {0, 0}, {120, 120}, engine::Color::White());
    auto* image = object->GetComponent<engine::Image>();
    image->sprite = engine::Sprite::Named(sprite);
    // Icons lie over the face, so they must not catch touches meant for the spots below.
    image->raycastTarget = false;
    return object;
}

// The tip overlay over the face, hidden until the makeup starts.
DoMakeupArtworksPanel* TipOverlay(DoMakeupMain& main) {
    engine::GameObject* canvas = UiBuild::Canvas("MakeupTips", 1);
    engine::GameObject* overlay = UiBuild::Fill("Tips", canvas);
    auto* panel = overlay->AddComponent<DoMakeupArtworksPanel>();
    // The panel and the game refer to each other: the panel gets the game here, and the builder
    // stores the returned panel in main->_panel.
    panel->_Main = &main;
    panel->_Canvas = engine::RectTransform::Of(*canvas);
    panel->tipsItemParent = &overlay->transform();
    // The prefab is a function, run for each tip that is made, and it builds a fresh icon under
    // whatever parent it is given.
    panel->tipsItemObject = engine::Prefab(
        [](engine::Transform* parent) { return Icon("Tip", &parent->gameObject(), "makeup_tip"); });
    panel->handClickItem = engine::RectTransform::Of(*Icon("Hand", overlay, "hand_point"));
    // Only the overlay is switched off; its canvas stays active, so activating the overlay is
    // enough to show tips and hand.
    overlay->SetActive(false);
    return panel;
}

}  // namespace

bool DoMakeupConfigReads(std::string_view json, std::string_view origin) {
    // Runs the same Read as the scene but creates no objects and needs no heroine, so a text that
    // passes can still meet a chapter where the build returns false.
    return GameSceneKit::ParseConfig<MakeupConfig>(json, origin, Read).has_value();
}

bool BuildDoMakeupScene(const MiniGameSite& site) {
    const std::optional<MakeupConfig> loaded =
        GameSceneKit::LoadConfig<MakeupConfig>(site.dataDir, "do_makeup.json", Read);
    if (!loaded) return false;
    const MakeupConfig& config = *loaded;
    // She is looked up and not created, so the chapter must have put her in place before this
    // runs. The check comes before the first object is made, which keeps a failed build from
    // leaving parts behind.
    auto* heroine = engine::Engine::Current().FindObjectOfType<PlayerReloadingScript>();
    if (heroine == nullptr) {
        engine::Debug::LogError("Mini-game do_makeup.json: the chapter has no heroine to make up");
        return false;
    }

    auto* game = engine::GameObject::Create("DoMakeup");
    auto* main = game->AddComponent<DoMakeupMain>();
    main->clickFaceLayer = engine::LayerMask::Of(config.faceLayer);
    main->clickHairLayer = engine::LayerMask::Of(config.hairLayer);
    // The animator goes on the heroine's own object, not on the game's.
    main->playerAni = heroine->gameObject().AddComponent<engine::Animator>();
    main->playerAni->SetRuntimeAnimatorController(Poses());

    // The spots sit on her, so they turn with her.
    engine::Transform* her = &heroine->transform();
    for (const Spot& spot : config.faceSpots) {
        // Box returns the collider, but the game keeps the objects, in the configured order.
        main->clickObject.emplace_back(
            &GameSceneKit::Box(spot.name, her, spot.position, config.spotSize, config.faceLayer)
                 ->gameObject());
    }
    // The hair spot is not added to clickObject; the game can only reach it through
    // clickHairLayer.
    GameSceneKit::Box(config.hairSpot.name, her, config.hairSpot.position, config.spotSize,
                      config.hairLayer);
    main->hairObject = Hidden(config.hairObject, her);
    main->pancilObject = engine::GameObject::Create("Pencil", her);
    main->cryFX = Hidden("Cry FX", her);

    engine::Camera* view = GameSceneKit::MainCamera(config.camera);
    main->_cCamera = view->gameObject().AddComponent<engine::CameraBrain>();
    main->_cCamera->defaultBlend = {engine::CameraBlend::Style::EaseInOut, config.blendSeconds};
    engine::Transform* room = &game->transform();
    // The priorities rise from room 1 through look 10 and face 20 to outfit 30, and the highest
    // active camera has the view. The look camera stays active, so it shows at first and again
    // whenever the face camera is switched off; the outfit camera, once active, covers them all.
    GameSceneKit::CameraObject("Room camera", config.camera, 1, room);
    main->doMakeupLookCamera =
        GameSceneKit::CameraObject("Look camera", config.lookCamera, 10, room);
    main->lookPlayerFaceCamera =
        GameSceneKit::CameraObject("Face camera", config.faceCamera, 20, room);
    main->lookPlayerFaceCamera->SetActive(false);
    main->lookPlayerClothesCamera =
        GameSceneKit::CameraObject("Outfit camera", config.clothesCamera, 30, room);
    main->lookPlayerClothesCamera->SetActive(false);
    main->_panel = TipOverlay(*main);
    main->timeline_2 =
        GameSceneKit::ClosingTimeline("Timeline2", site.gameWins, config.closingSeconds);

    // The choice, offered when the opening timeline ends and again after a cry.
    engine::GameObject* choice = UiBuild::Canvas("MakeupChoice", 1);
    const engine::Handle<DoMakeupMain> handle = main;
    const engine::Handle<engine::GameObject> choiceHandle = choice;
    // Used both for the end of the opening timeline and for the end of a cry. The game is told
    // first, and then the buttons appear.
    auto offer = [handle, choiceHandle] {
        if (!handle || !choiceHandle) return;
        handle->TimelineEnd();
        choiceHandle->SetActive(true);
    };
    // When the cry is over, the effect goes and the face camera gives the view back to the look
    // camera before the choice returns. Each object is tested separately, as one may be gone while
    // the game still exists.
    engine::PlayableDirector* cry =
        GameSceneKit::Timeline("CryTimeline", config.crySeconds, [handle, offer] {
            if (!handle) return;
            if (handle->cryFX) handle->cryFX->SetActive(false);
            if (handle->lookPlayerFaceCamera) handle->lookPlayerFaceCamera->SetActive(false);
            offer();
        });
    const engine::Handle<engine::PlayableDirector> cryTimeline = cry;
    // This helper may capture by reference because it is only called inside the builder. The
    // callback it passes to Init runs later, so that one copies the handle and owns the action.
    const auto choose = [&](const std::string& name, engine::Vector2 at, const std::string& label,
                            std::function<void()> action) {
        engine::Button* button = UiBuild::LabelledButton(name, choice, at, {420, 130}, label);
        auto* item = button->gameObject().AddComponent<DoMakeupArtworksItem>();
        item->selectButton = button;
        item->Init(main->_panel.Get(), [choiceHandle, action = std::move(action)] {
            // The choice is hidden before the action runs, so neither button can be pressed again
            // until offer shows them.
            if (choiceHandle) choiceHandle->SetActive(false);
            action();
        });
    };
    // The timeline is what leads back to the choice; without it the buttons would stay hidden
    // after a cry.
    choose("CryButton", {-240, -700}, config.cryLabel, [handle, cryTimeline] {
        if (!handle) return;
        handle->SelectCry();
        if (cryTimeline) cryTimeline->Play();
    });
    choose("MakeupButton", {240, -700}, config.makeupLabel, [handle] {
        if (handle) handle->SelectDoMakeup();
    });
    // Hidden only after both buttons are built; offer is what shows it.
    choice->SetActive(false);

    // The covered face hands over to the chooser; once it is done, her outfit and the end.
    auto close = [handle] {
        if (!handle) return;
        handle->LookOutfit();
        handle->CloseTween();
    };
    // With a dress-up moment, the site receives close and returns the function that opens it.
    // Without one, close itself is registered, and the covered face goes straight to the outfit
    // and the end.
    const MiniGameSite::Open chooser = site.dressUp ? site.dressUp(close) : close;
    main->ShowCCPanel.Add(main, chooser);

    // The names are the signals the chapter's timelines use. LookOutfit and CloseTween can thus
    // also be triggered one at a time, apart from close, which runs both.
    site.bind("TimelineEnd", offer);
    site.bind("LookOutfit", [handle] {
        if (handle) handle->LookOutfit();
    });
    site.bind("CloseTween", [handle] {
        if (handle) handle->CloseTween();
    });
    return true;
}
