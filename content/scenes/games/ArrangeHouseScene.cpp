/*
 * Builds the tidying game's scene from JSON. Read checks the document into a HouseConfig, and
 * after that the builder creates the camera, the areas with their items, the finale, the effects
 * and the panel. One row of panel icons serves every area, so Read insists on equal icon counts
 * and the builder takes the count from the first area. Item kinds go through one name table, used
 * both for reading and for naming the icon sprites.
 */
#include "content/scenes/games/ArrangeHouseScene.h"

#include <array>
#include <string>
#include <utility>
#include <vector>

#include "content/scenes/UiBuild.h"
#include "content/scenes/games/GameSceneKit.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Transform.h"
#include "engine/graphics/ParticleEffect.h"
#include "engine/physics/LayerMask.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/world/CameraBrain.h"
#include "minigames/arrangehouse/ArrangeHouse_Main.h"

namespace {

using Kind = ArrangeHouse_GoodsType;

// Searched in both directions, by ReadKind and KindName. A new kind needs a row here and a larger
// array size; without the row its name is rejected on reading.
constexpr std::array<std::pair<std::string_view, Kind>, 10> kKinds{{
    {"Carton", Kind::Carton},
    {"Book", Kind::Book},
    {"Bottle", Kind::Bottle},
    {"PaperCup", Kind::PaperCup},
    {"GameHandle", Kind::GameHandle},
    {"Paper", Kind::Paper},
    {"TrashCan", Kind::TrashCan},
    {"Doughnut", Kind::Doughnut},
    {"Printer", Kind::Printer},
    {"MagicCube", Kind::MagicCube},
}};

struct Sound {
    std::string name;
    double seconds = 0;
};

// offset and turn matter only when moves is true; MakeGoods ignores them for items that disappear.
struct Goods {
    std::string name;
    Kind kind = Kind::Carton;
    bool moves = false;
    engine::Vector3 position;
    engine::Vector3 offset;
    engine::Vector3 turn;
};

struct Area {
    std::string name;
    GameSceneKit::CameraPose camera;
    std::vector<Kind> icons;
    std::vector<Goods> goods;
};

struct HouseConfig {
    int goodsLayer = 0;
    GameSceneKit::CameraPose camera;
    float blendSeconds = 0;
    std::vector<Area> areas;
    std::vector<Goods> finale;
    engine::Vector3 goodsSize;
    float vanishSeconds = 0;
    Sound click;
    Sound over;
    double closingSeconds = 0;
    std::string hint;
    std::string skip;
};

Kind ReadKind(const engine::AssetNode& node) {
    const std::string name = node.String();
    for (const auto& [known, kind] : kKinds) {
        if (known == name) return kind;
    }
    node.Fail("names no item kind");
}

// The view points into the literals of kKinds, so it stays valid for the whole program. A kind
// missing from the table gives an empty view.
std::string_view KindName(Kind kind) {
    for (const auto& [known, k] : kKinds) {
        if (k == kind) return known;
    }
    return {};
}

Sound ReadSound(const engine::AssetNode& node) {
    node.ExpectObject({"name", "seconds"});
    return {node["name"].String(), node["seconds"].Number()};
}

// offset and turn may be left out and then keep their defaults; the other keys are read
// unconditionally.
Goods ReadGoods(const engine::AssetNode& node) {
    node.ExpectObject({"name", "kind", "tidy", "position", "offset", "turn"});
    Goods goods;
    goods.name = node["name"].String();
    goods.kind = ReadKind(node["kind"]);
    const std::string tidy = node["tidy"].String();
    if (tidy != "Disappear" && tidy != "Move") node["tidy"].Fail("must be \"Disappear\" or \"Move\"");
    goods.moves = tidy == "Move";
    goods.position = GameSceneKit::ReadVector(node["position"]);
    if (node.Has("offset")) goods.offset = GameSceneKit::ReadVector(node["offset"]);
    if (node.Has("turn")) goods.turn = GameSceneKit::ReadVector(node["turn"]);
    return goods;
}

HouseConfig Read(const engine::AssetNode& root) {
    root.ExpectObject({"layers", "camera", "blendSeconds", "areas", "finale", "goodsSize",
                       "vanishSeconds", "clickSound", "overSound", "closingSeconds", "hint", "skip"});
    HouseConfig config;
    const engine::AssetNode layers = root["layers"];
    layers.ExpectObject({"Goods"});
    config.goodsLayer = GameSceneKit::ReadLayer(layers, "Goods");
    config.camera = GameSceneKit::ReadCamera(root["camera"]);
    config.blendSeconds = static_cast<float>(root["blendSeconds"].Number());
    // Icon count of the area read last. Each later area must match the one before it, so they all
    // match the first: counts of 3, 3, 4 fail at the third area.
    std::size_t icons = 0;
    for (const auto& node : root["areas"].Items()) {
        node.ExpectObject({"name", "camera", "icons", "goods"});
        Area area;
        area.name = node["name"].String();
        area.camera = GameSceneKit::ReadCamera(node["camera"]);
        for (const auto& icon : node["icons"].Items()) {
            const Kind kind = ReadKind(icon);
            for (Kind seen : area.icons) {
                if (seen == kind) icon.Fail("repeats an icon of the area");
            }
            area.icons.push_back(kind);
        }
        if (!config.areas.empty() && area.icons.size() != icons) {
            // The panel has one set of icons: every area fills all of them.
            node["icons"].Fail("must hold as many icons as the first area");
        }
        icons = area.icons.size();
        for (const auto& goods : node["goods"].Items()) area.goods.push_back(ReadGoods(goods));
        config.areas.push_back(std::move(area));
    }
    // Also guarantees that areas is not empty, which the builder relies on when it calls front().
    if (config.areas.size() != static_cast<std::size_t>(ArrangeHouse_Main::kAreas)) {
        root["areas"].Fail("must hold the room's three areas");
    }
    for (const auto& goods : root["finale"].Items()) config.finale.push_back(ReadGoods(goods));
    config.goodsSize = GameSceneKit::ReadVector(root["goodsSize"]);
    config.vanishSeconds = static_cast<float>(root["vanishSeconds"].Number());
    config.click = ReadSound(root["clickSound"]);
    config.over = ReadSound(root["overSound"]);
    config.closingSeconds = root["closingSeconds"].Number();
    // The negated comparison turns away NaN along with zero and negative lengths.
    if (!(config.closingSeconds > 0)) root["closingSeconds"].Fail("must be above 0");
    config.hint = root["hint"].String();
    config.skip = root["skip"].String();
    return config;
}

// Creates a moving item as the child of an object at its tidy place, so that a local position of
// zero means tidied. With position (1, 0, 2) and offset (0.5, 0, 0) it starts at (1.5, 0, 2) in
// the room and belongs at (1, 0, 2). A disappearing item needs no such place and is put directly
// into the room.
ArrangeHouse_GoodsBase* MakeGoods(const Goods& goods, const HouseConfig& config, engine::Transform& room) {
    engine::GameObject* object = nullptr;
    ArrangeHouse_GoodsBase* item = nullptr;
    if (goods.moves) {
        // Its tidy place is its parent: the item sits displaced from it until tidied.
        auto* place = engine::GameObject::Create(goods.name + " place", &room);
        place->transform().localPosition = goods.position;
        object = engine::GameObject::Create(goods.name, &place->transform());
        object->transform().localPosition = goods.offset;
        object->transform().SetLocalEulerAngles(goods.turn);
        item = object->AddComponent<ArrangeHouse_GoodsMove>();
    } else {
        object = engine::GameObject::Create(goods.name, &room);
        object->transform().localPosition = goods.position;
        item = object->AddComponent<ArrangeHouse_GoodsDisappear>();
    }
    // Shared by both sorts of item. The layer must stay the number from which the builder makes
    // the main component's goodsLayer mask, or the mask would not cover the item.
    object->layer = config.goodsLayer;
    object->AddComponent<engine::BoxCollider>()->size = config.goodsSize;
    item->goodsType = goods.kind;
    return item;
}

}  // namespace

bool ArrangeHouseConfigReads(std::string_view json, std::string_view origin) {
    return GameSceneKit::ParseConfig<HouseConfig>(json, origin, Read).has_value();
}

bool BuildArrangeHouseScene(const MiniGameSite& site) {
    const std::optional<HouseConfig> loaded =
        GameSceneKit::LoadConfig<HouseConfig>(site.dataDir, "arrange_house.json", Read);
    if (!loaded) return false;
    const HouseConfig& config = *loaded;

    auto* game = engine::GameObject::Create("ArrangeHouse");
    auto* main = game->AddComponent<ArrangeHouse_Main>();
    main->goodsLayer = engine::LayerMask::Of(config.goodsLayer);
    main->mainAudioSource = game->AddComponent<engine::AudioSource>();
    main->clickAudioClip = engine::AudioClip::Create(config.click.name, config.click.seconds);
    main->overAudioClip = engine::AudioClip::Create(config.over.name, config.over.seconds);

    engine::Camera* view = GameSceneKit::MainCamera(config.camera);
    // The brain sits on the real camera, which the virtual cameras created below steer; a change
    // between them eases in and out over blendSeconds.
    auto* brain = view->gameObject().AddComponent<engine::CameraBrain>();
    brain->defaultBlend = {engine::CameraBlend::Style::EaseInOut, config.blendSeconds};
    main->mainCamera = view;
    engine::Transform& room = game->transform();
    // The whole room, under every area's close-up.
    GameSceneKit::CameraObject("Room camera", config.camera, 1, &room);

    for (std::size_t i = 0; i < config.areas.size(); ++i) {
        const Area& area = config.areas[i];
        auto* object = engine::GameObject::Create(area.name, &room);
        auto* click = object->AddComponent<ArrangeHouse_Click>();
        // Passes 10 where the room camera passes 1, so that a close-up outranks the view of the
        // whole room.
        click->playCamera = GameSceneKit::CameraObject(area.name + " camera", area.camera, 10, &room);
        for (const Goods& goods : area.goods) click->goodsArray.emplace_back(MakeGoods(goods, config, room));
        for (Kind kind : area.icons) {
            // One entry per icon in configured order, so entry i lines up with icon i of the
            // panel. The sprite takes the kind's table name, such as Book.
            click->goodsDatas.push_back({kind, engine::Sprite::Named(std::string(KindName(kind)))});
        }
        main->clickArray.emplace_back(click);
    }
    // Finale items go to the main component itself, not to the click component of an area.
    for (const Goods& goods : config.finale) main->goodsArray.emplace_back(MakeGoods(goods, config, room));

    auto* wins = engine::GameObject::Create("Wins FX", &room);
    wins->SetActive(false);
    main->winsFX = wins;
    auto* twinkle = engine::GameObject::Create("Twinkle FX", &room);
    twinkle->SetActive(false);
    main->twinkleFX = twinkle;
    // Copies just the duration, since the lambda can run after config is gone.
    main->vanishFX = engine::Prefab([seconds = config.vanishSeconds](engine::Transform* parent) {
        auto* fx = engine::GameObject::Create("Vanish FX", parent);
        fx->AddComponent<engine::ParticleEffect>()->duration = seconds;
        return fx;
    });
    main->timrline2 = GameSceneKit::ClosingTimeline("Timeline2", site.gameWins, config.closingSeconds);
    // The handle is tested at each call, so a Play that arrives once the game is destroyed does
    // nothing.
    site.bind("Play", [game = engine::Handle<ArrangeHouse_Main>(main)] {
        if (game) game->PlayNext();
    });

    engine::GameObject* canvas = UiBuild::Canvas("GameUI", 1);
    engine::GameObject* panel = UiBuild::Picture("ItemPanel", canvas, {0, -760}, {1000, 220},
                                                 engine::Color{1, 1, 1, 0.9f});
    main->UIPanel = engine::RectTransform::Of(*panel);
    const std::size_t icons = config.areas.front().icons.size();
    for (std::size_t i = 0; i < icons; ++i) {
        // Centres the row on the panel: three icons get -300, 0 and 300, two get -150 and 150.
        // With no icons the loop does not run, so icons - 1 is not evaluated at zero, where the
        // unsigned value would wrap around.
        const float x = (static_cast<float>(i) - static_cast<float>(icons - 1) / 2) * 300;
        engine::GameObject* icon = UiBuild::Picture("Icon " + std::to_string(i + 1), panel, {x, 0},
                                                    {180, 180}, engine::Color::White());
        // The mask covers its icon exactly and gets a CanvasGroup of its own, so it can be faded
        // without changing the icon.
        engine::GameObject* mask = UiBuild::Picture("Done", icon, {0, 0}, {180, 180},
                                                    engine::Color{0.2f, 0.8f, 0.3f, 1});
        mask->GetComponent<engine::Image>()->sprite = engine::Sprite::Named("tidied", {180, 180});
        ArrangeHouse_UIData data;
        data.itemImage = icon->GetComponent<engine::Image>();
        data.upMaskImage = mask->AddComponent<engine::CanvasGroup>();
        main->_UIData.push_back(data);
    }
    // On the panel, so that it leaves with it even when the area is skipped before its first tap.
    engine::Text* hint = UiBuild::Label("TapHint", panel, {-180, 200}, {600, 90}, config.hint);
    // Measured on the canvas, the hint lies at -760 + 200 = -560, level with the skip button. It
    // ends at x 120 and the button begins at 250, so they do not overlap.
    hint->gameObject().SetActive(false);
    main->clickObject = &hint->gameObject();
    main->coutinueButton = UiBuild::LabelledButton("CoutinueButton", canvas, {380, -560}, {260, 110}, config.skip);
    return true;
}
