#pragma once
// The lobby's shop page: a draw tab with a banner row per draw kind, and a tab holding the package
// section above the diamond section in one vertical list. Answers the lobby's request for a section,
// springs the list to it, and points at a draw button with a marker when a mission sends the player here.
#include <cstdint>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/values/DotNetMap.h"
#include "framework/gamemanager/GameNotification.h"
#include "framework/helpers/voidDelegate.h"
#include "framework/templates/TemplateBuilder.h"
#include "lobby/shop/ShopFormation.h"
#include "ui/Controls.h"
#include "ui/Layout.h"

class ShopDrawListBase;

class ShopInfo : public GameNotification {
  public:
    // The spring to a section.
    static constexpr float kSpringStrength = 6.0f;
    // Seconds of running game time the draw marker stays.
    static constexpr float kMarkerSeconds = 2.7f;
    // The toggle group of the page's two tabs.
    static constexpr int kTabToggleGroup = 2103;

    std::vector<engine::Ref<engine::ui::Toggle>> tabToggles;
    engine::Ref<engine::ui::Table> drawShopTable;
    engine::Ref<engine::ui::Table> assetShopTable;
    engine::Ref<engine::ui::ScrollView> verticalScrollView;
    // The lobby's pager; found above the page when the template leaves it unset.
    engine::Ref<engine::ui::ScrollView> horizonScrollView;
    engine::Ref<engine::GameObject> drawTargetEffect;
    engine::Ref<engine::GameObject> touchEffect;
    engine::Ref<ShopDrawListBase> drawList;
    // The first object given for each section.
    engine::DotNetMap<ShopFormation, engine::Ref<engine::GameObject>> dicShopList;
    // The tab last opened (0 draws, 1 packages and diamonds).
    int32_t curTab = 0;

    // Makes the page root "Page_Shop" under the pager's grid with this component and its children.
    static engine::GameObject* BuildPage(const TemplateBuilder& b, engine::GameObject* grid);

    // Builds the draw and asset lists from the tables and opens the draw tab; called by the pager.
    void InitShopInfo();
    // Opens the section's tab and, for the package and diamond sections with moveScroll, springs to it.
    void ForcedTabChange(ShopFormation shop, bool moveScroll);
    // The tab toggles' handler: opens the tab of the toggle just switched on, without scrolling.
    void OnTabChange();
    void OnChangeCenter(LobbyUIState destState, bool isSame, int32_t tab, bool isImmediate) override;
    // Points at the draw row's ad button (isAD) or at the last buy button the player can pay, else
    // the first; hidden again after kMarkerSeconds.
    void MakeDrawTargetEffect(bool isAD);
    // Runs del after t seconds of running game time; nothing calls it.
    void Start_CO_WaitTime_After_CB(float t, voidDelegate del);

  private:
    void MakeDrawList();
    void MakeAssetList();
    void RegisterSection(ShopFormation shop, engine::GameObject* obj);
    void MakeTargetObj(engine::ui::Button* target);
    void SpringTo(engine::GameObject* obj);
    void HideMarker();
    engine::Routine WaitAfterCB(float t, voidDelegate del);
    engine::RoutineHandle markerWait;
};
