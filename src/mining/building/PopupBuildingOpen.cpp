/*
 * Names the opened building in two texts, plays the finish sound, and lets ClosePopup through only
 * once LockRoutine has cleared the flag.
 */
#include "mining/building/PopupBuildingOpen.h"

#include "data/localization/NuvLocalization.h"
#include "framework/sound/SoundPlay.h"

void PopupBuildingOpen::InitBuildingOpen(const DLL_Datatables::cBuilding_Attribute& attr) {
    SoundPlay::instance()->Play(true, "BuildFinish", Sound_Type::Not_Overlap);
    const std::string name = NuvLocalization::Format("ui_name", attr.BuildingName);
    if (openLb) openLb->SetText(NuvLocalization::Format("ui_lobby", 436, name));
    if (buildImg) buildImg->spriteName = attr.BuildingImage;
    if (explain) explain->SetText(NuvLocalization::Format("ui_lobby", 438, name));
    // Raised before the coroutine starts, so there is no moment in which the popup could be closed
    // early.
    isPlayAni = true;
    StartCoroutine(LockRoutine());
}

engine::Routine PopupBuildingOpen::LockRoutine() {
    co_await engine::WaitForSecondsRealtime(kLockTime);
    isPlayAni = false;
}

void PopupBuildingOpen::ClosePopup() {
    if (isPlayAni) return;
    // The callback runs last, from a local copy, once the base class has finished closing.
    voidDelegate cb = callBack;
    PopupBase::ClosePopup();
    if (cb) cb();
}
