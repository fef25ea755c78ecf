#pragma once
// The level-up offer. For now the least the battle needs: one button per offered card ("Card" under the
// popup's root, in card order); a tap takes that card once and closes the offer. The card faces, the
// reroll and the extra-level ads come with the offer's own code.
#include <cstdint>
#include <string_view>
#include <vector>

#include "data/tables/containers/cPickSkill_DataTable.h"
#include "framework/popups/PopupBase.h"
#include "ui/Widget.h"

class PopupPickSkill : public PopupBase {
  public:
    static constexpr std::string_view kTemplatePath = "UI/Popup/PopupPickSkill";
    // The template's card buttons; an offer shows up to this many.
    static constexpr int32_t kMaxCards = 3;

    std::vector<engine::Ref<engine::ui::Button>> cardButtons;
    std::vector<engine::Ref<engine::ui::Label>> cardLabels;
    // PickSkillIDX of each shown card, in card order.
    std::vector<int32_t> cardSkills;
    // A card has been taken; later taps do nothing.
    bool isPicked = false;

    // Shows the first kMaxCards cards (a longer list is logged and cut).
    void InitPickSkill(const std::vector<const DLL_Datatables::cPickSkill_Attribute*>& chooseSkills);
    // Takes card k: the battle raises that pick skill by one level, then the offer closes.
    void OnClickCard(int32_t k);

    // Registers the offer's template under kTemplatePath.
    static void RegisterTemplate();
};
