#pragma once
// The shipped tutorials in the booted lobby: the real popups (no stand-ins), a chosen set of tutorials
// pending, and a player that plays the running tutorial through the driver to its end.
//
//   class MyTest : public lobbytest::LobbyTutorialFixture {};
//   TEST_F(MyTest, Plays) { BootRealLobby(); OnlyDue({TT_LobbyBasic}); Lobby()->CheckLobbyState();
//                           EXPECT_EQ(Play(TT_LobbyBasic), Upto(6)); }
#include <gtest/gtest.h>

#include <algorithm>
#include <initializer_list>
#include <string>
#include <vector>

#include "battle_ui/StoryBoard.h"
#include "engine/platform/Debug.h"
#include "sdk/Analytics.h"
#include "testkit/lobby/LobbyBootFixture.h"
#include "ui/Controls.h"
#include "ui/Driver.h"

namespace lobbytest {

class LobbyTutorialFixture : public LobbyBootFixture {
  protected:
    // The real game: every popup the tutorials open is the shipped one.
    void BootRealLobby() {
        StarholdBoot::Register();
        ASSERT_TRUE(testkit::RunToLobby(H())) << StarholdBoot::Dump();
        sdk::Analytics::Reset();
    }

    // The booted lobby skipped every tutorial; from here only `due` are pending.
    static void OnlyDue(std::initializer_list<DLL_Datatables::eTutorialType> due) {
        GameStarter::IsTutorialSkip = false;
        for (TutorialDesc& t : Doc().tutorials)
            t.isEnd = std::find(due.begin(), due.end(), t.tutoType) == due.end();
    }

    static bool Recorded(DLL_Datatables::eTutorialType type) {
        for (const TutorialDesc& t : Doc().tutorials)
            if (t.tutoType == type) return t.isEnd;
        return false;
    }

    static int EndEvents(DLL_Datatables::eTutorialType type) {
        const std::string name = "IngameTutorial_End_" + engine::EnumName(type);
        const auto& sent = sdk::Analytics::Sent();
        return static_cast<int>(std::count_if(sent.begin(), sent.end(), [&](const sdk::AnalyticsEvent& e) {
            return e.name == name && e.service == "analytics";
        }));
    }

    // The pressable input of the spotlighted copy, or null when the copy is a picture or there is none.
    static engine::GameObject* PressableCopy() {
        StoryBoard* board = StoryBoard::Existing();
        engine::GameObject* pos = board ? board->ClonePos.Get() : nullptr;
        if (!pos || !pos->ActiveInHierarchy()) return nullptr;
        for (auto* b : pos->GetComponentsInChildren<engine::ui::Button>())
            if (b->enabled()) return b->gameObject();
        for (auto* t : pos->GetComponentsInChildren<engine::ui::Toggle>())
            if (t->enabled()) return t->gameObject();
        return nullptr;
    }

    // Plays the running tutorial to its end: a tap on the press area once its lock is over, a press on
    // the spotlighted copy, or a wait for a step that ends by itself. Returns the steps in the order they
    // ran; `during` sees each step as it starts. A step that never ends stops the play.
    template <typename During>
    std::vector<int32_t> Play(DLL_Datatables::eTutorialType type, During during) {
        std::vector<int32_t> steps;
        int idle = 0;
        engine::Debug::BeginCapture();
        for (int action = 0; action < 200 && StoryBoard::tutoType == type && idle < 20; ++action) {
            if (steps.empty() || steps.back() != StoryBoard::CurStep) {
                steps.push_back(StoryBoard::CurStep);
                during(StoryBoard::CurStep);
                idle = 0;
            }
            if (engine::ui::Driver::IsVisible("StoryBoard/PressBtn")) {
                Seconds(1.05);
                const engine::ui::TapResult r = engine::ui::Driver::Tap("StoryBoard/PressBtn");
                EXPECT_TRUE(r) << "step " << StoryBoard::CurStep << ": " << r.message;
            } else if (engine::GameObject* copy = PressableCopy()) {
                const engine::ui::TapResult r = engine::ui::Driver::Tap(engine::ui::Driver::PathOf(copy));
                EXPECT_TRUE(r) << "step " << StoryBoard::CurStep << ": " << r.message;
            } else {
                Seconds(0.3);
            }
            Frame();
            ++idle;
        }
        // Every copied control stood on the screen on top when its step ran.
        for (const engine::LogEntry& e : engine::Debug::EndCapture())
            EXPECT_EQ(e.text.find("StoryBoard : no marker"), std::string::npos) << e.text;
        return steps;
    }
    std::vector<int32_t> Play(DLL_Datatables::eTutorialType type) {
        return Play(type, [](int32_t) {});
    }

    static std::vector<int32_t> Upto(int32_t last) {
        std::vector<int32_t> v;
        for (int32_t i = 0; i <= last; ++i) v.push_back(i);
        return v;
    }
};

}  // namespace lobbytest
