// The one asset folder: which folder the rule picks, what counts as an asset folder, the table asset
// following it (a broken one logged once), and tablecheck pointed at a copy.
#include "data/tables/AssetRoot.h"

#include <gtest/gtest.h>
#include <sys/wait.h>

#include <array>
#include <cstdio>
#include <filesystem>
#include <string>

#include "data/tables/TableManager.h"
#include "engine/platform/Debug.h"
#include "testkit/tables/TableTestUtil.h"

namespace fs = std::filesystem;

namespace {

// Checks how the asset folder is chosen and validated, and that the tables and the command-line
// checker follow that choice. The folder tests build small trees in temporary directories, while
// the table and tool tests copy the real assets and break one cell of one sheet. AssetRoot and
// TableManager hold process-wide state, so the table fixture puts both back after each test. This
// path is the source of those copies and also serves as a valid folder.
const fs::path kSourceAssets = STARHOLD_SOURCE_DIR "/assets";

// Creates the three sub-folders that the check asks for and leaves them empty; their contents play
// no part in the choice of folder.
void MakeAssetFolder(const fs::path& at) {
    for (const char* sub : {"tables", "localization", "catalog"}) fs::create_directories(at / sub);
}

TEST(AssetRoot, TheProgramsOwnAssetsComeFirstThenTheSharedOnesThenTheSourceTrees) {
    struct Case {
        const char* name;
        bool besideProgram, inShare;
        const char* expected;  // relative to the install prefix; null: the source tree's
    };
    const Case cases[] = {
        {"both", true, true, "bin/assets"},
        {"shared only", false, true, "share/starhold/assets"},
        {"neither", false, false, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        tabletest::TempDir prefix;
        const fs::path root = prefix.str();
        fs::create_directories(root / "bin");
        if (c.besideProgram) MakeAssetFolder(root / "bin" / "assets");
        if (c.inShare) MakeAssetFolder(root / "share" / "starhold" / "assets");
        // The expected path for the last case is a compile-time constant outside the temporary
        // prefix, so it is used as it is and not joined to the root.
        const fs::path expected = c.expected ? root / c.expected : fs::path(STARHOLD_ASSET_DIR);
        EXPECT_EQ(AssetRoot::DefaultFor(root / "bin"), expected);
    }
}

TEST(AssetRoot, AFolderWithoutTheThreeSubFoldersIsRefusedSayingWhy) {
    tabletest::TempDir dir;
    const fs::path root = dir.str();
    tabletest::WriteText((root / "file").string(), "x");
    MakeAssetFolder(root / "whole");
    fs::create_directories(root / "no_catalog" / "tables");
    fs::create_directories(root / "no_catalog" / "localization");
    fs::create_directories(root / "no_localization" / "tables");
    fs::create_directories(root / "no_localization" / "catalog");
    struct Case {
        fs::path folder;
        const char* why;
    };
    // An empty reason means the folder is accepted. The sub-folders are checked in a fixed order
    // and the first one missing is named: the bare root lacks all three, yet only tables/ is
    // reported.
    const Case cases[] = {
        {kSourceAssets, ""},
        {root / "whole", ""},
        {root / "missing", "it does not exist"},
        {root / "file", "it is not a folder"},
        {root, "it has no tables/ folder"},
        {root / "no_localization", "it has no localization/ folder"},
        {root / "no_catalog", "it has no catalog/ folder"},
    };
    for (const Case& c : cases) EXPECT_EQ(AssetRoot::Check(c.folder), c.why) << c.folder;
}

class AssetRootTables : public ::testing::Test {
  protected:
    // Other tests may have pointed the tables elsewhere.
    void SetUp() override { TableManager::SetAssetDirectory(""); }
    // Returns to the default folder and drops the tables loaded from the temporary copy, so later
    // tests do not read from a deleted folder.
    void TearDown() override {
        AssetRoot::Reset();
        TableManager::ResetInstance();
        engine::Debug::SetEcho(true);
    }
};

TEST_F(AssetRootTables, TheTablesFollowTheChosenFolderAndABrokenOneIsLoggedOnce) {
    tabletest::TempDir dir;
    const fs::path copy = fs::path(dir.str()) / "assets";
    tabletest::CopyAsset(kSourceAssets.string(), copy.string());
    const std::string sheet = (copy / "tables" / "Init_DataTable" / "Init_Item.tsv").string();
    tabletest::WriteText(sheet, "ItemType\tValue\nIT_Gold\tlots\n");

    AssetRoot::Set(copy);
    // Drops tables loaded earlier, so the next Instance call has to read from the new folder.
    TableManager::ResetInstance();
    EXPECT_EQ(TableManager::AssetDirectory(), (copy / "tables").string());
    engine::Debug::SetEcho(false);
    engine::LogCapture log;
    // The failed load is remembered: five calls return null, but the error is logged once, not on
    // every call.
    for (int i = 0; i < 5; ++i) EXPECT_EQ(TableManager::Instance(), nullptr);
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 1);
    // rfind with position 0 matches at the very start only, so this is a prefix test that leaves
    // the rest of the message open.
    EXPECT_EQ(TableManager::LastLoadError().rfind(sheet + ":2: column Value: ", 0), 0u)
        << TableManager::LastLoadError();

    // Mended and asked afresh, it loads.
    tabletest::WriteText(sheet, "ItemType\tValue\n");
    // The repaired sheet is read only after this reset, because the earlier failure is remembered
    // until then.
    TableManager::ResetInstance();
    EXPECT_NE(TableManager::Instance(), nullptr);
}

// ---- tablecheck ---------------------------------------------------------------------------------------

// The built tool sits beside the test folder of the same build.
std::string ToolPath() {
    std::error_code ec;
    const auto self = fs::read_symlink("/proc/self/exe", ec);
    if (ec) return "";
    // Goes up twice from the test program, first to its folder and then to the build folder:
    // /build/tests/run leads to /build/tablecheck.
    const auto tool = self.parent_path().parent_path() / "tablecheck";
    return fs::exists(tool) ? tool.string() : "";
}

// Returns the tool's exit code, or -1 if it could not be started through the shell or was ended by
// a signal. Error output is merged into the captured text, and the quotes let the tool's path
// contain spaces.
int RunTool(const std::string& tool, const std::string& args, std::string& output) {
    output.clear();
    std::FILE* pipe = ::popen(("'" + tool + "' " + args + " 2>&1").c_str(), "r");
    if (!pipe) return -1;
    std::array<char, 512> buf;
    while (std::fgets(buf.data(), buf.size(), pipe)) output += buf.data();
    const int status = ::pclose(pipe);
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

TEST(AssetRootTool, TablecheckReadsTheAssetFolderItIsGivenOrTheGamesByDefault) {
    const std::string tool = ToolPath();
    // A tool that was not built fails the test instead of skipping it, so the gap is noticed.
    if (tool.empty()) FAIL() << "tablecheck is not built in this build folder (build the tablecheck target)";
    std::string output;
    EXPECT_EQ(RunTool(tool, "", output), 0) << output;
    EXPECT_EQ(output.rfind("tablecheck: " STARHOLD_ASSET_DIR "/tables: ", 0), 0u) << output;

    tabletest::TempDir dir;
    const fs::path copy = fs::path(dir.str()) / "assets";
    tabletest::CopyAsset(kSourceAssets.string(), copy.string());
    const std::string sheet = (copy / "tables" / "Init_DataTable" / "Init_Item.tsv").string();
    tabletest::WriteText(sheet, "ItemType\tValue\nIT_Gold\tlots\n");
    EXPECT_EQ(RunTool(tool, "--assets '" + copy.string() + "'", output), 1);
    EXPECT_EQ(output.rfind(sheet + ":2: column Value: ", 0), 0u) << output;

    // Naming the tables folder itself is a likely slip. It has no tables/ folder inside, so the
    // tool rejects it before reading any sheet, and this one line is its whole output.
    EXPECT_EQ(RunTool(tool, "--assets '" + (copy / "tables").string() + "'", output), 1);
    EXPECT_EQ(output, "tablecheck: " + (copy / "tables").string() +
                          " is not an asset folder: it has no tables/ folder\n");
}

}  // namespace
