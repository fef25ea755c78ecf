#pragma once
// The enemies' templates: one per monster row's PrefabName, the split children "{PrefabName}_01", the
// boss wall "01_WallEnemy", the dead explosion, the lightning strike, and the effects and sounds the
// enemies show.
#include <string>
#include <vector>

// Every monster PrefabName that has a template, in registration order.
const std::vector<std::string>& EnemyPrefabNames();
// Registers them all; calling it again replaces the registrations.
void RegisterEnemyTemplates();
