/*
 * Fills one row of a reward list, with image and name taken from GameManager's defaults for the
 * reward kind and item type. RegisterTemplate stores the row's layout under the list name that the
 * time box popup uses to create it.
 */
#include "lobby/timebox/TimeBoxRewardChanceList.h"

#include "data/localization/NuvLocalization.h"
#include "framework/gamemanager/GameManager.h"
#include "framework/templates/TemplateBuilder.h"
#include "ui/Ui.h"

namespace ui = engine::ui;
using engine::GameObject;
using engine::Ref;

void TimeBoxRewardChanceList::Set(DLL_Datatables::eItemUseType useType, float min, float max,
                                  DLL_Datatables::eItemType iT) {
    GameManager* gm = GameManager::Instance();
    if (ui::Sprite* sprite = img.Get()) sprite->spriteName = gm->GetDefaultImgName(useType, iT);
    if (ui::Label* label = nameLb.Get()) label->SetText(gm->GetDefaultIUTName(useType, iT));
    // Bounds of 50 and 50 show one number, 0 and 50 show a range. A reward that is not certain
    // therefore reads as a range from 0.
    if (ui::Label* label = value.Get())
        label->SetText(min != max ? NuvLocalization::Format("ui_lobby", 100, min, max)
                                  : NuvLocalization::Format("ui_lobby", 8, max));
}

void TimeBoxRewardChanceList::RegisterTemplate() {
    engine::Resources::RegisterTemplate(std::string("UI/List/") + kListName, [] {
        const TemplateBuilder b = TemplateBuilder().OnLayer(engine::LayerMask::UI).WithFontSize(30);
        GameObject* root = b.Root(kListName);
        // The height of 90 leaves 5 units between rows in the popup's 95 high cells.
        root->AddComponent<ui::Widget>()->SetDimensions(700, 90);
        auto* row = root->AddComponent<TimeBoxRewardChanceList>();
        b.Sprite(root, "bg", "list_bg", 700, 86, 3);
        row->img = Ref<ui::Sprite>(b.Sprite(root, "img", "", 70, 70, 4, {-290, 0, 0}));
        row->nameLb = Ref<ui::Label>(b.Label(root, "nameLb", 320, 50, 4, {-60, 0, 0}));
        row->value = Ref<ui::Label>(b.Label(root, "value", 240, 50, 4, {220, 0, 0}));
        return root;
    });
}
