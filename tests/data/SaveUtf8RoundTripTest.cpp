// The game always reads back the document it wrote: text that is not well-formed UTF-8 is stored with
// each bad byte as U+FFFD, never raw, so the next start does not find its own save unreadable.
#include "testkit/save/SaveTestFixture.h"

#include "engine/values/Utf8.h"

namespace {

using savetest::SaveFixture;

// Three bytes long, so a repaired string grows: each bad byte turns into three good ones.
const std::string kFFFD = "\xEF\xBF\xBD";

std::string Times(int n, const std::string& s) {
    std::string out;
    for (int i = 0; i < n; ++i) out += s;
    return out;
}

// `bytes` goes into the document and `stored` must come back after the load; for well-formed text
// the two are equal. `name` becomes the test's suffix, so it has to be unique and free of spaces.
struct Utf8Case {
    const char* name;
    std::string bytes;
    std::string stored;
};

class SaveUtf8RoundTripTest : public SaveFixture, public ::testing::WithParamInterface<Utf8Case> {};

TEST_P(SaveUtf8RoundTripTest, TheSavedDocumentLoadsAgainWithTheTextRepaired) {
    const Utf8Case& c = GetParam();
    NewPlayer();
    // The brackets put ASCII right after the bytes, so a cut-off sequence runs into ">" and the
    // repair must not swallow it. The list entry below holds the same bytes bare, which puts the
    // cut at the very end of a string.
    Doc().playerData->nickName = "<" + c.bytes + ">";
    Doc().migrationVersions.push_back(c.bytes);
    GM().SaveEnterLobby();
    const std::string text = Stored();
    // Checked on the raw stored text before any load, so a reader that repairs bad bytes itself
    // cannot hide a writer that let them through.
    EXPECT_TRUE(engine::utf8::IsValid(text));

    engine::LogCapture log;
    Reload(text);
    EXPECT_EQ(log.Count(engine::LogLevel::Warning), 0);
    EXPECT_EQ(Backup(), "");
    EXPECT_EQ(Doc().playerData->nickName, "<" + c.stored + ">");
    // The new player's document already holds one entry, so the pushed one is the second. This
    // must be an ASSERT because the next line indexes it.
    ASSERT_EQ(Doc().migrationVersions.size(), 2u);
    EXPECT_EQ(Doc().migrationVersions[1], c.stored);
    // Through the tree writer too.
    SaveJson::Json tree;
    std::string error;
    EXPECT_TRUE(SaveJson::Parse(SaveJson::Dump(SaveJson::ToJson(Doc())), tree, error)) << error;
}

// The count is one U+FFFD per bad byte, not per broken sequence: "\xE2\x82z" gives two of them and
// keeps the "z".
INSTANTIATE_TEST_SUITE_P(
    Cases, SaveUtf8RoundTripTest,
    ::testing::Values(Utf8Case{"HighSurrogate", "\xED\xA0\x80", Times(3, kFFFD)},
                      Utf8Case{"LowSurrogate", "\xED\xBF\xBF", Times(3, kFFFD)},
                      Utf8Case{"SurrogatePairAsTwoCharacters", "\xED\xA0\xBD\xED\xB8\x80", Times(6, kFFFD)},
                      Utf8Case{"OverlongSlash", "\xC0\xAF", Times(2, kFFFD)},
                      Utf8Case{"OverlongNul", "\xC0\x80", Times(2, kFFFD)},
                      Utf8Case{"OverlongThreeBytes", "\xE0\x80\xAF", Times(3, kFFFD)},
                      Utf8Case{"OverlongFourBytes", "\xF0\x80\x80\xAF", Times(4, kFFFD)},
                      Utf8Case{"AboveTheLastCodePoint", "\xF4\x90\x80\x80", Times(4, kFFFD)},
                      Utf8Case{"LeadByteF5", "\xF5\x80\x80\x80", Times(4, kFFFD)},
                      Utf8Case{"FiveByteForm", "\xF8\x88\x80\x80\x80", Times(5, kFFFD)},
                      Utf8Case{"BytesFEAndFF", "\xFE\xFF", Times(2, kFFFD)},
                      Utf8Case{"LoneContinuation", "a\x80z", "a" + kFFFD + "z"},
                      Utf8Case{"CutShort", "\xE2\x82z", Times(2, kFFFD) + "z"},
                      Utf8Case{"CutShortAtTheEnd", "z\xF0\x9F\x98", "z" + Times(3, kFFFD)},
                      // Well-formed text at the edges stays as it is.
                      Utf8Case{"LastCodePoint", "\xF4\x8F\xBF\xBF", "\xF4\x8F\xBF\xBF"},
                      Utf8Case{"BeforeTheSurrogates", "\xED\x9F\xBF", "\xED\x9F\xBF"},
                      Utf8Case{"FourByteCharacter", "\xF0\x9F\x98\x80", "\xF0\x9F\x98\x80"},
                      Utf8Case{"ReplacementCharacterItself", kFFFD, kFFFD}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
