#pragma once
// The second platform's cloud client. Nothing creates it; it keeps what the account flow expects of a
// client that stores nothing.
#include <string>

class NuvGCManager {
  public:
    bool SaveGameData(const std::string& key, const std::string& data);
    std::string LoadGameData(const std::string& key);
    void GameCenter_Save(const std::string& key);
    void GameCenter_Load(const std::string& key);
    void GameCenter_Delete(const std::string& key);
};
