#pragma once
// One owned-skill slot of the offer and pause popups: icon, level stars, research badge and the effect
// shown when a pick fills or feeds it. An empty slot is greyed out.
#include <cstdint>

#include "engine/core/Engine.h"
#include "ui/Widget.h"

class PickSkillIcon;
class PickSkillInfo;
class PickSkillLvList;

class PausePickSkillSlotList : public engine::Component {
  public:
    // The background's alpha (of 255) on an empty slot.
    static constexpr float kEmptyAlpha = 145.0f;

    engine::Ref<PickSkillIcon> icon;
    engine::Ref<engine::ui::Sprite> bg;
    engine::Ref<PickSkillLvList> lvList;
    engine::Ref<engine::GameObject> effect;
    engine::Ref<engine::ui::Sprite> upgradeLvBG;
    engine::Ref<engine::ui::Label> upgradeLvValue;
    // Below 0 while the slot is empty.
    int32_t pickSkillIdx = -1;

    // Shows the record; none, or a record without rows, empties the slot.
    void InitList(const PickSkillInfo* skill);
    // Restarts the effect when act (hidden first, so a repeated call plays it again).
    void SetActiveEffect(bool act);
    bool IsSameSkill(int32_t pSIdx) const { return pickSkillIdx == pSIdx; }
    bool IsEmpty() const { return pickSkillIdx < 0; }
};
