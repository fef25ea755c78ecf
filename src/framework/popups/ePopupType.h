/*
 * Defines the popup identifiers as one macro list and turns that list into an enum. Code that
 * handles popups compares these values with a popup's PopupType, as the scripted chapter run does
 * to tell the lobby, a skill offer, a revival question and the result apart.
 */
#pragma once
// Every popup of the game, each naming one template in the resource catalogue.
#include "engine/values/Enum.h"

// Each entry calls X with a name and its number, so whoever expands the list decides what an entry
// becomes. The numbers run from 0 to 62 without a gap or a repeat; a new popup takes 63 at the
// end, which leaves the existing values as they are. Every line but the last must end in a
// backslash, and a line comment inside the list would swallow the entries after it.
#define ePopupType_LIST(X)                                                                                   \
    X(None, 0)                                                                                               \
    X(Ingame, 1) X(Lobby, 2) X(PickSkill, 3) X(IngamePause, 4) X(Result, 5) X(Common, 6) X(Alarm, 7)         \
        X(PickStage, 8) X(SkillUnlock, 9) X(OfflineRewardInfo, 10) X(TimeBoxInfo, 11) X(EquipSkillInfo, 12)  \
            X(TimeBoxRewardInfo, 13) X(EquipItemInfo, 14) X(DrawChance, 15) X(DrawReward, 16)                \
                X(FastOfflineRewardInfo, 17) X(CostumeDeckSetting, 18) X(EquipItemDeckSetting, 19) X(        \
                    CostumeInfo, 20) X(StaminaShop, 21) X(ADPackageInfo, 22) X(PauseLoading, 23)             \
                    X(Setting, 24) X(NuvTermsAgree, 25) X(ShowReward, 26) X(SystemCheck, 27) X(Revival, 28)  \
                        X(PickSkillCombineHelp, 29) X(DropSkillInfo, 30) X(Review, 31) X(ADPackageSale, 32)  \
                            X(GoldBoostPackageInfo, 33) X(DailyEventInfo, 34) X(DailyDungeonJoin, 35)        \
                                X(GoldPackageInfo1, 36) X(GoldPackageInfo2, 37) X(GoldPackageInfo3, 38) X(   \
                                    MissionCenter, 39) X(PickSkillUpgradeInfo, 40) X(PickSkillUpgrade, 41)   \
                                    X(BuildingConstruction, 42) X(Acceleration, 43)                          \
                                        X(BuildingDemolition, 44) X(BuildingLevelUp, 45) X(BuildingOpen, 46) \
                                            X(CrystalAcceleration, 47) X(DollarPurchase, 48)                 \
                                                X(DollarShop, 49) X(OfflineInstantReward, 50)                \
                                                    X(OreSetting, 51) X(RobotMerge, 52)                      \
                                                        X(RobotMergeResult, 53) X(RobotOfflineReward, 54)    \
                                                            X(RobotDrawChance, 55) X(TotalStats, 56)         \
                                                                X(SpacePass, 57) X(SpacePass_MissionBuy, 58) \
                                                                    X(SpacePass_MissionInfo, 59)             \
                                                                        X(BuildingLevelUpResult, 60)         \
                                                                            X(EquipmentDrawShowAD, 61)       \
                                                                                X(DrawRewardAD, 62)
// Takes the list by its name, without arguments, so that the macro can supply its own X. The list
// alone declares nothing; the enumerators come from this line.
STARHOLD_ENUM(ePopupType, ePopupType_LIST)
