#pragma once
// The tower that stands still.
#include "forces/tower/TowerBase.h"

class TowerNormal : public TowerBase {};
