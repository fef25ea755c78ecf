#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/physics/Physics.h"

using namespace engine;

namespace {

std::vector<std::string> g_log;

// Writes "self+other" on enter and "self-other" on exit.
class TriggerRecorder : public Component, public ITriggerListener {
  public:
    void OnTriggerEnter(Collider* other) override { g_log.push_back(name() + "+" + other->name()); }
    void OnTriggerExit(Collider* other) override { g_log.push_back(name() + "-" + other->name()); }
};

// A pooled bullet: goes back to its pool at its first contact.
class ReturnOnHit : public Component, public ITriggerListener {
  public:
    void OnTriggerEnter(Collider* other) override {
        g_log.push_back(name() + "+" + other->name());
        gameObject()->SetActive(false);
    }
};

class PhysicsTriggers : public testing::Test {
  protected:
    void SetUp() override {
        Engine::Reset();
        g_log.clear();
    }
    void TearDown() override { Engine::Reset(); }

    static SphereCollider* Ball(const char* name, Vector3 at, float radius, bool trigger = true) {
        GameObject* go = GameObject::Create(name);
        go->transform()->SetPosition(at);
        auto* c = go->AddComponent<SphereCollider>();
        c->radius = radius;
        c->isTrigger = trigger;
        go->AddComponent<TriggerRecorder>();
        return c;
    }
    static std::vector<std::string> StepAndTake() {
        Physics::Step();
        std::vector<std::string> out;
        out.swap(g_log);
        return out;
    }
};

using Log = std::vector<std::string>;

// One script step: an action on B (a unit ball at x = 5, A is a unit trigger at the origin), then a
// physics step and the reports it made.
enum class Act { None, MoveIn, MoveOut, DisableCollider, EnableCollider, Deactivate, Activate, ReArm };
struct ScriptStep {
    Act act;
    std::vector<std::string> reports;
};
struct TriggerScript {
    const char* name;
    bool bIsTrigger;
    std::vector<ScriptStep> steps;
};

class PhysicsTriggerScripts : public PhysicsTriggers, public testing::WithParamInterface<TriggerScript> {};

TEST_P(PhysicsTriggerScripts, ReportsMatch) {
    Ball("A", {0, 0, 0}, 0.5f, true);
    SphereCollider* b = Ball("B", {5, 0, 0}, 0.5f, GetParam().bIsTrigger);
    int index = 0;
    for (const ScriptStep& s : GetParam().steps) {
        switch (s.act) {
            case Act::None:
                break;
            case Act::MoveIn:
                b->transform()->SetPosition({0.8f, 0, 0});
                break;
            case Act::MoveOut:
                b->transform()->SetPosition({5, 0, 0});
                break;
            case Act::DisableCollider:
                b->SetEnabled(false);
                break;
            case Act::EnableCollider:
                b->SetEnabled(true);
                break;
            case Act::Deactivate:
                b->gameObject()->SetActive(false);
                break;
            case Act::Activate:
                b->gameObject()->SetActive(true);
                break;
            case Act::ReArm:  // a pool hands the object out again where it lay, within one frame
                b->gameObject()->SetActive(false);
                b->gameObject()->SetActive(true);
                break;
        }
        EXPECT_EQ(StepAndTake(), s.reports) << "at script step " << index;
        ++index;
    }
}

const Log kNone;
const Log kEnter{"A+B", "B+A"};
const Log kExit{"A-B", "B-A"};

INSTANTIATE_TEST_SUITE_P(
    Physics, PhysicsTriggerScripts,
    testing::Values(
        TriggerScript{"EnterAndExitToBothSides",
                      false,
                      {{Act::MoveIn, kEnter}, {Act::None, kNone}, {Act::MoveOut, kExit}, {Act::None, kNone}}},
        TriggerScript{"TwoTriggersAlsoPair", true, {{Act::MoveIn, kEnter}, {Act::MoveOut, kExit}}},
        TriggerScript{"ReEnterAfterLeaving",
                      false,
                      {{Act::MoveIn, kEnter}, {Act::MoveOut, kExit}, {Act::MoveIn, kEnter}}},
        TriggerScript{"NoExitOnColliderDisable",
                      false,
                      {{Act::MoveIn, kEnter},
                       {Act::DisableCollider, kNone},
                       {Act::MoveOut, kNone},
                       {Act::EnableCollider, kNone}}},
        TriggerScript{
            "NoExitOnDeactivation",
            false,
            {{Act::MoveIn, kEnter}, {Act::Deactivate, kNone}, {Act::MoveOut, kNone}, {Act::Activate, kNone}}},
        TriggerScript{"EnabledAgainInsideEntersAgain",
                      false,
                      {{Act::MoveIn, kEnter}, {Act::DisableCollider, kNone}, {Act::EnableCollider, kEnter}}},
        TriggerScript{"PooledObjectReArmedInsideEntersAgain",
                      false,
                      {{Act::MoveIn, kEnter}, {Act::ReArm, kEnter}, {Act::None, kNone}}},
        TriggerScript{"DisabledMeetsNothing", false, {{Act::DisableCollider, kNone}, {Act::MoveIn, kNone}}}),
    [](const testing::TestParamInfo<TriggerScript>& i) { return std::string(i.param.name); });

TEST_F(PhysicsTriggers, SolidPairsWithoutTriggerReportNothing) {
    Ball("A", {0, 0, 0}, 0.5f, false);
    Ball("B", {0.5f, 0, 0}, 0.5f, false);
    EXPECT_EQ(StepAndTake(), Log{});
    EXPECT_EQ(Physics::TouchingPairCount(), 0);
}

TEST_F(PhysicsTriggers, ReportsFollowCreationOrder) {
    // Made in the order C, A, B, all overlapping: pairs (C,A), (C,B), (A,B), earlier-made side first.
    Ball("C", {0, 0, 0}, 1, true);
    Ball("A", {0.1f, 0, 0}, 1, false);
    Ball("B", {-0.1f, 0, 0}, 1, true);
    EXPECT_EQ(StepAndTake(), (Log{"C+A", "A+C", "C+B", "B+C", "A+B", "B+A"}));
    for (GameObject* go : {GameObject::Find("A"), GameObject::Find("B")})
        go->transform()->SetPosition({9, 0, 0});
    EXPECT_EQ(StepAndTake(), (Log{"C-A", "A-C", "C-B", "B-C"}));
}

TEST_F(PhysicsTriggers, ReportsFollowCreationOrderInACrowd) {
    // Enough overlapping pairs that the step orders them in bulk. The crowd is placed against its
    // creation order and takes slots that lone balls freed, so neither place nor slot gives the order.
    constexpr int kBalls = 16;
    for (int i = 0; i < kBalls; ++i)
        Ball(i % 2 ? "Keep" : "Drop", {100.0f + 10.0f * static_cast<float>(i), 0, 0}, 1);
    for (GameObject* go = GameObject::Find("Drop"); go; go = GameObject::Find("Drop")) DestroyImmediate(go);
    Frame::UseFixedStep(1.0 / 60.0);
    Frame::RunFrames(1);
    g_log.clear();
    std::vector<std::string> names;
    for (int i = 0; i < kBalls; ++i) {
        names.push_back("N" + std::to_string(i));
        const float x = 0.05f * static_cast<float>((i * 7) % kBalls) - 20.0f;
        Ball(names.back().c_str(), {x, 0.01f * static_cast<float>(i % 3), 0}, 1, i % 4 != 3);
    }
    Log expected, exits;
    for (int i = 0; i < kBalls; ++i)
        for (int j = i + 1; j < kBalls; ++j) {
            if (i % 4 == 3 && j % 4 == 3) continue;  // two solids make no pair
            expected.push_back(names[i] + "+" + names[j]);
            expected.push_back(names[j] + "+" + names[i]);
            // N3 and N8 leave the others (and stay together).
            if ((i == 3 || i == 8 || j == 3 || j == 8) && !(i == 3 && j == 8)) {
                exits.push_back(names[i] + "-" + names[j]);
                exits.push_back(names[j] + "-" + names[i]);
            }
        }
    EXPECT_EQ(StepAndTake(), expected);
    for (const char* name : {"N3", "N8"}) GameObject::Find(name)->transform()->SetPosition({-90, 0, 0});
    EXPECT_EQ(StepAndTake(), exits);
}

TEST_F(PhysicsTriggers, HandlerThatDeactivatesItsObjectEndsItsOtherReports) {
    Ball("E1", {0, 0, 0}, 0.5f, false);
    Ball("E2", {0.2f, 0, 0}, 0.5f, false);
    SphereCollider* bullet = Ball("Bullet", {0.1f, 0, 0}, 0.1f, true);
    bullet->gameObject()->AddComponent<ReturnOnHit>();
    // E1's report first, then the bullet's two listeners; the bullet is back in its pool before E2's pair.
    EXPECT_EQ(StepAndTake(), (Log{"E1+Bullet", "Bullet+E1", "Bullet+E1"}));
    EXPECT_EQ(StepAndTake(), Log{});
    bullet->gameObject()->SetActive(true);
    const Log again = StepAndTake();
    EXPECT_EQ(again.front(), "E1+Bullet");
}

// On entering a contact with the collider named `cue`, switches `victim` off.
class SwitchOffOnCue : public Component, public ITriggerListener {
  public:
    void OnTriggerEnter(Collider* other) override {
        g_log.push_back(name() + "+" + other->name());
        if (other->name() == cue) victim->SetActive(false);
    }
    std::string cue;
    GameObject* victim = nullptr;
};

// Made in the order A, B, C, N. B and C touch from the first step; N then lands on A and B, and A's
// handler switches B off before B's pairs come up: B's contact with C, already counted, stays counted
// for that step without a report, its new contact with N is dropped, and both enter once B is back.
TEST_F(PhysicsTriggers, SideSwitchedOffByAnEarlierHandlerKeepsOnlyItsOldContacts) {
    GameObject* a = GameObject::Create("A");
    auto* trigger = a->AddComponent<SphereCollider>();
    trigger->radius = 0.5f;
    trigger->isTrigger = true;
    auto* cue = a->AddComponent<SwitchOffOnCue>();
    SphereCollider* b = Ball("B", {1.5f, 0, 0}, 0.5f, true);
    Ball("C", {2.2f, 0, 0}, 0.5f, false);
    SphereCollider* n = Ball("N", {-20, 0, 0}, 0.5f, false);
    cue->cue = "N";
    cue->victim = b->gameObject();
    EXPECT_EQ(StepAndTake(), (Log{"B+C", "C+B"}));
    EXPECT_EQ(Physics::TouchingPairCount(), 1);
    n->transform()->SetPosition({0.75f, 0, 0});
    EXPECT_EQ(StepAndTake(), (Log{"A+N", "N+A"}));
    EXPECT_EQ(Physics::TouchingPairCount(), 2);  // (A, N) and (B, C)
    b->gameObject()->SetActive(true);
    EXPECT_EQ(StepAndTake(), (Log{"B+C", "C+B", "B+N", "N+B"}));
    EXPECT_EQ(Physics::TouchingPairCount(), 3);
    b->gameObject()->SetActive(false);
    EXPECT_EQ(StepAndTake(), Log{});
    EXPECT_EQ(Physics::TouchingPairCount(), 1);
}

// The same script with and without a far crowd of listeners pressed together: the crowd makes the
// steps look up each collider's partners as its pairs come up, instead of finding every pair at
// once. What the script's colliders hear, in order, and how many of their contacts count must not
// change: pooled bullets spent on their first hit, an enemy switched off by another's handler and
// switched on again, enemies that touch one another.
TEST_F(PhysicsTriggers, CrowdedAndSparseStepsReportAlike) {
    constexpr int kCrowd = 40, kCrowdPairs = kCrowd * (kCrowd - 1) / 2;
    auto run = [](bool crowd) {
        Engine::Reset();
        g_log.clear();
        std::vector<SphereCollider*> enemies, bullets;
        // Made first, so its pairs come up before those of the enemy it switches off.
        GameObject* s = GameObject::Create("S");
        s->transform()->SetPosition({1.2f, 0, 1.0f});
        s->AddComponent<SphereCollider>()->isTrigger = true;
        auto* cue = s->AddComponent<SwitchOffOnCue>();
        cue->cue = "B2";
        for (int i = 0; i < 10; ++i) {
            SphereCollider* e =
                Ball(("E" + std::to_string(i)).c_str(), {0.3f * static_cast<float>(i), 0, 0}, 0.5f);
            if (i % 2) DestroyImmediate(e->GetComponent<TriggerRecorder>());
            enemies.push_back(e);
        }
        cue->victim = enemies[4]->gameObject();
        for (int i = 0; i < 5; ++i) {
            SphereCollider* b = Ball(("B" + std::to_string(i)).c_str(), {-5, 0, 0}, 0.1f);
            DestroyImmediate(b->GetComponent<TriggerRecorder>());
            b->gameObject()->AddComponent<ReturnOnHit>();
            bullets.push_back(b);
        }
        if (crowd)
            for (int i = 0; i < kCrowd; ++i) Ball("Crowd", {100, 0, 0.01f * static_cast<float>(i)}, 1);
        Log heard;
        std::vector<int> counts;
        for (int step = 0; step < 9; ++step) {
            // The bullets cross the row of enemies along z; the spent ones come back now and then.
            for (int i = 0; i < 5; ++i) {
                GameObject* go = bullets[static_cast<size_t>(i)]->gameObject();
                if (!go->activeSelf() && step % 3 == 0) go->SetActive(true);
                go->transform()->SetPosition(
                    {0.6f * static_cast<float>(i), 0, -2.0f + 0.8f * static_cast<float>(step)});
            }
            if (step == 6) enemies[4]->gameObject()->SetActive(true);
            Physics::Step();
            for (const std::string& line : g_log)
                if (line.rfind("Crowd", 0) != 0) heard.push_back(line);
            g_log.clear();
            counts.push_back(Physics::TouchingPairCount() - (crowd ? kCrowdPairs : 0));
        }
        return std::make_pair(heard, counts);
    };
    const auto sparse = run(false);
    const auto crowded = run(true);
    EXPECT_GT(sparse.first.size(), 20u);
    EXPECT_EQ(crowded.first, sparse.first);
    EXPECT_EQ(crowded.second, sparse.second);
}

// Logs as TriggerRecorder does; the first time it enters (or, with `onExit`, leaves) the collider
// named `cue`, switches `victim` on or off.
class SwitchOnCue : public Component, public ITriggerListener {
  public:
    void OnTriggerEnter(Collider* other) override { Heard(other, "+", false); }
    void OnTriggerExit(Collider* other) override { Heard(other, "-", true); }
    std::string cue;
    bool onExit = false;
    bool state = false;
    GameObject* victim = nullptr;

  private:
    void Heard(Collider* other, const char* sign, bool exit) {
        g_log.push_back(name() + sign + other->name());
        if (fired_ || exit != onExit || other->name() != cue) return;
        fired_ = true;
        victim->SetActive(state);
    }
    bool fired_ = false;
};

// Made in the order Z, A, B, X, C. Z's handler switches C off before A's pairs come up; a handler of
// A's (entering B, or leaving X) switches it on again before A's pair with C comes up, so that pair
// still enters in this step, crowded or not.
TEST_F(PhysicsTriggers, ColliderSwitchedOnAgainByAnEarlierPairsHandlerStillEnters) {
    for (const bool onExit : {false, true}) {
        auto run = [onExit](bool crowd) {
            Engine::Reset();
            g_log.clear();
            auto cueBall = [](const char* name, Vector3 at) {
                GameObject* go = GameObject::Create(name);
                go->transform()->SetPosition(at);
                auto* c = go->AddComponent<SphereCollider>();
                c->isTrigger = true;
                return go->AddComponent<SwitchOnCue>();
            };
            SwitchOnCue* z = cueBall("Z", {-50, 0, 0});
            SwitchOnCue* a = cueBall("A", {0.8f, 0, 0});
            SphereCollider* b = Ball("B", {50, 0, 0}, 0.5f);
            SphereCollider* x = Ball("X", {0.8f, 0.9f, 0}, 0.5f);
            SphereCollider* c = Ball("C", {-50, 20, 0}, 0.5f);
            z->cue = "C";
            z->victim = c->gameObject();
            a->cue = onExit ? "X" : "B";
            a->onExit = onExit;
            a->state = true;
            a->victim = c->gameObject();
            if (crowd)
                for (int i = 0; i < 40; ++i) Ball("Crowd", {100, 0, 0.01f * static_cast<float>(i)}, 1);
            std::vector<Log> steps;
            std::vector<int> counts;
            for (int step = 0; step < 3; ++step) {
                if (step == 1) {
                    z->transform()->SetPosition({-0.8f, 0, 0});
                    b->transform()->SetPosition({1.6f, 0, 0});
                    x->transform()->SetPosition({50, 20, 0});
                    c->transform()->SetPosition({0, 0, 0});
                }
                Physics::Step();
                Log heard;
                for (const std::string& line : g_log)
                    if (line.rfind("Crowd", 0) != 0) heard.push_back(line);
                g_log.clear();
                steps.push_back(heard);
                counts.push_back(Physics::TouchingPairCount() - (crowd ? 40 * 39 / 2 : 0));
            }
            return std::make_pair(steps, counts);
        };
        const auto sparse = run(false);
        const auto crowded = run(true);
        EXPECT_EQ(sparse.first[1], (Log{"Z+C", "A+B", "B+A", "A-X", "X-A", "A+C", "C+A"})) << onExit;
        EXPECT_EQ(crowded.first, sparse.first) << onExit;
        EXPECT_EQ(crowded.second, sparse.second) << onExit;
    }
}

// On its first contact, destroys `victim` at once and makes a new listening collider far away.
class ReplaceOnHit : public Component, public ITriggerListener {
  public:
    void OnTriggerEnter(Collider* other) override {
        g_log.push_back(name() + "+" + other->name());
        if (!victim) return;
        DestroyImmediate(victim);
        victim = nullptr;
        GameObject* made = GameObject::Create("New");
        made->transform()->SetPosition({50, 0, 0});
        made->AddComponent<SphereCollider>()->isTrigger = true;
        made->AddComponent<TriggerRecorder>();
    }
    GameObject* victim = nullptr;
};

// A collider made by a handler while another, destroyed by it, still had contacts to report in the
// same step hears none of them: they belonged to the one destroyed.
TEST_F(PhysicsTriggers, ColliderMadeByAHandlerHearsNoneOfTheStepsContacts) {
    GameObject* k = GameObject::Create("K");
    auto* killer = k->AddComponent<SphereCollider>();
    killer->isTrigger = true;
    auto* replace = k->AddComponent<ReplaceOnHit>();
    Ball("X", {0.5f, 0, 0}, 0.5f, false);
    SphereCollider* v = Ball("V", {10, 0, 0}, 0.5f, true);
    Ball("W", {10.5f, 0, 0}, 0.5f, false);
    replace->victim = v->gameObject();
    EXPECT_EQ(StepAndTake(), (Log{"K+X", "X+K"}));
    EXPECT_EQ(Physics::TouchingPairCount(), 1);
    GameObject::Find("New")->transform()->SetPosition({10, 0, 0});
    EXPECT_EQ(StepAndTake(), (Log{"W+New", "New+W"}));
    EXPECT_EQ(Physics::TouchingPairCount(), 2);
}

// A second recorder that tags its reports, to tell listeners on one object apart.
class LateRecorder : public Component, public ITriggerListener {
  public:
    void OnTriggerEnter(Collider* other) override { g_log.push_back("late " + name() + "+" + other->name()); }
    void OnTriggerExit(Collider* other) override { g_log.push_back("late " + name() + "-" + other->name()); }
};

TEST_F(PhysicsTriggers, ListenersAddedOrDestroyedLaterAreHonoured) {
    Ball("A", {0, 0, 0}, 0.5f, true);
    SphereCollider* b = Ball("B", {0.5f, 0, 0}, 0.5f, false);
    EXPECT_EQ(StepAndTake(), (Log{"A+B", "B+A"}));
    b->gameObject()->AddComponent<LateRecorder>();
    DestroyImmediate(b->GetComponent<TriggerRecorder>());
    b->transform()->SetPosition({5, 0, 0});
    EXPECT_EQ(StepAndTake(), (Log{"A-B", "late B-A"}));
}

// The listener list is kept between steps: a listener swapped for another of the same size (which
// may take over its memory), a copy's own listeners and one taken from the copy are all seen as they
// stand at each delivery, the original's list untouched by the copy's.
TEST_F(PhysicsTriggers, ListenerListFollowsSwapsAndCopies) {
    Ball("A", {0, 0, 0}, 0.5f, true);
    SphereCollider* b = Ball("B", {0.5f, 0, 0}, 0.5f, false);
    EXPECT_EQ(StepAndTake(), (Log{"A+B", "B+A"}));
    DestroyImmediate(b->GetComponent<TriggerRecorder>());
    b->gameObject()->AddComponent<LateRecorder>();
    b->transform()->SetPosition({5, 0, 0});
    EXPECT_EQ(StepAndTake(), (Log{"A-B", "late B-A"}));

    b->gameObject()->AddComponent<TriggerRecorder>();
    GameObject* copy = Instantiate(b->gameObject());
    copy->name = "C";
    copy->transform()->SetPosition({0.5f, 0, 0});
    EXPECT_EQ(StepAndTake(), (Log{"A+C", "late C+A", "C+A"}));

    DestroyImmediate(copy->GetComponent<LateRecorder>());
    copy->transform()->SetPosition({5, 5, 0});
    EXPECT_EQ(StepAndTake(), (Log{"A-C", "C-A"}));
    b->transform()->SetPosition({0.5f, 0, 0});
    EXPECT_EQ(StepAndTake(), (Log{"A+B", "late B+A", "B+A"}));
}

// A crowd of triggers without listeners (enemies pressed together) makes no pairs; a listener among
// them hears each one it touches, in creation order, and one that starts listening while touching
// enters at the next step.
TEST_F(PhysicsTriggers, ContactsNoOneHearsAreNotTracked) {
    std::vector<SphereCollider*> silent;
    for (int i = 0; i < 4; ++i) {
        GameObject* go = GameObject::Create("S" + std::to_string(i));
        go->transform()->SetPosition({0.1f * static_cast<float>(i), 0, 0});
        auto* c = go->AddComponent<SphereCollider>();
        c->isTrigger = true;
        silent.push_back(c);
    }
    EXPECT_EQ(StepAndTake(), Log{});
    EXPECT_EQ(Physics::TouchingPairCount(), 0);
    Ball("L", {0.05f, 0, 0}, 0.5f, false);
    EXPECT_EQ(StepAndTake(), (Log{"L+S0", "L+S1", "L+S2", "L+S3"}));
    EXPECT_EQ(Physics::TouchingPairCount(), 4);
    silent[2]->gameObject()->AddComponent<TriggerRecorder>();
    EXPECT_EQ(StepAndTake(), (Log{"S2+S0", "S2+S1", "S2+S3"}));
    EXPECT_EQ(Physics::TouchingPairCount(), 7);
    silent[1]->transform()->SetPosition({9, 0, 0});
    EXPECT_EQ(StepAndTake(), (Log{"S2-S1", "L-S1"}));
}

TEST_F(PhysicsTriggers, DestroyedColliderIsForgottenSilently) {
    Ball("A", {0, 0, 0}, 0.5f, true);
    SphereCollider* b = Ball("B", {0.5f, 0, 0}, 0.5f, false);
    EXPECT_EQ(StepAndTake(), (Log{"A+B", "B+A"}));
    DestroyImmediate(b->gameObject());
    EXPECT_EQ(StepAndTake(), Log{});
    EXPECT_EQ(Physics::TouchingPairCount(), 0);
}

TEST_F(PhysicsTriggers, ShapesFollowTransformAndRuntimeChanges) {
    // A box under a scaled, turned parent; its centre and size change at run time.
    GameObject* parent = GameObject::Create("Parent");
    parent->transform()->SetLocalScale({2, 2, 2});
    parent->transform()->SetRotation(Quaternion::Euler(0, 90, 0));
    GameObject* boxObject = GameObject::Create("Box", parent->transform());
    auto* box = boxObject->AddComponent<BoxCollider>();
    box->isTrigger = true;
    box->size = {0.2f, 0.2f, 0.2f};
    boxObject->AddComponent<TriggerRecorder>();
    // The probe sits 1.2 along world +x: local +z of the box is world +x after the 90 degree turn.
    Ball("P", {1.2f, 0, 0}, 0.05f, false);
    EXPECT_EQ(StepAndTake(), Log{});
    box->center = {0, 0, 0.6f};  // x2 scale: world 1.2 along the turned forward axis
    EXPECT_EQ(StepAndTake(), (Log{"Box+P", "P+Box"}));
    box->center = {0, 0, 0};
    EXPECT_EQ(StepAndTake(), (Log{"Box-P", "P-Box"}));
    box->size = {1.3f, 0.2f, 0.2f};  // local x is world -z: still short of the probe
    EXPECT_EQ(StepAndTake(), Log{});
    box->size = {0.2f, 0.2f, 1.3f};  // local z half 0.65 x 2 = 1.3 reaches 1.2
    EXPECT_EQ(StepAndTake(), (Log{"Box+P", "P+Box"}));
    auto* probe = GameObject::Find("P")->GetComponent<SphereCollider>();
    box->size = {0.2f, 0.2f, 0.2f};
    probe->radius = 1.1f;  // a radius change reaches the box from the probe's side
    EXPECT_EQ(StepAndTake(), Log{});
    EXPECT_EQ(Physics::TouchingPairCount(), 1);
}

// A bullet of radius 0.1 at 60 units per second crosses a target of radius 0.3. At time scale 3 and a
// 1/60 s frame a step moves it 1.2 units, more than the 0.8 both spans cover: only the sweep sees it.
struct BulletCase {
    float timeScale;
    bool movedByBody;  // else by the transform, each frame
};

class PhysicsFastBullet : public PhysicsTriggers, public testing::WithParamInterface<BulletCase> {
  public:
    class Mover : public Component {
      public:
        void Update() override {
            transform()->SetPosition(transform()->position() + Vector3(60, 0, 0) * Time::deltaTime());
        }
    };
};

TEST_P(PhysicsFastBullet, EntersAndLeavesOnce) {
    const BulletCase c = GetParam();
    Frame::UseFixedStep(1.0 / 60.0);
    Time::SetTimeScale(c.timeScale);
    Ball("Target", {0, 0, 0}, 0.3f, false);
    // Starts where neither a step's end (body: 1.2 apart) nor a frame's end (transform: 1 or 3 apart)
    // lands on the target.
    SphereCollider* bullet = Ball("Bullet", {c.movedByBody ? -3.0f : -1.5f, 0, 0}, 0.1f, true);
    if (c.movedByBody) {
        auto* body = bullet->gameObject()->AddComponent<Rigidbody>();
        body->useGravity = false;
        body->AddForce({60, 0, 0}, ForceMode::VelocityChange);
    } else {
        bullet->gameObject()->AddComponent<Mover>();
    }
    Frame::RunFrames(30);
    EXPECT_EQ(g_log, (Log{"Target+Bullet", "Bullet+Target", "Target-Bullet", "Bullet-Target"}));
    EXPECT_GT(bullet->transform()->position().x, 3.0f);
}

INSTANTIATE_TEST_SUITE_P(Physics, PhysicsFastBullet,
                         testing::Values(BulletCase{1.0f, true}, BulletCase{3.0f, true},
                                         BulletCase{1.0f, false}, BulletCase{3.0f, false}),
                         [](const testing::TestParamInfo<BulletCase>& i) {
                             return std::string(i.param.movedByBody ? "Body" : "Transform") + "AtScale" +
                                    std::to_string(static_cast<int>(i.param.timeScale));
                         });

// A collider that goes live again (after its first steps passed while it was off) sweeps its first
// step from where it stood before its body moved: a bullet switched on just short of a target and
// carried past it within that step still hits it.
enum class SwitchOn { Activate, EnableCollider };

class PhysicsSwitchedOnBullet : public PhysicsTriggers, public testing::WithParamInterface<SwitchOn> {};

TEST_P(PhysicsSwitchedOnBullet, SweepsItsFirstStep) {
    Ball("Target", {0, 0, 0}, 0.3f, false);
    SphereCollider* bullet = Ball("Bullet", {-5, 0, 0}, 0.1f, true);
    auto* body = bullet->gameObject()->AddComponent<Rigidbody>();
    body->useGravity = false;
    if (GetParam() == SwitchOn::Activate)
        bullet->gameObject()->SetActive(false);
    else
        bullet->SetEnabled(false);
    EXPECT_EQ(StepAndTake(), Log{});
    EXPECT_EQ(StepAndTake(), Log{});
    // 60 units per second: one step carries it from 0.6 short of the target to 0.6 beyond.
    bullet->transform()->SetPosition({-0.6f, 0, 0});
    body->SetVelocity({60, 0, 0});
    if (GetParam() == SwitchOn::Activate)
        bullet->gameObject()->SetActive(true);
    else
        bullet->SetEnabled(true);
    EXPECT_EQ(StepAndTake(), (Log{"Target+Bullet", "Bullet+Target"}));
    EXPECT_EQ(StepAndTake(), (Log{"Target-Bullet", "Bullet-Target"}));
}

INSTANTIATE_TEST_SUITE_P(Physics, PhysicsSwitchedOnBullet,
                         testing::Values(SwitchOn::Activate, SwitchOn::EnableCollider),
                         [](const testing::TestParamInfo<SwitchOn>& i) {
                             return std::string(i.param == SwitchOn::Activate ? "Activated" : "Enabled");
                         });

}  // namespace
