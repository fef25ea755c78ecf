#pragma once
// One rarity row of a draw-chance popup: the chance text over the rarity's backdrop and sprite.
#include "engine/core/Engine.h"
#include "ui/Widget.h"

class DrawChanceList : public engine::Component {
  public:
    static constexpr const char* kListName = "DrawChanceList";

    engine::Ref<engine::ui::Label> value;
    engine::Ref<engine::ui::Sprite> rarityImg;
    engine::Ref<engine::ui::Sprite> rarityImgBG;
};
