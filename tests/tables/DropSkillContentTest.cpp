// The shipped drop skills and the revival skill keep what the battle relies on: the tutorial's drop,
// rates in range, passive skills with rows that a use can apply and end, texts for names and talk lines.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <set>
#include <string>

#include "data/tables/TableManager.h"
#include "testkit/tables/TableTestUtil.h"

using namespace DLL_Datatables;

namespace {

// Loads the asset anew for each caller and hands over ownership. Row pointers taken from it, such
// as the result of Skill, are valid only while the returned manager lives.
std::unique_ptr<TableManager> Shipped() {
    auto loaded = TableManager::Load(tabletest::kShippedAsset);
    EXPECT_TRUE(loaded.ok()) << loaded.error;
    return std::move(loaded.tables);
}

// Reads the keys straight from the sheet's file and not through the text lookup, so a key counts
// as present even if its text is empty. A key that is not a number makes stoi throw, which fails
// the calling test.
std::set<int32_t> TextKeys(const std::string& sheet) {
    std::set<int32_t> keys;
    const auto lines = tabletest::SplitLines(
        tabletest::ReadText(STARHOLD_SOURCE_DIR "/assets/localization/" + sheet + ".tsv"));
    // Index 0 is the header line and holds no key.
    for (std::size_t i = 1; i < lines.size(); ++i) keys.insert(std::stoi(tabletest::SplitCells(lines[i])[0]));
    return keys;
}

// Returns the first row with this index, or null if there is none, so callers assert the result
// before reading it.
const cSkill_Attribute* Skill(const TableManager& t, int32_t idx) {
    for (const auto& s : t.Skill_DataTable.Skill_Attribute)
        if (s.SkillIDX == idx) return &s;
    return nullptr;
}

// Counts the rows because several may share one PassiveIDX.
int PassiveRows(const TableManager& t, int32_t passiveIdx) {
    return static_cast<int>(
        std::count_if(t.Skill_DataTable.Skill_Passive.begin(), t.Skill_DataTable.Skill_Passive.end(),
                      [&](const cSkill_Passive& p) { return p.PassiveIDX == passiveIdx; }));
}

TEST(DropSkillContent, SixPassiveDropsAndTheSpecialHealWithTheTutorialsOneAndTheirTexts) {
    const auto t = Shipped();
    const auto& drops = t->DropSkill_DataTable.DropSkill_Attribute;
    ASSERT_EQ(drops.size(), 7u);
    const auto names = TextKeys("ui_name");
    const auto lines = TextKeys("ui_lobby");
    for (std::size_t i = 0; i < drops.size(); ++i) {
        const cDropSkill_Attribute& d = drops[i];
        SCOPED_TRACE(d.SkillIDX);
        // Sheet order matters: the seven rows must run from 100001 to 100007 without a gap or a
        // swap.
        EXPECT_EQ(d.SkillIDX, 100001 + static_cast<int32_t>(i));
        EXPECT_GE(d.DropRate, 10);
        EXPECT_LE(d.DropRate, 30);
        // The name key follows from the skill index, for example 100003 gives 30003.
        EXPECT_EQ(d.NameKey, 30000 + d.SkillIDX - 100000);
        EXPECT_TRUE(names.count(d.NameKey));
        EXPECT_GE(d.SkillLine, 620);
        EXPECT_TRUE(lines.count(d.SkillLine));
        const cSkill_Attribute* s = Skill(*t, d.SkillIDX);
        ASSERT_NE(s, nullptr);
        EXPECT_GT(s->CoolTimeSec, 0.0f);
        EXPECT_EQ(s->EffectIDX, d.SkillIDX);
        if (d.SkillIDX == 100007) {
            // The special drop: a heal on the character, a fifth of the hit points.
            const cSkill_Special* sp = nullptr;
            // The special skill is found through the index held in the skill row, not through the
            // drop's own index.
            for (const auto& r : t->Skill_DataTable.Skill_Special)
                if (r.SpecialSkillIDX == s->SpecialSkillIDX) sp = &r;
            ASSERT_NE(sp, nullptr);
            EXPECT_EQ(sp->SpecialSkillType, eSpecialSkillType::SST_Heal);
            EXPECT_EQ(sp->SkillTargetType, eSkillTargetType::STT_Self);
            EXPECT_GT(sp->Value1, 0.0f);
            EXPECT_EQ(s->SkillType, eSkillType::ST_Active);
            // The checks below would fail for this drop, since they demand no special skill and a
            // passive under the drop's own index.
            continue;
        }
        // The passive ones: no special, rows under their own index, a duration and a cool-down.
        EXPECT_EQ(s->SpecialSkillIDX, 0);
        EXPECT_NE(s->SkillType, eSkillType::ST_Hit);
        EXPECT_EQ(s->PassiveIDX, d.SkillIDX);
        EXPECT_GT(PassiveRows(*t, s->PassiveIDX), 0);
        EXPECT_GT(s->Duration, 0.0f);
        EXPECT_GT(s->CoolTimeSec, 0.0f);
        EXPECT_EQ(s->EffectIDX, d.SkillIDX);
    }
    // No drop row refers to these two keys, so the loop above would not notice if they were gone.
    EXPECT_TRUE(lines.count(33)) << "the notice of a use without a target";
    EXPECT_TRUE(lines.count(58)) << "the notice of a heal that is not needed";
}

TEST(DropSkillContent, TheRevivalSkillIsThreeSecondsOfInvincibility) {
    const auto t = Shipped();
    const cSkill_Attribute* s = Skill(*t, 999);
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(s->PassiveIDX, 999);
    // An exact comparison works here because 3.0 has an exact float representation.
    EXPECT_EQ(s->Duration, 3.0f);
    EXPECT_EQ(s->EffectIDX, 999);
    // Exactly one row is required first, so the checks in the loop below are sure to run, and run
    // once.
    ASSERT_EQ(PassiveRows(*t, 999), 1);
    for (const auto& p : t->Skill_DataTable.Skill_Passive) {
        if (p.PassiveIDX != 999) continue;
        EXPECT_EQ(p.EffectType, eEffectType::ET_Invincibility);
        EXPECT_EQ(p.Value, 1.0f);
    }
    const auto& effects = t->Skill_DataTable.Skill_Effect;
    // The effect index checked above must also lead to a row in the effect sheet.
    EXPECT_TRUE(std::any_of(effects.begin(), effects.end(),
                            [](const cSkill_Effect& e) { return e.EffectIDX == 999; }));
}

}  // namespace
