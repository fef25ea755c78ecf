// The battle state's set-up, speed and auto play, money, stat and passive totals, the enemies' shared
// passives and the timed wait.
#include "battle/IngameData.h"

#include <gtest/gtest.h>

#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "engine/platform/Debug.h"
#include "framework/gamemanager/GameNotification.h"
#include "testkit/battle/BattleStateFixture.h"

using namespace DLL_Datatables;

namespace {

// Adds nothing to the shared fixture; it gives the plain tests their suite name. The speed table
// needs a fixture of its own because TEST_P requires the parameter interface.
class IngameDataTest : public BattleStateFixture {};

// ---- Speed and auto play ---------------------------------------------------------------------------

struct SpeedCase {
    // Becomes the last part of the test's name, so it must be unique in the list and hold only
    // letters, digits and underscores.
    const char* name;
    eDungeonGroupType mode;
    IngameSpeed speed;
    float timeScale;
};

// GoogleTest finds this overload through the argument's namespace and prints the name in failure
// messages instead of the raw bytes of the struct.
void PrintTo(const SpeedCase& c, std::ostream* os) {
    *os << c.name;
}

class IngameSpeedTest : public BattleStateFixture, public ::testing::WithParamInterface<SpeedCase> {};

TEST_P(IngameSpeedTest, EachSettingAppliesItsTimeScaleAndIsWrittenByName) {
    const SpeedCase& c = GetParam();
    T().Install();
    IngameData& battle = Start(c.mode);
    // The setting is assigned directly, so InitIngameSpeed alone is responsible for both the time
    // scale and the stored name checked below.
    battle.ingameSpeed = c.speed;
    battle.InitIngameSpeed();
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), c.timeScale);
    EXPECT_FLOAT_EQ(battle.GetIngameSpeed(), c.timeScale);
    // The dungeons run at 1 whatever the setting, and keep the setting as chosen.
    EXPECT_EQ(battle.ingameSpeed, c.speed);
    EXPECT_EQ(Stored("ingameSpeed"), engine::EnumName(c.speed));
}

// The factors do not follow the names: XOneAndHalf runs at 1.2 and XTwo at 1.5. The two dungeon
// rows use settings other than XOne, since with XOne a factor of 1 would show nothing.
INSTANTIATE_TEST_SUITE_P(
    Settings, IngameSpeedTest,
    ::testing::Values(SpeedCase{"MainXOne", eDungeonGroupType::DGT_MainStage, IngameSpeed::XOne, 1.0f},
                      SpeedCase{"MainXOneAndHalf", eDungeonGroupType::DGT_MainStage, IngameSpeed::XOneAndHalf,
                                1.2f},
                      SpeedCase{"MainXTwo", eDungeonGroupType::DGT_MainStage, IngameSpeed::XTwo, 1.5f},
                      SpeedCase{"MainXThree", eDungeonGroupType::DGT_MainStage, IngameSpeed::XThree, 3.0f},
                      SpeedCase{"GoldXThree", eDungeonGroupType::DGT_Gold, IngameSpeed::XThree, 1.0f},
                      SpeedCase{"DiaXTwo", eDungeonGroupType::DGT_Dia, IngameSpeed::XTwo, 1.0f}),
    [](const ::testing::TestParamInfo<SpeedCase>& info) { return std::string(info.param.name); });

TEST_F(IngameDataTest, ChangingTheSpeedWrapsAfterXTwoOnALiveBuildAndAfterXThreeElsewhere) {
    T().Install();
    IngameData& battle = Start();
    // Four steps from XOne lead back to XOne where all four settings are offered. On a live build
    // the round has three, so the fourth step is already XOneAndHalf.
    auto cycle = [&] {
        std::vector<IngameSpeed> seen;
        for (int i = 0; i < 4; ++i) {
            battle.ChangeIngameSpeed();
            seen.push_back(battle.ingameSpeed);
        }
        return seen;
    };
    battle.ingameSpeed = IngameSpeed::XOne;
    EXPECT_EQ(cycle(), (std::vector<IngameSpeed>{IngameSpeed::XOneAndHalf, IngameSpeed::XTwo,
                                                 IngameSpeed::XThree, IngameSpeed::XOne}));
    // The same battle object is used for both rounds, so the server type is looked up at each
    // change and not fixed at the start.
    ApplicationData::ServerID = GameStarter::ServerUriType::Live;
    battle.ingameSpeed = IngameSpeed::XOne;
    EXPECT_EQ(cycle(), (std::vector<IngameSpeed>{IngameSpeed::XOneAndHalf, IngameSpeed::XTwo,
                                                 IngameSpeed::XOne, IngameSpeed::XOneAndHalf}));
    // Each change stores the new name at once; this is the last step of the second round.
    EXPECT_EQ(Stored("ingameSpeed"), "XOneAndHalf");
    // The change is not applied by itself; the battle screen applies it.
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 1.0f);
    battle.ChangeAutoPlay();
    EXPECT_TRUE(battle.isAutoPlay);
    EXPECT_EQ(Stored("isAutoPlay"), "true");
    battle.ChangeAutoPlay();
    EXPECT_EQ(Stored("isAutoPlay"), "false");
}

TEST_F(IngameDataTest, StartingTheTutorialChapterResetsTheStoredSpeedAndAutoPlayBeforeReadingThem) {
    T().Install();
    // Both values differ from the defaults and are stored before Start, so the reset has something
    // to overwrite.
    GameManager::Instance()->SaveString("ingameSpeed", "XThree", true);
    GameManager::Instance()->SaveString("isAutoPlay", "true", true);
    // Chapter 0 is the tutorial. It has to be chosen before Start, because the battle decides on
    // the reset while it is being set up.
    SetCacheChapter(0);
    IngameData& battle = Start();
    EXPECT_EQ(Stored("ingameSpeed"), "XOne");
    EXPECT_EQ(Stored("isAutoPlay"), "false");
    EXPECT_EQ(battle.ingameSpeed, IngameSpeed::XOne);
    EXPECT_FALSE(battle.isAutoPlay);
    // The tutorial begins without presets, not with an empty list. AddTutoSlot can still fill them
    // in later.
    EXPECT_FALSE(battle.presetList.has_value());
    // Equipment adds nothing in the tutorial, whatever the document holds.
    ASSERT_TRUE(battle.equipItemOption);
    // The tutorial's option record has an entry of value 0 for every effect type, so a lookup
    // finds a number and not a gap.
    EXPECT_EQ(battle.equipItemOption->dicOptions.Count(),
              static_cast<int>(engine::EnumEntries<eEffectType>().size()));
    EXPECT_EQ(battle.equipItemOption->GetTotalValue(eEffectType::ET_ATK_D), 0.0f);
}

TEST_F(IngameDataTest, ALaterChapterReadsTheStoredSettingsAndUsesTheDocumentsOwnEquipmentSums) {
    T().Install();
    GameManager::Instance()->SaveString("ingameSpeed", "XTwo", true);
    GameManager::Instance()->SaveString("isAutoPlay", "true", true);
    // Two entries are enough to show that the presets of the document reach the battle in a normal
    // chapter.
    Doc().presetList.resize(2);
    IngameData& battle = Start();
    EXPECT_EQ(battle.ingameSpeed, IngameSpeed::XTwo);
    EXPECT_TRUE(battle.isAutoPlay);
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 1.5f);
    ASSERT_TRUE(battle.presetList.has_value());
    EXPECT_EQ(battle.presetList->size(), 2u);
    EXPECT_EQ(battle.curSceneName, engine::SceneManager::ActiveSceneName());
    // The same record: a change of the equipment sums is seen by the battle.
    Doc().equipItems->option->dicOptions.Set(eEffectType::ET_ATK_D, {7.0f, 1.0f});
    // The pair's two parts are added, 7 + 1 = 8. The value was set after the battle had started,
    // so a copy taken at the start would miss it.
    EXPECT_EQ(battle.GetPassiveValue(eEffectType::ET_ATK_D), 8.0f);
}

TEST_F(IngameDataTest, StoredSettingsThatNameNoValueReadAsXOneAndFalse) {
    T().Install();
    GameManager::Instance()->SaveString("ingameSpeed", "Fast", true);
    // Only the exact lower-case "true" switches auto play on; the capital letters make this read
    // as false.
    GameManager::Instance()->SaveString("isAutoPlay", "TRUE", true);
    engine::LogCapture logs;
    IngameData& battle = Start();
    EXPECT_EQ(battle.ingameSpeed, IngameSpeed::XOne);
    EXPECT_FALSE(battle.isAutoPlay);
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 1.0f);
    bool logged = false;
    // Any entry that quotes the unknown name will do. The wording is left open, and nothing is
    // expected for the auto play value.
    for (const auto& e : logs.Entries()) logged = logged || e.text.find("Fast") != std::string::npos;
    EXPECT_TRUE(logged);
}

// ---- Stats and passives ------------------------------------------------------------------------------

TEST_F(IngameDataTest, HpWithBonusesIsComputedInSinglePrecisionInItsOrderFromFourSources) {
    // ET_HP_D from the equipment, ET_MaxHPRate from a running drop skill, ET_MaxHPRate_2 from a pick
    // skill; the mining base adds its share only once it is open.
    T().Parts(2010, 1).Passive(2010, 1, eEffectType::ET_MaxHPRate_2, 0.2f).Install();
    // The two parts count as one flat bonus of 15 + 5 = 20, added to the base of 100 before any
    // rate applies.
    Doc().equipItems->option->dicOptions.Set(eEffectType::ET_HP_D, {15.0f, 5.0f});
    IngameData& battle = Start();
    battle.inGameStatus.SetStatus(eAbilityType::AT_HP, 0, 0, 100.0f);
    battle.towerInfo.PlusPickSkillLv(2010, 1);
    DLL_Datatables::cSkill_Passive maxHp;
    maxHp.PassiveIDX = 77;
    maxHp.EffectType = eEffectType::ET_MaxHPRate;
    maxHp.Value = 0.1f;
    // The list shares ownership of a constant copy, so changing a passive made from `maxHp` later
    // on does not affect the one that is running.
    battle.equipSkills.activePassives.push_back(
        std::make_shared<const DLL_Datatables::cSkill_Passive>(maxHp));

    const float hp = battle.GetSatusValue(eAbilityType::AT_HP);
    // (100 + 20) * (1.1 * 1.2) is about 158.4. The comparison is exact, so the grouping counts:
    // multiplying 120 by one rate after the other may round differently in the last bit.
    EXPECT_EQ(hp, 158.400009f);
    EXPECT_EQ(hp, 120.0f * (1.1f * 1.2f));

    // The base's bonus: none while chapter 12 is not cleared.
    DLL_Datatables::cSkill_Passive buff = maxHp;
    buff.EffectType = eEffectType::ET_HP_D;
    buff.Value = 30.0f;
    // The buff is already in the list while the base is closed. The sum stays at 20 because of the
    // clear list, and it becomes 20 + 30 = 50 once the opening chapter is in it.
    GameManager::Instance()->ConstructionBuff.push_back(buff);
    EXPECT_EQ(battle.GetPassiveValue(eEffectType::ET_HP_D), 20.0f);
    Doc().clearChapterList.push_back(GameConst::Space_Mining_Open_Chapter);
    EXPECT_EQ(battle.GetPassiveValue(eEffectType::ET_HP_D), 50.0f);
    // The false marks the tutorial as not done. That alone takes the 30 away again, even though
    // the chapter stays cleared.
    Doc().tutorials.push_back(TutorialDesc{eTutorialType::TT_OpenSpaceMining, false});
    EXPECT_EQ(battle.GetPassiveValue(eEffectType::ET_HP_D), 20.0f) << "the mining tutorial is still pending";
}

TEST_F(IngameDataTest, TheOtherStatsTakeTheirOwnBonuses) {
    T().Install();
    IngameData& battle = Start();
    // Sets the first part of the pair and leaves the second at 0, so each bonus equals the number
    // given.
    auto setOption = [&](eEffectType e, float v) { battle.equipItemOption->dicOptions.Set(e, {v, 0.0f}); };
    for (auto [a, v] : {std::pair{eAbilityType::AT_ATK, 40.0f},
                        {eAbilityType::AT_ATKSpd, 2.0f},
                        {eAbilityType::AT_HPRegen, 4.0f},
                        {eAbilityType::AT_Dodge, 0.05f},
                        {eAbilityType::AT_CriRate, 7.0f}})
        battle.inGameStatus.SetStatus(a, 0, 0, v);
    setOption(eEffectType::ET_ATK_D, 5.0f);
    setOption(eEffectType::ET_AttackSpd, 0.5f);
    setOption(eEffectType::ET_AttackSpd_C, 0.25f);
    setOption(eEffectType::ET_AttackSpd_D, 0.1f);
    setOption(eEffectType::ET_HPRegen_D, 1.0f);
    setOption(eEffectType::ET_HPRegenRate_2, 0.5f);
    setOption(eEffectType::ET_HPRegenRate, 1.0f);
    setOption(eEffectType::ET_Dodge, 0.1f);
    setOption(eEffectType::ET_CriChance, 9.0f);
    EXPECT_EQ(battle.GetSatusValue(eAbilityType::AT_ATK), 45.0f);
    // Three separate factors are applied one after another, 2 * 1.5 * 1.25 * 1.1 = 4.125. Adding
    // the rates first would give 2 * 1.85 = 3.7.
    EXPECT_EQ(battle.GetSatusValue(eAbilityType::AT_ATKSpd), ((2.0f * 1.5f) * 1.25f) * 1.1f);
    // The flat bonus comes before the rates: (4 + 1) * 1.5 * 2 = 15. Added last, it would give 13.
    EXPECT_EQ(battle.GetSatusValue(eAbilityType::AT_HPRegen), ((4.0f + 1.0f) * 1.5f) * 2.0f);
    EXPECT_EQ(battle.GetSatusValue(eAbilityType::AT_Dodge), 0.05f + 0.1f);
    // A crit bonus of 9 was set above and the stat still reads 7, so this path leaves it to other
    // code.
    EXPECT_EQ(battle.GetSatusValue(eAbilityType::AT_CriRate), 7.0f) << "no bonus for the other stats";
}

TEST_F(IngameDataTest, ResearchBonusesGoToTheSkillAndItsEvolutionAtTheSameLevelAndTheFirstEntryWins) {
    T().Install();
    auto& research = T().Tables().ResearchPickSkill_DataTable;
    DLL_Datatables::cResearchPickSkill_List list;
    list.PickSkillIDX = 10;
    // Links skill 10 to its evolution 19; skill 20 has no link and serves as the plain case.
    list.EvolutionPickSkillIDX = 19;
    research.ResearchPickSkill_List.push_back(list);
    for (int32_t idx : {10, 20, 19}) {
        for (int32_t lv = 0; lv <= 3; ++lv) {
            DLL_Datatables::cResearchPickSkill_LevelUp row;
            row.PickSkillIDX = idx;
            row.Level = lv;
            row.EffectType1 = eEffectType::ET_SkillCoolTimeReduce_D;
            // The extra 0.5 makes the rows of 19 recognisable: level 3 gives -0.03 for skill 10
            // and -0.53 for skill 19, and level 1 of 19 would give -0.51.
            row.Value1 = -0.01f * static_cast<float>(lv) - (idx == 19 ? 0.5f : 0.0f);
            research.ResearchPickSkill_LevelUp.push_back(row);
        }
    }
    // These rows were added after Install, so the tables are prepared again before the battle
    // looks anything up.
    TableManager::Instance()->OnOptimize();
    // The order matters. Entry 10 comes first and registers 19 at level 3, so the later entry for
    // 19 finds its place taken.
    Doc().researchInfo->pickSkill.list = {{10, 3}, {20, 2}, {19, 1}};
    IngameData& battle = Start();
    battle.MakeUpgradeData();
    const auto rate = eEffectType::ET_SkillCoolTimeReduce_D;
    EXPECT_FLOAT_EQ(battle.GetUpgradePassiveValue(10, rate), -0.03f);
    EXPECT_FLOAT_EQ(battle.GetUpgradePassiveValue(20, rate), -0.02f);
    // 19 carries 10's level 3; its own entry (level 1) comes later and changes nothing.
    EXPECT_FLOAT_EQ(battle.GetUpgradePassiveValue(19, rate), -0.53f);
    // A skill without research and a researched skill asked for another effect both give 0, so
    // callers need no check of their own.
    EXPECT_EQ(battle.GetUpgradePassiveValue(30, rate), 0.0f);
    EXPECT_EQ(battle.GetUpgradePassiveValue(10, eEffectType::ET_AttackRate), 0.0f);
}

// ---- Money -------------------------------------------------------------------------------------------

class MoneyListener : public GameNotification {
  public:
    // One list for both notifications, so their order can be checked as well as their content.
    std::vector<std::string> heard;
    // The argument is the change and not the balance: spending 30 of 50 is heard as "coin -30".
    void OnUpdate_Coin(float coin) override {
        heard.push_back("coin " + std::to_string(static_cast<int>(coin)));
    }
    void OnUpdateStatus(eAbilityType a) override { heard.push_back("status " + engine::EnumName(a)); }
};

TEST_F(IngameDataTest, ACoinUpgradeSpendsRaisesTheLevelRecomputesTheStatAndAnnouncesBoth) {
    T().Install();
    for (int32_t lv = 0; lv <= 5; ++lv) {
        DLL_Datatables::cAbility_Upgrade row;
        row.AbilityType = eAbilityType::AT_ATK;
        row.Lv = lv;
        // Level n is worth 10 + 3n, so each level has its own value and the result shows which
        // level was used.
        row.Value = 10.0f + 3.0f * static_cast<float>(lv);
        T().Tables().Tower_DataTable.Ability_Upgrade.push_back(row);
    }
    TableManager::Instance()->OnOptimize();
    IngameData& battle = Start();
    // This start level of 2 is added to the coin level. After two coin levels the stat is read at
    // level 4, 10 + 3 * 4 = 22; the coin level alone would give 16.
    battle.inGameStatus.SetStatusFromData(eAbilityType::AT_ATK, 2);
    battle.coinAbilityLv.dicChapterAbilityLv.Set(eAbilityType::AT_ATK,
                                                 std::make_shared<ChapterUpgradeInfo::CoinUpgradeInfo>(0, 3));
    // The middle argument is the coins: 50, of which the first upgrade leaves 20.
    battle.SetInitFinance(0, 50, 0);
    // Added after the starting money is set, so `heard` holds only what the upgrades announce.
    auto* listener = engine::GameObject::Create("Listener")->AddComponent<MoneyListener>();

    ASSERT_TRUE(battle.OnUpdateCoinAbilityLv(eAbilityType::AT_ATK, 2, 30));
    EXPECT_EQ(battle.coin, 20);
    EXPECT_EQ(battle.coinAbilityLv.GetCoinAbilityLv(eAbilityType::AT_ATK), 2);
    EXPECT_EQ(battle.inGameStatus.GetValue(eAbilityType::AT_ATK), 22.0f);
    EXPECT_EQ(listener->heard, (std::vector<std::string>{"coin -30", "status AT_ATK"}));

    // Refused before anything is spent: more than the coins, past the ceiling, no coin record.
    engine::LogCapture logs;
    // One coin more than the 20 held, with a level that would still be allowed (2 + 1 = 3).
    EXPECT_FALSE(battle.OnUpdateCoinAbilityLv(eAbilityType::AT_ATK, 1, 21));
    // Here the price is affordable but 2 + 2 = 4 passes the ceiling of 3, so the refusal comes
    // from the level.
    EXPECT_FALSE(battle.OnUpdateCoinAbilityLv(eAbilityType::AT_ATK, 2, 5));
    EXPECT_FALSE(battle.OnUpdateCoinAbilityLv(eAbilityType::AT_HP, 1, 5));
    // One log entry for each refusal. The checks below show that coins, level and listeners were
    // left alone.
    EXPECT_EQ(logs.Entries().size(), 3u);
    EXPECT_EQ(battle.coin, 20);
    EXPECT_EQ(battle.coinAbilityLv.GetCoinAbilityLv(eAbilityType::AT_ATK), 2);
    EXPECT_EQ(listener->heard.size(), 2u);
}

// ---- The enemies' shared passives ----------------------------------------------------------------------

TEST_F(IngameDataTest, AnEnemyPassiveOfAnIndexAlreadyActiveEndsTheOldOneFirstAndRestartsItsTime) {
    T().Install();
    IngameData& battle = Start();
    std::vector<std::string> ended;
    DLL_Datatables::cSkill_Passive speed;
    speed.PassiveIDX = 30101;
    speed.EffectType = eEffectType::ET_MoveSpdRate_BB;
    speed.Value = 0.5f;
    // The last argument runs when the passive ends, for whatever reason: time up, replaced or
    // removed.
    battle.SetMonsterPassive(speed, 4.0f, [&] { ended.push_back("first"); });
    // Drives the timer by hand, without frames: 3 of the 4 seconds pass and the passive is still
    // active.
    battle.enemyGlobalPassive.durationTimer.UpdateTic(3.0f);
    EXPECT_EQ(battle.GetMonsterPassive(eEffectType::ET_MoveSpdRate_BB), 0.5f);

    speed.Value = 0.25f;
    // The same index replaces the old passive. Its callback runs during this call, and the value
    // becomes 0.25 and not the sum of 0.75.
    battle.SetMonsterPassive(speed, 4.0f, [&] { ended.push_back("second"); });
    EXPECT_EQ(ended, (std::vector<std::string>{"first"}));
    EXPECT_EQ(battle.GetMonsterPassive(eEffectType::ET_MoveSpdRate_BB), 0.25f);
    // Six seconds after the first call, when a timer kept from the old passive would have run out.
    battle.enemyGlobalPassive.durationTimer.UpdateTic(3.0f);
    EXPECT_EQ(battle.GetMonsterPassive(eEffectType::ET_MoveSpdRate_BB), 0.25f)
        << "the new one runs its own 4 s";
    // 3 + 1 = 4, so reaching the duration exactly is enough to end the passive. "first" is not
    // called a second time.
    battle.enemyGlobalPassive.durationTimer.UpdateTic(1.0f);
    EXPECT_EQ(ended, (std::vector<std::string>{"first", "second"}));
    EXPECT_EQ(battle.GetMonsterPassive(eEffectType::ET_MoveSpdRate_BB), 0.0f);

    battle.SetMonsterPassive(speed, 4.0f, [&] { ended.push_back("removed"); });
    // Removing by index ends the passive before its time and still runs the callback, so cleanup
    // placed there is not skipped.
    battle.RemoveMonsterPassive(30101);
    EXPECT_EQ(ended.back(), "removed");
    EXPECT_EQ(battle.GetMonsterPassive(eEffectType::ET_MoveSpdRate_BB), 0.0f);
}

// ---- Small operations ------------------------------------------------------------------------------

TEST_F(IngameDataTest, TheTimedWaitCountsGameTimeFromItsFirstFrameAndNeverFiresWhilePaused) {
    T().Install();
    IngameData& battle = Start();
    int now = 0;
    // No frame runs between this call and the check, so the callback comes from inside the call
    // itself.
    battle.Start_CO_WaitTime_After_CB(0.0f, [&] { ++now; });
    EXPECT_EQ(now, 1) << "a wait of 0 calls back at once";

    int later = 0;
    // Two frames give about 0.033 s; the third brings the wait to its 0.05 s.
    battle.Start_CO_WaitTime_After_CB(0.05f, [&] { ++later; });
    Frames(2);
    EXPECT_EQ(later, 0) << "two frames of 1/60 s do not exceed 0.05 s";
    Frame();
    EXPECT_EQ(later, 1);

    int paused = 0;
    // With a time scale of 0 the 120 frames add no game time, so even 0.01 s does not run out. A
    // wait on real time would fire here.
    engine::Time::SetTimeScale(0.0f);
    battle.Start_CO_WaitTime_After_CB(0.01f, [&] { ++paused; });
    Frames(120);
    EXPECT_EQ(paused, 0);
    // Puts the time scale back to that of the current setting. The waiting callback was kept
    // through the pause and goes on from there.
    battle.SetIngameSpeed();
    Frames(2);
    EXPECT_EQ(paused, 1);
    // Extra frames after all three waits are over, to catch a wait that calls back again.
    Frames(5);
    EXPECT_EQ(later + paused + now, 3) << "each wait calls back once";
}

TEST_F(IngameDataTest, ForwardsReachTheModesObjectsAndTheTutorialSlotIsAppended) {
    T().Install();
    IngameData& battle = Start();
    // The argument is the owner of the damage, so the result is the opposite side's tag.
    EXPECT_EQ(IngameData::GetTargetTag(DamagePack::Owner::Enemy), "Player");
    EXPECT_EQ(IngameData::GetTargetTag(DamagePack::Owner::Player), "Enemy");
    // Changed after Start to show that the wave is read from the spawner at the time of the call.
    scene.spawner->ChapterInfo.curWave = 4;
    EXPECT_EQ(battle.OnlyTutorialData_GetWave(), 4);
    EXPECT_EQ(battle.GetPickSkillGroupIdx(), 1);
    EXPECT_EQ(battle.GetTowerRange(), 10.0f);
    battle.StartJump();
    EXPECT_EQ(battle.jState, IngameData::JumpState::Jump);
    battle.OnChangeZoom(IngameCam::Mode_3);
    // The list has one entry, so the zoom was passed on to the mode once.
    EXPECT_EQ(scene.mode->zoomCalls, (std::vector<IngameCam>{IngameCam::Mode_3}));
    battle.SetEnemyHPGauge(eMonsterType::MT_Boss, {1, 2, 3}, 40, 100, DamageFontType::Critical, 12);
    // 40 of 100 health fills 0.4 of the bar; the text below shows the same two numbers.
    EXPECT_FLOAT_EQ(scene.hud->bossHPBar.gauge->fillAmount(), 0.4f) << "the boss bar shows the hit";
    EXPECT_EQ(scene.hud->bossHPBar.explain->text(), NuvLocalization::Format("ui_lobby", 7, 40, 100));
    battle.AddTutoSlot(3, eItemType::IT_None, eRarityType::RT_2);
    ASSERT_TRUE(battle.presetList.has_value());
    EXPECT_EQ(battle.presetList->back().slotIdx, 3);
    // Level and count were not passed in; AddTutoSlot fills in 1 for both.
    EXPECT_EQ(battle.presetList->back().costume.lv, 1);
    EXPECT_EQ(battle.presetList->back().costume.cnt, 1);
}

TEST_F(IngameDataTest, TheInstanceGoesWithItsObject) {
    // No tables and no Start here: Instance() creates the object on first use, and the next call
    // returns the same one.
    IngameData* battle = IngameData::Instance();
    EXPECT_TRUE(IngameData::IsInitialize());
    EXPECT_EQ(IngameData::Instance(), battle);
    // Destroyed at once and not at the end of the frame, so the checks can follow directly.
    // `battle` dangles from here on and is not used again.
    engine::DestroyImmediate(battle->gameObject());
    EXPECT_FALSE(IngameData::IsInitialize());
    // Existing() reports null without creating anything. It has to be checked before the last
    // line, because Instance() makes a new object.
    EXPECT_EQ(IngameData::Existing(), nullptr);
    EXPECT_NE(IngameData::Instance(), nullptr);
}

}  // namespace
