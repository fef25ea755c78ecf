#pragma once
// The ad mediation service, offline: it starts at once when asked (nothing is fetched), keeps one
// rewarded ad ready once started, and answers each show after a few frames as its policy says.
#include <functional>

#include "engine/values/Enum.h"

namespace sdk {

// How a shown rewarded ad ends: watched to its end, closed before the reward, or not displayed.
#define AdAnswer_LIST(X) X(Complete, 0) X(Skip, 1) X(Fail, 2)
STARHOLD_ENUM(AdAnswer, AdAnswer_LIST)

class Ads {
  public:
    // Frames between a show and its answer.
    static constexpr int kAnswerFrames = 3;

    // Reports the result through the callback before returning.
    static void Initialize(const std::function<void(bool success)>& onDone);
    static bool IsInitialized();
    // How many starts were asked for since the last reset.
    static int InitializeCount();
    // Whether a rewarded ad is loaded: once started, unless a test took it away.
    static bool IsRewardedAdReady();
    static void SetRewardedAdReady(bool ready);
    // Shows the rewarded ad; onDone gets the answer at the start of the kAnswerFrames-th frame after,
    // or at once from AnswerPending while the policy holds answers back.
    static void ShowRewarded(std::function<void(AdAnswer answer)> onDone);
    // The answer every later show gets (Complete after a reset).
    static void SetAnswer(AdAnswer answer);
    // Holding keeps shows unanswered until AnswerPending.
    static void SetHoldAnswers(bool hold);
    // Answers every show still waiting, in the order shown.
    static void AnswerPending(AdAnswer answer);
    static int PendingCount();
    // Shows asked for since the last reset.
    static int ShowCount();
    static void Reset();
    // Answers the shows whose frames have passed (a frame phase handler).
    static void Poll();
};

}  // namespace sdk
