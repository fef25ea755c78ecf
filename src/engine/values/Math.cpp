#include "engine/values/Math.h"

#include <array>
#include <bit>
#include <cmath>
#include <cstddef>
#include <cstdint>

namespace engine {

namespace {

// Folds an angle in degrees into [0, 360); a value that rounds to 360 in float reads as 0.
float Wrap360(double deg) {
    double r = std::fmod(deg, 360.0);
    if (r < 0.0) r += 360.0;
    float f = static_cast<float>(r);
    if (f >= 360.0f) f = 0.0f;
    return f;
}

Quaternion FromBasis(Vector3 x, Vector3 y, Vector3 z) {
    // Columns x, y, z of a rotation matrix.
    double m00 = x.x, m01 = y.x, m02 = z.x;
    double m10 = x.y, m11 = y.y, m12 = z.y;
    double m20 = x.z, m21 = y.z, m22 = z.z;
    double trace = m00 + m11 + m22;
    double qx, qy, qz, qw;
    if (trace > 0.0) {
        double s = std::sqrt(trace + 1.0) * 2.0;
        qw = 0.25 * s;
        qx = (m21 - m12) / s;
        qy = (m02 - m20) / s;
        qz = (m10 - m01) / s;
    } else if (m00 > m11 && m00 > m22) {
        double s = std::sqrt(1.0 + m00 - m11 - m22) * 2.0;
        qw = (m21 - m12) / s;
        qx = 0.25 * s;
        qy = (m01 + m10) / s;
        qz = (m02 + m20) / s;
    } else if (m11 > m22) {
        double s = std::sqrt(1.0 + m11 - m00 - m22) * 2.0;
        qw = (m02 - m20) / s;
        qx = (m01 + m10) / s;
        qy = 0.25 * s;
        qz = (m12 + m21) / s;
    } else {
        double s = std::sqrt(1.0 + m22 - m00 - m11) * 2.0;
        qw = (m10 - m01) / s;
        qx = (m02 + m20) / s;
        qy = (m12 + m21) / s;
        qz = 0.25 * s;
    }
    return Quaternion::Normalize(
        {static_cast<float>(qx), static_cast<float>(qy), static_cast<float>(qz), static_cast<float>(qw)});
}

}  // namespace

float Vector3::Angle(Vector3 from, Vector3 to) {
    float denom = std::sqrt(from.sqrMagnitude() * to.sqrMagnitude());
    if (denom < 1e-15f) return 0.0f;
    float d = Mathf::Clamp(Dot(from, to) / denom, -1.0f, 1.0f);
    return std::acos(d) * Mathf::Rad2Deg;
}

Vector3 Vector3::Project(Vector3 v, Vector3 onNormal) {
    float sq = onNormal.sqrMagnitude();
    if (sq < 1e-15f) return zero();
    return onNormal * (Dot(v, onNormal) / sq);
}

Quaternion Quaternion::AngleAxis(float angleDeg, Vector3 axis) {
    Vector3 n = axis.normalized();
    if (n.sqrMagnitude() == 0.0f) return identity();
    float half = angleDeg * Mathf::Deg2Rad * 0.5f;
    float s = std::sin(half);
    return {n.x * s, n.y * s, n.z * s, std::cos(half)};
}

namespace {

// A turn of exactly +0 degrees about a unit axis is the identity to the bit (a zero sine, a cosine of
// 1), so most Euler turns, which are yaw alone, skip two sines and cosines. A -0 takes the long way:
// its sine is -0.
Quaternion TurnAbout(float deg, Vector3 unitAxis) {
    return std::bit_cast<uint32_t>(deg) == 0u ? Quaternion::identity() : Quaternion::AngleAxis(deg, unitAxis);
}

}  // namespace

Quaternion Quaternion::Euler(float xDeg, float yDeg, float zDeg) {
    // The last few angle sets and their rotations: pooled objects are turned back to the angles they
    // recorded at every make and return. Keyed on the bits, so a signed zero or a NaN is never taken
    // for another value.
    struct Remembered {
        std::array<uint32_t, 3> in{};
        Quaternion out;
        bool held = false;
    };
    thread_local std::array<Remembered, 4> remembered;
    thread_local size_t next = 0;
    const std::array<uint32_t, 3> in{std::bit_cast<uint32_t>(xDeg), std::bit_cast<uint32_t>(yDeg),
                                     std::bit_cast<uint32_t>(zDeg)};
    for (const Remembered& r : remembered)
        if (r.held && r.in == in) return r.out;
    Quaternion qx = TurnAbout(xDeg, Vector3::right());
    Quaternion qy = TurnAbout(yDeg, Vector3::up());
    Quaternion qz = TurnAbout(zDeg, Vector3::forward());
    Remembered& r = remembered[next];
    next = (next + 1) % remembered.size();
    r = {in, qy * qx * qz, true};
    return r.out;
}

Vector3 Quaternion::eulerAngles() const {
    Quaternion q = Normalize(*this);
    double x = q.x, y = q.y, z = q.z, w = q.w;
    double m00 = 1.0 - 2.0 * (y * y + z * z);
    double m02 = 2.0 * (x * z + w * y);
    double m10 = 2.0 * (x * y + w * z);
    double m11 = 1.0 - 2.0 * (x * x + z * z);
    double m12 = 2.0 * (y * z - w * x);
    double m20 = 2.0 * (x * z - w * y);
    double m22 = 1.0 - 2.0 * (x * x + y * y);
    double sx = -m12;
    if (sx > 1.0) sx = 1.0;
    if (sx < -1.0) sx = -1.0;
    double ex = std::asin(sx);
    double ey, ez;
    if (std::fabs(sx) < 0.9999999) {
        ey = std::atan2(m02, m22);
        ez = std::atan2(m10, m11);
    } else {
        // Looking straight up or down: yaw and roll turn about the same axis; all of it goes to yaw.
        ey = std::atan2(-m20, m00);
        ez = 0.0;
    }
    constexpr double kDeg = 180.0 / 3.14159265358979323846;
    return {Wrap360(ex * kDeg), Wrap360(ey * kDeg), Wrap360(ez * kDeg)};
}

Quaternion Quaternion::LookRotation(Vector3 forward, Vector3 up) {
    Vector3 z = forward.normalized();
    if (z.sqrMagnitude() == 0.0f) return identity();
    Vector3 x = Vector3::Cross(up, z).normalized();
    if (x.sqrMagnitude() == 0.0f) {
        // Up parallel to forward: pitch straight up or down with no yaw.
        x = Vector3::Cross(z, Vector3::forward()).normalized();
        if (x.sqrMagnitude() == 0.0f) x = Vector3::right();
    }
    Vector3 y = Vector3::Cross(z, x);
    return FromBasis(x, y, z);
}

Quaternion Quaternion::FromToRotation(Vector3 from, Vector3 to) {
    Vector3 a = from.normalized();
    Vector3 b = to.normalized();
    if (a.sqrMagnitude() == 0.0f || b.sqrMagnitude() == 0.0f) return identity();
    float d = Vector3::Dot(a, b);
    if (d >= 1.0f - 1e-6f) return identity();
    if (d <= -1.0f + 1e-6f) {
        Vector3 axis = Vector3::Cross(Vector3::right(), a);
        if (axis.sqrMagnitude() < 1e-6f) axis = Vector3::Cross(Vector3::up(), a);
        return AngleAxis(180.0f, axis);
    }
    Vector3 c = Vector3::Cross(a, b);
    return Normalize({c.x, c.y, c.z, 1.0f + d});
}

Quaternion Quaternion::Lerp(Quaternion a, Quaternion b, float t) {
    t = Mathf::Clamp01(t);
    if (Dot(a, b) < 0.0f) b = {-b.x, -b.y, -b.z, -b.w};
    return Normalize(
        {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t, a.z + (b.z - a.z) * t, a.w + (b.w - a.w) * t});
}

Quaternion Quaternion::Slerp(Quaternion a, Quaternion b, float t) {
    t = Mathf::Clamp01(t);
    float d = Dot(a, b);
    if (d < 0.0f) {
        b = {-b.x, -b.y, -b.z, -b.w};
        d = -d;
    }
    if (d > 0.9995f) return Lerp(a, b, t);
    float theta = std::acos(Mathf::Clamp(d, -1.0f, 1.0f));
    float s = std::sin(theta);
    float wa = std::sin((1.0f - t) * theta) / s;
    float wb = std::sin(t * theta) / s;
    return Normalize({a.x * wa + b.x * wb, a.y * wa + b.y * wb, a.z * wa + b.z * wb, a.w * wa + b.w * wb});
}

float Quaternion::Angle(Quaternion a, Quaternion b) {
    float d = std::fabs(Dot(Normalize(a), Normalize(b)));
    if (d >= 1.0f - 1e-7f) return 0.0f;
    return 2.0f * std::acos(Mathf::Clamp(d, 0.0f, 1.0f)) * Mathf::Rad2Deg;
}

Quaternion Quaternion::RotateTowards(Quaternion from, Quaternion to, float maxDegrees) {
    float angle = Angle(from, to);
    if (angle == 0.0f) return to;
    return Slerp(from, to, std::min(1.0f, maxDegrees / angle));
}

}  // namespace engine
