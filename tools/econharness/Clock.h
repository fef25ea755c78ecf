#pragma once
// The harness's own actions on time and launches: the device clock moved forward, set back before the
// last connection, its time zone changed, midnight inside a dungeon battle, the same date a year later,
// a restart of the game, a reload of the whole state, a crash after the next action's k-th commit.
#include "Actions.h"

namespace econ {

// Adds them to the registry; they run on the harness's own context (Host).
void RegisterClockActions(Registry& registry);

}  // namespace econ
