// The level-up offer: the input lock, the auto-play countdown and its automatic pick, the close wait,
// the extra level and the reroll through rewarded ads, and offers that cannot be filled. Cards are
// tapped through the hit test with the battle frozen.
#include "battle_ui/pickskill/PopupPickSkill.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "battle_ui/StoryBoard.h"
#include "engine/platform/Debug.h"
#include "framework/gamemanager/GameNotification.h"
#include "framework/popups/PopupAlarm.h"
#include "services/NuvAdvertisement.h"
#include "testkit/battle/PickSkillOfferFixture.h"

using namespace DLL_Datatables;
using engine::ui::Driver;
using engine::ui::TapStatus;

namespace {

// Keeps the PickSkillIDX of the picks it is told about, in order of arrival. Order and duplicates
// matter: a pick followed by its extra level shows up as the same id twice, so tests compare the
// whole vector and not just its last entry.
class PickListener : public GameNotification {
  public:
    std::vector<int32_t> picked;
    void OnUpdatePickSkill(PickSkillInfo& info) override {
        picked.push_back(info.data->pickAttr->PickSkillIDX);
    }
};

class PopupPickSkillTest : public PickSkillOfferFixture {
  protected:
    // Has to be called before the pick a test wants to see, because earlier notifications are not
    // recorded. `heard` stays null until then.
    PickListener* Listen() {
        heard = engine::GameObject::Create("Listener")->AddComponent<PickListener>();
        return heard;
    }
    static std::string Text(const std::string& path) { return Driver::Text(path).value_or("<none>"); }
    static std::string AlarmText() {
        PopupAlarm* notice = PopupManager::Instance()->AlarmPopup.Get();
        if (!notice || notice->NoticeTexts.size() < 2 || !notice->NoticeTexts[1]) return "";
        return notice->NoticeTexts[1]->text();
    }
    static std::string Lobby(int key) { return NuvLocalization::Format("ui_lobby", key); }
    static std::string Lobby(int key, int a, int b) { return NuvLocalization::Format("ui_lobby", key, a, b); }
    // The shown ad ends, then the next one loads (as after every show).
    void AnswerAd() {
        // One frame more than the answer takes, so the answer has been delivered before the wait
        // for the next loaded reward ad begins. A test can then tap an ad button again straight
        // away, as the two rerolls do.
        Frames(sdk::Ads::kAnswerFrames + 1);
        H().RunUntil([] { return NuvAdvertisement::Instance()->IsLoadAD(DLL_Datatables::eAD_Kind::Reward); },
                     10);
    }
    // Taps after the input lock.
    void TapCard(int k) {
        // An ASSERT inside a void helper leaves the helper only, so a failed tap is reported and
        // the calling test runs on to its own checks.
        const auto tap = Driver::Tap(CardPath(k));
        ASSERT_TRUE(tap.ok()) << tap.message;
    }

    PickListener* heard = nullptr;
};

TEST_F(PopupPickSkillTest, ACardTapWaitsForTheInputLockWhileAForcedPickDoesNot) {
    StartOffer();
    Listen();
    OpenOffer({10, 2010, 2020});
    // The two waits enclose the lock: at 0.5 s a tap is still blocked, at 0.5 + 0.2 = 0.7 s it
    // gets through. Other tests wait the same 0.7 s before their first tap.
    Seconds(0.5);
    auto tap = Driver::Tap(CardPath(0));
    EXPECT_EQ(tap.status, TapStatus::Blocked) << tap.message;
    EXPECT_TRUE(heard->picked.empty());
    Seconds(0.2);
    TapCard(1);
    EXPECT_EQ(heard->picked, (std::vector<int32_t>{2010}));
    tap = Driver::Tap(CardPath(0));
    EXPECT_EQ(tap.status, TapStatus::Disabled) << "one pick per offer: " << tap.message;
    EXPECT_EQ(heard->picked.size(), 1u);
    Seconds(1.4);
    ASSERT_FALSE(OfferOpen());

    PopupPickSkill* offer = OpenOffer({2010, 2020});
    // 0.3 s is well inside the lock that stopped a tap at 0.5 s. The argument below is the card's
    // position, so 1 means 2020.
    Seconds(0.3);
    offer->ForcedSkillSelect(1);
    EXPECT_EQ(heard->picked, (std::vector<int32_t>{2010, 2020}));
}

// ---- The countdown -----------------------------------------------------------------------------------

struct SpeedCase {
    const char* name;
    IngameSpeed speed;
    double seconds;  // unscaled seconds from opening to the automatic pick
};

class OfferCountdownTest : public PopupPickSkillTest, public ::testing::WithParamInterface<SpeedCase> {};

// Steps the popup by 1/60 s until the listener hears a pick, and notes the countdown text whenever
// it differs from the last one noted. The 10 s bound ends the loop if no pick comes, and the
// checks after it then fail.
TEST_P(OfferCountdownTest, AutoPlayPicksOnceFiveAndAHalfCountedSecondsHavePassed) {
    IngameData& battle = StartOffer();
    battle.ingameSpeed = GetParam().speed;
    battle.isAutoPlay = true;
    Listen();
    OpenOffer({2010, 2020});
    std::vector<std::string> shown;
    double elapsed = 0.0;
    while (heard->picked.empty() && elapsed < 10.0) {
        // Read before the frame is stepped, so the text shown at opening is part of the list.
        // Repeats of the current text are dropped, which leaves one entry per change.
        if (shown.empty() || shown.back() != Text("PopupPickSkill/Board/countlb"))
            shown.push_back(Text("PopupPickSkill/Board/countlb"));
        Frame();
        elapsed += 1.0 / 60.0;
    }
    // A frame and a half of tolerance, 25 ms, since the pick can only fall on a frame. XOne needs
    // about 330 frames, XTwo 5.5 / 1.5 = 3.67 s or 220, and XThree 5.5 / 3 = 1.83 s or 110.
    EXPECT_NEAR(elapsed, GetParam().seconds, 1.5 / 60.0);
    ASSERT_EQ(heard->picked.size(), 1u);
    if (GetParam().speed == IngameSpeed::XOne) {
        std::vector<std::string> expected;
        for (int n = 5; n >= 0; --n)
            expected.push_back(NuvLocalization::Format("ui_lobby", 8, static_cast<float>(n)));
        EXPECT_EQ(shown, expected);
    }
}

INSTANTIATE_TEST_SUITE_P(Speeds, OfferCountdownTest,
                         ::testing::Values(SpeedCase{"XOne", IngameSpeed::XOne, 5.5},
                                           SpeedCase{"XTwo", IngameSpeed::XTwo, 5.5 / 1.5},
                                           SpeedCase{"XThree", IngameSpeed::XThree, 5.5 / 3.0}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(PopupPickSkillTest, TheCountdownStandsStillUnderTheCombineHelpAndNeverRunsInATutorial) {
    IngameData& battle = StartOffer();
    battle.isAutoPlay = true;
    Listen();
    OpenOffer({2010, 2020});
    Seconds(0.7);
    auto tap = Driver::Tap(kHelp);
    ASSERT_TRUE(tap.ok()) << tap.message;
    ASSERT_TRUE(Popups().IsContain(ePopupType::PickSkillCombineHelp));
    Seconds(8.0);
    EXPECT_TRUE(heard->picked.empty());
    tap = Driver::Tap("PopupPickSkillCombineHelp/Board/closeObj");
    ASSERT_TRUE(tap.ok()) << tap.message;
    EXPECT_FALSE(Popups().IsContain(ePopupType::PickSkillCombineHelp));
    // About 0.7 s were counted before the help opened.
    Seconds(4.6);
    EXPECT_TRUE(heard->picked.empty());
    // 0.7 + 4.6 = 5.3 s is short of 5.5 s, and this 0.3 s brings it to 5.6 s. A countdown
    // restarted by closing the help would stand at 4.9 s and pick nothing.
    Seconds(0.3);
    EXPECT_EQ(heard->picked.size(), 1u);
    Seconds(1.4);
    ASSERT_FALSE(OfferOpen());

    // Auto-play stays on from above, so the tutorial is what holds the countdown back. The count
    // of 1 below is the pick from the first offer.
    StoryBoard::tutoType = eTutorialType::TT_IngameBasic;
    OpenOffer({2010, 2020});
    Seconds(8.0);
    EXPECT_EQ(heard->picked.size(), 1u) << "no countdown while a tutorial runs";
    EXPECT_TRUE(Driver::IsVisible("PopupPickSkill/Board/explain"));
    EXPECT_FALSE(Driver::IsVisible("PopupPickSkill/Board/countlb"));
}

// ---- The automatic pick --------------------------------------------------------------------------------

struct RuleCase {
    const char* name;
    std::vector<std::pair<int32_t, int32_t>> owned;  // skill, level
    std::vector<int32_t> cards;
    int32_t expected;  // 0: any shown card
};

// GoogleTest finds this overload by argument-dependent lookup and prints the case name in its
// messages instead of the raw bytes of the struct.
void PrintTo(const RuleCase& c, std::ostream* os) {
    *os << c.name;
}

class AutoPickRuleTest : public PopupPickSkillTest, public ::testing::WithParamInterface<RuleCase> {};

TEST_P(AutoPickRuleTest, TheAutomaticPickFollowsItsFourRules) {
    const RuleCase& c = GetParam();
    IngameData& battle = StartOffer();
    for (const auto& [idx, lv] : c.owned) battle.towerInfo.PlusPickSkillLv(idx, lv);
    battle.isAutoPlay = true;
    Listen();
    // Several draws for the random rule: it must land on a shown card each time.
    for (int round = 0; round < (c.expected == 0 ? 6 : 1); ++round) {
        auto* offer =
            Popups().MakePopup<PopupPickSkill>(ePopupType::PickSkill, false, true, ::PopupState::None);
        ASSERT_NE(offer, nullptr);
        // With no time left to wait, InitPickSkill makes the automatic pick before it returns.
        // That is why the listener is checked right after it, without stepping a frame.
        offer->autoSelectTime = 0.0f;
        // Pointers into the table's rows, collected in the order of `cards`. That order is part of
        // the test, since equal weapon levels go to the later card.
        std::vector<const cPickSkill_Attribute*> rows;
        for (int32_t idx : c.cards)
            for (const auto& row : TableManager::Instance()->PickSkill_DataTable.PickSkill_Attribute)
                if (row.PickSkillIDX == idx) rows.push_back(&row);
        offer->InitPickSkill(rows);
        ASSERT_EQ(heard->picked.size(), static_cast<size_t>(round + 1));
        const int32_t picked = heard->picked.back();
        if (c.expected != 0)
            EXPECT_EQ(picked, c.expected);
        else
            EXPECT_NE(std::find(c.cards.begin(), c.cards.end(), picked), c.cards.end()) << picked;
        Popups().RemoveTargetPopup({ePopupType::PickSkill});
        Frame();
    }
}

// In the second case 1010 is at level 2 and 1020 is not owned, so 1020 wins. In the third neither
// weapon skill is owned and 1010 wins as the later card. In the fourth the partners 2020 and 2010
// stand at levels 2 and 1, so 2010 wins; 2030 is shown first but is no partner. In the fifth the
// partners are equal, and the later recipe, that of 20, decides for 2020 although 2010 is the
// later card.
INSTANTIATE_TEST_SUITE_P(
    Rules, AutoPickRuleTest,
    ::testing::Values(
        RuleCase{"ASkillOfAWeaponKindFirst", {}, {2010, 1010, 20}, 20},
        RuleCase{"ElseTheWeaponSkillOfTheLowestLevel", {{1010, 2}}, {2010, 1010, 1020}, 1020},
        RuleCase{"EqualWeaponLevelsGoToTheLaterCard", {}, {1020, 2010, 1010}, 1010},
        // Owned 10 and 20 bring their recipes (subs 2010, 2020): the partner with the lower level.
        RuleCase{"ElseTheLowerPartnerOfAnOwnedWeapon",
                 {{10, 3}, {20, 1}, {2020, 2}, {2010, 1}},
                 {2030, 2020, 2010},
                 2010},
        RuleCase{"EqualPartnersGoToTheLaterRecipe", {{10, 3}, {20, 1}}, {2020, 2010, 2030}, 2020},
        RuleCase{"ElseAnyShownCardButNeverAnEmptyOne", {}, {2030, 2040}, 0}),
    [](const auto& info) { return std::string(info.param.name); });

// ---- Closing -------------------------------------------------------------------------------------------

TEST_F(PopupPickSkillTest, TheOfferClosesOnePointThreeSecondsAfterThePickAndTheChosenSpeedComesBack) {
    IngameData& battle = StartOffer();
    battle.ingameSpeed = IngameSpeed::XTwo;
    battle.SetIngameSpeed();
    battle.PickSkill(1);
    ASSERT_TRUE(OfferOpen());
    EXPECT_EQ(engine::Time::timeScale(), 0.0f);
    Seconds(0.7);
    // Keeps the extra level from being offered; with it the popup would wait for the player and
    // the close time could not be measured.
    NextRoll(false, 20.0f);
    TapCard(0);
    // 1.25 s is just short of the 1.3 s wait, and 1.25 + 0.1 = 1.35 s is just past it. The wait
    // runs although the time scale is 0, so it is counted in unscaled time.
    Seconds(1.25);
    EXPECT_TRUE(OfferOpen());
    Seconds(0.1);
    EXPECT_FALSE(OfferOpen());
    Frames(2);
    EXPECT_FALSE(battle.isPickSkill);
    EXPECT_EQ(engine::Time::timeScale(), 1.5f);
}

// A draw of zero-weight candidates gives no card: the offer must not wait for a pick that cannot come.
TEST_F(PopupPickSkillTest, ADrawWithoutCardsClosesTheOfferAtOnceAndTheBattleGoesOn) {
    IngameData& battle = StartOffer();
    for (auto& row : T().Tables().PickSkill_DataTable.PickSkill_Attribute) row.Rate = 0.0f;
    battle.ingameSpeed = IngameSpeed::XTwo;
    battle.SetIngameSpeed();
    engine::LogCapture logs;
    battle.PickSkill(1);
    // Three frames are about 0.05 s, far below the 1.3 s close wait, so the offer has to end
    // without going through it.
    Frames(3);
    EXPECT_FALSE(OfferOpen());
    EXPECT_FALSE(battle.isPickSkill);
    EXPECT_EQ(engine::Time::timeScale(), 1.5f);
    EXPECT_TRUE(logs.Contains("the draw gave no card"));
}

// ---- The extra level -----------------------------------------------------------------------------------

TEST_F(PopupPickSkillTest, ALowRollOffersOneExtraLevelWhoseAdLeavesANewSkillAtLevelTwo) {
    StartOffer();
    Listen();
    OpenOffer({2010, 2020, 1010});
    Seconds(0.7);
    NextRoll(true, 20.0f);
    TapCard(1);
    EXPECT_EQ(OwnedLv(2020), 1);
    // The panel comes up between 1.0 and 1.7 s after the tap; this first check shows that it does
    // not appear together with the pick.
    Seconds(1.0);
    EXPECT_FALSE(Driver::IsVisible(kExtraLevel));
    Seconds(0.7);
    ASSERT_TRUE(Driver::IsVisible(kExtraLevel));
    EXPECT_EQ(Text("PopupPickSkill/Board/AdLevelUpObj/CurLvLb"), NuvLocalization::Format("ui_lobby", 12, 1));
    EXPECT_EQ(Text("PopupPickSkill/Board/AdLevelUpObj/NextLvLb"), NuvLocalization::Format("ui_lobby", 12, 2));
    EXPECT_FALSE(Driver::IsVisible(kReroll));
    Seconds(3.0);
    EXPECT_TRUE(OfferOpen()) << "the battle waits for the player's choice";

    auto tap = Driver::Tap(kExtraLevel);
    ASSERT_TRUE(tap.ok()) << tap.message;
    AnswerAd();
    EXPECT_EQ(OwnedLv(2020), 2);
    // The extra level is reported like a pick of its own, so listeners hear 2020 a second time.
    EXPECT_EQ(heard->picked, (std::vector<int32_t>{2020, 2020}));
    EXPECT_EQ(Doc().GetAdPossibleCount(eAdsType::ADT_PickSkillExtraLvup), 2);
    // The picked card is shown again but takes no tap.
    EXPECT_TRUE(Driver::IsVisible(CardPath(0)));
    tap = Driver::Tap(CardPath(0));
    EXPECT_EQ(tap.status, TapStatus::Disabled) << tap.message;
    EXPECT_EQ(Driver::Find(kExtraLevel), nullptr);
    // A late repeat of the answer gives nothing more.
    GameManager::Instance()->Notify_OnSuccessShowAD(eAdsType::ADT_PickSkillExtraLvup);
    EXPECT_EQ(OwnedLv(2020), 2);
    Seconds(1.4);
    EXPECT_FALSE(OfferOpen()) << "no second extra-level offer";
}

TEST_F(PopupPickSkillTest, TheExtraLevelPanelsCloseButtonEndsTheOfferAndAFailedAdGivesNothing) {
    StartOffer();
    OpenOffer({2010, 2020});
    Seconds(0.7);
    NextRoll(true, 20.0f);
    TapCard(0);
    Seconds(1.7);
    ASSERT_TRUE(Driver::IsVisible(kExtraLevel));
    sdk::Ads::SetAnswer(sdk::AdAnswer::Fail);
    ASSERT_TRUE(Driver::Tap(kExtraLevel).ok());
    AnswerAd();
    EXPECT_EQ(OwnedLv(2010), 1);
    EXPECT_TRUE(Driver::IsVisible(kExtraLevel));
    ASSERT_TRUE(Driver::Tap(kExtraClose).ok());
    // One frame is enough here: the close button does not go through the 1.3 s wait.
    Frame();
    EXPECT_FALSE(OfferOpen());
    EXPECT_EQ(OwnedLv(2010), 1);
}

struct NoExtraCase {
    const char* name;
    bool autoPlay;
    int32_t chapter;
    std::vector<std::pair<int32_t, int32_t>> owned;
    int32_t card;
    int32_t extraQuota;
};

void PrintTo(const NoExtraCase& c, std::ostream* os) {
    *os << c.name;
}

class NoExtraLevelTest : public PopupPickSkillTest, public ::testing::WithParamInterface<NoExtraCase> {};

// The forced low roll takes chance out of the test, so the case's own condition has to be what
// stops the extra level. If it were offered, the popup would still be open after 1.4 s, waiting
// for the player's choice.
TEST_P(NoExtraLevelTest, NoExtraLevelIsOfferedEvenOnALowRoll) {
    const NoExtraCase& c = GetParam();
    SetCacheChapter(c.chapter);
    IngameData& battle = StartOffer(2, c.extraQuota);
    for (const auto& [idx, lv] : c.owned) battle.towerInfo.PlusPickSkillLv(idx, lv);
    battle.isAutoPlay = c.autoPlay;
    OpenOffer({c.card, 2040});
    Seconds(0.7);
    NextRoll(true, 20.0f);
    TapCard(0);
    Seconds(1.4);
    EXPECT_FALSE(OfferOpen());
}

// In the maxed case 2030 is owned at level 1 and the pick raises it to 2, its last level, which
// leaves no room for an extra one.
INSTANTIATE_TEST_SUITE_P(Cases, NoExtraLevelTest,
                         ::testing::Values(NoExtraCase{"InAutoPlay", true, 2, {}, 2010, 3},
                                           NoExtraCase{"InTheTutorialChapter", false, 0, {}, 2010, 3},
                                           NoExtraCase{
                                               "ForASkillThePickMaxed", false, 2, {{2030, 1}}, 2030, 3},
                                           NoExtraCase{"WithTheQuotaUsedUp", false, 2, {}, 2010, 0}),
                         [](const auto& info) { return std::string(info.param.name); });

// ---- The reroll ----------------------------------------------------------------------------------------

TEST_F(PopupPickSkillTest, EachRerollDrawsNewCardsAndCountsItsQuotaDownUntilTheButtonHides) {
    StartOffer(2, 3);
    Listen();
    OpenOffer({2010, 2020});
    const std::string label = std::string(kReroll) + "/skillChangeValue";
    // The text carries the rerolls left and the full quota: 2 of 2 at opening, 1 of 2 after the
    // first ad. At 0 the button goes away instead of showing 0 of 2.
    EXPECT_EQ(Text(label), Lobby(251, 2, 2));
    Seconds(0.7);
    ASSERT_TRUE(Driver::Tap(kReroll).ok());
    AnswerAd();
    EXPECT_EQ(Text(label), Lobby(251, 1, 2));
    EXPECT_EQ(AlarmText(), Lobby(250));
    EXPECT_TRUE(Driver::IsVisible(CardPath(2))) << "eight candidates give three cards";
    ASSERT_TRUE(Driver::IsVisible(kReroll));
    ASSERT_TRUE(Driver::Tap(kReroll).ok());
    AnswerAd();
    EXPECT_FALSE(Driver::IsVisible(kReroll));
    EXPECT_EQ(Doc().GetAdPossibleCount(eAdsType::ADT_ChangePickSkill), 0);
    TapCard(0);
    EXPECT_EQ(heard->picked.size(), 1u);
}

TEST_F(PopupPickSkillTest, AFailedRerollAdLeavesTheCountdownStoppedAndTheOfferUsableByHand) {
    IngameData& battle = StartOffer();
    battle.isAutoPlay = true;
    Listen();
    OpenOffer({2010, 2020});
    Seconds(0.7);
    sdk::Ads::SetAnswer(sdk::AdAnswer::Fail);
    ASSERT_TRUE(Driver::Tap(kReroll).ok());
    AnswerAd();
    EXPECT_FALSE(Driver::IsVisible("PopupPickSkill/Board/countlb"));
    EXPECT_TRUE(Driver::IsVisible("PopupPickSkill/Board/explain"));
    // Longer than a whole countdown of 5.5 s, so a countdown started again by the failed ad would
    // have picked by now.
    Seconds(8.0);
    EXPECT_TRUE(heard->picked.empty());
    EXPECT_EQ(Doc().GetAdPossibleCount(eAdsType::ADT_ChangePickSkill), 2);
    TapCard(1);
    EXPECT_EQ(heard->picked, (std::vector<int32_t>{2020}));
}

TEST_F(PopupPickSkillTest, AnswersNotAskedForOrAfterTheOfferClosedChangeNothingAndAUsedQuotaGivesANotice) {
    StartOffer();
    Listen();
    OpenOffer({2010, 2020});
    Seconds(0.7);
    // No ad was asked for, so the popup must ignore both answers: neither quota moves and no third
    // card appears.
    GameManager::Instance()->Notify_OnSuccessShowAD(eAdsType::ADT_ChangePickSkill);
    GameManager::Instance()->Notify_OnSuccessShowAD(eAdsType::ADT_PickSkillExtraLvup);
    EXPECT_EQ(Doc().GetAdPossibleCount(eAdsType::ADT_ChangePickSkill), 2);
    EXPECT_EQ(Doc().GetAdPossibleCount(eAdsType::ADT_PickSkillExtraLvup), 3);
    EXPECT_FALSE(Driver::IsVisible(CardPath(2))) << "the cards stay as drawn";

    // Used up elsewhere, before the offer heard of it.
    Doc().adInfo->AddCount(eAdsType::ADT_ChangePickSkill, 2);
    // The button is still there although the quota is gone, so the quota has to be checked again
    // at the tap. The ShowCount of 0 below proves that no ad was started.
    ASSERT_TRUE(Driver::Tap(kReroll).ok());
    EXPECT_EQ(AlarmText(), Lobby(147));
    EXPECT_EQ(sdk::Ads::ShowCount(), 0);
    NextRoll(false, 20.0f);
    TapCard(0);
    EXPECT_EQ(heard->picked, (std::vector<int32_t>{2010}));
    Seconds(1.4);
    ASSERT_FALSE(OfferOpen());
    GameManager::Instance()->Notify_OnSuccessShowAD(eAdsType::ADT_ChangePickSkill);
    EXPECT_EQ(heard->picked.size(), 1u);
}

}  // namespace
