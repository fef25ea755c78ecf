// The offer's cards and slots: stars and level texts by kind, the research badge, the recipe icons
// with their partner locks, the "new" mark, the tutorial's pointing hand, empty slots and the combine
// help's rows.
#include "battle_ui/pickskill/IngamePickSkillList.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "battle_ui/StoryBoard.h"
#include "battle_ui/pickskill/PausePickSkillSlotList.h"
#include "battle_ui/pickskill/PickSkillIcon.h"
#include "battle_ui/pickskill/PickSkillLvList.h"
#include "battle_ui/pickskill/PopupPickSkillCombineHelp.h"
#include "engine/platform/Debug.h"
#include "testkit/battle/PickSkillOfferFixture.h"

using namespace DLL_Datatables;
using engine::ui::Driver;

namespace {

// Gives the card tests access to the open offer. What a card shows is settled when it is filled,
// so the tests set up owned skills, research and tutorial step before they call OpenOffer.
class PickSkillCardTest : public PickSkillOfferFixture {
  protected:
    // Looks the offer up again on each call, so a test that closes and reopens the offer reads the
    // new cards. An offer must be open and k must be one of its cards.
    static IngamePickSkillList& CardAt(int k) { return *Offer()->Card(k); }
    static std::vector<PickSkillIcon*> RecipeIcons(const IngamePickSkillList& card) {
        return card.combineGrid->GetComponentsInChildren<PickSkillIcon>(false);
    }
};

// One card and the state it is offered in. The owned pairs hold a skill index and the levels to
// add before the offer opens.
struct FaceCase {
    const char* name;
    std::vector<std::pair<int32_t, int32_t>> owned;
    int32_t card;
    int32_t stars, of;  // filled stars of shown backgrounds
    int32_t textLv;     // the level whose text shows
    bool newMark;
    int32_t recipes;
};

// GoogleTest finds this by argument type and prints the case's name when a test fails, instead of
// the raw bytes of the struct.
void PrintTo(const FaceCase& c, std::ostream* os) {
    *os << c.name;
}

// The fixture already derives from testing::Test, so the parameter comes in through
// WithParamInterface. TestWithParam would bring in a second Test base.
class CardFaceTest : public PickSkillCardTest, public ::testing::WithParamInterface<FaceCase> {};

TEST_P(CardFaceTest, ACardShowsItsOwnedLevelOfItsTopAndTheTextOfTheNextLevel) {
    const FaceCase& c = GetParam();
    IngameData& battle = StartOffer();
    for (const auto& [idx, lv] : c.owned) battle.towerInfo.PlusPickSkillLv(idx, lv);
    OpenOffer({c.card});
    const IngamePickSkillList& card = CardAt(0);
    EXPECT_EQ(card.lvList->ShownStars(), c.stars);
    EXPECT_EQ(card.lvList->ShownBackgrounds(), c.of);
    // The stars tell what is owned, while the text tells what a pick would give. Skill 10 owned at
    // level 4 shows four of five stars and the text of level 5.
    EXPECT_EQ(Driver::Text(CardPath(0, "btn/explain")), LevelTextOf(c.card, c.textLv));
    EXPECT_EQ(Driver::IsVisible(CardPath(0, "btn/newMarkObj")), c.newMark);
    EXPECT_EQ(static_cast<int32_t>(RecipeIcons(card).size()), c.recipes);
    // The panel around the recipe icons has to vanish with them, or a card without recipes would
    // show an empty frame.
    EXPECT_EQ(Driver::IsVisible(CardPath(0, "btn/combineListObj")), c.recipes > 0);
}

// Skill 2030 is a part without a recipe, and it has two levels, so it shows two backgrounds
// instead of five. The names become part of the test names, so they must be unique and use
// letters, digits or underscores alone.
INSTANTIATE_TEST_SUITE_P(
    Faces, CardFaceTest,
    ::testing::Values(FaceCase{"ANewWeaponSkill", {}, 10, 0, 5, 1, true, 1},
                      FaceCase{"AnOwnedSkillAtLevelFour", {{10, 4}}, 10, 4, 5, 5, false, 1},
                      FaceCase{"TheTwoLevelSkillAtLevelOne", {{2030, 1}}, 2030, 1, 2, 2, false, 0},
                      // 19 is the result of 10 with 2010: one empty star, no mark, no recipes.
                      FaceCase{"ACombineResult", {}, 19, 0, 1, 1, false, 0},
                      FaceCase{"APartsSkillShowsTheWeaponsItEvolves", {}, 2010, 0, 5, 1, true, 1}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(PickSkillCardTest, APartnerThatCannotBeHadShowsTheLockAndOneThatCanDoesNot) {
    IngameData& battle = StartOffer();
    // The two skills are each other's partner: the card of part 2010 shows weapon 10, and the card
    // of weapon 10 shows 2010. Neither is owned yet, so both icons carry the lock.
    OpenOffer({2010, 10});
    ASSERT_EQ(RecipeIcons(CardAt(0)).size(), 1u);
    PickSkillIcon* weapon = RecipeIcons(CardAt(0))[0];
    EXPECT_EQ(weapon->img->spriteName, "PickSkill_10");
    EXPECT_TRUE(weapon->lockObj->activeSelf()) << "10 is not owned";
    EXPECT_TRUE(RecipeIcons(CardAt(1))[0]->lockObj->activeSelf()) << "2010 is not owned";
    // The offer is closed and opened again so that its cards are filled with the new ownership.
    Popups().RemoveTargetPopup({ePopupType::PickSkill});
    Frame();

    battle.towerInfo.PlusPickSkillLv(10, 1);
    battle.towerInfo.PlusPickSkillLv(2010, 1);
    OpenOffer({2010, 10});
    EXPECT_FALSE(RecipeIcons(CardAt(0))[0]->lockObj->activeSelf());
    EXPECT_FALSE(RecipeIcons(CardAt(1))[0]->lockObj->activeSelf());
}

TEST_F(PickSkillCardTest, AMissingLevelRowShowsAnEmptyTextLogsOnceAndTheCardStaysPickable) {
    IngameData& battle = StartOffer();
    battle.towerInfo.PlusPickSkillLv(2020, 1);
    auto& levels = T().Tables().PickSkill_DataTable.PickSkill_Lv;
    // Level 1 is owned, so the card asks for level 2. Renumbering that row to 9 makes this one
    // lookup fail and leaves the skill's other rows in place.
    for (auto& row : levels)
        if (row.PickSkillIDX == 2020 && row.SkillLv == 2) row.SkillLv = 9;
    engine::LogCapture logs;
    OpenOffer({2020});
    EXPECT_EQ(Driver::Text(CardPath(0, "btn/explain")), "");
    int lines = 0;
    for (const auto& e : logs.Entries())
        if (e.text.find("has no level 2 row") != std::string::npos) ++lines;
    // Exactly one line, so a lookup repeated while the card is filled would show up here as a
    // second one.
    EXPECT_EQ(lines, 1);
    Seconds(0.7);
    ASSERT_TRUE(Driver::Tap(CardPath(0)).ok());
    // The pick counts although the level has no row: the owned level still goes from 1 to 2.
    EXPECT_EQ(OwnedLv(2020), 2);
}

TEST_F(PickSkillCardTest, AResearchedSkillShowsItsBadgeAndARefilledCardLosesIt) {
    StartOffer();
    ResearchPickSkillInfo researched;
    researched.idx = 10;
    researched.lv = 3;
    Doc().researchInfo->pickSkill.list = {researched};
    PopupPickSkill* offer = OpenOffer({10, 19});
    EXPECT_TRUE(Driver::IsVisible(CardPath(0, "btn/upgradeLvBG")));
    // The number in the sprite's name is not the level: research level 3 uses the sprite ending in
    // 04, while the label beside it shows 3.
    EXPECT_EQ(Driver::SpriteName(CardPath(0, "btn/upgradeLvBG")), "board_pickskill_level_04");
    EXPECT_EQ(Driver::Text(CardPath(0, "btn/upgradeLvBG/upgradeLvValue")),
              NuvLocalization::Format("ui_lobby", 8, 3));
    // The card's background follows its kind: 01 for the weapon skill, 02 for the combine result
    // and, after the refill below, 03 for a part.
    EXPECT_EQ(Driver::SpriteName(CardPath(0, "btn")), "skill_select_card_01");
    EXPECT_EQ(Driver::SpriteName(CardPath(1, "btn")), "skill_select_card_02");

    // Refilled (as by a reroll) with a part: no badge, no weapon recipe, in place.
    std::vector<const cPickSkill_Attribute*> rows;
    // The loop variable has to be a reference. The vector keeps addresses of the table's own rows,
    // and the address of a copy would dangle after each round.
    for (const auto& row : TableManager::Instance()->PickSkill_DataTable.PickSkill_Attribute)
        if (row.PickSkillIDX == 2030 || row.PickSkillIDX == 2040) rows.push_back(&row);
    // The card is pushed out of place first, so that y returning to 0 proves the refill resets its
    // position.
    offer->Card(0)->transform()->SetLocalPosition({-340.0f, -80.0f, 0.0f});
    offer->InitPickSkill(rows);
    EXPECT_FALSE(Driver::IsVisible(CardPath(0, "btn/upgradeLvBG")));
    EXPECT_EQ(RecipeIcons(CardAt(0)).size(), 0u);
    EXPECT_EQ(CardAt(0).transform()->localPosition().y, 0.0f);
    EXPECT_EQ(Driver::SpriteName(CardPath(0, "btn")), "skill_select_card_03");
    EXPECT_EQ(CardAt(0).skillType, PickSkillType::Parts);
}

TEST_F(PickSkillCardTest, ThePointingHandShowsOnlyOnTheTutorialsCardsFromItsStep) {
    SetCacheChapter(0);
    StartOffer();
    // The step is set before the offer opens, because the hand is decided when the cards are
    // filled. Step 19 shows none; step 20 gives one to the card of skill 10 and still none to
    // 2010.
    StoryBoard::CurStep = 19;
    OpenOffer({10, 2010});
    EXPECT_FALSE(CardAt(0).touchEffect);
    Popups().RemoveTargetPopup({ePopupType::PickSkill});
    Frame();
    StoryBoard::CurStep = 20;
    OpenOffer({10, 2010});
    ASSERT_TRUE(CardAt(0).touchEffect);
    EXPECT_FALSE(CardAt(1).touchEffect);
    auto* bob = CardAt(0).touchEffect->GetComponent<engine::ui::TweenPosition>();
    ASSERT_NE(bob, nullptr);
    EXPECT_EQ(bob->from.y, 60.0f);
    EXPECT_EQ(bob->to.y, 40.0f);
    EXPECT_NEAR(CardAt(0).touchEffect->transform()->localEulerAngles().y, 180.0f, 0.01f);
}

TEST_F(PickSkillCardTest, SlotsShowTheOwnedSkillsAndGreyOutWhenEmpty) {
    IngameData& battle = StartOffer();
    battle.towerInfo.PlusPickSkillLv(10, 2);
    battle.towerInfo.PlusPickSkillLv(2030, 1);
    PopupPickSkill* offer = OpenOffer({2010});
    PausePickSkillSlotList& weapon = *offer->wSlotList[0];
    PausePickSkillSlotList& empty = *offer->wSlotList[1];
    PausePickSkillSlotList& part = *offer->pSlotList[0];
    EXPECT_EQ(weapon.pickSkillIdx, 10);
    EXPECT_EQ(weapon.lvList->ShownStars(), 2);
    EXPECT_EQ(weapon.lvList->ShownBackgrounds(), 5);
    EXPECT_EQ(part.lvList->ShownBackgrounds(), 2);
    EXPECT_NEAR(weapon.bg->color.a, 1.0f, 1e-4f);
    EXPECT_TRUE(empty.IsEmpty());
    // An empty slot stays in the row and is dimmed to an alpha of 145 / 255, about 0.57, with its
    // icon and stars switched off.
    EXPECT_NEAR(empty.bg->color.a, 145.0f / 255.0f, 1e-4f);
    EXPECT_FALSE(empty.icon->gameObject()->activeSelf());
    EXPECT_FALSE(empty.lvList->gameObject()->activeSelf());

    // A parts pick fills the first empty parts slot and lights the slot of the weapon it evolves.
    Seconds(0.7);
    NextRoll(false, 20.0f);
    ASSERT_TRUE(Driver::Tap(CardPath(0)).ok());
    // Part 2030 already holds slot 0, so 2010 goes into slot 1. Weapon 10 is its partner, which is
    // why that slot lights up too.
    EXPECT_EQ(offer->pSlotList[1]->pickSkillIdx, 2010);
    EXPECT_TRUE(offer->pSlotList[1]->effect->activeSelf());
    EXPECT_TRUE(weapon.effect->activeSelf());
}

TEST_F(PickSkillCardTest, TheDumpOfAnOpenOfferListsItsCardsAndBothSlotRows) {
    IngameData& battle = StartOffer();
    battle.towerInfo.PlusPickSkillLv(10, 1);
    OpenOffer({20, 2010, 2020});
    const std::string dump = Driver::Dump();
    // The dump names the first of several siblings without an index.
    for (const char* card : {"Card/", "Card[1]/", "Card[2]/"})
        EXPECT_NE(dump.find(std::string("PopupPickSkill/Board/grid/") + card + "btn/title"),
                  std::string::npos)
            << card;
    // The title's text id is 10000 plus the skill index, so card 20 is looked up under 10020. The
    // combine help finds the name of result 19 under 10019 in the same way.
    EXPECT_NE(dump.find(NuvLocalization::Format("UI_Name", 10020)), std::string::npos);
    // Index 4 is the fifth slot. The empty slots are expected in the dump as well, since a single
    // weapon is owned here.
    EXPECT_NE(dump.find("PopupPickSkill/Board/wGrid/Slot[4]"), std::string::npos);
    EXPECT_NE(dump.find("PopupPickSkill/Board/pGrid/Slot[4]"), std::string::npos);
    EXPECT_NE(dump.find("PopupPickSkill/Board/wGrid/Slot/icon/img Sprite sprite=PickSkill_10"),
              std::string::npos)
        << dump;
}

TEST_F(PickSkillCardTest, TheCombineHelpShowsOneRowPerRecipe) {
    StartOffer();
    OpenOffer({2010});
    auto* help = Popups().MakePopup<PopupPickSkillCombineHelp>(ePopupType::PickSkillCombineHelp, false, true,
                                                               ::PopupState::None);
    ASSERT_NE(help, nullptr);
    help->InitCombineHelp();
    // Row 1 visible and row 2 not visible together fix the count at two rows. The rows are filled
    // by InitCombineHelp, which the test calls itself after making the popup.
    EXPECT_TRUE(Driver::IsVisible("PopupPickSkillCombineHelp/Board/grid/PickSkillCombineHelpList[1]"));
    EXPECT_FALSE(Driver::IsVisible("PopupPickSkillCombineHelp/Board/grid/PickSkillCombineHelpList[2]"));
    EXPECT_EQ(Driver::Text("PopupPickSkillCombineHelp/Board/grid/PickSkillCombineHelpList[0]/result/nameLb"),
              NuvLocalization::Format("ui_name", 10019));
}

}  // namespace
