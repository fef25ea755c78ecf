#pragma once
// The bottom of a building's upgrade view, shared by the command center's board and the level-up
// popup: each holds the same members (bottomBtns, maxLb, arrow, nextLv, costValue, upgradeTime,
// needDollarObj, mainAttr, nextLvData).
#include <cstddef>
#include <string>

#include "data/localization/NuvLocalization.h"
#include "framework/gamemanager/GameManager.h"
#include "mining/screen/MiningScreen.h"

namespace mining_screen {

// What the bottom shows: nothing, the building bar (group 1), the maximum level's note (group 2) or
// the next level's cost and time (group 0).
enum class UpgradeBottom { Nothing, Building, MaxLevel, NextLevel };

template <typename View>
void ShowUpgradeBottom(View& view, UpgradeBottom what) {
    for (const auto& group : view.bottomBtns)
        if (group) group->SetActive(false);
    auto show = [&view](std::size_t i) {
        if (i < view.bottomBtns.size() && view.bottomBtns[i]) view.bottomBtns[i]->SetActive(true);
    };
    auto text = [](const auto& label, const std::string& s) {
        if (label) label->SetText(s);
    };
    switch (what) {
        case UpgradeBottom::Nothing:
            return;
        case UpgradeBottom::Building:
            show(1);
            return;
        case UpgradeBottom::MaxLevel:
            show(2);
            if (view.mainAttr)
                text(view.maxLb,
                     NuvLocalization::Format(
                         "ui_lobby", 468, NuvLocalization::Format("ui_name", view.mainAttr->BuildingName)));
            if (view.arrow) view.arrow->SetActive(false);
            text(view.nextLv, NuvLocalization::Format("ui_lobby", 9));
            return;
        case UpgradeBottom::NextLevel:
            show(0);
            if (!view.nextLvData) return;
            text(view.costValue, DollarPriceText(view.nextLvData->ConstructionCost));
            text(view.upgradeTime,
                 GameManager::Instance()->TimeToString_Build(view.nextLvData->BuildingConstructionTime));
            if (view.needDollarObj)
                view.needDollarObj->SetActive(!EnoughCost(DLL_Datatables::eItemType::IT_Dollar,
                                                          view.nextLvData->ConstructionCost, false));
            return;
    }
}

}  // namespace mining_screen
