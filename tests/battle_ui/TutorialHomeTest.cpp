// Leaving the basic battle tutorial through the HUD's home button: the restart records nothing, leaves
// no board or tutorial statics behind, and the pending tutorial starts over in chapter 0 at its first
// step.
#include <filesystem>
#include <string>

#include <gtest/gtest.h>

#include "data/save/EnterLobbyData.h"
#include "engine/core/Scene.h"
#include "framework/gamemanager/GameManager.h"
#include "sdk/Analytics.h"
#include "testkit/Process.h"
#include "testkit/framework/BootFixture.h"
#include "ui/Driver.h"

namespace {

using DLL_Datatables::eTutorialType;
using engine::ui::Driver;

constexpr const char* kTutorialScene = "Stage00_Tutorial";
// The first step after the paused introduction: a wait on the battle that hides the lock, so the HUD
// below takes taps.
constexpr int32_t kFirstOpenStep = 5;

class TutorialHomeTest : public testkit::BootFixture {
  protected:
    // Boots a new player (tutorials pending) into the tutorial chapter with the board at step 0.
    bool StartTutorialChapter() {
        return H().RunUntil(
            [] {
                return engine::SceneManager::ActiveSceneName() == kTutorialScene &&
                       StoryBoard::CurBoardType == StoryBoard::eStoryBoardType::Tutorial &&
                       StoryBoard::tutoType == eTutorialType::TT_IngameBasic &&
                       !GameManager::Instance()->IsLoading();
            },
            1800);
    }

    // The introduction's steps: talk boxes on the press area once their lock and text are done, and the
    // spotlighted attack upgrade.
    void PlayIntroduction() {
        for (int guard = 0; guard < 40 && StoryBoard::CurStep < kFirstOpenStep; ++guard) {
            Seconds(2.5);
            const std::string copy = "StoryBoard/CloneObjectPanel/ClonePos/StatusLevelList(Clone)/trigger";
            const engine::ui::TapResult r = Driver::IsVisible("StoryBoard/PressBtn")
                                                ? Driver::Tap("StoryBoard/PressBtn")
                                                : Driver::Tap(copy);
            ASSERT_TRUE(r) << "step " << StoryBoard::CurStep << ": " << r.message;
        }
        ASSERT_EQ(StoryBoard::CurStep, kFirstOpenStep) << Driver::Dump();
    }

    static const TutorialDesc* BasicEntry() {
        for (const TutorialDesc& t : GameManager::Instance()->enterLobby->tutorials)
            if (t.tutoType == eTutorialType::TT_IngameBasic) return &t;
        return nullptr;
    }

    std::string AnalyticsText() {
        return testkit::ReadBytes(H().DataDir() / sdk::Analytics::kFileName);
    }
};

TEST_F(TutorialHomeTest, HomeDuringTheBasicTutorialRestartsItFromStepZeroWithoutRecordingIt) {
    StarholdBoot::Start();
    ASSERT_TRUE(StartTutorialChapter()) << StarholdBoot::Dump();
    ASSERT_EQ(StoryBoard::CurStep, 0);
    PlayIntroduction();
    if (HasFatalFailure()) return;

    // Home is not refused during the tutorial: its question opens and its confirm restarts the game.
    const engine::ui::TapResult home = Driver::Tap("PopupIngame/Board/homeBtn");
    ASSERT_TRUE(home) << home.message;
    const engine::ui::TapResult ok = Driver::Tap("PopupCommon/Board/TwoButton/OkBtn");
    ASSERT_TRUE(ok) << ok.message << "\n" << Driver::Dump();

    EXPECT_EQ(StoryBoard::CurBoardType, StoryBoard::eStoryBoardType::None);
    EXPECT_EQ(StoryBoard::tutoType, eTutorialType::TT_None);
    EXPECT_EQ(StoryBoard::Existing(), nullptr);
    EXPECT_EQ(Driver::Find("StoryBoard", true), nullptr);
    ASSERT_NE(BasicEntry(), nullptr);
    EXPECT_FALSE(BasicEntry()->isEnd);
    EXPECT_TRUE(GameManager::Instance()->IsPlayTutorial(eTutorialType::TT_IngameBasic));

    // The restart sends the player, still pending, back to the tutorial chapter and its first step.
    ASSERT_TRUE(H().RunUntil([] { return engine::SceneManager::ActiveSceneName() != kTutorialScene; }, 600));
    ASSERT_TRUE(StartTutorialChapter()) << StarholdBoot::Dump();
    EXPECT_EQ(StoryBoard::CurStep, 0);
    Seconds(2.5);
    EXPECT_EQ(Driver::Text("StoryBoard/TalkBoxObj/TalkLabel").value_or(""),
              NuvLocalization::Format("ui_explain", 8100));
    ASSERT_NE(BasicEntry(), nullptr);
    EXPECT_FALSE(BasicEntry()->isEnd);
    EXPECT_EQ(AnalyticsText().find("IngameTutorial_End_TT_IngameBasic"), std::string::npos);
}

}  // namespace
