#pragma once
// One icon of the battle screen's wave strip: a plain wave with its number, or a boss wave.
#include <string_view>

#include "engine/core/Engine.h"
#include "ui/Widget.h"

class Icon_WaveInfo : public engine::Component {
  public:
    static constexpr std::string_view kTemplateName = "Icon_WaveInfo";

    engine::Ref<engine::ui::Sprite> boosImg;
    engine::Ref<engine::ui::Sprite> bg;
    engine::Ref<engine::ui::Label> wave;

    // A plain wave: the background shows, the boss image hides.
    void SetWave();
    // A boss wave: the boss image shows, the background hides.
    void SetBoss();
    // The finished look of whichever image shows; nothing when neither does.
    void Finish();
};
