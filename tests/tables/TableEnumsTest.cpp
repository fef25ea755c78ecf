/*
 * Checks the reflected enums that table cells are parsed into, through the engine's entry list and
 * its name and value lookups. A typed suite runs one body over a list of enum types, then plain
 * tests pin exact entry counts, the numbers behind generated item names, and the gaps where no
 * item exists. The tests share no mutable state and need no asset files, so they can run in any
 * order.
 */
#include <gtest/gtest.h>

#include <set>

#include "data/tables/TableEnums.h"

using namespace DLL_Datatables;

namespace {

template <typename E>
class ColumnEnum : public ::testing::Test {};

using ColumnEnums =
    ::testing::Types<eAbilityType, eItemType, eItemUseType, eFinanceType, eWaveType, eMonsterType,
                     eAttackType, eDungeonGroupType, eSkillType, eBulletSkillType, ePassiveBulletSkillType,
                     eSpecialSkillType, eSkillTargetType, ePickSkillType, eCharacterAttackType,
                     eAbilityCategoryType, eOpenConditionType, eEffectType, eRarityType, eEquipmentGroupType,
                     eDrawType, eAdsType, eBuyLimitType, eActiveFunctionType, eSpacePassType,
                     eFinanceResetType, eBuildingType, eRobotRarityType, eTutorialType, eTutorialActionType,
                     eTutoriaEndCallbackType, eTotorialActionTargetType, eLanguageType, eQuestSystemType,
                     eAttendanceType, eNaviPositionType, eUserActionType>;
// The body below is instantiated once per type in ColumnEnums, so an enum left out of that list
// gets none of these checks.
TYPED_TEST_SUITE(ColumnEnum, ColumnEnums);

// The asset and the save document read enums by name: each name and each value must be unique and
// convert both ways, and value 0 is the "none" that a cell that does not parse leaves.
TYPED_TEST(ColumnEnum, NamesAndValuesAreUniqueAndRoundTrip) {
    std::set<std::string_view> names;
    std::set<int32_t> values;
    for (const auto& e : engine::EnumEntries<TypeParam>()) {
        EXPECT_TRUE(names.insert(e.name).second) << e.name;
        // insert() reports false in .second when the value is already present, so two names
        // sharing one number fail here with the later name printed.
        EXPECT_TRUE(values.insert(engine::EnumValue(e.value)).second) << e.name;
        EXPECT_EQ(engine::EnumFromName<TypeParam>(e.name), e.value);
        EXPECT_EQ(engine::EnumName(e.value), e.name);
    }
    EXPECT_EQ(engine::EnumValue(engine::EnumEntries<TypeParam>().front().value), 0);
}

TEST(ColumnEnumSizes, MatchTheGameValueCounts) {
    // The item ranges tested below add up to this count: 17 values from 0 to 16, 1200 time boxes,
    // 60 helmets, armors and weapons, 20 lettered costumes and 6 plain ones make 1303.
    EXPECT_EQ(engine::EnumEntries<eItemType>().size(), 1303u);
    EXPECT_EQ(engine::EnumEntries<eEffectType>().size(), 61u);
    // With 61 entries, a last value of 60 fits numbering from 0 without gaps; an entry inserted in
    // the middle would shift the numbers after it.
    EXPECT_EQ(engine::EnumValue(engine::EnumEntries<eEffectType>().back().value), 60);
    EXPECT_EQ(engine::EnumEntries<eTotorialActionTargetType>().size(), 76u);
    EXPECT_EQ(engine::EnumEntries<eUserActionType>().size(), 41u);
    EXPECT_EQ(engine::EnumEntries<eTutorialType>().size(), 18u);
    EXPECT_EQ(engine::EnumEntries<eAdsType>().size(), 19u);
    EXPECT_EQ(engine::EnumEntries<eMonsterType>().size(), 16u);
    EXPECT_EQ(engine::EnumEntries<eLanguageType>().size(), 17u);
}

struct NamedValue {
    const char* name;
    int32_t value;
};

// The generated item ranges at both ends of each range, the time boxes around the jump after group 200.
const NamedValue kItemValues[] = {
    {"IT_ResearchCapsule", 16}, {"IT_TimeBox_11", 200},    {"IT_TimeBox_14", 203},
    {"IT_TimeBox_21", 204},     {"IT_TimeBox_1004", 599},  {"IT_TimeBox_1011", 600},
    {"IT_TimeBox_2001", 996},   {"IT_TimeBox_2004", 999},  {"IT_TimeBox_2011", 5000},
    {"IT_TimeBox_2014", 5003},  {"IT_TimeBox_2991", 5392}, {"IT_TimeBox_3001", 5396},
    {"IT_TimeBox_3004", 5399},  {"IT_Helmet_1", 1000},     {"IT_Helmet_20", 1019},
    {"IT_Armor_1", 1100},       {"IT_Armor_20", 1119},     {"IT_Weapon_1", 1200},
    {"IT_Weapon_20", 1219},     {"IT_Costume_F_1", 2001},  {"IT_Costume_M_5", 2105},
    {"IT_Costume_L_1", 2201},   {"IT_Costume_G_5", 2305},  {"IT_Costume_0", 3001},
    {"IT_Costume_5", 3006},
};

// A time box name is a group number followed by a digit from 1 to 4, and each group takes four
// values. Group 1 starts at 200, so IT_TimeBox_1004 is 200 + 99 * 4 + 3 = 599. Group 200 ends at
// 999, and 1000 is already IT_Helmet_1, so group 201 restarts at 5000 and IT_TimeBox_3001 is 5000
// + 99 * 4 = 5396.
TEST(ItemType, GeneratedRangesHaveTheirNamesAndNumbers) {
    for (const auto& c : kItemValues) {
        auto parsed = engine::EnumFromName<eItemType>(c.name);
        ASSERT_TRUE(parsed.has_value()) << c.name;
        EXPECT_EQ(engine::EnumValue(*parsed), c.value) << c.name;
        EXPECT_EQ(engine::EnumName(static_cast<eItemType>(c.value)), c.name);
    }
    EXPECT_EQ(engine::EnumValue(eItemType::IT_TimeBox_2004), 999);
    EXPECT_EQ(engine::EnumValue(eItemType::IT_TimeBox_2011), 5000);
}

TEST(ItemType, NumbersBetweenTheRangesNameNothing) {
    // These numbers sit next to the ends of the ranges, such as 1020 just after IT_Helmet_20, so a
    // range generated one entry too long is caught.
    for (int32_t v : {17, 199, 1020, 1099, 1220, 2000, 2006, 2306, 3000, 3007, 4999, 5400})
        EXPECT_FALSE(engine::EnumIsDefined(static_cast<eItemType>(v))) << v;
    // The names probe the same limits: a fifth box in group 1, a group 0, a group 301 and a
    // twenty-first helmet.
    for (const char* name :
         {"IT_TimeBox_15", "IT_TimeBox_01", "IT_TimeBox_3011", "IT_TimeBox_0", "IT_Helmet_21"})
        EXPECT_FALSE(engine::EnumFromName<eItemType>(name).has_value()) << name;
}

TEST(SharedPrefixes, AreDistinctEnums) {
    // eAttackType and eAbilityType share "AT_"; eAttendanceType and eAdsType share "ADT_".
    EXPECT_EQ(engine::EnumValue(*engine::EnumFromName<eAttackType>("AT_Range")), 2);
    // A lookup is confined to the enum it is asked for; a shared prefix never lets a name from one
    // enum resolve in another.
    EXPECT_FALSE(engine::EnumFromName<eAbilityType>("AT_Range").has_value());
    EXPECT_EQ(engine::EnumValue(*engine::EnumFromName<eAttendanceType>("ADT_7Attendance")), 1);
    EXPECT_FALSE(engine::EnumFromName<eAdsType>("ADT_7Attendance").has_value());
}

}  // namespace
