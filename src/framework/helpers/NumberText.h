#pragma once
// The floating damage or heal number: a pooled UI object with one label per font kind; Set shows the
// kind's label and returns the object to its pool after 0.7 s of game time.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "framework/helpers/DamageFontType.h"
#include "framework/pooling/ObjectPoolReturn.h"
#include "ui/Tween.h"
#include "ui/Widget.h"

struct NumberInfo {
    engine::Ref<engine::ui::Label> NumberLabel;
    DamageFontType FontType = DamageFontType::None;
    engine::Ref<engine::ui::TweenPlayer> PlayTweener;
};

class NumberText : public engine::Component {
  public:
    static constexpr float kShowSeconds = 0.7f;

    std::vector<NumberInfo> NumberInfos;
    engine::Vector3 FirstLocalPos;
    engine::RoutineHandle CoEndTimer;
    engine::Ref<ObjectPoolReturn> oPR;

    // `poolReturnIn`: the seconds of game time after which the object's pool return, armed just
    // before, takes it back (0: none armed). A return due clearly sooner than this object's own makes
    // the object's timer moot, and none is started.
    void Set(DamageFontType decisionType, int64_t number, float poolReturnIn = 0.0f);

    void Awake() override;
    void OnDisable() override;

    // The pooled UI template "NumberText": one label per font kind, each rising and fading by its
    // own tween group.
    static void RegisterTemplate(const std::string& path);

  private:
    engine::Routine ReturnAfter(float seconds);
};
