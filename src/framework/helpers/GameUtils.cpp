/*
 * Turns amounts into short text, multiplies 64-bit amounts by float factors without wrapping,
 * reads hex colours, makes seeded shuffles and evaluates easing curves. The integer Multiply
 * builds on FloorAfterDecimal and TruncToInt64, both GetColor forms end in ReadRgb, and
 * GetEaseCurve finds its curve through GetEasingFunction. Two things outlast a call: the shared
 * ease pointer, which holds the last curve resolved, and Multiply's small per-thread store of
 * factors.
 */
#include "framework/helpers/GameUtils.h"
#include "data/tables/queries/WeightedPick.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <limits>

#include <fmt/format.h>

#include "engine/platform/Debug.h"
#include "engine/values/DeviceClock.h"
#include "engine/values/Format.h"
#include "engine/values/Random.h"

using DLL_Datatables::eAbilityType;

// GetEaseCurve overwrites this with each curve it resolves and falls back on it for a type that
// has none.
EasingFunction GameUtils::ease = nullptr;

namespace {

constexpr float kPi = 3.14159265358979f;
// Slightly under 1 / 255, so a full byte gives about 0.9999978 rather than exactly 1.
constexpr float kColorScale = 0.00392156f;

// Truncation toward zero that saturates instead of overflowing (NaN gives 0).
int64_t TruncToInt64(double v) {
    if (std::isnan(v)) return 0;
    // The literal is 2^63 as a double, one past the largest int64, so equality must saturate too:
    // casting it would be undefined.
    if (v >= 9.2233720368547758e18) return std::numeric_limits<int64_t>::max();
    if (v <= -9.2233720368547758e18) return std::numeric_limits<int64_t>::min();
    return static_cast<int64_t>(v);
}

int64_t SaturateToInt64(__int128 v) {
    if (v > std::numeric_limits<int64_t>::max()) return std::numeric_limits<int64_t>::max();
    if (v < std::numeric_limits<int64_t>::min()) return std::numeric_limits<int64_t>::min();
    return static_cast<int64_t>(v);
}

// Gives 0 to 15 for either letter case, or -1 for any other character.
int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// The hex pair at pos; false when it is missing or not hex.
bool HexPair(std::string_view code, size_t pos, int& out) {
    if (pos + 2 > code.size()) return false;
    const int hi = HexDigit(code[pos]);
    const int lo = HexDigit(code[pos + 1]);
    if (hi < 0 || lo < 0) return false;
    // "1F" gives 1 * 16 + 15 = 31. On failure out is untouched, so the caller's default stands.
    out = hi * 16 + lo;
    return true;
}

// Empty text passes, so callers test the length as well.
bool AllHex(std::string_view code) {
    for (char c : code)
        if (HexDigit(c) < 0) return false;
    return true;
}

// Unreadable pairs read as 0, with one warning for the code.
engine::Color ReadRgb(std::string_view code, float a, bool validShape) {
    int r = 0, g = 0, b = 0;
    // The single & reads all three pairs even when one fails, where && would stop early: "FFZZ10"
    // still gives 255, 0 and 16.
    const bool ok = HexPair(code, 0, r) & HexPair(code, 2, g) & HexPair(code, 4, b);
    // validShape also reports codes whose first three pairs are readable but whose length or tail
    // is wrong, such as seven digits.
    if (!ok || !validShape) engine::Debug::LogWarning("GetColor : bad colour code " + std::string(code));
    return engine::Color(static_cast<float>(r) * kColorScale, static_cast<float>(g) * kColorScale,
                         static_cast<float>(b) * kColorScale, a);
}

}  // namespace

std::string GameUtils::NumberFormat(int64_t number, std::string_view defaultFormat) {
    struct Unit {
        int64_t divisor;
        const char* suffix;
    };
    static constexpr Unit kUnits[] = {
        {1'000'000'000'000'000, "p"},
        {1'000'000'000'000, "t"},
        {1'000'000'000, "g"},
        {1'000'000, "m"},
        {1'000, "k"},
    };
    // Runs from the largest unit down, so the first divisor that fits wins: 1'234'567 takes "m".
    // Amounts below 1'000, negative ones included, match no unit and are printed whole, without
    // defaultFormat.
    for (const Unit& u : kUnits) {
        if (number < u.divisor) continue;
        if (defaultFormat == "F2") {
            // Truncated on the amount itself: on the binary quotient, x * 100 falls just below some
            // round amounts (1150 / 1000 * 100 is 114.99...) and would show a cent low.
            const int64_t hundredths = number / (u.divisor / 100);
            // For 1'050 the divisor is 1'000 / 100 = 10, hundredths is 105 and the text is
            // "1.05k"; without the two-digit padding it would read "1.5k".
            return fmt::format("{}.{:02}{}", hundredths / 100, hundredths % 100, u.suffix);
        }
        const double value = static_cast<double>(number) / static_cast<double>(u.divisor);
        return engine::Format("{0}{1}", engine::FormatNumber(value, defaultFormat), u.suffix);
    }
    return engine::FormatNumber(number, "0");
}

float GameUtils::Multiply(float oriValue, float multiplyValue) {
    // Keeps a zero amount at zero even for an infinite or NaN factor, where the product would be
    // NaN.
    if (oriValue == 0.0f) return 0.0f;
    return oriValue * multiplyValue;
}

// Turns val2 into an integer factor k scaled by 10^powVal, then returns val1 * k / 10^powVal, so
// further decimals of val2 are dropped before it is applied. For 1000, 1.259 and power 2, k is 125
// and the result 1250, not 1259.
int64_t GameUtils::Multiply(int64_t val1, float val2, int32_t powVal) {
    // 10^powVal, stopping at the largest power of ten an int64 holds.
    static constexpr auto kPowers = [] {
        std::array<int64_t, 19> p{};
        int64_t v = 1;
        for (auto& e : p) {
            e = v;
            // The last entry is 10^18; the test skips the multiplication to 10^19, which would
            // overflow.
            if (v <= std::numeric_limits<int64_t>::max() / 10) v *= 10;
        }
        return p;
    }();
    // A negative power counts as 0 and one above 18 as 18, which keeps the index inside the table.
    const auto pw =
        static_cast<size_t>(std::clamp<int32_t>(powVal, 0, static_cast<int32_t>(kPowers.size()) - 1));
    const int64_t d = kPowers[pw];
    // Negative zero compares equal as well, so both zeros leave before the lookup.
    if (val2 == 0.0f) return 0;
    // k depends on val2's bits and the power alone. A hit asks with a few factors over and over (the
    // range factor, often 1, and its enemy's fixed rate), so the last few are kept rather than floored
    // and divided again. Key 0 is +0.0f at power 0, which never reaches here.
    struct Factor {
        uint64_t key = 0;
        int64_t k = 0;
    };
    // One store per thread, so no lock is needed.
    static thread_local std::array<Factor, 4> factors{};
    static thread_local size_t nextFactor = 0;
    // The float's 32 bits sit above the low 8, which hold the power (at most 18), so two different
    // pairs cannot share a key. Comparing bits also lets a NaN factor match itself.
    const uint64_t key = (uint64_t{std::bit_cast<uint32_t>(val2)} << 8) | pw;
    const Factor* hit = nullptr;
    for (const Factor& f : factors)
        if (f.key == key) hit = &f;
    if (!hit) {
        // Slots are reused in turn: a fifth distinct factor replaces the first. This can only cost
        // a recomputation, since k follows from the key alone.
        Factor& f = factors[nextFactor];
        nextFactor = (nextFactor + 1) % factors.size();
        f = {key, TruncToInt64(FloorAfterDecimal(static_cast<double>(val2), d) * static_cast<double>(d))};
        hit = &f;
    }
    const int64_t k = hit->k;
    // The usual product fits 64 bits; the wide one only keeps a large amount times a large factor
    // from wrapping. Both cut toward zero. Two decimals is the usual power: its constant divisor
    // spares the hardware division.
    if (int64_t p; !__builtin_mul_overflow(val1, k, &p)) return pw == 2 ? p / 100 : p / d;
    // Dividing before the clamp keeps results that fit exact: 10^18 with k = 250 overflows 64
    // bits, yet after division by 100 it is 2.5 * 10^18.
    return SaturateToInt64(static_cast<__int128>(val1) * k / d);
}

// decimals is the scale, not a digit count: 100 keeps two places, so 1.259 gives 1.25. The floor
// goes down for negatives too (-1.251 gives -1.26), and a scale of 0 yields NaN.
double GameUtils::FloorAfterDecimal(double number, int64_t decimals) {
    const double scale = static_cast<double>(decimals);
    return std::floor(scale * number) / scale;
}

// The sum is cut toward zero, so 10 + 2.7 gives 12 and -1 + 0.5 gives 0. It is formed in double,
// so amounts beyond 2^53 may lose their lowest digits.
int64_t GameUtils::Plus(int64_t val1, float val2) {
    return TruncToInt64(static_cast<double>(val1) + static_cast<double>(val2));
}

double GameUtils::CalculateLerp(int64_t current, int64_t max) {
    // Tested first, so an empty range gives 0 whatever current is and the division never sees a
    // zero max.
    if (max <= 0) return 0.0;
    if (current >= max || current == std::numeric_limits<int64_t>::max()) return 1.0;
    // 30 of 120 gives 0.25; a current of zero or less falls through to 0, keeping the result
    // within 0 to 1.
    if (current > 0) return static_cast<double>(current) / static_cast<double>(max);
    return 0.0;
}

float GameUtils::GetRandomChance() {
    return DLL_Datatables::RandomChance();
}

std::vector<int32_t> GameUtils::MakeRandomNumbers(int32_t maxValue, int32_t randomSeed) {
    return MakeRandomNumbers(0, maxValue, randomSeed);
}

// Draws from a shrinking pool, so each value from minValue up to maxValue - 1 appears exactly
// once: 3 and 6 give some order of 3, 4, 5. When minValue is not below maxValue the list is empty.
std::vector<int32_t> GameUtils::MakeRandomNumbers(int32_t minValue, int32_t maxValue, int32_t randomSeed) {
    // Seed 0 asks for a clock-based seed made of the low 32 bits of the ticks, so it cannot be
    // used to repeat an order.
    if (randomSeed == 0)
        randomSeed =
            static_cast<int32_t>(static_cast<uint32_t>(static_cast<uint64_t>(engine::DeviceClock::Ticks())));
    engine::SeededRandom rng(randomSeed);
    std::vector<int32_t> pool;
    for (int64_t v = minValue; v < maxValue; ++v) pool.push_back(static_cast<int32_t>(v));
    std::vector<int32_t> result;
    result.reserve(pool.size());
    while (!pool.empty()) {
        const int pos = rng.Next(static_cast<int>(pool.size()));
        result.push_back(pool[pos]);
        // erase keeps the remaining values in order. Filling the gap with the last value would be
        // faster but would change the order a given seed yields.
        pool.erase(pool.begin() + pos);
    }
    return result;
}

// Takes RRGGBB or RRGGBBAA without a leading mark; six digits mean full alpha. "FF000080" is red
// with alpha 128 * kColorScale, about 0.5.
engine::Color GameUtils::GetColor(std::string_view _ColorCode) {
    const bool validShape = (_ColorCode.size() == 6 || _ColorCode.size() == 8) && AllHex(_ColorCode);
    float a = 255.0f * kColorScale;
    int alpha = 0;
    // An unreadable alpha pair leaves the full alpha set above; the warning then comes from
    // validShape.
    if (_ColorCode.size() == 8 && HexPair(_ColorCode, 6, alpha)) a = static_cast<float>(alpha) * kColorScale;
    return ReadRgb(_ColorCode, a, validShape);
}

// Here a is on the 0 to 255 scale. Only the first six characters are read, so an alpha pair in the
// code is ignored in favour of a.
engine::Color GameUtils::GetColor(std::string_view _ColorCode, float a) {
    const bool validShape = _ColorCode.size() >= 6 && AllHex(_ColorCode.substr(0, 6));
    return ReadRgb(_ColorCode, a * kColorScale, validShape);
}

// The listed abilities are scaled from fractions to percent, so 0.25 becomes 25; other values pass
// through unchanged.
float GameUtils::ChangeToDisplayValue(eAbilityType a, float val) {
    switch (a) {
        case eAbilityType::AT_DmgPerRange:
        case eAbilityType::AT_CriDmg:
        case eAbilityType::AT_SuperCriDamage:
        case eAbilityType::AT_DMGReduceRate:
        case eAbilityType::AT_Dodge:
        case eAbilityType::AT_WavePerCoinRate:
        case eAbilityType::AT_KillPerCoinRate:
            // The zero test also turns -0.0f into plain 0.
            return val == 0.0f ? 0.0f : val * 100.0f;
        default:
            return val;
    }
}

// The returned curves share one signature, (start, end, value). A value outside the cases gives
// null, which callers must test.
EasingFunction GameUtils::GetEasingFunction(EaseType type) {
    switch (type) {
        case EaseType::easeInQuad:
            return &easeInQuad;
        case EaseType::easeOutQuad:
            return &easeOutQuad;
        case EaseType::easeInOutQuad:
            return &easeInOutQuad;
        case EaseType::easeInCubic:
            return &easeInCubic;
        case EaseType::easeOutCubic:
            return &easeOutCubic;
        case EaseType::easeInOutCubic:
            return &easeInOutCubic;
        case EaseType::easeInQuart:
            return &easeInQuart;
        case EaseType::easeOutQuart:
            return &easeOutQuart;
        case EaseType::easeInOutQuart:
            return &easeInOutQuart;
        case EaseType::easeInQuint:
            return &easeInQuint;
        case EaseType::easeOutQuint:
            return &easeOutQuint;
        case EaseType::easeInOutQuint:
            return &easeInOutQuint;
        case EaseType::easeInSine:
            return &easeInSine;
        case EaseType::easeOutSine:
            return &easeOutSine;
        case EaseType::easeInOutSine:
            return &easeInOutSine;
        case EaseType::easeInExpo:
            return &easeInExpo;
        case EaseType::easeOutExpo:
            return &easeOutExpo;
        case EaseType::easeInOutExpo:
            return &easeInOutExpo;
        case EaseType::easeInCirc:
            return &easeInCirc;
        case EaseType::easeOutCirc:
            return &easeOutCirc;
        case EaseType::easeInOutCirc:
            return &easeInOutCirc;
        case EaseType::linear:
            return &linear;
        case EaseType::spring:
            return &spring;
        case EaseType::easeInBounce:
            return &easeInBounce;
        case EaseType::easeOutBounce:
            return &easeOutBounce;
        case EaseType::easeInOutBounce:
            return &easeInOutBounce;
        case EaseType::easeInBack:
            return &easeInBack;
        case EaseType::easeOutBack:
            return &easeOutBack;
        case EaseType::easeInOutBack:
            return &easeInOutBack;
        case EaseType::easeInElastic:
            return &easeInElastic;
        case EaseType::easeOutElastic:
            return &easeOutElastic;
        case EaseType::easeInOutElastic:
            return &easeInOutElastic;
        // For this curve the second argument is a swing size, not an end value.
        case EaseType::punch:
            return &punch;
    }
    return nullptr;
}

engine::Vector3 GameUtils::GetEaseCurve(engine::Vector3 _StartPosition, engine::Vector3 _EndPosition,
                                        float _Value, EaseType _EaseType) {
    // A type without a curve keeps the previous one, so the result then depends on earlier calls.
    if (EasingFunction f = GetEasingFunction(_EaseType)) ease = f;
    // No curve has been resolved yet, so the position stays at the start.
    if (!ease) return _StartPosition;
    return engine::Vector3(ease(_StartPosition.x, _EndPosition.x, _Value),
                           ease(_StartPosition.y, _EndPosition.y, _Value),
                           ease(_StartPosition.z, _EndPosition.z, _Value));
}

std::string GameUtils::GetSystemLanguageToCountryCode(engine::SystemLanguage deviceLanguage) {
    // In the order of the device's language list.
    static constexpr const char* kCodes[42] = {
        "ZA", "SA", "US", "BY", "BJ", "ES", "CN", "HK", "DK", "BE", "US", "EE", "FU", "FI",
        "FR", "DE", "JR", "IL", "HU", "IS", "ID", "IT", "JP", "KR", "LV", "LT", "NO", "PL",
        "PT", "RO", "RU", "SP", "SK", "SI", "ES", "SE", "TH", "TR", "UA", "ZZ", "CN", "CN",
    };
    // The enum's number is the position in kCodes, so inserting or removing an entry shifts the
    // code of every later language. Numbers outside 0 to 41 give "US".
    const int32_t i = engine::EnumValue(deviceLanguage);
    return i >= 0 && i < 42 ? kCodes[i] : "US";
}

bool GameUtils::CheckIsGDPRCountryCode(std::string_view) {
    return false;
}
bool GameUtils::CheckIsCCPACountryCode(std::string_view) {
    return false;
}
bool GameUtils::CheckAgreedGDPR() {
    return true;
}
bool GameUtils::CheckAgreedCCPA() {
    return true;
}
bool GameUtils::CheckNuvTermsAgree() {
    return true;
}

// Removes any bracketed text, not just known tags: "[b]Hi[/b]" becomes "Hi". An opening bracket
// with no closing one after it stays. Each pass erases at least two characters, so the loop ends.
std::string GameUtils::RemoveBBCodeTag(std::string text) {
    for (;;) {
        const size_t open = text.find('[');
        if (open == std::string::npos) break;
        const size_t close = text.find(']', open);
        if (close == std::string::npos) break;
        text.erase(open, close - open + 1);
    }
    return text;
}

// ---- easing ----

float GameUtils::linear(float start, float end, float value) {
    // value is clamped here and in spring, while most other curves run on past their ends.
    const float t = engine::Mathf::Clamp01(value);
    return start + (end - start) * t;
}

float GameUtils::spring(float start, float end, float value) {
    // The clamp is needed for more than range: above 1 the base of the power below would be
    // negative, and a negative base with exponent 2.2 gives NaN.
    value = engine::Mathf::Clamp01(value);
    value = (std::sin(value * kPi * (0.2f + 2.5f * value * value * value)) * std::pow(1.0f - value, 2.2f) +
             value) *
            (1.0f + (1.2f * (1.0f - value)));
    return start + (end - start) * value;
}

float GameUtils::easeInQuad(float start, float end, float value) {
    // From here end holds the distance to cover, a pattern the other ease curves repeat. From 0 to
    // 10, a value of 0.5 gives 2.5.
    end -= start;
    return end * value * value + start;
}

float GameUtils::easeOutQuad(float start, float end, float value) {
    end -= start;
    // Rises fast and then slows: from 0 to 10, a value of 0.5 gives 7.5.
    return -end * value * (value - 2.0f) + start;
}

float GameUtils::easeInOutQuad(float start, float end, float value) {
    // Doubling value splits the curve in two: below 1 it is the ease-in over half the distance,
    // above 1 the ease-out over the rest. Both forms give end / 2 at 1, so there is no jump.
    value /= 0.5f;
    end -= start;
    if (value < 1.0f) return end / 2.0f * value * value + start;
    value -= 1.0f;
    return -end / 2.0f * (value * (value - 2.0f) - 1.0f) + start;
}

float GameUtils::easeInCubic(float start, float end, float value) {
    end -= start;
    return end * value * value * value + start;
}

float GameUtils::easeOutCubic(float start, float end, float value) {
    // Shifted to run from -1 to 0, the cube does the same, and adding 1 turns that into 0 to 1.
    value -= 1.0f;
    end -= start;
    return end * (value * value * value + 1.0f) + start;
}

float GameUtils::easeInOutCubic(float start, float end, float value) {
    value /= 0.5f;
    end -= start;
    if (value < 1.0f) return end / 2.0f * value * value * value + start;
    // The second half, 1 to 2, becomes -1 to 0; at -1 the bracket is 1, which meets the first half
    // at end / 2.
    value -= 2.0f;
    return end / 2.0f * (value * value * value + 2.0f) + start;
}

float GameUtils::easeInQuart(float start, float end, float value) {
    end -= start;
    return end * value * value * value * value + start;
}

float GameUtils::easeOutQuart(float start, float end, float value) {
    value -= 1.0f;
    end -= start;
    // An even power loses the sign of the shifted value, so it falls from 1 to 0; the leading
    // minus turns that into a rise.
    return -end * (value * value * value * value - 1.0f) + start;
}

float GameUtils::easeInOutQuart(float start, float end, float value) {
    value /= 0.5f;
    end -= start;
    if (value < 1.0f) return end / 2.0f * value * value * value * value + start;
    value -= 2.0f;
    // At the join value is -1 and the bracket is 1 - 2 = -1, so the minus gives end / 2.
    return -end / 2.0f * (value * value * value * value - 2.0f) + start;
}

float GameUtils::easeInQuint(float start, float end, float value) {
    end -= start;
    return end * value * value * value * value * value + start;
}

float GameUtils::easeOutQuint(float start, float end, float value) {
    value -= 1.0f;
    end -= start;
    // The fifth power keeps its sign, so this takes the cubic's form and not the negated quartic
    // one.
    return end * (value * value * value * value * value + 1.0f) + start;
}

float GameUtils::easeInOutQuint(float start, float end, float value) {
    value /= 0.5f;
    end -= start;
    if (value < 1.0f) return end / 2.0f * value * value * value * value * value + start;
    value -= 2.0f;
    return end / 2.0f * (value * value * value * value * value + 2.0f) + start;
}

float GameUtils::easeInSine(float start, float end, float value) {
    end -= start;
    // The cosine falls from 1 to 0, so the sum grows from start to the full distance; from 0 to
    // 10, halfway gives about 2.93.
    return -end * std::cos(value * (kPi / 2.0f)) + end + start;
}

float GameUtils::easeOutSine(float start, float end, float value) {
    end -= start;
    return end * std::sin(value * (kPi / 2.0f)) + start;
}

float GameUtils::easeInOutSine(float start, float end, float value) {
    end -= start;
    // The cosine runs from 1 to -1, so the bracket goes from 0 to -2 and the half distance scales
    // it back.
    return -end / 2.0f * (std::cos(kPi * value) - 1.0f) + start;
}

float GameUtils::easeInExpo(float start, float end, float value) {
    end -= start;
    // At 0 this gives 2^-10 of the distance, about 0.001, rather than exactly start.
    return end * std::pow(2.0f, 10.0f * (value - 1.0f)) + start;
}

float GameUtils::easeOutExpo(float start, float end, float value) {
    end -= start;
    // The mirror case: at 1 it stops 2^-10 of the distance short of the end.
    return end * (-std::pow(2.0f, -10.0f * value) + 1.0f) + start;
}

float GameUtils::easeInOutExpo(float start, float end, float value) {
    value /= 0.5f;
    end -= start;
    if (value < 1.0f) return end / 2.0f * std::pow(2.0f, 10.0f * (value - 1.0f)) + start;
    value -= 1.0f;
    return end / 2.0f * (-std::pow(2.0f, -10.0f * value) + 2.0f) + start;
}

float GameUtils::easeInCirc(float start, float end, float value) {
    end -= start;
    // value must stay within -1 to 1, or the root is NaN. For 0.6 the root is 0.8, which gives 0.2
    // of the distance.
    return -end * (std::sqrt(1.0f - value * value) - 1.0f) + start;
}

float GameUtils::easeOutCirc(float start, float end, float value) {
    value -= 1.0f;
    end -= start;
    return end * std::sqrt(1.0f - value * value) + start;
}

float GameUtils::easeInOutCirc(float start, float end, float value) {
    value /= 0.5f;
    end -= start;
    if (value < 1.0f) return -end / 2.0f * (std::sqrt(1.0f - value * value) - 1.0f) + start;
    // At the join value becomes -1 and the root 0, leaving end / 2 as in the first half.
    value -= 2.0f;
    return end / 2.0f * (std::sqrt(1.0f - value * value) + 1.0f) + start;
}

// Four parabolas that touch the full distance where they meet. 7.5625 is 2.75 squared, so the
// first reaches it at 1 / 2.75; the later ones dip to 0.75, 0.9375 and 0.984375 of it.
float GameUtils::easeOutBounce(float start, float end, float value) {
    end -= start;
    if (value < (1.0f / 2.75f)) return end * (7.5625f * value * value) + start;
    if (value < (2.0f / 2.75f)) {
        // Centres the arc on its lowest point: at 0.5 the shifted value is about -0.045 and the
        // result about 0.766 of the distance.
        value -= (1.5f / 2.75f);
        return end * (7.5625f * value * value + 0.75f) + start;
    }
    if (value < (2.5f / 2.75f)) {
        value -= (2.25f / 2.75f);
        return end * (7.5625f * value * value + 0.9375f) + start;
    }
    value -= (2.625f / 2.75f);
    return end * (7.5625f * value * value + 0.984375f) + start;
}

float GameUtils::easeInBounce(float start, float end, float value) {
    end -= start;
    // The ease-out bounce played backwards. It gets 0 as its start because end is already a
    // distance; start is added once, here.
    return end - easeOutBounce(0.0f, end, 1.0f - value) + start;
}

float GameUtils::easeInOutBounce(float start, float end, float value) {
    end -= start;
    // Each half runs one bounce at double speed and half size, and both give half the distance at
    // 0.5.
    if (value < 0.5f) return easeInBounce(0.0f, end, value * 2.0f) * 0.5f + start;
    return easeOutBounce(0.0f, end, value * 2.0f - 1.0f) * 0.5f + end * 0.5f + start;
}

float GameUtils::easeInBack(float start, float end, float value) {
    end -= start;
    const float s = 1.70158f;
    // The s term pulls back first: near value 0.42 the curve is about 10% of the distance behind
    // start.
    return end * value * value * ((s + 1.0f) * value - s) + start;
}

float GameUtils::easeOutBack(float start, float end, float value) {
    const float s = 1.70158f;
    end -= start;
    value -= 1.0f;
    // The mirror image: it passes the end by about 10% near value 0.58 and then settles back.
    return end * (value * value * ((s + 1.0f) * value + s) + 1.0f) + start;
}

float GameUtils::easeInOutBack(float start, float end, float value) {
    // Each half covers only half the distance, so a larger s is needed to keep the pull-back near
    // 10% of the whole.
    const float s = 1.70158f * 1.525f;
    end -= start;
    value /= 0.5f;
    if (value < 1.0f) return end / 2.0f * (value * value * ((s + 1.0f) * value - s)) + start;
    value -= 2.0f;
    return end / 2.0f * (value * value * ((s + 1.0f) * value + s) + 2.0f) + start;
}

namespace {
constexpr float kElasticPeriod = 0.3f;
// A quarter period puts the sine at -1 where the power term is 1, so the elastic curves meet their
// end or midpoint exactly there.
constexpr float kElasticShift = kElasticPeriod / 4.0f;
}  // namespace

float GameUtils::easeInElastic(float start, float end, float value) {
    end -= start;
    // The end values are returned directly because the formula leaves a remainder of up to 2^-10
    // of the distance at 0.
    if (value == 0.0f) return start;
    if (value == 1.0f) return start + end;
    value -= 1.0f;
    return -(end * std::pow(2.0f, 10.0f * value) *
             std::sin((value - kElasticShift) * (2.0f * kPi) / kElasticPeriod)) +
           start;
}

float GameUtils::easeOutElastic(float start, float end, float value) {
    end -= start;
    if (value == 0.0f) return start;
    if (value == 1.0f) return start + end;
    // The swing starts at the full distance below the end and shrinks by half for each 0.1 of
    // value.
    return end * std::pow(2.0f, -10.0f * value) *
               std::sin((value - kElasticShift) * (2.0f * kPi) / kElasticPeriod) +
           end + start;
}

float GameUtils::easeInOutElastic(float start, float end, float value) {
    end -= start;
    if (value == 0.0f) return start;
    value /= 0.5f;
    // value is already doubled, so 2 is the end of the run.
    if (value == 2.0f) return start + end;
    if (value < 1.0f) {
        value -= 1.0f;
        return -0.5f * (end * std::pow(2.0f, 10.0f * value) *
                        std::sin((value - kElasticShift) * (2.0f * kPi) / kElasticPeriod)) +
               start;
    }
    value -= 1.0f;
    // At the join the swing is -end / 2, giving the midpoint, as the first half does.
    return end * std::pow(2.0f, -10.0f * value) *
               std::sin((value - kElasticShift) * (2.0f * kPi) / kElasticPeriod) * 0.5f +
           end + start;
}

// Swings around start and dies away instead of travelling to a target. With amplitude 10, value
// 0.075 is the sine's first peak and adds about 5.95; both ends return start itself.
float GameUtils::punch(float start, float amplitude, float value) {
    if (value == 0.0f || value == 1.0f) return start;
    return amplitude * std::pow(2.0f, -10.0f * value) * std::sin(value * (2.0f * kPi) / kElasticPeriod) +
           start;
}
