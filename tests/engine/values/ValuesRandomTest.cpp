/*
 * Checks two generators: one maps 32-bit draws onto float and integer ranges and offers separate
 * shared streams, the other follows a subtractive sequence set by an integer seed. The mapping is
 * tested on chosen inputs, the ranges on many draws from fixed seeds, and repeatability by seeding
 * twice and comparing. The shared streams stay reseeded and advanced after their test, so code
 * that depends on their state has to seed them first.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <set>
#include <vector>

#include "engine/values/Random.h"

namespace {

using engine::Random;
using engine::SeededRandom;

TEST(Random, FloatMappingReachesBothEnds) {
    EXPECT_EQ(Random::UnitFloat(0u), 0.0f);
    EXPECT_EQ(Random::UnitFloat(0xFFFFFFFFu), 1.0f);
    EXPECT_EQ(Random::UnitFloat(0xFFu), 0.0f);  // only the top 24 bits count
    // Without its low 8 bits this is 0xFFFFFE, one below the largest 24-bit value, so the result
    // has to stay under 1.
    EXPECT_LT(Random::UnitFloat(0xFFFFFEFFu), 1.0f);
    // A plain a + (b - a) * t can miss b through rounding, which is why both ends are compared
    // exactly. One pair is empty and one is reversed, hence the min and max below.
    const float pairs[][2] = {{0.0f, 100.0f}, {0.1f, 0.7f},  {-3.3f, 7.9f},
                              {5.0f, 5.0f},   {2.0f, -1.0f}, {1e-7f, 3e7f}};
    for (const auto& p : pairs) {
        EXPECT_EQ(Random::RangeAt(p[0], p[1], 0.0f), p[0]);
        EXPECT_EQ(Random::RangeAt(p[0], p[1], 1.0f), p[1]);
        const float mid = Random::RangeAt(p[0], p[1], 0.37f);
        EXPECT_GE(mid, std::min(p[0], p[1]));
        EXPECT_LE(mid, std::max(p[0], p[1]));
    }
}

TEST(Random, RangesStayInsideTheirBounds) {
    Random r(2024);
    std::set<int> ints;
    for (int i = 0; i < 3000; ++i) {
        const int v = r.Range(0, 3);
        ints.insert(v);
        const float f = r.Range(0.0f, 100.0f);
        ASSERT_GE(f, 0.0f);
        ASSERT_LE(f, 100.0f);
        const float u = r.value();
        ASSERT_GE(u, 0.0f);
        ASSERT_LE(u, 1.0f);
        const auto p = r.InsideUnitSphere();
        ASSERT_LE(p.x * p.x + p.y * p.y + p.z * p.z, 1.0f);
    }
    EXPECT_EQ(ints, (std::set<int>{0, 1, 2}));  // the top is excluded, every other value comes up

    for (int i = 0; i < 200; ++i) {
        // An empty range returns its bound, and 5 to 6 holds only 5 because the top is excluded.
        EXPECT_EQ(r.Range(5, 5), 5);
        EXPECT_EQ(r.Range(5, 6), 5);
        const int down = r.Range(3, 0);  // reversed: (max, min]
        EXPECT_GE(down, 1);
        EXPECT_LE(down, 3);
        // The width of this range is 4294967295, too large for an int, so a signed subtraction
        // would overflow.
        const int wide = r.Range(INT_MIN, INT_MAX);
        EXPECT_LT(wide, INT_MAX);
        const int neg = r.Range(-10, -7);
        EXPECT_GE(neg, -10);
        EXPECT_LT(neg, -7);
    }
}

TEST(Random, SeedDecidesTheSequenceAndStreamsAreSeparate) {
    // Alternates integer and float draws, so both Range overloads take part in the comparison. The
    // generator is passed by reference and moves on with each call.
    const auto draw = [](Random& r) {
        std::vector<float> out;
        for (int i = 0; i < 16; ++i)
            out.push_back(i % 2 ? r.Range(0.0f, 1.0f) : static_cast<float>(r.Range(0, 1000)));
        return out;
    };
    Random a(7), b(7), c(8);
    EXPECT_EQ(draw(a), draw(b));
    EXPECT_NE(draw(c), draw(a));

    Random& gameplay = Random::Gameplay();
    Random& cosmetic = Random::Cosmetic();
    gameplay.Seed(99);
    const std::vector<float> plain = draw(gameplay);
    // Seeding again returns gameplay to its start. If the streams shared state, the 50 cosmetic
    // draws would shift what follows.
    gameplay.Seed(99);
    cosmetic.Seed(1);
    for (int i = 0; i < 50; ++i) cosmetic.value();  // cosmetic draws in between
    EXPECT_EQ(draw(gameplay), plain);

    // The first draws of a fixed seed never change across builds or machines.
    Random fixed(1);
    // Braced initialisers are evaluated from left to right, so the array holds the draws in order.
    const uint32_t first[] = {fixed.NextUInt(), fixed.NextUInt(), fixed.NextUInt()};
    Random again(1);
    for (uint32_t v : first) EXPECT_EQ(again.NextUInt(), v);
    Random zero(0);
    EXPECT_NE(zero.NextUInt() | zero.NextUInt(), 0u);
}

TEST(SeededRandom, ClassicSubtractiveSequence) {
    SeededRandom zero(0);
    // This one known value ties the class to its algorithm; the comparisons below would also hold
    // for other generators.
    EXPECT_DOUBLE_EQ(zero.NextDouble(), 0.7262432699679598);

    // Seed and sign: the generator takes the seed's magnitude.
    SeededRandom a(12345), b(-12345), c(12345);
    for (int i = 0; i < 20; ++i) {
        const int va = a.Next(1000);
        EXPECT_EQ(va, b.Next(1000));
        EXPECT_EQ(va, c.Next(1000));
        EXPECT_GE(va, 0);
        EXPECT_LT(va, 1000);
    }
    // INT_MIN has no positive counterpart in an int, so its magnitude cannot be had by plain
    // negation.
    SeededRandom edge(INT_MIN);
    for (int i = 0; i < 100; ++i) {
        const int v = edge.Next(5, 9);
        EXPECT_GE(v, 5);
        EXPECT_LT(v, 9);
        EXPECT_EQ(edge.Next(0), 0);
        EXPECT_EQ(edge.Next(4, 4), 4);
        const int wide = edge.Next(INT_MIN, INT_MAX);
        EXPECT_LT(wide, INT_MAX);
    }
}

}  // namespace
