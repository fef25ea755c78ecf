/*
 * Runs the pass popup: InitPass looks up the two shop rows, builds both ladders of step rows, sets
 * the buy and restart buttons and lights the new marks. Afterwards the OnSync callbacks and
 * ResetMissionPass refresh the existing rows in place instead of rebuilding them. State is kept in
 * parallel vectors where index 0 is the chapter pass and 1 the mission pass. Rows are refreshed
 * first, isNew is derived from them, and the marks are drawn from isNew, so that order has to
 * hold. Progress, points and purchases live in the lobby document, which RestartMissionPass
 * changes before it notifies listeners.
 */
#include "lobby/pass/PopupSpacePass.h"

#include "data/localization/NuvLocalization.h"
#include "data/save/EnterLobbyData.h"
#include "data/tables/TableManager.h"
#include "framework/gamemanager/GameManager.h"
#include "framework/gamemanager/UpdateRewardData.h"
#include "framework/popups/PopupAlarm.h"
#include "framework/popups/PopupManager.h"
#include "lobby/pass/PopupSpacePass_MissionBuy.h"
#include "lobby/pass/PopupSpacePass_MissionInfo.h"
#include "lobby/pass/SpaceChapterPassList.h"
#include "lobby/pass/SpaceMissionPassList.h"
#include "services/NuvIAP.h"

using namespace DLL_Datatables;

namespace {

// Null when there is no GameManager or it holds no lobby document, so callers have to test the
// result.
EnterLobbyData* Doc() {
    GameManager* gm = GameManager::Existing();
    return gm ? gm->enterLobby.get() : nullptr;
}

void Show(const engine::Ref<engine::GameObject>& obj, bool shown) {
    if (engine::GameObject* go = obj.Get()) go->SetActive(shown);
}

bool Owned(const cPass_Shop* row) {
    return PopupSpacePass::IsBuy(row);
}

// A missing shop row is formatted as a bonus of 0.
std::string BonusText(const cPass_Shop* row) {
    return NuvLocalization::Format("ui_lobby", 464, row ? row->BonusValue : 0.0f);
}

// The buy button's label shows the product's price; without one it shows "-" and cannot be pressed.
void ShowPrice(engine::ui::Button* btn, const cPass_Shop* row) {
    if (!btn) return;
    const std::optional<std::string> price =
        row ? NuvIAP::Instance()->GetPriceText(row->IapIdx) : std::nullopt;
    if (engine::ui::Label* label = btn->GetComponentInChildren<engine::ui::Label>())
        label->SetText(price.value_or("-"));
    btn->SetIsEnabled(price.has_value());
}

// Searches in three passes, so a takeable row wins over a cleared one that stands earlier. With
// rows 1 and 2 cleared but already taken and row 3 takeable, the result is row 3; with nothing
// takeable it is row 1, the first cleared. If none is cleared, the first living row is used, and
// null comes back only for a list without one.
template <typename Row>
engine::GameObject* Focus(const std::vector<engine::Ref<Row>>& rows) {
    for (const auto& row : rows)
        if (row && row->IsTakePossible()) return row->gameObject();
    for (const auto& row : rows)
        if (row && row->IsClear()) return row->gameObject();
    for (const auto& row : rows)
        if (row) return row->gameObject();
    return nullptr;
}

template <typename Row>
bool AnyTakeable(const std::vector<engine::Ref<Row>>& rows) {
    for (const auto& row : rows)
        if (row && row->IsTakePossible()) return true;
    return false;
}

// The closing object goes last in sibling order, which is the grid's order.
void Reposition(engine::ui::Grid* grid, const engine::Ref<engine::GameObject>& lastObj) {
    if (!grid) return;
    if (engine::GameObject* last = lastObj.Get()) last->transform()->SetAsLastSibling();
    grid->Reposition();
}

}  // namespace

void PopupSpacePass::BuyBtn::SetActive(bool a) const {
    if (engine::GameObject* go = root.Get()) go->SetActive(a);
}

bool PopupSpacePass::BuyBtn::ActiveSelf() const {
    const engine::GameObject* go = root.Get();
    return go && go->activeSelf();
}

// Returns a pointer into the table itself, so it is valid only as long as that table's rows stay
// in place. If several rows share a type, the first in table order counts.
const cPass_Shop* PopupSpacePass::FirstShopRow(eSpacePassType type) {
    const TableManager* tables = TableManager::Instance();
    if (!tables) return nullptr;
    for (const auto& row : tables->Shop_DataTable.Pass_Shop)
        if (row.SpacePassType == type) return &row;
    return nullptr;
}

bool PopupSpacePass::IsBuy(const cPass_Shop* row) {
    GameManager* gm = GameManager::Existing();
    return row && gm && gm->IsBuySpacePass(*row);
}

// May be called again: the shop rows are kept, and the ladders are rebuilt. isNew and shopData
// must be filled before the two Init calls, which index them without a size check.
void PopupSpacePass::InitPass() {
    if (isNew.size() <= 1) isNew.assign(4, false);
    if (shopData.size() < 2)
        shopData = {FirstShopRow(eSpacePassType::SPT_ChapterPass),
                    FirstShopRow(eSpacePassType::SPT_MissionPass)};
    // The home position is read just once and before SetPrice, because SetPrice may move the
    // button to the centre of its group. Reading it again on a later call could store that centre
    // as the home.
    if (!resetHomeKept_ && missionPassResetBtn) {
        resetHome_ = missionPassResetBtn->transform()->localPosition();
        resetHomeKept_ = true;
    }
    for (const auto& effect : buyEffect) Show(effect, false);
    InitChapterPass();
    InitMissionPass();
    SetPrice();
    OnSyncNewMark();
}

void PopupSpacePass::InitChapterPass() {
    const TableManager* tables = TableManager::Instance();
    if (!tables || !chapterPassGrid) return;
    isNew[0] = false;
    const bool owned = Owned(shopData[0]);
    // The old rows go first, so a repeated call does not leave two sets of steps in the grid.
    for (const auto& row : chapterPassList)
        if (row) engine::Destroy(row->gameObject());
    chapterPassList.clear();
    for (const auto& pass : tables->Pass_DataTable.ChapterPass) {
        auto* row = GameManager::Instance()->MakeList<SpaceChapterPassList>(
            chapterPassGrid->gameObject(), SpaceChapterPassList::kListName, true);
        // If a row cannot be made, the filling stops, and the ladder keeps the steps made so far.
        if (!row) break;
        row->Set(pass, owned);
        row->gameObject()->name = SpaceChapterPassList::kListName;
        chapterPassList.emplace_back(row);
    }
    isNew[0] = AnyTakeable(chapterPassList);
    FocusLadder(eSpacePassType::SPT_ChapterPass);
    if (!passBonusValue.empty() && passBonusValue[0]) passBonusValue[0]->SetText(BonusText(shopData[0]));
}

void PopupSpacePass::InitMissionPass() {
    const TableManager* tables = TableManager::Instance();
    if (!tables || !missionPassGrid) return;
    // Refreshes the point total; an empty UpdateRewardData will do because the handler reads the
    // document and ignores its argument.
    OnUpdateReward(UpdateRewardData());
    isNew[1] = false;
    const bool owned = Owned(shopData[1]);
    for (const auto& row : missionPassList)
        if (row) engine::Destroy(row->gameObject());
    missionPassList.clear();
    for (const auto& pass : tables->Pass_DataTable.MissionPass) {
        auto* row = GameManager::Instance()->MakeList<SpaceMissionPassList>(
            missionPassGrid->gameObject(), SpaceMissionPassList::kListName, true);
        if (!row) break;
        row->Set(pass, owned);
        row->gameObject()->name = SpaceMissionPassList::kListName;
        missionPassList.emplace_back(row);
    }
    isNew[1] = AnyTakeable(missionPassList);
    FocusLadder(eSpacePassType::SPT_MissionPass);
    if (passBonusValue.size() > 1 && passBonusValue[1]) passBonusValue[1]->SetText(BonusText(shopData[1]));
}

// The order matters: the layout gives the rows their final positions, the reset puts the view back
// at its start, and only then is the focused row's world position read for the spring. A type
// other than the chapter pass is handled as the mission pass.
void PopupSpacePass::FocusLadder(eSpacePassType sPT) {
    if (sPT == eSpacePassType::SPT_ChapterPass) {
        ChapterGridReposition();
        if (engine::ui::ScrollView* view = chapterPassScroll.Get()) view->ResetPosition();
        if (engine::GameObject* focus = Focus(chapterPassList))
            SpringMoveScrollView(chapterPassScroll.Get(), focus->transform()->position(), kChapterCorrectY);
    } else {
        MissionGridReposition();
        if (engine::ui::ScrollView* view = missionPassScroll.Get()) view->ResetPosition();
        if (engine::GameObject* focus = Focus(missionPassList))
            SpringMoveScrollView(missionPassScroll.Get(), focus->transform()->position(), kMissionCorrectY);
    }
}

void PopupSpacePass::SetPrice() {
    if (buyBtns.size() < 2 || shopData.size() < 2) return;
    const bool chapterOwned = Owned(shopData[0]);
    const bool missionOwned = Owned(shopData[1]);
    buyBtns[0].SetActive(!chapterOwned);
    if (buyBtns[0].bonusValue) buyBtns[0].bonusValue->SetText(BonusText(shopData[0]));
    ShowPrice(buyBtns[0].btn.Get(), shopData[0]);
    buyBtns[1].SetActive(!missionOwned);
    // An earlier call may have hidden the buy button to leave only the restart button, so it is
    // switched on again before the state is worked out anew.
    if (engine::ui::Button* btn = buyBtns[1].btn.Get()) btn->gameObject()->SetActive(true);
    if (buyBtns[1].bonusValue) buyBtns[1].bonusValue->SetText(BonusText(shopData[1]));
    ShowPrice(buyBtns[1].btn.Get(), shopData[1]);

    EnterLobbyData* doc = Doc();
    const SpacePassInfo* pass = doc && doc->passInfo ? &*doc->passInfo : nullptr;
    const bool allFree = pass && pass->IsAllTakeFreeReward(eSpacePassType::SPT_MissionPass);
    const bool allPaid = pass && pass->IsAllTakePaidReward(eSpacePassType::SPT_MissionPass);
    // An owner has to take both the free and the paid rewards before a restart is offered; without
    // the pass, the free ones are enough. With all free rewards taken and one paid reward left, an
    // owner sees no restart button. Without a pass record both flags are false and the button
    // stays hidden.
    const bool showReset = missionOwned ? allFree && allPaid : allFree;
    engine::ui::Button* reset = missionPassResetBtn.Get();
    if (!reset) return;
    reset->gameObject()->SetActive(showReset);
    if (missionOwned && showReset) {
        // The group's root was just hidden because the pass is owned, but the restart button sits
        // inside it. The root is therefore shown again, the buy button alone is hidden, and the
        // restart button moves to the group's centre.
        buyBtns[1].SetActive(true);
        if (engine::ui::Button* btn = buyBtns[1].btn.Get()) btn->gameObject()->SetActive(false);
        reset->transform()->SetLocalPosition(engine::Vector3());
    } else {
        reset->transform()->SetLocalPosition(resetHome_);
    }
}

void PopupSpacePass::ChapterGridReposition() {
    Reposition(chapterPassGrid.Get(), chapterGridLastObj);
}

void PopupSpacePass::MissionGridReposition() {
    Reposition(missionPassGrid.Get(), missionGridLastObj);
}

void PopupSpacePass::SpringMoveScrollView(engine::ui::ScrollView* view, engine::Vector3 move,
                                          float correctY) {
    engine::ui::Panel* panel = view ? view->panel() : nullptr;
    if (!view || !panel) return;
    engine::Transform* t = view->transform();
    // The point in the panel's parent space, where the panel's own position lives.
    const engine::Vector3 local = t->parent() ? t->parent()->InverseTransformPoint(move) : move;
    const engine::Vector3 current = t->localPosition();
    engine::Vector3 target = current;
    if (view->canMoveHorizontally()) target.x = -(local.x - current.x);
    // local.y - current.y is the row's offset within the list, so the row ends up at correctY plus
    // half the view's height. In a view 1000 high with correctY -53, a row at offset -200 gives a
    // target of -53 + 200 + 500 = 647, which places the row at 647 - 200 = 447.
    if (view->canMoveVertically()) target.y = correctY - (local.y - current.y) + panel->viewSize().y * 0.5f;
    engine::ui::SpringPanel* spring =
        engine::ui::SpringPanel::Begin(view->gameObject(), target, kSpringStrength);
    if (!spring) return;
    // The spring's callbacks can run after the popup or view is gone, so they hold Refs and test
    // both before use.
    engine::Ref<PopupSpacePass> self(this);
    engine::Ref<engine::ui::ScrollView> scroll(view);
    // Near the ends of a ladder the target can lie outside the view's bounds. Correcting during
    // the movement and once more at its end keeps the list from resting past its first or last
    // cell.
    spring->onMoving = [self, scroll] {
        if (self && scroll) self->OnRestrictPanel(scroll.Get());
    };
    // onFinished collects handlers, unlike onMoving, which is overwritten. Clearing it keeps a
    // single handler even if Begin returns a spring that was used before.
    spring->onFinished.Clear();
    spring->onFinished.Add(engine::ui::Handler([self, scroll] {
        if (self && scroll) self->OnRestrictPanel(scroll.Get());
    }));
}

bool PopupSpacePass::OnRestrictPanel(engine::ui::ScrollView* view) {
    if (!view) return false;
    const engine::Vector3 constrain = view->ConstrainOffset();
    // Offsets up to 0.001 count as being in bounds, so rounding errors do not cause endless tiny
    // corrections.
    if (constrain.magnitude() <= 0.001f) return false;
    view->MoveRelative(constrain);
    return true;
}

void PopupSpacePass::OnTabChange() {
    for (const auto& effect : buyEffect) Show(effect, false);
}

void PopupSpacePass::OnClickChapterTab() {
    OnTabChange();
    for (size_t i = 0; i < tabPages.size(); ++i) Show(tabPages[i], i == 0);
    // A hidden page's view neither lays out nor springs: it finds its focus when shown.
    FocusLadder(eSpacePassType::SPT_ChapterPass);
}

void PopupSpacePass::OnClickMissionTab() {
    OnTabChange();
    for (size_t i = 0; i < tabPages.size(); ++i) Show(tabPages[i], i == 1);
    FocusLadder(eSpacePassType::SPT_MissionPass);
}

void PopupSpacePass::OnClickHelp() {
    PopupManager::Instance()->MakePopup<PopupSpacePass_MissionInfo>(ePopupType::SpacePass_MissionInfo, false,
                                                                    true, ::PopupState::None);
}

// An owner restarts at once, without a question. Without the pass, the offer popup opens instead,
// where the player can buy it or restart anyway.
void PopupSpacePass::OnClickResetMissionPass() {
    if (shopData.size() < 2) return;
    if (Owned(shopData[1])) {
        RestartMissionPass();
        return;
    }
    if (auto* buy = PopupManager::Instance()->MakePopup<PopupSpacePass_MissionBuy>(
            ePopupType::SpacePass_MissionBuy, false, true, ::PopupState::None))
        buy->InitBuy(shopData[1]);
}

// Only starts the purchase; the popup's display changes when OnSyncShop arrives with the same
// IapIdx. An absent shop row makes the click do nothing.
void PopupSpacePass::Purchase(size_t index) {
    if (index >= shopData.size() || !shopData[index]) return;
    NuvIAP::Instance()->Purchase(shopData[index]->IapIdx);
}

void PopupSpacePass::OnClickBuyChapterPass() {
    Purchase(0);
}

void PopupSpacePass::OnClickBuyMissionPass() {
    Purchase(1);
}

// Does nothing until InitPass has sized isNew. The rows update before AnyTakeable asks them,
// otherwise the flag would reflect their previous state.
void PopupSpacePass::SyncRows(eSpacePassType sPT) {
    if (isNew.size() < 2) return;
    if (sPT == eSpacePassType::SPT_ChapterPass) {
        for (const auto& row : chapterPassList)
            if (row) row->OnSyncPass();
        isNew[0] = AnyTakeable(chapterPassList);
    } else if (sPT == eSpacePassType::SPT_MissionPass) {
        for (const auto& row : missionPassList)
            if (row) row->OnSyncPass();
        isNew[1] = AnyTakeable(missionPassList);
    }
}

// The step index is ignored: the pass's whole ladder is refreshed, then the marks and buttons that
// depend on it.
void PopupSpacePass::OnSyncPass(eSpacePassType sPT, int32_t) {
    SyncRows(sPT);
    OnSyncNewMark();
    SetPrice();
}

// Compares the product with both passes' IapIdx, so other purchases leave the popup alone. On a
// match the ladder returns to its start instead of springing to a focused row, and the pass's
// effect is shown; OnTabChange and InitPass hide it again.
void PopupSpacePass::OnSyncShop(int32_t sIdx) {
    if (shopData.size() < 2) return;
    if (shopData[0] && sIdx == shopData[0]->IapIdx) {
        OnSyncPass(eSpacePassType::SPT_ChapterPass, sIdx);
        ChapterGridReposition();
        if (engine::ui::ScrollView* view = chapterPassScroll.Get()) view->ResetPosition();
        if (!buyEffect.empty()) Show(buyEffect[0], true);
    } else if (shopData[1] && sIdx == shopData[1]->IapIdx) {
        OnSyncPass(eSpacePassType::SPT_MissionPass, sIdx);
        MissionGridReposition();
        if (engine::ui::ScrollView* view = missionPassScroll.Get()) view->ResetPosition();
        if (buyEffect.size() > 1) Show(buyEffect[1], true);
    }
}

void PopupSpacePass::OnSyncNewMark() {
    // The remainder pairs marks with passes: marks 0 and 2 follow the chapter pass, 1 and 3 the
    // mission pass. With isNew still empty, every mark is hidden.
    for (size_t i = 0; i < newMarks.size(); ++i) Show(newMarks[i], i % 2 < isNew.size() && isNew[i % 2]);
}

void PopupSpacePass::OnUpdateReward(const UpdateRewardData&) {
    EnterLobbyData* doc = Doc();
    if (engine::ui::Label* label = missionPoint.Get())
        label->SetText(NuvLocalization::Format("ui_lobby", 8,
                                               doc && doc->mission ? doc->mission->dailyMissionPoint : 0));
}

// Runs after the document has been reset, so the rows, the price group and the point label all
// pick up the new state from it.
void PopupSpacePass::ResetMissionPass() {
    SyncRows(eSpacePassType::SPT_MissionPass);
    OnSyncNewMark();
    SetPrice();
    OnUpdateReward(UpdateRewardData());
    if (engine::ui::ScrollView* view = missionPassScroll.Get()) view->ResetPosition();
}

void PopupSpacePass::RestartMissionPass() {
    GameManager* gm = GameManager::Instance();
    EnterLobbyData* doc = Doc();
    if (!doc) return;
    {
        // The scope spans the changes, the notification and the explicit save, so they end in one
        // save. Listeners are notified only after the points, purchase and steps are replaced,
        // because they read the document straight away.
        GameManager::SaveScope scope;
        if (doc->mission) doc->mission->dailyMissionPoint = 0;
        // Removing the purchase means a restart also gives up a bought mission pass, which then
        // has to be bought again for the new round.
        if (doc->buyShopInfo) doc->buyShopInfo->Remove(ShopType::SpacePass, eBuyType::BT_Mission);
        if (!doc->passInfo) doc->passInfo.emplace();
        doc->passInfo->missionPass.reset();
        doc->passInfo->InitMissionPass();
        gm->Notify_ResetMissionPass();
        gm->SaveEnterLobby();
    }
    PopupAlarm::Show(NuvLocalization::Format("ui_lobby", 534));
}
