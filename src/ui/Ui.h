#pragma once
// The widget toolkit in one include.
#include "ui/Controls.h"
#include "ui/Driver.h"
#include "ui/EventSystem.h"
#include "ui/Handler.h"
#include "ui/Layout.h"
#include "ui/Markup.h"
#include "ui/Tween.h"
#include "ui/Widget.h"
