#pragma once
// The level-up offer: up to three cards over the owned weapon and parts slots. Input is locked for a
// moment after it opens; in auto play a countdown picks by itself; a rewarded ad rerolls the cards or,
// after a pick, buys one more level. The pick goes to the battle, and the offer closes 1.3 s later.
// Every wait counts unscaled time, since the battle is frozen while the offer is open.
//   PopupPickSkill.cpp           opening, cards and slots, pick, close wait, effects, ads
//   PopupPickSkillAuto.cpp       the countdown and the automatic pick
//   PickSkillTemplates.cpp       the templates of the offer, its cards and the combine help
#include <cstdint>
#include <string_view>
#include <vector>

#include "battle_ui/hud/EXPBar.h"
#include "data/tables/containers/cPickSkill_DataTable.h"
#include "framework/popups/PopupBase.h"
#include "ui/Layout.h"

class ADPassMonitor;
class IngamePickSkillList;
class PausePickSkillSlotList;
class PickSkillInfo;

class PopupPickSkill : public PopupBase {
  public:
    using CardList = std::vector<const DLL_Datatables::cPickSkill_Attribute*>;

    static constexpr std::string_view kTemplatePath = "UI/Popup/PopupPickSkill";
    // Cards of one offer.
    static constexpr int32_t kMaxCards = 3;
    // The offer closes this long (unscaled) after a pick.
    static constexpr float kCloseWaitSec = 1.3f;
    // After the countdown reaches 0, the pick comes once this much more counted time has passed.
    static constexpr float kLastWaitSec = 0.5f;
    // The pick effect's life, and the length of the picked card's "new" mark tween.
    static constexpr float kPickEffectSec = 0.6f;
    static constexpr float kNewMarkSec = 0.8f;
    // How far the cards not picked slide down.
    static constexpr float kSlideDownY = -80.0f;

    // ---- Widgets (set by the template) -----------------------------------------------------------
    EXPBar expBar;
    std::vector<engine::Ref<IngamePickSkillList>> pickSkills;
    engine::Ref<engine::ui::Grid> grid;
    // Shown (and taking every tap) until lockTime has passed.
    engine::Ref<engine::GameObject> lockObj;
    float lockTime = 0.6f;
    float autoSelectTime = 5.0f;
    // The countdown label's seconds.
    float curSelectTime = 5.0f;
    engine::Ref<engine::GameObject> titleObj;
    // The instruction shown when there is no countdown.
    engine::Ref<engine::ui::Label> explain;
    engine::Ref<engine::ui::Label> countlb;
    std::vector<engine::Ref<engine::ui::Tweener>> countTweens;
    // The reroll button (an object holding a button), its count label and its ad marker.
    engine::Ref<engine::GameObject> skillChangeObj;
    engine::Ref<engine::ui::Label> skillChangeValue;
    engine::Ref<ADPassMonitor> skillChangePacakage;
    engine::Ref<engine::ui::Grid> wGrid;
    engine::Ref<engine::ui::Grid> pGrid;
    std::vector<engine::Ref<PausePickSkillSlotList>> wSlotList;
    std::vector<engine::Ref<PausePickSkillSlotList>> pSlotList;
    // The extra-level panel.
    engine::Ref<engine::GameObject> AdLevelUpObj;
    engine::Ref<engine::ui::TweenPlayer> ADLevelUpTweenPlayer;
    engine::Ref<engine::ui::Button> AdLevelUpBtn;
    engine::Ref<engine::ui::Button> AdCloseBtn;
    engine::Ref<engine::ui::Label> AdCountLb;
    engine::Ref<engine::ui::Label> CurLvLb;
    engine::Ref<engine::ui::Label> NextLvLb;
    engine::Ref<ADPassMonitor> ADLvelUpPacakage;
    engine::Ref<engine::ui::Button> helpBtn;

    // ---- State -------------------------------------------------------------------------------------
    // Recipes of the owned weapon skills, rebuilt by every InitPickSkill; the cards and the automatic
    // pick read it.
    static inline std::vector<DLL_Datatables::cPickSkill_Combine> combineList;
    // Unscaled time since the offer opened, while the input lock lasts.
    float curTime = 0.0f;
    engine::RoutineHandle waitPickCo;
    engine::RoutineHandle waitCloseCo;
    bool isMakedHaveSkill = false;
    bool isShowLevelUpAD = false;

    // Opening: tweens collected (and stopped), the opening block lifted, the input lock shown.
    void InitPopup() override;
    // Counts the input lock down.
    void Update() override;

    // Fills the offer for the drawn rows (the level-up and the reroll). With no row to show, the offer
    // is removed at once (logged), so the level-up goes on as after a pick.
    void InitPickSkill(const CardList& chooseSkills);
    // A card's button; nothing while the input lock lasts.
    void OnClickSkill(int32_t pickSkillIdx);
    // Picks the card at that position without the lock test (automatic pick, tutorial); a position
    // without a shown card is ignored.
    void ForcedSkillSelect(int32_t idx);
    // The reroll button: a rewarded ad while the quota allows, else a notice.
    void OnChangeSkill();
    // The extra-level button: a rewarded ad while the quota allows, else a notice.
    void OnSkillLevelUp_AD();
    void OnClickHelp();

    void OnUpdatePickSkill(PickSkillInfo& pickSkill) override;
    void OnSyncAdCount() override;
    void OnSuccessShowAD(DLL_Datatables::eAdsType callState) override;

    // Registers the offer's templates and those of its parts (cards' icons, combine help, effects).
    static void RegisterTemplate();

    // The card at a position, or none.
    IngamePickSkillList* Card(int32_t idx) const;

  private:
    enum class CloseAction { Remove, ExtraLevelPanel };

    void StartWaitPick(float t);
    void StopWaitPick();
    void StartWaitClose(CloseAction action);
    void StopWaitClose();
    engine::Routine WaitPickRoutine(float t);
    engine::Routine WaitCloseRoutine(CloseAction action);
    // The countdown stands still while one of these is up.
    static bool IsCountdownHeld();
    void ShowCount(float seconds);
    void AutoSelect();
    void SetPickLock();
    void Pick(int32_t pickSkillIdx);
    void OnStartPickSkillEffect(const PickSkillInfo& pickSkill);
    void ShowExtraLevelPanel();
    void BindExtraLevelPanel();
    void CloseOffer();
    void FillSlots();

    // The placement this offer last asked an ad for; answers for others change nothing.
    DLL_Datatables::eAdsType pendingAd_ = DLL_Datatables::eAdsType::ADT_None;
    // A card has been taken.
    bool picked_ = false;
    // The skill of the last pick.
    int32_t pickedSkill_ = 0;
};
