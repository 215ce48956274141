#include "engine/platform/Device.h"

#include "engine/core/Engine.h"

namespace engine {

Device& Device::Current() { return Engine::Current().DeviceInfo(); }

}  // namespace engine
