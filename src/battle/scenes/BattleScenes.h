#pragma once
// The battle scenes (the chapters' Stage00_Tutorial, Stage01 to Stage04, Stage05_Forward, and the daily
// dungeons' Dungeon_Gold and Dungeon_Dia) and the EXP orb templates they use. Each scene holds the wave
// spawner with its spawn-point groups, the tower with its range circle and HP anchor, the way points,
// the character's anchor, the "EXPCollider" collector, the cameras, the map and the scene's battle mode
// pointing at them all; the diamond dungeon also its diamond and the diamond's broken effect.
#include <cstdint>
#include <string>
#include <vector>

// Registers the scenes and the templates of the orbs, their bursts and the "Summon" flash; calling it
// again replaces them.
void RegisterBattleScenes();

// The chapter scenes by name, in chapter order.
const std::vector<std::string>& ChapterSceneNames();

// The number of spawn-point groups the scene's builder makes (the SpawnPointIDX values it serves are
// 0 .. count - 1); 0 for a name that is no chapter scene.
int32_t ChapterSceneSpawnGroupCount(const std::string& sceneName);

// The daily dungeons' scenes by name, gold first.
const std::vector<std::string>& DungeonSceneNames();
// As ChapterSceneSpawnGroupCount, for a dungeon scene.
int32_t DungeonSceneSpawnGroupCount(const std::string& sceneName);
