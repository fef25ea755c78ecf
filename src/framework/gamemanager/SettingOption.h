#pragma once
// The stored sound options; each value's name is its key in the preference store.
#include "engine/values/Enum.h"

#define SettingOption_LIST(X) X(None, 0) X(Sound_BGM, 1) X(Sound_Effect, 2)
STARHOLD_ENUM(SettingOption, SettingOption_LIST)
