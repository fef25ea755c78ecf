#pragma once
// One enemy of a battle (battle/enemies/).
#include "battle/enemies/EnemyBase.h"
