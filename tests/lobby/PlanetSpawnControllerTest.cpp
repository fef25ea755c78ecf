// The planet's lobby monsters: candidates by animation kind, placement a frame later at lobby scale and
// stripped of battle behaviour, the clip names, the fall back to battle idle, the turning phase carried
// to a new planet, and the monsters given back when the planet goes.
#include "lobby/PlanetSpawnController.h"

#include <string>
#include <vector>

#include "battle/enemies/EnemyBase.h"
#include "battle/enemies/EnemyTemplates.h"
#include "engine/animation/AnimationClip.h"
#include "engine/animation/Animator.h"
#include "framework/pooling/ObjectPoolManager.h"
#include "testkit/lobby/LobbyProgressFixture.h"

namespace {

using DLL_Datatables::cChapter_Attribute;
using DLL_Datatables::cChapter_MonsterDisplay;

// The display group for the tests' own rows. Chapter(kGroup) points a chapter at it, so Spawn
// picks from exactly what AddDisplay added.
constexpr int32_t kGroup = 7777;
constexpr const char* kTurn = "Planet_Turn";
// A round length that makes phases easy to work out: 15 seconds is a quarter turn, or 0.25.
constexpr float kTurnSeconds = 60.0f;

// The tests build small planets in code and feed them rows they add to the tables. MakePlanet
// supplies the points, AddDisplay the candidates and Chapter the link between them; MonsterAt then
// shows what was placed.
class PlanetSpawnTest : public lobbytest::LobbyProgressFixture {
  protected:
    // The base comes first, since RegisterMonster appends to the tables. The enemy templates are
    // registered as well, because several tests spawn shipped monsters.
    void SetUp() override {
        LobbyProgressFixture::SetUp();
        RegisterEnemyTemplates();
        // Two monsters of our own: one with the lobby idle clip, one with no skill clip at all.
        RegisterMonster("Test_LobbyIdle", 424201,
                        {"Battle_Idle_01", "Battle_Idle_01_Lobby", "Idle_Lobby", "Idle"});
        RegisterMonster("Test_NoSkill", 424202, {"Battle_Idle_01", "Attack_01"});
    }

    // Lets the two test monsters be found by name. The path must match the one RegisterMonster
    // uses for its template, "Monster/" plus the name, or the prefab cannot be resolved.
    void EditCatalogue(ObjectPathData& data) override {
        for (const char* name : {"Test_LobbyIdle", "Test_NoSkill"})
            data.ObjectPathList.insert(data.ObjectPathList.begin(),
                                       cObjectPath{name, std::string("Monster/") + name});
    }

    // Tables() gives const access; the cast lets the tests append rows to the same tables the
    // controller reads.
    static TableManager& MutableTables() { return const_cast<TableManager&>(Tables()); }

    // Registers both halves of a monster: a template that builds its object and a table row that
    // leads from the index to the prefab name. The two are joined by the name alone.
    static void RegisterMonster(const std::string& name, int32_t idx, const std::vector<std::string>& clips) {
        // Name and clips are captured by value because the template runs later, when the arguments
        // passed in here may be gone.
        engine::Resources::RegisterTemplate("Monster/" + name, [name, clips] {
            engine::GameObject* root = engine::GameObject::Create(name);
            auto* anim = root->AddComponent<engine::Animation>();
            // Each clip lasts one second. Names containing "Idle" loop and the others play once,
            // so "Attack_01" ends by itself while "Battle_Idle_01" goes on.
            for (const auto& c : clips)
                anim->AddClip(engine::AnimationClip::Make(
                    c, 1.0f,
                    c.find("Idle") != std::string::npos ? engine::WrapMode::Loop : engine::WrapMode::Once));
            return root;
        });
        DLL_Datatables::cMonster row;
        row.MonsterIDX = idx;
        row.Scale = 2.0f;
        row.PrefabName = name;
        MutableTables().Monster_DataTable.Monster.push_back(row);
    }

    // The kind is stored as plain text, as in the table, so a test can also add one that names no
    // kind.
    static void AddDisplay(int32_t monster, const std::string& kind) {
        cChapter_MonsterDisplay row;
        row.MonsterDisplayGroup = kGroup;
        row.MonsterIDX = monster;
        row.AniType = kind;
        MutableTables().MainStage_DataTable.Chapter_MonsterDisplay.push_back(row);
    }

    // A planet with one spawn point per kind; each point carries the turning animator.
    PlanetSpawnController* MakePlanet(const std::vector<AnimationType>& kinds) {
        engine::GameObject* root = engine::GameObject::Create("TestPlanet");
        auto* planet = root->AddComponent<PlanetSpawnController>();
        // Must equal the animator's state name below, since the controller finds the turning state
        // by it.
        planet->planetAniName = kTurn;
        auto clip = engine::AnimationClip::Make(kTurn, kTurnSeconds, engine::WrapMode::Loop);
        for (size_t i = 0; i < kinds.size(); ++i) {
            engine::GameObject* point =
                engine::GameObject::Create("point" + std::to_string(i), root->transform());
            point->AddComponent<engine::Animator>()->AddState(kTurn, clip);
            // Points keep the order of the kinds, so MonsterAt(planet, 2) looks at the point made
            // for kinds[2].
            planet->spawnPoints.push_back({engine::Ref<engine::Transform>(point->transform()), kinds[i]});
        }
        return planet;
    }

    // Copies a shipped chapter and changes the group in the copy, leaving the table row untouched.
    static cChapter_Attribute Chapter(int32_t group) {
        cChapter_Attribute att = Tables().MainStage_DataTable.Chapter_Attribute.at(1);
        att.MonsterDisplayGroup = group;
        return att;
    }

    // A placed monster is the first child of its spawn point; null means the point is empty.
    static engine::GameObject* MonsterAt(PlanetSpawnController* planet, size_t point) {
        engine::Transform* t = planet->spawnPoints[point].pos.Get();
        return t->childCount() > 0 ? t->GetChild(0)->gameObject() : nullptr;
    }
};

TEST_F(PlanetSpawnTest, AGroupWithoutRowsShowsThePlanetBare) {
    PlanetSpawnController* planet = MakePlanet({AnimationType::Idle, AnimationType::Battle_Idle});
    planet->Spawn(Chapter(123456));
    // Placement comes a frame after Spawn, so the test waits past that before calling the planet
    // bare.
    Frames(3);
    EXPECT_TRUE(planet->spawnMonInfoList.empty());
    EXPECT_FALSE(MonsterAt(planet, 0));
    EXPECT_FALSE(MonsterAt(planet, 1));
}

TEST_F(PlanetSpawnTest, ShippedMonstersStandOnTheirPointsAtLobbyScaleWithoutBattleBehaviour) {
    // The shipped chapter's rows are all idle ones; the battle-idle point in the middle gets none.
    const cChapter_Attribute& att = Tables().MainStage_DataTable.Chapter_Attribute.at(1);
    PlanetSpawnController* planet =
        MakePlanet({AnimationType::Idle, AnimationType::Battle_Idle, AnimationType::Idle});
    planet->Spawn(att);
    // Preloaded now, placed a frame later.
    EXPECT_FALSE(MonsterAt(planet, 0));
    Frames(2);
    ASSERT_EQ(planet->spawnMonInfoList.size(), 2u);
    EXPECT_FALSE(MonsterAt(planet, 1));
    for (size_t point : {size_t{0}, size_t{2}}) {
        engine::GameObject* mon = MonsterAt(planet, point);
        ASSERT_TRUE(mon) << point;
        const DLL_Datatables::cMonster* row = nullptr;
        // The row is found by the object's name, which works because a spawned monster keeps its
        // plain prefab name.
        for (const auto& m : Tables().Monster_DataTable.Monster)
            if (m.PrefabName == mon->name) row = &m;
        ASSERT_TRUE(row) << mon->name;
        // The lobby shows monsters at a twentieth of their table scale: a row with Scale 2 gives
        // 0.1 on each axis.
        const float scale = 0.05f * row->Scale;
        EXPECT_FLOAT_EQ(mon->transform()->localScale().x, scale);
        EXPECT_FLOAT_EQ(mon->transform()->localScale().y, scale);
        EXPECT_FLOAT_EQ(mon->transform()->localScale().z, scale);
        EXPECT_FALSE(mon->GetComponent<EnemyBase>());
        EXPECT_EQ(mon->layer, engine::LayerMask::UI);
        auto* anim = mon->GetComponent<engine::Animation>();
        ASSERT_TRUE(anim);
        // Bosses carry a lobby idle of their own; the others play their plain one.
        const std::string idle = mon->name.rfind("Boss_", 0) == 0 ? "Idle_Lobby" : "Idle";
        EXPECT_TRUE(anim->IsPlaying(idle)) << mon->name;
    }
}

// Of the five rows two are skipped, each with its own log line, and three are placed. A bad row
// must not stop the good ones after it, such as the final "Idle" row.
TEST_F(PlanetSpawnTest, ClipsFollowTheKindsAndBadRowsAreSkippedWithALog) {
    AddDisplay(424201, "Battle_Idle");
    AddDisplay(424202, "Skill");
    AddDisplay(424202, "Battle_Idle_Twice");  // names no kind
    AddDisplay(999999, "Attack");             // names no monster
    AddDisplay(424201, "Idle");
    PlanetSpawnController* planet = MakePlanet(
        {AnimationType::Battle_Idle, AnimationType::Skill, AnimationType::Idle, AnimationType::Attack});
    // Must exist before Spawn, because the bad rows are reported during that call.
    engine::LogCapture log;
    planet->Spawn(Chapter(kGroup));
    EXPECT_TRUE(log.Contains("names no animation kind"));
    EXPECT_TRUE(log.Contains("names no monster 999999"));
    // Exactly one frame: the monsters are placed, but the fallback has not run yet. With two
    // frames the empty clip name checked below would already be replaced.
    Frame();
    ASSERT_EQ(planet->spawnMonInfoList.size(), 3u);
    // This monster has both "Battle_Idle_01" and a lobby version of it, and the lobby one wins.
    // "Idle_Lobby" is preferred to "Idle" in the same way.
    EXPECT_EQ(planet->spawnMonInfoList[0].loopAniName, "Battle_Idle_01_Lobby");
    // No clip holds "Skill": the empty name, then battle idle from the next frame.
    EXPECT_EQ(planet->spawnMonInfoList[1].loopAniName, "");
    EXPECT_EQ(planet->spawnMonInfoList[2].loopAniName, "Idle_Lobby");
    // The one row for the attack point names no monster, so the point stays empty instead of
    // borrowing from another kind.
    EXPECT_FALSE(MonsterAt(planet, 3));
    Frame();
    EXPECT_EQ(planet->spawnMonInfoList[1].loopAniName, "Battle_Idle_01");
    EXPECT_TRUE(planet->spawnMonInfoList[1].ani->IsPlaying("Battle_Idle_01"));
}

TEST_F(PlanetSpawnTest, BattleIdleIsTheFallbackWhenPlacedAndAfterAOneOffClip) {
    // This monster has no lobby version of its battle idle, so the plain clip is used.
    AddDisplay(1001, "Battle_Idle");
    AddDisplay(1001, "Attack");
    PlanetSpawnController* planet = MakePlanet({AnimationType::Battle_Idle, AnimationType::Attack});
    planet->Spawn(Chapter(kGroup));
    Frames(2);
    ASSERT_EQ(planet->spawnMonInfoList.size(), 2u);
    EXPECT_EQ(planet->spawnMonInfoList[0].loopAniName, "Battle_Idle_01");
    EXPECT_EQ(planet->spawnMonInfoList[1].loopAniName, "Attack_01");
    EXPECT_TRUE(planet->spawnMonInfoList[1].ani->IsPlaying("Attack_01"));
    // Long enough for the attack, which does not loop, to finish. The entry then switches to
    // battle idle for good, while the monster on the other point keeps looping undisturbed.
    Seconds(1.2);
    EXPECT_EQ(planet->spawnMonInfoList[1].loopAniName, "Battle_Idle_01");
    EXPECT_TRUE(planet->spawnMonInfoList[1].ani->IsPlaying("Battle_Idle_01"));
    EXPECT_TRUE(planet->spawnMonInfoList[0].ani->IsPlaying("Battle_Idle_01"));
}

TEST_F(PlanetSpawnTest, ANewPlanetStartsAtTheOldOnesNormalisedTime) {
    PlanetSpawnController* before = MakePlanet({AnimationType::Idle, AnimationType::Idle});
    // 15 of the 60 seconds, so the phase should read about 0.25.
    Seconds(15.0);
    auto* animator = before->spawnPoints[0].pos->GetComponent<engine::Animator>();
    const float reached = animator->GetCurrentAnimatorStateInfo(0).normalizedTime;
    EXPECT_NEAR(reached, 0.25f, 0.01f);
    PlanetSpawnController* after = MakePlanet({AnimationType::Idle, AnimationType::Idle});
    // The phase is passed as a fraction of the turn, not in seconds. No frame runs before the
    // check: 1e-4 of a 60-second turn is just 6 milliseconds.
    after->OnSyncAnimation(reached);
    // All points must be moved, not just the first, or the monsters of one planet would turn out
    // of step.
    for (const auto& point : after->spawnPoints) {
        const auto info = point.pos->GetComponent<engine::Animator>()->GetCurrentAnimatorStateInfo(0);
        EXPECT_EQ(info.name, kTurn);
        EXPECT_NEAR(info.normalizedTime, reached, 1e-4f);
    }
}

TEST_F(PlanetSpawnTest, DisablingThePlanetGivesItsMonstersBack) {
    // One row serves both idle points, so a candidate can be placed more than once.
    AddDisplay(1001, "Idle");
    PlanetSpawnController* planet = MakePlanet({AnimationType::Idle, AnimationType::Idle});
    planet->Spawn(Chapter(kGroup));
    Frames(2);
    ASSERT_TRUE(MonsterAt(planet, 0));
    ASSERT_TRUE(MonsterAt(planet, 1));
    // Counted while both monsters stand on the planet, so the pool must grow by exactly two once
    // they are returned.
    const int idle = GM().GetObjectCount("Mon_Melee_0");
    // Switching the planet off is enough to return its monsters: a frame later the points have no
    // children and the pool holds the objects again.
    planet->gameObject()->SetActive(false);
    Frame();
    EXPECT_FALSE(MonsterAt(planet, 0));
    EXPECT_FALSE(MonsterAt(planet, 1));
    EXPECT_EQ(GM().GetObjectCount("Mon_Melee_0"), idle + 2);
}

}  // namespace
