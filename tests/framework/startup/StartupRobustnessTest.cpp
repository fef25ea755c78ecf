// Start-up where something is wrong: a table asset that does not load, a first scene that does not
// exist, tutorials skipped by the build, a store that cannot be written, and the day-change restart
// tapped through the hit test.
#include "framework/startup/Title.h"

#include <gtest/gtest.h>

#include <sqlite3.h>
#include "testkit/framework/BootFixture.h"

#include <algorithm>
#include <filesystem>
#include <string>

#include "data/localization/NuvLocalization.h"
#include "data/save/EnterLobbyData.h"
#include "data/tables/AssetRoot.h"
#include "data/tables/TableManager.h"
#include "engine/core/Scene.h"
#include "engine/platform/Debug.h"
#include "engine/platform/Device.h"
#include "engine/platform/Prefs.h"
#include "engine/values/DeviceClock.h"
#include "framework/gamemanager/GameManager.h"
#include "framework/popups/PopupAlarm.h"
#include "framework/popups/PopupCommon.h"
#include "framework/popups/PopupManager.h"
#include "framework/startup/ApplicationData.h"
#include "framework/startup/GameStarter.h"
#include "framework/startup/StarholdBoot.h"
#include "testkit/Harness.h"
#include "testkit/Process.h"
#include "ui/Driver.h"

using DLL_Datatables::eTutorialType;
using engine::ui::Driver;

namespace {

// The tests change state that belongs to the process and not to the fixture: the skip statics of
// GameStarter, the asset root and the table singleton. TearDown puts these back, so a test may
// leave them changed even when an ASSERT ends it early.
class StartupRobustnessTest : public testkit::BootFixture {
  protected:
    // The asset root goes back before the table singleton is dropped, so the next load reads the
    // shipped folder. By now a TempFolder made in the test body is already out of scope, and a
    // root still pointing there would have no owner.
    void TearDown() override {
        GameStarter::IsTutorialSkip = false;
        GameStarter::TutorialForcedSkipType.clear();
        testkit::BootFixture::TearDown();
        // The next test reads the shipped asset again.
        AssetRoot::Reset();
        TableManager::ResetInstance();
    }

    // The scene name alone is not enough: the Lobby popup must be the current one and loading must
    // be over, so the answer is false while another popup is current. It takes no arguments, so it
    // is passed to RunUntil as it stands. With no popup manager yet it answers false.
    static bool InLobby() {
        PopupManager* popups = PopupManager::Existing();
        PopupBase* top = popups ? popups->CurrentPopup() : nullptr;
        return engine::SceneManager::ActiveSceneName() == "Lobby" && top &&
               top->PopupType == ePopupType::Lobby && !GameManager::Instance()->IsLoading();
    }

    // Calling rfind with position 0 matches only at the start of the key, so a key that merely
    // contains the prefix further on does not count.
    static bool HasStoredDocument() {
        const auto keys = engine::Prefs::Keys();
        return std::any_of(keys.begin(), keys.end(),
                           [](const std::string& k) { return k.rfind("myGameData_enterLobby_", 0) == 0; });
    }

    // The shipped tables with a pending basic battle tutorial whose chapter-0 scene is not built.
    static void UseTablesWithPendingTutorial() {
        // The tables are loaded fresh, edited while only this helper holds them, and then moved
        // into the singleton. Call it before StarholdBoot::Start, so that the boot finds the
        // edited set in place.
        TableManager::LoadResult loaded = TableManager::Load(AssetRoot::Tables().string());
        ASSERT_TRUE(loaded.ok()) << loaded.error;
        DLL_Datatables::cTutorialStepList step;
        step.TutorialType = eTutorialType::TT_IngameBasic;
        // push_back copies the row, so the same object can be given another type and pushed again:
        // two separate tutorial steps result.
        loaded.tables->Tutorial_DataTable.TutorialStepList.push_back(step);
        step.TutorialType = eTutorialType::TT_OpenSpaceMining;
        loaded.tables->Tutorial_DataTable.TutorialStepList.push_back(step);
        DLL_Datatables::cChapter_Attribute chapter0;
        chapter0.ChapterIDX = 0;
        chapter0.MaxWave = 1;
        // The scene name must be one that the build lacks, and the log text checked in the tests
        // repeats it exactly.
        chapter0.SceneName = "Ingame_Chapter_0";
        loaded.tables->MainStage_DataTable.Chapter_Attribute.insert(
            loaded.tables->MainStage_DataTable.Chapter_Attribute.begin(), chapter0);
        TableManager::SetInstance(std::move(loaded.tables));
    }

    // Null means either that there is no document yet or that it holds no tutorial of this type.
    // The pointer leads into the document's own list, so use it before the document is replaced or
    // its tutorials change.
    static const TutorialDesc* StoredTutorial(eTutorialType type) {
        const auto& doc = GameManager::Instance()->enterLobby;
        if (!doc) return nullptr;
        for (const auto& t : doc->tutorials)
            if (t.tutoType == type) return &t;
        return nullptr;
    }
};

// ---- A table asset that does not load ------------------------------------------------------------------

TEST_F(StartupRobustnessTest, ABrokenTableStopsAtTheTitleErrorBoxLoggedOnceWithNoDocument) {
    // The broken sheet is written into a copy, so the source assets stay as they are for the other
    // tests.
    testkit::TempFolder copy;
    const std::filesystem::path assets = copy.Path() / "assets";
    std::filesystem::copy(STARHOLD_SOURCE_DIR "/assets", assets, std::filesystem::copy_options::recursive);
    const std::filesystem::path sheet = assets / "tables" / "Init_DataTable" / "Init_Item.tsv";
    testkit::WriteBytes(sheet, "ItemType\tValue\nIT_Gold\tlots\n");
    AssetRoot::Set(assets);
    // Tables already loaded would hide the broken sheet, so the singleton is dropped once the new
    // root is set.
    TableManager::ResetInstance();

    // Capturing starts before the boot, so a load error from its first moment is counted too.
    engine::LogCapture log;
    StarholdBoot::Start();
    Seconds(3.0);

    const std::string error = TableManager::LastLoadError();
    EXPECT_EQ(error.rfind(sheet.string() + ":2: ", 0), 0u) << error;
    // Each error entry must carry the load error's text, so an unrelated error fails the test as
    // well as a repeated one.
    int errors = 0;
    for (const auto& e : log.Entries())
        if (e.level == engine::LogLevel::Error) {
            ++errors;
            EXPECT_EQ(e.text, error);
        }
    EXPECT_EQ(errors, 1) << "asked again and again, the asset is loaded and logged once";

    EXPECT_NE(engine::SceneManager::ActiveSceneName(), "Lobby");
    EXPECT_FALSE(HasStoredDocument());
    EXPECT_FALSE(engine::Prefs::HasKey("player_token"));
    EXPECT_EQ(GameManager::Instance()->enterLobby, nullptr);

    PopupManager* popups = PopupManager::Instance();
    auto* box = popups->Get<PopupCommon>(ePopupType::Common);
    ASSERT_NE(box, nullptr) << StarholdBoot::Dump();
    EXPECT_EQ(box->pState(), ::PopupState::Error);
    EXPECT_EQ(box->MainText->text(), error);
    EXPECT_FALSE(engine::Device::IsQuitRequested());
    // The path is built from the live button object, so the tap follows the box wherever the popup
    // tree places it.
    const std::string ok = Driver::PathOf(box->OneButton.Get()) + "/OkBtn";
    const auto tap = Driver::Tap(ok);
    ASSERT_TRUE(tap.ok()) << tap.message;
    // The result of RunUntil is not used, because the next line checks the quit flag itself.
    H().RunUntil([] { return engine::Device::IsQuitRequested(); }, 120);
    EXPECT_TRUE(engine::Device::IsQuitRequested());
    // The quit request is withdrawn so that it does not outlast the test that caused it.
    engine::Device::ClearQuit();
}

// ---- The first scene --------------------------------------------------------------------------------------

TEST_F(StartupRobustnessTest, APendingTutorialWhoseSceneIsNotBuiltEntersTheLobby) {
    UseTablesWithPendingTutorial();
    engine::LogCapture log;
    StarholdBoot::Start();
    ASSERT_TRUE(H().RunUntil(InLobby, 600)) << StarholdBoot::Dump();
    // Entering the lobby in place of the missing scene does not count as playing the tutorial: it
    // is still pending.
    EXPECT_TRUE(GameManager::Instance()->IsPlayTutorial(eTutorialType::TT_IngameBasic));
    EXPECT_TRUE(log.Contains("StartSceneChange: no scene named 'Ingame_Chapter_0'; entering Lobby"));
}

// No boot is needed: IsPlayTutorial is asked directly about a document made by hand, in which both
// tutorials are unfinished.
TEST_F(StartupRobustnessTest, TheBuildsTutorialSkipsCountAsDoneAndRecordNothing) {
    struct Case {
        const char* name;
        bool skipAll;
        std::vector<eTutorialType> forced;
        bool basicPending, miningPending;
    };
    // The last two columns are the expected answers. "forced basic" lists one type, so basic is no
    // longer pending while mining still is.
    const Case cases[] = {
        {"no skip", false, {}, true, true},
        {"skip all", true, {}, false, false},
        {"forced basic", false, {eTutorialType::TT_IngameBasic}, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Both statics are set in every round, so the skip-all of the second case does not leak
        // into the third.
        GameStarter::IsTutorialSkip = c.skipAll;
        GameStarter::TutorialForcedSkipType = c.forced;
        auto doc = std::make_shared<EnterLobbyData>();
        doc->tutorials.push_back(TutorialDesc{});
        doc->tutorials.back().tutoType = eTutorialType::TT_IngameBasic;
        doc->tutorials.push_back(TutorialDesc{});
        doc->tutorials.back().tutoType = eTutorialType::TT_OpenSpaceMining;
        GameManager::Instance()->enterLobby = doc;
        EXPECT_EQ(GameManager::Instance()->IsPlayTutorial(eTutorialType::TT_IngameBasic), c.basicPending);
        EXPECT_EQ(GameManager::Instance()->IsPlayTutorial(eTutorialType::TT_OpenSpaceMining),
                  c.miningPending);
    }
}

TEST_F(StartupRobustnessTest, TutorialSkipOnEntersTheLobbyForANewPlayer) {
    UseTablesWithPendingTutorial();
    StarholdBoot::settings.TutorialSkip = true;
    engine::LogCapture log;
    StarholdBoot::Start();
    ASSERT_TRUE(H().RunUntil(InLobby, 600)) << StarholdBoot::Dump();
    // The tables are the same as in the test of the missing scene, so the absent message shows
    // that the skip kept the boot from asking for that scene, and that the lobby was not reached
    // through the fallback.
    EXPECT_FALSE(log.Contains("StartSceneChange: no scene named 'Ingame_Chapter_0'; entering Lobby"));
    EXPECT_TRUE(GameStarter::IsTutorialSkip);
    // The document keeps the tutorial as it was: the skip belongs to the build, not to the player.
    const TutorialDesc* basic = StoredTutorial(eTutorialType::TT_IngameBasic);
    ASSERT_NE(basic, nullptr);
    EXPECT_FALSE(basic->isEnd);
}

// ---- A store that cannot be written -----------------------------------------------------------------

TEST_F(StartupRobustnessTest, TheFirstFailedSaveOfARunTellsThePlayerOnceAndTheRunGoesOn) {
    StarholdBoot::settings.TutorialSkip = true;
    StarholdBoot::Start();
    ASSERT_TRUE(H().RunUntil(InLobby, 600)) << StarholdBoot::Dump();
    GameManager* manager = GameManager::Instance();
    PopupManager* popups = PopupManager::Instance();
    // No alarm may be open beforehand, or the one found after the save could not be put down to
    // the failure.
    ASSERT_FALSE(popups->AlarmPopup);

    // Another writer holds the store, as a full or locked disk would: no commit can happen.
    sqlite3* other = nullptr;
    ASSERT_EQ(sqlite3_open((H().DataDir() / engine::Prefs::kFileName).c_str(), &other), SQLITE_OK);
    // BEGIN IMMEDIATE takes SQLite's write lock at once, where a plain BEGIN would wait for the
    // first write. The lock is held until the ROLLBACK below.
    ASSERT_EQ(sqlite3_exec(other, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr), SQLITE_OK);
    {
        // The capture lives only in this block, so the count of one covers this save and nothing
        // from the boot or the later commit.
        engine::LogCapture log;
        manager->SaveEnterLobby();
        EXPECT_EQ(log.Count(engine::LogLevel::Error), 1);
        bool reason = false;
        for (const auto& e : log.Entries()) reason |= e.text.rfind("Prefs.Save: ", 0) == 0;
        EXPECT_TRUE(reason);
    }
    PopupAlarm* notice = popups->AlarmPopup.Get();
    ASSERT_NE(notice, nullptr);
    ASSERT_FALSE(notice->NoticeTexts.empty());
    EXPECT_EQ(notice->NoticeTexts[0]->text(),
              NuvLocalization::Format("ui_lobby", GameManager::StoreFailedNoticeKey));
    // The comparison above looks up the same text on both sides and would hold for any wording;
    // this one pins what the player reads.
    EXPECT_NE(notice->NoticeTexts[0]->text().find("could not be saved"), std::string::npos);

    // Closed, the notice does not come back for the next failure of the run.
    Seconds(PopupAlarm::kDefaultDelay + 1.0);
    ASSERT_FALSE(popups->AlarmPopup);
    EXPECT_FALSE(manager->CommitStore());
    EXPECT_FALSE(popups->AlarmPopup);
    // A failed commit keeps its changes pending, which is what lets the commit at the end still
    // write them.
    EXPECT_TRUE(engine::Prefs::HasPendingChanges());

    // The rollback releases the lock without having written anything, so the game's own commit can
    // go through from here on.
    sqlite3_exec(other, "ROLLBACK", nullptr, nullptr, nullptr);
    sqlite3_close(other);
    Seconds(1.0);
    EXPECT_TRUE(InLobby());
    EXPECT_TRUE(manager->CommitStore());
    EXPECT_FALSE(engine::Prefs::HasPendingChanges());
}

// ---- The day change -----------------------------------------------------------------------------------

TEST_F(StartupRobustnessTest, TappingTheDayChangeBoxRestartsIntoTheLobby) {
    StarholdBoot::settings.TutorialSkip = true;
    StarholdBoot::Start();
    ASSERT_TRUE(H().RunUntil(InLobby, 600)) << StarholdBoot::Dump();
    // The clock jumps to five seconds past midnight only once the lobby is up, so the day changes
    // under a running game and not during its boot.
    engine::DeviceClock::SetFake(engine::DateTime::Local(2026, 12, 19, 0, 0, 5, 540));
    PopupManager* popups = PopupManager::Instance();
    ASSERT_TRUE(
        H().RunUntil([popups] { return popups->Get<PopupCommon>(ePopupType::Common) != nullptr; }, 180));
    auto* box = popups->Get<PopupCommon>(ePopupType::Common);
    EXPECT_EQ(box->MainText->text(), NuvLocalization::Format("ui_lobby", 178));
    Seconds(1.0);  // past the box's opening block

    const auto tap = Driver::Tap(Driver::PathOf(box->OneButton.Get()) + "/OkBtn");
    ASSERT_TRUE(tap.ok()) << tap.message;
    // The restart scene is awaited first. Once the box closes, the old lobby could satisfy InLobby
    // by itself, and the checks below would then run before any restart.
    ASSERT_TRUE(H().RunUntil([] { return engine::SceneManager::ActiveSceneName() == "GameStarter"; }, 300));
    ASSERT_TRUE(H().RunUntil(InLobby, 600)) << StarholdBoot::Dump();
    // The manager pointer was taken before the restart, so this line relies on the popup manager
    // living through the scene change.
    EXPECT_FALSE(popups->Get<PopupCommon>(ePopupType::Common));
    // The document is fetched after the restart, so the day checked is the one the new boot
    // recorded: 19, the same as the fake clock's.
    const auto& doc = GameManager::Instance()->enterLobby;
    ASSERT_NE(doc, nullptr);
    EXPECT_EQ(doc->lastConnectDay.Day(), 19);
    EXPECT_FALSE(doc->IsOtherDay());
}

}  // namespace
