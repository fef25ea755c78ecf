#pragma once
// The short notice that closes itself after a delay. It lives outside the popup stack: it never takes
// the back key, and a new notice replaces it (running its callback).
#include <string>
#include <vector>

#include "engine/values/Enum.h"
#include "framework/popups/PopupBase.h"
#include "ui/Tween.h"

// Which board shows the notice; also the tween group its animation plays.
#define AlarmType_LIST(X) X(None, 0) X(Center, 1)
STARHOLD_ENUM(AlarmType, AlarmType_LIST)

class PopupAlarm : public PopupBase {
  public:
    static constexpr float kDefaultDelay = 4.0f;

    // Every label that shows the notice.
    std::vector<engine::Ref<engine::ui::Label>> NoticeTexts;
    engine::Ref<engine::ui::TweenPlayer> PlayTweener;
    // One board per AlarmType value, indexed by it.
    std::vector<engine::Ref<engine::GameObject>> Boards;
    engine::Ref<engine::Camera> uiCam;

    // A notice never blocks the back key.
    void InitPopup() override;
    // Runs the kept callback, then destroys the notice; the stack is not touched.
    void ClosePopup() override;

    void Set(AlarmType alarmType, const std::string& notice) {
        Set(alarmType, notice, kDefaultDelay, nullptr);
    }
    // Shows the notice on its board and closes it after `delay` seconds of scaled time.
    void Set(AlarmType alarmType, const std::string& notice, float delay, voidDelegate callback);

    // Opens the centre notice through the popup manager (every notice of the game is one).
    static PopupAlarm* Show(const std::string& notice);

  private:
    engine::Routine CloseRoutine(float delay);
    engine::RoutineHandle closeHandle;
    bool closed = false;
};
