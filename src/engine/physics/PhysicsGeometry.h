#pragma once
// World-space trigger shapes and their swept overlap tests, on plain structs so the narrow and broad
// phases stay independent of the object model. Moving shapes are tested over a whole physics step:
// each shape carries the displacement of its centre since the previous step, rotation and size are
// taken at the current pose.
#include <cstddef>
#include <cstdint>
#include <limits>
#include <vector>

namespace engine::physics {

struct Vec3 {
    float x = 0, y = 0, z = 0;
};

inline Vec3 operator+(Vec3 a, Vec3 b) {
    return {a.x + b.x, a.y + b.y, a.z + b.z};
}
inline Vec3 operator-(Vec3 a, Vec3 b) {
    return {a.x - b.x, a.y - b.y, a.z - b.z};
}
inline Vec3 operator-(Vec3 a) {
    return {-a.x, -a.y, -a.z};
}
inline Vec3 operator*(Vec3 a, float s) {
    return {a.x * s, a.y * s, a.z * s};
}
inline float Dot(Vec3 a, Vec3 b) {
    return a.x * b.x + a.y * b.y + a.z * b.z;
}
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

enum class ShapeKind : uint8_t { Sphere, Box };

// A sphere, or an oriented box given by its unit axes and half extents.
struct Shape {
    ShapeKind kind = ShapeKind::Sphere;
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
        s.kind = ShapeKind::Box;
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
        if (kind == ShapeKind::Box) {
            auto reach = [&](float a0, float a1, float a2) {
                return (a0 < 0 ? -a0 : a0) * half.x + (a1 < 0 ? -a1 : a1) * half.y +
                       (a2 < 0 ? -a2 : a2) * half.z;
            };
            e = {reach(axis[0].x, axis[1].x, axis[2].x), reach(axis[0].y, axis[1].y, axis[2].y),
                 reach(axis[0].z, axis[1].z, axis[2].z)};
        }
        return {centre - e, centre + e};
    }
};

inline float Clamp01(float t) {
    return t < 0 ? 0 : (t > 1 ? 1 : t);
}

// From q to the nearest point of the segment from p0 to p0 + d.
inline float SquaredDistanceToSegment(Vec3 p0, Vec3 d, Vec3 q) {
    const float dd = Dot(d, d);
    float t = 0;
    if (dd > 0) t = Clamp01(Dot(q - p0, d) / dd);
    const Vec3 e = p0 + d * t - q;
    return Dot(e, e);
}

// Whether two spheres, each at `centre` where the step ends after moving by its `motion`, touch at any
// moment of the step (SweptOverlap for two spheres, without building their shapes).
inline bool SpheresMeet(Vec3 centreA, float radiusA, Vec3 motionA, Vec3 centreB, float radiusB,
                        Vec3 motionB) {
    const Vec3 rel = motionA - motionB;  // A's motion seen from B, with B held at its current pose
    const float r = radiusA + radiusB;
    return SquaredDistanceToSegment(centreA - rel, rel, centreB) <= r * r;
}

// Bounds over the step of a shape now within `b`: those joined with themselves moved back by `motion`.
// (Selected per field rather than through a reference, so the bounds can stay in registers.)
inline Aabb SweptBounds(Aabb b, Vec3 motion) {
    return {{motion.x < 0 ? b.min.x : b.min.x - motion.x, motion.y < 0 ? b.min.y : b.min.y - motion.y,
             motion.z < 0 ? b.min.z : b.min.z - motion.z},
            {motion.x < 0 ? b.max.x - motion.x : b.max.x, motion.y < 0 ? b.max.y - motion.y : b.max.y,
             motion.z < 0 ? b.max.z - motion.z : b.max.z}};
}

// Bounds of the shape over the step: its current bounds joined with those moved back by `motion`.
inline Aabb SweptBounds(const Shape& s, Vec3 motion) {
    return SweptBounds(s.Bounds(), motion);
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
// The cell is as wide as nearly all shapes, so each shape sits in the one cell of its lower corner and
// meets only shapes of that cell and the eight around it; the few wider shapes look up the cells they
// span instead. Shapes beyond the grid's window fall into its edge cells (slower, never wrong).
class BroadPhase {
  public:
    // Bounds indexed by proxy slot; `live[i]` false leaves slot i out, and pairs with neither side
    // `wanted` are not reported.
    void Update(const std::vector<Aabb>& bounds, const std::vector<uint8_t>& live,
                const std::vector<uint8_t>& wanted);
    // The same from a packed list: proxy slots[k] (below 2^30) has bounds[k] and two flag bits in
    // flags[k]; a pair is reported only when the flags of its two sides together hold every bit of
    // `required` (by default one bit: at least one side wanted). CollectTouching needs `lookups`.
    void Update(const Aabb* bounds, const uint32_t* slots, const uint8_t* flags, size_t count,
                uint8_t required = 1, bool lookups = false);
    // The same with the bounds found by slot: shape k has bySlot[slots[k]].
    void UpdateBySlot(const Aabb* bySlot, const uint32_t* slots, const uint8_t* flags, size_t count,
                      uint8_t required, bool lookups);
    // Calls fn(i, j) once for each pair of live slots whose bounds overlap and whose flags qualify;
    // i and j in no given order.
    template <typename Fn>
    void ForEachOverlap(Fn&& fn) const;
    // Writes to `out` the slot of each shape of the last update above slot `after` whose bounds overlap
    // `box` (none for bounds that are not numbers), as ForEachOverlap would pair them, and whose flags
    // with `own` hold every bit of the update's `required`; returns how many, in no given order. `out`
    // must have room for Size() slots. Faster after an update made for lookups.
    size_t CollectTouching(const Aabb& box, uint32_t after, uint8_t own, uint32_t* out) const;
    // The same, writing only the slots s with keep[s] non-zero (`keep` has an entry for every slot of
    // the update) and adding how many to `kept`; still returns how many it found in all.
    size_t CollectTouching(const Aabb& box, uint32_t after, uint8_t own, const uint8_t* keep, uint32_t* out,
                           size_t& kept) const;
    // Shapes of the last update (those placed at non-numbers included).
    size_t Size() const { return itemCount_ + wide_.size() + unplaced_; }
    // Whether the last update would pair shapes with these bounds (flags aside).
    static bool Pairs(const Aabb& a, const Aabb& b) { return Ordered(a) && Ordered(b) && Touch(a, b); }

  private:
    // Item::tag holds the slot below the flags.
    static constexpr int kFlagShift = 30;
    static constexpr uint32_t kSlotMask = (1u << kFlagShift) - 1;
    struct Item {
        Aabb box;
        uint32_t tag;   // slot, and kWanted
        uint16_t u, v;  // its cell
    };
    struct Wide {
        Item item;
        int32_t u0, u1, v0, v1;  // cells whose shapes it may meet
    };
    // Tests `a` against items[first, end), without branches as the outcomes are unpredictable.
    template <typename Fn>
    static void Run(const Item& a, const Item* items, uint32_t first, uint32_t end, uint32_t required,
                    Fn& fn) {
        for (uint32_t y = first; y < end; ++y) {
            const Item& b = items[y];
            if ((((a.tag | b.tag) & required) == required) & Touch(a.box, b.box))
                fn(a.tag & kSlotMask, b.tag & kSlotMask);
        }
    }
    // CollectTouching without `keep`.
    size_t Collect(const Aabb& box, uint32_t after, uint8_t own, uint32_t* out) const;
    // The bounds of an update's shape k: base[k], or base[index[k]] given an index.
    struct BoundsView {
        const Aabb* base;
        const uint32_t* index;
        const Aabb& operator[](size_t k) const { return index ? base[index[k]] : base[k]; }
    };
    // What both packed updates do.
    void UpdateFrom(BoundsView bounds, const uint32_t* slots, const uint8_t* flags, size_t count,
                    uint8_t required, bool lookups);
    void ChooseGrid(BoundsView bounds, size_t count);
    int32_t Cell(float coordinate, float origin, float limit, int32_t count) const;
    // Bounds placed at non-numbers meet nothing.
    static bool Ordered(const Aabb& b) {
        return b.min.x <= b.max.x && b.min.y <= b.max.y && b.min.z <= b.max.z;
    }
    static bool Touch(const Aabb& a, const Aabb& b) {
        return (a.min.x <= b.max.x) & (b.min.x <= a.max.x) & (a.min.y <= b.max.y) & (b.min.y <= a.max.y) &
               (a.min.z <= b.max.z) & (b.min.z <= a.max.z);
    }

    float Vec3::*axisU_ = &Vec3::x;
    float Vec3::*axisV_ = &Vec3::z;
    float originU_ = 0, originV_ = 0, limitU_ = 0, limitV_ = 0;  // coordinates clamp into the window
    float inverseCell_ = 1.0f;
    uint32_t required_ = 1u << kFlagShift;                // the flag bits a pair needs, as in Item::tag
    float fit_ = std::numeric_limits<float>::infinity();  // widest shape kept in one cell
    int32_t width_ = 1, height_ = 1;
    size_t gridCount_ = 0;  // shapes when the grid was chosen
    int gridAge_ = 0;       // updates since
    size_t outside_ = 0;    // shapes of the last update placed outside the window
    uint32_t itemCount_ = 0;
    size_t unplaced_ = 0;      // shapes of the last update placed at non-numbers
    std::vector<Item> items_;  // grouped by cell, cells row by row
    // The same bounds and tags by column, for lookups four at a time; padded with four that meet
    // nothing.
    std::vector<float> lows_[3], highs_[3];
    std::vector<uint32_t> tags_;
    bool lookups_ = false;             // the columns are up to date
    std::vector<uint32_t> cellStart_;  // by cell: its first item; one more at the end
    std::vector<Wide> wide_;
    // Scratch, kept to spare the allocations.
    std::vector<uint32_t> cells_, packedSlots_;
    std::vector<Aabb> packedBounds_;
    std::vector<uint8_t> packedWanted_;
    std::vector<float> sample_[3], sizes_;
};

template <typename Fn>
void BroadPhase::ForEachOverlap(Fn&& fn) const {
    const int32_t w = width_, h = height_;
    const uint32_t* start = cellStart_.data();
    const Item* items = items_.data();
    const uint32_t count = itemCount_;
    const uint32_t required = required_;
    // Each pair of grid shapes once: within a cell and with the cell to the right (one run of items),
    // then with the three cells above (another).
    for (uint32_t x = 0; x < count; ++x) {
        const Item& a = items[x];
        const int32_t u = a.u, k = a.v * w + u;
        const int32_t right = u + 1 < w ? 2 : 1;
        Run(a, items, x + 1, start[k + right], required, fn);
        if (a.v + 1 < h) Run(a, items, start[k + w - (u > 0 ? 1 : 0)], start[k + w + right], required, fn);
    }
    for (size_t i = 0; i < wide_.size(); ++i) {
        const Item& a = wide_[i].item;
        for (size_t j = i + 1; j < wide_.size(); ++j) {
            const Item& b = wide_[j].item;
            if ((((a.tag | b.tag) & required) == required) & Touch(a.box, b.box))
                fn(a.tag & kSlotMask, b.tag & kSlotMask);
        }
        for (int32_t v = wide_[i].v0; v <= wide_[i].v1; ++v)
            Run(a, items, start[v * w + wide_[i].u0], start[v * w + wide_[i].u1 + 1], required, fn);
    }
}

inline bool Touching(const Shape& a, const Shape& b) {
    if (a.kind == ShapeKind::Sphere && b.kind == ShapeKind::Sphere) {
        const Vec3 d = a.centre - b.centre;
        const float r = a.radius + b.radius;
        return Dot(d, d) <= r * r;
    }
    return SweptOverlap(a, {}, b, {});
}

}  // namespace engine::physics
