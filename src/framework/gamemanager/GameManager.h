#pragma once
// The central long-lived manager: the save document and the player, the event hub's listener list,
// the app's lifecycle (focus time, back key, pause, resume, quit), the safe area and the input lock.
// Each group of operations lives in its own section and source file:
//   GameManager.cpp          set-up, per-frame update, back key, safe area, input lock, play time
//   GameManagerLifecycle.cpp pause, resume and quit
//   GameManagerNotify.cpp    the event hub's broadcasters
//   GameManagerStore.cpp     the key-value helpers, the per-player keys and the save document
//   GameManagerServices.cpp  the operations of the neighbouring subsystems that the lifecycle calls
//   GameManagerResources.cpp the resource catalogue, its caches and the resource helpers
//   GameManagerPool.cpp      pooled and unpooled creation of objects from the catalogue
//   GameManagerReward.cpp    rewards, costs and currencies, the gold boost and the save scope
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "data/records/Fwd.h"
#include "data/save/Fwd.h"
#include "data/tables/TableEnums.h"
#include "data/tables/containers/cEquipment_DataTable.h"
#include "data/tables/containers/cReward_DataTable.h"
#include "data/tables/containers/cRobot_DataTable.h"
#include "data/tables/containers/cSkill_DataTable.h"
#include "engine/core/Engine.h"
#include "engine/values/DateTime.h"
#include "engine/values/Enum.h"
#include "framework/gamemanager/GameNotification.h"
#include "framework/gamemanager/GoldPackageType.h"
#include "framework/gamemanager/RewardTakePlace.h"
#include "framework/gamemanager/SettingOption.h"
#include "framework/gamemanager/SingletonManager.h"
#include "framework/helpers/voidDelegate.h"
#include "framework/pooling/ObjectPathData.h"
#include "framework/pooling/ObjectPoolReturn.h"
#include "framework/startup/PlayerData.h"
#include "mining/CollectType.h"

class LoadingPrefab;
class UpdateRewardData;
namespace DLL_Datatables {
struct cPickSkill_Attribute;
struct cNormalCashPackage_Shop;
struct cPass_Shop;
struct cChargeReward_Chapter;
}  // namespace DLL_Datatables

// The contents timer's countdown kinds.
#define TimerType_LIST(X) X(None, 0) X(Count, 1)
STARHOLD_ENUM(TimerType, TimerType_LIST)

class GameManager : public SingletonManager<GameManager> {
  public:
    // ---- Singleton and lifecycle ---------------------------------------------------------------

    // The full-screen input lock, made on first use.
    engine::Ref<engine::GameObject> screenLockPanel;
    // The event hub's listeners in registration order; duplicates are not prevented.
    std::vector<engine::Ref<GameNotification>> gameNotificationList;
    // The safe-area offsets are computed; only topOffset ever is, the others stay 0.
    static inline bool bSetSafeArea = false;
    static inline float leftOffset = 0.0f;
    static inline float rightOffset = 0.0f;
    static inline float topOffset = 0.0f;
    static inline float bottomOffset = 0.0f;
    // The first-day play-time routine while it runs, and what it has counted since its last flush.
    engine::RoutineHandle appTimer;
    float appPlayTime = 0.0f;
    bool isGamePause = false;
    static constexpr const char* SessionSecondsPrefsKey = "SessionTimeSeconds";
    static constexpr const char* SessionMinutesPrefsKey = "SessionTimeMinutes";
    // Focused time not yet counted as a minute.
    float _sessionTime = 0.0f;
    std::shared_ptr<PlayerData> player = std::make_shared<PlayerData>();
    // The save document; none until loaded.
    std::shared_ptr<EnterLobbyData> enterLobby;
    // The lobby may not be entered: a load, a restart or a cloud operation is pending, or the clock was
    // found turned back.
    bool isEnterLobbyLock = true;
    DLL_Datatables::eDungeonGroupType lastPlayDungeon{};
    // A battle scene is running.
    bool isIngame = false;

    void InitManager() override;
    void Update() override;
    void OnApplicationFocus(bool focus) override;
    void OnApplicationPause(bool pause) override;
    void OnApplicationQuit() override;

    void ActiveScreenLock(bool active);
    bool IsScreenLock() const;
    // The offset of a screen anchor's side, by the side's name ("Left", "TopRight", ...).
    engine::Vector2 GetSafeAreaOffset(std::string_view side);
    bool IsConnectNetwork() const;
    void ExitGame();

    void StartAppTimer();
    void StopAppTimer();
    void SaveTotalPlayTime();
    int32_t GetDayTotalPlayTime() const;

    // Whether the back key must be swallowed by the current popup (opens the exit question over the
    // lobby).
    bool IsEscapeLockPopupActive();

    // ---- Local save store ----------------------------------------------------------------------

    // "myGameData_{0}_{1}" of the name and the player's token; empty without a player record.
    std::string ConvertKey(std::string_view key) const;
    void SaveString(std::string_view key, std::string_view data, bool isConvert);
    void SaveInt(std::string_view key, int32_t data, bool isConvert);
    std::string LoadString(std::string_view key, std::string_view initializeStr, bool isConvert) const;
    int32_t LoadInt(std::string_view key, int32_t initializeInt, bool isConvert) const;
    void DeleteString(std::string_view key, bool isConvert);
    void DeleteInt(std::string_view key, bool isConvert);
    void DeleteDateTime(std::string_view key, bool isConvert);
    void SaveDateTime(std::string_view key, const engine::DateTime& data, bool isConvert);
    // The minimum date when the key is absent or does not parse.
    engine::DateTime LoadDateTime(std::string_view key, bool isConvert) const;
    // Writes the save document and commits the store, so no saved progress lives only in memory; held
    // while a save scope is open.
    void SaveEnterLobby();
    // Commits the store. The first failed commit of a run shows the player a notice (text "ui_lobby"
    // StoreFailedNoticeKey); the store logs each failure's reason and keeps the changes pending.
    bool CommitStore();
    static constexpr int32_t StoreFailedNoticeKey = 640;
    // The player has been told this run that the store cannot be written.
    bool storeFailureShown = false;
    // Writes "True" or "False" under the plain key.
    void SetSettingBoolValue(const std::string& keyName, bool value);
    // The option's stored volume; an absent one is first written with the default.
    float GetSettingFloatValue(SettingOption type, float defaultVal);
    void SetSettingFloatValue(SettingOption type, float value);
    // Writes "TRUE" when absent.
    bool IsPushNoticeOn();
    void InitPlayerData(const std::string& token);
    // Keeps the stored document text or replaces it by a new player's. A text that is replaced, or read
    // with problems (each logged as a warning naming the member), is first kept as the newest backup.
    void InitLobbyData(const std::string& data);
    // A new player's document.
    void FirstInit();
    // The debounced save of the gold-ability level-ups: one mission event and one save once waitT
    // seconds of unscaled time have passed since it started.
    engine::Routine WaitSaveEnterLobby(float waitT);
    void StartWaitSaveEnterLobby(float waitT);
    // Stops a pending debounced save; its gathered levels wait for the next one.
    void StopSaveEnterLobby();

    static constexpr const char* EnterLobbyKey = "enterLobby";
    // The newest backup of a stored document; older ones under the same entry name + "_1" .. "_3".
    static constexpr const char* EnterLobbyBackupKey = "enterLobby_backup";
    // Distinct backups kept, so that a second bad start cannot push out the one with the real progress.
    static constexpr int32_t EnterLobbyBackupCount = 4;
    // Gold-ability levels gathered for the next debounced save.
    int32_t goldAbilityPlusLv = 0;
    engine::RoutineHandle saveEnterLobbyCo;

    // ---- Save scope (GameManagerReward.cpp) -------------------------------------------------------

    // While one lives, document saves are held; the outermost one runs a single save at its end when
    // any was asked for. An operation that takes a payment and gives something opens one, so no save
    // can store the one without the other. Broadcasts and popups are not held.
    class SaveScope {
      public:
        SaveScope();
        ~SaveScope();
        SaveScope(const SaveScope&) = delete;
        SaveScope& operator=(const SaveScope&) = delete;

      private:
        engine::Ref<GameManager> owner_;
    };
    bool IsInSaveScope() const { return saveScopeDepth_ > 0; }

    // ---- Rewards, costs and currencies (GameManagerReward.cpp) ------------------------------------

    // Credits every row (costs are negative rows), broadcasts per use type, saves, and with
    // isShowPopup opens the reward popup with the positive rows.
    void OnSyncReward(bool isShowPopup, RewardTakePlace takePlace,
                      const std::vector<DLL_Datatables::cRandomReward>& rows);
    void OnSyncReward(bool isShowPopup, RewardTakePlace takePlace,
                      const std::vector<DLL_Datatables::cRandomFixReward>& rows);
    // Credits one item into its store; no broadcast, no save.
    void AddRewardData(DLL_Datatables::eItemUseType iUT, DLL_Datatables::eItemType iT, float val,
                       bool ignoreMax);
    // Adds to the currency without floor or ceiling, saturating at the 64-bit range; FT_None nothing.
    void AddFinanceData(DLL_Datatables::eFinanceType fT, int64_t amount);
    static DLL_Datatables::eFinanceType ConvertItemToFinance(DLL_Datatables::eItemType iT);
    static DLL_Datatables::eItemType ConvertFinanceToItem(DLL_Datatables::eFinanceType fT);
    static CollectType GetItemTypeToCollectType(DLL_Datatables::eItemType iT);
    static DLL_Datatables::eItemType GetCollectTypeToItemType(CollectType cT);
    // Held at least v1; on a shortage with isNeedPopup the item's shortage flow starts. Never spends.
    bool CheckEnoughCost(DLL_Datatables::eItemType type, int32_t v1, bool isNeedPopup);
    bool CheckEnoughCost(int32_t type, int32_t v1) {
        return CheckEnoughCost(static_cast<DLL_Datatables::eItemType>(type), v1, true);
    }
    // 0 for types without a store.
    int64_t GetHaveCount(DLL_Datatables::eItemType type) const;
    bool IsApplyGoldBoost(RewardTakePlace tP) const;
    // AFT_Goldx2 when held, else AFT_SpecialGoldx2 when held, else AFT_None.
    DLL_Datatables::eActiveFunctionType GetGoldBoost() const;
    // A package with any of the listed functions is held.
    bool IsGoldBoost(const std::vector<DLL_Datatables::eActiveFunctionType>& types) const;
    static bool IsApplyGoldBoostPreChecker(RewardTakePlace tP);
    // Mining gains and costs: one OnUpdateSpaceResources per row, one save; no boost, no popup.
    void OnSyncSpaceResources(engine::Transform* parent,
                              const std::vector<DLL_Datatables::cRandomReward>& rows);
    // Row i's item row is items[i]; a row without one is skipped with a log line.
    void OnSyncSpaceResources(engine::Transform* parent,
                              const std::vector<const DLL_Datatables::cItem_Attribute*>& items,
                              const std::vector<DLL_Datatables::cRandomReward>& rows);
    // Spends gold for ability levels; the save is deferred by 0.4 s of unscaled time.
    void OnUpdateGoldAbilityLv(DLL_Datatables::eAbilityType a, int32_t plusLv, int32_t needGold);
    using EquipLevelUp = DLL_Datatables::cEquipment_DataTable::cEquipItemLevelUpData;
    void OnUpdateEquipmentLevelUp(const std::vector<EquipLevelUp>& records);
    void OnUpdateOptionData(const std::vector<UpdateRewardData>& list);
    void OnUpdatetOptionData(const std::vector<DLL_Datatables::eItemUseType>& types);
    // The deferred save's wait after a gold level-up.
    static constexpr float kGoldAbilitySaveWait = 0.4f;

    // ---- Event hub -----------------------------------------------------------------------------

    void AttachGameNotification(GameNotification* node);
    // Removes the node's first occurrence.
    void DetachGameNotification(GameNotification* node);
    // Removes every occurrence of a listener being destroyed.
    void RemoveDestroyedNotification(GameNotification* node);

#define STARHOLD_NOTIFY_DECL_Plain(name, params) void Notify_##name params;
#define STARHOLD_NOTIFY_DECL_Own(name, params)
#define STARHOLD_NOTIFY_DECL_(name, params, args, kind) STARHOLD_NOTIFY_DECL_##kind(name, params)
    STARHOLD_GAME_NOTIFICATION_HOOKS(STARHOLD_NOTIFY_DECL_)
#undef STARHOLD_NOTIFY_DECL_
#undef STARHOLD_NOTIFY_DECL_Own
#undef STARHOLD_NOTIFY_DECL_Plain

    // Calls nobody when the amount is 0.
    void Notify_OnUpdate_Gold(float gold);
    void Notify_OnUpdate_Coin(float coin);
    void Notify_OnSelectPreset(CostumeItemData& cosData);
    void Notify_OnCostumeChangeEnd(int32_t slotIdx, CostumeItemData& cosData);
    void Notify_OnEquipItemChangeEnd(int32_t changeSlotIdx);
    // Walks from the last listener to the first, over the listeners present when it starts.
    void Notify_OnSyncShop(int32_t sIdx);
    // Raises OnNuvAuthErrorMsg.
    void Notify_OnOnNuvAuthErrorMsg(eNuvErrorMsg error, int32_t sub, const std::string& txt);
    void Notify_OnLogInSuccess(eLoginType loginType, const std::string& userid);
    void Notify_OnSuccessShowAD(DLL_Datatables::eAdsType callState);
    void Notify_OnSyncGameCenter_SaveData();
    void Notify_OnSyncGameCenter_LoadData(const std::string& loadData);
    void Notify_OnSyncPickSkillUpgrade(ResearchPickSkillInfo& upInfo);
    // One kill: the three amount hooks (each only for a non-zero amount) and OnUpdateEnemyDeath (while
    // the enemy exists), all four for one listener before the next.
    void Notify_OnUpdateEnemyDeathItem(engine::Ref<EnemyBase> enemy, float exp, float gold, float coin);
    // Called by the popup manager; nothing listens.
    void Notify_PopupRefresh() {}
    void Notify_OnChangeSimplePopupRemoveTime() {}

    // ---- Start-up and scene changes (GameStarterBoot.cpp, GameManagerScene.cpp) --------------------

    // The title's data set: the tables' derived lookups, then the language list and the stored
    // language for the texts.
    void InitDataSet();
    // Puts up the loading gauge (kept across the load) and loads the scene asynchronously.
    void StartSceneChange(const std::string& sceneName);
    // Hands the callback to the gauge, which completes, runs it and goes; nothing without a gauge.
    void DestroyLoadScene(voidDelegate del);
    // Back to scene "GameStarter": the start-up runs again in the same process.
    void RestartGame();
    bool IsLoading() const;
    // Makes the gauge if none exists.
    void LoadingScene();
    void AddLoadingValue(float value, float destValue);
    // The loading gauge while one exists.
    engine::Ref<LoadingPrefab> LoadSceneObj;

    // ---- Contents timer, day change and clock check (GameManagerContentsTimer.cpp) ----------------

    struct TimerInfo {
        engine::DateTime recentTime;
        double remainTime = 0.0;
        TimerInfo() = default;
        explicit TimerInfo(double remain);
        void Update();
    };
    void StartGameContentsTimer();
    void CheckTimeTurnedToPast();
    // The error box of a clock found turned back (text "ui_lobby" 146); its only button quits.
    void ShowTimeTurnedToPastBox();
    engine::RoutineHandle gameContentsTimer;
    std::map<TimerType, TimerInfo> dicContentsTimer;
    static constexpr float waitSec = 1.0f;

    // ---- Local notifications and time texts (GameManagerLocalPush.cpp) ---------------------------

    void SetLocalPush();
    void DeleteLocalPush();
    // 0 for no time, at least an hour otherwise.
    double GetLocalPushMinTimeSec(double time);
    std::string TimeToString(double RemainTime);
    std::string TimeToString_Hour_Minute_Seconds(double RemainTime);
    std::string TimeToString_Build(double RemainTime);
    std::string TimeToString_One(double RemainTime);
    std::string TimeToString_OnlyNumber(double RemainTime);

    // ---- Analytics (GameManagerAnalytics.cpp) -----------------------------------------------------

    // Each sends nothing at all in a small-market build.
    void SetAnalyticsLogEvent(const std::string& eName);
    void SetAttributionLogEvent(const std::string& eName, const std::map<std::string, std::string>& param);
    void SetAttributionSDKEvent(const std::string& eName);
    // The first-day play-time marks; the first step of every save.
    void SaveTime();

    // ---- Shop offers and feature flags -----------------------------------------------------------

    bool IsADPass() const;

    // ---- Purchased packages and passes (GameManagerIAP.cpp) -----------------------------------------

    // The first Pass_Shop row of that pass type is owned; false without a row or a document.
    bool IsBuySpacePass(DLL_Datatables::eSpacePassType type) const;
    // A space-pass record holds goodsIdx; the pass type is not looked at.
    bool IsBuySpacePass(DLL_Datatables::eSpacePassType type, int32_t goodsIdx) const;
    // The Pass_Shop row with that GoodsIDX is owned.
    bool IsBuySpacePass(int32_t goodsIdx) const;
    bool IsBuySpacePass(const DLL_Datatables::cPass_Shop& row) const;
    // After a sequential gold package is granted: the lost flag set, the day markers and the
    // "GoldPackOpenTime" countdown gone, so the next pack can be offered; no save (the grant saves).
    void StopGoldPack();
    // True while that tutorial is to be played; never with the build's skip-all setting
    // (GameStarter::IsTutorialSkip) or for a type the build force-skips.
    bool IsPlayTutorial(DLL_Datatables::eTutorialType type) const;

    // ---- Equipment (GameManagerEquip.cpp) -----------------------------------------------------------

    // The highest Equipment_Lvup level of the rarity, 0 when it has none; read once per run.
    int32_t GetEquipItemMaxLv(DLL_Datatables::eRarityType rarity);
    // The groups whose page tab gets a new mark: levelable groups in enum order, then the groups whose
    // best item is not equipped; each once.
    std::vector<DLL_Datatables::eEquipmentGroupType> IsEquipItemNewMark();
    // Costumes never level up.
    bool IsCostumeItemNewMark() const;
    // Forgets the cached maximum levels (the tables changed).
    void ResetEquipItemMaxLv() {
        equipItemMaxLv_.clear();
    }

    // ---- Lobby progression (GameManagerLobbyProgress.cpp) -----------------------------------------

    // The pick-skill research centre is open: its chapter is cleared.
    bool IsOpenResearchCenter() const;
    // Raises OnPossibleRobotOffReward when the robots' offline reward can be taken.
    void CheckRobotOffReward();

    // ---- Lobby requests ----------------------------------------------------------------------------

    // Writes the record as JSON and hands number, text and callback to the request server; offline
    // nothing is sent and the callback is never called.
    void NetCommand(LobbyProtocolType pn, const nlohmann::ordered_json& data, RevCallBack callback);

    // ---- Mining base (GameManagerMining.cpp) --------------------------------------------------------

    // The mining base is open: its chapter is cleared and its tutorial done.
    bool IsSpaceMiningOpen() const;
    // A construction runs anywhere in the base (false without a document).
    bool IsConstructing() const;
    // For BT_CommandCenter the command center, else any building slot of that type.
    bool IsConstructing(DLL_Datatables::eBuildingType eBType) const;
    // For 1000 the command center, else the building slot of that number.
    bool IsConstructing(int32_t buildIndex) const;
    // What the robots earn in `time` seconds: the dollar row first, then one row per ore in order of
    // first use; empty for time <= 0 or no robots. Robots without a table row, ratio or ore value are
    // skipped with a log line.
    std::vector<DLL_Datatables::cRandomReward> GetBuildingOffReward(double time);
    // Seconds one load of that robot takes at that ore with the base's bonuses, single precision; the
    // robots on the screen and the offline reward share it. 0 for an ore that is none of the three.
    float GetRobotMiningTime(const DLL_Datatables::cRobot_Attribute& attr, CollectType ore) const;

    bool IsPossibleRobotOffReward();
    void OnSyncTimeData();
    void Save_RobotOffReward_ElapsedTime(int32_t elapsedTimeSec);
    void Save_RobotOffReward_PauseTime();

    // The mining base's passive bonuses; empty until the base rebuilds them.
    std::vector<DLL_Datatables::cSkill_Passive> ConstructionBuff;
    // The base's bonus of one effect type: 0 while the base is not open, else the sum over
    // ConstructionBuff in list order.
    float GetPassiveValue(DLL_Datatables::eEffectType eT) const;

    // ---- Lobby: idle reward, offers, mining and review (GameManagerLobby.cpp) -----------------------

    // Stand-in until the mining base is built: changes nothing.
    void SetConstructionBuff();
    // The review request after a chapter's clear is never made: no chapter asks for it.
    int32_t GetReviewPopupChapter() const;
    bool CheckReviewOpen() const;
    bool CheckReview(int32_t count) const;

    // ---- Idle reward and time-box ads (GameManagerOffReward.cpp) --------------------------------------

    // Starts the idle period at now (isLobbyOpen: only when none runs, back-dated by the first 1800 s);
    // nothing while the feature is closed. Saves.
    void Save_OffRewardCheckStartTime(bool isLobbyOpen);
    // saveOffRewardDate = now - First_ChargeRewardTime_Sec.
    void Forced_Add_OffRewardTime();
    // The idle table is loaded and the last cleared chapter reaches its first row.
    bool IsOpenOfflineReward();
    // The last ChargeReward_Chapter row the last cleared chapter reaches, or nullptr.
    const DLL_Datatables::cChargeReward_Chapter* GetCurOffChaterData();
    // Seconds since saveOffRewardDate, capped at the current row's MaxChargeTimeSec; 0 while unset.
    double GetOffRewardElapsedTimeSec();
    // GetOffRewardElapsedTimeSec cut to whole seconds, in hours.
    double GetOffRewardElapsedHours();
    // Seconds left until the cap; 0 while unset, without a row or past the cap.
    double GetOffRewardMaxRemainTimeSec();
    // A fresh roll of the accumulated cycles; empty below Display_ChargeReward_MinTimeSec.
    std::vector<DLL_Datatables::cRandomReward> GetOffRewards();
    // A fresh roll of cycles cycles of the current row, whatever the idle period.
    std::vector<DLL_Datatables::cRandomReward> RollOffRewardCycles(int64_t cycles);
    // Slot 0..3 -> ADT_TimeBox_1..4, else ADT_None.
    static DLL_Datatables::eAdsType GetAdsType(int32_t slot);

    // ---- Gold package and second no-ads offers (GameManagerOffers.cpp) ------------------------------

    // The tier of the last computed gold package offer.
    GoldPackageType goldPackType = GoldPackageType::One;
    // The sequential gold package for the highest cleared chapter (tiers from 7, 10, 14; none from 30
    // with the maximum check), or null; stores the tier in goldPackType.
    const DLL_Datatables::cNormalCashPackage_Shop* GetGoldPackage(bool isMaxCheck);
    // The first unbought AFT_SequentialGold row among the first packNum + 1 of them, or null.
    const DLL_Datatables::cNormalCashPackage_Shop* GetBasicGoldPackage(int32_t packNum) const;
    // After a lost stage, starts today's offer of the tier once and answers true.
    bool CheckGoldPackPopupOpen(bool isMaxCheck);
    // Marks the tier of goldPackType offered today and starts the "GoldPackOpenTime" countdown; saves.
    void StartGoldPack();
    // The chapter to offer the second no-ads package for now (1 for the once-a-day offer), else 0; the
    // daily offer sets its day marker.
    int32_t GetADPass2_Open_Chapter();
    // The chapter is the last cleared one and its offer popup was never closed.
    bool CheckAdpass2Open(int32_t chapter);
    // The daily marker: true when already set today, otherwise sets it and answers false.
    bool CheckAdpass2Open();

    // ---- Pick-skill offers (GameManagerPickSkill.cpp) ----------------------------------------------

    // The rows a level-up may offer now (the table's own rows, group order, completed combine results
    // last); empty when nothing may be offered. Reads the battle and the tables, changes nothing.
    std::vector<const DLL_Datatables::cPickSkill_Attribute*> GetPickSkillList();

    // ---- Used by the popups (PopupGameManager.cpp) --------------------------------------------------

    // Either gold-boost package is held; false before the save document exists.
    bool IsGoldBoost() const;

    // ---- Resource catalogue and object pooling (GameManagerResources.cpp, GameManagerPool.cpp) ----

    // The catalogue, loaded from ObjectPathData::kResourcePath on first use (registering the shipped
    // one when nothing is registered there yet).
    const ObjectPathData& PathData();
    // Catalogue lookups: a missing row logs a warning and gives none.
    std::optional<std::string> GetPopupObjectPath(ePopupType type);
    std::optional<std::string> GetObjectPath(const std::string& name);
    std::optional<std::string> GetListPath(const std::string& name);
    std::optional<std::string> GetUIPrefabPath(const std::string& name);
    std::optional<std::string> GetTexturePath(const std::string& name);
    // Cached loads: a miss logs "notFind Resource " + the key, yields null and is never cached.
    engine::GameObject* GetGlobalPopupResource(ePopupType type);
    engine::GameObject* GetGlobalResource(const std::string& name);
    engine::GameObject* GetGlobalListResource(const std::string& name);
    engine::GameObject* GetGlobalUIPrefabResource(const std::string& name);
    std::shared_ptr<engine::Texture> GetGlobalTextureResource(const std::string& name);
    // Loads every sound row at once, when the sound cache is empty.
    void InitGlobalSoundClip();
    // Null for a name the catalogue lacks.
    std::shared_ptr<engine::AudioClip> GetGlobalSoundClip(const std::string& name);
    // The pool manager empties it on creation, so effect templates load again in each scene.
    void ClearGlobalEffectResource() {
        GlobalEffectResource.clear();
    }

    // Pooled creation; each returns the armed object's return component, or null when no object
    // results. A callback owner, when given, is checked before the callback runs.
    ObjectPoolReturn* MakeObject(const std::string& objName, engine::Vector3 position,
                                 float returnTime = 0.0f, ObjectReturnCallBack cb = nullptr,
                                 bool isSoundPlay = true, engine::Component* cbOwner = nullptr);
    ObjectPoolReturn* MakeObject(const std::string& objName, engine::Transform* parent, engine::Space space,
                                 float returnTime = 0.0f, ObjectReturnCallBack cb = nullptr,
                                 bool isSoundPlay = true, LoadType loadType = LoadType::Effect,
                                 engine::Component* cbOwner = nullptr);
    // With `pos` exactly zero the recorded local placement is used instead of the world origin.
    ObjectPoolReturn* MakeObject(const std::string& objName, engine::Transform* parent, engine::Vector3 pos,
                                 engine::Quaternion rot, engine::Space space, float returnTime = 0.0f,
                                 ObjectReturnCallBack cb = nullptr, bool isSoundPlay = true,
                                 LoadType loadType = LoadType::Effect, engine::Component* cbOwner = nullptr);
    // Idle objects of that name's pool; 0 without a pool.
    int GetObjectCount(const std::string& objName);

    // Unpooled creation under a widget's object: the list row or icon template as a child with the
    // parent's layer and a unit placement; `bDrag` lets dragging the row scroll the enclosing view.
    engine::GameObject* MakeListObj(engine::GameObject* target, const std::string& listName, bool bDrag);
    template <typename T>
    T* MakeList(engine::GameObject* target, const std::string& listName, bool bDrag) {
        engine::GameObject* obj = MakeListObj(target, listName, bDrag);
        return obj ? obj->GetComponent<T>() : nullptr;
    }
    engine::GameObject* MakeIconObj(engine::GameObject* target, const std::string& iconName, bool bDrag);
    template <typename T>
    T* MakeIcon(engine::GameObject* target, const std::string& iconName, bool bDrag) {
        LoadAtlas();
        engine::GameObject* obj = MakeIconObj(target, iconName, bDrag);
        return obj ? obj->GetComponent<T>() : nullptr;
    }
    // Loads every UI atlas once, keeping the failed ones as none.
    void LoadAtlas();
    std::shared_ptr<engine::Atlas> GetAtlas(UIAtlasType type) const;
    // The UI template under `target`, or at the scene root when `target` is null.
    engine::GameObject* MakeUIPrefab(engine::GameObject* target, const std::string& prefabName);

    using MaterialList = std::vector<std::shared_ptr<engine::Material>>;
    MaterialList GetCharacterMaterials(DLL_Datatables::eRarityType rarity, int32_t combineCnt);
    std::shared_ptr<engine::Material> GetBoosterMaterial(DLL_Datatables::eRarityType rarity,
                                                         int32_t combineCnt);
    std::string GetDefaultImgName(DLL_Datatables::eItemUseType useType,
                                  DLL_Datatables::eItemType itemType) const;
    std::string GetDefaultImgName(DLL_Datatables::eEquipmentGroupType group) const;
    std::string GetDefaultIUTName(DLL_Datatables::eItemUseType useType,
                                  DLL_Datatables::eItemType itemType) const;
    std::string GetSkillPrefabName(const std::string& prefabName, int32_t skillIdx) const;
    std::string GetSkillPrefabName(DLL_Datatables::eEffectType effectType, int32_t skillIdx) const;
    // The firing sound of a weapon kind; empty for kinds without one.
    std::string GetBulletSoundName(DLL_Datatables::eCharacterAttackType type) const;
    // The object and every descendant, inactive ones included.
    void ChangeLayer(engine::Transform* t, int layer);
    void ResetAssetBundle();

    std::map<ePopupType, engine::Ref<engine::GameObject>> GlobalPopupResource;
    std::map<std::string, engine::Ref<engine::GameObject>> GlobalEffectResource;
    std::map<std::string, engine::Ref<engine::GameObject>> GlobalListResource;
    std::map<std::string, engine::Ref<engine::GameObject>> GlobalUIPrefabResource;
    std::map<std::string, std::shared_ptr<engine::Texture>> GlobalTextureResource;
    std::map<std::string, std::shared_ptr<engine::AudioClip>> GlobalSoundResource;
    std::map<UIAtlasType, std::shared_ptr<engine::Atlas>> dicAtlas;
    // The shader a battle object's materials go back to after a look change.
    std::string originalShadowShader = "Toon/Outline";
    std::map<int32_t, MaterialList> CharacterMaterials;
    // Loaded asset bundles by name; the shipped build loads none.
    std::vector<std::string> assetBundleList;

  private:
    // Calls f on every listener: the index re-reads the list's length at each step, so a listener
    // added during the pass is called in it, and one removed at or before the index makes the pass skip
    // the listener after it. Destroyed listeners are never called.
    template <typename F>
    void Broadcast(F&& f) {
        for (size_t i = 0; i < gameNotificationList.size(); ++i) {
            if (GameNotification* node = gameNotificationList[i].Get()) f(*node);
        }
    }

    engine::Routine SafeAreaRoutine();
    engine::Routine SceneChangeRoutine(std::string sceneName);
    engine::Routine RestartRoutine();
    engine::Routine GameContentsTimerRoutine();
    // The day-change box over the lobby, when it is due.
    void CheckDayChange();
    engine::Routine AppTimerRoutine();
    void SetSafeAreaOffset();
    // The battle's play time becomes robot offline time.
    void BookIngamePlayTime();

    bool hasFocus = true;
    // Open save scopes, and whether a save was asked for inside them.
    int32_t saveScopeDepth_ = 0;
    bool saveHeld_ = false;
    // The maximum equipment level per rarity, filled on first use.
    std::map<DLL_Datatables::eRarityType, int32_t> equipItemMaxLv_;

    void InitCharacterMaterial();
    std::shared_ptr<ObjectPathData> loadedPathData;
};
