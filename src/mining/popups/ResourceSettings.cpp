/*
 * Shows an ore's sale share in whole percent and hides the arrow that would lead past a limit.
 */
#include "mining/popups/ResourceSettings.h"

#include <cmath>
#include <cstdint>

#include "data/constants/GameConst.h"
#include "data/localization/NuvLocalization.h"

using namespace DLL_Datatables;

void ResourceSettings::Show(float share) {
    constexpr int kPercentKey = 76;
    const float permille = share * 1000.0f;
    // Rounded to thousandths before the last digit is cut, which absorbs float error: 0.555 gives
    // 555, then 55.
    const int32_t percent = static_cast<int32_t>(std::nearbyint(permille)) / 10;
    if (engine::ui::Label* label = value.Get())
        label->SetText(NuvLocalization::Format("ui_lobby", kPercentKey, percent));
    if (left) left->gameObject()->SetActive(!(share <= GameConst::Ore_Ratio_settings));
    if (right) right->gameObject()->SetActive(!(share >= GameConst::Ore_Ratio_settings_Max_Value));
}
