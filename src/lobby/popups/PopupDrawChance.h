#pragma once
// The rarity chances of a draw kind at each level, opened on the player's level and stepped left and
// right within the kind's levels.
#include <cstdint>

#include "data/tables/TableEnums.h"
#include "lobby/shop/DrawChancePopupBase.h"

class PopupDrawChance : public DrawChancePopupBase {
  public:
    static constexpr const char* kTemplatePath = "UI/Popup/PopupDrawChance";

    DLL_Datatables::eDrawType drawType = DLL_Datatables::eDrawType::DT_None;

    // Opens on the player's current level of the kind.
    void InitChance(DLL_Datatables::eDrawType dT);
    static void RegisterTemplate();

  private:
    void MakeRate() override;
};
