#pragma once
// The joystick sample scene loaded on a 1080x1920 screen (one UI unit a pixel, the screen centre the
// pad panel's origin), with the shipped catalogue and the effect templates its character shows.
// Helpers press, move and lift a finger or the mouse at pad points and hold keys; each runs no frame.
//
//   class MyTest : public JoystickSceneFixture {};
//   TEST_F(MyTest, Steers) { FingerDown({0, 0}); Frame(); FingerMove({100, 0}); Frame(); ... }
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "battle/enemies/EnemyTemplates.h"
#include "engine/core/Engine.h"
#include "engine/platform/Input.h"
#include "forces/joystick/CharacterActionTTTTT.h"
#include "forces/joystick/JoystickScene.h"
#include "forces/joystick/PlayerController.h"
#include "framework/pooling/ObjectPathData.h"
#include "framework/pooling/ObjectPoolReturn.h"
#include "testkit/Harness.h"
#include "ui/Widget.h"

class JoystickSceneFixture : public testkit::EngineFixture {
  protected:
    void SetUp() override {
        testkit::EngineFixture::SetUp();
        RegisterFrameworkTemplates();
        RegisterEnemyTemplates();
        RegisterJoystickScene();
        ASSERT_TRUE(H().LoadScene(kJoystickSceneName));
        pad_ = engine::FindFirstObjectByType<PlayerController>();
        character_ = engine::FindFirstObjectByType<CharacterActionTTTTT>();
        ASSERT_NE(pad_.Get(), nullptr);
        ASSERT_NE(character_.Get(), nullptr);
    }

    PlayerController* Pad() { return pad_.Get(); }
    CharacterActionTTTTT* Character() { return character_.Get(); }

    // The screen pixel under a point of the pad's panel.
    engine::Vector2 Screen(engine::Vector2 padPoint) {
        auto* cam = engine::ui::UICamera::For(Pad()->gameObject());
        const engine::ui::Panel* panel = engine::ui::Panel::For(Pad()->transform());
        return cam->WorldToScreen(panel->transform()->TransformPoint({padPoint.x, padPoint.y, 0.0f}));
    }
    void FingerDown(engine::Vector2 padPoint, int finger = 0) {
        engine::Input::TouchDown(Screen(padPoint), finger);
    }
    void FingerMove(engine::Vector2 padPoint, int finger = 0) {
        engine::Input::TouchMove(Screen(padPoint), finger);
    }
    void FingerUp(engine::Vector2 padPoint, int finger = 0) {
        engine::Input::TouchUp(Screen(padPoint), finger);
    }
    void MouseDown(engine::Vector2 padPoint) {
        engine::Input::MoveMouse(Screen(padPoint));
        engine::Input::SetMouseButton(engine::Input::kPrimaryButton, true);
    }
    void MouseMove(engine::Vector2 padPoint) { engine::Input::MoveMouse(Screen(padPoint)); }
    void MouseUp() { engine::Input::SetMouseButton(engine::Input::kPrimaryButton, false); }

    static engine::Vector3 Local(const engine::Ref<engine::GameObject>& go) {
        return go.Get() ? go->transform()->localPosition() : engine::Vector3(-9999.0f, -9999.0f, -9999.0f);
    }
    engine::Vector3 Knob() { return Local(Pad()->StickObject); }
    engine::Vector3 Base() { return Local(Pad()->JoyStickButton); }
    static bool Shown(const engine::Ref<engine::GameObject>& go) { return go.Get() && go->activeSelf(); }

    // Pooled effects of that name out in the scene.
    static int EffectsOut(const std::string& name) {
        int n = 0;
        for (ObjectPoolReturn* o : engine::FindObjectsByType<ObjectPoolReturn>())
            if (o->gameObject()->name == name) ++n;
        return n;
    }

  private:
    engine::Ref<PlayerController> pad_;
    engine::Ref<CharacterActionTTTTT> character_;
};

#define EXPECT_VEC3_NEAR(a, b)                    \
    do {                                          \
        const engine::Vector3 a_ = (a), b_ = (b); \
        EXPECT_NEAR(a_.x, b_.x, 1e-4f) << #a;     \
        EXPECT_NEAR(a_.y, b_.y, 1e-4f) << #a;     \
        EXPECT_NEAR(a_.z, b_.z, 1e-4f) << #a;     \
    } while (0)
