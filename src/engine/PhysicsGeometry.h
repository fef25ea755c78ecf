#pragma once
// World-space trigger shapes and their swept overlap tests, on plain structs so the narrow and broad
// phases stay independent of the object model. Moving shapes are tested over a whole physics step:
// each shape carries the displacement of its centre since the previous step, rotation and size are
// taken at the current pose.
#include <cstddef>
#include <cstdint>
#include <vector>

namespace engine::physics {

struct Vec3 {
    float x = 0, y = 0, z = 0;
};

inline Vec3 operator+(Vec3 a, Vec3 b) { return {a.x + b.x, a.y + b.y, a.z + b.z}; }
inline Vec3 operator-(Vec3 a, Vec3 b) { return {a.x - b.x, a.y - b.y, a.z - b.z}; }
inline Vec3 operator-(Vec3 a) { return {-a.x, -a.y, -a.z}; }
inline Vec3 operator*(Vec3 a, float s) { return {a.x * s, a.y * s, a.z * s}; }
inline float Dot(Vec3 a, Vec3 b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
inline Vec3 Cross(Vec3 a, Vec3 b) {
    return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
}

struct Aabb {
    Vec3 min, max;
};

inline bool Overlaps(const Aabb& a, const Aabb& b) {
    return a.min.x <= b.max.x && b.min.x <= a.max.x && a.min.y <= b.max.y && b.min.y <= a.max.y &&
           a.min.z <= b.max.z && b.min.z <= a.max.z;
}

// A sphere, or an oriented box given by its unit axes and half extents.
struct Shape {
    enum class Kind : uint8_t { Sphere, Box };
    Kind kind = Kind::Sphere;
    Vec3 centre;
    float radius = 0;
    Vec3 axis[3] = {{1, 0, 0}, {0, 1, 0}, {0, 0, 1}};
    Vec3 half;

    static Shape Sphere(Vec3 centre, float radius) {
        Shape s;
        s.centre = centre;
        s.radius = radius;
        return s;
    }
    static Shape Box(Vec3 centre, const Vec3 (&axes)[3], Vec3 half) {
        Shape s;
        s.kind = Kind::Box;
        s.centre = centre;
        s.axis[0] = axes[0];
        s.axis[1] = axes[1];
        s.axis[2] = axes[2];
        s.half = half;
        return s;
    }

    // Bounds at the current pose.
    Aabb Bounds() const {
        Vec3 e{radius, radius, radius};
        if (kind == Kind::Box) {
            auto reach = [&](float a0, float a1, float a2) {
                return (a0 < 0 ? -a0 : a0) * half.x + (a1 < 0 ? -a1 : a1) * half.y + (a2 < 0 ? -a2 : a2) * half.z;
            };
            e = {reach(axis[0].x, axis[1].x, axis[2].x), reach(axis[0].y, axis[1].y, axis[2].y),
                 reach(axis[0].z, axis[1].z, axis[2].z)};
        }
        return {centre - e, centre + e};
    }
};

// Bounds of the shape over the step: its current bounds joined with those moved back by `motion`.
inline Aabb SweptBounds(const Shape& s, Vec3 motion) {
    Aabb b = s.Bounds();
    (motion.x < 0 ? b.max.x : b.min.x) -= motion.x;
    (motion.y < 0 ? b.max.y : b.min.y) -= motion.y;
    (motion.z < 0 ? b.max.z : b.min.z) -= motion.z;
    return b;
}

// Whether the two shapes touch at any moment of the step, each having moved by its `motion`
// (current centre minus previous centre) in a straight line.
bool SweptOverlap(const Shape& a, Vec3 motionA, const Shape& b, Vec3 motionB);

// Whether the two shapes touch where they stand.
inline bool Touching(const Shape& a, const Shape& b);

// Squared distance from a point to a box (0 inside).
float SquaredDistanceToBox(const Shape& box, Vec3 p);

// Broad phase: a uniform grid over the two axes on which the shapes spread most, rebuilt each step by
// a counting sort, so its cost grows with the number of shapes and of near neighbours, not of pairs.
// The cell is twice the median shape size; a shape covering more than a few cells is tested against
// every other instead of being spread over many cells.
class BroadPhase {
public:
    // Bounds indexed by proxy slot; `live[i]` false leaves slot i out, and pairs with neither side
    // `wanted` are not reported.
    void Update(const std::vector<Aabb>& bounds, const std::vector<uint8_t>& live, const std::vector<uint8_t>& wanted);
    // Calls fn(i, j) once for each pair of live slots whose bounds overlap, at least one of them wanted;
    // i and j in no given order.
    template <typename Fn>
    void ForEachOverlap(Fn&& fn) const;

private:
    struct Item {
        Aabb box;
        uint32_t slot;
        int32_t u0, v0;  // first cell covered
        bool wanted;     // pairs need at least one wanted side (a trigger)
    };
    struct Entry {
        int32_t u, v;
        uint32_t item;
        uint32_t end;  // one past the last entry of its bucket
    };
    static bool Touch(const Aabb& a, const Aabb& b) {
        return (a.min.x <= b.max.x) & (b.min.x <= a.max.x) & (a.min.y <= b.max.y) & (b.min.y <= a.max.y) &
               (a.min.z <= b.max.z) & (b.min.z <= a.max.z);
    }

    std::vector<Item> items_;
    std::vector<uint32_t> large_;    // items too big for the grid
    std::vector<uint8_t> isLarge_;   // by item
    std::vector<Entry> entries_;     // grouped by bucket
    std::vector<uint32_t> bucketStart_;  // by bucket, then the fill position
    std::vector<Entry> scratch_;
    std::vector<uint32_t> bucketOf_;
    std::vector<float> sizes_;
};

template <typename Fn>
void BroadPhase::ForEachOverlap(Fn&& fn) const {
    const uint32_t n = static_cast<uint32_t>(entries_.size());
    for (uint32_t x = 0; x < n; ++x) {
        const Entry& ex = entries_[x];
        const Item& a = items_[ex.item];
        for (uint32_t y = x + 1; y < ex.end; ++y) {
            const Entry& ey = entries_[y];
            const Item& b = items_[ey.item];
            // The same cell (not another hashed alike), the first cell both cover (so a pair is reported
            // once), and touching bounds; evaluated without branches, as the outcomes are unpredictable.
            const bool sameCell = (ey.u == ex.u) & (ey.v == ex.v);
            const bool firstCell = (ex.u == (a.u0 > b.u0 ? a.u0 : b.u0)) & (ex.v == (a.v0 > b.v0 ? a.v0 : b.v0));
            if (sameCell & firstCell & (a.wanted | b.wanted) & Touch(a.box, b.box)) fn(a.slot, b.slot);
        }
    }
    for (uint32_t li : large_) {
        const Item& a = items_[li];
        for (uint32_t k = 0; k < items_.size(); ++k) {
            if (k == li || (isLarge_[k] && k < li) || !(a.wanted || items_[k].wanted)) continue;
            if (Touch(a.box, items_[k].box)) fn(a.slot, items_[k].slot);
        }
    }
}

inline bool Touching(const Shape& a, const Shape& b) {
    if (a.kind == Shape::Kind::Sphere && b.kind == Shape::Kind::Sphere) {
        const Vec3 d = a.centre - b.centre;
        const float r = a.radius + b.radius;
        return Dot(d, d) <= r * r;
    }
    return SweptOverlap(a, {}, b, {});
}

}  // namespace engine::physics
