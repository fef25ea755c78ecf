// The one use routine of drop and pick skills: cool-downs, special casts, passive effects with their
// duration bonuses, targets, the revival's forced passives and the charges of hit skills.
#include "battle/IngameData.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "data/tables/queries/PassiveEntry.h"
#include "engine/platform/Debug.h"
#include "framework/popups/PopupAlarm.h"
#include "testkit/battle/BattleStateFixture.h"

using namespace DLL_Datatables;

namespace {

// Gives the skill tests short ways to write rows, use a skill and read the notice. The tests add
// rows first, then call Install, then Start; records are made last, since they look their rows up
// in the installed tables.
class OnUseSkillTest : public BattleStateFixture {
  protected:
    // A skill row with its passive rows (all under the skill's own PassiveIDX unless given).
    cSkill_Attribute& AddSkill(int32_t idx, eSkillType type, float duration, float cool,
                               std::vector<std::pair<eEffectType, float>> passives, int32_t passiveIdx = 0) {
        auto& s = T().Tables().Skill_DataTable;
        cSkill_Attribute skill;
        skill.SkillIDX = idx;
        skill.SkillType = type;
        skill.Duration = duration;
        skill.CoolTimeSec = cool;
        skill.EffectIDX = idx;
        // A passiveIdx of 0 files the rows under the skill's own index. Skill 999 with 10000999
        // gets its rows under 10000999 instead. A skill without passives keeps the default
        // PassiveIDX.
        if (!passives.empty()) skill.PassiveIDX = passiveIdx ? passiveIdx : idx;
        for (const auto& [e, v] : passives) {
            cSkill_Passive p;
            p.PassiveIDX = skill.PassiveIDX;
            p.EffectType = e;
            p.Value = v;
            s.Skill_Passive.push_back(p);
        }
        s.Skill_Attribute.push_back(skill);
        // Refers to the row inside the table, so it should not be kept across another AddSkill,
        // which may move the rows.
        return s.Skill_Attribute.back();
    }
    cSkill_Special& AddSpecial(int32_t skillIdx, eSpecialSkillType type,
                               eSkillTargetType target = eSkillTargetType::STT_None) {
        auto& s = T().Tables().Skill_DataTable;
        // Links the skill row to its special row, so AddSkill has to run first; otherwise no skill
        // would point to the special added below.
        for (auto& row : s.Skill_Attribute)
            if (row.SkillIDX == skillIdx) row.SpecialSkillIDX = skillIdx;
        cSkill_Special special;
        special.SpecialSkillIDX = skillIdx;
        special.SpecialSkillType = type;
        special.SkillTargetType = target;
        special.SkillTargetCount = 1;
        s.Skill_Special.push_back(special);
        return s.Skill_Special.back();
    }
    // The record the battle screen holds for a drop skill.
    static DropSkillData Record(int32_t idx) {
        // For an index without a skill row the record keeps the index but has no attribute, which
        // the stale record test relies on.
        DropSkillData d;
        d.Set(idx);
        return d;
    }
    // Takes the record apart into the arguments of the use routine. With isAuto false the call
    // stands for a press by the player, which may be answered with a notice.
    bool Use(const DropSkillData& d, bool isAuto, IngameData::PickRow pick = nullptr) {
        return Battle().OnUseSkill(d.attribute, d.special, d.passives, pick, isAuto);
    }
    static std::string Notice() {
        // An empty string means that no notice is up. A popup without a visible label gives
        // "(shown)", so a test that expects silence fails even when there is no text to read.
        PopupAlarm* alarm = PopupManager::Instance()->AlarmPopup.Get();
        if (!alarm) return "";
        for (const auto& label : alarm->NoticeTexts)
            if (label && label->gameObject()->ActiveInHierarchy()) return label->text();
        return "(shown)";
    }
    // Moves only the skill timers; no frame runs and the game time stands still, so the durations
    // in the tests add up exactly as written.
    static void Tick(float seconds) { Battle().equipSkills.UpdateTimers(seconds); }
};

TEST_F(OnUseSkillTest, APassiveLastsItsDurationStretchedByBothDurationBonusesThenItsRowsEnd) {
    // ET_DurationTime from the equipment, ET_DurationTime_D from a pick skill.
    T().Parts(2010, 1).Passive(2010, 1, eEffectType::ET_DurationTime_D, 0.1f);
    AddSkill(100003, eSkillType::ST_Passive_CoolTime, 5.0f, 20.0f,
             {{eEffectType::ET_HPRegenRate, 2.0f}, {eEffectType::ET_HPRegenRate_2, 1.0f}});
    T().Install();
    Doc().equipItems->option->dicOptions.Set(eEffectType::ET_DurationTime, {0.2f, 0.0f});
    IngameData& battle = Start();
    battle.towerInfo.PlusPickSkillLv(2010, 1);

    ASSERT_TRUE(Use(Record(100003), false));
    // The bonuses multiply: 1.2 * 1.1 = 1.32, and 5 seconds become 6.6, where adding them would
    // give 6.5. The brackets matter as well, because the timer is compared for exact equality and
    // another order of multiplication could differ in the last bit.
    const float effect = 5.0f * ((1.0f + 0.2f) * (1.0f + 0.1f));
    EXPECT_FLOAT_EQ(effect, 6.6f);
    EXPECT_EQ(battle.equipSkills.durationTimer.GetDuration(100003), effect);
    // The duration bonuses leave the cool-down alone: it stays at the row's 20 seconds.
    EXPECT_EQ(battle.equipSkills.cooltimer.GetDuration(100003), 20.0f);
    EXPECT_EQ(battle.GetPassiveValue(eEffectType::ET_HPRegenRate), 2.0f);
    EXPECT_EQ(battle.GetPassiveValue(eEffectType::ET_HPRegenRate_2), 1.0f);
    EXPECT_FALSE(Use(Record(100003), false)) << "in cool-down, refused";
    EXPECT_EQ(Notice(), "") << "silently";

    // 6.5 seconds is just short of the 6.6, and the 0.2 that follow go just past it, so the two
    // checks enclose the end of the effect.
    Tick(6.5f);
    EXPECT_EQ(battle.GetPassiveValue(eEffectType::ET_HPRegenRate), 2.0f);
    Tick(0.2f);
    EXPECT_EQ(battle.GetPassiveValue(eEffectType::ET_HPRegenRate), 0.0f);
    EXPECT_EQ(battle.GetPassiveValue(eEffectType::ET_HPRegenRate_2), 0.0f)
        << "the rows of one skill end together";
    // 6.5 + 0.2 + 13.3 make up the full 20 seconds, after which the index leaves the timer and the
    // skill is accepted again.
    Tick(13.3f);
    EXPECT_FALSE(battle.equipSkills.cooltimer.ExistIndex(100003));
    EXPECT_TRUE(Use(Record(100003), true));
}

TEST_F(OnUseSkillTest, TheBattlesTimersStandStillWhileItIsPaused) {
    AddSkill(100003, eSkillType::ST_Passive_CoolTime, 1.0f, 2.0f, {{eEffectType::ET_HPRegenRate, 2.0f}});
    T().Install();
    IngameData& battle = Start();
    // The main chapter's step: nothing advances while the time scale is 0.
    class Step : public engine::Component {
      public:
        void Update() override {
            if (engine::Time::timeScale() > 0.0f)
                IngameData::Instance()->equipSkills.UpdateTimers(engine::Time::deltaTime());
        }
    };
    engine::GameObject::Create("Step")->AddComponent<Step>();
    ASSERT_TRUE(Use(Record(100003), false));
    engine::Time::SetTimeScale(0.0f);
    // Three times the passive's duration of 1 second, so a timer that still ran would have ended
    // it.
    Seconds(3.0);
    EXPECT_EQ(battle.GetPassiveValue(eEffectType::ET_HPRegenRate), 2.0f);
    // Sets the time scale above 0 again, so the Step component counts on and the passive runs out
    // in the time that follows.
    battle.SetIngameSpeed();
    Seconds(1.1);
    EXPECT_EQ(battle.GetPassiveValue(eEffectType::ET_HPRegenRate), 0.0f);
}

TEST_F(OnUseSkillTest,
       AnAttackingPassiveWithoutAnEnemyInRangeIsRefusedAloudWhenPressedSilentlyWhenAutomatic) {
    // Notices are compared with their English text, so the language has to be fixed first.
    NuvLocalization::SetLanguage(eLanguageType::LT_US);
    AddSkill(100004, eSkillType::ST_Passive_CoolTime, 10.0f, 30.0f, {{eEffectType::ET_AttackSpd, 0.5f}});
    // Mixes an attacking row with a regeneration row, for the case where a single row of another
    // kind lifts the need for an enemy.
    AddSkill(100007, eSkillType::ST_Passive_CoolTime, 10.0f, 30.0f,
             {{eEffectType::ET_CriChance, 0.2f}, {eEffectType::ET_HPRegenRate, 1.0f}});
    AddSkill(100008, eSkillType::ST_Passive_CoolTime, 0.0f, 0.0f, {{eEffectType::ET_HPRegenRate, 1.0f}});
    T().Install();
    IngameData& battle = Start();

    EXPECT_FALSE(Use(Record(100004), true));
    EXPECT_EQ(Notice(), "");
    EXPECT_FALSE(Use(Record(100004), false));
    EXPECT_EQ(Notice(), "No enemy in range.");
    EXPECT_FALSE(battle.equipSkills.cooltimer.ExistIndex(100004)) << "a refused use starts no cool-down";
    // A row of another kind makes the skill usable at once.
    EXPECT_TRUE(Use(Record(100007), true));
    // Neither duration nor cool-down: refused without a word.
    PopupManager::Instance()->CloseNoticePopup();
    // The notice from the refused press of 100004 had to be closed before this, or the check for
    // silence would read the old text.
    EXPECT_FALSE(Use(Record(100008), false));
    EXPECT_EQ(Notice(), "");

    // The same skill that was refused twice now works at once, which also shows that the refusals
    // cost it nothing.
    scene.EnemyInRange();
    EXPECT_TRUE(Use(Record(100004), true));
    EXPECT_EQ(battle.GetPassiveValue(eEffectType::ET_AttackSpd), 0.5f);
}

TEST_F(OnUseSkillTest, ASpecialCastCoolsDownByItsBonusesUnlessItIsAHitSkillAndARefusedCastSaysWhy) {
    NuvLocalization::SetLanguage(eLanguageType::LT_US);
    AddSkill(10101, eSkillType::ST_Active, 0.0f, 10.0f, {});
    AddSpecial(10101, eSpecialSkillType::SST_Missile, eSkillTargetType::STT_Enermy_Random);
    AddSkill(10601, eSkillType::ST_Hit, 0.0f, 10.0f, {});
    AddSpecial(10601, eSpecialSkillType::SST_Shield);
    AddSkill(100009, eSkillType::ST_Active, 0.0f, 10.0f, {});
    // The returned row is completed on the spot, before another special is added.
    AddSpecial(100009, eSpecialSkillType::SST_Heal, eSkillTargetType::STT_Self).Value1 = 0.2f;
    T().Weapon(1010, eCharacterAttackType::CAT_None).Install();
    Doc().equipItems->option->dicOptions.Set(eEffectType::ET_SkillCoolTimeReduce, {-0.2f, 0.0f});
    IngameData& battle = Start();
    // The second reduction is put straight into the battle's pick passives, beside the one from
    // the equipment option. Both are stored as negative values.
    battle.upgradePick.passives.Set(1010, {MakePassive(1010, eEffectType::ET_SkillCoolTimeReduce_D, -0.5f)});
    const auto pick = RefToRow(&TableManager::Instance()->PickSkill_DataTable.PickSkill_Attribute.front());

    // No cast made (nothing to aim at): a pressed skill says why, an automatic one does not.
    EXPECT_FALSE(Use(Record(10101), true, pick));
    EXPECT_EQ(Notice(), "");
    EXPECT_FALSE(Use(Record(10101), false));
    EXPECT_EQ(Notice(), "No enemy in range.");
    // The tower has lost no HP since the start, so there is nothing to heal and the cast is
    // refused with its own reason.
    EXPECT_FALSE(Use(Record(100009), false));
    EXPECT_EQ(Notice(), "Your HP is already full.");
    EXPECT_FALSE(battle.equipSkills.cooltimer.ExistIndex(10101));
    EXPECT_FALSE(battle.equipSkills.cooltimer.ExistIndex(100009));

    // An enemy to aim at: the cast is made and cools down by both reductions.
    scene.EnemyInSkillRange();
    ASSERT_TRUE(Use(Record(10101), true, pick));
    // The reductions multiply: 10 * 0.8 * 0.5 = 4 seconds, where adding them would leave 3.
    EXPECT_EQ(battle.equipSkills.cooltimer.GetDuration(10101), 10.0f * (1.0f - 0.2f) * (1.0f - 0.5f));
    ASSERT_TRUE(Use(Record(10601), true));
    EXPECT_FALSE(battle.equipSkills.cooltimer.ExistIndex(10601)) << "a hit skill's cast starts no cool-down";
    // The second use right after the first proves the point: the row's 10 seconds of CoolTimeSec
    // do not hold a hit skill back.
    EXPECT_TRUE(Use(Record(10601), true));
}

TEST_F(OnUseSkillTest, AStaleRecordWithoutItsSkillRowIsRefusedWithALogLine) {
    T().Install();
    IngameData& battle = Start();
    DropSkillData stale = Record(100042);
    EXPECT_EQ(stale.skillIdx, 100042);
    EXPECT_FALSE(stale.attribute);
    // Capturing starts after the record is made, so the one entry counted below comes from the use
    // itself.
    engine::LogCapture logs;
    EXPECT_FALSE(Use(stale, false));
    ASSERT_EQ(logs.Entries().size(), 1u);
    EXPECT_EQ(logs.Entries()[0].level, engine::LogLevel::Warning);
    EXPECT_TRUE(battle.equipSkills.activePassives.empty());
}

TEST_F(OnUseSkillTest, DropSkillsAreAddedOnceAndUnlockedOneByOne) {
    AddSkill(100001, eSkillType::ST_Passive_CoolTime, 10.0f, 30.0f, {{eEffectType::ET_AttackRate, 0.5f}});
    AddSkill(100002, eSkillType::ST_Passive_CoolTime, 5.0f, 20.0f, {{eEffectType::ET_Knockback, 1.0f}});
    for (int32_t idx : {100001, 100002}) {
        cDropSkill_Attribute d;
        d.SkillIDX = idx;
        d.DropRate = 10;
        T().Tables().DropSkill_DataTable.DropSkill_Attribute.push_back(d);
    }
    T().Install();
    IngameData& battle = Start();
    const auto& rows = TableManager::Instance()->DropSkill_DataTable.DropSkill_Attribute;
    // The null entry must add nothing; the key list checked further down holds the two real skills
    // and no more.
    const IngameData::DropRow first[] = {RefToRow(&rows[0]), nullptr};
    battle.AddDropSkill(first);
    EXPECT_FALSE(battle.equipSkills.IsExistUnLock());
    battle.equipSkills.SetUnLock(100001);
    // Unlocking a skill that is not owned must not create it: 100009 is absent from the keys
    // below.
    battle.equipSkills.SetUnLock(100009);
    EXPECT_TRUE(battle.equipSkills.IsExistUnLock());

    // The owned one stays as it is (unlocked); the new one comes locked, with its rows.
    const IngameData::DropRow both[] = {RefToRow(&rows[0]), RefToRow(&rows[1])};
    battle.AddDropSkill(both);
    EXPECT_EQ(battle.equipSkills.skills.Keys(), (std::vector<int32_t>{100001, 100002}));
    EXPECT_FALSE(battle.equipSkills.skills.Find(100001)->isLock);
    const DropSkillData& added = *battle.equipSkills.skills.Find(100002);
    EXPECT_TRUE(added.isLock);
    // Compares addresses: the record refers to the row in the table, not to a copy of it.
    EXPECT_EQ(added.dropAttr.get(), &rows[1]);
    ASSERT_EQ(added.passives.size(), 1u);
    EXPECT_EQ(added.passives[0]->EffectType, eEffectType::ET_Knockback);
    EXPECT_FALSE(added.special);
}

// The revival's invincibility must end after its Duration: its rows carry their own PassiveIDX, which
// need not be the skill's index.
TEST_F(OnUseSkillTest, TheRevivalsForcedPassiveEndsAfterItsDurationWhateverItsRowsIndex) {
    AddSkill(999, eSkillType::ST_Passive_CoolTime, 3.0f, 4.0f, {{eEffectType::ET_Invincibility, 1.0f}},
             10000999);
    T().Install();
    IngameData& battle = Start();
    battle.equipSkills.ForcedPassive(999, {0, 0, -2});
    EXPECT_EQ(battle.GetPassiveValue(eEffectType::ET_Invincibility), 1.0f);
    EXPECT_EQ(battle.equipSkills.cooltimer.GetDuration(999), 4.0f) << "the cool-down stays under the skill";
    // The duration is 3 seconds: at 2.9 the effect still holds, at 3.1 it is gone.
    Tick(2.9f);
    EXPECT_EQ(battle.GetPassiveValue(eEffectType::ET_Invincibility), 1.0f);
    Tick(0.2f);
    EXPECT_EQ(battle.GetPassiveValue(eEffectType::ET_Invincibility), 0.0f);
    // The entry itself has to be gone; a value of 0 alone could also come from a row left behind.
    EXPECT_FALSE(battle.GetPassiveData(eEffectType::ET_Invincibility));

    engine::LogCapture logs;
    // 998 has no skill row, so the call may only write its one log line and must leave no passive
    // active.
    battle.equipSkills.ForcedPassive(998, {});
    EXPECT_EQ(logs.Entries().size(), 1u);
    EXPECT_TRUE(battle.equipSkills.activePassives.empty());
}

TEST_F(OnUseSkillTest, AChargeRefillStartsOnceAndItsEndAddsAChargeAndRefreshesTheScreen) {
    T().Weapon(1060, eCharacterAttackType::CAT_None)
        .Shield(1060)
        .Weapon(1070, eCharacterAttackType::CAT_None);
    T().Install();
    // Changes the installed row of 1060 at level 1 so that a refill takes 8 seconds. This is done
    // before the battle starts and the skill is picked.
    for (auto& row : TableManager::Instance()->Skill_DataTable.Skill_Attribute)
        if (row.SkillIDX == testkit::PickSkillTables::SkillIdx(1060, 1)) row.CoolTimeSec = 8.0f;
    IngameData& battle = Start();
    battle.towerInfo.PlusPickSkillLv(1060, 1);
    battle.towerInfo.PlusPickSkillLv(1070, 1);
    // References into the battle's own data, not copies, so a charge added by the timer shows up
    // in chargeCnt below.
    const PickSkillData& shield = *(*battle.towerInfo.dicSkills.Find(1060))->data;
    const PickSkillData& plain = *(*battle.towerInfo.dicSkills.Find(1070))->data;

    battle.OnUpdateChargeSkill(plain.pickAttr, plain.attribute);
    EXPECT_FALSE(battle.equipSkills.chargeTimer.ExistIndex(1070)) << "only hit skills charge";
    battle.OnUpdateChargeSkill(shield.pickAttr, shield.attribute);
    Tick(5.0f);
    // Asks again 5 seconds into the refill. If this restarted it, the end would move from 8 to 13
    // seconds and the 3 seconds ticked next would bring no charge.
    battle.OnUpdateChargeSkill(shield.pickAttr, shield.attribute);
    EXPECT_EQ(battle.equipSkills.chargeTimer.timers.size(), 1u) << "a running refill is not restarted";
    Tick(3.0f);
    EXPECT_EQ(shield.chargeCnt, 1);
    EXPECT_TRUE(scene.hud->shieldObj->activeSelf()) << "the screen shows the new charge";
    EXPECT_EQ(scene.hud->shieldCnt->text(), NuvLocalization::Format("ui_lobby", 5, 1));
    EXPECT_FALSE(battle.equipSkills.chargeTimer.ExistIndex(1060));
    EXPECT_EQ(battle.equipSkills.GetMpTimeScale(), 1.0f);
}

}  // namespace
