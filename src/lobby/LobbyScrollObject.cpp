/*
 * Pages the lobby sideways and keeps the scroll bar and the tab row in step with the page shown.
 * Init numbers the pages, wires the scroll callbacks and opens the Main page. A page change comes
 * in two ways: OnMove moves the view itself, at once or through the MoveTo coroutine, while
 * OnCenter follows the page that the centring component reports. Both paths set CurUIState, have
 * SyncScroll lay out the tabs for it, and tell GameManager. Update eases the bar towards
 * ScrollTargetValue while nobody drags.
 */
#include "lobby/LobbyScrollObject.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "framework/gamemanager/GameManager.h"
#include "framework/helpers/GameUtils.h"
#include "lobby/ShopInfo.h"
#include "lobby/ability/AbilityInfo.h"
#include "lobby/contents/ContentsInfo.h"
#include "lobby/equip/EquipInfo.h"
#include "lobby/main/MainInfo.h"

namespace ui = engine::ui;
using engine::GameObject;
using engine::Vector3;

namespace {

int PageNumber(LobbyUIState state) {
    return engine::EnumValue(state);
}

}  // namespace

void LobbyScrollObject::Init(const std::vector<LobbyUIStateInfo>& infos, float manualWidth) {
    ManualWidth = manualWidth;
    ScrollBarOnceValue = 0.25f;
    DicLobbyStateInfos.clear();
    // The position in infos becomes the page's state, so the list must be in the enum's order;
    // entries past Contents are ignored.
    const int count =
        std::min<int>(static_cast<int>(infos.size()), engine::EnumValue(LobbyUIState::Contents) + 1);
    for (int k = 0; k < count; ++k) {
        LobbyUIStateInfo info = infos[static_cast<size_t>(k)];
        // Pages stand 0.25 apart on the bar: the third, k = 2, gets 0.5. The last active page sets
        // the maximum, so with pages 0 to 3 active and page 4 off it is 0.75.
        info.ScrollBarValue = ScrollBarOnceValue * static_cast<float>(k);
        GameObject* root = info.UIObject.Get();
        if (root && root->activeSelf()) ScrollBarMaxValue = info.ScrollBarValue;
        const auto state = static_cast<LobbyUIState>(k);
        DicLobbyStateInfos[state] = info;
        RefreshPage(state);
    }

    ScrollTargetValue = GetUIStateInfo(LobbyUIState::Main).ScrollBarValue;
    if (ui::ScrollBar* bar = ScrollBar.Get()) bar->SetValueSilently(ScrollTargetValue);

    if (ui::CenterOnChild* center = CenterOnChild.Get()) {
        // A handle: the callback outlives nothing, but the pager may go before the grid.
        center->onCenter = [self = engine::Ref<LobbyScrollObject>(this)](GameObject* obj) {
            if (LobbyScrollObject* pager = self.Get()) pager->OnCenter(obj);
        };
        center->onFinished.Add(ui::Handler([self = engine::Ref<LobbyScrollObject>(this)] {
            if (LobbyScrollObject* pager = self.Get()) pager->IsScrollDrag = false;
        }));
    }
    if (ui::ScrollView* view = ScrollView.Get()) {
        // The anchors are brought up to date first, because StartMove takes the page width from
        // the panel's size.
        if (ui::Panel* panel = view->panel()) panel->UpdateAnchors();
        view->onDragStarted.Add(ui::Handler([self = engine::Ref<LobbyScrollObject>(this)] {
            if (LobbyScrollObject* pager = self.Get()) pager->IsScrollDrag = true;
        }));
    }
    StartMove();
}

void LobbyScrollObject::RefreshPage(LobbyUIState state) {
    switch (state) {
        case LobbyUIState::Shop:
            if (auto* page = GetUIObject<ShopInfo>(state)) page->InitShopInfo();
            break;
        case LobbyUIState::Equip:
            if (auto* page = GetUIObject<EquipInfo>(state)) page->InitEquipInfo();
            break;
        case LobbyUIState::Main:
            if (auto* page = GetUIObject<MainInfo>(state)) page->InitMainInfo();
            break;
        case LobbyUIState::Ability:
            if (auto* page = GetUIObject<AbilityInfo>(state)) page->InitAbility();
            break;
        case LobbyUIState::Contents:
            if (auto* page = GetUIObject<ContentsInfo>(state)) page->InitContents();
            break;
    }
}

// Each page is made as wide as the view, so one page fills it. The grid must be laid out before
// OnMove, which measures where the pages stand.
void LobbyScrollObject::StartMove() {
    ui::ScrollView* view = ScrollView.Get();
    ui::Panel* panel = view ? view->panel() : nullptr;
    const float viewWidth = panel ? panel->viewSize().x : ManualWidth;
    if (ui::Grid* grid = UIGrid.Get()) {
        grid->cellWidth = viewWidth;
        for (auto& [state, info] : DicLobbyStateInfos) {
            GameObject* root = info.UIObject.Get();
            if (ui::Widget* w = root ? root->GetComponent<ui::Widget>() : nullptr)
                w->SetWidth(static_cast<int>(viewWidth));
        }
        grid->Reposition();
    }
    OnMove(LobbyUIState::Main, 0, true);
}

LobbyScrollObject::LobbyUIStateInfo LobbyScrollObject::GetUIStateInfo(LobbyUIState state) const {
    auto it = DicLobbyStateInfos.find(state);
    return it != DicLobbyStateInfos.end() ? it->second : LobbyUIStateInfo{};
}

float LobbyScrollObject::CappedBarValue(LobbyUIState state) const {
    return std::min(GetUIStateInfo(state).ScrollBarValue, ScrollBarMaxValue);
}

// Leftover momentum or a running spring would add to the steps of the next move and carry the view
// off the page.
void LobbyScrollObject::StopScrollMotion() {
    ui::ScrollView* view = ScrollView.Get();
    if (!view) return;
    view->MoveRelative(Vector3::zero());
    view->SetMomentum(Vector3::zero());
    view->DisableSpring();
}

// Asking for the current page moves nothing but still notifies, with isSame true. A page that is
// off, a missing grid or fewer than two grid children ends the call without a notice.
void LobbyScrollObject::OnMove(LobbyUIState state, int32_t tab, bool isImmediate) {
    const bool isSame = state == CurUIState;
    if (!isSame) {
        GameObject* root = GetUIStateInfo(state).UIObject.Get();
        if (!root || !root->activeSelf()) return;
        StopScrollMotion();
        ui::Grid* grid = UIGrid.Get();
        if (!grid || grid->GetChildList().size() < 2) return;
        // Two routines would both push the view, so the running one stops first; the new one
        // measures its distance from where the view now stands.
        if (CoMove) {
            StopCoroutine(CoMove);
            CoMove = {};
        }
        if (isImmediate)
            OnMoveImmediate(state);
        else
            CoMove = StartCoroutine(MoveTo(state));
    }
    GameManager::Instance()->Notify_OnChangeCenter(state, isSame, tab, isImmediate);
}

// How far the view must move to centre the page. The content goes the opposite way, so a page 1080
// local units right of the centre gives -1080. The offset is converted as a vector, so the
// parent's scale counts but its position does not. Without a panel or page the result is 0.
float LobbyScrollObject::DistanceTo(LobbyUIState destState) const {
    ui::ScrollView* view = ScrollView.Get();
    ui::Panel* panel = view ? view->panel() : nullptr;
    GameObject* root = GetUIStateInfo(destState).UIObject.Get();
    if (!panel || !root) return 0.0f;
    const engine::Vector2 centre = panel->WorldViewRect().center();
    const Vector3 worldOffset(root->transform()->position().x - centre.x, 0.0f, 0.0f);
    engine::Transform* parent = view->transform()->parent();
    const Vector3 local = parent ? parent->InverseTransformVector(worldOffset) : worldOffset;
    return -local.x;
}

void LobbyScrollObject::OnMoveImmediate(LobbyUIState destState) {
    const LobbyUIState before = CurUIState;
    if (ui::ScrollView* view = ScrollView.Get())
        view->MoveRelative(Vector3(DistanceTo(destState), 0.0f, 0.0f));
    // CurUIState changes before Recenter, so a centring report for this page finds it already
    // current in OnCenter and is not announced twice.
    CurUIState = destState;
    SyncScroll(before, true);
    if (ui::CenterOnChild* center = CenterOnChild.Get()) center->Recenter();
}

// MoveRelative takes steps, so moved holds the way already covered and each frame adds the
// difference: going from -200 to -260 is a step of -60. The state and the tabs change at the start
// of the move, not on arrival.
engine::Routine LobbyScrollObject::MoveTo(LobbyUIState destState) {
    const float distance = DistanceTo(destState);
    const LobbyUIState before = CurUIState;
    CurUIState = destState;
    SyncScroll(before, false);
    ScrollTargetValue = CappedBarValue(destState);

    float elapsed = 0.0f;
    float moved = 0.0f;
    const Vector3 zero = Vector3::zero();
    const Vector3 end(distance, 0.0f, 0.0f);
    while (true) {
        co_await engine::NextFrame();
        // A paused game holds the move where it is.
        if (engine::Time::timeScale() <= 0.0f) continue;
        // Unscaled time keeps the move equally long when the game runs faster or slower.
        elapsed += engine::Time::unscaledDeltaTime();
        const float t = std::min(elapsed / kMoveSeconds, 1.0f);
        ui::ScrollView* view = ScrollView.Get();
        if (t >= 1.0f) {
            // The last step is whatever remains, so the steps add up to the full distance however
            // the frames fell.
            if (view) view->MoveRelative(Vector3(distance - moved, 0.0f, 0.0f));
            if (ui::CenterOnChild* center = CenterOnChild.Get()) center->Recenter();
            CoMove = {};
            co_return;
        }
        const float x = GameUtils::GetEaseCurve(zero, end, t, EaseType::easeInOutCirc).x;
        if (view) view->MoveRelative(Vector3(x - moved, 0.0f, 0.0f));
        moved = x;
    }
}

void LobbyScrollObject::OnCenter(GameObject* centerObj) {
    if (!centerObj) return;
    // The page by identity, so a page switched off in the template cannot shift the numbering.
    const LobbyUIState* dest = nullptr;
    for (const auto& [state, info] : DicLobbyStateInfos)
        if (info.UIObject.Get() == centerObj) dest = &state;
    // A report for the page already current is dropped, which also covers the recentring after
    // OnMove.
    if (!dest || *dest == CurUIState) return;
    const LobbyUIState before = CurUIState;
    CurUIState = *dest;
    GameManager::Instance()->Notify_OnChangeCenter(CurUIState, false, -1, false);
    ScrollTargetValue = CappedBarValue(CurUIState);
    SyncScroll(before, false);
}

// Outside a drag the bar covers a fixed share of the remaining way each frame. During a drag it
// follows the view's momentum in reverse: a momentum of 0.5 moves it by -0.1.
void LobbyScrollObject::Update() {
    ui::ScrollBar* bar = ScrollBar.Get();
    if (!bar) return;
    if (!IsScrollDrag) {
        bar->SetValueSilently(engine::Mathf::Lerp(bar->value(), ScrollTargetValue, kScrollBarLerp));
        return;
    }
    if (bar->value() > ScrollBarMaxValue) bar->SetValueSilently(ScrollBarMaxValue);
    const float momentum = ScrollView ? ScrollView->currentMomentum().x : 0.0f;
    bar->SetValueSilently(bar->value() + momentum / -5.0f);
}

void LobbyScrollObject::SyncScroll(LobbyUIState beforeState, bool Immediate) {
    ScrollTargetValue = CappedBarValue(CurUIState);
    const float W = ManualWidth;
    float m = 0.0f;
    if (ui::ScrollBar* bar = ScrollBar.Get())
        if (engine::Transform* thumb = bar->thumb.Get())
            if (ui::Widget* w = thumb->gameObject()->GetComponent<ui::Widget>())
                m = static_cast<float>(w->width());
    // The selected tab is as wide as the thumb (m) and the other four share the rest. With W =
    // 1080 and m = 280, c is 200, h is 100 and d is 140.
    const float c = (W - m) / 4.0f;
    const float h = c / 2.0f;
    const float d = m / 2.0f;
    const int cur = PageNumber(CurUIState);

    auto playPosition = [Immediate](GameObject* obj, Vector3 from, Vector3 to) {
        auto* tween = obj->GetComponent<ui::TweenPosition>();
        if (!tween) {
            obj->transform()->SetLocalPosition(to);
            return;
        }
        tween->from = from;
        tween->to = to;
        if (Immediate) {
            tween->JumpToEnd();
            tween->SetEnabled(false);
        } else {
            tween->ResetToBeginning();
            tween->PlayForward();
        }
    };
    auto showButtonChildren = [](ui::Button* button, bool show) {
        for (engine::Transform* child : button->transform()->children()) child->gameObject()->SetActive(show);
    };
    auto placeLine = [](const LobbyTab& tab, float x) {
        if (GameObject* line = tab.RightLine.Get()) {
            Vector3 p = line->transform()->localPosition();
            line->transform()->SetLocalPosition(Vector3(x, p.y, p.z));
        }
    };

    auto curIt = DicLobbyStateInfos.find(CurUIState);
    if (curIt == DicLobbyStateInfos.end()) return;
    const LobbyTab& curTab = curIt->second.Tab;
    // Centre of the selected tab, measured from the middle of the row. With the numbers above,
    // page 0 gives -400 (edges at -540 and -260), page 2 gives 0 and page 4 gives 400.
    const float curEndX = d + h + (h - W / 2.0f + c * static_cast<float>(cur - 1));
    if (GameObject* obj = curTab.Object.Get()) {
        const Vector3 p = obj->transform()->localPosition();
        // Starting from the present x lets a slide that was cut short go on from where it is.
        playPosition(obj, Vector3(p.x, kTabLowY, p.z), Vector3(curEndX, kTabHighY, p.z));
    }
    placeLine(curTab, d + curEndX);
    if (ui::Button* button = curTab.Button.Get()) {
        if (auto* scale = button->GetComponent<ui::TweenScale>()) {
            if (Immediate) {
                scale->JumpToEnd();
                scale->SetEnabled(false);
            } else {
                scale->PlayForward();
            }
        }
        if (auto* w = button->GetComponent<ui::Widget>()) w->SetWidth(static_cast<int>(m));
        showButtonChildren(button, true);
    }

    for (auto& [state, info] : DicLobbyStateInfos) {
        if (state == CurUIState) continue;
        const int k = PageNumber(state);
        const LobbyTab& tab = info.Tab;
        if (ui::Button* button = tab.Button.Get()) {
            if (auto* scale = button->GetComponent<ui::TweenScale>()) {
                // Only a button still enlarged is shrunk; one at its starting scale is left alone.
                if (button->transform()->localScale().x > scale->from.x) {
                    if (Immediate) {
                        scale->JumpToStart();
                        scale->SetEnabled(false);
                    } else {
                        scale->PlayReverse();
                    }
                }
            }
            if (auto* w = button->GetComponent<ui::Widget>()) w->SetWidth(static_cast<int>(c));
            showButtonChildren(button, false);
        }
        const float s = k > cur ? 1.0f : -1.0f;
        // The other tabs stack outwards from the selected one: with page 2 at 0, page 3 stands at
        // 140 + 100 = 240 and page 4 at 440, which ends at the row's edge, 540.
        const float endX = s * (d + h + c * static_cast<float>(std::abs(k - cur) - 1)) + curEndX;
        if (GameObject* obj = tab.Object.Get()) {
            const Vector3 p = obj->transform()->localPosition();
            // The tab just left starts high and drops; the others start low and only slide
            // sideways.
            const float fromY = state == beforeState ? kTabHighY : kTabLowY;
            playPosition(obj, Vector3(p.x, fromY, p.z), Vector3(endX, kTabLowY, p.z));
        }
        placeLine(tab, h + endX);
    }
}
