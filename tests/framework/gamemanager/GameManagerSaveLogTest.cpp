// The player's token names every per-player key, and a start that has to say something about the stored
// document names such keys: no log line of that start may carry more than the token's first 8
// characters.
#include <gtest/gtest.h>

#include <string>

#include "data/localization/NuvLocalization.h"
#include "engine/core/Scene.h"
#include "engine/platform/Debug.h"
#include "engine/platform/Device.h"
#include "engine/platform/Prefs.h"
#include "framework/gamemanager/GameManager.h"
#include "framework/popups/PopupManager.h"
#include "framework/startup/ApplicationData.h"
#include "framework/startup/GameStarter.h"
#include "framework/startup/StarholdBoot.h"
#include "testkit/Harness.h"
#include "testkit/framework/BootFixture.h"

namespace {

// The hyphen after 0f1e2d3c is the ninth character, so the nine-character search in the test finds
// any longer piece of the token that starts at its beginning.
const std::string kToken = "0f1e2d3c-4b5a-4968-8776-a5b4c3d2e1f0";

struct StoredCase {
    const char* name;
    std::string text;
    // A warning the start logs about it.
    const char* warning;
};

class GameManagerSaveLogTest : public testkit::BootFixture, public ::testing::WithParamInterface<StoredCase> {
  protected:
    // Polled from the moment the start begins, when the popup manager or its top popup may not
    // exist yet, so both pointers are tested before use. The scene name alone is not enough: the
    // lobby popup must be on top and loading must have ended.
    static bool InLobby() {
        PopupManager* popups = PopupManager::Existing();
        PopupBase* top = popups ? popups->CurrentPopup() : nullptr;
        return engine::SceneManager::ActiveSceneName() == "Lobby" && top &&
               top->PopupType == ePopupType::Lobby && !GameManager::Instance()->IsLoading();
    }
};

TEST_P(GameManagerSaveLogTest, AStartThatBacksUpTheDocumentLogsTheTokenCutTo8Characters) {
    const StoredCase& c = GetParam();
    // Both entries go in before Start, because the start has to find the player and the stored
    // text by itself.
    engine::Prefs::SetString("player_token", kToken);
    engine::Prefs::SetString("myGameData_enterLobby_" + kToken, c.text);

    engine::LogCapture log;
    StarholdBoot::settings.TutorialSkip = true;
    StarholdBoot::Start();
    ASSERT_TRUE(H().RunUntil(InLobby, 600)) << StarholdBoot::Dump();
    // The store keeps the full token in its keys; only log lines shorten it.
    EXPECT_EQ(engine::Prefs::GetString("myGameData_enterLobby_backup_" + kToken), c.text);

    bool warned = false;
    bool named = false;
    for (const auto& e : log.Entries()) {
        // Checked on entries of all levels, not just warnings.
        EXPECT_EQ(e.text.find(kToken.substr(0, 9)), std::string::npos)
            << "more of the token than 8 characters: " << e.text;
        // One entry must be a warning and hold the text; the two halves may not come from
        // different lines.
        warned =
            warned || (e.level == engine::LogLevel::Warning && e.text.find(c.warning) != std::string::npos);
        // This search would also match a key with the whole token, which the check above rules
        // out.
        named =
            named || e.text.find("myGameData_enterLobby_backup_" + kToken.substr(0, 8)) != std::string::npos;
    }
    EXPECT_TRUE(warned) << c.warning;
    EXPECT_TRUE(named);
}

// The first text is refused for its subVersion 8. The second stays in use and loses just the gold
// written as text, yet it is backed up too.
INSTANTIATE_TEST_SUITE_P(
    Cases, GameManagerSaveLogTest,
    ::testing::Values(
        StoredCase{"Replaced", R"({"playerData":{"gameVersion":"1.0.0","subVersion":"8"}})",
                   "replaced by a new player's"},
        StoredCase{
            "ReadWithADamagedMember",
            R"({"playerData":{"gameVersion":"1.0.0","subVersion":"28"},)"
            R"("lastConnectDay":"2026-12-18T09:00:00.0000000+09:00","financeAsset":{"FT_Gold":"777"}})",
            "financeAsset.FT_Gold"}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
