// One physics step with 500 moving sphere triggers (bullets) among 500 resting spheres (enemies), against
// a bare all-pairs distance loop over the same positions. The step does everything a frame's step does:
// integrates the bodies, places and sweeps every collider, prunes, tests and reports.
#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdint>
#include <vector>

#include "engine/Engine.h"
#include "engine/Physics.h"

using namespace engine;

namespace {

constexpr int kMovers = 500;
constexpr int kResting = 500;
constexpr float kField = 40.0f;  // side of the square the spheres spread over
constexpr float kRadius = 0.3f;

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

    Scene() {
        Engine::Reset();
        Lcg rng;
        for (int i = 0; i < kResting; ++i) {
            GameObject* go = GameObject::Create("Enemy");
            const Vector3 p(rng.Next01() * kField, 0.0f, rng.Next01() * kField);
            go->transform()->SetPosition(p);
            go->AddComponent<SphereCollider>()->radius = kRadius;
            restingPositions.push_back(p);
        }
        for (int i = 0; i < kMovers; ++i) {
            GameObject* go = GameObject::Create("Bullet");
            const Vector3 p(rng.Next01() * kField, 0.0f, rng.Next01() * kField);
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
    Scene scene;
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
BENCHMARK(BM_PhysicsStep)->Unit(benchmark::kMicrosecond);

void BM_BareAllPairsDistance(benchmark::State& state) {
    Scene scene;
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
BENCHMARK(BM_BareAllPairsDistance)->Unit(benchmark::kMicrosecond);

}  // namespace
