#pragma once
// The battle screen lives with the HUD's widgets; this path stays for the battle code that names it.
#include "battle_ui/hud/PopupIngame.h"
