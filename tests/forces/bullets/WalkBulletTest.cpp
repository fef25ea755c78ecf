// The walking bomb through real contacts: one set of blasts per bomb, the combined series' timing and
// growth, and the wait before it goes back to its pool.
#include "forces/bullets/WalkBullet.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "engine/core/Time.h"
#include "testkit/forces/BulletFixture.h"

namespace {

using DLL_Datatables::eCharacterAttackType;

constexpr const char* kBomb = "01_Player_M_W_R06";

class WalkBulletTest : public BulletFixture {
  protected:
    static void Combine() { Battle().towerInfo.combineWeaponType = eCharacterAttackType::CAT_Mechanic; }
    static int64_t Lost(const EnemyBase* e) { return e->maxHP - e->curHP; }
};

// Before the fix a bomb waiting to return kept its collider on, so a second enemy walking into it set
// off another series of blasts.
TEST_F(WalkBulletTest, TwoEnemiesTouchingOneBombSetOffOneSeriesOfBlasts) {
    struct Case {
        bool combined;
        int64_t blasts;
    };
    for (const Case c : {Case{false, 1}, Case{true, 3}}) {
        SCOPED_TRACE(c.combined ? "combined" : "plain");
        if (c.combined) Combine();
        Preload(c.combined ? "DeadExplosion_Combine" : "DeadExplosion", 3);
        EnemyBase* a = Enemy({0.0f, 0.0f, 3.0f});
        EnemyBase* b = Enemy({0.8f, 0.0f, 6.0f});
        WalkBullet* bomb = Fire<WalkBullet>(kBomb, {}, {0.0f, 0.0f, 20.0f});
        ASSERT_NE(bomb, nullptr);
        ASSERT_TRUE(H().RunUntil([&] { return bomb->enterCnt == 1; }, 120));
        EXPECT_FALSE(bomb->col->enabled()) << "off while it waits";
        EXPECT_TRUE(bomb->idleEffect->activeSelf());
        EXPECT_EQ(bomb->rigidBody->velocity(), engine::Vector3::zero());
        // The second enemy walks into the waiting bomb.
        b->transform()->SetPosition(bomb->transform()->position());
        Seconds(1.0);
        EXPECT_EQ(bomb->enterCnt, 1);
        EXPECT_EQ(Lost(a), 100 * c.blasts);
        EXPECT_EQ(Lost(b), 100 * c.blasts) << "each blast reaches both";
        EXPECT_FALSE(bomb->gameObject()->activeSelf()) << "back in its pool after the blast delay";
        Seconds(0.8);
        EXPECT_EQ(Idle(c.combined ? "DeadExplosion_Combine" : "DeadExplosion"), 3)
            << "the blasts went back to their pool";
        a->gameObject()->SetActive(false);
        b->gameObject()->SetActive(false);
        Frames(2);
    }
}

TEST_F(WalkBulletTest, ABombWithPierceRowsWalksOnThroughItsContacts) {
    EnemyBase* a = Enemy({0.0f, 0.0f, 2.0f});
    EnemyBase* b = Enemy({0.0f, 0.0f, 4.5f});
    EnemyBase* c = Enemy({0.0f, 0.0f, 7.0f});
    ObjectPoolReturn* opr = GameManager::Instance()->MakeObject(kBomb, engine::Vector3::zero(), 3.0f);
    WalkBullet* bomb = opr->GetComponent<WalkBullet>();
    DLL_Datatables::cSkill_PassiveBullet pierce;
    pierce.PassiveBulletSkillType = DLL_Datatables::ePassiveBulletSkillType::PBST_Pierce;
    pierce.Value1 = 1.0f;
    bomb->InitBullet(enemytest::Hit(100), {0.0f, 0.0f, 20.0f}, {pierce});
    ASSERT_TRUE(H().RunUntil([&] { return bomb->enterCnt == 2; }, 120));
    EXPECT_FALSE(bomb->col->enabled()) << "its second contact was its last";
    Seconds(1.5);
    EXPECT_GT(Lost(a), 0);
    EXPECT_GT(Lost(b), 0);
    EXPECT_EQ(Lost(c), 0);
}

// Timing to the millisecond: small frames, so a blast's frame lies within 1 ms of its moment.
class WalkBulletTimingTest : public WalkBulletTest, public ::testing::WithParamInterface<float> {
  protected:
    testkit::HarnessOptions Options() const override {
        testkit::HarnessOptions o;
        o.step = 0.001;
        return o;
    }
};

TEST_P(WalkBulletTimingTest, ACombinedBombBlastsThreeTimesGrowingAfterItsContact) {
    const float spd = GetParam();
    Combine();
    Enemy({0.0f, 0.0f, 3.0f});
    WalkBullet* bomb = Fire<WalkBullet>(kBomb, {}, {0.0f, 0.0f, 20.0f}, enemytest::Hit(100), 2.0f, spd);
    bomb->transform()->SetLocalScale({2.0f, 2.0f, 2.0f});
    ASSERT_TRUE(H().RunUntil([&] { return bomb->enterCnt == 1; }, 2000));
    const double contact = engine::Time::time();

    struct Blast {
        double at;
        float scale;
    };
    std::vector<Blast> blasts;
    std::vector<ObjectPoolReturn*> seen;
    H().RunUntil(
        [&] {
            for (ObjectPoolReturn* o : Out("DeadExplosion_Combine")) {
                if (std::find(seen.begin(), seen.end(), o) != seen.end()) continue;
                seen.push_back(o);
                blasts.push_back({engine::Time::time() - contact, o->transform()->localScale().x});
            }
            return engine::Time::time() - contact > 0.8;
        },
        2000);

    // The wait starts inside the contact's physics step, which counts that whole step: the first blast
    // may come up to one step early. The series itself keeps its spacing exactly.
    const float first = spd > 1.0f ? 0.3f / spd : 0.3f;
    const float scale[] = {2.0f, 2.4f, 2.88f};
    ASSERT_EQ(blasts.size(), 3u);
    EXPECT_LE(blasts[0].at, first + 0.0015);
    EXPECT_GE(blasts[0].at, first - 0.02 - 0.0015);
    for (size_t i = 0; i < 3; ++i) {
        if (i > 0) {
            EXPECT_NEAR(blasts[i].at - blasts[0].at, 0.143 * static_cast<double>(i), 0.0015) << "blast " << i;
        }
        EXPECT_FLOAT_EQ(blasts[i].scale, scale[i]) << "blast " << i;
    }
    EXPECT_TRUE(Out("DeadExplosion").empty()) << "the combined series uses its own template";
}

INSTANTIATE_TEST_SUITE_P(SpeedFactor, WalkBulletTimingTest, ::testing::Values(1.0f, 1.5f),
                         [](const auto& info) { return info.param > 1.0f ? "Faster" : "Plain"; });

}  // namespace
