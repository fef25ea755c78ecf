/*
 * Checks the maths behind object placement and then the objects built on it: transforms, sibling
 * order, component queries, cameras, materials and particles. Most placement results are compared
 * within a tolerance, while the Euler shortcut is compared bit for bit. Tests that need live
 * objects use the engine fixture; the pure maths tests run without it. Where state is settled by a
 * frame, as with the main camera, the test steps one before reading.
 */
#include <gtest/gtest.h>

#include <array>
#include <bit>
#include <cstdint>
#include <string>

#include "engine/core/Engine.h"
#include "testkit/Harness.h"

using namespace engine;

namespace {

class CoreTransformTest : public testkit::EngineFixture {};

// Compares each component on its own, so one call can report up to three failures. They are
// reported at the lines in here, not at the caller's.
void ExpectNear(Vector3 a, Vector3 b, float eps = 1e-4f) {
    EXPECT_NEAR(a.x, b.x, eps);
    EXPECT_NEAR(a.y, b.y, eps);
    EXPECT_NEAR(a.z, b.z, eps);
}

// Angles in degrees: what goes into Euler, and what eulerAngles should give back.
struct EulerCase {
    Vector3 in;
    Vector3 out;
};

class EulerTest : public ::testing::TestWithParam<EulerCase> {};

// Reading back folds angles into a half-open range, so 0 is allowed and 360 is not: -5 comes back
// as 355 and 450 as 90. The smallest case, -0.0001, has to read as just under 360, since both 360
// and 0 would fail.
TEST_P(EulerTest, EulerAnglesReadBackInZeroTo360) {
    Vector3 e = Quaternion::Euler(GetParam().in).eulerAngles();
    ExpectNear(e, GetParam().out, 2e-3f);
    for (float v : {e.x, e.y, e.z}) {
        EXPECT_GE(v, 0.0f);
        EXPECT_LT(v, 360.0f);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Angles, EulerTest,
    ::testing::Values(EulerCase{{0, 0, 0}, {0, 0, 0}}, EulerCase{{0, -5, 0}, {0, 355, 0}},
                      EulerCase{{0, 90, 0}, {0, 90, 0}}, EulerCase{{0, 450, 0}, {0, 90, 0}},
                      EulerCase{{30, 45, 60}, {30, 45, 60}}, EulerCase{{-30, 200, -10}, {330, 200, 350}},
                      EulerCase{{0, -0.0001f, 0}, {0, 359.9999f, 0}}));

// Euler is the product of three axis turns; the turns of zero it skips must leave every bit as the
// full product gives it (signed zeros included), as saved and replayed rotations compare bit for bit.
TEST(CoreMathTest, EulerEqualsTheProductOfItsAxisTurnsToTheBit) {
    // Float equality would treat 0 and -0 as the same and NaN as different from itself; comparing
    // the raw bits avoids both.
    const auto bits = [](Quaternion q) {
        return std::array<uint32_t, 4>{std::bit_cast<uint32_t>(q.x), std::bit_cast<uint32_t>(q.y),
                                       std::bit_cast<uint32_t>(q.z), std::bit_cast<uint32_t>(q.w)};
    };
    // Covers no turn at all, turns about a single axis, a negative zero on each axis, and
    // mixtures, so that each zero turn that may be skipped is tried.
    const Vector3 cases[] = {{0, 0, 0},       {0, 37.5f, 0}, {0, -90, 0},   {12, 0, 0},
                             {0, 0, -45},     {-0.0f, 0, 0}, {0, -0.0f, 0}, {0, 0, -0.0f},
                             {-0.0f, 180, 0}, {30, 45, 60},  {0, 360, 0},   {90, 0, 0}};
    for (const Vector3& e : cases) {
        // The order matters: applied to a vector, the product turns about z first, then x, then y.
        const Quaternion full = Quaternion::AngleAxis(e.y, Vector3::up()) *
                                Quaternion::AngleAxis(e.x, Vector3::right()) *
                                Quaternion::AngleAxis(e.z, Vector3::forward());
        EXPECT_EQ(bits(Quaternion::Euler(e)), bits(full)) << e.x << ", " << e.y << ", " << e.z;
    }
}

TEST(CoreMathTest, AxesAreLeftHandedAndPositiveYawTurnsClockwiseFromAbove) {
    ExpectNear(Vector3::Cross(Vector3::up(), Vector3::forward()), Vector3::right());
    ExpectNear(Quaternion::Euler(0, 90, 0) * Vector3::forward(), Vector3::right());
    ExpectNear(Quaternion::Euler(0, -90, 0) * Vector3::forward(), Vector3::left());
    // A negative pitch raises the forward axis.
    ExpectNear(Quaternion::Euler(-90, 0, 0) * Vector3::forward(), Vector3::up());
    Quaternion look = Quaternion::LookRotation(Vector3(1, 0, 1));
    EXPECT_NEAR(look.eulerAngles().y, 45.0f, 1e-3f);
    // Looking along up is the degenerate case, as the cross product of up and forward is then zero
    // and gives no right axis.
    ExpectNear(Quaternion::LookRotation(Vector3::up()) * Vector3::forward(), Vector3::up());
    ExpectNear(Quaternion::FromToRotation(Vector3::up(), Vector3::right()) * Vector3::up(), Vector3::right());
    Quaternion half = Quaternion::Slerp(Quaternion::identity(), Quaternion::Euler(0, 90, 0), 0.5f);
    EXPECT_NEAR(half.eulerAngles().y, 45.0f, 1e-3f);
    // The angle between two rotations is the shorter way round, so a yaw of 270 is 90 away from
    // identity.
    EXPECT_NEAR(Quaternion::Angle(Quaternion::identity(), Quaternion::Euler(0, 270, 0)), 90.0f, 1e-3f);
    EXPECT_EQ(Mathf::Clamp01(1.5f), 1.0f);
    EXPECT_TRUE(Mathf::Approximately(0.1f + 0.2f, 0.3f));
    EXPECT_EQ(Vector3::MoveTowards({0, 0, 0}, {10, 0, 0}, 3.0f), Vector3(3, 0, 0));
    // A step longer than the distance left stops at the target: 3 towards a point 1 away gives 1,
    // without overshooting.
    EXPECT_EQ(Vector3::MoveTowards({0, 0, 0}, {1, 0, 0}, 3.0f), Vector3(1, 0, 0));
}

TEST_F(CoreTransformTest, WorldAndLocalPlacementThroughParents) {
    GameObject* p = GameObject::Create("P");
    p->transform()->SetPosition({10, 0, 0});
    p->transform()->SetRotation(Quaternion::Euler(0, 90, 0));
    p->transform()->SetLocalScale({2, 2, 2});
    GameObject* c = GameObject::Create("C", p->transform());
    c->transform()->SetLocalPosition({0, 0, 1});
    // Scale comes first, then rotation, then translation: (0, 0, 1) grows to (0, 0, 2), the yaw of
    // 90 turns it to (2, 0, 0), and the parent's position brings it to (12, 0, 0).
    ExpectNear(c->transform()->position(), {12, 0, 0});
    ExpectNear(c->transform()->forward(), Vector3::right());
    ExpectNear(c->transform()->lossyScale(), {2, 2, 2});
    Vector3 w(3, 4, 5);
    ExpectNear(p->transform()->TransformPoint(p->transform()->InverseTransformPoint(w)), w);

    // Keeping the world placement moves what the parent supplied into the local values, so the
    // local scale turns from 1 into 2.
    c->transform()->SetParent(nullptr, true);
    ExpectNear(c->transform()->position(), {12, 0, 0});
    ExpectNear(c->transform()->localScale(), {2, 2, 2});
    // With false the local numbers stay and the world placement jumps: local (12, 0, 0) under this
    // parent lies at about (10, 0, -24).
    c->transform()->SetParent(p->transform(), false);
    ExpectNear(c->transform()->localPosition(), {12, 0, 0});  // local values kept

    // Sets a world position under a scaled and turned parent, so that LookAt starts from the
    // origin and its target lies straight back.
    c->transform()->SetPosition({0, 0, 0});
    c->transform()->LookAt(Vector3(0, 0, -5));
    ExpectNear(c->transform()->forward(), Vector3::back());
    c->transform()->SetUp(Vector3::right());
    ExpectNear(c->transform()->up(), Vector3::right());
}

// The index is the place the child has after the move, counted with the child already taken out of
// its old place. Moving b to 3 leaves "acde", and inserting it at 3 gives "acdbe". Indices outside
// the range are clamped, so -7 means first and 1 << 30 means last. Moves to the present place
// change nothing.
TEST_F(CoreTransformTest, SiblingIndexMovesOneChildAndKeepsTheOthersInOrder) {
    const struct {
        char who;
        int index;
        const char* order;
    } cases[] = {
        {'a', 4, "bcdea"},  {'e', 0, "eabcd"},       {'b', 3, "acdbe"}, {'d', 1, "adbce"}, {'c', 2, "abcde"},
        {'a', -7, "abcde"}, {'b', 1 << 30, "acdeb"}, {'e', 4, "abcde"}, {'c', 0, "cabde"},
    };
    for (const auto& c : cases) {
        GameObject* p = GameObject::Create("P");
        for (char name : std::string("abcde")) GameObject::Create(std::string(1, name), p->transform());
        p->transform()->Find(std::string(1, c.who))->SetSiblingIndex(c.index);
        std::string order;
        for (Transform* child : p->transform()->children()) order += child->gameObject()->name;
        EXPECT_EQ(order, c.order) << c.who << " to " << c.index;
        // The index read back must agree with the child's place in the expected string, so the
        // stored index and the list of children cannot drift apart.
        EXPECT_EQ(p->transform()->Find(std::string(1, c.who))->GetSiblingIndex(),
                  static_cast<int>(std::string(c.order).find(c.who)));
    }
}

TEST_F(CoreTransformTest, SiblingOrderFindAndCycles) {
    GameObject* p = GameObject::Create("P");
    GameObject* a = GameObject::Create("A", p->transform());
    GameObject* b = GameObject::Create("B", p->transform());
    GameObject* c = GameObject::Create("C", p->transform());
    // The order becomes C, A, B, which puts A at index 1. Making A last then gives C, B, A, and
    // the index 99 further down is clamped and gives C, A, B.
    c->transform()->SetSiblingIndex(0);
    EXPECT_EQ(p->transform()->GetChild(0), c->transform());
    EXPECT_EQ(a->transform()->GetSiblingIndex(), 1);
    a->transform()->SetAsLastSibling();
    EXPECT_EQ(p->transform()->GetChild(2), a->transform());
    b->transform()->SetSiblingIndex(99);
    EXPECT_EQ(b->transform()->GetSiblingIndex(), 2);
    GameObject* deep = GameObject::Create("Deep", b->transform());
    EXPECT_EQ(p->transform()->Find("B/Deep"), deep->transform());
    EXPECT_EQ(p->transform()->Find("B/None"), nullptr);

    LogCapture capture;
    // Deep sits below B, which sits below P, so this would make P its own ancestor. The call is
    // refused with one logged error and P stays a root.
    p->transform()->SetParent(deep->transform());
    EXPECT_EQ(p->transform()->parent(), nullptr) << "no cycles";
    EXPECT_EQ(capture.Count(LogLevel::Error), 1);
}

TEST_F(CoreTransformTest, ComponentQueriesAndInactiveObjects) {
    class Marker : public Component {};
    GameObject* root = GameObject::Create("Root");
    GameObject* off = GameObject::Create("Off", root->transform());
    GameObject* on = GameObject::Create("On", root->transform());
    GameObject* under = GameObject::Create("Under", off->transform());
    auto* mOff = off->AddComponent<Marker>();
    auto* mOn = on->AddComponent<Marker>();
    auto* mUnder = under->AddComponent<Marker>();
    // Takes Under out of the active queries as well, although its own flag is untouched, because
    // its parent is inactive.
    off->SetActive(false);

    EXPECT_EQ(root->GetComponentInChildren<Marker>(), mOn);
    EXPECT_EQ(root->GetComponentInChildren<Marker>(true), mOff);
    EXPECT_EQ(root->GetComponentsInChildren<Marker>().size(), 1u);
    // Walks the hierarchy depth first, so Under comes straight after Off and before On.
    EXPECT_EQ(root->GetComponentsInChildren<Marker>(true), (std::vector<Marker*>{mOff, mUnder, mOn}));
    // The search begins at the object itself, so it finds that object's own transform and not its
    // parent's.
    EXPECT_EQ(mUnder->GetComponentInParent<Transform>(true), under->transform());
    EXPECT_EQ(FindFirstObjectByType<Marker>(), mOn) << "active objects only";
    // The order here is the one in which the objects were made, not that of the hierarchy, so
    // Under comes last.
    EXPECT_EQ(FindObjectsByType<Marker>(true), (std::vector<Marker*>{mOff, mOn, mUnder}));

    root->SetLayerRecursively(LayerMask::NameToLayer("Tutorial_UI"));
    EXPECT_EQ(under->layer, LayerMask::Tutorial_UI) << "inactive descendants too";
    EXPECT_EQ(LayerMask::NameToLayer("UI"), 5);
    // One bit per layer: Default is bit 0 and UI is bit 5, which together give 33.
    EXPECT_EQ(LayerMask::GetMask({"Default", "UI"}), 0b100001);
    EXPECT_EQ(GameObject::Find("Root/On"), on);
    EXPECT_EQ(GameObject::Find("Under"), nullptr);
}

TEST_F(CoreTransformTest, ReparentingUnderAnInactiveParentDisables) {
    class Counter : public Component {
      public:
        int disables = 0;
        void OnDisable() override { ++disables; }
    };
    GameObject* off = GameObject::Create("Off");
    off->SetActive(false);
    auto* c = GameObject::Create("C")->AddComponent<Counter>();
    c->transform()->SetParent(off->transform());
    // Exactly one call: the component was active on its own, and the move under an inactive parent
    // switches it off once.
    EXPECT_EQ(c->disables, 1);
    EXPECT_FALSE(c->gameObject()->ActiveInHierarchy());
}

TEST_F(CoreTransformTest, CameraRoundTripsWorldAndScreen) {
    GameObject* go = GameObject::Create("Cam");
    go->tag = "MainCamera";
    auto* cam = go->AddComponent<Camera>();
    cam->orthographic = true;
    cam->orthographicSize = 10.0f;
    // Ten units behind the origin, so the origin falls on the centre of the screen. The z of a
    // screen point is the distance from the camera, here 10.
    go->transform()->SetPosition({0, 0, -10});
    ASSERT_EQ(Camera::main(), cam);
    Vector3 centre = cam->WorldToScreenPoint({0, 0, 0});
    EXPECT_NEAR(centre.x, cam->pixelWidth() / 2.0f, 1e-2f);
    EXPECT_NEAR(centre.y, cam->pixelHeight() / 2.0f, 1e-2f);
    EXPECT_NEAR(centre.z, 10.0f, 1e-4f);
    Vector3 w(3, -4, 0);
    ExpectNear(cam->ScreenToWorldPoint(cam->WorldToScreenPoint(w)), w, 1e-3f);
    cam->orthographic = false;
    // The perspective round trip depends on that z, as a pixel alone gives only a ray and the
    // depth picks the point on it.
    ExpectNear(cam->ScreenToWorldPoint(cam->WorldToScreenPoint(w)), w, 1e-3f);
}

TEST_F(CoreTransformTest, MainCameraIsTheFirstInObjectOrder) {
    // The object made first wins even when its camera was added later, and a clone (a later object)
    // never takes over from its source.
    GameObject* first = GameObject::Create("First");
    GameObject* second = GameObject::Create("Second");
    for (GameObject* go : {first, second}) go->tag = "MainCamera";
    Camera* late = second->AddComponent<Camera>();
    // The role is read after a frame has passed, here and after each later change to the
    // candidates.
    Frame();
    EXPECT_EQ(Camera::main(), late);
    Camera* early = first->AddComponent<Camera>();
    Frame();
    EXPECT_EQ(Camera::main(), early);
    early->depth = 3.0f;
    early->fieldOfView = 40.0f;
    early->orthographic = true;
    early->rect = Rect(0.5f, 0.0f, 0.5f, 1.0f);
    // The clone copies the tag and the camera, so it is a full candidate for the main camera and
    // has to lose by object order alone.
    GameObject* copy = Instantiate(first);
    Frame();
    EXPECT_EQ(Camera::main(), early);
    const Camera* copied = copy->GetComponent<Camera>();
    ASSERT_NE(copied, nullptr);
    EXPECT_EQ(copied->depth, 3.0f);
    EXPECT_EQ(copied->fieldOfView, 40.0f);
    EXPECT_TRUE(copied->orthographic);
    EXPECT_EQ(copied->rect.x, 0.5f);

    // Whatever takes the first object's camera out of the running hands the role to the second.
    struct Case {
        const char* what;
        // A plain function pointer is enough, since the lambdas in the table capture nothing.
        void (*change)(GameObject* first);
    };
    const Case cases[] = {
        {"disabled", [](GameObject* f) { f->GetComponent<Camera>()->SetEnabled(false); }},
        {"untagged", [](GameObject* f) { f->tag = "Untagged"; }},
        {"inactive", [](GameObject* f) { f->SetActive(false); }},
        {"camera destroyed", [](GameObject* f) { DestroyImmediate(f->GetComponent<Camera>()); }},
        {"object destroyed", [](GameObject* f) { Destroy(f); }},
    };
    // Clears out all three candidates, so that each case below starts with no main camera and
    // depends only on its own pair.
    for (GameObject* go : {first, second, copy}) Destroy(go);
    Frame();
    EXPECT_EQ(Camera::main(), nullptr);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        GameObject* f = GameObject::Create("First");
        GameObject* s = GameObject::Create("Second");
        const Ref<GameObject> keep(f);  // f may be gone by the end
        for (GameObject* go : {f, s}) {
            go->tag = "MainCamera";
            go->AddComponent<Camera>();
        }
        Frame();
        ASSERT_EQ(Camera::main(), f->GetComponent<Camera>());
        c.change(f);
        Frame();
        EXPECT_EQ(Camera::main(), s->GetComponent<Camera>());
        // Goes through the Ref because in the last case the change has already destroyed the
        // object. Both objects must be gone before the next case makes its pair.
        Destroy(keep.Get());
        Destroy(s);
        Frame();
        EXPECT_EQ(Camera::main(), nullptr);
    }
}

TEST_F(CoreTransformTest, MaterialsAndRenderersAreIndependentCopies) {
    auto shared = std::make_shared<Material>("Unlit/Color");
    shared->SetColor(Color::red());
    shared->SetFloat("_Cutoff", 0.5f);
    auto* r = GameObject::Create("R")->AddComponent<Renderer>();
    r->SetMaterial(shared);
    // The renderer hands out its own material, so the blue stays with it and the shared one
    // remains red. Values set before the handover, such as _Cutoff and the shader name, are
    // carried over.
    r->material()->SetColor(Color::blue());
    EXPECT_EQ(shared->color(), Color::red());
    EXPECT_EQ(r->material()->color(), Color::blue());
    EXPECT_EQ(r->material()->GetFloat("_Cutoff"), 0.5f);
    EXPECT_EQ(r->material()->shaderName, "Unlit/Color");
    // A float that was never set reads as zero.
    EXPECT_EQ(shared->GetFloat("_Missing"), 0.0f);
}

// The one-lookup colour set does what HasProperty followed by SetColor does, for each way a material
// may hold the name.
TEST_F(CoreTransformTest, SettingAColourOnlyWhereThePropertyExistsMatchesAskingFirst) {
    struct Case {
        const char* name;
        bool asColor;
        bool asFloat;
    };
    const Case cases[] = {{"a colour", true, false},
                          {"a float only", false, true},
                          {"both", true, true},
                          {"neither", false, false}};
    const Color tint = Color::FromBytes(180, 0, 0, 255);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Material fast("Toon/Outline");
        if (c.asColor) fast.SetColor("_ColorDim", Color::green());
        if (c.asFloat) fast.SetFloat("_ColorDim", 0.25f);
        // An unrelated colour, there to show through the comparison of all colours that the call
        // leaves other properties alone.
        fast.SetColor("_Other", Color::blue());
        // Copied before either way of setting runs, so both materials start from the same state.
        Material asked = fast;
        if (asked.HasProperty("_ColorDim")) asked.SetColor("_ColorDim", tint);

        // A name held only as a float counts as present too, so the call returns true and the
        // colour is set, just as asking first would do.
        EXPECT_EQ(fast.SetColorIfPresent("_ColorDim", tint), c.asColor || c.asFloat);
        EXPECT_EQ(fast.Colors(), asked.Colors());
        EXPECT_EQ(fast.Floats(), asked.Floats());
        // In the "neither" case the call must not create the property.
        EXPECT_EQ(fast.HasProperty("_ColorDim"), c.asColor || c.asFloat);
    }
}

TEST_F(CoreTransformTest, ParticleSystemSimulatesForward) {
    auto* ps = GameObject::Create("P")->AddComponent<ParticleSystem>();
    EXPECT_TRUE(ps->isPlaying()) << "plays on awake";
    ps->duration = 2.0f;
    ps->Simulate(1.5f);
    EXPECT_NEAR(ps->time(), 1.5f, 1e-5f);
    // Simulate jumps to the given time and leaves the system paused there, so Play is needed to go
    // on.
    EXPECT_TRUE(ps->isPaused());
    ps->Play();
    Seconds(1.0);
    // One more second from 1.5 would make 2.5, but the time stops at the duration of 2.
    EXPECT_NEAR(ps->time(), 2.0f, 1e-5f);
    ps->Stop();
    EXPECT_TRUE(ps->isStopped());
    EXPECT_EQ(ps->particleCount(), 0);
}

}  // namespace
