/*
 * Turns the renovation asset into areas, goods and designs, checking values as they are read. Load
 * and Parse hand the same Read to the JSON loader, so a file and a text obey the same rules. A
 * broken rule is reported through Fail on the node at fault.
 */
#include "content/RenovationContent.h"

#include <set>

#include "engine/json/JsonAsset.h"

namespace {

std::string Name(const engine::AssetNode& node) {
    const std::string name = node.String();
    if (name.empty()) node.Fail("must not be empty");
    return name;
}

RenovationContent::Design ReadDesign(const engine::AssetNode& node) {
    node.ExpectObject({"name", "locked"});
    // A design that leaves out "locked" counts as not locked; its name is required.
    return {Name(node["name"]), node.BoolOr("locked", false)};
}

}  // namespace

RenovationContent RenovationContent::Read(const engine::AssetNode& root) {
    root.ExpectObject({"areas"});
    RenovationContent content;
    std::set<std::string> names;
    for (const engine::AssetNode& item : root["areas"].Items()) {
        item.ExpectObject({"name", "title", "goods"});
        Area area;
        area.name = Name(item["name"]);
        // Area names must be unique in the whole asset: insert reports false for a name already in
        // the set. Goods names are not compared.
        if (!names.insert(area.name).second) item["name"].Fail("is used twice");
        area.title = Name(item["title"]);
        for (const engine::AssetNode& entry : item["goods"].Items()) {
            entry.ExpectObject({"name", "price", "a", "b"});
            Goods goods;
            goods.name = Name(entry["name"]);
            // A missing price stays empty instead of becoming 0, so a written 0 remains distinct
            // from the default price.
            if (entry.Has("price")) {
                goods.price = entry["price"].Int();
                if (*goods.price < 0) entry["price"].Fail("a price cannot be negative");
            }
            goods.a = ReadDesign(entry["a"]);
            goods.b = ReadDesign(entry["b"]);
            area.goods.push_back(std::move(goods));
        }
        content.areas.push_back(std::move(area));
    }
    if (content.areas.empty()) root["areas"].Fail("needs at least one area");
    return content;
}

std::optional<RenovationContent> RenovationContent::Parse(std::string_view json,
                                                          std::string_view origin) {
    return engine::JsonAsset::LoadText(json, origin, "Renovation", &RenovationContent::Read);
}

std::optional<RenovationContent> RenovationContent::Load(const std::filesystem::path& file) {
    return engine::JsonAsset::LoadFile(file, "Renovation", &RenovationContent::Read);
}
