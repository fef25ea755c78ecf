/*
 * Turns one table of event hooks into a component base class whose hooks do nothing until a
 * derived class overrides them. A table row holds a name, a parenthesised parameter list, the
 * matching argument list and a broadcaster kind, so one row can serve both a declaration and a
 * forwarding call. The class expands the table once and uses only the name and the parameters.
 * Registration is shared between Awake and Start through isInit, which stops Start from
 * registering a listener that Awake has already registered. A derived class that replaces
 * OnDestroy has to call the base version to leave the list.
 */
#pragma once
// The event hub's listener base. A listener registers in GameManager's single list when it wakes (or,
// for classes with a wake step of their own, at its first activation) and leaves it when destroyed;
// GameManager's Notify_ broadcasters call one hook on every registered listener.
#include <cstdint>
#include <string>
#include <vector>

#include "data/tables/TableEnums.h"
#include "engine/core/Engine.h"
#include "framework/startup/eLoginType.h"
#include "lobby/LobbyUIState.h"
#include "services/SavedGameMetadata.h"
#include "services/eNuvErrorMsg.h"
#include "services/eSavedGameStatus.h"

namespace DLL_Datatables {
// The hooks take these table rows by const reference, so a forward declaration is enough here. An
// override that reads a field needs the header that defines the row, and one that keeps the data
// longer than the call must copy it.
struct cDropSkill_Attribute;
struct cItem_Attribute;
struct cMonster;
struct cRandomReward;
}  // namespace DLL_Datatables

// Forward declarations keep battle and item headers out of each file that includes this one.
// EnemyBase appears only inside engine::Ref, and the others are passed by reference.
// UpdateRewardData is passed as const; BuildingInfo, CostumeItemData, EquipItemData, PickSkillInfo
// and ResearchPickSkillInfo are not, so an override that writes to such an argument changes the
// object the broadcaster passed in, not a copy.
class BuildingInfo;
class CostumeItemData;
class EnemyBase;
class EquipItemData;
class PickSkillInfo;
class ResearchPickSkillInfo;
class UpdateRewardData;

// Every hook in slot order: X(name, parameters, arguments, broadcaster). The broadcaster kind is Plain
// when GameManager's Notify_<name> only calls the hook on every listener, Own when it is written by hand
// (it acts first, filters, walks differently or carries another name).
#define STARHOLD_GAME_NOTIFICATION_HOOKS(X)                                                                  \
    X(OnUpdateGameContentsTimer, (), (), Plain)                                                              \
    X(OnUpdateStatus, (DLL_Datatables::eAbilityType a), (a), Plain)                                          \
    X(OnUpdate_Exp, (float exp), (exp), Plain)                                                               \
    X(OnUpdate_Gold, (float gold), (gold), Own)                                                              \
    X(OnUpdate_Coin, (float coin), (coin), Own)                                                              \
    X(OnUpdatePickSkill, (PickSkillInfo & pickSkill), (pickSkill), Plain)                                    \
    X(OnUpdateEnemyDeath, (engine::Ref<EnemyBase> enemy), (enemy), Plain)                                    \
    X(OnUpdateEnemyHit, (engine::Ref<EnemyBase> e), (e), Plain)                                              \
    X(OnStopScrollDrag, (), (), Plain)                                                                       \
    X(OnUpdateCharacterHP, (int64_t curHp, int64_t maxHp, float regen), (curHp, maxHp, regen), Plain)        \
    X(OnIngameEnd, (bool isWin), (isWin), Plain)                                                             \
    X(OnSpawnEnemy, (engine::Ref<EnemyBase> mon, int32_t curWave, float curMonCnt, float maxMonCnt),         \
      (mon, curWave, curMonCnt, maxMonCnt), Plain)                                                           \
    X(OnDeathBoss, (), (), Plain)                                                                            \
    X(OnChangeChapter, (int32_t cIdx), (cIdx), Plain)                                                        \
    X(OnChangeCenter, (LobbyUIState destState, bool isSame, int32_t tab, bool isImmediate),                  \
      (destState, isSame, tab, isImmediate), Plain)                                                          \
    X(OnTransferMainCharacter, (), (), Plain)                                                                \
    X(OnChangeIngameCostume, (int32_t slotIdx), (slotIdx), Plain)                                            \
    X(OnAddDropSkill, (engine::Ref<EnemyBase> enemy, const DLL_Datatables::cDropSkill_Attribute& dropSkill), \
      (enemy, dropSkill), Plain)                                                                             \
    X(OnUnLockDropSkill, (), (), Plain)                                                                      \
    X(OnUpdateAutoLobbyPopupCheck, (), (), Plain)                                                            \
    X(OnTakeOffReward, (), (), Plain)                                                                        \
    X(OnTakeFastOffReward, (), (), Plain)                                                                    \
    X(OnUpdateReward, (const UpdateRewardData& updateData), (updateData), Plain)                             \
    X(OnUpdateAttendance, (), (), Plain)                                                                     \
    X(OnUpdateDailyMission, (), (), Plain)                                                                   \
    X(OnUpdateAchievement, (), (), Plain)                                                                    \
    X(OnActiveTimerBox, (), (), Plain)                                                                       \
    X(OnFinishTimerBox, (), (), Plain)                                                                       \
    X(OnTakeTimerBox, (), (), Plain)                                                                         \
    X(OnSelectPreset, (CostumeItemData & cosData), (cosData), Own)                                           \
    X(OnCostumeChangeStart, (CostumeItemData & cosData), (cosData), Plain)                                   \
    X(OnCostumeChangeEnd, (int32_t slotIdx, CostumeItemData & cosData), (slotIdx, cosData), Own)             \
    X(OnCreateDivideEnemy, (const DLL_Datatables::cMonster& item, engine::Vector3 pos), (item, pos), Plain)  \
    X(OnUpdateRevivalList, (engine::Ref<EnemyBase> enemy), (enemy), Plain)                                   \
    X(OnStartRevival, (), (), Plain)                                                                         \
    X(OnCreateWallEnemy,                                                                                     \
      (engine::Ref<EnemyBase> boss, const DLL_Datatables::cMonster& item, engine::Vector3 pos),              \
      (boss, item, pos), Plain)                                                                              \
    X(OnEquipItemChangeStart, (EquipItemData & itemData, engine::Vector3 tweenFrom), (itemData, tweenFrom),  \
      Plain)                                                                                                 \
    X(OnEquipItemChangeEnd, (int32_t changeSlotIdx), (changeSlotIdx), Own)                                   \
    X(OnSyncNewMark, (), (), Plain)                                                                          \
    X(OnSyncAdCount, (), (), Plain)                                                                          \
    X(OnLobbyMoveTo, (LobbyUIState state, int32_t tab), (state, tab), Plain)                                 \
    X(OnSyncShop, (int32_t sIdx), (sIdx), Own)                                                               \
    X(OnNuvAuthErrorMsg, (eNuvErrorMsg error, int32_t sub, const std::string& txt), (error, sub, txt), Own)  \
    X(OnLogInSuccess, (eLoginType loginType, const std::string& userid), (loginType, userid), Own)           \
    X(OnSyncGPGS_SaveData, (eSavedGameStatus status, const SavedGameMetadata& metadata), (status, metadata), \
      Plain)                                                                                                 \
    X(OnSyncGPGS_LoadData, (eSavedGameStatus status, const std::vector<uint8_t>& loadedData),                \
      (status, loadedData), Plain)                                                                           \
    X(OnSyncGPGS_DeleteData, (eSavedGameStatus status), (status), Plain)                                     \
    X(OnSyncLogout, (), (), Plain)                                                                           \
    X(OnSuccessShowAD, (DLL_Datatables::eAdsType callState), (callState), Own)                               \
    X(OnBerserkerMode, (float t), (t), Plain)                                                                \
    X(OnSyncGameCenter_SaveData, (), (), Own)                                                                \
    X(OnSyncGameCenter_LoadData, (const std::string& loadData), (loadData), Own)                             \
    X(OnSyncGameCenter_DeleteData, (), (), Plain)                                                            \
    X(OnSyncTimerInfo, (), (), Plain)                                                                        \
    X(OnDiaDungeonSpawnAnimationEnd, (), (), Plain)                                                          \
    X(OnSyncPickSkillUpgrade, (ResearchPickSkillInfo & upInfo), (upInfo), Own)                               \
    X(OnPossibleRobotOffReward, (), (), Plain)                                                               \
    X(OnUpdateSpaceResources,                                                                                \
      (engine::Ref<engine::Transform> trans, const DLL_Datatables::cItem_Attribute& attr,                    \
       const DLL_Datatables::cRandomReward& reward),                                                         \
      (trans, attr, reward), Plain)                                                                          \
    X(OnStartConstructing, (BuildingInfo & info), (info), Plain)                                             \
    X(OnFinishConstructing, (BuildingInfo & info), (info), Plain)                                            \
    X(OnSyncDemolition, (BuildingInfo & info), (info), Plain)                                                \
    X(OnSyncRobot, (const DLL_Datatables::cRandomReward& data), (data), Plain)                               \
    X(OnChangeRobotResource, (), (), Plain)                                                                  \
    X(OnChangeResourceRatio, (), (), Plain)                                                                  \
    X(OnChangeDayAndNight, (), (), Plain)                                                                    \
    X(OnSyncPass, (DLL_Datatables::eSpacePassType sPT, int32_t stepIdx), (sPT, stepIdx), Plain)              \
    X(ResetMissionPass, (), (), Plain)

// A derived class may replace Awake without calling the base version: isInit then stays false, and
// the base Start registers the object before it runs Init(). If it replaces Start as well, it must
// call the base Start or do both steps itself. In the usual path Awake registers and Init() runs
// later, in Start, so a hook can be called on an object whose Init() has not run yet; overrides
// must not rely on what Init() sets up without checking it.
class GameNotification : public engine::Component {
  public:
    // The object has registered with the hub.
    bool isInit = false;

    // Wake step: registers at once, so a listener made during a broadcast is called in that pass.
    void Awake() override;
    // First-activation step: registers when the wake step did not, then runs Init().
    void Start() override;

    // Registers this object but does not set isInit; Awake and Start set it right after the call.
    // Code that calls this directly before Start, with isInit still false, will see Start register
    // the object again.
    void InitGameNotification();
    // Registers the node passed in, not this object, and leaves that node's isInit as it was. If
    // the flag is still false when the node's own Start runs, Start sends it to the manager once
    // more.
    void AttachGameNotification(GameNotification* node);
    // Removes the node passed in, not this object, and does nothing when no manager exists. The
    // node's isInit is not reset, so a node detached between Awake and Start is not registered
    // again by Start.
    void DetachGameNotification(GameNotification* node);

    // Set-up at the first activation.
    virtual void Init() {}
    // Destruction step: leaves the hub.
    void OnDestroy() override;

// Makes one empty virtual from a row and drops args and kind. The row for OnUpdate_Exp becomes
// "virtual void OnUpdate_Exp (float exp) {}". The parameter list has to keep its own parentheses
// in the table: they supply the function's parentheses, and they stop the commas between
// parameters from splitting the row into extra macro arguments.
#define STARHOLD_GAME_NOTIFICATION_HOOK_(name, params, args, kind) \
    virtual void name params {}
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wunused-parameter"
    // Declares the hooks in table order. The empty bodies never use their named parameters, hence
    // the warning being switched off just for this line. A new row adds a hook here without
    // further edits, but adding or moving rows changes the virtual table layout, so code that uses
    // this class must be rebuilt together. Mark overrides with "override": if a row's parameters
    // change, an unmarked function with the old list would still compile as an unrelated function
    // and no longer be called through the hook.
    STARHOLD_GAME_NOTIFICATION_HOOKS(STARHOLD_GAME_NOTIFICATION_HOOK_)
#pragma GCC diagnostic pop
#undef STARHOLD_GAME_NOTIFICATION_HOOK_
};
