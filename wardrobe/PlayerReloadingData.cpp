/*
 * Turns the JSON catalogue into five typed lists, or into nothing at all. Load reads the text and
 * passes it to Parse, which fills each list through ReadList and then compares the unlock keys of
 * the five lists through CheckKeys. The small helpers above them convert one value each and report
 * a bad one on its own node. A format error ends the whole parse in one catch, so a caller never
 * receives a partly filled catalogue.
 */
#include "wardrobe/PlayerReloadingData.h"

#include <map>

#include "engine/json/JsonAsset.h"
#include "engine/core/Debug.h"

namespace {

using engine::AssetNode;

std::shared_ptr<const engine::Sprite> SpriteOf(const AssetNode& node) {
    const std::string name = node.String();
    if (name.empty()) node.Fail("an icon needs an asset name");
    return engine::Sprite::Named(name);
}

// A missing field means Money, but a present field with an unknown text fails instead of falling
// back. The dereference at the end relies on Fail not returning.
ReloadBuyType BuyTypeOf(const AssetNode& item) {
    if (!item.Has("buyType")) return ReloadBuyType::Money;
    const AssetNode node = item["buyType"];
    const auto type = ReloadBuyTypeFromString(node.String());
    if (!type) node.Fail("the buy type is \"Money\", \"AD\" or \"Gem\"");
    return *type;
}

// A missing price gives 100, the same default as in the item structs. 0 is accepted, -1 fails.
int PriceOf(const AssetNode& item) {
    if (!item.Has("moneyCount")) return 100;
    const AssetNode node = item["moneyCount"];
    const int price = node.Int();
    if (price < 0) node.Fail("a price is 0 or more");
    return price;
}

std::string NameOf(const AssetNode& node) {
    std::string name = node.String();
    if (name.empty()) node.Fail("a name cannot be empty");
    return name;
}

// Both ends of the range are allowed: [1, 0.5, 0, 1] passes, while [255, 0, 0, 255] fails at its
// first channel.
engine::Color ColorOf(const AssetNode& node) {
    const auto parts = node.Items();
    if (parts.size() != 4) node.Fail("a colour is four numbers: red, green, blue, alpha");
    float rgba[4];
    for (std::size_t i = 0; i < 4; ++i) {
        const double value = parts[i].Number();
        if (value < 0 || value > 1) parts[i].Fail("a colour channel is from 0 to 1");
        rgba[i] = static_cast<float>(value);
    }
    return {rgba[0], rgba[1], rgba[2], rgba[3]};
}

// The fill callback sets the fields particular to one list; the two that the lists share are read
// here. Items are appended in file order, which makes an item's position its catalogue index.
template <class Item, class Fill>
void ReadList(const AssetNode& root, const char* key, std::vector<Item>& into, Fill fill) {
    for (const AssetNode& node : root.ItemsOf(key)) {
        Item item;
        fill(node, item);
        item.buyType = BuyTypeOf(node);
        item.moneyCount = PriceOf(node);
        into.push_back(std::move(item));
    }
    // Saved falls back to entry 0 for a bad index, and could only return null if the list were
    // empty.
    if (into.empty()) root[key].Fail("the list needs entry 0, the default look");
}

// Every key once: two entries with one key would be owned together.
template <class Item>
void CheckKeys(const AssetNode& root, const char* key, const std::vector<Item>& list,
               std::map<std::string, std::string>& seen) {
    // ReadList adds one item per node in the same order, so nodes[i] is the source of list[i] and
    // gives the right place for the message.
    const auto nodes = root.ItemsOf(key);
    for (std::size_t i = 0; i < list.size(); ++i) {
        // When the key is taken, emplace keeps the earlier entry and returns it, so at->second is
        // the path of the first holder. If an outfit and a hairstyle are both named "suit0", the
        // hairstyle fails and the message points to the outfit.
        const auto [at, added] = seen.emplace(list[i].UnlockKey(), nodes[i].path());
        if (!added) {
            nodes[i].Fail("unlock key \"" + list[i].UnlockKey() + "\" is already taken by " +
                          at->second);
        }
    }
}

}  // namespace

std::optional<PlayerReloadingData> PlayerReloadingData::Load(const std::filesystem::path& file) {
    const auto text = engine::JsonAsset::ReadText(file);
    if (!text) {
        engine::Debug::LogError("Wardrobe catalogue " + file.string() + " cannot be read");
        return std::nullopt;
    }
    return Parse(*text, file.string());
}

std::optional<PlayerReloadingData> PlayerReloadingData::Parse(std::string_view json,
                                                              std::string_view origin) {
    try {
        const engine::JsonAsset asset(json);
        const AssetNode root = asset.Root();
        root.ExpectObject(
            {"outfitDatas", "hairDatas", "hairColorDatas", "makeupDatas", "necklaceDatas"});
        PlayerReloadingData data;
        ReadList(root, "outfitDatas", data.outfitDatas,
                 [](const AssetNode& node, OutfitData& item) {
                     node.ExpectObject({"outfitSprite", "outfitName", "buyType", "moneyCount"});
                     item.outfitSprite = SpriteOf(node["outfitSprite"]);
                     item.outfitName = NameOf(node["outfitName"]);
                 });
        ReadList(root, "hairDatas", data.hairDatas, [](const AssetNode& node, HairData& item) {
            node.ExpectObject({"hairSprite", "hairName", "buyType", "moneyCount"});
            item.hairSprite = SpriteOf(node["hairSprite"]);
            item.hairName = NameOf(node["hairName"]);
        });
        ReadList(root, "hairColorDatas", data.hairColorDatas,
                 [](const AssetNode& node, HairColorData& item) {
                     node.ExpectObject({"hairColor", "hairColorSprite", "buyType", "moneyCount"});
                     item.hairColor = ColorOf(node["hairColor"]);
                     item.hairColorSprite = SpriteOf(node["hairColorSprite"]);
                 });
        ReadList(root, "makeupDatas", data.makeupDatas,
                 [](const AssetNode& node, MakeupData& item) {
                     node.ExpectObject({"makeupSprite", "makeupTexture", "buyType", "moneyCount"});
                     item.makeupSprite = SpriteOf(node["makeupSprite"]);
                     item.makeupTexture = engine::Texture2D::Named(NameOf(node["makeupTexture"]));
                 });
        ReadList(root, "necklaceDatas", data.necklaceDatas,
                 [](const AssetNode& node, NecklaceData& item) {
                     node.ExpectObject({"necklaceSprite", "necklaceName", "buyType", "moneyCount"});
                     item.necklaceSprite = SpriteOf(node["necklaceSprite"]);
                     item.necklaceName = NameOf(node["necklaceName"]);
                 });
        // One map serves the five calls, which is what makes a key unique across lists and not
        // just within one. It must run after the reads: hair colours, makeups and necklaces take
        // their key from the icon, so UnlockKey needs the sprite set.
        std::map<std::string, std::string> keys;
        CheckKeys(root, "outfitDatas", data.outfitDatas, keys);
        CheckKeys(root, "hairDatas", data.hairDatas, keys);
        CheckKeys(root, "hairColorDatas", data.hairColorDatas, keys);
        CheckKeys(root, "makeupDatas", data.makeupDatas, keys);
        CheckKeys(root, "necklaceDatas", data.necklaceDatas, keys);
        return data;
    } catch (const engine::AssetFormatError& error) {
        engine::Debug::LogError("Wardrobe catalogue " + std::string(origin) + ": " + error.what());
        return std::nullopt;
    }
}

// Only reports. The saved index is not corrected, so each later lookup with it warns again.
void PlayerReloadingData::WarnOutside(std::string_view field, int index, std::size_t size) {
    engine::Debug::LogWarning("PlayerData." + std::string(field) + " " + std::to_string(index) +
                              " is outside the catalogue's " + std::to_string(size) +
                              " entries; entry 0 is worn");
}
