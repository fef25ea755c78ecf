#include "engine/physics/PhysicsGeometry.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace engine::physics {

namespace {

// Four lanes of floats or of 32-bit integers; comparisons give -1 (true) or 0 per lane.
using F4 = float __attribute__((vector_size(16)));
using I4 = int32_t __attribute__((vector_size(16)));

F4 Splat(float x) {
    return F4{x, x, x, x};
}
I4 SplatI(int32_t x) {
    return I4{x, x, x, x};
}
F4 Load(const float* p) {
    F4 v;
    std::memcpy(&v, p, sizeof v);
    return v;
}
I4 LoadI(const uint32_t* p) {
    I4 v;
    std::memcpy(&v, p, sizeof v);
    return v;
}
// Bit l set for each lane l of a comparison's outcome that is true.
uint32_t LaneBits(I4 m) {
#if defined(__SSE2__)
    return static_cast<uint32_t>(_mm_movemask_ps(reinterpret_cast<__m128>(m)));
#else
    return static_cast<uint32_t>((m[0] & 1) | (m[1] & 2) | (m[2] & 4) | (m[3] & 8));
#endif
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
    if (a.kind == ShapeKind::Sphere && b.kind == ShapeKind::Sphere)
        return SpheresMeet(a.centre, a.radius, motionA, b.centre, b.radius, motionB);
    if (a.kind == ShapeKind::Sphere) return SegmentTouchesBox(a.centre - rel, rel, b, a.radius * a.radius);
    if (b.kind == ShapeKind::Sphere) return SegmentTouchesBox(b.centre + rel, -rel, a, b.radius * b.radius);
    return SweptBoxes(a, rel, b);
}

namespace {

bool Finite(const Aabb& b) {
    return std::isfinite(b.min.x) && std::isfinite(b.min.y) && std::isfinite(b.min.z) &&
           std::isfinite(b.max.x) && std::isfinite(b.max.y) && std::isfinite(b.max.z);
}

// The k-th smallest of the values (which it reorders).
float Nth(std::vector<float>& values, size_t k) {
    std::nth_element(values.begin(), values.begin() + static_cast<std::ptrdiff_t>(k), values.end());
    return values[k];
}

constexpr uint32_t kNoCell = ~0u;

// By a comparison's true lanes (bit l for lane l): those lanes in order, then lane 0 for the rest, so
// that four writes put the lanes found first; and how many they are.
struct LanePacking {
    uint8_t lanes[16][4];
    uint8_t count[16];
};
constexpr LanePacking MakeLanePacking() {
    LanePacking p{};
    for (uint32_t bits = 0; bits < 16; ++bits) {
        uint8_t n = 0;
        for (uint8_t l = 0; l < 4; ++l)
            if ((bits >> l) & 1u) p.lanes[bits][n++] = l;
        p.count[bits] = n;
        for (uint8_t k = n; k < 4; ++k) p.lanes[bits][k] = 0;
    }
    return p;
}
constexpr LanePacking kLanePacking = MakeLanePacking();

constexpr size_t kSamples = 64;
constexpr double kCellsPerShape = 8.0;
constexpr int kGridLife = 16;  // updates before the grid is chosen afresh

}  // namespace

int32_t BroadPhase::Cell(float coordinate, float origin, float limit, int32_t count) const {
    // Clamping the coordinate first keeps the rounding error far below a cell, so two shapes less than
    // `fit_` apart never land more than one cell apart.
    const float c = std::clamp(coordinate, origin, limit);
    const int32_t i = static_cast<int32_t>((c - origin) * inverseCell_);
    return i < count ? i : count - 1;
}

void BroadPhase::ChooseGrid(BoundsView bounds, size_t count) {
    // One cell holding everything, unless the samples give a better grid.
    axisU_ = &Vec3::x;
    axisV_ = &Vec3::z;
    originU_ = originV_ = limitU_ = limitV_ = 0;
    inverseCell_ = 1.0f;
    fit_ = INFINITY;
    width_ = height_ = 1;

    const size_t stride = count / kSamples + 1;
    for (std::vector<float>& s : sample_) s.clear();
    sizes_.clear();
    for (size_t k = 0; k < count; k += stride) {
        const Aabb& b = bounds[k];
        if (!Finite(b)) continue;
        sample_[0].push_back(b.min.x);
        sample_[1].push_back(b.min.y);
        sample_[2].push_back(b.min.z);
    }
    const size_t n = sample_[0].size();
    if (n == 0) return;
    // The window spans the bulk of the lower corners, extended by the share a spread the size of the
    // bulk would leave outside, so a lone outlier does not stretch it.
    const size_t lowIndex = n / 16, highIndex = n - 1 - n / 16;
    float low[3], spread[3];
    for (int a = 0; a < 3; ++a) {
        const float hi = Nth(sample_[a], highIndex);
        const float lo = Nth(sample_[a], lowIndex);
        const float pad = (hi - lo) / 14.0f;
        low[a] = lo - pad;
        spread[a] = (hi + pad) - low[a];
    }
    int drop = 0;
    for (int a = 1; a < 3; ++a)
        if (spread[a] < spread[drop]) drop = a;
    const int au = drop == 0 ? 1 : 0, av = drop == 2 ? 1 : 2;
    float Vec3::*const axes[3] = {&Vec3::x, &Vec3::y, &Vec3::z};
    const float Vec3::*mu = axes[au];
    const float Vec3::*mv = axes[av];

    // The cell fits every sampled shape, or when a few are far wider than the rest, all but the widest
    // sixteenth; with room for rounding.
    for (size_t k = 0; k < count; k += stride) {
        const Aabb& b = bounds[k];
        if (Finite(b)) sizes_.push_back(std::max(b.max.*mu - b.min.*mu, b.max.*mv - b.min.*mv));
    }
    // The widest of all, not only of the sample: a shape wider than the cell is looked at by every
    // lookup of the grid.
    float widestShape = 0;
    for (size_t k = 0; k < count; ++k) {
        const Aabb& b = bounds[k];
        if (Finite(b)) widestShape = std::max({widestShape, b.max.*mu - b.min.*mu, b.max.*mv - b.min.*mv});
    }
    const float median = Nth(sizes_, n / 2);
    // (A lone big shape among many alike, such as a tower's range among its enemies, is such a few.)
    const float high = Nth(sizes_, highIndex);
    const float typical = widestShape <= 4.0f * median && widestShape <= 1.5f * high ? widestShape : high;
    float cell = std::max({typical * (33.0f / 32.0f), std::max(spread[au], spread[av]) / 4096.0f, 1e-6f});
    // A sparse scene gets wider cells rather than a grid much larger than its shapes.
    const double cap = kCellsPerShape * static_cast<double>(count) + 64.0;
    double w = 1, h = 1;
    for (int round = 0; round < 64; ++round) {
        w = std::floor(static_cast<double>(spread[au]) / cell) + 1;
        h = std::floor(static_cast<double>(spread[av]) / cell) + 1;
        if (w * h <= cap) break;
        cell *= static_cast<float>(std::max(1.0625, std::sqrt(w * h / cap)));
    }
    if (!std::isfinite(cell) || !std::isfinite(spread[au]) || !std::isfinite(spread[av]) || w * h > cap)
        return;
    axisU_ = axes[au];
    axisV_ = axes[av];
    width_ = static_cast<int32_t>(w);
    height_ = static_cast<int32_t>(h);
    inverseCell_ = 1.0f / cell;
    fit_ = std::max(typical, cell * (32.0f / 33.0f));
    originU_ = low[au];
    originV_ = low[av];
    limitU_ = originU_ + static_cast<float>(width_) * cell;
    limitV_ = originV_ + static_cast<float>(height_) * cell;
}

size_t BroadPhase::CollectTouching(const Aabb& box, uint32_t after, uint8_t own, uint32_t* out) const {
    return Collect(box, after, own, out);
}

size_t BroadPhase::CollectTouching(const Aabb& box, uint32_t after, uint8_t own, const uint8_t* keep,
                                   uint32_t* out, size_t& kept) const {
    const size_t n = Collect(box, after, own, out);
    // Left out afterwards, over those found only: most shapes tested are not.
    size_t written = 0;
    for (size_t k = 0; k < n; ++k) {
        const uint32_t s = out[k];
        out[written] = s;
        written += keep[s] != 0;
    }
    kept += written;
    return n;
}

size_t BroadPhase::Collect(const Aabb& box, uint32_t after, uint8_t own, uint32_t* out) const {
    if (!Ordered(box)) return 0;
    // As a wide shape looks up the grid: shapes sit in the cell of their lower corner and reach at
    // most one cell further. Every shape tested is written and counted only if it qualifies, as the
    // outcomes are unpredictable.
    const int32_t w = width_, h = height_;
    const int32_t u0 = std::max(Cell(box.min.*axisU_, originU_, limitU_, w) - 1, 0);
    const int32_t u1 = Cell(box.max.*axisU_, originU_, limitU_, w);
    const int32_t v0 = std::max(Cell(box.min.*axisV_, originV_, limitV_, h) - 1, 0);
    const int32_t v1 = Cell(box.max.*axisV_, originV_, limitV_, h);
    const uint32_t* start = cellStart_.data();
    const uint32_t mine = static_cast<uint32_t>(own & 3u) << kFlagShift, required = required_;
    auto keeps = [&](const Item& b) {
        const uint32_t slot = b.tag & kSlotMask;
        return (slot > after) & (((b.tag | mine) & required) == required) & Touch(box, b.box);
    };
    // The same tests as `keeps`, on four shapes of a row of cells at once (the comparisons are exact).
    const F4 qLow[3] = {Splat(box.min.x), Splat(box.min.y), Splat(box.min.z)};
    const F4 qHigh[3] = {Splat(box.max.x), Splat(box.max.y), Splat(box.max.z)};
    const I4 slotMask = SplatI(static_cast<int32_t>(kSlotMask)), afterV = SplatI(static_cast<int32_t>(after));
    const I4 mineV = SplatI(static_cast<int32_t>(mine)), requiredV = SplatI(static_cast<int32_t>(required));
    const uint32_t* tags = tags_.data();
    const I4 lane = {0, 1, 2, 3};
    // Found at most once each: a write at `cap` would be past them all.
    const size_t cap = itemCount_ + wide_.size();
    size_t n = 0;
    for (int32_t v = v0; v <= v1; ++v) {
        const uint32_t first = start[v * w + u0], last = start[v * w + u1 + 1];
        uint32_t k = first;
        // A row's last four may run into the next cells or the padding: those lanes are left out.
        for (; lookups_ && k < last; k += 4) {
            I4 hit = lane < SplatI(static_cast<int32_t>(last - k));
            for (int a = 0; a < 3; ++a)
                hit &= (Load(lows_[a].data() + k) <= qHigh[a]) & (qLow[a] <= Load(highs_[a].data() + k));
            const I4 tag = LoadI(tags + k);
            hit &= ((tag & slotMask) > afterV) & (((tag | mineV) & requiredV) == requiredV);
            const uint32_t bits = LaneBits(hit);
            // The slots of the lanes found, packed to the front of four writes and all read before
            // them, so no write waits on a read (all four only while they fit: those past the found
            // ones are overwritten or left beyond the count).
            const uint32_t* found = tags + k;
            const uint8_t* order = kLanePacking.lanes[bits];
            const uint32_t count = kLanePacking.count[bits];
            if (n + 4 <= cap) {
                const uint32_t a0 = found[order[0]], a1 = found[order[1]], a2 = found[order[2]],
                               a3 = found[order[3]];
                out[n] = a0 & kSlotMask;
                out[n + 1] = a1 & kSlotMask;
                out[n + 2] = a2 & kSlotMask;
                out[n + 3] = a3 & kSlotMask;
            } else {
                for (uint32_t l = 0; l < count; ++l) out[n + l] = found[order[l]] & kSlotMask;
            }
            n += count;
        }
        // Without the columns, one at a time.
        for (; k < last; ++k) {
            out[n] = items_[k].tag & kSlotMask;
            n += keeps(items_[k]) ? 1 : 0;
        }
    }
    for (const Wide& b : wide_) {
        out[n] = b.item.tag & kSlotMask;
        n += keeps(b.item) ? 1 : 0;
    }
    return n;
}

void BroadPhase::Update(const std::vector<Aabb>& bounds, const std::vector<uint8_t>& live,
                        const std::vector<uint8_t>& wanted) {
    packedBounds_.clear();
    packedSlots_.clear();
    packedWanted_.clear();
    const uint32_t n = static_cast<uint32_t>(std::min(bounds.size(), live.size()));
    for (uint32_t slot = 0; slot < n; ++slot) {
        if (!live[slot]) continue;
        packedBounds_.push_back(bounds[slot]);
        packedSlots_.push_back(slot);
        packedWanted_.push_back(slot < wanted.size() && wanted[slot] != 0);
    }
    Update(packedBounds_.data(), packedSlots_.data(), packedWanted_.data(), packedSlots_.size());
}

void BroadPhase::Update(const Aabb* bounds, const uint32_t* slots, const uint8_t* flags, size_t count,
                        uint8_t required, bool lookups) {
    UpdateFrom(BoundsView{bounds, nullptr}, slots, flags, count, required, lookups);
}

void BroadPhase::UpdateBySlot(const Aabb* bySlot, const uint32_t* slots, const uint8_t* flags, size_t count,
                              uint8_t required, bool lookups) {
    UpdateFrom(BoundsView{bySlot, slots}, slots, flags, count, required, lookups);
}

void BroadPhase::UpdateFrom(BoundsView bounds, const uint32_t* slots, const uint8_t* flags, size_t count,
                            uint8_t required, bool lookups) {
    required_ = static_cast<uint32_t>(required & 3u) << kFlagShift;
    auto tagOf = [&](size_t k) { return slots[k] | static_cast<uint32_t>(flags[k] & 3u) << kFlagShift; };
    // Any grid finds the same pairs and scenes change little from step to step, so the grid is chosen
    // again only now and then, or when the shapes no longer suit it.
    const bool suits = count <= gridCount_ + gridCount_ / 8 && count + count / 8 >= gridCount_ &&
                       wide_.size() <= count / 16 + 4 && outside_ <= count / 8 + 4;
    if (!suits || ++gridAge_ >= kGridLife) {
        ChooseGrid(bounds, count);
        gridCount_ = count;
        gridAge_ = 0;
    }

    const float Vec3::*mu = axisU_;
    const float Vec3::*mv = axisV_;
    const int32_t w = width_, h = height_;
    wide_.clear();
    unplaced_ = 0;
    size_t outside = 0;
    cells_.resize(count);
    cellStart_.assign(static_cast<size_t>(w) * static_cast<size_t>(h) + 1, 0);
    for (size_t k = 0; k < count; ++k) {
        const Aabb& b = bounds[k];
        // A shape placed at a non-number meets nothing (and must not reach the cell arithmetic).
        if (!Ordered(b)) {
            cells_[k] = kNoCell;
            ++unplaced_;
            continue;
        }
        const int32_t u = Cell(b.min.*mu, originU_, limitU_, w), v = Cell(b.min.*mv, originV_, limitV_, h);
        outside +=
            !(b.min.*mu >= originU_ && b.min.*mu < limitU_ && b.min.*mv >= originV_ && b.min.*mv < limitV_);
        // (An infinite extent on the grid's axes fails the test too, as a difference or as a NaN.)
        if (b.max.*mu - b.min.*mu <= fit_ && b.max.*mv - b.min.*mv <= fit_) {
            cells_[k] = static_cast<uint32_t>(v) << 16 | static_cast<uint32_t>(u);
            ++cellStart_[static_cast<size_t>(v * w + u)];
            continue;
        }
        // Wider than a cell: it looks up every cell whose shapes may reach it.
        cells_[k] = kNoCell;
        wide_.push_back(Wide{Item{b, tagOf(k), 0, 0}, std::max(u - 1, 0),
                             Cell(b.max.*mu, originU_, limitU_, w), std::max(v - 1, 0),
                             Cell(b.max.*mv, originV_, limitV_, h)});
    }
    outside_ = outside;
    // Counting sort: running sums make each cell's entry its end, and filling backwards moves it to
    // its start.
    uint32_t sum = 0;
    const size_t cellCount = cellStart_.size() - 1;
    for (size_t c = 0; c < cellCount; ++c) {
        sum += cellStart_[c];
        cellStart_[c] = sum;
    }
    cellStart_[cellCount] = sum;
    itemCount_ = sum;
    items_.resize(sum);
    lookups_ = lookups;
    if (lookups) {
        // Every item's entry is written below: only the padding is set here.
        for (int a = 0; a < 3; ++a) {
            lows_[a].resize(sum + 4);
            highs_[a].resize(sum + 4);
            std::fill(lows_[a].begin() + sum, lows_[a].end(), NAN);
            std::fill(highs_[a].begin() + sum, highs_[a].end(), NAN);
        }
        tags_.resize(sum + 4);
        std::fill(tags_.begin() + sum, tags_.end(), 0u);
    }
    for (size_t k = count; k-- > 0;) {
        const uint32_t cell = cells_[k];
        if (cell == kNoCell) continue;
        const uint16_t u = static_cast<uint16_t>(cell & 0xffff), v = static_cast<uint16_t>(cell >> 16);
        const uint32_t at = --cellStart_[static_cast<size_t>(v * w + u)];
        items_[at] = Item{bounds[k], tagOf(k), u, v};
        if (!lookups) continue;
        const Aabb& b = bounds[k];
        lows_[0][at] = b.min.x;
        lows_[1][at] = b.min.y;
        lows_[2][at] = b.min.z;
        highs_[0][at] = b.max.x;
        highs_[1][at] = b.max.y;
        highs_[2][at] = b.max.z;
        tags_[at] = items_[at].tag;
    }
}

}  // namespace engine::physics
