/*
 * Switches between two sprites. Finish picks its picture from whichever one is active, so SetWave
 * or SetBoss has to come first.
 */
#include "battle_ui/hud/Icon_WaveInfo.h"

void Icon_WaveInfo::SetWave() {
    if (bg) bg->gameObject()->SetActive(true);
    if (boosImg) boosImg->gameObject()->SetActive(false);
}

void Icon_WaveInfo::SetBoss() {
    if (bg) bg->gameObject()->SetActive(false);
    if (boosImg) boosImg->gameObject()->SetActive(true);
}

void Icon_WaveInfo::Finish() {
    // If both sprites are active, only the background changes.
    if (bg && bg->gameObject()->activeSelf())
        bg->spriteName = "wave_icon_02";
    else if (boosImg && boosImg->gameObject()->activeSelf())
        boosImg->spriteName = "wave_icon_boss";
}
