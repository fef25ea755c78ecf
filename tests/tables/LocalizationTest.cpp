/*
 * Exercises the static text lookup of NuvLocalization: choosing a language, falling back to
 * English and turning a sheet name and key into a text. An asset holds the texts of the languages,
 * SetLanguage builds the current lookup from one of them, and Format reads that lookup, doing the
 * setup itself if none has happened yet. Because this state is shared by the whole process, the
 * fixture sets it up before each of its tests and clears it afterwards. What cannot be found shows
 * as the sheet name and key, not as a failure.
 */
#include <gtest/gtest.h>

#include <ostream>

#include <string>
#include <vector>

#include "data/localization/NuvLocalization.h"
#include "engine/platform/Debug.h"

using DLL_Datatables::eLanguageType;

namespace {

// Leaves the third member empty. In sheets built this way an empty string counts as a real, empty
// text, as the case for key 1 of ui_lobby expects.
cLocalData Sheet(std::string name, std::vector<std::string> texts) {
    return cLocalData{std::move(name), std::move(texts), {}};
}

// English and Korean texts; Japanese is listed as supported but has no texts.
std::unique_ptr<NuvLocalization> TwoLanguages() {
    auto asset = std::make_unique<NuvLocalization>();
    // The differences between the languages carry the tests: ui_name exists only in English, and
    // the second ui_lobby must never show because the first one wins.
    asset->LocalizeData.push_back(
        {eLanguageType::LT_US,
         {Sheet("ui_lobby", {"Zero", "", "{0} gold", "{0} of {1}", "100 {", "Five"}),
          Sheet("ui_name", {"Tower"}), Sheet("ui_lobby", {"shadowed"})}});
    asset->LocalizeData.push_back({eLanguageType::LT_KR, {Sheet("ui_lobby", {"yeong"})}});
    return asset;
}

class Localization : public ::testing::Test {
  protected:
    // No language is chosen here, so isSetup is still false when a test starts. Each test either
    // calls SetLanguage or lets the first Format call choose.
    void SetUp() override {
        NuvLocalization::ResetState();
        NuvLocalization::SetInstance(TwoLanguages());
        NuvLocalization::SupportLangList = {eLanguageType::LT_US, eLanguageType::LT_KR, eLanguageType::LT_JP};
    }
    void TearDown() override {
        NuvLocalization::SetInstance(nullptr);
        NuvLocalization::ResetState();
    }
};

struct FormatCase {
    const char* sheet;
    int key;
    const char* expected;
};

void PrintTo(const FormatCase& c, std::ostream* os) {
    *os << c.sheet << " " << c.key;
}

// Takes the parameter interface and not TestWithParam, because the fixture already derives from
// Test and a second Test base would make the class ambiguous.
class LocalizationFormat : public Localization, public ::testing::WithParamInterface<FormatCase> {};

TEST_P(LocalizationFormat, ResolvesOrShowsTheMissingForm) {
    NuvLocalization::SetLanguage(eLanguageType::LT_US);
    const auto& c = GetParam();
    engine::LogCapture log;
    EXPECT_EQ(NuvLocalization::Format(c.sheet, c.key), c.expected);
    // A missing text is visible on screen only; the lookup must not log it.
    EXPECT_TRUE(log.Entries().empty());
}

// Sheet names match without regard to case, but the missing form repeats the name just as the
// caller wrote it. English ui_lobby has six texts, so key 5 is the last valid one and 6 is already
// missing, as is a negative key.
INSTANTIATE_TEST_SUITE_P(Cases, LocalizationFormat,
                         ::testing::Values(FormatCase{"ui_lobby", 5, "Five"},
                                           FormatCase{"UI_Lobby", 5, "Five"},
                                           FormatCase{"uI_LOBBY", 0, "Zero"},
                                           FormatCase{"ui_lobby", 1, ""},  // an empty row is an empty text
                                           FormatCase{"ui_lobby", 6, "ui_lobby - 6"},  // one past the end
                                           FormatCase{"ui_lobby", 100000, "ui_lobby - 100000"},
                                           FormatCase{"UI_Lobby", 999, "UI_Lobby - 999"},
                                           FormatCase{"UI_Name", -1, "UI_Name - -1"},
                                           FormatCase{"UI_Name", 0, "Tower"},
                                           FormatCase{"UI_Explain", 0, "UI_Explain - 0"}));

TEST_F(Localization, FormatWithArgumentsNeverFails) {
    NuvLocalization::SetLanguage(eLanguageType::LT_US);
    EXPECT_EQ(NuvLocalization::Format("ui_lobby", 2, LocalizeArgs{1500}), "1500 gold");
    // Plain arguments work as well as a LocalizeArgs list, and the sheet name ignores case here
    // too.
    EXPECT_EQ(NuvLocalization::Format("UI_Lobby", 2, 7), "7 gold");
    // More placeholders than arguments, or a stray brace: the text shows as written.
    EXPECT_EQ(NuvLocalization::Format("ui_lobby", 3, 1), "1 of {1}");
    // Placeholders are filled one by one: a single argument above replaced {0} and left {1}, and
    // with no arguments both stay.
    EXPECT_EQ(NuvLocalization::Format("ui_lobby", 3, LocalizeArgs{}), "{0} of {1}");
    EXPECT_EQ(NuvLocalization::Format("ui_lobby", 4, 2), "100 {");
    // The missing form is returned unchanged, even when the sheet name looks like a format.
    EXPECT_EQ(NuvLocalization::Format("UI_Lobby", 999, 3), "UI_Lobby - 999");
    EXPECT_EQ(NuvLocalization::Format("x{0}", 1, "arg"), "x{0} - 1");
}

TEST_F(Localization, SheetListedTwiceKeepsItsFirstTexts) {
    NuvLocalization::SetLanguage(eLanguageType::LT_US);
    EXPECT_EQ(NuvLocalization::Format("ui_lobby", 0), "Zero");
}

// The requested language, the one that must end up selected, the text it gives for key 0 of
// ui_lobby, and whether the message about Japanese is expected.
struct FallbackCase {
    eLanguageType requested;
    eLanguageType selected;
    const char* lobbyZero;
    bool logsNotSet;
};

void PrintTo(const FallbackCase& c, std::ostream* os) {
    *os << engine::EnumName(c.requested);
}

class LocalizationFallback : public Localization, public ::testing::WithParamInterface<FallbackCase> {};

TEST_P(LocalizationFallback, SelectsASupportedLanguageWithTexts) {
    const auto& c = GetParam();
    engine::LogCapture log;
    NuvLocalization::SetLanguage(c.requested);
    // curLanguage holds the language really in use after a fallback, not the one asked for.
    EXPECT_EQ(NuvLocalization::curLanguage, c.selected);
    EXPECT_TRUE(NuvLocalization::isSetup);
    EXPECT_EQ(NuvLocalization::Format("ui_lobby", 0), c.lobbyZero);
    // Comparing with the flag also checks that the other cases do not log this message.
    EXPECT_EQ(log.Contains("LT_JP is not set."), c.logsNotSet);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, LocalizationFallback,
    ::testing::Values(FallbackCase{eLanguageType::LT_KR, eLanguageType::LT_KR, "yeong", false},
                      FallbackCase{eLanguageType::LT_US, eLanguageType::LT_US, "Zero", false},
                      // Not among the supported languages: English, silently.
                      FallbackCase{eLanguageType::LT_None, eLanguageType::LT_US, "Zero", false},
                      FallbackCase{eLanguageType::LT_IT, eLanguageType::LT_US, "Zero", false},
                      // Supported but without texts: logged, then English.
                      FallbackCase{eLanguageType::LT_JP, eLanguageType::LT_US, "Zero", true}));

TEST_F(Localization, LanguageChangeReplacesTheLookup) {
    NuvLocalization::SetLanguage(eLanguageType::LT_US);
    EXPECT_EQ(NuvLocalization::Format("ui_name", 0), "Tower");
    NuvLocalization::SetLanguage(eLanguageType::LT_KR);
    // There is no fallback to English for a single sheet: Korean has no ui_name, so the key shows
    // as missing.
    EXPECT_EQ(NuvLocalization::Format("ui_name", 0), "ui_name - 0");
    // Only the Korean ui_lobby may be left; a higher count would mean that English sheets survived
    // the change.
    EXPECT_EQ(NuvLocalization::curLangData.Count(), 1);
}

TEST_F(Localization, FirstFormatSetsUpKoreanWhenSupportedElseEnglish) {
    EXPECT_FALSE(NuvLocalization::isSetup);
    EXPECT_EQ(NuvLocalization::Format("ui_lobby", 0), "yeong");
    EXPECT_TRUE(NuvLocalization::isSetup);

    // Resetting clears the setup but keeps the installed asset, since the texts below are found
    // without another SetInstance. The language list is set again before Format, which makes its
    // choice from it.
    NuvLocalization::ResetState();
    NuvLocalization::SupportLangList = {eLanguageType::LT_US};
    EXPECT_EQ(NuvLocalization::Format("ui_lobby", 0), "Zero");
    EXPECT_EQ(NuvLocalization::curLanguage, eLanguageType::LT_US);
}

// The fallback goes to English and nowhere else. The asset has Korean texts, but after Japanese
// fails they are not used: English is selected with nothing in it, and the key shows as missing.
TEST_F(Localization, WithoutEnglishTextsTheLookupStaysEmpty) {
    auto asset = std::make_unique<NuvLocalization>();
    asset->LocalizeData.push_back({eLanguageType::LT_KR, {Sheet("ui_lobby", {"yeong"})}});
    NuvLocalization::SetInstance(std::move(asset));
    engine::LogCapture log;
    NuvLocalization::SetLanguage(eLanguageType::LT_JP);
    EXPECT_TRUE(log.Contains("LT_JP is not set."));
    EXPECT_EQ(NuvLocalization::curLanguage, eLanguageType::LT_US);
    EXPECT_EQ(NuvLocalization::Format("ui_lobby", 0), "ui_lobby - 0");
}

TEST_F(Localization, ReplacingTheAssetDropsTheOldLookup) {
    NuvLocalization::SetLanguage(eLanguageType::LT_US);
    auto asset = std::make_unique<NuvLocalization>();
    asset->LocalizeData.push_back({eLanguageType::LT_US, {Sheet("ui_lobby", {"new"})}});
    NuvLocalization::SetInstance(std::move(asset));
    // Installing an asset has to clear the flag. Otherwise Format would take the lookup as ready
    // and go on answering "Zero" from the old texts.
    EXPECT_FALSE(NuvLocalization::isSetup);
    EXPECT_EQ(NuvLocalization::Format("ui_lobby", 0), "new");
}

TEST_F(Localization, SupportedLanguagesComeFromEveryOptionRowInOrder) {
    std::vector<DLL_Datatables::cLanguageInfoList> rows(3);
    rows[0].LanguageType = eLanguageType::LT_KR;
    rows[1].LanguageType = eLanguageType::LT_US;
    rows[1].IsUse = false;  // the use flag is not consulted
    rows[2].LanguageType = eLanguageType::LT_DE;
    NuvLocalization::SetSupportLangugaList(rows);
    EXPECT_EQ(NuvLocalization::SupportLangList,
              (std::vector<eLanguageType>{eLanguageType::LT_KR, eLanguageType::LT_US, eLanguageType::LT_DE}));

    // The list can also be given as pointers to rows. A second call replaces the earlier languages
    // and does not add to them, so only English is left.
    std::vector<const DLL_Datatables::cLanguageInfoList*> pointers = {&rows[1]};
    NuvLocalization::SetSupportLangugaList(pointers);
    EXPECT_EQ(NuvLocalization::SupportLangList, (std::vector<eLanguageType>{eLanguageType::LT_US}));
    NuvLocalization::SetLanguage(eLanguageType::LT_KR);  // no longer supported
    EXPECT_EQ(NuvLocalization::curLanguage, eLanguageType::LT_US);
}

// Uses a plain TEST, as the asset is only inspected and never installed, so no static state has to
// be prepared or cleared.
TEST(LocalizationAsset, ShippedSheetsLoadCleanlyWithEnglish) {
    engine::LogCapture log;
    auto asset = NuvLocalization::LoadFromFolder(NuvLocalization::DefaultFolder());
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 0);
    const cLocalizeData* english = nullptr;
    // Finds English by its language type, so the test does not depend on the order of the
    // languages in the asset.
    for (const auto& data : asset->LocalizeData)
        if (data.LangType == eLanguageType::LT_US) english = &data;
    ASSERT_NE(english, nullptr);
    std::vector<std::string> sheets;
    for (const auto& sheet : english->LocalData) sheets.push_back(sheet.FileName);
    // The names are in lower case because the loader stores them that way. Further sheets are
    // allowed; only these three are required.
    for (const char* name : {"ui_explain", "ui_lobby", "ui_name"})
        EXPECT_NE(std::find(sheets.begin(), sheets.end(), name), sheets.end()) << name;
}

}  // namespace
