#pragma once
// One outcome panel of the result popup: its title, chapter and wave labels.
#include "engine/core/GameObject.h"
#include "ui/Widget.h"

struct IngameResultList {
    // The panel itself, shown for its outcome.
    engine::Ref<engine::GameObject> root;
    engine::Ref<engine::ui::Label> title;
    engine::Ref<engine::ui::Label> chapter;
    engine::Ref<engine::ui::Label> wave;
};
