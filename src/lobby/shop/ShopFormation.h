#pragma once
// The shop page's sections: the equipment draw banner, the package section and the diamond section.
#include "engine/values/Enum.h"

#define ShopFormation_LIST(X) X(None, 0) X(EquipItemDraw, 1) X(RemoveAD, 2) X(Dia, 3)
STARHOLD_ENUM(ShopFormation, ShopFormation_LIST)
