#pragma once
// The central long-lived manager: the save document and the player, the event hub's listener list,
// the app's lifecycle (focus time, back key, pause, resume, quit), the safe area and the input lock.
// Each group of operations lives in its own section and source file:
//   GameManager.cpp          set-up, per-frame update, back key, safe area, input lock, play time
//   GameManagerLifecycle.cpp pause, resume and quit
//   GameManagerNotify.cpp    the event hub's broadcasters
//   GameManagerStore.cpp     the key-value helpers and the per-player keys
//   GameManagerServices.cpp  the operations of the neighbouring subsystems that the lifecycle calls
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "data/EnterLobbyData.h"
#include "data/tables/TableEnums.h"
#include "engine/DateTime.h"
#include "engine/Engine.h"
#include "framework/GameNotification.h"
#include "framework/PlayerData.h"
#include "framework/SingletonManager.h"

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
    // Writes the save document.
    void SaveEnterLobby();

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

    // ---- Contents timer, day change and clock check ---------------------------------------------

    void StartGameContentsTimer();
    void CheckTimeTurnedToPast();

    // ---- Local notifications --------------------------------------------------------------------

    void SetLocalPush();
    void DeleteLocalPush();

    // ---- Analytics ------------------------------------------------------------------------------

    void SetAttributionLogEvent(const std::string& eName, const std::map<std::string, std::string>& param);

    // ---- Shop offers and feature flags -----------------------------------------------------------

    bool IsADPass() const;
    int32_t GetADPass2_Open_Chapter();
    bool IsPlayTutorial(DLL_Datatables::eTutorialType type) const;

    // ---- Mining base: robots' offline time -------------------------------------------------------

    bool IsPossibleRobotOffReward();
    void OnSyncTimeData();
    void Save_RobotOffReward_ElapsedTime(int32_t elapsedTimeSec);
    void Save_RobotOffReward_PauseTime();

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
    engine::Routine AppTimerRoutine();
    void SetSafeAreaOffset();
    // The mining base is open: its chapter is cleared and its tutorial done.
    bool IsSpaceMiningOpen() const;
    // The battle's play time becomes robot offline time.
    void BookIngamePlayTime();

    bool hasFocus = true;
};
