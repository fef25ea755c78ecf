#pragma once
// The battle screen. For now only the calls the battle code makes on it, kept so they can be observed;
// the HUD itself comes with its own code.
#include <cstdint>
#include <vector>

#include "battle/damage/DamagePack.h"
#include "data/tables/TableEnums.h"
#include "framework/popups/PopupBase.h"

class PopupIngame : public PopupBase {
  public:
    // One enemy gauge or damage number asked for.
    struct EnemyHPGaugeCall {
        DLL_Datatables::eMonsterType monType = DLL_Datatables::eMonsterType::MT_None;
        engine::Vector3 pos;
        int64_t cur = 0;
        int64_t max = 0;
        DamageFontType fontType = DamageFontType::None;
        int64_t dmg = 0;
    };
    std::vector<EnemyHPGaugeCall> enemyHPGaugeCalls;
    int32_t syncChargeCountCalls = 0;

    // The battle screen's pause, also reached by the back key while it is the current popup.
    virtual void OnClickPause() {}
    // Shows the shield charge count when the tower owns a hit skill.
    void SyncChargeCount() { ++syncChargeCountCalls; }
    // With MT_None a damage number, otherwise the enemy's (or the boss's) gauge.
    void SetEnemyHPGauge(DLL_Datatables::eMonsterType monType, engine::Vector3 pos, int64_t cur, int64_t max,
                         DamageFontType fT, int64_t dmg) {
        enemyHPGaugeCalls.push_back({monType, pos, cur, max, fT, dmg});
    }
};
