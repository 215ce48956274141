/*
 * Brings the saved renovation record in line with the scene's areas and goods, applies the saved
 * states to the scene, and resolves the cursor (areaIndex, goodsIndex) to the goods next in turn.
 * Awake runs BuildRecord first, because its own loop pairs scene and record by index. The cursor
 * lookups go through IsMaxLevel, which relies on GoodsCount to reject an area that is missing or
 * empty. The record belongs to DataManager, so the screen that moves the cursor and these methods
 * work on the same object.
 */
#include "minigames/renovation/RenovationController.h"

#include <algorithm>
#include <string>

#include "engine/core/Debug.h"
#include "shell/base/save/DataManager.h"

namespace {
RenovationData& Record() {
    return *DataManager::_renovationData;
}

// A null scene goods still gets an entry, so that saved index j keeps meaning scene index j; its
// price is then left as the record type sets it.
RenovationGoodsData FreshGoods(const RenovationGoods* goods) {
    RenovationGoodsData data;
    data.isUnlock = false;
    data.isShowA = true;
    if (goods != nullptr) data.price = goods->price;
    return data;
}
}  // namespace

void RenovationController::Awake() {
    BuildRecord();
    const RenovationData& record = Record();
    // The record may be longer than the scene: with 4 saved areas and 3 in the scene, only the
    // first 3 are visited.
    const std::size_t areas = std::min(record.areaDatas.size(), renovationAreas.size());
    for (std::size_t i = 0; i < areas; ++i) {
        const RenovationArea* area = renovationAreas[i].Get();
        if (area == nullptr) continue;
        const auto& saved = record.areaDatas[i].goodsDatas;
        const std::size_t goods = std::min(saved.size(), area->renovationGoods.size());
        for (std::size_t j = 0; j < goods; ++j) {
            if (RenovationGoods* shown = area->renovationGoods[j].Get()) shown->Init(saved[j]);
        }
    }
}

void RenovationController::BuildRecord() {
    RenovationData& record = Record();
    // Read before the loop, which fills the list; afterwards a first visit would look like an old
    // record and be warned about.
    const bool fresh = record.areaDatas.empty();
    int added = 0;
    bool extra = record.areaDatas.size() > renovationAreas.size();
    for (std::size_t i = 0; i < renovationAreas.size(); ++i) {
        // One append per step is enough because i grows by one: with 1 saved area and 3 in the
        // scene, i = 1 and i = 2 each append.
        if (i == record.areaDatas.size()) record.areaDatas.emplace_back();
        auto& saved = record.areaDatas[i].goodsDatas;
        const RenovationArea* area = renovationAreas[i].Get();
        const std::size_t goods = area != nullptr ? area->renovationGoods.size() : 0;
        extra = extra || saved.size() > goods;
        // Starting at the saved size leaves existing entries untouched, price included. With 2
        // saved goods and 5 in the scene, j runs 2, 3, 4 and added grows by 3.
        for (std::size_t j = saved.size(); j < goods; ++j) {
            saved.push_back(FreshGoods(area->renovationGoods[j].Get()));
            ++added;
        }
    }
    // An existing record is not otherwise brought in line with the scene.
    if (!fresh && added > 0) {
        engine::Debug::LogWarning("RenovationData lacked " + std::to_string(added) +
                                  " goods of the scene; they are added unbought");
    }
    if (extra) {
        engine::Debug::LogWarning(
            "RenovationData holds areas or goods the scene does not have; they are kept but not "
            "shown");
    }
}

int RenovationController::GoodsCount(int area) const {
    if (area < 0 || area >= static_cast<int>(renovationAreas.size())) return 0;
    const RenovationArea* found = renovationAreas[static_cast<std::size_t>(area)].Get();
    return found != nullptr ? static_cast<int>(found->renovationGoods.size()) : 0;
}

// With areas of 3 and 4 goods, cursor (1, 3) is the last goods, while (1, 4) and (2, 0) read as
// complete. So does a negative index, or an area without goods.
bool RenovationController::IsMaxLevel() const {
    const RenovationData& record = Record();
    if (record.areaIndex < 0 || record.goodsIndex < 0) return true;
    return record.areaIndex >= static_cast<int>(renovationAreas.size()) ||
           record.goodsIndex >= GoodsCount(record.areaIndex);
}

RenovationGoods* RenovationController::CurrentGoods() const {
    if (IsMaxLevel()) return nullptr;
    const RenovationData& record = Record();
    // The area needs no null test: GoodsCount gives 0 for a null one, so IsMaxLevel has already
    // returned true. The goods handle itself may still yield null.
    const RenovationArea* area = renovationAreas[static_cast<std::size_t>(record.areaIndex)].Get();
    return area->renovationGoods[static_cast<std::size_t>(record.goodsIndex)].Get();
}

RenovationGoodsData* RenovationController::CurrentGoodsData() const {
    if (IsMaxLevel()) return nullptr;
    RenovationData& record = Record();
    const auto area = static_cast<std::size_t>(record.areaIndex);
    const auto goods = static_cast<std::size_t>(record.goodsIndex);
    // IsMaxLevel measures the scene only, so the record is checked against its own sizes.
    if (area >= record.areaDatas.size() || goods >= record.areaDatas[area].goodsDatas.size()) {
        return nullptr;
    }
    // Points into a vector: the pointer is good only until that list or the area list grows, so
    // fetch it again rather than keep it.
    return &record.areaDatas[area].goodsDatas[goods];
}

void RenovationController::ShowCamera() {
    for (const auto& area : renovationAreas) {
        if (area && area->showCamera) area->showCamera->SetActive(false);
    }
    if (IsMaxLevel()) return;
    const RenovationArea* current =
        renovationAreas[static_cast<std::size_t>(Record().areaIndex)].Get();
    if (current != nullptr && current->showCamera) current->showCamera->SetActive(true);
}
