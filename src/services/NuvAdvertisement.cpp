#include "services/NuvAdvertisement.h"

#include "data/localization/NuvLocalization.h"
#include "framework/popups/PopupAlarm.h"

void NuvAdvertisement::SetTestMode() {
    if (isInitialized) {
        engine::Debug::Log("NuvAdvertisement : test display");
        return;
    }
    PopupAlarm::Show(NuvLocalization::Format("ui_lobby", 228));
}
