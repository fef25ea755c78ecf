#pragma once
// Transform lives beside Component (Component.h) so the object headers can be included in any order.
#include "engine/core/Component.h"
