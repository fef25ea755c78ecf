#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/physics/Collider.h"
#include "testkit/Harness.h"

using namespace engine;

namespace {

class PhysicsColliderOwnerTest : public testkit::EngineFixture {};

class Owner : public Component {};
class Boss final : public Owner {};
class Other : public Component {};

// The kept answer must read as GetComponent<T>() after every change of the object's components.
template <typename T>
void ExpectFresh(SphereCollider* col, const char* step) {
    EXPECT_EQ(col->OwnComponent<T>(), col->gameObject()->GetComponent<T>()) << step;
}

TEST_F(PhysicsColliderOwnerTest, KeptOwnerFollowsEveryComponentChange) {
    GameObject* go = GameObject::Create("enemy");
    SphereCollider* col = go->AddComponent<SphereCollider>();
    EXPECT_EQ(col->OwnComponent<Owner>(), nullptr);  // a miss is kept too, and must not outlive an add

    Boss* boss = go->AddComponent<Boss>();
    ExpectFresh<Owner>(col, "added after a miss");
    EXPECT_EQ(col->OwnComponent<Owner>(), boss);
    // Another type asked of the same collider is its own answer, not the kept one.
    EXPECT_EQ(col->OwnComponent<Other>(), nullptr);
    EXPECT_EQ(col->OwnComponent<Boss>(), boss);

    // A second one of the type is listed after the first, which stays the answer.
    Owner* second = go->AddComponent<Owner>();
    EXPECT_EQ(col->OwnComponent<Owner>(), boss);

    DestroyImmediate(boss);
    ExpectFresh<Owner>(col, "first one destroyed");
    EXPECT_EQ(col->OwnComponent<Owner>(), second);

    Destroy(second);
    // Until the frame's end the dying component is still listed, as GetComponent sees it.
    ExpectFresh<Owner>(col, "destroy pending");
    Frame();
    ExpectFresh<Owner>(col, "destroyed at the frame's end");
    EXPECT_EQ(col->OwnComponent<Owner>(), nullptr);
}

TEST_F(PhysicsColliderOwnerTest, CopiesAnswerForTheirOwnObject) {
    GameObject* go = GameObject::Create("enemy");
    SphereCollider* col = go->AddComponent<SphereCollider>();
    Boss* boss = go->AddComponent<Boss>();
    ASSERT_EQ(col->OwnComponent<Owner>(), boss);

    GameObject* copy = Instantiate(go);
    auto* copyCol = copy->GetComponent<SphereCollider>();
    ASSERT_NE(copyCol, nullptr);
    EXPECT_EQ(copyCol->OwnComponent<Owner>(), copy->GetComponent<Boss>());
    EXPECT_NE(copyCol->OwnComponent<Owner>(), boss);
    EXPECT_EQ(col->OwnComponent<Owner>(), boss);
}

}  // namespace
