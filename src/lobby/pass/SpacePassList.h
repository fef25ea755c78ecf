#pragma once
// What the two pass step rows share: the free and paid take buttons, the reached bar and lock, the
// reward icons (icon 0 the free reward, the others the paid ones) and the take with its refusals.
#include <cstdint>
#include <vector>

#include "data/tables/TableEnums.h"
#include "data/tables/containers/cReward_DataTable.h"
#include "engine/core/Engine.h"
#include "lobby/pass/PassRewardIcon.h"
#include "ui/Controls.h"

class SpacePassList : public engine::Component {
  public:
    engine::Ref<engine::ui::Button> freeTakeBtn;
    engine::Ref<engine::ui::Button> paidTakeBtn;
    engine::Ref<engine::ui::ProgressBar> possibleProgress;
    engine::Ref<engine::GameObject> lockObj;
    std::vector<PassRewardIcon> rewardIcons;
    bool isFreeTakePossible = false;
    bool isPaidTakePossible = false;
    bool isBuy = false;
    // The free reward row (when the table has one), then the paid reward rows.
    std::vector<DLL_Datatables::cFixReward> takeRewards;
    // Whether takeRewards starts with the free reward.
    bool hasFreeReward = false;

    virtual DLL_Datatables::eSpacePassType PassType() const = 0;
    // The step's key in the document: Step or MissionPassStepIDX.
    virtual int32_t StepKey() const = 0;
    // The step is reached.
    virtual bool IsClear() const = 0;

    // Re-reads ownership and the take states and redraws the icons.
    void OnSyncPass();
    // The delegate of both take buttons: the button that fired decides free or paid. A reward holding
    // more time boxes than there are free slots is refused with "ui_lobby" 349 before anything is taken.
    void OnClickTake();
    // Some reward of the step can be taken now.
    bool IsTakePossible() const { return isFreeTakePossible || isPaidTakePossible; }

  protected:
    // The rewards of the row's indices, then the redraw (what both Set forms share).
    void Build(int32_t freeRewardIdx, int32_t priceRewardIdx, bool bBuy);
    // The refusal when the pass is not owned (529 / 530) and for a locked step.
    virtual int NotOwnedKey() const = 0;
    virtual void ShowLockedNotice() const = 0;

  private:
    void Redraw();
};
