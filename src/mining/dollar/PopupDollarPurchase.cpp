/*
 * Sells dollars for diamonds in an amount the player can step up and down. InitPurchase sets the
 * opening amount, which also fixes the minimum, and attaches the arrows. Each arrow step goes
 * through ChangeDollarValue, which keeps needDia and takeDollar in line and updates the arrows.
 * OnClickPurchase trades exactly that pair in one save.
 */
#include "mining/dollar/PopupDollarPurchase.h"

#include <vector>

#include "data/constants/GameConst.h"
#include "data/localization/NuvLocalization.h"
#include "data/tables/containers/cReward_DataTable.h"
#include "framework/gamemanager/GameManager.h"
#include "framework/helpers/GameUtils.h"
#include "framework/popups/PopupManager.h"
#include "framework/popups/PopupShowReward.h"
#include "mining/screen/MiningScreen.h"
#include "ui/Tween.h"

using namespace DLL_Datatables;

namespace {

// A silent test: passing false leaves the player without a notice, which suits arrow updates and
// held steps.
bool DiaHeld(int64_t dia) {
    return mining_screen::EnoughCost(eItemType::IT_Dia, dia, false);
}

cRandomReward Row(eItemType type, int64_t value) {
    cRandomReward row;
    row.ItemType = type;
    row.ItemValue = static_cast<float>(value);
    return row;
}

}  // namespace

void PopupDollarPurchase::InitPurchase(int64_t cnt) {
    if (mainExplain) mainExplain->SetText(NuvLocalization::Format("ui_lobby", 539));
    ChangeDollarValue(cnt);
    const engine::Ref<PopupDollarPurchase> self(this);
    if (left) {
        // The callback keeps its own references to popup and arrow, since a held press can fire
        // after either has gone.
        const engine::Ref<engine::ui::EventTrigger> arrow = left;
        InitLongPressTrigger(left.Get(), [self, arrow] {
            if (self) self->Step(arrow.Get(), false);
        });
    }
    if (right) {
        const engine::Ref<engine::ui::EventTrigger> arrow = right;
        InitLongPressTrigger(right.Get(), [self, arrow] {
            if (self) self->Step(arrow.Get(), true);
        });
    }
}

void PopupDollarPurchase::Step(engine::ui::EventTrigger* arrow, bool increase) {
    const bool done = increase ? OnClickRight() : OnClickLeft();
    if (!arrow) return;
    if (!done) {
        // A refused step ends the hold.
        if (arrow->isPressed()) arrow->FireRelease();
        return;
    }
    for (engine::ui::Tweener* tween :
         arrow->gameObject()->GetComponentsInChildren<engine::ui::Tweener>(true)) {
        // Rewound first, so each repeat of a hold plays the press effect from its start.
        tween->ResetToBeginning();
        tween->PlayForward();
    }
}

// Rounds up to whole diamonds and raises the dollars to match. If a diamond bought 100 dollars, a
// request for 250 would become 3 diamonds and 300 dollars.
void PopupDollarPurchase::ChangeDollarValue(int64_t c) {
    constexpr int64_t rate = GameConst::One_Diamond_Dollar_Value;
    needDia = c / rate;
    takeDollar = c;
    if (c % rate != 0) {
        ++needDia;
        takeDollar = needDia * rate;
    }
    // A negative minimum means not set yet, so only the first amount becomes the floor for the
    // left arrow.
    if (minimumDia < 0) minimumDia = needDia;
    if (dollar)
        dollar->SetText(NuvLocalization::Format("ui_lobby", 8, GameUtils::NumberFormat(takeDollar, "F2")));
    if (cost) cost->SetText(NuvLocalization::Format("ui_lobby", 8, needDia));
    OnSyncBtn();
}

// Shows both arrows, then hides those that cannot be used: both when the current price is not
// covered, left at the minimum, right when one more step is too expensive.
void PopupDollarPurchase::OnSyncBtn() {
    engine::GameObject* l = left ? left->gameObject() : nullptr;
    engine::GameObject* r = right ? right->gameObject() : nullptr;
    if (l) l->SetActive(true);
    if (r) r->SetActive(true);
    if (!DiaHeld(needDia)) {
        if (l) l->SetActive(false);
        if (r) r->SetActive(false);
    }
    if (needDia == minimumDia && l) l->SetActive(false);
    if (!DiaHeld(needDia + GameConst::Robot_Dia_Base_Value) && r) r->SetActive(false);
}

bool PopupDollarPurchase::OnClickLeft() {
    constexpr int64_t step = GameConst::Robot_Dia_Base_Value;
    int64_t v = ((needDia - step) / step) * step;
    // The floor need not be a multiple of the step: with a step of 10 and a minimum of 37, going
    // down from 40 gives 30, raised to 37.
    if (v < minimumDia) v = minimumDia;
    if (!DiaHeld(v)) return false;
    ChangeDollarValue(v * GameConst::One_Diamond_Dollar_Value);
    return true;
}

bool PopupDollarPurchase::OnClickRight() {
    constexpr int64_t step = GameConst::Robot_Dia_Base_Value;
    // Integer division snaps to multiples of the step: with a step of 10, 37 goes to 40 and then
    // to 50.
    const int64_t v = ((needDia + step) / step) * step;
    if (!DiaHeld(v)) return false;
    ChangeDollarValue(v * GameConst::One_Diamond_Dollar_Value);
    return true;
}

void PopupDollarPurchase::OnClickPurchase() {
    if (!mining_screen::EnoughCost(eItemType::IT_Dia, needDia, true)) return;
    GameManager* gm = GameManager::Instance();
    // Built as a local, because it is still needed for the reward popup after this one has closed.
    const cRandomReward dollars = Row(eItemType::IT_Dollar, takeDollar);
    {
        // The diamonds and the dollars reach storage together or not at all.
        GameManager::SaveScope scope;
        gm->OnSyncReward(false, RewardTakePlace::DollarShop,
                         std::vector<cRandomReward>{Row(eItemType::IT_Dia, -needDia)});
        gm->OnSyncSpaceResources(nullptr, std::vector<cRandomReward>{dollars});
    }
    ClosePopup();
    if (auto* popup = PopupManager::Instance()->MakePopup<PopupShowReward>(ePopupType::ShowReward, false,
                                                                           true, ::PopupState::None))
        popup->InitReward(false, std::vector<cRandomReward>{dollars});
}
