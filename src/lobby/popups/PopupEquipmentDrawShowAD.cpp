/*
 * Offers an equipment draw in return for watching an ad. InitDrawAD keeps the draw row in dAttr,
 * then sets up the ad button and the no-ads button from the current save document. A click on the
 * ad button only starts the ad; the draw waits for OnSuccessShowAD, which hands the drawn list to
 * a separate result popup. RefreshAdButton may close this popup, so whatever follows it must not
 * rely on the popup still being there.
 */
#include "lobby/popups/PopupEquipmentDrawShowAD.h"

#include <algorithm>

#include "content/BuyShopInfo.h"
#include "data/constants/GameConst.h"
#include "data/localization/NuvLocalization.h"
#include "data/save/EnterLobbyData.h"
#include "data/tables/TableManager.h"
#include "framework/gamemanager/GameManager.h"
#include "framework/popups/PopupAlarm.h"
#include "framework/popups/PopupManager.h"
#include "framework/templates/TemplateBuilder.h"
#include "lobby/popups/PopupDrawRewardAD.h"
#include "lobby/popups/PopupPackageInfoBase.h"
#include "lobby/shop/ShopWidgets.h"
#include "services/NuvAdvertisement.h"
#include "ui/Ui.h"

using namespace DLL_Datatables;
namespace ui = engine::ui;
using engine::GameObject;
using engine::Ref;

namespace {

// Texts (sheet "ui_lobby").
constexpr int kExplainKey = 496, kNoAdKey = 147;

// Null when there is no game manager or it holds no save document; the methods below check for
// that before reading ad counts or purchases.
EnterLobbyData* Doc() {
    GameManager* gm = GameManager::Existing();
    return gm ? gm->enterLobby.get() : nullptr;
}

}  // namespace

void PopupEquipmentDrawShowAD::InitPopup() {
    FindTweenAni(true, {});
    StopPopupBlock();
}

void PopupEquipmentDrawShowAD::InitDrawAD(const cDraw_Attribute& attr) {
    dAttr = attr;
    // Keep a handle: the refresh may close this popup.
    const Ref<PopupEquipmentDrawShowAD> keep(this);
    RefreshAdButton();
    if (keep) RefreshAdPassButton();
}

// The button is hidden first, so an early return for a missing step or document leaves nothing to
// click. Without a last step the text uses the current step's count for both numbers.
void PopupEquipmentDrawShowAD::RefreshAdButton() {
    adBuy.SetActive(false);
    const cDraw_Ads* step = ShopDrawListBase::CurrentAdStep();
    EnterLobbyData* doc = Doc();
    if (!step || !doc) return;
    const cDraw_Ads* last = ShopDrawListBase::LastAdStep();
    shop_widgets::SetText(drawExplain, NuvLocalization::Format("ui_lobby", kExplainKey, step->DrawCount,
                                                               last ? last->DrawCount : step->DrawCount));
    // Whether an ad can be shown now and whether ads are left are two questions: with ads left but
    // none possible now, the popup stays open without its button.
    if (doc->adInfo && doc->adInfo->IsPossible(step->AdsType)) {
        adBuy.SetActive(true);
        adBuy.Set(*step);
    }
    // Kept as the last step, because closing may take away the members used above.
    if (doc->GetAdPossibleCount(step->AdsType) <= 0) ClosePopup();
}

void PopupEquipmentDrawShowAD::RefreshAdPassButton() {
    shop_widgets::SetShown(adPassObj, false);
    const EnterLobbyData* doc = Doc();
    if (!doc) return;
    // The floor counts a player with no cleared chapter as being at chapter 1: a threshold of 1
    // lets the offer through for them, while a threshold of 3 still stops a player who cleared 2.
    const int32_t cleared = std::max(1, doc->LastClearChapter());
    if (cleared < GameConst::Display_NoAdsPackIcon_MaxChapter) return;
    if (PopupPackageInfoBase::FirstPackage(eActiveFunctionType::AFT_NoAds))
        shop_widgets::SetShown(adPassObj, !GameManager::Instance()->IsADPass());
}

void PopupEquipmentDrawShowAD::OnClickRemoveADPackage() {
    EnterLobbyData* doc = Doc();
    if (!doc) return;
    const cNormalCashPackage_Shop* row = PopupPackageInfoBase::FirstPackage(eActiveFunctionType::AFT_NoAds);
    // The sale row replaces the regular one only if its offer time is positive and the table has
    // such a row; otherwise the regular package stays chosen.
    if (doc->GetElapsedTime("ADPass2_Open") > 0.0)
        if (const cNormalCashPackage_Shop* sale =
                PopupPackageInfoBase::FirstPackage(eActiveFunctionType::AFT_NoAds2))
            row = sale;
    if (!row) return;
    if (doc->buyShopInfo && doc->buyShopInfo->IsBuy(ShopType::NormalCashPackage, row->ProductID)) return;
    PopupPackageInfoBase::OpenPackage(*row);
}

// With no draw row, no ad type for it or no ads left, the click does nothing; only an ad that is
// left but not possible now brings up the notice.
void PopupEquipmentDrawShowAD::OnClickADBuy() {
    if (!dAttr) return;
    const eAdsType adType = ShopDrawListBase::AdsTypeOf(dAttr->DrawType);
    EnterLobbyData* doc = Doc();
    if (adType == eAdsType::ADT_None || !doc || doc->GetAdPossibleCount(adType) < 1) return;
    if (doc->adInfo && doc->adInfo->IsPossible(adType))
        NuvAdvertisement::Instance()->Show(eAD_Kind::Reward, adType);
    else
        PopupAlarm::Show(NuvLocalization::Format("ui_lobby", kNoAdKey));
}

void PopupEquipmentDrawShowAD::OnSuccessShowAD(eAdsType callState) {
    if (!dAttr || callState != ShopDrawListBase::AdsTypeOf(dAttr->DrawType) || !adBuy.buyData) return;
    // The draw comes before the refresh, because the refresh may set the button to another step
    // and the draw must use the step the ad was watched for. The result is a local, so its popup
    // can open even when the refresh closed this one.
    const auto list = ShopDrawListBase::AdDraw(callState, *adBuy.buyData);
    RefreshAdButton();
    if (!list) return;
    if (auto* popup = PopupManager::Instance()->MakePopup<PopupDrawRewardAD>(ePopupType::DrawRewardAD, false,
                                                                             true, ::PopupState::None))
        popup->InitReward(*list);
}

void PopupEquipmentDrawShowAD::OnSyncShop(int32_t sIdx) {
    (void)sIdx;
    // Runs for any product, since a purchase may have granted the ad pass that hides this button.
    RefreshAdPassButton();
}

void PopupEquipmentDrawShowAD::RegisterTemplate() {
    engine::Resources::RegisterTemplate(kTemplatePath, [] {
        const TemplateBuilder b = TemplateBuilder().OnLayer(engine::LayerMask::UI).WithFontSize(32);
        GameObject* root = b.UiRoot("PopupEquipmentDrawShowAD");
        auto* popup = root->AddComponent<PopupEquipmentDrawShowAD>();
        b.PopupDim(root);
        GameObject* board = b.PopupBoard(root, 860, 900);
        ui::Button* close = b.LabeledButton(board, "CloseBtn", 90, 90, 3, {385, 405, 0}, "popup_close");
        close->onClick.Add(ui::Handler(popup, &PopupBase::ClosePopup));
        TemplateBuilder::ButtonLabel(close)->SetText("X");
        ui::Label* explain = b.Label(board, "drawExplain", 760, 200, 3, {0, 150, 0}, 34);
        explain->overflowMethod = ui::LabelOverflow::ResizeHeight;
        popup->drawExplain = Ref<ui::Label>(explain);
        ui::Button* ad = b.Button(board, "adBuy", 320, 130, 4, {-180, -250, 0}, "btn_green");
        // The two buttons share a row: 320 wide and centred at -180 and 180, they span -340 to -20
        // and 20 to 340, leaving 40 between them.
        ad->onClick.Add(ui::Handler(popup, &PopupEquipmentDrawShowAD::OnClickADBuy));
        popup->adBuy.btn = Ref<ui::Button>(ad);
        popup->adBuy.drawName =
            Ref<ui::Label>(b.Label(ad->gameObject(), "drawName", 300, 44, 5, {0, 28, 0}, 30));
        popup->adBuy.needValue =
            Ref<ui::Label>(b.Label(ad->gameObject(), "needValue", 300, 44, 5, {0, -28, 0}, 30));
        ui::Button* pass = b.LabeledButton(board, "adPassObj", 320, 130, 4, {180, -250, 0}, "btn_yellow");
        pass->onClick.Add(ui::Handler(popup, &PopupEquipmentDrawShowAD::OnClickRemoveADPackage));
        TemplateBuilder::ButtonLabel(pass)->SetText("No Ads");
        popup->adPassObj = Ref<GameObject>(pass->gameObject());
        return root;
    });
}
