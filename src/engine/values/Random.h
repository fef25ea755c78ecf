#pragma once
// Random numbers. Gameplay and cosmetic draws come from two separate streams, so a run without the
// desktop view (which draws no cosmetic numbers of its own) still draws the same gameplay numbers.
// The generator is xoshiro128** seeded through splitmix64: small, fast and the same on every machine.
#include <cstdint>

#include "engine/values/Math.h"

namespace engine {

class Random {
  public:
    explicit Random(uint32_t seed = 0) { Seed(seed); }

    static Random& Gameplay();
    static Random& Cosmetic();

    void Seed(uint32_t seed);

    // A float in [min, max], both ends reachable: a percent roll over 0..100 can give 100.
    float Range(float min, float max);
    // An int in [min, max), or min when max <= min + 1; with max < min, in (max, min].
    int Range(int min, int max);
    // A float in [0, 1], both ends included.
    float value();
    // A point inside (or on) the unit sphere.
    Vector3 InsideUnitSphere();

    uint32_t NextUInt();

    // The mappings the draws use, open for tests: 32 random bits to [0, 1] (the top 24 bits over
    // 2^24 - 1 steps, so 0 and 1 are both exact), and t in [0, 1] onto [min, max] with both ends exact.
    static float UnitFloat(uint32_t bits);
    static float RangeAt(float min, float max, float t);

    // The generator's whole state, for tests that replay a stretch of draws.
    struct State {
        uint32_t s[4];
    };
    State GetState() const { return {{s_[0], s_[1], s_[2], s_[3]}}; }
    void SetState(const State& state);

  private:
    uint32_t s_[4] = {};
};

// The classic subtractive generator (Knuth's), as the game's original platform seeds and draws it, so a
// seed gives the same numbers the game relied on. Any seed is allowed, 0 and negative included.
class SeededRandom {
  public:
    explicit SeededRandom(int seed);
    // A non-negative int below 2147483647.
    int Next();
    // An int in [0, maxExclusive); 0 for maxExclusive <= 0.
    int Next(int maxExclusive);
    // An int in [min, maxExclusive); min when maxExclusive <= min.
    int Next(int min, int maxExclusive);
    // A double in [0, 1).
    double NextDouble();

  private:
    int InternalSample();
    double Sample();
    double SampleForLargeRange();

    int seedArray_[56] = {};
    int inext_ = 0;
    int inextp_ = 21;
};

}  // namespace engine
