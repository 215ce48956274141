#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "minigames/renovation/RenovationArea.h"
#include "shell/base/save/RenovationGoodsData.h"

// The house of the renovation scene: its areas in scene order. When created it builds the saved
// record on the first visit (one entry per area and goods, with the scene's prices) and shows
// every bought goods in its chosen design.
//
// A record saved for another version of the scene is read within its bounds: goods and areas it
// lacks are added unbought, entries the scene lacks are kept but not shown, and a cursor past the
// scene's end reads as complete.
class RenovationController : public engine::Component {
public:
    std::vector<engine::Handle<RenovationArea>> renovationAreas;

    // Every goods is bought, or the cursor points past the scene's goods.
    bool IsMaxLevel() const;
    // Only the camera of the area at the cursor is active.
    void ShowCamera();
    // The scene goods and the saved record at the cursor; null when IsMaxLevel.
    RenovationGoods* CurrentGoods() const;
    RenovationGoodsData* CurrentGoodsData() const;
    // The number of goods the scene's area `area` holds (0 past the last area).
    int GoodsCount(int area) const;

protected:
    void Awake() override;

private:
    void BuildRecord();
};
