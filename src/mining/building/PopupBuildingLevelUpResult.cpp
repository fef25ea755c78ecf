/*
 * Fills the announcement, plays its sound and holds a short lock, after which ClosePopup closes
 * the popup and runs the callback.
 */
#include "mining/building/PopupBuildingLevelUpResult.h"

#include "data/localization/NuvLocalization.h"
#include "framework/sound/SoundPlay.h"
#include "mining/BuildingInfo.h"
#include "mining/screen/MiningScreen.h"

void PopupBuildingLevelUpResult::InitLevelUp(const BuildingInfo& bI) {
    SoundPlay::instance()->Play(true, "BuildFinish", Sound_Type::Not_Overlap);
    if (const auto* attr = mining_screen::FindAttr(bI.eBtype)) {
        if (openLb)
            openLb->SetText(NuvLocalization::Format("ui_lobby", 535, bI.lv,
                                                    NuvLocalization::Format("ui_name", attr->BuildingName)));
        if (buildImg) buildImg->spriteName = attr->BuildingImage;
    }
    isPlayAni = true;
    StartCoroutine(LockRoutine());
}

engine::Routine PopupBuildingLevelUpResult::LockRoutine() {
    co_await engine::WaitForSecondsRealtime(kLockTime);
    isPlayAni = false;
}

void PopupBuildingLevelUpResult::ClosePopup() {
    // A close request during the lock is dropped, not queued, and the callback does not run for
    // it.
    if (isPlayAni) return;
    // Copied before the base class closes the popup, so the call below does not read a member of a
    // closed popup.
    voidDelegate cb = callBack;
    PopupBase::ClosePopup();
    if (cb) cb();
}
