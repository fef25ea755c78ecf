#pragma once
// The templates of the battle's result, revival and pause popups and the result's two clips,
// registered by resource path (the catalogue, assets/catalog/ObjectPathData.tsv, names each path).

// Registers them all; calling it again replaces the registrations.
void RegisterBattlePopupTemplates();
