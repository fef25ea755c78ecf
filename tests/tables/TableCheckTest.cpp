/*
 * Tests the table checker at three levels: CheckTables on tables changed in memory, RunTableCheck
 * on asset folders, and the built command line tool as a separate process. The fault list drives
 * most of it: a fresh load of the sample asset gets one change, and the checker must answer with
 * that problem and no other. Tests that need broken files work on a temporary copy, so the shared
 * assets stay as they are.
 */
#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <future>

#include "data/tables/TableCheck.h"
#include "data/tables/TableManager.h"
#include "data/tables/TableSheets.h"
#include "testkit/tables/TableTestUtil.h"

using namespace DLL_Datatables;
using starhold::tables::CheckTables;
using starhold::tables::RunTableCheck;

namespace {

// Rows arrive with later content; the shipped asset must pass whatever it holds.
TEST(TableCheck, ShippedAssetPasses) {
    const auto result = RunTableCheck(tabletest::kShippedAsset);
    EXPECT_EQ(result.exitCode, 0);
    ASSERT_EQ(result.lines.size(), 1u);
    const std::string& summary = result.lines[0];
    // rfind with position 0 is a prefix test. The container and sheet counts are pinned, so adding
    // a sheet means updating this text, while the row count that follows is left open.
    EXPECT_EQ(summary.rfind("tablecheck: " + tabletest::kShippedAsset + ": 31 containers, 88 sheets, ", 0),
              0u)
        << summary;
    EXPECT_TRUE(summary.ends_with(" rows, no problems")) << summary;
}

TEST(TableCheck, SampleFixturePasses) {
    const auto result = RunTableCheck(tabletest::kSampleAsset);
    EXPECT_EQ(result.exitCode, 0) << (result.lines.empty() ? "" : result.lines[0]);
}

// One fault added to the sample asset in memory and the problem line it must produce.
struct Fault {
    // Becomes the test name suffix, so it must be unique and made of letters, digits and
    // underscores.
    const char* name;
    std::function<void(TableManager&)> apply;
    const char* problem;
};

// Adds a copy of an existing row, which is valid in its other columns, so a fault needs to change
// only the field it is about. The returned reference is good until the same vector grows again, so
// callers should finish with one row before appending the next.
template <typename Row>
Row& Append(std::vector<Row>& rows, const Row& like) {
    rows.push_back(like);
    return rows.back();
}

const Fault kFaults[] = {
    {"MonsterGroupNamesMissingMonster",
     [](TableManager& t) {
         Append(t.Monster_DataTable.MonsterGroup, t.Monster_DataTable.MonsterGroup[0]).MonsterIDX = 9999;
     },
     "Monster_DataTable/MonsterGroup.tsv:4: column MonsterIDX: 9999 names no Monster row"},
    {"DailyQuestNamesMissingReward",
     [](TableManager& t) { t.Mission_DataTable.DailyQuest[1].FixRewardIDX = 424242; },
     "Mission_DataTable/DailyQuest.tsv:3: column FixRewardIDX: 424242 names no FixReward row"},
    {"DailyQuestActionTwiceInAGroup",
     [](TableManager& t) {
         // The new QuestIDX keeps the copy from repeating a key; only the user action is then
         // doubled within the chapter's group.
         Append(t.Mission_DataTable.DailyQuest, t.Mission_DataTable.DailyQuest[0]).QuestIDX = 5003;
     },
     "Mission_DataTable/DailyQuest.tsv:6: column UserActionType: UAT_MonsterKill twice in the group of "
     "chapter 5"},
    {"WaveOfUnknownChapter",
     [](TableManager& t) {
         auto& w = t.MainStage_DataTable.Chapter_Wave.emplace_back();
         w.ChapterIDX = 0;  // the tutorial chapter is a real key: 0 is not "none" here
         w.Wave = 1;
         w.PatternGroupIDX = 40001;
         // The wave needs a pattern group that exists, and that group needs a spawn point group, a
         // monster group and a positive SpawnCount. Leaving one of them out would add a second
         // problem and fail the test.
         auto& p = t.Pattern_DataTable.Pattern_Group.emplace_back();
         p.PatternGroupIDX = 40001;
         p.SpawnPointGroupIDX = 601;
         p.MonsterGroupIDX = 50101;
         p.SpawnCount = 1;
         t.Pattern_DataTable.SpawnPoint_Group.emplace_back().SpawnPointGroupIDX = 601;
     },
     "MainStage_DataTable/Chapter_Wave.tsv:2: column ChapterIDX: 0 names no Chapter_Attribute row"},
    {"RewardItemWithoutItemRow",
     [](TableManager& t) { t.Reward_DataTable.FixReward[1].ItemType = eItemType::IT_Stamina; },
     "Reward_DataTable/FixReward.tsv:3: column ItemType: IT_Stamina has no Item_Attribute row"},
    {"AbilityLevelGap",
     [](TableManager& t) {
         // The ability's levels end at 2 in the sample, so a row of level 4 leaves out 3.
         Append(t.Tower_DataTable.Ability_Upgrade, t.Tower_DataTable.Ability_Upgrade[4]).Lv = 4;
     },
     "Tower_DataTable/Ability_Upgrade.tsv:8: column Lv: group AT_ATK: 4 follows 2 (levels must be "
     "contiguous)"},
    {"AbilityLevelsNotFromZero",
     [](TableManager& t) {
         auto& row = Append(t.Tower_DataTable.Ability_Upgrade, t.Tower_DataTable.Ability_Upgrade[0]);
         // The copy moves to an ability type with no rows in the sample, which makes level 1 the
         // first of its group, where 0 is required.
         row.AbilityType = eAbilityType::AT_DEF;
         row.Lv = 1;
     },
     "Tower_DataTable/Ability_Upgrade.tsv:8: column Lv: group AT_DEF starts at 1, expected 0"},
    {"ResearchLevelRepeated",
     [](TableManager& t) { t.ResearchPickSkill_DataTable.ResearchPickSkill_LevelUp[2].Level = 0; },
     "ResearchPickSkill_DataTable/ResearchPickSkill_LevelUp.tsv:4: column Level: group 10: 0 follows 0"},
    {"ChapterWavesShortOfMaxWave",
     [](TableManager& t) {
         auto& c = t.MainStage_DataTable.Chapter_Attribute.emplace_back();
         c.ChapterIDX = 1;
         // Two waves are promised and one is added below. The rest of this change only completes
         // the references of the chapter, so that the count is the sole problem.
         c.MaxWave = 2;
         c.PickSkillGroupIDX = 0;
         auto& w = t.MainStage_DataTable.Chapter_Wave.emplace_back();
         w.ChapterIDX = 1;
         w.Wave = 1;
         t.PickSkill_DataTable.PickSkill_Group.emplace_back();  // group 0, so only the waves are wrong
         t.PickSkill_DataTable.PickSkill_Group.back().PickSkillIDX = 10;
         // The wave and both pattern rows leave PatternGroupIDX at its default, which is how they
         // find each other.
         t.Pattern_DataTable.Pattern_Group.emplace_back();
         t.Pattern_DataTable.Pattern_Group.back().SpawnPointGroupIDX = 601;
         t.Pattern_DataTable.Pattern_Group.back().MonsterGroupIDX = 50101;
         t.Pattern_DataTable.Pattern_Group.back().SpawnCount = 1;
         t.Pattern_DataTable.Pattern_Group.emplace_back().MonsterGroupIDX = 50102;  // the chapter's boss
         t.Pattern_DataTable.Pattern_Group.back().SpawnPointGroupIDX = 601;
         t.Pattern_DataTable.Pattern_Group.back().SpawnCount = 1;
         t.Pattern_DataTable.SpawnPoint_Group.emplace_back().SpawnPointGroupIDX = 601;
     },
     "MainStage_DataTable/Chapter_Attribute.tsv:2: column MaxWave: chapter 1 has MaxWave 2 but 1 "
     "Chapter_Wave rows"},
    {"RandomFixGroupWithoutWeight",
     [](TableManager& t) {
         // One weight of 0 is allowed as long as the group's sum is positive, so every rate has to
         // go to 0. The problem is reported once, at the group's first row.
         for (auto& r : t.Reward_DataTable.RandomFixReward) r.Rate = 0;
     },
     "Reward_DataTable/RandomFixReward.tsv:2: column Rate: group 20001 has no positive weight to draw from"},
    {"NegativeWeight", [](TableManager& t) { t.Reward_DataTable.RandomFixReward[1].Rate = -1; },
     "Reward_DataTable/RandomFixReward.tsv:3: column Rate: negative weight"},
    {"DrawLevelWithoutGroups",
     [](TableManager& t) {
         auto& lv = t.Draw_DataTable.Draw_Lv.emplace_back();
         lv.DrawType = eDrawType::DT_Equipment;
         lv.DrawLv = 1;
     },
     "Draw_DataTable/Draw_Lv.tsv:2: column DrawLv: DT_Equipment level 1 has no Draw_GroupRate rows"},
    {"CostumeDrawForDiamonds",
     [](TableManager& t) {
         // The purchase is filled in completely, with a count, a currency and a price, so the draw
         // kind is the only thing left to refuse. The ad version below does the same.
         auto& buy = t.Draw_DataTable.Draw_Buy.emplace_back();
         buy.DrawType = eDrawType::DT_Costume;
         buy.DrawCount = 1;
         buy.NeedItemType = eItemType::IT_Dia;
         buy.ItemValue = 50;
     },
     "Draw_DataTable/Draw_Buy.tsv:2: column DrawType: a costume draw credits nothing"},
    {"CostumeDrawForAds",
     [](TableManager& t) {
         auto& ad = t.Draw_DataTable.Draw_Ads.emplace_back();
         ad.DrawType = eDrawType::DT_Costume;
         ad.AdsDrawStep = 1;
         ad.AdsType = eAdsType::ADT_CostumeDraw;
         ad.DrawCount = 1;
     },
     "Draw_DataTable/Draw_Ads.tsv:2: column DrawType: a costume draw credits nothing"},
    {"SecondAttributeRowOfAType",
     [](TableManager& t) {
         Append(t.Tower_DataTable.Ability_Attribute, t.Tower_DataTable.Ability_Attribute[0]);
     },
     "Tower_DataTable/Ability_Attribute.tsv:4: column AbilityType: AT_ATK already appears at line 2"},
    {"RepeatedChargeThreshold",
     [](TableManager& t) { t.ChargeReward_DataTable.ChargeReward_Chapter[2].MaxClearChapeter = 10; },
     "ChargeReward_DataTable/ChargeReward_Chapter.tsv:4: column MaxClearChapeter: 10 already appears at line "
     "2"},
    {"RepeatedLanguage",
     [](TableManager& t) {
         Append(t.GameOption_DataTable.LanguageInfoList, t.GameOption_DataTable.LanguageInfoList[0]);
     },
     "GameOption_DataTable/LanguageInfoList.tsv:4: column LanguageType: LT_US already appears at line 2"},
    {"NegativeTutorialStep", [](TableManager& t) { t.Tutorial_DataTable.TutorialStepList[3].StepIdx = -1; },
     "Tutorial_DataTable/TutorialStepList.tsv:5: column StepIdx: negative step number -1"},
    {"TutorialWhoseLastStepDoesNotEnd",
     [](TableManager& t) {
         // The last row of the sheet holds the end action of TT_LobbyBasic. Replacing it leaves
         // the tutorial's highest step, 1, without an end row.
         t.Tutorial_DataTable.TutorialStepList.back().TutorialActionType = eTutorialActionType::TAT_TalkBox;
     },
     "Tutorial_DataTable/TutorialStepList.tsv:7: column TutorialActionType: TT_LobbyBasic: its last step 1 "
     "holds no TAT_TutorialEnd row"},
    {"TutorialWithAStepAfterItsEndStep",
     [](TableManager& t) {
         auto& rows = t.Tutorial_DataTable.TutorialStepList;
         // The end row of TT_IngameBasic is still present but no longer in the highest step, since
         // the copy becomes step 4. An end row somewhere in the tutorial is not enough.
         Append(rows, rows[1]).StepIdx = 4;
     },
     "Tutorial_DataTable/TutorialStepList.tsv:8: column TutorialActionType: TT_IngameBasic: its last step 4 "
     "holds no TAT_TutorialEnd row"},
    {"TutorialStartingAfterStepZero",
     [](TableManager& t) {
         auto& rows = t.Tutorial_DataTable.TutorialStepList;
         // Copying the last row brings its end action along at step 1, so the new tutorial ends
         // correctly and only its missing step 0 is wrong.
         Append(rows, rows.back()).TutorialType = eTutorialType::TT_Equipment;
     },
     "Tutorial_DataTable/TutorialStepList.tsv:8: column StepIdx: TT_Equipment starts at step 1, expected 0"},
    {"MonsterWithoutAttackSpeed", [](TableManager& t) { t.Monster_DataTable.Monster[0].AT_ATKSpd = 0; },
     "Monster_DataTable/Monster.tsv:2: column AT_ATKSpd: attack speed must be above 0"},
    {"MonsterReductionsReachingSixTenths",
     [](TableManager& t) {
         // 0.3 + 0.3 reaches the limit without a clear excess, which shows that 0.6 itself is
         // refused.
         t.Monster_DataTable.Monster[1].AT_DEF = 0.3f;
         t.Monster_DataTable.Monster[1].AT_DMGReduceRate = 0.3f;
     },
     "Monster_DataTable/Monster.tsv:3: column AT_DMGReduceRate: AT_DEF + AT_DMGReduceRate must stay below "
     "0.6"},
    {"ChapterWithoutBossInItsWaves",
     [](TableManager& t) {
         auto& c = t.MainStage_DataTable.Chapter_Attribute.emplace_back();
         c.ChapterIDX = 1;
         // One wave is promised and one is added, so the wave count is right. Its pattern uses
         // monster group 50101 alone; the earlier chapter fault adds 50102 for the boss, and here
         // that row is left out on purpose.
         c.MaxWave = 1;
         auto& w = t.MainStage_DataTable.Chapter_Wave.emplace_back();
         w.ChapterIDX = 1;
         w.Wave = 1;
         w.PatternGroupIDX = 40101;
         t.PickSkill_DataTable.PickSkill_Group.emplace_back().PickSkillIDX = 10;
         auto& p = t.Pattern_DataTable.Pattern_Group.emplace_back();
         p.PatternGroupIDX = 40101;
         p.SpawnPointGroupIDX = 601;
         p.MonsterGroupIDX = 50101;
         p.SpawnCount = 1;
         t.Pattern_DataTable.SpawnPoint_Group.emplace_back().SpawnPointGroupIDX = 601;
     },
     "MainStage_DataTable/Chapter_Wave.tsv:2: column PatternGroupIDX: chapter 1 has no boss in its waves"},
    {"PatternRowWithoutMonsters",
     [](TableManager& t) {
         // Referenced by no wave, so only its own column is wrong.
         auto& p = t.Pattern_DataTable.Pattern_Group.emplace_back();
         p.PatternGroupIDX = 40001;
         p.SpawnPointGroupIDX = 601;
         p.MonsterGroupIDX = 50101;
         // SpawnCount stays at its default, which the check refuses, while RotationCount is set.
         p.RotationCount = 2;
         t.Pattern_DataTable.SpawnPoint_Group.emplace_back().SpawnPointGroupIDX = 601;
     },
     "Pattern_DataTable/Pattern_Group.tsv:2: column SpawnCount: SpawnCount must be above 0"},
    {"CombineOfUnknownPickSkill",
     [](TableManager& t) {
         auto& c = t.PickSkill_DataTable.PickSkill_Combine.emplace_back();
         // 10 and 20 are pick skills of the sample and 19 is not, so just the result column of the
         // combination fails.
         c.MainPickSkill_IDX = 10;
         c.SubPickSkill_IDX = 20;
         c.CombinePickSkill_IDX = 19;
     },
     "PickSkill_DataTable/PickSkill_Combine.tsv:2: column CombinePickSkill_IDX: 19 names no "
     "PickSkill_Attribute row"},
    {"OfferedSkillWithLevelsItsCardsCannotShow",
     [](TableManager& t) {
         // Membership in a group is what makes skill 20 an offered skill, and so subject to the
         // rule about its cards.
         t.PickSkill_DataTable.PickSkill_Group.emplace_back().PickSkillIDX = 20;
         for (int32_t lv = 1; lv <= 3; ++lv) {
             auto& row = t.PickSkill_DataTable.PickSkill_Lv.emplace_back();
             row.PickSkillIDX = 20;
             row.SkillLv = lv;
             row.SkillIDX = 200 + lv;
             // Each level refers to a skill row, 201 to 203, which has to exist. The problem is
             // then expected at the skill's own PickSkill_Attribute row, not at the level rows
             // added here.
             t.Skill_DataTable.Skill_Attribute.emplace_back().SkillIDX = 200 + lv;
         }
     },
     "PickSkill_DataTable/PickSkill_Attribute.tsv:3: column PickSkillIDX: pick skill 20 has 3 levels; its "
     "cards "
     "show 5"},
    {"EquipmentLevelWithoutStatus",
     [](TableManager& t) {
         auto& eq = t.Equipment_DataTable;
         auto& attr = eq.Equipment_Attribute.emplace_back();
         attr.EquipmentType = eItemType::IT_Armor_1;
         attr.EquipmentGroupType = eEquipmentGroupType::EGT_Armor;
         attr.RarityType = eRarityType::RT_1;
         // These rows set the highest level of the rarity to 3, and equipment of that rarity needs
         // a status row at each level up to it.
         for (int32_t lv = 1; lv <= 3; ++lv) {
             auto& up = eq.Equipment_Lvup.emplace_back();
             up.RarityType = eRarityType::RT_1;
             up.Lv = lv;
             up.NeedCount = 1;
         }
         // Levels 1 and 2 only: the rarity's maximum is 3.
         for (int32_t lv = 1; lv <= 2; ++lv) {
             auto& st = eq.Equipment_Status.emplace_back();
             st.EquipmentType = eItemType::IT_Armor_1;
             st.Lv = lv;
         }
     },
     "Equipment_DataTable/Equipment_Attribute.tsv:2: column EquipmentType: IT_Armor_1 has no "
     "Equipment_Status "
     "row at level 3"},
    {"WeaponWithoutWeaponKind",
     [](TableManager& t) {
         auto& attr = t.Equipment_DataTable.Equipment_Attribute.emplace_back();
         attr.EquipmentType = eItemType::IT_Weapon_3;
         // Weapons need a mapping row in addition to what armor needs. No level or status rows are
         // added, and no complaint about them is expected.
         attr.EquipmentGroupType = eEquipmentGroupType::EGT_Weapon;
         attr.RarityType = eRarityType::RT_3;
     },
     "Equipment_DataTable/Equipment_Attribute.tsv:2: column EquipmentType: IT_Weapon_3 has no "
     "Equipment_CostumeMapping row"},
    {"TimeBoxRewardOfTwo",
     [](TableManager& t) {
         auto& row = Append(t.Reward_DataTable.FixReward, t.Reward_DataTable.FixReward[0]);
         row.ItemType = eItemType::IT_TimeBox_2011;
         // Time boxes are not stackable in one reward row; two boxes take two rows of value 1.
         row.ItemValue = 2.0f;
     },
     "Reward_DataTable/FixReward.tsv:5: column ItemValue: IT_TimeBox_2011 is a time box: one row gives one "
     "box, value 1"},
    {"RobotGrantedByAFixedReward",
     [](TableManager& t) {
         // The robot gets an item row first. Without it the reward would also be reported for an
         // item type that has no Item_Attribute row.
         auto& item = Append(t.Item_DataTable.Item_Attribute, t.Item_DataTable.Item_Attribute[0]);
         item.ItemType = eItemType::IT_RobotRare;
         item.ItemUseType = eItemUseType::IUT_Robot;
         auto& row = Append(t.Reward_DataTable.FixReward, t.Reward_DataTable.FixReward[0]);
         row.ItemType = eItemType::IT_RobotRare;
         row.ItemValue = 3.0f;
     },
     "Reward_DataTable/FixReward.tsv:5: column ItemType: IT_RobotRare is a robot, granted only by the robot "
     "draw and the merge"},
};

void PrintTo(const Fault& f, std::ostream* os) {
    *os << f.name;
}

class TableCheckFault : public ::testing::TestWithParam<Fault> {};

// Loads the sample anew for each fault, so changes cannot add up between cases. The expected text
// must start one of the problems, and that problem must be the only one, which catches both a
// missed fault and a rule that fires too widely.
TEST_P(TableCheckFault, IsReportedWithFileLineAndColumn) {
    auto loaded = TableManager::Load(tabletest::kSampleAsset);
    ASSERT_TRUE(loaded.ok()) << loaded.error;
    GetParam().apply(*loaded.tables);
    const auto problems = CheckTables(*loaded.tables);
    // Has to be an ASSERT, because problems[0] is read further down.
    ASSERT_FALSE(problems.empty());
    bool found = false;
    for (const auto& p : problems) found = found || p.find(GetParam().problem) == 0;
    EXPECT_TRUE(found) << "got: " << problems[0];
    if (problems.size() > 1) {
        EXPECT_EQ(problems.size(), 1u) << "also: " << problems[1];
    }
}

INSTANTIATE_TEST_SUITE_P(SampleWithOneFault, TableCheckFault, ::testing::ValuesIn(kFaults),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(TableCheck, ReportsThePreparationStopAndFailsOnABrokenCopy) {
    tabletest::TempDir dir;
    tabletest::CopyAsset(tabletest::kSampleAsset, dir.str());
    const std::string path = dir.str() + "/Tower_DataTable/Ability_Attribute.tsv";
    auto lines = tabletest::SplitLines(tabletest::ReadText(path));
    lines.push_back(lines[1]);
    tabletest::WriteText(path, tabletest::JoinLines(lines));
    const auto result = RunTableCheck(dir.str());
    EXPECT_EQ(result.exitCode, 1);
    // Two lines are expected because the run goes on to the preparation step after a failed check
    // and reports its stop as well.
    ASSERT_EQ(result.lines.size(), 2u);
    EXPECT_EQ(result.lines[1], "preparation: Ability_Attribute holds a second row of ability type AT_ATK.");
}

// Every sheet not declared as sharing its first column is keyed by it: one copy of the shipped asset
// gets two rows with one key in each such sheet, and each must be reported.
TEST(TableCheck, EverySheetKeyedByItsFirstColumnRefusesARepeatedKey) {
    tabletest::TempDir dir;
    tabletest::CopyAsset(tabletest::kShippedAsset, dir.str());
    std::vector<std::string> expected;
    for (const auto& sheet : starhold::tables::Sheets()) {
        // Sheets that begin with a float32, bool or text column are left out along with those
        // declared as sharing their first column.
        const std::string_view type = sheet.columns[0].typeName;
        if (starhold::tables::SheetSharesFirstColumn(sheet.sheet) || type == "float32" || type == "bool" ||
            type == "text")
            continue;
        std::vector<std::vector<std::string>> rows(2);
        for (std::size_t c = 0; c < sheet.columns.size(); ++c) {
            rows[0].push_back(sheet.columns[c].sampleCell(static_cast<int>(c)));
            // Both rows share the first cell. The other cells use sample numbers shifted by 31, so
            // the rows are not plain duplicates.
            rows[1].push_back(c == 0 ? rows[0][0] : sheet.columns[c].sampleCell(31 + static_cast<int>(c)));
        }
        std::string error;
        ASSERT_TRUE(starhold::tables::WriteSheetFile(dir.str(), sheet, rows, &error)) << error;
        expected.push_back(sheet.RelativePath() + ":3: column " + std::string(sheet.columns[0].name) + ": " +
                           rows[0][0] + " already appears at line 2");
    }
    // Guards against an empty run: if the filter above skipped too much, the loop at the end would
    // have little or nothing to verify.
    ASSERT_GT(expected.size(), 40u) << "most sheets are keyed";
    const auto result = RunTableCheck(dir.str());
    EXPECT_EQ(result.exitCode, 1);
    // The sample cells may break other rules too, so the expected lines are searched for among the
    // results instead of compared as a whole.
    for (const std::string& line : expected)
        EXPECT_NE(std::find(result.lines.begin(), result.lines.end(), line), result.lines.end()) << line;
}

TEST(TableCheck, SheetsDeclaredAsSharingTheirFirstColumnExist) {
    // A name on this list that matched no sheet, for instance after a rename, would exempt
    // nothing, so each must resolve.
    for (std::string_view sheet : starhold::tables::SheetsSharingFirstColumn())
        EXPECT_NE(starhold::tables::FindSheet(sheet), nullptr) << sheet;
}

// A FIFO in place of a sheet would block the read until some writer came; it is refused at once.
TEST(TableCheck, ASheetThatIsNotARegularFileFailsTheCheck) {
    tabletest::TempDir dir;
    tabletest::CopyAsset(tabletest::kSampleAsset, dir.str());
    const std::string path = dir.str() + "/GameOption_DataTable/LanguageInfoList.tsv";
    std::filesystem::remove(path);
    // mkfifo fails when the path already exists, which is why the sheet is removed first.
    ASSERT_EQ(::mkfifo(path.c_str(), 0600), 0);
    // The check runs on its own thread so that a blocked read can be noticed after ten seconds
    // instead of hanging the test.
    auto run = std::async(std::launch::async, [&] { return RunTableCheck(dir.str()); });
    if (run.wait_for(std::chrono::seconds(10)) != std::future_status::ready) {
        // Release the blocked reader so the test ends.
        const int fd = ::open(path.c_str(), O_WRONLY);
        // Opening and closing the write end gives the reader an end of file. This must happen
        // before leaving the test, since the destructor of a future from std::async waits for its
        // thread.
        if (fd >= 0) ::close(fd);
        FAIL() << "the check waited on the FIFO";
    }
    const auto result = run.get();
    EXPECT_EQ(result.exitCode, 1);
    ASSERT_EQ(result.lines.size(), 1u);
    EXPECT_EQ(result.lines[0], path + ": the sheet is not a regular file");
}

// The built tool sits beside the test folder of the same build (build/<preset>/tablecheck).
std::string ToolPath() {
    std::error_code ec;
    // On Linux this link names the running test program. Going up two folders from it reaches the
    // build folder; an empty result means that the link could not be read or the tool is not
    // there.
    const auto self = std::filesystem::read_symlink("/proc/self/exe", ec);
    if (ec) return "";
    const auto tool = self.parent_path().parent_path() / "tablecheck";
    return std::filesystem::exists(tool) ? tool.string() : "";
}

// Runs the tool through the shell and collects its standard output and error together. Returns the
// exit code, or -1 when the pipe cannot be opened or the process did not exit normally, so a crash
// cannot pass for code 0 or 1.
int RunTool(const std::string& tool, const std::string& dir, std::string& output) {
    output.clear();
    // The quotes keep paths with spaces as single arguments.
    std::FILE* pipe = ::popen(("'" + tool + "' '" + dir + "' 2>&1").c_str(), "r");
    if (!pipe) return -1;
    std::array<char, 512> buf;
    while (std::fgets(buf.data(), buf.size(), pipe)) output += buf.data();
    // pclose returns a wait status, not the exit code, so it has to be unpacked with the macros.
    const int status = ::pclose(pipe);
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

TEST(TableCheckTool, ExitsZeroOnTheShippedAssetAndOneOnABrokenCopy) {
    const std::string tool = ToolPath();
    // A missing program fails: a partial build must not pass by testing nothing.
    if (tool.empty()) FAIL() << "tablecheck is not built in this build folder (build the tablecheck target)";
    std::string output;
    EXPECT_EQ(RunTool(tool, tabletest::kShippedAsset, output), 0) << output;
    EXPECT_NE(output.find("31 containers, 88 sheets, "), std::string::npos) << output;

    tabletest::TempDir dir;
    tabletest::CopyAsset(tabletest::kShippedAsset, dir.str());
    const std::string path = dir.str() + "/Monster_DataTable/MonsterGroup.tsv";
    tabletest::WriteText(path, "MonsterGroupIDX\tMonsterIDX\n50101\tx\n");
    EXPECT_EQ(RunTool(tool, dir.str(), output), 1);
    // Exact equality also shows that nothing else is printed, on either stream: a cell that cannot
    // be read ends the run with this one line.
    EXPECT_EQ(output, path + ":2: column MonsterIDX: 'x' is not an int32\n");
}

}  // namespace
