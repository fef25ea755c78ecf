#pragma once
// The typewriter of the tutorial's space scene and talk bubble: types a text into one label within a
// time limit, a colour tag at a time, while a second label holds the whole text for the layout.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "ui/Widget.h"

class TypewriterEffect_Custom : public engine::ui::StepComponent {
  public:
    // The seconds between two characters.
    float charsPerSecond = 1.0f;
    engine::Ref<engine::ui::Label> textCur;
    engine::Ref<engine::ui::Label> textMax;
    std::vector<std::function<void()>> onFinished;
    int32_t height = 0;
    std::string originalText;
    std::string currentText;
    float timer = 0.0f;
    // The whole text is typed within this time.
    float maxTime = 1.5f;
    // Byte offset of the next character in originalText.
    size_t currentCharIndex = 0;
    bool mFinish = true;
    float mCharsPerSecond = 0.0f;

    // Starts typing msg in colour col (hex "RRGGBB").
    void StartTypeWriter(const std::string& msg, const std::string& col);
    bool IsPlay() const { return !mFinish; }

    void UiStep(float realDelta, float scaledDelta) override;

  private:
    void Step(float realDelta, float scaledDelta);
};
