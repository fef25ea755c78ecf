/*
 * Fills the demolition box from table rows and a slot, then on confirmation empties that slot and
 * pays the refund. InitDemolition must run first, since it leaves the slot number and level row
 * that OnClickDemolition works from. The click looks the slot up again by number, stores the
 * change, clears the popups and only then shows the reward.
 */
#include "mining/building/PopupBuildingDemolition.h"

#include <vector>

#include "data/localization/NuvLocalization.h"
#include "data/tables/containers/cReward_DataTable.h"
#include "framework/gamemanager/GameManager.h"
#include "framework/helpers/GameUtils.h"
#include "framework/popups/PopupManager.h"
#include "framework/popups/PopupShowReward.h"
#include "framework/sound/SoundPlay.h"
#include "mining/BuildingInfo.h"
#include "mining/SpaceBuildInfo.h"
#include "mining/screen/MiningScreen.h"

using namespace DLL_Datatables;

void PopupBuildingDemolition::InitDemolition(const cBuilding_Attribute& attr, const cBuilding_Lv& lvData,
                                             BuildingInfo& buildingInfo) {
    buildingIdx = buildingInfo.buildingIdx;
    // The row is kept by address, not copied, so it must outlive this popup.
    curLvData = &lvData;
    if (buildingImg) buildingImg->spriteName = attr.BuildingImage;
    if (buildingName) buildingName->SetText(NuvLocalization::Format("ui_name", attr.BuildingName));
    if (rewardLb)
        rewardLb->SetText(NuvLocalization::Format(
            "ui_lobby", 8, GameUtils::NumberFormat(lvData.Construction_Return_Cost, "F2")));
}

void PopupBuildingDemolition::OnClickDemolition() {
    SpaceBuildInfo* info = mining_screen::BuildInfo();
    if (!info || !curLvData || !info->FindBuilding(buildingIdx)) return;
    GameManager* gm = GameManager::Instance();
    SoundPlay::instance()->Play(true, "BuildDestroy", Sound_Type::Not_Overlap);
    // Taken into a local, like the reward row below, because the popup removal further down may
    // take this popup with it.
    const int32_t refund = curLvData->Construction_Return_Cost;
    cRandomReward row;
    row.ItemType = eItemType::IT_Dollar;
    row.ItemValue = static_cast<float>(refund);
    {
        // The emptied slot and its refund reach storage together or not at all.
        GameManager::SaveScope scope;
        info->RemoveConstruct(buildingIdx);
        // The row credited here is also the one the reward popup gets, so a refund of 50 is paid
        // and displayed from the same value.
        if (refund > 0) gm->OnSyncSpaceResources(nullptr, std::vector<cRandomReward>{row});
    }
    PopupManager* popups = PopupManager::Instance();
    popups->RemoveAllPopupWithOutSavePopup({ePopupType::Lobby});
    if (refund <= 0) return;
    if (auto* popup =
            popups->MakePopup<PopupShowReward>(ePopupType::ShowReward, false, true, ::PopupState::None))
        popup->InitReward(false, std::vector<cRandomReward>{row});
}
