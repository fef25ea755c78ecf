// The window through SDL's offscreen video driver (no display server needed): its size becomes the
// screen size, and every frame ends with a drawing, until the window is gone.
#include <cstdlib>

#include <gtest/gtest.h>

#include "engine/platform/Device.h"
#include "testkit/ui/UiFixture.h"
#include "ui/Ui.h"
#include "view/Window.h"

using namespace engine;

class WindowTest : public testkit::ui::UiFixture {
  protected:
    void SetUp() override {
        UiFixture::SetUp();
        const char* driver = std::getenv("SDL_VIDEODRIVER");
        saved_ = driver ? driver : "";
        hadDriver_ = driver != nullptr;
        setenv("SDL_VIDEODRIVER", "offscreen", 1);
    }
    void TearDown() override {
        if (hadDriver_)
            setenv("SDL_VIDEODRIVER", saved_.c_str(), 1);
        else
            unsetenv("SDL_VIDEODRIVER");
        UiFixture::TearDown();
    }
    std::string saved_;
    bool hadDriver_ = false;
};

TEST_F(WindowTest, DrawsEveryFrameAtItsOwnSizeUntilItCloses) {
    GameObject* root = MakeRoot("Lobby");
    MakeButton(root, "Play", 200, 80, 1);
    std::string error;
    auto window = view::Window::Open(&error);
    if (!window) GTEST_SKIP() << "no offscreen video: " << error;
    // A portrait window fitted to the display; the engine's screen is the window.
    EXPECT_GT(Device::ScreenWidth(), 0);
    EXPECT_NEAR(double(Device::ScreenHeight()) / Device::ScreenWidth(), 1920.0 / 1080.0, 0.02);
    Frames(3);
    EXPECT_EQ(window->FramesDrawn(), 3);
    // The UI follows the new screen: the button is still hit at the screen's centre.
    auto hit = ui::EventSystem::HitTest({Device::ScreenWidth() * 0.5f, Device::ScreenHeight() * 0.5f});
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->object->name, "Play");
    window->PumpEvents();
    EXPECT_FALSE(Device::IsQuitRequested());
    window.reset();
    Frames(2);  // the drawing hook left with the window
}
