/*
 * Ties the shared step row to the chapter pass: type and step number key the take state, while
 * reaching the step depends on chapter progress.
 */
#pragma once
// One chapter-pass step: reached when its chapter is cleared.
#include "data/tables/containers/cPass_DataTable.h"
#include "lobby/pass/SpacePassList.h"
#include "ui/Widget.h"

class SpaceChapterPassList : public SpacePassList {
  public:
    static constexpr const char* kListName = "SpaceChapterPassList";

    engine::Ref<engine::ui::Label> chapterLb;
    // Null until Set; until then StepKey answers 0 and IsClear false.
    const DLL_Datatables::cChapterPass* data = nullptr;

    void Set(const DLL_Datatables::cChapterPass& cP, bool bBuy);

    DLL_Datatables::eSpacePassType PassType() const override {
        return DLL_Datatables::eSpacePassType::SPT_ChapterPass;
    }
    int32_t StepKey() const override { return data ? data->Step : 0; }
    bool IsClear() const override;

  protected:
    int NotOwnedKey() const override { return 529; }
    void ShowLockedNotice() const override;
};
