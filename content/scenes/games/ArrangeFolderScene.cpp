/*
 * Turns the folder game's JSON into a scene in two stages. Read checks the document and fills a
 * FolderConfig; the builder then creates objects from that struct, so a rejected file leaves no
 * half-built scene. Layer numbers tie the parts together: the same value goes on the objects and
 * into the masks of the main component. Folders are not created here but supplied as prefabs, one
 * per colour.
 */
#include "content/scenes/games/ArrangeFolderScene.h"

#include <memory>
#include <string>
#include <vector>

#include "content/scenes/UiBuild.h"
#include "content/scenes/games/GameSceneKit.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Transform.h"
#include "engine/physics/LayerMask.h"
#include "minigames/arrangefolder/ArrangeFolder_Main.h"

namespace {

struct FolderConfig {
    GameSceneKit::CameraPose camera;
    int deskLayer = 0;
    int stackLayer = 0;
    int folderLayer = 0;
    std::vector<engine::Vector3> stacks;
    engine::Vector3 stackSize;
    std::vector<ArrangeFolder_FolderColor> templates;
    engine::Vector3 folderSize;
    float deskHeight = 0;
    std::string clickSound;
    double clickSeconds = 0;
    double closingSeconds = 0;
    std::string hint;
    std::string skip;
};

// Matching is exact and case-sensitive. Fail has to leave the function, since no value is returned
// after it.
ArrangeFolder_FolderColor ReadColor(const engine::AssetNode& node) {
    const std::string name = node.String();
    if (name == "Blue") return ArrangeFolder_FolderColor::Blue;
    if (name == "Red") return ArrangeFolder_FolderColor::Red;
    if (name == "Green") return ArrangeFolder_FolderColor::Green;
    if (name == "Orange") return ArrangeFolder_FolderColor::Orange;
    node.Fail("must be \"Blue\", \"Red\", \"Green\" or \"Orange\"");
}

FolderConfig Read(const engine::AssetNode& root) {
    root.ExpectObject({"layers", "camera", "stacks", "stackSize", "folderTemplates", "folderSize",
                       "deskHeight", "clickSound", "closingSeconds", "hint", "skip"});
    FolderConfig config;
    const engine::AssetNode layers = root["layers"];
    layers.ExpectObject({"FolderDesk", "FolderStack", "Folder"});
    config.deskLayer = GameSceneKit::ReadLayer(layers, "FolderDesk");
    config.stackLayer = GameSceneKit::ReadLayer(layers, "FolderStack");
    config.folderLayer = GameSceneKit::ReadLayer(layers, "Folder");
    config.camera = GameSceneKit::ReadCamera(root["camera"]);
    for (const auto& stack : root["stacks"].Items()) config.stacks.push_back(GameSceneKit::ReadVector(stack));
    // Checked here because the builder itself loops over whatever number of stacks it is given.
    if (config.stacks.size() != 4) root["stacks"].Fail("must hold the four stacks");
    config.stackSize = GameSceneKit::ReadVector(root["stackSize"]);
    std::vector<ArrangeFolder_FolderColor> seen;
    for (const auto& entry : root["folderTemplates"].Items()) {
        const ArrangeFolder_FolderColor color = ReadColor(entry);
        // Together with the count check below, this makes each of the four colours appear exactly
        // once: Blue, Red, Blue fails at the third entry.
        for (ArrangeFolder_FolderColor other : seen) {
            // The skip gives each colour one stack: two templates of a colour could overfill it.
            if (other == color) entry.Fail("repeats a colour; the four templates carry four colours");
        }
        seen.push_back(color);
        config.templates.push_back(color);
    }
    if (config.templates.size() != 4) root["folderTemplates"].Fail("must hold the four templates");
    config.folderSize = GameSceneKit::ReadVector(root["folderSize"]);
    config.deskHeight = static_cast<float>(root["deskHeight"].Number());
    const engine::AssetNode sound = root["clickSound"];
    sound.ExpectObject({"name", "seconds"});
    config.clickSound = sound["name"].String();
    config.clickSeconds = sound["seconds"].Number();
    config.closingSeconds = root["closingSeconds"].Number();
    // The negated comparison rejects NaN as well, which a test for closingSeconds <= 0 would let
    // through.
    if (!(config.closingSeconds > 0)) root["closingSeconds"].Fail("must be above 0");
    config.hint = root["hint"].String();
    config.skip = root["skip"].String();
    return config;
}

// The reverse of ReadColor, used to name a folder's cover. The empty string after the switch
// serves values outside the four cases.
const char* ColorName(ArrangeFolder_FolderColor color) {
    switch (color) {
        case ArrangeFolder_FolderColor::Blue:
            return "Blue";
        case ArrangeFolder_FolderColor::Red:
            return "Red";
        case ArrangeFolder_FolderColor::Green:
            return "Green";
        case ArrangeFolder_FolderColor::Orange:
            return "Orange";
    }
    return "";
}

}  // namespace

// Applies the same Read as the builder, but creates no objects.
bool ArrangeFolderConfigReads(std::string_view json, std::string_view origin) {
    return GameSceneKit::ParseConfig<FolderConfig>(json, origin, Read).has_value();
}

bool BuildArrangeFolderScene(const MiniGameSite& site) {
    std::optional<FolderConfig> loaded = GameSceneKit::LoadConfig<FolderConfig>(
        site.dataDir, "arrange_folder.json", Read);
    if (!loaded) return false;
    const FolderConfig& config = *loaded;

    auto* game = engine::GameObject::Create("ArrangeFolder");
    auto* main = game->AddComponent<ArrangeFolder_Main>();
    // The masks are made from the same layer indices that the desk, stacks and folders receive
    // below. Changing a layer on one side alone would keep the main component's masks from
    // matching those objects.
    main->moveLayer = engine::LayerMask::Of(config.deskLayer);
    main->folderArrayLayer = engine::LayerMask::Of(config.stackLayer);
    main->folderLayer = engine::LayerMask::Of(config.folderLayer);
    main->mainAudioSource = game->AddComponent<engine::AudioSource>();
    main->clickAudioClip = engine::AudioClip::Create(config.clickSound, config.clickSeconds);

    // The desk is centred half a stack's depth toward -z. Its box is 0.1 thick, so a centre 0.05
    // below deskHeight brings the top face level with it.
    const float halfDepth = config.stackSize.z / 2;
    GameSceneKit::Box("Desk", &game->transform(), {0, config.deskHeight - 0.05f, -halfDepth},
                      {4, 0.1f, 4}, config.deskLayer);
    for (std::size_t i = 0; i < config.stacks.size(); ++i) {
        auto* stack = engine::GameObject::Create("Stack " + std::to_string(i + 1), &game->transform());
        stack->layer = config.stackLayer;
        stack->transform().localPosition = config.stacks[i];
        // The collider's centre is shifted because the slots start at the stack's origin instead
        // of lying around it: 3.5 intervals is midway between offsets of 0 and 7 intervals.
        auto* box = stack->AddComponent<engine::BoxCollider>();
        box->size = config.stackSize;
        // Slots run from the stack's own position toward -z.
        box->center = {0, 0, ArrangeFolder_Folder::kInterval * 3.5f};
        main->folderArray.emplace_back(stack->AddComponent<ArrangeFolder_FolderArray>());
    }
    // Every copy gets a name of its own, so a finger (or a script) can pick one.
    auto copies = std::make_shared<int>(0);
    for (ArrangeFolder_FolderColor color : config.templates) {
        // The lambda outlives this function, so it copies config instead of referring to it, and
        // shares the counter through a shared_ptr. The four templates draw on one number: if a
        // Blue copy is Folder 1, a Red one made next is Folder 2.
        main->folderObjects.emplace_back([color, copies, config](engine::Transform* parent) {
            auto* folder = engine::GameObject::Create("Folder " + std::to_string(++*copies), parent);
            folder->layer = config.folderLayer;
            folder->AddComponent<engine::BoxCollider>()->size = config.folderSize;
            folder->AddComponent<ArrangeFolder_Folder>()->folderColor = color;
            engine::GameObject::Create(std::string(ColorName(color)) + " cover", &folder->transform());
            return folder;
        });
    }

    main->mainCamera = GameSceneKit::MainCamera(config.camera);
    main->timeline2 = GameSceneKit::ClosingTimeline("Timeline2", site.gameWins, config.closingSeconds);
    // Captures a handle, not the raw pointer, and tests it on each call, so a Play that comes
    // after the game is destroyed does nothing.
    site.bind("Play", [game = engine::Handle<ArrangeFolder_Main>(main)] {
        if (game) game->Play();
    });

    engine::GameObject* canvas = UiBuild::Canvas("GameUI", 1);
    UiBuild::Label("Hint", canvas, {0, 620}, {960, 100}, config.hint);
    engine::Button* skip = UiBuild::LabelledButton("ContinueButton", canvas, {0, -640}, {320, 120}, config.skip);
    main->continueButton = skip;
    return true;
}
