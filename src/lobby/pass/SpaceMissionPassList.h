#pragma once
// One mission-pass step: reached when the daily-mission points reach its threshold.
#include "data/tables/containers/cPass_DataTable.h"
#include "lobby/pass/SpacePassList.h"
#include "ui/Widget.h"

class SpaceMissionPassList : public SpacePassList {
  public:
    static constexpr const char* kListName = "SpaceMissionPassList";

    engine::Ref<engine::ui::Label> step;
    engine::Ref<engine::ui::Label> point;
    const DLL_Datatables::cMissionPass* data = nullptr;

    void Set(const DLL_Datatables::cMissionPass& cP, bool bBuy);

    DLL_Datatables::eSpacePassType PassType() const override {
        return DLL_Datatables::eSpacePassType::SPT_MissionPass;
    }
    int32_t StepKey() const override { return data ? data->MissionPassStepIDX : 0; }
    // Through the document's entry, so a step without one answers locked.
    bool IsClear() const override;

  protected:
    int NotOwnedKey() const override { return 530; }
    void ShowLockedNotice() const override;
};
