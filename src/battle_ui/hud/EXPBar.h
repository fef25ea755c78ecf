#pragma once
// A bar of the battle screen (the tower's EXP bar, the boss HP bar): its object, fill sprite, level
// label and explanation label. The level-up offer mirrors the HUD's EXP bar with CopyTo.
#include "engine/core/Engine.h"
#include "ui/Widget.h"

class EXPBar {
  public:
    engine::Ref<engine::GameObject> obj;
    engine::Ref<engine::ui::Sprite> gauge;
    engine::Ref<engine::ui::Label> lv;
    engine::Ref<engine::ui::Label> explain;

    // Takes expB's fill amount, level text and explanation text; parts missing on either side are skipped.
    void CopyTo(const EXPBar& expB);
    // Fill of the gauge clamped to 0..1; a value that is not a number shows empty.
    void SetFill(float fill);
    // Shows or hides the bar's object.
    void SetActive(bool active);
    // True while the bar's object is shown.
    bool IsShown() const;
};
