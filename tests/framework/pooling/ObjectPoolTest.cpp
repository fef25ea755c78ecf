/*
 * Checks the object pools through the calls the game makes: GameManager::MakeObject hands out an
 * object, ObjectPoolReturn sends it back by timer or by force, and ObjectPoolManager finds the
 * pool behind a name. An object moves between two ordered lists of its pool, idle and out, and
 * much of the testing pins down that order. Other tests cover when callbacks run, what placement
 * an object has at each stage, and what happens when objects, owners, pools or the whole scene are
 * destroyed. The fixture registers a catalog with two test names, Spark for effects and Gauge for
 * UI, before each test.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/values/Math.h"
#include "framework/gamemanager/GameManager.h"
#include "framework/pooling/ObjectPool.h"
#include "framework/pooling/ObjectPoolManager.h"
#include "framework/pooling/ObjectPoolReturn.h"
#include "testkit/Harness.h"

namespace {

// A pooled effect whose template sits at a recognisable placement, so a restore is visible.
const engine::Vector3 kTemplatePos(1.0f, 2.0f, 3.0f);
const engine::Vector3 kTemplateEuler(0.0f, 90.0f, 0.0f);
const engine::Vector3 kTemplateScale(2.0f, 2.0f, 2.0f);

// Makes two names known to the pools. A name is resolved in two steps, from the path table to a
// resource path and from there to the template function, so both registrations must use the same
// path.
void RegisterTestCatalog() {
    RegisterFrameworkTemplates();
    engine::Resources::RegisterTemplate("Test/Pool/Spark", [] {
        engine::GameObject* go = engine::GameObject::Create("Spark");
        go->transform()->SetLocalPosition(kTemplatePos);
        go->transform()->SetLocalEulerAngles(kTemplateEuler);
        go->transform()->SetLocalScale(kTemplateScale);
        return go;
    });
    // The Gauge stands for UI objects, so its path goes into the UI prefab list below and it must
    // be requested with LoadType::UIPrefab.
    engine::Resources::RegisterTemplate("Test/Pool/Gauge", [] {
        engine::GameObject* go = engine::GameObject::Create("Gauge");
        go->layer = engine::LayerMask::UI;
        return go;
    });
    // Works on a copy of the default table and adds rows, so the names already listed there still
    // resolve.
    ObjectPathData data = *ObjectPathData::LoadFile(ObjectPathData::DefaultFile()).data;
    data.ObjectPathList.push_back({"Spark", "Test/Pool/Spark"});
    data.UIPrefabPathList.push_back({"Gauge", "Test/Pool/Gauge"});
    // Registered last, after the framework templates, so that the table with the extra rows is the
    // one in force.
    engine::Resources::Register(ObjectPathData::kResourcePath, data);
}

class ObjectPoolTest : public testkit::EngineFixture {
  protected:
    void SetUp() override {
        EngineFixture::SetUp();
        RegisterTestCatalog();
    }
    void TearDown() override {
        EngineFixture::TearDown();
        // The framework registration is repeated after the engine has gone down, because SetUp put
        // test rows into the path table.
        RegisterFrameworkTemplates();
    }

    static GameManager& GM() { return *GameManager::Instance(); }
    static ObjectPoolManager& Pools() { return *ObjectPoolManager::Instance(); }

    // A return time of 0 means no timed return, so by default the object stays out until something
    // sends it back. The callback belongs to the owner, if one is given, and is dropped when that
    // owner is destroyed.
    static ObjectPoolReturn* Make(float returnTime = 0.0f, ObjectReturnCallBack cb = nullptr,
                                  engine::Component* owner = nullptr) {
        return GM().MakeObject("Spark", engine::Vector3::zero(), returnTime, std::move(cb), true, owner);
    }

    // Frames until the object is idle again (at most `limit`); -1 when it never is.
    int FramesUntilIdle(engine::GameObject* go, int limit) {
        for (int i = 1; i <= limit; ++i) {
            Frame();
            if (!go->activeSelf()) return i;
        }
        return -1;
    }
};

TEST_F(ObjectPoolTest, ReuseIsOldestIdleFirst) {
    ObjectPoolReturn* a = Make();
    ObjectPoolReturn* b = Make();
    ASSERT_NE(a, nullptr);
    ASSERT_NE(b, nullptr);
    EXPECT_NE(a, b) << "two requests while none is idle make two objects";
    EXPECT_EQ(a->gameObject()->name, "Spark");
    // GetOutObjectCount counts objects in use; GetObjectCount, used below, counts the idle ones.
    EXPECT_EQ(Pools().GetOutObjectCount("Spark"), 2);

    // Sent back in the reverse of the order they were made, so that order of creation and order of
    // return give different answers.
    b->ForcedReturnPool();
    a->ForcedReturnPool();
    EXPECT_EQ(GM().GetObjectCount("Spark"), 2);
    EXPECT_EQ(Make(), b) << "b became idle first";
    EXPECT_EQ(Make(), a);
    EXPECT_EQ(GM().GetObjectCount("Spark"), 0);
}

// Returns another object to its pool when it wakes, so the lists change while the pool hands it out.
class ReturnsOnWake : public engine::Component {
  public:
    // Empties itself when the object is destroyed, which is why OnEnable tests it first.
    engine::Ref<ObjectPoolReturn> other;
    void OnEnable() override {
        if (ObjectPoolReturn* o = other.Get()) ObjectPoolManager::Instance()->ReturnObject(o);
    }
};

TEST_F(ObjectPoolTest, ListsKeepTheirOrderAndListEachObjectOnce) {
    std::vector<ObjectPoolReturn*> made;
    for (int i = 0; i < 4; ++i) made.push_back(Make());
    ObjectPoolReturn *a = made[0], *b = made[1], *c = made[2], *d = made[3];
    // The pool exists only because Make has already run; a name not yet used has none.
    ObjectPool* pool = Pools().FindPool("Spark");
    ASSERT_NE(pool, nullptr);
    const auto names = [](const ObjectPool::RefList& list) {
        std::vector<engine::GameObject*> out;
        for (const auto& r : list) out.push_back(r.Get());
        return out;
    };
    using List = std::vector<engine::GameObject*>;

    // Returned out of order, and one twice: idle in the order they came back, each once.
    Pools().ReturnObject(c);
    Pools().ReturnObject(a);
    // c is already idle, so this must neither list it twice nor move it behind a.
    Pools().ReturnObject(c);
    EXPECT_EQ(names(pool->PoolList), (List{c->gameObject(), a->gameObject()}));
    EXPECT_EQ(names(pool->OutList), (List{b->gameObject(), d->gameObject()}));

    // The oldest idle goes out last in line.
    EXPECT_EQ(Make(), c);
    EXPECT_EQ(names(pool->PoolList), (List{a->gameObject()}));
    EXPECT_EQ(names(pool->OutList), (List{b->gameObject(), d->gameObject(), c->gameObject()}));

    // Waking, `a` sends `b` back: `b` is idle, `a` out, and neither listed twice.
    a->gameObject()->AddComponent<ReturnsOnWake>()->other = engine::Ref<ObjectPoolReturn>(b);
    EXPECT_EQ(Make(), a);
    EXPECT_EQ(names(pool->PoolList), (List{b->gameObject()}));
    // b has left the front of the out list and a has joined the end, although the two changes
    // overlapped.
    EXPECT_EQ(names(pool->OutList), (List{d->gameObject(), c->gameObject(), a->gameObject()}));
    EXPECT_EQ(Make(), b);
    EXPECT_EQ(pool->IdleCount(), 0);
    EXPECT_EQ(pool->OutCount(), 4);
}

TEST_F(ObjectPoolTest, PreLoadAddsCountUnlessEnoughAreIdle) {
    struct Case {
        int first;
        int second;
        int idleAfter;
    };
    // The count is added in full unless that many are already idle. With 4 idle, a request for 10
    // adds 10 and gives 14; with 10 idle it adds nothing; with none idle, 3 gives 3.
    const Case cases[] = {{4, 10, 14}, {10, 10, 10}, {0, 3, 3}};
    for (const Case& c : cases) {
        const std::string name = "Spark";
        ObjectPoolManager* manager = &Pools();
        // Each case starts without pools. The roots are destroyed before the map is cleared, since
        // the map is what leads to them.
        for (const auto& [key, pool] : manager->DicObjecPool)
            if (pool) engine::DestroyImmediate(pool->gameObject());
        manager->DicObjecPool.clear();
        manager->PreLoad(name, false, c.first, LoadType::Effect);
        EXPECT_EQ(manager->GetObjectCount(name), c.first);
        manager->PreLoad(name, false, c.second, LoadType::Effect);
        EXPECT_EQ(manager->GetObjectCount(name), c.idleAfter) << c.first << " then " << c.second;
        // Preloaded objects go straight to the idle list without counting as handed out.
        EXPECT_EQ(manager->GetOutObjectCount(name), 0);
    }
}

TEST_F(ObjectPoolTest, PoolsLiveUnderTheManagerOrItsPanel) {
    Pools().PreLoad("Spark", false, 1, LoadType::Effect);
    Pools().PreLoad("Gauge", true, 1, LoadType::UIPrefab);
    ObjectPool* effects = Pools().FindPool("Spark");
    ObjectPool* gauges = Pools().FindPool("Gauge");
    ASSERT_NE(effects, nullptr);
    ASSERT_NE(gauges, nullptr);
    // The pool's root object takes its name from the pooled name plus a suffix.
    EXPECT_EQ(effects->gameObject()->name, "Spark_PoolRoot");
    EXPECT_EQ(effects->transform()->parent(), Pools().transform());
    // UI pools hang under the manager's panel instead of the manager itself.
    EXPECT_EQ(gauges->transform()->parent(), Pools().Panel->transform());
    EXPECT_EQ(Pools().Panel->gameObject()->layer, engine::LayerMask::UI);
    EXPECT_EQ(Pools().Panel->depth, 1);
    EXPECT_TRUE(Pools().Panel->transform()->position() == engine::Vector3::zero());

    // A UI object stays under its pool (on the panel) when handed out; an effect goes to the root.
    engine::GameObject* gauge = Pools().GetObject("Gauge", true, LoadType::UIPrefab, true);
    ASSERT_NE(gauge, nullptr);
    EXPECT_EQ(gauge->transform()->parent(), gauges->transform());
    ObjectPoolReturn* spark = Make();
    // No parent means the effect sits at the scene root, so it does not follow the pool or the
    // manager.
    EXPECT_EQ(spark->transform()->parent(), nullptr);
    EXPECT_TRUE(spark->gameObject()->activeSelf());
}

TEST_F(ObjectPoolTest, TimedReturnRunsInGameTime) {
    // 1 s of game time at 1/60 s frames: 60 frames at scale 1, a third of that at scale 3.
    struct Case {
        float scale;
        int minFrames;
        int maxFrames;
    };
    // At scale 3 a frame is worth 0.05 s of game time, so 1 s takes 20 frames. The extra frame in
    // each range allows for rounding in the summed frame times.
    const Case cases[] = {{1.0f, 60, 61}, {3.0f, 20, 21}};
    for (const Case& c : cases) {
        engine::Time::SetTimeScale(c.scale);
        ObjectPoolReturn* opr = Make(1.0f);
        ASSERT_NE(opr, nullptr);
        const int frames = FramesUntilIdle(opr->gameObject(), 200);
        EXPECT_GE(frames, c.minFrames) << "scale " << c.scale;
        EXPECT_LE(frames, c.maxFrames) << "scale " << c.scale;
        EXPECT_TRUE(opr->IsReturn);
    }
}

TEST_F(ObjectPoolTest, TimedReturnWaitsWhilePausedAndZeroMeansNever) {
    ObjectPoolReturn* timed = Make(1.0f);
    ObjectPoolReturn* forever = Make(0.0f);
    engine::Time::SetTimeScale(0.0f);
    // 300 frames are 5 s of real time, five times the return time.
    Frames(300);
    EXPECT_TRUE(timed->gameObject()->activeSelf()) << "a paused game must not return the object";
    engine::Time::SetTimeScale(1.0f);
    // FramesUntilIdle gives -1 when the object stays out, so a positive result proves the
    // countdown went on after the pause.
    EXPECT_GT(FramesUntilIdle(timed->gameObject(), 100), 0);
    // Another 5 s, now of game time, for the object that has no timer.
    Frames(300);
    EXPECT_TRUE(forever->gameObject()->activeSelf());
    EXPECT_FALSE(forever->IsReturn);
}

// Re-arming an object while it is out restarts its count, and objects due in the same frame come back
// in the order they were last armed, as a fresh start of each countdown would order them.
TEST_F(ObjectPoolTest, RearmedTimedReturnCountsAfreshAndQueuesBehindEarlierArmings) {
    // The two rounds swap which object is armed first and expect the order of return to swap with
    // it.
    for (const bool rearmFirst : {true, false}) {
        ObjectPoolReturn* rearmed = Make(0.5f);
        ASSERT_NE(rearmed, nullptr);
        Frames(10);
        ObjectPoolReturn* other = nullptr;
        if (!rearmFirst) other = Make(1.0f);
        // Due 60 frames from now, at frame 70, the same frame as the other object, which is armed
        // without a frame in between.
        rearmed->StartEndTimer(1.0f);
        if (rearmFirst) other = Make(1.0f);
        ASSERT_NE(other, nullptr);
        ObjectPool* pool = Pools().FindPool("Spark");
        ASSERT_NE(pool, nullptr);
        // Taken while both objects are out, so the two returns must fill the next two places in
        // the list.
        const size_t idleBefore = pool->PoolList.size();
        // Past the first arming's 0.5 s: the restart dropped it.
        Frames(40);
        EXPECT_TRUE(rearmed->gameObject()->activeSelf()) << "rearm first " << rearmFirst;
        const int frames = FramesUntilIdle(rearmed->gameObject(), 100);
        // From frame 50 to frame 70 is 20 frames, plus one for rounding.
        EXPECT_GE(frames, 20);
        EXPECT_LE(frames, 21);
        ASSERT_EQ(pool->PoolList.size(), idleBefore + 2) << "both due in the same frame";
        engine::GameObject* first = rearmFirst ? rearmed->gameObject() : other->gameObject();
        engine::GameObject* second = rearmFirst ? other->gameObject() : rearmed->gameObject();
        EXPECT_EQ(pool->PoolList[idleBefore].Get(), first) << "rearm first " << rearmFirst;
        EXPECT_EQ(pool->PoolList[idleBefore + 1].Get(), second) << "rearm first " << rearmFirst;
        // Each returned exactly once.
        Frames(80);
        EXPECT_EQ(pool->PoolList.size(), idleBefore + 2);
    }
}

TEST_F(ObjectPoolTest, ForcedReturnRestoresPlacementAndCallsBothCallbacksOnce) {
    int makerCalls = 0;
    int ownerCalls = 0;
    int64_t seenSeq = -1;
    engine::Vector3 posAtCallback;
    engine::Vector3 scaleAtCallback;
    // Declared before Make because the callback captures it by reference; it is set by the time
    // the callback runs, on the return.
    ObjectPoolReturn* opr = nullptr;
    opr = Make(0.0f, [&](int64_t seq) {
        ++makerCalls;
        seenSeq = seq;
        posAtCallback = opr->transform()->position();
        scaleAtCallback = opr->transform()->localScale();
    });
    ASSERT_NE(opr, nullptr);
    EXPECT_TRUE(opr->transform()->position() == kTemplatePos) << "position = given zero + recorded";
    opr->SetPoolCallback([&](ObjectPoolReturn* returned) {
        ++ownerCalls;
        EXPECT_EQ(returned, opr);
    });
    // Set after the callback was given, so the callback must receive the number the object holds
    // at the time of its return.
    opr->SeqID = 42;
    // Moves and scales the object away from its template, so a missing restore would show in the
    // callback.
    opr->transform()->SetPosition(engine::Vector3(9.0f, 9.0f, 9.0f));
    opr->transform()->SetLocalScale(engine::Vector3(5.0f, 5.0f, 5.0f));

    opr->ForcedReturnPool();
    EXPECT_EQ(makerCalls, 1);
    EXPECT_EQ(ownerCalls, 1);
    EXPECT_EQ(seenSeq, 42);
    EXPECT_TRUE(posAtCallback == kTemplatePos) << "the recorded placement is restored before the callbacks";
    EXPECT_TRUE(scaleAtCallback == kTemplateScale);
    EXPECT_TRUE(opr->IsReturn);
    EXPECT_FALSE(opr->gameObject()->activeSelf());
    EXPECT_EQ(opr->transform()->parent(), Pools().FindPool("Spark")->transform());
    // Two scales follow one another: the template's (2, 2, 2) while the callbacks run, then (1, 1,
    // 1) once the object is under its pool.
    EXPECT_TRUE(opr->transform()->localScale() == engine::Vector3::one()) << "idle objects sit at unit scale";
    // The turn, unlike the scale, is kept in world terms, so the template's 90 degrees remain.
    EXPECT_NEAR(opr->transform()->eulerAngles().y, kTemplateEuler.y, 1e-3f);

    // Returning an idle object again changes nothing and calls nobody.
    ObjectPool* pool = Pools().FindPool("Spark");
    // A copy of the list, so that a change made by the second return would show in the comparison.
    const auto idleBefore = pool->PoolList;
    opr->ForcedReturnPool();
    EXPECT_EQ(makerCalls, 1);
    EXPECT_EQ(ownerCalls, 1);
    ASSERT_EQ(pool->PoolList.size(), idleBefore.size());
    EXPECT_EQ(pool->PoolList[0], idleBefore[0]);
    EXPECT_EQ(pool->IdleCount(), 1);
    EXPECT_EQ(pool->OutCount(), 0);

    // Handed out again, it takes the recorded placement once more.
    ObjectPoolReturn* again = Make();
    EXPECT_EQ(again, opr);
    // The idle unit scale must not replace the recorded one: the object goes out at (2, 2, 2)
    // again.
    EXPECT_TRUE(again->transform()->localScale() == kTemplateScale);
}

// The two ways to send objects back by name differ in their callbacks: returning the first one
// fires its callback, returning all fires none.
TEST_F(ObjectPoolTest, ForcedReturnLoops) {
    int calls = 0;
    auto count = [&](int64_t) { ++calls; };
    ObjectPoolReturn* first = Make(0.0f, count);
    ObjectPoolReturn* second = Make(0.0f, count);
    Make(0.0f, count);

    Pools().ForcedReturnFirstObj("Spark");
    EXPECT_EQ(calls, 1);
    EXPECT_FALSE(first->gameObject()->activeSelf()) << "the longest out goes first";
    EXPECT_TRUE(second->gameObject()->activeSelf());

    Pools().ForcedReturnAllObj("Spark");
    EXPECT_EQ(calls, 1) << "returning all fires no callback";
    EXPECT_EQ(Pools().GetOutObjectCount("Spark"), 0);
    // All three are idle: one from the first call, two from the second.
    EXPECT_EQ(Pools().GetObjectCount("Spark"), 3);

    // Objects destroyed while out do not stall the loops.
    ObjectPoolReturn* doomed = Make();
    Make();
    engine::DestroyImmediate(doomed->gameObject());
    Pools().ForcedReturnAllObj("Spark");
    // The destroyed object must leave the out count too; a loop that waits for the list to empty
    // would otherwise hang on it.
    EXPECT_EQ(Pools().GetOutObjectCount("Spark"), 0);
    // A name without a pool is accepted and does nothing.
    Pools().ForcedReturnFirstObj("Nothing");
}

TEST_F(ObjectPoolTest, EndOfBattleReturnCallsBackAndSkipsDestroyed) {
    int calls = 0;
    std::vector<ObjectPoolReturn*> out;
    for (int i = 0; i < 3; ++i) {
        out.push_back(Make(0.0f, [&](int64_t) { ++calls; }));
        // Joining this list is a separate step; handing an object out does not put it there.
        Pools().AddEndReturnObj(out.back());
    }
    // The middle one goes, so the loop has to pass over a dead entry and still reach the one after
    // it.
    engine::DestroyImmediate(out[1]->gameObject());
    Pools().EndForcedReturn();
    // Two live objects out of three. Unlike ForcedReturnAllObj, this return does fire the
    // callbacks.
    EXPECT_EQ(calls, 2);
    EXPECT_TRUE(Pools().endForcedReturnList.empty());
    EXPECT_FALSE(out[0]->gameObject()->activeSelf());
    EXPECT_FALSE(out[2]->gameObject()->activeSelf());

    // A return by other means also leaves the list.
    ObjectPoolReturn* early = Make();
    Pools().AddEndReturnObj(early);
    early->ForcedReturnPool();
    // Left in the list, the object could be sent back at the end of the battle while in use by
    // someone else.
    EXPECT_TRUE(Pools().endForcedReturnList.empty());
}

// An owner's callbacks must not outlive it.
class PoolOwner : public engine::Component {
  public:
    int calls = 0;
};

TEST_F(ObjectPoolTest, DestroyedOwnersAreNeverCalledBack) {
    engine::GameObject* host = engine::GameObject::Create("Owner");
    PoolOwner* owner = host->AddComponent<PoolOwner>();
    // Shows that the owner is really gone, which the raw pointer could not tell.
    engine::Ref<PoolOwner> ownerRef(owner);
    bool called = false;
    // The two kinds of callback are tied to their owner in different places: this one through
    // MakeObject, the next through SetPoolCallback.
    ObjectPoolReturn* viaMaker = Make(
        0.0f, [&](int64_t) { called = true; }, owner);
    ObjectPoolReturn* viaOwner = Make();
    viaOwner->SetPoolCallback([&](ObjectPoolReturn*) { called = true; }, owner);
    engine::DestroyImmediate(host);
    ASSERT_FALSE(ownerRef);
    // Both objects outlive their owner and are returned afterwards, when calling back would reach
    // a destroyed component.
    viaMaker->ForcedReturnPool();
    viaOwner->ForcedReturnPool();
    EXPECT_FALSE(called);

    // An owner that clears its callbacks as it goes leaves none behind on objects still out.
    engine::GameObject* host2 = engine::GameObject::Create("Owner2");
    PoolOwner* owner2 = host2->AddComponent<PoolOwner>();
    ObjectPoolReturn* kept = Make();
    kept->SetPoolCallback([](ObjectPoolReturn*) {}, owner2);
    // owner2 is still alive here, so the callback is gone because it was cleared, not because its
    // owner died.
    Pools().ClearCallbacksOf(owner2);
    EXPECT_FALSE(static_cast<bool>(kept->ObjectReturnCB_Pool));
}

TEST_F(ObjectPoolTest, CallbackThatDestroysTheObjectEndsTheReturnSafely) {
    ObjectPoolReturn* opr = Make();
    int ownerCalls = 0;
    // Replaces the callback given at creation. It captures the pointer by value and destroys the
    // object in the middle of its own return.
    opr->InitROP(0.0f, [opr](int64_t) { engine::DestroyImmediate(opr->gameObject()); });
    opr->SetPoolCallback([&](ObjectPoolReturn*) { ++ownerCalls; });
    // The object is gone when this call ends, so the checks below go through the pool and do not
    // use opr.
    opr->ForcedReturnPool();
    // The maker's callback runs before the owner's. Once it has destroyed the object, the return
    // stops and the owner's callback is skipped.
    EXPECT_EQ(ownerCalls, 0);
    Frame();
    // The destroyed object must not have been added to the idle list.
    EXPECT_EQ(Pools().GetObjectCount("Spark"), 0);
    EXPECT_NE(Make(), nullptr) << "the pool still makes objects after losing one";
}

TEST_F(ObjectPoolTest, MakeObjectPlacements) {
    engine::GameObject* parent = engine::GameObject::Create("Parent");
    // Far from the origin, so that local and world positions cannot be confused.
    parent->transform()->SetPosition(engine::Vector3(100.0f, 0.0f, 0.0f));

    // Zero position: the recorded local placement under the parent.
    ObjectPoolReturn* local = GM().MakeObject("Spark", parent->transform(), engine::Vector3::zero(),
                                              engine::Quaternion::identity(), engine::Space::Self);
    ASSERT_NE(local, nullptr);
    EXPECT_EQ(local->transform()->parent(), parent->transform());
    EXPECT_TRUE(local->transform()->localPosition() == kTemplatePos);
    EXPECT_TRUE(local->transform()->localScale() == kTemplateScale);

    // Any other position is a world position; world space detaches it.
    const engine::Vector3 where(5.0f, 0.0f, 5.0f);
    ObjectPoolReturn* world = GM().MakeObject("Spark", parent->transform(), where,
                                              engine::Quaternion::identity(), engine::Space::World);
    // Detached even though a parent was passed in.
    EXPECT_EQ(world->transform()->parent(), nullptr);
    EXPECT_TRUE(world->transform()->position() == where);

    ObjectPoolReturn* self = GM().MakeObject("Spark", parent->transform(), engine::Space::Self);
    // Without a position the recorded one applies under the parent: (100, 0, 0) plus (1, 2, 3)
    // gives (101, 2, 3).
    EXPECT_TRUE(self->transform()->position() == engine::Vector3(101.0f, 2.0f, 3.0f));
}

TEST_F(ObjectPoolTest, MissingTemplatesAndNamesYieldNoObject) {
    // Must exist before the requests, because it collects what is logged during its lifetime.
    engine::LogCapture log;
    EXPECT_EQ(GM().MakeObject("NoSuchEffect", engine::Vector3::zero()), nullptr);
    // One failed request leaves a message at each level it passes on its way back, and all four
    // are expected from this single call.
    EXPECT_TRUE(log.Contains("objName : NoSuchEffect Not Find Effect"));
    EXPECT_TRUE(log.Contains("notFind Resource NoSuchEffect"));
    EXPECT_TRUE(log.Contains("NoSuchEffect null"));
    EXPECT_TRUE(log.Contains("GetObject<T> Error NoSuchEffect"));

    EXPECT_EQ(Pools().GetObject("", false, LoadType::Effect, true), nullptr);
    EXPECT_TRUE(log.Contains(" string.Empty"));
    // A name refused at the start must not leave an entry in the pool map.
    EXPECT_EQ(Pools().DicObjecPool.count(ObjectPoolManager::PoolKey("")), 0u);
    EXPECT_EQ(GM().GetObjectCount("NoSuchEffect"), 0);
}

TEST_F(ObjectPoolTest, SceneChangeMakesANewManagerAndReloadsEffects) {
    // A scene that builds nothing, so whatever exists after the change was made by the code under
    // test.
    engine::SceneManager::RegisterScene("PoolTestScene", [] {});
    ObjectPoolReturn* before = Make();
    ASSERT_NE(before, nullptr);
    // A Ref, because the scene change destroys the manager and the test then asks whether it is
    // gone.
    engine::Ref<ObjectPoolManager> oldManager(&Pools());
    // The template is kept here after the first request.
    EXPECT_EQ(GM().GlobalEffectResource.count("Spark"), 1u);

    engine::SceneManager::LoadSceneAsync("PoolTestScene");
    // Loading runs over several frames, so the change is not complete when LoadSceneAsync returns.
    Frames(10);
    EXPECT_FALSE(oldManager);
    // No manager exists until the next request for an object makes one.
    EXPECT_FALSE(ObjectPoolManager::IsInitialize());
    EXPECT_EQ(GM().GetObjectCount("Spark"), 0);

    ObjectPoolReturn* after = Make();
    ASSERT_NE(after, nullptr);
    EXPECT_TRUE(ObjectPoolManager::IsInitialize());
    EXPECT_EQ(GM().GlobalEffectResource.count("Spark"), 1u) << "loaded again for the new scene";
    // Takes the test's scene name out of the registry again.
    engine::SceneManager::UnregisterScene("PoolTestScene");
}

// Holds FindPool against the manager's own map, so that whatever the lookup remembers must agree
// with the map after names change, pools die and new ones are made.
TEST_F(ObjectPoolTest, FindPoolFollowsThePoolsOfEachName) {
    // More names than the manager keeps at hand, asked in turns: each finds its own pool every time.
    std::vector<std::string> names;
    for (int i = 0; i < 12; ++i) names.push_back("Pooled" + std::to_string(i));
    // A count of 0 creates the pool and no objects.
    for (const std::string& n : names) Pools().PreLoad(n, false, 0, LoadType::Effect);
    // Reads the map directly, giving the expected answer without going through FindPool. A
    // destroyed pool gives null, since its Ref is empty.
    const auto registered = [&](const std::string& n) {
        auto it = Pools().DicObjecPool.find(ObjectPoolManager::PoolKey(n));
        return it == Pools().DicObjecPool.end() ? nullptr : it->second.Get();
    };
    // Going through all twelve names before repeating one means a small memory of recent names has
    // lost a name by the time it comes round again.
    for (int round = 0; round < 3; ++round)
        for (const std::string& n : names) {
            ObjectPool* pool = Pools().FindPool(n);
            ASSERT_NE(pool, nullptr) << n;
            EXPECT_EQ(pool, registered(n)) << n << " round " << round;
            EXPECT_EQ(pool->objName, n);
        }

    // One string asked again after its text changed finds the pool of its new text.
    std::string asked = names[0];
    EXPECT_EQ(Pools().FindPool(asked), registered(names[0]));
    // The same string object now holds other text, so a lookup that went by its address would
    // return the old pool. Pooled1 is also the beginning of Pooled10 and Pooled11.
    asked = names[1];
    EXPECT_EQ(Pools().FindPool(asked), registered(names[1]));
    asked = "Pooled";
    EXPECT_EQ(Pools().FindPool(asked), nullptr) << "a prefix of a pool's name is not its name";

    // A destroyed pool is not found any more; the one made next under its name is.
    ObjectPool* old = Pools().FindPool(names[3]);
    engine::DestroyImmediate(old->gameObject());
    // A remembered pointer to the destroyed pool must not be handed out.
    EXPECT_EQ(Pools().FindPool(names[3]), nullptr);
    EXPECT_EQ(GM().GetObjectCount(names[3]), 0);
    Pools().PreLoad(names[3], false, 0, LoadType::Effect);
    ObjectPool* fresh = Pools().FindPool(names[3]);
    ASSERT_NE(fresh, nullptr);
    EXPECT_EQ(fresh, registered(names[3]));
    // The new pool may lie at the address of the old one, so its own state is checked instead of
    // comparing pointers.
    EXPECT_FALSE(fresh->IsDestroyed());

    // A name asked for before its pool exists is found once the pool is made.
    EXPECT_EQ(Pools().FindPool("Spark"), nullptr);
    ObjectPoolReturn* spark = Make();
    ASSERT_NE(spark, nullptr);
    EXPECT_EQ(Pools().FindPool("Spark"), registered("Spark"));
    EXPECT_EQ(Pools().GetOutObjectCount("Spark"), 1);
}

// Compares a returned object with a twin that is moved under the same pool by the engine's own
// world-preserving move.
TEST_F(ObjectPoolTest, ReturnKeepsTheWorldTurnAsAMoveKeepingTheWorldPlacement) {
    // The returning object's local turn under its pool is exactly what a move that keeps the world
    // placement gives, whatever the manager's turn and the object's (signed zeros included).
    struct Case {
        engine::Quaternion manager;
        engine::Quaternion object;
    };
    // A turn about all three axes, so converting between world and local turns has real work to
    // do.
    const engine::Quaternion turned = engine::Quaternion::Euler(10.0f, 20.0f, 30.0f);
    const Case cases[] = {
        {engine::Quaternion::identity(), engine::Quaternion::identity()},
        {engine::Quaternion::identity(), engine::Quaternion(-0.0f, 0.0f, -0.0f, 1.0f)},
        {engine::Quaternion(0.0f, -0.0f, 0.0f, 1.0f), engine::Quaternion(0.0f, 0.0f, -0.0f, -1.0f)},
        {turned, engine::Quaternion::Euler(0.0f, 90.0f, 0.0f)},
        {turned, engine::Quaternion(-0.0f, -0.0f, -0.0f, 1.0f)},
        // A turn met before, under another manager turn: nothing remembered from the earlier one holds.
        {engine::Quaternion::identity(), engine::Quaternion::Euler(0.0f, 90.0f, 0.0f)},
        {turned, engine::Quaternion::Euler(0.0f, 90.0f, 0.0f)},
    };
    for (const Case& c : cases) {
        // The pool hangs under the manager, so this changes the world turn of the pool as well.
        Pools().transform()->SetLocalRotation(c.manager);
        ObjectPoolReturn* opr = Make();
        ASSERT_NE(opr, nullptr);
        engine::Transform* pool = Pools().FindPool("Spark")->transform();
        opr->transform()->SetRotation(c.object);
        opr->transform()->SetPosition(engine::Vector3(3.0f, -0.0f, 4.0f));
        // The twin keeps its own scale, so the expected turn must come out the same whatever scale
        // the object had.
        opr->transform()->SetLocalScale(engine::Vector3(2.0f, 0.0f, 5.0f));
        engine::GameObject* twin = engine::GameObject::Create("Twin");
        twin->SetActive(false);
        twin->transform()->SetRotation(c.object);
        twin->transform()->SetPosition(engine::Vector3(3.0f, -0.0f, 4.0f));
        // Keeps the world placement, so the twin's local turn becomes the reference value.
        twin->transform()->SetParent(pool, true);

        // Calls the pool directly. ForcedReturnPool would first put the recorded placement back
        // and so replace the turn set above.
        Pools().ReturnObject(opr);
        EXPECT_EQ(opr->transform()->parent(), pool);
        // Compares bits because == treats 0.0 and -0.0 as equal and would miss a changed sign.
        EXPECT_TRUE(engine::SameBits(opr->transform()->localRotation(), twin->transform()->localRotation()));
        EXPECT_TRUE(opr->transform()->localPosition() == engine::Vector3::zero());
        EXPECT_TRUE(opr->transform()->localScale() == engine::Vector3::one());

        // Returned again while idle it is not moved, so its turn stays as it is.
        const engine::Quaternion idleTurn = opr->transform()->localRotation();
        Pools().ReturnObject(opr);
        EXPECT_TRUE(engine::SameBits(opr->transform()->localRotation(), idleTurn));
        EXPECT_EQ(Pools().FindPool("Spark")->IdleCount(), 1);
        // The twin hangs under the pool's root and must not still be there for the next case.
        engine::DestroyImmediate(twin);
    }
}

// Objects handed out and sent back in many orders (in the order they went out, the reverse, at
// random, some twice): both lists keep exactly the order of a plain model of them.
TEST_F(ObjectPoolTest, ListsFollowAModelThroughEveryOrderOfReturns) {
    using List = std::vector<engine::GameObject*>;
    // The model: idle is ordered by time of return, out by time of handing out, oldest first in
    // both.
    List idle, out;
    const auto listed = [](const ObjectPool::RefList& list) {
        List objects;
        for (const auto& r : list) objects.push_back(r.Get());
        return objects;
    };
    const auto drop = [](List& list, engine::GameObject* go) {
        list.erase(std::remove(list.begin(), list.end(), go), list.end());
    };
    // A fixed start value makes the sequence the same on every run, so a failing step number can
    // be reproduced.
    uint32_t seed = 777;
    const auto next = [&](uint32_t n) {
        // The unsigned arithmetic wraps around by design. The low bits of such a generator repeat
        // quickly, so they are shifted out before the remainder is taken; n must not be 0.
        seed = seed * 1664525u + 1013904223u;
        return (seed >> 8) % n;
    };
    for (int step = 0; step < 900; ++step) {
        // Steps 0 to 149 return in order, 150 to 299 in reverse, 300 to 449 at random, and then
        // the cycle runs once more.
        const int phase = (step / 150) % 3;  // in order, in reverse, at random
        // With nothing out an object has to be made, which also keeps next below from being called
        // with 0. Otherwise two draws in five make one and three return one.
        if (out.empty() || next(5) < 2) {
            ObjectPoolReturn* made = Make();
            ASSERT_NE(made, nullptr);
            // With no idle object a new one is created, whose address the model cannot predict, so
            // it is just recorded.
            if (!idle.empty()) {
                EXPECT_EQ(made->gameObject(), idle.front()) << "step " << step;
                idle.erase(idle.begin());
            }
            out.push_back(made->gameObject());
        } else {
            // The front is the longest out, the back the most recent.
            const size_t at = phase == 0   ? 0
                              : phase == 1 ? out.size() - 1
                                           : next(static_cast<uint32_t>(out.size()));
            engine::GameObject* go = out[at];
            Pools().ReturnObject(go->GetComponent<ObjectPoolReturn>());
            drop(out, go);
            // idle has at least one entry from here on, so the draw over its size below is valid.
            idle.push_back(go);
            // Now and then one idle object is sent back again: it keeps its place.
            if (next(4) == 0)
                Pools().ReturnObject(
                    idle[next(static_cast<uint32_t>(idle.size()))]->GetComponent<ObjectPoolReturn>());
        }
        ObjectPool* pool = Pools().FindPool("Spark");
        ASSERT_NE(pool, nullptr);
        // Both lists are compared after each step, and ASSERT stops at the first difference,
        // before later steps can blur where it began.
        ASSERT_EQ(listed(pool->PoolList), idle) << "step " << step;
        ASSERT_EQ(listed(pool->OutList), out) << "step " << step;
    }
}

}  // namespace
