/*
 * Checks the battle scenes first as data and then live. The data test follows chapter rows to the
 * spawn points they may draw and compares these with the number of groups the scene has. The live
 * tests load scenes through the engine, put a document with chapter and wave on the game manager,
 * and only then initialise the spawner, which plans from that document. The last test plays two
 * waves twice from one random seed and compares the kill order, so it guards the spawn count as
 * well as the repeatability of a battle.
 */
#include "battle/scenes/BattleScenes.h"

#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>
#include <vector>

#include "battle/enemies/EnemyBase.h"
#include "battle/enemies/EnemyTemplates.h"
#include "battle/modes/IngameModeBase.h"
#include "battle/spawn/EnemySpawnController.h"
#include "data/save/EnterLobbyData.h"
#include "data/tables/TableManager.h"
#include "engine/core/Engine.h"
#include "engine/physics/Collider.h"
#include "engine/values/Random.h"
#include "forces/tower/EXPBase.h"
#include "forces/tower/TowerBase.h"
#include "forces/tower/TowerMove.h"
#include "framework/gamemanager/GameManager.h"
#include "framework/pooling/ObjectPathData.h"
#include "framework/pooling/ObjectPoolReturn.h"
#include "testkit/framework/GameManagerTestFixture.h"

using namespace DLL_Datatables;
using EnemyRef = engine::Ref<EnemyBase>;

namespace {

// The shipped tables cannot see the scenes: every spawn point a chapter's pattern rows may draw must be
// a group its scene's builder makes.
TEST(BattleScenes, EverySpawnPointOfAChapterIsAGroupOfItsScene) {
    // Drops whatever tables an earlier test left, so the rows read below do not depend on test
    // order.
    TableManager::ResetInstance();
    const TableManager* t = TableManager::Instance();
    ASSERT_NE(t, nullptr) << TableManager::LastLoadError();
    ASSERT_FALSE(t->MainStage_DataTable.Chapter_Attribute.empty());
    for (const auto& chapter : t->MainStage_DataTable.Chapter_Attribute) {
        const int32_t groups = ChapterSceneSpawnGroupCount(chapter.SceneName);
        // Without a positive group count the comparison of spawn points below would mean nothing,
        // so the test stops at the first such chapter.
        ASSERT_GT(groups, 0) << "chapter " << chapter.ChapterIDX << " names scene " << chapter.SceneName;
        for (const auto& wave : t->MainStage_DataTable.Chapter_Wave) {
            if (wave.ChapterIDX != chapter.ChapterIDX) continue;
            for (const auto& p : t->Pattern_DataTable.Pattern_Group) {
                if (p.PatternGroupIDX != wave.PatternGroupIDX) continue;
                for (const auto& s : t->Pattern_DataTable.SpawnPoint_Group) {
                    if (s.SpawnPointGroupIDX != p.SpawnPointGroupIDX) continue;
                    // Groups are numbered from 0: in a scene with 4 groups the points 0 to 3 pass
                    // and 4 fails.
                    EXPECT_LT(s.SpawnPointIDX, groups) << "chapter " << chapter.ChapterIDX << " wave "
                                                       << wave.Wave << " group " << p.SpawnPointGroupIDX;
                }
            }
        }
    }
    TableManager::ResetInstance();
}

class BattleSceneRun : public GameManagerFixture {
  protected:
    void SetUp() override {
        GameManagerFixture::SetUp();
        TableManager::ResetInstance();
        RegisterBattleScenes();
    }
    void TearDown() override {
        TableManager::ResetInstance();
        GameManagerFixture::TearDown();
    }

    // The shipped catalogue with the enemies' templates.
    static void RegisterEnemies() {
        RegisterEnemyTemplates();
        engine::Resources::Register(ObjectPathData::kResourcePath,
                                    *ObjectPathData::LoadFile(ObjectPathData::DefaultFile()).data);
    }

    static void Load(const std::string& scene) {
        auto op = engine::SceneManager::LoadSceneAsync(scene);
        // Loading advances with the frames, so they are stepped by hand. The limit of 20 turns a
        // load that never finishes into a failed assertion instead of an endless loop.
        for (int i = 0; i < 20 && !op->isDone(); ++i) engine::Frame::Step();
        ASSERT_TRUE(op->isDone());
        ASSERT_EQ(engine::SceneManager::ActiveSceneName(), scene);
    }

    // The scene's own mode has set the battle up; this test drives the spawner alone.
    static void DropMode() {
        // Destroyed at once, not at the end of a frame, so the mode gets no further update in
        // which it could drive the spawner beside the test.
        if (auto* mode = engine::FindFirstObjectByType<IngameModeBase>())
            engine::DestroyImmediate(mode->gameObject());
    }

    // Replaces the whole lobby document, so nothing of an earlier run's progress survives. It has
    // to come before InitController, which takes the chapter and wave from it.
    static void Resume(int32_t chapter, int32_t wave) {
        auto doc = std::make_shared<EnterLobbyData>();
        doc->ingameCacheData.emplace();
        MainStageContext ctx;
        ctx.chapterIdx = chapter;
        ctx.curWave = wave;
        doc->ingameCacheData->mainSatageInfo = ctx;
        GameManager::Instance()->enterLobby = doc;
    }
};

TEST_F(BattleSceneRun, EachChapterSceneHoldsItsSpawnGroupsTowerAndCollector) {
    for (const std::string& name : ChapterSceneNames()) {
        Load(name);
        auto* spawner = engine::FindFirstObjectByType<EnemySpawnController>();
        ASSERT_NE(spawner, nullptr) << name;
        auto* tower = engine::FindFirstObjectByType<TowerBase>();
        ASSERT_NE(tower, nullptr) << name;
        EXPECT_TRUE(tower->rangeObj && tower->hpTrans) << name;
        // The comparison works both ways: a forward scene without a moving tower fails, and so
        // does any other scene that has one.
        EXPECT_EQ(dynamic_cast<TowerMove*>(tower) != nullptr, name.find("_Forward") != std::string::npos)
            << name;
        Resume(1, 99);  // no wave to plan: only the scene's groups are numbered
        spawner->InitController(tower, {});
        EXPECT_EQ(static_cast<int32_t>(spawner->dicSpawn.size()), ChapterSceneSpawnGroupCount(name)) << name;
        for (const auto& [idx, points] : spawner->dicSpawn)
            EXPECT_EQ(points.size(), 3u) << name << " " << idx;
        bool collector = false;
        // Tag and trigger flag must sit on the same collider; two colliders with one property each
        // do not count.
        for (auto* col : engine::FindObjectsByType<engine::BoxCollider>())
            collector = collector || (col->CompareTag("EXPCollider") && col->isTrigger);
        EXPECT_TRUE(collector) << name;
    }
}

TEST_F(BattleSceneRun, TheOrbsBurstsAndSummonFlashResolveThroughTheCatalogue) {
    RegisterEnemies();
    for (const char* size : {"L", "M", "H"}) {
        ObjectPoolReturn* orb = GameManager::Instance()->MakeObject(std::string("EXP_") + size, {}, 1.0f);
        ASSERT_NE(orb, nullptr) << size;
        auto* exp = orb->GetComponent<EXPBase>();
        ASSERT_NE(exp, nullptr) << size;
        EXPECT_TRUE(exp->rigidBody && exp->col) << size;
        // The size letter ties an orb to its burst: EXP_L has to name ExpExplosion_L, and that
        // name must resolve to an object too.
        EXPECT_EQ(exp->explosionName, std::string("ExpExplosion_") + size);
        EXPECT_NE(GameManager::Instance()->MakeObject(exp->explosionName, {}, 0.6f), nullptr) << size;
    }
    EXPECT_NE(GameManager::Instance()->MakeObject("Summon", {}, 0.44f), nullptr);
}

// What one run leaves for comparison. The monster slots planned for both waves should equal the
// spawns announced, and the prefab names in order of killing are what two runs must share.
struct PlayRecord {
    size_t planned = 0;
    size_t broadcasts = 0;
    std::vector<std::string> kills;
    int32_t curWave = 0;
};

class SpawnCounter : public GameNotification {
  public:
    size_t spawns = 0;
    void OnSpawnEnemy(EnemyRef, int32_t, float, float) override { ++spawns; }
};

// Chapter 1 in Stage01, waves 1 and 2: each frame the nearest enemy in range takes a killing hit.
PlayRecord PlayChapterOneTwoWaves() {
    PlayRecord run;
    // Seeded before InitController because the plan draws its monsters there; a later seed would
    // let the two runs plan different waves.
    engine::Random::Gameplay().Seed(11);
    auto* counter = engine::GameObject::Create("Counter")->AddComponent<SpawnCounter>();
    auto* spawner = engine::FindFirstObjectByType<EnemySpawnController>();
    auto* tower = engine::FindFirstObjectByType<TowerBase>();
    tower->range = 30.0f;
    spawner->InitController(tower, {0.0f, 1.5f, 0.0f});
    for (int32_t w : {1, 2}) {
        const auto* wave = spawner->ChapterInfo.wave.Find(w);
        // A wave missing from the plan ends the run with no broadcasts and curWave 0, which the
        // caller's checks then report.
        if (!wave) return run;
        for (const auto& p : wave->pattern)
            for (const auto& [r, slots] : p.dicMonsters) run.planned += slots.size();
    }
    spawner->StartSpawn();
    // Ends when curWave reaches 3, that is once wave 2 is cleared; 7200 frames are the limit for a
    // battle that gets stuck.
    for (int f = 0; f < 60 * 120 && spawner->ChapterInfo.curWave < 3; ++f) {
        engine::Frame::Step();
        // With the mode gone the test makes this call itself. It refreshes the in-range list from
        // which the next line takes its target, so the order of the two matters.
        spawner->EnemyUpdate(engine::Time::deltaTime());
        for (const EnemyRef& e : spawner->GetRangeInNaerTargets(1)) {
            DamagePack hit;
            hit.owner = DamagePack::Owner::Player;
            hit.Damage = 1000000;
            // Noted before the hit, because the hit may end this enemy's life and with it the data
            // read here.
            run.kills.push_back(e->monInfo ? e->monInfo->PrefabName : "?");
            e->SetHit(hit);
        }
    }
    run.broadcasts = counter->spawns;
    run.curWave = spawner->ChapterInfo.curWave;
    return run;
}

TEST_F(BattleSceneRun, ChapterOnePlaysTwoWavesTheSameWayTwice) {
    // Before the game manager exists: it reads the catalogue once.
    RegisterEnemies();
    Resume(1, 1);
    Load("Stage01");
    DropMode();
    const PlayRecord first = PlayChapterOneTwoWaves();
    // A new document and a newly loaded scene start the second run at wave 1 again, not where the
    // first one stopped.
    Resume(1, 1);
    Load("Stage01");
    DropMode();
    const PlayRecord second = PlayChapterOneTwoWaves();

    ASSERT_GT(first.planned, 0u);
    EXPECT_EQ(first.broadcasts, first.planned);
    EXPECT_EQ(first.curWave, 3);
    EXPECT_FALSE(first.kills.empty());
    EXPECT_EQ(first.kills, second.kills);
    EXPECT_EQ(second.broadcasts, first.broadcasts);
}

}  // namespace
