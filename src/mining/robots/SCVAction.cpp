/*
 * Drives one mining robot through an endless round: walk to an ore node, queue if it is taken,
 * mine, carry the load home, unload and start again. Update runs one step per frame according to
 * step_, while state decides the animation and tells other code what the robot is doing. Robots
 * coordinate through counters on the node and the isWaiting flag of the home building, so each
 * claim needs its matching release, also in Stop. InitRobot must come before SetHome, which
 * computes the load from the robot's attributes.
 */
#include "mining/robots/SCVAction.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "data/constants/GameConst.h"
#include "data/save/EnterLobbyData.h"
#include "data/tables/TableManager.h"
#include "data/tables/queries/Item_DataTableQueries.h"
#include "engine/platform/Debug.h"
#include "engine/values/Enum.h"
#include "engine/values/Format.h"
#include "engine/values/Random.h"
#include "framework/gamemanager/GameManager.h"
#include "framework/pooling/ObjectPoolReturn.h"
#include "framework/sound/SoundPlay.h"
#include "lobby/LobbyScrollObject.h"
#include "mining/BuildController.h"
#include "mining/robots/SpaceResourcesBase.h"
#include "mining/robots/SpeechBubbleBase.h"
#include "mining/screen/BuildingBase.h"

using namespace DLL_Datatables;

// Dollar value per ore, shared by the robots and filled by the first InitRobot.
std::shared_ptr<engine::DotNetMap<CollectType, int32_t>> SCVAction::dolorVlaues;

namespace {

// A robot this close to its target has arrived.
constexpr float kArriveTolerance = 0.05f;
// Distance between two places of a node's line.
constexpr float kQueueSpacing = 26.0f;
// A bubble stays this long before it goes back to its pool.
constexpr float kBubbleLifeSec = 1.5f;

// Depth is ignored, so a difference in z does not keep a robot from arriving.
float Distance2D(engine::Vector3 a, engine::Vector3 b) {
    const float dx = a.x - b.x;
    const float dy = a.y - b.y;
    return std::sqrt(dx * dx + dy * dy);
}

// The unit 2D direction from `from` to `to`, zero when they coincide.
engine::Vector3 Direction2D(engine::Vector3 from, engine::Vector3 to) {
    const float d = Distance2D(from, to);
    if (d <= 0.0f) return engine::Vector3(0.0f, 0.0f, 0.0f);
    return engine::Vector3((to.x - from.x) / d, (to.y - from.y) / d, 0.0f);
}

// Does not limit t; the callers clamp it to 0..1.
engine::Vector3 Blend(engine::Vector3 a, engine::Vector3 b, float t) {
    return engine::Vector3(a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t, a.z + (b.z - a.z) * t);
}

}  // namespace

// ---- Set-up ---------------------------------------------------------------------------------------------

void SCVAction::InitRobot(const RobotInfo& robot, const cRobot_Attribute& attr) {
    if (!dolorVlaues) {
        dolorVlaues = std::make_shared<engine::DotNetMap<CollectType, int32_t>>();
        if (const TableManager* tables = TableManager::Instance())
            for (const cOre_Value& v : tables->Ore_DataTable.Ore_Value) {
                const CollectType c = GameManager::GetItemTypeToCollectType(v.ItemType);
                // If two rows map to the same ore, the first one counts.
                if (!dolorVlaues->ContainsKey(c)) dolorVlaues->Add(c, v.DollarValue);
            }
    }
    robotInfo = robot;
    baseAttr = attr;
    OnChangeDayAndNight();
}

// Expects InitRobot to have run and targetType to be set; otherwise SetRatio leaves the robot
// without a load.
void SCVAction::SetHome(BuildingBase* h) {
    home = h;
    if (h) Face(LocalOf(h->transform()));
    HideObjects();
    SetRatio();
}

// The first callback picks an ore node, the second gives the unloading place nearest to hand for a
// world position. Stop drops both.
void SCVAction::SetCB(GetCollectPossibleCB cb1, GetHomeTransformCB cb2) {
    GetCollectPossible = std::move(cb1);
    GetHomeTransform = std::move(cb2);
}

// Splits a full load into the part sold for dollars and the part kept as ore. With a capacity of
// 15, a share of 0.5 and an ore value of 4, 7 units are sold for 28 dollars and 8 are kept.
void SCVAction::SetRatio() {
    GameManager* gm = GameManager::Instance();
    if (!gm || !gm->IsSpaceMiningOpen() || targetType == CollectType::None) return;
    // Cleared before the lookups, so a failed one does not leave the load of an earlier ratio
    // behind.
    rewards.clear();
    rewardAttrs.clear();
    if (!baseAttr || !dolorVlaues) return;
    const SpaceBuildInfo* base =
        gm->enterLobby && gm->enterLobby->buildInfo ? &*gm->enterLobby->buildInfo : nullptr;
    const float* ratio = base && base->resourcesRatio ? base->resourcesRatio->Find(targetType) : nullptr;
    const int32_t* value = dolorVlaues->Find(targetType);
    if (!ratio || !value) {
        engine::Debug::LogWarning(
            engine::Format("SCVAction: no ratio or ore value for {0}; the robot carries nothing",
                           engine::EnumName(targetType)));
        return;
    }
    const int32_t capacity = baseAttr->RobotCapacity;
    // Fractions are cut off, and the remainder goes to the ore, so both parts always add up to the
    // capacity.
    const int64_t sold = static_cast<int64_t>(std::trunc(*ratio * static_cast<float>(capacity)));
    const int64_t dollars = sold * static_cast<int64_t>(*value);
    if (dollars < 1) return;
    const eItemType oreItem = GameManager::GetCollectTypeToItemType(targetType);
    cRandomReward dollarRow;
    dollarRow.ItemType = eItemType::IT_Dollar;
    dollarRow.ItemValue = static_cast<float>(dollars);
    cRandomReward oreRow;
    oreRow.ItemType = oreItem;
    oreRow.ItemValue = static_cast<float>(static_cast<int64_t>(capacity) - sold);
    rewards = {dollarRow, oreRow};
    const TableManager* tables = TableManager::Instance();
    if (!tables) return;
    // Same order as rewards, dollars first, since the two lists are handed over together.
    rewardAttrs = {GetItemAttribute(tables->Item_DataTable, eItemType::IT_Dollar),
                   GetItemAttribute(tables->Item_DataTable, oreItem)};
}

void SCVAction::OnChangeDayAndNight() {
    if (!rightObj) return;
    rightObj->SetActive(BuildController::isWhiteToBlack && BuildController::isChangeNoti);
}

// Both are compared, because after a merge the same slot can hold a robot of another type.
bool SCVAction::IsSameBot(const RobotInfo& robot) const {
    return robotInfo && robotInfo->slotIdx == robot.slotIdx && robotInfo->robotType == robot.robotType;
}

void SCVAction::StartAnimation(const std::string& aniName) {
    if (anim) anim->Play(aniName);
}

void SCVAction::HideObjects() {
    for (auto& o : weaponObjs)
        if (o) o->SetActive(false);
    for (auto& o : cartObjs)
        if (o) o->SetActive(false);
}

// Hides every tool and cart and then shows what the current state needs. It reads state, so
// callers set that first.
void SCVAction::UpdateAnimation() {
    HideObjects();
    // An index beyond the list shows nothing.
    auto show = [](std::vector<engine::Ref<engine::GameObject>>& list, size_t i) {
        if (i < list.size() && list[i]) list[i]->SetActive(true);
    };
    switch (state) {
        case SCVState::None:
        case SCVState::CollectWait:
            StartAnimation("Ani_robot_idle");
            break;
        case SCVState::Move:
            StartAnimation("Ani_robot_move");
            break;
        case SCVState::Collecting:
            // Compares enum values, so the robot types have to stay in rarity order: unique and
            // legend robots get the special clip and the second tool.
            if (robotInfo &&
                static_cast<int32_t>(robotInfo->robotType) > static_cast<int32_t>(eItemType::IT_RobotRare)) {
                StartAnimation("Ani_robot_MineSpecial");
                show(weaponObjs, 1);
            } else {
                StartAnimation("Ani_robot_mine");
                show(weaponObjs, 0);
            }
            break;
        case SCVState::HomeMove:
        case SCVState::HomeWait:
            StartAnimation(state == SCVState::HomeMove ? "Ani_robot_cart_move" : "Ani_robot_idle");
            // The cart itself and, on top, the load of the mined ore; both stay visible while the
            // robot waits to unload.
            show(cartObjs, 0);
            show(cartObjs, static_cast<size_t>(targetType));
            break;
    }
}

// Gives 0 without attributes, and mining then ends at the next tick.
float SCVAction::GetMiningTime() const {
    GameManager* gm = GameManager::Instance();
    if (!gm || !baseAttr) return 0.0f;
    return gm->GetRobotMiningTime(*baseAttr, targetType);
}

// ---- Positions and facing -------------------------------------------------------------------------------

engine::Vector3 SCVAction::LocalOf(const engine::Transform* t) const {
    // Positions are handled in the space of mainTrans, so walking is unaffected when that layer
    // moves or scales. A missing transform counts as the origin.
    if (!t) return engine::Vector3(0.0f, 0.0f, 0.0f);
    return mainTrans ? mainTrans->InverseTransformPoint(t->position()) : t->position();
}

engine::Vector3 SCVAction::Position() const {
    return mainTrans ? mainTrans->InverseTransformPoint(transform()->position()) : transform()->position();
}

void SCVAction::SetPosition(engine::Vector3 p) {
    transform()->SetPosition(mainTrans ? mainTrans->TransformPoint(p) : p);
}

// The robot's up points at the target in the layer's plane; the model inside takes one of two poses.
void SCVAction::Face(engine::Vector3 localPoint) {
    const engine::Vector3 here = Position();
    const engine::Vector3 dir = Direction2D(here, localPoint);
    // On the spot itself there is no direction, so the present rotation is kept.
    if (dir.x == 0.0f && dir.y == 0.0f) return;
    // Zero points straight up and angles grow to the left: a target on the left gives 90, one on
    // the right gives -90.
    const float angle = std::atan2(-dir.x, dir.y) * 57.29578f;
    engine::Vector3 euler = transform()->localEulerAngles();
    transform()->SetLocalEulerAngles(engine::Vector3(euler.x, 0.0f, angle));
    if (!scvObject) return;
    // Read back from the transform instead of using angle, which runs from -180 to 180 and could
    // not pass the test for the right-hand side.
    const float z = transform()->localEulerAngles().z;
    scvObject->transform()->SetLocalEulerAngles(z > 180.0f ? engine::Vector3(-90.0f, 35.0f, 0.0f)
                                                           : engine::Vector3(-70.0f, 180.0f, 145.0f));
}

// A factor, not an addend: a passive value of 0.2 makes the robot move at 1.2 times its speed.
float SCVAction::MoveSpeedBonus() const {
    GameManager* gm = GameManager::Instance();
    return 1.0f + (gm ? gm->GetPassiveValue(eEffectType::ET_Robot_MoveSpeed_Per) : 0.0f);
}

// Counts every ore but tin; lines at such nodes are one place shorter.
bool SCVAction::IsRareOreNode() const {
    return target && target->resourceType != eItemType::IT_Tin;
}

// ---- Work -----------------------------------------------------------------------------------------------

void SCVAction::StartMove(bool isNewTarget, bool isSpeechCheck) {
    // Asks for a node and has three outcomes. A different node starts a walk. The same node, still
    // being mined while this robot waits there, puts it in line. Anything else leaves the robot as
    // it is.
    if (!target || isNewTarget) {
        SpaceResourcesBase* next = GetCollectPossible ? GetCollectPossible(targetType, this) : nullptr;
        if (next && next != target.Get()) {
            target = next;
            // ArmSpeech decides at random whether to speak, so a walk that should stay silent
            // cancels it afterwards.
            ArmSpeech(true);
            if (!isSpeechCheck) speechPending_ = false;
            BeginWalk(target->collectPosList, baseAttr ? baseAttr->RobotMoveSpeed * MoveSpeedBonus() : 0.0f,
                      state == SCVState::CollectWait);
        } else if (next && state == SCVState::CollectWait && target->IsMining()) {
            StartQueueWait();
        }
        return;
    }
    // Keeps the present node and walks its whole path again, as after unloading.
    ArmSpeech(true);
    if (!isSpeechCheck) speechPending_ = false;
    BeginWalk(target->collectPosList, baseAttr ? baseAttr->RobotMoveSpeed * MoveSpeedBonus() : 0.0f, false);
}

// Leaves it to chance whether a bubble appears on this walk, and delays it by 0.3 seconds or more
// in steps of 0.1.
void SCVAction::ArmSpeech(bool isForward) {
    engine::Random& rnd = engine::Random::Cosmetic();
    speechPending_ = rnd.Range(0, 2) == 1;
    speechForward_ = isForward;
    speechTime_ = 0.0f;
    speechDelay_ = 0.3f + 0.1f * static_cast<float>(rnd.Range(0, 3));
}

void SCVAction::TickSpeech(float dt) {
    if (!speechPending_) return;
    speechTime_ += dt;
    if (speechTime_ > speechDelay_) {
        speechPending_ = false;
        StartSpeechBubble(speechForward_);
    }
}

// Takes the points by value because they are used up along the way; the node's own list must stay
// whole.
void SCVAction::BeginWalk(std::vector<engine::Ref<engine::Transform>> points, float speed, bool fromWait) {
    fromWait_ = fromWait;
    homeWalk_ = false;
    // A robot coming from a wait is already among the ore, so it skips the approach and heads
    // straight for the last point.
    if (fromWait && !points.empty()) points.erase(points.begin(), points.end() - 1);
    waypoints_ = std::move(points);
    speed_ = speed;
    legStart_ = Position();
    legStartTime_ = engine::Time::time();
    // With no points to walk, OnWalkEnd then snaps the robot to where it already is.
    lastTarget_ = legStart_;
    state = SCVState::Move;
    step_ = Step::Walk;
    UpdateAnimation();
    // Moves at once, without waiting for the next frame. The result is ignored: if nothing is left
    // to walk, the next Update ends the walk.
    TickWalk();
}

// One frame of a walk: true while waypoints remain.
bool SCVAction::TickWalk() {
    // A loop, so points already reached and points that have been destroyed are passed within the
    // same frame.
    while (!waypoints_.empty()) {
        engine::Transform* wp = waypoints_.front().Get();
        if (!wp) {
            waypoints_.erase(waypoints_.begin());
            continue;
        }
        const engine::Vector3 wpPos = LocalOf(wp);
        engine::Vector3 goal = wpPos;
        // On the last stretch to a busy node the robot aims for the end of the line. With two
        // robots waiting, n is 3 and the goal lies 78 units short of the point. This is worked out
        // anew each frame, so the goal follows the line.
        if (!homeWalk_ && target && target->IsMining() && waypoints_.size() == 1) {
            int32_t n = target->GetWaitCount() + 1;
            if (fromWait_ && IsRareOreNode()) n -= 1;
            if (n >= 1) {
                const engine::Vector3 away = Direction2D(wpPos, Position());
                goal = engine::Vector3(wpPos.x + away.x * kQueueSpacing * static_cast<float>(n),
                                       wpPos.y + away.y * kQueueSpacing * static_cast<float>(n), wpPos.z);
            }
        }
        lastTarget_ = goal;
        if (Distance2D(Position(), goal) > kArriveTolerance) {
            // The place is computed from the time since the leg began, so the speed does not
            // depend on the frame rate. A leg without length counts as finished.
            const float length = Distance2D(legStart_, goal);
            const float t =
                length > 0.0f
                    ? engine::Mathf::Clamp01((engine::Time::time() - legStartTime_) * speed_ / length)
                    : 1.0f;
            SetPosition(Blend(legStart_, goal, t));
            // Faces the point itself, not the place in line before it.
            Face(wpPos);
            if (Distance2D(Position(), goal) > kArriveTolerance) return true;
        }
        // The next leg starts from here and now; without this it would count the time already
        // spent.
        legStart_ = Position();
        legStartTime_ = engine::Time::time();
        waypoints_.erase(waypoints_.begin());
    }
    return false;
}

// Decides what follows a walk. At home the robot begins to unload; at a node it starts mining if
// the node is free and otherwise looks for another.
void SCVAction::OnWalkEnd() {
    if (homeWalk_) {
        if (home) Face(LocalOf(home->transform()));
        state = SCVState::HomeWait;
        step_ = Step::Unload;
        elapsedTime = 0.0f;
        // Arriving does not yet entitle the robot to unload; TickUnload has to claim the building
        // first.
        holdsHomeFlag_ = false;
        UpdateAnimation();
        return;
    }
    if (!target) {
        step_ = Step::Idle;
        return;
    }
    if (target->resourcesPos) Face(LocalOf(target->resourcesPos.Get()));
    SetPosition(lastTarget_);
    // Tested on arrival, since another robot may have taken the node during the walk. StartMove
    // then yields a different node or a place in this one's line.
    if (target->IsMining()) {
        state = SCVState::CollectWait;
        step_ = Step::Idle;
        UpdateAnimation();
        StartMove(true, false);
        return;
    }
    // Claimed before mining starts, so a robot arriving later in the same frame finds the node
    // taken.
    target->PlusMining();
    StartCollecting();
}

// Expects the caller to have claimed the node with PlusMining; TickMine or Stop releases it.
void SCVAction::StartCollecting() {
    RemoveSpeechBubble();
    speechPending_ = false;
    state = SCVState::Collecting;
    step_ = Step::Mine;
    elapsedTime = 0.0f;
    // Fixed at the start, so a bonus gained meanwhile affects the next load.
    miningTime_ = GetMiningTime();
    UpdateAnimation();
    // For ores other than tin the model disappears while mining; TickMine and Stop show it again.
    if (scvObject && targetType != CollectType::Tin) scvObject->SetActive(false);
}

void SCVAction::TickMine(float dt) {
    elapsedTime += dt;
    if (elapsedTime < miningTime_) return;
    if (scvObject) scvObject->SetActive(true);
    // Released before the walk home begins, which lets the next robot in line move up.
    if (target) target->MinusMining();
    StartHomeWalk();
}

void SCVAction::StartHomeWalk() {
    std::vector<engine::Ref<engine::Transform>> points;
    // The way back uses the same points in reverse and ends at the unloading place.
    if (target) points.assign(target->collectPosList.rbegin(), target->collectPosList.rend());
    engine::Transform* unload = GetHomeTransform ? GetHomeTransform(transform()->position()) : nullptr;
    if (unload) points.push_back(unload);
    // A loaded robot is slower. If the speed is 100, the decrease 0.2 and the bonus factor 1.1, it
    // walks at 88.
    const float speed =
        baseAttr ? baseAttr->RobotMoveSpeed * (1.0f - GameConst::Robot_Move_Speed_Decrease) * MoveSpeedBonus()
                 : 0.0f;
    ArmSpeech(false);
    fromWait_ = false;
    waypoints_ = std::move(points);
    speed_ = speed;
    legStart_ = Position();
    legStartTime_ = engine::Time::time();
    lastTarget_ = legStart_;
    homeWalk_ = true;
    state = SCVState::HomeMove;
    step_ = Step::Walk;
    UpdateAnimation();
    // Unlike BeginWalk, a path without points leads straight to unloading.
    if (!TickWalk()) OnWalkEnd();
}

// Runs in two phases: claim the building, then wait out the storage time. The clock starts anew
// with the claim, so time spent waiting for another robot does not count.
void SCVAction::TickUnload(float dt) {
    if (!holdsHomeFlag_) {
        // One robot unloads at a time at the home building.
        if (home && home->isWaiting) return;
        if (home) home->isWaiting = true;
        holdsHomeFlag_ = true;
        elapsedTime = 0.0f;
        return;
    }
    elapsedTime += dt;
    if (elapsedTime < GameConst::Robot_Ore_Storage_Waiting_Time_Sec) return;
    FinishUnload();
}

void SCVAction::FinishUnload() {
    // Lets the next robot waiting at the building begin.
    if (home) home->isWaiting = false;
    holdsHomeFlag_ = false;
    state = SCVState::None;
    step_ = Step::Idle;
    // The load is not cleared here: the same rewards are granted on each round until SetRatio
    // replaces them.
    if (!rewards.empty()) {
        if (LobbyScrollObject::CurUIState == LobbyUIState::Contents)
            if (SoundPlay* sound = SoundPlay::instance())
                sound->Play(true, "AcquireCash", Sound_Type::Can_Overlap_All);
        engine::Transform* at = GetHomeTransform ? GetHomeTransform(transform()->position()) : nullptr;
        if (GameManager* gm = GameManager::Instance()) gm->OnSyncSpaceResources(at, rewardAttrs, rewards);
    }
    // Returns to the same node, or asks for one if it no longer exists.
    StartMove(false, true);
}

// ---- Waiting in line ------------------------------------------------------------------------------------

void SCVAction::StartQueueWait() {
    RemoveSpeechBubble();
    speechPending_ = false;
    state = SCVState::CollectWait;
    UpdateAnimation();
    target->PlusWaitCount();
    // Read after joining, so the first robot in line gets place 1 and the next one place 2.
    waitPlace = target->GetWaitCount();
    step_ = Step::Queue;
    SetQueuePoint();
    TickQueue();
}

// Works out where the robot's place in line is and starts a new leg towards it.
void SCVAction::SetQueuePoint() {
    queueStanding_ = false;
    if (!target || target->collectPosList.empty() || !target->collectPosList.back()) return;
    const engine::Vector3 spot = LocalOf(target->collectPosList.back().Get());
    const engine::Vector3 from = target->resourcesPos ? LocalOf(target->resourcesPos.Get()) : spot;
    // The line extends from the ore towards the side the robot stands on.
    const engine::Vector3 away = Direction2D(from, Position());
    // Place 2 at a tin node is 52 units from the point. At other ores it is 26, and place 1 stands
    // on the point itself.
    const int32_t steps = IsRareOreNode() ? waitPlace - 1 : waitPlace;
    queuePoint_ = engine::Vector3(spot.x + away.x * kQueueSpacing * static_cast<float>(steps),
                                  spot.y + away.y * kQueueSpacing * static_cast<float>(steps), spot.z);
    legStart_ = Position();
    legStartTime_ = engine::Time::time();
    speed_ = baseAttr ? baseAttr->RobotMoveSpeed * MoveSpeedBonus() : 0.0f;
}

// The robot first walks to its place and only then checks whether it may move up.
void SCVAction::TickQueue() {
    if (!target) {
        step_ = Step::Idle;
        return;
    }
    if (!queueStanding_) {
        if (target->resourcesPos) Face(LocalOf(target->resourcesPos.Get()));
        if (Distance2D(Position(), queuePoint_) > kArriveTolerance) {
            const float length = Distance2D(legStart_, queuePoint_);
            const float t =
                length > 0.0f
                    ? engine::Mathf::Clamp01((engine::Time::time() - legStartTime_) * speed_ / length)
                    : 1.0f;
            SetPosition(Blend(legStart_, queuePoint_, t));
            if (Distance2D(Position(), queuePoint_) > kArriveTolerance) return;
        }
        queueStanding_ = true;
    }
    // Place 0 is the front. If the node is free the robot leaves the line and claims it; if
    // another robot was faster, it steps back one place.
    if (waitPlace <= 0) {
        if (!target->IsMining()) {
            target->MinusWaitCount();
            target->PlusMining();
            StartCollecting();
        } else {
            ++waitPlace;
            SetQueuePoint();
        }
        return;
    }
    // While the node is being mined the robot keeps its place. When places 1 and 2 see it free,
    // they become 0 and 1, and the front one mines once it arrives.
    if (target->IsMining()) return;
    --waitPlace;
    SetQueuePoint();
}

// ---- Frame ----------------------------------------------------------------------------------------------

void SCVAction::Update() {
    const float dt = engine::Time::deltaTime();
    // Speech runs beside the steps, so a bubble can appear in the middle of a walk.
    TickSpeech(dt);
    switch (step_) {
        case Step::Idle:
            break;
        case Step::Walk:
            if (!TickWalk()) OnWalkEnd();
            break;
        case Step::Mine:
            TickMine(dt);
            break;
        case Step::Unload:
            TickUnload(dt);
            break;
        case Step::Queue:
            TickQueue();
            break;
    }
}

// Ends the robot's work from any step and gives back what it has claimed. References to node and
// building are dropped last, since the releases need them.
void SCVAction::Stop(bool isReturn) {
    // Kept because step_ is overwritten next, and the waiting count below depends on it.
    const Step was = step_;
    step_ = Step::Idle;
    waypoints_.clear();
    speechPending_ = false;
    HideObjects();
    GetCollectPossible = nullptr;
    GetHomeTransform = nullptr;
    baseAttr.reset();
    robotInfo.reset();
    if (scvObject) scvObject->SetActive(true);
    RemoveSpeechBubble();
    // Only the robot that set the unloading flag clears it: one still waiting for it must not free
    // the building under the robot that unloads.
    if (holdsHomeFlag_ && home) home->isWaiting = false;
    holdsHomeFlag_ = false;
    if (state == SCVState::Collecting && target) target->MinusMining();
    // CollectWait alone is not enough: a robot can be in that state without having joined the
    // line, and then it has nothing to give back.
    if (state == SCVState::CollectWait && target && was == Step::Queue) target->MinusWaitCount();
    target = nullptr;
    home = nullptr;
    if (isReturn)
        if (auto* pool = GetComponent<ObjectPoolReturn>()) pool->ForcedReturnPool();
}

void SCVAction::OnDisable() {
    // The bubble is a pooled object of its own, so disabling the robot would not remove it.
    RemoveSpeechBubble();
}

// ---- Speech ---------------------------------------------------------------------------------------------

void SCVAction::RemoveSpeechBubble() {
    if (!speechBubble) return;
    SpeechBubbleBase* bubble = speechBubble.Get();
    // Forgotten before it goes back, as the bubble no longer belongs to this robot from then on.
    speechBubble = nullptr;
    if (auto* pool = bubble->GetComponent<ObjectPoolReturn>()) pool->ForcedReturnPool();
}

void SCVAction::StartSpeechBubble(bool isForward) {
    RemoveSpeechBubble();
    GameManager* gm = GameManager::Instance();
    if (!gm || !mainTrans) return;
    // A bubble back in its pool may serve another robot at once: forget it when it returns.
    engine::Ref<SCVAction> self(this);
    // The callback holds a Ref instead of the bare pointer, because the robot may be destroyed
    // before the bubble's time is up.
    ObjectPoolReturn* made = gm->MakeObject(
        "SpeechBubble", mainTrans.Get(), engine::Space::Self, kBubbleLifeSec,
        [self](int64_t) {
            if (self) self->speechBubble = nullptr;
        },
        false, LoadType::UIPrefab, this);
    SpeechBubbleBase* bubble = made ? made->GetComponent<SpeechBubbleBase>() : nullptr;
    if (!bubble) return;
    speechBubble = bubble;
    bubble->followTrans = transform();
    // Numbers from 1 are for the way out and numbers from 4 for the way home, matching the two
    // sides set in the bubble's template.
    const int32_t number = engine::Random::Cosmetic().Range(isForward ? 1 : 4, isForward ? 4 : 7);
    bubble->Show(number);
}
