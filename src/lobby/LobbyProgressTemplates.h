#pragma once
// Registers the templates of the abilities page, the research popups, the chapter picker and the robots'
// reward popups, with the sounds they play.

void RegisterLobbyProgressTemplates();
