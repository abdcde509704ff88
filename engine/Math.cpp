/*
 * Supplies the rotation and transform arithmetic behind object placement. For quaternions and
 * matrices alike, a product applies its right-hand factor first, so parent * child carries a point
 * from the child's space into the parent's. Matrices are column-major, m[column * 4 + row], with
 * the translation in m[12] to m[14]. Nothing here keeps state: each function returns a new value.
 */
#include "engine/Math.h"

namespace engine {

// The axis must have length 1, because it is scaled as given; 90 degrees about z gives z = w =
// about 0.707.
Quat Quat::AxisAngle(Vec3 axis, float degrees) {
    float half = degrees * (kPi / 180.0f) * 0.5f;
    float s = std::sin(half);
    return {axis.x * s, axis.y * s, axis.z * s, std::cos(half)};
}

Quat Quat::Euler(Vec3 d) {
    // no rotation, as most objects of a 2D scene have: the identity the product below gives
    // exactly, without the three sines and cosines (hit tests ask this of every clickable
    // object's every ancestor every frame)
    if (d.x == 0 && d.y == 0 && d.z == 0) return {0, 0, 0, 1};
    // z first, then x, then y: q = qy * qx * qz
    Quat qx = AxisAngle({1, 0, 0}, d.x);
    Quat qy = AxisAngle({0, 1, 0}, d.y);
    Quat qz = AxisAngle({0, 0, 1}, d.z);
    return qy * qx * qz;
}

Quat Quat::operator*(const Quat& o) const {
    return {w * o.x + x * o.w + y * o.z - z * o.y,
            w * o.y - x * o.z + y * o.w + z * o.x,
            w * o.z + x * o.y - y * o.x + z * o.w,
            w * o.w - x * o.x - y * o.y - z * o.z};
}

Vec3 Quat::Rotate(Vec3 v) const {
    // v' = q v q*
    Vec3 u{x, y, z};
    auto cross = [](Vec3 a, Vec3 b) {
        return Vec3{a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
    };
    // This short form of the product holds only for a unit quaternion. A quarter turn about z
    // takes (1, 0, 0) to t = (0, 1.414, 0), and the sum (1, 0, 0) + (0, 1, 0) + (-1, 0, 0) gives
    // (0, 1, 0).
    Vec3 t = cross(u, v) * 2.0f;
    return v + t * w + cross(u, t);
}

Quat Quat::Normalized() const {
    float n = std::sqrt(x * x + y * y + z * z + w * w);
    // A zero quaternion has no direction to keep, so it becomes the identity instead of dividing
    // by zero.
    if (n <= 0) return {};
    return {x / n, y / n, z / n, w / n};
}

float WrapDegrees(float d) {
    float r = std::fmod(d, 360.0f);
    if (r < 0) r += 360.0f;
    // A tiny negative remainder such as -1e-9 rounds to exactly 360 when 360 is added; this brings
    // it back to 0, keeping the upper bound exclusive.
    if (r >= 360.0f) r -= 360.0f;
    return r;
}

Vec3 Quat::ToEuler() const {
    // inverse of q = qy * qx * qz
    constexpr float toDeg = 180.0f / kPi;
    float sinX = 2.0f * (w * x - y * z);
    float ex;
    // Rounding can push the sine slightly past 1, where asin would return NaN.
    if (sinX >= 1.0f) ex = 90.0f;
    else if (sinX <= -1.0f) ex = -90.0f;
    else ex = std::asin(sinX) * toDeg;
    float ey, ez;
    // With x near +90 or -90 degrees, y and z turn about the same line and cannot be told apart,
    // so the whole turn is given to y and z is set to 0.
    if (std::fabs(sinX) > 0.99999f) {
        ey = std::atan2(2.0f * (x * z - w * y), 1.0f - 2.0f * (y * y + z * z)) * toDeg;
        ey = -ey;
        ez = 0;
    } else {
        ey = std::atan2(2.0f * (x * z + w * y), 1.0f - 2.0f * (x * x + y * y)) * toDeg;
        ez = std::atan2(2.0f * (x * y + w * z), 1.0f - 2.0f * (x * x + z * z)) * toDeg;
    }
    return {WrapDegrees(ex), WrapDegrees(ey), WrapDegrees(ez)};
}

Quat Nlerp(const Quat& a, const Quat& b, float t) {
    float dot = a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w;
    // q and -q are the same rotation; flipping b when the dot product is negative blends along the
    // shorter arc.
    float s = dot < 0 ? -1.0f : 1.0f;
    Quat r{a.x + (b.x * s - a.x) * t, a.y + (b.y * s - a.y) * t, a.z + (b.z * s - a.z) * t,
           a.w + (b.w * s - a.w) * t};
    return r.Normalized();
}

Mat4 Mat4::TRS(Vec3 t, const Quat& q, Vec3 s) {
    Mat4 r;
    float xx = q.x * q.x, yy = q.y * q.y, zz = q.z * q.z;
    float xy = q.x * q.y, xz = q.x * q.z, yz = q.y * q.z;
    float wx = q.w * q.x, wy = q.w * q.y, wz = q.w * q.z;
    // The rotation's columns, one per row of this table; each is then scaled by its own axis, so
    // scale acts before rotation.
    float c[9] = {1 - 2 * (yy + zz), 2 * (xy + wz),     2 * (xz - wy),
                  2 * (xy - wz),     1 - 2 * (xx + zz), 2 * (yz + wx),
                  2 * (xz + wy),     2 * (yz - wx),     1 - 2 * (xx + yy)};
    r.m[0] = c[0] * s.x; r.m[1] = c[1] * s.x; r.m[2] = c[2] * s.x; r.m[3] = 0;
    r.m[4] = c[3] * s.y; r.m[5] = c[4] * s.y; r.m[6] = c[5] * s.y; r.m[7] = 0;
    r.m[8] = c[6] * s.z; r.m[9] = c[7] * s.z; r.m[10] = c[8] * s.z; r.m[11] = 0;
    r.m[12] = t.x; r.m[13] = t.y; r.m[14] = t.z; r.m[15] = 1;
    return r;
}

Mat4 Mat4::operator*(const Mat4& o) const {
    Mat4 r;
    for (int c = 0; c < 4; ++c)
        for (int rr = 0; rr < 4; ++rr) {
            float v = 0;
            for (int k = 0; k < 4; ++k) v += m[k * 4 + rr] * o.m[c * 4 + k];
            r.m[c * 4 + rr] = v;
        }
    return r;
}

Vec3 Mat4::Point(Vec3 p) const {
    return {m[0] * p.x + m[4] * p.y + m[8] * p.z + m[12], m[1] * p.x + m[5] * p.y + m[9] * p.z + m[13],
            m[2] * p.x + m[6] * p.y + m[10] * p.z + m[14]};
}

Vec3 Mat4::Vector(Vec3 v) const {
    return {m[0] * v.x + m[4] * v.y + m[8] * v.z, m[1] * v.x + m[5] * v.y + m[9] * v.z,
            m[2] * v.x + m[6] * v.y + m[10] * v.z};
}

Mat4 Mat4::Inverse() const {
    // inverse of the 3x3 part, then of the translation
    const float* a = m;
    float det = a[0] * (a[5] * a[10] - a[9] * a[6]) - a[4] * (a[1] * a[10] - a[9] * a[2]) +
                a[8] * (a[1] * a[6] - a[5] * a[2]);
    Mat4 r;
    // A matrix flattened by a zero scale has no inverse; the caller gets the identity, without any
    // translation.
    if (std::fabs(det) < 1e-20f) return r;
    float id = 1.0f / det;
    r.m[0] = (a[5] * a[10] - a[9] * a[6]) * id;
    r.m[4] = -(a[4] * a[10] - a[8] * a[6]) * id;
    r.m[8] = (a[4] * a[9] - a[8] * a[5]) * id;
    r.m[1] = -(a[1] * a[10] - a[9] * a[2]) * id;
    r.m[5] = (a[0] * a[10] - a[8] * a[2]) * id;
    r.m[9] = -(a[0] * a[9] - a[8] * a[1]) * id;
    r.m[2] = (a[1] * a[6] - a[5] * a[2]) * id;
    r.m[6] = -(a[0] * a[6] - a[4] * a[2]) * id;
    r.m[10] = (a[0] * a[5] - a[4] * a[1]) * id;
    Vec3 t{a[12], a[13], a[14]};
    // The 3x3 inverse must be filled in by now: the inverse translation is the old one carried
    // through it and negated.
    Vec3 it = r.Vector(t);
    r.m[12] = -it.x; r.m[13] = -it.y; r.m[14] = -it.z;
    return r;
}

}  // namespace engine
