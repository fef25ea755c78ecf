#pragma once
// The battle's outcome once the rewards are credited: titles, wave reached, kills, chapter progress and
// reward icons. Display only; closing restarts the game into the lobby.
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "battle/spawn/EnemySpawnController.h"
#include "battle_ui/popups/IngameResultList.h"
#include "framework/popups/PopupBase.h"
#include "ui/Controls.h"
#include "ui/Layout.h"
#include "ui/Widget.h"

class PopupResult : public PopupBase {
  public:
    static constexpr std::string_view kTemplatePath = "UI/Popup/PopupResult";

    // The look of one outcome: the bar's thumb, its fill sprite and the heading's gradient.
    struct WinLoseSettings {
        engine::Ref<engine::GameObject> tumb;
        std::string spriteName;
        // Top and bottom of the heading's gradient, hexadecimal.
        std::vector<std::string> winColor;
    };

    // [0] shown for a loss, [1] for a win.
    std::vector<IngameResultList> resultList;
    engine::Ref<engine::ui::Grid> grid;
    // Loss boards of the daily dungeons: [0] gold, [1] diamond.
    std::vector<engine::Ref<engine::GameObject>> dailyFailBoards;
    engine::Ref<engine::GameObject> mainChapterBoard;
    engine::Ref<engine::GameObject> dailyBoard;
    engine::Ref<engine::ui::Grid> dailyGrid;
    // [0] loss look, [1] win look.
    std::vector<WinLoseSettings> settings;
    engine::Ref<engine::ui::ProgressBar> progress;
    engine::Ref<engine::ui::Label> progressValue;
    engine::Ref<engine::ui::Label> waveExplain;
    engine::Ref<engine::ui::Label> monKillCnt;
    // [0] loss picture, [1] win picture.
    std::vector<engine::Ref<engine::GameObject>> thumbImgs;
    engine::Ref<engine::ui::Label> rewardTitle;
    // Shown when a main chapter paid no reward.
    engine::Ref<engine::GameObject> emptyObj;

    // Fills the popup from the spawn plan and the battle's end state.
    void InitResult(const EnemySpawnController::cChapterSpawnInfo& chapterInfo, bool isWin);
    // Closes, then restarts the game into the lobby.
    void ClosePopup() override;
    // Collects the tweens and lifts the opening block.
    void InitPopup() override;

    // Registers the popup's template under kTemplatePath.
    static void RegisterTemplate();

  private:
    // Thumb, fill sprite and heading gradient of settings[look] (0 loss, 1 win).
    void ApplyLook(size_t look);
    bool closing = false;
};
