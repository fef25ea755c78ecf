#pragma once
// The lookups and small steps that the base screen, its board and its popups share: rows of the mining
// tables, the save document's base, 64-bit cost checks, price texts and notices.
#include <cstdint>
#include <string>
#include <vector>

#include "data/localization/NuvLocalization.h"
#include "data/tables/TableEnums.h"
#include "data/tables/containers/cMiningBuilding_DataTable.h"
#include "data/tables/containers/cSkill_DataTable.h"
#include "framework/popups/PopupAlarm.h"

class SpaceBuildInfo;
class BuildingInfo;

namespace mining_screen {

// The save document's base; null before a document exists.
SpaceBuildInfo* BuildInfo();
// First row of the type in table order; null when the table has none.
const DLL_Datatables::cBuilding_Attribute* FindAttr(DLL_Datatables::eBuildingType type);
// The row pricing the step from lv to lv + 1 is the row of lv + 1; null when missing.
const DLL_Datatables::cBuilding_Lv* FindLv(DLL_Datatables::eBuildingType type, int32_t lv);
// First Building_Lv row of the type in table order (the price of a new building).
const DLL_Datatables::cBuilding_Lv* FirstLv(DLL_Datatables::eBuildingType type);
const DLL_Datatables::cBuilding_Ability* FindAbility(DLL_Datatables::eBuildingType type, int32_t lv);
// First Building_Ability row of the type, whatever its level.
const DLL_Datatables::cBuilding_Ability* FirstAbility(DLL_Datatables::eBuildingType type);
const DLL_Datatables::cAbility_Display* FindDisplay(DLL_Datatables::eEffectType type);
std::vector<DLL_Datatables::cSkill_Passive> UpgradePassives(DLL_Datatables::eBuildingType type, int32_t lv);

// Held at least `amount`; on a shortage with `withPopup` the item's shortage flow starts. Amounts past
// the 32-bit range are compared in 64 bits.
bool EnoughCost(DLL_Datatables::eItemType type, int64_t amount, bool withPopup);
// "[FF0000]" or "[FFFFFF]" by whether the dollars held cover `cost`, then "ui_lobby" 8 with the
// formatted cost.
std::string DollarPriceText(int64_t cost);
// A construction runs anywhere in the base.
bool AnyConstructing();

// The acceleration of a construction with r seconds left: by items when any are held, else by diamonds.
void OpenAcceleration(BuildingInfo& building, double r);
// The reward of a building-acceleration ad on a running construction: counts the view, moves the start
// back by the ad's time (which may complete it), saves, and shows 497.
void ApplyAdAcceleration(BuildingInfo& building, const DLL_Datatables::cBuilding_Lv* nextLvData);

// A centre notice of a "ui_lobby" text.
template <typename... Args>
void Notice(int key, const Args&... args) {
    if constexpr (sizeof...(Args) == 0)
        PopupAlarm::Show(NuvLocalization::Format("ui_lobby", key));
    else
        PopupAlarm::Show(NuvLocalization::Format("ui_lobby", key, args...));
}

// "ui_lobby" AbilityValueMark with the value multiplied by 100 for a percent mark (1), else as it is.
std::string AbilityValueText(const DLL_Datatables::cAbility_Display& display, float value);

}  // namespace mining_screen
