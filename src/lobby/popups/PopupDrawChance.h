#pragma once
// The rarity chances of a draw kind at each level, opened on the player's level and stepped left and
// right within the kind's levels.
#include <cstdint>

#include "data/tables/TableEnums.h"
#include "framework/popups/PopupBase.h"
#include "ui/Layout.h"
#include "ui/Widget.h"

class PopupDrawChance : public PopupBase {
  public:
    static constexpr const char* kTemplatePath = "UI/Popup/PopupDrawChance";

    engine::Ref<engine::ui::Grid> grid;
    engine::Ref<engine::ui::Label> lv;
    int32_t cacheLv = 0;
    int32_t maxLv = 0;
    DLL_Datatables::eDrawType drawType = DLL_Datatables::eDrawType::DT_None;

    // Opens on the player's current level of the kind.
    void InitChance(DLL_Datatables::eDrawType dT);
    // One level down (stops at 1 with "ui_lobby" 114) or up (stops at the top with 115).
    void OnClickLeft();
    void OnClickRight();

    static void RegisterTemplate();

  private:
    void MakeRate();
};
