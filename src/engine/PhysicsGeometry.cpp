#include "engine/PhysicsGeometry.h"

#include <algorithm>
#include <cmath>

namespace engine::physics {

namespace {

float Clamp01(float t) { return t < 0 ? 0 : (t > 1 ? 1 : t); }

float SquaredDistanceToSegment(Vec3 p0, Vec3 d, Vec3 q) {
    const float dd = Dot(d, d);
    float t = 0;
    if (dd > 0) t = Clamp01(Dot(q - p0, d) / dd);
    const Vec3 e = p0 + d * t - q;
    return Dot(e, e);
}

// The distance from a point moving along the segment to a box is convex in the segment parameter, so a
// golden-section search finds its minimum; 40 rounds narrow [0, 1] below float resolution.
bool SegmentTouchesBox(Vec3 p0, Vec3 d, const Shape& box, float r2) {
    if (SquaredDistanceToBox(box, p0 + d) <= r2 || SquaredDistanceToBox(box, p0) <= r2) return true;
    if (Dot(d, d) == 0) return false;
    constexpr float kInv = 0.618034f;
    float lo = 0, hi = 1;
    float m1 = hi - (hi - lo) * kInv, m2 = lo + (hi - lo) * kInv;
    float f1 = SquaredDistanceToBox(box, p0 + d * m1), f2 = SquaredDistanceToBox(box, p0 + d * m2);
    for (int i = 0; i < 40; ++i) {
        if (f1 <= r2 || f2 <= r2) return true;
        if (f1 < f2) {
            hi = m2;
            m2 = m1;
            f2 = f1;
            m1 = hi - (hi - lo) * kInv;
            f1 = SquaredDistanceToBox(box, p0 + d * m1);
        } else {
            lo = m1;
            m1 = m2;
            f1 = f2;
            m2 = lo + (hi - lo) * kInv;
            f2 = SquaredDistanceToBox(box, p0 + d * m2);
        }
    }
    return f1 <= r2 || f2 <= r2;
}

float ProjectedRadius(const Shape& box, Vec3 axis) {
    return std::fabs(Dot(box.axis[0], axis)) * box.half.x + std::fabs(Dot(box.axis[1], axis)) * box.half.y +
           std::fabs(Dot(box.axis[2], axis)) * box.half.z;
}

// Separating axes over time: for each axis the times at which the projections overlap form an interval;
// the boxes touch when the intervals of all fifteen axes share a moment of the step.
bool SweptBoxes(const Shape& a, Vec3 rel, const Shape& b) {
    const Vec3 start = a.centre - rel - b.centre;
    float enter = 0, exit = 1;
    auto axisTest = [&](Vec3 axis) {
        const float len2 = Dot(axis, axis);
        if (len2 < 1e-12f) return true;  // parallel edges: the face axes decide
        const float reach = ProjectedRadius(a, axis) + ProjectedRadius(b, axis);
        const float d0 = Dot(start, axis);
        const float v = Dot(rel, axis);
        if (std::fabs(v) < 1e-12f * std::sqrt(len2)) return std::fabs(d0) <= reach;
        float t0 = (-reach - d0) / v, t1 = (reach - d0) / v;
        if (t0 > t1) std::swap(t0, t1);
        enter = std::max(enter, t0);
        exit = std::min(exit, t1);
        return enter <= exit;
    };
    for (const Vec3& ax : a.axis)
        if (!axisTest(ax)) return false;
    for (const Vec3& bx : b.axis)
        if (!axisTest(bx)) return false;
    for (const Vec3& ax : a.axis)
        for (const Vec3& bx : b.axis)
            if (!axisTest(Cross(ax, bx))) return false;
    return true;
}

}  // namespace

float SquaredDistanceToBox(const Shape& box, Vec3 p) {
    const Vec3 d = p - box.centre;
    const float h[3] = {box.half.x, box.half.y, box.half.z};
    float sum = 0;
    for (int i = 0; i < 3; ++i) {
        const float c = Dot(d, box.axis[i]);
        const float excess = std::fabs(c) - h[i];
        if (excess > 0) sum += excess * excess;
    }
    return sum;
}

bool SweptOverlap(const Shape& a, Vec3 motionA, const Shape& b, Vec3 motionB) {
    const Vec3 rel = motionA - motionB;  // A's motion seen from B, with B held at its current pose
    if (a.kind == Shape::Kind::Sphere && b.kind == Shape::Kind::Sphere) {
        const float r = a.radius + b.radius;
        return SquaredDistanceToSegment(a.centre - rel, rel, b.centre) <= r * r;
    }
    if (a.kind == Shape::Kind::Sphere) return SegmentTouchesBox(a.centre - rel, rel, b, a.radius * a.radius);
    if (b.kind == Shape::Kind::Sphere) return SegmentTouchesBox(b.centre + rel, -rel, a, b.radius * b.radius);
    return SweptBoxes(a, rel, b);
}

namespace {

float Along(const Vec3& v, int axis) { return axis == 0 ? v.x : (axis == 1 ? v.y : v.z); }

// Cell index of a coordinate, kept far inside the int range whatever the input. Floors by hand:
// without SSE4.1 std::floor is a library call, and this runs several times per shape and step.
int32_t CellOf(float coordinate, float inverseCell) {
    const float c = std::clamp(coordinate * inverseCell, -1.0e9f, 1.0e9f);
    const int32_t i = static_cast<int32_t>(c);
    return c < static_cast<float>(i) ? i - 1 : i;
}

uint32_t HashCell(int32_t u, int32_t v) {
    return (static_cast<uint32_t>(u) * 73856093u) ^ (static_cast<uint32_t>(v) * 19349663u);
}

constexpr int kMaxCellsPerItem = 16;

}  // namespace

void BroadPhase::Update(const std::vector<Aabb>& bounds, const std::vector<uint8_t>& live,
                        const std::vector<uint8_t>& wanted) {
    items_.clear();
    large_.clear();
    entries_.clear();
    bucketStart_.clear();
    Aabb all{{INFINITY, INFINITY, INFINITY}, {-INFINITY, -INFINITY, -INFINITY}};
    for (uint32_t slot = 0; slot < bounds.size() && slot < live.size(); ++slot) {
        if (!live[slot]) continue;
        const Aabb& b = bounds[slot];
        // A shape placed at a non-number meets nothing (and must not reach the cell arithmetic).
        if (!(b.min.x <= b.max.x && b.min.y <= b.max.y && b.min.z <= b.max.z)) continue;
        items_.push_back(Item{b, slot, 0, 0, slot < wanted.size() && wanted[slot] != 0});
        all.min = {std::min(all.min.x, b.min.x), std::min(all.min.y, b.min.y), std::min(all.min.z, b.min.z)};
        all.max = {std::max(all.max.x, b.max.x), std::max(all.max.y, b.max.y), std::max(all.max.z, b.max.z)};
    }
    if (items_.size() < 2) return;

    // The grid spans the two widest axes of the whole scene.
    const float extent[3] = {all.max.x - all.min.x, all.max.y - all.min.y, all.max.z - all.min.z};
    int drop = 0;
    for (int k = 1; k < 3; ++k)
        if (extent[k] < extent[drop]) drop = k;
    const int au = drop == 0 ? 1 : 0, av = drop == 2 ? 1 : 2;

    // The median size of an even sample of at most 63 shapes.
    const size_t stride = items_.size() / 63 + 1;
    sizes_.clear();
    for (size_t i = 0; i < items_.size(); i += stride) {
        const Aabb& b = items_[i].box;
        sizes_.push_back(std::max(Along(b.max, au) - Along(b.min, au), Along(b.max, av) - Along(b.min, av)));
    }
    std::nth_element(sizes_.begin(), sizes_.begin() + static_cast<std::ptrdiff_t>(sizes_.size() / 2), sizes_.end());
    const float widest = std::max(extent[au], extent[av]);
    const float cell = std::max({sizes_[sizes_.size() / 2] * 2.0f, widest / 4096.0f, 1e-6f});
    const float inv = 1.0f / cell;

    isLarge_.assign(items_.size(), 0);
    for (uint32_t i = 0; i < items_.size(); ++i) {
        Item& it = items_[i];
        const int32_t u0 = CellOf(Along(it.box.min, au), inv), u1 = CellOf(Along(it.box.max, au), inv);
        const int32_t v0 = CellOf(Along(it.box.min, av), inv), v1 = CellOf(Along(it.box.max, av), inv);
        it.u0 = u0;
        it.v0 = v0;
        if (static_cast<int64_t>(u1 - u0 + 1) * (v1 - v0 + 1) > kMaxCellsPerItem) {
            isLarge_[i] = 1;
            large_.push_back(i);
            continue;
        }
        for (int32_t u = u0; u <= u1; ++u)
            for (int32_t v = v0; v <= v1; ++v) scratch_.push_back(Entry{u, v, i, 0});
    }

    // Counting sort of the entries by bucket; each entry then learns where its bucket ends.
    uint32_t buckets = 16;
    while (buckets < scratch_.size()) buckets <<= 1;
    bucketStart_.assign(buckets, 0);
    bucketOf_.resize(scratch_.size());
    for (size_t e = 0; e < scratch_.size(); ++e) {
        bucketOf_[e] = HashCell(scratch_[e].u, scratch_[e].v) & (buckets - 1);
        ++bucketStart_[bucketOf_[e]];
    }
    uint32_t sum = 0;
    for (uint32_t k = 0; k < buckets; ++k) {
        const uint32_t count = bucketStart_[k];
        bucketStart_[k] = sum;
        sum += count;
    }
    entries_.resize(scratch_.size());
    for (size_t e = 0; e < scratch_.size(); ++e) entries_[bucketStart_[bucketOf_[e]]++] = scratch_[e];
    // After the fill each bucket's position is its end.
    for (Entry& e : entries_) e.end = bucketStart_[HashCell(e.u, e.v) & (buckets - 1)];
    scratch_.clear();
}

}  // namespace engine::physics
