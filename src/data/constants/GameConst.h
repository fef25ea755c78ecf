/*
 * Holds the fixed numbers in one macro list that is expanded more than once: here into typed
 * constants, and in Entries into pairs of name and value. A new line in the list therefore reaches
 * both without further edits. Each line but the last must end in a backslash, and notes inside
 * must use the block form, since a line comment would swallow the continued lines after it. The
 * list macro stays defined after the class because GameConst.cpp expands it again, while the two
 * helper macros are removed.
 */
#pragma once
// The game's fixed tuning values that do not live in the table asset. One list gives the fields and a
// name table (for checks and debugging); nothing overrides them at run time.
#include <cstdint>
#include <span>
#include <string_view>
#include <variant>

namespace DLL_Datatables {

// I: int32, F: float32.
#define GameConst_LIST(I, F)                       \
    /* stamina and chapter start */                \
    I(Max_Stamina_Value, 30)                       \
    I(Stamina1_ChargeTime_Sec, 1200)               \
    I(NeedStamina_Chapter_Value, 5)                \
    /* idle reward and instant reward */           \
    I(Display_ChargeReward_MinTimeSec, 300)        \
    I(First_ChargeRewardTime_Sec, 1800)            \
    I(InstantChargeReward_Count, 360)              \
    I(NeedStamina_InstantChargeReward_Value, 15)   \
    I(Max_Daily_InstantChargeReward_Value, 3)      \
    /* lobby slots */                              \
    I(BoxSlotCount, 4)                             \
    I(PresetSlotCount, 0)                          \
    /* feature gates by cleared chapter */         \
    I(Mission_Center_Open_Chapter, 6)              \
    I(SkillResearchOpenChapter, 20)                \
    I(Space_Mining_Open_Chapter, 12)               \
    I(WelcomePack_ClearChapter, 3)                 \
    I(IngameSpeedUp_MaxClaerChapter, 5)            \
    I(Ingame_FreeAD_Chapter, 0)                    \
    I(Display_NoAdsPackIcon_MaxChapter, 1)         \
    I(Display_GoldBoostPackIcon_MaxChapter, 5)     \
    I(Display_AdRemove2_MaxChapter, 1)             \
    I(AdRemove2_IngameChapter_1, 2)                \
    I(AdRemove2_IngameChapter_2, 4)                \
    I(AdRemove2_IngameChapter_3, 6)                \
    I(AdRemove2_IngameChapter_4, 8)                \
    I(AdRemove2_IngameChapter_5, 10)               \
    I(GoldPack1_Ingame_StartChapter, 7)            \
    I(GoldPack2_Ingame_StartChapter, 10)           \
    I(GoldPack3_Ingame_StartChapter, 14)           \
    I(GoldPack_MaxChapter, 30)                     \
    /* offer timers and fixed reward keys */       \
    I(Display_LobbyAdRemove2_TimeSec, 3600)        \
    I(Display_GoldPack_TimeSec, 1800)              \
    I(WelcomePack_Fixreward_IDX, 99999)            \
    /* battle */                                   \
    F(Min_AtkDistance_Value, 4.0f)                 \
    F(Max_AtkDistance_Value, 8.0f)                 \
    F(Min_MapScale_Value, 2.8f)                    \
    F(Max_MapScale_Value, 4.2f)                    \
    F(SkillDefaultRange, 5.5f)                     \
    F(SkillDefaultRangeMax, 7.0f)                  \
    F(Wait_SkillCycle_Sec, 0.0715f)                \
    F(Knockback_Time_Per1, 0.07f)                  \
    F(BlackHoleKnockback_Time_Per1, 0.5f)          \
    F(Jump_Multiple_Value, 1.0f)                   \
    F(DropSkill_DropChance, 0.01f)                 \
    F(DropSkill_GlobalCoolTime_Sec, 0.5f)          \
    F(PickSkill_ExtraLvup_Chance, 0.2f)            \
    I(PickSkillSlot_Weapon_Count, 5)               \
    I(PickSkillSlot_Parts_Count, 5)                \
    F(Chapter_Fail_BoxReward_Per, 0.5f)            \
    F(Scale_LobbyMonster_Rate, 0.05f)              \
    F(CostumeF_Atk_Diaplay, 4.0f)                  \
    F(CostumeF_AtkSpd_Diaplay, 5.0f)               \
    /* mechanic weapon explosions */               \
    F(ExplosionDamage_Mechanic_Rate, 1.0f)         \
    F(Explosion_Mechanic_Sec, 0.3f)                \
    I(AddExplosion_EMechanic_Count, 2)             \
    F(AddExplosion_WaitTime_Sec, 0.143f)           \
    F(AddExplosion_Pow_Scale, 1.2f)                \
    /* missions and passes */                      \
    I(Daily_Mission_Completion_Point_reward, 15)   \
    I(Paid_Payment_Mission_Point_Change_Value, 30) \
    I(MissionPass_Point_Max, 2000)                 \
    /* mining base */                              \
    F(Building_Max_Count, 12.0f)                   \
    I(Mining_Robot_Max_Count, 30)                  \
    I(Tungsten_Open_Lv, 5)                         \
    I(Helium3_Open_Lv, 8)                          \
    I(Robot_Setting_Open_Level, 5)                 \
    I(DollarShop_Open_CommandCenter_Lv, 10)        \
    I(Offline_Instant_Reward_CommandCenter_Lv, 7)  \
    I(Offline_Instant_Reward_Sec, 7200)            \
    I(Offline_Reward_Min_Time_Sec, 60)             \
    I(Offline_Reward_Max_Time_Sec, 28800)          \
    F(Tin_Base_Average_Distance, 394.4f)           \
    F(Tungsten_Base_Average_Distance, 295.2f)      \
    F(Helium3_Base_Average_Distance, 223.4f)       \
    F(Robot_Move_Speed_Decrease, 0.33f)            \
    F(Robot_Ore_Storage_Waiting_Time_Sec, 0.12f)   \
    I(Tungsten_Mine_Robot_Max, 3)                  \
    I(Helium3_Mine_Robot_Max, 3)                   \
    I(Tin_Robot_Max_Setting, 24)                   \
    I(Tungsten_Robot_Max_Setting, 6)               \
    I(Helium3_Robot_Max_Setting, 6)                \
    F(Ore_Ratio_settings, 0.5f)                    \
    F(Ore_Ratio_settings_Min_Value, 0.5f)          \
    F(Ore_Ratio_settings_Max_Value, 0.8f)          \
    I(Building_Upgrade_Boost_Base_Sec, 10)         \
    I(Acceleration_Item_Time_Sec, 300)             \
    I(Ads_Acceleration_Time_Sec, 1800)             \
    I(One_Diamond_Dollar_Value, 1000)              \
    I(Robot_Dia_Base_Value, 500)                   \
    /* declared, read by nothing */                \
    I(EquipSkillSlotCount, 2)                      \
    F(CostumeChange_CoolTime_Sec, 15.0f)           \
    I(Review_IngameChapter_1, 3)                   \
    I(Review_IngameChapter_2, 6)                   \
    I(Review_IngameChapter_3, 11)                  \
    I(Review_IngameChapter_4, 15)

#define STARHOLD_GAMECONST_INT_(name, value) static constexpr int32_t name = value;
// Static constexpr members are implicitly inline, so source files can include this header and even
// bind a reference to a constant without a separate definition.
#define STARHOLD_GAMECONST_FLOAT_(name, value) static constexpr float name = value;

// Some values act on records already saved. BoxSlotCount is the length TimeBoxInfo pads its list
// to: going from 4 to 5 adds a slot on the next InitSlot, going down to 3 removes none. The
// stamina period divides the time since a stored anchor: 2400 seconds give 2 points at 1200 a
// point but would give 4 at 600, also for time that passed before the change.
class GameConst {
  public:
    // The list takes the macro for integers first and the one for floats second; swapped, 5.5f
    // would become the integer 5. The two stamina values work together: from zero, 30 points at
    // 1200 seconds each take 36000 seconds, ten hours, to fill.
    GameConst_LIST(STARHOLD_GAMECONST_INT_, STARHOLD_GAMECONST_FLOAT_)

        struct Entry {
        // Made from the stringized constant name, a literal that lives as long as the program, so
        // the view cannot dangle.
        std::string_view name;
        // The alternative follows the declared type: Max_Stamina_Value is held as int32_t,
        // SkillDefaultRange as float. std::get with the other type throws, so test the type first
        // or use std::visit.
        std::variant<int32_t, float> value;
    };
    // Every constant in declaration order.
    static std::span<const Entry> Entries();
};

#undef STARHOLD_GAMECONST_INT_
#undef STARHOLD_GAMECONST_FLOAT_

}  // namespace DLL_Datatables
