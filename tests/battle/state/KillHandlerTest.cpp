// A kill's payment: EXP and levels, coins with the kill bonus, gold, the kill broadcast, the counters,
// the drop roll and the EXP orb.
#include "battle/IngameData.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <ostream>
#include <string>
#include <vector>

#include "engine/platform/Debug.h"
#include "engine/values/Random.h"
#include "forces/tower/EXPBase.h"
#include "framework/gamemanager/GameNotification.h"
#include "framework/pooling/ObjectPoolManager.h"
#include "testkit/battle/BattleStateFixture.h"

using namespace DLL_Datatables;

namespace {

// What the hub announced, hook by hook.
class KillListener : public GameNotification {
  public:
    float exp = 0.0f, gold = 0.0f, coin = 0.0f;
    int expCalls = 0, goldCalls = 0, coinCalls = 0, deaths = 0;
    std::vector<int32_t> drops;
    void OnUpdate_Exp(float v) override {
        exp += v;
        ++expCalls;
    }
    void OnUpdate_Gold(float v) override {
        gold += v;
        ++goldCalls;
    }
    void OnUpdate_Coin(float v) override {
        coin += v;
        ++coinCalls;
    }
    void OnUpdateEnemyDeath(engine::Ref<EnemyBase>) override { ++deaths; }
    void OnAddDropSkill(engine::Ref<EnemyBase>, const cDropSkill_Attribute& row) override {
        drops.push_back(row.SkillIDX);
    }
};

class KillHandlerTest : public BattleStateFixture {
  protected:
    // A passive drop skill with its skill row.
    void AddDrop(int32_t skillIdx, int32_t rate) {
        cDropSkill_Attribute drop;
        drop.SkillIDX = skillIdx;
        drop.DropRate = rate;
        T().Tables().DropSkill_DataTable.DropSkill_Attribute.push_back(drop);
        cSkill_Attribute skill;
        skill.SkillIDX = skillIdx;
        skill.SkillType = eSkillType::ST_Passive_CoolTime;
        skill.Duration = 5.0f;
        skill.CoolTimeSec = 10.0f;
        T().Tables().Skill_DataTable.Skill_Attribute.push_back(skill);
    }
    void OwnDrops(std::initializer_list<int32_t> skills) {
        for (int32_t idx : skills) {
            DropSkillData d;
            d.Set(idx);
            Battle().equipSkills.skills.Add(idx, d);
        }
    }
    KillListener* Listen() { return engine::GameObject::Create("Listener")->AddComponent<KillListener>(); }
    // An enemy whose distance to the tower has been measured.
    static EnemyBase* Enemy(eMonsterType kind = eMonsterType::MT_Normal) {
        return testkit::BattleScene::MakeEnemy({0.0f, 0.0f, 5.0f}, 5.0f, kind);
    }
};

TEST_F(KillHandlerTest, AKillStreamPaysBoostedExpCoinsCutPerKillAndGoldFromOneSeededStream) {
    T().TowerLevels({{1, 1000}, {2, 0}});
    for (int32_t idx : {100001, 100002, 100003}) AddDrop(idx, 10);
    T().Install();
    Doc().equipItems->option->dicOptions.Set(eEffectType::ET_ExpRate, {0.5f, 0.0f});
    IngameData& battle = Start();
    battle.inGameStatus.SetStatus(eAbilityType::AT_KillPerCoinRate, 0, 0, 0.5f);
    battle.SetInitFinance(0, 20, 0);
    KillListener* heard = Listen();
    const engine::Random::State cosmetic = engine::Random::Cosmetic().GetState();

    struct Yield {
        float exp, gold, coin;
    };
    // EXP × 1.5 each; coins × 1.5 cut per kill: 4.5 -> 4, 2.85 -> 2, 3 -> 3; gold cut per kill.
    const Yield kills[] = {{3.0f, 2.7f, 3.0f}, {10.0f, 0.0f, 1.9f}, {0.0f, 5.0f, 0.0f}, {7.0f, 1.2f, 2.0f}};
    for (int round = 0; round < 10; ++round)
        for (const Yield& y : kills) battle.OnUpdateEnemyDeathItem(Enemy(), y.exp, y.gold, y.coin);

    EXPECT_FLOAT_EQ(battle.towerInfo.curExp, 300.0f);
    EXPECT_EQ(battle.coin, 20 + 90);
    EXPECT_EQ(battle.gold, 80);
    EXPECT_EQ(battle.monKillCnt, 40);
    EXPECT_EQ(heard->deaths, 40);
    EXPECT_FLOAT_EQ(heard->exp, 300.0f);
    EXPECT_EQ(heard->expCalls, 30) << "a kill without EXP announces none";
    EXPECT_EQ(heard->coinCalls, 30);
    EXPECT_EQ(heard->goldCalls, 30);
    // Whatever dropped came from the gameplay stream only, one record per drop.
    EXPECT_EQ(battle.equipSkills.skills.Count(), static_cast<int>(heard->drops.size()));
    const engine::Random::State after = engine::Random::Cosmetic().GetState();
    for (int i = 0; i < 4; ++i) EXPECT_EQ(after.s[i], cosmetic.s[i]);
}

TEST_F(KillHandlerTest, AtTheTopLevelAKillGivesNoExpButItsCoinsAndGoldAndCanStillDrop) {
    T().TowerLevels({{1, 0}});
    AddDrop(100002, 30);
    T().Install();
    StoryBoard::tutoType = eTutorialType::TT_IngameBasic;
    StoryBoard::CurStep = 21;
    IngameData& battle = Start();
    ASSERT_TRUE(battle.towerInfo.IsMaxLv());
    KillListener* heard = Listen();
    battle.OnUpdateEnemyDeathItem(Enemy(), 500.0f, 3.0f, 4.0f);
    EXPECT_EQ(battle.towerInfo.curExp, 0.0f);
    EXPECT_EQ(heard->expCalls, 0);
    EXPECT_EQ(battle.coin, 4);
    EXPECT_EQ(battle.gold, 3);
    EXPECT_EQ(heard->drops, (std::vector<int32_t>{100002}));
    EXPECT_FALSE(battle.isPickSkill);
}

struct DropCase {
    const char* name;
    float exp;      // 10 or more levels the tower up
    int owned;      // drop skills already held
    int32_t step;   // the tutorial's step
    bool measured;  // the enemy's distance to the tower is known
    eDungeonGroupType mode;
    bool drops;
};

void PrintTo(const DropCase& c, std::ostream* os) {
    *os << c.name;
}

class DropRuleTest : public KillHandlerTest, public ::testing::WithParamInterface<DropCase> {};

// The tutorial's drop is certain, so the rules around it show without a lucky roll.
TEST_P(DropRuleTest, TheTutorialDropFollowsTheDropRules) {
    const DropCase& c = GetParam();
    T().TowerLevels({{1, 10}, {2, 20}, {3, 0}});
    for (int32_t idx : {100001, 100002, 100003, 100004}) AddDrop(idx, 10);
    T().Install();
    StoryBoard::tutoType = eTutorialType::TT_IngameBasic;
    StoryBoard::CurStep = c.step;
    IngameData& battle = Start(c.mode);
    const int32_t held[] = {100001, 100003, 100004};
    for (int i = 0; i < c.owned; ++i) OwnDrops({held[i]});
    KillListener* heard = Listen();
    EnemyBase* enemy = testkit::BattleScene::MakeEnemy({0, 0, 5}, c.measured ? 5.0f : -1.0f);
    battle.OnUpdateEnemyDeathItem(enemy, c.exp, 0.0f, 0.0f);
    EXPECT_EQ(!heard->drops.empty(), c.drops);
    EXPECT_EQ(battle.equipSkills.skills.ContainsKey(100002), c.drops);
    if (c.drops) {
        const DropSkillData& d = *battle.equipSkills.skills.Find(100002);
        EXPECT_TRUE(d.isLock);
        EXPECT_TRUE(d.attribute);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Rules, DropRuleTest,
    ::testing::Values(
        DropCase{"AKillThatLevelsNeverDrops", 10.0f, 0, 21, true, eDungeonGroupType::DGT_MainStage, false},
        DropCase{"AKillBelowTheNextLevelDrops", 5.0f, 0, 21, true, eDungeonGroupType::DGT_MainStage, true},
        DropCase{"TwoOwnedStillDrop", 5.0f, 2, 21, true, eDungeonGroupType::DGT_MainStage, true},
        DropCase{"ThreeOwnedNoneIsRolled", 5.0f, 3, 21, true, eDungeonGroupType::DGT_MainStage, false},
        DropCase{"OnlyAtItsStep", 5.0f, 0, 20, true, eDungeonGroupType::DGT_MainStage, false},
        DropCase{"AnUnmeasuredEnemyDropsNothing", 5.0f, 0, 21, false, eDungeonGroupType::DGT_MainStage,
                 false},
        DropCase{"NoDropInADungeon", 5.0f, 0, 21, true, eDungeonGroupType::DGT_Gold, false}),
    [](const ::testing::TestParamInfo<DropCase>& info) { return std::string(info.param.name); });

TEST_F(KillHandlerTest, ARolledDropTakesAnUnownedRowAndWaitsForABoxStillOut) {
    T().TowerLevels({{1, 1000}, {2, 0}});
    AddDrop(100001, 10);
    AddDrop(100002, 10);
    T().Install();
    AddObjectRow("DropSkillBox", "Effect/AbilityLevelUp_01");
    IngameData& battle = Start();
    OwnDrops({100001});
    // A seed whose first percent roll passes the 1 % drop chance.
    uint32_t seed = 1;
    while (engine::Random(seed).Range(0.0f, 100.0f) > GameConst::DropSkill_DropChance * 100.0f) ++seed;
    KillListener* heard = Listen();

    // A box still lying on the field: no drop for now (the roll is made all the same).
    engine::Random::Gameplay().Seed(seed);
    ASSERT_TRUE(GameManager::Instance()->MakeObject("DropSkillBox", engine::Vector3::zero(), 5.0f));
    battle.OnUpdateEnemyDeathItem(Enemy(), 1.0f, 0.0f, 0.0f);
    EXPECT_TRUE(heard->drops.empty());
    ObjectPoolManager::Instance()->ForcedReturnAllObj("DropSkillBox");

    engine::Random::Gameplay().Seed(seed);
    battle.OnUpdateEnemyDeathItem(Enemy(), 1.0f, 0.0f, 0.0f);
    EXPECT_EQ(heard->drops, (std::vector<int32_t>{100002}));
    EXPECT_EQ(battle.equipSkills.skills.Count(), 2);

    // The tutorial chapter outside the tutorial rolls nothing at all.
    SetCacheChapter(0);
    const engine::Random::State before = engine::Random::Gameplay().GetState();
    battle.OnUpdateEnemyDeathItem(Enemy(), 1.0f, 0.0f, 0.0f);
    const engine::Random::State after = engine::Random::Gameplay().GetState();
    for (int i = 0; i < 4; ++i) EXPECT_EQ(after.s[i], before.s[i]);
}

// Every kill is announced, so the kill reactions (life steal "on every kill") also run in a dungeon,
// where every yield is 0; the zero amounts stay unannounced.
TEST_F(KillHandlerTest, EveryKillIsAnnouncedEvenWhenNothingHasBeenEarned) {
    T().TowerLevels({{1, 10}, {2, 0}});
    T().Install();
    IngameData& battle = Start(eDungeonGroupType::DGT_Gold);
    KillListener* heard = Listen();
    for (int i = 0; i < 3; ++i) battle.OnUpdateEnemyDeathItem(Enemy(), 0.0f, 0.0f, 0.0f);
    EXPECT_EQ(heard->deaths, 3);
    EXPECT_EQ(heard->expCalls + heard->goldCalls + heard->coinCalls, 0);
    EXPECT_EQ(battle.monKillCnt, 3);
}

TEST_F(KillHandlerTest, BadYieldsCountZeroWithALogLineAndBossesAreCountedApart) {
    T().TowerLevels({{1, 10}, {2, 0}});
    T().Install();
    IngameData& battle = Start();
    KillListener* heard = Listen();
    {
        engine::LogCapture logs;
        battle.OnUpdateEnemyDeathItem(Enemy(eMonsterType::MT_Boss_Berserker), std::nanf(""), -5.0f,
                                      std::numeric_limits<float>::infinity());
        EXPECT_EQ(logs.Entries().size(), 3u);
    }
    EXPECT_EQ(battle.towerInfo.curExp, 0.0f);
    EXPECT_EQ(battle.coin, 0);
    EXPECT_EQ(battle.gold, 0);
    EXPECT_EQ(heard->deaths, 1);
    battle.OnUpdateEnemyDeathItem(Enemy(), 1.0f, 0.0f, 0.0f);
    EXPECT_EQ(battle.bossKillCnt, 1);
    EXPECT_EQ(battle.monKillCnt, 2);
    // An enemy gone before its payment: counted nowhere, but its EXP still counts.
    battle.OnUpdateEnemyDeathItem(nullptr, 2.0f, 0.0f, 0.0f);
    EXPECT_EQ(battle.monKillCnt, 2);
    EXPECT_FLOAT_EQ(battle.towerInfo.curExp, 3.0f);
    // An ended battle pays nothing.
    battle.OnIngameEnd(false);
    battle.OnUpdateEnemyDeathItem(Enemy(), 2.0f, 1.0f, 1.0f);
    EXPECT_FLOAT_EQ(battle.towerInfo.curExp, 3.0f);
    // The hub raises the death hook only for an enemy that still exists.
    EXPECT_EQ(heard->deaths, 2);
}

TEST_F(KillHandlerTest, TheOrbFliesWhenItsPoolHoldsOneAndALevelShowsItsBurst) {
    T().TowerLevels({{1, 12}, {2, 20}, {3, 0}});
    T().Weapon(10, eCharacterAttackType::CAT_Gatling).Parts(2010).Group(1, {10, 2010}).Install();
    engine::Resources::RegisterTemplate("Test/EXP_L", [] {
        engine::GameObject* go = engine::GameObject::Create("EXP_L");
        go->AddComponent<EXPBase>()->explosionName = "ExpBurst_L";
        return go;
    });
    AddObjectRow("EXP_L", "Test/EXP_L");
    AddObjectRow("ExpBurst_L", "Effect/AbilityLevelUp_02");
    IngameData& battle = Start();
    // No idle orb of that size: the kill goes on without one.
    battle.OnUpdateEnemyDeathItem(Enemy(), 5.0f, 0.0f, 0.0f);
    EXPECT_EQ(ObjectPoolManager::Instance()->GetOutObjectCount("EXP_L"), 0);

    ObjectPoolManager::Instance()->PreLoad("EXP_L", false, 1, LoadType::Effect);
    EnemyBase* enemy = Enemy();
    battle.OnUpdateEnemyDeathItem(enemy, 5.0f, 0.0f, 0.0f);
    ASSERT_EQ(ObjectPoolManager::Instance()->GetOutObjectCount("EXP_L"), 1);
    EXPBase* orb = engine::FindFirstObjectByType<EXPBase>();
    ASSERT_NE(orb, nullptr);
    // Thrown from 1 above the enemy, as fast as the enemy was far: 5 away over the range 10.
    EXPECT_EQ(orb->transform()->position(), engine::Vector3(0.0f, 1.0f, 5.0f));
    EXPECT_FLOAT_EQ(orb->multipleSpd, 0.5f);
    EXPECT_FALSE(battle.isPickSkill);
    EXPECT_EQ(ObjectPoolManager::Instance()->GetOutObjectCount("ExpBurst_L"), 0) << "no level, no burst";

    // The level-up kill: the burst at the character and the offer.
    ObjectPoolManager::Instance()->ForcedReturnAllObj("EXP_L");
    battle.OnUpdateEnemyDeathItem(Enemy(), 5.0f, 0.0f, 0.0f);
    EXPECT_EQ(ObjectPoolManager::Instance()->GetOutObjectCount("ExpBurst_L"), 1);
    EXPECT_TRUE(battle.isPickSkill);
    EXPECT_TRUE(PopupManager::Instance()->IsContain(ePopupType::PickSkill));
}

}  // namespace
