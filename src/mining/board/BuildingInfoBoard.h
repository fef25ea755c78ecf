#pragma once
// The command-center board, a panel of the base screen with three tabs: the command center's upgrade
// (with its accelerations while it is built), the robot slots with the draw, merge and draw chances,
// and the ore exchange with its slider; plus the ore-setting and dollar-shop buttons behind their
// levels. The base screen sets it up, forwards three hooks to it, shows it and closes it.
#include <cstdint>
#include <optional>
#include <vector>

#include "data/tables/TableEnums.h"
#include "data/tables/containers/cMiningBuilding_DataTable.h"
#include "data/tables/containers/cReward_DataTable.h"
#include "data/tables/containers/cRobot_DataTable.h"
#include "data/tables/containers/cSkill_DataTable.h"
#include "engine/core/Engine.h"
#include "framework/helpers/voidDelegate.h"
#include "mining/CollectType.h"
#include "mining/board/DollarShopButton.h"
#include "mining/board/ExchangeList.h"
#include "mining/board/RobotSettingButton.h"
#include "ui/Controls.h"
#include "ui/Layout.h"
#include "ui/Tween.h"
#include "ui/Widget.h"

class BuildingInfo;
class BuildingUpgradeExplainList;
class Icon_Robot;
class ObjectPoolReturn;

class BuildingInfoBoard : public engine::Component {
  public:
    // Rows of the loaded tables; null when missing.
    const DLL_Datatables::cBuilding_Ability* commandAbil = nullptr;
    const DLL_Datatables::cRobot_Draw* curRobotDraw = nullptr;
    const DLL_Datatables::cBuilding_Attribute* mainAttr = nullptr;
    const DLL_Datatables::cBuilding_Lv* nextLvData = nullptr;
    // Bonus rows of the next level; empty at the maximum level, none before the first set-up.
    std::optional<std::vector<DLL_Datatables::cSkill_Passive>> nextLvPassive;
    std::vector<engine::Ref<Icon_Robot>> robotIcons;
    int64_t robotDrawValue = 0;
    CollectType selectExchangeType = CollectType::Tin;
    int64_t haveCnt = 0;
    int64_t curCnt = 0;
    std::vector<int32_t> exchangeCountList;
    std::vector<int32_t> exchangeAmountList;
    // Summon effects in flight.
    std::vector<engine::Ref<ObjectPoolReturn>> effectList;
    voidDelegate closeCB;

    engine::Ref<engine::ui::Label> buildingName;
    engine::Ref<engine::ui::Label> curLv;
    engine::Ref<engine::ui::Label> nextLv;
    engine::Ref<engine::GameObject> nextOpenObj;
    engine::Ref<engine::ui::Sprite> nextOpenImg;
    engine::Ref<engine::ui::Label> nextOpenName;
    // 0 upgrade, 1 under construction, 2 maximum level.
    std::vector<engine::Ref<engine::GameObject>> bottomBtns;
    std::vector<engine::Ref<engine::GameObject>> newMarkObjs;
    engine::Ref<engine::GameObject> needDollarObj;
    std::vector<engine::Ref<BuildingUpgradeExplainList>> upgradeExplains;
    std::vector<engine::Ref<engine::ui::Toggle>> tabToggles;
    // The page of each tab, shown while its toggle is on.
    std::vector<engine::Ref<engine::GameObject>> tabPages;
    engine::Ref<engine::ui::Label> upgradeTime;
    engine::Ref<engine::ui::Label> costValue;
    engine::Ref<engine::GameObject> arrow;
    engine::Ref<engine::ui::Label> maxLb;
    engine::Ref<engine::ui::Label> adCnt;
    engine::Ref<engine::ui::Grid> robotIconGrid;
    engine::Ref<engine::ui::ScrollView> robotScroll;
    engine::Ref<engine::ui::Label> robotCostValue;
    engine::Ref<engine::GameObject> needDollarObj_Robot;
    engine::Ref<engine::ui::Slider> exchangeSlider;
    engine::Ref<engine::ui::Label> exchangeValue;
    engine::Ref<engine::ui::Sprite> selectChangeItem;
    engine::Ref<engine::ui::Label> changeItemValue;
    std::vector<ExchangeList> exchangeList;
    RobotSettingButton setting;
    DollarShopButton shop;
    engine::Ref<engine::ui::TweenScale> zoomTween;

    // Keeps cCB, then sets up every tab from the save document and the tables.
    void InitBoard(voidDelegate cCB);
    void SetActive(bool act);
    void OpenBoard() { SetActive(true); }
    // Hides the board, then runs the close callback.
    void CloseBoard();
    bool IsActive() const;
    // Rebuilds the slot icons; `data` is the robot just added (its value is the slot), or null.
    void OnSyncRobot(const DLL_Datatables::cRandomReward* data);
    void InitRobot();
    // Refreshes the upgrade group, the draw price and the exchange labels (the slider stays).
    void OnUpdateSpaceResources();
    void OnSuccessShowAD(DLL_Datatables::eAdsType callState);
    bool IsCommandUpgradePossible() const;
    bool IsRobotDrawPossible() const;
    // The slots a draw may fill: the command center's slots plus the bonus, truncated.
    int32_t OpenSlotLimit() const;

    void OnClickUpgrade();
    void OnClickADReduceTime();
    void OnClickReduceTime();
    void OnClickTotalStats();
    void OnClickRobotIcon(int32_t slot);
    void OnClickRobotDraw();
    void OnClickMerge();
    void OnClickDrawChance();
    void OnClickExchangeType(CollectType type);
    // The slider's change handler.
    void SetDragChange();
    void OnClickExchange();
    // What the set amount of the chosen ore pays out now.
    int64_t GetSelectChangeValue() const;
    void OnClickSetting();
    void OnClickShop();
    void OnTabChange();

    void OnDisable() override;

  private:
    void InitUpgrade();
    void OnUpdateSpaceResources_Building();
    void OnUpdateSpaceResources_Robot();
    void InitExchangeCenter();
    void OnUpdateSpaceResources_Exchange(bool isSyncSlider);
    void SyncSelectMarks();
    void ReturnEffects();
    void RefreshAdCount();
    int32_t ExchangeIndex() const;
    bool sliderBound_ = false;
};
