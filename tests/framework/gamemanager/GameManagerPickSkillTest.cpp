#include "framework/gamemanager/GameManager.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "battle/IngameData.h"
#include "forces/character/CharacterAsset.h"
#include "testkit/battle/BattleScene.h"
#include "testkit/forces/PickSkillTables.h"
#include "testkit/framework/GameManagerTestFixture.h"

using namespace DLL_Datatables;

namespace {

// Gatling 10 evolves into 19 with part 2010; railgun 20 into 29 with 2020. Weapon-slot skills 1010..1050
// serve any weapon; 2030 is a part with two levels; parts 2040..2060 are in no group; part 2020 with
// 2010 makes the part 2099. Group 1 lists the cards, the weapon results included (a group may name
// them; they are never basic cards).
class GetPickSkillListTest : public GameManagerFixture {
  protected:
    void SetUp() override {
        GameManagerFixture::SetUp();
        tables.Weapon(10, eCharacterAttackType::CAT_Gatling)
            .Card(19, ePickSkillType::PST_Weapon, eCharacterAttackType::CAT_Gatling, 1, true)
            .Weapon(20, eCharacterAttackType::CAT_Railgun)
            .Card(29, ePickSkillType::PST_Weapon, eCharacterAttackType::CAT_Railgun, 1, true);
        for (int32_t idx : {1010, 1020, 1030, 1040, 1050}) tables.Weapon(idx, eCharacterAttackType::CAT_None);
        tables.Parts(2010).Parts(2020).Parts(2030, 2).Parts(2040).Parts(2050).Parts(2060);
        tables.Card(2099, ePickSkillType::PST_Parts, eCharacterAttackType::CAT_None, 1, true);
        tables.Recipe(10, 5, 2010, 1, 19).Recipe(20, 5, 2020, 1, 29).Recipe(2020, 1, 2010, 1, 2099);
        // A second recipe for 10 is never looked at: only the first recipe naming a main counts.
        tables.Recipe(10, 1, 2030, 1, 29);
        tables.Group(1, {10, 19, 20, 29, 1010, 1020, 1030, 1040, 1050, 2010, 2020, 2030});
        tables.Install();
        battle = IngameData::Instance();
        testkit::BattleScene::Make().spawner->ChapterInfo.pickSkillGroupIDX = 1;
        CharacterAsset::weaponType = eCharacterAttackType::CAT_Gatling;
    }
    void TearDown() override {
        CharacterAsset::InitAsset();
        GameManagerFixture::TearDown();
    }

    std::vector<int32_t> Offer() {
        std::vector<int32_t> ids;
        for (const auto* a : Manager().GetPickSkillList()) ids.push_back(a->PickSkillIDX);
        return ids;
    }
    void Own(int32_t idx, int32_t lv) { battle->towerInfo.PlusPickSkillLv(idx, lv); }

    testkit::PickSkillTables tables;
    IngameData* battle = nullptr;
};

TEST_F(GetPickSkillListTest, AFreshBattleOffersTheGroupForTheWeaponInGroupOrder) {
    EXPECT_EQ(Offer(), (std::vector<int32_t>{10, 1010, 1020, 1030, 1040, 1050, 2010, 2020, 2030}));
    CharacterAsset::weaponType = eCharacterAttackType::CAT_Railgun;
    EXPECT_EQ(Offer(), (std::vector<int32_t>{20, 1010, 1020, 1030, 1040, 1050, 2010, 2020, 2030}))
        << "another weapon's skills never, CAT_None ones for every weapon";
}

TEST_F(GetPickSkillListTest, TheRowsAreTheTablesOwn) {
    const auto offer = Manager().GetPickSkillList();
    ASSERT_FALSE(offer.empty());
    EXPECT_EQ(offer[0], &tables.Tables().PickSkill_DataTable.PickSkill_Attribute[0]);
}

TEST_F(GetPickSkillListTest, MaxedSkillsAreNeverOffered) {
    Own(2030, 2);
    Own(1010, 4);
    EXPECT_EQ(Offer(), (std::vector<int32_t>{10, 1010, 1020, 1030, 1040, 1050, 2010, 2020}));
}

TEST_F(GetPickSkillListTest, FullWeaponSlotsKeepOwnedSkillsAndACompletedResult) {
    Own(10, 5);
    for (int32_t idx : {1010, 1020, 1030, 1040}) Own(idx, 1);
    Own(2010, 1);
    ASSERT_EQ(battle->towerInfo.GetRemainSlotCnt(ePickSkillType::PST_Weapon), 0);
    // 10 is at its top, 1050 is new: both gone; the owned weapons below their top stay, parts too, and
    // the completed recipe comes last though the slots are full.
    EXPECT_EQ(Offer(), (std::vector<int32_t>{1010, 1020, 1030, 1040, 2010, 2020, 2030, 19}));
}

TEST_F(GetPickSkillListTest, FullPartsSlotsDropNewParts) {
    Own(2010, 1);
    Own(2030, 1);
    EXPECT_EQ(Offer(), (std::vector<int32_t>{10, 1010, 1020, 1030, 1040, 1050, 2010, 2020, 2030}));
    for (int32_t idx : {2040, 2050, 2060}) Own(idx, 1);
    EXPECT_EQ(Offer(), (std::vector<int32_t>{10, 1010, 1020, 1030, 1040, 1050, 2010, 2030}));
}

TEST_F(GetPickSkillListTest, TheResultNeedsTheMainAtItsLevelAndTheSubOwned) {
    // 10 at level 1 with 2030 completes the second recipe naming 10, which never counts.
    Own(10, 4);
    Own(2030, 1);
    EXPECT_EQ(Offer().back(), 2030) << "no sub, main too low";
    Own(2010, 1);
    EXPECT_EQ(Offer().back(), 2030) << "main one level below the recipe";
    battle->towerInfo.PlusPickSkillLv(10, 1);
    const auto offer = Offer();
    EXPECT_EQ(offer.back(), 19);
    EXPECT_EQ(std::count(offer.begin(), offer.end(), 29), 0);
}

TEST_F(GetPickSkillListTest, ACombinedMainNeverReturns) {
    Own(10, 5);
    Own(2010, 1);
    Own(19, 1);
    ASSERT_FALSE(battle->towerInfo.dicSkills.ContainsKey(10));
    const auto offer = Offer();
    EXPECT_EQ(std::count(offer.begin(), offer.end(), 10), 0);
    EXPECT_EQ(std::count(offer.begin(), offer.end(), 19), 0) << "maxed";
    EXPECT_EQ(offer, (std::vector<int32_t>{1010, 1020, 1030, 1040, 1050, 2010, 2020, 2030}));
}

TEST_F(GetPickSkillListTest, PartsNeverStartTheCombinePass) {
    // 2020 at level 1 with 2010 meets the recipe of the part 2099, but only weapon skills are looked at.
    Own(2020, 1);
    Own(2010, 1);
    const auto offer = Offer();
    EXPECT_EQ(std::count(offer.begin(), offer.end(), 2099), 0);
    EXPECT_EQ(offer.back(), 2030);
}

TEST_F(GetPickSkillListTest, EachOwnedMainAppendsItsOwnResultInMapOrder) {
    CharacterAsset::weaponType = eCharacterAttackType::CAT_None;  // serves neither weapon: no 10 or 20 rows
    Own(20, 5);
    Own(2020, 1);
    Own(10, 5);
    Own(2010, 1);
    const auto offer = Offer();
    ASSERT_GE(offer.size(), 2u);
    EXPECT_EQ(offer[offer.size() - 2], 29);
    EXPECT_EQ(offer[offer.size() - 1], 19);
}

}  // namespace
