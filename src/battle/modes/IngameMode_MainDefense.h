#pragma once
// The mode of a main chapter, the tutorial chapter 0 included: the common set-up, then the waves start
// when the loading gauge closes (with the basic tutorial when it is pending).
#include "battle/modes/IngameModeBase.h"

class IngameMode_MainDefense : public IngameModeBase {
  public:
    void Init() override;

  private:
    // Run when the loading gauge has closed.
    void OnLoadingEnd();
};
