/*
 * Switches the two design objects of a goods so that at most one is meant to show; a design
 * without a prefab is skipped, and Init leaves the bought case to Show.
 */
#include "minigames/renovation/RenovationGoods.h"

namespace {
void SetActive(const RenovationABData& design, bool active) {
    if (design.prefabs) design.prefabs->SetActive(active);
}
}  // namespace

void RenovationGoods::Init(const RenovationGoodsData& renovationGoodsData) {
    if (!renovationGoodsData.isUnlock) {
        SetActive(aData, false);
        SetActive(bData, false);
        return;
    }
    Show(renovationGoodsData.isShowA);
}

void RenovationGoods::Show(bool showA) {
    SetActive(aData, showA);
    SetActive(bData, !showA);
}
