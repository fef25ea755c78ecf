#pragma once
// The push-messaging wrapper; local notifications go through it too.
#include <string>

#include "framework/SingletonManager.h"

class NuvFCM : public SingletonManager<NuvFCM> {
  public:
    // The push token has arrived.
    static inline bool bNuvFCMInit = false;
    static inline std::string PushToken;

    void InitManager() override {}
};
