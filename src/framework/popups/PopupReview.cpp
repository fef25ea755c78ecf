/*
 * Runs the store-review popup, whose two exits each store a 1 under a name that InitReview must
 * have set first, and then close it.
 */
#include "framework/popups/PopupReview.h"

#include "data/localization/NuvLocalization.h"
#include "engine/platform/Device.h"
#include "engine/values/Format.h"
#include "engine/platform/Prefs.h"
#include "framework/startup/ApplicationData.h"
#include "framework/gamemanager/GameManager.h"

void PopupReview::InitPopup() {
    FindTweenAni(false, {});
    StopPopupBlock();
}

void PopupReview::InitReview(int count) {
    SaveOpenKey = "GoReviewMarket";
    // The close entry is kept per count, 3 giving PopupReviewClose_Chapter_3, while the open entry
    // is shared by all chapters.
    SaveCloseKey = engine::Format("PopupReviewClose_Chapter_{0}", count);
}

std::string PopupReview::StoreAddress(::MarketType market) {
    switch (market) {
        case ::MarketType::GooglePlay:
        case ::MarketType::SmallMarket:
            return NuvLocalization::Format("ui_lobby", 285);
        case ::MarketType::IOS:
            return NuvLocalization::Format("ui_lobby", 286);
        default:
            return std::string();
    }
}

void PopupReview::OnClickReviewButton() {
    const std::string address = StoreAddress(ApplicationData::MarketType);
    if (!address.empty()) engine::Device::OpenURL(address);
    engine::Prefs::SetInt(SaveOpenKey, 1);
    // The qualified call bypasses this class's override, so SaveCloseKey is not written and the
    // lobby is not notified.
    PopupBase::ClosePopup();
}

void PopupReview::ClosePopup() {
    engine::Prefs::SetInt(SaveCloseKey, 1);
    PopupBase::ClosePopup();
    GameManager::Instance()->Notify_OnUpdateAutoLobbyPopupCheck();
}
