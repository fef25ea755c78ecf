#pragma once
// One enemy of a battle.
#include "engine/Engine.h"

class EnemyBase : public engine::Component {};
