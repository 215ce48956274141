#include "engine/core/ComponentClass.h"

#include <memory>
#include <typeindex>
#include <unordered_map>

namespace engine {

std::size_t ComponentClass::NextKey() {
    static std::size_t next = 0;
    return next++;
}

const ComponentClass* ComponentClass::Of(const Component& component) {
    static std::unordered_map<std::type_index, std::unique_ptr<ComponentClass>> classes;
    auto& known = classes[typeid(component)];
    if (!known) known = std::make_unique<ComponentClass>();
    return known.get();
}

}  // namespace engine
