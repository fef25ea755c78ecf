/*
 * Gives the scalar helpers and small value types that geometry, colour and rectangle code computes
 * with, nearly all inline. Interpolation and stepping build on the scalar clamps, and a rotation
 * reaches a vector through a 3x3 matrix made from the quaternion, so single products and batches
 * share one set of formulas. No state is shared: operations return new values, apart from the
 * compound assignments and the in-place normalise. Equality differs by type: vectors, quaternions
 * and colours compare within a tolerance, rectangles compare exactly, and a separate bitwise test
 * serves kept results.
 */
#pragma once
// Vectors, rotations, colours and rectangles in plain 32-bit floats. Axes are left-handed: +x right,
// +y up, +z forward; a positive yaw (rotation about +y) turns clockwise seen from above.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>

namespace engine {

struct Mathf {
    static constexpr float PI = 3.14159265358979f;
    static constexpr float Deg2Rad = PI / 180.0f;
    static constexpr float Rad2Deg = 180.0f / PI;
    // The smallest positive subnormal float, not the gap between 1 and the next float; adding it
    // to an ordinary value changes nothing.
    static constexpr float Epsilon = 1.401298e-45f;
    static constexpr float Infinity = INFINITY;

    // Expects lo <= hi: with lo = 5 and hi = 3, v = 4 gives 5 but v = 6 gives 3. A NaN fails both
    // tests and comes back unchanged.
    static float Clamp(float v, float lo, float hi) { return v < lo ? lo : (v > hi ? hi : v); }
    static int Clamp(int v, int lo, int hi) { return v < lo ? lo : (v > hi ? hi : v); }
    static float Clamp01(float v) { return Clamp(v, 0.0f, 1.0f); }
    // At t = 1 this is a + (b - a), which rounding can leave slightly off b when the two
    // magnitudes are far apart.
    static float Lerp(float a, float b, float t) { return a + (b - a) * Clamp01(t); }
    static float LerpUnclamped(float a, float b, float t) { return a + (b - a) * t; }
    // The equality test keeps an empty interval from dividing by zero. Descending intervals work
    // too: a = 10, b = 0, v = 7.5 gives -2.5 / -10 = 0.25.
    static float InverseLerp(float a, float b, float v) { return a != b ? Clamp01((v - a) / (b - a)) : 0.0f; }
    // Equal within a millionth of the larger magnitude (and a few of the smallest floats near zero).
    static bool Approximately(float a, float b) {
        // The comparison is strict, so without the Epsilon floor two zeros would not count as
        // equal.
        return std::fabs(b - a) < std::max(1e-6f * std::max(std::fabs(a), std::fabs(b)), Epsilon * 8.0f);
    }
    // Stops on the target instead of overshooting: 9 towards 10 by 3 gives 10. A negative maxDelta
    // moves away from the target.
    static float MoveTowards(float current, float target, float maxDelta) {
        if (std::fabs(target - current) <= maxDelta) return target;
        return current + (target > current ? maxDelta : -maxDelta);
    }
    // Using floor keeps negative t in range: t = -30, length = 360 gives -30 + 360 = 330. Expects
    // length > 0. Rounding can make the result equal length itself, for instance for a tiny
    // negative t.
    static float Repeat(float t, float length) {
        return Clamp(t - std::floor(t / length) * length, 0.0f, length);
    }
    // Folds a sawtooth of period 2 * length into a triangle wave: length = 3, t = 4 gives 3 - |4 -
    // 3| = 2.
    static float PingPong(float t, float length) {
        t = Repeat(t, length * 2.0f);
        return length - std::fabs(t - length);
    }
    // The shortest signed difference between two angles in degrees, in (-180, 180].
    static float DeltaAngle(float current, float target) {
        // From 350 to 10, Repeat turns -340 into 20; from 10 to 350 it gives 340, which becomes
        // -20 below. Exactly 180 stays positive.
        float d = Repeat(target - current, 360.0f);
        if (d > 180.0f) d -= 360.0f;
        return d;
    }
    // Zero counts as positive, so the result is never 0 and can serve as a multiplier.
    static float Sign(float v) { return v >= 0.0f ? 1.0f : -1.0f; }
    static float Abs(float v) { return std::fabs(v); }
    static float Min(float a, float b) { return a < b ? a : b; }
    static float Max(float a, float b) { return a > b ? a : b; }
    static int Min(int a, int b) { return a < b ? a : b; }
    static int Max(int a, int b) { return a > b ? a : b; }
    static float Sqrt(float v) { return std::sqrt(v); }
    // Takes radians, while DeltaAngle and the quaternion methods work in degrees; multiply by
    // Deg2Rad first.
    static float Sin(float v) { return std::sin(v); }
    static float Cos(float v) { return std::cos(v); }
    static float Atan2(float y, float x) { return std::atan2(y, x); }
    static float Pow(float b, float e) { return std::pow(b, e); }
    static float Floor(float v) { return std::floor(v); }
    static float Ceil(float v) { return std::ceil(v); }
    // Rounds downwards where a plain cast would drop the fraction: -0.5 gives -1, not 0. The
    // result must fit an int, since the cast is undefined otherwise.
    static int FloorToInt(float v) { return static_cast<int>(std::floor(v)); }
    static int CeilToInt(float v) { return static_cast<int>(std::ceil(v)); }
    // Halves go to the even neighbour, as the game's original platform rounds.
    static float Round(float v) { return std::nearbyint(v); }
    // In the default rounding mode 2.5 gives 2 and 3.5 gives 4; nearbyint follows the current
    // floating-point mode.
    static int RoundToInt(float v) { return static_cast<int>(std::nearbyint(v)); }
    // Here from and to are the output values, not input edges as in shader languages. The cubic
    // has zero slope at both ends: 0 to 10 at t = 0.25 has weight 0.15625 and gives 1.5625.
    static float SmoothStep(float from, float to, float t) {
        t = Clamp01(t);
        t = -2.0f * t * t * t + 3.0f * t * t;
        return to * t + from * (1.0f - t);
    }
};

// Because == is a tolerance test it is not transitive: points at x = 0, 8e-6 and 1.6e-5 equal
// their neighbours, but the outer two differ. That makes it unfit for hashing or strict grouping.
struct Vector2 {
    float x = 0.0f;
    float y = 0.0f;

    constexpr Vector2() = default;
    constexpr Vector2(float x_, float y_) : x(x_), y(y_) {}

    static constexpr Vector2 zero() { return {0.0f, 0.0f}; }
    static constexpr Vector2 one() { return {1.0f, 1.0f}; }
    static constexpr Vector2 up() { return {0.0f, 1.0f}; }
    static constexpr Vector2 down() { return {0.0f, -1.0f}; }
    static constexpr Vector2 right() { return {1.0f, 0.0f}; }
    static constexpr Vector2 left() { return {-1.0f, 0.0f}; }

    float magnitude() const { return std::sqrt(x * x + y * y); }
    float sqrMagnitude() const { return x * x + y * y; }
    // A length of 1e-5 or less gives the zero vector, so callers cannot count on a unit result.
    Vector2 normalized() const {
        float m = magnitude();
        return m > 1e-5f ? Vector2(x / m, y / m) : zero();
    }
    static float Dot(Vector2 a, Vector2 b) { return a.x * b.x + a.y * b.y; }
    static float Distance(Vector2 a, Vector2 b) { return Vector2(a.x - b.x, a.y - b.y).magnitude(); }
    static Vector2 Lerp(Vector2 a, Vector2 b, float t) {
        t = Mathf::Clamp01(t);
        return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t};
    }
    static Vector2 MoveTowards(Vector2 current, Vector2 target, float maxDelta) {
        Vector2 d(target.x - current.x, target.y - current.y);
        float m = d.magnitude();
        // The zero test matters when maxDelta is negative and current is already at the target:
        // the first test fails then, and d / m would divide by zero.
        if (m <= maxDelta || m == 0.0f) return target;
        return {current.x + d.x / m * maxDelta, current.y + d.y / m * maxDelta};
    }
    static Vector2 Scale(Vector2 a, Vector2 b) { return {a.x * b.x, a.y * b.y}; }

    constexpr Vector2 operator+(Vector2 o) const { return {x + o.x, y + o.y}; }
    constexpr Vector2 operator-(Vector2 o) const { return {x - o.x, y - o.y}; }
    constexpr Vector2 operator-() const { return {-x, -y}; }
    constexpr Vector2 operator*(float s) const { return {x * s, y * s}; }
    constexpr Vector2 operator/(float s) const { return {x / s, y / s}; }
    Vector2& operator+=(Vector2 o) { return *this = *this + o; }
    Vector2& operator-=(Vector2 o) { return *this = *this - o; }
    Vector2& operator*=(float s) { return *this = *this * s; }
    Vector2& operator/=(float s) { return *this = *this / s; }
    // Near-equality (squared distance below 1e-10), as the game's comparisons expect.
    bool operator==(Vector2 o) const { return (*this - o).sqrMagnitude() < 1e-10f; }
    bool operator!=(Vector2 o) const { return !(*this == o); }
};
constexpr Vector2 operator*(float s, Vector2 v) {
    return v * s;
}

struct Vector3 {
    float x = 0.0f;
    float y = 0.0f;
    float z = 0.0f;

    constexpr Vector3() = default;
    constexpr Vector3(float x_, float y_, float z_ = 0.0f) : x(x_), y(y_), z(z_) {}
    // Implicit on purpose of use: a Vector2 passes wherever a Vector3 is wanted, at z = 0. The way
    // back is explicit, so z is not dropped unnoticed.
    constexpr Vector3(Vector2 v) : x(v.x), y(v.y), z(0.0f) {}
    constexpr explicit operator Vector2() const { return {x, y}; }

    static constexpr Vector3 zero() { return {0.0f, 0.0f, 0.0f}; }
    static constexpr Vector3 one() { return {1.0f, 1.0f, 1.0f}; }
    static constexpr Vector3 forward() { return {0.0f, 0.0f, 1.0f}; }
    static constexpr Vector3 back() { return {0.0f, 0.0f, -1.0f}; }
    static constexpr Vector3 up() { return {0.0f, 1.0f, 0.0f}; }
    static constexpr Vector3 down() { return {0.0f, -1.0f, 0.0f}; }
    static constexpr Vector3 right() { return {1.0f, 0.0f, 0.0f}; }
    static constexpr Vector3 left() { return {-1.0f, 0.0f, 0.0f}; }

    float magnitude() const { return std::sqrt(x * x + y * y + z * z); }
    float sqrMagnitude() const { return x * x + y * y + z * z; }
    Vector3 normalized() const {
        float m = magnitude();
        return m > 1e-5f ? Vector3(x / m, y / m, z / m) : zero();
    }
    void Normalize() { *this = normalized(); }

    static float Dot(Vector3 a, Vector3 b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
    // Swapping the arguments negates the result. With these axes, right x up gives (0, 0, 1),
    // which is forward.
    static Vector3 Cross(Vector3 a, Vector3 b) {
        return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
    }
    static float Distance(Vector3 a, Vector3 b) {
        return Vector3(a.x - b.x, a.y - b.y, a.z - b.z).magnitude();
    }
    static Vector3 Lerp(Vector3 a, Vector3 b, float t) { return LerpUnclamped(a, b, Mathf::Clamp01(t)); }
    static Vector3 LerpUnclamped(Vector3 a, Vector3 b, float t) {
        return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t, a.z + (b.z - a.z) * t};
    }
    static Vector3 MoveTowards(Vector3 current, Vector3 target, float maxDelta) {
        Vector3 d(target.x - current.x, target.y - current.y, target.z - current.z);
        float m = d.magnitude();
        // Returning target itself, not current plus a step, makes arrival exact, so repeated calls
        // with a positive step settle on it.
        if (m <= maxDelta || m == 0.0f) return target;
        return {current.x + d.x / m * maxDelta, current.y + d.y / m * maxDelta,
                current.z + d.z / m * maxDelta};
    }
    static Vector3 Scale(Vector3 a, Vector3 b) { return {a.x * b.x, a.y * b.y, a.z * b.z}; }
    // Works per component, so the result may be neither input: (1, 5, 0) and (3, 2, 0) give (1, 2,
    // 0). Folding points through Min and Max yields the corners of their bounding box.
    static Vector3 Min(Vector3 a, Vector3 b) {
        return {std::min(a.x, b.x), std::min(a.y, b.y), std::min(a.z, b.z)};
    }
    static Vector3 Max(Vector3 a, Vector3 b) {
        return {std::max(a.x, b.x), std::max(a.y, b.y), std::max(a.z, b.z)};
    }
    // Comparing squares avoids the root for vectors already short enough. Expects maxLength >= 0:
    // squaring hides a negative sign from the test, but the scaling below would then reverse the
    // vector.
    static Vector3 ClampMagnitude(Vector3 v, float maxLength) {
        float sq = v.sqrMagnitude();
        if (sq <= maxLength * maxLength) return v;
        float m = std::sqrt(sq);
        return {v.x / m * maxLength, v.y / m * maxLength, v.z / m * maxLength};
    }
    // Unsigned angle in degrees between two directions.
    static float Angle(Vector3 from, Vector3 to);
    static Vector3 Project(Vector3 v, Vector3 onNormal);
    static Vector3 ProjectOnPlane(Vector3 v, Vector3 planeNormal) { return v - Project(v, planeNormal); }

    constexpr Vector3 operator+(Vector3 o) const { return {x + o.x, y + o.y, z + o.z}; }
    constexpr Vector3 operator-(Vector3 o) const { return {x - o.x, y - o.y, z - o.z}; }
    constexpr Vector3 operator-() const { return {-x, -y, -z}; }
    constexpr Vector3 operator*(float s) const { return {x * s, y * s, z * s}; }
    constexpr Vector3 operator/(float s) const { return {x / s, y / s, z / s}; }
    Vector3& operator+=(Vector3 o) { return *this = *this + o; }
    Vector3& operator-=(Vector3 o) { return *this = *this - o; }
    Vector3& operator*=(float s) { return *this = *this * s; }
    Vector3& operator/=(float s) { return *this = *this / s; }
    // Near-equality (squared distance below 1e-10), as the game's comparisons expect.
    bool operator==(Vector3 o) const { return (*this - o).sqrMagnitude() < 1e-10f; }
    bool operator!=(Vector3 o) const { return !(*this == o); }
};
constexpr Vector3 operator*(float s, Vector3 v) {
    return v * s;
}

// For a unit quaternion, x, y, z hold the axis times the sine of half the angle and w the cosine
// of that half. The constructor does not enforce unit length, which the matrix formulas and ==
// rely on.
struct Quaternion {
    float x = 0.0f;
    float y = 0.0f;
    float z = 0.0f;
    float w = 1.0f;

    constexpr Quaternion() = default;
    constexpr Quaternion(float x_, float y_, float z_, float w_) : x(x_), y(y_), z(z_), w(w_) {}

    static constexpr Quaternion identity() { return {0.0f, 0.0f, 0.0f, 1.0f}; }

    // Degrees; applied as roll about z, then pitch about x, then yaw about y.
    static Quaternion Euler(float xDeg, float yDeg, float zDeg);
    static Quaternion Euler(Vector3 deg) { return Euler(deg.x, deg.y, deg.z); }
    static Quaternion AngleAxis(float angleDeg, Vector3 axis);
    // Faces +z along `forward` with +y as close to `up` as possible; identity for a zero direction.
    static Quaternion LookRotation(Vector3 forward, Vector3 up = Vector3::up());
    static Quaternion FromToRotation(Vector3 from, Vector3 to);
    static Quaternion Inverse(Quaternion q);
    static Quaternion Normalize(Quaternion q);
    static Quaternion Slerp(Quaternion a, Quaternion b, float t);
    static Quaternion Lerp(Quaternion a, Quaternion b, float t);
    static Quaternion RotateTowards(Quaternion from, Quaternion to, float maxDegrees);
    // For unit quaternions this is the cosine of half the angle between them, up to sign, because
    // q and -q are the same rotation.
    static float Dot(Quaternion a, Quaternion b) { return a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w; }
    // Degrees between two rotations, in [0, 180].
    static float Angle(Quaternion a, Quaternion b);

    // Euler degrees of this rotation, each in [0, 360).
    Vector3 eulerAngles() const;
    Quaternion normalized() const { return Normalize(*this); }

    // The right operand turns first: (a * b) * v matches a * (b * v) up to rounding, so a child's
    // world rotation is parent * local. Nothing is renormalised, so long chains of products drift
    // from unit length.
    Quaternion operator*(Quaternion o) const {
        return {w * o.x + x * o.w + y * o.z - z * o.y, w * o.y + y * o.w + z * o.x - x * o.z,
                w * o.z + z * o.w + x * o.y - y * o.x, w * o.w - x * o.x - y * o.y - z * o.z};
    }
    Vector3 operator*(Vector3 v) const;
    // The same rotation (q and -q included) within float tolerance.
    bool operator==(Quaternion o) const {
        // The cosine is flat near 1, so this tolerance admits rotations about 0.16 degrees apart.
        return Dot(*this, o) > 1.0f - 1e-6f || Dot(*this, o) < -1.0f + 1e-6f;
    }
    bool operator!=(Quaternion o) const { return !(*this == o); }
};

// The matrix a rotation applies to a vector, its entries rounded as Quaternion * Vector3 rounds them:
// built once, it turns many vectors to the same bits as that product does.
struct RotationMatrix {
    // Named row then column. Of() fills these by position, so their declaration order must stay as
    // it is.
    float m00 = 1.0f, m01 = 0.0f, m02 = 0.0f;
    float m10 = 0.0f, m11 = 1.0f, m12 = 0.0f;
    float m20 = 0.0f, m21 = 0.0f, m22 = 1.0f;

    // Expects a unit quaternion. A yaw of 90 degrees has y = w = 0.7071, so yy and wy are about 1:
    // m00 and m22 become 0, m02 becomes 1, and forward turns to right.
    static RotationMatrix Of(Quaternion q) {
        // The grouping of these products and sums decides how the entries round; an algebraically
        // equal rewrite could change their last bits.
        const float x2 = q.x * 2.0f, y2 = q.y * 2.0f, z2 = q.z * 2.0f;
        const float xx = q.x * x2, yy = q.y * y2, zz = q.z * z2;
        const float xy = q.x * y2, xz = q.x * z2, yz = q.y * z2;
        const float wx = q.w * x2, wy = q.w * y2, wz = q.w * z2;
        return {1.0f - (yy + zz), xy - wz, xz + wy, xy + wz,         1.0f - (xx + zz),
                yz - wx,          xz - wy, yz + wx, 1.0f - (xx + yy)};
    }
    Vector3 operator*(Vector3 v) const {
        return {m00 * v.x + m01 * v.y + m02 * v.z, m10 * v.x + m11 * v.y + m12 * v.z,
                m20 * v.x + m21 * v.y + m22 * v.z};
    }
};

// Defined here so that the transform walks, which call them at every level, inline them.
inline Vector3 Quaternion::operator*(Vector3 v) const {
    // Sharing the matrix code is what keeps both products bit-identical; a separate formula here
    // could break that.
    return RotationMatrix::Of(*this) * v;
}

// Dividing by the squared length makes this right for non-unit input as well: (0, 0, 0, 2) has n =
// 4 and gives w = 0.5. The zero quaternion has no inverse and gives identity.
inline Quaternion Quaternion::Inverse(Quaternion q) {
    float n = Dot(q, q);
    if (n == 0.0f) return identity();
    return {-q.x / n, -q.y / n, -q.z / n, q.w / n};
}

// A near-zero quaternion becomes identity. The sign is kept, so two normalised copies of one
// rotation may still be negatives of each other.
inline Quaternion Quaternion::Normalize(Quaternion q) {
    float m = std::sqrt(Dot(q, q));
    if (m < 1e-12f) return identity();
    return {q.x / m, q.y / m, q.z / m, q.w / m};
}

// Starts as opaque black. The arithmetic does not clamp: white plus white gives 2 in each channel,
// alpha included.
struct Color {
    float r = 0.0f;
    float g = 0.0f;
    float b = 0.0f;
    float a = 1.0f;

    constexpr Color() = default;
    constexpr Color(float r_, float g_, float b_, float a_ = 1.0f) : r(r_), g(g_), b(b_), a(a_) {}

    static constexpr Color white() { return {1.0f, 1.0f, 1.0f, 1.0f}; }
    static constexpr Color black() { return {0.0f, 0.0f, 0.0f, 1.0f}; }
    static constexpr Color clear() { return {0.0f, 0.0f, 0.0f, 0.0f}; }
    static constexpr Color red() { return {1.0f, 0.0f, 0.0f, 1.0f}; }
    static constexpr Color green() { return {0.0f, 1.0f, 0.0f, 1.0f}; }
    static constexpr Color blue() { return {0.0f, 0.0f, 1.0f, 1.0f}; }
    static constexpr Color yellow() { return {1.0f, 0.92156863f, 0.015686275f, 1.0f}; }
    static constexpr Color gray() { return {0.5f, 0.5f, 0.5f, 1.0f}; }
    static constexpr Color grey() { return gray(); }
    // From 8-bit channels.
    static constexpr Color FromBytes(uint8_t r, uint8_t g, uint8_t b, uint8_t a = 255) {
        return {r / 255.0f, g / 255.0f, b / 255.0f, a / 255.0f};
    }

    static Color Lerp(Color a, Color b, float t) {
        t = Mathf::Clamp01(t);
        return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
    }
    constexpr Color operator*(Color o) const { return {r * o.r, g * o.g, b * o.b, a * o.a}; }
    // Scales alpha too, so halving an opaque colour also makes it half transparent.
    constexpr Color operator*(float s) const { return {r * s, g * s, b * s, a * s}; }
    constexpr Color operator+(Color o) const { return {r + o.r, g + o.g, b + o.b, a + o.a}; }
    constexpr Color operator-(Color o) const { return {r - o.r, g - o.g, b - o.b, a - o.a}; }
    bool operator==(Color o) const {
        return std::fabs(r - o.r) < 1e-5f && std::fabs(g - o.g) < 1e-5f && std::fabs(b - o.b) < 1e-5f &&
               std::fabs(a - o.a) < 1e-5f;
    }
    bool operator!=(Color o) const { return !(*this == o); }
};

// An axis-aligned rectangle: x, y is the minimum corner.
struct Rect {
    float x = 0.0f;
    float y = 0.0f;
    float width = 0.0f;
    float height = 0.0f;

    constexpr Rect() = default;
    constexpr Rect(float x_, float y_, float w_, float h_) : x(x_), y(y_), width(w_), height(h_) {}

    // Sizes may be negative, and these accessors sort the edges: x = 5 with width = -2 spans 3 to
    // 5.
    float xMin() const { return std::min(x, x + width); }
    float xMax() const { return std::max(x, x + width); }
    float yMin() const { return std::min(y, y + height); }
    float yMax() const { return std::max(y, y + height); }
    Vector2 center() const { return {x + width / 2.0f, y + height / 2.0f}; }
    Vector2 min() const { return {xMin(), yMin()}; }
    Vector2 max() const { return {xMax(), yMax()}; }
    Vector2 size() const { return {width, height}; }
    // Edges included on the minimum side, excluded on the maximum side.
    bool Contains(Vector2 p) const { return p.x >= xMin() && p.x < xMax() && p.y >= yMin() && p.y < yMax(); }
    bool Overlaps(const Rect& o) const {
        // The tests are strict, so rectangles that only share an edge do not overlap. A zero-width
        // one strictly inside another does, although it contains no point.
        return o.xMax() > xMin() && o.xMin() < xMax() && o.yMax() > yMin() && o.yMin() < yMax();
    }
    // The corners are not sorted; a reversed pair is stored as a negative size.
    static Rect MinMaxRect(float xmin, float ymin, float xmax, float ymax) {
        return {xmin, ymin, xmax - xmin, ymax - ymin};
    }
    // Compares the stored fields, not the area covered: (5, 0, -2, 1) and (3, 0, 2, 1) span the
    // same region but are unequal.
    bool operator==(const Rect& o) const {
        return x == o.x && y == o.y && width == o.width && height == o.height;
    }
};

// Whether two values of plain float fields hold the same bits (-0 and 0 differ, a NaN equals only its
// own bits): what a kept result must match to stand in for one worked out afresh.
template <typename T>
bool SameBits(const T& a, const T& b) {
    // T must have no padding: those bytes are compared too, and may differ while the fields match.
    return std::memcmp(&a, &b, sizeof(T)) == 0;
}

}  // namespace engine
