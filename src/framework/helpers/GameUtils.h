#pragma once
// Shared helpers of the game: the short number format with unit suffixes, the fixed-point product the
// damage and stat code relies on, the percent roll, a random permutation, colours from hex codes, the
// display scaling of rate stats, the easing set, the country code of the device language, the
// consent answers and the removal of markup tags; also the battle's fixed timer-index bases.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "data/tables/TableEnums.h"
#include "data/tables/queries/PassiveEntry.h"
#include "engine/platform/Device.h"
#include "engine/values/Enum.h"
#include "engine/values/Math.h"

// clang-format off
#define EaseType_LIST(X)                                                                               \
    X(easeInQuad, 0) X(easeOutQuad, 1) X(easeInOutQuad, 2) X(easeInCubic, 3) X(easeOutCubic, 4)         \
    X(easeInOutCubic, 5) X(easeInQuart, 6) X(easeOutQuart, 7) X(easeInOutQuart, 8) X(easeInQuint, 9)    \
    X(easeOutQuint, 10) X(easeInOutQuint, 11) X(easeInSine, 12) X(easeOutSine, 13) X(easeInOutSine, 14) \
    X(easeInExpo, 15) X(easeOutExpo, 16) X(easeInOutExpo, 17) X(easeInCirc, 18) X(easeOutCirc, 19)      \
    X(easeInOutCirc, 20) X(linear, 21) X(spring, 22) X(easeInBounce, 23) X(easeOutBounce, 24)           \
    X(easeInOutBounce, 25) X(easeInBack, 26) X(easeOutBack, 27) X(easeInOutBack, 28)                    \
    X(easeInElastic, 29) X(easeOutElastic, 30) X(easeInOutElastic, 31) X(punch, 32)
// clang-format on
STARHOLD_ENUM(EaseType, EaseType_LIST)

// (start, end, value) -> the eased value.
using EasingFunction = float (*)(float, float, float);

class GameUtils {
  public:
    // ---- timer-index bases of the battle's countdowns ----
    static constexpr int32_t ccTimerIdx = 10000;       // + the hit's skill type
    static constexpr int32_t pssiveTimerIdx = 100000;  // + the passive's PassiveIDX
    static constexpr int32_t special3_PassiveTimerIdx = 99999;
    static constexpr int32_t supporterBoss_Buff1_TimerIdx = 99998;
    static constexpr int32_t supporterBoss_Buff2_TimerIdx = 99997;
    static constexpr int32_t bossShamanTimerIdx = 99996;
    static constexpr int32_t bossForcedAttackTimerIdx = 99995;
    static constexpr int32_t bossSpawnWallTimerIdx = 99994;
    static constexpr int32_t berserkerBoss_Buff1_TimerIdx = 99993;
    static constexpr int32_t berserkerBoss_Buff2_TimerIdx = 99992;
    static constexpr int32_t berserkerBoss_Buff3_TimerIdx = 99991;
    static constexpr int32_t dungeonGameEnd_Idx = 30000;
    static constexpr int32_t hpRegenTimerIdx = 10000000;
    // Not a timer: base of the PassiveIDX of the mining buildings' upgrade passives (+0 to +3).
    static constexpr int32_t buildPassiveIdx = DLL_Datatables::kBuildPassiveIdx;

    // The function chosen by the last GetEaseCurve; none before the first.
    static EasingFunction ease;

    // "1.99k" style: unit p/t/g/m/k by the first threshold reached, "F2" truncating to two decimals
    // first; below 1000 (negatives included) a whole number without unit.
    static std::string NumberFormat(int64_t number, std::string_view defaultFormat);
    // 0 when oriValue is exactly 0 (even for a non-finite factor), else the product.
    static float Multiply(float oriValue, float multiplyValue);
    // Fixed-point product with powVal decimals of val2, in the platform's double arithmetic: k can
    // come out one below val2's decimal digits, so Multiply(1000, 1.15f, 2) is 1130.
    static int64_t Multiply(int64_t val1, float val2, int32_t powVal);
    static double FloorAfterDecimal(double number, int64_t decimals);
    // val1 + val2 truncated toward zero.
    static int64_t Plus(int64_t val1, float val2);
    // The fill of a gauge: 0 when max <= 0, 1 when full (or current is the largest value), else the ratio
    // for a positive current and 0 otherwise.
    static double CalculateLerp(int64_t current, int64_t max);
    // Uniform over 0 .. 100, both ends included, from the gameplay stream.
    static float GetRandomChance();
    static std::vector<int32_t> MakeRandomNumbers(int32_t maxValue, int32_t randomSeed);
    // A random permutation of minValue .. maxValue - 1; seed 0 means the device clock's tick count.
    static std::vector<int32_t> MakeRandomNumbers(int32_t minValue, int32_t maxValue, int32_t randomSeed);
    // RRGGBB or RRGGBBAA; channels scale by 0.00392156 (a little below 1/255), so the default alpha is
    // 0.9999978, not 1.
    static engine::Color GetColor(std::string_view _ColorCode);
    // RRGGBB with alpha a on the 0-255 scale.
    static engine::Color GetColor(std::string_view _ColorCode, float a);
    // Rate stats shown as percentages are scaled by 100; every other type shows as it is.
    static float ChangeToDisplayValue(DLL_Datatables::eAbilityType a, float val);
    // Eases each coordinate with the type's function (stored in ease first); a type outside EaseType
    // keeps the previous function, and with none chosen yet the start point comes back.
    static engine::Vector3 GetEaseCurve(engine::Vector3 _StartPosition, engine::Vector3 _EndPosition,
                                        float _Value, EaseType _EaseType);
    static std::string GetSystemLanguageToCountryCode(engine::SystemLanguage deviceLanguage);
    static bool CheckIsGDPRCountryCode(std::string_view countryCode);
    static bool CheckIsCCPACountryCode(std::string_view countryCode);
    static bool CheckAgreedGDPR();
    static bool CheckAgreedCCPA();
    static bool CheckNuvTermsAgree();
    // Removes every tag from "[" through the next "]"; an unclosed "[" and what follows stay.
    static std::string RemoveBBCodeTag(std::string text);

    // The easing function of a type, or none for a value outside EaseType.
    static EasingFunction GetEasingFunction(EaseType type);

    // ---- easing functions (start, end, value) ----
    static float linear(float start, float end, float value);
    static float spring(float start, float end, float value);
    static float easeInQuad(float start, float end, float value);
    static float easeOutQuad(float start, float end, float value);
    static float easeInOutQuad(float start, float end, float value);
    static float easeInCubic(float start, float end, float value);
    static float easeOutCubic(float start, float end, float value);
    static float easeInOutCubic(float start, float end, float value);
    static float easeInQuart(float start, float end, float value);
    static float easeOutQuart(float start, float end, float value);
    static float easeInOutQuart(float start, float end, float value);
    static float easeInQuint(float start, float end, float value);
    static float easeOutQuint(float start, float end, float value);
    static float easeInOutQuint(float start, float end, float value);
    static float easeInSine(float start, float end, float value);
    static float easeOutSine(float start, float end, float value);
    static float easeInOutSine(float start, float end, float value);
    static float easeInExpo(float start, float end, float value);
    static float easeOutExpo(float start, float end, float value);
    static float easeInOutExpo(float start, float end, float value);
    static float easeInCirc(float start, float end, float value);
    static float easeOutCirc(float start, float end, float value);
    static float easeInOutCirc(float start, float end, float value);
    static float easeInBounce(float start, float end, float value);
    static float easeOutBounce(float start, float end, float value);
    static float easeInOutBounce(float start, float end, float value);
    static float easeInBack(float start, float end, float value);
    static float easeOutBack(float start, float end, float value);
    static float easeInOutBack(float start, float end, float value);
    static float easeInElastic(float start, float end, float value);
    static float easeOutElastic(float start, float end, float value);
    static float easeInOutElastic(float start, float end, float value);
    // (start, amplitude, value)
    static float punch(float start, float amplitude, float value);
};
