/*
 * Turns reward rows into the four label texts, walking a fixed item order that the labels array
 * must follow.
 */
#include "mining/MiningRewardLabels.h"

#include <cmath>
#include <cstdint>

#include "data/localization/NuvLocalization.h"
#include "framework/helpers/GameUtils.h"

using namespace DLL_Datatables;

void MiningRewardLabels::Show(const std::array<engine::Ref<engine::ui::Label>, 4>& labels,
                              const std::vector<cRandomReward>& rows) {
    constexpr int kValueKey = 8;
    constexpr std::array<eItemType, 4> kOrder{eItemType::IT_Tin, eItemType::IT_Tungsten,
                                              eItemType::IT_Helium3, eItemType::IT_Dollar};
    for (size_t i = 0; i < kOrder.size(); ++i) {
        int64_t amount = 0;
        // Rows may come in any order and other item types are ignored. Amounts of one type are not
        // added up: the last matching row wins, and 12.9 becomes 12.
        for (const cRandomReward& r : rows)
            if (r.ItemType == kOrder[i]) amount = static_cast<int64_t>(std::trunc(r.ItemValue));
        if (engine::ui::Label* label = labels[i].Get())
            label->SetText(
                NuvLocalization::Format("ui_lobby", kValueKey, GameUtils::NumberFormat(amount, "F2")));
    }
}
