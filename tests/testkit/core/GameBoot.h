#pragma once
// The whole game booted in-process, free of the test framework: the start-up's process-wide values and
// build settings reset around a boot, and the run from the title scene to the lobby. The boot fixtures
// of the tests and the economy harness share it.
#include "testkit/core/Harness.h"

namespace testkit {

// Puts back the start-up's process-wide values, the build settings, the localisation state and the
// battle values a whole boot reads (weapon look, tutorial position); the device speaks English.
void ResetBootState();
// The same at the end of a boot: a run with the skip-all setting must not skip the next one's tutorials.
void EndBootState();

// The lobby is the top popup of the lobby scene.
bool InLobby();
// Loads the title scene and runs until the lobby stands with its gauge gone, then half a second for its
// moves; false when it was not reached within maxFrames. The caller registers the templates first
// (StarholdBoot::Register, or its own stand-ins over it).
bool RunToLobby(Harness& harness, int maxFrames = 900);

}  // namespace testkit
