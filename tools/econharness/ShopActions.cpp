// The shop's actions: the diamond offers and packages of the shop page, the package popups of the main
// page (no ads, gold pack), the stamina shop, and the draw rows with their ad, paid and automatic
// draws. Every purchase gets a store script, every ad a show script.
#include <cstdint>
#include <string>
#include <vector>

#include "Actions.h"
#include "LobbySteps.h"
#include "data/save/EnterLobbyData.h"
#include "engine/core/Component.h"
#include "framework/gamemanager/GameManager.h"
#include "framework/popups/PopupBase.h"
#include "framework/popups/PopupManager.h"
#include "lobby/shop/ShopDrawListBase.h"
#include "lobby/stamina/PopupStaminaShop.h"
#include "ui/Driver.h"

namespace econ {

namespace {

using DLL_Datatables::eItemType;
using engine::ui::Driver;
using engine::ui::TapResult;

constexpr const char* kShopTab = "PopupLobby/Board/Tab_Shop/Tab/Button";
constexpr const char* kShopPage = "PopupLobby/Board/Pager/grid/Page_Shop";
constexpr const char* kStaminaShopBtn = "PopupLobby/Board/Top/group_1/staminaShopBtn";
constexpr const char* kDiaShopBtn = "PopupLobby/Board/Top/group_3/diaShopBtn";
// The diamond offers on the shop's second tab.
constexpr int kDiaRows = 6;
constexpr int64_t kStaminaAdAmount = 10;

std::string Page(const std::string& tail) {
    return std::string(kShopPage) + "/" + tail;
}
std::string Scroll() {
    return Page("verticalScrollView");
}

PopupBase* Top() {
    PopupManager* popups = PopupManager::Existing();
    return popups ? popups->CurrentPopup() : nullptr;
}
bool SomethingAboveLobby() {
    PopupBase* top = Top();
    return top && top->PopupType != ePopupType::Lobby;
}

engine::Transform* FindDeep(engine::Transform* t, const std::string& name) {
    if (!t) return nullptr;
    for (engine::Transform* child : t->children()) {
        if (child->gameObject()->name == name) return child;
        if (engine::Transform* found = FindDeep(child, name)) return found;
    }
    return nullptr;
}
// The driver path of the first object of that name in the top popup; empty when there is none.
std::string InTop(const std::string& name) {
    PopupBase* top = Top();
    engine::Transform* t = top ? FindDeep(top->transform(), name) : nullptr;
    return t ? Driver::PathOf(t->gameObject(), true) : std::string();
}

// The names of the children of a list, in order (rows of the package and draw tables).
std::vector<std::string> ChildPaths(const std::string& path) {
    std::vector<std::string> out;
    engine::GameObject* list = Driver::Find(path, true);
    if (!list) return out;
    for (engine::Transform* child : list->transform()->children())
        if (child->gameObject()->ActiveInHierarchy())
            out.push_back(Driver::PathOf(child->gameObject(), true));
    return out;
}

// The lobby's shop page with its tab open (0 draws, 1 packages and diamonds).
bool OpenShop(Context& ctx, int tab) {
    if (!ctx.BackToLobby()) return false;
    (void)ctx.Tap(kShopTab, 0.6);
    (void)ctx.Tap(tab == 0 ? Page("tabToggles") : Page("tabToggles[1]"), 0.4);
    return Driver::Find(Page("verticalScrollView")) != nullptr;
}

// A tap that may buy: the store word drawn just before it; a refused tap must change nothing.
void BuyTap(Context& ctx, const std::string& path, const std::string& what) {
    ctx.ScriptStoreRandom();
    const TapResult r = lobby::TapAny(ctx, path, Scroll());
    if (!r) ctx.ExpectUnchanged(what + " not tappable: " + r.message);
}

int64_t AdUses() {
    const EnterLobbyData& doc = *GameManager::Instance()->enterLobby;
    int64_t n = 0;
    if (doc.adInfo)
        for (const auto& [type, count] : doc.adInfo->dicAdsChecker) n += count.cur;
    return n;
}

// ---- Diamonds and packages -------------------------------------------------------------------------

void DiamondOffer(Context& ctx) {
    // The top bar's diamond button leads to the same section.
    if (ctx.Chance(0.3f)) {
        if (!ctx.BackToLobby()) return;
        (void)ctx.Tap(kDiaShopBtn, 0.8);
    } else if (!OpenShop(ctx, 1)) {
        return;
    }
    const int row = ctx.Below(kDiaRows);
    const std::string path =
        Page("verticalScrollView/assetShopTable/DiaStoreNameList/listGrid/DiaStoreItemList" +
             (row == 0 ? std::string() : "[" + std::to_string(row) + "]") + "/buyBtn");
    BuyTap(ctx, path, "diamond offer " + std::to_string(row));
}

// A package popup stands: its buy button, or its close.
void BuyInPopup(Context& ctx, const std::string& what) {
    const std::string buy = InTop("buyBtn");
    if (buy.empty() || ctx.Chance(0.15f)) {
        ctx.Note(what + ": closed without buying");
        ctx.ExpectUnchanged(what + " closed");
        return;
    }
    ctx.ScriptStoreRandom();
    const TapResult r = ctx.Tap(buy, 0.5);
    if (!r) ctx.ExpectUnchanged(what + " buy refused: " + r.message);
}

void ShopPackage(Context& ctx) {
    if (!OpenShop(ctx, 1)) return;
    const std::vector<std::string> rows =
        ChildPaths(Page("verticalScrollView/assetShopTable/PackageNameList/table"));
    if (rows.empty()) {
        ctx.ExpectUnchanged("no package row");
        return;
    }
    const std::string row = rows[static_cast<size_t>(ctx.Below(static_cast<int>(rows.size())))];
    const TapResult r = lobby::TapAny(ctx, row + "/btn", Scroll());
    if (!r || !SomethingAboveLobby()) {
        ctx.ExpectUnchanged("package row gave no popup");
        return;
    }
    BuyInPopup(ctx, "package " + row.substr(row.rfind('/') + 1));
}

// The main page's side buttons that open a package popup (the no-ads package, the gold pack).
void MainPagePackage(Context& ctx, const std::string& button) {
    if (!lobby::OpenMainPage(ctx)) return;
    const std::string path = lobby::Main("rightGrid/" + button);
    if (!Driver::IsVisible(path)) {
        ctx.ExpectUnchanged(button + " not shown");
        (void)ctx.Tap(path, 0.2);
        return;
    }
    const TapResult r = ctx.Tap(path, 0.5);
    if (!r || !SomethingAboveLobby()) {
        ctx.ExpectUnchanged(button + " gave no popup");
        return;
    }
    BuyInPopup(ctx, button);
}

void NoAdsPopup(Context& ctx) {
    MainPagePackage(ctx, "adPackageBtn");
}
void GoldPackPopup(Context& ctx) {
    MainPagePackage(ctx, "goldPackBtn");
}

// ---- Stamina shop ---------------------------------------------------------------------------------

void StaminaShop(Context& ctx) {
    if (!ctx.BackToLobby()) return;
    const TapResult open = ctx.Tap(kStaminaShopBtn, 0.5);
    if (!open || !SomethingAboveLobby()) {
        ctx.ExpectUnchanged("stamina shop did not open");
        return;
    }
    const bool ad = ctx.Chance(0.5f);
    const std::string path = InTop(ad ? "adBtn" : "buyBtn");
    if (path.empty()) return;
    const int64_t staminaBefore = lobby::Have(eItemType::IT_Stamina);
    const int64_t diaBefore = lobby::Have(eItemType::IT_Dia);
    if (ad) {
        lobby::ScriptedAd show(ctx);
        const TapResult r = ctx.Tap(path, 0.2);
        show.End();
        const int64_t gained = lobby::Have(eItemType::IT_Stamina) - staminaBefore;
        // A regeneration tick may land inside the show; a reward is the row's whole amount.
        ctx.TheLedger().adRewardsDelivered += gained / kStaminaAdAmount;
        if (!r) ctx.ExpectUnchanged("stamina ad row refused: " + r.message);
        return;
    }
    // The button sells the daily row while it lasts, then the unlimited one.
    auto* shop = dynamic_cast<PopupStaminaShop*>(Top());
    const DLL_Datatables::cStamina_Shop* row = shop ? shop->buyBtn.shopData : nullptr;
    const TapResult r = ctx.Tap(path, 0.3);
    const bool bought = lobby::Have(eItemType::IT_Dia) < diaBefore &&
                        lobby::Have(eItemType::IT_Stamina) - staminaBefore >= (row ? row->Stamina : 1);
    if (bought && row && row->BuyLimitType == DLL_Datatables::eBuyLimitType::BLT_Daily)
        ctx.TheLedger().DailyUse("stamina-shop/" + std::to_string(row->GoodsIdx), row->BuyLimitCount);
    if (!r) ctx.ExpectUnchanged("stamina paid row refused: " + r.message);
}

// ---- Draws -------------------------------------------------------------------------------------------

void Draw(Context& ctx) {
    if (!OpenShop(ctx, 0)) return;
    const std::vector<std::string> rows = ChildPaths(Page("verticalScrollView/drawShopTable"));
    if (rows.empty()) {
        ctx.ExpectUnchanged("no draw row");
        return;
    }
    const std::string row = rows[static_cast<size_t>(ctx.Below(static_cast<int>(rows.size())))];
    const int choice = ctx.Below(3);
    if (choice == 0) {
        // The ad draw: its reward is one more use of the placement's quota.
        const int64_t usesBefore = AdUses();
        // Until enough equipment-draw ads were shown, the row's ad button first opens a popup that
        // holds the ad button.
        const DLL_Datatables::cDraw_Ads* last = ShopDrawListBase::LastAdStep();
        const bool viaPopup =
            last && ctx.Doc().GetADShowCount(DLL_Datatables::eAdsType::ADT_EquipmentDraw) < last->AdsDrawStep;
        TapResult r;
        if (viaPopup) {
            r = lobby::TapAny(ctx, row + "/buyBtnGrid/adBuy", Scroll());
            const std::string inner = InTop("adBuy");
            if (r && !inner.empty()) {
                lobby::ScriptedAd show(ctx);
                r = ctx.Tap(inner, 0.2);
                show.End();
            }
        } else {
            lobby::ScriptedAd show(ctx);
            r = lobby::TapAny(ctx, row + "/buyBtnGrid/adBuy", Scroll());
            show.End();
        }
        ctx.BackToLobby();
        const int64_t uses = AdUses() - usesBefore;
        ctx.TheLedger().adRewardsDelivered += uses > 0 ? uses : 0;
        if (!r) ctx.ExpectUnchanged("ad draw refused: " + r.message);
        return;
    }
    const std::string button = row + "/buyBtnGrid/buyObjs" + (choice == 2 ? "[1]" : "");
    const TapResult r = lobby::TapAny(ctx, button, Scroll());
    if (!r) {
        ctx.ExpectUnchanged("paid draw refused: " + r.message);
        return;
    }
    // The reveal: sometimes the automatic mode, run a while and switched off again.
    const std::string autoBtn = InTop("autoObj");
    if (!autoBtn.empty() && ctx.Chance(0.5f)) {
        ctx.Note("automatic drawing");
        (void)ctx.Tap(autoBtn, 0.2);
        ctx.Seconds(2.0 + ctx.Below(4));
        const std::string again = InTop("autoObj");
        if (!again.empty()) (void)ctx.Tap(again, 0.3);
        ctx.Seconds(1.0);
    } else if (const std::string more = InTop("buyObjs"); !more.empty() && ctx.Chance(0.3f)) {
        (void)ctx.Tap(more, 1.0);
    }
}

}  // namespace

void RegisterShopActions(Registry& registry) {
    registry.Add("shop-diamond", 3, DiamondOffer);
    registry.Add("shop-package", 2, ShopPackage);
    registry.Add("package-no-ads", 1, NoAdsPopup);
    registry.Add("package-gold-pack", 1, GoldPackPopup);
    registry.Add("stamina-shop", 2, StaminaShop);
    registry.Add("shop-draw", 3, Draw);
}

}  // namespace econ
