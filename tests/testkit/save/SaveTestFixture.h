#pragma once
// The save document's tests: the engine harness (fixed step, fake clock at 2026-12-18 12:00 +09:00,
// a fresh data folder with the preference store on disk), the small table asset of
// tests/fixtures/save/tables, this build's version stamped as start-up does, and a signed-in player.
#include <fstream>
#include <memory>
#include <sstream>
#include <string>

#include <gtest/gtest.h>

#include "data/save/EnterLobbyData.h"
#include "data/save/SaveJson.h"
#include "data/tables/TableManager.h"
#include "engine/platform/Debug.h"
#include "engine/values/DeviceClock.h"
#include "engine/platform/Prefs.h"
#include "framework/gamemanager/GameManager.h"
#include "framework/startup/GameStarter.h"
#include "testkit/Harness.h"

namespace savetest {

inline const std::string kTables = STARHOLD_FIXTURE_DIR "/save/tables";

inline std::string ReadFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

inline void WriteFile(const std::string& path, const std::string& text) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << text;
}

class SaveFixture : public testkit::EngineFixture {
  protected:
    void SetUp() override {
        testkit::EngineFixture::SetUp();
        auto loaded = TableManager::Load(kTables);
        ASSERT_TRUE(loaded.ok()) << loaded.error;
        loaded.tables->OnOptimize();
        TableManager::SetInstance(std::move(loaded.tables));
        GameStarter::GameVersion = GameStarter::BuildGameVer;
        GameStarter::SubBuildNumber = GameStarter::BuildBuildNumber;
        GameStarter::isNeedCleanCache = false;
        GameStarter::ForcedClearChapterIdx = 0;
        GM().InitPlayerData("tok");
    }

    void TearDown() override {
        TableManager::ResetInstance();
        GameStarter::GameVersion = "0.0.0";
        GameStarter::SubBuildNumber = "1";
        GameStarter::isNeedCleanCache = false;
        testkit::EngineFixture::TearDown();
    }

    static GameManager& GM() { return *GameManager::Instance(); }
    static EnterLobbyData& Doc() { return *GM().enterLobby; }
    // The document text in the store.
    static std::string Stored() { return GM().LoadString("enterLobby", "", true); }
    static std::string Backup() { return GM().LoadString("enterLobby_backup", "", true); }

    // A new player's document, made and saved as at a first start.
    static void NewPlayer() { GM().InitLobbyData(""); }
    // Loads a stored text as the next start would.
    static void Reload(const std::string& text) {
        GM().enterLobby.reset();
        GM().InitLobbyData(text);
    }
};

}  // namespace savetest
