/*
 * Plays scripts against a real popup stack and checks what they do, how many frames they take and
 * how they fail. Play parses the text, then alternates the runner's Advance with one frame until
 * the runner stops or the frame budget is spent, and finally calls Finish, which settles whether
 * the script got to its end. Printed and reported lines are collected through the runner's hooks.
 * The lobby popup opened in SetUp is the stage for most scripts, and quit requests are cleared
 * afterwards because they outlive a test.
 */
#include "framework/script/ScriptRunner.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/platform/Device.h"
#include "engine/platform/Input.h"
#include "engine/values/DeviceClock.h"
#include "testkit/framework/PopupTestFixture.h"

namespace {

using engine::ui::Driver;

// The second argument lets the lookup find the board while it is inactive; a test that hides the
// board uses this function to show it again.
engine::GameObject* Board() {
    return Driver::Find("Lobby/Board", true);
}

class ScriptRunnerTest : public PopupFixture {
  protected:
    void SetUp() override {
        PopupFixture::SetUp();
        lobby = Open(ePopupType::Lobby);
        ASSERT_NE(lobby, nullptr);
    }
    void TearDown() override {
        // The quit line sets a flag on the device that no popup cleanup touches, so a later test
        // would see it as its own.
        engine::Device::ClearQuit();
        PopupFixture::TearDown();
    }

    // exitCode starts at -1 so that a result never filled in cannot pass for success.
    struct Outcome {
        int exitCode = -1;
        std::string failure;
        int frames = 0;
        bool done = false;
        std::vector<std::string> printed;
        std::vector<std::string> reported;
    };

    // Parses and plays the script as the frame loop does, at most maxFrames frames.
    Outcome Play(const std::string& text, bool endAtLastLine = true, int maxFrames = 3000,
                 ScriptRunner::Hooks hooks = {}) {
        Outcome out;
        ScriptParseResult parsed = ParseScript(text);
        EXPECT_TRUE(parsed.ok()) << parsed.error;
        // A caller's own print hook is kept, but report is always replaced. Both lambdas write
        // into out, which outlives the runner because it is declared first. Hooks are taken by
        // value, so the caller's set can be used for another run.
        if (!hooks.print) hooks.print = [&out](const std::string& t) { out.printed.push_back(t); };
        hooks.report = [&out](const std::string& line) { out.reported.push_back(line); };
        ScriptRunner runner(std::move(parsed.commands), endAtLastLine, std::move(hooks));
        // The budget is tested before Advance: once it is spent the runner gets no further turn,
        // and Finish alone judges the line it stood at. A frame is counted only after Advance has
        // asked for one, so a script of instant lines counts 0.
        while (out.frames < maxFrames && runner.Advance()) {
            Frame();
            ++out.frames;
        }
        // Has to come before the results are read, because it can still turn an unfinished script
        // into a failure.
        runner.Finish();
        out.exitCode = runner.exitCode();
        out.failure = runner.failure();
        out.done = runner.done();
        return out;
    }

    PopupBase* lobby = nullptr;
};

struct FramesCase {
    const char* script;
    int frames;
};

TEST_F(ScriptRunnerTest, EachLineTakesItsFramesAtTheRunsStepEvenAtTimeScaleZero) {
    // Waits cost seconds * 60 frames, and consecutive lines add up without gaps: 60 + 3 + 6 = 69.
    // A hold of 0.5 s costs 30 frames and one more, and a hold of 0 still costs 2. Checks, clock,
    // dump and an until that is already met cost nothing.
    const FramesCase cases[] = {
        {"wait 1", 60},
        {"wait 0", 0},
        {"wait 0.5", 30},
        {"wait 2.5", 150},
        {"frames 7", 7},
        {"frames 0", 0},
        {"wait 1\nframes 3\nwait 0.1", 69},
        {"tap Lobby/Board/HoldBtn", 1},
        {"tap? Lobby/Board/Missing", 0},
        {"hold Lobby/Board/HoldBtn 0.5", 31},
        {"hold Lobby/Board/HoldBtn 0", 2},
        {"drag Lobby/Board/HoldBtn 0 40", 7},
        {"until Lobby 5", 0},
        {"expect-visible Lobby/Board\nexpect-hidden Lobby/Nothing\nclock 2027-01-01\ndump", 0},
        {"back", 1},
    };
    // An offer holding the battle at scale 0 must not hold the script.
    engine::Time::SetTimeScale(0.0f);
    for (const FramesCase& c : cases) {
        // Cases run in one test and share the popup stack, so the lobby is opened again if a case
        // has closed it.
        if (!Popups().IsContain(ePopupType::Lobby)) Open(ePopupType::Lobby);
        Outcome out = Play(c.script);
        EXPECT_EQ(out.exitCode, 0) << c.script << ": " << out.failure;
        EXPECT_EQ(out.frames, c.frames) << c.script;
    }
}

// What the touch layer saw, by frame counted from the start of the gesture.
struct SeenTouch {
    int frame;
    engine::TouchPhase phase;
    float x, y;
    // Allows whole recordings to be compared. Positions must be exactly equal, without tolerance.
    bool operator==(const SeenTouch&) const = default;
};

// Performs each gesture twice, once through the driver and once through a script, and requires the
// same touches at the same positions in the same frames. The script thereby cannot drift from the
// driver the other tests rely on.
TEST_F(ScriptRunnerTest, TapsHoldsAndDragsSendTheDriversTouchesInTheDriversFrames) {
    std::vector<SeenTouch> seen;
    int start = 0;
    // The listener reads start by reference, so resetting it before a gesture makes both
    // recordings count from 0.
    int listener = engine::Input::AddTouchListener([&](const engine::TouchEvent& e) {
        seen.push_back({engine::Time::frameCount() - start, e.phase, e.position.x, e.position.y});
    });
    const char* path = "Lobby/Board/HoldBtn";
    const std::vector<std::pair<std::string, std::function<void()>>> gestures = {
        {"tap Lobby/Board/HoldBtn", [&] { Driver::Tap(path); }},
        {"hold Lobby/Board/HoldBtn 0.4", [&] { Driver::PressAndHold(path, 0.4f); }},
        {"drag Lobby/Board/HoldBtn 30 -90", [&] { Driver::Drag(path, engine::Vector2(30.0f, -90.0f)); }},
    };
    for (const auto& [script, byDriver] : gestures) {
        seen.clear();
        start = engine::Time::frameCount();
        byDriver();
        std::vector<SeenTouch> driver = seen;
        // Two empty recordings would be equal, so the driver must first be shown to have sent
        // something.
        ASSERT_FALSE(driver.empty()) << script;

        seen.clear();
        start = engine::Time::frameCount();
        Outcome out = Play(script);
        EXPECT_EQ(out.exitCode, 0) << out.failure;
        EXPECT_EQ(seen, driver) << script;
    }
    // The listener refers to locals of this test and must not be called after they are gone.
    engine::Input::RemoveTouchListener(listener);
}

TEST_F(ScriptRunnerTest, KeyLinesHoldAKeyFromTheNextFrameUntilReleased) {
    std::vector<bool> held;
    // Samples the key once per frame during the UI step, so the list has one entry for each frame
    // the script ran.
    int handler = engine::Frame::AddPhaseHandler(
        engine::FramePhase::UiStep, [&] { held.push_back(engine::Input::GetKey(engine::KeyCode::D)); });
    Outcome out = Play("key-down D\nwait 0.1\nkey-up D\nframes 2");
    engine::Frame::RemovePhaseHandler(handler);
    EXPECT_EQ(out.exitCode, 0) << out.failure;
    // Key lines take no frame of their own: the 6 frames of the wait see the key held and the 2
    // after key-up see it released. For the axis that is six steps up and two back, hence the four
    // steps expected below.
    EXPECT_EQ(held, (std::vector<bool>{true, true, true, true, true, true, false, false}));
    // Six frames of D: the horizontal axis ramped that far and is on its way back.
    EXPECT_NEAR(engine::Input::GetAxis(engine::KeyAxis::Horizontal), 4.0f * engine::Input::kAxisRate / 60.0f,
                1e-5f);
}

// expect-hidden accepts a path that leads nowhere, so it holds whether closing removes the popup
// or merely hides it.
TEST_F(ScriptRunnerTest, ATapGoesThroughTheHitTestToTheButton) {
    Outcome out = Play("tap Lobby/Board/CloseBtn\nexpect-hidden Lobby/Board\nexpect-hidden Lobby");
    EXPECT_EQ(out.exitCode, 0) << out.failure;
    EXPECT_FALSE(Popups().IsContain(ePopupType::Lobby));
}

// setUp is null for a case that needs nothing beyond the open lobby.
struct FailCase {
    const char* name;
    std::function<void()> setUp;
    const char* script;
    const char* failure;
};

TEST_F(ScriptRunnerTest, AFailedLineNamesItsLineAndTheRestDoesNotRun) {
    // The scripts end in quit as a tell-tale: if the runner went on past the failed line, the quit
    // request would be set. The disabled and blocked cases show that "tap?" forgives only a target
    // that is not shown; a visible one that cannot be tapped is still a failure.
    const FailCase cases[] = {
        {"misspelt path", nullptr, "wait 0.1\ntap Lobby/Board/CloseBtnn\nquit",
         "script:2: Lobby/Board/CloseBtnn not found"},
        {"hidden", [] { Board()->SetActive(false); }, "tap Lobby/Board/CloseBtn\nquit",
         "script:1: Lobby/Board/CloseBtn is hidden (inactive)"},
        {"disabled",
         [] {
             Driver::Find("Lobby/Board/CloseBtn")->GetComponent<engine::ui::Button>()->SetIsEnabled(false);
         },
         "tap? Lobby/Board/CloseBtn\nquit", "script:1: Lobby/Board/CloseBtn is disabled"},
        {"blocked", [] { Open(ePopupType::StaminaShop); }, "hold Lobby/Board/CloseBtn 1\nquit",
         "script:1: Lobby/Board/CloseBtn is blocked by StaminaShop/Board/CloseBtn"},
        {"blocked, tap if visible", [] { Open(ePopupType::StaminaShop); }, "tap? Lobby/Board/CloseBtn\nquit",
         "script:1: Lobby/Board/CloseBtn is blocked by StaminaShop/Board/CloseBtn"},
        {"timed out", nullptr, "until StaminaShop,Common 0.25\nquit",
         "script:1: until StaminaShop,Common: not reached in 0.25 s (scene none, top popup Lobby)"},
        {"not visible", [] { Board()->SetActive(false); }, "expect-visible Lobby/Board\nquit",
         "script:1: Lobby/Board is hidden (inactive)"},
        {"visible", nullptr, "expect-hidden Lobby/Board/CloseBtn\nquit",
         "script:1: Lobby/Board/CloseBtn is visible"},
        {"no label", nullptr, "expect-text Lobby/Board/CloseBtn Close\nquit",
         "script:1: Lobby/Board/CloseBtn has no label"},
        {"no view", nullptr, "screenshot a.png\nquit",
         "script:1: screenshot a.png not written: this run has no view to picture"},
    };
    for (const FailCase& c : cases) {
        if (!Popups().IsContain(ePopupType::Lobby)) Open(ePopupType::Lobby);
        if (c.setUp) c.setUp();
        Outcome out = Play(c.script);
        EXPECT_EQ(out.exitCode, ScriptRunner::kFailedExitCode) << c.name;
        EXPECT_EQ(out.failure, c.failure) << c.name;
        // The failure is reported exactly once, in the same words as failure().
        EXPECT_EQ(out.reported, std::vector<std::string>{c.failure}) << c.name;
        EXPECT_FALSE(engine::Device::IsQuitRequested()) << c.name << ": the line after the failed one ran";
        // A refused tap touches nothing, so the game is left as the failure found it.
        EXPECT_EQ(engine::Input::PendingTouchCount(), 0) << c.name;
        EXPECT_TRUE(Popups().IsContain(ePopupType::Lobby)) << c.name;
        // Both popups are removed, not just the shop, because a case may have hidden the lobby's
        // board or disabled its button. The next round then opens the lobby again, and the frame
        // lets the removal take effect.
        Popups().RemoveTargetPopup({ePopupType::Lobby, ePopupType::StaminaShop});
        Frame();
    }
}

// A hidden button and a path that does not exist are both passed over. The same line taps as usual
// once the board is visible again, which closes the lobby.
TEST_F(ScriptRunnerTest, ATapIfVisibleGoesOnPastWhatIsNotShown) {
    Board()->SetActive(false);
    Outcome hidden = Play("tap? Lobby/Board/CloseBtn\ntap? Nowhere/Btn\nexpect-hidden Lobby/Board");
    EXPECT_EQ(hidden.exitCode, 0) << hidden.failure;
    EXPECT_TRUE(Popups().IsContain(ePopupType::Lobby));

    Board()->SetActive(true);
    Outcome shown = Play("tap? Lobby/Board/CloseBtn");
    EXPECT_EQ(shown.exitCode, 0) << shown.failure;
    EXPECT_FALSE(Popups().IsContain(ePopupType::Lobby));
}

TEST_F(ScriptRunnerTest, UntilWaitsForAnyListedPopupOnTopOrTheScene) {
    // The shop opens at frame 30 of the run, above the lobby.
    int frames = 0;
    // Opens the shop at the end of the 30th frame. The runner looks again before the next frame
    // starts, so the script has used exactly 30. The counter passes 30 only once, so later scripts
    // do not open another shop.
    H().OnPhase(engine::FramePhase::EndOfFrame, [&] {
        if (++frames == 30) Open(ePopupType::StaminaShop);
    });
    Outcome popup = Play("until Common,StaminaShop 1\nexpect-visible StaminaShop/Board");
    EXPECT_EQ(popup.exitCode, 0) << popup.failure;
    EXPECT_EQ(popup.frames, 30);

    // Below the top does not count.
    Outcome below = Play("until Lobby 0.5");
    // The lobby is still open beneath the shop, yet the line runs out its 0.5 s, which is 30
    // frames.
    EXPECT_EQ(below.exitCode, ScriptRunner::kFailedExitCode);
    EXPECT_EQ(below.frames, 30);
    EXPECT_NE(below.failure.find("top popup StaminaShop"), std::string::npos) << below.failure;

    // The scene loads asynchronously, so the line must wait at least one frame before it is the
    // active one.
    engine::SceneManager::RegisterScene("ScriptScene", [] { engine::GameObject::Create("Nothing"); });
    engine::SceneManager::LoadSceneAsync("ScriptScene");
    Outcome scene = Play("until scene:ScriptScene 2");
    EXPECT_EQ(scene.exitCode, 0) << scene.failure;
    EXPECT_GT(scene.frames, 0);
    engine::SceneManager::UnregisterScene("ScriptScene");
}

TEST_F(ScriptRunnerTest, ExpectTextComparesTheTextAsShown) {
    auto* title =
        engine::GameObject::Create("Title", Board()->transform())->AddComponent<engine::ui::Label>();
    // The colour codes in brackets are markup and not part of the text as shown, so the script
    // names only "1,250 gold left".
    title->SetText("[ff0000]1,250[-] gold left");
    EXPECT_EQ(Play("expect-text Lobby/Board/Title 1,250 gold left").exitCode, 0);

    // The whole text has to match; the beginning of it is not enough.
    Outcome wrong = Play("expect-text Lobby/Board/Title 1,250 gold");
    EXPECT_EQ(wrong.failure, "script:1: Lobby/Board/Title shows \"1,250 gold left\", not \"1,250 gold\"");

    // Read even when hidden, as the driver reads text.
    Board()->SetActive(false);
    EXPECT_EQ(Play("expect-text Lobby/Board/Title 1,250 gold left\nexpect-hidden Lobby/Board/Title").exitCode,
              0);
    // Hidden labels can be read, but a path that does not exist is still an error.
    EXPECT_EQ(Play("expect-text Lobby/Bored/Title x").failure, "script:1: Lobby/Bored/Title not found");
}

TEST_F(ScriptRunnerTest, ClockDumpScreenshotAndQuitRunBetweenFrames) {
    std::vector<std::filesystem::path> pictured;
    ScriptRunner::Hooks hooks;
    // The hook returns an empty string when the picture was written, otherwise the reason, which
    // ends up in the failure message. print is left unset so that Play collects the dump.
    hooks.screenshot = [&](const std::filesystem::path& file) {
        pictured.push_back(file);
        return std::string();
    };
    Outcome out =
        Play("clock 2027-01-02T03:04:05+09:00\ndump\nscreenshot shots/a.png\nquit\ntap Lobby/Board/CloseBtn",
             true, 100, hooks);
    EXPECT_EQ(out.exitCode, 0) << out.failure;
    EXPECT_TRUE(out.done);
    // All the lines up to quit run within a single Advance, without a frame between them.
    EXPECT_EQ(out.frames, 0);
    EXPECT_EQ(engine::DeviceClock::Now(), engine::DateTime::Local(2027, 1, 2, 3, 4, 5, 540));
    ASSERT_EQ(out.printed.size(), 1u);
    EXPECT_EQ(out.printed[0].rfind("scene: ", 0), 0u) << out.printed[0];
    EXPECT_NE(out.printed[0].find("popup: Lobby\n"), std::string::npos) << out.printed[0];
    EXPECT_EQ(pictured, std::vector<std::filesystem::path>{"shots/a.png"});
    EXPECT_TRUE(engine::Device::IsQuitRequested());
    // quit ends the script at once: the tap after it would have closed the lobby.
    EXPECT_TRUE(Popups().IsContain(ePopupType::Lobby)) << "the line after quit ran";

    hooks.screenshot = [](const std::filesystem::path&) { return std::string("disk full"); };
    Outcome failed = Play("screenshot b.png", true, 100, hooks);
    EXPECT_EQ(failed.failure, "script:1: screenshot b.png not written: disk full");
}

TEST_F(ScriptRunnerTest, ARunThatEndsBeforeTheLastLineFailsAtTheLineItStoodAt) {
    // Cut during a wait, and before a line that never ran.
    Outcome cut = Play("wait 0.1\nwait 10\nexpect-visible Lobby", true, 30);
    EXPECT_EQ(cut.failure, "script:2: the run ended before this line was done");
    Outcome before = Play("frames 5\nexpect-visible Lobby", true, 5);
    EXPECT_EQ(before.failure, "script:2: the run ended before this line was done");

    // A last line whose frames have run is done, however the loop stopped.
    Outcome last = Play("tap Lobby/Board/HoldBtn", true, 1);
    // The tap needs one frame and the budget is one. The runner gets no further Advance, yet
    // Finish counts the line as done.
    EXPECT_EQ(last.exitCode, 0) << last.failure;

    // Without the end at the last line the run goes on to its budget.
    Outcome onward = Play("frames 3", false, 50);
    // The script is over after 3 frames, but with endAtLastLine false Advance keeps asking for
    // frames until the budget of 50 stops the loop.
    EXPECT_EQ(onward.frames, 50);
    EXPECT_EQ(onward.exitCode, 0);
    EXPECT_TRUE(onward.done);
}

}  // namespace
