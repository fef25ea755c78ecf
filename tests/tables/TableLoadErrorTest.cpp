/*
 * Feeds damaged table assets to TableManager::Load and checks the exact error text that comes
 * back. Each test works on its own temporary copy of the sample asset, breaks one sheet file in
 * it, loads the folder and compares the message with the expected path, line and column. Most
 * breakages are rows of a parameter table; a missing file, a very long cell and paths that are not
 * regular files have tests of their own. Because messages are compared whole, rewording one in the
 * loader means updating the text here.
 */
#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <functional>
#include <future>

#include "testkit/tables/TableTestUtil.h"
#include "data/tables/TableManager.h"

using tabletest::TempDir;

namespace {

// One broken copy of the sample asset: the edit applied to one sheet file and the one message the
// loader must give (after "<dir>/").
struct BrokenAsset {
    const char* name;
    const char* file;
    std::function<void(std::vector<std::string>& lines)> edit;
    const char* message;
};

// Replaces cell `cell` of line `line` (1-based, as in the messages).
auto SetCell(int line, int cell, std::string text) {
    // Captures by value, because the returned edit is stored in kBroken and runs long after
    // SetCell has returned. The line number counts from 1 but the cell index counts from 0, so
    // SetCell(1, 8, "HP") changes the ninth header cell, AT_HP.
    return [=](std::vector<std::string>& lines) {
        auto cells = tabletest::SplitCells(lines[line - 1]);
        cells[cell] = text;
        lines[line - 1] = tabletest::JoinCells(cells);
    };
}

const char* const kMonster = "Monster_DataTable/Monster.tsv";

const BrokenAsset kBroken[] = {
    {"WrongHeaderName", kMonster, SetCell(1, 8, "HP"),
     "Monster_DataTable/Monster.tsv:1: column AT_HP: header reads 'HP'"},
    {"HeaderMissingColumn", kMonster, [](auto& l) { l[0] = l[0].substr(0, l[0].rfind('\t')); },
     "Monster_DataTable/Monster.tsv:1: column V1: missing from the header"},
    {"HeaderExtraColumn", kMonster, [](auto& l) { l[0] += "\tV2"; },
     "Monster_DataTable/Monster.tsv:1: column 'V2': not a column of cMonster"},
    {"ShortRow", kMonster, [](auto& l) { l[2] = l[2].substr(0, l[2].rfind('\t')); },
     "Monster_DataTable/Monster.tsv:3: column V1: missing (the row has 22 cells, expected 23)"},
    {"LongRow", kMonster, [](auto& l) { l[1] += "\t9"; },
     "Monster_DataTable/Monster.tsv:2: column 24: extra cell '9' after the last column V1"},
    {"BadInt", kMonster, SetCell(3, 0, "abc"),
     "Monster_DataTable/Monster.tsv:3: column MonsterIDX: 'abc' is not an int32"},
    {"IntOutOfRange", kMonster, SetCell(2, 0, "3000000000"),
     "Monster_DataTable/Monster.tsv:2: column MonsterIDX: '3000000000' is not an int32"},
    {"IntWithFraction", kMonster, SetCell(2, 0, "12.0"),
     "Monster_DataTable/Monster.tsv:2: column MonsterIDX: '12.0' is not an int32"},
    {"EmptyInt", kMonster, SetCell(2, 0, ""),
     "Monster_DataTable/Monster.tsv:2: column MonsterIDX: '' is not an int32"},
    {"DecimalComma", kMonster, SetCell(2, 3, "12,5"),
     "Monster_DataTable/Monster.tsv:2: column AT_ATK: '12,5' is not a float32"},
    {"NotFiniteFloat", kMonster, SetCell(2, 4, "inf"),
     "Monster_DataTable/Monster.tsv:2: column AT_ATKSpd: 'inf' is not a float32"},
    {"UnknownEnumName", kMonster, SetCell(2, 1, "MT_Bos"),
     "Monster_DataTable/Monster.tsv:2: column MonsterType: 'MT_Bos' is not an eMonsterType"},
    {"EnumByNumber", kMonster, SetCell(2, 2, "1"),
     "Monster_DataTable/Monster.tsv:2: column AttackType: '1' is not an eAttackType"},
    {"LowerCaseBool", kMonster, SetCell(3, 21, "true"),
     "Monster_DataTable/Monster.tsv:3: column IsRevival: 'true' is not a bool"},
    {"EmptyLineInside", "Monster_DataTable/MonsterGroup.tsv", [](auto& l) { l.insert(l.begin() + 2, ""); },
     "Monster_DataTable/MonsterGroup.tsv:3: column MonsterIDX: missing (the row has 1 cells, expected 2)"},
    {"EmptyFile", "Tutorial_DataTable/TutorialStepList.tsv", [](auto& l) { l.clear(); },
     "Tutorial_DataTable/TutorialStepList.tsv:1: the header line is missing"},
    {"BadCellInTheLastSheet", "Tutorial_DataTable/TutorialStepList.tsv", SetCell(5, 8, "TECT_Next"),
     "Tutorial_DataTable/TutorialStepList.tsv:5: column TutoriaEndCallbackType: 'TECT_Next' is not an "
     "eTutoriaEndCallbackType"},
};

// GoogleTest finds this overload through the argument's namespace and prints the case name;
// without it, a failing parameter would be dumped as raw bytes.
void PrintTo(const BrokenAsset& b, std::ostream* os) {
    *os << b.name;
}

class LoaderError : public ::testing::TestWithParam<BrokenAsset> {};

TEST_P(LoaderError, StopsWithOneMessageNamingFileLineAndColumn) {
    const BrokenAsset& c = GetParam();
    TempDir dir;
    tabletest::CopyAsset(tabletest::kSampleAsset, dir.str());
    const std::string path = dir.str() + "/" + c.file;
    auto lines = tabletest::SplitLines(tabletest::ReadText(path));
    c.edit(lines);
    // The EmptyFile case removes every line, header included, and is written as a file of zero
    // length.
    tabletest::WriteText(path, lines.empty() ? "" : tabletest::JoinLines(lines));

    const auto result = TableManager::Load(dir.str());
    EXPECT_FALSE(result.ok());
    // Comparing the whole string also proves that loading stopped at the first problem, since a
    // second message would make it differ.
    EXPECT_EQ(result.error, dir.str() + "/" + c.message);
}

// The case name becomes part of the test name, so each must be unique and use only letters, digits
// or underscores.
INSTANTIATE_TEST_SUITE_P(BrokenCopies, LoaderError, ::testing::ValuesIn(kBroken),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(LoaderError, MissingSheetFileIsNamed) {
    TempDir dir;
    tabletest::CopyAsset(tabletest::kSampleAsset, dir.str());
    std::filesystem::remove(dir.str() + "/Pass_DataTable/ChapterPass.tsv");
    const auto result = TableManager::Load(dir.str());
    EXPECT_FALSE(result.ok());
    // There is no line number in this message because no line was ever read.
    EXPECT_EQ(result.error, dir.str() + "/Pass_DataTable/ChapterPass.tsv: cannot read the sheet file");
}

TEST(LoaderError, LongCellsAreShortenedInTheMessage) {
    TempDir dir;
    tabletest::CopyAsset(tabletest::kSampleAsset, dir.str());
    const std::string path = dir.str() + "/" + kMonster;
    auto lines = tabletest::SplitLines(tabletest::ReadText(path));
    // 200 digits cannot fit an int32, so the cell is rejected; the message quotes the first 40
    // characters followed by "...".
    SetCell(2, 0, std::string(200, '9'))(lines);
    tabletest::WriteText(path, tabletest::JoinLines(lines));
    const auto result = TableManager::Load(dir.str());
    EXPECT_EQ(result.error,
              path + ":2: column MonsterIDX: '" + std::string(40, '9') + "...' is not an int32");
}

// Only a regular file is read as a sheet: a FIFO would block the load until a writer came, a device
// would be read as whatever it yields. A symlink to a sheet file is still a sheet file.
TEST(LoaderError, ASheetThatIsNotARegularFileIsRefusedWithoutWaiting) {
    struct Case {
        const char* name;
        // Puts something other than a plain file at path and returns false if that fails. Only the
        // symlink case uses original, which is where the real sheet has been moved.
        std::function<bool(const std::string& path, const std::string& original)> make;
        bool loads;
    };
    const Case cases[] = {
        {"fifo", [](const std::string& p, const std::string&) { return ::mkfifo(p.c_str(), 0600) == 0; },
         false},
        {"folder",
         [](const std::string& p, const std::string&) { return std::filesystem::create_directory(p); },
         false},
        {"device",
         [](const std::string& p, const std::string&) { return ::symlink("/dev/null", p.c_str()) == 0; },
         false},
        {"symlink to a sheet",
         [](const std::string& p, const std::string& original) {
             return ::symlink(original.c_str(), p.c_str()) == 0;
         },
         true},
    };
    for (const Case& c : cases) {
        TempDir dir;
        tabletest::CopyAsset(tabletest::kSampleAsset, dir.str());
        const std::string path = dir.str() + "/Pass_DataTable/ChapterPass.tsv";
        const std::string original = dir.str() + "/ChapterPass.original";
        // Moving the sheet frees its path for the replacement while keeping the content available
        // as the symlink's target.
        std::filesystem::rename(path, original);
        ASSERT_TRUE(c.make(path, original)) << c.name;
        // The load runs on its own thread so that a blocking open cannot hang the test. The
        // explicit async policy matters: a deferred task would not start until get(), and the
        // timed wait would never see it become ready.
        auto load = std::async(std::launch::async, [&] { return TableManager::Load(dir.str()); });
        if (load.wait_for(std::chrono::seconds(10)) != std::future_status::ready) {
            // Release the blocked reader so the test ends.
            const int fd = ::open(path.c_str(), O_WRONLY);
            // Opening and closing the write end lets the reader reach end of file. The future from
            // std::async waits for its thread when destroyed, and it is destroyed before dir, so
            // the load has ended before the folder goes away.
            if (fd >= 0) ::close(fd);
            ADD_FAILURE() << c.name << ": the load waited on the file";
            continue;
        }
        const auto result = load.get();
        EXPECT_EQ(result.ok(), c.loads) << c.name << ": " << result.error;
        if (!c.loads) {
            // The device case is itself a symlink, to /dev/null, so the loader must judge the file
            // a link leads to and not the link.
            EXPECT_EQ(result.error, path + ": the sheet is not a regular file") << c.name;
        }
    }
}

}  // namespace
