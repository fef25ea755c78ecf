#include "mining/BuildController.h"

void BuildController::InitBuildResources() {
    isInit = true;
}

void BuildController::SetLock() {
    isLock = true;
}
