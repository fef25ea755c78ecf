// The plain projectile: moves along its own direction, ends at an enemy leaving its explosion.
#include "forces/bullets/Attack_NormalBullet_2D.h"

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Renderer.h"
#include "testkit/Harness.h"

namespace {

class Attack_NormalBullet_2DTest : public testkit::EngineFixture {};

TEST_F(Attack_NormalBullet_2DTest, MovesAlongItsDirectionAndEndsAtAnEnemyLeavingItsExplosion) {
    engine::GameObject* prefab = engine::GameObject::Create("Boom");
    prefab->AddComponent<engine::Renderer>();
    // The prefab is itself an object in the scene, so it is parked far from the shot's path.
    prefab->transform()->SetPosition({100.0f, 0.0f, 100.0f});

    engine::GameObject* go = engine::GameObject::Create("Shot");
    go->transform()->SetEulerAngles({0.0f, 90.0f, 0.0f});
    go->AddComponent<engine::Rigidbody>()->isKinematic = true;
    go->AddComponent<engine::SphereCollider>()->isTrigger = true;
    auto* shot = go->AddComponent<Attack_NormalBullet_2D>();
    shot->explosionPrefab = engine::Ref<engine::GameObject>(prefab);
    // The handle turns false once its object is destroyed, so it can still be asked when the raw
    // pointer no longer may be used.
    engine::Ref<Attack_NormalBullet_2D> keep(shot);

    Seconds(0.5);
    // Its own x axis, turned a quarter clockwise, points along world -z.
    EXPECT_NEAR(go->transform()->position().z, -5.0f, 0.2f);
    EXPECT_NEAR(go->transform()->position().x, 0.0f, 1e-4f);

    engine::GameObject* wall = engine::GameObject::Create("Wall");
    wall->tag = "Enemy";
    // Ahead of the shot, which is near -5 and would pass -9 within the next half second.
    wall->transform()->SetPosition({0.0f, 0.0f, -9.0f});
    wall->AddComponent<engine::SphereCollider>()->isTrigger = true;
    Seconds(0.5);
    EXPECT_FALSE(keep) << "no pool handle: destroyed";
    int booms = 0;
    // A spawned copy is known by a name that begins with the prefab's. The prefab matches as well,
    // so it is left out by its pointer.
    for (engine::Renderer* r : engine::FindObjectsByType<engine::Renderer>())
        if (r->gameObject() != prefab && r->gameObject()->name.rfind("Boom", 0) == 0) {
            ++booms;
            // The colliders touch before their centres meet, so the explosion lies about one unit
            // short of the wall.
            EXPECT_NEAR(r->transform()->position().z, -8.0f, 0.4f);
        }
    EXPECT_EQ(booms, 1);
}

}  // namespace
