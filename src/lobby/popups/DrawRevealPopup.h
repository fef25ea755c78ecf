#pragma once
// What the two draw reveal popups share: the items of a draw shown one by one with their open and
// rarity effects and sounds; closing and drawing again wait for the reveal.
#include <optional>
#include <vector>

#include "data/tables/containers/cReward_DataTable.h"
#include "engine/core/Engine.h"
#include "framework/pooling/ObjectPoolReturn.h"
#include "framework/popups/PopupBase.h"
#include "ui/Layout.h"

class DrawRevealPopup : public PopupBase {
  public:
    // Seconds between two items, and after the last one.
    static constexpr float kItemInterval = 0.08f;
    static constexpr float kEndWait = 0.5f;

    engine::Ref<engine::ui::Grid> itemGrid;
    // True from creation until a reveal ends.
    bool isPlayAni = true;
    std::vector<engine::Ref<ObjectPoolReturn>> effectList;

    // Tweens collected and the opening block ended at once.
    void InitPopup() override;
    // Starts the reveal of the list (cost rows are not shown); a running one is replaced.
    void StartReawrdEffect(const std::vector<DLL_Datatables::cRandomFixReward>& reward);
    // "ui_lobby" 117 while a reveal runs, else the popup closes.
    void ClosePopup() override;

  protected:
    // Runs after the last item's wait: the next list to reveal in the same routine (automatic drawing),
    // or none, which ends the reveal.
    virtual std::optional<std::vector<DLL_Datatables::cRandomFixReward>> OnRevealEnd();

  private:
    void ShowItem(const DLL_Datatables::cRandomFixReward& item);
    engine::Routine RevealRoutine(std::vector<DLL_Datatables::cRandomFixReward> reward);
    engine::RoutineHandle revealHandle;
};
