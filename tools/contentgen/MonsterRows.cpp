// The monster family: the kinds of chapters 0 to 5 with one boss each, the dungeon kinds, and the
// groups waves draw them from.
#include <cmath>
#include <string>

#include "ContentGen.h"
#include "data/tables/TableManager.h"
#include "engine/values/Format.h"

namespace contentgen {
namespace {

using DLL_Datatables::cMonster;
using DLL_Datatables::cMonsterGroup;
using DLL_Datatables::eAttackType;
using DLL_Datatables::eMonsterType;

constexpr int kChapters = 6;
// Each chapter's monsters are this much tougher, and hit this much harder, than the last one's.
constexpr double kChapterHpStep = 1.25;
constexpr double kChapterAtkStep = 1.1;
// A boss has this many times the chapter's melee HP.
constexpr float kBossHpFactor = 40.0f;
// The kinds' HP and attack below are for a seasoned player; a new one (attack 10, HP 100, two shots a
// second, no coin upgrades) must be able to clear the first chapter at the starting levels with the
// level-up cards alone, so the main chapters' monsters carry these shares of them.
constexpr double kChapterHpShare = 0.15;
constexpr double kChapterAtkShare = 0.5;

// A kind before its chapter's scaling.
struct Kind {
    const char* prefab;
    eMonsterType type;
    eAttackType attack;
    float atk, atkSpd, range, hp, def, reduce, moveSpd, scale, exp;
    bool isRevival;
    float v1;
};

constexpr Kind kMelee{"Mon_Melee",
                      eMonsterType::MT_Normal,
                      eAttackType::AT_Melee,
                      10,
                      1.0f,
                      1.5f,
                      100,
                      0,
                      0,
                      1.5f,
                      1.0f,
                      5,
                      false,
                      0};
constexpr Kind kRunner{"Mon_Runner",
                       eMonsterType::MT_Normal,
                       eAttackType::AT_Melee,
                       6,
                       1.2f,
                       1.2f,
                       60,
                       0,
                       0,
                       3.0f,
                       0.8f,
                       4,
                       false,
                       0};
// Shooters stand inside the tower's starting range (3), or the character could never answer them.
constexpr Kind kRanged{"Mon_Ranged",
                       eMonsterType::MT_Normal,
                       eAttackType::AT_Range,
                       8,
                       0.8f,
                       2.6f,
                       80,
                       0,
                       0,
                       1.2f,
                       1.0f,
                       6,
                       false,
                       0};
constexpr Kind kFodder{"Mon_Fodder",
                       eMonsterType::MT_Normal,
                       eAttackType::AT_Melee,
                       5,
                       1.0f,
                       1.5f,
                       50,
                       0,
                       0,
                       1.8f,
                       0.9f,
                       3,
                       true,
                       0};
// The chapter's own special kind; the splitter's three children each come back with its full HP.
constexpr Kind kSpecials[kChapters] = {
    {"Mon_Unique", eMonsterType::MT_Unique, eAttackType::AT_Melee, 14, 0.8f, 1.8f, 250, 0.1f, 0.05f, 1.2f,
     1.3f, 12, false, 0},
    {"Mon_Splitter", eMonsterType::MT_Special1, eAttackType::AT_Melee, 12, 0.8f, 1.8f, 80, 0.05f, 0, 1.3f,
     1.2f, 10, false, 0},
    {"Mon_Shield", eMonsterType::MT_Special2, eAttackType::AT_Melee, 10, 0.7f, 1.8f, 300, 0.2f, 0.1f, 1.0f,
     1.3f, 12, false, 0},
    {"Mon_Cheer", eMonsterType::MT_Special3, eAttackType::AT_Range, 8, 0.8f, 2.4f, 180, 0.05f, 0, 1.2f, 1.1f,
     10, false, 0.2f},
    {"Mon_Warning", eMonsterType::MT_Warning, eAttackType::AT_Melee, 20, 0.6f, 2.0f, 350, 0.1f, 0.1f, 1.0f,
     1.5f, 15, false, 0},
    {"Mon_Elite", eMonsterType::MT_Unique, eAttackType::AT_Melee, 16, 0.9f, 1.8f, 280, 0.15f, 0.1f, 1.3f,
     1.3f, 14, false, 0},
};
constexpr Kind kBosses[kChapters] = {
    {"Boss_Guard", eMonsterType::MT_Boss, eAttackType::AT_Melee, 25, 0.7f, 2.5f, 0, 0.1f, 0.1f, 0.8f, 2.0f,
     60, false, 0},
    {"Boss_Revival", eMonsterType::MT_Boss_Revival, eAttackType::AT_Melee, 25, 0.7f, 2.5f, 0, 0.1f, 0.1f,
     0.8f, 2.0f, 60, false, 0.5f},
    {"Boss_Wall", eMonsterType::MT_Boss_SpawnWall, eAttackType::AT_Melee, 25, 0.7f, 2.5f, 0, 0.15f, 0.1f,
     0.7f, 2.0f, 60, false, 10},
    {"Boss_Shaman", eMonsterType::MT_Boss_Shaman, eAttackType::AT_Range, 22, 0.7f, 2.8f, 0, 0.1f, 0.1f, 0.8f,
     2.0f, 60, false, 8},
    {"Boss_Supporter", eMonsterType::MT_Boss_Supporter, eAttackType::AT_Range, 22, 0.7f, 2.8f, 0, 0.1f, 0.1f,
     0.8f, 2.0f, 60, false, 0.3f},
    {"Boss_Berserker", eMonsterType::MT_Boss_Berserker, eAttackType::AT_Melee, 28, 0.8f, 2.5f, 0, 0.1f, 0.15f,
     0.9f, 2.0f, 60, false, 0.5f},
};

cMonsterGroup Group(int32_t group, int32_t monster) {
    cMonsterGroup g;
    g.MonsterGroupIDX = group;
    g.MonsterIDX = monster;
    return g;
}

float Round6(double v) {
    return static_cast<float>(std::round(v * 1e6) / 1e6);
}

cMonster MakeRow(int32_t idx, const Kind& k, float hp, int chapterForName) {
    cMonster m;
    m.MonsterIDX = idx;
    m.MonsterType = k.type;
    m.AttackType = k.attack;
    m.AT_ATK = k.atk;
    m.AT_ATKSpd = k.atkSpd;
    m.AT_ATKRange = k.range;
    m.AT_CriRate = 0;
    m.AT_CriDmg = 0;
    m.AT_HP = hp;
    m.AT_DEF = k.def;
    m.AT_DMGReduceRate = k.reduce;
    m.AT_MoveSPD = k.moveSpd;
    m.MoveAni = 1.0f;
    m.Scale = k.scale;
    m.Exp = k.exp;
    m.Coin = 1;
    m.GoldChance = 10;
    m.Gold = 5;
    m.PrefabName = engine::Format("{0}_{1}", k.prefab, chapterForName);
    m.ImageName = m.PrefabName;
    m.HP_Color = "FF3030";
    m.IsRevival = k.isRevival;
    m.V1 = k.v1;
    return m;
}

}  // namespace

std::vector<std::string_view> FillMonsterRows(TableManager& tables) {
    auto& t = tables.Monster_DataTable;
    t.Monster.clear();
    t.MonsterGroup.clear();
    for (int c = 0; c < kChapters; ++c) {
        const double hpScale = kChapterHpShare * std::pow(kChapterHpStep, c);
        const double atkScale = kChapterAtkShare * std::pow(kChapterAtkStep, c);
        auto scaled = [atkScale](Kind k) {
            k.atk = Round6(k.atk * atkScale);
            return k;
        };
        // Chapter 0 (the tutorial) has no revival fodder.
        std::vector<Kind> kinds = {kMelee, kRunner, kRanged, kSpecials[c]};
        if (c > 0) kinds.push_back(kFodder);
        const int32_t groupBase = 50000 + 100 * c;
        for (size_t n = 0; n < kinds.size(); ++n) {
            const int32_t idx = 1000 + 100 * c + static_cast<int32_t>(n) + 1;
            t.Monster.push_back(MakeRow(idx, scaled(kinds[n]), Round6(kinds[n].hp * hpScale), c));
            t.MonsterGroup.push_back(Group(groupBase + static_cast<int32_t>(n) + 1, idx));
        }
        const int32_t bossIdx = 1900 + 10 * c + 1;
        t.Monster.push_back(
            MakeRow(bossIdx, scaled(kBosses[c]), Round6(kMelee.hp * kBossHpFactor * hpScale), c));
        t.MonsterGroup.push_back(Group(groupBase + 9, bossIdx));
        // A mixed group of melee and runners after the tutorial chapter.
        if (c > 0) {
            t.MonsterGroup.push_back(Group(groupBase + 10, 1000 + 100 * c + 1));
            t.MonsterGroup.push_back(Group(groupBase + 10, 1000 + 100 * c + 2));
        }
    }
    // Gold dungeon kinds 2001-2005 and its boss 2009; diamond dungeon kinds 2051-2052.
    for (int n = 0; n < 5; ++n)
        t.Monster.push_back(
            MakeRow(2001 + n, n % 2 ? kRunner : kMelee, Round6(200.0 * std::pow(1.4, n)), 90 + n));
    Kind goldBoss = kMelee;
    goldBoss.type = eMonsterType::MT_Boss_ForcedAttack;
    goldBoss.scale = 2.0f;
    goldBoss.moveSpd = 0.8f;
    // Its lightning strikes every 6 s.
    goldBoss.v1 = 6.0f;
    // The boss wears the strongest kind's look.
    t.Monster.push_back(MakeRow(2009, goldBoss, Round6(200.0 * kBossHpFactor), 94));
    Kind runner = kRunner;
    runner.type = eMonsterType::MT_DiaDungeon;
    t.Monster.push_back(MakeRow(2051, runner, 5000, 95));
    t.Monster.push_back(MakeRow(2052, kMelee, 300, 96));
    // The dungeons' groups: 58100+g for gold, 58200+g for diamond.
    for (const auto& [group, monster] : std::initializer_list<std::pair<int32_t, int32_t>>{{58101, 2001},
                                                                                           {58101, 2002},
                                                                                           {58102, 2003},
                                                                                           {58102, 2004},
                                                                                           {58103, 2005},
                                                                                           {58109, 2009},
                                                                                           {58201, 2051},
                                                                                           {58202, 2052}})
        t.MonsterGroup.push_back(Group(group, monster));
    return {"Monster", "MonsterGroup"};
}

}  // namespace contentgen
