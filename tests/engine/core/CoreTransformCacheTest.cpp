// World placement is cached per transform; every read must give the bits the walk up the parent
// chain gives from the local values, whatever changed since the last read.
#include <gtest/gtest.h>

#include <array>
#include <bit>
#include <cmath>
#include <cstdint>
#include <functional>
#include <limits>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "testkit/Harness.h"

using namespace engine;

namespace {

using Bits3 = std::array<uint32_t, 3>;
using Bits4 = std::array<uint32_t, 4>;

Bits3 B(Vector3 v) {
    return {std::bit_cast<uint32_t>(v.x), std::bit_cast<uint32_t>(v.y), std::bit_cast<uint32_t>(v.z)};
}
Bits4 B(Quaternion q) {
    return {std::bit_cast<uint32_t>(q.x), std::bit_cast<uint32_t>(q.y), std::bit_cast<uint32_t>(q.z),
            std::bit_cast<uint32_t>(q.w)};
}

// The walks written out from the local values alone, with nothing remembered between calls.
Vector3 WalkPoint(const Transform* t, Vector3 p) {
    for (; t; t = t->parent())
        p = t->localRotation() * Vector3::Scale(t->localScale(), p) + t->localPosition();
    return p;
}
Vector3 WalkPosition(const Transform* t) {
    return t->parent() ? WalkPoint(t->parent(), t->localPosition()) : t->localPosition();
}
Quaternion WalkRotation(const Transform* t) {
    return t->parent() ? WalkRotation(t->parent()) * t->localRotation() : t->localRotation();
}
Vector3 WalkInverse(const Transform* t, Vector3 world) {
    Vector3 p = t->parent() ? WalkInverse(t->parent(), world) : world;
    p = Quaternion::Inverse(t->localRotation()) * (p - t->localPosition());
    auto div = [](float a, float b) { return b != 0.0f ? a / b : 0.0f; };
    const Vector3 s = t->localScale();
    return {div(p.x, s.x), div(p.y, s.y), div(p.z, s.z)};
}

void ExpectWalked(const Transform* t, const std::string& when) {
    const std::string who = when + " / " + t->gameObject()->name;
    const float inf = std::numeric_limits<float>::infinity();
    const Vector3 probes[] = {
        {1.5f, -2.25f, 3.0f}, {-0.0f, -0.0f, -0.0f}, {1e-40f, -1e-42f, 0}, {inf, 0, -inf}};
    // Twice: the first read may fill the cache, the second must come from it unchanged.
    for (int read = 0; read < 2; ++read) {
        EXPECT_EQ(B(t->position()), B(WalkPosition(t))) << who;
        EXPECT_EQ(B(t->rotation()), B(WalkRotation(t))) << who;
        for (const Vector3& probe : probes) {
            EXPECT_EQ(B(t->TransformPoint(probe)), B(WalkPoint(t, probe))) << who;
            EXPECT_EQ(B(t->InverseTransformPoint(probe)), B(WalkInverse(t, probe))) << who;
        }
    }
}

class CoreTransformCacheTest : public testkit::EngineFixture {
  protected:
    void SetUp() override {
        EngineFixture::SetUp();
        r = Make("R", nullptr, {1, 2, 3}, Quaternion::Euler(10, 20, 30), {1, 1, 1});
        a = Make("A", r, {0.5f, -1, 2}, Quaternion::Euler(0, 33, 0), {2, 2, 2});
        b = Make("B", a, {3, 0.25f, -1}, Quaternion::Euler(-15, 0, 45), {0.5f, 1, 3});
        c = Make("C", b, {-2, 1, 0.125f}, Quaternion::Euler(5, -70, 12), {1, 1, 1});
        q = Make("Q", nullptr, {-4, 0, 9}, Quaternion::Euler(0, -120, 0), {1, 0.5f, 1});
        qc = Make("QC", q, {0, 1, 0}, Quaternion::identity(), {1, 1, 1});
    }

    Transform* Make(const char* name, Transform* parent, Vector3 p, Quaternion rot, Vector3 s) {
        Transform* t = GameObject::Create(name, parent)->transform();
        t->SetLocalPosition(p);
        t->SetLocalRotation(rot);
        t->SetLocalScale(s);
        return t;
    }

    void ExpectAllWalked(const std::string& when) {
        for (Transform* t : {r, a, b, c, q, qc}) ExpectWalked(t, when);
    }

  public:
    // Public for the tables of changes, which reach them through the fixture.
    Transform *r = nullptr, *a = nullptr, *b = nullptr, *c = nullptr, *q = nullptr, *qc = nullptr;
};

// Each change follows the ones before it, with every cache filled in between, so a cache that misses
// one kind of change shows as a stale read of some transform below the changed one.
TEST_F(CoreTransformCacheTest, EveryKindOfChangeReachesTheCachedValuesBelowIt) {
    struct Change {
        const char* name;
        std::function<void(CoreTransformCacheTest&)> apply;
    };
    const Change changes[] = {
        {"root local position",
         [](auto& f) {
             f.r->SetLocalPosition({7, -1, 0.5f});
         }},
        {"root world position",
         [](auto& f) {
             f.r->SetPosition({-3, 4, 1});
         }},
        {"root local rotation", [](auto& f) { f.r->SetLocalRotation(Quaternion::Euler(0, 90, 0)); }},
        {"middle local rotation", [](auto& f) { f.a->SetLocalRotation(Quaternion::Euler(45, 0, 10)); }},
        {"middle world rotation", [](auto& f) { f.b->SetRotation(Quaternion::Euler(0, -30, 0)); }},
        {"middle euler angles",
         [](auto& f) {
             f.a->SetLocalEulerAngles({12, 250, -7});
         }},
        {"middle local scale",
         [](auto& f) {
             f.a->SetLocalScale({3, 0.5f, 1});
         }},
        {"zero scale",
         [](auto& f) {
             f.b->SetLocalScale({0, 1, 2});
         }},
        {"middle world position",
         [](auto& f) {
             f.b->SetPosition({0.1f, 0.2f, 0.3f});
         }},
        {"translate self",
         [](auto& f) {
             f.a->Translate({1, 0, -2}, Space::Self);
         }},
        {"translate world",
         [](auto& f) {
             f.b->Translate({0, 3, 0}, Space::World);
         }},
        {"rotate self",
         [](auto& f) {
             f.a->Rotate({0, 15, 0}, Space::Self);
         }},
        {"rotate world",
         [](auto& f) {
             f.b->Rotate({30, 0, 0}, Space::World);
         }},
        {"rotate about axis", [](auto& f) { f.r->Rotate(Vector3::forward(), 22.5f, Space::Self); }},
        {"look at", [](auto& f) { f.c->LookAt(Vector3(5, 5, 5)); }},
        {"set forward",
         [](auto& f) {
             f.b->SetForward({1, 0, 1});
         }},
        {"position and rotation",
         [](auto& f) {
             f.a->SetPositionAndRotation({2, 2, 2}, Quaternion::Euler(0, 5, 0));
         }},
        {"reparent keeping world", [](auto& f) { f.a->SetParent(f.q, true); }},
        {"reparent keeping local", [](auto& f) { f.b->SetParent(f.qc, false); }},
        {"to root keeping world", [](auto& f) { f.a->SetParent(nullptr, true); }},
        {"to root keeping local", [](auto& f) { f.b->SetParent(nullptr, false); }},
        {"back under a moved chain",
         [](auto& f) {
             f.r->SetLocalPosition({9, 9, 9});
             f.b->SetParent(f.r, true);
         }},
        {"parent above the parent", [](auto& f) { f.q->SetParent(f.c, false); }},
        {"detach children", [](auto& f) { f.c->DetachChildren(); }},
        {"sibling move", [](auto& f) { f.c->SetAsFirstSibling(); }},
        {"same value again", [](auto& f) { f.c->SetLocalPosition(f.c->localPosition()); }},
    };
    ExpectAllWalked("start");
    for (const Change& ch : changes) {
        ch.apply(*this);
        ExpectAllWalked(ch.name);
    }
}

// A write of a value equal to the stored one but for the sign of a zero is a change: the world value
// below it changes sign too.
TEST_F(CoreTransformCacheTest, SignedZerosAreChanges) {
    Transform* p = Make("P", nullptr, {-0.0f, -0.0f, -0.0f}, Quaternion::identity(), {1, 1, 1});
    Transform* k = Make("K", p, {0, 0, 0}, Quaternion::identity(), {1, 1, 1});
    EXPECT_EQ(B(k->position()), B(Vector3(0, 0, 0)));
    k->SetLocalPosition({-0.0f, -0.0f, -0.0f});
    EXPECT_EQ(B(k->position()), B(Vector3(-0.0f, -0.0f, -0.0f)));
    ExpectWalked(k, "negative zero local");
    k->SetLocalPosition({0, 0, 0});
    EXPECT_EQ(B(k->position()), B(Vector3(0, 0, 0)));

    // NaN reads back as the walk gives it, bit for bit, and stays until it is overwritten.
    const float nan = std::numeric_limits<float>::quiet_NaN();
    p->SetLocalPosition({nan, 0, 0});
    ExpectWalked(k, "nan above");
    p->SetLocalPosition({1, 0, 0});
    EXPECT_EQ(B(k->position()), B(Vector3(1, 0, 0)));
    ExpectWalked(k, "nan gone");
}

// A repeated LookAt gives the same rotation a first LookAt gives, whatever changed in between.
TEST_F(CoreTransformCacheTest, LookAtAgreesWithAFirstLookAtAfterEveryChange) {
    struct Step {
        const char* name;
        std::function<void(Transform* parent)> before;
        Vector3 target;
        Vector3 up;
    };
    const Step steps[] = {
        {"first", [](Transform*) {}, {4, 0, 4}, Vector3::up()},
        {"same again", [](Transform*) {}, {4, 0, 4}, Vector3::up()},
        {"parent turned",
         [](Transform* p) { p->SetLocalRotation(Quaternion::Euler(0, 40, 0)); },
         {4, 0, 4},
         Vector3::up()},
        {"parent moved",
         [](Transform* p) {
             p->SetLocalPosition({1, 0, 0});
         },
         {4, 0, 4},
         Vector3::up()},
        {"other up", [](Transform*) {}, {4, 0, 4}, {0.1f, 1, 0}},
        {"up with a negative zero", [](Transform*) {}, {4, 0, 4}, {-0.0f, 1, -0.0f}},
        {"target with a negative zero", [](Transform*) {}, {-0.0f, 0, 4}, Vector3::up()},
        {"parent to identity",
         [](Transform* p) { p->SetLocalRotation(Quaternion::identity()); },
         {-0.0f, 0, 4},
         Vector3::up()},
        {"straight up", [](Transform*) {}, {1, 50, 0}, Vector3::up()},
    };
    Transform* parent = Make("Parent", nullptr, {0, 0, 0}, Quaternion::Euler(0, 10, 0), {1, 1, 1});
    Transform* looker = Make("Looker", parent, {1, 0, 0}, Quaternion::identity(), {1, 1, 1});
    Transform* loose = Make("Loose", nullptr, {1, 0, 0}, Quaternion::identity(), {1, 1, 1});
    for (const Step& s : steps) {
        s.before(parent);
        looker->LookAt(s.target, s.up);
        loose->LookAt(s.target, s.up);
        Transform* fresh = Make("Fresh", parent, looker->localPosition(), Quaternion::identity(), {1, 1, 1});
        fresh->LookAt(s.target, s.up);
        EXPECT_EQ(B(looker->localRotation()), B(fresh->localRotation())) << s.name;
        Transform* freshRoot =
            Make("FreshRoot", nullptr, loose->localPosition(), Quaternion::identity(), {1, 1, 1});
        freshRoot->LookAt(s.target, s.up);
        EXPECT_EQ(B(loose->localRotation()), B(freshRoot->localRotation())) << s.name;
        ExpectWalked(looker, s.name);
        DestroyImmediate(fresh->gameObject());
        DestroyImmediate(freshRoot->gameObject());
    }
    // The same direction under a parent and without one are different turns.
    Transform* moved = Make("Moved", nullptr, {1, 0, 0}, Quaternion::identity(), {1, 1, 1});
    moved->LookAt(Vector3(4, 0, 4));
    moved->SetParent(parent, false);
    parent->SetLocalRotation(Quaternion::Euler(0, 90, 0));
    parent->SetLocalPosition({0, 0, 0});
    moved->LookAt(Vector3(4, 0, 4));
    Transform* fresh = Make("Fresh", parent, moved->localPosition(), Quaternion::identity(), {1, 1, 1});
    fresh->LookAt(Vector3(4, 0, 4));
    EXPECT_EQ(B(moved->localRotation()), B(fresh->localRotation()));
}

// Copies and objects made where destroyed ones were read their own values, not the old ones.
TEST_F(CoreTransformCacheTest, CopiesAndDestroyedChainsReadTheirOwnValues) {
    ExpectAllWalked("start");
    GameObject* copy = Instantiate(a->gameObject(), Vector3(5, 1, -2), Quaternion::Euler(0, 75, 0));
    ASSERT_NE(copy, nullptr);
    for (Transform* t : copy->GetComponentsInChildren<Transform>(true)) ExpectWalked(t, "copy");
    GameObject* under = Instantiate(b->gameObject(), qc);
    for (Transform* t : under->GetComponentsInChildren<Transform>(true)) ExpectWalked(t, "copy under qc");
    q->SetLocalPosition({-1, -1, -1});
    for (Transform* t : under->GetComponentsInChildren<Transform>(true))
        ExpectWalked(t, "copy's parent moved");

    // Destroy the whole chain, then make a new one of the same shape: allocations may reuse the old
    // places, and nothing of the old values may show.
    DestroyImmediate(r->gameObject());
    r = Make("R2", nullptr, {-6, 0, 1}, Quaternion::Euler(0, 5, 0), {1, 2, 1});
    a = Make("A2", r, {1, 1, 1}, Quaternion::Euler(3, 0, 0), {1, 1, 1});
    b = Make("B2", a, {0, 0, 2}, Quaternion::identity(), {2, 2, 2});
    c = Make("C2", b, {1, 0, 0}, Quaternion::Euler(0, 0, 90), {1, 1, 1});
    ExpectAllWalked("remade");
    DestroyImmediate(b->gameObject());
    b = Make("B3", a, {0, 4, 0}, Quaternion::identity(), {1, 1, 1});
    c = Make("C3", b, {1, 0, 0}, Quaternion::identity(), {1, 1, 1});
    ExpectAllWalked("middle remade");
}

// The matrix a rotation is applied through rounds each entry as the product written out does.
TEST(CoreMathTest, RotationMatrixTurnsVectorsToTheBitsOfTheWrittenOutProduct) {
    const auto product = [](Quaternion q, Vector3 v) {
        float x2 = q.x * 2.0f, y2 = q.y * 2.0f, z2 = q.z * 2.0f;
        float xx = q.x * x2, yy = q.y * y2, zz = q.z * z2;
        float xy = q.x * y2, xz = q.x * z2, yz = q.y * z2;
        float wx = q.w * x2, wy = q.w * y2, wz = q.w * z2;
        return Vector3{(1.0f - (yy + zz)) * v.x + (xy - wz) * v.y + (xz + wy) * v.z,
                       (xy + wz) * v.x + (1.0f - (xx + zz)) * v.y + (yz - wx) * v.z,
                       (xz - wy) * v.x + (yz + wx) * v.y + (1.0f - (xx + yy)) * v.z};
    };
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const Quaternion rotations[] = {Quaternion::identity(),         Quaternion::Euler(10, 20, 30),
                                    Quaternion::Euler(0, -0.0f, 0), {-0.0f, 0, -0.0f, 1},
                                    {0.1f, 0.7f, -0.3f, 0.2f},      {nan, 0, 0, 1}};
    const Vector3 vectors[] = {
        {0, 0, 0}, {-0.0f, -0.0f, -0.0f}, {1, -2, 3}, {1e30f, -1e-30f, 7}, {0, nan, 1}};
    for (const Quaternion& q : rotations)
        for (const Vector3& v : vectors) {
            EXPECT_EQ(B(q * v), B(product(q, v)));
            EXPECT_EQ(B(RotationMatrix::Of(q) * v), B(product(q, v)));
        }
}

// Euler remembers its last few angle sets; repeats, sets asked again after more than it keeps, and
// neighbours that differ only in the sign of a zero or in a NaN's bits each give the product of the
// three axis turns.
TEST(CoreMathTest, RepeatedEulerAnglesGiveTheProductOfTheirTurns) {
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const Vector3 sequence[] = {{0, 90, 0},    {0, 90, 0},    {0, 0, 0},    {-0.0f, 0, 0}, {-0.0f, 0, 0},
                                {0, -0.0f, 0}, {0, 0, -0.0f}, {0, 0, 0},    {30, 45, 60},  {30, 45, 60},
                                {nan, 0, 0},   {nan, 0, 0},   {-nan, 0, 0}, {0, 90, 0},    {1, 2, 3},
                                {4, 5, 6},     {7, 8, 9},     {0, 90, 0},   {30, 45, 60},  {1, 2, 3}};
    for (const Vector3& e : sequence) {
        const Quaternion full = Quaternion::AngleAxis(e.y, Vector3::up()) *
                                Quaternion::AngleAxis(e.x, Vector3::right()) *
                                Quaternion::AngleAxis(e.z, Vector3::forward());
        EXPECT_EQ(B(Quaternion::Euler(e)), B(full)) << e.x << ", " << e.y << ", " << e.z;
    }
}

}  // namespace
