#pragma once
// The special skills' effect templates "{base}_{EffectIDX}" and the five starters, each with its hit
// effect or explosion "{name}_hit", the shield's "Invincibility_{EffectIDX}", registered under
// "Effect/{name}", and the skills' sound clips.
#include <span>
#include <string_view>

namespace engine {
class GameObject;
}

// Every template name registered here (effects, hit effects and starters).
std::span<const std::string_view> SkillTemplateNames();
// The clips the casts play: "Skill_FireBall", "Skill_EarthQuake", "Skill_Thunder", "Heal".
std::span<const std::string_view> SkillSoundNames();
// Registers them all; calling it again replaces the registrations.
void RegisterSkillTemplates();

// Looks for the effects no shipped row uses yet; tests and later rows register them under their names.
engine::GameObject* BuildEarthQuakeTemplate(std::string_view name);
engine::GameObject* BuildPoisonFieldTemplate(std::string_view name);
