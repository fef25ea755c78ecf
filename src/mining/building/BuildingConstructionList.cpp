/*
 * Draws one buildable type and starts its construction in the chosen slot. Init stores the type
 * and slot, counts the buildings of that type and calls SyncBtn, which ends with one notice or
 * with the price and its button. OnClickStartBuilding tests the running construction, the limit
 * and the dollars at the moment of the click, then pays and fills the slot.
 */
#include "mining/building/BuildingConstructionList.h"

#include <vector>

#include "data/localization/NuvLocalization.h"
#include "data/tables/containers/cReward_DataTable.h"
#include "framework/gamemanager/GameManager.h"
#include "framework/sound/SoundPlay.h"
#include "mining/BuildingInfo.h"
#include "mining/SpaceBuildInfo.h"
#include "mining/screen/BuildingBase.h"
#include "mining/screen/MiningScreen.h"

using namespace DLL_Datatables;

namespace {

int32_t CountOfType(eBuildingType type) {
    const SpaceBuildInfo* info = mining_screen::BuildInfo();
    int32_t n = 0;
    if (info && info->buildings)
        for (const BuildingInfo& b : *info->buildings)
            if (b.eBtype == type) ++n;
    return n;
}

}  // namespace

void BuildingConstructionList::Init(const cBuilding_Attribute& data, int32_t buildIdx) {
    // Only the address is kept, so the table row must outlive this list row.
    bAttr = &data;
    // The cached price belongs to the previous type; PriceRow looks it up again on the next need.
    bLv = nullptr;
    buildingIdx = buildIdx;
    if (nameLb) nameLb->SetText(NuvLocalization::Format("ui_name", data.BuildingName));
    curBuildCnt = CountOfType(data.BuildingType);
    if (img) img->spriteName = data.BuildingImage;
    if (explain) explain->SetText(NuvLocalization::Format("ui_explain", data.BuildingConstructionExplain));
    SyncBtn();
}

const cBuilding_Lv* BuildingConstructionList::PriceRow() {
    if (!bLv && bAttr) bLv = mining_screen::FirstLv(bAttr->BuildingType);
    return bLv;
}

void BuildingConstructionList::SyncBtn() {
    if (!bAttr) return;
    if (maxCntLb)
        maxCntLb->SetText(
            NuvLocalization::Format("ui_lobby", 428, curBuildCnt, bAttr->BuildingQuantityLimit));
    // Everything optional is hidden first, so each early return below leaves just its notice, and
    // a missing price row leaves neither notice nor button.
    if (buildBtn) buildBtn->gameObject()->SetActive(false);
    if (openExplain) openExplain->gameObject()->SetActive(false);
    if (needDollarObj) needDollarObj->SetActive(false);
    auto notice = [this](int key) {
        if (!openExplain) return;
        openExplain->gameObject()->SetActive(true);
        openExplain->SetText(NuvLocalization::Format("ui_lobby", key, bAttr->BuildingOpenLevel));
    };
    // The first match wins: with a limit of 2, two built and a construction running, the row shows
    // 430 and not 491.
    if (BuildingBase::CommandCenterLv() < bAttr->BuildingOpenLevel) {
        notice(429);
        return;
    }
    if (curBuildCnt >= bAttr->BuildingQuantityLimit) {
        notice(430);
        return;
    }
    if (mining_screen::AnyConstructing()) {
        notice(491);
        return;
    }
    const cBuilding_Lv* price = PriceRow();
    if (!price) return;
    if (costValue) costValue->SetText(mining_screen::DollarPriceText(price->ConstructionCost));
    if (buildBtn) buildBtn->gameObject()->SetActive(true);
    // A shortage only adds the mark; the button stays, and the click then reports the shortage
    // through EnoughCost.
    if (needDollarObj)
        needDollarObj->SetActive(
            !mining_screen::EnoughCost(eItemType::IT_Dollar, price->ConstructionCost, false));
}

void BuildingConstructionList::OnClickStartBuilding() {
    if (!bAttr) return;
    if (mining_screen::AnyConstructing()) {
        mining_screen::Notice(491);
        return;
    }
    if (curBuildCnt >= bAttr->BuildingQuantityLimit) {
        mining_screen::Notice(512, NuvLocalization::Format("ui_name", bAttr->BuildingName));
        return;
    }
    const cBuilding_Lv* price = PriceRow();
    if (!price) return;
    if (!mining_screen::EnoughCost(eItemType::IT_Dollar, price->ConstructionCost, true)) return;
    // Fetched before any dollar is taken, so a missing build info ends the click without a cost.
    SpaceBuildInfo* info = mining_screen::BuildInfo();
    if (!info) return;
    GameManager* gm = GameManager::Instance();
    SoundPlay::instance()->Play(true, "BuildStart", Sound_Type::Not_Overlap);
    // Raised before the payment, so a redraw set off by the resource change already counts this
    // building.
    ++curBuildCnt;
    // From here on only locals are used, because the calls below may lead to the popup's hooks,
    // which redraw its rows or close it.
    const eBuildingType type = bAttr->BuildingType;
    const int32_t slot = buildingIdx;
    const int32_t time = price->BuildingConstructionTime;
    cRandomReward pay;
    pay.ItemType = eItemType::IT_Dollar;
    // A payment is a negative reward: a cost of 500 is passed as -500.
    pay.ItemValue = -static_cast<float>(price->ConstructionCost);
    {
        // Paid before the building exists, and both stored by one save: a kill leaves neither.
        GameManager::SaveScope scope;
        gm->OnSyncSpaceResources(nullptr, std::vector<cRandomReward>{pay});
        info->AddConstruct(type, slot);
        // A construction time of 0 or less completes here.
        if (BuildingInfo* b = info->FindBuilding(slot)) b->GetElapsedTimeSec(time);
    }
    mining_screen::Notice(487);
}
