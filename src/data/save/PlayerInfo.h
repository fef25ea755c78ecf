#pragma once
// The player record of the save document: versions and token stamped at each load.
#include <string>

#include "data/save/SaveFields.h"

class PlayerInfo {
  public:
    // subVersion: the build number that last loaded the document, as decimal text.
#define PlayerInfo_SAVE_FIELDS(X) \
    X(std::string, gameVersion)   \
    X(std::string, subVersion, "1") X(std::string, firbaseToken) X(std::string, nickName)
    STARHOLD_SAVE_FIELDS(PlayerInfo_SAVE_FIELDS)

    // Stamps the token and the running build's version and number.
    void Set(const std::string& token);
};
