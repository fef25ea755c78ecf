/*
 * Offers the mission pass to a player without it: InitBuy shows the bonus and price, and the
 * buttons start the purchase or restart the ladder. Neither click closes the popup; the OnSyncShop
 * and ResetMissionPass callbacks do.
 */
#include "lobby/pass/PopupSpacePass_MissionBuy.h"

#include "data/localization/NuvLocalization.h"
#include "lobby/pass/PopupSpacePass.h"
#include "services/NuvIAP.h"

void PopupSpacePass_MissionBuy::InitBuy(const DLL_Datatables::cPass_Shop* row) {
    // Only the pointer is kept, so the table row has to outlive the popup.
    shopData = row;
    if (engine::ui::Label* label = bonusValue.Get())
        label->SetText(NuvLocalization::Format("ui_lobby", 464, row ? row->BonusValue : 0.0f));
    if (engine::ui::Button* btn = buyBtn.Get()) {
        const std::optional<std::string> price =
            row ? NuvIAP::Instance()->GetPriceText(row->IapIdx) : std::nullopt;
        if (engine::ui::Label* label = btn->GetComponentInChildren<engine::ui::Label>())
            label->SetText(price.value_or("-"));
        btn->SetIsEnabled(price.has_value());
    }
}

void PopupSpacePass_MissionBuy::OnClickBuy() {
    if (shopData) NuvIAP::Instance()->Purchase(shopData->IapIdx);
}

void PopupSpacePass_MissionBuy::OnClickResetMissionPass() {
    PopupSpacePass::RestartMissionPass();
}

// The product index is ignored, so a sync for another purchase closes the offer too.
void PopupSpacePass_MissionBuy::OnSyncShop(int32_t) {
    ClosePopup();
}

void PopupSpacePass_MissionBuy::ResetMissionPass() {
    ClosePopup();
}
