#pragma once
// The base screen on the lobby's contents page: builds itself from the save document, spawns one robot
// per occupied robot slot (and the preview robots before the base opens) and keeps them in step with
// draws, merges and ore changes, follows constructions (the one-second tick, the quick-build button,
// the result popups), routes taps on buildings and slots to the building popups, and runs the day and
// night cycle that switches the robots' lights. The layout and the template registration live in
// BuildControllerLayout.cpp.
#include <cstdint>
#include <vector>

#include "data/tables/containers/cMiningBuilding_DataTable.h"
#include "framework/gamemanager/GameNotification.h"
#include "mining/CollectType.h"
#include "ui/Widget.h"

class BuildButton;
class BuildingBase;
class BuildingInfo;
class BuildingInfoBoard;
class RobotInfo;
class SCVAction;
class SpaceResourcesBase;
class TemplateBuilder;

class BuildController : public GameNotification {
  public:
    // The base screen was told that the base is still locked.
    bool isLock = false;
    // InitBuildResources has run.
    bool isInit = false;

    std::vector<engine::Ref<SpaceResourcesBase>> tins;
    std::vector<engine::Ref<SpaceResourcesBase>> tungstens;
    std::vector<engine::Ref<SpaceResourcesBase>> helium_3s;
    engine::Ref<BuildingBase> mainBuilding;
    std::vector<engine::Ref<BuildingBase>> subBuildings;
    // The robot layer: parent of the robots and their bubbles.
    engine::Ref<engine::Transform> robotPos;
    engine::Ref<engine::ui::Sprite> bg;
    // One day or night phase, in seconds.
    float animationDuration = 30.0f;
    engine::Ref<engine::GameObject> buildingBtnObj;
    std::vector<engine::Ref<BuildButton>> buildingBtns;
    engine::Ref<BuildingInfoBoard> buildingInfo;
    engine::Ref<engine::GameObject> quickBuildObj;
    engine::Ref<engine::ui::Sprite> quickBuildImg;
    engine::Ref<engine::ui::Label> quickTimeLb;
    // How long the quick-build pointer stays, in seconds.
    float quickEffectTime = 3.2f;
    float timeElapsed = 0.0f;
    // Shared by every base screen of the run: the phase darkens, and its middle has been announced.
    static inline bool isWhiteToBlack = true;
    static inline bool isChangeNoti = false;
    // The construction in progress (its number: 1000 the command center), its next-level and attribute
    // rows; -1 and null when nothing is built.
    int32_t constructingBuilding = -1;
    const DLL_Datatables::cBuilding_Lv* constructingNextLvData = nullptr;
    const DLL_Datatables::cBuilding_Attribute* constructingAttr = nullptr;
    engine::Ref<engine::GameObject> touchEffect;
    engine::RoutineHandle coTouch;
    // One entry per robot slot, in slot order; null for an empty slot.
    std::vector<engine::Ref<SCVAction>> scvList;
    std::vector<engine::Ref<SCVAction>> dummyScvList;

    // Builds the screen's layout under `root` with this component on it (the contents page's child).
    static BuildController* BuildLayout(const TemplateBuilder& b, engine::GameObject* root);

    void InitBuildResources();
    // Hides the slot buttons and the quick-build button.
    void SetLock();
    // Stops every preview robot (back to its pool) and forgets them.
    void RemoveTutoBeforeRobot();
    // The robots' node choice: fewest waiting first, then nearest; another than the robot's own node and
    // not full when one exists.
    SpaceResourcesBase* GetCollectPossible(CollectType t, SCVAction* scv);
    // The robots' unloading point: the command center's point nearest to a world position (2D).
    engine::Transform* GetHomeTransform(engine::Vector3 worldPos);

    // -1 the command center, else the center building of that position in subBuildings.
    void OnClickBuilding(int32_t which);
    // The slot button of that position.
    void OnClickBuildingInfo(int32_t btnIndex);
    void OnClickQuickBuild();

    bool IsCommandUpgradePossible() const;
    bool IsRobotDrawPossible() const;

    void Update() override;
    void OnChangeResourceRatio() override;
    void OnChangeRobotResource() override;
    void OnSyncRobot(const DLL_Datatables::cRandomReward& data) override;
    void OnChangeDayAndNight() override;
    void OnUpdateSpaceResources(engine::Ref<engine::Transform> trans,
                                const DLL_Datatables::cItem_Attribute& attr,
                                const DLL_Datatables::cRandomReward& reward) override;
    void OnStartConstructing(BuildingInfo& info) override;
    void OnFinishConstructing(BuildingInfo& info) override;
    void OnUpdateGameContentsTimer() override;
    void OnSuccessShowAD(DLL_Datatables::eAdsType callState) override;
    void OnSyncDemolition(BuildingInfo& info) override;

    static void RegisterTemplates();

  private:
    // The robot object of a slot: a pooled object named by its type at the slot's spawn point.
    SCVAction* MakeRobot(const RobotInfo& robot, int32_t position);
    // Targets, home, layer and callbacks, then off to work.
    void StartRobot(SCVAction* scv, CollectType ore);
    void AddPreviewRobots();
    void SetupBoard();
    void OnSyncQuickBtn();
    void Tick();
    void SyncButton(int32_t buildingIdx);
    BuildButton* FindButton(int32_t buildingIdx) const;
    void OnClickQuickTarget(engine::Transform* target);
    static engine::Routine TouchRoutine(engine::Ref<BuildController> self);
};
