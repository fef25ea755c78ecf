/*
 * Opens, fills and sells the cash package popups. OpenPackage turns the popup name in a shop row
 * into a popup type, makes the popup and passes it the row through Set, and SetPrice then fills
 * the labels according to the row's effect. OnClickBuy only asks the store to start the purchase;
 * the popup closes in OnSyncShop when its own product is reported. RegisterTemplate builds the
 * trees of this popup and of the two derived ones with one shared function.
 */
#include "lobby/popups/PopupPackageInfoBase.h"

#include <algorithm>
#include <cctype>

#include "data/localization/NuvLocalization.h"
#include "data/tables/TableManager.h"
#include "engine/platform/Debug.h"
#include "framework/popups/PopupAlarm.h"
#include "framework/popups/PopupManager.h"
#include "framework/templates/TemplateBuilder.h"
#include "lobby/popups/PopupGoldBoostPackageInfo.h"
#include "lobby/popups/PopupGoldPackage.h"
#include "lobby/shop/ShopWidgets.h"
#include "services/NuvIAP.h"
#include "ui/Ui.h"

using namespace DLL_Datatables;
namespace ui = engine::ui;
using engine::GameObject;
using engine::Ref;

namespace {

// Texts (sheet "ui_lobby").
constexpr int kNoAdsExplainKey = 488, kGoldx2ExplainKey = 292, kGoldx2TakeKey = 537, kSpecialExplainKey = 490,
              kSpecialTakeKey = 538, kBoostNoticeKey = 295, kPackageNoticeKey = 226;

// The lambda takes unsigned char because std::tolower is undefined for negative values, which a
// plain char can hold for bytes above 127.
std::string Lower(std::string_view s) {
    std::string out(s);
    std::transform(out.begin(), out.end(), out.begin(), [](unsigned char c) { return std::tolower(c); });
    return out;
}

// The template puts the price at x 60 to make room for the old price on its left. When no old
// price is shown, x goes to 0; height and depth stay as they were.
void CentrePrice(const Ref<ui::Label>& label) {
    if (ui::Label* l = label.Get()) {
        engine::Vector3 p = l->transform()->localPosition();
        p.x = 0.0f;
        l->transform()->SetLocalPosition(p);
    }
}

}  // namespace

// Both sides are lowered, so the case used in the table does not matter. The first matching entry
// wins, and a name without a match gives nullopt.
std::optional<ePopupType> PopupPackageInfoBase::PopupTypeNamed(const std::string& name) {
    const std::string want = Lower(name);
    for (const auto& entry : engine::EnumEntries<ePopupType>())
        if (Lower(entry.name) == want) return entry.value;
    return std::nullopt;
}

PopupPackageInfoBase* PopupPackageInfoBase::OpenPackage(const cNormalCashPackage_Shop& row) {
    const std::optional<ePopupType> type = PopupTypeNamed(row.PopupPrefabName);
    // A wrong name in the table ends in a warning and a null result, so callers must not count on
    // getting a popup.
    if (!type) {
        engine::Debug::LogWarning("PopupPrefabName " + row.PopupPrefabName + " names no popup");
        return nullptr;
    }
    // The popup is requested by its base type, so every type named in the table must have a
    // component derived from this class. Set is virtual, which lets the gold package fill itself
    // in its own way.
    auto* popup =
        PopupManager::Instance()->MakePopup<PopupPackageInfoBase>(*type, false, true, ::PopupState::None);
    if (popup) popup->Set(row);
    return popup;
}

// The first row in table order wins when several share the effect. The pointer leads into the
// table itself, so it is good only as long as the table's rows stay in place; Set takes a copy for
// that reason.
const cNormalCashPackage_Shop* PopupPackageInfoBase::FirstPackage(eActiveFunctionType aT) {
    const TableManager* tables = TableManager::Instance();
    if (!tables) return nullptr;
    for (const cNormalCashPackage_Shop& row : tables->Shop_DataTable.NormalCashPackage_Shop)
        if (row.ActiveFunctionType == aT) return &row;
    return nullptr;
}

std::string PopupPackageInfoBase::PriceText(int32_t iapIdx) {
    const std::optional<std::string> text = NuvIAP::Instance()->GetPriceText(iapIdx);
    return text ? *text : std::string(kNoPrice);
}

// The button is enabled only when the store gave a price, so nothing can be bought while the
// placeholder is showing. Either pointer may be null, and the other part is still updated.
void PopupPackageInfoBase::ShowPrice(ui::Label* label, ui::Button* button, int32_t iapIdx) {
    const std::optional<std::string> text = NuvIAP::Instance()->GetPriceText(iapIdx);
    if (label) label->SetText(text ? *text : std::string(kNoPrice));
    if (button) button->SetIsEnabled(text.has_value());
}

void PopupPackageInfoBase::InitPopup() {
    if (auto* root = GetComponent<ui::Root>()) root->UpdateScale();
    std::vector<ui::Tweener*> ignored;
    // References whose tween is gone are dropped, so the list passed on holds no null pointers.
    for (const auto& t : ignoreTweens)
        if (ui::Tweener* tween = t.Get()) ignored.push_back(tween);
    FindTweenAni(true, ignored);
    StopPopupBlock();
}

// Switching each widget off and on sends it through activation again, so that it can lay itself
// out for the new texts. Set does this last, when the popup itself is active again.
void PopupPackageInfoBase::LayoutButtons() {
    for (const auto& ref : resizeBtnList) {
        ui::Widget* w = ref.Get();
        if (!w) continue;
        w->gameObject()->SetActive(false);
        w->gameObject()->SetActive(true);
    }
}

void PopupPackageInfoBase::Set(const cNormalCashPackage_Shop& sData) {
    // The popup is inactive while its row and labels change, so it comes back already filled. The
    // row is stored before SetPrice, which reads it.
    gameObject()->SetActive(false);
    shopData = sData;
    SetPrice();
    gameObject()->SetActive(true);
    LayoutButtons();
}

void PopupPackageInfoBase::SetPrice() {
    // Everything that only some effects use is cleared first. Otherwise a popup filled with the
    // sale package and then with a gold boost would keep the badge and the old price.
    shop_widgets::SetShown(saleObj, false);
    if (ui::Label* l = oriPrice.Get()) l->gameObject()->SetActive(false);
    shop_widgets::SetText(explain, "");
    shop_widgets::SetText(takeValue, "");
    if (!shopData) return;
    // The text goes into the explanations below, while ShowPrice fills the price label and sets
    // the button; both ask for the same store index and fall back on the same placeholder.
    const std::string priceText = PriceText(shopData->IapIdx);
    ShowPrice(price.Get(), buyBtn.Get(), shopData->IapIdx);
    switch (shopData->ActiveFunctionType) {
        case eActiveFunctionType::AFT_NoAds:
            CentrePrice(price);
            shop_widgets::SetText(explain, NuvLocalization::Format("ui_lobby", kNoAdsExplainKey, priceText));
            break;
        // The sale row shows two prices: its own, and that of the regular no-ads package as the
        // old one. The price is not centred here, because the old price takes the space beside it.
        case eActiveFunctionType::AFT_NoAds2:
            if (const cNormalCashPackage_Shop* regular = FirstPackage(eActiveFunctionType::AFT_NoAds))
                shop_widgets::SetText(oriPrice, PriceText(regular->IapIdx));
            if (ui::Label* l = oriPrice.Get()) l->gameObject()->SetActive(true);
            shop_widgets::SetShown(saleObj, true);
            shop_widgets::SetText(explain, NuvLocalization::Format("ui_lobby", kNoAdsExplainKey, priceText));
            break;
        case eActiveFunctionType::AFT_Goldx2:
            CentrePrice(price);
            shop_widgets::SetText(explain, NuvLocalization::Format("ui_lobby", kGoldx2ExplainKey));
            shop_widgets::SetText(takeValue, NuvLocalization::Format("ui_lobby", kGoldx2TakeKey));
            break;
        case eActiveFunctionType::AFT_SpecialGoldx2:
            CentrePrice(price);
            shop_widgets::SetText(explain,
                                  NuvLocalization::Format("ui_lobby", kSpecialExplainKey, priceText));
            shop_widgets::SetText(takeValue, NuvLocalization::Format("ui_lobby", kSpecialTakeKey));
            break;
        // Any other effect shows just the price; the explanation and the take text stay empty as
        // cleared above.
        default:
            CentrePrice(price);
            break;
    }
}

void PopupPackageInfoBase::Init() {
    LayoutButtons();
}

void PopupPackageInfoBase::OnSyncShop(int32_t sIdx) {
    if (!shopData || sIdx != shopData->ProductID) return;
    // Copied before closing, since shopData is a member and may go with the popup, while the
    // choice of notice still needs the effect.
    const eActiveFunctionType effect = shopData->ActiveFunctionType;
    ClosePopup();
    const bool boost =
        effect == eActiveFunctionType::AFT_Goldx2 || effect == eActiveFunctionType::AFT_SpecialGoldx2;
    PopupAlarm::Show(NuvLocalization::Format("ui_lobby", boost ? kBoostNoticeKey : kPackageNoticeKey));
}

// The popup stays open after the click, as the purchase may still fail or be cancelled. Without a
// row there is nothing to buy and the click does nothing.
void PopupPackageInfoBase::OnClickBuy() {
    if (shopData) NuvIAP::Instance()->Purchase(shopData->IapIdx);
}

// ---- Template --------------------------------------------------------------------------------------

namespace {

// The package popup's tree with the component T; the gold boost and gold pack popups add to it.
template <typename T>
T* BuildPackagePopup(const TemplateBuilder& b, const std::string& name, GameObject*& board) {
    // T must derive from PopupPackageInfoBase, whose label and button members are filled here. The
    // board goes back through the reference parameter, so the caller can hang further labels on
    // it.
    GameObject* root = b.UiRoot(name);
    auto* popup = root->AddComponent<T>();
    b.PopupDim(root);
    board = b.PopupBoard(root, 860, 1000);
    ui::Button* close = b.LabeledButton(board, "CloseBtn", 90, 90, 3, {385, 455, 0}, "popup_close");
    // The cast gives the handler the same base type for every T; the buy button below does
    // likewise.
    close->onClick.Add(ui::Handler(static_cast<PopupBase*>(popup), &PopupBase::ClosePopup));
    TemplateBuilder::ButtonLabel(close)->SetText("X");
    ui::Label* explain = b.Label(board, "explain", 760, 200, 3, {0, 200, 0}, 32);
    explain->overflowMethod = ui::LabelOverflow::ResizeHeight;
    popup->explain = Ref<ui::Label>(explain);
    popup->takeValue = Ref<ui::Label>(b.Label(board, "takeValue", 760, 60, 3, {0, 0, 0}, 36));
    GameObject* sale = b.Sprite(board, "saleObj", "icon_sale", 160, 70, 4, {-300, 400, 0})->gameObject();
    // Hidden in the template, so no badge shows before SetPrice has decided on it; the old price
    // below starts hidden for the same reason.
    sale->SetActive(false);
    popup->saleObj = Ref<GameObject>(sale);
    ui::Button* buy = b.Button(board, "buyBtn", 360, 130, 4, {0, -350, 0}, "btn_yellow");
    buy->onClick.Add(
        ui::Handler(static_cast<PopupPackageInfoBase*>(popup), &PopupPackageInfoBase::OnClickBuy));
    popup->buyBtn = Ref<ui::Button>(buy);
    popup->price = Ref<ui::Label>(b.Label(buy->gameObject(), "price", 300, 60, 5, {60, 0, 0}, 40));
    ui::Label* ori = b.Label(buy->gameObject(), "oriPrice", 200, 50, 5, {-90, 0, 0}, 30);
    ori->gameObject()->SetActive(false);
    popup->oriPrice = Ref<ui::Label>(ori);
    // The buy button is the one widget that LayoutButtons switches off and on.
    popup->resizeBtnList = {Ref<ui::Widget>(buy->GetComponent<ui::Widget>())};
    return popup;
}

}  // namespace

// The three package popups share one tree; the gold pack adds its reward and bonus labels.
void PopupPackageInfoBase::RegisterTemplate() {
    engine::Resources::RegisterTemplate(kTemplatePath, [] {
        const TemplateBuilder b = TemplateBuilder().OnLayer(engine::LayerMask::UI).WithFontSize(32);
        GameObject* board = nullptr;
        return BuildPackagePopup<PopupPackageInfoBase>(b, "PopupPackageInfo", board)->gameObject();
    });
    // The same tree under another path and root name, with the derived component; the board is not
    // needed afterwards.
    engine::Resources::RegisterTemplate(PopupGoldBoostPackageInfo::kTemplatePath, [] {
        const TemplateBuilder b = TemplateBuilder().OnLayer(engine::LayerMask::UI).WithFontSize(32);
        GameObject* board = nullptr;
        return BuildPackagePopup<PopupGoldBoostPackageInfo>(b, "PopupGoldBoostPackageInfo", board)
            ->gameObject();
    });
    engine::Resources::RegisterTemplate(PopupGoldPackage::kTemplatePath, [] {
        const TemplateBuilder b = TemplateBuilder().OnLayer(engine::LayerMask::UI).WithFontSize(32);
        GameObject* board = nullptr;
        auto* popup = BuildPackagePopup<PopupGoldPackage>(b, "PopupGoldPackage", board);
        popup->rewardValue = Ref<ui::Label>(b.Label(board, "rewardValue", 600, 70, 3, {0, 100, 0}, 44));
        // A child of the badge, so it appears and disappears with saleObj and needs no switching
        // of its own.
        popup->saleLabel = Ref<ui::Label>(b.Label(popup->saleObj.Get(), "saleLabel", 150, 50, 5, {}, 30));
        return popup->gameObject();
    });
}
