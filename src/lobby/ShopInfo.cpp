/*
 * Fills the shop page from the data tables, switches between its two tabs and builds its template.
 * InitShopInfo rebuilds both lists and then selects the draw tab; while building, sections are
 * registered in dicShopList, where ForcedTabChange later looks up its scroll target. Toggle clicks
 * and the pager's OnChangeCenter both lead to ForcedTabChange, which shows one table and may
 * spring the vertical view to a section. BuildPage supplies the tables, toggles and vertical view
 * these steps use. Apart from that, a timed marker can be put on a draw button, with a coroutine
 * to hide it again.
 */
#include "lobby/ShopInfo.h"

#include <optional>

#include "content/BuyShopInfo.h"
#include "data/save/EnterLobbyData.h"
#include "data/tables/TableManager.h"
#include "engine/core/Time.h"
#include "engine/platform/Debug.h"
#include "engine/values/NumberParse.h"
#include "framework/gamemanager/GameManager.h"
#include "framework/helpers/UIDragScrollView_Double.h"
#include "lobby/shop/DiaStoreItemList.h"
#include "lobby/shop/DiaStoreNameList.h"
#include "lobby/shop/NormalPackageListBase.h"
#include "lobby/shop/PackageNameList.h"
#include "lobby/shop/ShopDrawListBase.h"
#include "lobby/shop/ShopWidgets.h"
#include "ui/Tween.h"
#include "ui/Ui.h"

using namespace DLL_Datatables;
namespace ui = engine::ui;
using engine::GameObject;
using engine::Ref;
using engine::Vector3;

namespace {

// Below this build number the normal gold boost is still sold beside the special one.
constexpr int32_t kSpecialGoldBoostVersion = 23;
constexpr int kWidth = 1080;
constexpr int kListHeight = 1480;

// A missing manager, document or purchase record counts as not bought.
bool IsPackageBought(eActiveFunctionType aT) {
    const GameManager* gm = GameManager::Existing();
    const EnterLobbyData* doc = gm ? gm->enterLobby.get() : nullptr;
    return doc && doc->buyShopInfo && doc->buyShopInfo->IsBuy(ShopType::NormalCashPackage, aT);
}

// A document version that is not a number counts as the current build.
bool IsBeforeSpecialGoldBoost() {
    const GameManager* gm = GameManager::Existing();
    const EnterLobbyData* doc = gm ? gm->enterLobby.get() : nullptr;
    if (!doc || !doc->playerData) return false;
    const std::optional<int32_t> version = engine::ParseInt32(doc->playerData->subVersion);
    // Build 22 gives true, build 23 gives false.
    return version && *version < kSpecialGoldBoostVersion;
}

// Decides which gold boost is offered. Once the normal one is bought, it stays listed and the
// special one disappears. If it is not bought, build 22 lists both and build 23 only the special
// one. A function type without a case here is not listed.
bool IsListed(const cNormalCashPackage_Shop& row) {
    switch (row.ActiveFunctionType) {
        case eActiveFunctionType::AFT_None:
        case eActiveFunctionType::AFT_NoAds:
            return true;
        case eActiveFunctionType::AFT_Goldx2:
            return IsPackageBought(eActiveFunctionType::AFT_Goldx2) || IsBeforeSpecialGoldBoost();
        case eActiveFunctionType::AFT_SpecialGoldx2:
            return !IsPackageBought(eActiveFunctionType::AFT_Goldx2);
        default:
            return false;
    }
}

// Adds the drag component only where the row has none; one that came with the prefab keeps its own
// settings, since SetScrollView is then not called.
void GiveDoubleDrag(GameObject* row, ui::ScrollView* horizontal, ui::ScrollView* vertical) {
    if (!row) return;
    if (!row->GetComponent<UIDragScrollView_Double>())
        row->AddComponent<UIDragScrollView_Double>()->SetScrollView(horizontal, vertical);
}

}  // namespace

void ShopInfo::InitShopInfo() {
    // The search starts at the parent because the horizontal view belongs to the pager around this
    // page. It has to run before MakeAssetList, which passes the view to each row; a page without
    // a parent leaves it unset.
    if (!horizonScrollView && transform()->parent())
        horizonScrollView = Ref<ui::ScrollView>(
            transform()->parent()->gameObject()->GetComponentInParent<ui::ScrollView>(true));
    MakeDrawList();
    MakeAssetList();
    for (const auto& t : tabToggles)
        if (ui::Toggle* toggle = t.Get()) toggle->gameObject()->SetActive(true);
    // Comes last, since both tables must have their rows before one of them is laid out and shown.
    ForcedTabChange(ShopFormation::EquipItemDraw, true);
}

void ShopInfo::RegisterSection(ShopFormation shop, GameObject* obj) {
    if (!obj) return;
    // The first object registered for a section stays as long as its reference resolves, so with
    // several equipment rows the first is the scroll target. An entry whose object is gone is
    // replaced.
    if (const Ref<GameObject>* kept = dicShopList.Find(shop); kept && kept->Get()) return;
    dicShopList.Set(shop, Ref<GameObject>(obj));
}

void ShopInfo::MakeDrawList() {
    ui::Table* table = drawShopTable.Get();
    const TableManager* tables = TableManager::Instance();
    if (!table || !tables) return;
    // Clears the old rows so that a second call does not list each draw twice.
    shop_widgets::DestroyChildren(table->gameObject());
    GameManager* gm = GameManager::Instance();
    for (const cDraw_Attribute& row : tables->Draw_DataTable.Draw_Attribute) {
        auto* list = gm->MakeList<ShopDrawListBase>(table->gameObject(), row.PrefabName, true);
        if (!list) continue;
        // Overwritten on each pass, so after the loop drawList is the last row that could be made;
        // MakeDrawTargetEffect puts its marker on that row.
        drawList = Ref<ShopDrawListBase>(list);
        list->Set(row);
        if (row.DrawType == eDrawType::DT_Equipment)
            RegisterSection(ShopFormation::EquipItemDraw, list->gameObject());
    }
    table->Reposition();
}

// Builds the package section and the diamond section, each only when its data table has rows. Rows
// are made and laid out inside their section first, and the outer table is arranged at the end,
// when the sections have their contents.
void ShopInfo::MakeAssetList() {
    ui::Table* table = assetShopTable.Get();
    const TableManager* tables = TableManager::Instance();
    if (!table || !tables) return;
    shop_widgets::DestroyChildren(table->gameObject());
    GameManager* gm = GameManager::Instance();
    ui::ScrollView* horizontal = horizonScrollView.Get();
    ui::ScrollView* vertical = verticalScrollView.Get();

    if (!tables->Shop_DataTable.NormalCashPackage_Shop.empty()) {
        if (auto* section =
                gm->MakeList<PackageNameList>(table->gameObject(), PackageNameList::kListName, false)) {
            ui::Table* rows = section->table.Get();
            for (const cNormalCashPackage_Shop& row : tables->Shop_DataTable.NormalCashPackage_Shop) {
                if (!IsListed(row) || !rows) continue;
                GameObject* obj = gm->MakeListObj(rows->gameObject(), row.PrefabName, false);
                if (!obj) continue;
                // A prefab without the list component is still shown and can be dragged; it just
                // receives no row data.
                if (auto* list = obj->GetComponent<NormalPackageListBase>()) list->Set(row);
                GiveDoubleDrag(obj, horizontal, vertical);
            }
            if (rows) {
                rows->Reposition();
                // The row container is registered, not the section with its heading, so a jump to
                // this section aims at the rows.
                RegisterSection(ShopFormation::RemoveAD, rows->gameObject());
            }
        }
    }

    if (!tables->Shop_DataTable.Dia_Shop.empty()) {
        if (auto* section =
                gm->MakeList<DiaStoreNameList>(table->gameObject(), DiaStoreNameList::kListName, false)) {
            ui::Grid* grid = section->listGrid.Get();
            bool anyBonus = false;
            for (const cDia_Shop& row : tables->Shop_DataTable.Dia_Shop) {
                if (!grid) break;
                auto* item =
                    gm->MakeList<DiaStoreItemList>(grid->gameObject(), DiaStoreItemList::kListName, false);
                if (!item) continue;
                item->InitDiaStoreItem(row);
                // The bonus is asked for after InitDiaStoreItem has given the item its row. One
                // item with a bonus is enough to show the section's bonus object below.
                anyBonus = anyBonus || item->IsBonusShown();
                GiveDoubleDrag(item->gameObject(), horizontal, vertical);
            }
            shop_widgets::SetShown(section->diaBonusObj, anyBonus);
            if (grid) {
                grid->Reposition();
                RegisterSection(ShopFormation::Dia, grid->gameObject());
            }
        }
    }
    table->Reposition();
}

void ShopInfo::ForcedTabChange(ShopFormation shop, bool moveScroll) {
    // Packages and diamonds share tab 1; any other section value falls back to tab 0, the draws.
    const int32_t index = (shop == ShopFormation::RemoveAD || shop == ShopFormation::Dia) ? 1 : 0;
    curTab = index;
    // All toggles are cleared first and then one is set. The silent setter is used because a
    // change notice would lead through OnTabChange back into this method.
    for (const auto& t : tabToggles)
        if (ui::Toggle* toggle = t.Get()) toggle->SetValueSilently(false);
    if (index < static_cast<int32_t>(tabToggles.size()))
        if (ui::Toggle* toggle = tabToggles[static_cast<size_t>(index)].Get()) toggle->SetValueSilently(true);
    // The draw tab shows the draw rows, the other the package and diamond sections.
    if (ui::Table* draws = drawShopTable.Get()) {
        draws->gameObject()->SetActive(index == 0);
        draws->Reposition();
    }
    if (ui::Table* assets = assetShopTable.Get()) {
        assets->gameObject()->SetActive(index == 1);
        assets->Reposition();
    }
    if (ui::ScrollView* view = verticalScrollView.Get()) {
        // A spring still running from an earlier jump would go on pulling the view, so it is
        // stopped before the view returns to its start.
        ui::SpringPanel::Stop(view->gameObject());
        view->ResetPosition();
    }
    // Only tab 1 scrolls to a section. The lookup may find nothing, for instance when the
    // section's data table was empty, and the view then stays at its start.
    if (index != 1 || !moveScroll) return;
    if (const Ref<GameObject>* target = dicShopList.Find(shop))
        if (GameObject* obj = target->Get()) SpringTo(obj);
}

void ShopInfo::SpringTo(GameObject* obj) {
    ui::ScrollView* view = verticalScrollView.Get();
    if (!view) return;
    GameObject* panelObj = view->gameObject();
    auto* panel = panelObj->GetComponent<ui::Panel>();
    // The position is taken in the panel's own space, so how far the view is scrolled at the
    // moment does not change the result.
    const Vector3 p = panelObj->transform()->InverseTransformPoint(obj->transform()->position());
    const float h = panel ? panel->viewSize().y : 0.0f;
    const Vector3 current = panelObj->transform()->localPosition();
    // The target keeps the current value on an axis the view cannot move along.
    Vector3 target(-p.x, h / 4.0f - p.y, -p.z);
    if (!view->canMoveHorizontally()) target.x = current.x;
    if (!view->canMoveVertically()) target.y = current.y;
    ui::SpringPanel* spring = ui::SpringPanel::Begin(panelObj, target, kSpringStrength);
    // The callbacks hold a reference instead of the raw pointer and check it on each run, because
    // the view may be gone before the spring ends.
    const Ref<ui::ScrollView> viewRef(view);
    spring->onMoving = [viewRef] {
        if (ui::ScrollView* v = viewRef.Get()) v->RestrictWithinBounds(false);
    };
    // Cleared before adding, so handlers do not pile up if Begin returns a spring that was used
    // before.
    spring->onFinished.Clear();
    spring->onFinished.Add(ui::Handler([viewRef] {
        if (ui::ScrollView* v = viewRef.Get()) v->RestrictWithinBounds(true);
    }));
}

void ShopInfo::OnTabChange() {
    auto* changed = ui::UIEvent::Current<ui::Toggle>();
    // A toggle being switched off also reports a change; only the one switched on may select a
    // tab.
    if (!changed || !changed->value()) return;
    for (size_t k = 0; k < tabToggles.size(); ++k)
        if (tabToggles[k].Get() == changed) {
            // The section value only stands for its tab here. Passing false keeps a tapped tab at
            // its start instead of jumping to the packages.
            ForcedTabChange(k == 0 ? ShopFormation::EquipItemDraw : ShopFormation::RemoveAD, false);
            return;
        }
}

void ShopInfo::OnChangeCenter(LobbyUIState destState, bool isSame, int32_t tab, bool isImmediate) {
    (void)destState;
    (void)isSame;
    (void)isImmediate;
    // The pager's tab number is read as a ShopFormation; zero or less leaves the current tab and
    // scroll position alone.
    if (tab > 0) ForcedTabChange(static_cast<ShopFormation>(tab), true);
}

// ---- The draw marker -------------------------------------------------------------------------------

void ShopInfo::MakeDrawTargetEffect(bool isAD) {
    ShopDrawListBase* row = drawList.Get();
    if (!row) return;
    // The ad button is marked without a cost check.
    if (isAD) {
        MakeTargetObj(row->adBuy.btn.Get());
        return;
    }
    if (row->buyObjs.empty()) return;
    GameManager* gm = GameManager::Instance();
    // Walks from the last buy button to the first and marks the first one the player can pay for.
    // If both of two buttons are affordable, the second gets the marker; if none is, the front
    // button gets it after the loop.
    for (auto it = row->buyObjs.rbegin(); it != row->buyObjs.rend(); ++it)
        if (it->buyData && gm->CheckEnoughCost(it->buyData->NeedItemType, it->buyData->ItemValue, false)) {
            MakeTargetObj(it->btn.Get());
            return;
        }
    MakeTargetObj(row->buyObjs.front().btn.Get());
}

void ShopInfo::MakeTargetObj(ui::Button* target) {
    // With a hidden or missing button nothing changes: an earlier marker stays where it is and its
    // timer runs on.
    if (!target || !target->gameObject()->ActiveInHierarchy()) return;
    GameManager* gm = GameManager::Instance();
    engine::Transform* parent = target->transform();
    // Marker and touch object are made once and then moved from button to button. They are
    // children of the marked button, so a rebuild of the list can destroy them; the empty
    // reference then leads to new ones.
    if (!drawTargetEffect)
        drawTargetEffect = Ref<GameObject>(gm->MakeListObj(target->gameObject(), "DrawTargetEffect", false));
    if (GameObject* marker = drawTargetEffect.Get()) {
        marker->SetActive(true);
        marker->transform()->SetParent(parent, false);
        marker->transform()->SetLocalPosition(Vector3());
    }
    if (!touchEffect)
        touchEffect = Ref<GameObject>(gm->MakeListObj(target->gameObject(), "TouchObject", false));
    if (GameObject* touch = touchEffect.Get()) {
        touch->SetActive(true);
        touch->transform()->SetParent(parent, false);
        touch->transform()->SetLocalPosition(Vector3());
        touch->transform()->SetLocalEulerAngles(Vector3(0.0f, 180.0f, 0.0f));
        const Vector3 at(0.0f, 40.0f, touch->transform()->localPosition().z);
        touch->transform()->SetLocalPosition(at);
        if (auto* tween = touch->GetComponent<ui::TweenPosition>()) {
            tween->to = at;
            // A half turn about y leaves the up direction unchanged, so under an unrotated parent
            // the touch object runs from y 60 down to y 40. The reset must follow the new end
            // points, or the replay would not begin at them.
            tween->from = at + touch->transform()->up() * 20.0f;
            tween->ResetToBeginning();
            tween->PlayForward();
        }
    }
    // Without stopping the earlier wait, its timer would hide the marker too soon after it moved
    // to a new button.
    if (markerWait) StopCoroutine(markerWait);
    const Ref<ShopInfo> self(this);
    markerWait = StartCoroutine(WaitAfterCB(kMarkerSeconds, [self] {
        if (ShopInfo* page = self.Get()) page->HideMarker();
    }));
}

void ShopInfo::HideMarker() {
    // Forgets the finished wait, so the next marker does not try to stop it.
    markerWait = {};
    shop_widgets::SetShown(drawTargetEffect, false);
    if (GameObject* touch = touchEffect.Get())
        if (touch->GetComponent<ui::TweenPosition>()) touch->SetActive(false);
}

void ShopInfo::Start_CO_WaitTime_After_CB(float t, voidDelegate del) {
    // Unlike the marker's wait, this one is not kept: several can run side by side, and a later
    // call does not cancel an earlier one.
    StartCoroutine(WaitAfterCB(t, std::move(del)));
}

// Counts scaled frame time and skips frames at time scale 0, so a paused game holds the wait.
engine::Routine ShopInfo::WaitAfterCB(float t, voidDelegate del) {
    // Zero or a negative time calls del without waiting for a frame.
    if (t > 0.0f) {
        float sum = 0.0f;
        for (;;) {
            co_await engine::NextFrame();
            if (engine::Time::timeScale() == 0.0f) continue;
            sum += engine::Time::deltaTime();
            // The sum must exceed t, not just reach it: with t = 0.5 and frames of 0.25 seconds,
            // del runs on the third frame.
            if (sum > t) break;
        }
    }
    if (del) del();
}

// ---- Template --------------------------------------------------------------------------------------

GameObject* ShopInfo::BuildPage(const TemplateBuilder& b, GameObject* grid) {
    // Without a grid the page becomes a root object of its own.
    GameObject* page = grid ? b.Child(grid, "Page_Shop") : b.Root("Page_Shop");
    page->AddComponent<ui::Widget>()->SetDimensions(kWidth, 1700);
    auto* info = page->AddComponent<ShopInfo>();
    b.Label(page, "Title", 600, 60, 2, Vector3(0.0f, 790.0f, 0.0f), 40)->SetText("Shop");

    const char* tabNames[] = {"Draw", "Diamonds"};
    for (int k = 0; k < 2; ++k) {
        // The toggles are centred at -270 and 270; at 520 wide they leave a gap of 20 between
        // them.
        const Vector3 pos(-270.0f + 540.0f * static_cast<float>(k), 700.0f, 0.0f);
        ui::Sprite* back = b.Sprite(page, "tabToggles", "tab_off", 520, 90, 3, pos);
        back->gameObject()->AddComponent<ui::TouchCollider>();
        auto* toggle = back->gameObject()->AddComponent<ui::Toggle>();
        toggle->group = kTabToggleGroup;
        toggle->activeSprite = Ref<ui::Widget>(b.Sprite(back->gameObject(), "on", "tab_on", 520, 90, 4));
        toggle->onChange.Add(ui::Handler(info, &ShopInfo::OnTabChange));
        b.Label(back->gameObject(), "Label", 480, 50, 5, {}, 32)->SetText(tabNames[k]);
        // The order of adding gives the index that ForcedTabChange and OnTabChange rely on: 0 for
        // draws, 1 for packages and diamonds.
        info->tabToggles.emplace_back(toggle);
    }

    // The vertical list: a clipped panel whose content holds the two tabs' tables.
    GameObject* viewObj = b.Child(page, "verticalScrollView", Vector3(0.0f, 620.0f, 0.0f));
    auto* panel = viewObj->AddComponent<ui::Panel>();
    panel->depth = 2;
    panel->clipping = ui::Clipping::SoftClip;
    // A centre at -740 with a height of 1480 makes the visible area run from y 0 down to -1480, so
    // tables placed at y 0 begin at its top edge.
    panel->clipCenter = engine::Vector2(0.0f, -static_cast<float>(kListHeight) / 2.0f);
    panel->clipSize = engine::Vector2(static_cast<float>(kWidth), static_cast<float>(kListHeight));
    auto* view = viewObj->AddComponent<ui::ScrollView>();
    view->movement = ui::ScrollMovement::Vertical;
    info->verticalScrollView = Ref<ui::ScrollView>(view);
    for (const char* name : {"drawShopTable", "assetShopTable"}) {
        // Tables lay out from their left edge: this one starts at the list's left margin.
        GameObject* tableObj =
            b.Child(viewObj, name, Vector3(-static_cast<float>(kWidth - 40) / 2.0f, 0.0f, 0.0f));
        auto* table = tableObj->AddComponent<ui::Table>();
        // One column stacks the rows downwards. The table starts at x -520, which leaves 20 to the
        // view's left edge at -540.
        table->columns = 1;
        table->padding = engine::Vector2(0.0f, 10.0f);
        (std::string(name) == "drawShopTable" ? info->drawShopTable : info->assetShopTable) =
            Ref<ui::Table>(table);
    }
    return page;
}
