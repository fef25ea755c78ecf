#pragma once
// The templates and clips the battle state creates and plays itself, registered by resource path (the
// catalogue, assets/catalog/ObjectPathData.tsv, names each path): the ability level-up effects, the
// passive skills' knock-back and invincibility effects, their sounds and the tower's level-up sound,
// and the level-up offer.

// Registers them all; calling it again replaces the registrations.
void RegisterBattleStateTemplates();
