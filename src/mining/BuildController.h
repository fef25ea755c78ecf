#pragma once
// The mining base's screen controller on the contents page. Only what the contents page calls is here:
// the base's screen itself comes with the base screen's own work.
#include "engine/core/Engine.h"

class BuildController : public engine::Component {
  public:
    // The base screen was told that the base is still locked.
    bool isLock = false;
    // The resources were set up.
    bool isInit = false;

    // Sets up the base's resources when the lobby opens.
    void InitBuildResources();
    // Keeps the base closed behind the contents page's lock.
    void SetLock();
    // The command-center board's answers; none can be given before the board exists, so both are false.
    bool IsCommandUpgradePossible() const { return false; }
    bool IsRobotDrawPossible() const { return false; }
};
