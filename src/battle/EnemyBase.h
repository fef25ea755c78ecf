#pragma once
// One enemy of a battle.
#include "engine/core/Engine.h"

class EnemyBase : public engine::Component {};
