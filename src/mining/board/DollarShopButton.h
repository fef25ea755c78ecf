#pragma once
// The command-center board's dollar-shop button, locked below its command-center level.
#include "engine/core/Engine.h"
#include "ui/Controls.h"

struct DollarShopButton {
    engine::Ref<engine::ui::Button> btn;
    engine::Ref<engine::GameObject> lockObj;

    void SetLock(bool lock) {
        if (lockObj) lockObj->SetActive(lock);
    }
};
