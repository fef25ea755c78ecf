// The store refuses what is not its own, and start-up fails clearly when it has nowhere to live.
#include <sqlite3.h>

#include <functional>
#include <set>
#include <string>

#include <gtest/gtest.h>

#include "engine/platform/DataDir.h"
#include "engine/platform/Prefs.h"
#include "testkit/Process.h"

namespace engine {
namespace {

using testkit::ReadBytes;
using testkit::TempFolder;
using testkit::WriteBytes;

// Writes through SQLite directly, so the fixture does not depend on the code under test;
// sqlite3_open creates the file if needed.
void MakeDatabase(const std::filesystem::path& file, const char* sql) {
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(file.c_str(), &db), SQLITE_OK);
    ASSERT_EQ(sqlite3_exec(db, sql, nullptr, nullptr, nullptr), SQLITE_OK) << sqlite3_errmsg(db);
    sqlite3_close(db);
}

// A store of ours with enough rows to span several pages, then its table page overwritten.
void MakeCorruptStore(const std::filesystem::path& file) {
    // Open takes the folder and adds its own file name, so the given path must end in
    // Prefs::kFileName.
    Prefs::Open(file.parent_path());
    // The values alone take 400 * 64 = 25600 bytes, well over the 12288 that the size check below
    // asks for.
    for (int i = 0; i < 400; ++i) Prefs::SetString("key" + std::to_string(i), std::string(64, 'a' + i % 26));
    ASSERT_TRUE(Prefs::Save());
    Prefs::Close();
    std::string bytes = ReadBytes(file);
    ASSERT_GT(bytes.size(), 3u * 4096u);
    // Overwrites bytes 4096 to 8191 only. The start of the file, with the SQLite header, stays
    // intact, so a look at the header alone would not notice the damage.
    for (size_t i = 4096; i < 2 * 4096; ++i) bytes[i] = static_cast<char>(0xA5);
    WriteBytes(file, bytes);
}

// Compared before and after an attempt to open, so that a journal or other side file left in the
// folder shows up.
std::set<std::string> FolderEntries(const std::filesystem::path& dir) {
    std::set<std::string> names;
    for (const auto& e : std::filesystem::directory_iterator(dir)) names.insert(e.path().filename().string());
    return names;
}

// One file that Open must refuse: make builds it at the given path, and reason is text the error
// has to contain.
struct ForeignCase {
    const char* name;
    std::function<void(const std::filesystem::path&)> make;
    const char* reason;  // part of the message
};

TEST(PrefsRefusal, ForeignOrDamagedFilesAreRefusedAndLeftUntouched) {
    const ForeignCase cases[] = {
        {"text file", [](const auto& f) { WriteBytes(f, "player=1\nsound=0.5\n"); },
         "not an SQLite database"},
        {"sqlite header but garbage",
         [](const auto& f) {
             // The length 16 is needed because the header ends in a NUL; without it the string
             // would stop after 15 characters. The header is valid, so the refusal has to come
             // from reading what follows.
             WriteBytes(f, std::string("SQLite format 3\0", 16) + std::string(8192, '\x7f'));
         },
         "cannot be read"},
        {"another program's tables",
         [](const auto& f) {
             MakeDatabase(
                 f, "CREATE TABLE players (id INTEGER, name TEXT); INSERT INTO players VALUES (1, 'x');");
         },
         "players"},
        {"our table beside another",
         [](const auto& f) {
             // Our own table is laid out correctly here; the second table alone is enough for a
             // refusal.
             MakeDatabase(f,
                          "CREATE TABLE prefs (key TEXT PRIMARY KEY, kind TEXT NOT NULL, value);"
                          "CREATE TABLE extra (a);");
         },
         "extra"},
        {"sqlite file without tables", [](const auto& f) { MakeDatabase(f, "PRAGMA user_version = 3;"); },
         "prefs"},
        {"prefs table of another layout",
         [](const auto& f) { MakeDatabase(f, "CREATE TABLE prefs (key TEXT PRIMARY KEY, value TEXT);"); },
         "laid out"},
        {"damaged store", [](const auto& f) { MakeCorruptStore(f); }, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TempFolder dir;
        auto file = dir.Path() / Prefs::kFileName;
        c.make(file);
        // Both snapshots are taken after make and before Open, so any difference later comes from
        // Open.
        const std::string before = ReadBytes(file);
        const auto entries = FolderEntries(dir.Path());

        // Caught by hand instead of with EXPECT_THROW, because the message must name both the file
        // and the reason.
        try {
            Prefs::Open(dir.Path());
            ADD_FAILURE() << "opened a foreign file";
        } catch (const StartupError& e) {
            std::string what = e.what();
            EXPECT_NE(what.find(file.string()), std::string::npos) << what;
            EXPECT_NE(what.find(c.reason), std::string::npos) << what;
        }
        // A failed open must leave the store closed, or the next case would start with this one's
        // file.
        EXPECT_FALSE(Prefs::IsOpen());
        EXPECT_EQ(ReadBytes(file), before);
        EXPECT_EQ(FolderEntries(dir.Path()), entries);
    }
}

TEST(PrefsRefusal, AStoreMadeByHandWithTheSameLayoutIsAccepted) {
    TempFolder dir;
    MakeDatabase(dir.Path() / Prefs::kFileName,
                 "CREATE TABLE prefs (key TEXT PRIMARY KEY, kind TEXT NOT NULL, value);"
                 "INSERT INTO prefs VALUES ('PushNotice', 'string', 'TRUE'), ('Sound_BGM', 'float', 1),"
                 "('level', 'int', 12), ('odd', 'colour', 'red'), ('big', 'int', 99999999999);");
    Prefs::Open(dir.Path());
    EXPECT_EQ(Prefs::GetString("PushNotice"), "TRUE");
    // The value column has no declared type, so SQLite keeps this 1 as an integer, and a float
    // entry must accept it.
    EXPECT_EQ(Prefs::GetFloat("Sound_BGM", 0.0f), 1.0f);
    EXPECT_EQ(Prefs::GetInt("level"), 12);
    // Rows it cannot read are skipped, not fatal.
    EXPECT_FALSE(Prefs::HasKey("odd"));
    // 99999999999 does not fit in 32 bits; the row is dropped, not cut down to a wrong number.
    EXPECT_FALSE(Prefs::HasKey("big"));
    Prefs::Close();
}

TEST(PrefsRefusal, AFolderThatCannotBeCreatedStopsStartUp) {
    TempFolder dir;
    WriteBytes(dir.Path() / "plainfile", "x");
    // The parent is a regular file, so creating the folder fails whatever rights the user running
    // the test has.
    auto impossible = dir.Path() / "plainfile" / "starhold";
    try {
        DataDir::Prepare(impossible);
        ADD_FAILURE() << "made a folder under a file";
    } catch (const StartupError& e) {
        EXPECT_NE(std::string(e.what()).find(impossible.string()), std::string::npos) << e.what();
    }
    EXPECT_THROW(Prefs::Open(impossible), StartupError);
    EXPECT_FALSE(Prefs::IsOpen());
    // This folder could be created, but Open does not do so; that is left to DataDir::Prepare.
    EXPECT_THROW(Prefs::Open(dir.Path() / "missing"), StartupError);
}

TEST(PrefsRefusal, APathThatIsAFolderIsRefused) {
    TempFolder dir;
    // A folder takes the place of the database file, so the name exists but cannot be opened as a
    // store.
    std::filesystem::create_directory(dir.Path() / Prefs::kFileName);
    EXPECT_THROW(Prefs::Open(dir.Path()), StartupError);
}

TEST(DataDirTest, FolderFromTheEnvironment) {
    struct Case {
        const char* xdg;
        const char* home;
        std::optional<std::filesystem::path> expected;
    };
    // A null stands for an unset variable. A relative XDG path is passed over in favour of the
    // home folder, and a relative home gives no folder at all, so the result never depends on the
    // working directory.
    const Case cases[] = {
        {"/data/xdg", "/home/p", "/data/xdg/starhold"},
        {"relative/xdg", "/home/p", "/home/p/.local/share/starhold"},
        {"", "/home/p", "/home/p/.local/share/starhold"},
        {nullptr, "/home/p", "/home/p/.local/share/starhold"},
        {nullptr, "relative", std::nullopt},
        {nullptr, nullptr, std::nullopt},
    };
    for (const auto& c : cases) {
        // A null pointer cannot be turned into a std::string, so unset variables get a label.
        SCOPED_TRACE(std::string(c.xdg ? c.xdg : "(unset)") + " / " + (c.home ? c.home : "(unset)"));
        EXPECT_EQ(DataDir::FromEnvironment(c.xdg, c.home), c.expected);
    }
}

TEST(DataDirTest, PrepareCreatesParentsAndAGivenFolderWins) {
    TempFolder dir;
    auto nested = dir.Path() / "a" / "b" / "starhold";
    EXPECT_EQ(DataDir::Prepare(nested), nested);
    EXPECT_TRUE(std::filesystem::is_directory(nested));
    // Prepare also records the folder as the current one, which is why the test ends with
    // DataDir::Reset.
    EXPECT_EQ(DataDir::Current(), nested);
    EXPECT_TRUE(DataDir::Resolve(std::filesystem::path("rel/dir")).is_absolute());
    EXPECT_THROW(DataDir::Resolve(std::filesystem::path()), StartupError);
    DataDir::Reset();
}

}  // namespace
}  // namespace engine
