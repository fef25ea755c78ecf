/*
 * Fills a reward icon from an item row and a reward; a null row blanks the picture, while the
 * amount, cut to whole units, still comes from the reward. The marks stay untouched by Set.
 */
#include "lobby/pass/PassRewardIcon.h"

#include "data/localization/NuvLocalization.h"

void PassRewardIcon::Set(const DLL_Datatables::cItem_Attribute* a, const DLL_Datatables::cFixReward& reward) {
    attr = a;
    data = reward;
    if (engine::ui::Sprite* s = img.Get()) s->spriteName = a ? a->IconImageSmall : std::string();
    if (engine::ui::Label* l = value.Get())
        l->SetText(NuvLocalization::Format("ui_lobby", 5, static_cast<int64_t>(reward.ItemValue)));
}

void PassRewardIcon::OnHideObj() {
    for (const auto* mark : {&lockObj, &finishObj, &newObj})
        if (engine::GameObject* go = mark->Get()) go->SetActive(false);
}
