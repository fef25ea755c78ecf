// The root's rescaling, anchors, tables and render queues.
#include <gtest/gtest.h>

#include "engine/platform/Device.h"
#include "testkit/ui/UiFixture.h"

using namespace engine;
using namespace engine::ui;

class WidgetTest : public testkit::ui::UiFixture {};

TEST_F(WidgetTest, RootFitsItsDesignWidthToTheScreenAndTapsFollow) {
    GameObject* root = MakeRoot("Root");
    auto* r = root->GetComponent<Root>();
    r->manualWidth = 720;
    r->manualHeight = 1280;
    Button* b = MakeButton(root, "Ok", 100, 50, 0, {100, 0, 0});
    int clicks = 0;
    b->onClick.Add(Handler([&] { ++clicks; }));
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
        EXPECT_FLOAT_EQ(r->activeHeight(), static_cast<float>(k.h) * 720.0f / static_cast<float>(k.w));
        EXPECT_TRUE(Driver::Tap("Root/Ok").ok());
    }
    EXPECT_EQ(clicks, 2);
    Device::SetScreenSize(Device::kDefaultWidth, Device::kDefaultHeight);
}

TEST_F(WidgetTest, AnchorsFollowTheTargetsEdges) {
    GameObject* root = MakeRoot("Root");
    auto* frame = MakeWidget<Widget>(root, "Frame", 400, 200, 0, {50, 0, 0});
    auto* inner = MakeWidget<Widget>(frame->gameObject(), "Inner", 10, 10);
    inner->pivot = Pivot::TopLeft;
    inner->SetAnchor(frame->transform(), 10, 20, -30, -40);
    EXPECT_EQ(inner->width(), 360);
    EXPECT_EQ(inner->height(), 140);
    EXPECT_EQ(inner->WorldRect(), Rect(50 - 200 + 10, -100 + 20, 360, 140));
    frame->SetWidth(600);
    frame->transform()->GetComponent<Widget>()->transform()->SetLocalPosition(Vector3(0, 0, 0));
    inner->UpdateAnchors();
    EXPECT_EQ(inner->WorldRect(), Rect(-300 + 10, -100 + 20, 560, 140));
}

TEST_F(WidgetTest, TableStacksChildrenBySizeInSiblingOrder) {
    GameObject* root = MakeRoot("Root");
    GameObject* tableObj = GameObject::Create("Table", root->transform());
    auto* table = tableObj->AddComponent<Table>();
    table->columns = 1;
    table->padding = Vector2(0, 5);
    auto* a = MakeWidget<Widget>(tableObj, "Packages", 300, 100);
    auto* hidden = MakeWidget<Widget>(tableObj, "Hidden", 300, 500);
    auto* b = MakeWidget<Widget>(tableObj, "Dia", 300, 60);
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
    panel->explicitRenderQueue = true;
    panel->startingRenderQueue = 3100;
    EXPECT_EQ(front->RenderQueue(), 3100);
}
