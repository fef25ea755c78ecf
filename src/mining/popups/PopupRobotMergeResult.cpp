/*
 * Presents the robot a merge produced and keeps the popup open for a short moment. InitResult sets
 * isPlayAni, shows the one matching model and starts a coroutine that clears the flag; until then
 * ClosePopup does nothing.
 */
#include "mining/popups/PopupRobotMergeResult.h"

#include <algorithm>

#include "data/localization/NuvLocalization.h"
#include "data/tables/TableManager.h"
#include "mining/robots/SCVAction.h"

using namespace DLL_Datatables;

namespace {

constexpr float kCloseLockSec = 0.7f;

// Holds a Ref and tests it after the wait, since the popup may be gone by the time the routine
// resumes.
engine::Routine UnlockAfter(engine::Ref<PopupRobotMergeResult> popup, float seconds) {
    co_await engine::WaitForSeconds(seconds);
    if (popup) popup->isPlayAni = false;
}

}  // namespace

void PopupRobotMergeResult::InitResult(const cRobot_Merge& data) {
    isPlayAni = true;
    for (auto& scv : scvList)
        if (scv) scv->gameObject()->SetActive(false);
    // The model's position is the type's distance from IT_RobotCommon, which itself gives 0. A
    // type outside the list shows no model.
    const int32_t index =
        static_cast<int32_t>(data.ItemType) - static_cast<int32_t>(eItemType::IT_RobotCommon);
    if (index >= 0 && index < static_cast<int32_t>(scvList.size()))
        if (SCVAction* scv = scvList[static_cast<size_t>(index)].Get()) {
            scv->gameObject()->SetActive(true);
            scv->StartAnimation("Ani_robot_idle");
        }
    if (const TableManager* tables = TableManager::Instance()) {
        const auto& rows = tables->Robot_DataTable.Robot_Attribute;
        auto row = std::find_if(rows.begin(), rows.end(),
                                [&](const cRobot_Attribute& r) { return r.ItemType == data.ItemType; });
        if (row != rows.end()) {
            if (rarityImg) rarityImg->spriteName = row->RobotRarityImage;
            if (explain) explain->SetText(NuvLocalization::Format("ui_explain", row->RobotDrawExplain));
        }
    }
    for (auto& tween : tweens)
        if (tween) {
            // Rewound first, so the tween plays from its start even if it has already run.
            tween->ResetToBeginning();
            tween->PlayForward();
        }
    StartCoroutine(UnlockAfter(engine::Ref<PopupRobotMergeResult>(this), kCloseLockSec));
}

void PopupRobotMergeResult::ClosePopup() {
    if (isPlayAni) return;
    // Reached only once the lock is off.
    PopupBase::ClosePopup();
}
