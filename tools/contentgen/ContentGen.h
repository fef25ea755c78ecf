#pragma once
// The sample-content generator's shared parts: a family fills whole sheets of an in-memory table asset
// from its formulas, and the driver writes those sheets through the rows' own cell writers, so the
// committed files have exactly the form the loader reads.
#include <string_view>
#include <vector>

class TableManager;

namespace contentgen {

// Fills the family's sheets (replacing their rows) and returns the names of the sheets it owns.
using FillFamily = std::vector<std::string_view> (*)(TableManager& tables);

struct Family {
    std::string_view name;  // as given on the command line
    FillFamily fill;
};

// Abilities: categories, attributes, gold levels 0..30 and coin levels 0..30.
std::vector<std::string_view> FillAbilityRows(TableManager& tables);
// Pick skills: tower levels, cards with their levels, combines and groups, and the skill rows they run,
// with the drop skills' rows appended.
std::vector<std::string_view> FillPickSkillRows(TableManager& tables);
// The drop skills and the revival skill: their own sheet (replaced) and their skill rows (appended to
// the skill sheets the pick skills fill). Returns the sheets it owns alone.
std::vector<std::string_view> AppendDropSkillRows(TableManager& tables);
// Monsters: the chapters' kinds and bosses, the dungeon kinds, and the chapters' monster groups.
std::vector<std::string_view> FillMonsterRows(TableManager& tables);
// Chapters 0 to 5: attributes with their reward keys, waves with their wave reward keys, planet displays,
// pattern rows and spawn-point groups.
// With the daily dungeons' stages and waves, their pattern rows appended.
std::vector<std::string_view> FillChapterRows(TableManager& tables);
// The daily dungeons: attributes, stages, waves, and their pattern rows appended to Pattern_Group.
// Returns the dungeon sheets it owns.
std::vector<std::string_view> AppendDungeonRows(TableManager& tables);

// Equipment: slots, rarities, items with their weapon kinds, level steps and effects per level, and
// the effect explanations.
std::vector<std::string_view> FillEquipmentRows(TableManager& tables);

// Pick-skill research: the researchable skills, their bonus per level, the level prices and the perk rows.
std::vector<std::string_view> FillResearchRows(TableManager& tables);

// Draws: the equipment draw's banner, prices, levels, rarity groups by level and ad-draw steps.
std::vector<std::string_view> FillDrawRows(TableManager& tables);

}  // namespace contentgen
