#pragma once
// The retention bonus line of the equipment page.
#include "engine/core/Engine.h"
#include "ui/Widget.h"

class cHaveEquipOption {
  public:
    engine::Ref<engine::GameObject> obj;
    engine::Ref<engine::ui::Label> option;

    void SetActive(bool active) {
        if (engine::GameObject* o = obj.Get()) o->SetActive(active);
    }
};
