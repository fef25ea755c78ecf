// The drop skills: the skills a killed enemy of a main chapter may drop, with the skill rows they run
// (passives or a special cast), and the revival's skill 999. Their skill rows share the skill sheets
// with the pick skills, so the pick-skill family appends them (the sheets are written whole).
#include <string>
#include <vector>

#include "ContentGen.h"
#include "data/tables/TableManager.h"

namespace contentgen {
namespace {

using namespace DLL_Datatables;

// Names and explanations 30000 + SkillIDX - 100000; talk lines (ui_lobby) from 620.
constexpr int32_t kDropSkillBase = 100000;
constexpr int32_t kDropTextBase = 30000;

struct Passive {
    eEffectType type;
    float value;
};

// A drop that casts: its Skill_Special row.
struct Cast {
    bool present = false;
    eSpecialSkillType type = eSpecialSkillType::SST_None;
    eSkillTargetType target = eSkillTargetType::STT_None;
    float effectDuration = 0;
    float value1 = 0;
};

struct Drop {
    int32_t skillIdx;
    int32_t dropRate;
    int32_t skillLine;
    float duration;
    float coolTime;
    std::vector<Passive> passives;
    Cast cast = {};
};

// Passive skills, and one special skill; 100002 is the one the tutorial hands out.
const std::vector<Drop>& Drops() {
    static const std::vector<Drop> drops = {
        {100001,
         20,
         620,
         10.0f,
         30.0f,
         {{eEffectType::ET_AttackRate, 0.5f}, {eEffectType::ET_CriChance, 0.2f}}},
        {100002, 30, 621, 5.0f, 20.0f, {{eEffectType::ET_Knockback, 1.0f}}},
        {100003, 25, 622, 10.0f, 40.0f, {{eEffectType::ET_HPRegenRate, 2.0f}}},
        {100004, 20, 623, 10.0f, 30.0f, {{eEffectType::ET_AttackSpd, 0.5f}}},
        {100005, 10, 624, 5.0f, 45.0f, {{eEffectType::ET_Invincibility, 1.0f}}},
        {100006, 15, 625, 8.0f, 35.0f, {{eEffectType::ET_ForcedKnockback, 0.5f}}},
        // The repair heals a fifth of the hit points on the character.
        {100007,
         15,
         622,
         0.0f,
         40.0f,
         {},
         {true, eSpecialSkillType::SST_Heal, eSkillTargetType::STT_Self, 1.0f, 0.2f}},
    };
    return drops;
}

// The revival's invincibility: 3 s, no cool-down of its own.
constexpr int32_t kRevivalSkill = 999;
constexpr float kRevivalDuration = 3.0f;

void AddSkill(cSkill_DataTable& s, int32_t skillIdx, float duration, float coolTime,
              const std::vector<Passive>& passives, const Cast& cast = {}) {
    // Every part of a skill is keyed by its SkillIDX.
    cSkill_Attribute skill;
    skill.SkillIDX = skillIdx;
    skill.SkillType = cast.present ? eSkillType::ST_Active : eSkillType::ST_Passive_CoolTime;
    skill.CoolTimeSec = coolTime;
    skill.Duration = duration;
    if (!passives.empty()) skill.PassiveIDX = skillIdx;
    skill.EffectIDX = skillIdx;
    if (cast.present) {
        skill.SpecialSkillIDX = skillIdx;
        cSkill_Special special;
        special.SpecialSkillIDX = skillIdx;
        special.SpecialSkillType = cast.type;
        special.SkillTargetType = cast.target;
        special.EffectDuration = cast.effectDuration;
        special.Value1 = cast.value1;
        s.Skill_Special.push_back(special);
    }
    s.Skill_Attribute.push_back(skill);
    cSkill_Effect look;
    look.EffectIDX = skillIdx;
    s.Skill_Effect.push_back(look);
    for (const Passive& p : passives) {
        cSkill_Passive row;
        row.PassiveIDX = skillIdx;
        row.EffectType = p.type;
        row.Value = p.value;
        s.Skill_Passive.push_back(row);
    }
}

}  // namespace

std::vector<std::string_view> AppendDropSkillRows(TableManager& tables) {
    auto& d = tables.DropSkill_DataTable;
    auto& s = tables.Skill_DataTable;
    d.DropSkill_Attribute.clear();
    for (const Drop& drop : Drops()) {
        cDropSkill_Attribute row;
        row.SkillIDX = drop.skillIdx;
        row.DropRate = drop.dropRate;
        row.PrefabName = "DropSkill_" + std::to_string(drop.skillIdx);
        row.NameKey = kDropTextBase + drop.skillIdx - kDropSkillBase;
        row.ExplainKey = row.NameKey;
        row.SkillLine = drop.skillLine;
        d.DropSkill_Attribute.push_back(row);
        AddSkill(s, drop.skillIdx, drop.duration, drop.coolTime, drop.passives, drop.cast);
    }
    AddSkill(s, kRevivalSkill, kRevivalDuration, 0.0f, {{eEffectType::ET_Invincibility, 1.0f}});
    return {"DropSkill_Attribute"};
}

}  // namespace contentgen
