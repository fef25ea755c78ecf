// The defense drones' starter: its class-wide list of weak handles, the drones it hands back, and the
// animation that turns its anchors.
#include "forces/skills/SkillDefenseDroneStarter.h"

#include <gtest/gtest.h>

#include "battle/modes/IngameModeBase.h"
#include "forces/bullets/NormalBullet.h"
#include "testkit/forces/SkillObjectFixture.h"

namespace {

using DLL_Datatables::eSpecialSkillType;

// Builds starters with their rows set, then works on the anchors in posList, the transforms that
// carry the drones. Some drones are hung by hand to check the clean-up alone; the last test goes
// through the mode's OnUseSkill, so the starter and its drones come from the pools as in a real
// cast. The list of starters is static and shared by all of them, so the test that counts it
// relies on it being empty at the start.
class SkillDefenseDroneStarterTest : public SkillObjectFixture {
  protected:
    SkillDefenseDroneStarter* Starter() {
        auto* s = MakeSkill<SkillDefenseDroneStarter>("SkillDefenseDroneStarter", {}, 5.0f);
        s->SetData(Attribute(5050), Special(eSpecialSkillType::SST_DefenseDrone, 1050));
        return s;
    }
    // Takes a drone from its pool straight onto the anchor, placed in the anchor's own space,
    // without going through the starter.
    static ObjectPoolReturn* Hang(engine::Transform* anchor) {
        return GameManager::Instance()->MakeObject("SkillDefenseDrone_1050", anchor, engine::Space::Self,
                                                   5.0f, nullptr, true, LoadType::Effect);
    }
};

TEST_F(SkillDefenseDroneStarterTest, ListsEveryStarterByAWeakHandleThatOutlivesItsReturn) {
    SkillDefenseDroneStarter* a = Starter();
    SkillDefenseDroneStarter* b = Starter();
    ASSERT_EQ(SkillDefenseDroneStarter::sameSkillList.size(), 2u);
    a->GetComponent<ObjectPoolReturn>()->ForcedReturnPool();
    EXPECT_EQ(SkillDefenseDroneStarter::sameSkillList[0].Get(), a) << "a pooled starter stays listed";
    // Unlike a return to the pool, this really destroys the object, so the weak handle in the list
    // turns null while its slot stays.
    engine::DestroyImmediate(b->gameObject());
    EXPECT_FALSE(SkillDefenseDroneStarter::sameSkillList[1]) << "a destroyed one leaves a null handle";
}

TEST_F(SkillDefenseDroneStarterTest, ReturnChildHandsBackEveryDroneOnItsAnchors) {
    SkillDefenseDroneStarter* s = Starter();
    ASSERT_GE(s->posList.size(), 3u);
    // Two drones share the first anchor and the second anchor stays bare, so ReturnChild must cope
    // with several children and with none.
    ObjectPoolReturn* first = Hang(s->posList[0].Get());
    ObjectPoolReturn* second = Hang(s->posList[0].Get());
    ObjectPoolReturn* third = Hang(s->posList[2].Get());
    ASSERT_TRUE(first && second && third);
    s->ReturnChild();
    for (ObjectPoolReturn* d : {first, second, third}) EXPECT_TRUE(Returned(d));
    for (const auto& anchor : s->posList) EXPECT_EQ(anchor->childCount(), 0);
    EXPECT_EQ(Idle("SkillDefenseDrone_1050"), 3);
    EXPECT_FALSE(Returned(s));
}

TEST_F(SkillDefenseDroneStarterTest, ItsAnimationTurnsTheAnchorsAtItsSpeed) {
    SkillDefenseDroneStarter* s = Starter();
    engine::Transform* anchor = s->posList[0].Get();
    // Two units ahead of the centre, so a quarter turn about the vertical axis should bring the
    // anchor to x = 2, z = 0.
    anchor->SetLocalPosition({0.0f, 0.0f, 2.0f});
    s->multipleSpd = 2.0f;
    s->StartAnimation();
    Seconds(0.25);
    // A 2 s turn at double speed: a quarter turn in 0.25 s.
    const engine::Vector3 p = anchor->position();
    // Near a quarter turn x hardly changes with the angle while z changes fastest, so z gets the
    // wider margin: 0.3 at radius 2 is about 9 degrees.
    EXPECT_NEAR(p.x, 2.0f, 0.15f);
    EXPECT_NEAR(p.z, 0.0f, 0.3f);
}

TEST_F(SkillDefenseDroneStarterTest, ACastOfFourOnAStarterWithThreeAnchorsHangsThreeDronesAQuarterTurnApart) {
    // The pool hands out its oldest idle starter: this one, cut down to three anchors.
    auto* pooled = MakeSkill<SkillDefenseDroneStarter>("SkillDefenseDroneStarter", {}, 5.0f);
    ASSERT_EQ(pooled->posList.size(), 4u);
    // The object is destroyed before its handle is popped, since the handle is the way to reach
    // it.
    engine::DestroyImmediate(pooled->posList.back()->gameObject());
    pooled->posList.pop_back();
    pooled->GetComponent<ObjectPoolReturn>()->ForcedReturnPool();

    auto special =
        std::make_shared<DLL_Datatables::cSkill_Special>(*Special(eSpecialSkillType::SST_DefenseDrone, 1050));
    // One more drone than the pooled starter has anchors for.
    special->SkillTargetCount = 4;
    special->Range = 2.0f;
    special->Value1 = 1.0f;
    special->Value3 = 1.0f;
    auto attr = std::make_shared<DLL_Datatables::cSkill_Attribute>(*Attribute(5050));
    attr->EffectIDX = 1050;
    attr->Duration = 5.0f;
    ASSERT_TRUE(scene.mode->OnUseSkill(attr, special, nullptr, true));
    ASSERT_EQ(Out("SkillDefenseDroneStarter").size(), 1u);
    ASSERT_EQ(Out("SkillDefenseDroneStarter")[0]->GetComponent<SkillDefenseDroneStarter>(), pooled);
    EXPECT_EQ(Out("SkillDefenseDrone_1050").size(), 3u);
    // The step is 360 / 4 = 90 degrees, from the count the cast asks for; dividing by the three
    // anchors would give 120.
    const float angles[] = {0.0f, 90.0f, 180.0f};
    for (size_t i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        const engine::Transform* anchor = pooled->posList[i].Get();
        EXPECT_NEAR(anchor->localEulerAngles().y, angles[i], 1e-3f);
        ASSERT_EQ(anchor->childCount(), 1);
        EXPECT_NE(anchor->GetChild(0)->GetComponent<NormalBullet>(), nullptr);
    }
    // Just past the Duration of 5 s set on the copied attribute row.
    Seconds(5.05);
    EXPECT_TRUE(Returned(pooled));
    EXPECT_TRUE(Out("SkillDefenseDrone_1050").empty()) << "the drones live the starter's life";
}

}  // namespace
