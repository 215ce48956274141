#pragma once

#include "engine/math/Vector.h"

namespace engine {

// Unit rotation. Euler angles are in degrees and apply Z, then X, then Y.
struct Quaternion {
    float x = 0;
    float y = 0;
    float z = 0;
    float w = 1;

    static constexpr Quaternion Identity() { return {}; }
    static Quaternion Euler(Vector3 degrees);
    // A turn of `degrees` about `axis` (a unit vector), counter-clockwise looking down the axis.
    static Quaternion AngleAxis(float degrees, Vector3 axis);
    Vector3 EulerAngles() const;

    friend Quaternion operator*(const Quaternion& a, const Quaternion& b);
    friend Vector3 operator*(const Quaternion& q, Vector3 v);
    Quaternion Inverse() const { return {-x, -y, -z, w}; }
    static Quaternion Slerp(Quaternion a, Quaternion b, float t);
    // The rotation whose forward axis (+z) points along `forward` with +y toward `up`;
    // identity for a zero forward.
    static Quaternion LookRotation(Vector3 forward, Vector3 up = {0, 1, 0});
};

}  // namespace engine
