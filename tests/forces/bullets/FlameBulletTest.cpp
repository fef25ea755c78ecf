// The flame: its reach and box, its ticks and life, and listed enemies that were re-armed meanwhile.
#include "forces/bullets/FlameBullet.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/core/Time.h"

#include "testkit/forces/BulletFixture.h"

namespace {

constexpr const char* kFlame = "Normal_Bullet_Short_Fire_Combine";

class FlameBulletTest : public BulletFixture {
  protected:
    // A flame at the origin facing +z, reaching 6, as the weapon arms it (no timed return).
    FlameBullet* Flame(int64_t dmg = 100) {
        FlameBullet* f = Fire<FlameBullet>(kFlame, {}, {0.0f, 0.0f, 10.0f}, enemytest::Hit(dmg), 0.0f);
        if (f) f->SetDistance(6.0f);
        return f;
    }
};

TEST_F(FlameBulletTest, AFlameSetToReachSixIsItsReachLessTheMuzzleOffsetLong) {
    for (const bool combined : {true, false}) {
        SCOPED_TRACE(combined ? "combined" : "plain");
        FlameBullet* f = Fire<FlameBullet>(kFlame, {}, {0.0f, 0.0f, 10.0f}, enemytest::Hit(100), 0.0f);
        f->isCombineEffect = combined;
        f->SetDistance(6.0f);
        const float d = 4.925637f;
        EXPECT_FLOAT_EQ(f->distance, d);
        EXPECT_EQ(f->flameTrans->localScale(), engine::Vector3(d, d, d));
        auto* box = dynamic_cast<engine::BoxCollider*>(f->col.Get());
        ASSERT_NE(box, nullptr);
        EXPECT_EQ(box->center, engine::Vector3(0.0f, 0.0f, d * 0.5f));
        const float w = combined ? 2.0f : 1.0f;
        EXPECT_EQ(box->size, engine::Vector3(w * d * 0.3f, d, d));
        f->oPR->ForcedReturnPool();
    }
}

TEST_F(FlameBulletTest, HitsEveryFifthOfASecondAndEndsTwoSecondsAfterItsLastHit) {
    EnemyBase* e = Enemy({0.0f, 0.0f, 2.0f});
    FlameBullet* f = Flame();
    std::vector<double> hits;
    int64_t hp = e->curHP;
    H().RunUntil(
        [&] {
            if (e->curHP != hp) hits.push_back(engine::Time::time());
            hp = e->curHP;
            return engine::Time::time() > 1.05;
        },
        200);
    ASSERT_GE(hits.size(), 4u);
    for (size_t i = 1; i < hits.size(); ++i) EXPECT_NEAR(hits[i] - hits[i - 1], 0.2, 1.0 / 60.0 + 1e-4);
    EXPECT_EQ(e->maxHP - e->curHP, 100 * static_cast<int64_t>(hits.size())) << "one hit per tick";

    // It leaves the flame: no more hits, and 2 s after the last one the flame is gone.
    e->transform()->SetPosition({0.0f, 0.0f, 20.0f});
    const double last = hits.back();
    H().RunUntil([&] { return engine::Time::time() > last + 1.95; }, 300);
    EXPECT_EQ(e->maxHP - e->curHP, 100 * static_cast<int64_t>(hits.size()));
    EXPECT_TRUE(f->gameObject()->activeSelf());
    Seconds(0.1);
    EXPECT_FALSE(f->gameObject()->activeSelf());
}

// An enemy back in its pool and out again reports no exit; the flame's entry for it is stale.
TEST_F(FlameBulletTest, AnEnemyReArmedSinceItEnteredIsDroppedNotHit) {
    EnemyBase* e = Enemy({0.0f, 0.0f, 2.0f});
    FlameBullet* f = Flame();
    Seconds(0.1);
    ASSERT_EQ(f->enemys.size(), 1u);
    e->gameObject()->SetActive(false);
    e->gameObject()->SetActive(true);
    e->transform()->SetPosition({0.0f, 0.0f, 30.0f});
    e->Init(nullptr, {0.0f, 0.0f, 0.0f}, StatusBase(*e->monInfo, nullptr), *e->monInfo,
            DLL_Datatables::eMonsterType::MT_None);
    f->DamageTick();
    EXPECT_TRUE(f->enemys.empty());
    EXPECT_EQ(e->curHP, e->maxHP);

    // Walking into the flame again, it is listed and hit again.
    e->transform()->SetPosition({0.0f, 0.0f, 2.0f});
    Seconds(0.3);
    EXPECT_LT(e->curHP, e->maxHP);
}

TEST_F(FlameBulletTest, HitEffectsGoOnTheFirstThirtyListedEnemiesOnly) {
    Preload("Normal_Bullet_Short_Fire_Combine_hit", 40);
    for (int i = 0; i < 32; ++i) Enemy({0.0f, 0.0f, 1.0f + 0.1f * static_cast<float>(i)});
    FlameBullet* f = Flame();
    Seconds(0.1);
    ASSERT_EQ(f->enemys.size(), 32u);
    f->DamageTick();
    EXPECT_EQ(Out("Normal_Bullet_Short_Fire_Combine_hit").size(), 30u);
    EXPECT_FLOAT_EQ(Out("Normal_Bullet_Short_Fire_Combine_hit")[0]->transform()->position().y, 1.0f);
}

}  // namespace
