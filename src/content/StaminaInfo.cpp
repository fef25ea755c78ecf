/*
 * Regenerates stamina from a saved start time instead of a running timer: whole periods since that
 * time become points, and the time moves on by as many periods. At the maximum the time is set to
 * the minimum date, which means nothing is regenerating.
 */
#include "content/StaminaInfo.h"

#include <algorithm>

#include "data/constants/GameConst.h"
#include "data/save/SaveDates.h"
#include "engine/values/DeviceClock.h"
#include "framework/gamemanager/GameManager.h"
#include "framework/gamemanager/UpdateRewardData.h"

namespace {
constexpr int32_t kMax = DLL_Datatables::GameConst::Max_Stamina_Value;
constexpr int32_t kPeriod = DLL_Datatables::GameConst::Stamina1_ChargeTime_Sec;
}  // namespace

void StaminaInfo::Init() {
    if (value < 0) value = kMax;
    if (IsMinDate(saveDateTime) && value < kMax) saveDateTime = engine::DeviceClock::Now();
    OnUpdateStaminaChargeTime();
}

double StaminaInfo::OnUpdateStaminaChargeTime() {
    if (value >= kMax || IsMinDate(saveDateTime)) return 0.0;
    double elapsed = (engine::DeviceClock::Now() - saveDateTime).TotalSeconds();
    // With 10 points and 2500 seconds elapsed, 2 periods give 12 points, the anchor moves 2400
    // seconds and 100 remain to be returned.
    const auto periods = static_cast<int64_t>(elapsed / kPeriod);
    if (periods > 0) {
        // The reward crediting of stamina ends in AddValue without the maximum.
        AddValue(static_cast<int32_t>(std::min<int64_t>(periods, INT32_MAX)), false);
        GameManager* manager = GameManager::Instance();
        UpdateRewardData update;
        update.iUT = DLL_Datatables::eItemUseType::IUT_Stamina;
        manager->Notify_OnUpdateReward(update);
        manager->SaveEnterLobby();
        // Read again because AddValue may have reached the maximum and cleared the anchor.
        if (value >= kMax || IsMinDate(saveDateTime)) return 0.0;
        elapsed = (engine::DeviceClock::Now() - saveDateTime).TotalSeconds();
    }
    return elapsed;
}

void StaminaInfo::AddValue(int32_t val, bool ignoreMax) {
    if (val < 0) {
        // Chosen before the value drops: paying 5 from 30 starts the clock now, paying 5 from 20
        // keeps the progress already made.
        const engine::DateTime anchor = value < kMax ? saveDateTime : engine::DeviceClock::Now();
        value = std::max<int64_t>(value + val, 0);
        saveDateTime = anchor;
        return;
    }
    if (val == 0) return;
    if (ignoreMax)
        value += val;
    else if (value < kMax)
        value = std::min<int64_t>(value + val, kMax);
    if (value >= kMax)
        saveDateTime = engine::DateTime::MinValue();
    else if (!ignoreMax)
        saveDateTime = saveDateTime.AddSeconds(static_cast<double>(val) * kPeriod);
}
