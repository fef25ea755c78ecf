// One attack turned into shots: the gatling's extra shots on the battle state, the railgun's beams per
// starter point, the mechanic bomb's size, the flame's reach and an enemy's plain shot, all made from
// the pools with the shipped templates.
#include "forces/character/AnimationData.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/physics/Collider.h"
#include "forces/bullets/FlameBullet.h"
#include "forces/bullets/NormalBullet.h"
#include "forces/character/CharacterAsset.h"
#include "forces/character/CharacterBase.h"
#include "forces/character/CharacterTemplates.h"
#include "framework/sound/SoundPlay.h"
#include "lobby/EquipItemOption.h"
#include "testkit/forces/BulletFixture.h"

namespace {

using DLL_Datatables::eBulletSkillType;
using DLL_Datatables::eCharacterAttackType;
using DLL_Datatables::eEffectType;

constexpr const char* kGatling = "Normal_Bullet_Short_Red_06";
constexpr const char* kBeam = "Normal_Bullet_Short_Laser_06";
constexpr const char* kBomb = "01_Player_M_W_R06";
constexpr const char* kFlame = "Normal_Bullet_Short_Fire_Combine";
constexpr const char* kEnemyShot = "Monster_Bullet_01";
// The one index that ties research to the weapon pick: Research files its rows under it and tests
// hand it to weaponPickIdx. With -1 in weaponPickIdx those rows stay in the battle state but do
// not count.
constexpr int32_t kWeaponPick = 10;

// Drives a bare AnimationData without a character: a test picks the weapon, sets bonuses on the
// battle state, attacks, then inspects what the pools handed out.
class AnimationDataTest : public BulletFixture {
  protected:
    void SetUp() override {
        BulletFixture::SetUp();
        RegisterCharacterTemplates();
        // Passive dereferences this pointer without a check, so it has to exist before a test sets
        // a bonus. A new object per test also keeps bonuses from carrying over.
        Battle().equipItemOption = std::make_shared<EquipItemOption>();
        engine::GameObject* owner = engine::GameObject::Create("Attack_01");
        muzzle = engine::GameObject::Create("BulletStarter", owner->transform())->transform();
        muzzle->SetLocalPosition({0.0f, 1.0f, 0.5f});
        shot = owner->AddComponent<AnimationData>();
        shot->SetBulletStarter(muzzle);
    }
    void TearDown() override {
        // weaponType is static and outlives the fixture, so the asset state is reset here before
        // the base class tears down the rest.
        CharacterAsset::InitAsset();
        BulletFixture::TearDown();
    }

    // Both halves belong together: the static weapon type selects the attack's behaviour, and
    // eName is the pooled template it fires, which Live and Out then look up.
    void Weapon(eCharacterAttackType type, const char* bullet) {
        CharacterAsset::weaponType = type;
        shot->eData.eName = bullet;
    }
    // Assigns the value, so a second call for the same type replaces the first. Table loops rely
    // on this to set each case's bonus without a reset.
    static void Passive(eEffectType type, float value) {
        Battle().equipItemOption->dicOptions[type].equipValue = value;
    }
    // Appends a row, so repeated calls pile up. A loop that calls it per case must clear
    // upgradePick first.
    static void Research(eEffectType type, float value) {
        DLL_Datatables::cSkill_Passive row;
        row.EffectType = type;
        row.Value = value;
        Battle().upgradePick.passives[kWeaponPick].push_back(row);
    }
    static BulletAndPassive Pair(eBulletSkillType type, float v1, float v2 = 0.0f) {
        auto row = std::make_shared<DLL_Datatables::cSkill_Bullet>();
        row->BulletSkillType = type;
        row->Value1 = v1;
        row->Value2 = v2;
        BulletAndPassive pair;
        pair.info = row;
        return pair;
    }
    // Live objects of that template.
    static int Live(const std::string& name) {
        // Out can also return objects that are inactive or sit under an inactive parent; only
        // those active in the hierarchy are counted.
        int n = 0;
        for (ObjectPoolReturn* o : Out(name)) n += o->gameObject()->ActiveInHierarchy() ? 1 : 0;
        return n;
    }
    // The target is at the muzzle's height of 1, straight ahead, so shots fly level. The default
    // spd of 0.5 is the factor that shortens the wait between extra shots.
    void Attack(const AnimationData::Bullets& bullets, float spd = 0.5f, DamagePack d = enemytest::Hit(100)) {
        shot->OnStartEvent(10.0f, d, spd, false, bullets, {engine::Vector3(0.0f, 1.0f, 8.0f)});
    }

    engine::Transform* muzzle = nullptr;
    AnimationData* shot = nullptr;
};

struct ExtraShotCase {
    const char* name;
    float addObject;
    float research;
    int32_t weaponPick;
    bool addAttackRow;
    int extra;
};

TEST_F(AnimationDataTest, TheGatlingAddsItsExtraShotsEveryValue2TimesTheCoolDown) {
    // Extras are the add-attack row's Value1 plus each bonus cut to a whole number. First case: 1
    // + 1 (from 1.9) + 0 (from 0.9) = 2, where cutting the sum 2.8 would give 3. Without the row
    // no bonus counts, so the last case expects 0 despite 1.9.
    const ExtraShotCase cases[] = {
        {"each term truncated on its own", 1.9f, 0.9f, kWeaponPick, true, 2},
        {"research counts with the weapon pick skill", 0.0f, 1.5f, kWeaponPick, true, 2},
        {"research ignored without it", 0.0f, 1.5f, -1, true, 1},
        {"no extra-attack row", 1.9f, 0.9f, kWeaponPick, false, 0},
    };
    for (const ExtraShotCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Drops the research rows of the previous case, which would otherwise add to this one.
        Battle().upgradePick = PickSkillUpgradeData();
        Weapon(eCharacterAttackType::CAT_Gatling, kGatling);
        Passive(eEffectType::ET_AddObject, c.addObject);
        Research(eEffectType::ET_AddObject_D, c.research);
        shot->weaponPickIdx = c.weaponPick;
        // The multi-shot row is there to show that it adds nothing for this weapon: its 4 appears
        // in no expected count.
        AnimationData::Bullets bullets = {Pair(eBulletSkillType::BST_MultiShot, 4.0f)};
        // Value2 is the spacing before attack speed: 0.1 times the spd of 0.5 gives 0.05 s, three
        // frames at 60 a second.
        if (c.addAttackRow) bullets.push_back(Pair(eBulletSkillType::BST_AddAttack, 1.0f, 0.1f));

        const int before = Live(kGatling);
        Attack(bullets);
        // The first shot at once; with attack speed 2 the extras follow 0.05 s apart.
        EXPECT_EQ(Live(kGatling) - before, 1);
        // The battle state's waits count the frame that starts them.
        Frame();
        EXPECT_EQ(Live(kGatling) - before, 1);
        Frames(3);
        // The min covers cases with fewer extras: with extra = 0 the count stays at 1, otherwise
        // exactly the second shot has joined by now.
        EXPECT_EQ(Live(kGatling) - before, std::min(2, 1 + c.extra));
        Frames(3);
        EXPECT_EQ(Live(kGatling) - before, std::min(3, 1 + c.extra));
        // Long enough for a surplus shot to show up, so the total is exact and not just a lower
        // bound.
        Frames(20);
        EXPECT_EQ(Live(kGatling) - before, 1 + c.extra);
        // Lets the shots go back before the next case; one that returned in the middle of it would
        // lower the difference from its starting count.
        Seconds(2.5);
    }
}

TEST_F(AnimationDataTest, NothingFiresWhileJumpingOrWithoutATarget) {
    Weapon(eCharacterAttackType::CAT_Gatling, kGatling);
    // The jump state is lifted again before any frame runs, so extra shots wrongly queued by this
    // attack would still fire and be counted below.
    Battle().jState = IngameData::JumpState::Jump;
    Attack({Pair(eBulletSkillType::BST_AddAttack, 2.0f, 0.1f)});
    Battle().jState = IngameData::JumpState::None;
    // The second condition on its own: not jumping, but with an empty target list.
    shot->OnStartEvent(10.0f, enemytest::Hit(100), 0.5f, false, {}, {});
    Frames(30);
    EXPECT_EQ(Live(kGatling), 0);
}

TEST_F(AnimationDataTest, ResearchPierceRateOfAHundredPercentMakesEveryBulletPierce) {
    Weapon(eCharacterAttackType::CAT_Gatling, kGatling);
    // A rate of 1 makes the pierce roll certain, so the result does not hang on chance. The row
    // stays for both passes; only the pick index decides whether it counts.
    Research(eEffectType::ET_PierceRate_D, 1.0f);
    for (int32_t pick : {kWeaponPick, -1}) {
        shot->weaponPickIdx = pick;
        Attack({});
        std::vector<ObjectPoolReturn*> out = Out(kGatling);
        ASSERT_FALSE(out.empty());
        // No time passes between the passes, so the first bullet is still out; the last entry is
        // taken as the one just fired.
        EXPECT_EQ(out.back()->GetComponent<NormalBullet>()->isPierce, pick >= 0) << pick;
    }
}

struct BeamCase {
    const char* name;
    bool multiShotRow;
    float value1;
    float addObject;
    int beams;
};

TEST_F(AnimationDataTest, TheRailgunFiresOneBeamPerCountUpToItsStarterPoints) {
    // The count is Value1 plus the add-object bonus, capped by the starter points: 2 + 1 = 3,
    // while 9 is cut to 5.
    const BeamCase cases[] = {
        {"count within the points", true, 2.0f, 1.0f, 3},
        {"count above the points", true, 9.0f, 0.0f, 5},
        {"no multi-shot row still fires one", false, 0.0f, 0.0f, 1},
    };
    Weapon(eCharacterAttackType::CAT_Railgun, kBeam);
    for (const BeamCase& c : cases) {
        SCOPED_TRACE(c.name);
        Passive(eEffectType::ET_AddObject, c.addObject);
        AnimationData::Bullets bullets;
        if (c.multiShotRow) bullets.push_back(Pair(eBulletSkillType::BST_MultiShot, c.value1));
        Attack(bullets);
        // Checked without running a frame: all beams leave within the attack call, unlike the
        // gatling's spaced extras. They share a single starter object.
        EXPECT_EQ(Live(kBeam), c.beams);
        EXPECT_EQ(Live("CAT_RailgunStarter"), 1);
        Seconds(2.5);
        // The next case compares an absolute count, so no beam may be left over.
        EXPECT_EQ(Live(kBeam), 0);
    }
}

TEST_F(AnimationDataTest, ARailgunWithoutItsMultiShotRowIsLoggedOnce) {
    Weapon(eCharacterAttackType::CAT_Railgun, kBeam);
    engine::LogCapture log;
    Attack({});
    Attack({});
    int lines = 0;
    for (const auto& e : log.Entries()) lines += e.text.find("BST_MultiShot") != std::string::npos ? 1 : 0;
    EXPECT_EQ(lines, 1);
    // The missing row is reported once but does not stop the weapon: both attacks fire their
    // single beam.
    EXPECT_EQ(Live(kBeam), 2);
}

TEST_F(AnimationDataTest, TheMechanicBombGrowsByBothScaleBonusesAndItsColliderFollows) {
    Weapon(eCharacterAttackType::CAT_Mechanic, kBomb);
    Passive(eEffectType::ET_BulletScale, 0.2f);
    Passive(eEffectType::ET_BulletScale_C, 0.5f);
    Attack({});
    std::vector<ObjectPoolReturn*> out = Out(kBomb);
    ASSERT_EQ(out.size(), 1u);
    const engine::Vector3 scale = out[0]->transform()->localScale();
    // The bonuses multiply: 1.2 * 1.5 = 1.8, where adding them would give 1.7. The collider radius
    // is then 0.18.
    EXPECT_FLOAT_EQ(scale.x, 1.8f);
    EXPECT_FLOAT_EQ(scale.z, 1.8f);
    auto* sphere = out[0]->GetComponent<engine::SphereCollider>();
    ASSERT_NE(sphere, nullptr);
    EXPECT_FLOAT_EQ(sphere->radius, scale.x * 0.1f);
}

TEST_F(AnimationDataTest, TheFlameBurnsUnderTheMuzzleWithItsReachAndAttackSpeedDamage) {
    Weapon(eCharacterAttackType::CAT_Flame, kFlame);
    Passive(eEffectType::ET_BulletScale, 0.5f);
    Battle().inGameStatus.SetStatus(DLL_Datatables::eAbilityType::AT_ATKSpd, 1, 0, 2.0f);
    Attack({});
    std::vector<ObjectPoolReturn*> out = Out(kFlame);
    ASSERT_EQ(out.size(), 1u);
    EXPECT_EQ(out[0]->transform()->parent(), muzzle);
    auto* flame = out[0]->GetComponent<FlameBullet>();
    // The size bonus lengthens the reach instead: 10 * 1.5 = 15, less the muzzle offset.
    EXPECT_FLOAT_EQ(flame->distance, 15.0f - FlameBullet::kReachOffset);
    // Attack speed goes into the damage, 100 * 2 = 200.
    EXPECT_EQ(flame->dmgPack.Damage, 200);
    // A flame is not scaled by the size bonus.
    EXPECT_FLOAT_EQ(out[0]->transform()->localScale().x, 1.0f);
}

TEST_F(AnimationDataTest, AnEnemyShotTakesTheShooterScaleAndNoPlayerBonus) {
    Weapon(eCharacterAttackType::CAT_Gatling, kEnemyShot);
    // Both player bonuses are set only to prove they are ignored: the scale would otherwise double
    // to 3, and more shots would follow.
    Passive(eEffectType::ET_BulletScale, 1.0f);
    Passive(eEffectType::ET_AddObject, 3.0f);
    shot->transform()->SetLocalScale({1.5f, 1.5f, 1.5f});
    DamagePack d = enemytest::Hit(40);
    d.owner = DamagePack::Owner::Enemy;
    shot->OnStartEvent(10.0f, d, 0.5f, true, {Pair(eBulletSkillType::BST_AddAttack, 2.0f, 0.1f)},
                       {engine::Vector3(0.0f, 1.0f, -8.0f)});
    // Gives the two extra shots of the add-attack row time to appear; an enemy's attack must still
    // have made just one.
    Frames(30);
    std::vector<ObjectPoolReturn*> out = Out(kEnemyShot);
    ASSERT_EQ(out.size(), 1u);
    EXPECT_FLOAT_EQ(out[0]->transform()->localScale().x, 1.5f);
    EXPECT_EQ(out[0]->GetComponent<NormalBullet>()->dmgPack.owner, DamagePack::Owner::Enemy);
}

struct SoundCase {
    eCharacterAttackType weapon;
    const char* bullet;
    DamagePack::Owner owner;
    bool isMon;
    const char* sound;  // empty: none
};

TEST_F(AnimationDataTest, APlayerShotSoundsItsWeaponAndAnEnemyShotNothing) {
    const SoundCase cases[] = {
        {eCharacterAttackType::CAT_Gatling, kGatling, DamagePack::Owner::Player, false,
         "IT_Costume_G_Attack"},
        {eCharacterAttackType::CAT_Railgun, kBeam, DamagePack::Owner::Player, false, "IT_Costume_L_Attack"},
        {eCharacterAttackType::CAT_Mechanic, kBomb, DamagePack::Owner::Player, false, "IT_Costume_M_Attack"},
        {eCharacterAttackType::CAT_Flame, kFlame, DamagePack::Owner::Player, false, ""},
        {eCharacterAttackType::CAT_Gatling, kEnemyShot, DamagePack::Owner::Enemy, true, ""},
    };
    for (const SoundCase& c : cases) {
        SCOPED_TRACE(engine::EnumName(c.weapon) + (c.isMon ? " enemy" : ""));
        // The sound list is a singleton's and keeps entries from earlier cases.
        SoundPlay::instance()->PlayResources.clear();
        Weapon(c.weapon, c.bullet);
        DamagePack d = enemytest::Hit(10);
        d.owner = c.owner;
        // Fires directly instead of through OnStartEvent, so each case covers one shot. The whole
        // list is compared below, so a sound played twice fails too.
        shot->OnFire(10.0f, d, c.isMon, {0.0f, 1.0f, 8.0f}, {});
        std::vector<std::string> played;
        for (const SoundResource& r : SoundPlay::instance()->PlayResources) played.push_back(r._SoundName);
        EXPECT_EQ(played, std::string(c.sound).empty() ? std::vector<std::string>{}
                                                       : std::vector<std::string>{c.sound});
        Seconds(2.5);
    }
}

// The shipped stage template on the tower's stand hits an enemy on the ground in front of it.
TEST_F(AnimationDataTest, TheStageTemplatesMuzzlesReachAnEnemyBelowTheStand) {
    for (eCharacterAttackType weapon :
         {eCharacterAttackType::CAT_Gatling, eCharacterAttackType::CAT_Mechanic}) {
        SCOPED_TRACE(engine::EnumName(weapon));
        // Set before the stage character is made, so the weapon is already in place during its
        // set-up.
        CharacterAsset::weaponType = weapon;
        ObjectPoolReturn* stage = GameManager::Instance()->MakeObject("IT_Costume_0", {0.0f, 1.5f, 0.0f});
        ASSERT_NE(stage, nullptr);
        auto* c = stage->GetComponent<CharacterBase>();
        AnimationData* a = c->aniDatas[0].Get();
        // The two weapons fire from different muzzles of the template: entry 0 for the gatling,
        // entry 2 for the mechanic.
        a->SetBulletStarter(c->bulletStarterList[weapon == eCharacterAttackType::CAT_Gatling ? 0 : 2].Get());
        a->eData.eName = weapon == eCharacterAttackType::CAT_Gatling ? kGatling : kBomb;
        // The enemy's origin is 1.5 below the stand and 0.3 to the side, so a hit shows that the
        // template's muzzle position and the shot's size bridge that gap.
        EnemyBase* e = Enemy({0.3f, 0.0f, 6.0f});
        a->OnStartEvent(10.0f, enemytest::Hit(100), 0.5f, false, {}, {e->transform()->position()});
        Seconds(1.5);
        EXPECT_LT(e->curHP, e->maxHP);
        // Takes this character out before the next weapon gets its own; the wait then lets
        // leftover shots go back.
        stage->ForcedReturnPool();
        Seconds(2.5);
    }
}

}  // namespace
