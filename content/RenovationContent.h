#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {
class AssetNode;
}

// The house of "Renovation Scene": its areas in purchase order, each with its goods, their
// prices and their two designs. The asset content/data/renovation.json.
struct RenovationContent {
    struct Design {
        std::string name;
        // Behind a rewarded advertisement or a cloth ticket.
        bool locked = false;
    };
    struct Goods {
        std::string name;
        // Absent in the asset: the goods' default price.
        std::optional<int> price;
        Design a;
        Design b;
    };
    struct Area {
        std::string name;
        std::string title;
        std::vector<Goods> goods;
    };

    std::vector<Area> areas;

    static std::optional<RenovationContent> Load(const std::filesystem::path& file);
    static std::optional<RenovationContent> Parse(std::string_view json, std::string_view origin);
    static RenovationContent Read(const engine::AssetNode& root);
};
