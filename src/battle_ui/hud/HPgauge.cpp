/*
 * Turns two HP values into one sprite's fill.
 */
#include "battle_ui/hud/HPgauge.h"

#include "framework/helpers/GameUtils.h"

void HPgauge::Set(int64_t cur, int64_t max) {
    if (img) img->SetFillAmount(static_cast<float>(GameUtils::CalculateLerp(cur, max)));
}
