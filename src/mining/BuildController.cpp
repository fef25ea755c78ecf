/*
 * Runs the mining base: its buildings, the robots that fetch ore, the shortcut to a running
 * construction and the colour of day and night. InitBuildResources builds it all from the saved
 * build info, and Update does nothing before that call. scvList holds one entry per saved robot
 * slot, empty slots included, so one index serves both lists. Moving robots ask back through two
 * callbacks for an ore node and a way home. When a construction starts or finishes, its building
 * is redrawn first, then OnSyncQuickBtn picks the building under construction and Tick draws its
 * time.
 */
#include "mining/BuildController.h"

#include <algorithm>
#include <vector>

#include "battle_ui/StoryBoard.h"
#include "data/constants/GameConst.h"
#include "data/localization/NuvLocalization.h"
#include "data/save/EnterLobbyData.h"
#include "data/tables/TableManager.h"
#include "engine/platform/Debug.h"
#include "engine/values/Format.h"
#include "engine/values/Random.h"
#include "framework/gamemanager/GameManager.h"
#include "framework/helpers/GameUtils.h"
#include "framework/helpers/TakeGold_Effect.h"
#include "framework/pooling/ObjectPoolReturn.h"
#include "framework/popups/PopupManager.h"
#include "lobby/PopupLobby.h"
#include "mining/BuildingInfo.h"
#include "mining/SpaceBuildInfo.h"
#include "mining/board/BuildingInfoBoard.h"
#include "mining/building/PopupBuildingConstruction.h"
#include "mining/building/PopupBuildingLevelUp.h"
#include "mining/building/PopupBuildingLevelUpResult.h"
#include "mining/building/PopupBuildingOpen.h"
#include "mining/robots/SCVAction.h"
#include "mining/robots/SpaceResourcesBase.h"
#include "mining/screen/BuildButton.h"
#include "mining/screen/BuildingBase.h"
#include "mining/screen/MiningScreen.h"
#include "ui/Tween.h"

using namespace DLL_Datatables;

namespace {

// Separates the command center, shown by mainBuilding, from the other buildings, which are looked
// up among buildingBtns.
constexpr int32_t kCommandCenterIdx = 1000;
constexpr int32_t kPreviewRobotCount = 8;
// Shared by all preview robots. They are kept in dummyScvList, so this number does not index
// scvList.
constexpr int32_t kPreviewSlotIdx = 100;
constexpr float kTakeEffectTime = 0.6f;
constexpr float kCompleteEffectTime = 1.0f;
// The night colour of the background.
constexpr const char* kNightColor = "323232";
// The pointer sits this far above its target, and drops in from 20 units higher.
constexpr float kPointerY = 40.0f;
constexpr float kPointerDrop = 20.0f;

// A preview pick of 0..4, in this order.
constexpr eItemType kPreviewTypes[] = {eItemType::IT_RobotMagic, eItemType::IT_RobotRare,
                                       eItemType::IT_RobotUnique, eItemType::IT_RobotLegend,
                                       eItemType::IT_RobotCommon};

// Returns a pointer into the table itself, so the caller does not own it. Null means that the
// tables are missing or that the type has no row.
const cRobot_Attribute* RobotRow(eItemType type) {
    if (const TableManager* tables = TableManager::Instance())
        for (const auto& row : tables->Robot_DataTable.Robot_Attribute)
            if (row.ItemType == type) return &row;
    return nullptr;
}

// Without a game manager or lobby data the chapter counts as not cleared.
bool IsMiningChapterCleared() {
    const GameManager* gm = GameManager::Existing();
    return gm && gm->enterLobby && gm->enterLobby->IsClearChapter(GameConst::Space_Mining_Open_Chapter);
}

bool TinOrTungTutorialRuns() {
    return StoryBoard::tutoType == eTutorialType::TT_OpenTinCenter ||
           StoryBoard::tutoType == eTutorialType::TT_OpenTungCenter;
}

// Leaves out z, so objects at different depths are compared by their place on the screen alone.
float Distance2D(engine::Vector3 a, engine::Vector3 b) {
    return engine::Vector2::Distance(engine::Vector2(a.x, a.y), engine::Vector2(b.x, b.y));
}

// Callers pass null when the building has no object on the screen; the effect is then left out.
void PlayCompleteEffect(const char* name, engine::Transform* at) {
    if (at)
        GameManager::Instance()->MakeObject(name, at, engine::Space::Self, kCompleteEffectTime, nullptr, true,
                                            LoadType::UIPrefab);
}

}  // namespace

// ---- Build ---------------------------------------------------------------------------------------------

void BuildController::InitBuildResources() {
    // Set ahead of the early return, so the day and night cycle runs even when there is no build
    // info.
    isInit = true;
    SpaceBuildInfo* info = mining_screen::BuildInfo();
    if (!info) return;
    if (BuildingBase* main = mainBuilding.Get()) main->Init();
    for (const auto& sub : subBuildings)
        if (sub) sub->Init();
    SetupBoard();
    if (BuildingInfoBoard* board = buildingInfo.Get()) board->SetActive(false);
    timeElapsed = 0.0f;
    isWhiteToBlack = true;
    // A restarted cycle has not announced its middle yet.
    isChangeNoti = false;

    // The old robots must be stopped before the list is cleared, because it holds the references
    // needed to reach them.
    for (const auto& old : scvList)
        if (SCVAction* scv = old.Get()) scv->Stop(true);
    scvList.clear();
    const std::vector<RobotInfo> robots = info->robotList ? *info->robotList : std::vector<RobotInfo>{};
    for (size_t i = 0; i < robots.size(); ++i) {
        // A slot that is empty or whose robot cannot be made still gets an entry. Saved types
        // Magic, None, Rare give three entries with the second one empty, and robot 2 stays at
        // index 2.
        SCVAction* scv = nullptr;
        if (robots[i].robotType != eItemType::IT_None) scv = MakeRobot(robots[i], static_cast<int32_t>(i));
        scvList.emplace_back(scv);
    }
    AddPreviewRobots();
    // Starts the saved robots after all of them exist. The preview robots were already started
    // inside AddPreviewRobots.
    for (size_t i = 0; i < scvList.size() && i < robots.size(); ++i)
        if (SCVAction* scv = scvList[i].Get()) StartRobot(scv, robots[i].resourceType);

    const size_t slots = info->buildings ? info->buildings->size() : 0;
    for (size_t i = 0; i < buildingBtns.size(); ++i) {
        BuildButton* btn = buildingBtns[i].Get();
        if (!btn) continue;
        btn->InitObject();
        // A button beyond the saved buildings gets -1, which matches no real building. The index
        // is set before the redraw so that the button shows its new building.
        btn->buildingIdx = i < slots ? (*info->buildings)[i].buildingIdx : -1;
        btn->OnSyncConstructing();
    }
    // Must come before Tick, which reads the construction fields this call fills.
    OnSyncQuickBtn();
    Tick();
}

void BuildController::SetLock() {
    // Hiding the objects alone would not last: OnSyncQuickBtn shows the quick-build button for a
    // running construction unless this flag is set.
    isLock = true;
    if (buildingBtnObj) buildingBtnObj->SetActive(false);
    if (quickBuildObj) quickBuildObj->SetActive(false);
}

void BuildController::SetupBoard() {
    BuildingInfoBoard* board = buildingInfo.Get();
    if (!board) return;
    // The board keeps the callback, so it captures a checked reference rather than a bare this,
    // which could dangle once the controller is gone.
    const engine::Ref<BuildController> self(this);
    board->InitBoard([self] {
        if (!self) return;
        if (BuildingBase* main = self->mainBuilding.Get())
            if (main->timeObj) main->timeObj->SetActive(false);
    });
}

// Makes and fills a robot but does not move it; StartRobot has to follow. Null comes back when the
// table row, the layer, the spawn points, the object or its SCVAction is missing, and callers then
// leave the slot without a robot.
SCVAction* BuildController::MakeRobot(const RobotInfo& robot, int32_t position) {
    const cRobot_Attribute* row = RobotRow(robot.robotType);
    if (!row) {
        engine::Debug::LogWarning(
            engine::Format("Robot_Attribute has no row for {0}: robot slot {1} gets no robot",
                           engine::EnumName(robot.robotType), robot.slotIdx));
        return nullptr;
    }
    engine::Transform* layer = robotPos.Get();
    BuildingBase* main = mainBuilding.Get();
    if (!layer || !main || main->posList.empty()) return nullptr;
    // Positions wrap around the spawn points: with 3 points, position 5 uses index 2. The empty
    // list was ruled out above, so the remainder never divides by zero.
    const auto& spawn = main->posList[static_cast<size_t>(position) % main->posList.size()];
    // A spawn point that no longer exists is replaced by the position of the robot layer.
    const engine::Vector3 at = spawn ? spawn->position() : layer->position();
    ObjectPoolReturn* made = GameManager::Instance()->MakeObject(engine::EnumName(robot.robotType), layer, at,
                                                                 engine::Quaternion(), engine::Space::World,
                                                                 0.0f, nullptr, false, LoadType::UIPrefab);
    if (!made) return nullptr;
    // Exactly at the spawn point, even when it is the world origin.
    made->transform()->SetPosition(at);
    SCVAction* scv = made->GetComponent<SCVAction>();
    if (!scv) {
        engine::Debug::LogWarning("robot object " + engine::EnumName(robot.robotType) + " has no SCVAction");
        return nullptr;
    }
    scv->InitRobot(robot, *row);
    return scv;
}

void BuildController::StartRobot(SCVAction* scv, CollectType ore) {
    // Target ore, home, layer and callbacks are all set before StartMove, since a moving robot
    // depends on them to find its way.
    scv->targetType = ore;
    scv->SetHome(mainBuilding.Get());
    scv->mainTrans = robotPos;
    const engine::Ref<BuildController> self(this);
    // Robots may outlive the controller, so both callbacks check their reference and answer null
    // once it is gone.
    scv->SetCB(
        [self](CollectType t, SCVAction* robot) -> SpaceResourcesBase* {
            return self ? self->GetCollectPossible(t, robot) : nullptr;
        },
        [self](engine::Vector3 worldPos) -> engine::Transform* {
            return self ? self->GetHomeTransform(worldPos) : nullptr;
        });
    scv->StartMove(true, true);
}

void BuildController::AddPreviewRobots() {
    const GameManager* gm = GameManager::Instance();
    // Preview robots appear only while the opening tutorial applies and the mining chapter is not
    // yet cleared.
    if (!gm->IsPlayTutorial(eTutorialType::TT_OpenSpaceMining) || IsMiningChapterCleared()) return;
    for (int32_t i = 0; i < kPreviewRobotCount; ++i) {
        RobotInfo robot;
        robot.slotIdx = kPreviewSlotIdx;
        // The upper bound is exclusive and must match the length of kPreviewTypes. A larger one
        // would read past the array.
        robot.robotType = kPreviewTypes[engine::Random::Cosmetic().Range(0, 5)];
        robot.resourceType = CollectType::Tin;
        if (SCVAction* scv = MakeRobot(robot, i)) {
            StartRobot(scv, CollectType::Tin);
            // Kept out of scvList, where extra entries would break the match between index and
            // saved slot.
            dummyScvList.emplace_back(scv);
        }
    }
}

void BuildController::RemoveTutoBeforeRobot() {
    for (const auto& dummy : dummyScvList)
        if (SCVAction* scv = dummy.Get()) scv->Stop(true);
    dummyScvList.clear();
}

// ---- Robot callbacks ------------------------------------------------------------------------------------

SpaceResourcesBase* BuildController::GetCollectPossible(CollectType t, SCVAction* scv) {
    // An ore type other than these three leaves source null, and the robot gets no node.
    const std::vector<engine::Ref<SpaceResourcesBase>>* source = nullptr;
    if (t == CollectType::Tin) source = &tins;
    if (t == CollectType::Tungsten) source = &tungstens;
    if (t == CollectType::Helium_3) source = &helium_3s;
    if (!source) return nullptr;
    // Collects the nodes that still exist. The raw pointers are used for this one choice and not
    // stored here.
    std::vector<SpaceResourcesBase*> nodes;
    for (const auto& node : *source)
        if (node) nodes.push_back(node.Get());
    if (nodes.empty()) return nullptr;
    const engine::Vector3 from = scv ? scv->transform()->position() : engine::Vector3();
    // Measures to the node's collecting point if it has one, otherwise to the node itself.
    auto distance = [&](const SpaceResourcesBase* node) {
        const engine::Transform* end = node->collectEndPos.Get();
        return Distance2D(end ? end->position() : node->transform()->position(), from);
    };
    // Fewest waiting robots come first, then the shorter distance; full ties keep their list
    // order. A with 1 waiting at distance 2, B with 0 at 9 and C with 0 at 5 sort as C, B, A.
    std::stable_sort(nodes.begin(), nodes.end(),
                     [&](const SpaceResourcesBase* a, const SpaceResourcesBase* b) {
                         if (a->GetWaitCount() != b->GetWaitCount())
                             return a->GetWaitCount() < b->GetWaitCount();
                         return distance(a) < distance(b);
                     });
    SpaceResourcesBase* first = nodes.front();
    const SpaceResourcesBase* own = scv ? scv->target.Get() : nullptr;
    // Takes the first node that is neither the robot's present target nor being mined. In the
    // order C, B, A with C in use that is B. If no node qualifies the front one is returned, so
    // the robot still has a place to queue.
    for (SpaceResourcesBase* node : nodes)
        if (node != own && !node->IsMining()) return node;
    return first;
}

engine::Transform* BuildController::GetHomeTransform(engine::Vector3 worldPos) {
    BuildingBase* main = mainBuilding.Get();
    if (!main) return nullptr;
    // This is a reference to the building's own list, so the pruning and sorting below change it
    // in place. MakeRobot then picks its spawn points in the new order.
    auto& points = main->posList;
    // Has to run before the sort, whose comparison reads each point's position without checking
    // it.
    std::erase_if(points, [](const engine::Ref<engine::Transform>& p) { return !p; });
    if (points.empty()) return nullptr;
    std::stable_sort(points.begin(), points.end(), [&](const auto& a, const auto& b) {
        return Distance2D(a->position(), worldPos) < Distance2D(b->position(), worldPos);
    });
    return points.front().Get();
}

// ---- Robot hooks ----------------------------------------------------------------------------------------

void BuildController::OnChangeResourceRatio() {
    const SpaceBuildInfo* info = mining_screen::BuildInfo();
    const size_t count = info && info->robotList ? info->robotList->size() : 0;
    // Stops at the shorter list, since the saved slots may have changed in number after scvList
    // was built.
    for (size_t i = 0; i < scvList.size() && i < count; ++i)
        if (SCVAction* scv = scvList[i].Get()) scv->SetRatio();
}

void BuildController::OnChangeRobotResource() {
    const SpaceBuildInfo* info = mining_screen::BuildInfo();
    if (!info || !info->robotList) return;
    const std::vector<RobotInfo>& robots = *info->robotList;
    for (size_t i = 0; i < scvList.size() && i < robots.size(); ++i) {
        SCVAction* scv = scvList[i].Get();
        if (!scv) continue;
        // The robot halts but keeps its object, which is then filled and started again from the
        // saved slot. If its type has no table row it stays halted.
        scv->Stop(false);
        if (const cRobot_Attribute* row = RobotRow(robots[i].robotType)) {
            scv->InitRobot(robots[i], *row);
            StartRobot(scv, robots[i].resourceType);
        }
    }
}

void BuildController::OnSyncRobot(const cRandomReward& data) {
    // The board is told first, even when there is no robot list to compare.
    if (BuildingInfoBoard* board = buildingInfo.Get()) board->OnSyncRobot(&data);
    const SpaceBuildInfo* info = mining_screen::BuildInfo();
    if (!info || !info->robotList) return;
    const std::vector<RobotInfo> robots = *info->robotList;
    // Each slot falls into one of three cases: now empty, the same robot as before, or a different
    // robot.
    for (size_t i = 0; i < robots.size() && i < scvList.size(); ++i) {
        const RobotInfo& slot = robots[i];
        SCVAction* scv = scvList[i].Get();
        if (slot.robotType == eItemType::IT_None) {
            if (scv) scv->Stop(true);
            // The entry is emptied, not erased, because erasing would shift the later robots to
            // wrong slots.
            scvList[i] = engine::Ref<SCVAction>();
            continue;
        }
        const cRobot_Attribute* row = RobotRow(slot.robotType);
        bool remembered = false;
        engine::Vector3 oldPos;
        if (scv && scv->ExistData() && scv->IsSameBot(slot)) {
            // A robot already working on the right ore is left alone, so its trip is not
            // interrupted.
            if (scv->targetType == slot.resourceType) continue;
            // The same robot on another ore keeps its object.
            scv->Stop(false);
            if (!row) continue;
            scv->InitRobot(slot, *row);
            StartRobot(scv, slot.resourceType);
            continue;
        }
        if (scv) {
            // A robot of another type starts where the old one stood.
            oldPos = scv->transform()->localPosition();
            remembered = true;
            scv->Stop(true);
            scvList[i] = engine::Ref<SCVAction>();
        }
        SCVAction* made = MakeRobot(slot, static_cast<int32_t>(i));
        if (!made) continue;
        // Replaces the spawn point chosen by MakeRobot, and does so before StartRobot sends the
        // robot off.
        if (remembered) made->transform()->SetLocalPosition(oldPos);
        scvList[i] = engine::Ref<SCVAction>(made);
        StartRobot(made, slot.resourceType);
    }
}

void BuildController::OnChangeDayAndNight() {
    for (const auto& entry : scvList)
        if (SCVAction* scv = entry.Get()) scv->OnChangeDayAndNight();
    // Preview robots live in their own list, so they need a separate pass to follow the change.
    for (const auto& entry : dummyScvList)
        if (SCVAction* scv = entry.Get()) scv->OnChangeDayAndNight();
}

// ---- Currency ------------------------------------------------------------------------------------------

void BuildController::OnUpdateSpaceResources(engine::Ref<engine::Transform> trans,
                                             const cItem_Attribute& attr, const cRandomReward& reward) {
    engine::Transform* at = trans.Get();
    // The floating effect belongs to dollars alone and needs a place to appear. The board is
    // updated at the end for any resource.
    if (at && attr.ItemType == eItemType::IT_Dollar && attr.ItemUseType == eItemUseType::IUT_Finance) {
        if (ObjectPoolReturn* made =
                GameManager::Instance()->MakeObject("TakeSpaceResource_Effect", at, engine::Space::Self,
                                                    kTakeEffectTime, nullptr, true, LoadType::UIPrefab)) {
            engine::Vector3 p = made->transform()->localPosition();
            const float mainZ = mainBuilding ? mainBuilding->transform()->localPosition().z : 0.0f;
            // The effect is a child of the target, so the target's own z is taken off. With the
            // main building at 0 and the target at 5 this gives -15, which together with the
            // target's 5 comes to -10.
            p.z = mainZ - at->localPosition().z - 10.0f;
            made->transform()->SetLocalPosition(p);
            if (auto* effect = made->GetComponent<TakeGold_Effect>()) {
                // The cast drops the fraction, so a reward of 12.9 is shown as 12.
                effect->Init("Dollar_icon",
                             NuvLocalization::Format("ui_lobby", 5, static_cast<int64_t>(reward.ItemValue)));
                effect->Play();
            }
        }
    }
    if (BuildingInfoBoard* board = buildingInfo.Get()) board->OnUpdateSpaceResources();
}

// ---- Constructions --------------------------------------------------------------------------------------

BuildButton* BuildController::FindButton(int32_t buildingIdx) const {
    // Buttons without a building carry -1, so a search for -1 could return one of them.
    // OnClickQuickBuild rules out negative indices before it searches.
    for (const auto& btn : buildingBtns)
        if (btn && btn->buildingIdx == buildingIdx) return btn.Get();
    return nullptr;
}

void BuildController::SyncButton(int32_t buildingIdx) {
    if (BuildButton* btn = FindButton(buildingIdx)) btn->OnSyncConstructing();
}

void BuildController::OnSyncQuickBtn() {
    // Cleared first, so that a return further down leaves no finished construction behind for Tick
    // or OnClickQuickBuild.
    constructingBuilding = -1;
    constructingNextLvData = nullptr;
    constructingAttr = nullptr;
    if (quickBuildObj) quickBuildObj->SetActive(false);
    SpaceBuildInfo* info = mining_screen::BuildInfo();
    if (!info) return;
    const BuildingInfo* found = nullptr;
    // The command center takes precedence; otherwise the first constructing building in list order
    // is chosen. One construction at a time is tracked here.
    if (info->commandCenter && info->commandCenter->state == BuildState::Constructing)
        found = &*info->commandCenter;
    else if (info->buildings)
        for (const BuildingInfo& b : *info->buildings)
            if (b.state == BuildState::Constructing) {
                found = &b;
                break;
            }
    if (!found) return;
    // A locked base keeps its quick-build button hidden.
    if (quickBuildObj && !isLock) quickBuildObj->SetActive(true);
    constructingBuilding = found->buildingIdx;
    // The data of the level being built holds the construction time: a building at level 2 needs
    // the row for level 3. Tick does nothing while this is null.
    constructingNextLvData = mining_screen::FindLv(found->eBtype, found->lv + 1);
    constructingAttr = mining_screen::FindAttr(found->eBtype);
}

void BuildController::Tick() {
    // The main building's timer is refreshed only while the board is open.
    if (BuildingInfoBoard* board = buildingInfo.Get())
        if (board->IsActive())
            if (BuildingBase* main = mainBuilding.Get()) main->OnUpdateTimer();
    if (constructingBuilding < 0 || !constructingNextLvData) return;
    SpaceBuildInfo* info = mining_screen::BuildInfo();
    BuildingInfo* b = info ? info->FindBuilding(constructingBuilding) : nullptr;
    if (!b) return;
    // The result is displayed as the time left, whatever the method's name suggests.
    const double remaining = b->GetElapsedTimeSec(constructingNextLvData->BuildingConstructionTime);
    // The query above may have completed the construction, whose broadcast already redrew the button.
    if (constructingBuilding < 0) return;
    if (quickTimeLb) quickTimeLb->SetText(GameManager::Instance()->TimeToString_Build(remaining));
    if (quickBuildImg && constructingAttr) quickBuildImg->spriteName = constructingAttr->BuildingImage;
}

void BuildController::OnUpdateGameContentsTimer() {
    Tick();
}

void BuildController::OnStartConstructing(BuildingInfo& info) {
    // The command center is drawn by its own building object; the others are drawn by the button
    // that holds their index.
    if (info.buildingIdx == kCommandCenterIdx) {
        if (BuildingBase* main = mainBuilding.Get()) main->Init();
    } else {
        SyncButton(info.buildingIdx);
    }
    OnSyncQuickBtn();
    Tick();
}

void BuildController::OnSyncDemolition(BuildingInfo& info) {
    SyncButton(info.buildingIdx);
}

void BuildController::OnFinishConstructing(BuildingInfo& info) {
    PopupManager* popups = PopupManager::Instance();
    // During a tutorial the buildings, effects and construction state below are still updated, but
    // no result popup opens and no open popup is removed.
    const bool noTutorial = StoryBoard::tutoType == eTutorialType::TT_None;
    if (info.buildingIdx == kCommandCenterIdx) {
        BuildingBase* main = mainBuilding.Get();
        if (main) main->Init();
        // Sets the board up again for the new command center level.
        SetupBoard();
        if (noTutorial) {
            // Looks for the first building type that opens at exactly the level just reached. If
            // that level is 3, a row with BuildingOpenLevel 3 matches and one with 2 does not.
            const cBuilding_Attribute* opened = nullptr;
            if (const TableManager* tables = TableManager::Instance())
                for (const auto& row : tables->MiningBuilding_DataTable.Building_Attribute)
                    if (row.BuildingOpenLevel == info.lv) {
                        opened = &row;
                        break;
                    }
            // Clears the screen down to the lobby, so the result is not stacked on older popups.
            popups->RemoveAllPopupWithOutSavePopup({ePopupType::Lobby});
            // A newly opened building is announced in place of the level-up result, so one of the
            // two popups is shown, not both.
            if (opened) {
                auto* popup = popups->MakePopup<PopupBuildingOpen>(ePopupType::BuildingOpen, false, true,
                                                                   ::PopupState::None);
                if (popup) {
                    popup->InitBuildingOpen(*opened);
                    const GameManager* gm = GameManager::Instance();
                    eTutorialType tutorial = eTutorialType::TT_None;
                    if (opened->BuildingType == eBuildingType::BT_TinCenter &&
                        gm->IsPlayTutorial(eTutorialType::TT_OpenTinCenter))
                        tutorial = eTutorialType::TT_OpenTinCenter;
                    if (opened->BuildingType == eBuildingType::BT_TungstenCenter &&
                        gm->IsPlayTutorial(eTutorialType::TT_OpenTungCenter))
                        tutorial = eTutorialType::TT_OpenTungCenter;
                    // The tutorial waits for the popup to close, so the announcement can be read
                    // first.
                    if (tutorial != eTutorialType::TT_None) {
                        const engine::Ref<BuildController> self(this);
                        popup->SetCloseCallback([self, tutorial] {
                            // The reference guards only the step that needs the controller; the
                            // lobby move and the tutorial go ahead without it.
                            if (self)
                                if (BuildingInfoBoard* board = self->buildingInfo.Get()) board->CloseBoard();
                            if (auto* lobby = PopupManager::Instance()->Get<PopupLobby>(ePopupType::Lobby))
                                lobby->OnMoveETC_Contents();
                            if (StoryBoard* story = StoryBoard::Instance())
                                story->StartStoryBoard(eStoryBoardType::Tutorial, tutorial);
                        });
                    }
                }
            } else if (auto* result = popups->MakePopup<PopupBuildingLevelUpResult>(
                           ePopupType::BuildingLevelUpResult, false, true, ::PopupState::None)) {
                result->InitLevelUp(info);
            }
        }
        // The new command center level may have opened some of these, so they are all drawn again.
        for (const auto& sub : subBuildings)
            if (sub) sub->Init();
        PlayCompleteEffect("Effect_CommandCenter_Build_complete", main ? main->transform() : nullptr);
    } else {
        // Looked up once, for both the redraw and the place of the effect. Without a button the
        // effect is left out.
        BuildButton* btn = FindButton(info.buildingIdx);
        if (btn) btn->OnSyncConstructing();
        PlayCompleteEffect("Effect_Build_complete", btn ? btn->transform() : nullptr);
        // Among these buildings only the robot center requires the board to be set up again.
        if (info.eBtype == eBuildingType::BT_RobotCenter) SetupBoard();
        if (noTutorial) {
            popups->RemoveAllPopupWithOutSavePopup({ePopupType::Lobby});
            if (auto* result = popups->MakePopup<PopupBuildingLevelUpResult>(
                    ePopupType::BuildingLevelUpResult, false, true, ::PopupState::None))
                result->InitLevelUp(info);
        }
    }
    // The construction just finished no longer counts, so this hides the quick-build button or
    // moves it on to another one.
    OnSyncQuickBtn();
    Tick();
}

void BuildController::OnSuccessShowAD(eAdsType callState) {
    if (BuildingInfoBoard* board = buildingInfo.Get()) board->OnSuccessShowAD(callState);
}

// ---- Taps -----------------------------------------------------------------------------------------------

void BuildController::OnClickBuilding(int32_t which) {
    BuildingInfoBoard* board = buildingInfo.Get();
    // In the opening tutorial a tap on any building opens the board, without asking whether the
    // main building is open.
    if (StoryBoard::tutoType == eTutorialType::TT_OpenSpaceMining) {
        if (board) board->OpenBoard();
        Tick();
        return;
    }
    // These two tutorials guide the player through the building buttons, so taps on the buildings
    // themselves are ignored.
    if (TinOrTungTutorialRuns()) return;
    // A negative value stands for the main building, while 0 and up index subBuildings. Handling
    // it first also keeps the cast below from turning it into a huge index.
    if (which < 0) {
        BuildingBase* main = mainBuilding.Get();
        if (main && main->IsOpen()) {
            if (board) board->OpenBoard();
            Tick();
        }
        return;
    }
    if (static_cast<size_t>(which) >= subBuildings.size()) return;
    const BuildingBase* sub = subBuildings[static_cast<size_t>(which)].Get();
    // An open sub building has nothing to report. A closed one shows a notice with the level at
    // which it opens.
    if (!sub || sub->IsOpen()) return;
    mining_screen::Notice(sub->eBType == eBuildingType::BT_Helium3Center ? 449 : 448, sub->OpenLv());
}

void BuildController::OnClickBuildingInfo(int32_t btnIndex) {
    BuildingBase* main = mainBuilding.Get();
    if (!main || !main->IsOpen()) return;
    PopupManager* popups = PopupManager::Instance();
    // Whichever button was tapped, the tutorial leads to the construction popup of the first one.
    if (TinOrTungTutorialRuns()) {
        if (buildingBtns.empty() || !buildingBtns.front()) return;
        if (auto* popup = popups->MakePopup<PopupBuildingConstruction>(ePopupType::BuildingConstruction,
                                                                       false, true, ::PopupState::None))
            popup->InitConstruction(buildingBtns.front()->buildingIdx, true);
        return;
    }
    if (btnIndex < 0 || static_cast<size_t>(btnIndex) >= buildingBtns.size()) return;
    BuildButton* btn = buildingBtns[static_cast<size_t>(btnIndex)].Get();
    if (!btn) return;
    // An occupied place leads to the level-up popup, an empty one to the construction popup below.
    if (!btn->IsEmpty()) {
        BuildingInfo* b = btn->Building();
        if (!b) return;
        if (auto* popup = popups->MakePopup<PopupBuildingLevelUp>(ePopupType::BuildingLevelUp, false, true,
                                                                  ::PopupState::None))
            popup->InitBuildingUpgrade(*b);
        return;
    }
    if (auto* popup = popups->MakePopup<PopupBuildingConstruction>(ePopupType::BuildingConstruction, false,
                                                                   true, ::PopupState::None))
        popup->InitConstruction(btn->buildingIdx, true);
}

void BuildController::OnClickQuickBuild() {
    // With no construction running the index is -1, which would otherwise match a button without a
    // building.
    if (constructingBuilding < 0) return;
    engine::Transform* target = nullptr;
    if (constructingBuilding == kCommandCenterIdx) {
        if (BuildingBase* main = mainBuilding.Get()) target = main->transform();
    } else if (BuildButton* btn = FindButton(constructingBuilding)) {
        target = btn->transform();
    }
    if (target) OnClickQuickTarget(target);
}

void BuildController::OnClickQuickTarget(engine::Transform* target) {
    // The earlier hide timer must be stopped, or it would hide the pointer too soon after a second
    // tap.
    if (coTouch) StopCoroutine(coTouch);
    // The pointer is made once and then reused, moving from target to target; its reference
    // becomes empty if the object is destroyed, and a new one is made.
    if (!touchEffect) {
        if (ObjectPoolReturn* made = GameManager::Instance()->MakeObject(
                "TouchObject", target, engine::Space::Self, 0.0f, nullptr, false, LoadType::UIPrefab))
            touchEffect = engine::Ref<engine::GameObject>(made->gameObject());
    }
    engine::GameObject* pointer = touchEffect.Get();
    if (!pointer) return;
    pointer->SetActive(true);
    // Keeps the local values while changing the parent, so rotation and place are then set afresh
    // relative to the new target.
    pointer->transform()->SetParent(target, false);
    pointer->transform()->SetLocalEulerAngles(engine::Vector3(0.0f, 180.0f, 0.0f));
    // The pointer's own depth is carried through, so that only x and y are changed.
    const float depth = pointer->transform()->localPosition().z;
    pointer->transform()->SetLocalPosition(engine::Vector3(0.0f, kPointerY, depth));
    if (auto* tween = pointer->GetComponent<engine::ui::TweenPosition>()) {
        // The drop runs from y 60 to y 40. A reused tween stands at its end, so it must be reset
        // before it can play again.
        tween->from = engine::Vector3(0.0f, kPointerY + kPointerDrop, depth);
        tween->to = engine::Vector3(0.0f, kPointerY, depth);
        tween->ResetToBeginning();
        tween->PlayForward();
    }
    coTouch = StartCoroutine(TouchRoutine(engine::Ref<BuildController>(this)));
}

// Takes a reference because the controller may be gone when the wait ends; the pointer is then
// left alone.
engine::Routine BuildController::TouchRoutine(engine::Ref<BuildController> self) {
    co_await engine::WaitForSeconds(self ? self->quickEffectTime : 0.0f);
    if (self && self->touchEffect) self->touchEffect->SetActive(false);
}

// ---- Day and night
// -----------------------------------------------------------------------------------------

void BuildController::Update() {
    // A duration of 0 or less turns the cycle off and also keeps the division below from dividing
    // by zero.
    if (!isInit || animationDuration <= 0.0f) return;
    // The share of the current half cycle that has passed: 15 s into a duration of 60 gives 0.25,
    // a quarter of the way to the other colour.
    const float p = engine::Mathf::Clamp01(timeElapsed / animationDuration);
    if (engine::ui::Sprite* sprite = bg.Get()) {
        const engine::Color night = GameUtils::GetColor(kNightColor);
        sprite->color = isWhiteToBlack ? engine::Color::Lerp(engine::Color::white(), night, p)
                                       : engine::Color::Lerp(night, engine::Color::white(), p);
    }
    timeElapsed += engine::Time::deltaTime();
    // Announced once per half cycle, in the first frame past the middle. The flag keeps later
    // frames from repeating it.
    if (p > 0.5f && !isChangeNoti) {
        isChangeNoti = true;
        GameManager::Instance()->Notify_OnChangeDayAndNight();
    }
    // Turns the direction around and rearms the announcement. With a duration of 60 the background
    // is at night colour after about 60 s and white again after about 120 s, with announcements
    // near 30 s and 90 s.
    if (timeElapsed >= animationDuration) {
        isWhiteToBlack = !isWhiteToBlack;
        timeElapsed = 0.0f;
        isChangeNoti = false;
    }
}

// ---- Board answers
// ------------------------------------------------------------------------------------------

bool BuildController::IsCommandUpgradePossible() const {
    // The board alone knows the answer; without one it is false, so a caller offers nothing.
    // IsRobotDrawPossible follows the same rule.
    const BuildingInfoBoard* board = buildingInfo.Get();
    return board && board->IsCommandUpgradePossible();
}

bool BuildController::IsRobotDrawPossible() const {
    const BuildingInfoBoard* board = buildingInfo.Get();
    return board && board->IsRobotDrawPossible();
}
