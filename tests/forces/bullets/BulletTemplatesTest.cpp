// The bullet templates: each has its catalogue row and comes out of its pool with the parts its kind
// needs, and each bullet names a hit effect that is itself one of them.
#include "forces/bullets/BulletTemplates.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "forces/bullets/FlameBullet.h"
#include "forces/bullets/NormalBullet.h"
#include "forces/bullets/RailGunBullet.h"
#include "forces/bullets/WalkBullet.h"
#include "forces/skills/SkillAreaDamage.h"
#include "testkit/forces/BulletFixture.h"

namespace {

class BulletTemplatesTest : public BulletFixture {};

TEST_F(BulletTemplatesTest, EveryTemplateIsCataloguedAndEveryBulletNamesAHitEffectOfTheSet) {
    const auto names = BulletTemplateNames();
    const auto known = [&](const std::string& n) {
        return std::find(names.begin(), names.end(), n) != names.end();
    };
    for (std::string_view view : names) {
        const std::string name(view);
        // Adds the template's name to each failure reported during this pass of the loop.
        SCOPED_TRACE(name);
        ObjectPoolReturn* obj = GameManager::Instance()->MakeObject(name, engine::Vector3::zero(), 1.0f);
        // Stops the test when a template cannot be made, since the lines below dereference obj.
        ASSERT_NE(obj, nullptr);
        EXPECT_EQ(obj->gameObject()->name, name);
        // The bullet checks run only for templates that carry an EffectBase; the others need only
        // come out under their own name.
        if (EffectBase* b = obj->GetComponent<EffectBase>()) {
            EXPECT_TRUE(b->col) << "a bullet hits through its trigger";
            EXPECT_TRUE(b->col->isTrigger);
            // The bullet has to hold the handle of the pooled object it sits on; a shot without
            // one is destroyed at its end.
            EXPECT_EQ(b->oPR.Get(), obj);
            // Looked up in the list that drives this loop, so the effect named here is itself made
            // and checked in its own pass.
            EXPECT_TRUE(known(b->explosionName)) << b->explosionName;
        }
    }
    // Index 0 needs a bullet of that name to be out already, so these checks have to follow the
    // loop that makes the templates.
    const auto* gatling = Out("Normal_Bullet_Short_Red_06")[0]->GetComponent<NormalBullet>();
    ASSERT_NE(gatling, nullptr);
    EXPECT_TRUE(gatling->rigidBody);
    EXPECT_FALSE(gatling->rigidBody->useGravity);
    const auto* bomb = Out("01_Player_M_W_R06")[0]->GetComponent<WalkBullet>();
    ASSERT_NE(bomb, nullptr);
    // The animation component is tested first, so the two state lookups are skipped when it is
    // absent.
    EXPECT_TRUE(bomb->anim && bomb->anim->GetState("Run") && bomb->anim->GetState("Idle"));
    EXPECT_FALSE(bomb->idleEffect->activeSelf());
    EXPECT_NE(Out("Normal_Bullet_Short_Laser_06")[0]->GetComponent<RailGunBullet>()->laserTrans, nullptr);
    EXPECT_TRUE(Out("Normal_Bullet_Short_Fire_Combine")[0]->GetComponent<FlameBullet>()->isCombineEffect);
    EXPECT_NE(Out("DeadExplosion_Combine")[0]->GetComponent<SkillAreaDamage>(), nullptr);
}

}  // namespace
