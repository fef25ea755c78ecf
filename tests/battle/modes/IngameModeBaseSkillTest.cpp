// Special-skill casting: the cast's targets, its timed launches, its refusals, and the research bonuses a
// pick row brings (and a cast without one does not).
#include "battle/modes/IngameModeBase.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "battle/IngameData.h"
#include "data/tables/queries/PassiveEntry.h"
#include "engine/core/Time.h"
#include "engine/platform/Debug.h"
#include "engine/render/Camera.h"
#include "forces/bullets/EffectBase.h"
#include "forces/bullets/NormalBullet.h"
#include "forces/character/CharacterBase.h"
#include "forces/skills/SkillAreaDamage.h"
#include "forces/skills/SkillDefenseDroneStarter.h"
#include "forces/skills/SkillForceArea.h"
#include "forces/skills/SkillMissile.h"
#include "forces/skills/SkillRepulsorStarter.h"
#include "forces/skills/SkillTemplates.h"
#include "framework/pooling/ObjectPoolManager.h"
#include "testkit/forces/SkillObjectFixture.h"

using namespace DLL_Datatables;
using engine::Vector3;

namespace {

// The effect looks of the rows below: the shipped templates, and test ones for the unshipped kinds.
constexpr int32_t kMissileLook = 1010;
constexpr int32_t kFireballLook = 1020;
constexpr int32_t kForceAreaLook = 1040;
constexpr int32_t kDroneLook = 1050;
constexpr int32_t kRepulsorLook = 1090;
constexpr int32_t kHealLook = 100007;
constexpr int32_t kTestLook = 7;
// Pick puts this index on its row and Research files the bonuses under it, so the two must agree.
// The skill's look plays no part: a force area cast with the same pick row takes the bonuses too.
constexpr int32_t kPick = 1010;

// Casts special skills through the battle mode and reads the results back from the object pools.
// Target supplies enemies to aim at, Row and Skill build the two table rows a cast needs, and Pick
// with Research adds the bonuses. OutCount and Out then show what left the pools.
class CastTest : public SkillObjectFixture {
  protected:
    // The camera looks down on the field from behind the character, as a battle's does.
    void SetUp() override {
        // The base set-up comes first because it provides the scene whose mode receives the camera
        // below.
        SkillObjectFixture::SetUp();
        cam = engine::GameObject::Create("MainCam");
        cam->transform()->SetPosition(Vector3(3.0f, 20.0f, -20.0f));
        cam->transform()->LookAt(Vector3::zero());
        scene.mode->mainCam = cam->AddComponent<engine::Camera>();
    }
    void BeforeStart() override {
        SkillObjectFixture::BeforeStart();
        const std::string poison = "Skill_05_PoisonField_" + std::to_string(kTestLook);
        // A pooled object needs two entries: a builder registered under a path, and an object row
        // that leads from the name to that path. The lambda captures the name by value because it
        // is called after this method has returned.
        engine::Resources::RegisterTemplate("Effect/" + poison,
                                            [poison] { return BuildPoisonFieldTemplate(poison); });
        AddObjectRow(poison, "Effect/" + poison);
    }

    IngameModeBase& Mode() { return *scene.mode; }

    // A standing enemy in the skills' range at pos, its distance to the tower (at the origin) measured.
    EnemyBase* Target(Vector3 pos) {
        // Aiming works from the measured distance and the spawner's in-range list, so both are
        // filled by hand. Height is left out of the distance: (2, 0, 3.5) measures about 4.03.
        EnemyBase* e = Enemy(pos);
        e->targetDistance = Vector3(pos.x, 0.0f, pos.z).magnitude();
        scene.spawner->skillMaxRangeInEnemy.emplace_back(e);
        return e;
    }

    // The row object is created non-const, so a test may use const_pointer_cast on the result and
    // set further fields before casting. Both values start at 1, and tests override them where the
    // skill depends on them.
    static RowRef<cSkill_Special> Row(eSpecialSkillType type, eSkillTargetType target, int32_t count,
                                      float effectDuration = 3.0f) {
        auto row = std::make_shared<cSkill_Special>();
        row->SpecialSkillIDX = 10101;
        row->SpecialSkillType = type;
        row->SkillTargetType = target;
        row->SkillTargetCount = count;
        row->EffectDuration = effectDuration;
        row->Value1 = 1.0f;
        row->Value2 = 1.0f;
        return row;
    }
    // The look becomes the number at the end of the pooled object's name, so it selects the
    // template. The duration is passed only for skills whose objects live by it.
    static RowRef<cSkill_Attribute> Skill(int32_t look, float duration = 0.0f) {
        auto row = std::make_shared<cSkill_Attribute>();
        row->SkillIDX = 10101;
        row->SkillType = eSkillType::ST_Active;
        row->EffectIDX = look;
        row->Duration = duration;
        row->CoolTimeSec = 5.0f;
        return row;
    }
    static RowRef<cPickSkill_Attribute> Pick() {
        auto row = std::make_shared<cPickSkill_Attribute>();
        row->PickSkillIDX = kPick;
        row->PickSkillType = ePickSkillType::PST_Weapon;
        return row;
    }
    // The bonuses reach a cast through the pick row's index, so calling this changes nothing for a
    // cast that passes nullptr as its pick.
    static void Research(std::vector<std::pair<eEffectType, float>> bonuses) {
        std::vector<cSkill_Passive> rows;
        for (const auto& [type, value] : bonuses) rows.push_back(MakePassive(kPick, type, value));
        Battle().upgradePick.passives.Set(kPick, rows);
    }

    engine::GameObject* cam = nullptr;

    // Gives the name an object is pooled under: Skill_01_Missile with look 1010 becomes
    // Skill_01_Missile_1010.
    static std::string Look(const char* base, int32_t look) {
        return std::string(base) + "_" + std::to_string(look);
    }
    // Counts objects that are out at this moment; one that has gone back to the pool no longer
    // counts, so it matters when this is called.
    static int OutCount(const std::string& name) {
        return ObjectPoolManager::Instance()->GetOutObjectCount(name);
    }
};

// ---- Targets and timing --------------------------------------------------------------------------------

TEST_F(CastTest, MissilesLeaveTwoPerTargetOneCycleApartFromBehindTheCameraWithAirEffectsOnTheFirstOnly) {
    // The distances are 3, about 4.03 and about 4.47, all in range. They rise in list order, so
    // at[0] is the first target by either measure.
    const std::vector<Vector3> at = {{0.0f, 0.0f, 3.0f}, {2.0f, 0.0f, 3.5f}, {-2.0f, 0.0f, 4.0f}};
    for (const Vector3& p : at) Target(p);
    // The bonus of 1 turns one missile per target into two, so three targets make six launches.
    Research({{eEffectType::ET_MissileEnemyTargetAddCount_D, 1.0f}});

    const std::string missile = Look("Skill_01_Missile", kMissileLook);
    const std::string air = Look("Skill_01_MissileAir", kMissileLook);
    const std::string scope = Look("Skill_01_MissileScope", kMissileLook);
    ASSERT_TRUE(Mode().OnUseSkill(Skill(kMissileLook),
                                  Row(eSpecialSkillType::SST_Missile, eSkillTargetType::STT_Enermy_Near, 3),
                                  Pick(), true));

    // The first target's pair leaves at once, each with its scope mark and air effect.
    const std::vector<ObjectPoolReturn*> first = Out(missile);
    ASSERT_EQ(first.size(), 2u);
    EXPECT_EQ(OutCount(air), 2);
    EXPECT_EQ(OutCount(scope), 2);
    const Vector3 camPos = cam->transform()->position();
    const Vector3 camUp = cam->transform()->up();
    const Vector3 back = (at[0] - camPos).normalized();
    for (ObjectPoolReturn* m : first) {
        const Vector3 p = m->transform()->position();
        const Vector3 offset = p - at[0];
        // 16 units back toward the camera along the line of sight and 6 against the camera's up.
        EXPECT_NEAR(Vector3::Dot(offset, back), -16.0f - 6.0f * Vector3::Dot(camUp, back), 1e-3f);
        // The dot product above checks only the part along the line of sight; comparing the whole
        // point also catches a sideways error.
        const Vector3 expected = at[0] - back * 16.0f - camUp * 6.0f;
        EXPECT_NEAR(Vector3::Distance(p, expected), 0.0f, 1e-4f);
        EXPECT_EQ(m->GetComponent<SkillMissile>()->skillInfo.maxAtkCount, 1) << "one hit each";
    }

    // 0.0715 s later the second pair, 0.143 s later the third; no more air effects.
    Frames(4);  // 0.067 s
    // The counts are taken on the frames just before and just after each launch. This pins the
    // second pair between 0.067 and 0.083 s, and the third between 0.133 and 0.150 s.
    EXPECT_EQ(OutCount(missile), 2);
    Frames(1);  // 0.083 s
    EXPECT_EQ(OutCount(missile), 4);
    Frames(3);  // 0.133 s
    EXPECT_EQ(OutCount(missile), 4);
    Frames(1);  // 0.150 s
    EXPECT_EQ(OutCount(missile), 6);
    // Scope marks come with every missile, while the air effects stay at the first pair's two.
    EXPECT_EQ(OutCount(scope), 6);
    EXPECT_EQ(OutCount(air), 2);
}

TEST_F(CastTest, NearAllFindsEveryEnemyInRangeSoFieldsStopAtTheCountWhileFireballsServeAll) {
    // The five stand at x = -2 to 2, at most about 3.61 from the tower, and enter the list in that
    // order.
    for (int i = 0; i < 5; ++i) Target(Vector3(static_cast<float>(i) - 2.0f, 0.0f, 3.0f));
    Target(Vector3(0.0f, 0.0f, 6.0f));  // beyond 5.5: out of the skills' range
    // Near_All does not apply the count: asked for 3, it still answers with all five in range.
    const std::vector<Vector3> found = Mode().GetTargetPos(eSkillTargetType::STT_Enermy_Near_All, 3, 1.0f);
    ASSERT_EQ(found.size(), 5u);
    EXPECT_EQ(found[4].x, 2.0f) << "in the spawner's list order";
    // Here the count does cut the list, to 3 of the 5.
    EXPECT_EQ(Mode().GetTargetPos(eSkillTargetType::STT_Enermy_Near, 3, 1.0f).size(), 3u);
    // Asking for 9 cannot give more than the five enemies in range.
    EXPECT_EQ(Mode().GetTargetPos(eSkillTargetType::STT_Enermy_Random, 9, 1.0f).size(), 5u);
    // The factor 2 widens the reach from 5.5 to 11, which takes in the enemy at 6. A count of 0
    // does not empty the answer for this type.
    EXPECT_EQ(Mode().GetTargetPos(eSkillTargetType::STT_Enermy_Near_All, 0, 2.0f).size(), 6u)
        << "a wider range factor reaches the far one";
    // Aiming at oneself gives a single position, whatever the count.
    const std::vector<Vector3> self = Mode().GetTargetPos(eSkillTargetType::STT_Self, 4, 1.0f);
    ASSERT_EQ(self.size(), 1u);
    EXPECT_EQ(self[0].z, Mode().GetMainCharacterPos().z);
    EXPECT_TRUE(Mode().GetTargetPos(eSkillTargetType::STT_RangeInRandomPos, 3, 1.0f).empty());

    // The field cast receives five positions but stops at its own count of 3; the fireballs
    // further down use the same target type and count, yet launch for all five.
    ASSERT_TRUE(Mode().OnUseSkill(
        Skill(kTestLook, 3.0f),
        Row(eSpecialSkillType::SST_PoisonArea, eSkillTargetType::STT_Enermy_Near_All, 3), nullptr, true));
    EXPECT_EQ(OutCount(Look("Skill_05_PoisonField", kTestLook)), 3);

    const std::string fireball = Look("Skill_02_Fireball", kFireballLook);
    ASSERT_TRUE(Mode().OnUseSkill(
        Skill(kFireballLook), Row(eSpecialSkillType::SST_Fireball, eSkillTargetType::STT_Enermy_Near_All, 3),
        nullptr, true));
    EXPECT_EQ(OutCount(fireball), 1) << "the first at once";
    Frames(18);  // 0.3 s: every launch has come, none has ended its 0.5 s
    EXPECT_EQ(OutCount(fireball), 5);
}

TEST_F(CastTest, DelayedLaunchesWaitWhileTheBattleIsPaused) {
    for (int i = 0; i < 3; ++i) Target(Vector3(static_cast<float>(i), 0.0f, 3.0f));
    const std::string fireball = Look("Skill_02_Fireball", kFireballLook);
    ASSERT_TRUE(Mode().OnUseSkill(Skill(kFireballLook),
                                  Row(eSpecialSkillType::SST_Fireball, eSkillTargetType::STT_Enermy_Near, 3),
                                  nullptr, true));
    // The first fireball has already left when time stops, so only the two delayed ones are held
    // back. Frames still run at time scale 0, but the launch delays do not advance.
    engine::Time::SetTimeScale(0.0f);
    Frames(30);
    EXPECT_EQ(OutCount(fireball), 1);
    // Sets the time scale running again; the waiting launches are then still due, and both arrive
    // within 12 frames.
    Battle().SetIngameSpeed();
    Frames(12);
    EXPECT_EQ(OutCount(fireball), 3);
}

// ---- Refusals and casts that make nothing ------------------------------------------------------------

struct Nothing {
    // One cast that should make no object. The type is a plain integer so that numbers past the
    // last enumerator can be tried, and expected is the cast's answer, which can be true even
    // though nothing is made.
    const char* name;
    int32_t type;
    eSkillTargetType target;
    bool expected;
};

// GoogleTest finds this by argument-dependent lookup and prints the case's name on a failure
// instead of the struct's raw bytes.
void PrintTo(const Nothing& n, std::ostream* os) {
    *os << n.name;
}

class CastNothingTest : public CastTest, public ::testing::WithParamInterface<Nothing> {};

TEST_P(CastNothingTest, MakesNoObjectAndAnswersAsTheTypeSays) {
    const Nothing& n = GetParam();
    auto special =
        std::const_pointer_cast<cSkill_Special>(Row(static_cast<eSpecialSkillType>(n.type), n.target, 2));
    // The number of pools is compared rather than the objects out, because a pool opened for the
    // cast would remain in the map even after its object had gone back.
    const int pools = static_cast<int>(ObjectPoolManager::Instance()->DicObjecPool.size());
    engine::LogCapture logs;
    EXPECT_EQ(Mode().OnUseSkill(Skill(kTestLook), special, Pick(), true), n.expected);
    EXPECT_EQ(static_cast<int>(ObjectPoolManager::Instance()->DicObjecPool.size()), pools) << "no pool asked";
    // These casts end quietly, unlike one whose template is missing from the catalogue, which
    // leaves a log line.
    EXPECT_TRUE(logs.Entries().empty());
}

// No enemy is placed for these cases, so a row that aims at enemies finds nobody and the cast
// answers false. Rows without a target type answer true. BlackHole appears with both answers:
// false when aiming at random places, for which no positions are found, and true with STT_None.
const Nothing kNothing[] = {
    {"None", 0, eSkillTargetType::STT_None, true},
    {"SlowArea", 6, eSkillTargetType::STT_None, true},
    {"Shield", 10, eSkillTargetType::STT_None, true},
    {"PastTheLastType", 18, eSkillTargetType::STT_None, true},
    {"FarPastTheLastType", 99, eSkillTargetType::STT_None, true},
    {"MissileWithoutTargets", 1, eSkillTargetType::STT_Enermy_Random, false},
    {"FireballWithoutTargets", 2, eSkillTargetType::STT_Enermy_Near, false},
    {"PoisonWithoutTargets", 5, eSkillTargetType::STT_Enermy_Near_All, false},
    {"BlackHoleAimingAtRandomPlaces", 16, eSkillTargetType::STT_RangeInRandomPos, false},
    {"AttackDroneWithoutATargetType", 11, eSkillTargetType::STT_None, true},
    {"BlackHoleWithoutATargetType", 16, eSkillTargetType::STT_None, true},
};

// The case names become part of the test names, so they must be unique and made of letters and
// digits.
INSTANTIATE_TEST_SUITE_P(Types, CastNothingTest, ::testing::ValuesIn(kNothing),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(CastTest, ATemplateMissingFromTheCatalogueIsLoggedAndTheCastGoesOn) {
    // Without an enemy the cast would be refused before it asked for a template, and nothing would
    // be logged.
    Target(Vector3(0.0f, 0.0f, 3.0f));
    engine::LogCapture logs;
    // Look 4242 has no object row, so the lookup by name fails. The cast still answers true,
    // because a missing effect does not count as a refusal.
    EXPECT_TRUE(Mode().OnUseSkill(Skill(4242),
                                  Row(eSpecialSkillType::SST_Fireball, eSkillTargetType::STT_Enermy_Near, 1),
                                  nullptr, true));
    EXPECT_TRUE(logs.Contains("objName : Skill_02_Fireball_4242 Not Find Effect"));
}

TEST_F(CastTest, AHealPressedAtNineTenthsHealsWhileAnAutomaticOneIsRefusedWithoutACoolDown) {
    // The maximum of 1000 makes the health values below easy to read as shares: 900 is nine
    // tenths, 800 is 0.8.
    IngameData::Instance()->inGameStatus.SetStatus(eAbilityType::AT_HP, 0, 0, 1000.0f);
    CharacterBase& c = *scene.character;
    auto heal = std::const_pointer_cast<cSkill_Special>(
        Row(eSpecialSkillType::SST_Heal, eSkillTargetType::STT_Self, 1, 1.0f));
    // Both rows get the same index, and it is the key under which the cool-down timer is asked
    // about this skill.
    heal->SpecialSkillIDX = 100007;
    // Heals 0.05 of the maximum: 50 points, taking 900 to 950.
    heal->Value1 = 0.05f;
    auto skill = std::const_pointer_cast<cSkill_Attribute>(Skill(kHealLook));
    skill->SkillIDX = 100007;
    IngameData& battle = Battle();
    const std::string effect = Look("Heal", kHealLook);

    c.curHP = 900;
    // The last argument tells an automatic cast (true) from a pressed one (false). This goes
    // through the battle data, whose equipSkills hold the cool-down timer that is checked next.
    EXPECT_FALSE(battle.OnUseSkill(skill, heal, {}, nullptr, true));
    EXPECT_EQ(c.curHP, 900);
    EXPECT_FALSE(battle.equipSkills.cooltimer.ExistIndex(100007)) << "offered again next frame";
    EXPECT_EQ(OutCount(effect), 0);

    EXPECT_TRUE(battle.OnUseSkill(skill, heal, {}, nullptr, false));
    EXPECT_EQ(c.curHP, 950);
    EXPECT_EQ(OutCount(effect), 1);
    EXPECT_TRUE(battle.equipSkills.cooltimer.ExistIndex(100007));

    // At exactly 0.8 an automatic heal is still allowed; at full HP even a pressed one is refused.
    battle.equipSkills.cooltimer.StopAllTimers();
    // The limit is inclusive, and 800 of 1000 lies exactly on it.
    c.curHP = 800;
    EXPECT_TRUE(Mode().OnUseSkill(skill, heal, nullptr, true));
    c.curHP = 1000;
    EXPECT_FALSE(Mode().OnUseSkill(skill, heal, nullptr, false));
}

// ---- Research bonuses -------------------------------------------------------------------------------

TEST_F(CastTest, OnlyACastWithAPickRowTakesTheResearchBonuses) {
    Target(Vector3(-1.0f, 0.0f, 3.0f));
    Target(Vector3(1.0f, 0.0f, 3.0f));
    // The plain range of 5.5 misses this enemy; with the bonus of 0.5 it grows to 8.25 and takes
    // in the distance of 7.
    Target(Vector3(0.0f, 0.0f, 7.0f));  // reached only with the range bonus
    // The bonuses are set once for the whole test and then left alone; what differs between two
    // casts is whether the pick row is passed. Rates such as size, speed, damage and duration
    // scale the plain value by one plus the bonus, so 0.5 gives 1.5 times. The object bonus raises
    // the target count from 2 to 3, and the missile bonus gives each target a second missile.
    Research({{eEffectType::ET_BulletScale_D, 0.5f},
              {eEffectType::ET_AddObject_D, 1.0f},
              {eEffectType::ET_SkillAttackRange_D, 0.5f},
              {eEffectType::ET_DurationTime_D, 1.0f},
              {eEffectType::ET_BulletSpd_D, 1.0f},
              {eEffectType::ET_Knockback_D, 2.0f},
              {eEffectType::ET_SkillDamageRate_D, 1.0f},
              {eEffectType::ET_MoveSpdRate_D, -0.2f},
              {eEffectType::ET_MissileEnemyTargetAddCount_D, 1.0f}});
    // Gives the damage a base to work from, so that the comparison of plain and doubled damage
    // means something.
    IngameData::Instance()->inGameStatus.SetStatus(eAbilityType::AT_ATK, 0, 0, 100.0f);
    const std::string missile = Look("Skill_01_Missile", kMissileLook);
    // Casts the missiles afresh and returns those that are out. Earlier ones are sent back first,
    // so the count belongs to this cast alone. Ten frames are about 0.167 s, enough for the third
    // target's launch at 0.143 s.
    auto missiles = [&](RowRef<cPickSkill_Attribute> pick) {
        ObjectPoolManager::Instance()->ForcedReturnAllObj(missile);
        EXPECT_TRUE(Mode().OnUseSkill(
            Skill(kMissileLook), Row(eSpecialSkillType::SST_Missile, eSkillTargetType::STT_Enermy_Near, 2),
            std::move(pick), true));
        Frames(10);  // every launch has left
        return Out(missile);
    };

    // Without the row: the 2 targets in plain range, one missile each, plain size, speed and damage.
    const std::vector<ObjectPoolReturn*> plain = missiles(nullptr);
    ASSERT_EQ(plain.size(), 2u);
    const SkillMissile& p = *plain[0]->GetComponent<SkillMissile>();
    // Scale and damage are copied now because the next cast sends these missiles back to the pool
    // and may use the same objects again, after which the pointers would show the new values.
    const float plainScale = plain[0]->transform()->localScale().x;
    EXPECT_EQ(p.multipleSpd, 1.0f);
    const int64_t plainDamage = p.dmgPack.Damage;
    // With zero damage the doubling check further down would pass without proving anything.
    EXPECT_GT(plainDamage, 0);

    // With it: 3 targets, two missiles each, bigger, faster and harder.
    const std::vector<ObjectPoolReturn*> researched = missiles(Pick());
    // Three targets with two missiles each; the third is the enemy at distance 7.
    ASSERT_EQ(researched.size(), 6u);
    const SkillMissile& r = *researched[0]->GetComponent<SkillMissile>();
    EXPECT_FLOAT_EQ(researched[0]->transform()->localScale().x, plainScale * 1.5f);
    EXPECT_EQ(r.multipleSpd, 2.0f);
    EXPECT_EQ(r.dmgPack.Damage, 2 * plainDamage);

    // Life, push and slow: a force area's hit carries them.
    auto area = std::const_pointer_cast<cSkill_Special>(
        Row(eSpecialSkillType::SST_ForceArea, eSkillTargetType::STT_None, 1, 10.0f));
    area->Value2 = 0.5f;
    // The slow comes from Value3: the plain cast's hit carries exactly this -0.3.
    area->Value3 = -0.3f;
    // Clears earlier areas, casts once and returns the area that is out, or null if there is none,
    // which the callers assert on. A later call may reuse the same pooled object, so each result
    // has to be checked before the next call.
    auto arm = [&](RowRef<cPickSkill_Attribute> pick, RowRef<cSkill_Special> sp) {
        ObjectPoolManager::Instance()->ForcedReturnAllObj(Look("SkillForceArea", kForceAreaLook));
        EXPECT_TRUE(Mode().OnUseSkill(Skill(kForceAreaLook, 4.0f), sp, std::move(pick), true));
        std::vector<ObjectPoolReturn*> out = Out(Look("SkillForceArea", kForceAreaLook));
        return out.empty() ? nullptr : out.back()->GetComponent<SkillForceArea>();
    };
    const SkillForceArea* slowPlain = arm(nullptr, area);
    ASSERT_TRUE(slowPlain);
    EXPECT_EQ(slowPlain->maxTime, 4.0f);
    ASSERT_TRUE(slowPlain->dmgPack.EquipSkillPassive);
    EXPECT_EQ(slowPlain->dmgPack.EquipSkillPassive->EffectType, eEffectType::ET_MoveSpdRate_D);
    EXPECT_FLOAT_EQ(slowPlain->dmgPack.EquipSkillPassive->Value, -0.3f);
    const SkillForceArea* slowResearched = arm(Pick(), area);
    ASSERT_TRUE(slowResearched);
    // The plain life of 4 s doubles under the duration bonus of 1.
    EXPECT_EQ(slowResearched->maxTime, 8.0f);
    // The slow bonus is added, not multiplied: -0.3 and -0.2 make -0.5, where scaling by 0.8 would
    // give -0.24.
    EXPECT_FLOAT_EQ(slowResearched->dmgPack.EquipSkillPassive->Value, -0.5f);

    // The hit has room for one passive. Once the row has a knock-back power, the push takes that
    // place, although Value3 still holds the slow.
    area->KnockBackPower = 1.0f;
    const SkillForceArea* pushPlain = arm(nullptr, area);
    ASSERT_TRUE(pushPlain && pushPlain->dmgPack.EquipSkillPassive);
    // The push travels as ET_Knockback, while the research bonus for it is filed as
    // ET_Knockback_D; the slow uses a single type for both.
    EXPECT_EQ(pushPlain->dmgPack.EquipSkillPassive->EffectType, eEffectType::ET_Knockback);
    EXPECT_EQ(pushPlain->dmgPack.EquipSkillPassive->Value, 1.0f);
    const SkillForceArea* pushResearched = arm(Pick(), area);
    ASSERT_TRUE(pushResearched && pushResearched->dmgPack.EquipSkillPassive);
    // The plain push of 1 becomes 3 under the knock-back bonus of 2.
    EXPECT_EQ(pushResearched->dmgPack.EquipSkillPassive->Value, 3.0f);
}

// ---- Starters ----------------------------------------------------------------------------------------

TEST_F(CastTest, DefenseDronesTakeOneAnchorEachRoundTheCircleUpToTheAnchorsThereAre) {
    // The one pooled starter, cut down to three anchors.
    {
        // Takes the starter out of its pool only to trim it. Once returned, the same object serves
        // the cast below, which therefore finds three anchors.
        ObjectPoolReturn* idle =
            GameManager::Instance()->MakeObject("SkillDefenseDroneStarter", Vector3::zero());
        ASSERT_TRUE(idle);
        auto& anchors = idle->GetComponent<SkillDefenseDroneStarter>()->posList;
        // Makes sure the resize can only shorten the list; growing it would add anchors that point
        // at nothing.
        ASSERT_GE(anchors.size(), 3u);
        anchors.resize(3);
        idle->ForcedReturnPool();
        // The list is static and so shared between starters; clearing it keeps this trimming step
        // from counting as an earlier cast.
        SkillDefenseDroneStarter::sameSkillList.clear();
    }
    auto drones = std::const_pointer_cast<cSkill_Special>(
        Row(eSpecialSkillType::SST_DefenseDrone, eSkillTargetType::STT_None, 4));
    // Becomes the circle's radius: each anchor ends up 2 units from the starter's centre.
    drones->Range = 2.0f;
    drones->Value3 = 1.0f;
    ASSERT_TRUE(Mode().OnUseSkill(Skill(kDroneLook, 5.0f), drones, nullptr, true));
    std::vector<ObjectPoolReturn*> starters = Out("SkillDefenseDroneStarter");
    ASSERT_EQ(starters.size(), 1u);
    SkillDefenseDroneStarter& starter = *starters[0]->GetComponent<SkillDefenseDroneStarter>();
    ASSERT_EQ(starter.posList.size(), 3u);
    const size_t made = 3;
    // Count 4 spaces them 90 degrees apart: 0, 90 and 180 on the three anchors there are.
    EXPECT_EQ(OutCount(Look("SkillDefenseDrone", kDroneLook)), static_cast<int>(made));
    for (size_t i = 0; i < made; ++i) {
        const engine::Transform& a = *starter.posList[i].Get();
        // The angle step follows the row's count, 360 / 4 = 90, not the number of anchors. With
        // three anchors the place at 270 degrees simply stays empty.
        EXPECT_NEAR(a.localEulerAngles().y, 90.0f * static_cast<float>(i), 1e-3f) << i;
        EXPECT_NEAR(a.localPosition().magnitude(), 2.0f, 1e-4f);
        ASSERT_EQ(a.childCount(), 1);
        const auto* drone = a.GetChild(0)->GetComponent<NormalBullet>();
        ASSERT_TRUE(drone);
        EXPECT_EQ(drone->returnType, eBulletReturnType::Loop);
        // The drone has no flight of its own: it hangs under its anchor as a child, with speed 0
        // and the looping return type.
        EXPECT_EQ(drone->speed, 0.0f);
    }
    // A second cast clears the first starter and its drones.
    ASSERT_TRUE(Mode().OnUseSkill(Skill(kDroneLook, 5.0f), drones, nullptr, true));
    // If the first starter were still out there would be two here, with six drones instead of
    // three.
    EXPECT_EQ(Out("SkillDefenseDroneStarter").size(), 1u);
    EXPECT_EQ(OutCount(Look("SkillDefenseDrone", kDroneLook)), static_cast<int>(made));
    // The first cast's entry has to leave the shared list as well, or the count would be 2.
    EXPECT_EQ(SkillDefenseDroneStarter::sameSkillList.size(), 1u);
}

TEST_F(CastTest, ALightSaberBladeLivesForItsRangeLessAShortBitAtSixUnitsASecond) {
    // Aimed at the character, so no enemy ends the blade early.
    auto saber = std::const_pointer_cast<cSkill_Special>(
        Row(eSpecialSkillType::SST_LightSaber, eSkillTargetType::STT_Self, 1));
    saber->Range = 3.0f;
    ASSERT_TRUE(Mode().OnUseSkill(Skill(1080), saber, nullptr, true));
    std::vector<ObjectPoolReturn*> blades = Out(Look("SkillLightSaber", 1080));
    ASSERT_EQ(blades.size(), 1u);
    // Held across the frames because the blade goes back to its pool rather than being destroyed,
    // so its IsReturn flag can still be read afterwards.
    const engine::Ref<ObjectPoolReturn> blade(blades[0]);
    // (3 - 0.082) / 6 = 0.4863 s: out after 29 frames (0.483 s), back after 30 (0.5 s).
    Frames(29);
    EXPECT_FALSE(blade->IsReturn);
    Frames(1);
    EXPECT_TRUE(blade->IsReturn);
}

TEST_F(CastTest, RepulsorLasersHangOnTheAnchorsWithTheirReachAndTheStarterKnowsItsRow) {
    auto rep = std::const_pointer_cast<cSkill_Special>(
        Row(eSpecialSkillType::SST_Repulsor, eSkillTargetType::STT_None, 2));
    rep->Range = 5.0f;
    // Differs from the 10101 that Skill puts on the attribute row, so the check on skillIdx shows
    // that the starter takes its index from the special row.
    rep->SpecialSkillIDX = 10901;
    ASSERT_TRUE(Mode().OnUseSkill(Skill(kRepulsorLook), rep, nullptr, true));
    std::vector<ObjectPoolReturn*> starters = Out("SkillRepulsorStarter");
    ASSERT_EQ(starters.size(), 1u);
    const auto& starter = *starters[0]->GetComponent<SkillRepulsorStarter>();
    EXPECT_EQ(starter.skillIdx, 10901);
    const std::vector<ObjectPoolReturn*> lasers = Out(Look("SkillRepulsor_laser", kRepulsorLook));
    // One laser goes on each anchor until the count or the anchors run out, so the smaller of the
    // two is expected.
    ASSERT_EQ(lasers.size(), std::min<size_t>(2, starter.posList.size()));
    // The row's Range is handed to each laser as its reach.
    for (ObjectPoolReturn* l : lasers) EXPECT_EQ(l->GetComponent<EffectBase>()->distance, 5.0f);
}

}  // namespace
