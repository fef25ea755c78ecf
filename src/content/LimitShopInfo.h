#pragma once
// A limited-offer shop the game declares but never builds: no fields, nothing creates or reads it.
#include "engine/core/Component.h"

class LimitShopInfo : public engine::Component {};
