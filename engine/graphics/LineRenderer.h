#pragma once

#include <cstddef>
#include <vector>

#include "engine/graphics/Renderer.h"
#include "engine/math/Color.h"
#include "engine/math/Vector.h"

namespace engine {

// A line through its points, in world space (or the object's space without
// `useWorldSpace`), coloured from `startColor` at the first point to `endColor` at the last.
class LineRenderer : public Renderer {
public:
    bool useWorldSpace = true;
    Color startColor = Color::White();
    Color endColor = Color::White();
    float startWidth = 0.1f;
    float endWidth = 0.1f;

    std::size_t positionCount() const { return positions_.size(); }
    // New points start at the origin; dropped points are forgotten.
    void SetPositionCount(std::size_t count) { positions_.resize(count); }
    Vector3 GetPosition(std::size_t index) const { return positions_.at(index); }
    void SetPosition(std::size_t index, Vector3 position) { positions_.at(index) = position; }
    // Room for this many points without growing again.
    void Reserve(std::size_t count) { positions_.reserve(count); }

private:
    std::vector<Vector3> positions_;
};

}  // namespace engine
