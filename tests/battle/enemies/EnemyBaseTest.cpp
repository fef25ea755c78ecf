// Enemies: hits and their reductions, conditions, deaths by kind, the attack cadence and speed factors.
#include "battle/enemies/EnemyBase.h"

#include <gtest/gtest.h>

#include "engine/core/Resources.h"
#include "engine/core/Time.h"
#include "engine/platform/Debug.h"
#include "forces/bullets/EffectBase.h"
#include "framework/helpers/GameUtils.h"
#include "framework/pooling/ObjectPathData.h"
#include "framework/pooling/ObjectPoolManager.h"
#include "framework/pooling/ObjectPoolReturn.h"
#include "testkit/Harness.h"
#include "testkit/battle/EnemyTestKit.h"

namespace {

using DLL_Datatables::eAbilityType;
using DLL_Datatables::eEffectType;
using DLL_Datatables::eMonsterType;
using DLL_Datatables::eSpecialSkillType;
using engine::Vector3;
using namespace enemytest;

class EnemyBaseTest : public testkit::EngineFixture {
  protected:
    void SetUp() override {
        // The base fixture goes first, since the manager and the hub are built on the engine it
        // sets up. The hub must be in place before a test makes an enemy, so that the first death
        // is recorded.
        testkit::EngineFixture::SetUp();
        GameManager::Instance();
        hub = engine::GameObject::Create("Hub")->AddComponent<HubRecorder>();
    }
    // An attack began in this step: its cool-down was added now.
    static bool AttackStarted(EnemyBase* e) {
        // A cool-down has an elapsed time of exactly zero only until the next step advances it.
        // The check therefore has to come straight after UpdateTic, and before the following one.
        for (const auto& t : e->timer.timers)
            if (t->aniKind == AnimationType::Attack && t->tIdx == 0 && t->elapsedTime == 0.0f) return true;
        return false;
    }
    // Frames of 1/60 s, each with the enemy's own step, as the spawner gives it.
    void Step(EnemyBase* e, double seconds) {
        // Adding 0.5 rounds to the nearest frame, so a product that lands just under a whole
        // number does not lose one: 0.1 s is 6 frames.
        const int frames = static_cast<int>(seconds * 60.0 + 0.5);
        for (int i = 0; i < frames; ++i) {
            // The engine frame comes first because it sets the delta time that the enemy's step is
            // then given.
            Frame();
            e->UpdateTic(engine::Time::deltaTime());
        }
    }
    static DamagePack Passive(eEffectType t, float v) {
        // Every such hit carries the same passive number 7, so repeated hits count as one passive.
        // Its damage of 10 is what takes an enemy from 1000 to 990.
        DamagePack p = Hit(10);
        p.SetPassiveSkill(7, t, v);
        return p;
    }
    // Set anew for each test. The tests read from it what the enemies announced: deaths, splits,
    // the berserk time and the list of those waiting for revival.
    HubRecorder* hub = nullptr;
};

// The kinds' states are found by name once and kept: a change of the clip list, or another player
// behind `anim`, must be seen at the next ask.
TEST_F(EnemyBaseTest, KindClipsFollowChangesOfTheClipListAndThePlayer) {
    Enemy en = Make(Row(eMonsterType::MT_Normal));
    engine::Animation* anim = en.anim;
    ASSERT_TRUE(anim->Play("Skill_01"));
    EXPECT_TRUE(en.e->IsPlayAnimation(AnimationType::Skill));
    // The clip is asked for before it exists on purpose: a remembered "not found" must not outlive
    // the AddClip below.
    EXPECT_FALSE(en.e->IsPlayAnimation(AnimationType::Rolling)) << "no such clip yet";

    anim->AddClip(engine::AnimationClip::Make("ROLLING", 1.0f, engine::WrapMode::Loop));
    ASSERT_TRUE(anim->Play("ROLLING"));
    EXPECT_TRUE(en.e->IsPlayAnimation(AnimationType::Rolling)) << "a clip added after the first ask";
    EXPECT_FALSE(en.e->IsPlayAnimation(AnimationType::Skill));

    // The skill kind is the first clip naming "Skill": a new first one takes over.
    anim->RemoveClip("Skill_01");
    // "Skill" stands in the middle of this name, so the clip has to be found by what its name
    // contains, not by how it begins.
    anim->AddClip(engine::AnimationClip::Make("Boss_Skill", 1.0f, engine::WrapMode::Once));
    ASSERT_TRUE(anim->Play("Boss_Skill"));
    EXPECT_TRUE(en.e->IsPlayAnimation(AnimationType::Skill));
    // A state was already found for this clip. After the removal the answer must be no, without
    // touching that old state.
    anim->RemoveClip("ROLLING");
    EXPECT_FALSE(en.e->IsPlayAnimation(AnimationType::Rolling)) << "a removed clip";

    // Another player behind the handle is asked afresh.
    auto* other = engine::GameObject::Create("Other")->AddComponent<engine::Animation>();
    other->AddClip(engine::AnimationClip::Make("Run", 1.0f, engine::WrapMode::Loop));
    ASSERT_TRUE(other->Play("Run"));
    // Taken before SetRunSpd so that the last check can show this player was not changed.
    const float firstRunSpeed = anim->GetState("Run")->speed;
    en.e->anim = engine::Ref<engine::Animation>(other);
    EXPECT_TRUE(en.e->IsPlayAnimation(AnimationType::Run));
    EXPECT_FALSE(en.e->IsPlayAnimation(AnimationType::Skill)) << "the other player has no skill clip";
    // The run state must be looked up on the player now behind the handle. One kept from the first
    // player would change the wrong clip's speed.
    en.e->SetRunSpd(2.5f);
    EXPECT_FLOAT_EQ(other->GetState("Run")->speed, 2.5f);
    EXPECT_EQ(anim->GetState("Run")->speed, firstRunSpeed) << "the first player's run is left alone";
}

TEST_F(EnemyBaseTest, DamageTakenKeepsTwoDecimalsOfTheReductionAndIsAtLeastOne) {
    // Both stats are shares that are subtracted together: 1 - 0.25 - 0.25 lets half of 100
    // through. Shares that add up to 1 or more would give zero or a negative amount, and the floor
    // turns that into 1. A hit of 0 damage takes 1 as well.
    struct Case {
        float reduce;
        float def;
        int64_t damage;
        int64_t taken;
    };
    // 1 - 0.1 - 0.2 lies just below 0.7 in floats, so the factor is 0.69.
    const Case cases[] = {{0.25f, 0.25f, 100, 50},
                          {0.1f, 0.2f, 100, 69},
                          {0.5f, 0.5f, 100, 1},
                          {0.7f, 0.6f, 100, 1},
                          {0.0f, 0.0f, 0, 1}};
    for (const Case& c : cases) {
        cMonster row = Row(eMonsterType::MT_Normal);
        row.AT_DMGReduceRate = c.reduce;
        row.AT_DEF = c.def;
        // A new enemy with 1000 HP is made for each case, so the HP that is missing is exactly
        // what this one hit took.
        Enemy en = Make(row);
        en.e->SetHit(Hit(c.damage));
        EXPECT_EQ(en.e->curHP, 1000 - c.taken) << c.reduce << " + " << c.def << " of " << c.damage;
    }
}

// The share of damage taken is worked out from the stat block Init copies in: a pooled enemy armed again
// with another block takes hits by the new one.
TEST_F(EnemyBaseTest, DamageTakenFollowsTheStatBlockOfEachInit) {
    struct Block {
        float reduce;
        float def;
        int64_t taken;
    };
    // Consecutive blocks differ in the share they let through, so a share kept from the previous
    // Init would give the wrong number. The last block leaves 1 - 0.9 = 0.1, hence 10 of 100.
    const Block blocks[] = {{0.25f, 0.25f, 50}, {0.1f, 0.2f, 69}, {0.0f, 0.0f, 100}, {0.0f, 0.9f, 10}};
    Enemy en = Make(Row(eMonsterType::MT_Normal));
    for (const Block& b : blocks) {
        cMonster row = Row(eMonsterType::MT_Normal);
        row.AT_DMGReduceRate = b.reduce;
        row.AT_DEF = b.def;
        *en.row = row;
        // Init also restores full HP, which is why each hit is measured from 1000 although the
        // same enemy is used throughout.
        en.e->Init(nullptr, {0.0f, 0.0f, 10.0f}, StatusBase(row, nullptr), *en.row, eMonsterType::MT_None);
        EXPECT_EQ(en.e->GetStatus().GetValue(eAbilityType::AT_DEF), b.def);
        en.e->SetHit(Hit(100));
        EXPECT_EQ(en.e->curHP, 1000 - b.taken) << b.reduce << " + " << b.def;
    }
}

// The boss kinds are exactly those named "MT_Boss...", and a value outside the list is none.
TEST_F(EnemyBaseTest, BossKindsAreTheKindsNamedBoss) {
    Enemy en = Make(Row(eMonsterType::MT_Normal));
    // Going through the enum's own entries means that a kind added later is checked against its
    // name without a change here.
    for (const auto& k : engine::EnumEntries<eMonsterType>()) {
        const bool named = k.name.find("MT_Boss") != std::string_view::npos;
        EXPECT_EQ(EnemyBase::IsBossKind(k.value), named) << k.name;
        en.e->monsterType = k.value;
        // The boss kinds ignore bullet passives, and MT_Special2 does so too although it is not a
        // boss.
        EXPECT_EQ(en.e->IsIgnoreBulletPassive(), named || k.value == eMonsterType::MT_Special2) << k.name;
    }
    // Shifting a 64-bit value by -1 or 64 is undefined in C++, so a lookup by bit has to check the
    // range before it shifts. 63 is the last count that would be allowed.
    for (int32_t v : {-1, 16, 63, 64, 1000})
        EXPECT_FALSE(EnemyBase::IsBossKind(static_cast<eMonsterType>(v))) << v;
}

TEST_F(EnemyBaseTest, ForcedPushLastsValueTimesSevenHundredthsAndHalfOnABoss) {
    struct Case {
        eMonsterType kind;
        float duration;
    };
    // The value 10 × 0.07 gives 0.7 s, and a boss gets half of that, 0.35 s.
    for (const Case& c : {Case{eMonsterType::MT_Normal, 0.7f}, Case{eMonsterType::MT_Boss, 0.35f}}) {
        cMonster row = Row(c.kind);
        row.AT_MoveSPD = 0.0f;  // no walk after the push
        Enemy en = Make(row);
        en.e->SetHit(Passive(eEffectType::ET_ForcedKnockback, 10.0f));
        // The size is asserted because the next line reads the first element.
        ASSERT_EQ(en.e->conditionDatas.size(), 1u);
        EXPECT_FLOAT_EQ(en.e->conditionDatas[0]->timer.timers[0]->duration, c.duration);
        // One second outlasts both durations. The boss is pushed for half the time but ends at the
        // same -10, so its push is faster, not shorter in distance.
        Step(en.e, 1.0);
        // Pushed 10 back along its own facing, and the condition has ended.
        EXPECT_NEAR(en.e->transform()->position().z, -10.0f, 1e-4f);
        EXPECT_TRUE(en.e->conditionDatas.empty());
    }
}

TEST_F(EnemyBaseTest, PushSparesTheSturdyKindsButTheirHitStillCounts) {
    for (eMonsterType k : {eMonsterType::MT_Unique, eMonsterType::MT_Special1, eMonsterType::MT_Special2,
                           eMonsterType::MT_Special3, eMonsterType::MT_Boss_Shaman}) {
        // Three of these names begin with MT_Special and one is MT_Unique, so the protection from
        // a push reaches beyond the boss kinds. The 10 damage is still taken, leaving 990.
        Enemy en = Make(Row(k));
        en.e->SetHit(Passive(eEffectType::ET_Knockback, 5.0f));
        EXPECT_TRUE(en.e->conditionDatas.empty()) << engine::EnumName(k);
        EXPECT_EQ(en.e->curHP, 990);
    }
}

TEST_F(EnemyBaseTest, AHitDuringTheSkillClipAddsNoCondition) {
    Enemy en = Make(Row(eMonsterType::MT_Normal));
    // The clip must be playing before the hit arrives. The same forced push adds a condition to a
    // normal enemy that is not in its skill clip.
    en.e->SetAnimation(AnimationType::Skill, true, nullptr, 1.0f);
    en.e->SetHit(Passive(eEffectType::ET_ForcedKnockback, 10.0f));
    EXPECT_TRUE(en.e->conditionDatas.empty());
    EXPECT_EQ(en.e->curHP, 990);
}

TEST_F(EnemyBaseTest, SlowsOfOnePassiveAddUpAndEndTogether) {
    Enemy en = Make(Row(eMonsterType::MT_Normal));
    for (int i = 0; i < 3; ++i) {
        // The hits land at about 0, 0.1 and 0.2 s. Being the same passive, they add to one value:
        // 3 × -0.1 = -0.3.
        en.e->SetHit(Passive(eEffectType::ET_MoveSpdRate_D, -0.1f));
        Step(en.e, 0.1);
    }
    EXPECT_NEAR(en.e->GetPassiveValue(eEffectType::ET_MoveSpdRate_D), -0.3f, 1e-6f);
    // This brings the time since the first hit to 0.55 s. Slows with an end of their own would
    // last until 0.6 and 0.7 s, so an empty list shows that the later ones ended with the first.
    Step(en.e, 0.25);  // the first slow's 0.5 s have run
    EXPECT_TRUE(en.e->conditionDatas.empty());
}

TEST_F(EnemyBaseTest, RevivingBossComesBackAtHalfPaysTwiceThenDiesForGood) {
    cMonster row = Row(eMonsterType::MT_Boss_Revival, 1000.0f);
    // V1 is the share of full HP the boss returns with: 1000 × 0.5 = 500, while maxHP stays at
    // 1000.
    row.V1 = 0.5f;
    Enemy en = Make(row);
    en.e->SetHit(Hit(1000));
    // The first kill is already announced as a death, although the boss will get up again.
    EXPECT_EQ(hub->deaths.size(), 1u);
    EXPECT_EQ(en.e->curHP, 500);
    EXPECT_EQ(en.e->maxHP, 1000);
    EXPECT_TRUE(en.e->IsDeath());  // collider off while its death clip plays
    // A hit during the death clip must not count, or the boss would be paid for again before it
    // has risen.
    en.e->SetHit(Hit(1000));
    EXPECT_EQ(hub->deaths.size(), 1u);

    // Long enough for the death clip to finish. Only then can the boss be hit again, now in its
    // getting-up clip.
    Step(en.e, 1.1);
    EXPECT_FALSE(en.e->IsDeath());
    EXPECT_TRUE(en.e->IsPlayAnimation(AnimationType::Down_E));
    en.e->SetHit(Hit(1000));
    EXPECT_EQ(hub->deaths.size(), 2u);
    // The second kill is final: it is announced once more and the object is switched off.
    EXPECT_FALSE(en.e->gameObject()->activeSelf());
}

TEST_F(EnemyBaseTest, KilledBerserkerAttacksOnForFourSecondsAndCannotBeHit) {
    cMonster row = Row(eMonsterType::MT_Boss_Berserker, 100.0f);
    // This one value sets both the shared invincibility passive and the extra attack speed of the
    // last stand.
    row.V1 = 0.5f;
    row.AT_ATKRange = 20.0f;
    Enemy en = Make(row);
    en.e->SetHit(Hit(1000));
    ASSERT_EQ(hub->deaths.size(), 1u);
    EXPECT_EQ(en.e->curHP, 0);
    EXPECT_EQ(hub->berserk, std::vector<float>{4.0f});
    EXPECT_FLOAT_EQ(SharedPassives().GetValue(eEffectType::ET_Invincibility), 0.5f);
    // HP is already 0, so a hit that got through would announce a second death.
    en.e->SetHit(Hit(1000));
    EXPECT_EQ(hub->deaths.size(), 1u);

    // Six gaps of 2/3 s fill the 4 s, and with an attack at both ends that makes seven starts.
    int attacks = 0;
    // Two frames more than 4 s, so that the end of the last stand falls inside the loop even if
    // the summed frame times come out slightly short.
    for (int i = 0; i < 4 * 60 + 2; ++i) {
        Frame();
        en.e->UpdateTic(engine::Time::deltaTime());
        if (AttackStarted(en.e)) ++attacks;
        // The shared passives run on a timer of their own, which is stepped here beside the enemy.
        // The invincibility has to run out with it for the list to be empty afterwards.
        SharedPassives().durationTimer.UpdateTic(engine::Time::deltaTime());
    }
    // Attack speed 1 × (1 + 0.5) in its last stand: one every 2/3 s, from the kill to the 4 s mark.
    EXPECT_EQ(attacks, 7);
    EXPECT_TRUE(SharedPassives().activePassives.empty());
    EXPECT_TRUE(en.e->IsPlayAnimation(AnimationType::Die));
    // The object stays active while the death clip plays and is switched off only after it.
    Seconds(0.6);
    EXPECT_FALSE(en.e->gameObject()->activeSelf());
}

TEST_F(EnemyBaseTest, SplitBroadcastsThreeChildrenBehindLeftAndRight) {
    Enemy en = Make(Row(eMonsterType::MT_Special1), {2.0f, 0.0f, 0.0f}, {2.0f, 0.0f, 10.0f});
    en.e->SetHit(Hit(5000));
    ASSERT_EQ(hub->divides.size(), 3u);
    // The enemy stands at x = 2 and faces its target along +z, so behind is z - 1, left is x - 1
    // and right is x + 1. The order in the list is checked too.
    EXPECT_EQ(hub->divides[0], Vector3(2.0f, 0.0f, -1.0f));
    EXPECT_EQ(hub->divides[1], Vector3(1.0f, 0.0f, 0.0f));
    EXPECT_EQ(hub->divides[2], Vector3(3.0f, 0.0f, 0.0f));
    EXPECT_FALSE(en.e->gameObject()->activeSelf());
    // Splitting does not replace the death, which is still announced exactly once.
    EXPECT_EQ(hub->deaths.size(), 1u);
}

TEST_F(EnemyBaseTest, AttackSpeedHalfAttacksEveryTwoSecondsAtClipSpeedHalf) {
    cMonster row = Row(eMonsterType::MT_Normal);
    // Half an attack per second means a gap of 2 s, or 120 frames. The 300 frames below therefore
    // hold starts at about 0, 120 and 240. The tests allow one frame for rounding.
    row.AT_ATKSpd = 0.5f;
    row.AT_ATKRange = 20.0f;
    Enemy en = Make(row);
    std::vector<int> starts;
    for (int i = 0; i < 5 * 60; ++i) {
        Frame();
        en.e->UpdateTic(engine::Time::deltaTime());
        if (AttackStarted(en.e)) starts.push_back(i);
    }
    ASSERT_EQ(starts.size(), 3u);
    EXPECT_NEAR(starts[1] - starts[0], 120, 1);
    EXPECT_NEAR(starts[2] - starts[1], 120, 1);
    EXPECT_FLOAT_EQ(en.anim->GetState("Attack_01")->speed, 0.5f);
}

// The shot leaves 40 % into the slowed clip, from the muzzle, carrying the enemy's attack.
TEST_F(EnemyBaseTest, TheShotLeavesThroughTheShotComponentFortyPercentIntoTheClip) {
    // The template, the path list and the enemy depend on matching strings: the enemy asks for the
    // pool "Test_Shot", and the list leads from that name to the resource "Test/Shot". Both
    // registrations come before anything asks for the pool.
    engine::Resources::RegisterTemplate("Test/Shot", [] {
        engine::GameObject* go = engine::GameObject::Create("Test_Shot");
        go->AddComponent<ObjectPoolReturn>();
        go->AddComponent<EffectBase>();
        return go;
    });
    ObjectPathData paths;
    paths.ObjectPathList = {{"Test_Shot", "Test/Shot"}};
    engine::Resources::Register(ObjectPathData::kResourcePath, paths);

    cMonster row = Row(eMonsterType::MT_Normal);
    row.AT_ATKSpd = 0.5f;
    row.AT_ATKRange = 20.0f;
    row.AT_ATK = 42.0f;
    Enemy en = Make(row, {}, {0.0f, 0.0f, 10.0f}, 1.0f, "Test_Shot");
    ObjectPoolManager* pools = ObjectPoolManager::Instance();
    // -1 means not seen yet. With the clip at half speed, 40 % of it takes 0.4 / 0.5 = 0.8 s, or
    // 48 frames.
    int start = -1;
    int shotFrame = -1;
    for (int i = 0; i < 3 * 60 && shotFrame < 0; ++i) {
        Frame();
        en.e->UpdateTic(engine::Time::deltaTime());
        // Only the first start is kept, because the shot is measured from the attack that fired
        // it.
        if (start < 0 && AttackStarted(en.e)) start = i;
        if (pools->GetOutObjectCount("Test_Shot") > 0) shotFrame = i;
    }
    ASSERT_GE(start, 0);
    ASSERT_GE(shotFrame, 0);
    // 0.4 of the 1 s clip played at speed 0.5.
    EXPECT_NEAR(shotFrame - start, 48, 1);
    // The search goes over all effects of this type and keeps the active one, since a pool may
    // also hold objects that are switched off.
    const EffectBase* shot = nullptr;
    for (EffectBase* b : engine::FindObjectsByType<EffectBase>())
        if (b->gameObject()->ActiveInHierarchy()) shot = b;
    ASSERT_NE(shot, nullptr);
    EXPECT_EQ(shot->dmgPack.owner, DamagePack::Owner::Enemy);
    EXPECT_EQ(shot->dmgPack.Damage, 42);
}

TEST_F(EnemyBaseTest, NoAttackStartsWithoutAPositiveAttackRate) {
    cMonster row = Row(eMonsterType::MT_Normal);
    // The cool-down is one divided by the attack speed, which has no usable value at zero. The
    // enemy must therefore start neither the timer nor the clip.
    row.AT_ATKSpd = 0.0f;
    row.AT_ATKRange = 20.0f;
    Enemy en = Make(row);
    Step(en.e, 0.5);
    EXPECT_FALSE(en.e->timer.Exist(AnimationType::Attack));
    EXPECT_FALSE(en.e->IsPlayAnimation(AnimationType::Attack));
}

TEST_F(EnemyBaseTest, SupporterBuffSpeedsOthersButNotItself) {
    cMonster boss = Row(eMonsterType::MT_Boss_Supporter);
    boss.V1 = 0.3f;
    // Placed far back so that the target stays out of reach and the supporter walks when it is
    // stepped later.
    Enemy supporter = Make(boss, {0.0f, 0.0f, -50.0f});
    Step(supporter.e, 1.0);  // its skill clip's action sets the buffs
    ASSERT_FLOAT_EQ(SharedPassives().GetValue(eEffectType::ET_AttackSpd), 0.3f);

    Enemy walker = Make(Row(eMonsterType::MT_Normal), {0.0f, 0.0f, -50.0f});
    const float before = walker.e->transform()->position().z;
    walker.e->UpdateTic(0.1f);
    // The attack speed buff raises the walk as well: 1.3 × 2 × 0.1 = 0.26, against the supporter's
    // own 0.2 below.
    EXPECT_NEAR(walker.e->transform()->position().z - before, 1.3f * 2.0f * 0.1f, 1e-4f);
    // The run clip is sped up by the same factor as the walk, so the two stay in step.
    EXPECT_NEAR(walker.anim->GetState("Run")->speed, 1.3f * 2.0f, 1e-5f);

    const float sBefore = supporter.e->transform()->position().z;
    supporter.e->UpdateTic(0.1f);
    EXPECT_NEAR(supporter.e->transform()->position().z - sBefore, 2.0f * 0.1f, 1e-4f);

    cMonster near = Row(eMonsterType::MT_Normal);
    near.AT_ATKRange = 20.0f;
    Enemy attacker = Make(near);
    attacker.e->UpdateTic(0.01f);
    EXPECT_NEAR(attacker.anim->GetState("Attack_01")->speed, 1.3f, 1e-5f);
    // A faster attack shortens the cool-down by the same factor: 1 / 1.3 is about 0.77 s.
    EXPECT_NEAR(attacker.e->timer.timers[0]->duration, 1.0f / 1.3f, 1e-5f);
}

TEST_F(EnemyBaseTest, StunnedOrPushedEnemyNeitherWalksNorAttacks) {
    DamagePack stun = Hit(10);
    stun.Skill = std::make_shared<DamagePack::SimpleSkillData>();
    stun.Skill->skillType = eSpecialSkillType::SST_EarthQuake;
    stun.Skill->value2 = 100.0f;
    stun.Skill->value3 = 1.0f;
    // The same checks run for a stun and for a push, as either must stop both walking and
    // attacking.
    for (bool stunned : {true, false}) {
        cMonster row = Row(eMonsterType::MT_Normal);
        row.AT_ATKRange = 5.0f;
        Enemy walker = Make(row, {0.0f, 0.0f, -20.0f});
        Enemy attacker = Make(row);
        for (Enemy* en : {&walker, &attacker})
            en->e->SetHit(stunned ? stun : Passive(eEffectType::ET_Knockback, 5.0f));
        // Read after the hit, so the comparison covers only what the steps below do.
        const float z = walker.e->transform()->position().z;
        for (int i = 0; i < 10; ++i) {
            walker.e->UpdateTic(0.01f);
            attacker.e->UpdateTic(0.01f);
        }
        // A push moves it only by its routine, which these direct steps do not run.
        EXPECT_FLOAT_EQ(walker.e->transform()->position().z, z) << stunned;
        EXPECT_FALSE(attacker.e->timer.Exist(AnimationType::Attack)) << stunned;
        // Only the stun is expected to put the enemy into its battle idle clip.
        if (stunned) {
            EXPECT_TRUE(walker.e->IsPlayAnimation(AnimationType::Battle_Idle));
        }
    }
}

TEST_F(EnemyBaseTest, ClipsAreFoundWithoutRegardToCaseAndAMissingOneIsLogged) {
    Enemy en = Make(Row(eMonsterType::MT_Normal));
    // The original clip is removed first, so that only the lower-case name is left to be found.
    en.anim->RemoveClip("Down_E");
    en.anim->AddClip(engine::AnimationClip::Make("down_e", 1.0f));
    en.e->SetAnimation(AnimationType::Down_E, true, nullptr, 1.0f);
    EXPECT_TRUE(en.anim->IsPlaying("down_e"));

    // The capture surrounds just this one call, which lets the test demand exactly one message.
    engine::Debug::BeginCapture();
    en.e->SetAnimation(AnimationType::Rolling, true, nullptr, 1.0f);
    const auto logs = engine::Debug::EndCapture();
    ASSERT_EQ(logs.size(), 1u);
    EXPECT_EQ(logs[0].text, "Notfind Clip Rolling");
    // A missing clip must not stop the one already playing.
    EXPECT_TRUE(en.anim->IsPlaying("down_e"));
}

TEST_F(EnemyBaseTest, HitTintHoldsThenFadesBackAndOutlineFollowsTheKind) {
    Enemy normal = Make(Row(eMonsterType::MT_Normal));
    Enemy boss = Make(Row(eMonsterType::MT_Boss));
    // Each enemy's material is read through its own renderer, so the two outlines can be compared
    // side by side.
    engine::Material* nm = normal.e->rendererMaterials[0]->material();
    engine::Material* bm = boss.e->rendererMaterials[0]->material();
    EXPECT_FLOAT_EQ(nm->GetFloat("_OutlineWidth"), 2.0f);
    EXPECT_EQ(nm->GetColor("_OutlineColor"), engine::Color::black());
    EXPECT_FLOAT_EQ(bm->GetFloat("_OutlineWidth"), 4.0f);
    EXPECT_EQ(bm->GetColor("_OutlineColor"), GameUtils::GetColor("FF0040"));

    normal.e->SetHit(Hit(1));
    EXPECT_EQ(nm->GetColor("_ColorDim"), engine::Color::FromBytes(180, 0, 0, 255));
    // Three frames later the tint is unchanged, so the fade has not begun: the hit colour is held
    // for a moment first.
    Step(normal.e, 0.05);
    EXPECT_EQ(nm->GetColor("_ColorDim"), engine::Color::FromBytes(180, 0, 0, 255));
    Step(normal.e, 2.0);
    // Green is checked because the tint has none of it, so its return shows the fade. Each step
    // closes only a part of the gap, which brings the value close to 1 without promising to reach
    // it, hence the tolerance.
    EXPECT_NEAR(nm->GetColor("_ColorDim").g, 1.0f, 1e-3f);
}

TEST_F(EnemyBaseTest, WaitingEnemyIgnoresHitsUntilRevived) {
    cMonster row = Row(eMonsterType::MT_Normal);
    // With this flag a kill is announced and the enemy joins the hub's waiting list instead of
    // being switched off.
    row.IsRevival = true;
    Enemy en = Make(row);
    en.e->SetHit(Hit(5000));
    EXPECT_EQ(hub->deaths.size(), 1u);
    EXPECT_EQ(hub->revivalList.size(), 1u);
    // HP is already full again while the enemy waits, so HP alone does not tell whether it can be
    // hit.
    EXPECT_EQ(en.e->curHP, 1000);
    EXPECT_TRUE(en.e->gameObject()->activeSelf());
    // A second hit must change neither list, or one enemy would be counted and queued twice.
    en.e->SetHit(Hit(5000));
    EXPECT_EQ(hub->deaths.size(), 1u);
    EXPECT_EQ(hub->revivalList.size(), 1u);

    // This call ends the waiting. From here on a kill counts as a new death.
    en.e->StartRevival();
    EXPECT_FALSE(en.e->IsDeath());
    en.e->SetHit(Hit(5000));
    EXPECT_EQ(hub->deaths.size(), 2u);
}

TEST_F(EnemyBaseTest, InitBumpsTheArmingSerialAndClearsTheLastUse) {
    Enemy en = Make(Row(eMonsterType::MT_Normal));
    const uint32_t first = en.e->armSerial;
    en.e->SetHit(Passive(eEffectType::ET_MoveSpdRate_D, -0.2f));
    // The last argument sets the kind, here a boss although the row says normal.
    en.e->Init(nullptr, {0.0f, 0.0f, 10.0f}, StatusBase(*en.row, nullptr), *en.row, eMonsterType::MT_Boss);
    // The pooled object stays the same one after Init, so the serial is what tells one use from
    // the next.
    EXPECT_EQ(en.e->armSerial, first + 1);
    // The slow from the earlier hit must not follow the enemy into its next use.
    EXPECT_TRUE(en.e->conditionDatas.empty());
    EXPECT_EQ(en.e->monsterType, eMonsterType::MT_Boss);
    EXPECT_EQ(en.e->curHP, 1000);
}

// The step reads the attack range and the move speed of the stat block Init copied in: a pooled enemy
// armed again with another block walks and stops by the new one.
TEST_F(EnemyBaseTest, WalkAndReachFollowTheStatBlockOfEachInit) {
    struct Block {
        float moveSpd;
        float atkRange;
        float walked;  // along +z in one step of 0.5 s; 0 when the target is in reach
    };
    // The distance is speed × 0.5 s, so 4 gives 2. The third block has the speed of the first but
    // a range of 20, which covers the target 10 away, so the enemy stays where it is.
    const Block blocks[] = {{2.0f, 1.0f, 1.0f}, {4.0f, 1.0f, 2.0f}, {2.0f, 20.0f, 0.0f}, {1.0f, 1.0f, 0.5f}};
    Enemy en = Make(Row(eMonsterType::MT_Normal));
    for (const Block& b : blocks) {
        cMonster row = Row(eMonsterType::MT_Normal);
        row.AT_MoveSPD = b.moveSpd;
        row.AT_ATKRange = b.atkRange;
        *en.row = row;
        // Back to the origin before each Init, so that the z position afterwards is the distance
        // walked in this step alone.
        en.e->transform()->SetPosition(Vector3::zero());
        en.e->Init(nullptr, {0.0f, 0.0f, 10.0f}, StatusBase(row, nullptr), *en.row, eMonsterType::MT_None);
        Frame();
        en.e->UpdateTic(0.5f);
        EXPECT_FLOAT_EQ(en.e->transform()->position().z, b.walked) << b.moveSpd << " / " << b.atkRange;
        if (b.walked > 0.0f) {
            EXPECT_FLOAT_EQ(en.anim->GetState("Run")->speed, b.moveSpd) << "the run clip follows the speed";
        } else {
            // The attack begins in the very step that finds the target in reach, without a step of
            // waiting.
            EXPECT_TRUE(AttackStarted(en.e)) << "in reach of the new range";
        }
    }
}

// The tint fades on each material that has the property: as a colour it moves toward the recorded
// shade, as a float alone the colour is added from white, and a material without it is left alone.
TEST_F(EnemyBaseTest, TintFadeSetsOnlyMaterialsWithTheProperty) {
    const engine::Color shade = engine::Color::FromBytes(40, 80, 120, 255);
    const engine::Color red = engine::Color::FromBytes(255, 0, 0, 255);
    // The same property name may be stored as a colour, as a float or not at all, and each form
    // takes its own path through the fade.
    struct Case {
        const char* name;
        bool colour;
        bool asFloat;
    };
    const Case cases[] = {
        {"a colour", true, false}, {"a float alone", false, true}, {"neither", false, false}};
    for (const Case& c : cases) {
        Enemy en = Make(Row(eMonsterType::MT_Normal));
        auto mat = std::make_shared<engine::Material>();
        if (c.colour) mat->SetColor("_ColorDim", red);
        if (c.asFloat) mat->SetFloat("_ColorDim", 1.0f);
        engine::Renderer* r = en.e->rendererMaterials[0].Get();
        r->SetMaterial(mat);
        // The shade the fade moves toward is replaced with a known colour, so the result can be
        // worked out exactly.
        en.e->materialColor[0].ShadedColor = shade;
        // With no hold time left, the fade starts at the next UpdateColor.
        en.e->colorChangeTime = 0.0f;
        // The frame has to come before the delta time is read. At 1/60 s the step is 5 / 60, about
        // a twelfth of the way to the shade.
        Frame();
        const float t = 5.0f * engine::Time::deltaTime();
        en.e->UpdateColor();
        // Read back through the renderer after the update, since that is the material the enemy
        // works on.
        engine::Material* live = r->material();
        if (!c.colour && !c.asFloat) {
            // The fade must not add the property to a material that lacks it.
            EXPECT_FALSE(live->Colors().contains("_ColorDim")) << c.name;
            continue;
        }
        const engine::Color want = engine::Color::Lerp(c.colour ? red : engine::Color::white(), shade, t);
        EXPECT_EQ(live->GetColor("_ColorDim"), want) << c.name;
    }
}

}  // namespace
