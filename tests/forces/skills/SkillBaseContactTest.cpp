// The plain skill object's contact rule as the earthquake uses it: at most 50 counted contacts a cast.
#include "forces/skills/SkillBase.h"

#include <gtest/gtest.h>

#include <vector>

#include "battle/enemies/EnemyBase.h"
#include "forces/skills/SkillTemplates.h"
#include "testkit/forces/SkillObjectFixture.h"

namespace {

using enemytest::Hit;

// Registers an earthquake template of its own and feeds contacts to the skill by calling its
// trigger handler directly, so their order and number are exact. Damage then shows in each enemy's
// health, 1000 off 100000 for a counted contact.
class SkillBaseContactTest : public SkillObjectFixture {
  protected:
    void BeforeStart() override {
        SkillObjectFixture::BeforeStart();
        engine::Resources::RegisterTemplate("Effect/Test_EarthQuake",
                                            [] { return BuildEarthQuakeTemplate("Test_EarthQuake"); });
        AddObjectRow("Test_EarthQuake", "Effect/Test_EarthQuake");
    }
};

TEST_F(SkillBaseContactTest, AnEarthquakeTouching60EnemiesHitsTheFirst50) {
    std::vector<EnemyBase*> enemies;
    // The enemies stand 3 units apart from x = 30 to x = 207, while the quake is made at the
    // origin.
    for (int i = 0; i < 60; ++i) enemies.push_back(Enemy({static_cast<float>(i) * 3.0f + 30.0f, 0.0f, 0.0f}));
    auto* quake = MakeSkill<SkillBase>("Test_EarthQuake", {}, 2.0f);
    ASSERT_NE(quake, nullptr);
    quake->InitSkill(Hit(1000), {});
    for (EnemyBase* e : enemies) quake->OnTriggerEnter(e->GetComponent<engine::Collider>());
    for (int i = 0; i < 60; ++i)
        EXPECT_EQ(enemies[static_cast<size_t>(i)]->curHP, i < 50 ? 99000 : 100000) << i;

    // A new arming allows 50 again.
    quake->InitSkill(Hit(1000), {});
    // Enemy 59 came after the limit in the first cast and is still at full health, so a loss here
    // can only come from a count that started over.
    quake->OnTriggerEnter(enemies[59]->GetComponent<engine::Collider>());
    EXPECT_EQ(enemies[59]->curHP, 99000);
}

TEST_F(SkillBaseContactTest, ItReturnsToItsPoolAfterItsLife) {
    auto* quake = MakeSkill<SkillBase>("Test_EarthQuake", {}, 1.0f);
    quake->InitSkill(Hit(1000), {});
    Seconds(1.05);
    EXPECT_TRUE(Returned(quake));
    EXPECT_EQ(Idle("Test_EarthQuake"), 1);
}

}  // namespace
