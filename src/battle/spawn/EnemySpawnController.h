#pragma once
// The battle scene's wave spawner and the registry of its live enemies. At set-up it draws the whole
// spawn plan of the chapter (or daily dungeon); once the loading gauge has closed it runs the waves as
// timed routines in scaled time. It updates every enemy each frame, keeps the lists of enemies inside
// the tower's range and the skills' outer range, answers the target queries, and makes the enemies that
// enemies make (divided children, walls) and revives waiting ones.
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "data/tables/containers/cMonster_DataTable.h"
#include "data/tables/containers/cPattern_DataTable.h"
#include "engine/core/Engine.h"
#include "engine/values/DotNetMap.h"
#include "framework/gamemanager/GameNotification.h"

class EnemyBase;
class ObjectPoolReturn;
class TowerBase;

class EnemySpawnController : public GameNotification {
  public:
    // A wave's scaling, copied from its wave row; the rates multiply the monsters' stats.
    struct cChapterWave {
        int32_t Wave = 0;
        // Read only by the diamond dungeon, as its background scroll speed.
        float MoveSPD = 0.0f;
        int32_t PatternGroupIDX = 0;
        float ATKRate = 0.0f;
        float HPRate = 0.0f;
        float DEFRate = 0.0f;
        float ExpRate = 0.0f;
        float CoinRate = 0.0f;
        float GoldRate = 0.0f;
        float MoveRate = 0.0f;
        // The wave's reward key, read at the chapter's end.
        int32_t ClearReward = 0;
    };

    // One pattern row's plan: its spawn-point group and one monster row per slot of each rotation.
    struct cSpawnPatternInfo {
        const DLL_Datatables::cPattern_Group* info = nullptr;
        int32_t spawnIdx = 0;
        std::map<int32_t, std::vector<const DLL_Datatables::cMonster*>> dicMonsters;
    };

    // One wave's plan. curMonCount counts monsters of started rotations only, never children or walls.
    struct cWaveSpawninfo {
        cChapterWave info;
        bool isBoss = false;
        float curMonCount = 0.0f;
        float maxMonCount = 0.0f;
        float totalTimeLine = 0.0f;
        // The latest start of a rotation, from the wave's start.
        float totalWaveTime = 0.0f;
        std::vector<cSpawnPatternInfo> pattern;
    };

    // The plan of one battle.
    struct cChapterSpawnInfo {
        int32_t chapter = 0;
        int32_t maxWave = 0;
        int32_t curWave = 0;
        int32_t initCoin = 0;
        int32_t clearReward = 0;
        // -1 in a dungeon.
        int32_t failReward = 0;
        int32_t firClearReward = 0;
        int32_t pickSkillGroupIDX = 0;
        // Distinct monster templates, in the order first drawn.
        std::vector<std::string> preLoadMonStrList;
        engine::DotNetMap<int32_t, cWaveSpawninfo> wave;
    };

    // Set in the scene: one parent per spawn-point group, its descendants the points.
    std::vector<engine::Ref<engine::Transform>> spawnPosList;
    cChapterSpawnInfo ChapterInfo;
    std::map<int32_t, std::vector<engine::Ref<engine::Transform>>> dicSpawn;
    // Every live enemy, in spawn order.
    std::vector<engine::Ref<EnemyBase>> enemyList;
    std::vector<engine::Ref<EnemyBase>> rangeInEnemy;
    std::vector<engine::Ref<EnemyBase>> skillMaxRangeInEnemy;
    std::vector<engine::Ref<EnemyBase>> revivalWaitList;
    std::vector<engine::Ref<EnemyBase>> enemyWallList;
    engine::Ref<TowerBase> tower;
    engine::Vector3 mainCharacterPos;

    void Awake() override;
    void OnDestroy() override;
    void RemapRefs(const engine::CloneMap& map) override;

    // The running battle's spawner, or null.
    static EnemySpawnController* Current();
    // Enemies wait in the revival list of the running battle's spawner (false without one).
    static bool IsExistRevaivalMonster();

    // Set-up: plan, preloads, spawn-point groups. Called once by the mode's set-up.
    void InitController(TowerBase* t, engine::Vector3 characterPos);
    cChapterSpawnInfo GetChapterInfo() const;
    cChapterSpawnInfo GetMainStageChapter() const;
    cChapterSpawnInfo GetDailyDungeonChapter() const;
    // Starts the wave routine; called when the loading gauge closes.
    void StartSpawn();
    // Spawns one rotation of a pattern row.
    void StartSpawn(int32_t roIdx, const cSpawnPatternInfo& pinfo, const cChapterWave& wInfo);
    // A uniformly drawn point of group sIdx; null for a group the scene lacks.
    engine::Transform* GetSpawnTransform(int32_t sIdx);
    // The per-frame step of every enemy; keeps the range lists and each enemy's targetDistance.
    void EnemyUpdate(float sec);
    // Pool-return callback of every enemy the spawner made.
    void RemoveEnemy(ObjectPoolReturn* obj);
    // The share of the plan's monsters spawned so far, at most 0.95.
    float GetMonsterSpawnNormalizeValue() const;

    // Target queries; "live" is !IsDeath(), distances are targetDistance.
    std::vector<engine::Ref<EnemyBase>> GetRangeInNaerTargets(int32_t maxTargetCnt);
    std::vector<engine::Ref<EnemyBase>> GetRangeInNaerTargets(
        float minDist, int32_t maxTargetCnt, const std::vector<engine::Ref<EnemyBase>>& ignore);
    const std::vector<engine::Ref<EnemyBase>>& GetRangeInNaerAllTargets() const { return rangeInEnemy; }
    bool IsExistRangeInEnemy() const { return !rangeInEnemy.empty(); }
    std::vector<engine::Ref<EnemyBase>> GetSkillRangeInNaerAllTargets(float mulValue) const;
    std::vector<engine::Ref<EnemyBase>> GetSkillRangeInNaerTargets(int32_t maxTargetCnt,
                                                                   float mulValue) const;
    std::vector<engine::Ref<EnemyBase>> GetSkillRangeRandomTaget(int32_t maxTargetCnt, float mulValue) const;
    std::vector<engine::Ref<EnemyBase>> GetSkillRangeRandomTaget(
        int32_t maxTargetCnt, const std::vector<engine::Ref<EnemyBase>>& ignore) const;
    std::vector<engine::Ref<EnemyBase>> GetRandomTaget(int32_t maxTargetCnt) const;
    std::vector<engine::Ref<EnemyBase>> GetAllRandomTaget(int32_t maxTargetCnt) const;
    engine::Vector3 GetRandomPos(float minDist, float maxDist, int32_t maxTargetCnt) const;

    void OnCreateDivideEnemy(const DLL_Datatables::cMonster& item, engine::Vector3 pos) override;
    void OnUpdateRevivalList(engine::Ref<EnemyBase> enemy) override;
    void OnStartRevival() override;
    void OnCreateWallEnemy(engine::Ref<EnemyBase> boss, const DLL_Datatables::cMonster& item,
                           engine::Vector3 pos) override;

    // Diamond-dungeon group orders.
    void SetDiaPosX(float posX, float moveSpd);
    void SetRunSpd(float spd);
    void DiaRunEnemy();
    void DiaBoostEnemy(float spd);
    // Pushes back every enemy in the tower's range (after a revival by ad).
    void AllEnemyForcedKnockback();
    // Stops the waves and rotations and sets every enemy's closing clip.
    void GameEnd(bool isWin);
    void SetMainCharacterPos(engine::Vector3 characterPos) { mainCharacterPos = characterPos; }

  private:
    engine::Routine EnemySpawn();
    engine::Routine RotationSpawn(int32_t patternIdx);
    cWaveSpawninfo* CurrentWave();
    const cChapterWave* CurrentWaveInfo();
    // Adds an enemy made from a template at pos to enemyList; null when the template has no enemy.
    EnemyBase* MakeEnemy(const std::string& prefab, engine::Vector3 pos, float scale);
    void BuildPatterns(cWaveSpawninfo& wave, cChapterSpawnInfo& chapter) const;
    std::vector<engine::Ref<EnemyBase>> LiveInSkillRange(float mulValue) const;
    std::vector<engine::Ref<EnemyBase>> RandomPick(const std::vector<engine::Ref<EnemyBase>>& from,
                                                   int32_t maxTargetCnt) const;

    // The order in which enemies were made, for a tie-break that is the same in every run.
    std::map<uint64_t, uint64_t> spawnSerial_;
    uint64_t nextSerial_ = 0;
    // Rotation routines of the running wave that have not started their last rotation.
    int32_t pendingRotations_ = 0;
    uint64_t SerialOf(const engine::Ref<EnemyBase>& e) const;
    static inline engine::Ref<EnemySpawnController> current_;
};
