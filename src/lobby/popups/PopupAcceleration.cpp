/*
 * Lets the player choose how many acceleration items to spend on a target and then spends them.
 * InitAcc reads the stock and the number needed, and everything after that goes through
 * OnClickPlus, which keeps costValue within both limits and refreshes the labels. The step buttons
 * call it through long-press triggers. OnClickUse closes the popup and leaves the time reduction
 * and the payment to AccelerationTarget.
 */
#include "lobby/popups/PopupAcceleration.h"

#include <algorithm>
#include <cmath>

#include "data/constants/GameConst.h"
#include "data/localization/NuvLocalization.h"
#include "framework/gamemanager/GameManager.h"
#include "framework/templates/TemplateBuilder.h"
#include "ui/Ui.h"

using namespace DLL_Datatables;
namespace ui = engine::ui;
using engine::GameObject;
using engine::Ref;

namespace {

// Texts (sheet "ui_lobby").
constexpr int kTitleKey = 387, kCountKey = 8, kTimeKey = 388;

}  // namespace

// Maps a position in triggerList to its step: 0 gives 1, 1 gives -1, 2 gives 10 and 3 gives -10.
int64_t PopupAcceleration::StepOf(size_t triggerIdx) {
    switch (triggerIdx) {
        case 0:
            return 1;
        case 1:
            return -1;
        default:
            return triggerIdx % 2 == 0 ? 10 : -10;
    }
}

void PopupAcceleration::InitAcc(BuildingInfo* buildingInfo, double time, AccelerationType t,
                                int32_t slotIdx) {
    target.Set(buildingInfo, t, slotIdx);
    GameManager* gm = GameManager::Instance();
    curAccCnt = gm->GetHaveCount(eItemType::IT_Acc5m);
    if (ui::Label* title = titleLb.Get())
        title->SetText(NuvLocalization::Format("ui_lobby", kTitleKey, curAccCnt));
    // Rounded up so that the last, partly used item is counted: if one item covered 300 seconds,
    // 610 seconds would need 3. No time left gives 0.
    maxValue = time > 0.0 ? static_cast<int64_t>(std::ceil(time / GameConst::Acceleration_Item_Time_Sec)) : 0;
    costValue = 0;
    // Starting from 0 and adding the full need preselects as many as possible: with 5 needed and 3
    // held, the count becomes 3.
    OnClickPlus(maxValue);
    BindTriggers();
}

// Answers whether the step was taken in full. With 3 held, 5 needed and a count of 2, adding 10
// asks for 12, stores 3 and answers false.
bool PopupAcceleration::OnClickPlus(int64_t addCount) {
    const int64_t wanted = costValue + addCount;
    // The smaller of stock and need is the upper limit; the lower limit is 1, so the minus buttons
    // cannot reach 0 while an item is usable.
    const int64_t top = std::min(curAccCnt, maxValue);
    // Nothing held or nothing needed leaves no count to use.
    const int64_t count = top < 1 ? 0 : std::clamp<int64_t>(wanted, 1, top);
    costValue = count;
    if (ui::Label* cnt = costCntLb.Get())
        cnt->SetText(NuvLocalization::Format("ui_lobby", kCountKey, costValue));
    if (ui::Label* time = accTimeLb.Get())
        time->SetText(NuvLocalization::Format(
            "ui_lobby", kTimeKey,
            GameManager::Instance()->TimeToString_Build(static_cast<double>(costValue) *
                                                        GameConst::Acceleration_Item_Time_Sec)));
    return count == wanted;
}

void PopupAcceleration::BindTriggers() {
    for (size_t i = 0; i < triggerList.size(); ++i) {
        ui::EventTrigger* trigger = triggerList[i].Get();
        // A trigger that already has a handler is left alone, so calling InitAcc again does not
        // make one press count twice.
        if (!trigger || trigger->onClick.Count() > 0) continue;
        Ref<PopupAcceleration> self(this);
        Ref<ui::EventTrigger> held(trigger);
        const int64_t step = StepOf(i);
        // The handler holds references rather than raw pointers and tests them on each call,
        // because the popup or the trigger may be gone by then; a gone popup makes it do nothing.
        InitLongPressTrigger(trigger, [self, held, step] {
            if (!self || self->OnClickPlus(step)) return;
            // A clamped step ends the hold.
            if (held) held->FireRelease();
        });
    }
}

void PopupAcceleration::OnClickUse() {
    // The stock is read again because it may have shrunk since InitAcc; a count of 0 makes Apply
    // return without paying.
    const int64_t count = std::min(costValue, GameManager::Instance()->GetHaveCount(eItemType::IT_Acc5m));
    // Copied before closing, so that nothing after ClosePopup depends on this popup still
    // existing.
    const AccelerationTarget what = target;
    ClosePopup();
    // The reduction is the full time of all items used, even when the last one covers more than
    // the time that remains.
    what.Apply(count * GameConst::Acceleration_Item_Time_Sec, eItemType::IT_Acc5m, count);
}

void PopupAcceleration::RegisterTemplate() {
    engine::Resources::RegisterTemplate(kTemplatePath, [] {
        const TemplateBuilder b = TemplateBuilder().OnLayer(engine::LayerMask::UI).WithFontSize(32);
        GameObject* root = b.UiRoot("PopupAcceleration", 2.0f);
        auto* popup = root->AddComponent<PopupAcceleration>();
        b.PopupDim(root);
        GameObject* board = b.PopupBoard(root, 800, 700);
        ui::Button* close = b.LabeledButton(board, "CloseBtn", 90, 90, 3, {355, 305, 0}, "popup_close");
        close->onClick.Add(ui::Handler(popup, &PopupBase::ClosePopup));
        TemplateBuilder::ButtonLabel(close)->SetText("X");
        popup->titleLb = Ref<ui::Label>(b.Label(board, "titleLb", 700, 60, 3, {0, 240, 0}, 40));
        popup->costCntLb = Ref<ui::Label>(b.Label(board, "costCntLb", 200, 70, 3, {0, 80, 0}, 44));
        popup->accTimeLb = Ref<ui::Label>(b.Label(board, "accTimeLb", 700, 50, 3, {0, -20, 0}));
        struct Step {
            const char* text;
            float x;
        };
        // The order must match StepOf, which goes by index; the text here is only the caption, so
        // swapping two entries would make a button do something other than it says.
        const Step steps[] = {{"+1", 170}, {"-1", -170}, {"+10", 300}, {"-10", -300}};
        GameObject* triggers = b.Child(board, "triggerList", {0, 80, 0});
        for (const Step& s : steps) {
            ui::Sprite* sprite = b.Sprite(triggers, "trigger", "btn_arrow", 110, 90, 3, {s.x, 0, 0});
            sprite->gameObject()->AddComponent<ui::TouchCollider>();
            auto* trigger = sprite->gameObject()->AddComponent<ui::EventTrigger>();
            b.Label(sprite->gameObject(), "Label", 100, 60, 4, {}, 32)->SetText(s.text);
            // Appending in creation order is what gives each trigger the index that BindTriggers
            // passes to StepOf.
            popup->triggerList.emplace_back(trigger);
        }
        ui::Button* use = b.LabeledButton(board, "useBtn", 320, 110, 3, {0, -230, 0}, "btn_green");
        TemplateBuilder::Localize(TemplateBuilder::ButtonLabel(use), "ui_lobby", 389);
        use->onClick.Add(ui::Handler(popup, &PopupAcceleration::OnClickUse));
        return root;
    });
}
