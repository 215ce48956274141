/*
 * Reads the dress-up moments, keyed by scene name, and checks their item indices against the
 * wardrobe catalogue. Load fetches the text and passes it to Parse, which builds the whole result
 * or, at the first format error, logs it and returns nothing. Find then serves lookups by scene.
 * The indices hold for the catalogue given at parsing, so the result must be used with that same
 * one.
 */
#include "content/DressUpMoments.h"

#include <array>
#include <utility>

#include "engine/json/JsonAsset.h"
#include "engine/core/Debug.h"

namespace {

using engine::AssetNode;

// Maps the names in the data to step types. The size must match the number of entries: a larger
// one would leave null names for TypeOf to compare. A new type also belongs in the message that
// TypeOf gives.
constexpr std::array<std::pair<const char*, ChangeClothesType>, 5> kTypes{{
    {"Outfit", ChangeClothesType::Outfit},
    {"Haircut", ChangeClothesType::Haircut},
    {"HaircutColor", ChangeClothesType::HaircutColor},
    {"Makeup", ChangeClothesType::Makeup},
    {"Necklace", ChangeClothesType::Necklace},
}};

ChangeClothesType TypeOf(const AssetNode& node) {
    const std::string name = node.String();
    for (const auto& [typeName, type] : kTypes) {
        if (name == typeName) return type;
    }
    node.Fail("a step is Outfit, Haircut, HaircutColor, Makeup or Necklace");
}

// Keeps the file's order and any repeats. With a catalogue of 4 outfits, 0 to 3 pass while -1 and
// 4 fail; with an empty catalogue any index fails. The fault is reported on the single entry, not
// on the list.
std::vector<int> Indices(const AssetNode& moment, const char* key, std::size_t size,
                         const char* kind) {
    std::vector<int> indices;
    for (const AssetNode& node : moment.ItemsOf(key)) {
        const int index = node.Int();
        if (index < 0 || static_cast<std::size_t>(index) >= size) {
            node.Fail("index " + std::to_string(index) + " is outside the catalogue's " +
                      std::to_string(size) + " " + kind);
        }
        indices.push_back(index);
    }
    return indices;
}

}  // namespace

std::optional<DressUpMoments> DressUpMoments::Load(const std::filesystem::path& file,
                                                   const PlayerReloadingData& catalogue) {
    const auto text = engine::JsonAsset::ReadText(file);
    // An unreadable file is logged here because Parse, which reports the other faults, needs text
    // to start from.
    if (!text) {
        engine::Debug::LogError("Content error: the dress-up moments " + file.string() +
                                " cannot be read");
        return std::nullopt;
    }
    return Parse(*text, file.string(), catalogue);
}

std::optional<DressUpMoments> DressUpMoments::Parse(std::string_view json, std::string_view origin,
                                                    const PlayerReloadingData& catalogue) {
    // The try block also covers building the JsonAsset, so broken JSON and wrong content end in
    // the same log entry and empty result.
    try {
        const engine::JsonAsset asset(json);
        const AssetNode root = asset.Root();
        root.ExpectObject({"moments"});
        DressUpMoments result;
        const AssetNode moments = root["moments"];
        // Checked before the loop because scene names are the member names, which an array would
        // not have.
        if (!moments.IsObject()) moments.Fail("expected an object of scene names");
        for (const auto& [scene, moment] : moments.Members()) {
            moment.ExpectObject({"ccTypeArray", "OutfitIndexArray", "HaircutIndexArray",
                                 "HaircutColorIndexArray", "MakeupIndexArray",
                                 "NecklaceIndexArray"});
            ChangeClothesData data;
            for (const AssetNode& step : moment.ItemsOf("ccTypeArray")) {
                data.ccTypeArray.push_back(TypeOf(step));
            }
            // Each list is measured against its own part of the catalogue, so index 5 may be valid
            // for outfits and out of range for necklaces.
            data.OutfitIndexArray =
                Indices(moment, "OutfitIndexArray", catalogue.outfitDatas.size(), "outfits");
            data.HaircutIndexArray =
                Indices(moment, "HaircutIndexArray", catalogue.hairDatas.size(), "hairstyles");
            data.HaircutColorIndexArray = Indices(moment, "HaircutColorIndexArray",
                                                  catalogue.hairColorDatas.size(), "hair colours");
            data.MakeupIndexArray =
                Indices(moment, "MakeupIndexArray", catalogue.makeupDatas.size(), "makeups");
            data.NecklaceIndexArray =
                Indices(moment, "NecklaceIndexArray", catalogue.necklaceDatas.size(), "necklaces");
            result.moments.emplace(scene, std::move(data));
        }
        return result;
    } catch (const engine::AssetFormatError& error) {
        // The origin is turned into a string because a string_view cannot be joined to a string
        // with + here.
        engine::Debug::LogError("Content error: the dress-up moments " + std::string(origin) +
                                ": " + error.what());
        return std::nullopt;
    }
}

const ChangeClothesData* DressUpMoments::Find(std::string_view scene) const {
    const auto it = moments.find(scene);
    // Null means the scene has no moment, which LoadWardrobe uses to find chapters without one.
    // Otherwise the pointer leads into this object's own storage and must not outlive it.
    return it != moments.end() ? &it->second : nullptr;
}
