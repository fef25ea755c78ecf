#pragma once
// The drop-skill info popup (kind DropSkillInfo 30): opened with time frozen by a press on a locked
// slot; one rewarded ad unlocks every held drop skill for the rest of the battle. The tutorial's
// variant has only an unlock button, which unlocks without an ad. Closing restores the battle speed.
#include <cstdint>
#include <string_view>
#include <vector>

#include "battle/skills/DropSkillData.h"
#include "framework/popups/PopupBase.h"
#include "ui/Widget.h"

class PopupDropSkillInfo : public PopupBase {
  public:
    static constexpr std::string_view kTemplatePath = "UI/Popup/PopupDropSkillInfo";

    std::vector<engine::Ref<engine::ui::Label>> skillName;
    engine::Ref<engine::ui::Label> skillExplain;
    engine::Ref<engine::ui::Label> coolTime;
    engine::Ref<engine::ui::Sprite> skillIcon;
    engine::Ref<engine::ui::Sprite> skillBg;
    engine::Ref<engine::ui::Label> bottomExplain;
    // The ad and close buttons.
    engine::Ref<engine::GameObject> twoBtnObj;
    // The tutorial's unlock button.
    engine::Ref<engine::GameObject> tutoBtnObj;
    engine::Ref<engine::ui::Widget> tutoBtnWidget;
    engine::Ref<engine::ui::Widget> adBtnWidget;
    engine::Ref<engine::ui::Widget> packageBtnWidget;
    engine::Ref<engine::ui::Widget> closeBtnWidget;
    int32_t skillIdx = -1;

    // Opening tweens disabled and no opening block.
    void InitPopup() override;
    // Restores the battle speed, then closes.
    void ClosePopup() override;
    // The unlock ad: unlocks the slots, then closes.
    void OnSuccessShowAD(DLL_Datatables::eAdsType callState) override;

    // Fills the texts and pictures of the skill and shows the popup.
    void InitSkillInfo(const DropSkillData& dropSkill);
    // Requests the unlock ad (no quota for this kind).
    void OnClickAD();
    // The tutorial's variant: only its unlock button shows.
    void SetTuto();
    // Unlocks the slots and closes, without an ad (so no ad is counted).
    void OnClickForcedSkillUnLock();
    // The package button's action: none in this game.
    void OnClickPackage() {}

    static void RegisterTemplate();

  private:
    // Fits each shown button widget's touch area to the widget.
    void ResizeColliders();
    // Unlocks and closes once; later unlocks of the same popup do nothing.
    void UnlockAndClose();
    bool unlocked_ = false;
};
