/*
 * Lays out four sheets about buildings as row types and gathers them in one container.
 * BuildingType runs through Building_Attribute, Building_Ability and Building_Lv, and the last two
 * add BuildingLv, so the bonuses and the costs of a level are found by the same pair. EffectType
 * in Ability_Display uses the same enum as the effect columns of Building_Ability, which lets an
 * effect be matched to its text.
 */
#pragma once
// The mining base's buildings: limits, bonuses per level, bonus texts and costs.
#include "data/tables/TableRows.h"

namespace DLL_Datatables {

// clang-format off
#define cBuilding_Attribute_COLUMNS(X)                                                                       \
    X(eBuildingType, BuildingType) X(int32_t, BuildingQuantityLimit) X(int32_t, BuildingOpenLevel)           \
    X(bool, DemolishBuild) X(int32_t, BuildingLimitMaxLevel) X(int32_t, BuildingName)                        \
    X(int32_t, BuildingConstructionExplain) X(int32_t, BuildingExplain) X(std::string, BuildingImage)
// BuildingName and the two explain columns are int32_t while BuildingImage is a string, so a row
// holds numbers for its texts and not the wording.
STARHOLD_ROW(cBuilding_Attribute)

#define cBuilding_Ability_COLUMNS(X)                                                                         \
    X(eBuildingType, BuildingType) X(int32_t, BuildingLv) X(int32_t, RobotSlotOpenNumber)                    \
    X(int32_t, OfflineRewardAddSec) X(eEffectType, EffectType1) X(float, value1) X(eEffectType, EffectType2) \
    X(float, value2) X(eEffectType, EffectType3) X(float, value3) X(eEffectType, EffectType4)                \
    X(float, value4)
STARHOLD_ROW(cBuilding_Ability)

#define cAbility_Display_COLUMNS(X)                                                                          \
    X(eEffectType, EffectType) X(int32_t, AbilityName) X(int32_t, AbilityValueMark)
STARHOLD_ROW(cAbility_Display)

#define cBuilding_Lv_COLUMNS(X)                                                                              \
    X(eBuildingType, BuildingType) X(int32_t, BuildingLv) X(int32_t, ConstructionCost)                       \
    X(int32_t, BuildingConstructionTime) X(int32_t, Construction_Return_Cost)
STARHOLD_ROW(cBuilding_Lv)

#define cMiningBuilding_DataTable_SHEETS(S, C)                                                               \
    S(C, Building_Attribute) S(C, Building_Ability) S(C, Ability_Display) S(C, Building_Lv)
// clang-format on

class cMiningBuilding_DataTable {
  public:
    // Building_Ability keeps its four effects as numbered column pairs, so a fifth effect needs
    // two new columns and a change wherever the pairs are read by name.
    cMiningBuilding_DataTable_SHEETS(STARHOLD_SHEET_FIELD, MiningBuilding_DataTable)
};

}  // namespace DLL_Datatables
