// The force area: its ticks over the enemies inside (hit effects capped, hits not), entries that left
// without an exit, and the pick skills taken while it stands.
#include "forces/skills/SkillForceArea.h"

#include <gtest/gtest.h>

#include <vector>

#include "battle/enemies/EnemyBase.h"
#include "battle_ui/PickSkillInfo.h"
#include "testkit/forces/SkillObjectFixture.h"

namespace {

using DLL_Datatables::eSpecialSkillType;
using enemytest::Hit;

// Stands an area at the origin and checks it from two sides: the ticks, read from enemy health and
// from how many hit effects left their pool, and the pick-skill notice sent through the
// GameManager. The notice can end a standing area together with its cool-down timer, so those
// tests register a timer under the area's index, 1040, and count its callbacks.
constexpr const char* kArea = "SkillForceArea_1040";
constexpr const char* kHitFx = "SkillForceArea_1040_hit";

class SkillForceAreaTest : public SkillObjectFixture {
  protected:
    // An area of radius 3 at the origin, hitting for 1000 every tick seconds.
    SkillForceArea* Area(float tick) {
        SkillForceArea* area = MakeSkill<SkillForceArea>(kArea, {}, 10.0f);
        area->SetStartScale(3.0f);
        area->SetMultipleScale(1.0f);
        area->InitSkill(Hit(1000), {});
        area->SetTime(10.0f, tick);
        area->SetData(Attribute(5040), Special(eSpecialSkillType::SST_ForceArea, 1040));
        return area;
    }
    // A taken pick skill with only a special row of that type and index.
    static PickSkillInfo Taken(eSpecialSkillType type, int32_t idx) {
        PickSkillInfo info;
        info.data = std::make_shared<PickSkillData>();
        info.data->special = Special(type, idx);
        return info;
    }
};

TEST_F(SkillForceAreaTest, ATickShowsAtMost30HitEffectsButHitsAll40) {
    // As many effects as enemies are ready, so the pool itself doesn't limit how many are shown.
    Preload(kHitFx, 40);
    std::vector<EnemyBase*> inside;
    // A grid of 8 by 5 with 0.3 between neighbours. The farthest enemy is at x = 1.1, z = 0.6,
    // about 1.25 from the centre and well inside the radius of 3.
    for (int i = 0; i < 40; ++i)
        inside.push_back(
            Enemy({static_cast<float>(i % 8) * 0.3f - 1.0f, 0.0f, static_cast<float>(i / 8) * 0.3f - 0.6f}));
    SkillForceArea* area = Area(100.0f);
    Frames(3);
    ASSERT_EQ(area->enemys.size(), 40u);
    for (EnemyBase* e : inside) EXPECT_EQ(e->curHP, 99000);
    // Of 40 effects 30 are out, which leaves 10 idle; the tick of 100 s keeps a second round from
    // taking more.
    EXPECT_EQ(Idle(kHitFx), 10);
}

TEST_F(SkillForceAreaTest, EnemiesPutAwayOrReArmedElsewhereAreNoLongerHit) {
    EnemyBase* away = Enemy({1.0f, 0.0f, 0.0f});
    EnemyBase* reArmed = Enemy({0.0f, 0.0f, 1.0f});
    SkillForceArea* area = Area(0.5f);
    Frames(3);
    ASSERT_EQ(area->enemys.size(), 2u);
    away->gameObject()->SetActive(false);
    reArmed->gameObject()->SetActive(false);
    reArmed->gameObject()->SetActive(true);
    reArmed->transform()->SetPosition({50.0f, 0.0f, 0.0f});
    // The same enemy object begins a new life far from the area, so an entry kept from its earlier
    // life would still reach a live target.
    reArmed->Init(nullptr, {0.0f, 0.0f, 10.0f}, StatusBase(*reArmed->monInfo, nullptr), *reArmed->monInfo,
                  DLL_Datatables::eMonsterType::MT_None);
    const int64_t reArmedHp = reArmed->curHP;
    // Spans two further ticks, so a stale entry would show as lost health.
    Seconds(1.1);
    EXPECT_EQ(away->curHP, 99000);
    EXPECT_EQ(reArmed->curHP, reArmedHp);
    EXPECT_TRUE(area->enemys.empty());
}

// One taken skill and whether it should remove the standing area, which has index 1040.
struct PickCase {
    const char* name;
    eSpecialSkillType type;
    int32_t idx;
    bool removed;
};

class SkillForceAreaPickTest : public SkillForceAreaTest, public ::testing::WithParamInterface<PickCase> {};

TEST_P(SkillForceAreaPickTest, OnlyAnotherForceAreaSkillRemovesTheStandingAreaAtOnce) {
    const PickCase& c = GetParam();
    int stopped = 0;
    // The timer's 30 s are far from over in this test, so its callback runs only if the area's
    // removal stops it early.
    Battle().equipSkills.cooltimer.AddTimer(1040, 30.0f,
                                            [&](const CountDownTimer::TimerInfo&) { ++stopped; });
    SkillForceArea* area = Area(0.5f);
    Frame();
    PickSkillInfo taken = Taken(c.type, c.idx);
    GameManager::Instance()->Notify_OnUpdatePickSkill(taken);
    // No frame runs after the notice, so the return must happen inside the call.
    EXPECT_EQ(Returned(area), c.removed);
    EXPECT_EQ(stopped, c.removed ? 1 : 0) << "the replaced area's cool-down ends with it";
    EXPECT_EQ(Battle().equipSkills.cooltimer.ExistIndex(1040), !c.removed);
}

// The three rows separate the conditions: the same type with another index removes the area, while
// the same index or another type leaves it.
INSTANTIATE_TEST_SUITE_P(
    Picks, SkillForceAreaPickTest,
    ::testing::Values(PickCase{"OtherForceArea", eSpecialSkillType::SST_ForceArea, 1049, true},
                      PickCase{"SameForceArea", eSpecialSkillType::SST_ForceArea, 1040, false},
                      PickCase{"OtherType", eSpecialSkillType::SST_Missile, 1010, false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(SkillForceAreaTest, APickSkillTakenWhileItIsPooledLeavesItAlone) {
    SkillForceArea* area = Area(0.5f);
    area->GetComponent<ObjectPoolReturn>()->ForcedReturnPool();
    PickSkillInfo taken = Taken(eSpecialSkillType::SST_ForceArea, 1049);
    int stopped = 0;
    // Added after the area went back to its pool, so the return itself can't be what stops it; the
    // index 1049 would remove an area that still stood.
    Battle().equipSkills.cooltimer.AddTimer(1040, 30.0f,
                                            [&](const CountDownTimer::TimerInfo&) { ++stopped; });
    GameManager::Instance()->Notify_OnUpdatePickSkill(taken);
    EXPECT_EQ(stopped, 0);
}

}  // namespace
