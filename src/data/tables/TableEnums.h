/*
 * Spells out each enum as a list macro of name and number pairs that is handed to STARHOLD_ENUM,
 * so a value's name and number are written in one place. The numbers are explicit and do not
 * follow from position; several lists have gaps. Value names are unique only within their own
 * enum: AT_None is in both eAbilityType and eAttackType, ADT_None in both eAdsType and
 * eAttendanceType. The item list is partly computed by helper macros: group 200 tier 4 gives 200 +
 * 796 + 3 = 999, just below IT_Helmet_1 at 999 + 1 = 1000, and group 201 tier 1 continues at 5000.
 */
#pragma once
// The enums that table columns use, with their value names and numbers.
#include "engine/values/Enum.h"

namespace DLL_Datatables {

// clang-format off
#define eAbilityType_LIST(X)                                                                                 \
    X(AT_None, 0) X(AT_ATK, 1) X(AT_ATKSpd, 2) X(AT_ATKRange, 3) X(AT_DmgPerRange, 4) X(AT_CriRate, 5)       \
    X(AT_CriDmg, 6) X(AT_SuperCriRate, 7) X(AT_SuperCriDamage, 8) X(AT_HP, 100) X(AT_HPRegen, 101)           \
    X(AT_DEF, 102) X(AT_DMGReduceRate, 103) X(AT_Dodge, 104) X(AT_MP, 200) X(AT_MPRegen, 201)                \
    X(AT_WavePerCoinRate, 202) X(AT_KillPerCoinRate, 203) X(AT_MoveSPD, 300) X(AT_MonEXP, 400)               \
    X(AT_MonGold, 401) X(AT_MonCoin, 402)
// Abilities are numbered in blocks (0 to 8, 100 to 104, 200 to 203, 300, 400 to 402), so a number
// is neither an index into the list nor bounded by the count of values. The AT_ prefix is shared
// with eAttackType, where 1 is AT_Melee while here it is AT_ATK, so a bare number or name means
// nothing without its enum. Moving an entry within the list keeps its number; changing the number
// changes what stored numbers refer to.
STARHOLD_ENUM(eAbilityType, eAbilityType_LIST)

// Time boxes: box group g (1..300) and tier t (1..4) are named by the two numbers written one after the
// other; groups up to 200 start at 200, later groups at 5000, four values per group.
#define STARHOLD_TIMEBOX_VALUE_(g, t) \
    ((g) <= 200 ? 200 + 4 * ((g) - 1) + ((t) - 1) : 5000 + 4 * ((g) - 201) + ((t) - 1))
#define STARHOLD_TIMEBOX_(X, g)                                                                              \
    X(IT_TimeBox_##g##1, STARHOLD_TIMEBOX_VALUE_(g, 1)) X(IT_TimeBox_##g##2, STARHOLD_TIMEBOX_VALUE_(g, 2))  \
    X(IT_TimeBox_##g##3, STARHOLD_TIMEBOX_VALUE_(g, 3)) X(IT_TimeBox_##g##4, STARHOLD_TIMEBOX_VALUE_(g, 4))
// Ten groups d0 .. d9 (d is the leading digits).
#define STARHOLD_TIMEBOX_TEN_(X, d)                                                                          \
    STARHOLD_TIMEBOX_(X, d##0) STARHOLD_TIMEBOX_(X, d##1) STARHOLD_TIMEBOX_(X, d##2)                         \
    STARHOLD_TIMEBOX_(X, d##3) STARHOLD_TIMEBOX_(X, d##4) STARHOLD_TIMEBOX_(X, d##5)                         \
    STARHOLD_TIMEBOX_(X, d##6) STARHOLD_TIMEBOX_(X, d##7) STARHOLD_TIMEBOX_(X, d##8)                         \
    STARHOLD_TIMEBOX_(X, d##9)
#define STARHOLD_TIMEBOXES_(X)                                                                               \
    STARHOLD_TIMEBOX_(X, 1) STARHOLD_TIMEBOX_(X, 2) STARHOLD_TIMEBOX_(X, 3) STARHOLD_TIMEBOX_(X, 4)          \
    STARHOLD_TIMEBOX_(X, 5) STARHOLD_TIMEBOX_(X, 6) STARHOLD_TIMEBOX_(X, 7) STARHOLD_TIMEBOX_(X, 8)          \
    STARHOLD_TIMEBOX_(X, 9) STARHOLD_TIMEBOX_TEN_(X, 1) STARHOLD_TIMEBOX_TEN_(X, 2)                         \
    STARHOLD_TIMEBOX_TEN_(X, 3) STARHOLD_TIMEBOX_TEN_(X, 4) STARHOLD_TIMEBOX_TEN_(X, 5)                      \
    STARHOLD_TIMEBOX_TEN_(X, 6) STARHOLD_TIMEBOX_TEN_(X, 7) STARHOLD_TIMEBOX_TEN_(X, 8)                      \
    STARHOLD_TIMEBOX_TEN_(X, 9) STARHOLD_TIMEBOX_TEN_(X, 10) STARHOLD_TIMEBOX_TEN_(X, 11)                    \
    STARHOLD_TIMEBOX_TEN_(X, 12) STARHOLD_TIMEBOX_TEN_(X, 13) STARHOLD_TIMEBOX_TEN_(X, 14)                   \
    STARHOLD_TIMEBOX_TEN_(X, 15) STARHOLD_TIMEBOX_TEN_(X, 16) STARHOLD_TIMEBOX_TEN_(X, 17)                   \
    STARHOLD_TIMEBOX_TEN_(X, 18) STARHOLD_TIMEBOX_TEN_(X, 19) STARHOLD_TIMEBOX_TEN_(X, 20)                   \
    STARHOLD_TIMEBOX_TEN_(X, 21) STARHOLD_TIMEBOX_TEN_(X, 22) STARHOLD_TIMEBOX_TEN_(X, 23)                   \
    STARHOLD_TIMEBOX_TEN_(X, 24) STARHOLD_TIMEBOX_TEN_(X, 25) STARHOLD_TIMEBOX_TEN_(X, 26)                   \
    STARHOLD_TIMEBOX_TEN_(X, 27) STARHOLD_TIMEBOX_TEN_(X, 28) STARHOLD_TIMEBOX_TEN_(X, 29)                   \
    STARHOLD_TIMEBOX_(X, 300)

#define STARHOLD_NUMBERED_20_(X, prefix, base)                                                               \
    X(prefix##1, base + 1) X(prefix##2, base + 2) X(prefix##3, base + 3) X(prefix##4, base + 4)              \
    X(prefix##5, base + 5) X(prefix##6, base + 6) X(prefix##7, base + 7) X(prefix##8, base + 8)              \
    X(prefix##9, base + 9) X(prefix##10, base + 10) X(prefix##11, base + 11) X(prefix##12, base + 12)        \
    X(prefix##13, base + 13) X(prefix##14, base + 14) X(prefix##15, base + 15) X(prefix##16, base + 16)      \
    X(prefix##17, base + 17) X(prefix##18, base + 18) X(prefix##19, base + 19) X(prefix##20, base + 20)
#define STARHOLD_NUMBERED_5_(X, prefix, base)                                                                \
    X(prefix##1, base + 1) X(prefix##2, base + 2) X(prefix##3, base + 3) X(prefix##4, base + 4)              \
    X(prefix##5, base + 5)

#define eItemType_LIST(X)                                                                                    \
    X(IT_None, 0) X(IT_Gold, 1) X(IT_Dia, 2) X(IT_Stamina, 3) X(IT_DiaKey, 4) X(IT_GoldKey, 5)               \
    X(IT_Dollar, 6) X(IT_Tin, 7) X(IT_Tungsten, 8) X(IT_Helium3, 9) X(IT_RobotCommon, 10)                    \
    X(IT_RobotMagic, 11) X(IT_RobotRare, 12) X(IT_RobotUnique, 13) X(IT_RobotLegend, 14) X(IT_Acc5m, 15)     \
    X(IT_ResearchCapsule, 16) STARHOLD_TIMEBOXES_(X) STARHOLD_NUMBERED_20_(X, IT_Helmet_, 999)               \
    STARHOLD_NUMBERED_20_(X, IT_Armor_, 1099) STARHOLD_NUMBERED_20_(X, IT_Weapon_, 1199)                     \
    STARHOLD_NUMBERED_5_(X, IT_Costume_F_, 2000) STARHOLD_NUMBERED_5_(X, IT_Costume_M_, 2100)                \
    STARHOLD_NUMBERED_5_(X, IT_Costume_L_, 2200) STARHOLD_NUMBERED_5_(X, IT_Costume_G_, 2300)                \
    X(IT_Costume_0, 3001) X(IT_Costume_1, 3002) X(IT_Costume_2, 3003) X(IT_Costume_3, 3004)                  \
    X(IT_Costume_4, 3005) X(IT_Costume_5, 3006)
STARHOLD_ENUM(eItemType, eItemType_LIST)

#define eItemUseType_LIST(X)                                                                                 \
    X(IUT_None, 0) X(IUT_Finance, 1) X(IUT_Equipment, 2) X(IUT_Timebox, 3) X(IUT_Costume, 4)                 \
    X(IUT_Stamina, 5) X(IUT_SecondFinance, 6) X(IUT_PickSkillCapsule, 7) X(IUT_Robot, 8)                     \
    X(IUT_ResearchCapsule, 9)
STARHOLD_ENUM(eItemUseType, eItemUseType_LIST)

#define eFinanceType_LIST(X)                                                                                 \
    X(FT_None, 0) X(FT_Gold, 1) X(FT_Dia, 2) X(FT_Dollar, 3) X(FT_Tin, 4) X(FT_Tungsten, 5) X(FT_Helium3, 6)
STARHOLD_ENUM(eFinanceType, eFinanceType_LIST)

#define eWaveType_LIST(X) X(WT_None, 0) X(WT_Normal, 1) X(WT_Boss, 2)
STARHOLD_ENUM(eWaveType, eWaveType_LIST)

#define eMonsterType_LIST(X)                                                                                 \
    X(MT_None, 0) X(MT_Normal, 1) X(MT_Unique, 2) X(MT_Boss, 3) X(MT_Special1, 4) X(MT_Special2, 5)          \
    X(MT_Special3, 6) X(MT_Warning, 7) X(MT_Special1_Child, 8) X(MT_Boss_Revival, 9) X(MT_Boss_Shaman, 10)   \
    X(MT_Boss_Berserker, 11) X(MT_Boss_Supporter, 12) X(MT_Boss_SpawnWall, 13) X(MT_Boss_ForcedAttack, 14)   \
    X(MT_DiaDungeon, 15)
STARHOLD_ENUM(eMonsterType, eMonsterType_LIST)

#define eAttackType_LIST(X) X(AT_None, 0) X(AT_Melee, 1) X(AT_Range, 2)
STARHOLD_ENUM(eAttackType, eAttackType_LIST)

#define eDungeonGroupType_LIST(X) X(DGT_None, 0) X(DGT_Gold, 1) X(DGT_Dia, 2) X(DGT_MainStage, 3)
STARHOLD_ENUM(eDungeonGroupType, eDungeonGroupType_LIST)

#define eSkillType_LIST(X)                                                                                   \
    X(ST_None, 0) X(ST_Passive_Attack, 1) X(ST_Passive_Loop, 2) X(ST_Passive_CoolTime, 3) X(ST_Active, 4)    \
    X(ST_Hit, 5)
STARHOLD_ENUM(eSkillType, eSkillType_LIST)

#define eBulletSkillType_LIST(X)                                                                             \
    X(BST_None, 0) X(BST_MultiShot, 1) X(BST_AddAttack, 2) X(BST_ForwardBullet, 3) X(BST_SidewardBullet, 4)  \
    X(BST_BackwardBullet, 5)
STARHOLD_ENUM(eBulletSkillType, eBulletSkillType_LIST)

#define ePassiveBulletSkillType_LIST(X) X(PBST_None, 0) X(PBST_Pierce, 1) X(PBST_Bounce, 2)
STARHOLD_ENUM(ePassiveBulletSkillType, ePassiveBulletSkillType_LIST)

#define eSpecialSkillType_LIST(X)                                                                            \
    X(SST_None, 0) X(SST_Missile, 1) X(SST_Fireball, 2) X(SST_EarthQuake, 3) X(SST_Thunder, 4)               \
    X(SST_PoisonArea, 5) X(SST_SlowArea, 6) X(SST_Heal, 7) X(SST_ForceArea, 8) X(SST_DefenseDrone, 9)        \
    X(SST_Shield, 10) X(SST_AttackDrone, 11) X(SST_LightSaber, 12) X(SST_Repulsor, 13) X(SST_Jump, 14)       \
    X(SST_RangeKnockBack, 15) X(SST_BlackHole, 16) X(SST_Wheel, 17)
STARHOLD_ENUM(eSpecialSkillType, eSpecialSkillType_LIST)

#define eSkillTargetType_LIST(X)                                                                             \
    X(STT_None, 0) X(STT_Enermy_Random, 1) X(STT_Enermy_Near, 2) X(STT_Self, 3) X(STT_Enermy_Near_All, 4)    \
    X(STT_RangeInRandomPos, 5)
STARHOLD_ENUM(eSkillTargetType, eSkillTargetType_LIST)

#define ePickSkillType_LIST(X) X(PST_None, 0) X(PST_Weapon, 1) X(PST_Parts, 2)
STARHOLD_ENUM(ePickSkillType, ePickSkillType_LIST)

#define eCharacterAttackType_LIST(X)                                                                         \
    X(CAT_None, 0) X(CAT_Gatling, 1) X(CAT_Railgun, 2) X(CAT_Mechanic, 3) X(CAT_Flame, 4)
STARHOLD_ENUM(eCharacterAttackType, eCharacterAttackType_LIST)

#define eAbilityCategoryType_LIST(X) X(ACT_None, 0) X(ACT_ATK, 1) X(ACT_DEF, 2) X(ACT_UTIL, 3)
STARHOLD_ENUM(eAbilityCategoryType, eAbilityCategoryType_LIST)

#define eOpenConditionType_LIST(X)                                                                           \
    X(OCT_None, 0) X(OCT_TowerAbilityLv, 1) X(OCT_CriRateLv, 2) X(OCT_Chapter, 3)
STARHOLD_ENUM(eOpenConditionType, eOpenConditionType_LIST)

#define eEffectType_LIST(X)                                                                                  \
    X(ET_None, 0) X(ET_AttackRate, 1) X(ET_AttackSpd, 2) X(ET_Knockback, 3) X(ET_CriChance, 4)               \
    X(ET_CriDmg, 5) X(ET_DeadExplosion, 6) X(ET_BloodSucking, 7) X(ET_MaxHPRate, 8) X(ET_Invincibility, 9)   \
    X(ET_MoveSpdRate, 10) X(ET_MoveSpdRate_BB, 11) X(ET_AttackSpd_BB, 12) X(ET_AttackRate_2, 13)             \
    X(ET_MaxHPRate_2, 14) X(ET_AttackRate_C, 15) X(ET_AttackSpd_C, 16) X(ET_ATKRange_C, 17)                  \
    X(ET_HPRegenRate_2, 18) X(ET_ExpRate, 19) X( ET_BulletScale, 20) X(ET_AddObject, 21)                     \
    X(ET_HPRegenRate, 22) X(ET_DurationTime, 23) X(ET_BulletSpd, 24) X(ET_SkillCoolTimeReduce, 25)           \
    X(ET_BulletScale_C, 26) X( ET_ForcedKnockback, 27) X(ET_Dodge, 28) X(ET_BlackHoleKnockback, 29)          \
    X(ET_ATK_D, 30) X(ET_HP_D, 31) X(ET_HPRegen_D, 32) X(ET_AttackSpd_D, 33) X(ET_SkillDamageRate_D, 34)     \
    X(ET_BulletDamageRate_D, 35) X(ET_BulletScale_D, 36) X(ET_AddObject_D, 37) X( ET_DurationTime_D, 38)     \
    X(ET_BulletSpd_D, 39) X(ET_SkillCoolTimeReduce_D, 40) X(ET_Knockback_D, 41) X(ET_PierceRate_D, 42)       \
    X( ET_MissileEnemyTargetAddCount_D, 43) X(ET_EnemyKillHPRegen_D, 44) X(ET_SkillAttackRange_D, 45)        \
    X(ET_MoveSpdRate_D, 46) X( ET_ShieldAddCount_D, 47) X(ET_ATKRange_D, 48) X(ET_ExplosionPower_D, 49)      \
    X(ET_AllOre_Value_Increase_Per, 50) X( ET_Tin_Value_Increase_Per, 51)                                    \
    X(ET_Tungsten_Value_Increase_Per, 52) X( ET_Helium3_Value_Increase_Per, 53) X(ET_Robot_Slot_Add, 54)     \
    X(ET_AllOre_MiningSpeed_Increase_Per, 55) X(ET_Tin_MiningSpeed_Increase_Per, 56)                         \
    X(ET_Tungsten_MiningSpeed_Increase_Per, 57) X(ET_Helium3_MiningSpeed_Increase_Per, 58)                   \
    X(ET_Robot_MoveSpeed_Per, 59) X(ET_Robot_MiningSpeed_Per, 60)
STARHOLD_ENUM(eEffectType, eEffectType_LIST)

#define eRarityType_LIST(X) X(RT_None, 0) X(RT_1, 1) X(RT_2, 2) X(RT_3, 3) X(RT_4, 4) X(RT_5, 5) X(RT_6, 6)
STARHOLD_ENUM(eRarityType, eRarityType_LIST)

#define eEquipmentGroupType_LIST(X) X(EGT_None, 0) X(EGT_Weapon, 1) X(EGT_Armor, 2) X(EGT_Helmet, 3)
STARHOLD_ENUM(eEquipmentGroupType, eEquipmentGroupType_LIST)

#define eDrawType_LIST(X) X(DT_None, 0) X(DT_Equipment, 1) X(DT_Costume, 2)
STARHOLD_ENUM(eDrawType, eDrawType_LIST)

#define eAdsType_LIST(X)                                                                                     \
    X(ADT_None, 0) X(ADT_InstantChargeReward, 1) X(ADT_StaminaShop, 2) X(ADT_EquipmentDraw, 3)               \
    X(ADT_CostumeDraw, 4) X(ADT_TimeBox, 5) X(ADT_Revival, 6) X(ADT_ChangePickSkill, 7)                      \
    X(ADT_PickSkillExtraLvup, 8) X(ADT_SkillSlotOpen, 9) X(ADT_TimeBox_1, 10) X(ADT_TimeBox_2, 11)           \
    X(ADT_TimeBox_3, 12) X(ADT_TimeBox_4, 13) X(ADT_DiaKey, 14) X(ADT_GoldKey, 15)                           \
    X(ADT_RobotOff_Instant, 16) X(ADT_BuildingAcc, 17) X(ADT_TimeBoxAcc, 18)
STARHOLD_ENUM(eAdsType, eAdsType_LIST)

#define eBuyLimitType_LIST(X) X(BLT_None, 0) X(BLT_Daily, 1) X(BLT_TimeBox, 2) X(BLT_Game, 3)
STARHOLD_ENUM(eBuyLimitType, eBuyLimitType_LIST)

#define eActiveFunctionType_LIST(X)                                                                          \
    X(AFT_None, 0) X(AFT_NoAds, 1) X(AFT_NoAds2, 2) X(AFT_Goldx2, 3) X(AFT_SequentialGold, 4)                \
    X(AFT_SpecialGoldx2, 5)
STARHOLD_ENUM(eActiveFunctionType, eActiveFunctionType_LIST)

#define eSpacePassType_LIST(X) X(SPT_None, 0) X(SPT_ChapterPass, 1) X(SPT_MissionPass, 2)
STARHOLD_ENUM(eSpacePassType, eSpacePassType_LIST)

#define eFinanceResetType_LIST(X) X(FRT_None, 0) X(FRT_Daily, 1) X(FRT_Timer, 2)
STARHOLD_ENUM(eFinanceResetType, eFinanceResetType_LIST)

#define eBuildingType_LIST(X)                                                                                \
    X(BT_None, 0) X(BT_CommandCenter, 1) X(BT_RobotCenter, 2) X(BT_TinCenter, 3) X(BT_TungstenCenter, 4)     \
    X(BT_Helium3Center, 5)
STARHOLD_ENUM(eBuildingType, eBuildingType_LIST)

#define eRobotRarityType_LIST(X)                                                                             \
    X(RRT_None, 0) X(RRT_Common, 1) X(RRT_Magic, 2) X(RRT_Rare, 3) X(RRT_Unique, 4) X(RRT_Legend, 5)
STARHOLD_ENUM(eRobotRarityType, eRobotRarityType_LIST)

#define eTutorialType_LIST(X)                                                                                \
    X(TT_None, 0) X(TT_IngameBasic, 1) X(TT_LobbyBasic, 2) X(TT_IngameLose, 3) X(TT_ChargeReward, 4)         \
    X(TT_UseTimerBox, 5) X(TT_Costume, 6) X(TT_Equipment, 7) X(TT_DrawCostume, 8) X(TT_DrawEquipment, 9)     \
    X(TT_Dungeon_Dia, 10) X(TT_Dungeon_Gold, 11) X(TT_Dungeon_Lose, 12) X(TT_OpenMissionCenter, 13)          \
    X(TT_OpenSkillResearch, 14) X(TT_OpenSpaceMining, 15) X(TT_OpenTinCenter, 16) X(TT_OpenTungCenter, 17)
STARHOLD_ENUM(eTutorialType, eTutorialType_LIST)

#define eTutorialActionType_LIST(X)                                                                          \
    X(TAT_None, 0) X(TAT_PauseStart, 1) X(TAT_PauseEnd, 2) X(TAT_WaitTime, 3) X(TAT_WaitIngameCoinCount, 4)  \
    X(TAT_WaitIngameSkillPick, 5) X(TAT_TalkBox, 6) X(TAT_Explain, 7) X(TAT_Copy, 8)                         \
    X(TAT_CharacterCopyStart, 9) X(TAT_CharacterCopyEnd, 10) X(TAT_TouchFocus, 11) X(TAT_TutorialEnd, 12)    \
    X(TAT_NamePopup, 13) X(TAT_DisableScreenLock, 14) X(TAT_CharacterTalk, 15) X(TAT_SpaceTalk, 16)          \
    X(TAT_WaitIngameWave, 17) X(TAT_WaitIngameDropSkill, 18) X(TAT_WaitDropSkillEffect, 19)
STARHOLD_ENUM(eTutorialActionType, eTutorialActionType_LIST)

#define eTutoriaEndCallbackType_LIST(X)                                                                      \
    X(TECT_None, 0) X(TECT_MoveNext, 1) X(TECT_OriginalMethod, 2) X(TECT_OnClickAbility_LvUp, 3)             \
    X(TECT_OnClickSkillPick, 4) X(TECT_OnForcedSkill, 5) X(TECT_ForcedPickSkillPopup, 6)                     \
    X(TECT_ActiveTimerBox, 7) X(TECT_TutoEnd, 8) X(TECT_OnClickDropSkill, 9)                                 \
    X(TECT_OnClickDropSkillUnLock, 10)
STARHOLD_ENUM(eTutoriaEndCallbackType, eTutoriaEndCallbackType_LIST)

#define eTotorialActionTargetType_LIST(X)                                                                    \
    X(TATT_None, 0) X(TATT_TowerUIBilboard, 1) X(TATT_IngameCoin, 2) X(TATT_AbilityOpenBtn, 3)               \
    X(TATT_AbilityBoard, 4) X(TATT_AbilityLvUpBtn, 5) X(TATT_KnockBackSkill, 6) X( TATT_IngameMP, 7)         \
    X(TATT_EXPGauge, 8) X(TATT_PickSkillBoard, 9) X(TATT_PickSkill_1Slot, 10) X(TATT_Lobby_Skill_Tab, 11)    \
    X(TATT_Lobby_Skill_Slot, 12) X(TATT_Lobby_Ability_Tab, 13) X( TATT_Lobby_Stage_Btn, 14)                  \
    X(TATT_CharacterTalkBox, 15) X(TATT_AutoPlayBtn, 16) X(TATT_X2Btn, 17) X(TATT_Lobby_Skill_List, 18)      \
    X(TATT_Lobby_Skill_Icon, 19) X(TATT_Lobby_Skill_EquipBtn, 20) X( TATT_BoxSlot, 21)                       \
    X(TATT_BoxSlot_Timer, 22) X(TATT_BoxSlot_Info, 23) X(TATT_PopupBoxInfo_Board, 24)                        \
    X(TATT_Lobby_Equip_Tab, 25) X(TATT_Lobby_Equip_Slot, 26) X(TATT_Lobby_EquipItem_Btn, 27)                 \
    X( TATT_Popup_EquipItem_Slot, 28) X(TATT_Popup_EquipItem_Select_Slot, 29) X(TATT_Lobby_Shop_Tab, 30)     \
    X(TATT_Lobby_Shop_Draw_Costume, 31) X( TATT_Lobby_Costume_Slot, 32) X(TATT_Lobby_Costume_Btn, 33)        \
    X(TATT_Popup_Costume_Scrollview, 34) X(TATT_Popup_Costume_Select_Slot, 35)                               \
    X(TATT_Popup_Costume_FirstSlot, 36) X( TATT_Popup_Costume_Info, 37) X(TATT_Lobby_OffRewardBtn, 38)       \
    X(TATT_Popup_OffRewardInfo, 39) X(TATT_Popup_FastOffReward_Btn, 40) X(TATT_Popup_FastOffRewardInfo, 41)  \
    X(TATT_Top_Dia, 42) X(TATT_Popup_Draw_ResultClose, 43) X(TATT_Popup_TimeBoxAD_Btn, 44)                   \
    X( TATT_Ingame_CostumeChangeBtn1, 45) X(TATT_Ingame_EquipSkillBtn, 46)                                   \
    X(TATT_Ingame_CostumeChangeBtn2, 47) X(TATT_Popup_EquipItem_Scrollview, 48)                              \
    X(TATT_Lobby_Shop_Draw_Equipment, 49) X(TATT_Popup_EquipItem, 50) X( TATT_Popup_EquipItem_EquipBtn, 51)  \
    X(TATT_Lobby_Equipment_Slot, 52) X(TATT_Lobby_Equipment_Icon, 53) X( TATT_PickSkill_WeaponList, 54)      \
    X(TATT_PickSkill_PartsList, 55) X(TATT_JUMP, 56) X(TATT_Lobby_Equipment_Slot1, 57)                       \
    X( TATT_PickSkill_Weapon, 58) X(TATT_PickSkill_Parts, 59) X(TATT_DropSkill_1Slot, 60)                    \
    X(TATT_DropSkill_UnLock, 61) X(TATT_DropSkillBox, 62) X( TATT_DungeonOpenPos, 63)                        \
    X(TATT_LobbyDungeonBtn, 64) X(TATT_PopupDailyDungeonList, 65) X( TATT_PopupDailyDungeonStage, 66)        \
    X(TATT_MissionCenterBtn, 67) X(TATT_Lobby_SpaceMining_Tab, 68) X( TATT_SpaceMining_CommandCenter, 69)    \
    X(TATT_SpaceMining_CommandUpgrade, 70) X( TATT_SpaceMining_Robot_Tab, 71)                                \
    X(TATT_SpaceMining_DrawRobot, 72) X( TATT_SpaceMining_Construct, 73) X(TATT_SpaceMining_Tungsten, 74)    \
    X( TATT_Ability_Pickskill_Tab, 75)
STARHOLD_ENUM(eTotorialActionTargetType, eTotorialActionTargetType_LIST)

#define eLanguageType_LIST(X)                                                                                \
    X(LT_None, 0) X(LT_KR, 1) X(LT_US, 2) X(LT_JP, 3) X(LT_CN, 4) X(LT_TW, 5) X(LT_DE, 6) X(LT_FR, 7)        \
    X(LT_ES, 8) X(LT_PT, 9) X(LT_VN, 10) X(LT_TH, 11) X(LT_PL, 12) X(LT_RU, 13) X(LT_ID, 14) X(LT_TR, 15)    \
    X(LT_IT, 16)
STARHOLD_ENUM(eLanguageType, eLanguageType_LIST)

#define eQuestSystemType_LIST(X)                                                                             \
    X(QST_None, 0) X(QST_DailyQuest, 1) X(QST_Achievements, 2) X(QST_ChapterPass, 3)
STARHOLD_ENUM(eQuestSystemType, eQuestSystemType_LIST)

#define eAttendanceType_LIST(X) X(ADT_None, 0) X(ADT_7Attendance, 1)
STARHOLD_ENUM(eAttendanceType, eAttendanceType_LIST)

#define eNaviPositionType_LIST(X)                                                                            \
    X(QGT_None, 0) X(QGT_Lobby, 1) X(QGT_GameStart, 2) X(QGT_DailyDungeon, 3) X(QGT_SummonShop, 4)           \
    X(QGT_GoodsShop, 5) X(QGT_Equipment, 6) X(QGT_Research, 7) X(QGT_FastExploration, 8)                     \
    X(QGT_EnergyCharge, 9) X(QGT_PickResearch, 10) X(QGT_SpaceMining, 11)
STARHOLD_ENUM(eNaviPositionType, eNaviPositionType_LIST)

#define eUserActionType_LIST(X)                                                                              \
    X(UAT_None, 0) X(UAT_DailyQuestCompleteCount, 1) X(UAT_DailyLoginCount, 2) X(UAT_MainChapterPlay, 3)     \
    X(UAT_EquipmentLevelUp, 4) X(UAT_FastExploration, 5) X(UAT_EnergyPurchase, 6)                            \
    X(UAT_CrystalDungeonClear, 7) X(UAT_GoldDungeonClear, 8) X(UAT_EquipmentSummon, 9)                       \
    X( UAT_ViewAdsCount, 10) X(UAT_ResearchAbilityLevelup, 11) X(UAT_BoxOpen, 12) X(UAT_BossMonsterKill, 13) \
    X(UAT_MonsterKill, 14) X(UAT_IapPurchase, 15) X( UAT_ActiveSkillUse, 16) X(UAT_GatlingEvolution, 19)     \
    X(UAT_RailgunEvolution, 29) X(UAT_MechanicEvolution, 39) X(UAT_FlameEvolution, 49)                       \
    X(UAT_PickSkillLevelUp, 50) X( UAT_CommandCenterLevelUp, 51) X(UAT_RobotCenterLevelUp, 52)               \
    X(UAT_TinCenterLevelUp, 53) X(UAT_TungstenCenterLevelUp, 54) X(UAT_Helium3CenterLevelUp, 55)             \
    X(UAT_MissileEvolution, 1019) X(UAT_PlasmaBombEvolution, 1029) X(UAT_SatelliteEvolution, 1039)           \
    X(UAT_ElectricBarrierEvolution, 1049) X(UAT_DefenseDroneEvolution, 1059) X(UAT_ShieldEvolution, 1069)    \
    X(UAT_CombatDroneEvolution, 1079) X(UAT_EdgeWaveEvolution, 1089) X(UAT_RepulserEvolution, 1099)          \
    X(UAT_GravityFieldEvolution, 1109) X(UAT_SlicersEvolution, 1119) X(UAT_WeaponEvolution, 2000)            \
    X(UAT_CrystalDungeonStageClear, 3000) X(UAT_GoldDungeonStageClear, 3001)
STARHOLD_ENUM(eUserActionType, eUserActionType_LIST)
// clang-format on

}  // namespace DLL_Datatables
