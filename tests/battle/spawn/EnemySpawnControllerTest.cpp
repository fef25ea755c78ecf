/*
 * Drives the enemy spawner over small tables the tests write themselves: how a plan is drawn, when
 * enemies come out, when a wave is cleared and which targets are picked. Rows go into a table set
 * the fixture owns until Build hands it to the table manager, so they must be added before Build.
 * Build also stores the chapter and wave, creates the scene and initialises the spawner, which
 * draws the plan. After StartSpawn the tests step frames and read the spawner's state, the
 * recorded broadcasts and the battle's counters of end operations.
 */
#include "battle/spawn/EnemySpawnController.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <vector>

#include "battle/IngameData.h"
#include "battle/enemies/EnemyWall.h"
#include "battle/enemies/Enemy_Melee.h"
#include "content/DungeonInfo.h"
#include "data/save/EnterLobbyData.h"
#include "data/tables/TableManager.h"
#include "engine/animation/Animation.h"
#include "engine/core/Engine.h"
#include "engine/physics/Collider.h"
#include "engine/values/Random.h"
#include "forces/bullets/EffectBase.h"
#include "forces/character/AnimationData.h"
#include "forces/tower/TowerNormal.h"
#include "framework/gamemanager/GameManager.h"
#include "framework/pooling/ObjectPathData.h"
#include "framework/pooling/ObjectPoolReturn.h"
#include "testkit/framework/GameManagerTestFixture.h"

using namespace DLL_Datatables;
using EnemyRef = engine::Ref<EnemyBase>;

namespace {

// Records each spawn broadcast with the game time it came at.
class SpawnRecorder : public GameNotification {
  public:
    // One broadcast as it arrived. The current count is that of the wave after the whole batch:
    // two enemies spawned together both report 2, not 1 and 2.
    struct Spawn {
        EnemyRef enemy;
        float time;
        int32_t wave;
        float cur;
        float max;
    };
    std::vector<Spawn> spawns;
    void OnSpawnEnemy(EnemyRef mon, int32_t curWave, float curMonCnt, float maxMonCnt) override {
        spawns.push_back({mon, engine::Time::time(), curWave, curMonCnt, maxMonCnt});
    }
};

cMonsterGroup Group(int32_t group, int32_t monster) {
    cMonsterGroup g;
    g.MonsterGroupIDX = group;
    g.MonsterIDX = monster;
    return g;
}

cSpawnPoint_Group Point(int32_t group, int32_t point) {
    cSpawnPoint_Group p;
    p.SpawnPointGroupIDX = group;
    p.SpawnPointIDX = point;
    return p;
}

template <typename T>
engine::GameObject* BuildEnemy(const char* name) {
    // Puts together in code what a prefab would bring: the tag, the clips, a trigger collider and
    // the references to animation and hit point.
    engine::GameObject* go = engine::GameObject::Create(name);
    go->tag = "Enemy";
    auto* anim = go->AddComponent<engine::Animation>();
    for (const char* clip : {"Battle_Idle_01", "Run", "Idle"})
        anim->AddClip(engine::AnimationClip::Make(clip, 1.0f, engine::WrapMode::Loop));
    // These play once and so come to an end, unlike the idle and run clips above, which loop.
    for (const char* clip : {"Attack_01", "Die", "Down_E", "Spawn"})
        anim->AddClip(engine::AnimationClip::Make(clip, 1.0f, engine::WrapMode::Once));
    go->AddComponent<engine::SphereCollider>()->isTrigger = true;
    auto* e = go->AddComponent<T>();
    e->anim = engine::Ref<engine::Animation>(anim);
    e->hitTrans = engine::Ref<engine::Transform>(go->transform());
    return go;
}

class EnemySpawnControllerTest : public GameManagerFixture {
  protected:
    // Usable only until Build moves it into the table manager, so a test can call Build once and
    // has to add its rows before that.
    std::unique_ptr<TableManager> t_ = std::make_unique<TableManager>();
    EnemySpawnController* spawner = nullptr;
    TowerNormal* tower = nullptr;
    SpawnRecorder* recorder = nullptr;

    void SetUp() override {
        GameManagerFixture::SetUp();
        // The plan draws monsters at random; a fixed seed gives the same draws in each run of a
        // test.
        engine::Random::Gameplay().Seed(7);
        engine::Resources::RegisterTemplate("Test/Monster",
                                            [] { return BuildEnemy<Enemy_Melee>("Test_Monster"); });
        engine::Resources::RegisterTemplate("Test/Child",
                                            [] { return BuildEnemy<Enemy_Melee>("Test_Monster_01"); });
        engine::Resources::RegisterTemplate("Test/Wall",
                                            [] { return BuildEnemy<EnemyWall>("01_WallEnemy"); });
        ObjectPathData paths;
        // Maps the object names the spawner asks for to the templates registered above. Child and
        // wall have names of their own, so they need entries beside the monster's.
        paths.ObjectPathList = {{"Test_Monster", "Test/Monster"},
                                {"Test_Monster_01", "Test/Child"},
                                {"01_WallEnemy", "Test/Wall"}};
        engine::Resources::Register(ObjectPathData::kResourcePath, paths);

        Chapter(1, 2);
        Wave(1, 1, 40101);
        // No test adds rows for pattern 40102, so wave 2 has nothing to spawn and clears as soon
        // as wave 1 is done. That is why the tests below expect two saved waves and one win.
        Wave(1, 2, 40102);
        Monster(1101, 100.0f);
        t_->Monster_DataTable.MonsterGroup.push_back(Group(50101, 1101));
        t_->Pattern_DataTable.SpawnPoint_Group.push_back(Point(601, 0));
    }

    void TearDown() override {
        TableManager::ResetInstance();
        GameManagerFixture::TearDown();
    }

    void Chapter(int32_t c, int32_t maxWave) {
        cChapter_Attribute a;
        a.ChapterIDX = c;
        a.MaxWave = maxWave;
        a.InitCoin = 20;
        a.PickSkillGroupIDX = 1;
        t_->MainStage_DataTable.Chapter_Attribute.push_back(a);
    }
    void Wave(int32_t c, int32_t w, int32_t pattern) {
        cChapter_Wave row;
        row.ChapterIDX = c;
        row.Wave = w;
        row.PatternGroupIDX = pattern;
        row.ATKRate = row.HPRate = row.DEFRate = row.ExpRate = row.CoinRate = row.GoldRate = row.MoveRate =
            1.0f;
        t_->MainStage_DataTable.Chapter_Wave.push_back(row);
    }
    void Monster(int32_t idx, float hp) {
        cMonster m;
        m.MonsterIDX = idx;
        m.MonsterType = eMonsterType::MT_Normal;
        m.AT_ATK = 1.0f;
        m.AT_ATKSpd = 1.0f;
        m.AT_ATKRange = 1.0f;
        m.AT_HP = hp;
        // With no speed the enemies stay 20 units from the tower, so distances do not change while
        // a test runs.
        m.AT_MoveSPD = 0.0f;
        m.MoveAni = 1.0f;
        m.Scale = 1.0f;
        m.PrefabName = "Test_Monster";
        t_->Monster_DataTable.Monster.push_back(m);
    }
    // Adds a row that spawns count enemies per rotation, the first at the given time and the next
    // ones delay seconds apart. Time 1, count 2, 3 rotations and delay 2 give 6 enemies, in pairs
    // at 1, 3 and 5 seconds. Spawn point group and monster group are fixed; a test that needs
    // others changes the last row afterwards.
    void Pattern(int32_t group, float time, int32_t count, int32_t rotations, float delay) {
        cPattern_Group p;
        p.PatternGroupIDX = group;
        p.Time = time;
        p.SpawnPointGroupIDX = 601;
        p.MonsterGroupIDX = 50101;
        p.SpawnCount = count;
        p.RotationCount = rotations;
        p.RotationDelayTimeSec = delay;
        t_->Pattern_DataTable.Pattern_Group.push_back(p);
    }

    // The scene: one spawn-point group of two points 20 units ahead, the tower at the origin.
    void Build(int32_t chapter = 1, int32_t wave = 1) {
        auto doc = std::make_shared<EnterLobbyData>();
        doc->ingameCacheData.emplace();
        MainStageContext ctx;
        ctx.chapterIdx = chapter;
        ctx.curWave = wave;
        doc->ingameCacheData->mainSatageInfo = ctx;
        GameManager::Instance()->enterLobby = doc;
        // Has to happen before InitController further down, which draws the plan from the
        // installed tables.
        TableManager::SetInstance(std::move(t_));

        recorder = engine::GameObject::Create("Recorder")->AddComponent<SpawnRecorder>();
        engine::GameObject* root = engine::GameObject::Create("Spawner");
        spawner = root->AddComponent<EnemySpawnController>();
        engine::GameObject* group = engine::GameObject::Create("SpawnPoint_0", root->transform());
        engine::GameObject::Create("A", group->transform())->transform()->SetPosition({0.0f, 0.0f, 20.0f});
        // At the same place as the first point, so that enemies from either are equally far from
        // the tower. The test of equal distances needs this.
        engine::GameObject::Create("B", group->transform())->transform()->SetPosition({0.0f, 0.0f, 20.0f});
        // An empty parent takes no group number.
        spawner->spawnPosList = {
            engine::Ref<engine::Transform>(engine::GameObject::Create("Empty")->transform()),
            engine::Ref<engine::Transform>(group->transform())};
        tower = engine::GameObject::Create("Tower")->AddComponent<TowerNormal>();
        // Reaches past the spawn points at 20 units, so enemies are in range as soon as they
        // appear.
        tower->range = 30.0f;
        spawner->InitController(tower, {0.0f, 0.0f, 0.0f});
    }

    // Takes a point in game time, not a length: RunUntil(1.5) after RunUntil(0.6) adds about 0.9
    // seconds, and a time already passed runs no frame.
    static void RunUntil(float seconds) {
        while (engine::Time::time() < seconds) engine::Frame::Step();
    }
    void KillAll() {
        // Works on a copy, because an enemy returned to the pool drops out of the spawner's list,
        // which would upset a loop over the list itself.
        const std::vector<EnemyRef> list = spawner->enemyList;
        for (const EnemyRef& e : list)
            if (e && e->oPR) e->oPR->ForcedReturnPool();
    }
    // The battle's end operations as the spawner reached them.
    static IngameData::EndCalls& Battle() { return IngameData::Instance()->endCalls; }
    // Counts only the ends reported as won; a lost battle is in the same list as false.
    static int32_t Wins() {
        const auto& e = Battle().ingameEnd;
        return static_cast<int32_t>(std::count(e.begin(), e.end(), true));
    }
};

TEST_F(EnemySpawnControllerTest, RotationsStartTwoSecondsApartAndTheWaveWaitsForTheLast) {
    Pattern(40101, 1.0f, 2, 3, 2.0f);
    Build();
    const auto* wave = spawner->ChapterInfo.wave.Find(1);
    ASSERT_NE(wave, nullptr);
    // 2 enemies in each of 3 rotations make 6.
    EXPECT_FLOAT_EQ(wave->maxMonCount, 6.0f);
    EXPECT_FLOAT_EQ(wave->totalTimeLine, 1.0f);
    // The last rotation starts two delays after the first: 1 + 2 * 2 = 5 seconds. The time line
    // above holds only the row's own start at 1.
    EXPECT_FLOAT_EQ(wave->totalWaveTime, 5.0f);
    ASSERT_EQ(spawner->dicSpawn.size(), 1u);
    EXPECT_EQ(spawner->dicSpawn.begin()->first, 0);

    spawner->StartSpawn();
    // Each batch dies at once, yet the wave is not tested before its last rotation has started.
    for (float t = 0.5f; t < 7.0f; t += 0.5f) {
        // Half-second steps empty the field several times between the batches, for instance at 2.0
        // and 4.0, which would clear the wave early if only living enemies counted.
        RunUntil(t);
        KillAll();
        if (t < 5.0f) {
            EXPECT_EQ(Battle().saveClearWaveData, 0) << "at " << t;
        }
    }
    ASSERT_EQ(recorder->spawns.size(), 6u);
    const float starts[] = {1.0f, 1.0f, 3.0f, 3.0f, 5.0f, 5.0f};
    const float counts[] = {2.0f, 2.0f, 4.0f, 4.0f, 6.0f, 6.0f};
    for (size_t i = 0; i < 6; ++i) {
        EXPECT_NEAR(recorder->spawns[i].time, starts[i], 0.05f) << i;
        EXPECT_FLOAT_EQ(recorder->spawns[i].cur, counts[i]) << i;
        EXPECT_FLOAT_EQ(recorder->spawns[i].max, 6.0f) << i;
        EXPECT_EQ(recorder->spawns[i].wave, 1) << i;
    }
    // Wave 1 cleared and saved; wave 2 has no pattern rows, so it clears at once and the plan is done.
    EXPECT_EQ(Battle().saveClearWaveData, 2);
    EXPECT_EQ(Wins(), 1);
    // One past the last wave: the plan is used up.
    EXPECT_EQ(spawner->ChapterInfo.curWave, 3);
    EXPECT_FLOAT_EQ(spawner->GetMonsterSpawnNormalizeValue(), 0.95f);
}

TEST_F(EnemySpawnControllerTest, ChildrenAndWallsDoNotCountButTheWaveWaitsForThemAndForRevivedEnemies) {
    Pattern(40101, 0.5f, 1, 1, 0.0f);
    Build();
    spawner->StartSpawn();
    RunUntil(0.6f);
    ASSERT_EQ(recorder->spawns.size(), 1u);
    ASSERT_EQ(spawner->enemyList.size(), 1u);
    // Holds its own reference, since the boss soon leaves the list but is still needed for the
    // revival.
    EnemyRef boss = spawner->enemyList[0];
    const cMonster& row = *boss->monInfo;
    // Creates the child first and the wall second, so they take places 1 and 2 in the list, behind
    // the boss. The checks below depend on that order.
    spawner->OnCreateDivideEnemy(row, {1.0f, 0.0f, 10.0f});
    spawner->OnCreateWallEnemy(boss, row, {0.0f, 0.0f, 12.0f});
    ASSERT_EQ(spawner->enemyList.size(), 3u);
    EXPECT_EQ(spawner->enemyWallList.size(), 1u);
    // Still 1 with three enemies in the list: only the planned enemy counts towards the wave's
    // progress, and only it was broadcast.
    EXPECT_FLOAT_EQ(spawner->ChapterInfo.wave.Find(1)->curMonCount, 1.0f);
    EXPECT_EQ(recorder->spawns.size(), 1u);
    // The row's scale is 1, so the child's 0.8 is its own reduction.
    EXPECT_FLOAT_EQ(spawner->enemyList[1]->transform()->localScale().x, 0.8f);
    EXPECT_EQ(spawner->enemyList[1]->monsterType, eMonsterType::MT_Special1_Child);
    EXPECT_EQ(spawner->enemyList[2]->monsterType, eMonsterType::MT_Special2);
    EXPECT_EQ(spawner->enemyList[2]->maxHP, 30);

    // A waiting enemy leaves the list once, however often it is reported.
    spawner->OnUpdateRevivalList(boss);
    spawner->OnUpdateRevivalList(boss);
    EXPECT_EQ(spawner->revivalWaitList.size(), 1u);
    EXPECT_TRUE(EnemySpawnController::IsExistRevaivalMonster());
    // The boss has already moved to the waiting list, so this takes away just the child and the
    // wall.
    KillAll();
    EXPECT_TRUE(spawner->enemyList.empty());
    // Revived before the wave's next check: it is back in the list, so the wave keeps waiting.
    spawner->OnStartRevival();
    EXPECT_FALSE(EnemySpawnController::IsExistRevaivalMonster());
    ASSERT_EQ(spawner->enemyList.size(), 1u);
    RunUntil(1.5f);
    // The field was emptied almost a second earlier, so only the revived boss can be holding the
    // wave back.
    EXPECT_EQ(Battle().saveClearWaveData, 0);
    KillAll();
    // A tenth of a second is enough for both waves, since nothing is left of the first and the
    // second is empty.
    RunUntil(1.6f);
    EXPECT_EQ(Battle().saveClearWaveData, 2);
    EXPECT_EQ(Wins(), 1);
}

TEST_F(EnemySpawnControllerTest, EqualDistancesSortInSpawnOrder) {
    Pattern(40101, 0.1f, 6, 1, 0.0f);
    Build();
    spawner->StartSpawn();
    RunUntil(0.2f);
    ASSERT_EQ(spawner->enemyList.size(), 6u);
    // A time step of 0 fills the in-range list without moving anything.
    spawner->EnemyUpdate(0.0f);
    ASSERT_EQ(spawner->rangeInEnemy.size(), 6u);
    EXPECT_TRUE(spawner->IsExistRangeInEnemy());
    const std::vector<EnemyRef> order = spawner->enemyList;
    // Reversed on purpose. A stable sort by distance alone would keep this order and return the
    // sixth, fifth, fourth and third enemy; the first four are wanted, so ties must be settled by
    // spawn order.
    std::reverse(spawner->rangeInEnemy.begin(), spawner->rangeInEnemy.end());
    const std::vector<EnemyRef> got = spawner->GetRangeInNaerTargets(4);
    ASSERT_EQ(got.size(), 4u);
    for (size_t i = 0; i < got.size(); ++i) EXPECT_EQ(got[i], order[i]) << i;
    // Out of the tower's range they leave the list.
    tower->range = 5.0f;
    spawner->EnemyUpdate(0.0f);
    EXPECT_TRUE(spawner->rangeInEnemy.empty());
    EXPECT_TRUE(spawner->GetRangeInNaerTargets(4).empty());
}

TEST_F(EnemySpawnControllerTest, BrokenRowsAreSkippedWithTheirLogLine) {
    Pattern(40101, 0.1f, 0, 2, 1.0f);                                    // SpawnCount 0
    Pattern(40101, 0.1f, 1, 1, 0.0f);                                    // sound
    // Changes the row added just before, so it has to follow that Pattern call directly. The same
    // holds for the spawn point group below.
    t_->Pattern_DataTable.Pattern_Group.back().MonsterGroupIDX = 59999;  // empty group
    Pattern(40101, 0.1f, 1, 1, 0.0f);
    t_->Pattern_DataTable.SpawnPoint_Group.push_back(Point(602, 3));
    t_->Pattern_DataTable.Pattern_Group.back().SpawnPointGroupIDX = 602;  // group 3 not in the scene
    // Eight draws from a group of two entries, one of them without a monster row, so some slots
    // stay and some are dropped.
    Pattern(40101, 0.1f, 8, 1, 0.0f);
    t_->Monster_DataTable.MonsterGroup.push_back(Group(50101, 4242));  // no such monster: half the draws
    Wave(1, 1, 40102);                                                 // duplicate wave
    // Opened before Build, because the plan is drawn there and the log lines come from that.
    engine::LogCapture logs;
    Build();
    const auto* wave = spawner->ChapterInfo.wave.Find(1);
    ASSERT_NE(wave, nullptr);
    // The SpawnCount-0, empty-group and missing-group rows are gone; the last keeps its sound slots.
    ASSERT_EQ(wave->pattern.size(), 1u);
    const size_t kept = wave->pattern[0].dicMonsters.at(0).size();
    EXPECT_GT(kept, 0u);
    EXPECT_LT(kept, 8u);
    // The wave's total follows the slots that were kept, not the row's SpawnCount of 8.
    EXPECT_FLOAT_EQ(wave->maxMonCount, static_cast<float>(kept));
    EXPECT_TRUE(logs.Contains("notFind monIdx 4242"));
    // The duplicate adds no third wave, and wave 1 still has the slots of pattern 40101, so the
    // first row was the one used.
    EXPECT_EQ(spawner->ChapterInfo.wave.Count(), 2);
    EXPECT_TRUE(logs.Contains("SpawnCount 0 in pattern group 40101"));
    EXPECT_TRUE(logs.Contains("empty monster group 59999"));
    EXPECT_TRUE(logs.Contains("no spawn point group 3"));
    EXPECT_TRUE(logs.Contains("duplicate wave 1 of chapter 1"));
}

TEST_F(EnemySpawnControllerTest, SetUpPreloadsEachMonsterItsShotsAndTheShotsHitEffects) {
    // Replaces the template from SetUp with a monster whose attack names a shot. The shot in turn
    // names its hit effect, so the preload has to follow two steps from the monster to reach all
    // three objects.
    engine::Resources::RegisterTemplate("Test/Monster", [] {
        engine::GameObject* go = BuildEnemy<Enemy_Melee>("Test_Monster");
        auto* shot = engine::GameObject::Create("Attack_01", go->transform())->AddComponent<AnimationData>();
        shot->eData.eName = "Test_Shot";
        return go;
    });
    engine::Resources::RegisterTemplate("Test/Shot", [] {
        engine::GameObject* go = engine::GameObject::Create("Test_Shot");
        go->AddComponent<EffectBase>()->explosionName = "Test_Hit";
        return go;
    });
    engine::Resources::RegisterTemplate("Test/Hit", [] { return engine::GameObject::Create("Test_Hit"); });
    ObjectPathData paths;
    paths.ObjectPathList = {
        {"Test_Monster", "Test/Monster"}, {"Test_Shot", "Test/Shot"}, {"Test_Hit", "Test/Hit"}};
    // Replaces the whole catalogue of SetUp, and must come before Build because the game manager
    // reads it only once.
    engine::Resources::Register(ObjectPathData::kResourcePath, paths);
    Pattern(40101, 1.0f, 1, 1, 0.0f);
    Build();
    GameManager* gm = GameManager::Instance();
    EXPECT_EQ(gm->GetObjectCount("Test_Monster"), 19);
    EXPECT_EQ(gm->GetObjectCount("Test_Shot"), 20);
    EXPECT_EQ(gm->GetObjectCount("Test_Hit"), 10);
}

// Two gold stages and a diamond stage, with the gold waves split by a diamond row and one gold wave
// listed twice.
TEST_F(EnemySpawnControllerTest, DungeonPlanTakesItsStageAndOnlyItsOwnWavesAndPaysNothingPerKill) {
    auto stage = [this](eDungeonGroupType type, int32_t n, float atk, float hp, int32_t first,
                        int32_t clear) {
        cDungeon_Stage s;
        s.DungeonGroupType = type;
        s.Stage = n;
        s.ATKRate = atk;
        s.HPRate = hp;
        s.FirstClearRewardIDX = first;
        s.ClearReward = clear;
        t_->Dungeon_DataTable.Dungeon_Stage.push_back(s);
    };
    auto wave = [this](eDungeonGroupType type, int32_t n, float bg, int32_t pattern) {
        cDungeon_Wave w;
        w.DungeonGroupType = type;
        w.Wave = n;
        w.BGMoveSpd = bg;
        w.PatternGroupIDX = pattern;
        t_->Dungeon_DataTable.Dungeon_Wave.push_back(w);
    };
    stage(eDungeonGroupType::DGT_Gold, 1, 1.0f, 1.0f, 11, 12);
    stage(eDungeonGroupType::DGT_Gold, 2, 2.5f, 3.0f, 21, 22);
    // Shares stage number 2 with the gold stage but has other rates and rewards, so a choice by
    // number alone could be told apart in the checks below.
    stage(eDungeonGroupType::DGT_Dia, 2, 9.0f, 9.0f, 91, 92);
    wave(eDungeonGroupType::DGT_Gold, 1, 0.5f, 40101);
    // Sits between the gold waves, so the plan has to filter by dungeon type over all rows and
    // cannot stop at the first foreign one.
    wave(eDungeonGroupType::DGT_Dia, 7, 4.0f, 40101);
    wave(eDungeonGroupType::DGT_Gold, 2, 0.75f, 40101);
    wave(eDungeonGroupType::DGT_Gold, 2, 9.0f, 40101);
    Pattern(40101, 0.5f, 1, 1, 0.0f);
    Monster(2001, 100.0f);
    t_->Monster_DataTable.Monster.back().Exp = 5.0f;

    // Set before Build, so that the spawner is already initialised in dungeon mode.
    IngameData::Instance()->ingameMode = eDungeonGroupType::DGT_Gold;
    engine::LogCapture logs;
    Build();
    // Build made a fresh document; select the second gold stage on it and draw the plan again.
    GameManager::Instance()->enterLobby->dungeonInfo.emplace();
    StageContext gold;
    gold.dungeonType = eDungeonGroupType::DGT_Gold;
    gold.selectChapterIdx = 2;
    GameManager::Instance()->enterLobby->dungeonInfo->stageInfoList.push_back(gold);
    // Returns a plan of its own; the checks below read this result, not the one the spawner stored
    // during Build.
    const auto plan = spawner->GetDailyDungeonChapter();

    EXPECT_EQ(plan.chapter, 2);
    EXPECT_EQ(plan.curWave, 1);
    // Three gold rows but two different waves, since wave 2 is listed twice.
    EXPECT_EQ(plan.maxWave, 2);
    EXPECT_EQ(plan.initCoin, 0);
    EXPECT_EQ(plan.failReward, -1);
    EXPECT_EQ(plan.firClearReward, 21);
    EXPECT_EQ(plan.clearReward, 22);
    EXPECT_EQ(plan.pickSkillGroupIDX, 1);
    ASSERT_EQ(plan.wave.Count(), 2);
    EXPECT_EQ(plan.wave.Find(7), nullptr);
    const auto* second = plan.wave.Find(2);
    ASSERT_NE(second, nullptr);
    // The first row of a duplicated wave holds; the second is logged and skipped.
    EXPECT_FLOAT_EQ(second->info.MoveSPD, 0.75f);
    EXPECT_TRUE(logs.Contains("duplicate wave 2 of dungeon 2"));
    for (int32_t w : {1, 2}) {
        const auto& info = plan.wave.Find(w)->info;
        // Attack and HP rates come from the stage and are the same in each wave; defence and
        // movement stay at 1.
        EXPECT_FLOAT_EQ(info.ATKRate, 2.5f);
        EXPECT_FLOAT_EQ(info.HPRate, 3.0f);
        EXPECT_FLOAT_EQ(info.DEFRate, 1.0f);
        EXPECT_FLOAT_EQ(info.MoveRate, 1.0f);
        EXPECT_FLOAT_EQ(info.ExpRate + info.CoinRate + info.GoldRate, 0.0f);
        EXPECT_EQ(info.ClearReward, 22);
    }

    // A stored stage past the dungeon's last reads as its last, so the battle never asks for a stage
    // row that does not exist.
    GameManager::Instance()->enterLobby->dungeonInfo->stageInfoList[0].selectChapterIdx = 5;
    // The stored stage is now 5 while gold has two, so the plan falls back to 2 and still has its
    // waves.
    const auto nearest = spawner->GetDailyDungeonChapter();
    EXPECT_EQ(nearest.chapter, 2);
    EXPECT_FALSE(nearest.wave.Empty());
    EXPECT_FALSE(logs.Contains("notFind dungeon stage 5"));
}

// One start position that the plan cannot serve. The name becomes the suffix of the test's name,
// so it may hold only letters and digits.
struct EndCase {
    const char* name;
    int32_t chapter;
    int32_t wave;
};

class EnemySpawnControllerEnd : public EnemySpawnControllerTest,
                                public ::testing::WithParamInterface<EndCase> {};

TEST_P(EnemySpawnControllerEnd, APlanWithoutTheCurrentWaveIsAWinAtOnce) {
    // A sound pattern for wave 1, so that the absence of spawns comes from the start position and
    // not from missing rows.
    Pattern(40101, 0.1f, 1, 1, 0.0f);
    Build(GetParam().chapter, GetParam().wave);
    spawner->StartSpawn();
    // Checked before any frame has run: StartSpawn itself has to report the win, and only once.
    EXPECT_EQ(Wins(), 1);
    // Runs on for a while to show that no spawn follows after the win.
    engine::Frame::RunFrames(30);
    EXPECT_TRUE(recorder->spawns.empty());
}

// Chapter 9 has no row at all, while chapter 1 has waves 1 and 2 but no wave 3; both ways lead to
// a plan without the current wave.
INSTANTIATE_TEST_SUITE_P(Cases, EnemySpawnControllerEnd,
                         ::testing::Values(EndCase{"ChapterWithoutItsRow", 9, 1},
                                           EndCase{"StoredWaveBeyondTheLast", 1, 3}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
