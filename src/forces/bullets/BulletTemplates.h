#pragma once
// The player's bullet templates with their hit and muzzle effects, registered under "Effect/{name}":
// the gatling's "Normal_Bullet_Short_Red_06" (muzzle "_ex", hit "_hit"), the railgun's beam
// "Normal_Bullet_Short_Laser_06", the mechanic's walking bomb "01_Player_M_W_R06" with its blasts
// "DeadExplosion_Combine" and hit "Normal_Bullet_Short_Boom_06_hit", the flame
// "Normal_Bullet_Short_Fire_Combine", and the gold dungeon's "GoldDungeon_Hit".
#include <span>
#include <string_view>

// Every template name registered here.
std::span<const std::string_view> BulletTemplateNames();
// Registers them all; calling it again replaces the registrations.
void RegisterBulletTemplates();
