#pragma once
// Registers the templates of the mission center, its mission and attendance rows.

void RegisterMissionTemplates();
