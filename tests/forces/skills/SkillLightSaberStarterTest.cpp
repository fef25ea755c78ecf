// The light saber's starter as the cast uses it: a blade leaves from an anchor and lives for its reach.
#include "forces/skills/SkillLightSaberStarter.h"

#include <gtest/gtest.h>

#include "battle/modes/IngameModeBase.h"
#include "forces/bullets/NormalBullet.h"
#include "testkit/forces/SkillObjectFixture.h"

namespace {

using DLL_Datatables::eSkillTargetType;
using DLL_Datatables::eSpecialSkillType;

class SkillLightSaberStarterTest : public SkillObjectFixture {};

TEST_F(SkillLightSaberStarterTest, ABladeOfRange3AtSpeed1Lives04863Seconds) {
    auto special =
        std::make_shared<DLL_Datatables::cSkill_Special>(*Special(eSpecialSkillType::SST_LightSaber, 1080));
    special->SkillTargetType = eSkillTargetType::STT_Self;
    special->SkillTargetCount = 1;
    special->Range = 3.0f;
    special->Value1 = 1.0f;
    auto attr = std::make_shared<DLL_Datatables::cSkill_Attribute>(*Attribute(5080));
    attr->EffectIDX = 1080;
    ASSERT_TRUE(scene.mode->OnUseSkill(attr, special, nullptr, true));
    const auto starters = Out("SkillLightSaberStarter");
    ASSERT_EQ(starters.size(), 1u);
    const auto blades = Out("SkillLightSaber_1080");
    ASSERT_EQ(blades.size(), 1u);
    const auto* starter = starters[0]->GetComponent<SkillLightSaberStarter>();
    const engine::Vector3 from = starter->posList[0]->position();
    EXPECT_EQ(blades[0]->transform()->position(), from);
    const engine::Ref<ObjectPoolReturn> blade(blades[0]);
    EXPECT_FLOAT_EQ(blade->GetComponent<NormalBullet>()->rigidBody->velocity().magnitude(), 6.0f);
    // (3 - 0.082) / 6 = 0.4863 s: out after 29 frames (0.483 s), back at the 30th (0.5 s).
    Frames(29);
    EXPECT_FALSE(blade->IsReturn);
    Frames(1);
    EXPECT_TRUE(blade->IsReturn);
}

}  // namespace
