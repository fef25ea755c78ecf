// The driver's text dump of the visible tree is the contract of scripted runs and flow tests.
#include <gtest/gtest.h>

#include "testkit/Golden.h"
#include "testkit/ui/UiFixture.h"

using namespace engine;
using namespace engine::ui;

// Builds a lobby and a popup above it, runs one frame and compares the driver's text dump with a
// stored golden file. The tree mixes active, inactive, disabled and fully transparent widgets, so
// a change to any of them can show up in the text. The same tree then serves a tap check, which
// has to come after the dump because it adds a collider.
class DumpTest : public testkit::ui::UiFixture {};

TEST_F(DumpTest, SmallPopupMatchesItsGoldenFile) {
    GameObject* lobby = MakeRoot("PopupLobby", 10);
    MakeLabel(lobby, "Gold", "[FFD700]1.25k[-]");

    GameObject* popup = MakeRoot("PopupCommon", 20);
    GameObject* board = MakePanel(popup, "Board", 1);
    MakeLock(board, "Dim");
    MakeSprite(board, "Bg", "popup_bg_01", 600, 400, 1);
    MakeLabel(board, "Title", "[b]Notice[/b]", 2, {0, 150, 0});
    MakeLabel(board, "Message", "Go to the shop?", 2, {0, 50, 0});
    GameObject* one = GameObject::Create("OneButton", board->transform());
    MakeButton(one, "Ok", 200, 80, 3);
    // Both button groups hold an "Ok"; switching this one off leaves a single active set.
    one->SetActive(false);
    GameObject* two = GameObject::Create("TwoButton", board->transform());
    Button* ok = MakeButton(two, "Ok", 200, 80, 3, {-120, -120, 0});
    ok->SetNormalSprite("popup_button_03");
    MakeLabel(ok->gameObject(), "Label", "OK", 4);
    Button* cancel = MakeButton(two, "Cancel", 200, 80, 3, {120, -120, 0});
    MakeLabel(cancel->gameObject(), "Label", "Cancel", 4);
    cancel->SetIsEnabled(false);
    auto* push = MakeSprite(board, "Push", "toggle_bg", 80, 40, 3, {200, 50, 0});
    push->gameObject()->AddComponent<Toggle>()->SetValueSilently(true);
    auto* bar = MakeSprite(board, "Volume", "bar_bg", 300, 20, 3, {0, -40, 0});
    auto* fill = MakeSprite(bar->gameObject(), "Fill", "bar_fill", 300, 20, 4);
    fill->type = SpriteType::Filled;
    auto* slider = bar->gameObject()->AddComponent<Slider>();
    slider->foregroundWidget = fill;
    // Set after the foreground is assigned, and silently, as the dump needs the state and no
    // notification.
    slider->SetValueSilently(0.46f);
    auto* faded = MakeSprite(board, "Glow", "glow", 50, 50, 5);
    faded->SetAlpha(0.0f);
    Frame();

    EXPECT_TRUE(testkit::MatchesGolden(Driver::Dump(), "ui/popup_common.txt"));

    // The dim layer under the board is modal: a tap meant for the lobby goes to it.
    Driver::Find("PopupLobby/Gold")->AddComponent<TouchCollider>();
    // Gold lies at the screen centre, under the popup's background and message. Those have no
    // collider, so the full-screen Dim is the first to take the touch.
    TapResult r = Driver::Tap("PopupLobby/Gold");
    EXPECT_EQ(r.status, TapStatus::Blocked);
    EXPECT_EQ(r.hitPath, "PopupCommon/Board/Dim");
}
