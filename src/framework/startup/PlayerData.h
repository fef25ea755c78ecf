#pragma once
// The signed-in player; its token makes the per-player keys of the preference store.
#include <string>

class PlayerData {
  public:
    std::string token;
};
