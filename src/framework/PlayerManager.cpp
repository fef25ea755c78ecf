/*
 * Has no set-up work, so InitManager leaves the manager as constructed.
 */
#include "framework/PlayerManager.h"

void PlayerManager::InitManager() {}
