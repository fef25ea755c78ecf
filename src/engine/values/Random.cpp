/*
 * Draws numbers from two unrelated generators. Random spreads a 32-bit seed over four words, and
 * its float, int and sphere draws all come down to NextUInt, so the number of draws a call takes
 * affects everything after it. SeededRandom fills a table from its seed, then keeps subtracting
 * entries at two moving positions and storing the results back. Neither locks its state, so
 * threads sharing a stream must take turns.
 */
#include "engine/values/Random.h"

#include <algorithm>
#include <climits>
#include <cstdlib>
#include <iterator>

namespace engine {

namespace {

uint64_t SplitMix64(uint64_t& x) {
    uint64_t z = (x += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}

// k must be 1 to 31; at 0 the right shift would be by 32, which is undefined.
constexpr uint32_t Rotl(uint32_t x, int k) {
    return (x << k) | (x >> (32 - k));
}

}  // namespace

// Until the app or a test seeds them, each stream starts from a fixed seed of its own.
Random& Random::Gameplay() {
    static Random stream(0x5EED0001u);
    return stream;
}

Random& Random::Cosmetic() {
    static Random stream(0x5EED0002u);
    return stream;
}

void Random::Seed(uint32_t seed) {
    uint64_t x = seed;
    const uint64_t a = SplitMix64(x);
    const uint64_t b = SplitMix64(x);
    s_[0] = static_cast<uint32_t>(a);
    s_[1] = static_cast<uint32_t>(a >> 32);
    s_[2] = static_cast<uint32_t>(b);
    s_[3] = static_cast<uint32_t>(b >> 32);
    // The all-zero state would only ever give zeros.
    if ((s_[0] | s_[1] | s_[2] | s_[3]) == 0) s_[0] = 1;
}

void Random::SetState(const State& state) {
    std::copy(std::begin(state.s), std::end(state.s), s_);
    // Because of this guard, an all-zero state reads back with s[0] = 1.
    if ((s_[0] | s_[1] | s_[2] | s_[3]) == 0) s_[0] = 1;
}

uint32_t Random::NextUInt() {
    const uint32_t result = Rotl(s_[1] * 5, 7) * 9;
    // Must be saved before s_[1] changes below; the order of the xors is part of the generator.
    const uint32_t t = s_[1] << 9;
    s_[2] ^= s_[0];
    s_[3] ^= s_[1];
    s_[1] ^= s_[2];
    s_[0] ^= s_[3];
    s_[2] ^= t;
    s_[3] = Rotl(s_[3], 11);
    return result;
}

float Random::UnitFloat(uint32_t bits) {
    // The 24 bits kept fit a float's significand, so the cast does not round.
    return static_cast<float>(bits >> 8) / 16777215.0f;
}

float Random::RangeAt(float min, float max, float t) {
    // Weighted this way, t = 0 and t = 1 give exactly min and max.
    const float r = min * (1.0f - t) + max * t;
    // Rounding can carry the sum just past an end. The bounds are sorted because min may exceed
    // max.
    return std::clamp(r, std::min(min, max), std::max(min, max));
}

float Random::value() {
    return UnitFloat(NextUInt());
}

float Random::Range(float min, float max) {
    return RangeAt(min, max, value());
}

int Random::Range(int min, int max) {
    // Returns without drawing, so the stream does not advance.
    if (min == max) return min;
    const uint64_t span = min < max ? static_cast<uint64_t>(static_cast<int64_t>(max) - min)
                                    : static_cast<uint64_t>(static_cast<int64_t>(min) - max);
    // The high half of the product scales the draw to 0..span - 1: span = 6 and a draw of
    // 0x80000000 give 3.
    const uint64_t r = (static_cast<uint64_t>(NextUInt()) * span) >> 32;
    return static_cast<int>(min < max ? static_cast<int64_t>(min) + static_cast<int64_t>(r)
                                      : static_cast<int64_t>(min) - static_cast<int64_t>(r));
}

// Retries points from the enclosing cube until one fits, which keeps the spread even but uses a
// varying number of draws.
Vector3 Random::InsideUnitSphere() {
    for (;;) {
        const float x = Range(-1.0f, 1.0f);
        const float y = Range(-1.0f, 1.0f);
        const float z = Range(-1.0f, 1.0f);
        if (x * x + y * y + z * z <= 1.0f) return Vector3(x, y, z);
    }
}

// ---- SeededRandom ----

namespace {
constexpr int kMBig = INT_MAX;
constexpr int kMSeed = 161803398;

// The generator's arithmetic wraps on overflow (large seeds make it overflow), so it is done here in
// 64 bits and wrapped back to 32.
int Wrap(int64_t v) {
    return static_cast<int32_t>(static_cast<uint32_t>(static_cast<uint64_t>(v)));
}
}  // namespace

SeededRandom::SeededRandom(int seed) {
    // The absolute value of INT_MIN does not fit an int. Seeds n and -n give the same sequence.
    const int subtraction = seed == INT_MIN ? INT_MAX : std::abs(seed);
    int mj = Wrap(static_cast<int64_t>(kMSeed) - subtraction);
    seedArray_[55] = mj;
    int mk = 1;
    for (int i = 1; i < 55; ++i) {
        // 21 and 55 share no factor, so this visits slots 1 to 54 once each; slot 0 stays unused.
        const int ii = (21 * i) % 55;
        seedArray_[ii] = mk;
        mk = Wrap(static_cast<int64_t>(mj) - mk);
        if (mk < 0) mk = Wrap(static_cast<int64_t>(mk) + kMBig);
        mj = seedArray_[ii];
    }
    for (int k = 1; k < 5; ++k) {
        for (int i = 1; i < 56; ++i) {
            int& v = seedArray_[i];
            v = Wrap(static_cast<int64_t>(v) - seedArray_[1 + (i + 30) % 55]);
            if (v < 0) v = Wrap(static_cast<int64_t>(v) + kMBig);
        }
    }
    inext_ = 0;
    inextp_ = 21;
}

int SeededRandom::InternalSample() {
    int locINext = inext_;
    int locINextp = inextp_;
    if (++locINext >= 56) locINext = 1;
    if (++locINextp >= 56) locINextp = 1;
    int ret = Wrap(static_cast<int64_t>(seedArray_[locINext]) - seedArray_[locINextp]);
    // Keeps samples below kMBig, so that Sample stays below 1.
    if (ret == kMBig) --ret;
    if (ret < 0) ret = Wrap(static_cast<int64_t>(ret) + kMBig);
    seedArray_[locINext] = ret;
    inext_ = locINext;
    inextp_ = locINextp;
    return ret;
}

double SeededRandom::Sample() {
    return InternalSample() * (1.0 / kMBig);
}

double SeededRandom::SampleForLargeRange() {
    int result = InternalSample();
    // The second draw's parity picks the sign; the shift and division then map the result into [0,
    // 1).
    if (InternalSample() % 2 == 0) result = -result;
    double d = result;
    d += (INT_MAX - 1);
    d /= 2.0 * INT_MAX - 1;
    return d;
}

int SeededRandom::Next() {
    return InternalSample();
}

int SeededRandom::Next(int maxExclusive) {
    if (maxExclusive <= 0) return 0;
    return static_cast<int>(Sample() * maxExclusive);
}

int SeededRandom::Next(int min, int maxExclusive) {
    if (maxExclusive <= min) return min;
    const int64_t range = static_cast<int64_t>(maxExclusive) - min;
    // Wider ranges take the other path, which uses two draws, because one 31-bit sample cannot
    // reach every value.
    if (range <= INT_MAX) return static_cast<int>(Sample() * static_cast<double>(range)) + min;
    return static_cast<int>(static_cast<int64_t>(SampleForLargeRange() * static_cast<double>(range)) + min);
}

double SeededRandom::NextDouble() {
    return Sample();
}

}  // namespace engine
