#pragma once
// A list of tweens played together from their start; the last one puts itself back when it ends.
#include <vector>

#include "engine/core/Engine.h"
#include "ui/Tween.h"

class TweenPlayList : public engine::Component {
  public:
    std::vector<engine::Ref<engine::ui::Tweener>> playTweenList;

    // Takes the tweens of its own object when the list is empty, and sets every tween at its start.
    void Init();
    void Play();

  private:
    void OnLastTweenFinished();
};
