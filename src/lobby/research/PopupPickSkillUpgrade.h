#pragma once
// The research level-up result: the perk the new level brought. It cannot be closed during its first
// half second, so the tap that upgraded does not dismiss it at once.
#include "battle_ui/pickskill/PickSkillIcon.h"
#include "framework/popups/PopupBase.h"
#include "ui/Widget.h"

class ResearchPickSkillInfo;

class PopupPickSkillUpgrade : public PopupBase {
  public:
    static constexpr const char* kTemplatePath = "UI/Popup/PopupPickSkillUpgrade";
    static constexpr float kCloseLockSeconds = 0.5f;

    engine::Ref<PickSkillIcon> icon;
    engine::Ref<engine::ui::Label> explain;
    bool isFinish = false;

    void InitInfo(const ResearchPickSkillInfo& info);
    void ClosePopup() override;

    static void RegisterTemplate();

  private:
    engine::Routine FinishRoutine();
};
