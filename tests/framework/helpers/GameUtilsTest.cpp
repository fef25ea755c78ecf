/*
 * Pins the exact results of the stateless helpers in GameUtils (number texts, fixed-point
 * products, colors, easing curves, tag removal, country codes) and of the few that depend on
 * state. Most tests are tables of input and wanted output, with rows at the rounding, overflow and
 * fallback edges. The state to watch is the last chosen easing function, the device clock used as
 * a seed, and the gameplay random generator, so those tests set it up themselves before relying on
 * it.
 */
#include "framework/helpers/GameUtils.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include <fmt/format.h>

#include "engine/platform/Debug.h"
#include "engine/values/DeviceClock.h"
#include "engine/values/Random.h"

namespace {

using DLL_Datatables::eAbilityType;

// Amounts under 1000, negative ones included, are printed whole without a suffix. Above that the
// largest fitting unit is used, and "p" is the last one, so the largest int64 reads 9223.37p. "F2"
// cuts where "F1" rounds: 1999 gives 1.99k and 2.0k.
TEST(GameUtils, NumberFormat) {
    struct Case {
        int64_t number;
        const char* format;
        const char* want;
    };
    const Case cases[] = {
        {999, "F2", "999"},
        {0, "F2", "0"},
        {-5000, "F2", "-5000"},
        {1000, "F2", "1.00k"},
        {1999, "F2", "1.99k"},  // truncated
        {1999, "F1", "2.0k"},   // rounded
        {999999, "F2", "999.99k"},
        {1000000, "F2", "1.00m"},
        {2500000, "F2", "2.50m"},
        {1050, "F1", "1.1k"},
        {5000000000, "F1", "5.0g"},
        {1234567890123, "F2", "1.23t"},
        {1000000000000000, "F2", "1.00p"},
        {std::numeric_limits<int64_t>::max(), "F2", "9223.37p"},
        {12345, "N0", "12k"},
        // round amounts whose binary quotient lies just below them
        {1150, "F2", "1.15k"},
        {1150000, "F2", "1.15m"},
        {2300, "F2", "2.30k"},
        {4350, "F2", "4.35k"},
        {1150000000000000, "F2", "1.15p"},
    };
    for (const Case& c : cases) EXPECT_EQ(GameUtils::NumberFormat(c.number, c.format), c.want) << c.number;
}

// Every amount of whole hundredths of a unit shows those hundredths, and so does the amount one below
// the next hundredth: "F2" truncates, and never lands a cent low.
TEST(GameUtils, NumberFormatF2TruncatesEveryRoundAmountExactly) {
    struct Unit {
        int64_t divisor;
        const char* suffix;
        // Steps above 1 thin out the larger units to keep the run short.
        int64_t stride;  // hundredths between checked amounts
    };
    const Unit units[] = {{1'000, "k", 1},
                          {1'000'000, "m", 1},
                          {1'000'000'000, "g", 7},
                          {1'000'000'000'000, "t", 7},
                          {1'000'000'000'000'000, "p", 3}};
    int wrong = 0;
    for (const Unit& u : units) {
        const int64_t cent = u.divisor / 100;
        // 99999 hundredths is 999.99, the last text before the next unit. For "p" the limit is the
        // int64 range: 922336 still leaves room for the cent - 1 added below, while 922337 would
        // overflow with it.
        const int64_t last = u.divisor == 1'000'000'000'000'000 ? 922'336 : 99'999;
        // Starts at 100 hundredths, which is 1.00 of the unit. The error count is shared by all
        // units, so after about ten failures the rest is skipped.
        for (int64_t h = 100; h <= last && wrong < 10; h += u.stride) {
            const std::string want = fmt::format("{}.{:02}{}", h / 100, h % 100, u.suffix);
            // Both ends of one hundredth must read alike: for h = 115 in "k" these are 1150 and
            // 1159, both 1.15k.
            for (int64_t number : {h * cent, h * cent + cent - 1}) {
                const std::string got = GameUtils::NumberFormat(number, "F2");
                if (got != want) {
                    ADD_FAILURE() << number << " gives " << got << ", want " << want;
                    ++wrong;
                }
            }
        }
    }
}

// val1 x val2 at powVal decimals gives want.
struct FixedPointCase {
    int64_t val1;
    float val2;
    // Decimals of the factor that are kept; the factor becomes a whole number k over d, with d =
    // 10^powVal.
    int32_t powVal;
    int64_t want;
};

// The result is val1 * k / d in whole numbers. 1.15f at two decimals acts as 113/100, so 1000
// gives 1130. The quotient is cut toward zero: 7 x 1.5 is 1050/100, which gives 10, and -7 gives
// -10. Only a quotient that does not fit an int64 saturates; a product too wide for 64 bits whose
// quotient fits stays exact, as with 92233720368547759 x 1.
TEST(GameUtils, FixedPointMultiply) {
    using Case = FixedPointCase;
    const Case cases[] = {
        {1000, 1.15f, 2, 1130},  // k comes out one below the decimal digits
        {1000, 1.5f, 2, 1500},
        {1000, 0.3f, 2, 300},
        {1000, 0.0f, 2, 0},
        {1000, 2.0f, 0, 2000},
        {1000, 1.99f, 0, 1000},   // no decimals kept
        {1000, 1.99f, -3, 1000},  // d is 1 for powVal <= 0
        {-1000, 1.5f, 2, -1500},
        {7, 1.5f, 2, 10},  // the division truncates toward zero
        {-7, 1.5f, 2, -10},
        {123456789, 2.5f, 3, 308641972},
        // a product past 64 bits saturates instead of wrapping
        {4'000'000'000'000'000'000, 3.0f, 2, std::numeric_limits<int64_t>::max()},
        // either side of a product that fills 64 bits: the result is the exact quotient both ways
        {92'233'720'368'547'758, 1.0f, 2, 92'233'720'368'547'758},
        {92'233'720'368'547'759, 1.0f, 2, 92'233'720'368'547'759},
        {std::numeric_limits<int64_t>::max(), 1.0f, 2, std::numeric_limits<int64_t>::max()},
        {std::numeric_limits<int64_t>::min(), 1.0f, 2, std::numeric_limits<int64_t>::min()},
        {std::numeric_limits<int64_t>::min(), -1.0f, 2, std::numeric_limits<int64_t>::max()},
        // d stops at 10^18, the largest power of ten an int64 holds
        {6, 1.5f, 25, 9},
        {7, 1.5f, 25, 10},
        {-7, 1.5f, 18, -10},
    };
    for (const Case& c : cases)
        EXPECT_EQ(GameUtils::Multiply(c.val1, c.val2, c.powVal), c.want) << c.val1 << " x " << c.val2;

    // In plain float arithmetic zero times infinity or NaN is NaN; this overload answers 0
    // instead.
    EXPECT_EQ(GameUtils::Multiply(0.0f, std::numeric_limits<float>::infinity()), 0.0f);
    EXPECT_EQ(GameUtils::Multiply(0.0f, std::numeric_limits<float>::quiet_NaN()), 0.0f);
    EXPECT_EQ(GameUtils::Multiply(2.5f, 3.0f), 7.5f);
    // The second argument is the scale, 100 for two decimals. This one floors toward minus
    // infinity, so -1.231 becomes -1.24, unlike the fixed-point Multiply, which cuts toward zero.
    EXPECT_DOUBLE_EQ(GameUtils::FloorAfterDecimal(1.239, 100), 1.23);
    EXPECT_DOUBLE_EQ(GameUtils::FloorAfterDecimal(-1.231, 100), -1.24);
}

// The factor's fixed-point form is kept for the few factors asked last: more factors than are kept,
// the same factor at other powers and any order of asking all give the answers of a first asking.
TEST(GameUtils, FixedPointMultiplyAnswersTheSameWhateverWasAskedBefore) {
    using Case = FixedPointCase;
    // 1.15f comes at powers 2, 0, 3 and -1 with different results (1130, 1000, 1149, 1000), so a
    // kept form must be matched by power as well as by factor. NaN never compares equal to itself,
    // so it also tests a factor that a plain comparison cannot find again.
    const Case cases[] = {
        {1000, 1.15f, 2, 1130},
        {1000, 1.15f, 0, 1000},
        {1000, 1.15f, 3, 1149},
        {-7, 1.15f, 3, -8},
        {1000, 0.29f, 2, 280},
        {-7, 0.7f, 2, -4},
        {1000, 1.0f, 2, 1000},
        {-7, 2.5f, 3, -17},
        {1000, 0.57f, 2, 560},
        {1000, 1.13f, 1, 1100},
        {1000, -0.0f, 2, 0},
        {1000, 1.15f, -1, 1000},
        {1000, std::numeric_limits<float>::quiet_NaN(), 2, 0},
    };
    const size_t n = std::size(cases);
    // The later passes start with whatever the earlier ones left behind, so a stale entry would
    // show as a wrong product.
    for (int pass = 0; pass < 3; ++pass) {
        for (size_t i = 0; i < n; ++i) {
            // forward, backward, then each case twice in a row after its neighbour
            const Case& c = cases[pass == 1 ? n - 1 - i : i];
            EXPECT_EQ(GameUtils::Multiply(c.val1, c.val2, c.powVal), c.want)
                << "pass " << pass << ": " << c.val1 << " x " << c.val2 << " at " << c.powVal;
            // Asks again at once, when this factor is the one asked last.
            if (pass == 2) {
                EXPECT_EQ(GameUtils::Multiply(c.val1, c.val2, c.powVal), c.want);
            }
        }
    }
}

// The fraction is dropped from the sum: 10 + 2.9 is 12 and 10 - 12.5 is -2. 100000001 has no exact
// float, so adding in float would already change it. A sum beyond the int64 range stops at the
// limit.
TEST(GameUtils, PlusAndLerp) {
    EXPECT_EQ(GameUtils::Plus(10, 2.9f), 12);
    EXPECT_EQ(GameUtils::Plus(10, -12.5f), -2);
    EXPECT_EQ(GameUtils::Plus(100000001, 0.5f), 100000001);  // no loss to float precision
    EXPECT_EQ(GameUtils::Plus(std::numeric_limits<int64_t>::max(), 1e30f),
              std::numeric_limits<int64_t>::max());

    struct Case {
        int64_t current, max;
        double want;
    };
    // A maximum of zero or less gives 0 whatever the current value is, which also avoids dividing
    // by zero. Otherwise the ratio is held between 0 and 1: 7 of 5 gives 1, -3 of 10 gives 0.
    const Case cases[] = {
        {5, 0, 0.0},
        {7, 5, 1.0},
        {-3, 10, 0.0},
        {0, 10, 0.0},
        {5, 10, 0.5},
        {1, 3, 1.0 / 3.0},
        {10, 10, 1.0},
        {std::numeric_limits<int64_t>::max(), -1, 0.0},
        {std::numeric_limits<int64_t>::max(), std::numeric_limits<int64_t>::max(), 1.0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(GameUtils::CalculateLerp(c.current, c.max), c.want) << c.current << "/" << c.max;
}

TEST(GameUtils, ColorsFromHexCodes) {
    // Slightly less than 1/255, so a full channel comes out as 0.9999978 and not 1. Comparing a
    // converted color with exactly 1.0f would fail.
    const float scale = 0.00392156f;
    const engine::Color red = GameUtils::GetColor("FF0000");
    EXPECT_EQ(red.r, 255 * scale);
    EXPECT_EQ(red.g, 0.0f);
    EXPECT_EQ(red.a, 255 * scale);
    EXPECT_NEAR(red.a, 0.9999978f, 1e-7f);
    EXPECT_LT(red.a, 1.0f);

    // Eight digits carry their own alpha in the last pair, 0x80 = 128 here; with six digits alpha
    // defaults to 255. Lower-case digits are read too.
    const engine::Color half = GameUtils::GetColor("ff000080");
    EXPECT_EQ(half.a, 128 * scale);
    EXPECT_EQ(half.r, 255 * scale);

    // The separate alpha argument is on the 0 to 255 scale, like the hex pairs.
    const engine::Color withAlpha = GameUtils::GetColor("00FF10", 128.0f);
    EXPECT_EQ(withAlpha.g, 255 * scale);
    EXPECT_EQ(withAlpha.b, 16 * scale);
    EXPECT_EQ(withAlpha.a, 128.0f * scale);

    engine::LogCapture log;
    // Six characters, so it splits into "#F", "F0" and "00": the first pair cannot be read, and
    // the second gives 240. The whole code costs one warning.
    const engine::Color bad = GameUtils::GetColor("#FF000");
    EXPECT_EQ(log.Count(engine::LogLevel::Warning), 1);
    EXPECT_EQ(bad.r, 0.0f);  // an unreadable pair reads as 0, the others as written
    EXPECT_EQ(bad.g, 240 * scale);
    GameUtils::GetColor("123456");
    EXPECT_EQ(log.Count(engine::LogLevel::Warning), 1);
}

TEST(GameUtils, DisplayValueScalesRateStatsOnly) {
    const eAbilityType scaled[] = {eAbilityType::AT_DmgPerRange,    eAbilityType::AT_CriDmg,
                                   eAbilityType::AT_SuperCriDamage, eAbilityType::AT_DMGReduceRate,
                                   eAbilityType::AT_Dodge,          eAbilityType::AT_WavePerCoinRate,
                                   eAbilityType::AT_KillPerCoinRate};
    // Walks the whole enum, so an ability that gets scaled without being added to the list above
    // fails here by name.
    for (const auto& e : engine::EnumEntries<eAbilityType>()) {
        const bool isScaled = std::find(std::begin(scaled), std::end(scaled), e.value) != std::end(scaled);
        EXPECT_EQ(GameUtils::ChangeToDisplayValue(e.value, 0.25f), isScaled ? 25.0f : 0.25f) << e.name;
        EXPECT_EQ(GameUtils::ChangeToDisplayValue(e.value, 0.0f), 0.0f) << e.name;
    }
}

TEST(GameUtils, EasingEndPoints) {
    for (const auto& e : engine::EnumEntries<EaseType>()) {
        const EasingFunction f = GameUtils::GetEasingFunction(e.value);
        ASSERT_NE(f, nullptr) << e.name;
        // Punch swings out and comes back, so it ends at its start value instead of the end value.
        const bool isPunch = e.value == EaseType::punch;
        // The exponential curves stop 2^-10 of the way short of their ends.
        const bool isExpo = e.name.find("Expo") != std::string_view::npos;
        // 2^-10 is about 0.00098, just inside 1e-3 for a span of 1. The checks from 2 to 5 cover a
        // span of 3 and so allow three times as much.
        const float tol = isExpo ? 1e-3f : 1e-6f;
        EXPECT_NEAR(f(2.0f, 5.0f, 0.0f), 2.0f, 3 * tol) << e.name;
        EXPECT_NEAR(f(2.0f, 5.0f, 1.0f), isPunch ? 2.0f : 5.0f, 3 * tol) << e.name;
        EXPECT_NEAR(f(0.0f, 1.0f, 1.0f), isPunch ? 0.0f : 1.0f, tol) << e.name;
    }
    EXPECT_FLOAT_EQ(GameUtils::easeOutBounce(0.0f, 1.0f, 1.0f), 1.0f);
    EXPECT_FLOAT_EQ(GameUtils::easeOutExpo(0.0f, 1.0f, 1.0f), 1.0f - 1.0f / 1024.0f);
    EXPECT_EQ(GameUtils::easeInElastic(3.0f, 7.0f, 1.0f), 7.0f);
    EXPECT_EQ(GameUtils::easeInOutElastic(3.0f, 7.0f, 0.0f), 3.0f);
    // A value outside the enum gives null, so callers have to test the function before calling it.
    EXPECT_EQ(GameUtils::GetEasingFunction(static_cast<EaseType>(33)), nullptr);

    struct Mid {
        EasingFunction f;
        float want;
    };
    // Values halfway from 0 to 10: the quadratic start gives 10 * 0.5^2 = 2.5, the cubic one 10 *
    // 0.5^3 = 1.25, and the symmetric curves pass through 5.
    const Mid mids[] = {
        {&GameUtils::linear, 5.0f},        {&GameUtils::easeInQuad, 2.5f},
        {&GameUtils::easeOutQuad, 7.5f},   {&GameUtils::easeInOutQuad, 5.0f},
        {&GameUtils::easeInCubic, 1.25f},  {&GameUtils::easeInOutCubic, 5.0f},
        {&GameUtils::easeInOutSine, 5.0f}, {&GameUtils::easeInOutExpo, 5.0f},
        {&GameUtils::easeInOutCirc, 5.0f},
    };
    for (const Mid& m : mids) EXPECT_NEAR(m.f(0.0f, 10.0f, 0.5f), m.want, 1e-5f);
    EXPECT_EQ(GameUtils::linear(0.0f, 10.0f, 2.0f), 10.0f);      // clamped
    EXPECT_EQ(GameUtils::easeInQuad(0.0f, 10.0f, 2.0f), 40.0f);  // not clamped
    // Here the second argument is a swing size, not an end value: the start 1 plus 2, damped by
    // 2^(-10 * 0.075).
    EXPECT_NEAR(GameUtils::punch(1.0f, 2.0f, 0.075f), 1.0f + 2.0f * std::pow(2.0f, -0.75f), 1e-5f);
}

TEST(GameUtils, EaseCurveKeepsTheLastChosenFunction) {
    // The chosen function is static and outlives a call, so it is cleared to make the "nothing
    // chosen" case independent of tests run earlier.
    GameUtils::ease = nullptr;
    const engine::Vector3 a(0.0f, 10.0f, -4.0f), b(10.0f, 20.0f, 4.0f);
    const engine::Vector3 none = GameUtils::GetEaseCurve(a, b, 0.5f, static_cast<EaseType>(99));
    EXPECT_EQ(none.x, 0.0f);  // nothing chosen yet: the start comes back
    EXPECT_EQ(GameUtils::ease, nullptr);

    // Each axis is eased on its own with a factor of 0.25: y is 10 + 10 * 0.25 = 12.5 and z is -4
    // + 8 * 0.25 = -2.
    const engine::Vector3 q = GameUtils::GetEaseCurve(a, b, 0.5f, EaseType::easeInQuad);
    EXPECT_EQ(GameUtils::ease, &GameUtils::easeInQuad);
    EXPECT_FLOAT_EQ(q.x, 2.5f);
    EXPECT_FLOAT_EQ(q.y, 12.5f);
    EXPECT_FLOAT_EQ(q.z, -2.0f);

    // An unknown type leaves the stored function alone, so the curve is still the quadratic one
    // from the call before.
    const engine::Vector3 kept = GameUtils::GetEaseCurve(a, b, 0.5f, static_cast<EaseType>(-1));
    EXPECT_EQ(GameUtils::ease, &GameUtils::easeInQuad);
    EXPECT_FLOAT_EQ(kept.x, 2.5f);
    GameUtils::GetEaseCurve(a, b, 0.5f, EaseType::linear);
    EXPECT_EQ(GameUtils::ease, &GameUtils::linear);
}

TEST(GameUtils, RandomPermutationAndChance) {
    const bool wasFake = engine::DeviceClock::IsFake();
    const engine::DateTime saved = engine::DeviceClock::Now();
    // A seed of 0 takes the clock, so the clock is frozen to let the same seed be computed again
    // below.
    engine::DeviceClock::SetFake(engine::DateTime::Local(2026, 12, 18, 2, 3, 4, 9 * 60));

    std::vector<int32_t> four = GameUtils::MakeRandomNumbers(4, 0);
    ASSERT_EQ(four.size(), 4u);
    std::vector<int32_t> sorted = four;
    std::sort(sorted.begin(), sorted.end());
    EXPECT_EQ(sorted, (std::vector<int32_t>{0, 1, 2, 3}));
    // Seed 0 means the clock's tick count truncated to 32 bits.
    const auto clockSeed = static_cast<int32_t>(static_cast<uint32_t>(engine::DeviceClock::Ticks()));
    // The form with a count is the range form starting at 0, given the same seed.
    EXPECT_EQ(four, GameUtils::MakeRandomNumbers(0, 4, clockSeed));

    std::vector<int32_t> ranged = GameUtils::MakeRandomNumbers(3, 8, 42);
    EXPECT_EQ(ranged, GameUtils::MakeRandomNumbers(3, 8, 42));
    std::sort(ranged.begin(), ranged.end());
    // The upper bound is exclusive: 3 to 8 yields 3 up to 7, each once. An empty or reversed range
    // yields an empty list.
    EXPECT_EQ(ranged, (std::vector<int32_t>{3, 4, 5, 6, 7}));
    EXPECT_TRUE(GameUtils::MakeRandomNumbers(5, 5, 1).empty());
    EXPECT_TRUE(GameUtils::MakeRandomNumbers(5, 3, 1).empty());

    // The first draw position follows the classic generator: Next(5) of seed 42.
    engine::SeededRandom rng(42);
    const int first = rng.Next(5);
    // Before the first draw the list is still 3, 4, 5, 6, 7 in order, so the drawn position is
    // simply added to 3.
    EXPECT_EQ(GameUtils::MakeRandomNumbers(3, 8, 42)[0], 3 + first);
    // The whole order is pinned: each draw takes a position of the shrinking list in ascending order.
    EXPECT_EQ(GameUtils::MakeRandomNumbers(3, 8, 42), (std::vector<int32_t>{6, 3, 4, 7, 5}));
    EXPECT_EQ(GameUtils::MakeRandomNumbers(10, 7), (std::vector<int32_t>{3, 8, 6, 0, 4, 7, 1, 9, 5, 2}));

    // Puts the clock back the way it was found, since it is shared with other tests.
    if (wasFake)
        engine::DeviceClock::SetFake(saved);
    else
        engine::DeviceClock::UseSystem();

    engine::Random::Gameplay().Seed(5);
    std::vector<float> rolls;
    for (int i = 0; i < 1000; ++i) {
        const float r = GameUtils::GetRandomChance();
        ASSERT_GE(r, 0.0f);
        // Both ends are allowed, so a roll of exactly 100 can occur.
        ASSERT_LE(r, 100.0f);
        rolls.push_back(r);
    }
    // Reseeding must bring back the first roll, which shows that the chance is drawn from the
    // gameplay generator.
    engine::Random::Gameplay().Seed(5);
    EXPECT_EQ(GameUtils::GetRandomChance(), rolls[0]);
}

TEST(GameUtils, RemoveBBCodeTag) {
    struct Case {
        const char* text;
        const char* want;
    };
    // A tag runs from a "[" to the next "]", whatever is between them. "[[x]]" therefore loses
    // "[[x]" and keeps the last bracket. An opening bracket that is never closed stays, as does a
    // stray closing one.
    const Case cases[] = {
        {"[b]Hi[-]", "Hi"},     {"a[ff0000]b[-]c", "abc"},
        {"no tags", "no tags"}, {"open [ never closed", "open [ never closed"},
        {"x]y[z", "x]y[z"},     {"[a][b", "[b"},
        {"[[x]]", "]"},         {"", ""},
    };
    for (const Case& c : cases) EXPECT_EQ(GameUtils::RemoveBBCodeTag(c.text), c.want) << c.text;
}

TEST(GameUtils, CountryCodesAndConsent) {
    using engine::SystemLanguage;
    struct Case {
        SystemLanguage language;
        const char* code;
    };
    // The codes are pinned exactly as returned, and not all are the usual country code of the
    // language. Both Chinese scripts share "CN"; Unknown and values outside the enum fall back to
    // "US".
    const Case cases[] = {
        {SystemLanguage::Afrikaans, "ZA"},
        {SystemLanguage::Basque, "US"},
        {SystemLanguage::Czech, "HK"},
        {SystemLanguage::English, "US"},
        {SystemLanguage::Faroese, "FU"},
        {SystemLanguage::Greek, "JR"},
        {SystemLanguage::Korean, "KR"},
        {SystemLanguage::SerboCroatian, "SP"},
        {SystemLanguage::Ukrainian, "UA"},
        {SystemLanguage::Vietnamese, "ZZ"},
        {SystemLanguage::ChineseSimplified, "CN"},
        {SystemLanguage::ChineseTraditional, "CN"},
        {SystemLanguage::Unknown, "US"},
        {static_cast<SystemLanguage>(-1), "US"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(GameUtils::GetSystemLanguageToCountryCode(c.language), c.code)
            << engine::EnumName(c.language);

    // Nothing is recorded or agreed to before these calls: the two region checks answer false and
    // the three agreement checks answer true.
    EXPECT_FALSE(GameUtils::CheckIsGDPRCountryCode("DE"));
    EXPECT_FALSE(GameUtils::CheckIsCCPACountryCode("US"));
    EXPECT_TRUE(GameUtils::CheckAgreedGDPR());
    EXPECT_TRUE(GameUtils::CheckAgreedCCPA());
    EXPECT_TRUE(GameUtils::CheckNuvTermsAgree());
}

}  // namespace
