// The damage area as the poison field arms it: the first hit two frames after its start, then one per
// tick of game time, none while paused, and its return after its life.
#include "forces/skills/SkillAreaDamage.h"

#include <gtest/gtest.h>

#include "battle/enemies/EnemyBase.h"
#include "engine/core/Time.h"
#include "forces/skills/SkillTemplates.h"
#include "testkit/forces/SkillObjectFixture.h"

namespace {

using enemytest::Hit;

class SkillPoisonFieldTest : public SkillObjectFixture {
  protected:
    // The row's path must equal the registered template path, or MakeSkill could not build the
    // field by its name.
    void BeforeStart() override {
        SkillObjectFixture::BeforeStart();
        engine::Resources::RegisterTemplate("Effect/Test_PoisonField",
                                            [] { return BuildPoisonFieldTemplate("Test_PoisonField"); });
        AddObjectRow("Test_PoisonField", "Effect/Test_PoisonField");
    }
    // The time scale is global, so it goes back to 1 before the fixture tears down; a leftover 0
    // would freeze later tests.
    void TearDown() override {
        engine::Time::SetTimeScale(1.0f);
        SkillObjectFixture::TearDown();
    }
    // Counts on 100000 starting HP and 1000 per hit: 98000 left gives 2.
    int64_t Hits(const EnemyBase* e) const { return (100000 - e->curHP) / 1000; }
};

TEST_F(SkillPoisonFieldTest, Tick05Life3HitsTwoFramesInThenEveryHalfSecondAndNotWhilePaused) {
    EnemyBase* e = Enemy({0.5f, 0.0f, 0.0f});
    auto* field = MakeSkill<SkillAreaDamage>("Test_PoisonField", {0.0f, 0.02f, 0.0f}, 3.0f);
    ASSERT_NE(field, nullptr);
    field->InitSkill(Hit(1000), {});
    field->SetTime(3.0f, 0.5f);
    Frame();
    EXPECT_EQ(Hits(e), 0);
    Frame();
    EXPECT_EQ(Hits(e), 1);
    // 0.45 s after the first hit is short of the 0.5 s tick; the next 0.1 s crosses it.
    Seconds(0.45);
    EXPECT_EQ(Hits(e), 1);
    Seconds(0.1);
    EXPECT_EQ(Hits(e), 2);

    engine::Time::SetTimeScale(0.0f);
    Seconds(2.0);
    EXPECT_EQ(Hits(e), 2);
    EXPECT_FALSE(Returned(field)) << "its life stands still too";
    engine::Time::SetTimeScale(1.0f);

    // Game time since the first hit is now about 1.05 s, so the third hit, due at 1.0 s, has
    // landed.
    Seconds(0.5);
    EXPECT_EQ(Hits(e), 3);
    Seconds(2.0);
    EXPECT_TRUE(Returned(field));
    const int64_t total = Hits(e);
    // A life of 3 s holds six ticks of 0.5 s; a seventh hit depends on the frame in which the life
    // ends.
    EXPECT_GE(total, 6);
    EXPECT_LE(total, 7);
    Seconds(1.0);
    EXPECT_EQ(Hits(e), total);
}

}  // namespace
