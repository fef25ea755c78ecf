#include "engine/platform/Debug.h"
#include "framework/gamemanager/GameManager.h"
#include "sdk/Ads.h"
#include "services/NuvAdvertisement.h"

void NuvAdvertisement::InitAdvertisement() {
    if (isInitialized || !GameManager::Instance()->IsConnectNetwork()) return;
    // A handle: the ad service may answer after this wrapper is gone.
    engine::Ref<NuvAdvertisement> self(this);
    sdk::Ads::Initialize([self](bool success) {
        if (!self) return;
        self->isInitialized = success;
        engine::Debug::Log(success ? "NuvAdvertisement : initialized"
                                   : "NuvAdvertisement : initialize failed");
    });
}
