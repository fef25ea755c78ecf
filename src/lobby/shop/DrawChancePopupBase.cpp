/*
 * Steps a draw-chance popup through its levels and fills its grid with rarity rows. An arrow
 * changes cacheLv and calls the derived popup's MakeRate, which can use ShowRates to empty the
 * grid, add the kept rows and lay them out.
 */
#include "lobby/shop/DrawChancePopupBase.h"

#include "data/localization/NuvLocalization.h"
#include "engine/values/Format.h"
#include "framework/gamemanager/GameManager.h"
#include "framework/helpers/GameUtils.h"
#include "framework/popups/PopupAlarm.h"
#include "lobby/shop/DrawChanceList.h"
#include "lobby/shop/ShopWidgets.h"

namespace ui = engine::ui;

namespace {

// Texts (sheet "ui_lobby").
constexpr int kChanceKey = 76, kLowestKey = 114, kHighestKey = 115;

}  // namespace

void DrawChancePopupBase::OnClickLeft() {
    // Steps first and checks after: at level 1 the value becomes 0, is put back to 1 and only the
    // notice appears, as the rows already show that level.
    cacheLv -= 1;
    if (cacheLv >= 1) {
        MakeRate();
        return;
    }
    cacheLv = 1;
    PopupAlarm::Show(NuvLocalization::Format("ui_lobby", kLowestKey));
}

void DrawChancePopupBase::OnClickRight() {
    cacheLv += 1;
    if (cacheLv <= maxLv) {
        MakeRate();
        return;
    }
    // With maxLv 10, a step from 10 gives 11 and returns to 10 without a rebuild.
    cacheLv = maxLv;
    PopupAlarm::Show(NuvLocalization::Format("ui_lobby", kHighestKey));
}

// Sets the level text even when there is no grid; the null result then tells ShowRates to stop.
ui::Grid* DrawChancePopupBase::ClearRates(const std::string& lvText) {
    ui::Grid* layout = grid.Get();
    if (layout) shop_widgets::DestroyChildren(layout->gameObject());
    shop_widgets::SetText(lv, lvText);
    return layout;
}

void DrawChancePopupBase::AddRate(ui::Grid* layout, const std::string& colorCode, const std::string& image,
                                  float rate, const std::string& labelColorCode) {
    auto* list = GameManager::Instance()->MakeList<DrawChanceList>(layout->gameObject(),
                                                                   DrawChanceList::kListName, false);
    if (!list) return;
    if (ui::Sprite* bg = list->rarityImgBG.Get()) bg->color = GameUtils::GetColor(colorCode);
    if (ui::Sprite* img = list->rarityImg.Get()) img->spriteName = image;
    if (ui::Label* value = list->value.Get()) {
        // One decimal is shown, so a rate of 12.34 reads 12.3.
        value->SetText(NuvLocalization::Format("ui_lobby", kChanceKey, engine::FormatNumber(rate, "0.0")));
        value->color = GameUtils::GetColor(labelColorCode);
    }
}
