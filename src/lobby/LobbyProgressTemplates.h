#pragma once
// Registers the templates of the abilities page, the research popups, the chapter picker and the robots'
// reward popups and the base screen with its popups, with the sounds they play.

void RegisterLobbyProgressTemplates();
