#pragma once
// The loading gauge of a scene change: it survives the load, runs towards the targets it is given on
// the wall clock (so it moves whatever the time scale), and when the new scene's owner is ready it
// completes, waits a moment, runs the owner's callback and goes.
#include "engine/core/Engine.h"
#include "framework/helpers/voidDelegate.h"
#include "ui/Controls.h"
#include "ui/Widget.h"

class LoadingPrefab : public engine::Component {
  public:
    static constexpr const char* kListName = "LoadingPrefab";
    static constexpr const char* kTemplatePath = "UI/List/LoadingPrefab";
    // The fill's length and the end's, then the pause before the callback.
    static constexpr double kFillSeconds = 0.2;
    static constexpr double kEndFillSeconds = 0.01;
    static constexpr double kEndWaitSeconds = 0.3;

    engine::Ref<engine::ui::ProgressBar> Progress;
    engine::Ref<engine::ui::Label> ProgressValue;
    engine::RoutineHandle CoGauge;
    // The value the fill starts from.
    float CurValue = 0.0f;
    // The value the fill runs to; it never decreases.
    float DestValue = 0.0f;

    void Awake() override;

    void StartGauge(float value, float destValue);
    void SetDestroy(voidDelegate del);

    static void RegisterTemplate();

  private:
    // The bar and its percent label, shown only above 0.
    void ShowValue(float value);
    engine::Routine FillRoutine(float from, float target);
    engine::Routine EndRoutine(voidDelegate del);
    void StopGauge();
};
