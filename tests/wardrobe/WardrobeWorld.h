#pragma once

#include <memory>
#include <string>

#include "wardrobe/PlayerReloadingData.h"

namespace wardrobe_test {

// A catalogue of 12 outfits ("suit0".."suit11") and 4 of each other kind ("hair0"..,
// "colour0".., "makeup0".., "necklace0"..). Entry 0 of each kind costs 100 money; entries 1, 2, 3
// and so on are Money, AD, Gem in turn at 10 times their index.
inline std::shared_ptr<const PlayerReloadingData> Catalogue() {
    auto data = std::make_shared<PlayerReloadingData>();
    const auto type = [](int i) {
        return i == 0 ? ReloadBuyType::Money : static_cast<ReloadBuyType>((i - 1) % 3);
    };
    const auto price = [](int i) { return i == 0 ? 100 : 10 * i; };
    const auto icon = [](const std::string& name) { return engine::Sprite::Named("icon_" + name); };
    for (int i = 0; i < 12; ++i) {
        const std::string name = "suit" + std::to_string(i);
        data->outfitDatas.push_back({icon(name), name, type(i), price(i)});
    }
    for (int i = 0; i < 4; ++i) {
        const std::string n = std::to_string(i);
        data->hairDatas.push_back({icon("hair" + n), "hair" + n, type(i), price(i)});
        const float shade = 0.25f * static_cast<float>(i);
        data->hairColorDatas.push_back(
            {{shade, 0.1f, 0.1f, 1}, engine::Sprite::Named("colour" + n), type(i), price(i)});
        data->makeupDatas.push_back({engine::Sprite::Named("makeup" + n),
                                     engine::Texture2D::Named("face" + n), type(i), price(i)});
        data->necklaceDatas.push_back(
            {engine::Sprite::Named("necklace" + n), "chain" + n, type(i), price(i)});
    }
    return data;
}

}  // namespace wardrobe_test
