#include "forces/character/Character_Range.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/core/Time.h"
#include "engine/platform/Debug.h"
#include "framework/helpers/GameUtils.h"
#include "testkit/forces/CharacterScene.h"

using namespace DLL_Datatables;
using chartest::ShotProbe;

namespace {

class CharacterAttack : public CharacterSceneFixture {};

constexpr float kFrame = 1.0f / 60.0f;

// Attack speed 2: the clip runs at 2 from 0.08 s, the next search comes 30 frames (0.5 s) later, and
// the shot leaves 0.32 × (length − 0.08) ÷ 2 s after the attack began.
TEST_F(CharacterAttack, AttackSpeedSetsClipCoolDownAndShotTime) {
    T().Install();
    StartChapter();
    SetStat(eAbilityType::AT_ATKSpd, 2.0f);
    Character_Range* c = Main();
    ASSERT_NE(c, nullptr);
    EnemyBase* e = EnemyInRange();
    EXPECT_EQ(c->NeedFindTagetCount(), 1);

    const float t0 = engine::Time::time();
    c->SetTarget({engine::Ref<EnemyBase>(e)});
    engine::AnimationState* attack = State(c, "Attack_01");
    ASSERT_NE(attack, nullptr);
    EXPECT_TRUE(c->IsPlayAnimation(AnimationType::Attack));
    EXPECT_FLOAT_EQ(attack->speed, 2.0f);
    EXPECT_FLOAT_EQ(attack->time, 0.08f);
    EXPECT_EQ(c->NeedFindTagetCount(), 0);

    // The mode searches again each time the cool-down has run out.
    Frames(100);
    const float shotAfter = 0.32f * (chartest::kAttackLength - 0.08f) / 2.0f;
    ASSERT_GE(ShotProbe::firedAt.size(), 3u);
    EXPECT_GT(ShotProbe::firedAt[0] - t0, shotAfter);
    EXPECT_LE(ShotProbe::firedAt[0] - t0, shotAfter + kFrame + 1e-4f);
    for (size_t i = 1; i < ShotProbe::firedAt.size(); ++i)
        EXPECT_NEAR(ShotProbe::firedAt[i] - ShotProbe::firedAt[i - 1], 30 * kFrame, 1e-4f) << "attack " << i;
}

// A gatling with an extra-attack row (Value1 1, Value2 0.1) and ET_AddObject 1.9 fires 1 + 1 extra
// shots, 0.05 and 0.10 s after the first at attack speed 2.
TEST_F(CharacterAttack, GatlingExtraShotsFollowTheFirstByValue2TimesTheCoolDown) {
    T().Weapon(10, eCharacterAttackType::CAT_Gatling, 1).Bullet(10, 1, eBulletSkillType::BST_AddAttack, 1.0f);
    for (auto& b : T().Tables().Skill_DataTable.Skill_Bullet) b.Value2 = 0.1f;
    T().Install();
    IngameData& battle = StartChapter();
    // The set-up gives a fresh battle the weapon's own pick skill.
    ASSERT_TRUE(battle.towerInfo.dicSkills.ContainsKey(10));
    auto addObject = std::make_shared<cSkill_Passive>();
    addObject->PassiveIDX = 77;
    addObject->EffectType = eEffectType::ET_AddObject;
    addObject->Value = 1.9f;
    battle.equipSkills.activePassives.push_back(addObject);
    SetStat(eAbilityType::AT_ATKSpd, 2.0f);
    Character_Range* c = Main();
    EXPECT_EQ(c->weaponPickIdx, 10) << "taken from the owned weapon pick skill at set-up";
    EXPECT_EQ(c->aniDatas[0]->weaponPickIdx, 10);
    c->SetTarget({engine::Ref<EnemyBase>(Enemy())});
    Frames(20);
    ASSERT_EQ(ShotProbe::firedAt.size(), 3u);
    // The battle state's waits count the frame that starts them, so each lands within a frame early.
    EXPECT_NEAR(ShotProbe::firedAt[1] - ShotProbe::firedAt[0], 0.05f, kFrame + 1e-4f);
    EXPECT_NEAR(ShotProbe::firedAt[2] - ShotProbe::firedAt[0], 0.10f, kFrame + 1e-4f);
    EXPECT_NEAR(ShotProbe::firedAt[2] - ShotProbe::firedAt[1], 0.05f, kFrame + 1e-4f);
}

// Gatling and railgun shooters end 5 degrees left of the target direction; mechanic and flame face it.
TEST_F(CharacterAttack, AimFacesTheFirstTargetWithTheGunOffsetOfItsWeapon) {
    T().Install();
    StartChapter();
    Character_Range* c = Main();
    const engine::Vector3 p = c->transform()->position();
    EnemyBase* e = Enemy({p.x + 5.0f, 0.0f, p.z + 5.0f});
    const struct {
        eCharacterAttackType weapon;
        float yaw;
    } cases[] = {
        {eCharacterAttackType::CAT_Gatling, 40.0f},
        {eCharacterAttackType::CAT_Railgun, 40.0f},
        {eCharacterAttackType::CAT_Mechanic, 45.0f},
        {eCharacterAttackType::CAT_Flame, 45.0f},
    };
    for (const auto& k : cases) {
        SCOPED_TRACE(engine::EnumName(k.weapon));
        UseWeapon(k.weapon);
        c->transform()->SetEulerAngles({0.0f, 180.0f, 0.0f});
        c->timer.StopAllTimers();
        c->RemoveBulletStarterChild();
        c->SetTarget({engine::Ref<EnemyBase>(e), engine::Ref<EnemyBase>(Enemy())});
        EXPECT_NEAR(c->transform()->eulerAngles().y, k.yaw, 1e-3f);
        EXPECT_NEAR(c->transform()->eulerAngles().x, 0.0f, 1e-3f);
        EXPECT_EQ(c->jumpLookAt, e->transform()->position());
    }
}

// While a flame burns an attack changes nothing: no clip, no cool-down, so the search repeats each
// frame in the firing pose.
TEST_F(CharacterAttack, ABurningFlameHoldsTheFiringPoseAndSetsNoCoolDown) {
    T().Install();
    StartChapter();
    UseWeapon(eCharacterAttackType::CAT_Flame);
    Character_Range* c = Main();
    c->SetCharacterAsset(0);
    ASSERT_TRUE(c->bulletStarter);
    EXPECT_EQ(c->bulletStarter.Get(), c->bulletStarterList[3].Get());
    engine::GameObject::Create("Flame", c->bulletStarter.Get());
    EnemyInRange({5.0f, 0.0f, 5.0f});
    Frames(5);
    EXPECT_EQ(c->NeedFindTagetCount(), 1) << "the search repeats every frame";
    EXPECT_NEAR(c->transform()->eulerAngles().y, 45.0f, 1e-3f) << "turned to the enemy";
    EXPECT_FALSE(c->timer.Exist(AnimationType::Attack));
    EXPECT_FALSE(c->IsPlayAnimation(AnimationType::Attack));
    c->SetBattleIdle(false);
    EXPECT_TRUE(c->IsPlayAnimation(AnimationType::Attack_01_Loop));
    EXPECT_TRUE(ShotProbe::firedAt.empty());
    c->RemoveBulletStarterChild();
    EXPECT_EQ(c->bulletStarter->childCount(), 0);
}

TEST_F(CharacterAttack, BadAttackSpeedMissingClipAndMissingShotComponentAreHarmless) {
    T().Install();
    StartChapter();
    Character_Range* c = Main();
    const CharacterBase::Targets targets{engine::Ref<EnemyBase>(Enemy())};

    SetStat(eAbilityType::AT_ATKSpd, 0.0f);
    c->SetTarget(targets);
    EXPECT_FALSE(c->timer.Exist(AnimationType::Attack)) << "no attack speed: no attack, no timer";
    EXPECT_FALSE(c->IsPlayAnimation(AnimationType::Attack));

    c->SetAnimation(AnimationType::Run, true);
    c->anim->RemoveClip("Jump");
    engine::Debug::BeginCapture();
    c->SetAnimation(AnimationType::Jump, true);
    const auto logs = engine::Debug::EndCapture();
    ASSERT_EQ(logs.size(), 1u);
    EXPECT_EQ(logs[0].text, "Notfind Clip Jump");
    EXPECT_TRUE(c->IsPlayAnimation(AnimationType::Run)) << "a missing clip changes nothing";

    SetStat(eAbilityType::AT_ATKSpd, 1.0f);
    c->aniDatas[0]->gameObject()->name = "Attack_02";
    c->SetTarget(targets);
    EXPECT_TRUE(c->IsPlayAnimation(AnimationType::Attack));
    EXPECT_TRUE(c->timer.Exist(AnimationType::Attack));
    Frames(60);
    EXPECT_TRUE(ShotProbe::firedAt.empty()) << "without an Attack_01 shot component nothing fires";
}

// The set-up applies the stage's look: four material slots copied from the stage's list (whose outline
// turns black, width 2), the muzzle of the weapon, the weapon model under the gun with its shot data.
TEST_F(CharacterAttack, SetUpAppliesMaterialsMuzzleAndWeaponModel) {
    T().Install();
    StartChapter();
    UseWeapon(eCharacterAttackType::CAT_Mechanic);
    Character_Range* c = Main();
    c->Init(tower.Get(), 0);
    const auto& slots = c->sRenderer->sharedMaterials;
    ASSERT_EQ(slots.size(), 4u);
    ASSERT_EQ(c->rendererMaterials.size(), 4u);
    EXPECT_EQ(slots[1]->name, "Rare_0");
    EXPECT_NE(slots[1].get(), c->rendererMaterials[1].get()) << "the renderer holds copies";
    for (const auto& m : c->rendererMaterials) {
        EXPECT_EQ(m->GetFloat("_OutlineWidth"), 2.0f);
        EXPECT_EQ(m->GetColor("_OutlineColor"), engine::Color(0.0f, 0.0f, 0.0f, 1.0f));
    }
    EXPECT_EQ(c->bulletStarter.Get(), c->bulletStarterList[2].Get());
    ASSERT_EQ(c->gunPos->childCount(), 1);
    EXPECT_NE(c->gunPos->GetChild(0)->GetComponent<WeaponData>(), nullptr);
    EXPECT_EQ(c->aniDatas[0]->eData.eName, chartest::kShot);
    EXPECT_EQ(c->aniDatas[0]->bulletStarter.Get(), c->bulletStarter.Get());
    EXPECT_EQ(c->anim->GetClipCount(), 9);

    c->SetCharacterAsset(3);
    EXPECT_EQ(c->gunPos->childCount(), 1) << "the old weapon went back to its pool";
    c->SetChangeOutLine(7.0f, "#FF0000");
    EXPECT_EQ(c->rendererMaterials[0]->GetFloat("_OutlineWidth"), 2.0f);
    EXPECT_EQ(c->rendererMaterials[0]->GetColor("_OutlineColor"), engine::Color(1.0f, 0.0f, 0.0f, 1.0f));
}

// In the diamond dungeon the character turns round at set-up, an empty list leaves the running clip,
// and the attack neither plays nor replaces the clip.
TEST_F(CharacterAttack, DiamondDungeonAttacksWhileRunning) {
    T().Install();
    StartChapter(eDungeonGroupType::DGT_Dia);
    Character_Range* c = Main();
    c->transform()->SetEulerAngles({0.0f, 0.0f, 0.0f});
    c->Init(tower.Get(), 0);
    EXPECT_NEAR(c->transform()->eulerAngles().y, 180.0f, 1e-3f);
    c->SetRunMode(-1.5f);
    EXPECT_TRUE(c->IsPlayAnimation(AnimationType::Run));
    EXPECT_FLOAT_EQ(State(c, "Run")->speed, -1.5f);
    c->SetTarget({});
    EXPECT_TRUE(c->IsPlayAnimation(AnimationType::Run));
    c->SetTarget({engine::Ref<EnemyBase>(Enemy())});
    EXPECT_TRUE(c->IsPlayAnimation(AnimationType::Run));
    EXPECT_TRUE(c->timer.Exist(AnimationType::Attack));
    Frames(40);
    EXPECT_EQ(ShotProbe::firedAt.size(), 1u);
    c->SetExitMode();
    EXPECT_NEAR(c->transform()->eulerAngles().y, 90.0f, 1e-3f);
}

// The transfer to a new stage keeps hit points, tower, a running cool-down, the weapon pick skill and
// the rotation.
TEST_F(CharacterAttack, TransferCarriesTheRunningStateAcross) {
    T().Install();
    StartChapter();
    Character_Range* old = Main();
    Character_Range* next = MakeCharacter(1);
    old->curHP = 42;
    old->weaponPickIdx = 20;
    old->aniDatas[0]->weaponPickIdx = 20;
    old->SetTarget({engine::Ref<EnemyBase>(Enemy())});
    old->transform()->SetEulerAngles({0.0f, 33.0f, 0.0f});
    engine::GameObject::Create("Flame", next->bulletStarter.Get());
    next->CopyTo(old);
    EXPECT_EQ(next->curHP, 42);
    EXPECT_EQ(next->tower.Get(), tower.Get());
    EXPECT_TRUE(next->timer.Exist(AnimationType::Attack));
    EXPECT_EQ(next->NeedFindTagetCount(), 0);
    EXPECT_EQ(next->weaponPickIdx, 20);
    EXPECT_EQ(next->aniDatas[0]->weaponPickIdx, 20);
    EXPECT_NEAR(next->transform()->eulerAngles().y, 33.0f, 1e-3f);
    EXPECT_EQ(next->bulletStarter->childCount(), 0);
    EXPECT_EQ(next->jumpLookAt, old->jumpLookAt);
}

// The tutorial poses the character with the battle paused: the clip advances in unscaled time and
// returns to the resting clip once it has run out.
TEST_F(CharacterAttack, TheTutorialPoseRunsInUnscaledTimeAndReturnsToRest) {
    T().Install();
    StartChapter();
    Character_Range* c = Main();
    engine::Time::SetTimeScale(0.0f);
    Frame();
    c->ForcedTutorialAnimationStart("Idle");
    ASSERT_TRUE(c->anim->clip());
    EXPECT_EQ(c->anim->clip()->name, "Idle");
    for (int i = 0; i < 59; ++i) {
        Frame();
        c->UpdateAnimationIgnoreTimeScale();
    }
    EXPECT_NEAR(State(c, "Idle")->time, 1.0f, 1e-3f);
    for (int i = 0; i < 61; ++i) {
        Frame();
        c->UpdateAnimationIgnoreTimeScale();
    }
    EXPECT_EQ(c->anim->clip()->name, "Battle_Idle_01");
    EXPECT_EQ(State(c, "Idle")->time, 0.0f);
}

// A lost diamond dungeon sends the runner off along its heading at 6 units a second of game time with
// the run clip; a paused frame moves it nowhere.
TEST_F(CharacterAttack, TheLostDiamondRunnerRunsOffAtSixUnitsASecondOfGameTime) {
    T().Install();
    StartChapter(eDungeonGroupType::DGT_Dia);
    Character_Range* c = Main();
    c->transform()->SetEulerAngles({0.0f, 90.0f, 0.0f});
    const engine::Vector3 from = c->transform()->position();
    for (int i = 0; i < 30; ++i) {
        Frame();
        c->DiaRun();
    }
    EXPECT_TRUE(c->IsPlayAnimation(AnimationType::Run));
    const engine::Vector3 moved = c->transform()->position() - from;
    EXPECT_NEAR(moved.x, 30.0f * 6.0f * kFrame, 1e-3f);
    EXPECT_NEAR(moved.z, 0.0f, 1e-4f);
    EXPECT_NEAR(moved.y, 0.0f, 1e-4f);

    engine::Time::SetTimeScale(0.0f);
    const engine::Vector3 paused = c->transform()->position();
    for (int i = 0; i < 10; ++i) {
        Frame();
        c->DiaRun();
    }
    EXPECT_EQ(c->transform()->position(), paused);
}

// Taking off: both flight clips take the speed, the booster burns for the whole seconds the dungeon has
// left (not at all with nothing left), the take-off clip plays at its own speed and the loop follows it.
// Once flying, a new speed changes the clips only.
TEST_F(CharacterAttack, FlyModeTakesOffWithTheBoosterForTheTimeLeftThenLoops) {
    T().Install();
    IngameData& battle = StartChapter(eDungeonGroupType::DGT_Dia);
    Character_Range* c = Main();
    BoosterParts* booster = c->parts.Get();
    ASSERT_NE(booster, nullptr);
    booster->activeTimeSec = 2.0f;
    booster->SetActiveBooster(false);

    // No time limit running: a take-off without the booster.
    c->SetFlyMode(1.0f);
    EXPECT_TRUE(c->IsPlayAnimation(AnimationType::Fly_Start));
    EXPECT_FALSE(booster->obj->activeSelf());
    EXPECT_FLOAT_EQ(booster->activeTimeSec, 2.0f);
    c->SetBattleIdle(true);
    ASSERT_FALSE(c->IsPlayAnimation(AnimationType::Fly_Start));

    battle.timer.AddTimer(GameUtils::dungeonGameEnd_Idx, 12.7f, nullptr);
    c->SetFlyMode(1.5f);
    EXPECT_TRUE(c->IsPlayAnimation(AnimationType::Fly_Start));
    EXPECT_FLOAT_EQ(State(c, "Fly_Start")->speed, 1.0f) << "the take-off plays at its own speed";
    EXPECT_FLOAT_EQ(State(c, "Fly_Loop")->speed, 1.5f);
    EXPECT_TRUE(booster->obj->activeSelf());
    EXPECT_FLOAT_EQ(booster->activeTimeSec, 12.0f);

    Seconds(0.55);
    EXPECT_TRUE(c->IsPlayAnimation(AnimationType::Fly_Loop));
    EXPECT_FALSE(c->IsPlayAnimation(AnimationType::Fly_Start));
    EXPECT_FLOAT_EQ(State(c, "Fly_Loop")->speed, 1.5f) << "the loop keeps the speed it was given";

    booster->SetActiveBooster(false);
    c->SetFlyMode(-2.0f);
    EXPECT_TRUE(c->IsPlayAnimation(AnimationType::Fly_Loop)) << "already flying: no new take-off";
    EXPECT_FLOAT_EQ(State(c, "Fly_Loop")->speed, -2.0f);
    EXPECT_FALSE(booster->obj->activeSelf());
}

// A combine raises the combine count: the mode brings the next stage's character out under the
// anchor, shows the transfer effect, hands over hit points, cool-down and heading, returns the old one
// to its pool, and regeneration keeps one chain.
TEST_F(CharacterAttack, ACombineSwapsInTheNextStagesCharacterWithTheRunningState) {
    T().Weapon(10, eCharacterAttackType::CAT_Gatling)
        .Parts(2010)
        .Card(19, ePickSkillType::PST_Weapon, eCharacterAttackType::CAT_Gatling, 1, true)
        .Recipe(10, 5, 2010, 1, 19);
    T().Install();
    IngameData& battle = StartChapter();
    SetStat(eAbilityType::AT_HPRegen, 10.0f);
    Character_Range* old = Main();
    ASSERT_NE(old, nullptr);
    EXPECT_EQ(old->gameObject()->name, "IT_Costume_0");
    old->curHP = 50;
    old->SetTarget({engine::Ref<EnemyBase>(Enemy())});
    ASSERT_TRUE(old->timer.Exist(AnimationType::Attack));
    old->transform()->SetEulerAngles({0.0f, 33.0f, 0.0f});

    battle.towerInfo.PlusPickSkillLv(19, 1);
    ASSERT_EQ(battle.towerInfo.GetCombineCount(), 1);
    Character_Range* next = Main();
    ASSERT_NE(next, nullptr);
    ASSERT_NE(next, old);
    EXPECT_EQ(next->gameObject()->name, "IT_Costume_1");
    EXPECT_TRUE(next->gameObject()->activeSelf());
    EXPECT_EQ(next->transform()->parent(), anchor.Get());
    EXPECT_FALSE(old->gameObject()->activeSelf()) << "back in its pool";
    EXPECT_EQ(next->curHP, 50);
    EXPECT_EQ(next->tower.Get(), tower.Get());
    EXPECT_TRUE(next->timer.Exist(AnimationType::Attack));
    EXPECT_NEAR(next->transform()->eulerAngles().y, 33.0f, 1e-3f);
    int effects = 0;
    for (ObjectPoolReturn* o : engine::FindObjectsByType<ObjectPoolReturn>())
        if (o->gameObject()->name == "TransferCharacter_1") ++effects;
    EXPECT_EQ(effects, 1) << "the stage's transfer effect";

    hp->calls.clear();
    Frames(61);
    EXPECT_EQ(next->curHP, 60) << "one regeneration chain heals once a second";
}

}  // namespace
