/*
 * Clones small object trees with Instantiate and checks what the copy shares with its source and
 * what it gets anew. References into the copied tree must lead to the copied parts, references out
 * of it stay as they were, and the copy then wakes under the ordinary activation rules. The later
 * tests register templates and assets with Resources, which is state shared by the whole process,
 * so the fixture clears it after each test. Linker carries the references and counts its own Awake
 * calls, while NoCopy stands for a component whose fields cannot be copied.
 */
#include <gtest/gtest.h>

#include "testkit/engine/CoreTestUtil.h"
#include "engine/core/Engine.h"
#include "testkit/Harness.h"

using namespace engine;

namespace {

class CoreInstantiateTest : public testkit::EngineFixture {
  protected:
    // Resources go before the base teardown. A registered builder may capture locals of its test
    // by reference, as the one for "Effects/Spark" does with its counter, so no registration may
    // be left to run once the test has returned.
    void TearDown() override {
        Resources::Clear();
        EngineFixture::TearDown();
    }
};

// Holds references of every kind the game keeps: to its own subtree and to the outside.
class Linker : public Component {
  public:
    Ref<GameObject> inside;
    Ref<Transform> insideTransform;
    Ref<Linker> sibling;
    Ref<GameObject> outside;
    // Mixes entries from inside and outside the tree, so remapping has to decide entry by entry
    // and not for the list as a whole.
    std::vector<Ref<Component>> list;
    // A non-Ref reference, remapped through the hook.
    Component* target = nullptr;
    // An ordinary copied field, so a clone starts from its source's count and its own Awake adds
    // to that.
    int awakes = 0;

    void Awake() override { ++awakes; }
    // The raw pointer is copied by value like any other field. Without this hook the clone's
    // target would still be the source's component.
    void RemapRefs(const CloneMap& map) override { target = map.Remap(target); }
};

// The deleted copy constructor is the point of this type: Instantiate has to build a fresh
// instance. The default of 7 lets a test tell a fresh instance from a copied one.
class NoCopy : public Component {
  public:
    NoCopy() = default;
    NoCopy(const NoCopy&) = delete;
    int value = 7;
};

// The two Linkers point at each other, parent to child and back, so neither can be remapped
// correctly until both copies are known. Each reference is checked for the exact object it must
// reach, inside or outside the copy.
TEST_F(CoreInstantiateTest, ReferencesInsideTheCopyAreRemappedAndOutsideOnesKept) {
    GameObject* outside = GameObject::Create("Outside");
    GameObject* root = GameObject::Create("Root");
    GameObject* child = GameObject::Create("Child", root->transform());
    auto* a = root->AddComponent<Linker>();
    auto* b = child->AddComponent<Linker>();
    a->inside = child;
    a->insideTransform = child->transform();
    a->sibling = b;
    a->outside = outside;
    a->list = {Ref<Component>(b), Ref<Component>(outside->transform())};
    a->target = b;
    b->sibling = a;

    GameObject* copy = Instantiate(root);
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->name, "Root(Clone)");
    // The lookup by plain "Child" also shows that the "(Clone)" suffix goes on the root of the
    // copy and not on its children.
    GameObject* copyChild = copy->transform()->Find("Child")->gameObject();
    auto* ca = copy->GetComponent<Linker>();
    auto* cb = copyChild->GetComponent<Linker>();
    ASSERT_TRUE(ca && cb);
    EXPECT_EQ(ca->inside.Get(), copyChild);
    EXPECT_EQ(ca->insideTransform.Get(), copyChild->transform());
    EXPECT_EQ(ca->sibling.Get(), cb);
    EXPECT_EQ(cb->sibling.Get(), ca);
    EXPECT_EQ(ca->outside.Get(), outside);
    ASSERT_EQ(ca->list.size(), 2u);
    EXPECT_EQ(ca->list[0].Get(), cb);
    EXPECT_EQ(ca->list[1].Get(), outside->transform());
    EXPECT_EQ(ca->target, cb);
    EXPECT_EQ(a->sibling.Get(), b) << "the source is untouched";
    // The source woke once when its component was added, so its count is 1. The clone receives
    // that 1 and its own Awake makes it 2.
    EXPECT_EQ(ca->awakes, a->awakes + 1) << "a clone wakes like a new object (fields copied first)";
}

// The source is given values that differ from the defaults, so a field that was skipped shows up
// as a mismatch. The NoCopy value is set to 9 for the same reason: the copy must read 7, not 9.
TEST_F(CoreInstantiateTest, CopyKeepsActiveFlagsPlacementAndComponentState) {
    GameObject* src = GameObject::Create("Src");
    src->tag = "Enemy";
    src->layer = LayerMask::UI;
    src->transform()->SetLocalPosition({1, 2, 3});
    GameObject* hidden = GameObject::Create("Hidden", src->transform());
    hidden->SetActive(false);
    auto* nc = src->AddComponent<NoCopy>();
    nc->value = 9;
    auto* r = src->AddComponent<coretest::Recorder>();
    r->SetEnabled(false);
    GameObject* parent = GameObject::Create("Parent");
    parent->transform()->SetPosition({10, 0, 0});

    // Starts right before the first clone, so the single warning counted belongs to that call. The
    // second clone further down happens after the count has been read.
    LogCapture capture;
    GameObject* copy = Instantiate(src, parent->transform());
    EXPECT_EQ(capture.Count(LogLevel::Warning), 1) << "the uncopyable component is reported";
    EXPECT_EQ(copy->tag, "Enemy");
    EXPECT_EQ(copy->layer, LayerMask::UI);
    EXPECT_EQ(copy->transform()->localPosition(), Vector3(1, 2, 3)) << "local placement kept under a parent";
    // The parent sits at x = 10 and the local offset is (1, 2, 3), which gives (11, 2, 3) in world
    // space.
    EXPECT_EQ(copy->transform()->position(), Vector3(11, 2, 3));
    EXPECT_FALSE(copy->transform()->Find("Hidden")->gameObject()->activeSelf());
    EXPECT_FALSE(copy->GetComponent<coretest::Recorder>()->enabled());
    EXPECT_EQ(copy->GetComponent<NoCopy>()->value, 7)
        << "a component that cannot copy starts from its defaults";

    // With a position and rotation passed in, the source's local placement of (1, 2, 3) is
    // replaced, and the copy becomes a root.
    GameObject* free = Instantiate(src, Vector3(5, 0, 0), Quaternion::Euler(0, 90, 0));
    EXPECT_EQ(free->transform()->parent(), nullptr);
    EXPECT_EQ(free->transform()->position(), Vector3(5, 0, 0));
    // The angle is derived from a quaternion in floats, so it is compared with a tolerance and not
    // for equality.
    EXPECT_NEAR(free->transform()->eulerAngles().y, 90.0f, 1e-3f);
}

// The source is switched off before its Linker is added, so it has never woken and the copied
// count is 0. The clone's count therefore shows its own wakes alone: 0 while inactive, 1 after
// activation.
TEST_F(CoreInstantiateTest, InactiveSourceGivesAnInactiveCopyThatWakesLater) {
    GameObject* src = GameObject::Create("Src");
    src->SetActive(false);
    auto* l = src->AddComponent<Linker>();
    GameObject* copy = Instantiate(src);
    auto* cl = copy->GetComponent<Linker>();
    EXPECT_FALSE(copy->activeSelf());
    EXPECT_EQ(cl->awakes, 0);
    copy->SetActive(true);
    EXPECT_EQ(cl->awakes, 1);
    EXPECT_EQ(l->awakes, 0);
}

// NoCopy is added first so that the Linker is not the first added component. A clone that picked
// its result by anything but the matching component would return the wrong one. The name check
// shows that the whole object was copied, not just the component.
TEST_F(CoreInstantiateTest, ComponentSourceReturnsTheMatchingComponentOfTheCopy) {
    GameObject* src = GameObject::Create("Src");
    src->AddComponent<NoCopy>();
    auto* l = src->AddComponent<Linker>();
    Linker* copy = Instantiate(l);
    ASSERT_NE(copy, nullptr);
    EXPECT_NE(copy, l);
    EXPECT_EQ(copy->gameObject()->name, "Src(Clone)");
}

TEST_F(CoreInstantiateTest, TemplatesNeverWakeAndCopiesDo) {
    int builds = 0;
    Resources::RegisterTemplate("Effects/Spark", [&builds] {
        ++builds;
        GameObject* root = GameObject::Create("Spark");
        GameObject::Create("Glow", root->transform());
        // This reference is set on the template itself, so every instance has to have it remapped
        // to its own "Glow" child.
        root->AddComponent<Linker>()->inside = root->transform()->GetChild(0)->gameObject();
        return root;
    });
    GameObject* tpl = Resources::Load<GameObject>("Effects/Spark");
    ASSERT_NE(tpl, nullptr);
    EXPECT_FALSE(tpl->ActiveInHierarchy());
    // Adding a component to an ordinary active object wakes it at once. Here the builder switches
    // nothing off, so the loading of templates has to keep the tree asleep.
    EXPECT_EQ(tpl->GetComponent<Linker>()->awakes, 0);
    EXPECT_EQ(FindFirstObjectByType<Linker>(), nullptr) << "templates are not in any scene";
    // The second load returns the same object without running the builder again, which the counter
    // confirms.
    EXPECT_EQ(Resources::Load<GameObject>("Effects/Spark"), tpl);
    EXPECT_EQ(builds, 1);

    GameObject* a = Instantiate(tpl);
    EXPECT_TRUE(a->ActiveInHierarchy());
    EXPECT_EQ(a->transform()->parent(), nullptr);
    EXPECT_EQ(a->GetComponent<Linker>()->awakes, 1);
    EXPECT_EQ(a->GetComponent<Linker>()->inside.Get(), a->transform()->GetChild(0)->gameObject());
    EXPECT_EQ(FindFirstObjectByType<Linker>(), a->GetComponent<Linker>());
}

// The names are registered out of order, next to a folder with a similar name and an asset of
// another type, to test the filter and the sorting of LoadAll together.
TEST_F(CoreInstantiateTest, ResourcesMissReturnsNoneAndLoadAllIsInPathOrder) {
    Resources::Register("Sound/b", AudioClip{"b", 2.0f});
    Resources::Register("Sound/a", AudioClip{"a", 1.5f});
    Resources::Register("Sound/Sub/c", AudioClip{"c", 3.0f});
    Resources::Register("Soundtrack/x", AudioClip{"x", 9.0f});
    Resources::Register("Sound/text", TextAsset{"text", "hello"});
    EXPECT_EQ(Resources::Load<AudioClip>("Sound/none"), nullptr);
    EXPECT_EQ(Resources::Load<AudioClip>("Sound/text"), nullptr) << "another type is a miss";
    EXPECT_EQ(Resources::Load<GameObject>("Sound/a"), nullptr);
    ASSERT_NE(Resources::Load<AudioClip>("Sound/a"), nullptr);
    EXPECT_EQ(Resources::Load<AudioClip>("Sound/a")->length, 1.5f);
    std::vector<std::string> names;
    for (AudioClip* c : Resources::LoadAll<AudioClip>("Sound")) names.push_back(c->name);
    // Full paths are compared byte by byte, and 'S' sorts before 'a', so "Sound/Sub/c" comes
    // first. "Soundtrack/x" merely shares the leading letters and is not in the folder, and
    // "Sound/text" is dropped for its type.
    EXPECT_EQ(names, (std::vector<std::string>{"c", "a", "b"}));
    EXPECT_EQ(Resources::List("Soundtrack"), (std::vector<std::string>{"Soundtrack/x"}));
}

}  // namespace
