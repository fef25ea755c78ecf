// The chapter family: chapters 0 to 5 with their waves, the monsters their planets show, the waves'
// pattern rows and the spawn-point groups those rows draw from.
#include <algorithm>
#include <string>

#include "ContentGen.h"
#include "data/tables/TableManager.h"

namespace contentgen {
namespace {

using namespace DLL_Datatables;

constexpr int kChapters = 6;
constexpr int32_t kMaxWave[kChapters] = {5, 10, 10, 12, 12, 15};
// 1 is the full pick-skill group, 2 the starter group of the first chapters.
constexpr int32_t kPickGroup[kChapters] = {1, 2, 2, 1, 1, 1};
constexpr const char* kScene[kChapters] = {"Stage00_Tutorial", "Stage01", "Stage02",
                                           "Stage03",          "Stage04", "Stage05_Forward"};
constexpr int32_t kInitCoin = 20;
constexpr int32_t kNameKeyBase = 6000;
constexpr int kRowsPerWave = 3;
// The chapter's special kind comes in a small row of its own every this many waves.
constexpr int kSpecialEvery = 3;
// Reward keys of a chapter (the tutorial chapter pays none): first clear, clear box, fail box, and the
// wave draws of normal and boss waves.
constexpr int32_t kFirstClearBase = 10000;
constexpr int32_t kClearBoxBase = 20000;
constexpr int32_t kFailBoxBase = 20100;
constexpr int32_t kWaveRewardBase = 20200;
constexpr int32_t kBossWaveRewardBase = 20300;

// Spawn-point groups: the scene group numbers each may draw. The tutorial's scene has group 0 only.
struct PointGroup {
    int32_t idx;
    std::initializer_list<int32_t> points;
};
const PointGroup kPointGroups[] = {{601, {0}},    {602, {1}},    {603, {2}},       {604, {0, 1}},
                                   {605, {0, 2}}, {606, {1, 2}}, {607, {0, 1, 2}}, {608, {0}}};

int32_t PointGroupFor(int c, int w, int k) {
    if (c == 0) return k % 2 ? 608 : 601;
    return 601 + (w + k) % 7;
}

}  // namespace

std::vector<std::string_view> FillChapterRows(TableManager& tables) {
    auto& stage = tables.MainStage_DataTable;
    auto& pattern = tables.Pattern_DataTable;
    stage.Chapter_Attribute.clear();
    stage.Chapter_Wave.clear();
    stage.Chapter_MonsterDisplay.clear();
    pattern.Pattern_Group.clear();
    pattern.SpawnPoint_Group.clear();

    for (const PointGroup& g : kPointGroups)
        for (int32_t p : g.points) {
            cSpawnPoint_Group row;
            row.SpawnPointGroupIDX = g.idx;
            row.SpawnPointIDX = p;
            pattern.SpawnPoint_Group.push_back(row);
        }

    for (int c = 0; c < kChapters; ++c) {
        cChapter_Attribute a;
        a.ChapterIDX = c;
        a.MaxWave = kMaxWave[c];
        a.SceneName = kScene[c];
        a.PrefabName = "Planet_" + std::to_string(c);
        a.NameKey = kNameKeyBase + c;
        a.ExplainKey = kNameKeyBase + c;
        a.InitCoin = kInitCoin;
        a.MonsterDisplayGroup = 700 + c;
        a.PickSkillGroupIDX = kPickGroup[c];
        if (c > 0) {
            a.FirstClearRewardIDX = kFirstClearBase + c;
            a.ClearReward = kClearBoxBase + c;
            a.ClearFailReward = kFailBoxBase + c;
        }
        stage.Chapter_Attribute.push_back(a);

        // The planet shows the chapter's first three kinds and its boss.
        for (int32_t idx : {1000 + 100 * c + 1, 1000 + 100 * c + 2, 1000 + 100 * c + 3, 1900 + 10 * c + 1}) {
            cChapter_MonsterDisplay d;
            d.MonsterDisplayGroup = 700 + c;
            d.MonsterIDX = idx;
            d.AniType = "Idle";
            stage.Chapter_MonsterDisplay.push_back(d);
        }

        const int32_t groupBase = 50000 + 100 * c;
        for (int w = 1; w <= kMaxWave[c]; ++w) {
            const bool boss = w == kMaxWave[c];
            cChapter_Wave row;
            row.ChapterIDX = c;
            row.Wave = w;
            row.WaveType = boss ? eWaveType::WT_Boss : eWaveType::WT_Normal;
            row.PatternGroupIDX = 40000 + 100 * c + w;
            row.ATKRate = 1.0f + 0.05f * static_cast<float>(w - 1);
            row.HPRate = 1.0f + 0.07f * static_cast<float>(w - 1);
            row.DEFRate = row.ExpRate = row.CoinRate = row.GoldRate = row.MoveRate = 1.0f;
            if (c > 0) row.ClearReward = (boss ? kBossWaveRewardBase : kWaveRewardBase) + c;
            stage.Chapter_Wave.push_back(row);

            // 8 + 2w melee, runner and ranged monsters over three rows of 2-4 rotations, 2-3 s apart.
            const int total = 8 + 2 * w;
            int left = total;
            for (int k = 0; k < kRowsPerWave; ++k) {
                cPattern_Group p;
                p.PatternGroupIDX = row.PatternGroupIDX;
                p.Order = k + 1;
                p.Time = static_cast<float>(k == 0 ? 2 : 2 + (k + w) % 5);
                p.SpawnPointGroupIDX = PointGroupFor(c, w, k);
                p.MonsterGroupIDX = (c > 0 && k == 0) ? groupBase + 10 : groupBase + 1 + (k + w) % 3;
                p.RotationCount = 2 + (k + w) % 3;
                p.RotationDelayTimeSec = static_cast<float>(2 + (k + w) % 2);
                const int share = k == kRowsPerWave - 1 ? left : total / kRowsPerWave;
                p.SpawnCount = std::max(1, (share + p.RotationCount - 1) / p.RotationCount);
                left -= share;
                pattern.Pattern_Group.push_back(p);
            }
            if (w % kSpecialEvery == 0 && !boss) {
                cPattern_Group p;
                p.PatternGroupIDX = row.PatternGroupIDX;
                p.Order = kRowsPerWave + 1;
                p.Time = 2.0f;
                p.SpawnPointGroupIDX = PointGroupFor(c, w, kRowsPerWave);
                p.MonsterGroupIDX = groupBase + 4;
                p.SpawnCount = 1 + w / (2 * kSpecialEvery);
                p.RotationCount = 1;
                p.RotationDelayTimeSec = 0.0f;
                pattern.Pattern_Group.push_back(p);
            }
            if (boss) {
                cPattern_Group p;
                p.PatternGroupIDX = row.PatternGroupIDX;
                p.Order = kRowsPerWave + 1;
                p.Time = 3.0f;
                p.SpawnPointGroupIDX = c == 0 ? 601 : 607;
                p.MonsterGroupIDX = groupBase + 9;
                p.SpawnCount = 1;
                p.RotationCount = 1;
                p.RotationDelayTimeSec = 0.0f;
                pattern.Pattern_Group.push_back(p);
            }
        }
    }
    std::vector<std::string_view> sheets = {"Chapter_Attribute", "Chapter_Wave", "Chapter_MonsterDisplay",
                                            "Pattern_Group", "SpawnPoint_Group"};
    for (std::string_view sheet : AppendDungeonRows(tables)) sheets.push_back(sheet);
    return sheets;
}

}  // namespace contentgen
