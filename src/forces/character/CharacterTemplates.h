#pragma once
// The main character's templates and resources: the six combine stages "IT_Costume_0".."IT_Costume_5"
// under "Character/", the 20 weapon models "{CAT}_{RT}" under "Character/Weapon/", the clip sets
// "Character/Animations/Default_{CAT}" and "Transfer_{CAT}", the railgun's "CAT_RailgunStarter", the
// companion "TestPet" and the character's effects and sounds.
#include <string>
#include <vector>

// The weapon template names, "CAT_Gatling_RT_1" .. "CAT_Flame_RT_5".
const std::vector<std::string>& WeaponTemplateNames();
// Registers them all; calling it again replaces the registrations.
void RegisterCharacterTemplates();
