/*
 * Presents a discounted package next to the regular price and follows the offer until it is bought
 * or dismissed. InitADPackageSale has to run first: it starts the timer, copies the package row
 * and sets the key that closing later writes. The buy button only opens the package's own popup;
 * the purchase comes back through OnSyncShop, which ends the timer and closes. RegisterTemplate
 * builds the widgets and connects the two buttons to these handlers.
 */
#include "content/PopupADPackageSale.h"

#include "content/BuyShopInfo.h"
#include "data/constants/GameConst.h"
#include "data/save/EnterLobbyData.h"
#include "framework/gamemanager/GameManager.h"
#include "framework/templates/TemplateBuilder.h"
#include "lobby/popups/PopupPackageInfoBase.h"
#include "lobby/shop/ShopWidgets.h"
#include "ui/Ui.h"

using namespace DLL_Datatables;
namespace ui = engine::ui;
using engine::GameObject;
using engine::Ref;

void PopupADPackageSale::InitPopup() {
    if (auto* root = GetComponent<ui::Root>()) root->UpdateScale();
    FindTweenAni(true, {});
    StopPopupBlock();
}

void PopupADPackageSale::LayoutButtons() {
    for (const auto& ref : resizeBtnList) {
        ui::Widget* w = ref.Get();
        if (!w) continue;
        // Switching the object off and on sends the button through activation again; emptied
        // references are skipped above.
        w->gameObject()->SetActive(false);
        w->gameObject()->SetActive(true);
    }
}

void PopupADPackageSale::Init() {
    LayoutButtons();
}

void PopupADPackageSale::InitADPackageSale(int32_t chapter) {
    GameManager* gm = GameManager::Instance();
    // Hidden while prices are filled in, so texts from an earlier showing are not seen. It is
    // shown again before LayoutButtons, because a child under an inactive parent does not become
    // active.
    gameObject()->SetActive(false);
    // Chapter 12 gives "ADPass2_Open_Chapter_12", so each chapter's offer is marked separately.
    SaveCloseKey = "ADPass2_Open_Chapter_" + std::to_string(chapter);
    if (gm->enterLobby) gm->enterLobby->AddTimer(kTimerKey, GameConst::Display_LobbyAdRemove2_TimeSec);
    gm->Notify_OnSyncTimerInfo();
    gm->SaveEnterLobby();
    // Cleared first so that, if no row is found, a package from an earlier call cannot be bought.
    // The row is then copied, so later clicks do not depend on the table.
    adPass2Data.reset();
    if (const cNormalCashPackage_Shop* row =
            PopupPackageInfoBase::FirstPackage(eActiveFunctionType::AFT_NoAds2))
        adPass2Data = *row;
    // Without a regular package this label keeps its previous text, whereas the sale label falls
    // back to kNoPrice.
    if (const cNormalCashPackage_Shop* regular =
            PopupPackageInfoBase::FirstPackage(eActiveFunctionType::AFT_NoAds))
        shop_widgets::SetText(oriPrice, PopupPackageInfoBase::PriceText(regular->IapIdx));
    shop_widgets::SetText(salePrice, adPass2Data ? PopupPackageInfoBase::PriceText(adPass2Data->IapIdx)
                                                 : std::string(PopupPackageInfoBase::kNoPrice));
    gameObject()->SetActive(true);
    LayoutButtons();
}

void PopupADPackageSale::OnClickBuyADPass() {
    if (!adPass2Data) return;
    const EnterLobbyData* doc = GameManager::Instance()->enterLobby.get();
    // An owned package ends the click here, leaving the popup open.
    if (doc && doc->buyShopInfo &&
        doc->buyShopInfo->IsBuy(ShopType::NormalCashPackage, adPass2Data->ProductID))
        return;
    if (!PopupPackageInfoBase::PopupTypeNamed(adPass2Data->PopupPrefabName)) return;
    PopupPackageInfoBase::OpenPackage(*adPass2Data);
}

void PopupADPackageSale::OnSyncShop(int32_t sIdx) {
    // Grants of other products are ignored, as is every grant while no package is loaded.
    if (!adPass2Data || sIdx != adPass2Data->ProductID) return;
    GameManager* gm = GameManager::Instance();
    if (gm->enterLobby) gm->enterLobby->RemoveTimer(kTimerKey);
    gm->Notify_OnSyncTimerInfo();
    gm->SaveEnterLobby();
    // Calls the base directly, past this class's own ClosePopup, so a purchase does not write the
    // chapter key.
    PopupBase::ClosePopup();
}

void PopupADPackageSale::ClosePopup() {
    // The key is empty until InitADPackageSale has run; closing before that leaves no mark.
    if (!SaveCloseKey.empty()) GameManager::Instance()->SaveInt(SaveCloseKey, 1, false);
    PopupBase::ClosePopup();
}

void PopupADPackageSale::RegisterTemplate() {
    engine::Resources::RegisterTemplate(kTemplatePath, [] {
        const TemplateBuilder b = TemplateBuilder().OnLayer(engine::LayerMask::UI).WithFontSize(32);
        GameObject* root = b.UiRoot("PopupADPackageSale");
        auto* popup = root->AddComponent<PopupADPackageSale>();
        b.PopupDim(root);
        GameObject* board = b.PopupBoard(root, 860, 900);
        ui::Button* close = b.LabeledButton(board, "CloseBtn", 90, 90, 3, {385, 405, 0}, "popup_close");
        close->onClick.Add(ui::Handler(popup, &PopupADPackageSale::ClosePopup));
        TemplateBuilder::ButtonLabel(close)->SetText("X");
        b.Label(board, "Title", 700, 70, 3, {0, 330, 0}, 44)->SetText("No Ads");
        popup->oriPrice = Ref<ui::Label>(b.Label(board, "oriPrice", 300, 60, 3, {-180, 0, 0}, 36));
        popup->salePrice = Ref<ui::Label>(b.Label(board, "salePrice", 300, 60, 3, {180, 0, 0}, 44));
        ui::Button* buy = b.LabeledButton(board, "buyBtn", 360, 130, 4, {0, -300, 0}, "btn_yellow");
        buy->onClick.Add(ui::Handler(popup, &PopupADPackageSale::OnClickBuyADPass));
        TemplateBuilder::ButtonLabel(buy)->SetText("Buy");
        // Only the buy button goes through LayoutButtons.
        popup->resizeBtnList = {Ref<ui::Widget>(buy->GetComponent<ui::Widget>())};
        return root;
    });
}
