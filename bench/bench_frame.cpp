// Frame overhead per updated component against a bare loop of virtual calls over the same objects,
// and a routine resume against a plain function call. Build in Release to read the figures.
#include <benchmark/benchmark.h>

#include <vector>

#include "engine/core/Engine.h"

namespace {

constexpr int kCount = 10000;

class Ticker : public engine::Component {
  public:
    int ticks = 0;
    void Update() override { ++ticks; }

    engine::Routine Loop() {
        while (true) {
            co_await engine::NextFrame();
            ++ticks;
        }
    }
};

std::vector<Ticker*> MakeTickers(int count) {
    engine::Engine::Reset();
    engine::Frame::UseFixedStep(1.0 / 60.0);
    std::vector<Ticker*> out;
    out.reserve(static_cast<size_t>(count));
    for (int i = 0; i < count; ++i) out.push_back(engine::GameObject::Create("T")->AddComponent<Ticker>());
    engine::Frame::Step();  // Start phase and list merge out of the way
    return out;
}

void BM_FrameWithUpdates(benchmark::State& state) {
    std::vector<Ticker*> tickers = MakeTickers(kCount);
    for (auto _ : state) engine::Frame::Step();
    benchmark::DoNotOptimize(tickers.front()->ticks);
    state.SetItemsProcessed(state.iterations() * kCount);
    engine::Engine::Reset();
}
BENCHMARK(BM_FrameWithUpdates);

void BM_BareVirtualLoop(benchmark::State& state) {
    std::vector<Ticker*> tickers = MakeTickers(kCount);
    std::vector<engine::Component*> components(tickers.begin(), tickers.end());
    for (auto _ : state) {
        for (engine::Component* c : components) c->Update();
        benchmark::ClobberMemory();
    }
    benchmark::DoNotOptimize(tickers.front()->ticks);
    state.SetItemsProcessed(state.iterations() * kCount);
    engine::Engine::Reset();
}
BENCHMARK(BM_BareVirtualLoop);

// Each iteration is one frame resuming every routine once.
void BM_RoutineResume(benchmark::State& state) {
    engine::Engine::Reset();
    engine::Frame::UseFixedStep(1.0 / 60.0);
    Ticker* host = engine::GameObject::Create("Host")->AddComponent<Ticker>();
    host->SetEnabled(false);
    for (int i = 0; i < kCount; ++i) host->StartCoroutine(host->Loop());
    engine::Frame::Step();
    for (auto _ : state) engine::Frame::Step();
    benchmark::DoNotOptimize(host->ticks);
    state.SetItemsProcessed(state.iterations() * kCount);
    engine::Engine::Reset();
}
BENCHMARK(BM_RoutineResume);

__attribute__((noinline)) void PlainTick(int& ticks) {
    ++ticks;
    benchmark::ClobberMemory();
}

void BM_PlainFunctionCall(benchmark::State& state) {
    int ticks = 0;
    for (auto _ : state)
        for (int i = 0; i < kCount; ++i) PlainTick(ticks);
    benchmark::DoNotOptimize(ticks);
    state.SetItemsProcessed(state.iterations() * kCount);
}
BENCHMARK(BM_PlainFunctionCall);

}  // namespace
