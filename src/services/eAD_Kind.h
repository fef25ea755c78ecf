#pragma once
// The two ad kinds of the mediation service; every feature shows Reward.
#include "engine/values/Enum.h"

namespace DLL_Datatables {

#define eAD_Kind_LIST(X) X(Interstitial, 0) X(Reward, 1)
STARHOLD_ENUM(eAD_Kind, eAD_Kind_LIST)

}  // namespace DLL_Datatables
