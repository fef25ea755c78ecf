// The binary's start-up from outside: the asset folder it is pointed at, a table asset that does not
// load, the tutorial-skip switch and a seeded run that stores the same player twice.
#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/platform/Prefs.h"
#include "testkit/Process.h"

namespace fs = std::filesystem;

namespace {

using testkit::RunResult;
using testkit::TempFolder;

// Boots the binary on altered asset copies, a wrong folder or a chosen seed, then checks its
// messages and the player it stored. Boot adds the common options and hands over to Exec, which
// runs the child to its end; ReadStore then copies the saved values out of the data folder. Tables
// are changed only in a copy under the scratch folder, so the shipped assets stay as they are.
std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    // A closing newline adds no empty entry: "a\n" gives one line and empty text gives none, which
    // the one-message check relies on.
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

class StartupAssetsTest : public ::testing::Test {
  protected:
    void SetUp() override {
        ASSERT_TRUE(fs::exists(testkit::StarholdBinary()))
            << "no starhold binary at " << testkit::StarholdBinary() << " (build the starhold target)";
        // A skip in SetUp keeps the test body from running. The question needs a program to run,
        // so it comes after the existence check.
        if (Exec({"--help"}).out.find("--assets") == std::string::npos)
            GTEST_SKIP() << "this starhold binary has no --assets yet";
    }

    RunResult Exec(const std::vector<std::string>& args) {
        return testkit::FinishProcess(testkit::StartProcess(testkit::StarholdBinary(), args, scratch.Path(),
                                                            testkit::HeadlessEnvironment()),
                                      scratch.Path());
    }

    // Clock and length are the same for each boot, so runs differ only by folder and extra
    // options; the seed test needs this to compare whole documents.
    RunResult Boot(const fs::path& dataDir, std::vector<std::string> extra) {
        std::vector<std::string> args = {
            "--headless", "--seconds", "10", "--clock", "2026-12-18T12:00:00+09:00", "--dump", "--data-dir"};
        // This is the value of the --data-dir that ends the list above, so nothing may be added
        // between the two.
        args.push_back(dataDir.string());
        args.insert(args.end(), extra.begin(), extra.end());
        return Exec(args);
    }

    // A copy of the shipped assets to change.
    fs::path CopyAssets() {
        const fs::path copy = scratch.Path() / "assets";
        // Without an overwrite option, copying onto existing files throws, so a test can call this
        // only once.
        fs::copy(STARHOLD_SOURCE_DIR "/assets", copy, fs::copy_options::recursive);
        return copy;
    }

    struct Stored {
        std::string token, document;
        std::vector<std::string> keys;
    };
    // A folder without a store gives empty fields. Two such results compare equal, so a test that
    // needs a player must first check that the fields are filled.
    static Stored ReadStore(const fs::path& dataDir) {
        Stored s;
        if (!fs::exists(dataDir / engine::Prefs::kFileName)) return s;
        engine::Prefs::Open(dataDir);
        s.token = engine::Prefs::GetString("player_token", "");
        s.document = engine::Prefs::GetString("myGameData_enterLobby_" + s.token, "");
        s.keys = engine::Prefs::Keys();
        engine::Prefs::Close();
        return s;
    }

    TempFolder scratch;
    TempFolder data;
};

TEST_F(StartupAssetsTest, ABadCellStopsAHeadlessRunWithOneLineAndNoDocument) {
    const fs::path copy = CopyAssets();
    const fs::path sheet = copy / "tables" / "Init_DataTable" / "Init_Item.tsv";
    testkit::WriteBytes(sheet, "ItemType\tValue\nIT_Gold\tlots\n");

    RunResult run = Boot(data.Path(), {"--assets", copy.string()});
    EXPECT_EQ(run.exitCode, 1) << run.err;
    const auto lines = Lines(run.err);
    // Stops the test before lines[0] is read when there was no message at all.
    ASSERT_EQ(lines.size(), 1u) << run.err;
    EXPECT_NE(lines[0].find(sheet.string() + ":2: column Value"), std::string::npos) << lines[0];
    EXPECT_EQ(run.out.find("scene:"), std::string::npos) << run.out;

    const Stored stored = ReadStore(data.Path());
    // The result is 0 only for a key that begins with the prefix, so a document under any token is
    // caught, even when no token was stored and the lookup by token would miss it.
    for (const auto& key : stored.keys) EXPECT_NE(key.rfind("myGameData_", 0), 0u) << key;
    EXPECT_TRUE(stored.document.empty());
}

TEST_F(StartupAssetsTest, AFolderThatIsNotAnAssetFolderIsRefusedByName) {
    const fs::path notAssets = scratch.Path() / "elsewhere";
    // The folder exists and has one subfolder, so the refusal must rest on the lack of tables/ and
    // not on a missing path.
    fs::create_directories(notAssets / "localization");
    RunResult run = Boot(data.Path(), {"--assets", notAssets.string()});
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_EQ(run.err,
              "starhold: " + notAssets.string() + " is not an asset folder: it has no tables/ folder\n");
    // No store was made, so the next boot on this folder starts with a new player.
    EXPECT_FALSE(fs::exists(data.Path() / engine::Prefs::kFileName));

    // A good copy elsewhere is read in its place.
    RunResult good = Boot(data.Path(), {"--assets", CopyAssets().string(), "--tutorial-skip"});
    EXPECT_EQ(good.exitCode, 0) << good.err;
    EXPECT_NE(good.out.find("scene: Lobby\n"), std::string::npos) << good.out;
}

TEST_F(StartupAssetsTest, TutorialSkipEntersTheLobbyWithoutLookingForTheTutorialScene) {
    // A pending basic battle tutorial whose chapter-0 scene is not built yet.
    const fs::path copy = CopyAssets();
    testkit::WriteBytes(copy / "tables" / "Tutorial_DataTable" / "TutorialStepList.tsv",
                        "TutorialType\tStepIdx\tTutorialActionType\tTotorialActionTargetType\tV1\tV2\tV3\t"
                        "ExplainKey\tTutoriaEndCallbackType\tAddEffect\n"
                        "TT_IngameBasic\t0\tTAT_None\tTATT_None\t0\t0\t0\t0\tTECT_None\t\n");
    const fs::path chapters = copy / "tables" / "MainStage_DataTable" / "Chapter_Attribute.tsv";
    std::string sheet = testkit::ReadBytes(chapters);
    // One past the first newline is the start of the first data row, so the chapter 0 row goes in
    // right below the header.
    const size_t header = sheet.find('\n') + 1;
    sheet.insert(header, "0\t1\t0\t0\t0\tIngame_Chapter_0\t\t0\t0\t0\t0\t0\n");
    testkit::WriteBytes(chapters, sheet);
    // The plain run must log this and the skipped run must not; the first check proves that these
    // assets do provoke the message.
    const std::string missing = "no scene named 'Ingame_Chapter_0'";

    // Without the switch the missing scene is reported, yet the run still reaches the lobby and
    // exits with 0.
    RunResult plain = Boot(data.Path(), {"--assets", copy.string()});
    EXPECT_EQ(plain.exitCode, 0) << plain.err;
    EXPECT_NE(plain.out.find("scene: Lobby\n"), std::string::npos) << plain.out;
    EXPECT_NE(plain.err.find(missing), std::string::npos) << plain.err;

    // A folder of its own keeps the second run from loading the player the first one stored.
    TempFolder fresh;
    RunResult skipped = Boot(fresh.Path(), {"--assets", copy.string(), "--tutorial-skip"});
    EXPECT_EQ(skipped.exitCode, 0) << skipped.err;
    EXPECT_NE(skipped.out.find("scene: Lobby\n"), std::string::npos) << skipped.out;
    EXPECT_EQ(skipped.err.find(missing), std::string::npos) << skipped.err;
    // Nothing is recorded: the player's tutorial stays pending in the document.
    const Stored stored = ReadStore(fresh.Path());
    // This matches the raw JSON text, so it depends on the order of the two fields and on there
    // being no spaces between them.
    EXPECT_NE(stored.document.find("\"tutoType\":1,\"isEnd\":false"), std::string::npos) << stored.document;
}

TEST_F(StartupAssetsTest, OneSeedStoresOneTokenAndOneDocument) {
    // Separate folders make each boot create its player from the seed instead of loading an
    // earlier one.
    TempFolder a, b, c;
    const RunResult run = Boot(a.Path(), {"--seed", "7"});
    ASSERT_EQ(run.exitCode, 0) << run.err;
    ASSERT_EQ(Boot(b.Path(), {"--seed", "7"}).exitCode, 0);
    ASSERT_EQ(Boot(c.Path(), {"--seed", "8"}).exitCode, 0);
    const Stored first = ReadStore(a.Path()), second = ReadStore(b.Path()), other = ReadStore(c.Path());
    ASSERT_FALSE(first.token.empty());
    ASSERT_FALSE(first.document.empty());
    EXPECT_EQ(first.token, second.token);
    EXPECT_EQ(first.document, second.document);
    // Without this, a token that ignored the seed would pass the equality checks above.
    EXPECT_NE(first.token, other.token);
    // The log of the start-up shows the token only by its first 8 characters.
    EXPECT_EQ(run.err.find(first.token.substr(0, 9)), std::string::npos) << run.err;
    // Eight characters present and nine absent together fix the cut at exactly eight.
    EXPECT_NE(run.err.find(first.token.substr(0, 8)), std::string::npos) << run.err;
}

}  // namespace
