/*
 * Checks how tab-separated sheet text turns into one text list per language, where a row's key is
 * its position in the list. A bad header rejects the whole sheet, while a bad row is reported with
 * its file and line and reading goes on. The folder tests then build an asset from several sheets,
 * and one installs it in the static state of NuvLocalization to read it through Format, so it has
 * to clear that state at the end.
 */
#include <gtest/gtest.h>

#include <ostream>

#include <string>
#include <vector>

#include "data/localization/LocalizationSheetReader.h"
#include "data/localization/NuvLocalization.h"
#include "engine/platform/Debug.h"

using DLL_Datatables::eLanguageType;
using localization::ParseSheet;
using localization::SheetFile;

namespace {

TEST(LocalizationReader, ReadsRowsByKeyWithEscapesAndGaps) {
    SheetFile sheet;
    engine::LogCapture log;
    // The input mixes a byte order mark, CRLF line ends, a blank line and a jump from key 0 to key
    // 3; none of these may log anything. The doubled backslashes are C++ escapes, so the sheet
    // itself holds a backslash followed by n or t.
    ASSERT_TRUE(
        ParseSheet("\xEF\xBB\xBFKey\tLT_US\tLT_KR\r\n"
                   "0\tA\\nB\tga\r\n"
                   "3\t[FF0000]C:\\\\x[-]\t\r\n"
                   "\r\n"
                   "4\tTab\\there\tna\r\n",
                   "ui_lobby.tsv", "ui_lobby", sheet));
    EXPECT_TRUE(log.Entries().empty());
    ASSERT_EQ(sheet.languages.size(), 2u);
    EXPECT_EQ(sheet.languages[0].language, eLanguageType::LT_US);
    EXPECT_EQ(sheet.languages[1].language, eLanguageType::LT_KR);
    // Keys 1 and 2 have no row but still take up places, so that key 3 stays at index 3.
    EXPECT_EQ(sheet.languages[0].texts,
              (std::vector<std::string>{"A\nB", "", "", "[FF0000]C:\\x[-]", "Tab\there"}));
    EXPECT_EQ(sheet.languages[1].texts, (std::vector<std::string>{"ga", "", "", "", "na"}));
    // Skipped keys hold no text; a written empty cell does.
    EXPECT_EQ(sheet.languages[0].written, (std::vector<bool>{true, false, false, true, true}));
    // In the Korean list, keys 1 to 3 all have empty texts; only this flag tells the written cell
    // of key 3 from the skipped keys.
    EXPECT_EQ(sheet.languages[1].written, (std::vector<bool>{true, false, false, true, true}));
}

// A sheet's content and a part of the one error it must log.
struct BadHeader {
    const char* content;
    const char* logged;
};

void PrintTo(const BadHeader& c, std::ostream* os) {
    *os << c.logged;
}

class LocalizationReaderHeader : public ::testing::TestWithParam<BadHeader> {};

TEST_P(LocalizationReaderHeader, RejectsTheSheetNamingFileAndLine) {
    SheetFile sheet;
    engine::LogCapture log;
    EXPECT_FALSE(ParseSheet(GetParam().content, "x.tsv", "x", sheet));
    // One bad header gives one error, with no follow-up errors from the rows. The test stops
    // otherwise, since the next line reads entry 0.
    ASSERT_EQ(log.Count(engine::LogLevel::Error), 1);
    EXPECT_NE(log.Entries()[0].text.find(GetParam().logged), std::string::npos) << log.Entries()[0].text;
}

INSTANTIATE_TEST_SUITE_P(Cases, LocalizationReaderHeader,
                         ::testing::Values(BadHeader{"", "x.tsv:1: no header"},
                                           BadHeader{"\n\nId\tLT_US\n", "x.tsv:3: the header must start"},
                                           BadHeader{"Key\n0\n", "x.tsv:1: the header names no language"},
                                           BadHeader{"Key\tEnglish\n", "x.tsv:1: column 2: \"English\""},
                                           BadHeader{"Key\tLT_None\n", "x.tsv:1: column 2"},
                                           BadHeader{"Key\tLT_US\tLT_US\n",
                                                     "x.tsv:1: column 3: language LT_US"}));

TEST(LocalizationReader, SkipsMalformedRowsAndReportsEach) {
    SheetFile sheet;
    engine::LogCapture log;
    ASSERT_TRUE(
        ParseSheet("Key\tLT_US\n"
                   "0\tzero\n"
                   "1\n"              // short row
                   "2\ttwo\textra\n"  // long row
                   "x\tbad key\n"
                   "-1\tnegative\n"
                   "5\tfive\n"
                   "5\tagain\n"  // keys must ascend
                   "3\tback\n"
                   "6\todd \\q escape\n",
                   "ui_name.tsv", "ui_name", sheet));
    // Keys 1 and 2 lose their malformed rows and stay as gaps, as do 3 and 4. The second row for
    // key 5 does not replace the first. The unknown escape in key 6 is reported too, but its text
    // is kept as written.
    EXPECT_EQ(sheet.languages[0].texts,
              (std::vector<std::string>{"zero", "", "", "", "", "five", "odd \\q escape"}));
    std::vector<std::string> expected = {
        "ui_name.tsv:3:", "ui_name.tsv:4:", "ui_name.tsv:5:", "ui_name.tsv:6:",
        "ui_name.tsv:8:", "ui_name.tsv:9:", "ui_name.tsv:10:"};
    ASSERT_EQ(log.Count(engine::LogLevel::Error), static_cast<int>(expected.size()));
    for (size_t i = 0; i < expected.size(); ++i)
        EXPECT_NE(log.Entries()[i].text.find(expected[i]), std::string::npos) << log.Entries()[i].text;
}

TEST(LocalizationReader, FolderBecomesOneAssetPerLanguage) {
    engine::LogCapture log;
    auto asset = NuvLocalization::LoadFromFolder(std::string(STARHOLD_FIXTURE_DIR) + "/localization/folder");
    // broken.tsv is rejected and reported; readme.txt is no sheet.
    ASSERT_EQ(log.Count(engine::LogLevel::Error), 1);
    EXPECT_NE(log.Entries()[0].text.find("broken.tsv:1:"), std::string::npos);

    ASSERT_EQ(asset->LocalizeData.size(), 2u);
    const auto& us = asset->LocalizeData[0];
    EXPECT_EQ(us.LangType, eLanguageType::LT_US);
    ASSERT_EQ(us.LocalData.size(), 2u);
    EXPECT_EQ(us.LocalData[0].FileName, "ui_lobby");  // stored lower case
    EXPECT_EQ(us.LocalData[0].TextList, (std::vector<std::string>{"Zero", "", "Two\nlines"}));
    EXPECT_EQ(us.LocalData[1].FileName, "ui_name");
    EXPECT_EQ(us.LocalData[1].TextList, (std::vector<std::string>{"", "[FF0000]Red[-]"}));
    const auto& kr = asset->LocalizeData[1];
    EXPECT_EQ(kr.LangType, eLanguageType::LT_KR);
    // A language lists only the sheets that have a column for it, so Korean has one sheet here and
    // English two.
    ASSERT_EQ(kr.LocalData.size(), 1u);
    EXPECT_EQ(kr.LocalData[0].TextList, (std::vector<std::string>{"yeong", "", "dul"}));

    // Through the lookup: a skipped key shows as missing.
    NuvLocalization::ResetState();
    // The supported languages must be set before the first Format call, because that call picks
    // the language and builds the lookup.
    NuvLocalization::SupportLangList = {eLanguageType::LT_US};
    NuvLocalization::SetInstance(std::move(asset));
    EXPECT_EQ(NuvLocalization::Format("ui_lobby", 2), "Two\nlines");
    // The list holds an empty string at this position, yet the missing form is shown because the
    // sheet has no row for key 1.
    EXPECT_EQ(NuvLocalization::Format("ui_lobby", 1), "ui_lobby - 1");
    EXPECT_EQ(NuvLocalization::Format("ui_name", 0), "ui_name - 0");
    EXPECT_EQ(NuvLocalization::Format("ui_name", 1), "[FF0000]Red[-]");
    // The state is static and outlives the test, so later tests would otherwise start with these
    // texts.
    NuvLocalization::SetInstance(nullptr);
    NuvLocalization::ResetState();
}

TEST(LocalizationReader, MissingFolderIsReportedAndGivesNoTexts) {
    engine::LogCapture log;
    auto asset = NuvLocalization::LoadFromFolder(std::string(STARHOLD_FIXTURE_DIR) + "/localization/none");
    // Even without a folder there is an asset object to read; it just has no languages.
    EXPECT_TRUE(asset->LocalizeData.empty());
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 1);
}

}  // namespace
