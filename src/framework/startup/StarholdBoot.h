#pragma once
// The game's entry: registers the templates and scenes of the start-up and loads the first scene.
// Also the text dump of what is on screen (--dump).
#include <string>

#include "framework/startup/GameStarter.h"

// The starter object's build settings, as the scene "GameStarter" sets them.
struct StarholdBootSettings {
    bool TutorialSkip = false;
    bool ShowDebug = false;
    ::MarketType MarketType = ::MarketType::GooglePlay;
    ServerUriType UriType = ServerUriType::Devloper;
};

class StarholdBoot {
  public:
    static inline StarholdBootSettings settings;

    // Templates and the scenes "GameStarter" and "Lobby"; calling it again replaces them.
    static void Register();
    // Register, then the asynchronous load of "GameStarter".
    static void Start();

    // "scene: NAME", then "popup: TYPE" for each stacked popup from the top, then the visible UI tree.
    static std::string Dump();
};
