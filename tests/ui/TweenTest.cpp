// Tweens, tween players and the typewriter advance in the UiStep phase, in real time unless asked.
#include <gtest/gtest.h>

#include <vector>

#include "testkit/ui/UiFixture.h"

using namespace engine;
using namespace engine::ui;

// Checks the timing of tweens, of players that start a group of them, and of the typewriter. The
// tests set up components on a small scene, let a known time pass, then compare the value on the
// target with the one worked out from duration, delay and direction. Some stop game time to tell
// real time from scaled time. Finish callbacks are counted, and several tests run on past the end
// to show that the count stays put. Two later tests cover what happens when an object's tweens or
// widgets change between calls.
class TweenTest : public testkit::ui::UiFixture {};

TEST_F(TweenTest, RealTimeTweenRunsAtTimeScaleZeroWhileAScaledOneWaits) {
    GameObject* root = MakeRoot("Root");
    GameObject* card = GameObject::Create("Card", root->transform());
    GameObject* hud = GameObject::Create("Hud", root->transform());
    auto* real = card->AddComponent<TweenPosition>();
    real->from = Vector3(0, 0, 0);
    real->to = Vector3(0, 600, 0);
    real->duration = 0.5f;
    auto* scaled = hud->AddComponent<TweenPosition>();
    scaled->from = Vector3(0, 0, 0);
    scaled->to = Vector3(600, 0, 0);
    scaled->duration = 0.5f;
    // Real time is the default, as the other tween shows by leaving this flag alone.
    scaled->ignoreTimeScale = false;
    int realDone = 0;
    real->onFinished.Add(Handler([&] { ++realDone; }));

    Time::SetTimeScale(0.0f);
    Seconds(0.25);
    // Half of the 0.5 s duration has passed, so the card is halfway to 600.
    EXPECT_NEAR(card->transform()->localPosition().y, 300.0f, 1e-3f);
    EXPECT_EQ(hud->transform()->localPosition().x, 0.0f);
    Seconds(0.5);
    EXPECT_EQ(card->transform()->localPosition().y, 600.0f);
    EXPECT_FALSE(real->isPlaying());
    EXPECT_EQ(realDone, 1);
    // A tween held up by stopped game time still counts as playing; it has just made no progress.
    EXPECT_TRUE(scaled->isPlaying());
    EXPECT_EQ(scaled->tweenFactor(), 0.0f);

    Time::SetTimeScale(2.0f);
    Frames(6);  // 0.2 s of scaled time
    // 0.2 s of a 0.5 s duration is a factor of 0.4, and 0.4 * 600 = 240.
    EXPECT_NEAR(hud->transform()->localPosition().x, 240.0f, 0.01f);
}

TEST_F(TweenTest, DelayDirectionStylesAndJumps) {
    GameObject* root = MakeRoot("Root");
    auto* s = MakeSprite(root, "Glow", "glow", 10, 10);
    auto* tw = s->gameObject()->AddComponent<TweenAlpha>();
    tw->from = 0.0f;
    tw->to = 1.0f;
    tw->duration = 1.0f;
    tw->delay = 0.5f;
    tw->ResetToBeginning();
    tw->PlayForward();
    Seconds(0.5);
    // The first half second is used up by the delay, so the value is still at its start.
    EXPECT_NEAR(s->alpha(), 0.0f, 1e-3f);
    Seconds(0.5);
    EXPECT_NEAR(s->alpha(), 0.5f, 1e-3f);
    // Reversing goes on from the current value without waiting out the delay again: 0.5 falls to
    // 0.25 in a quarter of a second.
    tw->PlayReverse();
    Seconds(0.25);
    EXPECT_NEAR(s->alpha(), 0.25f, 1e-3f);
    // The end means the "to" value, even though the tween is running in reverse here.
    tw->JumpToEnd();
    EXPECT_EQ(s->alpha(), 1.0f);
    // Jumping sets the value on a disabled tween as well, and doesn't start it playing.
    tw->SetEnabled(false);
    tw->JumpToStart();
    EXPECT_EQ(s->alpha(), 0.0f);
    EXPECT_FALSE(tw->isPlaying());

    // With a duration of 1 s, 1.25 s leaves Once at its end, wraps Loop round to 0.25 and has
    // PingPong on its way back at 2 - 1.25 = 0.75. At 2.25 s PingPong is going forward again, at
    // 0.25.
    struct Case {
        TweenStyle style;
        double seconds;
        float alpha;
        bool playing;
    } cases[] = {{TweenStyle::Once, 1.25, 1.0f, false},
                 {TweenStyle::Loop, 1.25, 0.25f, true},
                 {TweenStyle::PingPong, 1.25, 0.75f, true},
                 {TweenStyle::PingPong, 2.25, 0.25f, true}};
    for (const Case& k : cases) {
        tw->style = k.style;
        tw->delay = 0.0f;
        // The direction is settled before the restart, because the case before may have left the
        // tween on its way back, as PingPong at 1.25 s does.
        tw->PlayForward();
        tw->ResetToBeginning();
        Seconds(k.seconds);
        EXPECT_NEAR(s->alpha(), k.alpha, 1e-3f) << EnumName(k.style) << " " << k.seconds;
        EXPECT_EQ(tw->isPlaying(), k.playing) << EnumName(k.style);
    }
}

TEST_F(TweenTest, KindsMoveTheirTargets) {
    GameObject* root = MakeRoot("Root");
    auto* s = MakeSprite(root, "Icon", "icon", 10, 10);
    GameObject* go = s->gameObject();
    auto* rot = go->AddComponent<TweenRotation>();
    rot->to = Vector3(0, 0, 90);
    auto* scale = go->AddComponent<TweenScale>();
    scale->from = Vector3(1, 1, 1);
    scale->to = Vector3(2, 2, 2);
    auto* color = go->AddComponent<TweenColor>();
    color->from = Color::white();
    color->to = Color::red();
    GameObject* camObj = root->transform()->Find("Camera")->gameObject();
    auto* ortho = camObj->AddComponent<TweenOrthoSize>();
    ortho->from = 960.0f;
    ortho->to = 480.0f;
    auto* fov = camObj->AddComponent<TweenFieldOfView>();
    fov->from = 60.0f;
    fov->to = 40.0f;
    // One shared setup for all kinds through their base type. The 1.5 s that follow outlast the
    // duration of 1 s, so each target should hold its end value.
    for (Tweener* t : std::vector<Tweener*>{rot, scale, color, ortho, fov}) {
        t->duration = 1.0f;
        t->ResetToBeginning();
    }
    Seconds(1.5);
    // Only the angle gets a tolerance; the other values have to be hit exactly.
    EXPECT_NEAR(go->transform()->localEulerAngles().z, 90.0f, 1e-2f);
    EXPECT_EQ(go->transform()->localScale(), Vector3(2, 2, 2));
    EXPECT_EQ(s->color, Color::red());
    EXPECT_EQ(camObj->GetComponent<Camera>()->orthographicSize, 480.0f);
    EXPECT_EQ(camObj->GetComponent<Camera>()->fieldOfView, 40.0f);
}

TEST_F(TweenTest, TweenPlayerPlaysOneGroupAndReportsWhenItIsDone) {
    GameObject* root = MakeRoot("Root");
    GameObject* board = GameObject::Create("Board", root->transform());
    auto* player = board->AddComponent<TweenPlayer>();
    player->tweenGroup = 1;
    player->resetOnPlay = true;
    // Makes a child with a disabled tween, so that nothing runs until the player starts it.
    auto make = [&](const char* name, int group, float duration) {
        GameObject* go = GameObject::Create(name, board->transform());
        auto* t = go->AddComponent<TweenScale>();
        t->from = Vector3(0, 0, 0);
        t->to = Vector3(1, 1, 1);
        t->tweenGroup = group;
        t->duration = duration;
        t->SetEnabled(false);
        return t;
    };
    auto* a = make("A", 1, 0.2f);
    auto* b = make("B", 1, 0.4f);
    auto* other = make("C", 2, 0.1f);
    int done = 0;
    player->onFinished.Add(Handler([&] { ++done; }));
    player->PlayForward();
    EXPECT_TRUE(a->isPlaying());
    EXPECT_TRUE(b->isPlaying());
    EXPECT_FALSE(other->isPlaying());
    // At 0.3 s the tween of 0.2 s is over and the one of 0.4 s is not, so the group as a whole
    // isn't done. It is after 0.2 s more.
    Seconds(0.3);
    EXPECT_FALSE(a->isPlaying());
    EXPECT_EQ(done, 0);
    Seconds(0.2);
    EXPECT_EQ(done, 1);
    Seconds(0.5);
    EXPECT_EQ(done, 1);
}

TEST_F(TweenTest, TypewriterTypesTagsWholeAndFinishesOnDemand) {
    GameObject* root = MakeRoot("Root");
    auto* label = MakeLabel(root, "Talk", "");
    auto* tw = label->gameObject()->AddComponent<Typewriter>();
    tw->charsPerSecond = 10.0f;
    int finished = 0;
    tw->onFinished.Add(Handler([&] { ++finished; }));

    // At 10 characters a second each letter takes 0.1 s.
    tw->Restart("[FF0000]Hi[-] there");
    EXPECT_TRUE(tw->isTyping());
    EXPECT_EQ(label->text(), "[FF0000]");  // the tag comes in one step, the first thing shown at once
    Seconds(0.1);
    EXPECT_EQ(label->text(), "[FF0000]H");
    Seconds(0.1);
    EXPECT_EQ(label->plainText(), "Hi");
    // Finishing early shows the whole text at once and reports the end; the second that follows
    // must not report it again.
    tw->Finish();
    EXPECT_FALSE(tw->isTyping());
    EXPECT_EQ(label->text(), "[FF0000]Hi[-] there");
    EXPECT_EQ(finished, 1);
    Seconds(1.0);
    EXPECT_EQ(finished, 1);

    label->SetText("Again");
    // Without an argument it types the text the label already holds. Five letters take about half
    // a second of real time, well within the one below, although game time stands still.
    tw->Restart();
    Time::SetTimeScale(0.0f);
    Seconds(1.0);
    EXPECT_EQ(label->text(), "Again");
    EXPECT_EQ(finished, 2);
}

// A player over one object without children keeps what it gathered between plays: each play must
// still play exactly the group's tweens that the object holds at that moment.
TEST_F(TweenTest, TweenPlayerReplayingOneObjectFollowsChangesToItsTweens) {
    GameObject* root = MakeRoot("Root");
    GameObject* go = GameObject::Create("Label", root->transform());
    auto* player = go->AddComponent<TweenPlayer>();
    player->tweenGroup = 1;
    player->resetOnPlay = true;
    // The component type can't be deduced from the arguments, which is why the calls below spell
    // out operator().
    auto add = [&]<typename T>(int group) {
        auto* t = go->AddComponent<T>();
        t->duration = 0.2f;
        t->tweenGroup = group;
        t->SetEnabled(false);
        return t;
    };
    auto* rise = add.operator()<TweenPosition>(1);
    rise->to = Vector3(0.0f, 60.0f, 0.0f);
    auto* grow = add.operator()<TweenScale>(1);
    auto* turn = add.operator()<TweenRotation>(2);
    int done = 0;
    player->onFinished.Add(Handler([&] { ++done; }));
    // Lists what plays right after the start, in the order the object holds its components. It
    // then lets 0.3 s pass, so that tweens of 0.2 s are over and can't show up in the next list.
    auto playAndList = [&] {
        player->PlayForward();
        std::vector<const Tweener*> playing;
        for (const Tweener* t : go->GetComponents<Tweener>())
            if (t->isPlaying()) playing.push_back(t);
        Seconds(0.3);
        return playing;
    };

    EXPECT_EQ(playAndList(), (std::vector<const Tweener*>{rise, grow}));
    EXPECT_EQ(rise->transform()->localPosition(), Vector3(0.0f, 60.0f, 0.0f)) << "played to its end";
    EXPECT_EQ(playAndList(), (std::vector<const Tweener*>{rise, grow})) << "the same again";

    // The groups are changed on the tweens directly and the player isn't told: it has to notice by
    // itself that one joined and one left.
    turn->tweenGroup = 1;
    grow->tweenGroup = 3;
    EXPECT_EQ(playAndList(), (std::vector<const Tweener*>{rise, turn})) << "groups changed";

    auto* late = add.operator()<TweenScale>(1);
    EXPECT_EQ(playAndList(), (std::vector<const Tweener*>{rise, turn, late})) << "a tween added";

    Destroy(turn);
    // One frame runs so that the destruction has taken effect before the next play.
    Frames(1);
    EXPECT_EQ(playAndList(), (std::vector<const Tweener*>{rise, late})) << "a tween destroyed";

    // Until now the player's object had no children. Adding one must make the player look below
    // its own object too.
    GameObject* child = GameObject::Create("Child", go->transform());
    auto* below = child->AddComponent<TweenScale>();
    below->tweenGroup = 1;
    below->duration = 0.2f;
    below->SetEnabled(false);
    player->PlayForward();
    EXPECT_TRUE(below->isPlaying()) << "a child's tween joins";
    Seconds(0.3);

    const int before = done;
    go->SetActive(false);
    // The finish handler runs inside this call, with no frame in between, and the tweens stay
    // disabled.
    player->PlayForward();
    EXPECT_EQ(done, before + 1) << "an inactive target has nothing to play: done at once";
    EXPECT_FALSE(rise->enabled());
    EXPECT_EQ(done, before + 1);
}

// Playing from the start is Play then ResetToBeginning, from every state a tween can be in, and the
// tween runs on exactly alike afterwards.
TEST_F(TweenTest, PlayFromStartIsPlayThenResetToBeginning) {
    // Midway means 0.5 s into a tween of 1 s, which is only 0.2 s of movement when the delay is
    // 0.3. Finished means 2 s, enough to end it with either delay. Inactive means its object is
    // switched off before the calls.
    enum class Before { Fresh, Midway, Finished, Inactive };
    struct Case {
        Before before;
        float delay;
        bool forward;
    };
    const Case cases[] = {
        {Before::Fresh, 0.0f, true},     {Before::Fresh, 0.3f, false},   {Before::Midway, 0.0f, true},
        {Before::Midway, 0.3f, true},    {Before::Midway, 0.0f, false},  {Before::Finished, 0.0f, true},
        {Before::Finished, 0.3f, false}, {Before::Inactive, 0.3f, true}, {Before::Inactive, 0.0f, false},
    };
    GameObject* root = MakeRoot("Root");
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "case " << static_cast<int>(c.before) << ", delay " << c.delay
                                        << ", forward " << c.forward);
        // Twins with the same setup and history: the first gets the two separate calls, the second
        // the single one. They are then compared with each other, not with worked-out values.
        TweenPosition* tw[2];
        for (TweenPosition*& t : tw) {
            GameObject* go = GameObject::Create("Moving", root->transform());
            t = go->AddComponent<TweenPosition>();
            t->from = Vector3(0.0f, 0.0f, 0.0f);
            t->to = Vector3(100.0f, 0.0f, 0.0f);
            t->duration = 1.0f;
            t->delay = c.delay;
            t->SetEnabled(false);
        }
        const auto both = [&](auto&& f) {
            for (TweenPosition* t : tw) f(t);
        };
        if (c.before == Before::Midway || c.before == Before::Finished)
            both([](Tweener* t) { t->PlayForward(); });
        if (c.before == Before::Midway) Seconds(0.5);
        if (c.before == Before::Finished) Seconds(2.0);
        if (c.before == Before::Inactive) both([](Tweener* t) { t->gameObject()->SetActive(false); });

        tw[0]->Play(c.forward);
        tw[0]->ResetToBeginning();
        tw[1]->PlayFromStart(c.forward);

        // Comparing comes before the time step, so step 0 sees the state straight after the calls
        // and step 5 the state 1 s later.
        for (int step = 0; step < 6; ++step) {
            SCOPED_TRACE(testing::Message() << "step " << step);
            EXPECT_EQ(tw[0]->tweenFactor(), tw[1]->tweenFactor());
            EXPECT_EQ(tw[0]->direction(), tw[1]->direction());
            EXPECT_EQ(tw[0]->enabled(), tw[1]->enabled());
            EXPECT_EQ(tw[0]->transform()->localPosition(), tw[1]->transform()->localPosition());
            // Switched on only after the first comparison, so the state is compared once while the
            // objects are still inactive.
            if (step == 0 && c.before == Before::Inactive)
                both([](Tweener* t) { t->gameObject()->SetActive(true); });
            Seconds(0.2);
        }
        // Removes the pair before the next case creates its own under the same root.
        both([](Tweener* t) { DestroyImmediate(t->gameObject()); });
    }
}

// A fade sets the widget on its object, else the panel there, as the object holds them now.
TEST_F(TweenTest, AFadeFollowsTheWidgetsItsObjectHolds) {
    GameObject* root = MakeRoot("Root");
    GameObject* go = MakePanel(root, "Fading");
    auto* panel = go->GetComponent<Panel>();
    auto* fade = go->AddComponent<TweenAlpha>();
    // Disabled so that only the SetValue calls write the alpha. The values used are exact in
    // binary, which allows exact comparison.
    fade->SetEnabled(false);
    fade->SetValue(0.5f);
    EXPECT_EQ(panel->alpha, 0.5f);
    EXPECT_EQ(fade->value(), 0.5f);

    // The panel stays on the object, but the widget now takes precedence, so the panel keeps its
    // 0.5.
    auto* sprite = go->AddComponent<Sprite>();
    fade->SetValue(0.25f);
    EXPECT_EQ(sprite->alpha(), 0.25f) << "a widget added takes the fade";
    EXPECT_EQ(panel->alpha, 0.5f);
    EXPECT_EQ(fade->value(), 0.25f);

    // The widget is gone at once and no frame runs before the next call, so a target remembered
    // from earlier would be stale here.
    DestroyImmediate(sprite);
    fade->SetValue(0.75f);
    EXPECT_EQ(panel->alpha, 0.75f) << "the widget gone, the panel takes it again";
    EXPECT_EQ(fade->value(), 0.75f);

    auto* label = go->AddComponent<Label>();
    fade->SetValue(0.125f);
    EXPECT_EQ(label->alpha(), 0.125f) << "another widget in its place";
    EXPECT_EQ(panel->alpha, 0.75f);
}
