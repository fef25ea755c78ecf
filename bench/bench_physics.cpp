// One physics step with 500 moving sphere triggers (bullets) among 500 resting spheres (enemies), against
// a bare all-pairs distance loop over the same positions. The step does everything a frame's step does:
// integrates the bodies, places and sweeps every collider, prunes, tests and reports. The argument is the
// count of each kind; the field grows with it, so density (and contacts per shape) stays the same: the
// step should grow with the count, the bare loops with its square.
#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdint>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/physics/Physics.h"

using namespace engine;

namespace {

constexpr float kRadius = 0.3f;

// Side of the square the spheres spread over: 40 for 500 of each kind.
float FieldFor(int count) {
    return 40.0f * std::sqrt(static_cast<float>(count) / 500.0f);
}

class Hits : public Component, public ITriggerListener {
  public:
    void OnTriggerEnter(Collider*) override { ++count; }
    int64_t count = 0;
};

struct Lcg {
    uint32_t s = 12345u;
    float Next01() {
        s = s * 1664525u + 1013904223u;
        return static_cast<float>(s >> 8) / 16777216.0f;
    }
};

struct Scene {
    std::vector<Rigidbody*> bodies;
    std::vector<Vector3> moverPositions, restingPositions;

    explicit Scene(int count) {
        Engine::Reset();
        const float field = FieldFor(count);
        Lcg rng;
        for (int i = 0; i < count; ++i) {
            GameObject* go = GameObject::Create("Enemy");
            const Vector3 p(rng.Next01() * field, 0.0f, rng.Next01() * field);
            go->transform()->SetPosition(p);
            go->AddComponent<SphereCollider>()->radius = kRadius;
            restingPositions.push_back(p);
        }
        for (int i = 0; i < count; ++i) {
            GameObject* go = GameObject::Create("Bullet");
            const Vector3 p(rng.Next01() * field, 0.0f, rng.Next01() * field);
            go->transform()->SetPosition(p);
            auto* c = go->AddComponent<SphereCollider>();
            c->radius = kRadius;
            c->isTrigger = true;
            go->AddComponent<Hits>();
            auto* body = go->AddComponent<Rigidbody>();
            body->useGravity = false;
            const float angle = rng.Next01() * 6.2831853f;
            body->SetVelocity(Vector3(std::cos(angle), 0.0f, std::sin(angle)) * 15.0f);
            bodies.push_back(body);
            moverPositions.push_back(p);
        }
    }
    ~Scene() { Engine::Reset(); }

    // Out and back, so the bullets stay among the enemies however long the benchmark runs.
    void TurnBack() {
        for (Rigidbody* b : bodies) b->SetVelocity(b->velocity() * -1.0f);
    }
};

void BM_PhysicsStep(benchmark::State& state) {
    Scene scene(static_cast<int>(state.range(0)));
    Physics::Step();  // the first step sorts everything from scratch
    int64_t steps = 0;
    for (auto _ : state) {
        Physics::Step();
        if (++steps % 100 == 0) {
            state.PauseTiming();
            scene.TurnBack();
            state.ResumeTiming();
        }
    }
    state.counters["touching"] = Physics::TouchingPairCount();
}
BENCHMARK(BM_PhysicsStep)->Arg(250)->Arg(500)->Arg(1000)->Unit(benchmark::kMicrosecond);

// The loop a game would write: the engine's distance between every bullet and every enemy.
void BM_BareAllPairsDistance(benchmark::State& state) {
    Scene scene(static_cast<int>(state.range(0)));
    const std::vector<Vector3>& a = scene.moverPositions;
    const std::vector<Vector3>& b = scene.restingPositions;
    for (auto _ : state) {
        int touching = 0;
        for (const Vector3& p : a)
            for (const Vector3& q : b) touching += Vector3::Distance(p, q) <= kRadius * 2.0f ? 1 : 0;
        benchmark::DoNotOptimize(touching);
    }
}
BENCHMARK(BM_BareAllPairsDistance)->Arg(250)->Arg(500)->Arg(1000)->Unit(benchmark::kMicrosecond);

// The cheapest form of the same loop: squared distances, which the compiler vectorises.
void BM_BareAllPairsSquaredDistance(benchmark::State& state) {
    Scene scene(static_cast<int>(state.range(0)));
    const std::vector<Vector3>& a = scene.moverPositions;
    const std::vector<Vector3>& b = scene.restingPositions;
    const float reach2 = (kRadius * 2.0f) * (kRadius * 2.0f);
    for (auto _ : state) {
        int touching = 0;
        for (const Vector3& p : a) {
            for (const Vector3& q : b) {
                const float dx = p.x - q.x, dy = p.y - q.y, dz = p.z - q.z;
                touching += (dx * dx + dy * dy + dz * dz <= reach2) ? 1 : 0;
            }
        }
        benchmark::DoNotOptimize(touching);
    }
}
BENCHMARK(BM_BareAllPairsSquaredDistance)->Arg(250)->Arg(500)->Arg(1000)->Unit(benchmark::kMicrosecond);

}  // namespace
