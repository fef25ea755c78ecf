// Level-ups: one offer per level gained, one at a time with the battle frozen, picked by tapping a card;
// the tutorial chapter's own candidates; the first pick skill and the tower's progression per battle.
#include "battle/IngameData.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "battle_ui/pickskill/IngamePickSkillList.h"
#include "battle_ui/pickskill/PopupPickSkill.h"
#include "forces/character/CharacterAsset.h"
#include "framework/gamemanager/GameNotification.h"
#include "testkit/battle/BattleStateFixture.h"
#include "ui/Driver.h"

using namespace DLL_Datatables;
using engine::ui::Driver;

namespace {

// Each offer starts with this broadcast, right after the previous one handed the time back.
class OfferListener : public GameNotification {
  public:
    std::vector<float> timeScaleAtOffer;
    std::vector<bool> pickingAtOffer;
    std::vector<int32_t> picked;
    void OnStopScrollDrag() override {
        timeScaleAtOffer.push_back(engine::Time::timeScale());
        pickingAtOffer.push_back(IngameData::Instance()->isPickSkill);
    }
    void OnUpdatePickSkill(PickSkillInfo& info) override {
        picked.push_back(info.data->pickAttr->PickSkillIDX);
    }
};

class PickSkillRoutineTest : public BattleStateFixture {
  protected:
    void TearDown() override {
        CharacterAsset::InitAsset();
        BattleStateFixture::TearDown();
    }
    // A gatling battle whose group offers 10, 2010 and 2020, running at XTwo.
    IngameData& StartAtXTwo(std::initializer_list<std::pair<int32_t, int32_t>> towerRows) {
        T().Weapon(10, eCharacterAttackType::CAT_Gatling).Parts(2010).Parts(2020).Group(1, {10, 2010, 2020});
        T().TowerLevels(towerRows).Install();
        CharacterAsset::weaponType = eCharacterAttackType::CAT_Gatling;
        IngameData& battle = Start();
        battle.ingameSpeed = IngameSpeed::XTwo;
        battle.SetIngameSpeed();
        listener = engine::GameObject::Create("Listener")->AddComponent<OfferListener>();
        return battle;
    }
    static EnemyBase* Enemy() { return testkit::BattleScene::MakeEnemy({0, 0, 5}, 5.0f); }
    static bool OfferOpen() { return PopupManager::Instance()->IsContain(ePopupType::PickSkill); }
    // Frames until the next offer is open; false when none opens.
    bool WaitForOffer() {
        return H().RunUntil([] { return OfferOpen(); }, 30);
    }
    // Taps the first card once the offer's input lock has passed and runs frames until the offer has
    // closed and the routine has moved on.
    void TakeFirstCard() {
        Seconds(0.7);
        const auto tap = Driver::Tap("PopupPickSkill/Board/grid/Card[0]/btn");
        ASSERT_TRUE(tap.ok()) << tap.message;
        ASSERT_TRUE(H().RunUntil([] { return !OfferOpen(); }, 120));
        Frames(2);
    }

    OfferListener* listener = nullptr;
};

TEST_F(PickSkillRoutineTest, TwoLevelsFromOneKillOpenTwoOffersInARowEachFreezingTheBattle) {
    IngameData& battle = StartAtXTwo({{1, 10}, {2, 20}, {3, 0}});
    battle.towerInfo.curExp = 5.0f;
    battle.OnUpdateEnemyDeathItem(Enemy(), 30.0f, 0.0f, 0.0f);
    EXPECT_EQ(battle.towerInfo.lv, 3);

    ASSERT_TRUE(OfferOpen());
    EXPECT_EQ(engine::Time::timeScale(), 0.0f);
    EXPECT_TRUE(battle.isPickSkill);
    EXPECT_TRUE(Driver::IsVisible("PopupPickSkill/Board/grid/Card[2]/btn"));
    TakeFirstCard();

    ASSERT_TRUE(WaitForOffer()) << "the second level gets its own offer";
    EXPECT_EQ(engine::Time::timeScale(), 0.0f);
    EXPECT_TRUE(battle.isPickSkill);
    TakeFirstCard();
    EXPECT_FALSE(OfferOpen());
    EXPECT_FALSE(battle.isPickSkill);
    EXPECT_EQ(engine::Time::timeScale(), 1.5f);

    // The speed came back after the first offer, before the second froze it again.
    EXPECT_EQ(listener->timeScaleAtOffer, (std::vector<float>{1.5f, 1.5f}));
    EXPECT_EQ(listener->pickingAtOffer, (std::vector<bool>{true, true}));
    EXPECT_EQ(listener->picked, (std::vector<int32_t>{10, 10}));
    EXPECT_EQ((*battle.towerInfo.dicSkills.Find(10))->pickSkillLv, 2);
}

// Several kills can land in one frame (physics steps at x3, one area tick): each level joins the
// running routine, so no offer is closed unpicked.
TEST_F(PickSkillRoutineTest, TwoLevelUpsInOneFrameAreOfferedOneAfterTheOther) {
    IngameData& battle = StartAtXTwo({{1, 10}, {2, 10}, {3, 10}, {4, 0}});
    battle.OnUpdateEnemyDeathItem(Enemy(), 10.0f, 0.0f, 0.0f);
    battle.OnUpdateEnemyDeathItem(Enemy(), 10.0f, 0.0f, 0.0f);
    EXPECT_EQ(battle.PendingLvUpCount(), 2);
    EXPECT_EQ(PopupManager::Instance()->GetPopupStackCount(), 1);
    EXPECT_EQ(listener->timeScaleAtOffer.size(), 1u);

    TakeFirstCard();
    ASSERT_TRUE(WaitForOffer());
    TakeFirstCard();
    EXPECT_FALSE(battle.isPickSkill);
    EXPECT_EQ(listener->picked, (std::vector<int32_t>{10, 10}));
    EXPECT_EQ(listener->timeScaleAtOffer.size(), 2u);
    EXPECT_EQ(engine::Time::timeScale(), 1.5f);
}

TEST_F(PickSkillRoutineTest, WithNothingToOfferTheLevelsGiveNothingAndTheBattleRunsOn) {
    T().Weapon(10, eCharacterAttackType::CAT_Gatling).TowerLevels({{1, 10}, {2, 10}, {3, 0}}).Install();
    IngameData& battle = Start();
    battle.ingameSpeed = IngameSpeed::XTwo;
    battle.SetIngameSpeed();
    battle.OnUpdateEnemyDeathItem(Enemy(), 25.0f, 0.0f, 0.0f);
    EXPECT_FALSE(OfferOpen());
    EXPECT_FALSE(battle.isPickSkill);
    EXPECT_EQ(battle.PendingLvUpCount(), 0);
    EXPECT_EQ(engine::Time::timeScale(), 1.5f);
}

TEST_F(PickSkillRoutineTest, AnOfferWaitsForTheRevivalOfferAndClosesWhatElseIsOpen) {
    IngameData& battle = StartAtXTwo({{1, 10}, {2, 0}});
    PopupBase* revival = Open(ePopupType::Revival);
    ASSERT_NE(revival, nullptr);
    battle.OnUpdateEnemyDeathItem(Enemy(), 10.0f, 0.0f, 0.0f);
    Frames(5);
    EXPECT_FALSE(OfferOpen());
    EXPECT_TRUE(battle.isPickSkill);

    PopupBase* setting = nullptr;
    Popups().RemovePopup(revival);
    setting = Open(ePopupType::TimeBoxInfo);
    ASSERT_NE(setting, nullptr);
    engine::Ref<PopupBase> other(setting);
    ASSERT_TRUE(WaitForOffer());
    Frame();
    EXPECT_FALSE(other) << "the offer closes every popup but the battle screen and the revival offer";
    TakeFirstCard();
    EXPECT_FALSE(battle.isPickSkill);
}

TEST_F(PickSkillRoutineTest, AnOfferOnlyHandsTheTimeBackWhileTheBattleRuns) {
    IngameData& battle = StartAtXTwo({{1, 10}, {2, 0}});
    battle.OnUpdateEnemyDeathItem(Enemy(), 10.0f, 0.0f, 0.0f);
    ASSERT_TRUE(OfferOpen());
    // The revival offer took over meanwhile; its own flow restores the time.
    battle.ingameState = InGameState::WaitEnd;
    TakeFirstCard();
    EXPECT_FALSE(battle.isPickSkill);
    EXPECT_EQ(engine::Time::timeScale(), 0.0f);
}

// ---- The tutorial chapter's candidates ---------------------------------------------------------------

struct PoolCase {
    const char* name;
    bool partsAreWeapons;                            // 2010 of kind PST_Weapon
    std::vector<std::pair<int32_t, int32_t>> owned;  // pick skill, level
    std::vector<int32_t> expected;
};

void PrintTo(const PoolCase& c, std::ostream* os) {
    *os << c.name;
}

class TutorialPoolTest : public BattleStateFixture, public ::testing::WithParamInterface<PoolCase> {};

TEST_P(TutorialPoolTest, TheTutorialOffersItsFixedCardsWithReadyCombinesInKindOrder) {
    const PoolCase& c = GetParam();
    // 10 and 20 have six levels, so the recipes' level 5 is not yet their top.
    T().Weapon(10, eCharacterAttackType::CAT_Gatling, 6).Weapon(20, eCharacterAttackType::CAT_Railgun, 6);
    if (c.partsAreWeapons)
        T().Weapon(2010, eCharacterAttackType::CAT_None);
    else
        T().Parts(2010);
    T().Card(19, ePickSkillType::PST_Weapon, eCharacterAttackType::CAT_Gatling, 1, true)
        .Card(29, ePickSkillType::PST_Weapon, eCharacterAttackType::CAT_Railgun, 1, true)
        .Recipe(10, 5, 2010, 1, 19)
        .Recipe(20, 5, 2010, 1, 29)
        .Install();
    SetCacheChapter(0);
    IngameData& battle = Start();
    for (const auto& [idx, lv] : c.owned) battle.towerInfo.PlusPickSkillLv(idx, lv);
    std::vector<int32_t> pool;
    for (const auto* row : battle.GetTutorialPickSkillList()) pool.push_back(row->PickSkillIDX);
    EXPECT_EQ(pool, c.expected);
}

INSTANTIATE_TEST_SUITE_P(
    Pools, TutorialPoolTest,
    ::testing::Values(
        PoolCase{"AFreshTowerShowsWeaponBeforeParts", false, {}, {10, 2010}},
        PoolCase{"TwoOfOneKindShowReversed", true, {}, {2010, 10}},
        // a (weapon), b (parts), c (weapon): c, a, b.
        PoolCase{"AReadyCombineComesFirst", false, {{10, 5}, {2010, 1}}, {19, 10, 2010}},
        PoolCase{"ACombinedMainLeaves", false, {{10, 5}, {2010, 1}, {19, 1}}, {2010}},
        PoolCase{"ASkillAtItsTopLeaves", false, {{2010, 5}}, {10}},
        // Four or more: each moves ahead only past a higher kind.
        PoolCase{"FourKeepEqualKindsInOrder", false, {{10, 5}, {2010, 1}, {20, 5}}, {10, 19, 29, 2010}}),
    [](const ::testing::TestParamInfo<PoolCase>& info) { return std::string(info.param.name); });

TEST_F(PickSkillRoutineTest, TheTutorialChapterOffersItsOwnPool) {
    T().Weapon(10, eCharacterAttackType::CAT_Gatling).Parts(2010).Parts(2020).Group(1, {2020});
    T().TowerLevels({{1, 10}, {2, 0}}).Install();
    SetCacheChapter(0);
    IngameData& battle = Start();
    battle.OnUpdateEnemyDeathItem(Enemy(), 10.0f, 0.0f, 0.0f);
    auto* offer = PopupManager::Instance()->Get<PopupPickSkill>(ePopupType::PickSkill);
    ASSERT_NE(offer, nullptr);
    std::vector<int32_t> shown;
    for (const auto& card : offer->pickSkills)
        if (card && card->IsFilled()) shown.push_back(card->pickSkillIdx);
    EXPECT_EQ(shown, (std::vector<int32_t>{10, 2010}));
    EXPECT_FALSE(Driver::IsVisible("PopupPickSkill/Board/grid/Card[2]/btn"));
}

// ---- The tower's progression and the first pick skill ------------------------------------------------

TEST_F(PickSkillRoutineTest, TheTowerStartsFreshOrFromTheCacheAndTheWeaponsSkillComesFirst) {
    T().Weapon(10, eCharacterAttackType::CAT_Gatling).Weapon(20, eCharacterAttackType::CAT_Railgun);
    T().TowerLevels({{1, 10}, {2, 20}, {3, 0}}).Install();
    CharacterAsset::weaponType = eCharacterAttackType::CAT_Railgun;
    IngameData& battle = Start();
    EXPECT_EQ(battle.towerInfo.lv, 1);
    EXPECT_TRUE(battle.towerInfo.dicSkills.Empty());
    OfferListener* heard = engine::GameObject::Create("Listener")->AddComponent<OfferListener>();
    EXPECT_TRUE(battle.AddFirstPickSkill());
    EXPECT_EQ(heard->picked, (std::vector<int32_t>{20}));
    // Owned already: the tower refreshes its stats instead (its range from the range stat).
    battle.inGameStatus.SetStatus(eAbilityType::AT_ATKRange, 0, 0, 4.5f);
    EXPECT_FALSE(battle.AddFirstPickSkill());
    EXPECT_EQ(scene.tower->range, 4.5f);

    // A resumed battle takes the cached tower and gives no first skill after wave 1.
    TowerInfo& cached = Doc().ingameCacheData->towerInfo.emplace();
    cached.InitPickSkills(2);
    cached.PlusExp(15.0f);
    cached.PlusPickSkillLv(10, 2);
    battle.MakeTowerInfo();
    EXPECT_EQ(battle.towerInfo.lv, 2);
    EXPECT_FLOAT_EQ(battle.towerInfo.curExp, 5.0f);
    EXPECT_TRUE(battle.towerInfo.dicSkills.ContainsKey(10));
    scene.spawner->ChapterInfo.curWave = 3;
    EXPECT_FALSE(battle.AddFirstPickSkill());
    EXPECT_FALSE(battle.towerInfo.dicSkills.ContainsKey(20));
}

}  // namespace
