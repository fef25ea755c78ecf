/*
 * Checks the record a tower keeps during a battle: its level and EXP, its picked skills, and the
 * bullets, passives and shields that follow from them. Each test describes its data through
 * PickSkillTables and calls Install before the record is used. Levels come from PlusExp after
 * InitPickSkills, and PlusPickSkillLv drives the rest, including combines and the bullet list.
 * Some effects land outside the record, in the shared IngameData or in a notification, so the
 * tests look there too. CopyTo is checked last, for what a copy shares with its source and what it
 * owns.
 */
#include "forces/TowerInfo.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <memory>
#include <ostream>
#include <vector>

#include "battle/IngameData.h"
#include "data/localization/NuvLocalization.h"
#include "engine/platform/Debug.h"
#include "framework/gamemanager/GameNotification.h"
#include "testkit/battle/BattleScene.h"
#include "testkit/forces/PickSkillTables.h"
#include "testkit/framework/GameManagerTestFixture.h"

using namespace DLL_Datatables;

namespace {

// Counts the notification as a component on a live object, which is how a combine's announcement
// reaches it in the test below.
class TransferListener : public GameNotification {
  public:
    int transfers = 0;
    void OnTransferMainCharacter() override { ++transfers; }
};

// Gives the keys in the map's walk order, which is not simply the order of picking: a removed
// entry's place is used again.
std::vector<int32_t> Keys(const TowerInfo& tower) {
    return tower.dicSkills.Keys();
}

// ---- EXP and levels ------------------------------------------------------------------------------

struct ExpCase {
    // Each case has its own level table as pairs of level and NeedExp. The expected return value
    // is the number of levels gained, while lv is the level reached.
    const char* name;
    std::vector<std::pair<int32_t, int32_t>> rows;
    float startExp;  // at the first level
    float gain;
    int32_t levels;  // returned
    int32_t lv;
    float curExp;
    bool maxed;
};

// gtest finds this overload by the argument's type and shows the case by its name; otherwise it
// would print the struct as raw bytes.
void PrintTo(const ExpCase& c, std::ostream* os) {
    *os << c.name;
}

class TowerExp : public GameManagerFixture, public ::testing::WithParamInterface<ExpCase> {};

// The first case runs like this: 5 + 30 = 35, less 10 for level 1 leaves 25, less 20 for level 2
// leaves 5. The tower is then at level 3, the last row, so it is at the top with two levels gained
// and 5 EXP kept.
TEST_P(TowerExp, GainsLevelsAndCarriesTheSurplus) {
    const ExpCase& c = GetParam();
    testkit::PickSkillTables tables;
    for (const auto& r : c.rows) tables.TowerLevels({r});
    tables.Install();
    TowerInfo tower;
    tower.InitPickSkills(1);
    // Written directly, after InitPickSkills has put the record on its first level, so the case
    // starts part of the way through that level.
    tower.curExp = c.startExp;
    EXPECT_EQ(tower.PlusExp(c.gain), c.levels);
    EXPECT_EQ(tower.lv, c.lv);
    EXPECT_FLOAT_EQ(tower.curExp, c.curExp);
    EXPECT_EQ(tower.isMaxLv, c.maxed);
    ASSERT_TRUE(tower.curLvData);
    EXPECT_EQ(tower.curLvData->TowerLv, c.lv);
    // maxExp repeats the current row's NeedExp and has to follow it through every level gained.
    EXPECT_FLOAT_EQ(tower.maxExp, static_cast<float>(tower.curLvData->NeedExp));
}

// The third case shows that reaching the need exactly is enough: 10 of 10 gives level 2 with 0
// left. In the fourth, 40 less 10 leaves 30, which fills the last row's 20; there is no next row,
// so the level stays 2 and the 30 is kept. In the last, the tower is already at the top and the
// gain of 50 is dropped.
INSTANTIATE_TEST_SUITE_P(
    Rows, TowerExp,
    ::testing::Values(
        ExpCase{"TwoLevelsFromOneGainUpToTheTop", {{1, 10}, {2, 20}, {3, 0}}, 5, 30, 2, 3, 5, true},
        ExpCase{"BelowTheNeedNothingHappens", {{1, 10}, {2, 20}, {3, 0}}, 5, 4, 0, 1, 9, false},
        ExpCase{"ExactlyTheNeedGivesOneLevel", {{1, 10}, {2, 20}, {3, 0}}, 0, 10, 1, 2, 0, false},
        // The sheet ends with a NeedExp above 0: filling it makes the top without a level.
        ExpCase{"LastRowFilledSetsTheTopOnly", {{1, 10}, {2, 20}}, 0, 40, 1, 2, 30, true},
        ExpCase{"SingleRowIsTheTopAtOnce", {{1, 10}}, 0, 50, 0, 1, 0, true}),
    [](const auto& info) { return std::string(info.param.name); });

class TowerInfoTest : public GameManagerFixture {
  protected:
    // The tables are released before the base fixture tears down, not afterwards when the members
    // are destroyed.
    void TearDown() override {
        tables.reset();
        GameManagerFixture::TearDown();
    }
    // Makes the tables on first use and returns the same object from then on, so one test can add
    // rows over several statements before it calls Install.
    testkit::PickSkillTables& T() {
        if (!tables) tables = std::make_unique<testkit::PickSkillTables>();
        return *tables;
    }
    std::unique_ptr<testkit::PickSkillTables> tables;
};

TEST_F(TowerInfoTest, TheTopLevelTakesNoMoreExp) {
    T().TowerLevels({{1, 10}, {2, 20}, {3, 0}}).Install();
    TowerInfo tower;
    tower.InitPickSkills(1);
    tower.curExp = 5;
    ASSERT_EQ(tower.PlusExp(30), 2);
    // The gain is refused outright: curExp stays at the 5 carried over from the last level.
    EXPECT_EQ(tower.PlusExp(1000), 0);
    EXPECT_EQ(tower.lv, 3);
    EXPECT_FLOAT_EQ(tower.curExp, 5);
    EXPECT_TRUE(tower.IsMaxLv());
}

TEST_F(TowerInfoTest, NegativeOrNonFiniteExpIsRefusedWithALogLine) {
    T().TowerLevels({{1, 10}, {2, 20}, {3, 0}}).Install();
    TowerInfo tower;
    tower.InitPickSkills(1);
    tower.curExp = 5;
    for (float bad :
         {-1.0f, std::numeric_limits<float>::quiet_NaN(), std::numeric_limits<float>::infinity()}) {
        // A new capture for each value, so the count of 1 belongs to that value alone.
        engine::LogCapture log;
        EXPECT_EQ(tower.PlusExp(bad), 0);
        EXPECT_EQ(log.Count(engine::LogLevel::Error), 1) << bad;
    }
    EXPECT_EQ(tower.lv, 1);
    EXPECT_FLOAT_EQ(tower.curExp, 5);
    // 5 + 5 reaches the need of 10. Had a NaN got into curExp, the comparison with the need would
    // fail and no level would be gained.
    EXPECT_EQ(tower.PlusExp(5), 1) << "the record still works";
}

TEST_F(TowerInfoTest, FreshStartAndClearDiffer) {
    T().TowerLevels({{1, 10}, {2, 20}, {3, 0}}).Weapon(10, eCharacterAttackType::CAT_Gatling).Install();
    TowerInfo tower;
    // A weapon type and an owned skill are put in first, so the test can tell what InitPickSkills
    // clears from what it keeps: the skills go, the weapon type stays.
    tower.combineWeaponType = eCharacterAttackType::CAT_Railgun;
    tower.PlusPickSkillLv(10, 1);
    tower.InitPickSkills(4);
    EXPECT_EQ(tower.lv, 1);
    EXPECT_FLOAT_EQ(tower.maxExp, 10);
    EXPECT_TRUE(tower.dicSkills.Empty());
    EXPECT_EQ(tower.combineWeaponType, eCharacterAttackType::CAT_Railgun) << "a fresh start keeps it";
    tower.Clear();
    EXPECT_FALSE(tower.curLvData);
    EXPECT_EQ(tower.lv, 1);
    EXPECT_EQ(tower.combineWeaponType, eCharacterAttackType::CAT_None);
    // 50 would have been enough for a level before Clear; without a row there is no need to
    // measure it against.
    EXPECT_EQ(tower.PlusExp(50), 0) << "no level row, no EXP";
}

// ---- Pick skills and combines ----------------------------------------------------------------------

TEST_F(TowerInfoTest, ACombineReplacesItsMainKeepsTheSubAndCountsOnce) {
    // The recipe joins skill 10 at level 5 with part 2010 at level 1 into 19, a one-level card.
    T().Weapon(10, eCharacterAttackType::CAT_Gatling)
        .Card(19, ePickSkillType::PST_Weapon, eCharacterAttackType::CAT_Gatling, 1, true)
        .Parts(2010)
        .Parts(2020)
        .Recipe(10, 5, 2010, 1, 19)
        .Install();
    auto* listener = engine::GameObject::Create("Listener")->AddComponent<TransferListener>();
    TowerInfo tower;
    tower.PlusPickSkillLv(10, 5);
    tower.PlusPickSkillLv(2010, 1);
    tower.PlusPickSkillLv(2010, 1);
    // Picking the same skill again adds to its level, 1 + 1 = 2, instead of making a second entry.
    EXPECT_EQ((*tower.dicSkills.Find(2010))->pickSkillLv, 2) << "an owned skill is raised";
    EXPECT_EQ(tower.GetCombineCount(), 0);
    EXPECT_EQ(listener->transfers, 0);

    tower.PlusPickSkillLv(19, 1);
    // The main, 10, is gone, while the sub, 2010, stays beside the result.
    EXPECT_EQ(Keys(tower), (std::vector<int32_t>{2010, 19}));
    const auto& result = *tower.dicSkills.Find(19);
    EXPECT_TRUE(result->isCombine);
    EXPECT_TRUE(result->IsMaxLv());
    EXPECT_EQ(tower.GetCombineCount(), 1);
    EXPECT_EQ(tower.combineWeaponType, eCharacterAttackType::CAT_Gatling);
    // The combine is also recorded in the shared battle data, although this tower is a local one.
    EXPECT_EQ(IngameData::Instance()->combineSkillCntList, (std::vector<int32_t>{19}));
    EXPECT_EQ(listener->transfers, 1);

    // The next new skill takes the removed main's place in the walk order.
    tower.PlusPickSkillLv(2020, 1);
    // 10 was picked first, so its freed place is at the front and 2020 takes it, ahead of skills
    // picked earlier. Code that walks this map must not read the order as the order of picking.
    EXPECT_EQ(Keys(tower), (std::vector<int32_t>{2020, 2010, 19}));
}

TEST_F(TowerInfoTest, CombineCountStopsAtFive) {
    // Six separate results, 101 to 106, each from its own recipe. None of the ingredients is
    // owned, so no entry is removed along the way.
    for (int32_t r = 1; r <= 6; ++r)
        T().Card(100 + r, ePickSkillType::PST_Weapon, eCharacterAttackType::CAT_None, 1, true)
            .Recipe(200 + r, 5, 300, 1, 100 + r);
    T().Install();
    TowerInfo tower;
    for (int32_t r = 1; r <= 6; ++r) tower.PlusPickSkillLv(100 + r, 1);
    EXPECT_EQ(tower.GetCombineCount(), 5);
    // The limit applies to the tower's count alone; the battle's list still receives all six
    // results.
    EXPECT_EQ(IngameData::Instance()->combineSkillCntList.size(), 6u);
}

TEST_F(TowerInfoTest, RemainingSlotsCountOwnedSkillsOfTheKind) {
    T().Parts(2010).Parts(2020);
    for (int32_t idx : {1010, 1020, 1030, 1040, 1050, 1060}) T().Weapon(idx, eCharacterAttackType::CAT_None);
    T().Install();
    TowerInfo tower;
    for (int32_t idx : {1010, 1020, 1030, 1040, 1050}) tower.PlusPickSkillLv(idx, 1);
    tower.PlusPickSkillLv(2010, 1);
    // Five weapons fill the five slots of their kind, while one part out of five leaves 4. The two
    // kinds are counted separately.
    EXPECT_EQ(tower.GetRemainSlotCnt(ePickSkillType::PST_Weapon), 0);
    EXPECT_EQ(tower.GetRemainSlotCnt(ePickSkillType::PST_Parts), 4);
    tower.PlusPickSkillLv(1060, 1);
    // A sixth weapon is still accepted and the result goes below zero, so callers can't treat 0 as
    // the lowest value.
    EXPECT_EQ(tower.GetRemainSlotCnt(ePickSkillType::PST_Weapon), -1);
    EXPECT_EQ(tower.GetCurrentPickSkillList(ePickSkillType::PST_Weapon).size(), 6u);
    ASSERT_EQ(tower.GetCurrentPickSkillInfoList(ePickSkillType::PST_Parts).size(), 1u);
    // Compares pointers: the list hands out the tower's own record, not a copy of it.
    EXPECT_EQ(tower.GetCurrentPickSkillInfoList(ePickSkillType::PST_Parts)[0], *tower.dicSkills.Find(2010));
}

// The shield's passive of 1.0 is left out of the sum, giving 0.35 and not 1.35. It counts only
// after a charge is spent, as the shield test below shows for another effect.
TEST_F(TowerInfoTest, PassivesAddUpOverSkillsButNotOverShields) {
    T().Parts(2010)
        .Parts(2020)
        .Weapon(1060, eCharacterAttackType::CAT_None)
        .Shield(1060)
        .Passive(2010, 1, eEffectType::ET_AttackRate, 0.1f)
        .Passive(2020, 1, eEffectType::ET_AttackRate, 0.25f)
        .Passive(1060, 1, eEffectType::ET_AttackRate, 1.0f)
        .Install();
    // The battle's own tower is used here, so that IngameData's total can be compared with the
    // tower's.
    TowerInfo& tower = IngameData::Instance()->towerInfo;
    for (int32_t idx : {2010, 2020, 1060}) tower.PlusPickSkillLv(idx, 1);
    EXPECT_FLOAT_EQ(tower.GetPassiveValue(eEffectType::ET_AttackRate), 0.1f + 0.25f);
    EXPECT_FLOAT_EQ(tower.GetPassiveValue(eEffectType::ET_AttackSpd), 0.0f);
    EXPECT_FLOAT_EQ(IngameData::Instance()->GetPassiveValue(eEffectType::ET_AttackRate), 0.1f + 0.25f);
}

// ---- Bullets ---------------------------------------------------------------------------------------

TEST_F(TowerInfoTest, WithoutOwnedBulletsOnlyTheTablesFirstForwardBullet) {
    // The table starts with a bullet of another kind, so 1 is chosen as the first forward bullet
    // and not as the first row. Bullet 2 is of the right kind but comes later.
    T().LooseBullet(7, eBulletSkillType::BST_MultiShot)
        .LooseBullet(1, eBulletSkillType::BST_ForwardBullet)
        .LooseBullet(2, eBulletSkillType::BST_ForwardBullet)
        .Parts(2010)
        .Install();
    TowerInfo tower;
    // A part that brings no bullet, so the list has to fall back on the table.
    tower.PlusPickSkillLv(2010, 1);
    ASSERT_EQ(tower.allBulletInfo.size(), 1u);
    EXPECT_EQ(tower.allBulletInfo[0].info->BulletIDX, 1);
    EXPECT_TRUE(tower.allBulletInfo[0].passives.empty());
}

TEST_F(TowerInfoTest, EachBulletTakesTheFirstBehaviourOfItsKindElseAnUntypedOne) {
    T().LooseBullet(1, eBulletSkillType::BST_ForwardBullet)
        .Weapon(10, eCharacterAttackType::CAT_Gatling)
        .Bullet(10, 1, eBulletSkillType::BST_AddAttack, 1)
        .Parts(2030)
        .BulletPassive(2030, 1, ePassiveBulletSkillType::PBST_Pierce, eBulletSkillType::BST_None)
        .Parts(2040)
        .BulletPassive(2040, 1, ePassiveBulletSkillType::PBST_Bounce, eBulletSkillType::BST_ForwardBullet)
        .Parts(2050)
        .BulletPassive(2050, 1, ePassiveBulletSkillType::PBST_Pierce, eBulletSkillType::BST_ForwardBullet)
        .Install();
    TowerInfo tower;
    // The picking order decides which behaviour comes first: 2030, 2040, then 2050.
    for (int32_t idx : {10, 2030, 2040, 2050}) tower.PlusPickSkillLv(idx, 1);
    ASSERT_EQ(tower.allBulletInfo.size(), 2u);
    EXPECT_EQ(tower.allBulletInfo[0].info->BulletSkillType, eBulletSkillType::BST_AddAttack);
    ASSERT_EQ(tower.allBulletInfo[0].passives.size(), 1u);
    // No behaviour is made for added attacks, so this bullet takes the untyped one. Its index is
    // the skill's number followed by the level: 2030 and 1 give 20301.
    EXPECT_EQ(tower.allBulletInfo[0].passives[0]->PassiveBulletIDX, 20301);
    EXPECT_EQ(tower.allBulletInfo[1].info->BulletIDX, 1);
    ASSERT_EQ(tower.allBulletInfo[1].passives.size(), 1u);
    // The untyped 20301 comes earlier but yields to a typed match, and 20501 matches too but comes
    // later. A bullet therefore carries one behaviour at most here.
    EXPECT_EQ(tower.allBulletInfo[1].passives[0]->PassiveBulletIDX, 20401) << "first of the forward kind";
}

// ---- Shields ---------------------------------------------------------------------------------------

TEST_F(TowerInfoTest, CheckHitSkillSpendsFromTheFirstShieldWithChargesInMapOrder) {
    T().Weapon(1060, eCharacterAttackType::CAT_None)
        .Shield(1060)
        .Weapon(1070, eCharacterAttackType::CAT_None)
        .Shield(1070)
        .Passive(1070, 1, eEffectType::ET_Invincibility, 1)
        .Parts(2010)
        .Install();
    TowerInfo tower;
    for (int32_t idx : {2010, 1060, 1070}) tower.PlusPickSkillLv(idx, 1);
    // References into the shared bundles: charges written through them are seen by every record
    // that holds the same bundle.
    auto& first = *(*tower.dicSkills.Find(1060))->data;
    auto& second = *(*tower.dicSkills.Find(1070))->data;
    // The shield's invincibility lasts 2 s once a charge is spent; it needs an enemy in range.
    const int32_t shieldSkill = testkit::PickSkillTables::SkillIdx(1070, 1);
    for (auto& row : T().Tables().Skill_DataTable.Skill_Attribute)
        if (row.SkillIDX == shieldSkill) row.Duration = 2.0f;
    testkit::BattleScene scene = testkit::BattleScene::Make();
    scene.EnemyInRange();
    IngameData* battle = IngameData::Instance();
    EXPECT_TRUE(tower.IsExistHitSkill());
    // The shields are owned but hold no charges, so the check below finds nothing to spend,
    // returns -1 and starts no passive.
    EXPECT_EQ(tower.GetHitSkillChargeCount(), 0);
    EXPECT_EQ(tower.CheckHitSkill(), -1);
    EXPECT_TRUE(battle->equipSkills.activePassives.empty());
    EXPECT_FALSE(scene.hud->shieldObj->activeSelf()) << "the screen's shield waits for a charge change";
    // The screen reads the battle's tower: let it hold these records (their data is shared).
    battle->towerInfo.CopyTo(tower);

    // Charges go to the second shield alone. The first comes earlier in the map but is empty, so
    // it must be passed over.
    second.chargeCnt = 2;
    // The counter is held by the listener as well, so it stays valid for as long as the listener
    // is set.
    auto casts = std::make_shared<int>(0);
    IngameModeBase::castListener = [casts](int32_t, eSpecialSkillType) { ++*casts; };
    EXPECT_EQ(tower.GetHitSkillChargeCount(), 2);
    EXPECT_EQ(tower.CheckHitSkill(), 1070);
    EXPECT_EQ(second.chargeCnt, 1);
    // The listener is static and would go on counting casts after this point, and in later tests,
    // if it were left set.
    IngameModeBase::castListener = nullptr;
    EXPECT_EQ(*casts, 0) << "a spent charge casts nothing";
    // The passive now counts, where before the charge was spent there was none active.
    EXPECT_EQ(battle->GetPassiveValue(eEffectType::ET_Invincibility), 1.0f);
    EXPECT_TRUE(battle->equipSkills.durationTimer.ExistIndex(shieldSkill));
    EXPECT_FALSE(battle->equipSkills.cooltimer.ExistIndex(shieldSkill)) << "a hit skill has no cool-down";
    EXPECT_TRUE(scene.hud->shieldObj->activeSelf());
    // Read after the charge was spent, so the text has to show 1 and not the 2 it started with.
    EXPECT_EQ(scene.hud->shieldCnt->text(),
              NuvLocalization::Format("ui_lobby", 5, tower.GetHitSkillChargeCount()))
        << "the charges left";

    // Both shields now hold a charge. The first in the map wins, and the second keeps its one.
    first.chargeCnt = 1;
    EXPECT_EQ(tower.CheckHitSkill(), 1060);
    EXPECT_EQ(first.chargeCnt, 0);
    EXPECT_EQ(second.chargeCnt, 1);
    EXPECT_FALSE(tower.IsHitSkillCombine());
}

TEST_F(TowerInfoTest, AShieldNeedsItsSpecialRow) {
    // The skill is marked as a hit skill and gets charges, but has no special row. Neither is
    // enough to make it a shield.
    T().Weapon(1060, eCharacterAttackType::CAT_None).Install();
    T().Tables().Skill_DataTable.Skill_Attribute[0].SkillType = eSkillType::ST_Hit;
    TowerInfo tower;
    tower.PlusPickSkillLv(1060, 1);
    (*tower.dicSkills.Find(1060))->data->chargeCnt = 3;
    EXPECT_FALSE(tower.IsExistHitSkill());
    EXPECT_EQ(tower.CheckHitSkill(), -1);
}

// ---- Copies ----------------------------------------------------------------------------------------

TEST_F(TowerInfoTest, CopySharesBundlesInMapOrderAndOwnsItsRows) {
    T().TowerLevels({{1, 10}, {2, 20}, {3, 0}})
        .LooseBullet(1, eBulletSkillType::BST_ForwardBullet)
        .Weapon(10, eCharacterAttackType::CAT_Gatling)
        .Card(19, ePickSkillType::PST_Weapon, eCharacterAttackType::CAT_Gatling, 1, true)
        .Bullet(19, 1, eBulletSkillType::BST_AddAttack, 4)
        .Parts(2010)
        .Parts(2030, 2)
        .BulletPassive(2030, 1, ePassiveBulletSkillType::PBST_Pierce, eBulletSkillType::BST_None)
        .Recipe(10, 5, 2010, 1, 19)
        .Install();
    TowerInfo live;
    live.InitPickSkills(1);
    // 12 less the 10 of the first level leaves level 2 with 2 of 20, the numbers expected in the
    // copy.
    live.PlusExp(12);
    // The order matters: 19 removes 10, then 2030 takes the freed front place. The walk order
    // becomes 2030, 2010, 19, which a copy made by adding skills in picking order would not show.
    for (int32_t idx : {10, 2010, 19, 2030}) live.PlusPickSkillLv(idx, 1);

    TowerInfo copy;
    // The object the call is made on is the one that gets filled: copy receives the contents of
    // live.
    copy.CopyTo(live);
    EXPECT_EQ(copy.lv, 2);
    EXPECT_FLOAT_EQ(copy.curExp, 2);
    EXPECT_FLOAT_EQ(copy.maxExp, 20);
    EXPECT_EQ(copy.combineWeaponType, eCharacterAttackType::CAT_Gatling);
    EXPECT_EQ(Keys(copy), Keys(live));
    EXPECT_EQ(Keys(copy), (std::vector<int32_t>{2030, 2010, 19}));
    for (int32_t idx : Keys(live)) {
        const auto& a = *live.dicSkills.Find(idx);
        const auto& b = *copy.dicSkills.Find(idx);
        EXPECT_NE(a, b) << "a new record";
        // Because the bundle is shared, a change to it, such as a spent charge, shows in both
        // towers. The level and the combine flag belong to the separate records.
        EXPECT_EQ(a->data, b->data) << "sharing the bundle";
        EXPECT_EQ(a->isCombine, b->isCombine);
    }
    ASSERT_TRUE(copy.curLvData);
    // The level row is a new object with the same content.
    EXPECT_NE(copy.curLvData, live.curLvData);
    EXPECT_EQ(copy.curLvData->NeedExp, 20);
    // Stops here if the sizes differ, because the loop indexes both lists with the same i.
    ASSERT_EQ(copy.allBulletInfo.size(), live.allBulletInfo.size());
    for (std::size_t i = 0; i < live.allBulletInfo.size(); ++i) {
        const auto& a = live.allBulletInfo[i];
        const auto& b = copy.allBulletInfo[i];
        // Unlike the skill bundles, bullets and their behaviours are duplicated, so changing a row
        // in the copy leaves the live tower's attack as it was.
        EXPECT_NE(a.info, b.info);
        EXPECT_EQ(a.info->BulletIDX, b.info->BulletIDX);
        EXPECT_EQ(a.info->Value1, b.info->Value1);
        ASSERT_EQ(a.passives.size(), b.passives.size());
        for (std::size_t k = 0; k < a.passives.size(); ++k) {
            EXPECT_NE(a.passives[k], b.passives[k]);
            EXPECT_EQ(a.passives[k]->PassiveBulletSkillType, b.passives[k]->PassiveBulletSkillType);
        }
    }
}

TEST_F(TowerInfoTest, CopyFromARecordWithoutLevelRowLogsAndKeepsNone) {
    T().TowerLevels({{1, 10}}).Install();
    TowerInfo cleared;
    cleared.Clear();
    TowerInfo copy;
    // The target has a level row before the copy, so the null check below proves that the old row
    // was dropped and not left over.
    copy.InitPickSkills(1);
    // Starts after the setup, so the count covers the copy alone.
    engine::LogCapture log;
    copy.CopyTo(cleared);
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 1);
    EXPECT_FALSE(copy.curLvData);
    EXPECT_EQ(copy.lv, 1);
    EXPECT_FALSE(copy.isMaxLv);
}

}  // namespace
