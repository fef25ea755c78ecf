// The root's rescaling, anchors, tables and render queues.
#include <gtest/gtest.h>

#include <functional>
#include <limits>

#include "engine/platform/Device.h"
#include "testkit/ui/UiFixture.h"

using namespace engine;
using namespace engine::ui;

// Checks how the root scales its design size to the screen, how anchors and tables size and place
// widgets, how render queues are numbered, and how the UI camera converts between screen and
// world. Most tests build a small scene and compare rectangles worked out by hand. The camera test
// instead recomputes each placement with plain helper functions and demands the same bits from the
// camera after every change. Tests that resize the screen set it back at their end.
class WidgetTest : public testkit::ui::UiFixture {};

TEST_F(WidgetTest, RootFitsItsDesignWidthToTheScreenAndTapsFollow) {
    GameObject* root = MakeRoot("Root");
    auto* r = root->GetComponent<Root>();
    r->manualWidth = 720;
    r->manualHeight = 1280;
    Button* b = MakeButton(root, "Ok", 100, 50, 0, {100, 0, 0});
    int clicks = 0;
    b->onClick.Add(Handler([&] { ++clicks; }));
    // At 1080 pixels for a design width of 720 the scale is 1.5: the button's offset of 100
    // becomes 150 and its size 150 by 75. At 720 pixels the scale is 1 and only the centre moves,
    // to (360, 800).
    struct Case {
        int w, h;
        Rect rect;
    } cases[] = {{1080, 1920, Rect(540 + 150 - 75, 960 - 37.5f, 150, 75)},
                 {720, 1600, Rect(360 + 100 - 50, 800 - 25, 100, 50)}};
    for (const Case& k : cases) {
        Device::SetScreenSize(k.w, k.h);
        Frame();  // the root notices the new screen (and its new design size) in its step
        auto items = EventSystem::DrawList();
        ASSERT_EQ(items.size(), 1u);
        EXPECT_EQ(items[0].screenRect, k.rect) << k.w;
        // The height follows from the width alone: 1920 * 720 / 1080 = 1280, then 1600 * 720 / 720
        // = 1600, whatever manualHeight says.
        EXPECT_FLOAT_EQ(r->activeHeight(), static_cast<float>(k.h) * 720.0f / static_cast<float>(k.w));
        EXPECT_TRUE(Driver::Tap("Root/Ok").ok());
    }
    EXPECT_EQ(clicks, 2);
    // The screen size belongs to the device and not to the scene, so it is put back for whatever
    // runs next.
    Device::SetScreenSize(Device::kDefaultWidth, Device::kDefaultHeight);
}

TEST_F(WidgetTest, AnchorsFollowTheTargetsEdges) {
    GameObject* root = MakeRoot("Root");
    auto* frame = MakeWidget<Widget>(root, "Frame", 400, 200, 0, {50, 0, 0});
    auto* inner = MakeWidget<Widget>(frame->gameObject(), "Inner", 10, 10);
    inner->pivot = Pivot::TopLeft;
    // The offsets are left, bottom, right and top, each from the target's own edge. Width is 400 -
    // 10 - 30 = 360 and height 200 - 20 - 40 = 140.
    inner->SetAnchor(frame->transform(), 10, 20, -30, -40);
    EXPECT_EQ(inner->width(), 360);
    EXPECT_EQ(inner->height(), 140);
    EXPECT_EQ(inner->WorldRect(), Rect(50 - 200 + 10, -100 + 20, 360, 140));
    frame->SetWidth(600);
    frame->transform()->GetComponent<Widget>()->transform()->SetLocalPosition(Vector3(0, 0, 0));
    // No frame runs here, so the anchors are refreshed by hand. The width grows with the frame to
    // 600 - 10 - 30 = 560.
    inner->UpdateAnchors();
    EXPECT_EQ(inner->WorldRect(), Rect(-300 + 10, -100 + 20, 560, 140));
}

TEST_F(WidgetTest, TableStacksChildrenBySizeInSiblingOrder) {
    GameObject* root = MakeRoot("Root");
    GameObject* tableObj = GameObject::Create("Table", root->transform());
    auto* table = tableObj->AddComponent<Table>();
    table->columns = 1;
    // Padding counts on both sides of a cell: the first widget spans -5 to -105, then 5 below it
    // and 5 above the next put the second at -115 to -175.
    table->padding = Vector2(0, 5);
    auto* a = MakeWidget<Widget>(tableObj, "Packages", 300, 100);
    auto* hidden = MakeWidget<Widget>(tableObj, "Hidden", 300, 500);
    auto* b = MakeWidget<Widget>(tableObj, "Dia", 300, 60);
    // Inactive children take up no room; its height of 500 would otherwise push the last widget
    // far down.
    hidden->gameObject()->SetActive(false);
    int calls = 0;
    table->onReposition = [&] { ++calls; };
    table->Reposition();
    EXPECT_EQ(a->WorldRect(), Rect(0, -105, 300, 100));
    EXPECT_EQ(b->WorldRect(), Rect(0, -175, 300, 60));
    EXPECT_EQ(calls, 1);
}

TEST_F(WidgetTest, RenderQueueCountsUpWithinAPanelUnlessExplicit) {
    GameObject* root = MakeRoot("Root");
    GameObject* panelObj = MakePanel(root, "Panel");
    auto* panel = panelObj->GetComponent<Panel>();
    auto* back = MakeSprite(panelObj, "Back", "bg", 10, 10, 0);
    auto* front = MakeSprite(panelObj, "Front", "fg", 10, 10, 1);
    auto* off = MakeSprite(panelObj, "Off", "x", 10, 10, 2);
    off->gameObject()->SetActive(false);
    EXPECT_EQ(back->RenderQueue(), 3000);
    EXPECT_EQ(front->RenderQueue(), 3001);
    EXPECT_FALSE(off->IsDrawn());
    // An explicit queue is used as it stands for the panel's widgets, with no counting up: the
    // front sprite gets 3100, not 3101.
    panel->explicitRenderQueue = true;
    panel->startingRenderQueue = 3100;
    EXPECT_EQ(front->RenderQueue(), 3100);
}

namespace {

// The UI camera's placement written out, everything looked up on each call.
float PlainPixelsPerUnit(const Camera* c) {
    // Falls back to 1 without a usable orthographic camera, which also keeps a size of zero out of
    // the division below. An infinite size does pass and gives 0 pixels per unit.
    if (!c || !c->orthographic || c->orthographicSize <= 0.0f) return 1.0f;
    return static_cast<float>(Device::ScreenHeight()) * c->rect.height / (2.0f * c->orthographicSize);
}
// Members are initialised in the order they are declared, so camera has to stay first: the rect
// and the scale are read from it. Without a camera the rect covers the full screen.
struct PlainPlacement {
    explicit PlainPlacement(const UICamera& u)
        : camera(u.GetComponent<Camera>()),
          r(camera ? camera->rect : Rect(0.0f, 0.0f, 1.0f, 1.0f)),
          sw(static_cast<float>(Device::ScreenWidth())),
          sh(static_cast<float>(Device::ScreenHeight())),
          p(u.transform()->position()),
          ppu(PlainPixelsPerUnit(camera)) {}
    const Camera* camera;
    Rect r;
    float sw, sh;
    Vector3 p;
    float ppu;
};
// The middle of the camera's rect on the screen maps to the camera's position. Results are
// compared bit by bit, so even regrouping these products could make the test fail.
Vector3 PlainScreenToWorld(const UICamera& u, Vector2 s) {
    const PlainPlacement k(u);
    return {k.p.x + (s.x - k.r.x * k.sw - k.r.width * k.sw * 0.5f) / k.ppu,
            k.p.y + (s.y - k.r.y * k.sh - k.r.height * k.sh * 0.5f) / k.ppu, 0.0f};
}
Vector2 PlainWorldToScreen(const UICamera& u, Vector3 w) {
    const PlainPlacement k(u);
    return {k.r.x * k.sw + k.r.width * k.sw * 0.5f + (w.x - k.p.x) * k.ppu,
            k.r.y * k.sh + k.r.height * k.sh * 0.5f + (w.y - k.p.y) * k.ppu};
}

}  // namespace

// Each input of the UI camera's placement changed between two placements (the camera's settings, the
// screen, the camera's object moving, its camera removed and added): the second carries the bits of
// the written-out placement. A copy places through its own camera.
TEST_F(WidgetTest, UICameraPlacementFollowsEveryChangeOfItsInputs) {
    GameObject* root = MakeRoot("Root");
    UICamera* ui = root->GetComponentInChildren<UICamera>();
    ASSERT_NE(ui, nullptr);
    // Looked up on each call because the camera is destroyed and replaced along the way; a stored
    // pointer would dangle.
    auto cam = [&] { return ui->GetComponent<Camera>(); };
    const float inf = std::numeric_limits<float>::infinity();
    struct Change {
        const char* name;
        std::function<void()> apply;
    };
    // The changes add up and their order matters: the camera must be removed before another is
    // added, and nothing in between may touch it.
    const Change changes[] = {
        {"rect x", [&] { cam()->rect.x = 0.25f; }},
        {"rect y", [&] { cam()->rect.y = -0.5f; }},
        {"rect width", [&] { cam()->rect.width = 0.5f; }},
        {"rect height", [&] { cam()->rect.height = 0.75f; }},
        {"orthographic off", [&] { cam()->orthographic = false; }},
        {"orthographic on", [&] { cam()->orthographic = true; }},
        {"orthographic size", [&] { cam()->orthographicSize = 3.5f; }},
        {"orthographic size zero", [&] { cam()->orthographicSize = 0.0f; }},
        {"orthographic size infinite", [&] { cam()->orthographicSize = inf; }},
        {"orthographic size back", [&] { cam()->orthographicSize = 1.0f; }},
        {"screen width", [&] { Device::SetScreenSize(1440, Device::ScreenHeight()); }},
        {"screen height", [&] { Device::SetScreenSize(Device::ScreenWidth(), 2340); }},
        {"camera object moved",
         [&] {
             ui->transform()->SetLocalPosition({3.0f, -2.0f, 0.0f});
         }},
        {"root moved",
         [&] {
             root->transform()->SetPosition({-0.0f, 7.0f, 1.0f});
         }},
        {"camera removed", [&] { DestroyImmediate(cam()); }},
        {"camera added",
         [&] {
             Camera* c = ui->gameObject()->AddComponent<Camera>();
             c->orthographic = true;
             c->orthographicSize = 2.0f;
             c->rect = Rect(0.1f, 0.2f, 0.6f, 0.7f);
         }},
    };
    // The odd inputs are negative zero, a value too small for a normal float, and infinity, where
    // a rearranged formula would show.
    const Vector2 screens[] = {{0, 0}, {540, 960}, {-0.0f, 1e-40f}, {inf, 3}};
    const Vector3 worlds[] = {{0, 0, 0}, {1.25f, -3, 4}, {-0.0f, -0.0f, 0}, {1e-40f, -inf, 0}};
    auto expectPlain = [&](const UICamera& u, const char* when) {
        // Comparing bits tells -0 from 0 and lets a NaN match itself, neither of which == does.
        for (const Vector2& s : screens)
            EXPECT_TRUE(SameBits(u.ScreenToWorld(s), PlainScreenToWorld(u, s))) << when << " screen " << s.x;
        for (const Vector3& w : worlds)
            EXPECT_TRUE(SameBits(u.WorldToScreen(w), PlainWorldToScreen(u, w))) << when << " world " << w.x;
        EXPECT_TRUE(SameBits(u.PixelsPerUnit(), PlainPixelsPerUnit(u.GetComponent<Camera>()))) << when;
    };
    expectPlain(*ui, "start");
    for (const Change& ch : changes) {
        ch.apply();
        expectPlain(*ui, ch.name);
    }
    ASSERT_NE(cam(), nullptr);
    GameObject* copy = Instantiate(ui->gameObject(), root->transform());
    UICamera* copied = copy->GetComponent<UICamera>();
    ASSERT_NE(copied, nullptr);
    // The copy's camera is changed so that the two placements differ: a copy still using the
    // source's camera or values would be caught, and so would a change leaking back into the
    // source.
    copy->GetComponent<Camera>()->orthographicSize = 8.0f;
    expectPlain(*copied, "copy");
    expectPlain(*ui, "source after the copy");
    Device::SetScreenSize(Device::kDefaultWidth, Device::kDefaultHeight);
}
