#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "dogcare/DogInteractType.h"

namespace engine {
class AssetNode;
}

// What the dog-care scene holds: the basins and kennels to choose from with their gem prices,
// the foods, the interactions with their unlocks, the lengths of their timelines and the
// priority of the care view's camera. The asset content/data/dog_care.json.
struct DogCareContent {
    struct Interaction {
        // The timeline object's name: the key of the unlock in the save data.
        std::string key;
        std::string label;
        DogInteractType unlock = DogInteractType::Free;
        int gems = 0;
        double seconds = 2;
    };

    // Basins, kennels and foods: free, advertisement, gem, in that order.
    static constexpr std::size_t kOptions = 3;

    double introSeconds = 0.5;
    std::vector<std::string> basins;
    int basinGems = 0;
    std::vector<std::string> kennels;
    int kennelGems = 0;
    std::vector<std::string> foods;
    int foodGems = 0;
    double feedSeconds = 2;
    std::vector<Interaction> interactions;
    // Between the choice cameras' idle and front priorities.
    int careCameraPriority = 10;

    static std::optional<DogCareContent> Load(const std::filesystem::path& file);
    static std::optional<DogCareContent> Parse(std::string_view json, std::string_view origin);
    static DogCareContent Read(const engine::AssetNode& root);
};
