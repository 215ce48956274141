#include "economy/GARemoteConfigsManager.h"

#include "engine/core/Statics.h"

namespace {
const bool kReset = engine::Statics::OnReset([] {
    GARemoteConfigsManager::isRemoteConfigs = false;
    GARemoteConfigsManager::_configs = GARemoteConfigs(true, true);
});
}  // namespace

const GARemoteConfigs& GARemoteConfigsManager::Configs() { return _configs; }

void GARemoteConfigsManager::RemoteConfigs() {}
