// The straight bullet through real contacts: what a hit ends by pierce and return type, and its hit
// effect.
#include "forces/bullets/NormalBullet.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/core/Resources.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "testkit/forces/BulletFixture.h"

namespace {

using DLL_Datatables::eMonsterType;

constexpr const char* kBullet = "Normal_Bullet_Short_Red_06";
constexpr const char* kHit = "Normal_Bullet_Short_Red_06_hit";

class NormalBulletTest : public BulletFixture {
  protected:
    // Enemies of these kinds in a row ahead of the muzzle at z = 3, 5, 7, ...
    std::vector<EnemyBase*> Row(const std::vector<eMonsterType>& kinds) {
        std::vector<EnemyBase*> out;
        float z = 3.0f;
        for (eMonsterType k : kinds) {
            out.push_back(Enemy({0.0f, 0.0f, z}, 100000.0f, k));
            z += 2.0f;
        }
        return out;
    }
    static std::vector<bool> Hits(const std::vector<EnemyBase*>& row) {
        std::vector<bool> out;
        for (EnemyBase* e : row) out.push_back(e->curHP < e->maxHP);
        return out;
    }
};

struct PierceCase {
    const char* name;
    bool pierce;
    std::vector<eMonsterType> kinds;
    std::vector<bool> hit;
};

TEST_F(NormalBulletTest, APiercingBulletPassesEveryEnemyUntilOneThatIgnoresBulletPassives) {
    const eMonsterType N = eMonsterType::MT_Normal;
    const std::vector<PierceCase> cases = {
        {"plain", false, {N, N}, {true, false}},
        {"piercing", true, {N, N, N}, {true, true, true}},
        {"piercing into a boss", true, {N, N, eMonsterType::MT_Boss, N}, {true, true, true, false}},
        {"piercing into a special 2", true, {N, eMonsterType::MT_Special2, N}, {true, true, false}},
    };
    for (const PierceCase& c : cases) {
        SCOPED_TRACE(c.name);
        const std::vector<EnemyBase*> row = Row(c.kinds);
        NormalBullet* b = Fire<NormalBullet>(kBullet, {}, {0.0f, 0.0f, 20.0f});
        ASSERT_NE(b, nullptr);
        if (c.pierce) b->SetPierce();
        Seconds(0.8);
        EXPECT_EQ(Hits(row), c.hit);
        // A piercing bullet past the row is still flying; any other went back at its last hit.
        const bool passedAll = c.pierce && c.hit.back();
        EXPECT_EQ(b->gameObject()->activeSelf(), passedAll);
        for (EnemyBase* e : row) e->gameObject()->SetActive(false);
        Seconds(2.0);
    }
}

TEST_F(NormalBulletTest, AWaitTimeBulletStopsHittingAfterOneHitAndStaysOutUntilItsReturn) {
    const std::vector<EnemyBase*> row = Row({eMonsterType::MT_Normal, eMonsterType::MT_Normal});
    NormalBullet* b = Fire<NormalBullet>(kBullet, {}, {0.0f, 0.0f, 20.0f});
    b->returnType = eBulletReturnType::WaitTime;
    Seconds(0.5);
    EXPECT_EQ(Hits(row), (std::vector<bool>{true, false}));
    EXPECT_EQ(b->enterCnt, 1);
    EXPECT_TRUE(b->gameObject()->activeSelf());
    EXPECT_FALSE(b->col->enabled());
    EXPECT_GT(b->transform()->position().z, 5.0f) << "it flies on";
    Seconds(1.6);
    EXPECT_FALSE(b->gameObject()->activeSelf()) << "back at its return time";

    // Out again, it hits again.
    NormalBullet* again = Fire<NormalBullet>(kBullet, {}, {0.0f, 0.0f, 20.0f});
    EXPECT_EQ(again, b) << "the pool hands out the same bullet";
    EXPECT_TRUE(again->col->enabled());
    EXPECT_EQ(again->enterCnt, 0);
}

TEST_F(NormalBulletTest, TheHitEffectComesOnlyFromAnIdlePooledCopyScaledByEnemyAndBullet) {
    EnemyBase* first = Enemy({0.3f, 0.5f, 3.0f});
    first->transform()->SetLocalScale({1.5f, 1.5f, 1.5f});
    NormalBullet* b = Fire<NormalBullet>(kBullet, {0.0f, 0.5f, 0.0f}, {0.0f, 0.5f, 20.0f});
    Seconds(0.3);
    ASSERT_LT(first->curHP, first->maxHP);
    EXPECT_TRUE(Out(kHit).empty()) << "no idle copy: no effect made";

    Preload(kHit, 1);
    EnemyBase* second = Enemy({0.3f, 0.5f, 3.0f});
    second->transform()->SetLocalScale({1.5f, 1.5f, 1.5f});
    first->gameObject()->SetActive(false);
    b = Fire<NormalBullet>(kBullet, {0.0f, 0.5f, 0.0f}, {0.0f, 0.5f, 20.0f});
    b->transform()->SetLocalScale({2.0f, 2.0f, 2.0f});
    Seconds(0.3);
    ASSERT_LT(second->curHP, second->maxHP);
    const std::vector<ObjectPoolReturn*> fx = Out(kHit);
    ASSERT_EQ(fx.size(), 1u);
    EXPECT_EQ(Idle(kHit), 0);
    const engine::Vector3 p = fx[0]->transform()->position();
    EXPECT_FLOAT_EQ(p.x, 0.3f);
    EXPECT_FLOAT_EQ(p.z, 3.0f);
    EXPECT_NEAR(p.y, 0.5f, 1e-4f) << "at the bullet's height";
    EXPECT_FLOAT_EQ(fx[0]->transform()->localScale().x, 3.0f);
    EXPECT_LT(fx[0]->transform()->forward().z, -0.99f) << "facing back along the shot";
}

// A bullet keeps the hit effect's pool it found: it must still see a pool that replaced it under the same
// name, and ask the right pool once its effect name changes.
TEST_F(NormalBulletTest, TheHitEffectFollowsAReplacedPoolAndANewEffectName) {
    constexpr const char* kOther = "GoldDungeon_Hit";
    // One hit on a fresh enemy; the bullet goes back at its hit, so the pool hands the same one out.
    NormalBullet* b = nullptr;
    auto hitOnce = [&] {
        EnemyBase* e = Enemy({0.0f, 0.0f, 3.0f});
        NormalBullet* fired = Fire<NormalBullet>(kBullet, {}, {0.0f, 0.0f, 20.0f});
        if (b) {
            EXPECT_EQ(fired, b) << "the same bullet";
        }
        b = fired;
        Seconds(0.3);
        EXPECT_LT(e->curHP, e->maxHP);
        e->gameObject()->SetActive(false);
    };
    Preload(kHit, 1);
    hitOnce();
    ASSERT_NE(b, nullptr);
    EXPECT_EQ(Idle(kHit), 0) << "the idle copy went out";
    Seconds(1.0);
    ASSERT_EQ(Idle(kHit), 1) << "and came back";

    ObjectPoolManager* pools = ObjectPoolManager::Instance();
    engine::DestroyImmediate(pools->FindPool(kHit)->gameObject());
    pools->DicObjecPool.erase(ObjectPoolManager::PoolKey(kHit));
    Preload(kHit, 2);
    hitOnce();
    EXPECT_EQ(Idle(kHit), 1) << "shown from the new pool";
    Seconds(1.0);

    // The old name's pool has nothing idle, the new name's has one.
    for (int i = 0; i < 4 && Idle(kHit) > 0; ++i) GameManager::Instance()->MakeObject(kHit, {}, 100.0f);
    ASSERT_EQ(Idle(kHit), 0);
    Preload(kOther, 1);
    b->explosionName = kOther;
    hitOnce();
    EXPECT_EQ(Idle(kOther), 0);
    EXPECT_EQ(Out(kOther).size(), 1u);
}

TEST_F(NormalBulletTest, InTheGoldDungeonTheHitIsTheDungeonsOwnEffectUnscaled) {
    Battle().ingameMode = DLL_Datatables::eDungeonGroupType::DGT_Gold;
    Preload("GoldDungeon_Hit", 1);
    Preload(kHit, 1);
    EnemyBase* e = Enemy({0.0f, 0.0f, 3.0f});
    e->transform()->SetLocalScale({1.5f, 1.5f, 1.5f});
    NormalBullet* b = Fire<NormalBullet>(kBullet, {}, {0.0f, 0.0f, 20.0f});
    EXPECT_EQ(b->explosionName, "GoldDungeon_Hit");
    Seconds(0.3);
    ASSERT_LT(e->curHP, e->maxHP);
    EXPECT_TRUE(Out(kHit).empty());
    const std::vector<ObjectPoolReturn*> fx = Out("GoldDungeon_Hit");
    ASSERT_EQ(fx.size(), 1u);
    EXPECT_FLOAT_EQ(fx[0]->transform()->localScale().x, 1.0f) << "a daily dungeon keeps the template's scale";
}

// The pool adds the return component after a copy's set-up when the template has none.
// A contact on a part of an enemy (a collider on a child object without an enemy of its own) is a hit on
// the enemy the part belongs to, each time it is touched.
TEST_F(NormalBulletTest, AHitOnAnEnemysPartReachesTheEnemyItBelongsTo) {
    // The part stands well ahead of the enemy's own collider: a shot meets it first and ends there.
    EnemyBase* e = Enemy({0.0f, 0.0f, 12.0f});
    engine::GameObject* part = engine::GameObject::Create("Part", e->transform());
    part->tag = e->gameObject()->tag;
    part->transform()->SetPosition({0.0f, 0.0f, 4.0f});
    part->AddComponent<engine::SphereCollider>()->isTrigger = true;
    float hp = e->curHP;
    for (int shot = 0; shot < 2; ++shot) {
        SCOPED_TRACE(shot);
        NormalBullet* b = Fire<NormalBullet>(kBullet, {}, {0.0f, 0.0f, 20.0f});
        ASSERT_NE(b, nullptr);
        Seconds(0.4);
        EXPECT_LT(e->curHP, hp);
        EXPECT_FALSE(b->gameObject()->activeSelf()) << "went back at the hit";
        hp = e->curHP;
    }
}

TEST_F(NormalBulletTest, ABulletWhoseTemplateHasNoReturnComponentStillGoesBackToItsPool) {
    engine::Resources::RegisterTemplate("Effect/Normal_Bullet_Short_Red_06", [] {
        engine::GameObject* root = engine::GameObject::Create("Bare");
        root->AddComponent<engine::SphereCollider>()->isTrigger = true;
        root->AddComponent<engine::Rigidbody>()->useGravity = false;
        root->AddComponent<NormalBullet>();
        return root;
    });
    EnemyBase* e = Enemy({0.0f, 0.0f, 3.0f});
    NormalBullet* b = Fire<NormalBullet>(kBullet, {}, {0.0f, 0.0f, 20.0f});
    engine::Ref<NormalBullet> keep(b);
    Seconds(0.5);
    ASSERT_LT(e->curHP, e->maxHP);
    Frame();
    ASSERT_TRUE(keep) << "destroyed instead of returned";
    EXPECT_EQ(Idle(kBullet), 1);
}

}  // namespace
