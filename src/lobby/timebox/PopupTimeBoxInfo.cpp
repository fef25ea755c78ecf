/*
 * Shows one time box: its possible reward amounts, its name and tier, and, while it runs, a
 * countdown with two ways to shorten it. InitTimeBoxReward fills the popup and ends in
 * CheckBottomUI, which redraws the lower part from the box's current slot in the lobby document.
 * After that the game timer refreshes the countdown through ShowCountDown. A watched ad comes back
 * in OnSuccessShowAD, which changes the document, saves it and sends the ad count broadcast;
 * OnSyncAdCount answers that with CheckBottomUI, so the new start time reaches the screen by way
 * of the document.
 */
#include "lobby/timebox/PopupTimeBoxInfo.h"

#include <algorithm>

#include "content/TimeBoxInfo.h"
#include "data/localization/NuvLocalization.h"
#include "data/save/EnterLobbyData.h"
#include "data/save/SaveDates.h"
#include "data/tables/TableManager.h"
#include "data/tables/queries/Item_DataTableQueries.h"
#include "engine/values/DeviceClock.h"
#include "framework/gamemanager/GameManager.h"
#include "framework/popups/Icon_ETC.h"
#include "framework/popups/PopupAlarm.h"
#include "framework/popups/PopupManager.h"
#include "framework/templates/TemplateBuilder.h"
#include "lobby/popups/PopupAcceleration.h"
#include "lobby/popups/PopupCrystalAcceleration.h"
#include "lobby/timebox/TimeBoxRewardChanceList.h"
#include "services/NuvAdvertisement.h"
#include "ui/Ui.h"

using namespace DLL_Datatables;
namespace ui = engine::ui;
using engine::GameObject;
using engine::Ref;

namespace {

// Texts (sheet "ui_lobby").
constexpr int kQuotaKey = 7, kRemainKey = 152, kAdDoneKey = 231, kFinishedKey = 516;

EnterLobbyData* Doc() {
    return GameManager::Instance()->enterLobby.get();
}

void AddChanceRow(ui::Grid* grid, eItemUseType useType, float min, float max, eItemType iT) {
    auto* row = GameManager::Instance()->MakeList<TimeBoxRewardChanceList>(
        grid->gameObject(), TimeBoxRewardChanceList::kListName, false);
    if (row) row->Set(useType, min, max, iT);
}

}  // namespace

// ---- Ad button ---------------------------------------------------------------------------------------

void PopupTimeBoxInfo::ADButton::Set(int32_t cur, int32_t max, float timeSec) {
    if (ui::Label* need = needValue.Get())
        need->SetText(NuvLocalization::Format("ui_lobby", kQuotaKey, cur, max));
    if (ui::Label* title = titleValue.Get()) title->SetText(GameManager::Instance()->TimeToString(timeSec));
}

void PopupTimeBoxInfo::ADButton::SetActive(bool active) {
    if (ui::Button* b = btn.Get()) b->gameObject()->SetActive(active);
}

bool PopupTimeBoxInfo::ADButton::IsActive() const {
    const ui::Button* b = btn.Get();
    return b && b->gameObject()->activeSelf();
}

// ---- Popup -------------------------------------------------------------------------------------------

void PopupTimeBoxInfo::InitTimeBoxReward(const BoxSlot& bSlot, const cTimeBox_Attribute& attr,
                                         const std::vector<cTimeBox_RewardGroup>& groupList) {
    // Both members must be set before CheckBottomUI runs at the end, because it reads them. The
    // slot is a copy, which later calls refresh from the document by slotIdx.
    boxSlot = bSlot;
    boxAttr = attr;
    const TableManager* tables = TableManager::Instance();
    ui::Grid* layout = grid.Get();
    if (layout && tables) {
        for (const cTimeBox_RewardGroup& line : groupList) {
            // Each finance line gets a row of its own here. Equipment and costume lines are summed
            // into one row per kind further down.
            if (line.RewardDisplayType != eItemUseType::IUT_Finance) continue;
            bool any = false;
            float lo = 0.0f, hi = 0.0f;
            eItemType first = eItemType::IT_None;
            // Several table rows may share one RandomFixRewardIDX, and each is a possible amount.
            // With an Amount of 5, ItemValues of 10 and 30 give lo 50 and hi 150.
            for (const cRandomFixReward& r : tables->Reward_DataTable.RandomFixReward) {
                if (r.RandomFixRewardIDX != line.RandomFixRewardIDX) continue;
                const float v = r.ItemValue * static_cast<float>(line.Amount);
                // The row's image and name follow the first matching entry, even if later entries
                // hold another item type.
                if (!any) first = r.ItemType;
                // The first match seeds both bounds. Comparing with the initial 0 instead would
                // hold lo at 0 for positive amounts.
                lo = any ? std::min(lo, v) : v;
                hi = any ? std::max(hi, v) : v;
                any = true;
            }
            // A line below 100 percent may give nothing, so its lower bound is shown as 0: the 50
            // to 150 above stays so at Chance 100 but becomes 0 to 150 at Chance 40. A line
            // without a matching entry gets no row.
            if (any)
                AddChanceRow(layout, eItemUseType::IUT_Finance, line.Chance >= 100.0f ? lo : 0.0f, hi, first);
        }
        // The fixed list puts equipment before costume, whatever order groupList has.
        for (eItemUseType kind : {eItemUseType::IUT_Equipment, eItemUseType::IUT_Costume}) {
            int32_t sure = 0, all = 0;
            bool any = false;
            for (const cTimeBox_RewardGroup& line : groupList) {
                if (line.RewardDisplayType != kind) continue;
                any = true;
                all += line.Amount;
                // Certain lines count in both sums, the others only in the upper one. Amounts of 2
                // at 100 percent and 3 at 20 percent read as 2 to 5.
                if (line.Chance >= 100.0f) sure += line.Amount;
            }
            if (any)
                AddChanceRow(layout, kind, static_cast<float>(sure), static_cast<float>(all),
                             eItemType::IT_None);
        }
    }
    // Without the tables or a matching row the item stays null; the name is then blank and no icon
    // is made.
    const cItem_Attribute* item = tables ? GetItemAttribute(tables->Item_DataTable, attr.ItemType) : nullptr;
    if (ui::Label* name = boxName.Get())
        name->SetText(item ? NuvLocalization::Format("ui_name", item->NameKey) : "");
    if (ui::Label* tier = tierName.Get()) tier->SetText(NuvLocalization::Format("ui_name", attr.TierNameKey));
    if (boxPos && item)
        if (Icon_ETC* icon = GameManager::Instance()->MakeIcon<Icon_ETC>(boxPos.Get(), "Icon_ETC", false)) {
            icon->Set(*item, 1.0f);
            // Value label and background are hidden, so the 1.0 passed to Set does not appear
            // beside the box picture.
            if (ui::Label* val = icon->val.Get()) val->gameObject()->SetActive(false);
            if (ui::Sprite* frame = icon->bg.Get()) frame->gameObject()->SetActive(false);
        }
    // One layout pass after the last row is added places them all.
    if (layout) layout->Reposition();
    CheckBottomUI();
}

// Counts from saveDateTime rather than from the slot's own date. A box of 3600 s started 600 s ago
// gives 3000; once the time is over the result turns negative, which OnClickReduceTime tests for.
// Without box data it is 0.
double PopupTimeBoxInfo::Remaining() const {
    if (!boxAttr) return 0.0;
    return boxAttr->OpenTimeSec - (engine::DeviceClock::Now() - saveDateTime).TotalSeconds();
}

// Hides the lower part first and then shows again what a running box needs, so a change of state
// leaves nothing behind from the previous one.
void PopupTimeBoxInfo::CheckBottomUI() {
    // Accelerations move the document's start; the popup follows it.
    if (EnterLobbyData* doc = Doc(); doc && doc->boxInfo)
        if (const BoxSlot* current = doc->boxInfo->GetSlot(boxSlot.slotIdx)) boxSlot = *current;
    // A slot with the minimum date carries no start time, so the last real start is kept for
    // Remaining.
    if (!IsMinDate(boxSlot.saveDateTime)) saveDateTime = boxSlot.saveDateTime;
    const bool active = boxSlot.state == BoxActiveState::Active;
    if (active) ShowCountDown();
    if (GameObject* bottom = bottomUI.Get()) bottom->SetActive(false);
    adBtn.SetActive(false);
    if (ui::Button* close = closeBtn.Get())
        close->gameObject()->SetActive(boxSlot.state == BoxActiveState::Finish);
    // A box in another state ends here with its lower part hidden. The lines below read boxAttr
    // without testing it again.
    if (!active || !boxAttr) return;
    if (GameObject* bottom = bottomUI.Get()) bottom->SetActive(true);
    const eAdsType adType = GameManager::GetAdsType(boxSlot.slotIdx);
    const EnterLobbyData* doc = Doc();
    // Without a document the quota reads 0 of 0, and the button is hidden just below anyway.
    adBtn.Set(doc ? doc->GetAdPossibleCount(adType) : 0, doc ? doc->GetAdMaxCount(adType) : 0,
              static_cast<float>(boxAttr->AdsReduceTimeSec));
    const bool adPossible = doc && doc->adInfo && doc->adInfo->IsPossible(adType);
    adBtn.SetActive(adPossible);
    // With no ad button beside it, the reduce button moves from its template place at x 170 to the
    // middle of bottomUI.
    if (!adPossible)
        if (GameObject* reduce = reduceObj.Get()) reduce->transform()->SetLocalPosition(engine::Vector3());
}

// Can hide the lower part but does not show it; that is left to CheckBottomUI.
void PopupTimeBoxInfo::ShowCountDown() {
    if (boxSlot.state != BoxActiveState::Active || !boxAttr) {
        if (GameObject* bottom = bottomUI.Get()) bottom->SetActive(false);
        return;
    }
    if (ui::Label* label = remainTime.Get())
        label->SetText(NuvLocalization::Format(
            "ui_lobby", kRemainKey, GameManager::Instance()->TimeToString_Hour_Minute_Seconds(Remaining())));
}

void PopupTimeBoxInfo::OnUpdateGameContentsTimer() {
    // Takes over the state alone, so the countdown goes on from the start time that CheckBottomUI
    // stored. Once the document's slot is no longer Active, ShowCountDown hides the lower part.
    if (EnterLobbyData* doc = Doc(); doc && doc->boxInfo)
        if (const BoxSlot* current = doc->boxInfo->GetSlot(boxSlot.slotIdx)) boxSlot.state = current->state;
    ShowCountDown();
}

void PopupTimeBoxInfo::OnClickAD_FastForwardTime() {
    const EnterLobbyData* doc = Doc();
    const eAdsType adType = GameManager::GetAdsType(boxSlot.slotIdx);
    // Asks again at the tap, since the quota may have changed after the button was drawn. Nothing
    // is counted here; that waits for OnSuccessShowAD.
    if (doc && doc->adInfo && doc->adInfo->IsPossible(adType))
        NuvAdvertisement::Instance()->Show(eAD_Kind::Reward, adType);
}

void PopupTimeBoxInfo::OnSuccessShowAD(eAdsType callState) {
    // The ad type is derived from the slot, so the answer to an ad for something else is ignored.
    // ADT_None is refused even if this slot maps to it.
    if (callState != GameManager::GetAdsType(boxSlot.slotIdx) || callState == eAdsType::ADT_None) return;
    EnterLobbyData* doc = Doc();
    if (!doc || !doc->boxInfo || !boxAttr) return;
    // Looks at the document's slot, not at the copy in boxSlot, which may be older than the latest
    // acceleration.
    const BoxSlot* slot = doc->boxInfo->GetSlot(boxSlot.slotIdx);
    // A box whose time ran out before the ad ended is finished too, even before the tick marks it.
    const bool finished =
        !slot || slot->state != BoxActiveState::Active ||
        boxAttr->OpenTimeSec - (engine::DeviceClock::Now() - slot->saveDateTime).TotalSeconds() <= 0.0;
    if (finished) {
        PopupAlarm::Show(NuvLocalization::Format("ui_lobby", kFinishedKey));
        return;
    }
    GameManager* gm = GameManager::Instance();
    // The count and the shortened time go into the same save, and the broadcast follows so that
    // its listeners read the new values.
    if (doc->adInfo) doc->adInfo->AddCount(callState, 1);
    doc->boxInfo->FastForwardTime(boxSlot.slotIdx, boxAttr->AdsReduceTimeSec);
    gm->SaveEnterLobby();
    gm->Notify_OnSyncAdCount();
    PopupAlarm::Show(NuvLocalization::Format("ui_lobby", kAdDoneKey));
}

void PopupTimeBoxInfo::OnClickReduceTime() {
    // Read once, so the check and the popup that opens work with the same number of seconds. A box
    // whose time is over opens nothing, even while its state still says Active.
    const double remaining = Remaining();
    if (remaining <= 0.0 || boxSlot.state != BoxActiveState::Active) return;
    GameManager* gm = GameManager::Instance();
    PopupManager* popups = PopupManager::Instance();
    if (gm->GetHaveCount(eItemType::IT_Acc5m) <= 0) {
        if (auto* popup = popups->MakePopup<PopupCrystalAcceleration>(ePopupType::CrystalAcceleration, false,
                                                                      true, ::PopupState::None))
            popup->InitAcc(nullptr, remaining, AccelerationType::TimeBox, boxSlot.slotIdx);
    } else if (auto* popup = popups->MakePopup<PopupAcceleration>(ePopupType::Acceleration, false, true,
                                                                  ::PopupState::None)) {
        popup->InitAcc(nullptr, remaining, AccelerationType::TimeBox, boxSlot.slotIdx);
    }
}

void PopupTimeBoxInfo::RegisterTemplate() {
    // AddChanceRow asks for the row by its list name, so the row's template is registered along
    // with the popup's.
    TimeBoxRewardChanceList::RegisterTemplate();
    engine::Resources::RegisterTemplate(kTemplatePath, [] {
        const TemplateBuilder b = TemplateBuilder().OnLayer(engine::LayerMask::UI).WithFontSize(32);
        GameObject* root = b.UiRoot("PopupTimeBoxInfo", 1.0f);
        auto* popup = root->AddComponent<PopupTimeBoxInfo>();
        b.PopupDim(root);
        GameObject* board = b.PopupBoard(root, 860, 1200);
        ui::Button* close = b.LabeledButton(board, "closeBtn", 90, 90, 3, {385, 555, 0}, "popup_close");
        close->onClick.Add(ui::Handler(popup, &PopupBase::ClosePopup));
        TemplateBuilder::ButtonLabel(close)->SetText("X");
        popup->closeBtn = Ref<ui::Button>(close);
        // The corner close shows only for a ready box; this one closes the popup in every state.
        ui::Button* back = b.LabeledButton(board, "CloseBtn", 90, 90, 3, {-385, 555, 0}, "btn_back");
        back->onClick.Add(ui::Handler(popup, &PopupBase::ClosePopup));
        TemplateBuilder::ButtonLabel(back)->SetText("<");
        popup->tierName = Ref<ui::Label>(b.Label(board, "tierName", 600, 50, 3, {0, 500, 0}));
        popup->boxName = Ref<ui::Label>(b.Label(board, "boxName", 600, 60, 3, {0, 440, 0}, 40));
        popup->boxPos = Ref<GameObject>(b.Child(board, "boxPos", {0, 310, 0}));
        GameObject* gridObj = b.Child(board, "grid", {0, 180, 0});
        auto* layout = gridObj->AddComponent<ui::Grid>();
        // Rows are stacked from the top edge down, one cell for each AddChanceRow call.
        layout->arrangement = ui::GridArrangement::Vertical;
        layout->cellWidth = 700;
        layout->cellHeight = 95;
        layout->pivot = ui::Pivot::Top;
        popup->grid = Ref<ui::Grid>(layout);
        GameObject* bottom = b.Child(board, "bottomUI", {0, -420, 0});
        popup->bottomUI = Ref<GameObject>(bottom);
        popup->remainTime = Ref<ui::Label>(b.Label(bottom, "remainTime", 700, 50, 3, {0, 110, 0}));
        // Centred at -170 and 170 with a width of 300 each, this button and the reduce button
        // leave a gap of 40 between them.
        ui::Button* ad = b.Button(bottom, "adBtn", 300, 110, 3, {-170, 0, 0}, "ad_button");
        ad->onClick.Add(ui::Handler(popup, &PopupTimeBoxInfo::OnClickAD_FastForwardTime));
        popup->adBtn.btn = Ref<ui::Button>(ad);
        popup->adBtn.titleValue =
            Ref<ui::Label>(b.Label(ad->gameObject(), "titleValue", 280, 40, 4, {0, 20, 0}));
        popup->adBtn.needValue =
            Ref<ui::Label>(b.Label(ad->gameObject(), "needValue", 280, 40, 4, {0, -25, 0}));
        // The button sits in an object of its own, which is what CheckBottomUI moves when the ad
        // button is hidden.
        GameObject* reduce = b.Child(bottom, "reduceObj", {170, 0, 0});
        popup->reduceObj = Ref<GameObject>(reduce);
        ui::Button* reduceBtn = b.LabeledButton(reduce, "reduceBtn", 300, 110, 3, {}, "btn_blue");
        TemplateBuilder::Localize(TemplateBuilder::ButtonLabel(reduceBtn), "ui_lobby", 389);
        reduceBtn->onClick.Add(ui::Handler(popup, &PopupTimeBoxInfo::OnClickReduceTime));
        return root;
    });
}
