/*
 * Turns one JSON configuration into the running chart scene. The text is parsed whole into a
 * ChartConfig before any object is created, and the check for a configuration uses the same Read
 * function as the builder. The builder puts the mover, markers, end line and camera under one
 * root, keeps the interface on a separate canvas, and connects everything through the mover's
 * fields. Doors, line segments and words are handed over as templates, not as placed objects. The
 * canvas starts inactive, and the bound "Play" operation sets the mover playing.
 */
#include "content/scenes/games/InspectionChartScene.h"

#include <string>
#include <vector>

#include "content/scenes/TintCaption.h"
#include "content/scenes/UiBuild.h"
#include "content/scenes/games/GameSceneKit.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Transform.h"
#include "engine/physics/Rigidbody.h"
#include "engine/ui/CanvasScaler.h"
#include "minigames/inspection/InspectionResults_Camera.h"
#include "minigames/inspection/InspectionResults_Move.h"
#include "minigames/inspection/InspectionResults_Trigger.h"

namespace {

// Holds plain values and no engine objects, so a text can be read and dropped without touching a
// scene.
struct ChartConfig {
    GameSceneKit::CameraPose camera;
    float moverRadius = 0;
    std::vector<engine::Vector3> waveMarkers;
    engine::Vector3 doorSize;
    float pairGap = 0;
    float endLine = 0;
    std::vector<engine::Color> wordColors;
    std::string upSound;
    std::string downSound;
    std::string wordSound;
    double closingSeconds = 0;
    std::string hint;
};

// Reads every field of ChartConfig from the root node. A new field needs its key in the list below
// as well as a read, so keep the two in step.
ChartConfig Read(const engine::AssetNode& root) {
    root.ExpectObject({"camera", "moverRadius", "waveMarkers", "doorSize", "pairGap", "endLine",
                       "wordColors", "sounds", "closingSeconds", "hint"});
    ChartConfig config;
    config.camera = GameSceneKit::ReadCamera(root["camera"]);
    config.moverRadius = static_cast<float>(root["moverRadius"].Number());
    for (const auto& marker : root["waveMarkers"].Items()) {
        config.waveMarkers.push_back(GameSceneKit::ReadVector(marker));
    }
    config.doorSize = GameSceneKit::ReadVector(root["doorSize"]);
    config.pairGap = static_cast<float>(root["pairGap"].Number());
    config.endLine = static_cast<float>(root["endLine"].Number());
    // Written as a negated comparison so that a NaN is refused along with 0 and negatives: 0 and
    // -5 go to Fail, 0.5 passes. The mover starts at the chart's origin, so the line has to lie at
    // a positive x.
    if (!(config.endLine > 0)) root["endLine"].Fail("must lie ahead of the start, above 0");
    for (const auto& entry : root["wordColors"].Items()) {
        const auto c = entry.Items();
        // The indexed reads below depend on this test: [1, 0, 0] has three numbers, so it goes to
        // Fail because there is no c[3] to read.
        if (c.size() != 4) entry.Fail("must be a colour [r, g, b, a]");
        config.wordColors.push_back({static_cast<float>(c[0].Number()), static_cast<float>(c[1].Number()),
                                     static_cast<float>(c[2].Number()), static_cast<float>(c[3].Number())});
    }
    const engine::AssetNode sounds = root["sounds"];
    sounds.ExpectObject({"up", "down", "word"});
    config.upSound = sounds["up"].String();
    config.downSound = sounds["down"].String();
    config.wordSound = sounds["word"].String();
    config.closingSeconds = root["closingSeconds"].Number();
    if (!(config.closingSeconds > 0)) root["closingSeconds"].Fail("must be above 0");
    config.hint = root["hint"].String();
    return config;
}

// Shared by the segment templates and the caption's palette, so a colour changed here changes in
// both.
constexpr engine::Color kRising{0, 1, 0, 1};
constexpr engine::Color kFalling{1, 0, 0, 1};

// Makes one trigger box that carries its direction in isUpMove. The position is left to the
// caller, which is how the same function serves single doors and pairs.
engine::GameObject* Door(const std::string& name, engine::Transform* parent, bool up, engine::Vector3 size) {
    auto* door = engine::GameObject::Create(name, parent);
    door->tag = InspectionResults_Move::kDoorTag;
    auto* box = door->AddComponent<engine::BoxCollider>();
    box->size = size;
    box->isTrigger = true;
    door->AddComponent<InspectionResults_Trigger>()->isUpMove = up;
    return door;
}

// The template keeps the name as a pointer, not a copy of its text, so pass a string literal or
// something else that outlives the prefab. The colour is copied.
engine::Prefab Segment(const char* name, engine::Color color) {
    return engine::Prefab([name, color](engine::Transform* parent) {
        auto* segment = engine::GameObject::Create(name, parent);
        auto* line = segment->AddComponent<engine::LineRenderer>();
        line->startColor = line->endColor = color;
        return segment;
    });
}

}  // namespace

bool InspectionChartConfigReads(std::string_view json, std::string_view origin) {
    // Only the success of the parse counts here; the values are discarded.
    return GameSceneKit::ParseConfig<ChartConfig>(json, origin, Read).has_value();
}

bool BuildInspectionChartScene(const MiniGameSite& site) {
    const std::optional<ChartConfig> loaded =
        GameSceneKit::LoadConfig<ChartConfig>(site.dataDir, "inspection_chart.json", Read);
    // Leaves before the first Create, so a failed configuration adds nothing to the scene.
    if (!loaded) return false;
    // Refers into `loaded` and ends with this function. Templates that run later must copy what
    // they need, as the door templates do with size and gap.
    const ChartConfig& config = *loaded;

    auto* chart = engine::GameObject::Create("InspectionChart");
    auto* moverObject = engine::GameObject::Create("Mover", &chart->transform());
    moverObject->AddComponent<engine::SphereCollider>()->radius = config.moverRadius;
    // Kinematic, so gravity and forces do not push the mover off its line; its motion is left to
    // code.
    moverObject->AddComponent<engine::Rigidbody>()->isKinematic = true;
    auto* mover = moverObject->AddComponent<InspectionResults_Move>();
    mover->parent = &chart->transform();
    mover->mainAudioSource = moverObject->AddComponent<engine::AudioSource>();
    mover->upAudioClip = engine::AudioClip::Create(config.upSound, 0.5);
    mover->downAudioClip = engine::AudioClip::Create(config.downSound, 0.5);
    mover->textAudioClip = engine::AudioClip::Create(config.wordSound, 0.2);
    mover->textColor = config.wordColors;
    mover->lineObjectGreen = Segment("Green segment", kRising);
    mover->lineObjectRed = Segment("Red segment", kFalling);
    auto* arrow = engine::GameObject::Create("Arrow", &moverObject->transform());
    mover->arrowRotate = &arrow->transform();
    mover->arrowSprite = arrow->AddComponent<engine::SpriteRenderer>();

    auto* markers = engine::GameObject::Create("Wave markers", &chart->transform());
    for (std::size_t i = 0; i < config.waveMarkers.size(); ++i) {
        // Names count from 1 while the index counts from 0, so the first configured position
        // becomes "Marker 1". The order of the configuration is kept.
        engine::GameObject::Create("Marker " + std::to_string(i + 1), &markers->transform())
            ->transform()
            .localPosition = config.waveMarkers[i];
    }
    mover->triggerBase = &markers->transform();
    const engine::Vector3 size = config.doorSize;
    const float gap = config.pairGap;
    // The order fixes the indices: 0 is the up door, 1 the down door, 2 the pair.
    mover->levelDoorArray.emplace_back([size](engine::Transform* parent) { return Door("Up door", parent, true, size); });
    mover->levelDoorArray.emplace_back([size](engine::Transform* parent) { return Door("Down door", parent, false, size); });
    mover->levelDoorArray.emplace_back([size, gap](engine::Transform* parent) {
        auto* pair = engine::GameObject::Create("Door pair", parent);
        // The gap is measured between the centres, not the edges: a gap of 6 puts the doors at y 3
        // and -3, and doors 4 high then leave an opening of 2.
        Door("Up door", &pair->transform(), true, size)->transform().localPosition = {0, gap / 2, 0};
        Door("Down door", &pair->transform(), false, size)->transform().localPosition = {0, -gap / 2, 0};
        return pair;
    });
    auto* end = engine::GameObject::Create("End line", &chart->transform());
    end->tag = InspectionResults_Move::kEndTag;
    end->transform().localPosition = {config.endLine, 0, 0};
    auto* endBox = end->AddComponent<engine::BoxCollider>();
    // The box is centred on the line: with endLine 50 it covers x 49.5 to 50.5 and y -1000 to
    // 1000, so the mover meets it at any ordinary height.
    endBox->size = {1, 2000, 4};
    endBox->isTrigger = true;

    engine::Camera* camera = GameSceneKit::MainCamera(config.camera);
    // The second argument keeps the world pose, so the configured camera pose survives the move
    // under the chart.
    camera->transform().SetParent(&chart->transform(), true);
    auto* follow = camera->gameObject().AddComponent<InspectionResults_Camera>();
    follow->follow = &moverObject->transform();
    follow->_Move = mover;
    mover->mainCamera = camera;
    // Receives the site's gameWins, the link through which the end of this game reaches the
    // chapter.
    mover->timeline2 = GameSceneKit::ClosingTimeline("Timeline2", site.gameWins, config.closingSeconds);

    engine::GameObject* canvas = UiBuild::Canvas("ChartUI", 1);
    mover->scaler = canvas->GetComponent<engine::CanvasScaler>();
    mover->UIPanel = canvas;
    engine::GameObject* money = UiBuild::Rect("MoneyObject", canvas, {0, 0}, {300, 80});
    mover->moneyObject = engine::RectTransform::Of(*money);
    mover->moneyText = UiBuild::Label("MoneyText", money, {0, 60}, {300, 80}, "", 44);
    // The arrow takes the colour of the line being drawn.
    auto* lineCaption = canvas->AddComponent<TintCaption>();
    lineCaption->prefix = "Line: ";
    lineCaption->palette = {{kRising, "green"}, {kFalling, "red"}};
    lineCaption->sprite = mover->arrowSprite;
    lineCaption->label = UiBuild::Label("LineColour", canvas, {0, 500}, {600, 70}, "", 32);
    mover->handPanel = &UiBuild::Label("HandPanel", canvas, {0, -600}, {900, 90}, config.hint)->gameObject();
    engine::GameObject* words = UiBuild::Rect("Words", canvas, {0, 300}, {600, 600});
    mover->SetTextParent = &words->transform();
    // A word must be instantiated under a parent, because the template dereferences it. The holder
    // made just above is given to the mover for this.
    mover->textObject = engine::Prefab([](engine::Transform* parent) {
        return &UiBuild::Label("Word", &parent->gameObject(), {0, 0}, {400, 80}, "", 48)->gameObject();
    });
    // Switched off last, once its children are built and wired. The mover holds the same canvas as
    // UIPanel.
    canvas->SetActive(false);
    // The operation may be called after the mover is gone; the handle then tests empty and the
    // call does nothing.
    site.bind("Play", [game = engine::Handle<InspectionResults_Move>(mover)] {
        if (game) game->SetIsPlay(true);
    });
    return true;
}
