/*
 * Checks the enum helpers on two game enums, from value to name and back, and with values and
 * names that match no entry.
 */
#include <gtest/gtest.h>

#include "battle/AnimationType.h"
#include "data/tables/TableEnums.h"

using DLL_Datatables::eAbilityType;

TEST(Enum, NamesAndValuesRoundTrip) {
    for (const auto& e : engine::EnumEntries<eAbilityType>()) {
        EXPECT_EQ(engine::EnumFromName<eAbilityType>(e.name), e.value);
        EXPECT_EQ(engine::EnumName(e.value), e.name);
    }
    EXPECT_EQ(engine::EnumValue(eAbilityType::AT_MonCoin), 402);
    EXPECT_EQ(engine::EnumName(AnimationType::Idle_04), "Idle_04");
    EXPECT_EQ(engine::EnumTypeName<AnimationType>(), "AnimationType");
}

TEST(Enum, UnknownValuesAndNames) {
    EXPECT_EQ(engine::EnumName(static_cast<eAbilityType>(9)), "9");
    EXPECT_FALSE(engine::EnumFromName<eAbilityType>("AT_Nope").has_value());
    // Digits are not taken as a name, so the fallback above works one way only: 9 prints as "9",
    // but "1" gives no value.
    EXPECT_FALSE(engine::EnumFromName<eAbilityType>("1").has_value());
    EXPECT_FALSE(engine::EnumIsDefined(static_cast<AnimationType>(19)));
}
