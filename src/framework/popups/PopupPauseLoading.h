#pragma once
// The full-screen input lock of the game manager: made once from the catalogue outside the stack and
// shown or hidden in front of the current popup. It has no behaviour of its own.
#include "framework/popups/PopupBase.h"

class PopupPauseLoading : public PopupBase {};
