#pragma once
// The battle objects' one delayed call: del runs in the first frame, after the starting one, in which
// more than t seconds of scaled time have passed; paused frames (time scale 0) do not count, and t <= 0
// calls it in the next frame. The routine lives as long as the component that starts it.
#include "engine/core/Routine.h"
#include "framework/helpers/voidDelegate.h"

engine::Routine WaitGameTimeThenCall(float t, voidDelegate del);
