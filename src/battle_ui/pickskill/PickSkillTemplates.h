#pragma once
// The templates of the level-up offer and its parts, built in code and registered by resource path:
// the offer, the combine help and its recipe row, the partner icon, the tutorial's pointing hand and
// the three pick effects. The catalogue (assets/catalog/ObjectPathData.tsv) names each path.
#include <string_view>

namespace engine {
class GameObject;
}
class PausePickSkillSlotList;

namespace pickskill_templates {

inline constexpr std::string_view kOffer = "UI/Popup/PopupPickSkill";
inline constexpr std::string_view kCombineHelp = "UI/Popup/PopupPickSkillCombineHelp";
inline constexpr std::string_view kIcon = "UI/List/PickSkillIcon";
inline constexpr std::string_view kCombineHelpList = "UI/List/PickSkillCombineHelpList";
inline constexpr std::string_view kTouchObject = "UI/List/TouchObject";
// Followed by 01 (weapon), 02 (parts) or 03 (combine result).
inline constexpr std::string_view kEffectPrefix = "UI/Prefab/Effect_PickSkill_";

// One owned-skill slot (frame, icon, level stars, research badge, fill effect) under parent; the pause
// popup shows the same slots as the offer.
PausePickSkillSlotList* BuildOwnedSlot(engine::GameObject* parent);

}  // namespace pickskill_templates

// Registers every template above (calling it again replaces the registrations).
void RegisterPickSkillTemplates();
