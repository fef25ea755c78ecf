/*
 * Gives the set-up hook of SingletonManager an empty body.
 */
#include "framework/startup/PlayerManager.h"

void PlayerManager::InitManager() {}
