// The contents timer in the lobby: its tick, the day-change box that restarts, and the clock check
// whose box quits.
#include <gtest/gtest.h>

#include "data/localization/NuvLocalization.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/platform/Device.h"
#include "engine/values/DeviceClock.h"
#include "framework/gamemanager/GameManager.h"
#include "framework/popups/PopupCommon.h"
#include "framework/popups/PopupManager.h"
#include "framework/startup/ApplicationData.h"
#include "framework/startup/StarholdBoot.h"
#include "testkit/Harness.h"
#include "testkit/core/GameBoot.h"

namespace {

class ContentsTimerDayChangeTest : public testkit::EngineFixture {
  protected:
    void SetUp() override {
        testkit::EngineFixture::SetUp();
        ApplicationData::ResetForTest();
        NuvLocalization::ResetState();
        // A player past the tutorials: start-up goes to the lobby.
        StarholdBoot::settings.TutorialSkip = true;
        StarholdBoot::Start();
        // The active scene alone is not enough: the lobby popup must be on top and loading
        // finished. A timeout is fatal here, and GoogleTest then skips the test body.
        ASSERT_TRUE(H().RunUntil(
            [] {
                // During start-up the manager or its current popup may still be null, so both are
                // checked before the type is read.
                PopupManager* p = PopupManager::Existing();
                return engine::SceneManager::ActiveSceneName() == "Lobby" && p && p->CurrentPopup() &&
                       p->CurrentPopup()->PopupType == ePopupType::Lobby &&
                       !GameManager::Instance()->IsLoading();
            },
            600));
    }
    void TearDown() override {
        testkit::EndBootState();
        ApplicationData::ResetForTest();
        testkit::EngineFixture::TearDown();
    }
    static PopupManager& Popups() { return *PopupManager::Instance(); }
    // Counts the boxes instead of looking for one, so a second box on the stack shows up. Null
    // entries are skipped.
    static int CommonCount() {
        int n = 0;
        for (const auto& p : Popups().PopupStack)
            if (p && p->PopupType == ePopupType::Common) ++n;
        return n;
    }
    // The message boxes come with their own template; without it there is nothing to look at.
    bool HasMessageBox() {
        return GameManager::Instance()->GetGlobalPopupResource(ePopupType::Common) != nullptr;
    }
    // Noon on 18 December 2026 at UTC+09, the offset being given in minutes; the other dates in
    // these tests are chosen around it.
    static engine::DateTime Start() { return engine::DateTime::Local(2026, 12, 18, 12, 0, 0, 540); }
};

TEST_F(ContentsTimerDayChangeTest, TicksOncePerScaledSecondAndStandsStillAtScaleZero) {
    struct Counter : public GameNotification {
        int ticks = 0;
        void OnUpdateGameContentsTimer() override { ++ticks; }
    };
    auto* counter = engine::GameObject::Create("Counter")->AddComponent<Counter>();
    // The extra hundredth puts the end just past the third tick.
    Seconds(3.01);
    EXPECT_EQ(counter->ticks, 3);
    engine::Time::SetTimeScale(0.0f);
    Seconds(3.0);
    EXPECT_EQ(counter->ticks, 3);
    // The scale is set through a static call, so it goes back to 1 for whatever runs next.
    engine::Time::SetTimeScale(1.0f);
}

TEST_F(ContentsTimerDayChangeTest, NextCalendarDayInTheLobbyOffersOneRestartBox) {
    if (!HasMessageBox()) GTEST_SKIP() << "no message box template registered";
    // Only about twelve hours after the start, but past midnight: the calendar date decides, not a
    // full day gone by.
    engine::DeviceClock::SetFake(engine::DateTime::Local(2026, 12, 19, 0, 0, 5, 540));
    // Slightly over one second, so the once-a-second timer gets a tick in which to see the new
    // date.
    Seconds(1.1);
    ASSERT_EQ(CommonCount(), 1);
    auto* box = Popups().Get<PopupCommon>(ePopupType::Common);
    // Entry 178 is the day-change text; the quit box shows 146, which tells the two boxes apart.
    EXPECT_EQ(box->MainText->text(), NuvLocalization::Format("ui_lobby", 178));
    // Further ticks still see the new date and must not stack another box.
    Seconds(3.0);
    EXPECT_EQ(CommonCount(), 1);
    // The back button counts as the answer to the box, and answering it leads to the GameStarter
    // scene.
    box->CallBackButton();
    ASSERT_TRUE(H().RunUntil([] { return engine::SceneManager::ActiveSceneName() == "GameStarter"; }, 300));
}

TEST_F(ContentsTimerDayChangeTest, SameDayOfYearAYearLaterIsANewDay) {
    if (!HasMessageBox()) GTEST_SKIP() << "no message box template registered";
    // Month, day and day of the year equal those of the start, so the comparison has to include
    // the year.
    engine::DeviceClock::SetFake(engine::DateTime::Local(2027, 12, 18, 12, 0, 5, 540));
    Seconds(1.1);
    EXPECT_EQ(CommonCount(), 1);
}

TEST_F(ContentsTimerDayChangeTest, SameDayWithAnotherOffsetIsNoNewDay) {
    // 23:30 at UTC+10 is 22:30 at UTC+09: still the 18th of the stored offset's calendar.
    engine::DeviceClock::SetFake(engine::DateTime::Local(2026, 12, 18, 23, 30, 0, 600));
    Seconds(2.0);
    EXPECT_EQ(CommonCount(), 0);
}

TEST_F(ContentsTimerDayChangeTest, ClockSetBackOpensTheQuitBoxAndNoDayChangeBox) {
    if (!HasMessageBox()) GTEST_SKIP() << "no message box template registered";
    // 25 hours before noon on the 18th is 11:00 on the 17th: another date, but an earlier one,
    // which the timer must not take for a new day.
    engine::DeviceClock::SetFake(Start().AddHours(-25));
    Seconds(2.0);
    EXPECT_EQ(CommonCount(), 0);
    // The ticks above opened nothing; the quit box comes from this separate check.
    GameManager::Instance()->CheckTimeTurnedToPast();
    ASSERT_EQ(CommonCount(), 1);
    auto* box = Popups().Get<PopupCommon>(ePopupType::Common);
    EXPECT_EQ(box->MainText->text(), NuvLocalization::Format("ui_lobby", 146));
    // Opening the box must not quit yet; the request comes with the answer.
    EXPECT_FALSE(engine::Device::IsQuitRequested());
    box->CallBackButton();
    EXPECT_TRUE(engine::Device::IsQuitRequested());
    // The quit request is static state and would otherwise stay set after this test.
    engine::Device::ClearQuit();
}

TEST_F(ContentsTimerDayChangeTest, ClockCheckWithTheClockRightOpensNothing) {
    GameManager::Instance()->CheckTimeTurnedToPast();
    EXPECT_EQ(CommonCount(), 0);
}

TEST(ContentsTimerInfoTest, CountsDownByTheDeviceClockAndStopsAtZero) {
    // The timer needs only the device clock, so a bare harness replaces the whole start-up into
    // the lobby.
    testkit::Harness h;
    GameManager::TimerInfo timer(10.0);
    engine::DeviceClock::Advance(4.5);
    timer.Update();
    // 10 - 4.5 = 5.5 with no frame run: the remainder follows the clock, not the frames.
    EXPECT_DOUBLE_EQ(timer.remainTime, 5.5);
    engine::DeviceClock::Advance(6.0);
    timer.Update();
    // The update that crosses zero leaves the overshoot, 5.5 - 6 = -0.5, and the next one sets 0.
    // Readers must expect a negative value in between.
    EXPECT_DOUBLE_EQ(timer.remainTime, -0.5);
    timer.Update();
    EXPECT_DOUBLE_EQ(timer.remainTime, 0.0);
}

}  // namespace
