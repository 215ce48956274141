/*
 * Hands out the numbers, from 0 up, that index ComponentClass's answers.
 */
#include "engine/core/ComponentClass.h"

namespace engine {

std::size_t ComponentClass::NextKey() {
    static std::size_t next = 0;
    return next++;
}

}  // namespace engine
