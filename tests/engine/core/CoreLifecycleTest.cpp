/*
 * Pins down when component callbacks run and in what order: waking, starting, updating, disabling
 * and destroying, as well as app events and exceptions. Most tests build Recorder objects, step
 * the engine with Frame and compare the lines that Take returns with an exact list. Take also
 * empties the shared log, so a test calls it after its setup to drop lines it does not care about.
 * Two larger tests compare the update order with a computed list after many toggles, creations and
 * destructions.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <stdexcept>

#include "testkit/engine/CoreTestUtil.h"
#include "engine/core/Engine.h"
#include "testkit/Harness.h"

using namespace engine;
using coretest::MakeRecorder;
using coretest::Recorder;
using coretest::Take;
using Lines = std::vector<std::string>;

namespace {

// The log that Take reads is shared between tests, so it is emptied once the base fixture is up.
// Tests with exact lists count on starting from nothing.
class CoreLifecycleTest : public testkit::EngineFixture {
  protected:
    void SetUp() override {
        EngineFixture::SetUp();
        Take();
    }
};

// Registers itself with a listener list in Awake, as game managers' listeners do.
struct Listeners {
    // The static lives as long as the process, so a test that reads the names has to clear them
    // first.
    static std::vector<std::string>& Names() {
        static std::vector<std::string> names;
        return names;
    }
};
class Registering : public Component {
  public:
    void Awake() override { Listeners::Names().push_back(gameObject()->name); }
};

// The objects are put together under an inactive root, so each id is set before Awake writes a
// line with it.
TEST_F(CoreLifecycleTest, CreateRunsAwakeAndEnableInsideTheCallParentsFirstAndStartNextPhase) {
    GameObject* root = GameObject::Create("Root");
    root->SetActive(false);
    auto* a = root->AddComponent<Recorder>();
    a->id = "root";
    GameObject* child = GameObject::Create("Child", root->transform());
    auto* b = child->AddComponent<Recorder>();
    b->id = "child";
    EXPECT_TRUE(Take().empty()) << "nothing wakes under an inactive parent";

    root->SetActive(true);
    // Activation finishes one object before going on to the next: the parent gets both Awake and
    // OnEnable before the child gets its Awake.
    EXPECT_EQ(Take(), (Lines{"root.Awake", "root.OnEnable", "child.Awake", "child.OnEnable"}));

    Frame();
    // Phases are not interleaved per object. Every Start comes before the first Update, and every
    // Update before the first LateUpdate.
    EXPECT_EQ(Take(), (Lines{"root.Start", "child.Start", "root.Update", "child.Update", "root.LateUpdate",
                             "child.LateUpdate"}));

    Listeners::Names().clear();
    GameObject* listener = GameObject::Create("Listener");
    listener->AddComponent<Registering>();
    EXPECT_EQ(Listeners::Names(), (Lines{"Listener"})) << "registered before AddComponent returns";
}

// Passing false leaves the object inactive, so it passes two frames without a callback. It is then
// enabled twice before its first frame, yet Start runs once.
TEST_F(CoreLifecycleTest, ObjectCreatedInactiveWakesAtFirstActivationOnly) {
    Recorder* r = MakeRecorder("r", nullptr, false);
    Frames(2);
    EXPECT_TRUE(Take().empty());
    r->gameObject()->SetActive(true);
    EXPECT_EQ(Take(), (Lines{"r.Awake", "r.OnEnable"}));
    r->gameObject()->SetActive(false);
    r->gameObject()->SetActive(true);
    EXPECT_EQ(Take(), (Lines{"r.OnDisable", "r.OnEnable"})) << "Awake runs once";
    Frame();
    EXPECT_EQ(Take(), (Lines{"r.Start", "r.Update", "r.LateUpdate"}));
}

TEST_F(CoreLifecycleTest, DeactivatingAParentDisablesTheSubtreeAndReactivatingResumesUpdates) {
    Recorder* p = MakeRecorder("p");
    Recorder* c = MakeRecorder("c", p->transform());
    // Uses up the Start calls, so the list after reactivation can show that Start does not run
    // again.
    Frame();
    Take();
    p->gameObject()->SetActive(false);
    EXPECT_EQ(Take(), (Lines{"p.OnDisable", "c.OnDisable"}));
    EXPECT_FALSE(c->gameObject()->ActiveInHierarchy());
    // Deactivating the parent leaves the child's own flag alone. That is why reactivating the
    // parent is enough to bring the child back.
    EXPECT_TRUE(c->gameObject()->activeSelf());
    Frame();
    EXPECT_TRUE(Take().empty());
    p->gameObject()->SetActive(true);
    Frame();
    EXPECT_EQ(Take(),
              (Lines{"p.OnEnable", "c.OnEnable", "p.Update", "c.Update", "p.LateUpdate", "c.LateUpdate"}));
}

// Awake depends on the object being active, while OnEnable, Start and the updates also need the
// component to be enabled. The test switches the two flags separately to keep these conditions
// apart.
TEST_F(CoreLifecycleTest, ComponentDisableStopsUpdatesAndStartWaitsForEnable) {
    Recorder* r = MakeRecorder("r", nullptr, false);
    r->SetEnabled(false);
    r->gameObject()->SetActive(true);
    EXPECT_EQ(Take(), (Lines{"r.Awake"})) << "a disabled component still wakes";
    Frame();
    EXPECT_TRUE(Take().empty()) << "no Start while disabled";
    r->SetEnabled(true);
    EXPECT_EQ(Take(), (Lines{"r.OnEnable"}));
    Frame();
    EXPECT_EQ(Take(), (Lines{"r.Start", "r.Update", "r.LateUpdate"}));
    r->SetEnabled(false);
    Frame();
    // Disabling takes effect at once, so the following frame adds no Update line to the one from
    // OnDisable.
    EXPECT_EQ(Take(), (Lines{"r.OnDisable"}));
}

TEST_F(CoreLifecycleTest, UpdatesFollowCreationOrderWhateverTheEnableOrder) {
    Recorder* a = MakeRecorder("a");
    Recorder* b = MakeRecorder("b");
    Recorder* c = MakeRecorder("c");
    Frame();
    a->SetEnabled(false);
    b->SetEnabled(false);
    Frame();
    // Enabled in reverse order on purpose. A list that simply appended whatever was enabled would
    // run c, b, a.
    b->SetEnabled(true);
    a->SetEnabled(true);
    Take();
    Frame();
    EXPECT_EQ(Take(),
              (Lines{"a.Update", "b.Update", "c.Update", "a.LateUpdate", "b.LateUpdate", "c.LateUpdate"}));
    (void)c;
}

// A randomised run against a simple model: the expected list is worked out from the live handles
// before each frame and must match the recorded updates exactly.
TEST_F(CoreLifecycleTest, UpdateOrderStaysCreationOrderThroughManyTogglesCreatesAndDestroys) {
    class Numbered : public Component {
      public:
        int number = 0;
        std::vector<int>* seen = nullptr;
        void Update() override { seen->push_back(number); }
    };
    std::vector<int> seen;
    std::vector<Ref<Numbered>> all;
    int next = 0;
    auto make = [&] {
        GameObject* go = GameObject::Create("N");
        // Inactive until its fields are set. Numbers are given in creation order, so walking
        // through the list of handles gives the expected update order without sorting.
        go->SetActive(false);
        auto* n = go->AddComponent<Numbered>();
        n->number = next++;
        n->seen = &seen;
        go->SetActive(true);
        all.push_back(n);
    };
    for (int i = 0; i < 40; ++i) make();
    // A fixed seed repeats the same sequence of operations on every run, so a failing frame number
    // can be reproduced.
    uint32_t state = 12345;
    auto roll = [&](uint32_t n) {
        // Relies on unsigned 32-bit wraparound. The low bits of such a generator repeat after
        // short periods, so they are shifted out before the remainder is taken.
        state = state * 1664525u + 1013904223u;
        return (state >> 8) % n;
    };
    Frame();
    for (int frame = 0; frame < 150; ++frame) {
        for (int k = 0; k < 6; ++k) {
            // The reference is valid for this round alone. make() appends to the vector and may
            // move its storage, so nothing may use r after that case.
            Ref<Numbered>& r = all[roll(static_cast<uint32_t>(all.size()))];
            if (!r) continue;
            switch (roll(4)) {
                case 0:
                    r->SetEnabled(!r->enabled());
                    break;
                case 1:
                    r->gameObject()->SetActive(!r->gameObject()->activeSelf());
                    break;
                case 2:
                    // Deferred, so the object still takes part in the coming frame and has to be
                    // in the expected list, unless a later roll switches it off. It may also be
                    // rolled again before that frame.
                    Destroy(r->gameObject());
                    break;
                default:
                    make();
                    break;
            }
        }
        // Expected: every live, enabled component on an active object that has started, by creation.
        std::vector<int> expected;
        // Built before Frame runs, because the frame ends by destroying the queued objects and
        // their handles would then read null.
        for (const Ref<Numbered>& r : all)
            if (r && r->isActiveAndEnabled()) expected.push_back(r->number);
        seen.clear();
        Frame();
        // Ones created or first enabled this frame start now and update in the same frame.
        ASSERT_EQ(seen, expected) << "frame " << frame;
    }
}

// A pool wakes its objects by the hundred between two frames, in the order they came back: they must
// update (and late-update) among the ones already running in creation order, however many come back
// at once and however far apart their creation lies.
TEST_F(CoreLifecycleTest, ObjectsWokenByTheHundredUpdateInCreationOrder) {
    class Both : public Component {
      public:
        int number = 0;
        std::vector<int>* seen = nullptr;
        std::vector<int>* seenLate = nullptr;
        void Update() override { seen->push_back(number); }
        void LateUpdate() override { seenLate->push_back(number); }
    };
    const struct {
        const char* what;
        int count;
        int gapObjects;  // objects made and destroyed halfway, which spreads the creation numbers
    } cases[] = {
        {"a few", 40, 0},
        {"a hundred, close together", 100, 0},
        {"hundreds", 400, 0},
        {"hundreds far apart", 300, 70000},
    };
    for (const auto& c : cases) {
        std::vector<int> seen, seenLate;
        std::vector<Both*> all;
        for (int i = 0; i < c.count; ++i) {
            if (i == c.count / 2) {
                // With 300 objects the gap comes before number 150, so at least 70000 other
                // creations lie between the first and the second half.
                for (int g = 0; g < c.gapObjects; ++g) DestroyImmediate(GameObject::Create("gap"));
            }
            // The object wakes right here, before the vectors are assigned. That works because
            // Update and LateUpdate run in Frame and not during AddComponent.
            auto* b = GameObject::Create("B")->AddComponent<Both>();
            b->number = i;
            b->seen = &seen;
            b->seenLate = &seenLate;
            all.push_back(b);
        }
        Frame();
        // Each case gets a seed of its own, for example 99 + 40 = 139 for the first, and repeats
        // it on every run.
        uint32_t state = 99u + static_cast<uint32_t>(c.count);
        auto roll = [&](uint32_t n) {
            state = state * 1664525u + 1013904223u;
            return (state >> 8) % n;
        };
        // Three quarters sleep for a frame (they leave the lists), then wake in a shuffled order.
        std::vector<Both*> sleepers;
        for (Both* b : all)
            if (roll(4) != 0) sleepers.push_back(b);
        for (Both* b : sleepers) b->gameObject()->SetActive(false);
        Frame();
        // A Fisher-Yates shuffle from the back: slot i - 1 is swapped with one of the slots 0 to i
        // - 1. Stopping at i > 1 also covers an empty list without the unsigned index wrapping.
        for (size_t i = sleepers.size(); i > 1; --i)
            std::swap(sleepers[i - 1], sleepers[roll(static_cast<uint32_t>(i))]);
        for (Both* b : sleepers) b->gameObject()->SetActive(true);
        seen.clear();
        seenLate.clear();
        Frame();
        // Everyone is awake again, so the full sequence from 0 to count - 1 is expected, sleepers
        // and non-sleepers merged.
        std::vector<int> expected(all.size());
        for (size_t i = 0; i < all.size(); ++i) expected[i] = static_cast<int>(i);
        EXPECT_EQ(seen, expected) << c.what;
        EXPECT_EQ(seenLate, expected) << c.what;
        // The components hold pointers to this round's local vectors, so they have to be gone
        // before the round ends. Otherwise the next case's frames would write to dead vectors.
        for (Both* b : all) DestroyImmediate(b->gameObject());
        Frame();
    }
}

// Destroys its own object from Update, the way a popup's close button does.
class SelfDestroyer : public Component {
  public:
    bool immediate = false;
    int updates = 0;
    void Update() override {
        ++updates;
        if (immediate)
            DestroyImmediate(gameObject());
        else
            Destroy(gameObject());
        // Still safe to touch our own members after destroying ourselves.
        ++updates;
    }
};

// Destroy is called between frames, so the object still gets one whole frame of updates. OnDisable
// and OnDestroy follow after LateUpdate.
TEST_F(CoreLifecycleTest, DestroyIsDeferredToFrameEndAndStillCountedUntilThen) {
    GameObject* parent = GameObject::Create("Parent");
    Recorder* r = MakeRecorder("r", parent->transform());
    Ref<GameObject> ref = r->gameObject();
    Frame();
    Take();
    Destroy(r->gameObject());
    EXPECT_TRUE(ref);
    EXPECT_EQ(parent->transform()->childCount(), 1) << "counted until the frame ends";
    EXPECT_TRUE(Take().empty());
    Frame();
    EXPECT_EQ(Take(), (Lines{"r.Update", "r.LateUpdate", "r.OnDisable", "r.OnDestroy"}));
    EXPECT_FALSE(ref);
    EXPECT_EQ(parent->transform()->childCount(), 0);
}

// The checks fall 0.05 seconds on either side of the 0.5 second delay: the object is still there
// at 0.45 and gone at 0.55.
TEST_F(CoreLifecycleTest, DelayedDestroyWaitsForScaledTime) {
    Ref<GameObject> soon = GameObject::Create("Soon");
    Ref<GameObject> frozen = GameObject::Create("Frozen");
    Destroy(soon.Get(), 0.5f);
    Seconds(0.45);
    EXPECT_TRUE(soon);
    Seconds(0.1);
    EXPECT_FALSE(soon);
    Time::SetTimeScale(0.0f);
    Destroy(frozen.Get(), 0.1f);
    Seconds(1.0);
    EXPECT_TRUE(frozen) << "a delay in game time does not run out at scale 0";
}

// The log is not emptied after the setup, so the list opens with the wake lines. Destruction goes
// over the tree twice, parents first each time: OnDisable for all, then OnDestroy for all.
TEST_F(CoreLifecycleTest, DestroyImmediateRunsCallbacksAtOnceAndRefsReadNull) {
    Recorder* p = MakeRecorder("p");
    Recorder* c = MakeRecorder("c", p->transform());
    Ref<Recorder> pr = p;
    Ref<Recorder> cr = c;
    Ref<Transform> ct = c->transform();
    DestroyImmediate(p->gameObject());
    EXPECT_EQ(Take(), (Lines{"p.Awake", "p.OnEnable", "c.Awake", "c.OnEnable", "p.OnDisable", "c.OnDisable",
                             "p.OnDestroy", "c.OnDestroy"}));
    EXPECT_FALSE(pr);
    EXPECT_FALSE(cr);
    EXPECT_FALSE(ct);
    // Both handles read null here, so this holds because two handles are compared by the object
    // they were made for.
    EXPECT_NE(pr, cr) << "dead handles keep their identity";
    EXPECT_EQ(pr, nullptr);
    EXPECT_EQ(FindFirstObjectByType<Recorder>(), nullptr);
    Frame();
    EXPECT_TRUE(Take().empty()) << "no Start or Update for the dead";
}

TEST_F(CoreLifecycleTest, CallbacksDuringDestructionCannotRescueOrLeakPartsOfTheTree) {
    class Escaper : public Component {
      public:
        void OnDestroy() override {
            // Tries to move out of the dying tree and then adds a new child to itself. Neither the
            // object nor the late child may survive the destruction of the root.
            transform()->SetParent(nullptr);
            GameObject::Create("LateChild", transform());
        }
    };
    GameObject* root = GameObject::Create("Root");
    GameObject* child = GameObject::Create("Child", root->transform());
    child->AddComponent<Escaper>();
    Ref<GameObject> childRef = child;
    DestroyImmediate(root);
    EXPECT_FALSE(childRef);
    // Gives anything that slipped through two frames to show up before the scene is searched.
    Frames(2);
    EXPECT_EQ(GameObject::Find("Child"), nullptr);
    EXPECT_EQ(GameObject::Find("LateChild"), nullptr);
    EXPECT_TRUE(SceneManager::RootObjects().empty());
}

// The object never got Awake, so it gets neither OnDisable nor OnDestroy. The pair of callbacks
// stays balanced for objects destroyed before their first activation.
TEST_F(CoreLifecycleTest, ObjectThatNeverWokeGetsNoCallbacksOnDestroy) {
    Recorder* r = MakeRecorder("r", nullptr, false);
    DestroyImmediate(r->gameObject());
    EXPECT_TRUE(Take().empty());
}

// The parameter selects the kind of destruction: false for deferred, true for immediate.
class SelfDestroyCase : public CoreLifecycleTest, public ::testing::WithParamInterface<bool> {};

// In one case the object dies inside its own Update, in the other at the end of the same frame, so
// one Frame is enough for both. After it, s dangles and the test works with the handle and a
// search.
TEST_P(SelfDestroyCase, HandlerDestroyingItsOwnObjectFinishesSafely) {
    GameObject* go = GameObject::Create("Popup");
    auto* s = go->AddComponent<SelfDestroyer>();
    s->immediate = GetParam();
    Ref<GameObject> ref = go;
    Frame();
    EXPECT_FALSE(ref);
    Frames(2);
    EXPECT_EQ(FindFirstObjectByType<SelfDestroyer>(), nullptr);
}

INSTANTIATE_TEST_SUITE_P(DeferredAndImmediate, SelfDestroyCase, ::testing::Bool());

TEST_F(CoreLifecycleTest, RemovingAComponentAtRunTime) {
    GameObject* go = GameObject::Create("Go");
    auto* r = go->AddComponent<Recorder>();
    r->id = "r";
    Take();
    Destroy(r);
    // Removing a component is deferred just like destroying an object, so it can still be found
    // until the frame ends.
    EXPECT_EQ(go->GetComponent<Recorder>(), r);
    Frame();
    EXPECT_EQ(go->GetComponent<Recorder>(), nullptr);
    EXPECT_TRUE(go->ActiveInHierarchy());
    Lines log = Take();
    // The last line alone is checked, because the frame may log updates before the removal.
    EXPECT_EQ(log.back(), "r.OnDestroy");

    LogCapture capture;
    DestroyImmediate(go->transform());
    EXPECT_EQ(capture.Count(LogLevel::Error), 1) << "a Transform cannot be removed";
    EXPECT_NE(go->transform(), nullptr);
}

// The two silent recorders are left out for different reasons: one component is disabled, the
// other sits on an inactive object. No Frame is run, so events sent between frames are delivered
// straight away.
TEST_F(CoreLifecycleTest, AppEventsReachEveryEnabledComponentOnActiveObjects) {
    Recorder* a = MakeRecorder("a");
    Recorder* b = MakeRecorder("b");
    Recorder* off = MakeRecorder("off");
    off->gameObject()->SetActive(false);
    b->SetEnabled(false);
    Take();
    AppEvents::SendPause(true);
    AppEvents::SendFocus(false);
    AppEvents::SendQuit();
    EXPECT_EQ(Take(), (Lines{"a.Pause", "a.Blur", "a.Quit"}));
    (void)a;
}

class PauseInUpdate : public Component {
  public:
    void Update() override { AppEvents::SendPause(true); }
};

// The first frame's Update sends the pause and that frame's log is thrown away. If the event were
// delivered on the spot, the second frame's log would open with an update of "a" instead.
TEST_F(CoreLifecycleTest, AppEventSentInsideAFrameArrivesAtTheStartOfTheNext) {
    MakeRecorder("a");
    GameObject::Create("Sender")->AddComponent<PauseInUpdate>();
    Frame();
    Take();
    Frame();
    Lines log = Take();
    // Calling front() on an empty vector is undefined, so the test has to stop here if nothing was
    // logged.
    ASSERT_FALSE(log.empty());
    EXPECT_EQ(log.front(), "a.Pause");
}

TEST_F(CoreLifecycleTest, ThrowingCallbackIsLoggedAndTheFrameGoesOn) {
    class Faulty : public Component {
      public:
        void Update() override { throw std::runtime_error("bad row"); }
    };
    // Created before the recorder, so it throws first in each update phase. The two "after.Update"
    // lines show that neither the phase nor the next frame is cut short.
    GameObject::Create("Faulty")->AddComponent<Faulty>();
    MakeRecorder("after");
    Take();
    LogCapture capture;
    Frames(2);
    EXPECT_TRUE(capture.Contains("Exception in Update of 'Faulty': bad row"));
    std::vector<std::string> log = Take();
    EXPECT_EQ(std::count(log.begin(), log.end(), "after.Update"), 2);
}

TEST_F(CoreLifecycleTest, CallbacksThatToggleTheirOwnObjectStayConsistent) {
    // An OnEnable that switches its own object off again: the engine must end with OnDisable run.
    class Bouncer : public Component {
      public:
        int enables = 0, disables = 0;
        void OnEnable() override {
            ++enables;
            // Limited to the first call, so that the second activation can stay on and show that
            // the object has not been left in a broken state.
            if (enables == 1) gameObject()->SetActive(false);
        }
        void OnDisable() override { ++disables; }
    };
    GameObject* go = GameObject::Create("Go");
    go->SetActive(false);
    auto* b = go->AddComponent<Bouncer>();
    // The object is off again by the time this call returns, with one OnEnable matched by one
    // OnDisable.
    go->SetActive(true);
    EXPECT_FALSE(go->activeSelf());
    EXPECT_EQ(b->enables, 1);
    EXPECT_EQ(b->disables, 1);
    go->SetActive(true);
    EXPECT_EQ(b->enables, 2);
    EXPECT_EQ(b->disables, 1);
}

}  // namespace
