/*
 * Cross-checks the loaded game tables and turns each problem found into a text line that gives the
 * sheet, file line and column. RunTableCheck drives it: it loads a folder, runs CheckTables,
 * compares the shop's store ids with the price list when there is one, then runs the tables' own
 * preparation. The checks share a Checker that appends to the calling function's list, so a
 * finding does not stop the checks after it. CheckTables first gathers key sets from the target
 * sheets, and the reference and recipe checks look values up in them.
 */
#include "data/tables/TableCheck.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <optional>
#include <set>
#include <type_traits>
#include <unordered_map>
#include <unordered_set>

#include "data/tables/TableManager.h"
#include "data/tables/TableSheets.h"
#include "data/tables/queries/Item_DataTableQueries.h"

namespace starhold::tables {
namespace {

using namespace DLL_Datatables;

// Turns a key into message text, with the branch chosen at compile time. A pair comes back through
// here for both halves, so the pair (7, 3) reads "7 level 3".
template <typename K>
std::string KeyText(const K& key) {
    if constexpr (std::is_enum_v<K>)
        return engine::EnumName(key);
    else if constexpr (std::is_arithmetic_v<K>)
        return std::to_string(key);
    else
        return KeyText(key.first) + " level " + KeyText(key.second);
}

// Holds the checks that several sheets share. It keeps a reference to the caller's list and no
// other state, so that list must outlive it.
class Checker {
  public:
    explicit Checker(std::vector<std::string>& problems) : problems_(problems) {}

    // A problem at a row of a sheet (rows count from 0; the file's line is the row + 2).
    void Report(std::string_view container, std::string_view sheet, std::size_t row, std::string_view column,
                const std::string& text) {
        // Row 0 of Draw_Lv in Draw_DataTable, column DrawLv, gives "Draw_DataTable/Draw_Lv.tsv:2:
        // column DrawLv: " followed by the text.
        problems_.push_back(std::string(container) + "/" + std::string(sheet) + ".tsv:" +
                            std::to_string(row + 2) + ": column " + std::string(column) + ": " + text);
    }

    // Every value of a column is a key of the target sheet; with `optional`, 0 and below mean none.
    template <typename Row, typename Get, typename Key>
    void Reference(std::string_view container, std::string_view sheet, const std::vector<Row>& rows,
                   std::string_view column, Get get, const std::unordered_set<Key>& target,
                   std::string_view targetSheet, bool optional) {
        for (std::size_t i = 0; i < rows.size(); ++i) {
            // The value is converted to the key type deduced from the target set, so both sides of
            // the lookup have the same type.
            const Key key = get(rows[i]);
            // The skip for 0 and below exists for integer keys. For enum keys the optional flag
            // has no effect, and a value meaning none would have to be a row of the target.
            if constexpr (std::is_integral_v<Key>)
                if (optional && key <= 0) continue;
            if (!target.count(key))
                Report(container, sheet, i, column,
                       KeyText(key) + " names no " + std::string(targetSheet) + " row");
        }
    }

    // Within each group (rows sharing a key, in sheet order), levels run first, first + 1, ...; with
    // `from` set, the first level must be that value.
    template <typename Row, typename GetKey, typename GetLevel>
    void Levels(std::string_view container, std::string_view sheet, const std::vector<Row>& rows,
                std::string_view column, GetKey key, GetLevel level, std::optional<int32_t> from) {
        using Key = std::decay_t<decltype(key(rows[0]))>;
        // Holds the last level seen per group, so rows of different groups may be interleaved.
        // Within a group the sheet order counts: 2, 1, 3 is reported twice, although the three
        // levels are there.
        std::map<Key, int32_t> last;
        for (std::size_t i = 0; i < rows.size(); ++i) {
            const Key k = key(rows[i]);
            const int32_t lv = level(rows[i]);
            auto it = last.find(k);
            if (it == last.end()) {
                // An empty `from` accepts whatever level the group starts at; the rows after it
                // must still follow on.
                if (from && lv != *from)
                    Report(container, sheet, i, column,
                           "group " + KeyText(k) + " starts at " + std::to_string(lv) + ", expected " +
                               std::to_string(*from));
                // The level is stored even when the start was reported, so a run of 1, 2, 3 that
                // should begin at 0 gives a single problem.
                last.emplace(k, lv);
                continue;
            }
            // Widened to 64 bits because adding 1 to the largest int32 would overflow. A repeated
            // level fails as well, since 2 after 2 is not 3.
            if (static_cast<int64_t>(lv) != static_cast<int64_t>(it->second) + 1)
                Report(container, sheet, i, column,
                       "group " + KeyText(k) + ": " + std::to_string(lv) + " follows " +
                           std::to_string(it->second) + " (levels must be contiguous)");
            // The row's own level becomes the new base even after a report. For 1, 2, 4, 5 the 4
            // is reported, and the 5 then passes.
            it->second = lv;
        }
    }

    // The rows of each group are drawn by weight: no negative weight, and a positive total.
    template <typename Row, typename GetKey, typename GetWeight>
    void Weights(std::string_view container, std::string_view sheet, const std::vector<Row>& rows,
                 std::string_view column, GetKey key, GetWeight weight) {
        using Key = std::decay_t<decltype(key(rows[0]))>;
        // The first row is kept so that a problem of the whole group has a line to point at. The
        // map is ordered, so these reports come out in key order.
        std::map<Key, std::pair<float, std::size_t>> totals;  // total weight, first row
        for (std::size_t i = 0; i < rows.size(); ++i) {
            const float w = static_cast<float>(weight(rows[i]));
            if (w < 0) Report(container, sheet, i, column, "negative weight " + std::to_string(w));
            // emplace leaves an existing group alone, so the stored index stays that of the
            // group's first row.
            auto [it, added] = totals.emplace(key(rows[i]), std::make_pair(0.0f, i));
            // Negative weights are kept out of the sum, so they cannot cancel positive ones.
            // Weights -5 and 3 total 3 and give one problem; -5 alone gives two, one for the sign
            // and one for the empty total.
            if (w > 0) it->second.first += w;
        }
        // Has to wait until the rows are summed, because a zero weight is fine beside a positive
        // one: 0 and 2 pass, 0 and 0 do not.
        for (const auto& [k, total] : totals)
            if (!(total.first > 0))
                Report(container, sheet, total.second, column,
                       "group " + KeyText(k) + " has no positive weight to draw from");
    }

  private:
    std::vector<std::string>& problems_;
};

// Collects the distinct values of one column. The key type is deduced from the getter without
// calling it, so an empty sheet is fine and gives an empty set, in which no reference can be
// found.
template <typename Row, typename Get>
auto KeySet(const std::vector<Row>& rows, Get get) {
    std::unordered_set<std::decay_t<decltype(get(rows[0]))>> keys;
    for (const auto& row : rows) keys.insert(get(row));
    return keys;
}

// Makes a getter for a named column. The lambda is generic, so the one macro serves the row types
// of different sheets.
#define STARHOLD_FIELD(f) [](const auto& r) { return r.f; }

// Sheets whose first column several rows share. Every sheet not named here is keyed by its first
// column, so a new sheet is checked unless its author says otherwise.
constexpr std::string_view kSharedFirstColumn[] = {
    // Groups: the rows of one key together form the reward, pattern, list or tutorial.
    "FixReward", "RandomReward", "RandomFixReward", "MonsterGroup", "Pattern_Group", "SpawnPoint_Group",
    "PickSkill_Group", "PickSkill_Combine", "Chapter_MonsterDisplay", "Skill_Passive", "TimeBox_RewardGroup",
    "Draw_Buy", "Draw_GroupRate", "Robot_Merge", "EquipSkill_Lv", "TutorialStepList",
    // One row per rarity shown for the level; the draw itself takes the level's first row.
    "Robot_Draw",
    // One row per level, wave, stage or day of the key (the level checks above cover the order).
    "Ability_Upgrade", "Ability_CoinUpgrage", "Costume_Lvup", "Costume_Status", "Equipment_Lvup",
    "Equipment_Status", "Chapter_Wave", "Dungeon_Stage", "Dungeon_Wave", "Building_Ability", "Building_Lv",
    "Draw_Lv", "Draw_Ads", "PickSkill_Lv", "ResearchPickSkill_LevelUp", "ResearchPickSkill_Display",
    "Attendance_Attribute"};

// Walks the registry rather than naming sheets, through the cells as the asset writes them.
void CheckFirstColumnKeys(const TableManager& t, Checker& c) {
    for (const SheetInfo& sheet : Sheets()) {
        // A sheet without columns is passed over here too, which makes the access to columns[0]
        // below valid.
        if (sheet.columns.empty() || SheetSharesFirstColumn(sheet.sheet)) continue;
        const std::string_view type = sheet.columns[0].typeName;
        // Keys are numbers or enum values; a text or real first column names nothing.
        if (type == "float32" || type == "bool" || type == "text") continue;
        // Maps a key's text to the row where it first appeared; it is made anew for each sheet, so
        // equal keys in two sheets do not meet.
        std::unordered_map<std::string, std::size_t> first;
        const std::size_t rows = sheet.rowCount(t);
        for (std::size_t i = 0; i < rows; ++i) {
            // The first cell of the formatted row is the key. Working on text lets numbers and
            // enum names go through one map without knowing the row type.
            std::string key = sheet.formatRow(t, i)[0];
            auto [it, added] = first.emplace(std::move(key), i);
            if (!added)
                c.Report(sheet.container, sheet.sheet, i, sheet.columns[0].name,
                         it->first + " already appears at line " + std::to_string(it->second + 2));
        }
    }
}

}  // namespace

// Compares whole names exactly, so an entry that is spelt differently from its sheet exempts
// nothing and the sheet is still held to unique keys.
bool SheetSharesFirstColumn(std::string_view sheet) {
    for (std::string_view s : kSharedFirstColumn)
        if (s == sheet) return true;
    return false;
}

// Returns a new vector, but its views point to string literals and stay valid for the whole run.
std::vector<std::string_view> SheetsSharingFirstColumn() {
    return {std::begin(kSharedFirstColumn), std::end(kSharedFirstColumn)};
}

// Runs the checks in a fixed order and returns the findings in that order; an empty list means
// nothing was found. None of the steps ends the function early, so the later ones must cope with
// rows that an earlier one has already reported, such as a wave naming an unknown chapter.
std::vector<std::string> CheckTables(const TableManager& t) {
    std::vector<std::string> problems;
    Checker c(problems);

    // Keys of the sheets that other rows name.
    const auto fixReward = KeySet(t.Reward_DataTable.FixReward, STARHOLD_FIELD(FixRewardIDX));
    const auto randomReward = KeySet(t.Reward_DataTable.RandomReward, STARHOLD_FIELD(RandomRewardIDX));
    // Several rows share one of these keys. The set holds it once, which is enough to tell that
    // the group exists.
    const auto randomFixReward =
        KeySet(t.Reward_DataTable.RandomFixReward, STARHOLD_FIELD(RandomFixRewardIDX));
    const auto items = KeySet(t.Item_DataTable.Item_Attribute, STARHOLD_FIELD(ItemType));
    const auto chapters = KeySet(t.MainStage_DataTable.Chapter_Attribute, STARHOLD_FIELD(ChapterIDX));
    const auto displayGroups =
        KeySet(t.MainStage_DataTable.Chapter_MonsterDisplay, STARHOLD_FIELD(MonsterDisplayGroup));
    const auto dungeons = KeySet(t.Dungeon_DataTable.Dungeon_Attribute, STARHOLD_FIELD(DungeonGroupType));
    const auto patterns = KeySet(t.Pattern_DataTable.Pattern_Group, STARHOLD_FIELD(PatternGroupIDX));
    const auto spawnGroups = KeySet(t.Pattern_DataTable.SpawnPoint_Group, STARHOLD_FIELD(SpawnPointGroupIDX));
    const auto monsters = KeySet(t.Monster_DataTable.Monster, STARHOLD_FIELD(MonsterIDX));
    const auto monsterGroups = KeySet(t.Monster_DataTable.MonsterGroup, STARHOLD_FIELD(MonsterGroupIDX));
    const auto skills = KeySet(t.Skill_DataTable.Skill_Attribute, STARHOLD_FIELD(SkillIDX));
    const auto effects = KeySet(t.Skill_DataTable.Skill_Effect, STARHOLD_FIELD(EffectIDX));
    const auto bullets = KeySet(t.Skill_DataTable.Skill_Bullet, STARHOLD_FIELD(BulletIDX));
    const auto passiveBullets =
        KeySet(t.Skill_DataTable.Skill_PassiveBullet, STARHOLD_FIELD(PassiveBulletIDX));
    const auto passives = KeySet(t.Skill_DataTable.Skill_Passive, STARHOLD_FIELD(PassiveIDX));
    const auto specials = KeySet(t.Skill_DataTable.Skill_Special, STARHOLD_FIELD(SpecialSkillIDX));
    // Used twice: by the references to pick skills, and by the recipe check further down, which
    // passes over recipes with an unresolved skill.
    const auto pickSkills = KeySet(t.PickSkill_DataTable.PickSkill_Attribute, STARHOLD_FIELD(PickSkillIDX));
    const auto pickGroups = KeySet(t.PickSkill_DataTable.PickSkill_Group, STARHOLD_FIELD(PickSkillGroupIDX));
    const auto equipSkills =
        KeySet(t.EquipSkill_DataTable.EquipSkill_Attribute, STARHOLD_FIELD(EquipSkillIDX));
    const auto equipment = KeySet(t.Equipment_DataTable.Equipment_Attribute, STARHOLD_FIELD(EquipmentType));
    const auto costumes = KeySet(t.Costume_DataTable.Costume_Attribute, STARHOLD_FIELD(CostumeType));
    // Built from the box sheet itself. The boxItems set further down is a different one, picked
    // from Item_Attribute by ItemUseType.
    const auto timeBoxes = KeySet(t.TimeBox_DataTable.TimeBox_Attribute, STARHOLD_FIELD(ItemType));
    const auto buildings =
        KeySet(t.MiningBuilding_DataTable.Building_Attribute, STARHOLD_FIELD(BuildingType));
    const auto robots = KeySet(t.Robot_DataTable.Robot_Attribute, STARHOLD_FIELD(ItemType));
    const auto iaps = KeySet(t.IAPList_DataTable.IapList, STARHOLD_FIELD(IapIdx));

    // Names for Reference's last argument, so that a line below shows whether 0 and below may
    // stand for none.
    constexpr bool kOptional = true, kRequired = false;
// Container, sheet and column are turned into text from the same tokens that read the data, so a
// message cannot name another column than the one checked. TargetSheet is plain text and has to be
// kept in step with the set given as Target.
#define STARHOLD_REF(Cont, Sheet, Col, Target, TargetSheet, Mode) \
    c.Reference(#Cont, #Sheet, t.Cont.Sheet, #Col, STARHOLD_FIELD(Col), Target, TargetSheet, Mode)

    // Rewards.
    STARHOLD_REF(MainStage_DataTable, Chapter_Attribute, FirstClearRewardIDX, fixReward, "FixReward",
                 kOptional);
    STARHOLD_REF(MainStage_DataTable, Chapter_Attribute, ClearReward, randomFixReward, "RandomFixReward",
                 kOptional);
    STARHOLD_REF(MainStage_DataTable, Chapter_Attribute, ClearFailReward, randomFixReward, "RandomFixReward",
                 kOptional);
    STARHOLD_REF(MainStage_DataTable, Chapter_Wave, ClearReward, randomFixReward, "RandomFixReward",
                 kOptional);
    STARHOLD_REF(Dungeon_DataTable, Dungeon_Stage, FirstClearRewardIDX, fixReward, "FixReward", kOptional);
    // Dungeon stages take ClearReward from FixReward, while chapters and their waves take a column
    // of the same name from RandomFixReward. Mixing up the two sets would compare unrelated
    // numbers.
    STARHOLD_REF(Dungeon_DataTable, Dungeon_Stage, ClearReward, fixReward, "FixReward", kOptional);
    STARHOLD_REF(Shop_DataTable, Dollar_Shop, FixRewardIDX, fixReward, "FixReward", kOptional);
    STARHOLD_REF(Shop_DataTable, NormalCashPackage_Shop, RewardIdx, fixReward, "FixReward", kOptional);
    STARHOLD_REF(Mission_DataTable, DailyQuest, FixRewardIDX, fixReward, "FixReward", kOptional);
    STARHOLD_REF(Mission_DataTable, Achievements, FixRewardIDX, fixReward, "FixReward", kOptional);
    STARHOLD_REF(Pass_DataTable, MissionPass, FreeRewardIdx, fixReward, "FixReward", kOptional);
    STARHOLD_REF(Pass_DataTable, MissionPass, PriceRewardIdx, fixReward, "FixReward", kOptional);
    STARHOLD_REF(Pass_DataTable, ChapterPass, FreeRewardIdx, fixReward, "FixReward", kOptional);
    STARHOLD_REF(Pass_DataTable, ChapterPass, PriceRewardIdx, fixReward, "FixReward", kOptional);
    STARHOLD_REF(Attendance_DataTable, Attendance_Attribute, FixRewardIDX, fixReward, "FixReward", kOptional);
    STARHOLD_REF(ChargeReward_DataTable, ChargeReward_Chapter, RandomRewardIDX1, randomReward, "RandomReward",
                 kOptional);
    STARHOLD_REF(ChargeReward_DataTable, ChargeReward_Chapter, RandomRewardIDX2, randomReward, "RandomReward",
                 kOptional);
    STARHOLD_REF(Draw_DataTable, Draw_GroupRate, RandomFixRewardIDX, randomFixReward, "RandomFixReward",
                 kOptional);
    STARHOLD_REF(TimeBox_DataTable, TimeBox_RewardGroup, RandomFixRewardIDX, randomFixReward,
                 "RandomFixReward", kOptional);
    STARHOLD_REF(Robot_DataTable, Robot_Draw, RandomFixRewardIDX, randomFixReward, "RandomFixReward",
                 kOptional);

    // Items granted, priced or started have an item row (their icon, name and crediting).
    auto itemRef = [&](auto container, auto sheet, const auto& rows, std::string_view column, auto get) {
        // Written apart from Reference because none is an enum member here, IT_None, which the
        // skip for integer keys does not cover.
        for (std::size_t i = 0; i < rows.size(); ++i) {
            const eItemType it = get(rows[i]);
            if (it != eItemType::IT_None && !items.count(it))
                c.Report(container, sheet, i, column, engine::EnumName(it) + " has no Item_Attribute row");
        }
    };
    itemRef("Reward_DataTable", "FixReward", t.Reward_DataTable.FixReward, "ItemType",
            STARHOLD_FIELD(ItemType));
    itemRef("Reward_DataTable", "RandomReward", t.Reward_DataTable.RandomReward, "ItemType",
            STARHOLD_FIELD(ItemType));
    itemRef("Reward_DataTable", "RandomFixReward", t.Reward_DataTable.RandomFixReward, "ItemType",
            STARHOLD_FIELD(ItemType));
    itemRef("Init_DataTable", "Init_Item", t.Init_DataTable.Init_Item, "ItemType", STARHOLD_FIELD(ItemType));
    itemRef("Draw_DataTable", "Draw_Buy", t.Draw_DataTable.Draw_Buy, "NeedItemType",
            STARHOLD_FIELD(NeedItemType));
    {
        // A robot grant's value names the slot it lands in, which only the robot draw and the merge
        // choose (the first empty slot); any other reward naming a robot would land on a fixed slot.
        std::set<eItemType> robotItems;
        // A robot is recognised by its ItemUseType in Item_Attribute, not by having a
        // Robot_Attribute row.
        for (const auto& row : t.Item_DataTable.Item_Attribute)
            if (row.ItemUseType == eItemUseType::IUT_Robot) robotItems.insert(row.ItemType);
        std::set<int32_t> robotDraws;
        // The reward groups that the robot draw points to; a robot row inside one of them is
        // allowed.
        for (const auto& row : t.Robot_DataTable.Robot_Draw) robotDraws.insert(row.RandomFixRewardIDX);
        // The caller passes the exemption as a predicate on the row, so one loop serves three
        // sheets with different rules. An item that is not a robot passes before the predicate is
        // asked.
        auto robotRef = [&](auto sheet, const auto& rows, auto allowed) {
            for (std::size_t i = 0; i < rows.size(); ++i)
                if (robotItems.count(rows[i].ItemType) && !allowed(rows[i]))
                    c.Report("Reward_DataTable", sheet, i, "ItemType",
                             engine::EnumName(rows[i].ItemType) +
                                 " is a robot, granted only by the robot draw and the merge");
        };
        // Robot_Draw names RandomFixReward groups, so a row of FixReward or RandomReward cannot
        // belong to the robot draw, and the predicate refuses it.
        robotRef("FixReward", t.Reward_DataTable.FixReward, [](const auto&) { return false; });
        robotRef("RandomReward", t.Reward_DataTable.RandomReward, [](const auto&) { return false; });
        // A row passes when its group number is among those collected from Robot_Draw. If a draw
        // names group 40, robots in group 40 pass and a robot in group 41 is reported.
        robotRef("RandomFixReward", t.Reward_DataTable.RandomFixReward,
                 [&](const auto& r) { return robotDraws.count(r.RandomFixRewardIDX) > 0; });
    }
    {
        // Crediting adds one box per row whatever its value, and takers check free slots by counting
        // box rows: any other value would promise a different number of boxes than is given.
        std::set<eItemType> boxItems;
        for (const auto& row : t.Item_DataTable.Item_Attribute)
            if (row.ItemUseType == eItemUseType::IUT_Timebox) boxItems.insert(row.ItemType);
        // The comparison with 1 is exact, which works because 1 has an exact float form. A box row
        // with value 2 or 0.5 is reported; rows of other items may hold what they like.
        auto boxValue = [&](auto sheet, const auto& rows) {
            for (std::size_t i = 0; i < rows.size(); ++i)
                if (boxItems.count(rows[i].ItemType) && rows[i].ItemValue != 1.0f)
                    c.Report("Reward_DataTable", sheet, i, "ItemValue",
                             engine::EnumName(rows[i].ItemType) +
                                 " is a time box: one row gives one box, value 1");
        };
        boxValue("FixReward", t.Reward_DataTable.FixReward);
        boxValue("RandomReward", t.Reward_DataTable.RandomReward);
        boxValue("RandomFixReward", t.Reward_DataTable.RandomFixReward);
        const auto& charge = t.ChargeReward_DataTable.ChargeReward_Chapter;
        // Apart from the boxes, the charge rows need a cycle above 0; a ChargeCycleSec of 0 or a
        // negative one is reported.
        for (std::size_t i = 0; i < charge.size(); ++i)
            if (charge[i].ChargeCycleSec <= 0)
                c.Report("ChargeReward_DataTable", "ChargeReward_Chapter", i, "ChargeCycleSec",
                         std::to_string(charge[i].ChargeCycleSec) + " is no cycle length");
    }

    // Battle.
    STARHOLD_REF(MainStage_DataTable, Chapter_Attribute, MonsterDisplayGroup, displayGroups,
                 "Chapter_MonsterDisplay", kOptional);
    // Required, so 0 is looked up like other numbers, and a chapter left without a pick skill
    // group is reported instead of being taken as having none.
    STARHOLD_REF(MainStage_DataTable, Chapter_Attribute, PickSkillGroupIDX, pickGroups, "PickSkill_Group",
                 kRequired);
    STARHOLD_REF(MainStage_DataTable, Chapter_Wave, ChapterIDX, chapters, "Chapter_Attribute", kRequired);
    STARHOLD_REF(MainStage_DataTable, Chapter_Wave, PatternGroupIDX, patterns, "Pattern_Group", kRequired);
    STARHOLD_REF(MainStage_DataTable, Chapter_MonsterDisplay, MonsterIDX, monsters, "Monster", kRequired);
    STARHOLD_REF(Dungeon_DataTable, Dungeon_Attribute, PickSkillGroupIDX, pickGroups, "PickSkill_Group",
                 kRequired);
    STARHOLD_REF(Dungeon_DataTable, Dungeon_Stage, DungeonGroupType, dungeons, "Dungeon_Attribute",
                 kRequired);
    STARHOLD_REF(Dungeon_DataTable, Dungeon_Wave, DungeonGroupType, dungeons, "Dungeon_Attribute", kRequired);
    STARHOLD_REF(Dungeon_DataTable, Dungeon_Wave, PatternGroupIDX, patterns, "Pattern_Group", kRequired);
    STARHOLD_REF(Pattern_DataTable, Pattern_Group, SpawnPointGroupIDX, spawnGroups, "SpawnPoint_Group",
                 kRequired);
    // A link in the chain from a wave through its pattern group and monster group to a monster.
    // The wave lines above and the MonsterGroup line below check the other links, and the boss
    // check further down follows the same chain.
    STARHOLD_REF(Pattern_DataTable, Pattern_Group, MonsterGroupIDX, monsterGroups, "MonsterGroup", kRequired);
    STARHOLD_REF(Monster_DataTable, MonsterGroup, MonsterIDX, monsters, "Monster", kRequired);
    STARHOLD_REF(DropSkill_DataTable, DropSkill_Attribute, SkillIDX, skills, "Skill_Attribute", kRequired);

    // Skills and pick skills.
    STARHOLD_REF(Skill_DataTable, Skill_Attribute, BulletIDX, bullets, "Skill_Bullet", kOptional);
    STARHOLD_REF(Skill_DataTable, Skill_Attribute, PassiveBulletIDX, passiveBullets, "Skill_PassiveBullet",
                 kOptional);
    STARHOLD_REF(Skill_DataTable, Skill_Attribute, PassiveIDX, passives, "Skill_Passive", kOptional);
    STARHOLD_REF(Skill_DataTable, Skill_Attribute, SpecialSkillIDX, specials, "Skill_Special", kOptional);
    STARHOLD_REF(Skill_DataTable, Skill_Attribute, EffectIDX, effects, "Skill_Effect", kOptional);
    STARHOLD_REF(PickSkill_DataTable, PickSkill_Lv, PickSkillIDX, pickSkills, "PickSkill_Attribute",
                 kRequired);
    STARHOLD_REF(PickSkill_DataTable, PickSkill_Lv, SkillIDX, skills, "Skill_Attribute", kRequired);
    STARHOLD_REF(PickSkill_DataTable, PickSkill_Group, PickSkillIDX, pickSkills, "PickSkill_Attribute",
                 kRequired);
    STARHOLD_REF(PickSkill_DataTable, PickSkill_Combine, MainPickSkill_IDX, pickSkills, "PickSkill_Attribute",
                 kRequired);
    STARHOLD_REF(PickSkill_DataTable, PickSkill_Combine, SubPickSkill_IDX, pickSkills, "PickSkill_Attribute",
                 kRequired);
    STARHOLD_REF(PickSkill_DataTable, PickSkill_Combine, CombinePickSkill_IDX, pickSkills,
                 "PickSkill_Attribute", kRequired);
    STARHOLD_REF(ResearchPickSkill_DataTable, ResearchPickSkill_List, PickSkillIDX, pickSkills,
                 "PickSkill_Attribute", kRequired);
    // The one optional column among the pick skill links here: a listed skill may leave it at 0,
    // whereas PickSkillIDX in the same sheet has to resolve.
    STARHOLD_REF(ResearchPickSkill_DataTable, ResearchPickSkill_List, EvolutionPickSkillIDX, pickSkills,
                 "PickSkill_Attribute", kOptional);
    STARHOLD_REF(ResearchPickSkill_DataTable, ResearchPickSkill_LevelUp, PickSkillIDX, pickSkills,
                 "PickSkill_Attribute", kRequired);
    STARHOLD_REF(ResearchPickSkill_DataTable, ResearchPickSkill_Display, PickSkillIDX, pickSkills,
                 "PickSkill_Attribute", kRequired);
    STARHOLD_REF(ResearchPickSkill_DataTable, ResearchPickSkill_MainDisplay, PickSkillIDX, pickSkills,
                 "PickSkill_Attribute", kRequired);

    // Equipment, costumes, equip skills.
    STARHOLD_REF(Equipment_DataTable, Equipment_Status, EquipmentType, equipment, "Equipment_Attribute",
                 kRequired);
    // EquipmentType holds an eItemType value, so this is an enum lookup and the rule for 0 and
    // below does not come into play.
    STARHOLD_REF(Equipment_DataTable, Equipment_CostumeMapping, EquipmentType, equipment,
                 "Equipment_Attribute", kRequired);
    STARHOLD_REF(Costume_DataTable, Costume_Effect, CostumeType, costumes, "Costume_Attribute", kRequired);
    STARHOLD_REF(Costume_DataTable, Costume_Status, CostumeType, costumes, "Costume_Attribute", kRequired);
    // A costume level may go without an equip skill by holding 0, while its CostumeType must have
    // a row.
    STARHOLD_REF(Costume_DataTable, Costume_Status, EquipSkillIDX, equipSkills, "EquipSkill_Attribute",
                 kOptional);
    STARHOLD_REF(EquipSkill_DataTable, EquipSkill_Lv, EquipSkillIDX, equipSkills, "EquipSkill_Attribute",
                 kRequired);
    STARHOLD_REF(EquipSkill_DataTable, EquipSkill_Lv, SkillIDX, skills, "Skill_Attribute", kRequired);

    // Shop, boxes, mining.
    STARHOLD_REF(Shop_DataTable, Dia_Shop, IapIdx, iaps, "IapList", kRequired);
    STARHOLD_REF(Shop_DataTable, NormalCashPackage_Shop, IapIdx, iaps, "IapList", kRequired);
    STARHOLD_REF(Shop_DataTable, Pass_Shop, IapIdx, iaps, "IapList", kRequired);
    STARHOLD_REF(TimeBox_DataTable, TimeBox_RewardGroup, ItemType, timeBoxes, "TimeBox_Attribute", kRequired);
    STARHOLD_REF(MiningBuilding_DataTable, Building_Lv, BuildingType, buildings, "Building_Attribute",
                 kRequired);
    STARHOLD_REF(MiningBuilding_DataTable, Building_Ability, BuildingType, buildings, "Building_Attribute",
                 kRequired);
    STARHOLD_REF(Robot_DataTable, Robot_Merge, ItemType, robots, "Robot_Attribute", kRequired);
    STARHOLD_REF(Robot_DataTable, Robot_MergePoint, ItemType, robots, "Robot_Attribute", kRequired);
#undef STARHOLD_REF

    // Level rows, contiguous within their group; where a position is the level, from 0.
    const std::optional<int32_t> kFromZero = 0, kFromOne = 1, kAnyStart;
    // A constant key puts the rows of a sheet into one group. The level checks use it for sheets
    // with a single run of levels, and the DropSkill_Attribute weight check uses it to treat the
    // sheet as one draw.
    auto one = [](const auto&) { return 0; };
// The texts come from the same tokens as the getters, as in the reference macro. Problems are
// reported under the level column, and the key shows up in the message.
#define STARHOLD_LEVELS(Cont, Sheet, KeyCol, LevelCol, From) \
    c.Levels(#Cont, #Sheet, t.Cont.Sheet, #LevelCol, STARHOLD_FIELD(KeyCol), STARHOLD_FIELD(LevelCol), From)
// For sheets whose rows form one run without a key column. A message from here speaks of group 0,
// which is the constant key and not a value found in the sheet.
#define STARHOLD_LEVELS1(Cont, Sheet, LevelCol, From) \
    c.Levels(#Cont, #Sheet, t.Cont.Sheet, #LevelCol, one, STARHOLD_FIELD(LevelCol), From)
    // A group with levels 1, 2, 3 is reported once, as starting at 1 instead of 0, because the
    // later rows are measured against the row before them.
    STARHOLD_LEVELS(Tower_DataTable, Ability_Upgrade, AbilityType, Lv, kFromZero);
    STARHOLD_LEVELS(Tower_DataTable, Ability_CoinUpgrage, CoinUpgradeIDX, Lv, kFromZero);
    STARHOLD_LEVELS(ResearchPickSkill_DataTable, ResearchPickSkill_LevelUp, PickSkillIDX, Level, kFromZero);
    STARHOLD_LEVELS1(ResearchPickSkill_DataTable, ResearchPickSkill_Upgrade, SkillLV, kAnyStart);
    // A pick skill is taken at level 1 and the tower starts at its first row: both count from 1.
    STARHOLD_LEVELS(PickSkill_DataTable, PickSkill_Lv, PickSkillIDX, SkillLv, kFromOne);
    // The NeedExp check further down takes the last row to be the top level. That holds when the
    // rows run in level order, which is what this line checks.
    STARHOLD_LEVELS1(PickSkill_DataTable, PickSkill_TowerLv, TowerLv, kFromOne);
    // With no fixed start a group may begin at 3, provided that 4 comes next. The equipment check
    // below separately looks for levels from 1.
    STARHOLD_LEVELS(Equipment_DataTable, Equipment_Lvup, RarityType, Lv, kAnyStart);
    STARHOLD_LEVELS(Equipment_DataTable, Equipment_Status, EquipmentType, Lv, kAnyStart);
    STARHOLD_LEVELS(Costume_DataTable, Costume_Lvup, RarityType, Lv, kAnyStart);
    STARHOLD_LEVELS(Costume_DataTable, Costume_Status, CostumeType, Lv, kAnyStart);
    // Waves that start at 1 and have no gaps make a chapter's row count equal to its highest wave.
    // The MaxWave check below compares the count and rests on this.
    STARHOLD_LEVELS(MainStage_DataTable, Chapter_Wave, ChapterIDX, Wave, kFromOne);
    STARHOLD_LEVELS(Dungeon_DataTable, Dungeon_Stage, DungeonGroupType, Stage, kFromOne);
    STARHOLD_LEVELS(Dungeon_DataTable, Dungeon_Wave, DungeonGroupType, Wave, kFromOne);
    STARHOLD_LEVELS(MiningBuilding_DataTable, Building_Lv, BuildingType, BuildingLv, kAnyStart);
    STARHOLD_LEVELS(MiningBuilding_DataTable, Building_Ability, BuildingType, BuildingLv, kAnyStart);
    STARHOLD_LEVELS(Draw_DataTable, Draw_Lv, DrawType, DrawLv, kAnyStart);
    STARHOLD_LEVELS(Mission_DataTable, Achievements, UserActionType, AchievementStep, kAnyStart);
    STARHOLD_LEVELS1(Pass_DataTable, MissionPass, MissionPassStepIDX, kAnyStart);
    STARHOLD_LEVELS1(Pass_DataTable, ChapterPass, Step, kAnyStart);
    STARHOLD_LEVELS(Attendance_DataTable, Attendance_Attribute, AttendanceType, AttendanceDay, kFromOne);
#undef STARHOLD_LEVELS
#undef STARHOLD_LEVELS1

    // Equipment: every item has its effects at every level up to its rarity's maximum, and every
    // weapon names the weapon kind the character takes when it is equipped.
    {
        const auto& eq = t.Equipment_DataTable;
        std::unordered_map<eRarityType, int32_t> maxLv;
        // A rarity not seen before starts as 0 in the map, so the highest Lv wins whatever the
        // order of the rows: 1, 2, 3 and 3, 1, 2 both give 3.
        for (const auto& up : eq.Equipment_Lvup) maxLv[up.RarityType] = std::max(maxLv[up.RarityType], up.Lv);
        std::unordered_map<eItemType, std::unordered_set<int32_t>> levels;
        // A set per item, since the question below is whether a level exists. Order and repeats
        // are the business of the level check above.
        for (const auto& st : eq.Equipment_Status) levels[st.EquipmentType].insert(st.Lv);
        std::unordered_set<eItemType> mapped;
        for (const auto& m : eq.Equipment_CostumeMapping) mapped.insert(m.EquipmentType);
        for (std::size_t i = 0; i < eq.Equipment_Attribute.size(); ++i) {
            const auto& row = eq.Equipment_Attribute[i];
            // A rarity without Equipment_Lvup rows has a top of 0, so the loop below does not run
            // for its items. Testing with count first avoids adding an empty entry for it.
            const int32_t top = maxLv.count(row.RarityType) ? maxLv[row.RarityType] : 0;
            for (int32_t lv = 1; lv <= top; ++lv) {
                // For an item without status rows the map makes an empty set here, so the item is
                // reported at level 1.
                if (levels[row.EquipmentType].count(lv)) continue;
                c.Report("Equipment_DataTable", "Equipment_Attribute", i, "EquipmentType",
                         engine::EnumName(row.EquipmentType) + " has no Equipment_Status row at level " +
                             std::to_string(lv));
                // One report per item is enough. With a top of 5 and rows for 1, 2 and 4, level 3
                // is named; an item with no rows would otherwise give five messages.
                break;
            }
            if (row.EquipmentGroupType == eEquipmentGroupType::EGT_Weapon && !mapped.count(row.EquipmentType))
                c.Report("Equipment_DataTable", "Equipment_Attribute", i, "EquipmentType",
                         engine::EnumName(row.EquipmentType) + " has no Equipment_CostumeMapping row");
        }
    }

    // A chapter's waves are 1 .. MaxWave.
    {
        std::unordered_map<int32_t, int32_t> waveCount;
        // Counts rows, not the highest wave number, so a repeated wave also upsets the comparison
        // with MaxWave.
        for (const auto& w : t.MainStage_DataTable.Chapter_Wave) ++waveCount[w.ChapterIDX];
        const auto& rows = t.MainStage_DataTable.Chapter_Attribute;
        for (std::size_t i = 0; i < rows.size(); ++i) {
            // A chapter without waves counts as 0 and agrees only with a MaxWave of 0. With 19
            // rows and a MaxWave of 20, the problem lands on the chapter's row, not on a wave.
            const int32_t n = waveCount.count(rows[i].ChapterIDX) ? waveCount[rows[i].ChapterIDX] : 0;
            if (n != rows[i].MaxWave)
                c.Report("MainStage_DataTable", "Chapter_Attribute", i, "MaxWave",
                         "chapter " + std::to_string(rows[i].ChapterIDX) + " has MaxWave " +
                             std::to_string(rows[i].MaxWave) + " but " + std::to_string(n) +
                             " Chapter_Wave rows");
        }
    }

    // Pattern rows: a rotation spawns SpawnCount monsters, so a row without any has no rotation to run.
    {
        const auto& rows = t.Pattern_DataTable.Pattern_Group;
        for (std::size_t i = 0; i < rows.size(); ++i)
            if (!(rows[i].SpawnCount > 0))
                c.Report("Pattern_DataTable", "Pattern_Group", i, "SpawnCount", "SpawnCount must be above 0");
    }

    // Monsters: a positive attack speed (its cool-down divides by it) and reductions that leave a hit
    // some weight.
    {
        const auto& rows = t.Monster_DataTable.Monster;
        for (std::size_t i = 0; i < rows.size(); ++i) {
            // The negated test reports 0 and negatives, and would report a NaN too, which a plain
            // "<= 0" lets through.
            if (!(rows[i].AT_ATKSpd > 0.0f))
                c.Report("Monster_DataTable", "Monster", i, "AT_ATKSpd", "attack speed must be above 0");
            // The two reductions are judged by their sum, so values that look harmless alone can
            // fail together: 0.4 and 0.3 make 0.7 and are reported, while 0.3 and 0.2 pass.
            if (!(rows[i].AT_DEF + rows[i].AT_DMGReduceRate < 0.6f))
                c.Report("Monster_DataTable", "Monster", i, "AT_DMGReduceRate",
                         "AT_DEF + AT_DMGReduceRate must stay below 0.6");
        }
        // Every chapter with waves can spawn a boss: wave, pattern group, monster group, monster.
        std::unordered_map<int32_t, eMonsterType> kinds;
        // Works backwards along the chain in four passes: the kind of each monster, the monster
        // groups holding a boss, the pattern groups using such a group, and the chapters with a
        // wave of such a pattern. The passes must keep this order, as each reads the set filled
        // before it. One boss in one wave is enough for a chapter.
        for (const auto& m : rows) kinds[m.MonsterIDX] = m.MonsterType;
        std::unordered_set<int32_t> bossGroups;
        for (const auto& g : t.Monster_DataTable.MonsterGroup) {
            auto it = kinds.find(g.MonsterIDX);
            // Looks for MT_Boss inside the enum name, so a longer name containing it counts as a
            // boss as well. A group row whose monster has no row is passed over here; the
            // reference check reports it.
            if (it != kinds.end() && engine::EnumName(it->second).find("MT_Boss") != std::string::npos)
                bossGroups.insert(g.MonsterGroupIDX);
        }
        std::unordered_set<int32_t> bossPatterns;
        for (const auto& p : t.Pattern_DataTable.Pattern_Group)
            if (bossGroups.count(p.MonsterGroupIDX)) bossPatterns.insert(p.PatternGroupIDX);
        // emplace keeps the first wave row of a chapter, so that is the line the problem points
        // at. The ordered map makes the reports come out by chapter number.
        std::map<int32_t, std::size_t> firstWave;
        std::unordered_set<int32_t> withBoss;
        const auto& waves = t.MainStage_DataTable.Chapter_Wave;
        for (std::size_t i = 0; i < waves.size(); ++i) {
            firstWave.emplace(waves[i].ChapterIDX, i);
            if (bossPatterns.count(waves[i].PatternGroupIDX)) withBoss.insert(waves[i].ChapterIDX);
        }
        // A wave of a chapter without its row is reported by the reference check.
        std::unordered_set<int32_t> chapters;
        for (const auto& ch : t.MainStage_DataTable.Chapter_Attribute) chapters.insert(ch.ChapterIDX);
        for (const auto& [chapter, line] : firstWave) {
            if (chapters.count(chapter) && !withBoss.count(chapter))
                c.Report("MainStage_DataTable", "Chapter_Wave", line, "PatternGroupIDX",
                         "chapter " + std::to_string(chapter) + " has no boss in its waves");
        }
    }

    // Weighted groups that queries draw from.
    c.Weights("Reward_DataTable", "RandomFixReward", t.Reward_DataTable.RandomFixReward, "Rate",
              STARHOLD_FIELD(RandomFixRewardIDX), STARHOLD_FIELD(Rate));
    // The group is a draw type at one level, so a positive weight at level 1 does not help level
    // 2. The message shows both parts through KeyText's pair form.
    c.Weights(
        "Draw_DataTable", "Draw_GroupRate", t.Draw_DataTable.Draw_GroupRate, "DrawGroupRate",
        [](const auto& r) { return std::make_pair(r.DrawType, r.DrawLv); }, STARHOLD_FIELD(DrawGroupRate));
    // Rows are grouped by CompositePoint, so the weights of one point value must give a positive
    // total by themselves.
    c.Weights("Robot_DataTable", "Robot_Merge", t.Robot_DataTable.Robot_Merge, "DrawGroupRate",
              STARHOLD_FIELD(CompositePoint), STARHOLD_FIELD(DrawGroupRate));
    // The whole sheet is one draw here. If it were empty no group would form, and the weight check
    // would report nothing.
    c.Weights("DropSkill_DataTable", "DropSkill_Attribute", t.DropSkill_DataTable.DropSkill_Attribute,
              "DropRate", one, STARHOLD_FIELD(DropRate));
    {
        // Every draw level has rarity groups to draw from.
        std::set<std::pair<eDrawType, int32_t>> groups;
        // The weight check above goes through the levels that have rows, so it cannot notice a
        // level with none. This set is compared with Draw_Lv to find those.
        for (const auto& g : t.Draw_DataTable.Draw_GroupRate) groups.emplace(g.DrawType, g.DrawLv);
        const auto& rows = t.Draw_DataTable.Draw_Lv;
        for (std::size_t i = 0; i < rows.size(); ++i)
            if (!groups.count({rows[i].DrawType, rows[i].DrawLv}))
                c.Report("Draw_DataTable", "Draw_Lv", i, "DrawLv",
                         engine::EnumName(rows[i].DrawType) + " level " + std::to_string(rows[i].DrawLv) +
                             " has no Draw_GroupRate rows");
        // Costumes are rebuilt at every load and drawn costumes are not credited, so a costume draw
        // would take its price for nothing.
        const auto& buys = t.Draw_DataTable.Draw_Buy;
        // Bought draws and ad draws are kept in two sheets, so the same refusal of DT_Costume is
        // made for both, once here and once for Draw_Ads below.
        for (std::size_t i = 0; i < buys.size(); ++i)
            if (buys[i].DrawType == eDrawType::DT_Costume)
                c.Report("Draw_DataTable", "Draw_Buy", i, "DrawType", "a costume draw credits nothing");
        const auto& ads = t.Draw_DataTable.Draw_Ads;
        for (std::size_t i = 0; i < ads.size(); ++i)
            if (ads[i].DrawType == eDrawType::DT_Costume)
                c.Report("Draw_DataTable", "Draw_Ads", i, "DrawType", "a costume draw credits nothing");
    }

    // Keys that a lookup takes the first row of: every sheet keyed by its first column.
    CheckFirstColumnKeys(t, c);

    // Pick skills and the tower's levels.
    {
        // NeedExp <= 0 marks the top level; one before the last row would cut the levels after it off.
        const auto& levels = t.PickSkill_DataTable.PickSkill_TowerLv;
        // Written as i + 1 < size because size() - 1 would wrap to a huge number on an empty
        // sheet. The last row is left out, since that is where a NeedExp of 0 or below belongs.
        for (std::size_t i = 0; i + 1 < levels.size(); ++i)
            if (levels[i].NeedExp <= 0)
                c.Report("PickSkill_DataTable", "PickSkill_TowerLv", i, "NeedExp",
                         "level " + std::to_string(levels[i].TowerLv) + " has NeedExp " +
                             std::to_string(levels[i].NeedExp) + " but is not the last row");

        // A recipe can only complete at levels its skills have (checked once its skills resolve).
        std::set<std::pair<int32_t, int32_t>> skillLevels;
        // Skill and level are stored as a pair, so a recipe that asks for skill 2001 at level 5 is
        // answered by one lookup of {2001, 5}.
        for (const auto& r : t.PickSkill_DataTable.PickSkill_Lv)
            skillLevels.emplace(r.PickSkillIDX, r.SkillLv);
        const auto& recipes = t.PickSkill_DataTable.PickSkill_Combine;
        // Called for the two ingredients of a recipe. The column is passed in so that the message
        // tells whether the main or the sub level is the wrong one.
        auto level = [&](std::size_t i, std::string_view column, int32_t skill, int32_t lv) {
            if (!skillLevels.count({skill, lv}))
                c.Report("PickSkill_DataTable", "PickSkill_Combine", i, column,
                         "pick skill " + std::to_string(skill) + " has no PickSkill_Lv row of level " +
                             std::to_string(lv));
        };
        for (std::size_t i = 0; i < recipes.size(); ++i) {
            // An unresolved skill has been reported by the reference checks. Looking for its
            // levels too would give a second message for the same mistake.
            if (!pickSkills.count(recipes[i].MainPickSkill_IDX) ||
                !pickSkills.count(recipes[i].SubPickSkill_IDX) ||
                !pickSkills.count(recipes[i].CombinePickSkill_IDX))
                continue;
            level(i, "MainPickSkill_Lv", recipes[i].MainPickSkill_IDX, recipes[i].MainPickSkill_Lv);
            level(i, "SubPickSkill_Lv", recipes[i].SubPickSkill_IDX, recipes[i].SubPickSkill_Lv);
        }

        // The cards and slots show five levels for an offered skill, two for 2030 and one for a combine
        // result: other level counts would show stars that cannot be reached, or hide levels that can.
        // Skills in no group and the dungeons' buffs are exempt; one without level rows is never raised.
        // The top level stands for the count (levels from 1 without gaps are checked above).
        {
            constexpr int32_t kTwoLevelSkill = 2030;
            std::map<int32_t, int32_t> levelCount;
            // A skill not seen before starts at 0, so the highest SkillLv remains: rows 1 to 5
            // give 5.
            for (const auto& r : t.PickSkill_DataTable.PickSkill_Lv)
                levelCount[r.PickSkillIDX] = std::max(levelCount[r.PickSkillIDX], r.SkillLv);
            std::set<int32_t> results, grouped;
            for (const auto& r : t.PickSkill_DataTable.PickSkill_Combine)
                results.insert(r.CombinePickSkill_IDX);
            for (const auto& r : t.PickSkill_DataTable.PickSkill_Group) grouped.insert(r.PickSkillIDX);
            std::set<int32_t> seen;
            const auto& attrs = t.PickSkill_DataTable.PickSkill_Attribute;
            for (std::size_t i = 0; i < attrs.size(); ++i) {
                const int32_t idx = attrs[i].PickSkillIDX;
                // The insert runs first, so a PickSkillIDX that is repeated in the sheet is judged
                // once. 9999 and 9998 are the dungeon buffs listed further down.
                if (!seen.insert(idx).second || idx == 9999 || idx == 9998) continue;
                const int32_t count = levelCount.count(idx) ? levelCount[idx] : 0;
                if (count == 0) continue;
                int32_t shown = 0;
                // Combine results are tested before group membership, so a skill that is both is
                // held to one level, not five.
                if (results.count(idx))
                    shown = 1;
                else if (grouped.count(idx))
                    shown = idx == kTwoLevelSkill ? 2 : 5;
                else
                    continue;
                // A grouped skill with levels 1 to 4 is reported as having 4 while its cards show
                // 5. For 2030 the same test wants exactly 2, so a third level is reported as well
                // as a missing second.
                if (count != shown)
                    c.Report("PickSkill_DataTable", "PickSkill_Attribute", i, "PickSkillIDX",
                             "pick skill " + std::to_string(idx) + " has " + std::to_string(count) +
                                 " levels; its cards show " + std::to_string(shown));
            }
        }

        // The dungeons' forced buffs are raised by the battle itself and must never be offered.
        constexpr int32_t kDungeonBuffs[] = {9999, 9998};
        // The level count check above exempts the same two numbers by hand, so a new dungeon buff
        // has to be added in both places.
        const auto& members = t.PickSkill_DataTable.PickSkill_Group;
        for (std::size_t i = 0; i < members.size(); ++i)
            for (int32_t buff : kDungeonBuffs)
                if (members[i].PickSkillIDX == buff)
                    c.Report("PickSkill_DataTable", "PickSkill_Group", i, "PickSkillIDX",
                             "dungeon buff " + std::to_string(buff) + " must be in no group");
    }

    // The load re-points the first daily of each action to the new group's row: two rows of one action in
    // a group would leave one of them never counted.
    {
        const auto& rows = t.Mission_DataTable.DailyQuest;
        // The pair decides, not the action alone: one action under chapters 1 and 2 passes, while
        // the same action twice under chapter 1 is reported at the second row.
        std::set<std::pair<int32_t, eUserActionType>> seen;
        for (std::size_t i = 0; i < rows.size(); ++i)
            if (!seen.emplace(rows[i].MainChapter, rows[i].UserActionType).second)
                c.Report("Mission_DataTable", "DailyQuest", i, "UserActionType",
                         engine::EnumName(rows[i].UserActionType) + " twice in the group of chapter " +
                             std::to_string(rows[i].MainChapter));
    }

    // Tutorial steps are positions from 0; a negative step number would belong to no step set.
    {
        // Negative steps get their report here, because the start and end check below passes over
        // such rows.
        const auto& rows = t.Tutorial_DataTable.TutorialStepList;
        for (std::size_t i = 0; i < rows.size(); ++i)
            if (rows[i].StepIdx < 0)
                c.Report("Tutorial_DataTable", "TutorialStepList", i, "StepIdx",
                         "negative step number " + std::to_string(rows[i].StepIdx));
    }

    // Each tutorial starts at step 0 and its last step holds the end row that records it; without one
    // the board would hold the screen lock after its last step. A step number with no rows between
    // them is an empty step the table's lookups make on purpose (a tap moves past it).
    {
        const auto& rows = t.Tutorial_DataTable.TutorialStepList;
        // What has been seen of one tutorial so far. last begins at -1 so that step 0 already
        // counts as a new highest step, and lastEnds speaks of the step held in last.
        struct Steps {
            std::size_t firstRow = 0;
            std::size_t lastStepRow = 0;
            int32_t first = 0;
            int32_t last = -1;
            bool lastEnds = false;
        };
        std::map<eTutorialType, Steps> types;
        for (std::size_t i = 0; i < rows.size(); ++i) {
            const int32_t step = rows[i].StepIdx;
            if (step < 0) continue;
            auto [it, added] = types.try_emplace(rows[i].TutorialType);
            Steps& s = it->second;
            // first begins as 0 in the struct, so it must be overwritten from the first row met.
            // Without this the minimum below would stay 0, and a tutorial starting at step 2 would
            // go unreported.
            if (added) {
                s.firstRow = i;
                s.first = step;
            }
            // The minimum is taken over the rows, so they need not be in step order: 1, 0, 2
            // starts at 0.
            s.first = std::min(s.first, step);
            // A higher step clears the end mark, so an end row in an earlier step does not count.
            // With an end row in step 1 and none in step 2, the tutorial is reported at the first
            // row of step 2.
            if (step > s.last) {
                s.last = step;
                s.lastStepRow = i;
                s.lastEnds = false;
            }
            // Comes after the reset above, so that the row which opens a new last step can itself
            // be its end row. Further rows of that step may also supply the end, in whatever order
            // they stand.
            if (step == s.last && rows[i].TutorialActionType == eTutorialActionType::TAT_TutorialEnd)
                s.lastEnds = true;
        }
        for (const auto& [type, s] : types) {
            if (s.first != 0)
                c.Report(
                    "Tutorial_DataTable", "TutorialStepList", s.firstRow, "StepIdx",
                    engine::EnumName(type) + " starts at step " + std::to_string(s.first) + ", expected 0");
            if (!s.lastEnds)
                c.Report("Tutorial_DataTable", "TutorialStepList", s.lastStepRow, "TutorialActionType",
                         engine::EnumName(type) + ": its last step " + std::to_string(s.last) +
                             " holds no TAT_TutorialEnd row");
        }
    }

    // The package grant looks an IapIdx up in the diamond, package and pass sheets in turn and hands on
    // one shop index (diamond GoodsIdx, else IapIdx) that listeners compare with GoodsIdx, ProductID or
    // IapIdx: the keys must not meet across the sheets.
    {
        const auto& dia = t.Shop_DataTable.Dia_Shop;
        const auto& packages = t.Shop_DataTable.NormalCashPackage_Shop;
        const auto& passes = t.Shop_DataTable.Pass_Shop;
        std::map<int32_t, std::string> owner;
        // The sheets claim their numbers in the order the grant searches them, so the message
        // names the sheet that the lookup reaches first. A number repeated inside one sheet is
        // caught too, because the map does not tell the sheets apart.
        auto claim = [&](std::string_view sheet, std::size_t i, int32_t iapIdx) {
            auto [it, added] = owner.emplace(iapIdx, std::string(sheet));
            if (!added)
                c.Report("Shop_DataTable", sheet, i, "IapIdx",
                         std::to_string(iapIdx) + " is already the IapIdx of a " + it->second + " row");
        };
        for (std::size_t i = 0; i < dia.size(); ++i) claim("Dia_Shop", i, dia[i].IapIdx);
        for (std::size_t i = 0; i < packages.size(); ++i)
            claim("NormalCashPackage_Shop", i, packages[i].IapIdx);
        for (std::size_t i = 0; i < passes.size(); ++i) claim("Pass_Shop", i, passes[i].IapIdx);
        // Listeners may compare the one index with either column, so a package has to carry the
        // same number in both.
        for (std::size_t i = 0; i < packages.size(); ++i)
            if (packages[i].ProductID != packages[i].IapIdx)
                c.Report("Shop_DataTable", "NormalCashPackage_Shop", i, "ProductID",
                         std::to_string(packages[i].ProductID) + " differs from its IapIdx " +
                             std::to_string(packages[i].IapIdx));
        // A diamond row hands on its GoodsIdx, which the claims above did not look at, so it is
        // compared separately. A GoodsIdx of 12 is reported when a package or pass has IapIdx 12,
        // while two diamond rows are not compared here.
        std::set<int32_t> packageKeys;
        for (const auto& r : packages) packageKeys.insert(r.IapIdx);
        for (const auto& r : passes) packageKeys.insert(r.IapIdx);
        for (std::size_t i = 0; i < dia.size(); ++i)
            if (packageKeys.count(dia[i].GoodsIdx))
                c.Report("Shop_DataTable", "Dia_Shop", i, "GoodsIdx",
                         std::to_string(dia[i].GoodsIdx) + " equals a package or pass IapIdx");
        // Packages are credited without a reward popup; a time box needs one to be placed.
        const auto& fix = t.Reward_DataTable.FixReward;
        // Goes through the reward rows for each package instead of stopping at the first match,
        // since several FixReward rows can share one FixRewardIDX and the box may sit in a later
        // one. A reward with two boxes gives two problems.
        for (std::size_t i = 0; i < packages.size(); ++i)
            for (const auto& r : fix) {
                if (r.FixRewardIDX != packages[i].RewardIdx) continue;
                // The null test covers items without a row, which the item check above has
                // reported already.
                const cItem_Attribute* item = GetItemAttribute(t.Item_DataTable, r.ItemType);
                if (item && item->ItemUseType == eItemUseType::IUT_Timebox)
                    c.Report("Shop_DataTable", "NormalCashPackage_Shop", i, "RewardIdx",
                             "reward " + std::to_string(r.FixRewardIDX) + " holds the time box " +
                                 engine::EnumName(r.ItemType));
            }
        // The stamina shop shows the first row of each role; a second one is never read.
        const auto& stamina = t.Shop_DataTable.Stamina_Shop;
        std::set<int> roles;
        for (std::size_t i = 0; i < stamina.size(); ++i) {
            // Sorts a row into one of three roles. The ad test comes first, so an ad row with a
            // daily limit counts as an ad; a row that is neither falls into role 2, the regular
            // one.
            const int role = stamina[i].AdsType == eAdsType::ADT_StaminaShop       ? 0
                             : stamina[i].BuyLimitType == eBuyLimitType::BLT_Daily ? 1
                                                                                   : 2;
            // One row per role passes, so a sheet of four rows gives at least one problem. It is
            // placed on the later row, the one that is not shown.
            if (!roles.insert(role).second)
                c.Report("Shop_DataTable", "Stamina_Shop", i, "AdsType",
                         std::string(role == 0   ? "an ad"
                                     : role == 1 ? "a daily"
                                                 : "a regular") +
                             " row already exists; only the first is shown");
        }
    }
    return problems;
}

// Looks up the three store ids of each product in the set of priced ids. The columns are tested
// one by one, so a single row can give up to three problems.
std::vector<std::string> CheckProductPrices(const TableManager& t, const std::set<std::string>& priced) {
    std::vector<std::string> problems;
    Checker c(problems);
    const auto& rows = t.IAPList_DataTable.IapList;
    for (std::size_t i = 0; i < rows.size(); ++i) {
        // The pairs point to the strings inside the row instead of copying them; the row stays in
        // place while they are used.
        const std::pair<std::string_view, const std::string*> ids[] = {
            {"Google", &rows[i].Google}, {"One", &rows[i].One}, {"IOS", &rows[i].IOS}};
        for (const auto& [column, id] : ids)
            if (!priced.count(*id))
                c.Report("IAPList_DataTable", "IapList", i, column,
                         "\"" + *id + "\" has no price in products.tsv");
    }
    return problems;
}

TableCheckResult RunTableCheck(const std::string& directory) {
    TableCheckResult result;
    TableManager::LoadResult loaded = TableManager::Load(directory);
    // Without loaded tables there is nothing to check, so the loader's message is the one line
    // returned, with exit code 1.
    if (!loaded.ok()) {
        result.exitCode = 1;
        result.lines.push_back(loaded.error);
        return result;
    }
    // The rows are checked as they were loaded, before OnOptimize is called below. The assignment
    // replaces the list, so it has to come before the steps that append to it.
    result.lines = CheckTables(*loaded.tables);
    {
        // The price list ships beside the tables; a fixture folder without one is not checked.
        const std::filesystem::path prices =
            std::filesystem::path(directory).parent_path() / "store" / "products.tsv";
        // For data/tables the file looked for is data/store/products.tsv. Binary mode leaves line
        // ends untouched on each platform, which is why a carriage return is cut off by hand
        // below.
        std::ifstream in(prices, std::ios::binary);
        if (in) {
            std::set<std::string> priced;
            std::string line;
            // The loop's own step clears header after the first line, so exactly that line is left
            // out, whatever it holds.
            for (bool header = true; std::getline(in, line); header = false) {
                if (!line.empty() && line.back() == '\r') line.pop_back();
                const std::size_t tab = line.find('\t');
                // The id is the text before the first tab: "gem_1", a tab and "0.99" add gem_1.
                // Lines with no tab, or with one at the very start, add nothing, so an empty id
                // cannot count as priced.
                if (!header && tab != std::string::npos && tab > 0) priced.insert(line.substr(0, tab));
            }
            for (std::string& p : CheckProductPrices(*loaded.tables, priced))
                result.lines.push_back(std::move(p));
        }
    }
    // Preparation is tried even when problems were found above, so one run shows both kinds. A
    // TablePrepareError becomes one more line; an exception of another type would pass on to the
    // caller.
    try {
        loaded.tables->OnOptimize();
    } catch (const DLL_Datatables::TablePrepareError& e) {
        result.lines.push_back("preparation: " + std::string(e.what()));
    }
    // Has to be tested before the summary is added, because that goes into the same list and would
    // make a clean run look like a failed one.
    if (!result.lines.empty()) {
        result.exitCode = 1;
        return result;
    }
    result.lines.push_back("tablecheck: " + directory + ": " + std::to_string(ContainerCount()) +
                           " containers, " + std::to_string(Sheets().size()) + " sheets, " +
                           std::to_string(loaded.tables->TotalRowCount()) + " rows, no problems");
    return result;
}

}  // namespace starhold::tables
