// Grids, scroll views, centre-on-child and spring panels.
#include <gtest/gtest.h>

#include "testkit/ui/UiFixture.h"

using namespace engine;
using namespace engine::ui;

// Checks how grids place their children and how panels scroll, spring, settle on a page and come
// to rest. Scrolling moves the view's transform while the panel's clip offset moves the opposite
// way, so tests read both. Movement that takes time is driven by stepping frames or by running
// until a condition holds, with a limit on the wait. The pager tests share one scene, built by a
// helper that each of them calls first, and collect callbacks in the fixture's fields.
class LayoutTest : public testkit::ui::UiFixture {};

TEST_F(LayoutTest, GridRepositionsInSiblingOrderAndSkipsInactiveChildren) {
    GameObject* root = MakeRoot("Root");
    GameObject* gridObj = GameObject::Create("Grid", root->transform());
    auto* grid = gridObj->AddComponent<Grid>();
    grid->cellWidth = 100;
    grid->cellHeight = 50;
    grid->maxPerLine = 2;
    std::vector<GameObject*> items;
    for (const char* n : {"a", "b", "c", "d", "e"})
        items.push_back(MakeSprite(gridObj, n, n, 90, 40)->gameObject());
    items[1]->SetActive(false);
    items[4]->transform()->SetSiblingIndex(0);  // order: e a b c d
    int calls = 0;
    grid->onReposition = [&] { ++calls; };
    grid->Reposition();

    struct Case {
        int item;
        // Two cells fill a line and lines go down by 50. With b inactive and given no cell, the
        // order e a c d yields e and a on the first line, c and d on the second.
        Vector3 pos;
    } expected[] = {{4, {0, 0, 0}}, {0, {100, 0, 0}}, {2, {0, -50, 0}}, {3, {100, -50, 0}}};
    for (const Case& k : expected)
        EXPECT_EQ(items[k.item]->transform()->localPosition(), k.pos) << items[k.item]->name;
    EXPECT_EQ(calls, 1);

    // Keeping inactive children keeps their cells.
    grid->hideInactive = false;
    // Lines now run downwards, two cells each, and b counts again: e and a in column 0, b and c in
    // column 1, d in column 2. So b lands at x 100 and d at x 200.
    grid->arrangement = GridArrangement::Vertical;
    // The flag leaves the work to the next frame, unlike the direct call above; the callback still
    // runs once for it.
    grid->repositionNow = true;
    Frame();
    EXPECT_EQ(items[1]->transform()->localPosition(), Vector3(100, 0, 0));
    EXPECT_EQ(items[3]->transform()->localPosition(), Vector3(200, 0, 0));
    EXPECT_EQ(calls, 2);
}

TEST_F(LayoutTest, SpringPanelReachesItsTargetInRealTimeAndCallsFinished) {
    GameObject* root = MakeRoot("Root");
    GameObject* view = MakePanel(root, "View");
    auto* panel = view->GetComponent<Panel>();
    panel->clipping = Clipping::SoftClip;
    // With game time stopped, any movement below can only come from real time.
    Time::SetTimeScale(0.0f);
    int finished = 0;
    SpringPanel* sp = SpringPanel::Begin(view, Vector3(0, 300, 0), 8.0f);
    sp->onFinished.Add(Handler([&] { ++finished; }));
    Frames(10);
    float mid = view->transform()->localPosition().y;
    EXPECT_GT(mid, 0.0f);
    EXPECT_LT(mid, 300.0f);
    // The clip region stays where it was on screen.
    EXPECT_FLOAT_EQ(panel->clipOffset.y, -mid);
    ASSERT_TRUE(H().RunUntil([&] { return finished > 0; }, 600));
    // Compared exactly: the spring has to land on its target, not merely come close.
    EXPECT_EQ(view->transform()->localPosition(), Vector3(0, 300, 0));
    EXPECT_FALSE(sp->isMoving());
    // Further frames after arrival must not report the finish again.
    Frames(5);
    EXPECT_EQ(finished, 1);
}

// The lobby pager: five pages in a horizontal list; a swipe reports the page it settles on.
class PagerTest : public LayoutTest {
  protected:
    // Cells are as wide as the clip region, so one page fills the view and neighbours are 1080
    // apart. The pages are placed before the centring component is added, and one frame runs so
    // that the scene is ready for a drag. Each page gets a collider to be hit and a component that
    // passes the drag on to the scroll view.
    void Build() {
        GameObject* root = MakeRoot("Lobby");
        view = MakePanel(root, "Scroll");
        auto* panel = view->GetComponent<Panel>();
        panel->clipping = Clipping::SoftClip;
        panel->clipSize = Vector2(1080, 1600);
        scroll = view->AddComponent<ScrollView>();
        scroll->movement = ScrollMovement::Horizontal;
        GameObject* gridObj = GameObject::Create("Grid", view->transform());
        auto* grid = gridObj->AddComponent<Grid>();
        grid->cellWidth = 1080;
        for (int i = 0; i < 5; ++i) {
            auto* page = MakeWidget<Widget>(gridObj, "Page" + std::to_string(i), 1080, 1600);
            page->gameObject()->AddComponent<TouchCollider>();
            page->gameObject()->AddComponent<DragScrollView>();
        }
        grid->Reposition();
        center = gridObj->AddComponent<CenterOnChild>();
        center->onCenter = [this](GameObject* go) { centred.push_back(go->name); };
        center->onFinished.Add(Handler([this] { ++finished; }));
        Frame();
    }
    GameObject* view = nullptr;
    ScrollView* scroll = nullptr;
    CenterOnChild* center = nullptr;
    std::vector<std::string> centred;
    int finished = 0;
};

TEST_F(PagerTest, CenterOnChildReportsTheCentredChildAfterADrag) {
    Build();
    ASSERT_EQ(scroll->centerOnChild.Get(), center);
    // The cases depend on their order, since each starts on the page where the last one settled.
    // Against a page width of 1080, -700 is past the halfway mark of 540 and -300 is short of it;
    // -1500 is nearer to one page than to two, and so is 1200 the other way.
    struct Case {
        const char* from;
        float dx;
        const char* expected;
    } cases[] = {{"Lobby/Scroll/Grid/Page0", -700, "Page1"},
                 {"Lobby/Scroll/Grid/Page1", -300, "Page1"},
                 {"Lobby/Scroll/Grid/Page1", -1500, "Page2"},
                 {"Lobby/Scroll/Grid/Page2", 1200, "Page1"}};
    for (const Case& k : cases) {
        centred.clear();
        // The count runs on over all cases, so the wait below compares with its value before this
        // drag.
        int finishedBefore = finished;
        std::vector<bool> dragging;
        ASSERT_TRUE(Driver::Drag(k.from, Vector2(k.dx, 0), 6).ok()) << k.from;
        // The page is reported once, as soon as the drag is over; onFinished follows later, when
        // the view has moved there.
        ASSERT_EQ(centred, std::vector<std::string>{k.expected}) << k.from << " by " << k.dx;
        EXPECT_FALSE(scroll->isDragging());
        ASSERT_TRUE(H().RunUntil([&] { return finished > finishedBefore; }, 600));
        EXPECT_EQ(center->centeredObject()->name, k.expected);
        // The centred page sits in the middle of the view.
        EXPECT_NEAR(center->centeredObject()->transform()->position().x, 0.0f, 0.05f);
    }
}

TEST_F(PagerTest, DragFlagsAndHandlersFollowTheGesture) {
    Build();
    std::vector<std::string> log;
    // The handlers log the flag as they see it when called: already set at the start of a drag,
    // already cleared at its end.
    scroll->onDragStarted.Add(
        Handler([&] { log.push_back(scroll->isDragging() ? "start(dragging)" : "start"); }));
    scroll->onDragFinished.Add(
        Handler([&] { log.push_back(scroll->isDragging() ? "end(dragging)" : "end"); }));
    ASSERT_TRUE(Driver::Drag("Lobby/Scroll/Grid/Page0", Vector2(-200, 0), 4).ok());
    EXPECT_EQ(log, (std::vector<std::string>{"start(dragging)", "end"}));
}

TEST_F(LayoutTest, ScrollViewRestrictsWithinBoundsAndResets) {
    GameObject* root = MakeRoot("Root");
    GameObject* view = MakePanel(root, "List");
    auto* panel = view->GetComponent<Panel>();
    panel->clipping = Clipping::SoftClip;
    panel->clipSize = Vector2(400, 400);
    auto* sv = view->AddComponent<ScrollView>();
    sv->movement = ScrollMovement::Vertical;
    // Content 1000 high, its top at the view's top.
    MakeWidget<Widget>(view, "Content", 400, 1000, 0, {0, -300, 0});
    // Centred at -300, the content spans 200 down to -800 and the view 200 down to -200. Nothing
    // is out of bounds, so the call moves nothing and returns false.
    EXPECT_FALSE(sv->RestrictWithinBounds(true));

    sv->MoveRelative(Vector3(0, -100, 0));  // pulled down past the top
    // With true the view is put back at once, so its position can be checked without running a
    // frame.
    EXPECT_TRUE(sv->RestrictWithinBounds(true));
    EXPECT_EQ(view->transform()->localPosition(), Vector3(0, 0, 0));

    sv->MoveRelative(Vector3(0, 900, 0));  // past the bottom
    // With false a spring on the view does the work over several frames. The content is 1000 high
    // in a view of 400, so the furthest valid offset is 600 and the view returns there from 900.
    EXPECT_TRUE(sv->RestrictWithinBounds(false));
    SpringPanel* sp = view->GetComponent<SpringPanel>();
    ASSERT_NE(sp, nullptr);
    ASSERT_TRUE(H().RunUntil([&] { return !sp->isMoving(); }, 600));
    EXPECT_EQ(view->transform()->localPosition(), Vector3(0, 600, 0));

    sv->ResetPosition();
    EXPECT_EQ(view->transform()->localPosition(), Vector3(0, 0, 0));
    EXPECT_EQ(panel->clipOffset, Vector2(0, 0));
}

TEST_F(LayoutTest, MomentumCarriesAReleasedFlickAndStopsAtTheBounds) {
    GameObject* root = MakeRoot("Root");
    GameObject* view = MakePanel(root, "List");
    auto* panel = view->GetComponent<Panel>();
    panel->clipping = Clipping::SoftClip;
    panel->clipSize = Vector2(400, 400);
    auto* sv = view->AddComponent<ScrollView>();
    sv->movement = ScrollMovement::Vertical;
    // The top edge lies at -1800 + 2000 = 200, level with the view's top. That leaves 3600 units
    // of travel, far more than the drag of 300 uses.
    MakeWidget<Widget>(view, "Content", 400, 4000, 0, {0, -1800, 0});
    auto* item = MakeWidget<Widget>(view, "Item", 400, 100, 1, {0, 0, 0});
    item->gameObject()->AddComponent<TouchCollider>();
    item->gameObject()->AddComponent<DragScrollView>();
    Time::SetTimeScale(0.0f);  // momentum runs in real time
    ASSERT_TRUE(Driver::Drag("Root/List/Item", Vector2(0, 300), 3).ok());
    // Taken right after the release, so that whatever is added later comes from momentum alone.
    float released = view->transform()->localPosition().y;
    EXPECT_GT(sv->currentMomentum().y, 0.0f);
    Seconds(2.0);
    float rest = view->transform()->localPosition().y;
    EXPECT_GT(rest, released + 10.0f);
    EXPECT_EQ(sv->currentMomentum(), Vector3::zero());
    // Once momentum is exactly zero the view must stay put, hence the exact comparison after
    // another second.
    Seconds(1.0);
    EXPECT_EQ(view->transform()->localPosition().y, rest);
}
