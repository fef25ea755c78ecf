/*
 * Shows one building slot and lets the player upgrade it, shorten a running construction or go on
 * to demolition. InitBuildingUpgrade stores the slot number, and the other methods fetch the slot
 * through Building() and handle a null result. OnSyncConstructing is the full redraw: it reloads
 * the level rows that the timer and the click handlers depend on. Start and finish events run that
 * full redraw, a resource change redraws just the bottom group, and the contents timer just the
 * countdown.
 */
#include "mining/building/PopupBuildingLevelUp.h"

#include <algorithm>
#include <vector>

#include "data/constants/GameConst.h"
#include "data/localization/NuvLocalization.h"
#include "data/save/EnterLobbyData.h"
#include "data/tables/containers/cReward_DataTable.h"
#include "framework/gamemanager/GameManager.h"
#include "framework/popups/PopupManager.h"
#include "framework/sound/SoundPlay.h"
#include "mining/BuildingInfo.h"
#include "mining/SpaceBuildInfo.h"
#include "mining/board/BuildingUpgradeExplainList.h"
#include "mining/board/UpgradeBottom.h"
#include "mining/building/PopupBuildingDemolition.h"
#include "mining/screen/MiningScreen.h"
#include "services/ADInfo.h"
#include "services/NuvAdvertisement.h"

using namespace DLL_Datatables;

namespace {

void SetText(const engine::Ref<engine::ui::Label>& label, const std::string& text) {
    if (label) label->SetText(text);
}

}  // namespace

// Looks the slot up on every call instead of keeping a pointer, so a slot that has gone shows up
// as null.
BuildingInfo* PopupBuildingLevelUp::Building() const {
    SpaceBuildInfo* info = mining_screen::BuildInfo();
    return info ? info->FindBuilding(buildingIdx) : nullptr;
}

void PopupBuildingLevelUp::InitBuildingUpgrade(BuildingInfo& buildingInfo) {
    // Set before the syncs below, which find the slot by this number.
    buildingIdx = buildingInfo.buildingIdx;
    mainAttr = mining_screen::FindAttr(buildingInfo.eBtype);
    if (mainAttr) {
        SetText(explain, NuvLocalization::Format("ui_explain", mainAttr->BuildingExplain));
        SetText(buildingName, NuvLocalization::Format("ui_name", mainAttr->BuildingName));
        if (buildImg) buildImg->spriteName = mainAttr->BuildingImage;
    }
    OnSyncConstructing();
    OnSyncAdCount();
}

void PopupBuildingLevelUp::OnSyncConstructing() {
    BuildingInfo* b = Building();
    if (!b) return;
    SetText(progressExplain,
            NuvLocalization::Format("ui_lobby", b->state == BuildState::Constructing ? 515 : 444));
    SetText(curLv, NuvLocalization::Format("ui_lobby", 12, b->lv));
    SetText(nextLv, NuvLocalization::Format("ui_lobby", 12, b->lv + 1));
    // Both rows are looked up before OnSyncTimer, which takes the total time from nextLvData. At
    // level 3 they are the rows of levels 4 and 3. Without a next row, nextLvData is null and
    // OnClickUpgrade does nothing.
    nextLvData = mining_screen::FindLv(b->eBtype, b->lv + 1);
    curLvData = mining_screen::FindLv(b->eBtype, b->lv);
    OnSyncTimer();
    OnSyncBottom();
    BuildingUpgradeExplainList::ShowLevel(upgradeExplains, b->eBtype, b->lv);
}

void PopupBuildingLevelUp::OnSyncBottom() {
    const BuildingInfo* b = Building();
    using mining_screen::UpgradeBottom;
    // The order of the tests matters: a slot under construction gets the Building group whatever
    // its next level holds. After that, a next level counts only if it has passives, so level 4
    // with none listed for level 5 gives MaxLevel.
    mining_screen::ShowUpgradeBottom(*this, !b                                     ? UpgradeBottom::Nothing
                                            : b->state == BuildState::Constructing ? UpgradeBottom::Building
                                            : mining_screen::UpgradePassives(b->eBtype, b->lv + 1).empty()
                                                ? UpgradeBottom::MaxLevel
                                                : UpgradeBottom::NextLevel);
}

// Swaps the explanation for the progress text while this slot is under construction, and swaps
// back otherwise. A missing next-level row takes the idle branch too, as there is no total time to
// measure against.
void PopupBuildingLevelUp::OnSyncTimer() {
    GameManager* gm = GameManager::Instance();
    BuildingInfo* b = Building();
    if (b && nextLvData && gm->IsConstructing(buildingIdx)) {
        if (explain) explain->gameObject()->SetActive(false);
        if (progressExplain) progressExplain->gameObject()->SetActive(true);
        // Copied first, because a redraw during the next call replaces nextLvData, possibly with
        // null.
        const int32_t total = nextLvData->BuildingConstructionTime;
        // Asking may complete the construction, whose broadcast redraws this popup.
        const double r = b->GetElapsedTimeSec(total);
        SetText(remainTime, gm->TimeToString_Build(std::max(r, 0.0)));
        // r is the time left, so the bar shrinks as the work goes on: 150 of 600 seconds gives
        // 0.25. Testing total keeps a zero time out of the division.
        if (progress) progress->SetValue(r > 0.0 && total > 0 ? static_cast<float>(r / total) : 0.0f);
        return;
    }
    if (explain) explain->gameObject()->SetActive(true);
    if (progressExplain) progressExplain->gameObject()->SetActive(false);
}

void PopupBuildingLevelUp::OnSyncAdCount() {
    const GameManager* gm = GameManager::Instance();
    if (!gm->enterLobby) return;
    SetText(adCnt, NuvLocalization::Format("ui_lobby", 7,
                                           gm->enterLobby->GetAdPossibleCount(eAdsType::ADT_BuildingAcc),
                                           gm->enterLobby->GetAdMaxCount(eAdsType::ADT_BuildingAcc)));
}

void PopupBuildingLevelUp::OnClickUpgrade() {
    BuildingInfo* b = Building();
    if (!b || !nextLvData) return;
    if (!mining_screen::EnoughCost(eItemType::IT_Dollar, nextLvData->ConstructionCost, true)) return;
    // The test covers all slots, not just this one, so a construction elsewhere also blocks the
    // upgrade.
    if (mining_screen::AnyConstructing()) {
        mining_screen::Notice(491);
        return;
    }
    GameManager* gm = GameManager::Instance();
    SoundPlay::instance()->Play(true, "BuildStart", Sound_Type::Not_Overlap);
    // Copied because OnSyncConstructing replaces nextLvData, and the value is still needed after
    // the construction has started.
    const int32_t time = nextLvData->BuildingConstructionTime;
    cRandomReward pay;
    pay.ItemType = eItemType::IT_Dollar;
    // A payment is a reward row with a negative amount: a cost of 500 is passed as -500.
    pay.ItemValue = -static_cast<float>(nextLvData->ConstructionCost);
    {
        // Paid before the level starts, and both stored by one save: a kill leaves neither.
        GameManager::SaveScope scope;
        gm->OnSyncSpaceResources(nullptr, std::vector<cRandomReward>{pay});
        b->StartConstructing();
        // A construction time of 0 or less completes here.
        b->GetElapsedTimeSec(time);
    }
    mining_screen::Notice(513);
}

void PopupBuildingLevelUp::OnClickReduceTime() {
    BuildingInfo* b = Building();
    if (!b || !nextLvData) return;
    // Asking for the time left may complete the construction. A result of 0 or less leaves nothing
    // to shorten, so no acceleration is offered.
    const double r = b->GetElapsedTimeSec(nextLvData->BuildingConstructionTime);
    if (r <= 0.0) return;
    mining_screen::OpenAcceleration(*b, r);
}

// Only starts the ad; the time is cut in OnSuccessShowAD. The slot and the ad allowance are tested
// first, so that no ad is requested when there is no construction to shorten.
void PopupBuildingLevelUp::OnClickADReduceTime() {
    BuildingInfo* b = Building();
    GameManager* gm = GameManager::Instance();
    if (!b || b->state != BuildState::Constructing) {
        mining_screen::Notice(516);
        return;
    }
    if (!gm->enterLobby || !gm->enterLobby->adInfo ||
        !gm->enterLobby->adInfo->IsPossible(eAdsType::ADT_BuildingAcc)) {
        mining_screen::Notice(386);
        return;
    }
    if (!nextLvData) return;
    NuvAdvertisement::Instance()->Show(eAD_Kind::Reward, eAdsType::ADT_BuildingAcc);
}

void PopupBuildingLevelUp::OnSuccessShowAD(eAdsType callState) {
    if (callState != eAdsType::ADT_BuildingAcc) return;
    BuildingInfo* b = Building();
    // Tested again, because the construction can finish between the request for the ad and its
    // success.
    if (!b || b->state != BuildState::Constructing) {
        mining_screen::Notice(516);
        return;
    }
    mining_screen::ApplyAdAcceleration(*b, nextLvData);
    OnSyncAdCount();
}

// Refused while any slot is under construction, and for types whose DemolishBuild flag is not set.
// The current level's row is required because the demolition box reads the refund from it.
void PopupBuildingLevelUp::OnClickDemolition() {
    BuildingInfo* b = Building();
    if (!b || !curLvData) return;
    if (mining_screen::AnyConstructing()) {
        mining_screen::Notice(491);
        return;
    }
    if (!mainAttr || !mainAttr->DemolishBuild) {
        mining_screen::Notice(517);
        return;
    }
    if (auto* popup = PopupManager::Instance()->MakePopup<PopupBuildingDemolition>(
            ePopupType::BuildingDemolition, false, true, ::PopupState::None))
        popup->InitDemolition(*mainAttr, *curLvData, *b);
}

void PopupBuildingLevelUp::OnStartConstructing(BuildingInfo& info) {
    (void)info;
    OnSyncConstructing();
}

void PopupBuildingLevelUp::OnFinishConstructing(BuildingInfo& info) {
    (void)info;
    OnSyncConstructing();
}

void PopupBuildingLevelUp::OnUpdateSpaceResources(engine::Ref<engine::Transform> trans,
                                                  const cItem_Attribute& attr, const cRandomReward& reward) {
    (void)trans;
    (void)attr;
    (void)reward;
    OnSyncBottom();
}

// This tick does more than redraw: through GetElapsedTimeSec in OnSyncTimer it may complete a
// construction that is due.
void PopupBuildingLevelUp::OnUpdateGameContentsTimer() {
    OnSyncTimer();
}
