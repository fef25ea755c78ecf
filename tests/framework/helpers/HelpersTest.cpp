/*
 * Checks small UI and effect helpers by running a simulated engine frame by frame. A test builds
 * the objects it needs, drives a helper through its public calls or touch events, advances time
 * with Frame, Frames or Seconds, then reads back state such as activity, alpha, scale and render
 * queue. The time scale is the shared state that matters most: set to 0 it separates helpers that
 * follow game time from those that run in real time. Number texts also pass through the object
 * pool, so their end is seen as a return to that pool.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/animation/Animation.h"
#include "engine/core/Engine.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Renderer.h"
#include "framework/helpers/CameraShake.h"
#include "framework/gamemanager/GameManager.h"
#include "framework/helpers/NumberText.h"
#include "framework/pooling/ObjectPoolManager.h"
#include "framework/helpers/OnPressAction_Tween.h"
#include "framework/helpers/TakeGold_Effect.h"
#include "framework/helpers/TweenPlayList.h"
#include "framework/helpers/UIDragScrollView_Double.h"
#include "framework/helpers/UIParticleManager.h"
#include "framework/helpers/UnScaledTimeAnimation.h"
#include "framework/helpers/UnScaledTimeParticle.h"
#include "framework/helpers/simple_rotation_object.h"
#include "testkit/ui/UiFixture.h"

namespace {

class HelpersTest : public testkit::ui::UiFixture {
  protected:
    void SetUp() override {
        UiFixture::SetUp();
        // Needed before a test asks the pool for NumberText, which is looked up by name.
        RegisterFrameworkTemplates();
    }

    // Fetches the text through the pool, as game code would, so that its later disappearance is a
    // return to the pool and can be counted there.
    static NumberText* TakeNumber() {
        return ObjectPoolManager::Instance()->GetObject<NumberText>("NumberText", true, LoadType::UIPrefab,
                                                                    true);
    }
    // Relies on the prefab having a child with this name; the result of Find is dereferenced
    // without a check.
    static engine::GameObject* Label(NumberText* n, const char* name) {
        return n->transform()->Find(name)->gameObject();
    }
};

TEST_F(HelpersTest, NumberTextShowsOneKindAndReturnsAfterGameTime) {
    NumberText* number = TakeNumber();
    ASSERT_NE(number, nullptr);
    number->Set(DamageFontType::Critical, 12300);
    EXPECT_TRUE(Label(number, "Critical")->activeSelf());
    EXPECT_FALSE(Label(number, "Common")->activeSelf());
    EXPECT_FALSE(Label(number, "Heal")->activeSelf());
    // Large values are shortened: 12300 becomes 12.3k, while the 50 in the next test is shown as
    // it is.
    EXPECT_EQ(Label(number, "Critical")->GetComponent<engine::ui::Label>()->text(), "12.3k");
    EXPECT_TRUE(Label(number, "Critical")->GetComponent<engine::ui::TweenPosition>()->isPlaying())
        << "the kind's tween group plays";

    // A second Set within the 0.7 s starts the wait again.
    Seconds(0.5);
    // The texts now have two waits to tell apart: the first would end 0.7 s after the first Set,
    // the second 0.7 s after this one.
    number->Set(DamageFontType::Critical, 12300);
    Seconds(0.5);
    // 1.0 s after the first Set but 0.5 s after the second. Had the first wait survived, the text
    // would have gone at 0.7 s.
    EXPECT_TRUE(number->gameObject()->activeSelf());
    // Brings the second wait to 0.75 s, just past its 0.7 s.
    Seconds(0.25);
    EXPECT_FALSE(number->gameObject()->activeSelf());
    // GetObjectCount counts idle objects, so 1 means the text went back to its pool instead of
    // merely being hidden.
    EXPECT_EQ(GameManager::Instance()->GetObjectCount("NumberText"), 1);
}

TEST_F(HelpersTest, NumberTextStaysWhileThePauseLasts) {
    NumberText* number = TakeNumber();
    number->Set(DamageFontType::Heal, 50);
    EXPECT_EQ(Label(number, "Heal")->GetComponent<engine::ui::Label>()->text(), "50");
    engine::Time::SetTimeScale(0.0f);
    // Three real seconds are over four times the 0.7 s wait, yet at scale 0 no game time passes.
    Seconds(3.0);
    EXPECT_TRUE(number->gameObject()->activeSelf());
    engine::Time::SetTimeScale(1.0f);
    // The wait goes on from where the pause held it, and 0.8 s of game time is enough to finish
    // it.
    Seconds(0.8);
    EXPECT_FALSE(number->gameObject()->activeSelf());
}

TEST_F(HelpersTest, CameraShakeCompletesWhilePaused) {
    engine::GameObject* cam = GameObject::Create("BattleCamera");
    cam->transform()->SetLocalPosition(engine::Vector3(0.0f, 10.0f, -5.0f));
    CameraShake* shake = cam->AddComponent<CameraShake>();
    // Called with the camera at its resting place, which is the position expected back at the end.
    shake->InitShakeCam();
    Frame();
    // From here game time stands still, so a shake counted in game time would not reach its end.
    engine::Time::SetTimeScale(0.0f);
    shake->Shake();
    Frame();
    EXPECT_TRUE(shake->IsShaking());
    // One frame in, the camera must be off its resting place; otherwise the last check would pass
    // without a shake.
    EXPECT_FALSE(cam->transform()->localPosition() == engine::Vector3(0.0f, 10.0f, -5.0f));
    // Ten frames are about 0.17 s of real time, enough for the whole shake.
    Frames(10);
    EXPECT_FALSE(shake->IsShaking());
    EXPECT_TRUE(cam->transform()->localPosition() == engine::Vector3(0.0f, 10.0f, -5.0f));
}

TEST_F(HelpersTest, DoubleDragScrollPicksTheViewByTheFirstDrag) {
    struct Case {
        engine::Vector2 delta;
        bool horizontal;
    };
    // The larger absolute part of the drag decides, and a tie goes to the vertical view. So (10,
    // 2) is horizontal, (2, -10) is vertical, and both (5, 5) and (-5, 5) fall to vertical.
    const Case cases[] = {
        {{10.0f, 2.0f}, true}, {{2.0f, -10.0f}, false}, {{5.0f, 5.0f}, false}, {{-5.0f, 5.0f}, false}};
    GameObject* root = MakeRoot("Root");
    GameObject* vPanel = MakePanel(root, "Vertical");
    auto* vertical = vPanel->AddComponent<engine::ui::ScrollView>();
    vertical->movement = engine::ui::ScrollMovement::Vertical;
    vertical->restrictWithinPanel = false;
    GameObject* hPanel = MakePanel(vPanel, "Horizontal", 1);
    auto* horizontal = hPanel->AddComponent<engine::ui::ScrollView>();
    horizontal->movement = engine::ui::ScrollMovement::Horizontal;
    horizontal->restrictWithinPanel = false;
    GameObject* item = GameObject::Create("Item", hPanel->transform());
    auto* drag = item->AddComponent<UIDragScrollView_Double>();
    drag->SetScrollView(horizontal, vertical);

    for (const Case& c : cases) {
        // A new press must forget the view chosen in the previous case, since the same component
        // serves all four.
        drag->OnTouchPress(true);
        drag->OnTouchDrag(c.delta);
        engine::ui::ScrollView* chosen = c.horizontal ? horizontal : vertical;
        engine::ui::ScrollView* other = c.horizontal ? vertical : horizontal;
        EXPECT_EQ(drag->chosenScrollView(), chosen) << c.delta.x << "," << c.delta.y;
        EXPECT_TRUE(chosen->isDragging());
        EXPECT_FALSE(other->isDragging());
        // Later drags stay with the chosen view, whatever their direction.
        drag->OnTouchDrag(engine::Vector2(c.delta.y, c.delta.x));
        EXPECT_EQ(drag->chosenScrollView(), chosen);
        drag->OnTouchPress(false);
        EXPECT_FALSE(chosen->isDragging());
    }

    // A copy takes the other item's views.
    auto* copy = GameObject::Create("Copy")->AddComponent<UIDragScrollView_Double>();
    copy->SetScrollView(drag);
    EXPECT_EQ(copy->verticalScrollView.Get(), vertical);
    // A null source leaves the views copied just before in place; the cast selects the overload
    // that copies from another item.
    copy->SetScrollView(static_cast<const UIDragScrollView_Double*>(nullptr));
    EXPECT_EQ(copy->horizontalscrollView.Get(), horizontal);
}

TEST_F(HelpersTest, UIParticlesDrawAtTheirTargetsQueue) {
    auto material = std::make_shared<engine::Material>("Particles");
    material->renderQueue = 3000;

    GameObject* lone = GameObject::Create("Lone");
    lone->AddComponent<engine::Renderer>();
    auto* loneManager = lone->AddComponent<UIParticleManager>();
    loneManager->m_Material = material;
    Frame();
    // Without a target the queue is the material's own plus 2: 3000 becomes 3002.
    EXPECT_EQ(lone->GetComponent<engine::Renderer>()->material()->renderQueue, 3002) << "no target";
    EXPECT_EQ(material->renderQueue, 3000) << "the shared material is left alone";

    GameObject* root = MakeRoot("Root");
    GameObject* panel = MakePanel(root, "Panel");
    engine::ui::Sprite* target = MakeSprite(panel, "Target", "frame", 100, 100, 5);
    GameObject* fx = GameObject::Create("Fx", panel->transform());
    fx->AddComponent<engine::Renderer>();
    auto* manager = fx->AddComponent<UIParticleManager>();
    manager->m_Material = material;
    manager->m_Target = engine::Ref<engine::ui::Widget>(target);
    manager->m_RenderPos = RenderPos::FRONT;
    Frame();
    // The target's queue is read below, so the target must have been drawn first.
    ASSERT_TRUE(target->IsDrawn());
    // This pointer is kept across SetRenderPos, so the change is expected on the same material
    // instance.
    engine::Material* own = fx->GetComponent<engine::Renderer>()->material();
    EXPECT_EQ(own->renderQueue, target->RenderQueue() + 1);
    // No frame runs between this call and the check, so the new queue has to be applied inside the
    // call.
    manager->SetRenderPos(RenderPos::BACK);
    EXPECT_EQ(own->renderQueue, target->RenderQueue() - 1) << "at once";
}

TEST_F(HelpersTest, TweenDriversRestartSettleAndRewind) {
    GameObject* root = MakeRoot("Root");
    GameObject* panel = MakePanel(root, "Panel");
    engine::ui::Sprite* face = MakeSprite(panel, "Face", "face", 100, 100);
    GameObject* go = face->gameObject();

    // A play list: set at its start, played together, the last tween rewinding itself at its end.
    auto* grow = go->AddComponent<engine::ui::TweenScale>();
    grow->from = engine::Vector3::one();
    grow->to = engine::Vector3(2.0f, 2.0f, 2.0f);
    grow->duration = 0.2f;
    auto* fade = go->AddComponent<engine::ui::TweenAlpha>();
    fade->from = 1.0f;
    fade->to = 0.0f;
    // Longer than the 0.2 s of grow, which makes fade the last tween to finish and hence the one
    // that rewinds.
    fade->duration = 0.3f;
    auto* list = go->AddComponent<TweenPlayList>();
    // Init collects the tweens already on the object, so both must be added before it. It also
    // stops them, leaving the face at alpha 1.
    list->Init();
    EXPECT_EQ(list->playTweenList.size(), 2u);
    EXPECT_FALSE(grow->isPlaying());
    EXPECT_FLOAT_EQ(face->alpha(), 1.0f);
    list->Play();
    EXPECT_TRUE(grow->isPlaying());
    EXPECT_TRUE(fade->isPlaying());
    // Outlasts both tweens, 0.2 s and 0.3 s.
    Seconds(0.5);
    EXPECT_FALSE(fade->isPlaying());
    EXPECT_FLOAT_EQ(face->alpha(), 1.0f) << "the last tween put itself back at its start";
    // Just the last tween rewinds; grow stays at its end, scale 2.
    EXPECT_TRUE(go->transform()->localScale() == engine::Vector3(2.0f, 2.0f, 2.0f));

    // Press feedback: the pressed set plays on press; a click settles the released set at its end.
    auto* press = go->AddComponent<OnPressAction_Tween>();
    press->PressTrueTween.emplace_back(grow);
    press->PressFalseTween.emplace_back(fade);
    press->OnTouchPress(true);
    EXPECT_TRUE(grow->isPlaying());
    // The click stops both sets and puts fade at its end, alpha 0, without playing it there.
    press->OnTouchClick();
    EXPECT_FALSE(grow->isPlaying());
    EXPECT_FALSE(fade->isPlaying());
    EXPECT_FLOAT_EQ(face->alpha(), 0.0f);
    // The release after the click plays the released set, even though the click had already
    // settled it.
    press->OnTouchPress(false);
    EXPECT_TRUE(fade->isPlaying());

    // The gold pick-up: icon and text fully shown, its tweens restarted.
    GameObject* gold = GameObject::Create("Gold", panel->transform());
    auto* effect = gold->AddComponent<TakeGold_Effect>();
    engine::ui::Sprite* icon = MakeSprite(gold, "Icon", "", 40, 40);
    engine::ui::Label* text = MakeLabel(gold, "Text", "");
    icon->SetAlpha(0.0f);
    auto* rise = text->gameObject()->AddComponent<engine::ui::TweenPosition>();
    // Switched off so that the playing state checked at the end comes from the effect and not from
    // the tween starting by itself.
    rise->SetEnabled(false);
    effect->img = engine::Ref<engine::ui::Sprite>(icon);
    effect->label = engine::Ref<engine::ui::Label>(text);
    effect->Init("gold_icon", "+500");
    EXPECT_EQ(icon->spriteName, "gold_icon");
    EXPECT_FLOAT_EQ(icon->alpha(), 1.0f);
    EXPECT_EQ(text->text(), "+500");
    EXPECT_EQ(effect->tweens.size(), 1u);
    // A second Init must not add the same tween to the list again.
    effect->Init("dia_icon", "+5");
    EXPECT_EQ(effect->tweens.size(), 1u) << "collected once";
    effect->Play();
    EXPECT_TRUE(rise->isPlaying());
}

TEST_F(HelpersTest, PausedScreensKeepMovingInRealTime) {
    GameObject* go = GameObject::Create("Paused");
    auto* animation = go->AddComponent<engine::Animation>();
    // Looping over 10 s, the clip cannot wrap within the half second measured here.
    engine::ClipPtr clip = engine::AnimationClip::Make("Spin", 10.0f, engine::WrapMode::Loop);
    animation->AddClip(clip);
    animation->SetClip(clip);
    auto* unscaledAni = go->AddComponent<UnScaledTimeAnimation>();
    unscaledAni->ani = engine::Ref<engine::Animation>(animation);
    GameObject* child = GameObject::Create("Sparks", go->transform());
    auto* particles = child->AddComponent<engine::ParticleSystem>();
    particles->loop = true;
    particles->duration = 10.0f;
    // Sits on the parent while the particle system is on the child, so it has to reach down to the
    // child.
    go->AddComponent<UnScaledTimeParticle>();
    auto* spinner = go->AddComponent<simple_rotation_object>();
    (void)spinner;

    engine::Time::SetTimeScale(0.0f);
    Frame();
    // Both baselines are taken after one paused frame, so the differences cover exactly the next
    // 30 frames.
    const float aniStart = animation->GetState("Spin")->time;
    const float particleStart = particles->time();
    Frames(30);
    // 30 frames at 1/60 s are 0.5 s of real time, which the clip gains although the time scale is
    // 0.
    EXPECT_NEAR(animation->GetState("Spin")->time - aniStart, 0.5f, 0.02f);
    EXPECT_GT(particles->time(), particleStart);
    EXPECT_NEAR(go->transform()->localEulerAngles().z, 0.0f, 1e-3f) << "the spinner runs in game time";

    engine::Time::SetTimeScale(1.0f);
    Frame();
    const float spun = go->transform()->localEulerAngles().z;
    Frames(30);
    // 50 degrees in 30 frames, or 0.5 s, is a turn of 100 degrees per second.
    EXPECT_NEAR(go->transform()->localEulerAngles().z - spun, 50.0f, 0.1f);
}

}  // namespace
