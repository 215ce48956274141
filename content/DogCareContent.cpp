/*
 * Turns the dog-care JSON into a DogCareContent, checking each value as it is read. Parse and Load
 * differ just in where the text comes from; both hand the root to Read, which uses the small
 * helpers for lists, prices, durations and unlocks. A helper that meets a bad value calls Fail on
 * the node concerned, which ends the reading, so no half-filled content is returned.
 */
#include "content/DogCareContent.h"

#include <set>

#include "dogcare/DogSelectPanel.h"
#include "engine/json/JsonAsset.h"

namespace {

// Exactly kOptions names.
std::vector<std::string> Options(const engine::AssetNode& root, std::string_view key) {
    // The list node is kept so that a wrong count is reported against the list itself. Two or four
    // names fail, because the position gives an option its meaning.
    const engine::AssetNode list = root[key];
    std::vector<std::string> names;
    for (const engine::AssetNode& item : list.Items()) names.push_back(item.String());
    if (names.size() != DogCareContent::kOptions) {
        list.Fail("needs " + std::to_string(DogCareContent::kOptions) +
                  " entries: free, advertisement, gem");
    }
    return names;
}

int Price(const engine::AssetNode& node) {
    const int price = node.Int();
    // Zero is allowed and makes the option cost nothing.
    if (price < 0) node.Fail("a price cannot be negative");
    return price;
}

double Seconds(const engine::AssetNode& node) {
    const double seconds = node.Number();
    // Zero is refused as well as negative values: 0.5 passes, 0 does not.
    if (seconds <= 0) node.Fail("must be above 0");
    return seconds;
}

// The spelling must match exactly, so "ad" is refused. No return follows the last Fail, which
// therefore must not come back.
DogInteractType Unlock(const engine::AssetNode& node) {
    const std::string name = node.String();
    if (name == "Free") return DogInteractType::Free;
    if (name == "AD") return DogInteractType::AD;
    if (name == "Gem") return DogInteractType::Gem;
    node.Fail("must be \"Free\", \"AD\" or \"Gem\"");
}

}  // namespace

DogCareContent DogCareContent::Read(const engine::AssetNode& root) {
    root.ExpectObject({"introSeconds", "basins", "basinGems", "kennels", "kennelGems", "foods",
                       "foodGems", "feedSeconds", "interactions", "careCameraPriority"});
    DogCareContent content;
    // An absent key keeps the default from the struct, while a key that is present must hold a
    // valid duration.
    if (root.Has("introSeconds")) content.introSeconds = Seconds(root["introSeconds"]);
    content.basins = Options(root, "basins");
    content.basinGems = Price(root["basinGems"]);
    content.kennels = Options(root, "kennels");
    content.kennelGems = Price(root["kennelGems"]);
    content.foods = Options(root, "foods");
    content.foodGems = Price(root["foodGems"]);
    if (root.Has("feedSeconds")) content.feedSeconds = Seconds(root["feedSeconds"]);
    std::set<std::string> keys;
    for (const engine::AssetNode& item : root["interactions"].Items()) {
        item.ExpectObject({"key", "label", "unlock", "gems", "seconds"});
        Interaction interaction;
        interaction.key = item["key"].String();
        if (interaction.key.empty()) item["key"].Fail("must not be empty");
        // Keys identify unlocks in the save data, so two interactions with one key would share an
        // unlock. The insert reports false for the second "ball", and that entry is named as the
        // fault.
        if (!keys.insert(interaction.key).second) item["key"].Fail("is used twice");
        interaction.label = item["label"].String();
        interaction.unlock = Unlock(item["unlock"]);
        // The price is read for gem unlocks alone. For "Free" and "AD" gems stays 0, even if the
        // entry gives a number.
        if (interaction.unlock == DogInteractType::Gem) interaction.gems = Price(item["gems"]);
        if (item.Has("seconds")) interaction.seconds = Seconds(item["seconds"]);
        content.interactions.push_back(std::move(interaction));
    }
    if (content.interactions.empty()) root["interactions"].Fail("needs at least one interaction");
    if (root.Has("careCameraPriority")) {
        const engine::AssetNode node = root["careCameraPriority"];
        content.careCameraPriority = node.Int();
        // Both bounds are excluded, so a priority equal to the idle or the front value is refused
        // too.
        if (content.careCameraPriority <= DogSelectPanel::kCameraIdle ||
            content.careCameraPriority >= DogSelectPanel::kCameraFront) {
            node.Fail("must lie between " + std::to_string(DogSelectPanel::kCameraIdle) + " and " +
                      std::to_string(DogSelectPanel::kCameraFront));
        }
    }
    return content;
}

std::optional<DogCareContent> DogCareContent::Parse(std::string_view json,
                                                    std::string_view origin) {
    return engine::JsonAsset::LoadText(json, origin, "Dog care", &DogCareContent::Read);
}

std::optional<DogCareContent> DogCareContent::Load(const std::filesystem::path& file) {
    return engine::JsonAsset::LoadFile(file, "Dog care", &DogCareContent::Read);
}
