/*
 * Checks that looking a component up by type gives the pointer a dynamic_cast would, for exact
 * types, base classes, an interface outside the component hierarchy, and types that are absent.
 * Lookups are repeated, so that remembered answers are compared as well as first ones. One test
 * uses a few related types on a parent and child, the other forty types on one object.
 */
#include "engine/core/GameObject.h"

#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "engine/core/Engine.h"
#include "testkit/Harness.h"

using namespace engine;

namespace {

class CoreComponentLookupTest : public testkit::EngineFixture {};

class Shape : public Component {};
class Round : public Shape {};
class Ball final : public Round {};
// An interface behind the Component part, so that its pointer differs from the component's.
class IHeard {
  public:
    virtual ~IHeard() = default;
    virtual int Volume() const = 0;
    int loudness = 7;
};
class Bell : public Component, public IHeard {
  public:
    int Volume() const override { return loudness; }
};

// Many distinct component types, so the remembered answers of one lookup type share places.
template <int N>
class Kind : public Shape {};

template <int... N>
void AddKinds(GameObject* go, std::integer_sequence<int, N...>) {
    (go->AddComponent<Kind<N>>(), ...);
}
template <int... N>
int CountKindsFound(const GameObject* go, std::integer_sequence<int, N...>) {
    // The kinds start at index 1 because the object already holds one component when they are
    // added, so Kind<0> is at 1 and Kind<39> at 40.
    return ((go->GetComponent<Kind<N>>() == dynamic_cast<Kind<N>*>(go->ComponentAt(N + 1)) ? 1 : 0) + ...);
}

TEST_F(CoreComponentLookupTest, LookupsGiveTheCastsAnswerForDerivedInterfacesAndMisses) {
    GameObject* go = GameObject::Create("go");
    Bell* bell = go->AddComponent<Bell>();
    Round* round = go->AddComponent<Round>();
    Ball* ball = go->AddComponent<Ball>();
    GameObject* child = GameObject::Create("child", go->transform());
    Ball* childBall = child->AddComponent<Ball>();
    // Twice each: the first lookup casts, the second uses what the first remembered.
    for (int pass = 0; pass < 2; ++pass) {
        // Bell is no Shape, and Round was added before Ball, so the first match is round.
        EXPECT_EQ(go->GetComponent<Shape>(), round);
        EXPECT_EQ(go->GetComponent<Ball>(), ball);
        // The cast moves the pointer to the IHeard part; handing back the component's own address
        // would fail here.
        EXPECT_EQ(go->GetComponent<IHeard>(), static_cast<IHeard*>(bell));
        EXPECT_EQ(go->GetComponent<IHeard>()->Volume(), 7);
        EXPECT_EQ(child->GetComponent<IHeard>(), nullptr);
        EXPECT_EQ(child->GetComponent<Round>(), childBall);
        EXPECT_EQ(go->GetComponents<Round>(), (std::vector<Round*>{round, ball}));
        EXPECT_EQ(go->GetComponentsInChildren<Ball>(), (std::vector<Ball*>{ball, childBall}));
        // The child has no Bell, so the search has to climb to its parent.
        EXPECT_EQ(childBall->GetComponentInParent<Bell>(), bell);
        EXPECT_EQ(go->GetComponent<Transform>(), go->transform());
    }
}

TEST_F(CoreComponentLookupTest, ManyTypesOnOneObjectAreEachFound) {
    GameObject* go = GameObject::Create("go");
    constexpr auto kKinds = std::make_integer_sequence<int, 40>();
    AddKinds(go, kKinds);
    for (int pass = 0; pass < 3; ++pass) {
        EXPECT_EQ(CountKindsFound(go, kKinds), 40);
        EXPECT_EQ(go->GetComponents<Shape>().size(), 40u);
        // Ball shares the base Shape with all forty kinds but was not added, so the miss must stay
        // a miss on every pass.
        EXPECT_EQ(go->GetComponent<Ball>(), nullptr);
    }
}

}  // namespace
