#pragma once
// One draw kind's banner row on the shop's draw tab: its draw level, its paid draw buttons and its ad
// draw. Holds the draw itself (the two-step weighted pick, the payment, the one credit) that the reveal
// and ad-draw popups repeat.
#include <optional>
#include <vector>

#include "data/tables/containers/cDraw_DataTable.h"
#include "data/tables/containers/cReward_DataTable.h"
#include "engine/core/Engine.h"
#include "framework/gamemanager/GameNotification.h"
#include "ui/Controls.h"
#include "ui/Layout.h"
#include "ui/Widget.h"

class DrawLevelInfo;

class ShopDrawListBase : public GameNotification {
  public:
    // One draw option: the kind and the items, with the price of a paid option (an ad step has none).
    class cDrawCostInfo {
      public:
        DLL_Datatables::eDrawType DrawType = DLL_Datatables::eDrawType::DT_None;
        int32_t DrawCount = 0;
        DLL_Datatables::eItemType NeedItemType = DLL_Datatables::eItemType::IT_None;
        int32_t ItemValue = 0;

        void Copy(const cDrawCostInfo& other) { *this = other; }
        void Copy(const DLL_Datatables::cDraw_Buy& row);
        void Copy(const DLL_Datatables::cDraw_Ads& row);
    };

    // The widgets of one draw button (also the buttons of the reveal and ad-draw popups).
    class BuyButton {
      public:
        engine::Ref<engine::ui::Button> btn;
        engine::Ref<engine::ui::Label> drawName;
        // Optional: the currency's small icon.
        engine::Ref<engine::ui::Sprite> buyItemType;
        engine::Ref<engine::ui::Label> needValue;
        std::optional<cDrawCostInfo> buyData;

        // A paid option: "ui_lobby" 108 with the items, 8 with the price.
        void Set(const DLL_Datatables::cDraw_Buy& data);
        void Set(const cDrawCostInfo& data);
        // An ad step: "ui_lobby" 108 with the items, 7 with the ads left and the quota.
        void Set(const DLL_Datatables::cDraw_Ads& data);
        void SetActive(bool active);
    };

    engine::Ref<engine::ui::Label> lv;
    engine::Ref<engine::ui::Label> drawName;
    engine::Ref<engine::ui::Label> expVal;
    engine::Ref<engine::ui::Sprite> bannerImg;
    engine::Ref<engine::ui::ProgressBar> progress;
    engine::Ref<engine::ui::Grid> buyBtnGrid;
    BuyButton adBuy;
    std::vector<BuyButton> buyObjs;
    std::optional<DLL_Datatables::cDraw_Attribute> drawAttr;

    // Sets the row up for a draw kind.
    virtual void Set(const DLL_Datatables::cDraw_Attribute& attr);
    // Level, experience and gauge.
    virtual void InitLvInfo();
    // The ad button by the ad-draw step in force.
    void CheckAdBtn();

    // Button handlers.
    virtual void OnClickBuy();
    virtual void OnClickADBuy();
    virtual void OnClickChance();

    void OnSuccessShowAD(DLL_Datatables::eAdsType callState) override;
    void OnSyncAdCount() override;
    void OnUpdateReward(const UpdateRewardData& updateData) override;

    // ---- The draw, shared with the reveal and ad-draw popups -------------------------------------

    // The ad type of a kind's ad draw; ADT_None for a kind without one.
    static DLL_Datatables::eAdsType AdsTypeOf(DLL_Datatables::eDrawType drawType);
    // The ad-draw step in force for the player's ad-draw show count, or null.
    static const DLL_Datatables::cDraw_Ads* CurrentAdStep();
    // The last ad-draw step of the table, or null.
    static const DLL_Datatables::cDraw_Ads* LastAdStep();
    // The player's draw levels; null without a save document.
    static DrawLevelInfo* Levels();

    // The cost row (for a paid option) and DrawCount picks, each at the level the batch has reached,
    // adding one point of experience per item. Nothing changes and nullopt comes back (logged) when a
    // level or a group of the batch has nothing to draw.
    static std::optional<std::vector<DLL_Datatables::cRandomFixReward>> MakeDrawList(
        const cDrawCostInfo& info, bool withCost);
    // A paid draw: the cost check (its shortage flow on failure), the list, one credit at the place Draw
    // and the analytics event "{0}_{1}"; the list, or nullopt when nothing was drawn.
    static std::optional<std::vector<DLL_Datatables::cRandomFixReward>> BuyDraw(const cDrawCostInfo& info);
    // An ad draw after its ad: the count, the list without cost, one credit; nullopt when nothing was
    // drawn (the view is counted all the same).
    static std::optional<std::vector<DLL_Datatables::cRandomFixReward>> AdDraw(
        DLL_Datatables::eAdsType callState, const cDrawCostInfo& info);
};
