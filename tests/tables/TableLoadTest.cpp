/*
 * Covers the successful side of table loading: the sheet layout, reading whole assets, building
 * rows from text cells, and the shared TableManager instance. Layout tests pin container order,
 * sheet counts and column names, and load tests then compare parsed rows with known cells or with
 * cells generated from the column descriptions. Loading from files is strict, while building a row
 * directly from text is lenient, and both behaviours are fixed here. The instance tests change
 * process-wide state, so their fixture puts the asset directory back afterwards.
 */
#include <gtest/gtest.h>

#include "testkit/tables/TableTestUtil.h"
#include "data/tables/ExcelReaderExt.h"
#include "data/tables/TableManager.h"
#include "data/tables/TableSheets.h"
#include "engine/platform/Debug.h"

using namespace DLL_Datatables;
using starhold::tables::Sheets;
using tabletest::TempDir;

namespace {

TEST(TableLayout, ContainersAndSheetsInTheirFixedOrder) {
    const std::vector<std::string_view> containers = {"Ads_DataTable",
                                                      "Attendance_DataTable",
                                                      "ChargeReward_DataTable",
                                                      "Costume_DataTable",
                                                      "Draw_DataTable",
                                                      "DropSkill_DataTable",
                                                      "Dungeon_DataTable",
                                                      "Effect_DisplayDataTable",
                                                      "Equipment_DataTable",
                                                      "EquipSkill_DataTable",
                                                      "GameOption_DataTable",
                                                      "IAPList_DataTable",
                                                      "Init_DataTable",
                                                      "Item_DataTable",
                                                      "MainStage_DataTable",
                                                      "MiningBuilding_DataTable",
                                                      "Mission_DataTable",
                                                      "Monster_DataTable",
                                                      "Ore_DataTable",
                                                      "Pass_DataTable",
                                                      "Pattern_DataTable",
                                                      "PickSkill_DataTable",
                                                      "ResearchPickSkill_DataTable",
                                                      "Reward_DataTable",
                                                      "Robot_DataTable",
                                                      "SecondFinance_DataTable",
                                                      "Shop_DataTable",
                                                      "Skill_DataTable",
                                                      "TimeBox_DataTable",
                                                      "Tower_DataTable",
                                                      "Tutorial_DataTable"};
    // A container is added only when it differs from the one before it, so sheets of one container
    // must be adjacent; a container split in two would appear twice and fail the comparison.
    std::vector<std::string_view> seen;
    for (const auto& s : Sheets())
        if (seen.empty() || seen.back() != s.container) seen.push_back(s.container);
    EXPECT_EQ(seen, containers);
    EXPECT_EQ(starhold::tables::ContainerCount(), 31);
    // WriteMissingSheetFiles is later expected to create 87 files beside one existing sheet, so
    // adding a sheet means changing both numbers.
    EXPECT_EQ(Sheets().size(), 88u);
    // The row class is the sheet name with a "c" in front, so sheet Monster is read into cMonster,
    // the name that also appears in loader messages.
    for (const auto& s : Sheets()) EXPECT_EQ(s.rowClass, "c" + std::string(s.sheet));
}

// Column lists of sheets whose names carry the game's own spellings, and sheets with many columns.
const std::pair<const char*, const char*> kHeaders[] = {
    {"Ability_CoinUpgrage", "CoinUpgradeIDX\tLv\tNeedCoint"},
    {"ChargeReward_Chapter",
     "MaxClearChapeter\tChargeCycleSec\tRandomRewardIDX1\tRandomRewardIDX2\tMaxChargeTimeSec"},
    {"ResearchPickSkill_List", "PickSkillIDX\tEvolutionPickSkillIDX\tOderId\tNameKey\tMainSkillImage"},
    {"MissionPass", "MissionPassStepIDX\tAchievePoint\tFreeRewardIdx\tPriceRewardIdx"},
    {"Robot_Draw",
     "BuildingLv\tConsumItemType\tItemAmount\tSummonAmount\tDrawGroupRate\tRandomFixRewardIDX\tColorCode\t"
     "LabelColorCode\tRobotRarityImage"},
    {"TutorialStepList",
     "TutorialType\tStepIdx\tTutorialActionType\tTotorialActionTargetType\tV1\tV2\tV3\tExplainKey\t"
     "TutoriaEndCallbackType\tAddEffect"},
    {"Building_Ability",
     "BuildingType\tBuildingLv\tRobotSlotOpenNumber\tOfflineRewardAddSec\tEffectType1\tvalue1\tEffectType2\tv"
     "alue2\t"
     "EffectType3\tvalue3\tEffectType4\tvalue4"},
    {"Monster",
     "MonsterIDX\tMonsterType\tAttackType\tAT_ATK\tAT_ATKSpd\tAT_ATKRange\tAT_CriRate\tAT_CriDmg\tAT_HP\tAT_"
     "DEF\t"
     "AT_DMGReduceRate\tAT_MoveSPD\tMoveAni\tScale\tExp\tCoin\tGoldChance\tGold\tPrefabName\tImageName\tHP_"
     "Color\t"
     "IsRevival\tV1"},
    {"Dungeon_Attribute",
     "DungeonGroupType\tSecondFinance\tTicketChargeAdsType\tSimbolIcon\tBannerImage\tPopupImage\tNameKey\t"
     "ExplainKey\tClearTimeSec\tMaxClearChapter\tCheckTutorialType\tSceneName\tPickSkillGroupIDX"},
};

TEST(TableLayout, HeadersCarryTheGameSpellings) {
    for (const auto& [sheet, header] : kHeaders) {
        const auto* info = starhold::tables::FindSheet(sheet);
        // A fatal check, because info is dereferenced on the next line; it ends the whole test, so
        // later sheets in the list are not compared.
        ASSERT_NE(info, nullptr) << sheet;
        EXPECT_EQ(info->HeaderLine(), header) << sheet;
    }
    // Two spot checks on sheets not listed above: the column count of a wide one, and the type
    // name recorded for an enum column.
    EXPECT_EQ(starhold::tables::FindSheet("ResearchPickSkill_LevelUp")->columns.size(), 16u);
    EXPECT_EQ(starhold::tables::FindSheet("Ability_Attribute")->columns[2].typeName, "eOpenConditionType");
}

TEST(TableLoad, ShippedAssetHasEveryHeaderAndLoads) {
    // A change to a row class that is not matched in the shipped files fails here with the
    // loader's own message naming the sheet.
    auto result = TableManager::Load(tabletest::kShippedAsset);
    ASSERT_TRUE(result.ok()) << result.error;
    for (const auto& s : Sheets()) {
        const auto lines =
            tabletest::SplitLines(tabletest::ReadText(tabletest::kShippedAsset + "/" + s.RelativePath()));
        ASSERT_FALSE(lines.empty()) << s.sheet;
        EXPECT_EQ(lines[0], s.HeaderLine()) << s.sheet;
    }
}

TEST(TableLoad, SampleFixtureLoadsEverySheetInSheetOrder) {
    auto result = TableManager::Load(tabletest::kSampleAsset);
    ASSERT_TRUE(result.ok()) << result.error;
    const TableManager& t = *result.tables;
    // Sum over the whole sample fixture, so adding or removing a row in any of its sheets changes
    // this number.
    EXPECT_EQ(t.TotalRowCount(), 49u);

    ASSERT_EQ(t.Monster_DataTable.Monster.size(), 2u);
    const cMonster& boss = t.Monster_DataTable.Monster[1];
    EXPECT_EQ(boss.MonsterIDX, 1901);
    EXPECT_EQ(boss.MonsterType, eMonsterType::MT_Boss_Revival);
    EXPECT_EQ(boss.AttackType, eAttackType::AT_Range);
    // Exact float comparison works here because the cell text and the literal should both round to
    // the same nearest float; no arithmetic is done in between.
    EXPECT_EQ(boss.AT_ATKSpd, 0.8f);
    EXPECT_EQ(boss.AT_HP, 6000.0f);
    EXPECT_EQ(boss.PrefabName, "Boss_01");
    EXPECT_EQ(boss.HP_Color, "#FFAA00FF");
    EXPECT_TRUE(boss.IsRevival);
    EXPECT_EQ(boss.V1, 0.5f);
    EXPECT_FALSE(t.Monster_DataTable.Monster[0].IsRevival);

    const auto& attr = t.Tower_DataTable.Ability_Attribute;
    ASSERT_EQ(attr.size(), 2u);
    EXPECT_EQ(attr[0].OpenConditionPurpose, "");  // an empty text cell
    EXPECT_EQ(attr[1].OpenConditionType, eOpenConditionType::OCT_Chapter);
    EXPECT_EQ(attr[1].IconName, "icon_hp");

    // IT_TimeBox_2011 is the first time box after the jump in numbering, so this row shows that
    // the cell is resolved by name whatever its number.
    EXPECT_EQ(t.Reward_DataTable.FixReward[2].ItemType, eItemType::IT_TimeBox_2011);
    EXPECT_EQ(t.Tower_DataTable.Ability_Upgrade[2].Value, 13.15f);
    // Sheet order is kept as written (the ChargeReward sort belongs to the preparation).
    EXPECT_EQ(t.ChargeReward_DataTable.ChargeReward_Chapter[0].MaxClearChapeter, 10);
    // Loading fills the row lists only; this lookup is still empty after Load.
    EXPECT_TRUE(t.Tower_DataTable.DicAbility.Empty());
    EXPECT_EQ(t.GameOption_DataTable.LanguageInfoList[0].LanguageType, eLanguageType::LT_US);
}

// Every sheet written from generated cells reads back to the same cells: all column types in every
// row class are read in column order.
TEST(TableLoad, EverySheetRoundTripsThroughItsFile) {
    TempDir dir;
    // A sheet file is written for every entry, since Load fails as soon as one is missing.
    for (const auto& s : Sheets()) {
        std::vector<std::vector<std::string>> rows;
        for (int n = 0; n < 3; ++n) {
            std::vector<std::string> cells;
            // The seed is row * 31 + column, so row 2, column 3 uses 65. Neighbouring columns get
            // different seeds, which helps expose two fields of the same type that are read in
            // swapped order.
            for (std::size_t c = 0; c < s.columns.size(); ++c)
                cells.push_back(s.columns[c].sampleCell(n * 31 + static_cast<int>(c)));
            rows.push_back(cells);
        }
        ASSERT_TRUE(starhold::tables::WriteSheetFile(dir.str(), s, rows));
    }
    auto result = TableManager::Load(dir.str());
    ASSERT_TRUE(result.ok()) << result.error;
    for (const auto& s : Sheets()) {
        // Must hold before formatRow is called, as rows 0 to 2 are read by index below.
        ASSERT_EQ(s.rowCount(*result.tables), 3u) << s.sheet;
        for (int n = 0; n < 3; ++n) {
            // The row is turned back into text and compared with the generated cells, so
            // sampleCell has to produce text in exactly the form that formatRow writes, for
            // instance the same number of decimals.
            const auto cells = s.formatRow(*result.tables, n);
            for (std::size_t c = 0; c < s.columns.size(); ++c)
                EXPECT_EQ(cells[c], s.columns[c].sampleCell(n * 31 + static_cast<int>(c)))
                    << s.sheet << " column " << s.columns[c].name;
        }
    }
}

TEST(TableLoad, ToleratesByteOrderMarkAndCarriageReturns) {
    TempDir dir;
    tabletest::CopyAsset(tabletest::kShippedAsset, dir.str());
    const std::string path = dir.str() + "/Monster_DataTable/MonsterGroup.tsv";
    // The first three bytes are the UTF-8 byte order mark; left in place, they would become part
    // of the first column name and break the header check. A carriage return left on a line would
    // cling to its last cell, so "1002\r" would not parse as an int32. The final line break must
    // not count as a third, empty row.
    tabletest::WriteText(path, "\xEF\xBB\xBFMonsterGroupIDX\tMonsterIDX\r\n50101\t1001\r\n50101\t1002\r\n");
    auto result = TableManager::Load(dir.str());
    ASSERT_TRUE(result.ok()) << result.error;
    ASSERT_EQ(result.tables->Monster_DataTable.MonsterGroup.size(), 2u);
    EXPECT_EQ(result.tables->Monster_DataTable.MonsterGroup[1].MonsterIDX, 1002);
}

TEST(TableLoad, WriteMissingSheetFilesAddsHeadersAndKeepsExistingFiles) {
    TempDir dir;
    const auto* group = starhold::tables::FindSheet("MonsterGroup");
    // Gives the folder one sheet with a single data row, so that overwriting it by mistake would
    // show in the row count at the end.
    ASSERT_TRUE(starhold::tables::WriteSheetFile(dir.str(), *group, {{"50101", "1001"}}));
    EXPECT_EQ(starhold::tables::WriteMissingSheetFiles(dir.str()), 87);
    // The second call finds every file in place and creates none, so it can be repeated without
    // harm to existing data.
    EXPECT_EQ(starhold::tables::WriteMissingSheetFiles(dir.str()), 0);
    auto result = TableManager::Load(dir.str());
    ASSERT_TRUE(result.ok()) << result.error;
    // The 87 new files hold a header and no rows, which is a valid sheet; the one row is the
    // MonsterGroup row written first.
    EXPECT_EQ(result.tables->TotalRowCount(), 1u);
}

// The text-row form reads leniently: a cell that does not parse leaves the field at zero.
TEST(TextRow, FillsColumnsInOrderAndZeroesCellsThatDoNotParse) {
    // The 23 cells follow the column order of the Monster header, because fields are filled by
    // position and no header is consulted.
    const cMonster ok({"1001", "MT_Unique", "AT_Melee", "12.5", "1",       "2",    "5",   "1.5",
                       "150",  "3",         "0.1",      "1.2",  "1",       "1",    "4",   "2",
                       "30",   "10",        "Mon",      "Img",  "#FF0000", "True", "0.25"});
    EXPECT_EQ(ok.MonsterIDX, 1001);
    EXPECT_EQ(ok.MonsterType, eMonsterType::MT_Unique);
    EXPECT_EQ(ok.AT_ATK, 12.5f);
    EXPECT_EQ(ok.ImageName, "Img");
    EXPECT_TRUE(ok.IsRevival);
    EXPECT_EQ(ok.V1, 0.25f);

    // Several of these cells would stop a file load with an error, among them "abc" as an int32,
    // an enum given as a number and a decimal comma. Here each one affects its own field and the
    // rest of the row is still read.
    const cMonster bad({"abc", "MT_Nope", "2", "1,5", "",   "x",  "5", "1.5", "150", "3",   "0.1", "1.2",
                        "1",   "1",       "4", "2",   "30", "10", "",  "Img", "",    "yes", " 7 "});
    EXPECT_EQ(bad.MonsterIDX, 0);
    EXPECT_EQ(bad.MonsterType, eMonsterType::MT_None);
    // The cell "2" is the number of AT_Range, yet it is not accepted in place of the name.
    EXPECT_EQ(bad.AttackType, eAttackType::AT_None);  // enums read by name only
    EXPECT_EQ(bad.AT_ATK, 0.0f);
    EXPECT_EQ(bad.AT_ATKSpd, 0.0f);
    EXPECT_EQ(bad.AT_CriRate, 5.0f);  // neighbours of a bad cell are unaffected
    // "yes" is not a recognised bool word, so the field stays false.
    EXPECT_FALSE(bad.IsRevival);
    EXPECT_EQ(bad.V1, 7.0f);  // spreadsheet cells may carry spaces around numbers
}

TEST(TextRow, FewerCellsThanColumnsIsAnError) {
    EXPECT_THROW(cMonsterGroup({"50101"}), TableRowError);
    // The vector type is spelled out because bare braces could also be taken as an empty
    // cFixReward.
    EXPECT_THROW(cFixReward(std::vector<std::string>{}), TableRowError);
    // Surplus cells are ignored in this form, whereas a sheet file with an extra cell is rejected.
    const cMonsterGroup extra({"50101", "1001", "ignored"});
    EXPECT_EQ(extra.MonsterIDX, 1001);
}

// The second argument is the number of cells wanted. Zero drops both missing and empty cells,
// giving "1" and "x". A positive count keeps positions: missing cells become empty text, a count
// of 2 cuts the record short, and a count of 6 pads its four cells with two empty ones.
TEST(ExcelReaderExt, FieldListKeepsOrSkipsEmptyCells) {
    const ExcelReaderExt::Record record = {std::string("1"), std::nullopt, std::string(""), std::string("x")};
    EXPECT_EQ(ExcelReaderExt::GetFieldList(record, 0), (std::vector<std::string>{"1", "x"}));
    EXPECT_EQ(ExcelReaderExt::GetFieldList(record, 4), (std::vector<std::string>{"1", "", "", "x"}));
    EXPECT_EQ(ExcelReaderExt::GetFieldList(record, 2), (std::vector<std::string>{"1", ""}));
    EXPECT_EQ(ExcelReaderExt::GetFieldList(record, 6), (std::vector<std::string>{"1", "", "", "x", "", ""}));
}

class TableInstance : public ::testing::Test {
  protected:
    // Runs even when a test stops at a fatal check. Resetting the instance drops whatever the test
    // loaded or placed, so the next use loads from the shipped tables again.
    void TearDown() override {
        TableManager::SetAssetDirectory(STARHOLD_ASSET_DIR "/tables");
        TableManager::ResetInstance();
    }
};

TEST_F(TableInstance, LoadsOnFirstUseAndKeepsTheAsset) {
    TableManager::SetAssetDirectory(tabletest::kSampleAsset);
    // The directory takes effect at the next load, so any instance left from earlier must be
    // dropped before Instance() is called.
    TableManager::ResetInstance();
    TableManager* first = TableManager::Instance();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->Monster_DataTable.Monster.size(), 2u);
    // The same pointer on the second call shows that the tables were kept and not loaded again.
    EXPECT_EQ(TableManager::Instance(), first);
    EXPECT_TRUE(TableManager::LastLoadError().empty());
}

TEST_F(TableInstance, AFailedLoadLeavesNoInstanceAndReportsWhy) {
    TempDir dir;
    tabletest::CopyAsset(tabletest::kShippedAsset, dir.str());
    // The header has only its first column, so the load fails at ItemUseType, the second one.
    tabletest::WriteText(dir.str() + "/Item_DataTable/Item_Attribute.tsv", "ItemType\n");
    TableManager::SetAssetDirectory(dir.str());
    TableManager::ResetInstance();
    // Echo is off while the expected error is logged and back on straight after; the capture still
    // receives the message meanwhile.
    engine::Debug::SetEcho(false);
    engine::LogCapture capture;
    // No half-filled tables are handed out: callers get null, and the reason is available both
    // from LastLoadError and in the log.
    EXPECT_EQ(TableManager::Instance(), nullptr);
    engine::Debug::SetEcho(true);
    const std::string expected =
        dir.str() + "/Item_DataTable/Item_Attribute.tsv:1: column ItemUseType: missing from the header";
    EXPECT_EQ(TableManager::LastLoadError(), expected);
    EXPECT_TRUE(capture.Contains(expected));
}

TEST_F(TableInstance, TestsCanPlaceTheirOwnAsset) {
    auto tables = std::make_unique<TableManager>();
    tables->Item_DataTable.Item_Attribute.emplace_back().ItemType = eItemType::IT_Gold;
    // The raw pointer is taken before the move, because the unique_ptr is null once ownership has
    // passed to SetInstance.
    TableManager* placed = tables.get();
    TableManager::SetInstance(std::move(tables));
    // Instance() returns the placed tables and does not load over them, so a test can run on a few
    // hand-made rows without any files.
    EXPECT_EQ(TableManager::Instance(), placed);
}

}  // namespace
