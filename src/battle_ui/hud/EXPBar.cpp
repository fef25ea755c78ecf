/*
 * Reads and writes a bar's widgets, checking each reference first, so a bar may lack any part.
 */
#include "battle_ui/hud/EXPBar.h"

#include <cmath>

void EXPBar::CopyTo(const EXPBar& expB) {
    if (gauge && expB.gauge) gauge->SetFillAmount(expB.gauge->fillAmount());
    if (lv && expB.lv) lv->SetText(expB.lv->text());
    if (explain && expB.explain) explain->SetText(expB.explain->text());
}

void EXPBar::SetFill(float fill) {
    // NaN or infinity, as from dividing by zero, becomes 0.
    if (gauge) gauge->SetFillAmount(std::isfinite(fill) ? fill : 0.0f);
}

void EXPBar::SetActive(bool active) {
    if (obj) obj->SetActive(active);
}

bool EXPBar::IsShown() const {
    return obj && obj->activeSelf();
}
