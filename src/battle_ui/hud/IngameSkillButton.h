#pragma once
// One drop-skill slot of the battle screen: the skill's button with its icon, the lock mark, the
// shared cool-down cover after any drop-skill use and the skill's own cool-down seconds.
#include <cstdint>
#include <optional>
#include <vector>

#include "battle/skills/DropSkillData.h"
#include "engine/core/Engine.h"
#include "ui/Controls.h"
#include "ui/Widget.h"

class IngameSkillButton : public engine::Component {
  public:
    engine::Ref<engine::ui::Button> Btn;
    engine::Ref<engine::ui::Sprite> bg;
    engine::Ref<engine::ui::Sprite> skillIcon;
    engine::Ref<engine::ui::Sprite> on;
    engine::Ref<engine::ui::Sprite> off;
    engine::Ref<engine::ui::Label> coolTimer;
    engine::Ref<engine::GameObject> lockObj;
    std::vector<engine::Ref<engine::GameObject>> effect;
    // A copy of the held record's identity; the live record (lock included) is the battle's.
    std::optional<DropSkillData> data;
    // 1-based.
    int32_t slotIdx = 0;
    float dropSkillGolbalCool = 0.0f;
    float dropSkillcurTime = 0.0f;

    void Awake() override;
    // The cover and seconds of the shared and the own cool-down (scaled time).
    void Update() override;

    void Init(const DropSkillData& sData, int32_t sIdx);
    // Hiding also hides the effects, the cover, the seconds and the lock mark.
    void SetActive(bool a);
    // The lock mark shows for an empty slot or a locked skill.
    void OnSyncLockBtn();
    void StartCoolTime();
    // Restarts every unlock effect and hides the lock mark.
    void UnLock();
    bool IsGolbalCoolTime() const { return dropSkillcurTime < dropSkillGolbalCool; }
    // The skill's own cool-down timer runs.
    bool IsCoolTime() const;
    bool IsActive() const { return data.has_value() && data->skillIdx >= 0; }
    // The tutorial's copy of another slot.
    void CopySkillData(const IngameSkillButton& other);
    // The battle's record of this slot's skill (its lock is the one that counts), or none.
    DropSkillData* LiveData() const;

  private:
    void UpdateDisplay(float dt);
};
