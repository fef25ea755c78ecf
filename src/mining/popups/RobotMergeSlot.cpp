/*
 * Holds one robot chosen for a merge and switches the slot's look between empty and filled;
 * whether it is filled depends on robotInfo alone.
 */
#include "mining/popups/RobotMergeSlot.h"

#include "mining/popups/Icon_Robot.h"

using DLL_Datatables::eItemType;

void RobotMergeSlot::SetDefalt() {
    // The robot info stays present even when empty; IT_None is what IsExist tests.
    robotInfo.emplace();
    robotInfo->robotType = eItemType::IT_None;
    robotInfo->slotIdx = -1;
    if (emptyObj) emptyObj->SetActive(true);
    if (img) img->gameObject()->SetActive(false);
    if (bg) bg->spriteName = "item_icon_frame_01";
}

bool RobotMergeSlot::IsExist() const {
    return robotInfo && robotInfo->robotType != eItemType::IT_None;
}

void RobotMergeSlot::Set(const Icon_Robot& icon) {
    if (!robotInfo) robotInfo.emplace();
    // An icon without a robot leaves type and index as they were. The index later leads the merge
    // popup back to this icon.
    if (icon.robotInfo) {
        robotInfo->robotType = icon.robotInfo->robotType;
        robotInfo->slotIdx = icon.robotInfo->slotIdx;
    }
    if (img && icon.img) {
        img->spriteName = icon.img->spriteName;
        img->gameObject()->SetActive(true);
    }
    if (btn && icon.img) btn->SetNormalSprite(icon.img->spriteName);
    if (bg) bg->spriteName = icon.GetItemFrame();
    if (emptyObj) emptyObj->SetActive(false);
}
