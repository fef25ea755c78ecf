// The daily dungeons: their attribute rows, ten stages each, their waves and the waves' pattern rows
// (appended to the chapters' pattern sheet).
#include <cmath>

#include "ContentGen.h"
#include "data/tables/TableManager.h"

namespace contentgen {
namespace {

using namespace DLL_Datatables;

constexpr int kStages = 10;
// Each stage's monsters are this much tougher than the last one's.
constexpr double kStageStep = 1.25;
// Added to the dungeon type's number, giving one text key that serves as both name and
// explanation.
constexpr int32_t kNameKeyBase = 6100;
// Reward keys: 11000+100d+s first clear, 12000+100d+s clear (d 1 gold, 2 diamond).
constexpr int32_t kFirstClearBase = 11000;
constexpr int32_t kClearBase = 12000;
constexpr int kGoldWaves = 5;
constexpr int kDiaWaves = 2;

// One entry per dungeon, expanded by AppendDungeonRows into an attribute row and kStages stage
// rows. The waves don't come from here: each dungeon has its own loop further down, so a new entry
// also needs wave code.
struct Dungeon {
    eDungeonGroupType type;
    eItemType key;
    eAdsType keyAd;
    // Suffix for the icon, banner and popup image names, e.g. Icon_GoldDungeon.
    const char* name;
    int32_t clearTimeSec;
    int32_t openChapter;
    eTutorialType tutorial;
    const char* scene;
};

constexpr Dungeon kDungeons[] = {
    {eDungeonGroupType::DGT_Gold, eItemType::IT_GoldKey, eAdsType::ADT_GoldKey, "GoldDungeon", 90, 2,
     eTutorialType::TT_Dungeon_Gold, "Dungeon_Gold"},
    {eDungeonGroupType::DGT_Dia, eItemType::IT_DiaKey, eAdsType::ADT_DiaKey, "DiaDungeon", 60, 4,
     eTutorialType::TT_Dungeon_Dia, "Dungeon_Dia"},
};

// Group must equal the PatternGroupIDX of the wave that owns the row. Five of the arguments are
// plain integers, so a swapped pair still compiles.
cPattern_Group Row(int32_t group, int32_t order, float time, int32_t points, int32_t monsters, int32_t count,
                   int32_t rotations, float delay) {
    cPattern_Group p;
    p.PatternGroupIDX = group;
    p.Order = order;
    p.Time = time;
    p.SpawnPointGroupIDX = points;
    p.MonsterGroupIDX = monsters;
    p.SpawnCount = count;
    p.RotationCount = rotations;
    p.RotationDelayTimeSec = delay;
    return p;
}

float Round6(double v) {
    return static_cast<float>(std::round(v * 1e6) / 1e6);
}

}  // namespace

// Clears its own three sheets but only appends to Pattern_Group. FillChapterRows empties that
// sheet, fills it and calls this last; run earlier, the dungeon patterns would be wiped, and run
// twice without that clear, they would be doubled.
std::vector<std::string_view> AppendDungeonRows(TableManager& tables) {
    auto& d = tables.Dungeon_DataTable;
    auto& pattern = tables.Pattern_DataTable.Pattern_Group;
    d.Dungeon_Attribute.clear();
    d.Dungeon_Stage.clear();
    d.Dungeon_Wave.clear();

    for (const Dungeon& g : kDungeons) {
        const int32_t di = static_cast<int32_t>(g.type);
        cDungeon_Attribute a;
        a.DungeonGroupType = g.type;
        a.SecondFinance = g.key;
        a.TicketChargeAdsType = g.keyAd;
        a.SimbolIcon = std::string("Icon_") + g.name;
        a.BannerImage = std::string("Banner_") + g.name;
        a.PopupImage = std::string("Popup_") + g.name;
        a.NameKey = kNameKeyBase + di;
        a.ExplainKey = kNameKeyBase + di;
        a.ClearTimeSec = g.clearTimeSec;
        a.MaxClearChapter = g.openChapter;
        a.CheckTutorialType = g.tutorial;
        a.SceneName = g.scene;
        // The full pick-skill group, as in the later chapters.
        a.PickSkillGroupIDX = 1;
        d.Dungeon_Attribute.push_back(a);

        for (int s = 1; s <= kStages; ++s) {
            cDungeon_Stage st;
            st.DungeonGroupType = g.type;
            st.Stage = s;
            // Stage 1 has power 0 and so rate 1; stage 3 gives 1.5625 and stage 10 about 7.450581.
            st.ATKRate = st.HPRate = Round6(std::pow(kStageStep, s - 1));
            st.FirstClearRewardIDX = kFirstClearBase + 100 * di + s;
            st.ClearReward = kClearBase + 100 * di + s;
            d.Dungeon_Stage.push_back(st);
        }
    }

    // Gold: five waves ahead and to the sides, the boss with the last; 8 + 2w monsters a wave.
    for (int w = 1; w <= kGoldWaves; ++w) {
        cDungeon_Wave row;
        row.DungeonGroupType = eDungeonGroupType::DGT_Gold;
        row.Wave = w;
        row.BGMoveSpd = 0.0f;
        row.WaveType = w == kGoldWaves ? eWaveType::WT_Boss : eWaveType::WT_Normal;
        // Gold takes 48101 to 48105 and diamond 48201 and 48202, clear of the chapters' groups,
        // which end at 40515 in the same sheet.
        row.PatternGroupIDX = 48100 + w;
        d.Dungeon_Wave.push_back(row);
        const int32_t group = row.PatternGroupIDX;
        // The w % 3 term turns the spawn side: wave 1 uses group 602 (point 1) here and 605
        // (points 0 and 2) in the next row, so together they cover all three points.
        pattern.push_back(Row(group, 1, 2.0f, 601 + (w % 3), 58101, 2 + w / 2, 2, 2.0f));
        pattern.push_back(Row(group, 2, 3.0f, 604 + (w % 3), w < 3 ? 58101 : 58102, 2, 2, 2.0f));
        // Stronger groups phase in by wave: the second row changes at wave 3, this one at wave 4.
        pattern.push_back(Row(group, 3, 3.0f, 607, w < 4 ? 58102 : 58103, 1 + w / 2, 2, 3.0f));
        if (w == kGoldWaves) pattern.push_back(Row(group, 4, 3.0f, 601, 58109, 1, 1, 0.0f));
    }
    // Diamond: the robot alone in its own wave, then its guards; the scene has one spawn group.
    for (int w = 1; w <= kDiaWaves; ++w) {
        cDungeon_Wave row;
        row.DungeonGroupType = eDungeonGroupType::DGT_Dia;
        row.Wave = w;
        row.BGMoveSpd = 6.0f + 2.0f * static_cast<float>(w - 1);
        row.WaveType = eWaveType::WT_Normal;
        row.PatternGroupIDX = 48200 + w;
        d.Dungeon_Wave.push_back(row);
        if (w == 1)
            pattern.push_back(Row(row.PatternGroupIDX, 1, 0.5f, 601, 58201, 1, 1, 0.0f));
        else
            pattern.push_back(Row(row.PatternGroupIDX, 1, 1.0f, 601, 58202, 3, 2, 2.0f));
    }
    // Pattern_Group is left out because FillChapterRows already lists it and adds these names to
    // its own.
    return {"Dungeon_Attribute", "Dungeon_Stage", "Dungeon_Wave"};
}

}  // namespace contentgen
