// The UI queries the view and every touch make: the draw list and the hit test over a lobby-sized
// tree (popups with their own cameras, a few hundred widgets), beside a frame with running tweens.
// Build in Release to read the figures.
#include <benchmark/benchmark.h>

#include <string>

#include "engine/core/Engine.h"
#include "ui/Ui.h"

namespace {

using namespace engine;
using namespace engine::ui;

void BuildTree(int popups, int widgetsPerPopup) {
    Engine::Reset();
    Frame::UseFixedStep(1.0 / 60.0);
    for (int p = 0; p < popups; ++p) {
        GameObject* root = GameObject::Create("Popup" + std::to_string(p));
        root->AddComponent<Root>();
        GameObject* cam = GameObject::Create("Camera", root->transform());
        cam->AddComponent<Camera>()->depth = static_cast<float>(p * 10);
        cam->AddComponent<UICamera>();
        GameObject* panel = GameObject::Create("Panel", root->transform());
        panel->AddComponent<Panel>();
        for (int i = 0; i < widgetsPerPopup; ++i) {
            GameObject* go = GameObject::Create("W" + std::to_string(i), panel->transform());
            go->transform()->SetLocalPosition(Vector3(static_cast<float>((i % 10) * 100 - 450),
                                                      static_cast<float>((i / 10) * 100 - 800), 0.0f));
            auto* s = go->AddComponent<Sprite>();
            s->SetDimensions(90, 90);
            s->depth = i;
            if (i % 3 == 0) go->AddComponent<TouchCollider>();
            if (i % 5 == 0) {
                auto* t = go->AddComponent<TweenScale>();
                t->style = TweenStyle::PingPong;
                t->to = Vector3(1.2f, 1.2f, 1.0f);
            }
        }
    }
    Frame::Step();
}

void BM_DrawList(benchmark::State& state) {
    BuildTree(static_cast<int>(state.range(0)), 50);
    size_t n = 0;
    for (auto _ : state) n += EventSystem::DrawList().size();
    benchmark::DoNotOptimize(n);
}
BENCHMARK(BM_DrawList)->Arg(2)->Arg(8);

void BM_HitTest(benchmark::State& state) {
    BuildTree(static_cast<int>(state.range(0)), 50);
    int hits = 0;
    for (auto _ : state) hits += EventSystem::HitTest(Vector2(540.0f, 960.0f)) ? 1 : 0;
    benchmark::DoNotOptimize(hits);
}
BENCHMARK(BM_HitTest)->Arg(2)->Arg(8);

void BM_FrameWithTweens(benchmark::State& state) {
    BuildTree(8, 50);
    for (auto _ : state) Frame::Step();
}
BENCHMARK(BM_FrameWithTweens);

}  // namespace
