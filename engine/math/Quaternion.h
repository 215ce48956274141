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

    // Inline: transform walks apply these at every level of every hierarchy they climb.
    friend Quaternion operator*(const Quaternion& a, const Quaternion& b) {
        return {a.w * b.x + a.x * b.w + a.y * b.z - a.z * b.y,
                a.w * b.y - a.x * b.z + a.y * b.w + a.z * b.x,
                a.w * b.z + a.x * b.y - a.y * b.x + a.z * b.w,
                a.w * b.w - a.x * b.x - a.y * b.y - a.z * b.z};
    }
    friend Vector3 operator*(const Quaternion& q, Vector3 v) {
        const Vector3 u{q.x, q.y, q.z};
        const Vector3 t = Vector3::Cross(u, v) * 2.0f;
        return v + t * q.w + Vector3::Cross(u, t);
    }
    Quaternion Inverse() const { return {-x, -y, -z, w}; }
    static Quaternion Slerp(Quaternion a, Quaternion b, float t);
    // The rotation whose forward axis (+z) points along `forward` with +y toward `up`;
    // identity for a zero forward.
    static Quaternion LookRotation(Vector3 forward, Vector3 up = {0, 1, 0});
};

}  // namespace engine
