// The desktop's mouse and keys reach the game as touches and the back key, through the same queues
// and hit test as every other input.
#include <gtest/gtest.h>

#include "ViewFixture.h"
#include "ui/Ui.h"
#include "view/InputBridge.h"

using namespace engine;
using namespace engine::ui;

class InputBridgeTest : public viewtest::ViewFixture {
  protected:
    view::InputBridge bridge;
    std::vector<TouchEvent> Touches() {
        Frame();
        return Input::FrameTouches();
    }
};

TEST_F(InputBridgeTest, PressDragReleaseBecomeOneFingersTouchesFromTheBottomLeft) {
    // A window of half the screen's pixels: each point covers two pixels.
    bridge.SetPointScale(2.0f, 2.0f);
    bridge.MouseButton(view::InputBridge::kLeftButton, true, 10, 20);
    bridge.MouseMotion(10, 20);  // no movement, no touch
    bridge.MouseMotion(30, 20);
    bridge.MouseMotion(30, 60);
    bridge.MouseButton(view::InputBridge::kLeftButton, false, 30, 60);
    auto t = Touches();
    ASSERT_EQ(t.size(), 4u);
    struct Want {
        TouchPhase phase;
        Vector2 at;
    };
    const Want want[] = {{TouchPhase::Began, {21, 1920 - 41}},
                         {TouchPhase::Moved, {61, 1920 - 41}},
                         {TouchPhase::Moved, {61, 1920 - 121}},
                         {TouchPhase::Ended, {61, 1920 - 121}}};
    for (size_t i = 0; i < 4; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(t[i].phase, want[i].phase);
        EXPECT_EQ(t[i].position, want[i].at) << t[i].position.x << "," << t[i].position.y;
        EXPECT_EQ(t[i].fingerId, 0);
    }
    EXPECT_FALSE(bridge.IsPressed());
}

TEST_F(InputBridgeTest, OtherButtonsHoverAndRepeatsMakeNoTouches) {
    bridge.MouseMotion(100, 100);
    bridge.MouseButton(3, true, 100, 100);
    bridge.MouseButton(3, false, 100, 100);
    bridge.MouseButton(view::InputBridge::kLeftButton, false, 100, 100);  // a release never pressed
    EXPECT_TRUE(Touches().empty());

    bridge.MouseButton(view::InputBridge::kLeftButton, true, 100, 100);
    bridge.MouseButton(view::InputBridge::kLeftButton, true, 120, 100);  // a second press while held
    EXPECT_EQ(Touches().size(), 1u);
}

TEST_F(InputBridgeTest, EscapeIsTheBackKeyForOneFrameAndRepeatsAreNot) {
    bridge.KeyDown(KeyCode::Escape, false);
    Frame();
    EXPECT_TRUE(Input::GetBackKeyDown());
    Frame();
    EXPECT_FALSE(Input::GetBackKeyDown());
    bridge.KeyDown(KeyCode::Escape, true);
    bridge.KeyDown(KeyCode::None, false);
    Frame();
    EXPECT_FALSE(Input::GetBackKeyDown());
}

// Focus and minimising become the app events the game listens for.
class FocusProbe : public Component {
  public:
    std::vector<std::string> seen;
    void OnApplicationFocus(bool focus) override { seen.push_back(focus ? "focus" : "blur"); }
    void OnApplicationPause(bool pause) override { seen.push_back(pause ? "pause" : "resume"); }
};

TEST_F(InputBridgeTest, LosingFocusMidPressCancelsTheTouchAndTellsTheGame) {
    auto* probe = GameObject::Create("Probe")->AddComponent<FocusProbe>();
    bridge.MouseButton(view::InputBridge::kLeftButton, true, 5, 5);
    bridge.FocusChanged(false);
    bridge.MouseButton(view::InputBridge::kLeftButton, false, 5, 5);  // comes after the cancel: ignored
    bridge.FocusChanged(false);
    bridge.Minimized(true);
    bridge.Minimized(false);
    bridge.FocusChanged(true);
    auto t = Touches();
    ASSERT_EQ(t.size(), 2u);
    EXPECT_EQ(t[0].phase, TouchPhase::Began);
    EXPECT_EQ(t[1].phase, TouchPhase::Canceled);
    EXPECT_EQ(probe->seen, (std::vector<std::string>{"blur", "pause", "resume", "focus"}));
}

TEST_F(InputBridgeTest, AClickGoesThroughTheHitTestToTheButton) {
    GameObject* root = MakeRoot("Lobby");
    int clicks = 0;
    Button* play = MakeButton(root, "Play", 200, 80, 1, {0, -400, 0});
    play->onClick.Add(Handler([&] { ++clicks; }));
    GameObject* popup = MakeRoot("Popup", 5);
    MakeLock(popup, "Dim")->SetActive(false);
    Frame();
    // Window point of the button's centre: screen (540, 560) from the bottom-left.
    bridge.MouseButton(view::InputBridge::kLeftButton, true, 540, 1920 - 560);
    bridge.MouseButton(view::InputBridge::kLeftButton, false, 540, 1920 - 560);
    Frame();
    EXPECT_EQ(clicks, 1);

    // A drag that leaves the button is no click.
    bridge.MouseButton(view::InputBridge::kLeftButton, true, 540, 1920 - 560);
    bridge.MouseMotion(540, 1920 - 900);
    bridge.MouseButton(view::InputBridge::kLeftButton, false, 540, 1920 - 900);
    Frame();
    EXPECT_EQ(clicks, 1);

    // An input lock above swallows it.
    Driver::Find("Popup/Dim", true)->SetActive(true);
    bridge.MouseButton(view::InputBridge::kLeftButton, true, 540, 1920 - 560);
    bridge.MouseButton(view::InputBridge::kLeftButton, false, 540, 1920 - 560);
    Frame();
    EXPECT_EQ(clicks, 1);
}

TEST_F(InputBridgeTest, ButtonsPointerAndKeysFeedThePolledMouseAndKeys) {
    bridge.MouseMotion(100, 1920 - 200);  // hovering moves the pointer, no touch
    Frame();
    EXPECT_EQ(Input::mousePosition(), Vector2(100.5f, 199.5f));
    EXPECT_TRUE(Input::FrameTouches().empty());

    bridge.MouseButton(view::InputBridge::kLeftButton, true, 10, 1920 - 20);
    bridge.MouseButton(view::InputBridge::kRightButton, true, 10, 1920 - 20);
    bridge.KeyDown(KeyCode::D, false);
    bridge.KeyDown(KeyCode::D, true);
    Frame();
    EXPECT_TRUE(Input::GetMouseButton(Input::kPrimaryButton));
    EXPECT_TRUE(Input::GetMouseButton(1));
    EXPECT_EQ(Input::mousePosition(), Vector2(10.5f, 19.5f));
    // The UI has its touch; no finger is on a screen.
    EXPECT_EQ(Input::FrameTouches().size(), 1u);
    EXPECT_EQ(Input::touchCount(), 0);
    EXPECT_TRUE(Input::GetKey(KeyCode::D));
    EXPECT_FALSE(Input::GetBackKeyDown());

    bridge.KeyUp(KeyCode::D);
    bridge.MouseButton(view::InputBridge::kRightButton, false, 10, 1920 - 20);
    Frame();
    EXPECT_FALSE(Input::GetKey(KeyCode::D));
    EXPECT_FALSE(Input::GetMouseButton(1));
    EXPECT_TRUE(Input::GetMouseButton(Input::kPrimaryButton));

    // Losing focus lets go of everything held, whose releases the window will never report.
    bridge.KeyDown(KeyCode::W, false);
    Frame();
    bridge.FocusChanged(false);
    Frame();
    EXPECT_FALSE(Input::GetKey(KeyCode::W));
    EXPECT_FALSE(Input::GetMouseButton(Input::kPrimaryButton));
}
