// The robot popups on a document whose base is open: ore setting, merge and the offline reward.
#include "mining/popups/PopupOreSetting.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "data/save/EnterLobbyData.h"
#include "data/tables/TableManager.h"
#include "framework/helpers/GameUtils.h"
#include "framework/popups/PopupAlarm.h"
#include "framework/popups/PopupShowReward.h"
#include "lobby/popups/PopupDrawChance.h"
#include "lobby/shop/DrawChanceList.h"
#include "mining/PopupOfflineInstantReward.h"
#include "mining/PopupRobotOfflineReward.h"
#include "mining/popups/Icon_Robot.h"
#include "mining/popups/PopupRobotDrawChance.h"
#include "mining/popups/PopupRobotMerge.h"
#include "mining/popups/PopupRobotMergeResult.h"
#include "mining/popups/ResourceSettings.h"
#include "mining/robots/RobotTemplates.h"
#include "services/ADcount.h"
#include "testkit/framework/PopupTestFixture.h"
#include "testkit/tables/TableTestUtil.h"

using DLL_Datatables::eFinanceType;
using DLL_Datatables::eItemType;

namespace {

// Drives the robot popups directly through their click handlers: tests put robots into the slots
// of a fresh base, make a popup, hand it its data through its own Init method and then click.
// Results are read back from three places, which are the popup's labels, the base held by
// GameManager and the saved lobby text. The popups work on that one shared base, so robots and
// levels are set before Init runs. A test that checks a write compares the base, or the saved
// text, before and after it.
class RobotPopupsTest : public PopupFixture {
  protected:
    void SetUp() override {
        PopupFixture::SetUp();
        // The popups are made from registered templates, so this comes before any OpenPopup. Two
        // tests register a further template themselves, for the instant reward and for the rate
        // rows.
        RegisterRobotTemplates();
        PopupRobotOfflineReward::RegisterTemplate();
        GameManager& gm = *GameManager::Instance();
        gm.player->token = "tok";
        gm.enterLobby = std::make_shared<EnterLobbyData>();
        gm.enterLobby->clearChapterList = {1, 12};
        gm.enterLobby->buildInfo->Init();
        // Eight is the level at which, by the alarm texts below, Helium-3 opens, and Tungsten
        // opens at five. Both are therefore open from the start, and a test that needs a closed
        // ore lowers the level.
        Base().commandCenter->lv = 8;
    }
    // Looks the base up through GameManager at each call, so it follows enterLobby if that is
    // replaced. enterLobby must already be set, as SetUp does before its first use.
    static SpaceBuildInfo& Base() { return *GameManager::Instance()->enterLobby->buildInfo; }
    // Writes straight into the slot and goes round the popups' rules, so a test can begin with a
    // state such as six robots on one ore. It changes the base in memory and does not ask for a
    // save.
    static void Place(int32_t slot, eItemType type, CollectType ore) {
        Base().robotList->at(static_cast<size_t>(slot)).robotType = type;
        Base().robotList->at(static_cast<size_t>(slot)).resourceType = ore;
    }
    // Gives the first line of the alarm popup, or an empty text when there is no alarm or no line.
    // A missing alarm then shows as a failed comparison instead of a null access.
    static std::string AlarmText() {
        PopupAlarm* notice = PopupManager::Instance()->AlarmPopup.Get();
        if (!notice || notice->NoticeTexts.empty()) return "";
        return notice->NoticeTexts[0]->text();
    }
    // Reads the saved lobby as text. Two readings that differ show that a save with new content
    // took place between them.
    static std::string Stored() { return GameManager::Instance()->LoadString("enterLobby", "", true); }
    // Makes the popup but gives it no data; the caller checks the pointer and then calls that
    // popup's own Init method.
    template <typename T>
    static T* OpenPopup(ePopupType type) {
        return Popups().MakePopup<T>(type, false, true, ::PopupState::None);
    }
};

// Clicks change the robots held by the icons, and the base stays as it was until OnClickSave
// succeeds. The sequence moves robot 6 from Tin to Tungsten by first freeing one of the six
// places, then shows that a save is refused while a robot has no ore.
TEST_F(RobotPopupsTest, AnOreTakesNoMoreThanItsMaximumAndTheSaveWritesOnlyChanges) {
    // Six robots fill Tungsten exactly, so a seventh has to be turned away.
    for (int32_t i = 0; i < 6; ++i) Place(i, eItemType::IT_RobotCommon, CollectType::Tungsten);
    Place(6, eItemType::IT_RobotMagic, CollectType::Tin);
    auto* popup = OpenPopup<PopupOreSetting>(ePopupType::OreSetting);
    ASSERT_TRUE(popup);
    popup->InitSetting();
    // Empty slots get icons as well: seven robots are placed but thirty icons exist, which is why
    // index 29 can be clicked below.
    ASSERT_EQ(popup->robotIcons.size(), 30u);
    popup->OnClickRosourceTab(1);
    EXPECT_EQ(popup->selectResourceType, CollectType::Tungsten);
    EXPECT_EQ(popup->currentResourceCnt->text(), "6/6");

    popup->OnClickRobotIcon(6);
    EXPECT_EQ(AlarmText(), "At most 6 robots can mine this ore.");
    EXPECT_EQ(popup->robotIcons[6]->robotInfo->resourceType, CollectType::Tin);
    // Clicking a robot that already mines the selected ore takes it off that ore. This brings the
    // count from six to five and makes room for robot 6.
    popup->OnClickRobotIcon(0);
    EXPECT_EQ(popup->robotIcons[0]->robotInfo->resourceType, CollectType::None) << "an assigned robot leaves";
    popup->OnClickRobotIcon(6);
    EXPECT_EQ(popup->robotIcons[6]->robotInfo->resourceType, CollectType::Tungsten);
    popup->OnClickRobotIcon(29);  // an empty slot: nothing

    // Robot 0 has no ore now, so the whole save is refused, including the valid change to robot 6.
    popup->OnClickSave();
    EXPECT_EQ(AlarmText(), "Give every robot an ore first.");
    EXPECT_EQ(Base().robotList->at(6).resourceType, CollectType::Tin) << "nothing is written";
    popup->OnClickRosourceTab(0);
    popup->OnClickRobotIcon(0);
    popup->OnClickSave();
    EXPECT_EQ(AlarmText(), "Ore settings saved.");
    EXPECT_EQ(Base().robotList->at(0).resourceType, CollectType::Tin);
    EXPECT_EQ(Base().robotList->at(6).resourceType, CollectType::Tungsten);

    // Taken after the successful save, so the next one has no difference to write, although the
    // player still gets the same notice.
    const std::string before = Stored();
    popup->OnClickSave();
    EXPECT_EQ(AlarmText(), "Ore settings saved.");
    EXPECT_EQ(Stored(), before) << "an unchanged save writes nothing";
}

// Level 4 is one short of Tungsten's 5 and four short of Helium-3's 8, so both tabs are refused.
// The alarm names the level that is needed, and the selection stays on Tin, the ore selected
// before.
TEST_F(RobotPopupsTest, ClosedOresFallBackToTin) {
    Base().commandCenter->lv = 4;
    auto* popup = OpenPopup<PopupOreSetting>(ePopupType::OreSetting);
    ASSERT_TRUE(popup);
    popup->InitSetting();
    popup->OnClickRosourceTab(2);
    EXPECT_EQ(AlarmText(), "Helium-3 opens at command center level 8.");
    EXPECT_EQ(popup->selectResourceType, CollectType::Tin);
    popup->OnClickRosourceTab(1);
    EXPECT_EQ(AlarmText(), "Tungsten opens at command center level 5.");
    EXPECT_EQ(popup->selectResourceType, CollectType::Tin);
}

// Each click moves Tin's share by ten points and saves without a press on a save button: 50 to 60,
// 70 and 80. The arrows show the ends of the range, the left one being hidden at 50 and the right
// one at 80. Reset goes back to 50.
TEST_F(RobotPopupsTest, SharesStepByTenUpToEightyAndAreSavedAtOnce) {
    auto* popup = OpenPopup<PopupOreSetting>(ePopupType::OreSetting);
    ASSERT_TRUE(popup);
    popup->InitSetting();
    ResourceSettings* tin = popup->resourceSetting[0].Get();
    EXPECT_EQ(tin->value->text(), "50%");
    EXPECT_FALSE(tin->left->gameObject()->activeSelf());
    const std::string before = Stored();
    std::vector<std::string> shown;
    for (int i = 0; i < 3; ++i) {
        popup->OnClickRatioUp(0);
        shown.push_back(tin->value->text());
    }
    EXPECT_EQ(shown, (std::vector<std::string>{"60%", "70%", "80%"}));
    EXPECT_FALSE(tin->right->gameObject()->activeSelf());
    EXPECT_TRUE(tin->left->gameObject()->activeSelf());
    // The label shows whole percent while the base keeps a fraction, so 80% is stored as 0.8. The
    // float comparison leaves room for rounding in the steps.
    EXPECT_FLOAT_EQ(*Base().resourcesRatio->Find(CollectType::Tin), 0.8f);
    EXPECT_NE(Stored(), before) << "each change is saved";

    popup->OnClickRatioReset();
    EXPECT_EQ(tin->value->text(), "50%");
    EXPECT_FLOAT_EQ(*Base().resourcesRatio->Find(CollectType::Tin), 0.5f);
}

// A common robot counts one merge point and a magic one two, so this pair reaches 3, the same
// total as three commons. Points alone do not allow a merge: a slot is still open, so
// isMergePossible stays false and both robots remain in the base.
TEST_F(RobotPopupsTest, AnUnfilledMergeShowsThePartialRatesAndRefuses) {
    Place(0, eItemType::IT_RobotCommon, CollectType::Tin);
    Place(1, eItemType::IT_RobotMagic, CollectType::Tin);
    Base().commandCenter->lv = 1;
    auto* popup = OpenPopup<PopupRobotMerge>(ePopupType::RobotMerge);
    ASSERT_TRUE(popup);
    popup->InitMerge(PopupRobotMerge::MergeableRobots());
    ASSERT_EQ(popup->robotIcons.size(), 2u);
    ASSERT_EQ(popup->chanceList.size(), 5u);
    popup->OnClickRobot(0);
    popup->OnClickRobot(1);
    EXPECT_EQ(popup->mergePoint, 3);
    EXPECT_FALSE(popup->isMergePossible);
    EXPECT_EQ(popup->chanceList[0]->value->text(), "30.0%");
    EXPECT_EQ(popup->chanceList[1]->value->text(), "60.0%");
    popup->OnClickMerge();
    EXPECT_EQ(AlarmText(), "Fill every merge slot first.");
    EXPECT_EQ(Base().robotList->at(0).robotType, eItemType::IT_RobotCommon);
    EXPECT_EQ(Base().robotList->at(1).robotType, eItemType::IT_RobotMagic);

    // Slot 0 holds the common robot, which was clicked first. Taking it out lowers the points from
    // 3 to 2 and shows its icon again.
    popup->OnClickMergeSlot(0);
    EXPECT_TRUE(popup->robotIcons[0]->gameObject()->activeSelf()) << "taken back out, offered again";
    EXPECT_EQ(popup->mergePoint, 2);
}

// Four robots stand in slots with gaps between them. Three commons are used up and one robot is
// made, so two remain: the legend moves to slot 0, the new one follows in slot 1 and slot 2 is
// empty. That is too few for another merge, so the merge popup closes and the result stays.
TEST_F(RobotPopupsTest, AMergeReplacesTheRobotsAndOpensOnlyTheResultWhenOneIsLeft) {
    Place(0, eItemType::IT_RobotCommon, CollectType::Tin);
    Place(2, eItemType::IT_RobotCommon, CollectType::Tin);
    Place(3, eItemType::IT_RobotLegend, CollectType::Tin);
    Place(5, eItemType::IT_RobotCommon, CollectType::Tin);
    auto* popup = OpenPopup<PopupRobotMerge>(ePopupType::RobotMerge);
    ASSERT_TRUE(popup);
    popup->InitMerge(PopupRobotMerge::MergeableRobots());
    // The argument is a position among the robots offered for merging, not a base slot: 0, 1 and 2
    // reach the commons in slots 0, 2 and 5, and the legend in slot 3 is left alone.
    for (int32_t i = 0; i < 3; ++i) popup->OnClickRobot(i);
    ASSERT_TRUE(popup->isMergePossible);
    popup->OnClickMerge();
    Frame();
    EXPECT_EQ(Base().robotList->at(0).robotType, eItemType::IT_RobotLegend) << "packed to the front";
    const eItemType made = Base().robotList->at(1).robotType;
    // The grade is a matter of chance rates, so three outcomes are accepted instead of one.
    EXPECT_TRUE(made == eItemType::IT_RobotCommon || made == eItemType::IT_RobotMagic ||
                made == eItemType::IT_RobotRare);
    // The new robot has to arrive with an ore, since saving the ore settings refuses a robot
    // without one.
    EXPECT_NE(Base().robotList->at(1).resourceType, CollectType::None);
    EXPECT_EQ(Base().robotList->at(2).robotType, eItemType::IT_None);
    EXPECT_FALSE(Popups().Get<PopupRobotMerge>(ePopupType::RobotMerge));
    auto* result = Popups().Get<PopupRobotMergeResult>(ePopupType::RobotMergeResult);
    ASSERT_TRUE(result);
    result->ClosePopup();
    EXPECT_TRUE(Popups().Get<PopupRobotMergeResult>(ePopupType::RobotMergeResult)) << "locked for 0.7 s";
}

// Covers a merge whose three slots are full but whose point total has no row in the merge table.
// It has to be refused before a robot is used up, and it ends in the same alarm as an unfilled
// merge.
TEST_F(RobotPopupsTest, AMergeOfAPointWithoutRowsKeepsTheRobots) {
    // Loads separate tables to trim, so the rows are removed from an object this test owns until
    // SetInstance takes it over.
    auto loaded = TableManager::Load(tabletest::kShippedAsset);
    ASSERT_TRUE(loaded.ok()) << loaded.error;
    auto& merges = loaded.tables->Robot_DataTable.Robot_Merge;
    std::erase_if(merges, [](const auto& r) { return r.CompositePoint == 3; });
    // Runs after the erase, so whatever it prepares from the rows no longer contains the removed
    // ones.
    loaded.tables->OnOptimize();
    TableManager::SetInstance(std::move(loaded.tables));
    for (int32_t i = 0; i < 3; ++i) Place(i, eItemType::IT_RobotCommon, CollectType::Tin);
    auto* popup = OpenPopup<PopupRobotMerge>(ePopupType::RobotMerge);
    ASSERT_TRUE(popup);
    popup->InitMerge(PopupRobotMerge::MergeableRobots());
    for (int32_t i = 0; i < 3; ++i) popup->OnClickRobot(i);
    popup->OnClickMerge();
    EXPECT_EQ(AlarmText(), "Fill every merge slot first.");
    for (size_t i = 0; i < 3; ++i) EXPECT_EQ(Base().robotList->at(i).robotType, eItemType::IT_RobotCommon);
    // Drops the trimmed tables from the static instance, so they are not used beyond this test.
    TableManager::ResetInstance();
}

// InitOfflineReward itself credits the amounts: the balance is checked while the popup is still
// open and before a button is pressed. Two hours of one common robot on Tin bring 1205 tin and
// 3615 dollars, three dollars for each tin.
TEST_F(RobotPopupsTest, TheOfflineRewardShowsAndCreditsWhatTheRobotsMined) {
    auto* empty = OpenPopup<PopupRobotOfflineReward>(ePopupType::RobotOfflineReward);
    ASSERT_TRUE(empty);
    empty->InitOfflineReward(3600.0f);
    // With no robot placed, an hour away earns nothing and each label reads 0.
    for (auto& label : empty->values) EXPECT_EQ(label->text(), "0");
    Frames(60);
    empty->ClosePopup();
    Frame();

    Place(0, eItemType::IT_RobotCommon, CollectType::Tin);
    // Read after the empty popup is closed, so the difference below belongs to the second popup
    // alone.
    const int64_t dollars =
        GameManager::Instance()->enterLobby->financeAsset.GetValueOr(eFinanceType::FT_Dollar, 0);
    auto* popup = OpenPopup<PopupRobotOfflineReward>(ePopupType::RobotOfflineReward);
    ASSERT_TRUE(popup);
    popup->InitOfflineReward(7200.0f);
    EXPECT_EQ(popup->values[0]->text(), GameUtils::NumberFormat(1205, "F2"));
    EXPECT_EQ(popup->values[1]->text(), "0");
    EXPECT_EQ(popup->values[3]->text(), GameUtils::NumberFormat(3615, "F2"));
    EXPECT_EQ(GameManager::Instance()->enterLobby->financeAsset.GetValueOr(eFinanceType::FT_Dollar, 0),
              dollars + 3615);
    // The credit has to reach the saved text too, not just the balance in memory, so the text is
    // searched for the new total.
    EXPECT_NE(Stored().find("\"FT_Dollar\":" + std::to_string(dollars + 3615)), std::string::npos);
}

// OnSuccessShowAD reports a finished ad, and each one for the right placement pays the full 3615
// dollars of two hours again. With a quota of two the balance rises by 3615 and then to 7230 above
// the start. After that the quota is used up and the popup goes away.
TEST_F(RobotPopupsTest, EachInstantRewardAdCreditsTheSameAmountsUntilTheQuotaEnds) {
    PopupOfflineInstantReward::RegisterTemplate();
    Place(0, eItemType::IT_RobotCommon, CollectType::Tin);
    ADcount quota;
    quota.limitType = DLL_Datatables::eBuyLimitType::BLT_Daily;
    quota.max = 2;
    GameManager::Instance()
        ->enterLobby->adInfo->dicAdsChecker[DLL_Datatables::eAdsType::ADT_RobotOff_Instant] = quota;
    auto* popup = OpenPopup<PopupOfflineInstantReward>(ePopupType::OfflineInstantReward);
    ASSERT_TRUE(popup);
    popup->InitInstantReward(7200.0f);
    // The raw pointer cannot tell whether the popup still exists after the reward popup is closed,
    // so this reference is tested before the popup is used again.
    engine::Ref<PopupOfflineInstantReward> keep(popup);
    const auto held = [] {
        return GameManager::Instance()->enterLobby->financeAsset.GetValueOr(eFinanceType::FT_Dollar, 0);
    };
    const int64_t start = held();
    popup->OnSuccessShowAD(DLL_Datatables::eAdsType::ADT_InstantChargeReward);
    EXPECT_EQ(held(), start) << "another placement's ad credits nothing here";
    popup->OnSuccessShowAD(DLL_Datatables::eAdsType::ADT_RobotOff_Instant);
    EXPECT_EQ(held(), start + 3615);
    ASSERT_TRUE(Popups().Get<PopupShowReward>(ePopupType::ShowReward));
    Popups().ClosePopup();  // the player takes the reward popup away
    Frame();
    ASSERT_TRUE(keep);
    popup->OnSuccessShowAD(DLL_Datatables::eAdsType::ADT_RobotOff_Instant);
    EXPECT_EQ(held(), start + 2 * 3615);
    EXPECT_FALSE(GameManager::Instance()->enterLobby->adInfo->IsPossible(
        DLL_Datatables::eAdsType::ADT_RobotOff_Instant));
    // Gives the popup time to go by itself, as no close is called after the second ad.
    Frames(120);
    EXPECT_FALSE(Popups().Get<PopupOfflineInstantReward>(ePopupType::OfflineInstantReward)) << "no ad left";
}

// The robot draw's rates follow the command center's level and stop at the table's lowest and highest.
TEST_F(RobotPopupsTest, TheDrawChanceOpensOnTheCommandCenterLevelAndStopsAtBothEnds) {
    PopupDrawChance::RegisterTemplate();  // the rate rows' template
    auto* popup = OpenPopup<PopupRobotDrawChance>(ePopupType::RobotDrawChance);
    ASSERT_TRUE(popup);
    popup->InitChance();
    Frame();
    // Turns each row under the grid into one text of sprite name and rate, in child order, so the
    // front is rarity 1 and the back rarity 5.
    auto rows = [popup] {
        std::vector<std::string> out;
        for (engine::Transform* child : popup->grid->transform()->children()) {
            const DrawChanceList* row = child->gameObject()->GetComponent<DrawChanceList>();
            out.push_back(row->rarityImg->spriteName + " " + row->value->text());
        }
        return out;
    };
    EXPECT_EQ(popup->lv->text(), "Command Center Lv.8");
    // The popup starts at the level SetUp gave the command center, and the five rates of that
    // level add up to 100.0.
    ASSERT_EQ(rows(), (std::vector<std::string>{"Robot_Rarity_1 39.0%", "Robot_Rarity_2 28.2%",
                                                "Robot_Rarity_3 18.4%", "Robot_Rarity_4 9.7%",
                                                "Robot_Rarity_5 4.7%"}));
    EXPECT_EQ(popup->maxLv, 10);

    // Two steps lead from 8 to 10, the highest level; the third click further down leaves it at 10
    // and raises the alarm.
    popup->OnClickRight();
    popup->OnClickRight();
    // A frame passes before the rows are counted, because rows() reads the grid's present children
    // and those of the level before have to be gone.
    Frame();
    EXPECT_EQ(popup->lv->text(), "Command Center Lv.10");
    ASSERT_EQ(rows().size(), 5u) << "the rows of the level before are gone";
    EXPECT_EQ(rows().back(), "Robot_Rarity_5 6.0%");
    popup->OnClickRight();
    EXPECT_EQ(popup->cacheLv, 10);
    EXPECT_EQ(AlarmText(), "This is the highest level.");

    // Nine clicks lead from 10 down to 1. The tenth goes past the end, so it must leave the level
    // at 1 and raise the alarm.
    for (int k = 0; k < 10; ++k) popup->OnClickLeft();
    Frame();
    EXPECT_EQ(popup->cacheLv, 1);
    EXPECT_EQ(AlarmText(), "This is the lowest level.");
    ASSERT_FALSE(rows().empty());
    EXPECT_EQ(rows().front(), "Robot_Rarity_1 70.0%");
}

}  // namespace
