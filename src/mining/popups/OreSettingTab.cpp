/*
 * Shows one group of objects and hides the other, giving the tab its on or off look.
 */
#include "mining/popups/OreSettingTab.h"

void OreSettingTab::Toggle(bool isOn) {
    for (auto& o : activate)
        if (o) o->SetActive(isOn);
    for (auto& o : deactivate)
        if (o) o->SetActive(!isOn);
}
