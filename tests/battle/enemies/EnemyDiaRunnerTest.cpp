// The diamond dungeon's runner: its idle show after spawning, the boost, the run-off and the death roll.
#include "battle/enemies/EnemyBase.h"

#include <gtest/gtest.h>

#include <cmath>
#include <map>

#include "engine/core/Resources.h"
#include "engine/core/Time.h"
#include "engine/values/Random.h"
#include "framework/pooling/ObjectPathData.h"
#include "framework/pooling/ObjectPoolManager.h"
#include "framework/pooling/ObjectPoolReturn.h"
#include "testkit/Harness.h"
#include "testkit/battle/EnemyTestKit.h"

namespace {

using DLL_Datatables::eMonsterType;
using engine::Vector3;
using namespace enemytest;

class SpawnEndRecorder : public GameNotification {
  public:
    int32_t ends = 0;
    void OnDiaDungeonSpawnAnimationEnd() override { ++ends; }
};

class EnemyDiaRunnerTest : public testkit::EngineFixture {
  protected:
    void SetUp() override {
        testkit::EngineFixture::SetUp();
        GameManager::Instance();
        recorder = engine::GameObject::Create("Hub")->AddComponent<SpawnEndRecorder>();
        engine::Resources::RegisterTemplate("Test/Rolling", [] {
            engine::GameObject* go = engine::GameObject::Create("Effect_Robot_Rolling");
            go->AddComponent<ObjectPoolReturn>();
            return go;
        });
        ObjectPathData paths;
        paths.ObjectPathList = {{"Effect_Robot_Rolling", "Test/Rolling"}};
        engine::Resources::Register(ObjectPathData::kResourcePath, paths);
    }
    // A runner with every clip of its template, 1 s each.
    Enemy Runner() {
        Enemy r = Make(Row(eMonsterType::MT_DiaDungeon));
        for (const char* name : {"Idle_01", "Idle_02", "Idle_03", "Idle_04", "Rolling_Start"})
            r.anim->AddClip(engine::AnimationClip::Make(name, 1.0f, engine::WrapMode::Once));
        r.anim->AddClip(engine::AnimationClip::Make("Rolling", 1.0f, engine::WrapMode::Loop));
        return r;
    }
    void Step(EnemyBase* e, int frames) {
        for (int i = 0; i < frames; ++i) {
            Frame();
            e->UpdateTic(engine::Time::deltaTime());
        }
    }
    SpawnEndRecorder* recorder = nullptr;
};

TEST_F(EnemyDiaRunnerTest, IdleShowNeverPlaysTheSecondIdleAndStartsTheBattleOnce) {
    std::map<std::string, int> shows;
    for (uint32_t seed = 1; seed <= 40; ++seed) {
        engine::Random::Gameplay().Seed(seed);
        Enemy r = Runner();
        EXPECT_TRUE(r.anim->IsPlaying("Spawn"));
        Step(r.e, 70);  // past the 1 s spawn clip
        std::string idle;
        for (const char* name : {"Idle_01", "Idle_02", "Idle_03", "Idle_04"})
            if (r.anim->IsPlaying(name)) idle = name;
        ASSERT_FALSE(idle.empty()) << "seed " << seed;
        ++shows[idle];
        const int before = recorder->ends;
        // The runner stands still during its show.
        const Vector3 p = r.e->transform()->position();
        Step(r.e, 30);
        EXPECT_EQ(r.e->transform()->position(), p);
        Step(r.e, 40);
        EXPECT_TRUE(r.anim->IsPlaying("Run")) << idle;
        EXPECT_EQ(recorder->ends, before + 1);
        r.e->gameObject()->SetActive(false);
    }
    EXPECT_EQ(shows.count("Idle_02"), 0u);
    EXPECT_GT(shows["Idle_01"], 0);
    EXPECT_GT(shows["Idle_03"], 0);
    EXPECT_GT(shows["Idle_04"], 0);
}

TEST_F(EnemyDiaRunnerTest, BoostRollsOnWithItsEffectUntilTheBattleEndReturnsIt) {
    Enemy r = Runner();
    Step(r.e, 150);
    r.e->SetBoostMode(2.0f);
    EXPECT_TRUE(r.anim->IsPlaying("Rolling_Start"));
    EXPECT_FLOAT_EQ(r.anim->GetState("Rolling_Start")->speed, 2.0f);
    Step(r.e, 35);  // the 1 s clip at speed 2
    EXPECT_TRUE(r.anim->IsPlaying("Rolling"));
    ObjectPoolManager* pools = ObjectPoolManager::Instance();
    EXPECT_EQ(pools->GetOutObjectCount("Effect_Robot_Rolling"), 1);
    // The rolling clip's empty callback keeps it rolling rather than idling.
    Step(r.e, 120);
    EXPECT_TRUE(r.anim->IsPlaying("Rolling"));
    pools->EndForcedReturn();
    EXPECT_EQ(pools->GetOutObjectCount("Effect_Robot_Rolling"), 0);

    // Other kinds ignore the order.
    Enemy other = Make(Row(eMonsterType::MT_Normal));
    other.e->SetBoostMode(2.0f);
    EXPECT_FALSE(other.anim->IsPlaying("Rolling_Start"));
}

TEST_F(EnemyDiaRunnerTest, RunOffMovesEightUnitsASecondAlongItsForward) {
    Enemy r = Runner();
    Step(r.e, 150);
    const Vector3 start = r.e->transform()->position();
    const Vector3 forward = r.e->transform()->forward();
    for (int i = 0; i < 60; ++i) {
        Frame();
        r.e->DiaRun();
    }
    const Vector3 moved = r.e->transform()->position() - start;
    EXPECT_NEAR(moved.magnitude(), 8.0f, 1e-3f);
    EXPECT_NEAR(Vector3::Dot(moved.normalized(), forward), 1.0f, 1e-5f);
    EXPECT_TRUE(r.anim->IsPlaying("Rolling"));
}

TEST_F(EnemyDiaRunnerTest, DeathRollSweepsTheYawFromNinetyAndStopsWithTheDeathClip) {
    Enemy r = Runner();
    // A long death clip lets the roll finish.
    r.anim->RemoveClip("Die");
    r.anim->AddClip(engine::AnimationClip::Make("Die", 4.0f, engine::WrapMode::Once));
    Step(r.e, 150);
    r.e->SetHit(Hit(1000000));
    EXPECT_EQ(ObjectPoolManager::Instance()->GetOutObjectCount("Effect_Robot_Rolling"), 0);
    // 60 degrees at 120 per second: 0.5 s from 90 down to 60.
    Step(r.e, 15);
    const float mid = r.e->transform()->eulerAngles().y;
    EXPECT_NEAR(mid, 75.0f, 2.5f);
    Step(r.e, 16);
    // Then from 90 again up to 120 over 1 s, ending exactly there.
    Step(r.e, 62);
    EXPECT_NEAR(r.e->transform()->eulerAngles().y, 120.0f, 1e-3f);

    // A death clip that ends first stops the roll where it is.
    Enemy q = Runner();
    Step(q.e, 150);
    q.e->SetHit(Hit(1000000));
    Step(q.e, 70);  // the 1 s clip has played
    const float stopped = q.e->transform()->eulerAngles().y;
    Step(q.e, 30);
    EXPECT_FLOAT_EQ(q.e->transform()->eulerAngles().y, stopped);
    EXPECT_LT(stopped, 120.0f);
}

}  // namespace
