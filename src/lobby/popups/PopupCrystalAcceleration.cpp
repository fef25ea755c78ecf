/*
 * Prices the time left on a building or time box in diamonds and spends them to shorten it.
 * InitAcc stores the target and the price and writes the price on the button. OnClickUse reads
 * both back, so InitAcc has to run before the button can do anything. The template wires the
 * button and the cost label.
 */
#include "lobby/popups/PopupCrystalAcceleration.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "data/constants/GameConst.h"
#include "data/localization/NuvLocalization.h"
#include "framework/gamemanager/GameManager.h"
#include "framework/templates/TemplateBuilder.h"
#include "ui/Ui.h"

using namespace DLL_Datatables;
namespace ui = engine::ui;
using engine::GameObject;
using engine::Ref;

int64_t PopupCrystalAcceleration::CostFor(double time) {
    if (time <= 0.0) return 0;
    // Rounds up, so a started unit is charged in full: 2.5 units of time left cost 3 diamonds.
    return static_cast<int64_t>(std::ceil(time / GameConst::Building_Upgrade_Boost_Base_Sec));
}

void PopupCrystalAcceleration::InitAcc(BuildingInfo* buildingInfo, double time, AccelerationType t,
                                       int32_t slotIdx) {
    target.Set(buildingInfo, t, slotIdx);
    costValue = CostFor(time);
    if (ui::Label* cost = costCntLb.Get()) cost->SetText(NuvLocalization::Format("ui_lobby", 8, costValue));
}

void PopupCrystalAcceleration::OnClickUse() {
    if (costValue <= 0) return;
    // Capped before the narrowing cast, since a larger 64-bit cost would not fit the 32-bit price.
    const int32_t price =
        static_cast<int32_t>(std::min<int64_t>(costValue, std::numeric_limits<int32_t>::max()));
    if (!GameManager::Instance()->CheckEnoughCost(eItemType::IT_Dia, price, true)) return;
    // Copied to a local so that Apply does not read this popup's member after ClosePopup.
    const AccelerationTarget what = target;
    ClosePopup();
    // The seconds follow from the price charged; widening first keeps the product from overflowing
    // 32 bits.
    what.Apply(static_cast<int64_t>(price) * GameConst::Building_Upgrade_Boost_Base_Sec, eItemType::IT_Dia,
               price);
}

void PopupCrystalAcceleration::RegisterTemplate() {
    engine::Resources::RegisterTemplate(kTemplatePath, [] {
        const TemplateBuilder b = TemplateBuilder().OnLayer(engine::LayerMask::UI).WithFontSize(32);
        GameObject* root = b.UiRoot("PopupCrystalAcceleration", 2.0f);
        auto* popup = root->AddComponent<PopupCrystalAcceleration>();
        b.PopupDim(root);
        GameObject* board = b.PopupBoard(root, 800, 600);
        ui::Button* close = b.LabeledButton(board, "CloseBtn", 90, 90, 3, {355, 255, 0}, "popup_close");
        close->onClick.Add(ui::Handler(popup, &PopupBase::ClosePopup));
        TemplateBuilder::ButtonLabel(close)->SetText("X");
        TemplateBuilder::Localize(b.Label(board, "titleLb", 700, 60, 3, {0, 190, 0}, 40), "ui_lobby", 390);
        ui::Button* use = b.Button(board, "useBtn", 320, 110, 3, {0, -160, 0}, "btn_green");
        use->onClick.Add(ui::Handler(popup, &PopupCrystalAcceleration::OnClickUse));
        b.Sprite(use->gameObject(), "diaIcon", "icon_dia", 50, 50, 4, {-70, 0, 0});
        popup->costCntLb =
            Ref<ui::Label>(b.Label(use->gameObject(), "costCntLb", 160, 60, 4, {30, 0, 0}, 36));
        return root;
    });
}
