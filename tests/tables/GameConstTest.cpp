/*
 * Pins the constants by type, by value and by number. The types are checked at compile time on the
 * members themselves, while the tests walk the list of entries, each a name with a value that is
 * either an integer or a float.
 */
#include <gtest/gtest.h>

#include <set>
#include <type_traits>
#include <variant>

#include "data/constants/GameConst.h"

using DLL_Datatables::GameConst;

namespace {

// Slot code compares a count with this constant, so it must stay a float.
static_assert(std::is_same_v<decltype(GameConst::Building_Max_Count), const float>);
static_assert(std::is_same_v<decltype(GameConst::Wait_SkillCycle_Sec), const float>);
static_assert(std::is_same_v<decltype(GameConst::Max_Stamina_Value), const int32_t>);

struct Expected {
    const char* name;
    // Two variants are equal only if they hold the same alternative, so an integer 12 does not
    // match 12.0f. The way a literal is written in the table below therefore fixes the type as
    // well.
    std::variant<int32_t, float> value;
};

const Expected kValues[] = {
    {"Max_Stamina_Value", 30},
    {"Stamina1_ChargeTime_Sec", 1200},
    {"PresetSlotCount", 0},
    {"Ingame_FreeAD_Chapter", 0},
    {"AdRemove2_IngameChapter_5", 10},
    {"WelcomePack_Fixreward_IDX", 99999},
    {"Building_Max_Count", 12.0f},
    {"Wait_SkillCycle_Sec", 0.0715f},
    {"DropSkill_DropChance", 0.01f},
    {"Tin_Base_Average_Distance", 394.4f},
    {"Offline_Reward_Max_Time_Sec", 28800},
    {"Ore_Ratio_settings_Max_Value", 0.8f},
    {"Review_IngameChapter_4", 15},
    {"CostumeChange_CoolTime_Sec", 15.0f},
};

TEST(GameConst, HoldsTheGameValues) {
    for (const auto& e : kValues) {
        const GameConst::Entry* found = nullptr;
        for (const auto& entry : GameConst::Entries())
            if (entry.name == e.name) found = &entry;
        ASSERT_NE(found, nullptr) << e.name;
        EXPECT_EQ(found->value, e.value) << e.name;
    }
}

TEST(GameConst, HasNinetyTwoDistinctConstants) {
    std::set<std::string_view> names;
    // insert reports false for a name already in the set, so a duplicate is named here and not
    // just missed in the total.
    for (const auto& entry : GameConst::Entries()) EXPECT_TRUE(names.insert(entry.name).second) << entry.name;
    EXPECT_EQ(names.size(), 92u);
}

TEST(GameConst, FloatsAreTheNearest32BitValues) {
    EXPECT_EQ(GameConst::Helium3_Base_Average_Distance, 223.4f);
    EXPECT_EQ(GameConst::Robot_Move_Speed_Decrease, static_cast<float>(0.33));
    // 0.33 has no exact binary form, so the float widened to double differs from the double
    // literal.
    EXPECT_NE(static_cast<double>(GameConst::Robot_Move_Speed_Decrease), 0.33);
}

}  // namespace
