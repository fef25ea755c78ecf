#pragma once
// Turns diamonds into dollars at a fixed rate: opened with the dollars missing, it offers the shortfall
// rounded up to whole diamonds, and its arrows step the amount through multiples of 500 diamonds.
#include <cstdint>

#include "framework/popups/PopupBase.h"
#include "ui/Widget.h"

class PopupDollarPurchase : public PopupBase {
  public:
    static constexpr const char* kTemplatePath = "UI/Popup/PopupDollarPurchase";

    engine::Ref<engine::ui::Label> dollar;
    engine::Ref<engine::ui::Label> mainExplain;
    engine::Ref<engine::ui::Label> cost;
    // Decrease and increase arrows (press and hold repeats).
    engine::Ref<engine::ui::EventTrigger> left;
    engine::Ref<engine::ui::EventTrigger> right;
    int64_t needDia = 0;
    // The diamonds of the first amount shown; -1 until then.
    int64_t minimumDia = -1;
    int64_t takeDollar = 0;

    void Init() override {}
    // cnt: the dollars missing.
    void InitPurchase(int64_t cnt);
    // The amount for c dollars: whole diamonds, the dollars they buy.
    void ChangeDollarValue(int64_t c);
    // Shows the arrows the diamonds held allow.
    void OnSyncBtn();
    // One arrow step; false (nothing changed) when the diamonds held do not cover it.
    bool OnClickLeft();
    bool OnClickRight();
    // Pays the diamonds and credits the dollars in one save, then shows the dollars as a reward.
    void OnClickPurchase();

    static void RegisterTemplate();

  private:
    void Step(engine::ui::EventTrigger* arrow, bool increase);
};
