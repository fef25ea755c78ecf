/*
 * Declares a head sheet, Skill_Attribute, and five part sheets it points to by index. BulletIDX,
 * PassiveBulletIDX, PassiveIDX, SpecialSkillIDX and EffectIDX each recur as the first column of
 * one part sheet, so resolving a skill means following those indexes from its row. Three of the
 * part sheets carry bare numbers, Value1 to Value5, which have to be read together with the type
 * column of the same row.
 */
#pragma once
// Skills and their parts: bullet modifiers, passive bullets, passive effects and special skills.
#include "data/tables/TableRows.h"

namespace DLL_Datatables {

// clang-format off
#define cSkill_Attribute_COLUMNS(X)                                                                          \
    X(int32_t, SkillIDX) X(eSkillType, SkillType) X(float, CoolTimeSec) X(float, Duration)                   \
    X(int32_t, NeedMp) X(int32_t, BulletIDX) X(int32_t, PassiveBulletIDX) X(int32_t, PassiveIDX)             \
    X(int32_t, SpecialSkillIDX) X(int32_t, EffectIDX) X(bool, IsCombineSkill)
// Parts are reached by index, so two skills can name the same part row, and editing that row then
// changes both.
STARHOLD_ROW(cSkill_Attribute)

#define cSkill_Effect_COLUMNS(X) X(int32_t, EffectIDX) X(bool, UseLoading)
STARHOLD_ROW(cSkill_Effect)

#define cSkill_Bullet_COLUMNS(X)                                                                             \
    X(int32_t, BulletIDX) X(eBulletSkillType, BulletSkillType) X(float, Value1) X(float, Value2)             \
    X(float, Value3) X(float, Value4) X(float, Value5)
STARHOLD_ROW(cSkill_Bullet)

#define cSkill_PassiveBullet_COLUMNS(X)                                                                      \
    X(int32_t, PassiveBulletIDX) X(ePassiveBulletSkillType, PassiveBulletSkillType)                          \
    X(eBulletSkillType, BulletSkillType) X(float, Value1) X(float, Value2) X(float, Value3) X(float, Value4) \
    X(float, Value5)
STARHOLD_ROW(cSkill_PassiveBullet)

#define cSkill_Passive_COLUMNS(X) X(int32_t, PassiveIDX) X(eEffectType, EffectType) X(float, Value)
STARHOLD_ROW(cSkill_Passive)

#define cSkill_Special_COLUMNS(X)                                                                            \
    X(int32_t, SpecialSkillIDX) X(eSpecialSkillType, SpecialSkillType) X(eSkillTargetType, SkillTargetType)  \
    X(float, Range) X(float, KnockBackPower) X(int32_t, SkillTargetCount) X(float, EffectDuration)           \
    X(float, Value1) X(float, Value2) X(float, Value3) X(float, Value4) X(float, Value5)
STARHOLD_ROW(cSkill_Special)

#define cSkill_DataTable_SHEETS(S, C)                                                                        \
    S(C, Skill_Attribute) S(C, Skill_Effect) S(C, Skill_Bullet) S(C, Skill_PassiveBullet)                    \
    S(C, Skill_Passive) S(C, Skill_Special)
// clang-format on

class cSkill_DataTable {
  public:
    // Skill_PassiveBullet repeats the columns of Skill_Bullet apart from its own index and type,
    // yet it is a separate row type, so a BulletIDX must not be looked up in it.
    cSkill_DataTable_SHEETS(STARHOLD_SHEET_FIELD, Skill_DataTable)
};

}  // namespace DLL_Datatables
