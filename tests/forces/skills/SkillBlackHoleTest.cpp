// The black hole: its ticks over the enemies inside, enemies that left its list without an exit, and the
// explosion and final blast when it ends.
#include "forces/skills/SkillBlackHole.h"

#include <gtest/gtest.h>

#include "battle/enemies/EnemyBase.h"
#include "testkit/forces/SkillObjectFixture.h"

namespace {

using DLL_Datatables::eSpecialSkillType;
using enemytest::Hit;

// Arms a hole over enemies placed around the origin, lets frames run so that contacts fill its
// list, and then reads health to tell ticks from the final blast. Each tick costs 1000, so the
// health left counts the ticks. The hole ends either by a forced return to its pool or by its own
// life running out, and both ways lead to the explosion.
constexpr const char* kHole = "SkillBlackHole_1100";
constexpr const char* kBlast = "SkillBlackHole_1100_hit";

class SkillBlackHoleTest : public SkillObjectFixture {
  protected:
    // A hole of radius 2 at the origin, hitting for 1000 every tick seconds.
    SkillBlackHole* Hole(float tick, float value5 = 0.0f) {
        // The row is copied first, so changing Value5 doesn't alter the one the fixture hands out.
        auto special = std::make_shared<DLL_Datatables::cSkill_Special>(
            *Special(eSpecialSkillType::SST_BlackHole, 1100));
        special->Value5 = value5;
        SkillBlackHole* hole = MakeSkill<SkillBlackHole>(kHole, {}, 10.0f);
        hole->SetData(nullptr, special);
        hole->SetStartScale(2.0f);
        hole->transform()->SetLocalScale({2.0f, 2.0f, 2.0f});
        hole->InitSkill(Hit(1000), {});
        hole->SetTime(10.0f, tick);
        return hole;
    }
    static void End(SkillBlackHole* hole) { hole->GetComponent<ObjectPoolReturn>()->ForcedReturnPool(); }
};

// Replaced walls and enemies put away at a wave's end raise no death, and a deactivated collider sends
// no exit: such an entry must not keep being hit or pulled, nor get the final blast.
TEST_F(SkillBlackHoleTest, EnemiesPutAwayOrReArmedElsewhereLeaveTheListUnhit) {
    Preload(kBlast, 2);
    EnemyBase* away = Enemy({1.0f, 0.0f, 0.0f});
    EnemyBase* reArmed = Enemy({0.0f, 0.0f, 1.0f});
    EnemyBase* stays = Enemy({-1.0f, 0.0f, 0.0f});
    SkillBlackHole* hole = Hole(0.5f);
    // These frames let the contacts arrive and the first tick land; the next one is half a second
    // off.
    Frames(3);
    ASSERT_EQ(hole->enemys.size(), 3u);
    EXPECT_EQ(away->curHP, 99000);

    away->gameObject()->SetActive(false);
    reArmed->gameObject()->SetActive(false);
    reArmed->gameObject()->SetActive(true);
    reArmed->transform()->SetPosition({50.0f, 0.0f, 0.0f});
    // Arming again starts a new life for the same object, so the hole's old entry points at a live
    // enemy it must still drop.
    reArmed->Init(nullptr, {0.0f, 0.0f, 10.0f}, StatusBase(*reArmed->monInfo, nullptr), *reArmed->monInfo,
                  DLL_Datatables::eMonsterType::MT_None);
    const int64_t reArmedHp = reArmed->curHP;
    // Long enough for exactly one more tick: the enemy still inside goes from 99000 to 98000.
    Seconds(0.55);
    EXPECT_EQ(away->curHP, 99000);
    EXPECT_EQ(reArmed->curHP, reArmedHp);
    EXPECT_EQ(stays->curHP, 98000);
    ASSERT_EQ(hole->enemys.size(), 1u);
    EXPECT_EQ(hole->enemys[0].enemy.Get(), stays);

    End(hole);
    EXPECT_EQ(reArmed->curHP, reArmedHp) << "no final blast on an enemy armed elsewhere";
    EXPECT_LT(stays->curHP, 98000) << "the final blast hits who is still inside";
    EXPECT_TRUE(hole->enemys.empty());
}

TEST_F(SkillBlackHoleTest, WhenItsLastEnemiesDiedItShowsItsExplosionButDealsNoBlast) {
    Preload(kBlast, 2);
    EnemyBase* a = Enemy({1.0f, 0.0f, 0.0f}, 1000.0f);
    EnemyBase* b = Enemy({0.0f, 0.0f, 1.0f}, 1000.0f);
    SkillBlackHole* hole = Hole(0.5f);
    // Each enemy has 1000 health, so the first tick kills both.
    Frames(3);
    EXPECT_TRUE(a->IsDeath());
    EXPECT_TRUE(b->IsDeath());
    EXPECT_TRUE(hole->enemys.empty()) << "each death took its enemy off the list";
    const int idleBefore = Idle(kBlast);
    End(hole);
    EXPECT_EQ(Idle(kBlast), idleBefore - 1) << "the explosion still shows";
    ASSERT_EQ(Out(kBlast).size(), 1u);
    EXPECT_TRUE(Returned(hole));
}

TEST_F(SkillBlackHoleTest, TheFinalBlastScalesWithValue5AndIsSkippedWithoutItsRow) {
    Battle().inGameStatus.SetStatus(DLL_Datatables::eAbilityType::AT_ATK, 1, 0, 400.0f);
    const auto blastOn = [&](float value5, bool withRow) {
        EnemyBase* e = Enemy({1.0f, 0.0f, 0.0f});
        // With a tick of 100 s only the first hit lands, and it comes before the health is read,
        // so the loss measured is the final blast alone.
        SkillBlackHole* hole = Hole(100.0f, value5);
        if (!withRow) hole->specialData = nullptr;
        Frames(3);
        const int64_t before = e->curHP;
        End(hole);
        const int64_t loss = before - e->curHP;
        // Put away so that the next call's hole finds only its own enemy at this spot.
        e->gameObject()->SetActive(false);
        return loss;
    };
    const int64_t plain = blastOn(0.0f, true);
    EXPECT_GT(plain, 0);
    // A Value5 of 0 leaves the blast at its plain size, while 2 doubles it.
    EXPECT_EQ(blastOn(2.0f, true), plain * 2);
    EXPECT_EQ(blastOn(2.0f, false), 0);
}

TEST_F(SkillBlackHoleTest, TicksEveryTickAfterTheFirstHitAndReturnsAtItsEnd) {
    EnemyBase* e = Enemy({1.0f, 0.0f, 0.0f});
    SkillBlackHole* hole = Hole(0.5f);
    // Shortens the life after SetTime gave it 10 s. With ticks half a second apart, the third
    // falls near 1.0 s and a fourth would fall near 1.5 s, past the end at 1.2 s. The last loss of
    // health is therefore the blast and not another tick.
    hole->maxTime = 1.2f;
    ASSERT_FALSE(hole->loopObj->activeSelf());
    Frames(2);
    EXPECT_EQ(e->curHP, 99000);
    Seconds(0.4);
    EXPECT_TRUE(hole->loopObj->activeSelf()) << "the swirl shows 0.4 s after arming";
    EXPECT_EQ(e->curHP, 99000);
    Seconds(0.15);
    EXPECT_EQ(e->curHP, 98000);
    Seconds(0.5);
    EXPECT_EQ(e->curHP, 97000);
    EXPECT_FALSE(Returned(hole));
    Seconds(0.2);
    EXPECT_TRUE(Returned(hole));
    EXPECT_FALSE(hole->loopObj->activeSelf());
    EXPECT_LT(e->curHP, 97000) << "the final blast as it ends";
}

}  // namespace
