// The special skills' templates: each has its catalogue row, comes out of its pool with the parts the
// cast and its kind rely on, names a hit effect of the set, and goes back to its pool after its life.
#include "forces/skills/SkillTemplates.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "engine/core/Resources.h"
#include "forces/bullets/NormalBullet.h"
#include "forces/bullets/RailGunBullet.h"
#include "forces/skills/SkillAttackDrone.h"
#include "forces/skills/SkillAttackDroneStarter.h"
#include "forces/skills/SkillBlackHole.h"
#include "forces/skills/SkillDefenseDroneStarter.h"
#include "forces/skills/SkillFireball.h"
#include "forces/skills/SkillForceArea.h"
#include "forces/skills/SkillLightSaberStarter.h"
#include "forces/skills/SkillMissile.h"
#include "forces/skills/SkillRepulsorStarter.h"
#include "forces/skills/SkillWheel.h"
#include "forces/skills/SkillWheelStarter.h"
#include "framework/pooling/ObjectPathData.h"
#include "testkit/forces/SkillObjectFixture.h"

namespace {

class SkillTemplatesTest : public SkillObjectFixture {};

// Names of the set with the component the cast looks up on them.
template <typename T>
bool Has(const std::string& name) {
    // Each call takes an object out with a life of 1 and leaves it to return by itself. A name
    // that yields no object gives false, because the component lookup is skipped on null.
    ObjectPoolReturn* obj = GameManager::Instance()->MakeObject(name, engine::Vector3::zero(), 1.0f);
    return obj && obj->GetComponent<T>() != nullptr;
}

// Works in two passes. The first takes one object of every name and checks its parts while all are
// out together; the second, once their lives have passed, checks that each is back in its pool.
TEST_F(SkillTemplatesTest, EveryTemplateIsCataloguedComesOutOfItsPoolAndGoesBack) {
    const auto names = SkillTemplateNames();
    // Effect names are checked against the same list that is being walked, so a template can't
    // name an effect that has no template of its own.
    const auto known = [&](const std::string& n) {
        return std::find(names.begin(), names.end(), n) != names.end();
    };
    for (std::string_view view : names) {
        const std::string name(view);
        SCOPED_TRACE(name);
        ObjectPoolReturn* obj = GameManager::Instance()->MakeObject(name, engine::Vector3::zero(), 1.0f);
        // Stops the test here, since the lines below dereference the object.
        ASSERT_NE(obj, nullptr);
        EXPECT_EQ(obj->gameObject()->name, name);
        // The three lookups are independent. A template with none of these components, such as a
        // plain effect, is held to its name alone in this pass.
        if (auto* s = obj->GetComponent<SkillBase>()) {
            EXPECT_TRUE(known(s->explosionName)) << s->explosionName;
        }
        if (auto* s = obj->GetComponent<SkillBase_NeedNotification>()) {
            EXPECT_TRUE(known(s->explosionName)) << s->explosionName;
        }
        if (auto* b = obj->GetComponent<EffectBase>()) {
            // The collider is tested for null before its trigger flag is read.
            EXPECT_TRUE(b->col && b->col->isTrigger);
            EXPECT_TRUE(known(b->explosionName)) << b->explosionName;
        }
    }
    // The objects were made with a life of 1 s, so 1.1 s leaves a few frames of margin.
    Seconds(1.1);
    for (std::string_view view : names) {
        const std::string name(view);
        // Either state counts as gone: no object listed as out, or a first one that is already
        // inactive.
        EXPECT_TRUE(Out(name).empty() || !Out(name)[0]->gameObject()->activeSelf()) << name;
        // One object per name was taken, so exactly one must be idle. Zero would mean it never
        // came back.
        EXPECT_EQ(Idle(name), 1) << name;
    }
}

// The component types matter because code that arms a skill looks them up on the object. Each kind
// is sampled at two effect numbers, for example 1010 and 1019 for the missile.
TEST_F(SkillTemplatesTest, EachLookCarriesTheKindTheCastArms) {
    for (int e : {1010, 1019}) EXPECT_TRUE(Has<SkillMissile>("Skill_01_Missile_" + std::to_string(e)));
    for (int e : {1020, 1029}) EXPECT_TRUE(Has<SkillFireball>("Skill_02_Fireball_" + std::to_string(e)));
    // The lightning strike is asked only for the base type, unlike the kinds around it.
    for (int e : {1030, 1039}) EXPECT_TRUE(Has<SkillBase>("Skill_04_LightningStrike_" + std::to_string(e)));
    for (int e : {1040, 1049}) EXPECT_TRUE(Has<SkillForceArea>("SkillForceArea_" + std::to_string(e)));
    for (int e : {1050, 1059}) EXPECT_TRUE(Has<NormalBullet>("SkillDefenseDrone_" + std::to_string(e)));
    for (int e : {1070, 1079}) EXPECT_TRUE(Has<SkillAttackDrone>("SkillAttackDrone_" + std::to_string(e)));
    for (int e : {1080, 1089}) EXPECT_TRUE(Has<NormalBullet>("SkillLightSaber_" + std::to_string(e)));
    for (int e : {1090, 1099}) EXPECT_TRUE(Has<RailGunBullet>("SkillRepulsor_laser_" + std::to_string(e)));
    for (int e : {1100, 1109}) EXPECT_TRUE(Has<SkillBlackHole>("SkillBlackHole_" + std::to_string(e)));
    for (int e : {1110, 1119}) EXPECT_TRUE(Has<SkillWheel>("SkillWheel_" + std::to_string(e)));
    EXPECT_NE(GameManager::Instance()->MakeObject("Heal_100007", engine::Vector3::zero(), 1.0f), nullptr);

    auto* defense = MakeSkill<SkillDefenseDroneStarter>("SkillDefenseDroneStarter", {}, 1.0f);
    auto* repulsor = MakeSkill<SkillRepulsorStarter>("SkillRepulsorStarter", {}, 1.0f);
    auto* attack = MakeSkill<SkillAttackDroneStarter>("SkillAttackDroneStarter", {}, 1.0f);
    auto* saber = MakeSkill<SkillLightSaberStarter>("SkillLightSaberStarter", {}, 1.0f);
    auto* wheel = MakeSkill<SkillWheelStarter>("SkillWheelStarter", {}, 1.0f);
    // Ends the test on a missing starter before the fields below are read through these pointers.
    ASSERT_TRUE(defense && repulsor && attack && saber && wheel);
    // The attack drone's starter is not in this list; it is checked through childTrans further
    // down.
    for (const auto* list : {&defense->posList, &repulsor->posList, &saber->posList, &wheel->posList}) {
        EXPECT_GE(list->size(), 3u);
        // An anchor needs a parent as well as a transform: an anchor at the root would not follow
        // its starter.
        for (const auto& anchor : *list) EXPECT_TRUE(anchor && anchor->parent());
    }
    // A component without clips would pass a plain null check, so the clip count is checked too.
    EXPECT_TRUE(defense->ani && defense->ani->GetClipCount() > 0);
    EXPECT_TRUE(repulsor->ani && repulsor->ani->GetClipCount() > 0);
    // The transform must belong to this instance's own hierarchy, not to another object.
    EXPECT_TRUE(attack->childTrans && attack->childTrans->IsChildOf(attack->transform()));
    EXPECT_TRUE(defense->oPR && repulsor->oPR && attack->oPR);

    auto* hole = MakeSkill<SkillBlackHole>("SkillBlackHole_1100", {}, 1.0f);
    auto* area = MakeSkill<SkillForceArea>("SkillForceArea_1040", {}, 1.0f);
    // The black hole needs both a loop and a combine object, the force area just the combine one.
    EXPECT_TRUE(hole->loopObj && hole->combineObj && area->combineObj);
}

TEST_F(SkillTemplatesTest, TheCastsSoundsAreCataloguedClips) {
    const ObjectPathData& data =
        *engine::Resources::LoadShared<ObjectPathData>(ObjectPathData::kResourcePath);
    for (std::string_view view : SkillSoundNames()) {
        const std::string name(view);
        SCOPED_TRACE(name);
        // Two things must agree for each sound: a resource under "Sound/" and a row in
        // SoundPathList with the same name. The resource alone would leave the name out of the
        // catalogue.
        EXPECT_TRUE(engine::Resources::Contains("Sound/" + name));
        EXPECT_TRUE(std::any_of(data.SoundPathList.begin(), data.SoundPathList.end(),
                                [&](const auto& row) { return row.objName == name; }));
    }
}

}  // namespace
