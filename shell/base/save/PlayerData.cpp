/*
 * Treats the key list as a set: the lookup before each append keeps a key from being stored twice.
 */
#include "shell/base/save/PlayerData.h"

#include <algorithm>

bool PlayerData::GetReloadUnlock(std::string_view key) const {
    return std::find(reloadDatas.begin(), reloadDatas.end(), key) != reloadDatas.end();
}

bool PlayerData::SetReloadUnlock(std::string_view key) {
    if (GetReloadUnlock(key)) return false;
    reloadDatas.emplace_back(key);
    return true;
}
