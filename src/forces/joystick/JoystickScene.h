#pragma once
// The joystick sample scene "JoystickSample": a UI root with the pad (base, ring and knob under one
// panel), a main camera behind and above the start, the steered character with its "Battle_Idle" and
// "Run" clips and a trigger, a portal ("portal_01_effect") ahead and a few hazards around; and the
// effect templates its character shows ("portal_03_effect", "InstantDeath_effect").

inline constexpr const char* kJoystickSceneName = "JoystickSample";

// Registers the scene and its effect templates; calling it again replaces them.
void RegisterJoystickScene();
