#pragma once
// One mining robot on the base screen: walks to a mine node of its ore, waits in line when the node is
// full, mines, carries the load home, unloads one robot at a time and credits the load to the player.
// The base screen supplies the node and unloading-point choices through SetCB and the home building
// (a component whose public `bool isWaiting` serializes unloading) through SetHome.
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "data/tables/containers/cItem_DataTable.h"
#include "data/tables/containers/cReward_DataTable.h"
#include "data/tables/containers/cRobot_DataTable.h"
#include "engine/animation/Animation.h"
#include "engine/core/Engine.h"
#include "engine/values/DotNetMap.h"
#include "engine/values/Enum.h"
#include "mining/CollectType.h"
#include "mining/RobotInfo.h"

class BuildingBase;
class SpaceResourcesBase;
class SpeechBubbleBase;

#define SCVState_LIST(X) \
    X(None, 0) X(Move, 1) X(CollectWait, 2) X(Collecting, 3) X(HomeMove, 4) X(HomeWait, 5)
STARHOLD_ENUM(SCVState, SCVState_LIST)

class SCVAction : public engine::Component {
  public:
    // Node choice: the node of that ore the robot should work at, or null when the screen has none.
    using GetCollectPossibleCB = std::function<SpaceResourcesBase*(CollectType, SCVAction*)>;
    // Unloading-point choice: the unloading point nearest to a world position, or null.
    using GetHomeTransformCB = std::function<engine::Transform*(engine::Vector3)>;

    engine::Ref<engine::Animation> anim;
    CollectType targetType = CollectType::Tin;
    SCVState state = SCVState::None;
    // The base screen's robot layer; every position below is its local 2D plane.
    engine::Ref<engine::Transform> mainTrans;
    // The visible model; hidden while a tungsten or helium-3 robot is inside its node.
    engine::Ref<engine::GameObject> scvObject;
    float elapsedTime = 0.0f;
    engine::Ref<SpaceResourcesBase> target;
    // Mining tools: 0 ordinary, 1 special.
    std::vector<engine::Ref<engine::GameObject>> weaponObjs;
    // 0 the cart; 1 tin, 2 tungsten, 3 helium-3 load.
    std::vector<engine::Ref<engine::GameObject>> cartObjs;
    // The robot's light.
    engine::Ref<engine::GameObject> rightObj;
    engine::Ref<BuildingBase> home;
    GetCollectPossibleCB GetCollectPossible;
    GetHomeTransformCB GetHomeTransform;
    std::optional<DLL_Datatables::cRobot_Attribute> baseAttr;
    // The load credited at each delivery: none, or the dollar row then the ore row.
    std::vector<DLL_Datatables::cRandomReward> rewards;
    std::vector<const DLL_Datatables::cItem_Attribute*> rewardAttrs;
    // A private copy of the slot; none after Stop.
    std::optional<RobotInfo> robotInfo;
    engine::Ref<SpeechBubbleBase> speechBubble;
    // Dollars per ore unit for all robots, built from the ore table by the first InitRobot.
    static std::shared_ptr<engine::DotNetMap<CollectType, int32_t>> dolorVlaues;

    void InitRobot(const RobotInfo& robot, const DLL_Datatables::cRobot_Attribute& attr);
    // The home building (command center object): the robot faces it and computes its load.
    void SetHome(BuildingBase* h);
    void SetCB(GetCollectPossibleCB cb1, GetHomeTransformCB cb2);
    // Starts or resumes work: a new node when isNewTarget (or none yet), else the same node again.
    void StartMove(bool isNewTarget, bool isSpeechCheck);
    // Recomputes the load from the ratio and dollar value of targetType; empty before the base opens.
    void SetRatio();
    // Stops the routine and releases the node place, the line place or the unloading flag it held;
    // back to its pool when isReturn.
    void Stop(bool isReturn);
    // The light is on while the base screen's phase darkens and is past its middle.
    void OnChangeDayAndNight();
    bool ExistData() const { return robotInfo.has_value(); }
    // Same slot number and robot type as the copy.
    bool IsSameBot(const RobotInfo& robot) const;
    void StartAnimation(const std::string& aniName);
    void UpdateAnimation();
    void StartSpeechBubble(bool isForward);
    // The seconds one mining of this robot takes at its ore with the base's bonuses (0 without a row).
    float GetMiningTime() const;
    // The robot's own place number while in a node's line (the node counts only robots).
    int32_t waitPlace = 0;

    void Update() override;
    void OnDisable() override;

  private:
    // The one step driving the robot (advanced each frame by Update); Idle when none runs.
    enum class Step { Idle, Walk, Mine, Unload, Queue };
    Step step_ = Step::Idle;
    // Remaining waypoints of the current walk and its leg.
    std::vector<engine::Ref<engine::Transform>> waypoints_;
    engine::Vector3 legStart_{};
    float legStartTime_ = 0.0f;
    float speed_ = 0.0f;
    engine::Vector3 lastTarget_{};
    bool homeWalk_ = false;
    bool fromWait_ = false;
    float miningTime_ = 0.0f;
    // Queue: the standing point and whether the robot stands there.
    engine::Vector3 queuePoint_{};
    bool queueStanding_ = false;
    // Unloading: the flag of the home building is ours.
    bool holdsHomeFlag_ = false;
    // A pending bubble: shown once speechTime_ exceeds speechDelay_.
    bool speechPending_ = false;
    bool speechForward_ = true;
    float speechTime_ = 0.0f;
    float speechDelay_ = 0.0f;

    engine::Vector3 LocalOf(const engine::Transform* t) const;
    engine::Vector3 Position() const;
    void SetPosition(engine::Vector3 p);
    float MoveSpeedBonus() const;
    void BeginWalk(std::vector<engine::Ref<engine::Transform>> points, float speed, bool fromWait);
    void ArmSpeech(bool isForward);
    void TickSpeech(float dt);
    bool TickWalk();
    void OnWalkEnd();
    void StartCollecting();
    void StartQueueWait();
    void SetQueuePoint();
    void TickQueue();
    void TickMine(float dt);
    void StartHomeWalk();
    void TickUnload(float dt);
    void FinishUnload();
    void Face(engine::Vector3 localPoint);
    void RemoveSpeechBubble();
    void HideObjects();
    bool IsRareOreNode() const;
};
