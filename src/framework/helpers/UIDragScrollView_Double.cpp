/*
 * Shares one touch between two scroll views. A press reaches both, the first drag settles on one
 * by direction, and later drags of that press go to it alone.
 */
#include "framework/helpers/UIDragScrollView_Double.h"

#include <cmath>

void UIDragScrollView_Double::SetScrollView(engine::ui::ScrollView* horizontalscroll,
                                            engine::ui::ScrollView* verticalScroll) {
    horizontalscrollView = engine::Ref<engine::ui::ScrollView>(horizontalscroll);
    verticalScrollView = engine::Ref<engine::ui::ScrollView>(verticalScroll);
}

void UIDragScrollView_Double::SetScrollView(const UIDragScrollView_Double* other) {
    if (!other) return;
    horizontalscrollView = other->horizontalscrollView;
    verticalScrollView = other->verticalScrollView;
}

void UIDragScrollView_Double::OnTouchPress(bool pressed) {
    if (engine::ui::ScrollView* h = horizontalscrollView.Get()) h->Press(pressed);
    if (engine::ui::ScrollView* v = verticalScrollView.Get()) v->Press(pressed);
    if (pressed) {
        // Reset on press and not on release, so chosenScrollView still answers after the finger
        // lifts.
        isScrollSetting = false;
        chosen = nullptr;
    }
}

void UIDragScrollView_Double::OnTouchDrag(engine::Vector2 delta) {
    if (!isScrollSetting) {
        isScrollSetting = true;
        // Only a strictly larger x counts as horizontal: (5, -3) picks the horizontal view, (3,
        // -3) the vertical one.
        const bool horizontal = std::fabs(delta.x) > std::fabs(delta.y);
        chosen = horizontal ? horizontalscrollView : verticalScrollView;
        const engine::Ref<engine::ui::ScrollView>& other =
            horizontal ? verticalScrollView : horizontalscrollView;
        // The view not chosen still holds the press from OnTouchPress and is let go here. If the
        // chosen one is null, the rest of the press drags nothing.
        if (engine::ui::ScrollView* o = other.Get()) o->Press(false);
        if (engine::ui::ScrollView* c = chosen.Get()) c->Press(true);
    }
    engine::ui::ScrollView* view = chosen.Get();
    if (!view || !gameObject()->ActiveInHierarchy()) return;
    if (view->movement == engine::ui::ScrollMovement::Horizontal && delta.x == 0.0f) return;
    if (view->movement == engine::ui::ScrollMovement::Vertical && delta.y == 0.0f) return;
    view->Drag(delta);
}
