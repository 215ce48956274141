/*
 * Builds, blends and takes apart rotations held as unit quaternions. Angles come in and go out in
 * degrees and are radians only inside. Euler and AngleAxis share the Axis helper, and EulerAngles
 * undoes Euler's Y * X * Z product, so the two must keep the same order.
 */
#include "engine/math/Quaternion.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace engine {

namespace {
constexpr float kDegToRad = std::numbers::pi_v<float> / 180.0f;
constexpr float kRadToDeg = 180.0f / std::numbers::pi_v<float>;

// fmod keeps the sign, so negative angles need the added turn: -30 gives 330, 750 gives 30.
float WrapDegrees(float angle) {
    angle = std::fmod(angle, 360.0f);
    return angle < 0 ? angle + 360.0f : angle;
}

// The axis must have length 1 for the result to be a unit quaternion; 90 degrees about y gives
// about (0, 0.707, 0, 0.707).
Quaternion Axis(Vector3 axis, float degrees) {
    const float half = degrees * kDegToRad * 0.5f;
    const float s = std::sin(half);
    return {axis.x * s, axis.y * s, axis.z * s, std::cos(half)};
}
}  // namespace

Quaternion Quaternion::Euler(Vector3 degrees) {
    return Axis({0, 1, 0}, degrees.y) * Axis({1, 0, 0}, degrees.x) * Axis({0, 0, 1}, degrees.z);
}

Quaternion Quaternion::AngleAxis(float degrees, Vector3 axis) {
    return Axis(axis, degrees);
}

Vector3 Quaternion::EulerAngles() const {
    // Rounding can carry the sine just past 1, where asin gives NaN.
    const float sinX = std::clamp(2.0f * (w * x - y * z), -1.0f, 1.0f);
    const float ex = std::asin(sinX);
    float ey;
    float ez;
    // With x near 90 or -90 degrees, y and z turn about the same line and cannot be told apart, so
    // y takes the whole turn.
    if (std::abs(sinX) > 0.9999f) {
        ey = std::atan2(-2.0f * (x * z - w * y), 1.0f - 2.0f * (y * y + z * z));
        ez = 0;
    } else {
        ey = std::atan2(2.0f * (x * z + w * y), 1.0f - 2.0f * (x * x + y * y));
        ez = std::atan2(2.0f * (x * y + w * z), 1.0f - 2.0f * (x * x + z * z));
    }
    return {WrapDegrees(ex * kRadToDeg), WrapDegrees(ey * kRadToDeg), WrapDegrees(ez * kRadToDeg)};
}

Quaternion Quaternion::Slerp(Quaternion a, Quaternion b, float t) {
    float dot = a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w;
    // q and -q are the same rotation; flipping one blends along the shorter way.
    if (dot < 0) {
        b = {-b.x, -b.y, -b.z, -b.w};
        dot = -dot;
    }
    float wa = 1.0f - t;
    float wb = t;
    // For nearly equal rotations the sine nears 0 and the division would break down, so the linear
    // weights stay and the normalising below restores unit length.
    if (dot < 0.9995f) {
        const float theta = std::acos(dot);
        const float s = std::sin(theta);
        wa = std::sin((1.0f - t) * theta) / s;
        wb = std::sin(t * theta) / s;
    }
    Quaternion r{a.x * wa + b.x * wb, a.y * wa + b.y * wb, a.z * wa + b.z * wb,
                 a.w * wa + b.w * wb};
    const float len = std::sqrt(r.x * r.x + r.y * r.y + r.z * r.z + r.w * r.w);
    return {r.x / len, r.y / len, r.z / len, r.w / len};
}

Quaternion Quaternion::LookRotation(Vector3 forward, Vector3 up) {
    const float length = forward.Magnitude();
    if (length < 1e-6f) return Identity();
    const Vector3 f = forward / length;
    Vector3 r = Vector3::Cross(up, f);
    // `up` is zero or parallel to `forward`; a world axis well away from f replaces it.
    if (r.Magnitude() < 1e-6f) r = Vector3::Cross(std::abs(f.y) < 0.9f ? Vector3{0, 1, 0} : Vector3{1, 0, 0}, f);
    r = r / r.Magnitude();
    const Vector3 u = Vector3::Cross(f, r);
    // The rotation matrix with columns r, u, f, as a quaternion.
    const float trace = r.x + u.y + f.z;
    Quaternion q;
    // Each branch solves first for a component that is not near 0, as s divides the others. With
    // no turn the trace is 3, s is 4 and w is 1.
    if (trace > 0) {
        const float s = std::sqrt(trace + 1.0f) * 2;
        q = {(u.z - f.y) / s, (f.x - r.z) / s, (r.y - u.x) / s, 0.25f * s};
    } else if (r.x > u.y && r.x > f.z) {
        const float s = std::sqrt(1.0f + r.x - u.y - f.z) * 2;
        q = {0.25f * s, (u.x + r.y) / s, (f.x + r.z) / s, (u.z - f.y) / s};
    } else if (u.y > f.z) {
        const float s = std::sqrt(1.0f + u.y - r.x - f.z) * 2;
        q = {(u.x + r.y) / s, 0.25f * s, (f.y + u.z) / s, (f.x - r.z) / s};
    } else {
        const float s = std::sqrt(1.0f + f.z - r.x - u.y) * 2;
        q = {(f.x + r.z) / s, (f.y + u.z) / s, 0.25f * s, (r.y - u.x) / s};
    }
    return q;
}

}  // namespace engine
