#pragma once
// One ore button of the command-center board's exchange tab.
#include "engine/core/Engine.h"
#include "mining/CollectType.h"
#include "ui/Controls.h"
#include "ui/Widget.h"

struct ExchangeList {
    CollectType exchangeType = CollectType::Tin;
    engine::Ref<engine::ui::Button> btn;
    // The amount of the ore held.
    engine::Ref<engine::ui::Label> value;
    // Shown while this ore is the chosen one.
    engine::Ref<engine::GameObject> selectObj;
};
