#pragma once
// Registers the robots' templates (one per robot type, named by type), the speech bubble, the robot icon,
// the merge chance row, the robot popups and their sounds.
void RegisterRobotTemplates();
