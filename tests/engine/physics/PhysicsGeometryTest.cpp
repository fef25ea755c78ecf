/*
 * Checks the swept shape test against hand-placed cases, and the broad-phase grid against a
 * brute-force loop over all pairs. The grid tests share one pattern: build boxes, update the grid,
 * collect what it reports, and compare that as a set with the pairs or slots the plain loop finds.
 * Reported pairs are put lower index first, and their number is compared with the size of the set,
 * so a pair reported twice fails too. A table of scenes feeds the same boxes to four tests,
 * covering pairing, flags, box lookups and repeated updates.
 */
#include "engine/physics/PhysicsGeometry.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>
#include <string>
#include <utility>

using namespace engine::physics;

namespace {

// The axes of a box that is not rotated.
const Vec3 kIdentity[3] = {{1, 0, 0}, {0, 1, 0}, {0, 0, 1}};

Shape Ball(float x, float y, float z, float r) {
    return Shape::Sphere({x, y, z}, r);
}
// The last argument is half the side, so Cube(0, 0, 0, 0.2f) spans -0.2 to 0.2 on each axis.
Shape Cube(float x, float y, float z, float half) {
    return Shape::Box({x, y, z}, kIdentity, {half, half, half});
}

// A box turned 45 degrees about y.
Shape TurnedBox(float x, float z, Vec3 half) {
    // The sine and cosine of 45 degrees are equal, so one value fills both horizontal axes and
    // keeps them at unit length and at right angles.
    const float c = std::sqrt(0.5f);
    const Vec3 axes[3] = {{c, 0, -c}, {0, 1, 0}, {c, 0, c}};
    return Shape::Box({x, 0, z}, axes, half);
}

// Touching counts as overlap: radii 0.3 and 0.1 meet at a distance of 0.4 but not at 0.41. For the
// turned box, the corner reaches 0.5 * 1.414 = 0.707 from its centre and the cube's face lies at
// 0.5, so they meet up to a distance of 1.207; the cases at 1.15 and 1.25 sit on either side of
// that.
struct SweepCase {
    const char* name;
    Shape a;
    // The shape is given where the step ends, and the motion is what brought it there. A ball at x
    // = 0.6 with motion 1.2 started at -0.6 and so passed through the origin.
    Vec3 motionA;
    Shape b;
    Vec3 motionB;
    bool touches;
};

class SweptOverlapTest : public testing::TestWithParam<SweepCase> {};

// Swapping the two shapes, each with its own motion, must not change the answer, even where the
// shapes are of different kinds.
TEST_P(SweptOverlapTest, BothOrdersAgree) {
    const SweepCase& c = GetParam();
    EXPECT_EQ(SweptOverlap(c.a, c.motionA, c.b, c.motionB), c.touches);
    EXPECT_EQ(SweptOverlap(c.b, c.motionB, c.a, c.motionA), c.touches);
}

// A fast bullet (r 0.1, 1.2 units per step) passes a target it never touches at either end of a step.
INSTANTIATE_TEST_SUITE_P(
    Shapes, SweptOverlapTest,
    testing::Values(
        SweepCase{"RestingSpheresApart", Ball(0, 0, 0, 0.3f), {}, Ball(0.41f, 0, 0, 0.1f), {}, false},
        SweepCase{"RestingSpheresTouch", Ball(0, 0, 0, 0.3f), {}, Ball(0.4f, 0, 0, 0.1f), {}, true},
        SweepCase{"BulletThroughSphere", Ball(0.6f, 0, 0, 0.1f), {1.2f, 0, 0}, Ball(0, 0, 0, 0.3f), {}, true},
        SweepCase{"BulletPastSphereSideways",
                  Ball(0.6f, 0.45f, 0, 0.1f),
                  {1.2f, 0, 0},
                  Ball(0, 0, 0, 0.3f),
                  {},
                  false},
        SweepCase{"BothMoveSameWay",
                  Ball(0.6f, 0, 0, 0.1f),
                  {1.2f, 0, 0},
                  Ball(1.0f, 0, 0, 0.1f),
                  {1.2f, 0, 0},
                  false},
        SweepCase{"HeadOnCrossing", Ball(1, 0, 0, 0.1f), {2, 0, 0}, Ball(-1, 0, 0, 0.1f), {-2, 0, 0}, true},
        SweepCase{"BulletThroughBox", Ball(0.6f, 0, 0, 0.1f), {1.2f, 0, 0}, Cube(0, 0, 0, 0.2f), {}, true},
        SweepCase{"BulletOverBoxCorner",
                  Ball(0.6f, 0.35f, 0.35f, 0.1f),
                  {1.2f, 0, 0},
                  Cube(0, 0, 0, 0.2f),
                  {},
                  false},
        SweepCase{
            "BulletGrazesBoxEdge", Ball(0.6f, 0.29f, 0, 0.1f), {1.2f, 0, 0}, Cube(0, 0, 0, 0.2f), {}, true},
        SweepCase{"SphereInsideBox", Ball(0.1f, 0, 0, 0.05f), {}, Cube(0, 0, 0, 1), {}, true},
        SweepCase{"BoxThroughBox", Cube(1.5f, 0, 0, 0.1f), {3, 0, 0}, Cube(0, 0, 0, 0.1f), {}, true},
        SweepCase{"BoxesApartOnDiagonal",
                  Cube(0, 0, 0, 0.5f),
                  {},
                  TurnedBox(1.3f, 1.3f, {0.5f, 0.5f, 0.5f}),
                  {},
                  false},
        SweepCase{"TurnedBoxCornerReaches",
                  Cube(0, 0, 0, 0.5f),
                  {},
                  TurnedBox(1.15f, 0, {0.5f, 0.5f, 0.5f}),
                  {},
                  true},
        SweepCase{"TurnedBoxCornerShort",
                  Cube(0, 0, 0, 0.5f),
                  {},
                  TurnedBox(1.25f, 0, {0.5f, 0.5f, 0.5f}),
                  {},
                  false},
        SweepCase{"SphereAgainstTurnedBox",
                  Ball(0.9f, 0, 0.9f, 0.1f),
                  {},
                  TurnedBox(0, 0, {0.2f, 0.2f, 1.2f}),
                  {},
                  true}),
    [](const testing::TestParamInfo<SweepCase>& i) { return std::string(i.param.name); });

TEST(PhysicsBroadPhase, FindsEachOverlappingPairOnce) {
    // Irregular spheres, then moved, then with a slot dropped, a huge box, a spread along y instead of
    // z, and a shape placed at a non-number: the pairs found must equal those of the all-pairs check.
    std::vector<Aabb> bounds;
    std::vector<uint8_t> live, wanted;
    for (int i = 0; i < 80; ++i) {
        // Two of every three shapes are wanted. A pair counts when at least one side is, so only
        // pairs of two unwanted shapes are left out.
        wanted.push_back(i % 3 != 0);
        const float x = static_cast<float>((i * 37) % 23) * 0.5f, z = static_cast<float>(i % 7) * 0.6f;
        bounds.push_back(Shape::Sphere({x, 0, z}, 0.2f + static_cast<float>(i % 4) * 0.15f).Bounds());
        live.push_back(1);
    }
    // One grid serves all the rounds, so anything left over from an earlier update would show up
    // as a wrong pair.
    BroadPhase grid;
    // The changes add up: slot 7 stays dropped from round 2 on, and the huge box of round 3 is
    // still there in rounds 4 and 5. Round 0 uses the boxes as built.
    for (int round = 0; round < 6; ++round) {
        // Each box keeps its low corner but becomes that of a sphere of radius 0.4, since corner +
        // 0.4 is the new centre, and is then stretched by a motion of 0.9 along x.
        if (round == 1)
            for (Aabb& b : bounds)
                b = SweptBounds(Shape::Sphere(b.min + Vec3{0.4f, 0.4f, 0.4f}, 0.4f), {0.9f, 0, 0});
        if (round == 2) live[7] = 0;
        if (round == 3) bounds[11] = Shape::Box({5, 0, 2}, kIdentity, {30, 1, 30}).Bounds();
        // Swapping y and z in every box leaves the overlaps as they were in round 3 and changes
        // only the direction in which the shapes are spread.
        if (round == 4)
            for (Aabb& b : bounds) {
                std::swap(b.min.y, b.min.z);
                std::swap(b.max.y, b.max.z);
            }
        if (round == 5) bounds[3].min.x = NAN;
        grid.Update(bounds, live, wanted);
        // A vector keeps repeated reports, which a set would hide; the sizes of the two are
        // compared below.
        std::vector<std::pair<uint32_t, uint32_t>> found;
        std::set<std::pair<uint32_t, uint32_t>> expected;
        grid.ForEachOverlap([&](uint32_t i, uint32_t j) {
            found.push_back({std::min(i, j), std::max(i, j)});
        });
        for (uint32_t i = 0; i < bounds.size(); ++i)
            for (uint32_t j = i + 1; j < bounds.size(); ++j)
                if (live[i] && live[j] && (wanted[i] || wanted[j]) && Overlaps(bounds[i], bounds[j]))
                    expected.insert({i, j});
        // Pairs are stored lower index first, so this takes out those in which slot 3, now with a
        // NaN side, is the lower one. The grid must not report them.
        if (round == 5)
            for (auto it = expected.begin(); it != expected.end();)
                it = (it->first == 3) ? expected.erase(it) : ++it;
        const std::set<std::pair<uint32_t, uint32_t>> unique(found.begin(), found.end());
        EXPECT_EQ(unique.size(), found.size()) << "a pair reported twice in round " << round;
        EXPECT_EQ(unique, expected) << "round " << round;
        // Guards against a round in which both sides agree only because nothing overlaps.
        EXPECT_FALSE(expected.empty());
    }
}

// Scenes that push the grid off its usual fit: the pairs found must equal those of the all-pairs check.
struct GridScene {
    // Becomes part of the test's name, so it may hold only letters, digits and underscores.
    const char* name;
    // A plain function pointer, so the lambdas in the table must not capture anything.
    std::vector<Aabb> (*make)();
};

// A small deterministic generator, so each scene is the same on every run.
float Spread(uint32_t& state, float range) {
    // Unsigned arithmetic wraps on overflow, which is well defined, so the sequence is the same on
    // every platform.
    state = state * 1664525u + 1013904223u;
    // The shift leaves 24 bits, which a float holds exactly, and 16777216 is 2 to the 24th, so the
    // result runs from 0 up to but not including range.
    return static_cast<float>(state >> 8) / 16777216.0f * range;
}

// The seed is taken by value, so two calls with the same arguments give the same boxes. A height
// of 0 keeps all the centres at y = 0.
std::vector<Aabb> Spheres(int count, float field, float radius, float height = 0, uint32_t seed = 7) {
    std::vector<Aabb> out;
    for (int i = 0; i < count; ++i) {
        // Separate declarators are evaluated from left to right, which fixes the order of the
        // draws. As arguments of one call their order would be unspecified, and scenes could
        // differ between compilers.
        const float x = Spread(seed, field), y = Spread(seed, height), z = Spread(seed, field);
        out.push_back(Shape::Sphere({x, y, z}, radius).Bounds());
    }
    return out;
}

class BroadPhaseScenes : public testing::TestWithParam<GridScene> {};

TEST_P(BroadPhaseScenes, FindsExactlyTheOverlappingPairs) {
    const std::vector<Aabb> bounds = GetParam().make();
    std::vector<uint8_t> live(bounds.size(), 1), wanted;
    // Every fourth shape is unwanted, and two of those together must not be reported even if they
    // overlap.
    for (size_t i = 0; i < bounds.size(); ++i) wanted.push_back(i % 4 != 0);
    BroadPhase grid;
    grid.Update(bounds, live, wanted);
    std::vector<std::pair<uint32_t, uint32_t>> found;
    grid.ForEachOverlap([&](uint32_t i, uint32_t j) { found.push_back({std::min(i, j), std::max(i, j)}); });
    std::set<std::pair<uint32_t, uint32_t>> expected;
    for (uint32_t i = 0; i < bounds.size(); ++i)
        for (uint32_t j = i + 1; j < bounds.size(); ++j)
            if ((wanted[i] || wanted[j]) && Overlaps(bounds[i], bounds[j])) expected.insert({i, j});
    const std::set<std::pair<uint32_t, uint32_t>> unique(found.begin(), found.end());
    EXPECT_EQ(unique.size(), found.size()) << "a pair reported twice";
    EXPECT_EQ(unique, expected);
    EXPECT_FALSE(expected.empty());
}

// Two flag bits, both needed: a pair qualifies by the flags of its sides together. The same grid
// answers lookups of any box with exactly the later shapes it overlaps whose flags qualify.
TEST_P(BroadPhaseScenes, PairsByFlagsAndLooksUpBoxes) {
    const std::vector<Aabb> bounds = GetParam().make();
    std::vector<uint32_t> slots;
    std::vector<uint8_t> flags;
    for (uint32_t i = 0; i < bounds.size(); ++i) {
        slots.push_back(i);
        // The test asks for both bits, 3, so only a 1 with a 2 qualifies: 1 | 2 is 3, while 1 | 1
        // is 1 and a 0 can complete nothing.
        flags.push_back(static_cast<uint8_t>(i % 3));  // none, the first, the second
    }
    BroadPhase grid, plain;
    // The two grids hold the same shapes and differ only in the last argument, which adds the
    // columns used for lookups. Both must answer every lookup alike.
    grid.Update(bounds.data(), slots.data(), flags.data(), bounds.size(), 3, true);
    plain.Update(bounds.data(), slots.data(), flags.data(), bounds.size(), 3);
    std::vector<std::pair<uint32_t, uint32_t>> found;
    grid.ForEachOverlap([&](uint32_t i, uint32_t j) { found.push_back({std::min(i, j), std::max(i, j)}); });
    std::set<std::pair<uint32_t, uint32_t>> expected;
    for (uint32_t i = 0; i < bounds.size(); ++i)
        for (uint32_t j = i + 1; j < bounds.size(); ++j)
            if ((flags[i] | flags[j]) == 3 && Overlaps(bounds[i], bounds[j])) expected.insert({i, j});
    const std::set<std::pair<uint32_t, uint32_t>> unique(found.begin(), found.end());
    EXPECT_EQ(unique.size(), found.size()) << "a pair reported twice";
    EXPECT_EQ(unique, expected);

    // Every shape's own box is looked up as well, so a probe may find the very shape it was copied
    // from when that slot lies above after.
    std::vector<Aabb> probes(bounds);
    probes.push_back(Shape::Sphere({-1e6f, 0, 0}, 1).Bounds());         // far from all
    probes.push_back(Aabb{{-1e9f, -1e9f, -1e9f}, {1e9f, 1e9f, 1e9f}});  // over all
    probes.push_back(Aabb{{NAN, 0, 0}, {1, 1, 1}});                     // not a number
    // Shared by all the lookups below, so each result is copied out before the next call
    // overwrites it.
    std::vector<uint32_t> out(grid.Size());
    std::vector<uint8_t> keep;  // by slot: 0 leaves it out, any other value keeps it
    // Uses 1, 2 and 3 as well as 0, so a lookup that accepted only the value 1 as keeping a slot
    // would fail.
    for (uint32_t i = 0; i < bounds.size(); ++i)
        keep.push_back(static_cast<uint8_t>(i % 5 == 1 ? 0 : 1 + i % 3));
    for (size_t p = 0; p < probes.size(); ++p)
        for (const uint32_t after : {0u, static_cast<uint32_t>(bounds.size() / 2)})
            for (const uint8_t own : {0, 1, 2}) {
                std::vector<uint32_t> seen(
                    out.begin(), out.begin() + static_cast<std::ptrdiff_t>(
                                                   grid.CollectTouching(probes[p], after, own, out.data())));
                // Only the set of slots is checked, not the order in which the lookup writes them.
                std::sort(seen.begin(), seen.end());
                std::vector<uint32_t> plainSeen(
                    out.begin(), out.begin() + static_cast<std::ptrdiff_t>(
                                                   plain.CollectTouching(probes[p], after, own, out.data())));
                std::sort(plainSeen.begin(), plainSeen.end());
                EXPECT_EQ(plainSeen, seen) << "probe " << p << ", looked up without the columns";
                std::vector<uint32_t> want;
                // The lookup takes slots strictly above after, so slot 0 is never expected. With
                // own 0 nothing qualifies, because no flag here has both bits; own 1 finds the
                // shapes flagged 2, and own 2 those flagged 1.
                for (uint32_t j = after + 1; j < bounds.size(); ++j)
                    if ((own | flags[j]) == 3 && BroadPhase::Pairs(probes[p], bounds[j])) want.push_back(j);
                EXPECT_EQ(seen, want) << "probe " << p << " after " << after << " own " << int{own};
                // Leaving some slots out writes only the others, and still counts all found.
                for (const auto* g : {&grid, &plain}) {
                    // The call adds to this count rather than setting it, yet still writes from
                    // the start of out. Starting at 1 shows the difference, and kept - 1 is the
                    // number of slots written.
                    size_t kept = 1;  // added to
                    EXPECT_EQ(g->CollectTouching(probes[p], after, own, keep.data(), out.data(), kept),
                              want.size());
                    std::vector<uint32_t> keptSeen(out.begin(),
                                                   out.begin() + static_cast<std::ptrdiff_t>(kept - 1));
                    std::sort(keptSeen.begin(), keptSeen.end());
                    std::vector<uint32_t> keptWant;
                    for (const uint32_t j : want)
                        if (keep[j]) keptWant.push_back(j);
                    EXPECT_EQ(keptSeen, keptWant)
                        << "probe " << p << " after " << after << " own " << int{own};
                }
            }
}

// A box over the whole scene finds every shape, so the lookup writes right up to the end of a buffer
// with room for exactly them all (the last cells' odd shapes and the padding after them included); a
// box at each shape finds just those it overlaps, with or without some left out.
TEST_P(BroadPhaseScenes, LooksUpEveryShapeIntoRoomForExactlyAll) {
    const std::vector<Aabb> bounds = GetParam().make();
    std::vector<uint32_t> slots;
    // Each shape carries both bits, so lookups with own 0 qualify for all of them and only the
    // boxes decide.
    std::vector<uint8_t> flags(bounds.size(), 3), keep;
    for (uint32_t i = 0; i < bounds.size(); ++i) {
        slots.push_back(i + 1);  // all above slot 0, so a lookup after 0 may find every one
        keep.push_back(static_cast<uint8_t>(i % 3 != 0));
    }
    // The slots run from 1 to the number of shapes, and keep is indexed by slot, so it needs one
    // entry more than there are shapes.
    keep.push_back(1);
    BroadPhase grid;
    grid.Update(bounds.data(), slots.data(), flags.data(), bounds.size(), 3, true);
    std::vector<Aabb> probes(bounds);
    // Infinite on all sides, so it also overlaps the scene that has infinite boxes of its own.
    probes.push_back(Aabb{{-INFINITY, -INFINITY, -INFINITY}, {INFINITY, INFINITY, INFINITY}});
    for (size_t p = 0; p < probes.size(); ++p) {
        std::vector<uint32_t> want;
        for (uint32_t i = 0; i < bounds.size(); ++i)
            if (BroadPhase::Pairs(probes[p], bounds[i])) want.push_back(i + 1);
        // Confirms that the last probe really fills the buffer; otherwise the check on its exact
        // size would prove nothing.
        if (p == bounds.size()) {
            ASSERT_EQ(want.size(), grid.Size()) << "the box over all";
        }
        std::vector<uint32_t> out(grid.Size());  // exactly: a write past it fails under the sanitizer
        std::vector<uint32_t> seen(
            out.begin(),
            out.begin() + static_cast<std::ptrdiff_t>(grid.CollectTouching(probes[p], 0, 0, out.data())));
        std::sort(seen.begin(), seen.end());
        EXPECT_EQ(seen, want) << "probe " << p;
        size_t kept = 0;
        EXPECT_EQ(grid.CollectTouching(probes[p], 0, 0, keep.data(), out.data(), kept), want.size());
        std::vector<uint32_t> keptSeen(out.begin(), out.begin() + static_cast<std::ptrdiff_t>(kept));
        std::sort(keptSeen.begin(), keptSeen.end());
        std::vector<uint32_t> keptWant;
        for (const uint32_t s : want)
            if (keep[s]) keptWant.push_back(s);
        EXPECT_EQ(keptSeen, keptWant) << "probe " << p;
    }
}

// One grid updated again and again with changing shares of the scene, its bounds found by slot: each
// update pairs and looks up exactly what the all-pairs check says of that share, whatever the updates
// before it held (more shapes, fewer, others).
TEST_P(BroadPhaseScenes, UpdatesBySlotFindExactlyTheirShare) {
    const std::vector<Aabb> all = GetParam().make();
    BroadPhase grid;
    // Every shape, then every other, a few, all but the first third, then all again.
    const std::vector<std::pair<uint32_t, uint32_t>> shares{
        {1, 0}, {2, 0}, {7, 3}, {1, static_cast<uint32_t>(all.size() / 3)}, {1, 0}};
    for (const auto& [step, from] : shares) {
        std::vector<uint32_t> slots;
        std::vector<uint8_t> flags;
        for (uint32_t s = from; s < all.size(); s += step) {
            slots.push_back(s);
            flags.push_back(static_cast<uint8_t>(1 + s % 3));  // the first bit, the second, both
        }
        // The bounds are those of the whole scene and are read by slot number, while slots and
        // flags are packed to the share. Entry k therefore describes all[slots[k]], not all[k].
        grid.UpdateBySlot(all.data(), slots.data(), flags.data(), slots.size(), 3, true);
        const std::string share = "every " + std::to_string(step) + " from " + std::to_string(from);
        std::set<std::pair<uint32_t, uint32_t>> expected, found;
        for (size_t i = 0; i < slots.size(); ++i)
            for (size_t j = i + 1; j < slots.size(); ++j)
                if ((flags[i] | flags[j]) == 3 && BroadPhase::Pairs(all[slots[i]], all[slots[j]]))
                    expected.insert({slots[i], slots[j]});
        // found is a set here, so the calls are counted separately to reveal a pair reported
        // twice.
        size_t reported = 0;
        grid.ForEachOverlap([&](uint32_t i, uint32_t j) {
            found.insert({std::min(i, j), std::max(i, j)});
            ++reported;
        });
        EXPECT_EQ(found, expected) << share;
        EXPECT_EQ(reported, found.size()) << share << ": a pair reported twice";
        // Looked up at each shape of the scene and over all, into room for exactly the share.
        std::vector<Aabb> probes(all);
        probes.push_back(Aabb{{-INFINITY, -INFINITY, -INFINITY}, {INFINITY, INFINITY, INFINITY}});
        std::vector<uint32_t> out(grid.Size());
        for (size_t p = 0; p < probes.size(); ++p) {
            std::vector<uint32_t> want;
            // The lookup is made with own 1, so shapes flagged 2 or 3 qualify and those flagged 1
            // do not.
            for (size_t k = 0; k < slots.size(); ++k)
                if ((flags[k] | 1) == 3 && BroadPhase::Pairs(probes[p], all[slots[k]]))
                    want.push_back(slots[k]);
            std::vector<uint32_t> seen(
                out.begin(),
                out.begin() + static_cast<std::ptrdiff_t>(grid.CollectTouching(probes[p], 0, 1, out.data())));
            std::sort(seen.begin(), seen.end());
            want.erase(std::remove(want.begin(), want.end(), 0u), want.end());  // not above slot 0
            EXPECT_EQ(seen, want) << share << ", probe " << p;
        }
    }
}

// Enemies crowded on a ring about a tower's range, wider than all of them.
std::vector<Aabb> RingAroundOneBigShape() {
    // The big sphere's box reaches 1 on each axis. A ring box straight along x starts at 1.8 - 0.5
    // = 1.3 and misses it, but one at 45 degrees starts at 1.27 - 0.5 = 0.77 on both axes and
    // overlaps, so only part of the ring pairs with it.
    std::vector<Aabb> b{Shape::Sphere({0, 0, 0}, 1).Bounds()};
    for (int i = 0; i < 200; ++i) {
        // Neighbours on the ring are about 0.06 apart with radius 0.5, so each overlaps many
        // others.
        const float a = 6.2831853f * static_cast<float>(i) / 200.0f;
        b.push_back(Shape::Sphere({1.8f * std::cos(a), 0, 1.8f * std::sin(a)}, 0.5f).Bounds());
    }
    return b;
}

INSTANTIATE_TEST_SUITE_P(
    Physics, BroadPhaseScenes,
    testing::Values(GridScene{"Dense", [] { return Spheres(400, 12, 0.3f); }},
                    GridScene{"FarOutliers",
                              [] {
                                  auto b = Spheres(300, 10, 0.3f);
                                  // These two lie 0.2 apart and must be found as a pair despite
                                  // their distance from the rest; the third outlier overlaps
                                  // nothing.
                                  b.push_back(Shape::Sphere({1e5f, 0, 0}, 0.3f).Bounds());
                                  b.push_back(Shape::Sphere({1e5f, 0, 0.2f}, 0.3f).Bounds());
                                  b.push_back(Shape::Sphere({-3e4f, 0, -3e4f}, 0.3f).Bounds());
                                  return b;
                              }},
                    GridScene{"ManyWideShapes",
                              [] {
                                  auto b = Spheres(150, 20, 0.1f);
                                  // Needs a seed of its own: with the default one, the wide shapes
                                  // would be centred exactly on the first 60 small ones.
                                  auto big = Spheres(60, 20, 2.5f, 0, 99);
                                  b.insert(b.end(), big.begin(), big.end());
                                  return b;
                              }},
                    GridScene{
                        "InfiniteBounds",
                        [] {
                            auto b = Spheres(120, 10, 0.4f);
                            // Two boxes open on one side and one without any limits. The last
                            // overlaps all the others, so cell ranges cannot simply be computed
                            // from its corners.
                            b[5].min.x = -INFINITY;
                            b[9].max.z = INFINITY;
                            b[13] = Aabb{{-INFINITY, -INFINITY, -INFINITY}, {INFINITY, INFINITY, INFINITY}};
                            return b;
                        }},
                    GridScene{"AllAtOnePoint",
                              [] {
                                  // All 780 pairs overlap. With every fourth shape unwanted, the
                                  // 45 pairs among those 10 drop out and 735 must be reported,
                                  // each once.
                                  return std::vector<Aabb>(40, Shape::Sphere({3, 3, 3}, 0.5f).Bounds());
                              }},
                    GridScene{"SpreadAlongY",
                              [] {
                                  // x and z vary by only 0.5 while y runs up to 40, so y alone
                                  // tells most shapes apart.
                                  auto b = Spheres(200, 0.5f, 0.2f, 40);
                                  return b;
                              }},
                    GridScene{"FarFromTheOrigin",
                              [] {
                                  auto b = Spheres(200, 30, 0.6f);
                                  for (Aabb& a : b) {
                                      // Near 2 million, neighbouring floats are 0.125 apart, so
                                      // the box sides are rounded to that step. The expected pairs
                                      // come from the same rounded boxes, so both sides see the
                                      // same overlaps.
                                      a.min.x += 2e6f;
                                      a.max.x += 2e6f;
                                  }
                                  return b;
                              }},
                    GridScene{"RingAroundOneBigShape", RingAroundOneBigShape},
                    GridScene{"TwoShapes",
                              [] {
                                  // The smallest scene: centres 1.5 apart with radii of 1 overlap,
                                  // giving a single pair. In the flags test their flags are 0 and
                                  // 1, so there no pair qualifies.
                                  return std::vector<Aabb>{Shape::Sphere({0, 0, 0}, 1).Bounds(),
                                                           Shape::Sphere({1.5f, 0, 0}, 1).Bounds()};
                              }}),
    [](const testing::TestParamInfo<GridScene>& i) { return std::string(i.param.name); });

}  // namespace
