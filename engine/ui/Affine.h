#pragma once

#include "engine/math/Quaternion.h"
#include "engine/math/Vector.h"
#include "engine/ui/Rect.h"

namespace engine {

// A rotation-scale matrix with a translation: the placement of a transform in its parent, or,
// composed down a hierarchy, in the world. The interface computes whole subtrees with it
// instead of walking each element's parent chain.
struct Affine {
    float m[3][3] = {{1, 0, 0}, {0, 1, 0}, {0, 0, 1}};
    Vector3 t;

    // Translation * rotation * scale, the order Transform applies them in.
    static Affine TRS(Vector3 position, const Quaternion& q, Vector3 scale) {
        const float xx = q.x * q.x, yy = q.y * q.y, zz = q.z * q.z;
        const float xy = q.x * q.y, xz = q.x * q.z, yz = q.y * q.z;
        const float wx = q.w * q.x, wy = q.w * q.y, wz = q.w * q.z;
        Affine a;
        a.m[0][0] = (1 - 2 * (yy + zz)) * scale.x;
        a.m[0][1] = 2 * (xy - wz) * scale.y;
        a.m[0][2] = 2 * (xz + wy) * scale.z;
        a.m[1][0] = 2 * (xy + wz) * scale.x;
        a.m[1][1] = (1 - 2 * (xx + zz)) * scale.y;
        a.m[1][2] = 2 * (yz - wx) * scale.z;
        a.m[2][0] = 2 * (xz - wy) * scale.x;
        a.m[2][1] = 2 * (yz + wx) * scale.y;
        a.m[2][2] = (1 - 2 * (xx + yy)) * scale.z;
        a.t = position;
        return a;
    }

    Vector3 Apply(Vector3 p) const {
        return {m[0][0] * p.x + m[0][1] * p.y + m[0][2] * p.z + t.x,
                m[1][0] * p.x + m[1][1] * p.y + m[1][2] * p.z + t.y,
                m[2][0] * p.x + m[2][1] * p.y + m[2][2] * p.z + t.z};
    }

    // This placement applied after `inner`.
    Affine operator*(const Affine& inner) const {
        Affine r;
        for (int i = 0; i < 3; ++i) {
            for (int j = 0; j < 3; ++j) {
                r.m[i][j] =
                    m[i][0] * inner.m[0][j] + m[i][1] * inner.m[1][j] + m[i][2] * inner.m[2][j];
            }
        }
        r.t = Apply(inner.t);
        return r;
    }
};

// Where an Affine puts its local plane z = 0 on the screen, seen straight along z as the
// screen sees the interface.
struct ScreenMap {
    float a = 1, b = 0, c = 0, d = 1;  // x' = a x + b y + t.x, y' = c x + d y + t.y
    Vector2 t;

    ScreenMap() = default;
    explicit ScreenMap(const Affine& world)
        : a(world.m[0][0]), b(world.m[0][1]), c(world.m[1][0]), d(world.m[1][1]), t(world.t.XY()) {}

    Vector2 Apply(Vector2 p) const { return {a * p.x + b * p.y + t.x, c * p.x + d * p.y + t.y}; }
    // Whether a screen point falls on a rectangle of the local plane.
    bool Covers(const Rect& local, Vector2 point) const {
        if (Upright()) return CoversUpright(local, point);
        Vector2 inside;
        return Inverse(point, inside) && local.Contains(inside);
    }
    // Unturned and unmirrored: a point is tested without a division.
    bool Upright() const { return b == 0 && c == 0 && a > 0 && d > 0; }
    // Covers, for an upright map.
    bool CoversUpright(const Rect& local, Vector2 point) const {
        return point.x >= t.x + a * local.xMin() && point.x <= t.x + a * local.xMax() &&
               point.y >= t.y + d * local.yMin() && point.y <= t.y + d * local.yMax();
    }
    // The local point under a screen point; false when the plane is seen edge-on.
    bool Inverse(Vector2 screen, Vector2& local) const {
        const float det = a * d - b * c;
        if (det > -1e-12f && det < 1e-12f) return false;
        const float inverse = 1 / det;
        const float dx = screen.x - t.x;
        const float dy = screen.y - t.y;
        local = {(d * dx - b * dy) * inverse, (a * dy - c * dx) * inverse};
        return true;
    }
};

}  // namespace engine
