#pragma once
// The lobby's horizontal pager: the five pages side by side in a scroll view that centres on one page,
// a bottom tab bar with one tab per page and a scroll bar whose thumb marks the current page. It moves
// by button (animated or at once) or by the player's swipe, keeps the centred page in a static value
// other parts read, and tells every listener through OnChangeCenter which page is now in the centre.
#include <cstdint>
#include <map>
#include <vector>

#include "engine/core/Engine.h"
#include "lobby/LobbyUIState.h"
#include "ui/Layout.h"
#include "ui/Tween.h"

class LobbyScrollObject : public engine::Component {
  public:
    using LobbyUIState = ::LobbyUIState;

    // One page's tab in the bottom bar.
    struct LobbyTab {
        // The tab's root; carries the position tween.
        engine::Ref<engine::GameObject> Object;
        // Carries the scale tween; its child objects show only while the tab is current.
        engine::Ref<engine::ui::Button> Button;
        // The divider drawn at the tab's right edge.
        engine::Ref<engine::GameObject> RightLine;
        // Template parts the pager does not drive.
        engine::Ref<engine::GameObject> IconObject;
        engine::Ref<engine::ui::Label> NameLabel;
        engine::Ref<engine::GameObject> NewMark;
    };

    // One page, as the lobby template gives it.
    struct LobbyUIStateInfo {
        LobbyTab Tab;
        // The page's root, holding the page's component.
        engine::Ref<engine::GameObject> UIObject;
        // Set by Init to 0.25 times the page number.
        float ScrollBarValue = 0.0f;
    };

    // The page in the centre, shared by every pager; it keeps its value after the lobby closes.
    static inline LobbyUIState CurUIState = LobbyUIState::Shop;
    // The animated move's length, in seconds of unscaled time.
    static constexpr float kMoveSeconds = 0.5f;
    // Tab bar heights: the current tab is raised to the upper one.
    static constexpr float kTabLowY = 20.0f;
    static constexpr float kTabHighY = 48.0f;
    // Share of the way to its target the scroll bar glides each frame.
    static constexpr float kScrollBarLerp = 0.1f;

    engine::Ref<engine::ui::Grid> UIGrid;
    engine::Ref<engine::ui::CenterOnChild> CenterOnChild;
    engine::Ref<engine::ui::ScrollView> ScrollView;
    // Its thumb is as wide as the current tab.
    engine::Ref<engine::ui::ScrollBar> ScrollBar;
    // The animated move in progress, if any.
    engine::RoutineHandle CoMove;
    float ScrollBarOnceValue = 0.25f;
    // The bar value of the last page whose root is active.
    float ScrollBarMaxValue = 0.0f;
    float ScrollTargetValue = 0.0f;
    bool IsScrollDrag = false;
    // The design width of the UI root.
    float ManualWidth = 1080.0f;
    std::map<LobbyUIState, LobbyUIStateInfo> DicLobbyStateInfos;

    // Called once by the lobby popup as it opens, after it has set CurUIState to Shop: refreshes every
    // page once and jumps to the main page.
    void Init(const std::vector<LobbyUIStateInfo>& infos, float manualWidth);
    // The one entry for moving. The current page moves nothing and broadcasts isSame; an inactive
    // target or a grid of fewer than two pages is refused without a broadcast.
    void OnMove(LobbyUIState state, int32_t tab, bool isImmediate);
    bool IsCurStateTo(LobbyUIState state) const { return state == CurUIState; }
    // An empty record for a page the pager does not hold.
    LobbyUIStateInfo GetUIStateInfo(LobbyUIState state) const;
    // The page root's component of that type, or null.
    template <typename T>
    T* GetUIObject(LobbyUIState state) const {
        auto it = DicLobbyStateInfos.find(state);
        engine::GameObject* root = it != DicLobbyStateInfos.end() ? it->second.UIObject.Get() : nullptr;
        return root ? root->GetComponent<T>() : nullptr;
    }

    // The centre-on-child component centred a page after a drag.
    void OnCenter(engine::GameObject* centerObj);
    // Places the tabs for the current page; at once, or by their tweens.
    void SyncScroll(LobbyUIState beforeState, bool Immediate);

    void Update() override;

  private:
    void StartMove();
    void OnMoveImmediate(LobbyUIState destState);
    engine::Routine MoveTo(LobbyUIState destState);
    // The move, in the scroll view's parent space, that brings the page root to the view's centre.
    float DistanceTo(LobbyUIState destState) const;
    // Stops drags' momentum and springs, so a move starts from a still view.
    void StopScrollMotion();
    float CappedBarValue(LobbyUIState state) const;
    void RefreshPage(LobbyUIState state);
};
