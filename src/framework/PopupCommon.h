#pragma once
// The one- and two-button message box every subsystem uses.
#include "framework/PopupBase.h"

class PopupCommon : public PopupBase {};
