#pragma once
// The saved-games client: the cloud copy's save, read and delete, each holding the lobby lock and the
// screen lock from its start to its final answer.
#include <string>

class NuvGPGSManager {
  public:
    // The games service's saved-games client is there.
    bool savedGameClient = false;

    void Init(bool client) { savedGameClient = client; }
    void SaveCloud(const std::string& fileName);
    void LoadCloud(const std::string& fileName);
    void DeleteCloud(const std::string& fileName);
};
