// Toggles, sliders, buttons and event triggers: values notify only on a change, synchronously and
// re-entrantly; handler lists follow a cloned widget into the copy.
#include <gtest/gtest.h>

#include <cmath>

#include "testkit/ui/UiFixture.h"

using namespace engine;
using namespace engine::ui;

// Sets control values from code and drives the same controls with taps, drags and holds through
// Driver, then checks the values, the number of calls and their order. Handlers are lambdas that
// capture locals by reference, or methods of a Recorder where the target has to be a component
// that can be cloned or destroyed. While a control notifies, UIEvent::Current() names it, so a
// handler shared by several controls can tell them apart. Driver calls run the frames they need,
// while setters act at once, with no Frame() before the check.
class ControlsTest : public testkit::ui::UiFixture {};

// Counts its calls and remembers who raised them; a method target for handler lists.
class Recorder : public Component {
  public:
    int calls = 0;
    int lastArg = 0;
    std::string lastSender;
    void OnEvent() {
        ++calls;
        // Current() is null when no control is notifying, so the last name is kept then.
        if (Component* c = UIEvent::Current()) lastSender = c->gameObject()->name;
    }
    void OnArg(int v) {
        ++calls;
        lastArg = v;
    }
    // Base and override write different numbers, so lastArg tells which of the two ran.
    virtual void OnVirtual() { lastArg = 1; }
};

class DerivedRecorder : public Recorder {
  public:
    void OnVirtual() override { lastArg = 2; }
};

TEST_F(ControlsTest, ToggleSetFromCodeNotifiesOnceOnAChangeAndNeverWhenUnchanged) {
    GameObject* root = MakeRoot("Root");
    auto* t = MakeSprite(root, "Sound", "toggle", 80, 80)->gameObject()->AddComponent<Toggle>();
    int calls = 0;
    std::vector<bool> seen;
    t->onChange.Add(Handler([&] {
        ++calls;
        seen.push_back(UIEvent::Current<Toggle>()->value());
    }));

    // The first step shows that a new toggle is off: setting false with notify on is no change.
    // Step four switches off silently, and step five then finds nothing left to report, so a
    // silent change is not made up for later.
    struct Step {
        bool set;
        bool notify;
        int callsAfter;
    } steps[] = {{false, true, 0},  {true, true, 1},  {true, true, 1},
                 {false, false, 1}, {false, true, 1}, {true, true, 2}};
    for (const Step& s : steps) {
        t->Set(s.set, s.notify);
        EXPECT_EQ(t->value(), s.set);
        EXPECT_EQ(calls, s.callsAfter);
    }
    // Both entries are true because the value is stored before the handlers run.
    EXPECT_EQ(seen, (std::vector<bool>{true, true}));
    EXPECT_EQ(UIEvent::Current(), nullptr);
}

TEST_F(ControlsTest, ToggleGroupSwitchesTheOthersOffAndNamesEachSender) {
    GameObject* root = MakeRoot("Root");
    std::vector<Toggle*> tabs;
    std::vector<std::string> log;
    for (int i = 0; i < 3; ++i) {
        // Tabs 100 wide at a spacing of 150 leave gaps, so a tap on one cannot land on its
        // neighbour.
        auto* s = MakeSprite(root, "Tab" + std::to_string(i), "tab", 100, 60, 0,
                             {static_cast<float>(i * 150), 0, 0});
        s->gameObject()->AddComponent<TouchCollider>();
        auto* t = s->gameObject()->AddComponent<Toggle>();
        t->group = 7;
        t->onChange.Add(Handler([&log] {
            Toggle* cur = UIEvent::Current<Toggle>();
            log.push_back(cur->gameObject()->name + (cur->value() ? "+" : "-"));
        }));
        tabs.push_back(t);
    }
    tabs[0]->SetValue(true);
    ASSERT_TRUE(Driver::Tap("Root/Tab2").ok());
    // The tab that loses its place reports before the new one does, so a handler sees the old page
    // close before the new one opens.
    EXPECT_EQ(log, (std::vector<std::string>{"Tab0+", "Tab0-", "Tab2+"}));
    EXPECT_EQ(Toggle::GetActiveToggle(7), tabs[2]);
    // Tapping the active toggle of a group leaves it on.
    ASSERT_TRUE(Driver::Tap("Root/Tab2").ok());
    EXPECT_TRUE(tabs[2]->value());
    EXPECT_EQ(log.size(), 3u);
}

// The exchange slider of the mining board: its handler rounds the amount to whole exchange units and
// sets the slider to match, from inside its own handler.
TEST_F(ControlsTest, SliderThatSetsItselfFromItsOwnHandlerSettles) {
    GameObject* root = MakeRoot("Root");
    auto* slider = MakeSprite(root, "Exchange", "bar", 400, 40)->gameObject()->AddComponent<Slider>();
    slider->SetValueSilently(0.0f);
    struct Case {
        int have;
        int unit;
        float expected;
        // For 250 and 100, the value 1 gives 2 units and 200 / 250 = 0.8, a change that calls the
        // handler again; that call computes 0.8 once more and stops, so 2 calls. For 50 there are
        // 0 units, and the drop to 0 costs the second call. For 300 the result is 1 again, so one
        // call is enough.
        int calls;
    } cases[] = {{250, 100, 0.8f, 2}, {50, 100, 0.0f, 2}, {300, 100, 1.0f, 1}};
    for (const Case& k : cases) {
        int calls = 0, amount = -1;
        // The lambda refers to locals of this loop pass, so a handler from an earlier pass must
        // not run again; hence Set and not Add.
        slider->onChange.Set(Handler([&] {
            ++calls;
            // Rounding has to come before the integer division: a product a hair under 200 would
            // truncate to 199 and lose a whole unit.
            int cur = static_cast<int>(std::nearbyint(slider->value() * static_cast<float>(k.have)));
            int units = cur / k.unit;
            amount = units * k.unit;
            slider->SetValue(units < 1 ? 0.0f : static_cast<float>(amount) / static_cast<float>(k.have));
        }));
        // Starts each case from 0 without a call, so that calls counts only what the next line
        // sets off.
        slider->SetValueSilently(0.0f);
        slider->SetValue(1.0f);
        EXPECT_FLOAT_EQ(slider->value(), k.expected) << k.have;
        EXPECT_EQ(calls, k.calls) << k.have;
    }
}

TEST_F(ControlsTest, HandlerThatNeverSettlesIsCutOffWithAWarning) {
    GameObject* root = MakeRoot("Root");
    auto* bar = MakeSprite(root, "Bar", "bar", 400, 40)->gameObject()->AddComponent<ProgressBar>();
    int calls = 0;
    bar->onChange.Add(Handler([&] {
        ++calls;
        // Flips between 0.25 and 0.75, so each nested call is a real change and the recursion ends
        // only at the control's own depth limit.
        bar->SetValue(bar->value() > 0.5f ? 0.25f : 0.75f);
    }));
    LogCapture log;
    bar->SetValue(0.25f);
    EXPECT_EQ(calls, ProgressBar::kMaxNotifyDepth);
    // One warning for the whole chain, not one for each level.
    EXPECT_EQ(log.Count(LogLevel::Warning), 1);
}

TEST_F(ControlsTest, ProgressBarFillsItsForegroundAndPlacesItsThumb) {
    GameObject* root = MakeRoot("Root");
    auto* back = MakeSprite(root, "Gauge", "gauge_bg", 400, 20);
    auto* fg = MakeSprite(back->gameObject(), "Fill", "gauge_fg", 400, 20);
    fg->type = SpriteType::Filled;
    GameObject* thumb = GameObject::Create("Thumb", back->transform());
    auto* bar = back->gameObject()->AddComponent<ProgressBar>();
    bar->foregroundWidget = fg;
    bar->backgroundWidget = back;
    bar->thumb = thumb->transform();
    bar->SetValue(0.25f);
    EXPECT_FLOAT_EQ(fg->fillAmount(), 0.25f);
    // The 400 wide bar runs from -200 to 200, so a quarter of the way is -200 + 100 = -100.
    EXPECT_FLOAT_EQ(thumb->transform()->position().x, -100.0f);
    EXPECT_EQ(*Driver::Fill("Root/Gauge/Fill"), 0.25f);
}

TEST_F(ControlsTest, SliderFollowsTheTouchAlongItsBar) {
    GameObject* root = MakeRoot("Root");
    auto* s = MakeSprite(root, "Volume", "bar", 400, 40);
    s->gameObject()->AddComponent<TouchCollider>();
    auto* slider = s->gameObject()->AddComponent<Slider>();
    slider->SetValueSilently(0.5f);
    // 100 pixels are a quarter of the 400 wide bar, which takes the value from 0.5 to 0.75.
    ASSERT_TRUE(Driver::Drag("Root/Volume", Vector2(100, 0)).ok());
    EXPECT_NEAR(slider->value(), 0.75f, 1e-4f);
    EXPECT_NEAR(*Driver::Value("Root/Volume"), 0.75f, 1e-4f);
}

TEST_F(ControlsTest, ClonedButtonCallsTheClonesHandlerWhileABareCallbackStays) {
    GameObject* root = MakeRoot("Root");
    GameObject* popup = GameObject::Create("Row", root->transform());
    auto* owner = popup->AddComponent<Recorder>();
    Button* buy = MakeButton(popup, "Buy", 100, 60);
    // Sits on the root, outside the row that gets cloned, so both rows go on calling this same
    // component.
    auto* outside = root->AddComponent<Recorder>();
    int bare = 0;
    buy->onClick.Add(Handler(owner, &Recorder::OnEvent));
    buy->onClick.Add(Handler(outside, &Recorder::OnArg, 42));
    buy->onClick.Add(Handler([&bare] { ++bare; }));

    GameObject* copy = Instantiate(popup, root->transform());
    copy->name = "RowCopy";
    // Moved up by 300 so that the copy does not cover the original; otherwise one Buy button would
    // take the taps meant for the other.
    copy->transform()->SetLocalPosition(Vector3(0, 300, 0));
    auto* copyOwner = copy->GetComponent<Recorder>();
    ASSERT_NE(copyOwner, owner);

    ASSERT_TRUE(Driver::Tap("Root/RowCopy/Buy").ok());
    // The handler bound to a component inside the row now points to the copy's own Recorder, while
    // the outside target and the bare lambda are shared by both rows.
    EXPECT_EQ(copyOwner->calls, 1);
    EXPECT_EQ(copyOwner->lastSender, "Buy");
    EXPECT_EQ(owner->calls, 0);
    EXPECT_EQ(outside->calls, 1);
    EXPECT_EQ(outside->lastArg, 42);
    EXPECT_EQ(bare, 1);

    ASSERT_TRUE(Driver::Tap("Root/Row/Buy").ok());
    EXPECT_EQ(owner->calls, 1);
    EXPECT_EQ(copyOwner->calls, 1);
    EXPECT_EQ(outside->calls, 2);
    EXPECT_EQ(bare, 2);

    // A base-class method binds on a derived target and dispatches virtually; a destroyed target is
    // skipped.
    auto* derived = root->AddComponent<DerivedRecorder>();
    HandlerList list;
    list.Add(Handler(derived, &Recorder::OnVirtual));
    list.Add(Handler(copyOwner, &Recorder::OnEvent));
    // Destroyed after binding and before Invoke, so the list holds a dead target. Its entry stays
    // in place and reports itself invalid; copyOwner must not be dereferenced from here on.
    DestroyImmediate(copy);
    list.Invoke(nullptr);
    EXPECT_EQ(derived->lastArg, 2);
    EXPECT_FALSE(list.At(1).IsValid());
}

TEST_F(ControlsTest, HandlerListSurvivesAHandlerThatClearsItOrDestroysTheWidget) {
    GameObject* root = MakeRoot("Root");
    Button* b = MakeButton(root, "Close", 100, 60);
    int later = 0;
    // This handler empties the list that is being run and destroys its owner. The second handler
    // must still be called, so a running Invoke may not depend on the live list or on the button.
    b->onClick.Add(Handler([b] {
        b->onClick.Clear();
        Destroy(b->gameObject());
    }));
    b->onClick.Add(Handler([&later] { ++later; }));
    ASSERT_TRUE(Driver::Tap("Root/Close").ok());
    EXPECT_EQ(later, 1);
    EXPECT_EQ(Driver::Find("Root/Close"), nullptr);
}

TEST_F(ControlsTest, ButtonNormalSpriteAndEnabledState) {
    GameObject* root = MakeRoot("Root");
    Button* b = MakeButton(root, "Push", 100, 60);
    auto* sprite = b->GetComponent<Sprite>();
    b->SetNormalSprite("popup_button_03");
    EXPECT_EQ(sprite->spriteName, "popup_button_03");
    b->SetIsEnabled(false);
    EXPECT_FALSE(b->isEnabled());
    // No frame runs between the call and this check, so the tint has to be applied by SetIsEnabled
    // itself.
    EXPECT_EQ(sprite->color, b->disabledColor);
    EXPECT_EQ(Driver::Tap("Root/Push").status, TapStatus::Disabled);
    b->SetIsEnabled(true);
    EXPECT_EQ(sprite->color, b->defaultColor);
    EXPECT_TRUE(Driver::Tap("Root/Push").ok());
}

TEST_F(ControlsTest, EventTriggerLongPressAndReleaseFromCode) {
    GameObject* root = MakeRoot("Root");
    auto* s = MakeSprite(root, "Arrow", "arrow", 80, 80);
    s->gameObject()->AddComponent<TouchCollider>();
    auto* trig = s->gameObject()->AddComponent<EventTrigger>();
    std::vector<std::string> log;
    trig->onPress.Add(Handler([&] { log.push_back("press"); }));
    trig->onRelease.Add(Handler([&] { log.push_back("release"); }));
    trig->onClick.Add(Handler([&] { log.push_back("click"); }));
    trig->onLongPress.Add(Handler([&] { log.push_back("long"); }));

    Time::SetTimeScale(0.0f);  // a long press counts real time
    ASSERT_TRUE(Driver::PressAndHold("Root/Arrow", 0.6f).ok());
    // A long press does not cancel the click: letting go on the same spot still raises it after
    // the release.
    EXPECT_EQ(log, (std::vector<std::string>{"press", "long", "release", "click"}));

    log.clear();
    ASSERT_TRUE(Driver::PressAndHold("Root/Arrow", 0.2f).ok());
    // 0.2 s is too short for a long press and 0.6 s is enough, so the threshold lies between them.
    EXPECT_EQ(log, (std::vector<std::string>{"press", "release", "click"}));

    log.clear();
    // The finger goes down and is never lifted, so the release below can only come from code.
    Input::TouchDown(*Driver::ScreenPoint(s->gameObject()));
    Frame();
    trig->FireRelease();
    EXPECT_FALSE(trig->isPressed());
    Seconds(1.0);
    // A full second with the finger still down adds neither a long press nor a click, so
    // FireRelease ends the press completely.
    EXPECT_EQ(log, (std::vector<std::string>{"press", "release"}));
}
