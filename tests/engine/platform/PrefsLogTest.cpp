// What the store's log shows of its keys: a per-player key holds the player's token, and no log line
// carries more than the token's first 8 characters.
#include "engine/platform/Prefs.h"

#include <sqlite3.h>

#include <string>

#include <gtest/gtest.h>

#include "engine/platform/Debug.h"
#include "testkit/Process.h"

namespace engine {
namespace {

TEST(PrefsLog, UnreadableEntriesAreNamedWithTheTokenCutTo8Characters) {
    testkit::TempFolder dir;
    const std::string token = "0f1e2d3c-4b5a-4968-8776-a5b4c3d2e1f0";
    // The first open and save create the table that the rows below are inserted into.
    Prefs::Open(dir.Path());
    Prefs::SetString("keep", "x");
    ASSERT_TRUE(Prefs::Save());
    Prefs::Close();

    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open((dir.Path() / Prefs::kFileName).c_str(), &db), SQLITE_OK);
    // Two rows of a known kind whose values do not fit it: 99999999999 is above the 32-bit limit
    // of 2147483647, and the string is NULL. Each should give one warning.
    const std::string sql =
        "INSERT INTO prefs VALUES ('myGameData_RobotOffRewardTimeSec_" + token + "', 'int', 99999999999);" +
        "INSERT INTO prefs VALUES ('myGameData_RobotPauseDate_" + token + "', 'string', NULL);";
    ASSERT_EQ(sqlite3_exec(db, sql.c_str(), nullptr, nullptr, nullptr), SQLITE_OK);
    sqlite3_close(db);

    Debug::SetEcho(false);
    // The capture must exist before Open, because the warnings are raised while the rows are
    // loaded.
    LogCapture log;
    Prefs::Open(dir.Path());
    Prefs::Close();
    Debug::SetEcho(true);

    ASSERT_EQ(log.Count(LogLevel::Warning), 2);
    for (const auto& e : log.Entries()) {
        // The ninth character is the hyphen, so finding "0f1e2d3c-" means that the cut came too
        // late.
        EXPECT_EQ(e.text.find(token.substr(0, 9)), std::string::npos) << e.text;
        EXPECT_NE(e.text.find("_" + token.substr(0, 8) + "..."), std::string::npos) << e.text;
    }
    EXPECT_TRUE(
        log.Contains("Prefs: entry \"myGameData_RobotOffRewardTimeSec_0f1e2d3c...\" holds an int "
                     "outside 32 bits; ignored"));
}

}  // namespace
}  // namespace engine
