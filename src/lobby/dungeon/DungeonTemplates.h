#pragma once
// Registers the daily dungeons' templates: the dungeon list with its row and the stage popup.

void RegisterDungeonTemplates();
