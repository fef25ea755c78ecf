// The cost of one drawn frame offscreen at the phone screen size (1080x1920): a lobby-sized widget
// tree (about 150 widgets, half of them labels) against clearing and presenting an empty frame, with
// the reading of the draw list and the rasterising measured apart. Build in Release to read the figures.
#include <benchmark/benchmark.h>

#include <string>

#include "engine/platform/Device.h"
#include "engine/core/Engine.h"
#include "ui/Ui.h"
#include "view/Canvas.h"
#include "view/FrameScene.h"

namespace {

using namespace engine;
using namespace engine::ui;

// Makes a child object of parent carrying one widget of type W, which must offer SetDimensions and
// depth. The position is local to the parent, so a widget added under another one is placed
// relative to it.
template <typename W>
W* Add(GameObject* parent, const std::string& name, int w, int h, int depth, Vector3 pos) {
    GameObject* go = GameObject::Create(name, parent->transform());
    go->transform()->SetLocalPosition(pos);
    W* widget = go->AddComponent<W>();
    widget->SetDimensions(w, h);
    widget->depth = depth;
    return widget;
}

// The sprite name also names the object, so objects with the same picture share a name.
Sprite* AddSprite(GameObject* parent, const std::string& sprite, int w, int h, int depth, Vector3 pos) {
    Sprite* s = Add<Sprite>(parent, sprite, w, h, depth, pos);
    s->spriteName = sprite;
    return s;
}

Label* AddLabel(GameObject* parent, const std::string& text, int w, int h, int depth, Vector3 pos,
                int size = 28) {
    Label* l = Add<Label>(parent, "Label", w, h, depth, pos);
    l->fontSize = size;
    l->SetText(text);
    return l;
}

// A lobby screen: top bar with currencies, a main page with stage card and buttons, a scrolling list of
// missions, and the bottom tab bar. Returns the widget count.
int BuildLobby() {
    // Engine and device both start afresh, so a tree left by an earlier benchmark cannot add to
    // this one. The fixed step is set after the reset.
    Engine::Reset();
    Device::Reset();
    Frame::UseFixedStep(1.0 / 60.0);
    GameObject* root = GameObject::Create("Lobby");
    root->AddComponent<Root>();
    GameObject* cam = GameObject::Create("Camera", root->transform());
    cam->AddComponent<Camera>();
    cam->AddComponent<UICamera>();
    // Called by hand because no frame has run on this tree yet.
    root->GetComponent<Root>()->UpdateScale();
    int widgets = 0;

    // Fills the 1080x1920 screen at depth 0, the lowest of all the widgets; the others start at 1.
    AddSprite(root, "lobby_bg", 1080, 1920, 0, {});
    ++widgets;
    for (int i = 0; i < 4; ++i) {  // currencies
        // Centres at -390, -130, 130 and 390. The slots are 240 wide and 260 apart, which leaves
        // gaps of 20.
        Vector3 p(-390.0f + 260.0f * static_cast<float>(i), 900.0f, 0.0f);
        AddSprite(root, "top_slot_bg", 240, 70, 1, p);
        AddSprite(root, "icon_currency_" + std::to_string(i), 60, 60, 2, p + Vector3(-80, 0, 0));
        AddLabel(root, "[FFD700]" + std::to_string(12345 * (i + 1)) + "[-]", 150, 40, 3,
                 p + Vector3(30, 0, 0));
        widgets += 3;
    }
    AddSprite(root, "stage_card", 900, 500, 1, {0, 380, 0});
    AddLabel(root, "[b]Chapter 3[/b]", 600, 60, 2, {0, 600, 0}, 44);
    AddLabel(root, "The long road home through the outer belt", 800, 50, 2, {0, 530, 0});
    // The fill and the wave label are children of the bar, so their empty positions centre them on
    // it.
    auto* bar = AddSprite(root, "bar_bg", 700, 40, 2, {0, 200, 0});
    auto* fill = AddSprite(bar->gameObject(), "bar_fill", 700, 40, 3, {});
    fill->type = SpriteType::Filled;
    // Matches the label below: 18 / 40 = 0.45.
    fill->SetFillAmount(0.45f);
    AddLabel(bar->gameObject(), "Wave 18/40", 300, 36, 4, {});
    widgets += 6;
    for (int i = 0; i < 6; ++i) {  // side buttons with badges
        // The first three buttons stand on the left and the last three on the right, both columns
        // at y = 200, 70 and -60. For i = 4 that is x = 460, y = 70.
        float x = i < 3 ? -460.0f : 460.0f;
        float y = 200.0f - 130.0f * static_cast<float>(i % 3);
        auto* b = AddSprite(root, "side_button_" + std::to_string(i), 120, 120, 2, {x, y, 0});
        b->gameObject()->AddComponent<TouchCollider>();
        b->gameObject()->AddComponent<Button>();
        AddLabel(b->gameObject(), "Event", 120, 30, 3, {0, -45, 0}, 22);
        AddSprite(b->gameObject(), "badge_red", 30, 30, 4, {45, 45, 0});
        widgets += 3;
    }
    GameObject* list = GameObject::Create("Missions", root->transform());
    auto* panel = list->AddComponent<Panel>();
    panel->depth = 1;
    panel->clipping = Clipping::SoftClip;
    // With the size below, the clip covers y from -800 to 200. Rows are 100 high and 110 apart
    // from y = 40, so rows 0 to 7 lie fully inside, row 8 reaches in by 10 and rows 9 to 15 lie
    // outside. Moving the clip or the rows changes how much gets drawn, and so the figures.
    panel->clipCenter = Vector2(0, -300);
    panel->clipSize = Vector2(1000, 1000);
    for (int i = 0; i < 16; ++i) {  // mission rows, some scrolled out of the clip
        Vector3 p(0.0f, 40.0f - 110.0f * static_cast<float>(i), 0.0f);
        AddSprite(list, "mission_row", 960, 100, 1, p);
        AddSprite(list, "icon_mission", 80, 80, 2, p + Vector3(-420, 0, 0));
        AddLabel(list, "Defeat [FF6060]" + std::to_string(50 * (i + 1)) + "[-] enemies", 500, 40, 2,
                 p + Vector3(-80, 15, 0));
        auto* progress = AddSprite(list, "mini_bar", 400, 20, 2, p + Vector3(-130, -25, 0));
        progress->type = SpriteType::Filled;
        // Cycles through 0, 0.25, 0.5, 0.75 and 1, so empty and full bars both occur.
        progress->SetFillAmount(static_cast<float>(i % 5) / 4.0f);
        AddSprite(list, "claim_button", 160, 70, 2, p + Vector3(380, 0, 0));
        AddLabel(list, "[b]Claim[/b]", 140, 40, 3, p + Vector3(380, 0, 0));
        widgets += 6;
    }
    for (int i = 0; i < 5; ++i) {  // tab bar
        // Five tabs centred from -432 to 432. Each is 210 wide, so the outer edges end at 537,
        // just inside the half width of 540.
        Vector3 p(-432.0f + 216.0f * static_cast<float>(i), -890.0f, 0.0f);
        AddSprite(root, "tab_bg", 210, 140, 5, p);
        AddSprite(root, "tab_icon_" + std::to_string(i), 80, 80, 6, p + Vector3(0, 15, 0));
        AddLabel(root, i == 2 ? "[b]Battle[/b]" : "Tab " + std::to_string(i), 200, 36, 7,
                 p + Vector3(0, -45, 0), 24);
        widgets += 3;
    }
    // Runs one frame here, so the callers' timed loops start from a tree that has already been
    // stepped.
    Frame::Step();
    // The tally is kept by hand: 1 + 4 * 3 + 6 + 6 * 3 + 16 * 6 + 5 * 3 = 148. It includes the
    // rows outside the clip, and any widget added above has to be counted too.
    return widgets;
}

void BM_DrawLobbyFrame(benchmark::State& state) {
    int widgets = BuildLobby();
    // The size is read after BuildLobby, which resets the device.
    view::Canvas canvas(Device::ScreenWidth(), Device::ScreenHeight());
    for (auto _ : state) {
        // Captured anew on every pass, so the figure holds both reading the tree and painting it;
        // the two benchmarks below time each part alone.
        view::FrameScene scene = view::CaptureFrame();
        canvas.Paint(scene);
        // Reading back the centre pixel gives the painting a result that the compiler has to keep.
        benchmark::DoNotOptimize(canvas.PixelAt(540, 960));
    }
    state.counters["widgets"] = widgets;
    // One more capture after the loop, untimed, to show how many items the draw list holds beside
    // the widget count.
    state.counters["drawn"] = static_cast<double>(view::CaptureFrame().ui.size());
}
BENCHMARK(BM_DrawLobbyFrame)->Unit(benchmark::kMillisecond);

void BM_CaptureLobbyDrawList(benchmark::State& state) {
    BuildLobby();
    // No frame is stepped between captures, so every pass reads the same tree.
    for (auto _ : state) benchmark::DoNotOptimize(view::CaptureFrame());
}
BENCHMARK(BM_CaptureLobbyDrawList)->Unit(benchmark::kMillisecond);

void BM_PaintCapturedLobby(benchmark::State& state) {
    BuildLobby();
    // Captured once, and the canvas takes its size from the scene, so only the painting is timed.
    view::FrameScene scene = view::CaptureFrame();
    view::Canvas canvas(scene.width, scene.height);
    for (auto _ : state) {
        canvas.Paint(scene);
        benchmark::DoNotOptimize(canvas.PixelAt(540, 960));
    }
}
BENCHMARK(BM_PaintCapturedLobby)->Unit(benchmark::kMillisecond);

// The baseline for the others: no tree is built, and the loop holds only a clear and a one-pixel
// read on a canvas of the device's size.
void BM_ClearAndPresentEmptyFrame(benchmark::State& state) {
    Engine::Reset();
    Device::Reset();
    view::Canvas canvas(Device::ScreenWidth(), Device::ScreenHeight());
    for (auto _ : state) {
        canvas.Clear(Color(0.08f, 0.09f, 0.11f));
        benchmark::DoNotOptimize(canvas.PixelAt(540, 960));
    }
}
BENCHMARK(BM_ClearAndPresentEmptyFrame)->Unit(benchmark::kMillisecond);

}  // namespace
