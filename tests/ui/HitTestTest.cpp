// Touches go to the first collider by camera depth, panel depth and widget depth; drawing follows
// the same order; the driver taps through that hit test and says what took the touch.
#include <gtest/gtest.h>

#include "testkit/ui/UiFixture.h"

using namespace engine;
using namespace engine::ui;

class HitTestTest : public testkit::ui::UiFixture {};

TEST_F(HitTestTest, LockAboveButtonSwallowsTheTapAndIsNamed) {
    GameObject* popup = MakeRoot("PopupShop", 10);
    GameObject* panel = MakePanel(popup, "Panel", 0);
    Button* ok = MakeButton(panel, "OkButton", 200, 80);
    int clicks = 0;
    ok->onClick.Add(Handler([&] { ++clicks; }));

    ASSERT_TRUE(Driver::Tap("PopupShop/Panel/OkButton").ok());
    EXPECT_EQ(clicks, 1);

    // The screen lock is a popup of its own, drawn above; it has no handler and still takes the tap.
    GameObject* lockRoot = MakeRoot("PauseLoading", 80);
    MakeLock(lockRoot, "Lock");
    TapResult r = Driver::Tap("PopupShop/Panel/OkButton");
    EXPECT_EQ(r.status, TapStatus::Blocked);
    EXPECT_EQ(r.hitPath, "PauseLoading/Lock");
    EXPECT_NE(r.message.find("blocked by PauseLoading/Lock"), std::string::npos) << r.message;
    EXPECT_EQ(clicks, 1);

    lockRoot->SetActive(false);
    EXPECT_TRUE(Driver::Tap("PopupShop/Panel/OkButton").ok());
    EXPECT_EQ(clicks, 2);
}

TEST_F(HitTestTest, HiddenDisabledAndMissingTargetsAreReportedWithoutTapping) {
    GameObject* popup = MakeRoot("Popup", 0);
    Button* a = MakeButton(popup, "A", 100, 100, 0, {-300, 0, 0});
    Button* b = MakeButton(popup, "B", 100, 100, 0, {0, 0, 0});
    Button* c = MakeButton(popup, "C", 100, 100, 0, {300, 0, 0});
    int clicks = 0;
    for (Button* btn : {a, b, c}) btn->onClick.Add(Handler([&] { ++clicks; }));
    a->gameObject()->SetActive(false);
    b->SetIsEnabled(false);
    c->GetComponent<Sprite>()->SetAlpha(0.0f);

    struct Case {
        const char* path;
        TapStatus status;
    } cases[] = {{"Popup/A", TapStatus::Hidden},
                 {"Popup/B", TapStatus::Disabled},
                 {"Popup/C", TapStatus::Hidden},
                 {"Popup/D", TapStatus::NotFound}};
    for (const Case& k : cases) {
        TapResult r = Driver::Tap(k.path);
        EXPECT_EQ(r.status, k.status) << k.path << ": " << r.message;
    }
    EXPECT_EQ(clicks, 0);
    EXPECT_EQ(Input::PendingTouchCount(), 0);
}

TEST_F(HitTestTest, TapIsQueuedAndDeliveredInTheNextFramesUiInputPhase) {
    GameObject* popup = MakeRoot("Popup", 0);
    Button* ok = MakeButton(popup, "Ok", 100, 100);
    int clicks = 0;
    ok->onClick.Add(Handler([&] { ++clicks; }));
    int clicksSeenInUpdatePhase = -1;
    H().OnPhase(FramePhase::UiInput, [&] { clicksSeenInUpdatePhase = clicks; });

    ASSERT_TRUE(Driver::Tap("Popup/Ok", false).ok());
    EXPECT_EQ(clicks, 0);
    Frame();
    EXPECT_EQ(clicks, 1);
    // The UI's own handler was installed before the test's, so the click came first.
    EXPECT_EQ(clicksSeenInUpdatePhase, 1);
}

// Two popups with their own cameras, each with two panels; the widget depths are chosen so that a
// wrong key order would show.
TEST_F(HitTestTest, DrawAndHitOrderFollowCameraThenPanelThenWidgetDepth) {
    GameObject* low = MakeRoot("Low", 1);
    GameObject* high = MakeRoot("High", 2);
    GameObject* lowBack = MakePanel(low, "Back", 0);
    GameObject* lowFront = MakePanel(low, "Front", 5);
    GameObject* highBack = MakePanel(high, "Back", -3);
    GameObject* highFront = MakePanel(high, "Front", 1);
    MakeSprite(lowFront, "A", "a", 100, 100, 0);
    MakeSprite(lowBack, "B", "b", 100, 100, 50);
    MakeSprite(highFront, "C", "c", 100, 100, 0);
    MakeSprite(highBack, "D", "d", 100, 100, 9);
    MakeSprite(highBack, "E", "e", 100, 100, 2);

    std::vector<std::string> names;
    for (const DrawItem& d : EventSystem::DrawList())
        if (d.kind == WidgetKind::Sprite) names.push_back(d.spriteName);
    EXPECT_EQ(names, (std::vector<std::string>{"b", "a", "e", "d", "c"}));

    struct Case {
        std::vector<std::string> withCollider;
        std::string expected;
    } cases[] = {
        {{"Low/Back/B", "Low/Front/A"}, "Low/Front/A"},     // panel depth beats widget depth
        {{"Low/Front/A", "High/Back/E"}, "High/Back/E"},    // camera depth beats panel depth
        {{"High/Back/E", "High/Back/D"}, "High/Back/D"},    // widget depth within a panel
        {{"High/Back/D", "High/Front/C"}, "High/Front/C"},  // panel depth within a camera
    };
    for (const Case& k : cases) {
        for (TouchCollider* c : FindObjectsByType<TouchCollider>()) DestroyImmediate(c);
        for (const std::string& p : k.withCollider) Driver::Find(p)->AddComponent<TouchCollider>();
        auto hit = EventSystem::HitTest(Vector2(540, 960));
        ASSERT_TRUE(hit) << k.expected;
        EXPECT_EQ(Driver::PathOf(hit->object.Get()), k.expected);
    }
}

// Level in camera, panel and widget depth, the collider later in the hierarchy takes the touch, whatever
// order the colliders were made in; a deeper widget still beats it.
TEST_F(HitTestTest, EqualDepthsFallBackToHierarchyOrder) {
    GameObject* root = MakeRoot("Root", 0);
    GameObject* panel = MakePanel(root, "Panel", 0);
    MakeSprite(panel, "Made1", "a", 100, 100, 3)->gameObject()->AddComponent<TouchCollider>();
    MakeSprite(panel, "Made2", "b", 100, 100, 3)->gameObject()->AddComponent<TouchCollider>();
    MakeSprite(panel, "Made3", "c", 100, 100, 3)->gameObject()->AddComponent<TouchCollider>();
    struct Case {
        const char* first;  // moved to the front of the panel's children
        const char* expected;
    } cases[] = {{"Made3", "Root/Panel/Made2"}, {"Made2", "Root/Panel/Made1"}, {"Made1", "Root/Panel/Made3"}};
    for (const Case& k : cases) {
        Driver::Find(std::string("Root/Panel/") + k.first)->transform()->SetAsFirstSibling();
        auto hit = EventSystem::HitTest(Vector2(540, 960));
        ASSERT_TRUE(hit) << k.expected;
        EXPECT_EQ(Driver::PathOf(hit->object.Get()), k.expected);
    }
    // A child comes after its parent and before the parent's later siblings.
    GameObject* made3 = Driver::Find("Root/Panel/Made3");
    MakeSprite(made3, "Inner", "d", 100, 100, 3)->gameObject()->AddComponent<TouchCollider>();
    auto hit = EventSystem::HitTest(Vector2(540, 960));
    ASSERT_TRUE(hit);
    EXPECT_EQ(Driver::PathOf(hit->object.Get()), "Root/Panel/Made3/Inner");
    made3->transform()->SetAsFirstSibling();
    hit = EventSystem::HitTest(Vector2(540, 960));
    ASSERT_TRUE(hit);
    EXPECT_EQ(Driver::PathOf(hit->object.Get()), "Root/Panel/Made2");
    Driver::Find("Root/Panel/Made1")->GetComponent<Sprite>()->depth = 4;
    hit = EventSystem::HitTest(Vector2(540, 960));
    ASSERT_TRUE(hit);
    EXPECT_EQ(Driver::PathOf(hit->object.Get()), "Root/Panel/Made1");
}

TEST_F(HitTestTest, ClippedPartsOfAPanelTakeNoTouches) {
    GameObject* root = MakeRoot("Root", 0);
    GameObject* view = MakePanel(root, "View", 0);
    auto* p = view->GetComponent<Panel>();
    p->clipping = Clipping::SoftClip;
    p->clipSize = Vector2(200, 200);
    Button* inside = MakeButton(view, "Inside", 100, 100, 0, {0, 0, 0});
    Button* outside = MakeButton(view, "Outside", 100, 100, 0, {400, 0, 0});
    (void)inside;
    (void)outside;
    EXPECT_TRUE(Driver::Tap("Root/View/Inside").ok());
    EXPECT_EQ(Driver::Tap("Root/View/Outside").status, TapStatus::Hidden);
    std::vector<std::string> drawn;
    for (const DrawItem& d : EventSystem::DrawList()) drawn.push_back(d.path);
    EXPECT_EQ(drawn, std::vector<std::string>{"Root/View/Inside"});
}

TEST_F(HitTestTest, ClickNeedsReleaseOnTheSameColliderWithoutDrag) {
    GameObject* root = MakeRoot("Root", 0);
    Button* a = MakeButton(root, "A", 100, 100, 0, {-200, 0, 0});
    Button* b = MakeButton(root, "B", 100, 100, 0, {200, 0, 0});
    int aClicks = 0, bClicks = 0;
    a->onClick.Add(Handler([&] { ++aClicks; }));
    b->onClick.Add(Handler([&] { ++bClicks; }));
    Vector2 pa = *Driver::ScreenPoint(a->gameObject());
    Vector2 pb = *Driver::ScreenPoint(b->gameObject());

    Input::TouchDown(pa);
    Input::TouchUp(pb);
    Frame();
    Input::TouchDown(pa);
    Input::TouchMove(pa + Vector2(30, 0));
    Input::TouchMove(pa);
    Input::TouchUp(pa);
    Frame();
    EXPECT_EQ(aClicks, 0);
    EXPECT_EQ(bClicks, 0);
    Input::TouchDown(pa);
    Input::TouchMove(pa + Vector2(2, 0));
    Input::TouchUp(pa + Vector2(2, 0));
    Frame();
    EXPECT_EQ(aClicks, 1);

    // A second finger is ignored while the first is down.
    Input::TouchDown(pa, 0);
    Input::TouchDown(pb, 1);
    Input::TouchUp(pb, 1);
    Input::TouchUp(pa, 0);
    Frame();
    EXPECT_EQ(aClicks, 2);
    EXPECT_EQ(bClicks, 0);
}

TEST_F(HitTestTest, FindCountsSameNamedSiblingsAndSkipsInactiveUnlessAsked) {
    GameObject* root = MakeRoot("Root", 0);
    GameObject* grid = GameObject::Create("Grid", root->transform());
    GameObject* first = GameObject::Create("Item", grid->transform());
    GameObject* hidden = GameObject::Create("Item", grid->transform());
    GameObject* third = GameObject::Create("Item", grid->transform());
    hidden->SetActive(false);
    EXPECT_EQ(Driver::Find("Root/Grid/Item"), first);
    EXPECT_EQ(Driver::Find("Root/Grid/Item[1]"), third);
    EXPECT_EQ(Driver::Find("Root/Grid/Item[1]", true), hidden);
    EXPECT_EQ(Driver::Find("Root/Grid/Item[2]"), nullptr);
    // An index past any int is a name in brackets, not a wrapped-around number.
    EXPECT_EQ(Driver::Find("Root/Grid/Item[99999999999]"), nullptr);
    EXPECT_EQ(Driver::Find("Root/Grid/Item[4294967297]"), nullptr);
    EXPECT_EQ(Driver::PathOf(third), "Root/Grid/Item[1]");
    EXPECT_EQ(Driver::Find(Driver::PathOf(third)), third);
    // A first name that is not a root is found anywhere.
    EXPECT_EQ(Driver::Find("Grid/Item[1]"), third);
}
