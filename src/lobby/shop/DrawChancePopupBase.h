#pragma once
// What the draw-chance popups share: the level label, the grid of rarity rows (DrawChanceList) and the
// arrows that step the shown level between 1 and maxLv; each popup says which table rows a level shows.
#include <cstdint>
#include <string>
#include <vector>

#include "framework/popups/PopupBase.h"
#include "ui/Layout.h"
#include "ui/Widget.h"

class DrawChancePopupBase : public PopupBase {
  public:
    engine::Ref<engine::ui::Grid> grid;
    engine::Ref<engine::ui::Label> lv;
    // The level shown.
    int32_t cacheLv = 0;
    int32_t maxLv = 0;

    // One level down (stops at 1 with "ui_lobby" 114) or up (stops at maxLv with 115).
    void OnClickLeft();
    void OnClickRight();

  protected:
    // Rebuilds the rows for cacheLv.
    virtual void MakeRate() = 0;

    // Shows lvText and one row a kept table row, laid out anew; rows is null without tables. image names
    // the row's rarity sprite column.
    template <typename Row, typename Keep>
    void ShowRates(const std::string& lvText, const std::vector<Row>* rows, Keep keep,
                   const std::string Row::*image) {
        engine::ui::Grid* layout = ClearRates(lvText);
        if (!rows || !layout) return;
        for (const Row& row : *rows)
            if (keep(row)) AddRate(layout, row.ColorCode, row.*image, row.DrawGroupRate, row.LabelColorCode);
        layout->Reposition();
    }

  private:
    // Empties the grid and sets the level label; the grid, or null without one.
    engine::ui::Grid* ClearRates(const std::string& lvText);
    void AddRate(engine::ui::Grid* layout, const std::string& colorCode, const std::string& image, float rate,
                 const std::string& labelColorCode);
};
