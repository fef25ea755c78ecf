#pragma once
// The sliding side notification: it slides in from the left, rises, and plays its animation groups
// 1 to maxGroupIdx one after another, then hides itself. Nothing in the game starts one yet.
#include <string>

#include "engine/core/Engine.h"
#include "ui/Tween.h"

class SideAlarmList : public engine::Component {
  public:
    engine::Ref<engine::ui::TweenPosition> leftTween;
    engine::Ref<engine::ui::TweenPosition> upTween;
    // Gives the width of the strip.
    engine::Ref<engine::ui::Widget> invisibleWidget;
    engine::Ref<engine::ui::TweenPlayer> player;
    engine::Ref<engine::ui::Sprite> img;
    engine::Ref<engine::ui::Sprite> bG;
    engine::Ref<engine::ui::Label> lName;
    engine::Ref<engine::ui::Label> lExplain;
    int maxGroupIdx = 3;

    // Fits the slide to the screen width mW and chains the groups.
    void InitAlarm(float mW);
    void ActionStart(const std::string& imgName, const std::string& name, const std::string& explain);
    // Plays that tween group from its start.
    void On(int group);

  private:
    void OnGroupFinished();
    int curGroup = 0;
};
