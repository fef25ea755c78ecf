// The battle screen: its wave strip and boss bar, the five buttons and their refusals, the speed button,
// the talk line's rules, the dungeon countdown, the gauges at their edges and the popups that cover it.
#include "battle_ui/hud/PopupIngame.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "battle_ui/hud/Icon_WaveInfo.h"
#include "battle_ui/pickskill/PopupPickSkill.h"
#include "engine/core/Time.h"
#include "framework/helpers/GameUtils.h"
#include "framework/helpers/TweenPlayList.h"
#include "testkit/battle/HudFixture.h"
#include "ui/Widget.h"

using namespace DLL_Datatables;
using engine::ui::Driver;
using engine::ui::TapStatus;

namespace {

// Adds three readers to HudFixture. The tests install the tables first, then open the hud, and
// stop at once if OpenHud gives null, because everything after it goes through the hud pointer.
class PopupIngameTest : public HudFixture {
  protected:
    // Per strip icon: shows its finished sprite.
    std::vector<bool> Finished() const {
        std::vector<bool> out;
        for (const auto& ref : hud->waveInfo.waveIcons) {
            // Two images can draw a wave, and bg's own active flag tells which one is in use: with
            // bg on, its sprite decides, otherwise boosImg's does. The result keeps the order of
            // the strip, so entry 0 belongs to the start marker.
            const Icon_WaveInfo* icon = ref.Get();
            out.push_back(icon->bg->gameObject()->activeSelf()
                              ? icon->bg->spriteName == "wave_icon_02"
                              : icon->boosImg->spriteName == "wave_icon_boss");
        }
        return out;
    }
    // The kind decides whether a spawn brings up the boss bar. It defaults to a plain monster,
    // which leaves the bar hidden even in a boss wave.
    static engine::Ref<EnemyBase> Enemy(eMonsterType kind = eMonsterType::MT_Normal) {
        return engine::Ref<EnemyBase>(testkit::BattleScene::MakeEnemy({0.0f, 0.0f, 5.0f}, -1.0f, kind));
    }
    // The list grows by one for each line that is shown, repeats included, so its size counts the
    // lines and its last entry is the newest. A refused line leaves it unchanged.
    std::vector<std::string> Shown() const { return hud->userInterface.inputWriterList; }
};

// Covers the strip and the boss bar through one battle. The steps build on each other: the strip
// is reported at wave 1, then wave 3, then the bosses come and go, and the win closes it.
TEST_F(PopupIngameTest, TheStripFinishesEarlierWavesScrollsWithTheWaveAndEachBossWaveShowsTheBar) {
    T().Install();
    ASSERT_NE(OpenHud(Chapter({{1, false}, {2, false}, {3, true}, {4, false}, {5, true}})), nullptr);
    const auto& icons = hud->waveInfo.waveIcons;
    ASSERT_EQ(icons.size(), 6u) << "a hidden start marker, then one icon per wave";
    ASSERT_EQ(hud->waveInfo.initPositions.size(), 6u);
    EXPECT_FALSE(icons[0]->gameObject()->activeSelf());
    // The marker at index 0 makes an icon's index equal its wave number: index 2 is plain wave 2
    // and index 3 is boss wave 3, which swaps bg for the boss image.
    EXPECT_EQ(icons[2]->wave->text(), NuvLocalization::Format("ui_lobby", 8, 2));
    EXPECT_TRUE(icons[3]->boosImg->gameObject()->activeSelf());
    EXPECT_FALSE(icons[3]->bg->gameObject()->activeSelf());
    EXPECT_FALSE(hud->bossHPBar.IsShown());

    // A report for wave n finishes the icons 0 to n - 1 and leaves the wave's own icon open. Wave
    // 1 therefore finishes index 0 alone, and wave 3 below finishes 0, 1 and 2.
    hud->OnSpawnEnemy(Enemy(), 1, 2.0f, 10.0f);
    EXPECT_EQ(Finished(), (std::vector<bool>{true, false, false, false, false, false})) << "only the marker";
    hud->OnSpawnEnemy(Enemy(), 3, 5.0f, 10.0f);
    EXPECT_EQ(Finished(), (std::vector<bool>{true, true, true, false, false, false}));
    const engine::ui::Grid* grid = hud->waveInfo.grid.Get();
    const engine::Vector3 at = grid->transform()->localPosition();
    // The scroll starts at the position stored at wave - 1 and moves left by the share of the wave
    // that has been reported. For wave 3 at 5 of 10 that is position 2 minus half a cell.
    EXPECT_FLOAT_EQ(at.x, hud->waveInfo.initPositions[2].x - 0.5f * grid->cellWidth);
    EXPECT_FALSE(hud->bossHPBar.IsShown()) << "a plain monster of a boss wave";

    // Every boss of the battle shows the bar again.
    for (eMonsterType boss : {eMonsterType::MT_Boss_Revival, eMonsterType::MT_Boss}) {
        // The second round starts from a bar that OnDeathBoss has just hidden, so it shows that a
        // later boss brings the bar back with a full gauge.
        hud->OnSpawnEnemy(Enemy(boss), 3, 10.0f, 10.0f);
        EXPECT_TRUE(hud->bossHPBar.IsShown()) << engine::EnumName(boss);
        EXPECT_EQ(hud->bossHPBar.gauge->fillAmount(), 1.0f);
        hud->OnDeathBoss();
        EXPECT_FALSE(hud->bossHPBar.IsShown());
    }
    // No later wave follows to finish the icon of wave 5, so the win itself has to do it. All six
    // entries turn true, the marker's included.
    hud->OnIngameEnd(true);
    EXPECT_EQ(Finished(), std::vector<bool>(6, true)) << "a win finishes the strip";
}

TEST_F(PopupIngameTest, ASpawnReportPastTheStripOrWithoutMonstersStandsAtTheLastIcon) {
    T().Install();
    ASSERT_NE(OpenHud(Chapter({{1, false}, {2, true}})), nullptr);
    const auto& last = hud->waveInfo.initPositions.back();
    struct Case {
        int32_t wave;
        float cur, max;
    };
    // Wave 9 lies far beyond the two waves of the chapter. The other two have a maximum of 0,
    // where a plain division gives NaN for 0 of 0 and infinity for 4 of 0. Either would spoil the
    // grid's position, so the finite check comes before the comparison.
    for (const Case c : {Case{9, 3.0f, 5.0f}, Case{2, 0.0f, 0.0f}, Case{2, 4.0f, 0.0f}}) {
        hud->OnSpawnEnemy(Enemy(), c.wave, c.cur, c.max);
        const engine::Vector3 at = hud->waveInfo.grid->transform()->localPosition();
        EXPECT_TRUE(std::isfinite(at.x)) << c.wave << " " << c.max;
        EXPECT_FLOAT_EQ(at.x, last.x) << c.wave << " " << c.max;
    }
}

TEST_F(PopupIngameTest, DuringTheBasicTutorialTheButtonsAreRefusedWhileHomeStillAsks) {
    T().Install();
    // The speed button is hidden until chapter 5 or a later one is cleared. Without this entry it
    // could not be tapped, and its refusal would go untested.
    Doc().clearChapterList = {5};
    ASSERT_NE(OpenHud(Chapter({{1, false}})), nullptr);
    StoryBoard::tutoType = eTutorialType::TT_IngameBasic;
    for (const char* button : {"autoBtn", "ingameSpeedBtn", "zoomBtn"}) {
        // Cleared in each round, so that every button has to post its own refusal. A notice left
        // by the button before would otherwise satisfy the check.
        ClearNotice();
        const auto tap = Tap(button);
        ASSERT_TRUE(tap.ok()) << tap.message;
        EXPECT_EQ(Notice(), Lobby(43)) << button;
    }
    // A refusal must do more than post its notice: auto play, speed and camera have to stand where
    // they were before the taps.
    EXPECT_FALSE(Battle().isAutoPlay);
    EXPECT_EQ(Battle().ingameSpeed, IngameSpeed::XOne);
    EXPECT_EQ(hud->camType, IngameCam::Mode_1);
    ClearNotice();
    // Pause is refused with a notice of its own, 498 instead of 43, and time keeps running at
    // scale 1. That makes the drop to 0 after the home tap the work of the home popup.
    ASSERT_TRUE(Tap("pauseBtn").ok());
    EXPECT_EQ(Notice(), Lobby(498));
    EXPECT_EQ(engine::Time::timeScale(), 1.0f);

    ASSERT_TRUE(Tap("homeBtn").ok());
    EXPECT_TRUE(Popups().IsContain(ePopupType::Common)) << "home still asks";
    EXPECT_EQ(engine::Time::timeScale(), 0.0f);
}

TEST_F(PopupIngameTest, PauseIsRefusedInTheTutorialChapterAndNothingReactsOnceTheBattleHasEnded) {
    T().Install();
    Doc().clearChapterList = {5};
    // The second argument makes this chapter 0. No tutorial type is set here, so the chapter alone
    // is enough to have pause refused.
    ASSERT_NE(OpenHud(Chapter({{1, false}}, 0)), nullptr);
    ASSERT_TRUE(Tap("pauseBtn").ok());
    EXPECT_EQ(Notice(), Lobby(498));
    EXPECT_EQ(engine::Time::timeScale(), 1.0f);

    // The refusal above left a notice behind. It is cleared so that the empty notice after the
    // taps proves silence, since an ended battle ignores the buttons without giving a reason.
    ClearNotice();
    Battle().ingameState = InGameState::End;
    // The taps themselves must land. Otherwise the unchanged state below could come from buttons
    // that were never reached.
    for (const char* button : {"autoBtn", "ingameSpeedBtn", "zoomBtn", "pauseBtn", "homeBtn"})
        ASSERT_TRUE(Tap(button).ok()) << button;
    EXPECT_EQ(Notice(), "");
    EXPECT_FALSE(Battle().isAutoPlay);
    EXPECT_EQ(Battle().ingameSpeed, IngameSpeed::XOne);
    EXPECT_EQ(hud->camType, IngameCam::Mode_1);
    EXPECT_FALSE(Popups().IsContain(ePopupType::Common));
    EXPECT_EQ(engine::Time::timeScale(), 1.0f);
}

TEST_F(PopupIngameTest, TheSpeedButtonWaitsForChapterFiveAndCyclesItsLabelsAndTimeScales) {
    T().Install();
    ASSERT_NE(OpenHud(Chapter({{1, false}})), nullptr);
    struct Seen {
        std::vector<int32_t> cleared;
        bool shown;
    };
    // The rule is any cleared chapter from 5 up, wherever it stands in the list: {4} is too low,
    // {1, 5} has it in second place, and {7} counts without 5. The last case leaves the button
    // visible for the taps that follow.
    for (const Seen& c : {Seen{{}, false}, Seen{{4}, false}, Seen{{1, 5}, true}, Seen{{7}, true}}) {
        Doc().clearChapterList = c.cleared;
        hud->InitIngame(Chapter({{1, false}}));
        EXPECT_EQ(Driver::IsVisible("PopupIngame/Board/ingameSpeedBtn"), c.shown) << c.cleared.size();
    }
    EXPECT_EQ(Driver::Text("PopupIngame/Board/ingameSpeedBtn/explain"),
              NuvLocalization::Format("ui_lobby", 5, 1));
    // Label and time scale are separate values and differ on purpose in this table: the label 1.5
    // runs at 1.2, the label 2 at 1.5, and just 3 and 1 run as labelled.
    struct Step {
        std::string label;
        float scale;
        const char* icon;
    };
    const Step steps[] = {{NuvLocalization::Format("ui_lobby", 5, 1.5f), 1.2f, "x2_icon"},
                          {NuvLocalization::Format("ui_lobby", 5, 2), 1.5f, "x2_icon"},
                          {NuvLocalization::Format("ui_lobby", 5, 3), 3.0f, "x2_icon"},
                          {NuvLocalization::Format("ui_lobby", 5, 1), 1.0f, "x1_icon"}};
    // Each tap moves on from the state the last one left, so the order of the steps matters. The
    // fourth tap wraps round to normal speed and its own icon.
    for (const Step& s : steps) {
        ASSERT_TRUE(Tap("ingameSpeedBtn").ok());
        EXPECT_EQ(Driver::Text("PopupIngame/Board/ingameSpeedBtn/explain"), s.label);
        EXPECT_EQ(engine::Time::timeScale(), s.scale) << s.label;
        EXPECT_EQ(Driver::SpriteName("PopupIngame/Board/ingameSpeedBtn/icon"), s.icon);
    }
    // The step labels above are built with the same Format call as the expected text, so a badly
    // printed float would match itself. This line pins the actual characters.
    EXPECT_EQ(NuvLocalization::Format("ui_lobby", 5, 1.5f), "1.5");

    // Auto and zoom cycle too.
    ASSERT_TRUE(Tap("autoBtn").ok());
    EXPECT_TRUE(Battle().isAutoPlay);
    EXPECT_EQ(hud->autoBtn.bG->spriteName, "auto_button_01");
    EXPECT_TRUE(hud->autoBtn.effect->activeSelf());
    // The hud starts in Mode_1, so three taps go through the other two modes and back. The label
    // adds 1 to the enum value, and zoomCalls shows that the choice also reached the game mode.
    for (IngameCam cam : {IngameCam::Mode_2, IngameCam::Mode_3, IngameCam::Mode_1}) {
        ASSERT_TRUE(Tap("zoomBtn").ok());
        EXPECT_EQ(hud->camType, cam);
        EXPECT_EQ(scene.mode->zoomCalls.back(), cam);
        EXPECT_EQ(hud->camModeLb->text(),
                  NuvLocalization::Format("ui_lobby", 8, static_cast<int32_t>(cam) + 1));
    }
}

TEST_F(PopupIngameTest, TalkLinesComeOncePerBattleAndAboveChapterThreeOnlyTheForcedOnes) {
    T().Install();
    ASSERT_NE(OpenHud(Chapter({{1, false}})), nullptr);
    Battle().gold = 25;
    hud->OnUpdate_Gold(5.0f);
    EXPECT_EQ(Shown(), (std::vector<std::string>{Lobby(48)}));
    EXPECT_TRUE(hud->userInterface.characterText->gameObject()->activeSelf());
    // The wait lets the first line disappear, so the refusal of the second call comes from the
    // once-only rule and not from a line still on screen.
    Seconds(3.0);
    EXPECT_FALSE(hud->userInterface.characterText->gameObject()->activeSelf()) << "the line's tween hides it";
    hud->OnUpdate_Gold(5.0f);
    EXPECT_EQ(Shown().size(), 1u) << "a once-only line is not shown again";
    EXPECT_FALSE(hud->userInterface.characterText->gameObject()->activeSelf());

    // A forced line shows over a showing one and may repeat.
    hud->SetCharacterTalk("A", "FF0000", true, false);
    // The last two arguments are forced and once-only. The same text passes twice here, which
    // brings the count from 1 to 3.
    hud->SetCharacterTalk("A", "FF0000", true, false);
    EXPECT_EQ(Shown().size(), 3u);
    EXPECT_EQ(hud->userInterface.characterText->text(), "A");

    // The chapter is changed in place, so the list of shown lines carries on. B has not been shown
    // before, which leaves the missing force as the reason for its refusal.
    hud->chapterIdx = 4;
    hud->SetCharacterTalk("B", "FFFFFF", false, true);
    EXPECT_EQ(Shown().size(), 3u) << "not forced above chapter 3";
    hud->SetCharacterTalk("C", "FFFFFF", true, false);
    EXPECT_EQ(Shown().back(), "C");
    StoryBoard::tutoType = eTutorialType::TT_IngameBasic;
    // D is forced just as C was, so the running tutorial outranks the force flag.
    hud->SetCharacterTalk("D", "FFFFFF", true, false);
    EXPECT_EQ(Shown().back(), "C") << "nothing while a tutorial runs";
}

TEST_F(PopupIngameTest, TheCountdownStopsAtZeroAndGaugesWithoutAMaximumNeverShowNaN) {
    T().Install();
    ASSERT_NE(OpenHud(Chapter({}, 3), eDungeonGroupType::DGT_Gold), nullptr);
    EXPECT_TRUE(hud->uiList[1]->activeSelf());
    EXPECT_FALSE(hud->uiList[0]->activeSelf());
    CountDownTimer& timer = Battle().timer;
    timer.AddTimer(GameUtils::dungeonGameEnd_Idx, 90.0f, nullptr);
    // The elapsed time is set directly instead of waiting. 90 - 15.5 leaves 74.5 seconds, shown as
    // 1 minute 14 with the fraction dropped; at 95 the remainder would be -5 and is held at 0.
    timer.timers.back()->elapsedTime = 15.5f;
    hud->OnUpdateGameContentsTimer();
    EXPECT_EQ(hud->dungeonRemainTime->text(), NuvLocalization::Format("ui_lobby", 129, 1, 14));
    timer.timers.back()->elapsedTime = 95.0f;
    Frame();
    EXPECT_EQ(hud->dungeonRemainTime->text(), NuvLocalization::Format("ui_lobby", 129, 0, 0));
    EXPECT_EQ(hud->dungeonRemainGauge->value(), 0.0f);

    // Tower gauge: full at or above the maximum (0 of 0 too), empty below a maximum of 0 or less.
    struct Hp {
        int64_t cur, max;
        float fill;
    };
    // Comparing before dividing is what keeps 0 of 0 from becoming NaN: 0 is not below 0, so the
    // gauge is full, while -5 is below 0 and gives an empty one.
    for (const Hp& c : {Hp{0, 0, 1.0f}, Hp{50, 100, 0.5f}, Hp{-5, 0, 0.0f}, Hp{120, 100, 1.0f}}) {
        hud->OnUpdateCharacterHP(c.cur, c.max, 0.0f);
        EXPECT_EQ(hud->userInterface.towerHpGauge->fillAmount(), c.fill) << c.cur << "/" << c.max;
    }
    TowerInfo& tower = Battle().towerInfo;
    tower.isMaxLv = false;
    // 5 of 0 would divide to infinity. Unlike the tower gauge, which is full once the maximum is
    // reached, the experience gauge shows 0 when there is no maximum.
    tower.curExp = 5.0f;
    tower.maxExp = 0.0f;
    hud->OnUpdate_Exp(0.0f);
    EXPECT_EQ(hud->expBar.gauge->fillAmount(), 0.0f);
}

TEST_F(PopupIngameTest, AHitPlaysTheNextFlashAndSaysTheHitLinesOnce) {
    T().Install();
    ASSERT_NE(OpenHud(Chapter({{1, false}})), nullptr);
    hud->OnUpdateCharacterHP(90, 100, -10.0f);
    // hitCount is the index of the flash last played, not a tally of hits: it reads 0, 1 and 0
    // again over three hits, so there are two flashes.
    EXPECT_EQ(hud->hitCount, 0);
    EXPECT_EQ(Shown(), (std::vector<std::string>{Lobby(51)}));
    Seconds(3.0);
    hud->OnUpdateCharacterHP(50, 100, -10.0f);
    EXPECT_EQ(hud->hitCount, 1);
    EXPECT_EQ(Shown(), (std::vector<std::string>{Lobby(51), Lobby(54)}))
        << "the low line, the hit line only once";
    hud->OnUpdateCharacterHP(40, 100, -10.0f);
    EXPECT_EQ(hud->hitCount, 0) << "the flashes play in rotation";
}

// A flash shows only while it plays: the battle is not seen through red between hits.
TEST_F(PopupIngameTest, AHitFlashIsClearBeforeAndAfterItPlays) {
    T().Install();
    ASSERT_NE(OpenHud(Chapter({{1, false}})), nullptr);
    auto alphas = [&] {
        std::vector<float> out;
        for (const auto& flash : hud->hitEffectList)
            out.push_back(flash->GetComponent<engine::ui::Widget>()->alpha());
        return out;
    };
    // An empty list would let the loops below pass without checking anything, and alphas()[0]
    // would read out of range.
    ASSERT_FALSE(hud->hitEffectList.empty());
    for (float a : alphas()) EXPECT_EQ(a, 0.0f);
    hud->OnUpdateCharacterHP(90, 100, -10.0f);
    // 0.2 seconds falls inside the flash and a further 0.5 lies past its end. The first hit plays
    // the flash at index 0, so that is the one read.
    Seconds(0.2);
    EXPECT_GT(alphas()[0], 0.0f) << "the flash plays";
    Seconds(0.5);
    for (float a : alphas()) EXPECT_EQ(a, 0.0f);
}

TEST_F(PopupIngameTest, ATapOnPauseUnderTheOfferTheRevivalOrTheInfoPopupIsBlocked) {
    T().Install();
    ASSERT_NE(OpenHud(Chapter({{1, false}})), nullptr);
    for (ePopupType above : {ePopupType::PickSkill, ePopupType::Revival, ePopupType::DropSkillInfo}) {
        PopupBase* popup = Popups().MakePopup<PopupBase>(above, false, true, ::PopupState::None);
        ASSERT_NE(popup, nullptr) << engine::EnumName(above);
        Frame();
        const auto tap = Tap("pauseBtn");
        // Blocked means the popup took the tap before it got to the button. This differs from a
        // refusal, where the tap succeeds and the hud answers with a notice.
        EXPECT_EQ(tap.status, TapStatus::Blocked) << engine::EnumName(above) << ": " << tap.message;
        // Removed before the next round, so that each popup is tested alone and cannot owe its
        // block to the one before.
        engine::DestroyImmediate(popup->gameObject());
        Frame();
    }
    EXPECT_EQ(engine::Time::timeScale(), 1.0f) << "no pause went through";
}

TEST_F(PopupIngameTest, TheBerserkerDrainsTheBossBarOverItsSecondsAndStandsStillWhilePaused) {
    T().Install();
    ASSERT_NE(OpenHud(Chapter({{1, true}})), nullptr);
    hud->OnSpawnEnemy(Enemy(eMonsterType::MT_Boss_Berserker), 1, 1.0f, 1.0f);
    hud->OnBerserkerMode(4.0f);
    EXPECT_EQ(hud->bossHPBar.explain->text(), "");
    // 2 of the 4 seconds leave half the gauge, and the tolerance takes up the size of the frame
    // steps. The paused value further down is compared exactly, because at time scale 0 the drain
    // must not move at all.
    Seconds(2.0);
    const float half = hud->bossHPBar.gauge->fillAmount();
    EXPECT_NEAR(half, 0.5f, 0.02f);
    engine::Time::SetTimeScale(0.0f);
    Seconds(1.0);
    EXPECT_EQ(hud->bossHPBar.gauge->fillAmount(), half) << "frozen with the battle";
    engine::Time::SetTimeScale(1.0f);
    // Together with the first 2 seconds this makes 4.2 of running time, a little over the 4 asked
    // for, so rounding in the frame steps cannot leave a rest in the gauge.
    Seconds(2.2);
    EXPECT_EQ(hud->bossHPBar.gauge->fillAmount(), 0.0f);
}

TEST_F(PopupIngameTest, TheTowerGaugeFollowsOnlyTheHeightOfTheTowersAnchor) {
    T().Install();
    ASSERT_NE(OpenHud(Chapter({{1, false}})), nullptr);
    engine::Transform* gauge = hud->userInterface.towerGaugeTrans.Get();
    // The anchor's x changes sign between the two calls and its z is 5 in both, yet the gauge
    // keeps x at 0. Height is compared by order alone: raising y from 1 to 2 must raise the gauge.
    hud->InitHpPos({3.0f, 1.0f, 5.0f});
    hud->UpdateTowerGaugePos();
    const engine::Vector3 low = gauge->localPosition();
    EXPECT_EQ(low.x, 0.0f);
    EXPECT_EQ(low.z, 0.0f);
    hud->InitHpPos({-3.0f, 2.0f, 5.0f});
    hud->UpdateTowerGaugePos();
    EXPECT_GT(gauge->localPosition().y, low.y);
    EXPECT_EQ(gauge->localPosition().x, 0.0f);
}

}  // namespace
