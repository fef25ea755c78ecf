/*
 * Shows load progress as a bar with a percent label, driven by coroutines that read the real-time
 * clock each frame. StartGauge raises the two stored values and starts a fill between them,
 * replacing a running one. SetDestroy stops that fill and hands over to a closing routine that
 * completes the bar, calls the owner's callback and destroys the object. Both routines need the
 * object to be active in the scene.
 */
#include "framework/startup/LoadingPrefab.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Time.h"
#include "framework/templates/TemplateBuilder.h"

namespace {

double Now() {
    return engine::Time::realtimeSinceStartupAsDouble();
}

}  // namespace

// The label stays hidden until ShowValue gets a value above 0.
void LoadingPrefab::Awake() {
    if (ProgressValue) ProgressValue->gameObject()->SetActive(false);
}

void LoadingPrefab::ShowValue(float value) {
    if (Progress) Progress->SetValue(value);
    if (ProgressValue) {
        ProgressValue->gameObject()->SetActive(value > 0.0f);
        // The cast cuts the fraction off: 0.456 shows as "45".
        ProgressValue->SetText(std::to_string(static_cast<int>(value * 100.0f)));
    }
}

void LoadingPrefab::StopGauge() {
    if (CoGauge) StopCoroutine(CoGauge);
    // An empty handle means that no fill is running; FillRoutine clears it as well when it ends by
    // itself.
    CoGauge = {};
}

void LoadingPrefab::StartGauge(float value, float destValue) {
    // A value that is not ahead of the current one makes the bar go on from the previous target.
    // With CurValue 0.5 and DestValue 0.9, StartGauge(0.3, 1.0) fills from 0.9 to 1.0. DestValue
    // must therefore be raised only after this line.
    CurValue = value > CurValue ? value : DestValue;
    ShowValue(CurValue);
    if (destValue > DestValue) DestValue = destValue;
    // A full bar has nothing left to fill, so both values are pinned to 1 and no routine starts.
    if (CurValue >= 1.0f) {
        StopGauge();
        CurValue = DestValue = 1.0f;
        ShowValue(1.0f);
        return;
    }
    StopGauge();
    if (gameObject()->ActiveInHierarchy()) CoGauge = StartCoroutine(FillRoutine(CurValue, DestValue));
}

engine::Routine LoadingPrefab::FillRoutine(float from, float target) {
    const double start = Now();
    while (true) {
        // The clamp makes the last step land on the target however long the frame was. From 0.5 to
        // 0.9, after 0.1 of the 0.2 seconds, t is 0.5 and the bar shows 0.7.
        const float t = static_cast<float>(std::min(1.0, (Now() - start) / kFillSeconds));
        ShowValue(from + (target - from) * t);
        if (t >= 1.0f) break;
        co_await engine::NextFrame();
    }
    CoGauge = {};
}

void LoadingPrefab::SetDestroy(voidDelegate del) {
    StopGauge();
    ShowValue(CurValue);
    // The callback is called from the routine, so the gauge must be active here for it to run. The
    // handle is not kept: StopGauge cannot cancel the end.
    if (gameObject()->ActiveInHierarchy()) StartCoroutine(EndRoutine(std::move(del)));
}

engine::Routine LoadingPrefab::EndRoutine(voidDelegate del) {
    const double start = Now();
    const float from = CurValue;
    while (true) {
        const float t = static_cast<float>(std::min(1.0, (Now() - start) / kEndFillSeconds));
        ShowValue(from + (1.0f - from) * t);
        // The pause below counts from the same start, so the callback comes about 0.31 seconds
        // after the routine began.
        if (t >= 1.0f) break;
        co_await engine::NextFrame();
    }
    while (Now() - start < kEndFillSeconds + kEndWaitSeconds) co_await engine::NextFrame();
    // Keep a handle: the callback may load a scene or restart, which destroys this gauge.
    engine::Ref<LoadingPrefab> self(this);
    if (del) del();
    // The handle is tested only after this frame, since the gauge may go during the callback or
    // right after it.
    co_await engine::NextFrame();
    if (self) engine::Destroy(gameObject());
}

void LoadingPrefab::RegisterTemplate() {
    engine::Resources::RegisterTemplate(kTemplatePath, [] {
        using engine::GameObject;
        const TemplateBuilder b = TemplateBuilder().OnLayer(engine::LayerMask::UI);
        // Above every popup, error boxes, notices and toasts included.
        GameObject* root = b.UiRoot("LoadingPrefab", 99.0f);
        auto* gauge = root->AddComponent<LoadingPrefab>();

        GameObject* panel = b.Child(root, "Panel");
        panel->AddComponent<engine::ui::Panel>()->depth = 100;
        engine::ui::Sprite* backSprite = b.Sprite(panel, "Background", "Loading_BG", 1080, 1920, 0);
        backSprite->color = engine::Color(0.02f, 0.03f, 0.08f, 1.0f);
        // A loading screen takes every touch, so nothing below is pressed mid-load.
        backSprite->gameObject()->AddComponent<engine::ui::TouchCollider>();

        GameObject* bar = b.Child(panel, "Progress", engine::Vector3(0.0f, -700.0f, 0.0f));
        auto* barBack = bar->AddComponent<engine::ui::Sprite>();
        barBack->spriteName = "Gauge_BG";
        barBack->SetDimensions(800, 30);
        barBack->depth = 1;
        engine::ui::Sprite* fill = b.Sprite(bar, "Foreground", "Gauge_Fill", 800, 30, 2);
        fill->type = engine::ui::SpriteType::Filled;
        auto* progress = bar->AddComponent<engine::ui::ProgressBar>();
        progress->foregroundWidget = engine::Ref<engine::ui::Widget>(fill);
        progress->SetValueSilently(0.0f);
        gauge->Progress = engine::Ref<engine::ui::ProgressBar>(progress);

        engine::ui::Label* value =
            b.Label(bar, "ProgressValue", 200, 40, 3, engine::Vector3(0.0f, 40.0f, 0.0f));
        gauge->ProgressValue = engine::Ref<engine::ui::Label>(value);
        return root;
    });
}
