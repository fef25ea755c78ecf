#pragma once
// On a list item inside a horizontal scroll view inside a vertical one (or the reverse): the first
// drag of a press picks the view by its direction and the drag goes to that view only.
#include "engine/core/Engine.h"
#include "ui/EventSystem.h"
#include "ui/Layout.h"

class UIDragScrollView_Double : public engine::Component, public engine::ui::TouchReceiver {
  public:
    engine::Ref<engine::ui::ScrollView> horizontalscrollView;
    engine::Ref<engine::ui::ScrollView> verticalScrollView;
    // Set once the current press has chosen its view.
    bool isScrollSetting = false;

    void SetScrollView(engine::ui::ScrollView* horizontalscroll, engine::ui::ScrollView* verticalScroll);
    void SetScrollView(const UIDragScrollView_Double* other);
    // The view the current press drags, or null before the first drag.
    engine::ui::ScrollView* chosenScrollView() const { return chosen.Get(); }

    void OnTouchPress(bool pressed) override;
    void OnTouchDrag(engine::Vector2 delta) override;

  private:
    engine::Ref<engine::ui::ScrollView> chosen;
};
