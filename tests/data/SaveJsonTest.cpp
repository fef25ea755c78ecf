// The stored JSON form: number and date texts, map keys and order, and how lenient reading is.
#include <cmath>
#include <limits>

#include <gtest/gtest.h>

#include "battle/IngameCacheData.h"
#include "content/BuyShopInfo.h"
#include "content/StaminaInfo.h"
#include "data/save/PlayerInfo.h"
#include "data/save/SaveJson.h"
#include "engine/values/DeviceClock.h"
#include "services/ADInfo.h"

namespace {

// The text is used both ways: as the expected output and as the input that must give the value
// back.
struct FloatCase {
    float value;
    const char* text;
};

class SaveJsonFloatTest : public ::testing::TestWithParam<FloatCase> {};

TEST_P(SaveJsonFloatTest, WritesTheShortestTextThatReadsBackAsTheSameFloat) {
    const FloatCase& c = GetParam();
    EXPECT_EQ(SaveJson::FloatText(c.value), c.text);
    SaveJson::Json tree;
    std::string error;
    ASSERT_TRUE(SaveJson::Parse(std::string("[") + c.text + "]", tree, error)) << error;
    float back = 0.0f;
    SaveJson::ReadLog log;
    SaveJson::FromJson(tree[0], back, log, "f");
    // Negative zero equals zero in a comparison, so a lost sign shows up only here.
    EXPECT_EQ(std::signbit(back), std::signbit(c.value));
    EXPECT_EQ(back, c.value);
    // Through the tree the same text comes out.
    EXPECT_EQ(SaveJson::Dump(SaveJson::ToJson(c.value)), c.text);
}

// Whole numbers keep a ".0", large and small ones use an exponent. The sum 0.3f + 0.6f is not the
// float nearest to 0.9, so its text needs the extra digits. The list also holds 2^24, the largest
// float and the smallest normal one.
INSTANTIATE_TEST_SUITE_P(
    Cases, SaveJsonFloatTest,
    ::testing::Values(FloatCase{0.1f, "0.1"}, FloatCase{0.5f, "0.5"}, FloatCase{30.0f, "30.0"},
                      FloatCase{12.9f, "12.9"}, FloatCase{-0.0f, "-0.0"}, FloatCase{1e20f, "1e+20"},
                      FloatCase{16777216.0f, "16777216.0"}, FloatCase{3.4028235e38f, "3.4028235e+38"},
                      FloatCase{1.17549435e-38f, "1.1754944e-38"}, FloatCase{0.3f + 0.6f, "0.90000004"}));

TEST(SaveJsonTest, SixtyFourBitIntegersAndEnumsAreExact) {
    StaminaInfo s;
    // Neither the maximum nor 2^53 + 1 has an exact double, so a detour through floating point
    // would change them.
    for (int64_t v : {std::numeric_limits<int64_t>::max(), std::numeric_limits<int64_t>::min(),
                      int64_t{9007199254740993}}) {
        s.value = v;
        const std::string text = SaveJson::Write(s);
        StaminaInfo back;
        std::string error;
        ASSERT_TRUE(SaveJson::Read(text, back, error)) << error;
        EXPECT_EQ(back.value, v) << text;
    }
    ADcount count;
    count.limitType = DLL_Datatables::eBuyLimitType::BLT_Game;
    // As a value an enum is written as its number, here 3; only map keys use the names.
    EXPECT_EQ(SaveJson::Write(count), R"({"limitType":3,"max":0,"cur":0,"showCnt":-1})");
}

TEST(SaveJsonTest, MapsUseEnumNamesAndDecimalKeysInTheirOwnOrder) {
    ADInfo info;
    using DLL_Datatables::eAdsType;
    info.dicAdsChecker.Add(eAdsType::ADT_Revival, {});
    info.dicAdsChecker.Add(eAdsType::ADT_StaminaShop, {});
    info.dicAdsChecker.Add(eAdsType::ADT_TimeBox, {});
    // A later addition takes the removed entry's place.
    info.dicAdsChecker.Remove(eAdsType::ADT_StaminaShop);
    info.dicAdsChecker.Add(eAdsType::ADT_None, {});
    const std::string text = SaveJson::Write(info);
    // The 18 characters of {"dicAdsChecker":{ come first, so position 18 means that ADT_Revival is
    // the first key. ADT_None then stands before ADT_TimeBox, because it fills the gap left by
    // ADT_StaminaShop.
    EXPECT_EQ(text.find("\"ADT_Revival\""), 18u) << text;
    EXPECT_LT(text.find("\"ADT_None\""), text.find("\"ADT_TimeBox\""));

    ChapterBasicInfo chapter;
    // Integer keys become decimal text in the order they were added: 12 stays before -1, so
    // nothing is sorted.
    chapter.chapterInfo.Add(12, 3);
    chapter.chapterInfo.Add(-1, 7);
    EXPECT_EQ(SaveJson::Write(chapter),
              R"({"lastClearChapter":0,"lastSelectChapter":0,"chapterInfo":{"12":3,"-1":7}})");

    ADInfo back;
    std::string error;
    ASSERT_TRUE(SaveJson::Read(text, back, error)) << error;
    // The key lists are compared in order, so reading has to rebuild the sequence as well as the
    // content.
    EXPECT_EQ(back.dicAdsChecker.Keys(), info.dicAdsChecker.Keys());
}

TEST(SaveJsonTest, DatesUseTheRoundTripFormAndTheMinimumDateHasNoOffset) {
    BuyShopData data;
    EXPECT_EQ(SaveJson::Write(data),
              R"({"shopIdx":0,"buyType":0,"time":"0001-01-01T00:00:00","eActiveType":0})");
    // The offset is in minutes and the last argument in milliseconds: 540 gives +09:00 and 5 gives
    // .0050000, with seven fraction digits.
    data.time = engine::DateTime::Local(2026, 12, 18, 2, 3, 4, 540, 5);
    const std::string text = SaveJson::Write(data);
    EXPECT_NE(text.find(R"("time":"2026-12-18T02:03:04.0050000+09:00")"), std::string::npos) << text;
    BuyShopData back;
    std::string error;
    ASSERT_TRUE(SaveJson::Read(text, back, error)) << error;
    EXPECT_TRUE(back.time.ExactlyEquals(data.time));
    // Read leniently: fewer fraction digits and "Z".
    ASSERT_TRUE(SaveJson::Read(R"({"time":"2026-12-18T02:03:04.5Z"})", back, error)) << error;
    EXPECT_EQ(back.time, engine::DateTime::Utc(2026, 12, 18, 2, 3, 4, 500));
}

TEST(SaveJsonTest, AbsentObjectsAreNullAndMissingMembersKeepTheirDefaults) {
    IngameCacheData cache;
    const std::string text = SaveJson::Write(cache);
    // A search with rfind from position 0 can match only at the start, so this tests a prefix and
    // leaves the members after it open. Absent objects are written as null, an empty map as {}.
    EXPECT_EQ(
        text.rfind(
            R"({"chapter":null,"mainSatageInfo":null,"towerInfo":null,"coinAbilityLv":null,"skills":{})", 0),
        0u)
        << text;

    PlayerInfo player;
    std::string error;
    SaveJson::ReadLog log;
    // The unknown member is skipped together with all that is nested in it and is not noted; the
    // one problem in the log comes from nickName.
    ASSERT_TRUE(SaveJson::Read(R"({"gameVersion":"1.0.0","unknown":{"deep":[1,2]},"nickName":5})", player,
                               error, &log));
    EXPECT_EQ(player.gameVersion, "1.0.0");
    EXPECT_EQ(player.subVersion, "1");  // missing: the value it was made with
    EXPECT_EQ(player.nickName, "");     // wrong kind: left as it was, and noted
    ASSERT_EQ(log.problems.size(), 1u);
    EXPECT_EQ(log.problems[0], "nickName: not a string");
}

TEST(SaveJsonTest, TextThatIsNotADocumentIsReportedAndNeverThrows) {
    // The array and the bare string are valid JSON but not objects, so they are refused like the
    // broken texts. A refused text leaves the record with its defaults and always gives a message.
    for (const char* text :
         {"", "{", "not json", "[1,2]", "\"text\"", "{\"a\":}", "{\"playerData\":{\"subVersion\":9"}) {
        PlayerInfo player;
        std::string error;
        EXPECT_FALSE(SaveJson::Read(text, player, error)) << text;
        EXPECT_FALSE(error.empty()) << text;
        EXPECT_EQ(player.subVersion, "1");
    }
    // Out-of-range and fractional numbers do not land in an int.
    ADcount count;
    std::string error;
    SaveJson::ReadLog log;
    // The value 4294967296 is 2^32, which would also turn into 0 if cut to 32 bits; the two noted
    // problems show that it was refused instead. 7.0 has a fraction part but is whole, so it is
    // accepted.
    ASSERT_TRUE(SaveJson::Read(R"({"max":4294967296,"cur":1.5,"showCnt":7.0})", count, error, &log));
    EXPECT_EQ(count.max, 0);
    EXPECT_EQ(count.cur, 0);
    EXPECT_EQ(count.showCnt, 7);
    EXPECT_EQ(log.problems.size(), 2u);
}

TEST(SaveJsonTest, StringsAreEscapedAndInvalidUtf8NeverReachesTheStore) {
    PlayerInfo player;
    // The length covers 13 bytes: quote, backslash, line feed, control character, one three-byte
    // Korean letter, and at the end a lone 0xFF, which is never valid in UTF-8.
    player.nickName = std::string("a\"b\\c\n\x01 \xED\x95\x9C \xFF", 13);
    const std::string text = SaveJson::Write(player);
    EXPECT_NE(text.find(R"("nickName":"a\"b\\c\n\u0001 한 �")"), std::string::npos) << text;
    PlayerInfo back;
    std::string error;
    ASSERT_TRUE(SaveJson::Read(text, back, error)) << error;
    // The bad byte comes back as the three bytes of U+FFFD, so this string does not survive the
    // round trip unchanged; all the rest does.
    EXPECT_EQ(back.nickName, "a\"b\\c\n\x01 \xED\x95\x9C \xEF\xBF\xBD");
}

}  // namespace

namespace {

TEST(SaveJsonTest, EachProblemNamesTheMemberByItsPathFromTheRoot) {
    IngameCacheData cache;
    std::string error;
    SaveJson::ReadLog log;
    ASSERT_TRUE(SaveJson::Read(R"({"chapter":{"lastClearChapter":"3","chapterInfo":{"1":2,"x":4,"5":"six"}},)"
                               R"("skills":{"7":{"skillIdx":1.5}},"coin":12.5,"mainSatageInfo":[]})",
                               cache, error, &log))
        << error;
    // The problems follow the order of the record's members and not that of the text:
    // mainSatageInfo stands last in the text but is noted before skills. Inside the map they
    // follow the text, x before 5. A map key is one more step in the path.
    EXPECT_EQ(log.problems, (std::vector<std::string>{
                                "chapter.lastClearChapter: not an integer in range",
                                "chapter.chapterInfo.x: unknown key",
                                "chapter.chapterInfo.5: not an integer in range",
                                "mainSatageInfo: not an object",
                                "skills.7.skillIdx: not an integer in range",
                                "coin: not an integer in range",
                            }));
    // What was readable around them was read.
    ASSERT_TRUE(cache.chapter.has_value());
    // The bad neighbours x and 5 do not cost the good entry.
    EXPECT_EQ(cache.chapter->chapterInfo.GetValueOr(1, -1), 2);

    std::vector<PlayerInfo> players;
    SaveJson::ReadLog listLog;
    SaveJson::FromJson(SaveJson::Json::parse(R"([{"nickName":"a"},{"nickName":false}])"), players, listLog,
                       "players");
    // List elements are named by their index in brackets, after the root name that the caller
    // passed in.
    EXPECT_EQ(listLog.problems, std::vector<std::string>{"players[1].nickName: not a string"});
}

TEST(SaveJsonTest, AFloodOfProblemsIsCountedNotListed) {
    std::string text = R"({"dicAdsChecker":{)";
    // None of these hundred keys is a known enum name, so each entry gives exactly one problem.
    for (int i = 0; i < 100; ++i) text += (i ? "," : "") + std::string("\"bad") + std::to_string(i) + "\":{}";
    text += "}}";
    ADInfo info;
    std::string error;
    SaveJson::ReadLog log;
    ASSERT_TRUE(SaveJson::Read(text, info, error, &log)) << error;
    EXPECT_EQ(log.problems.size(), SaveJson::ReadLog::kMaxProblems);
    // The listed and the counted problems add up to 100, so the log stays short without hiding how
    // much was wrong.
    EXPECT_EQ(log.more, 100 - SaveJson::ReadLog::kMaxProblems);
}

// A closing bracket with nothing open does not push the depth below zero, so "]]]{{" gives 2 and
// not -1.
TEST(SaveJsonTest, NestingIsCountedOutsideStringsOnly) {
    EXPECT_EQ(SaveJson::NestingDepth(""), 0);
    // The deepest path is object, array, object, array, which makes 4; the later "c" reaches only
    // 2 and does not lower the result.
    EXPECT_EQ(SaveJson::NestingDepth(R"({"a":[1,{"b":[]}],"c":{}})"), 4);
    // Brackets inside strings, escaped quotes included, are text.
    EXPECT_EQ(SaveJson::NestingDepth(R"({"a":"[[[{{{","b":"\"[[[","c":"\\"})"), 1);
    // The string holds an escaped backslash and then an escaped quote, so it is still open when
    // the brackets come, and only the outer array counts.
    EXPECT_EQ(SaveJson::NestingDepth(R"(["\\\"[[["])"), 1);
    // Unbalanced text still gets an answer.
    EXPECT_EQ(SaveJson::NestingDepth("]]]{{"), 2);
}

TEST(SaveJsonTest, TextNestedPastTheLimitIsRefusedWithoutRecursing) {
    // Members after the deep one make the parser move the object's members, which copies the deep
    // value recursively: the stack overflow of a real start.
    auto nested = [](int levels, const std::string& prefix) {
        // The prefix opens an object, so the text is one level deeper than the number of arrays.
        return prefix + std::string(static_cast<size_t>(levels), '[') +
               std::string(static_cast<size_t>(levels), ']') + R"(,"a":1,"b":2,"c":3})";
    };
    // The limit itself still reads (the object around the member is one level).
    PlayerInfo player;
    std::string error;
    EXPECT_TRUE(SaveJson::Read(nested(SaveJson::kMaxNesting - 1, R"({"x":)"), player, error)) << error;
    // One array more than in the accepted text above is the first depth past the limit; 100000 is
    // the size that must be refused before any recursion starts.
    for (int levels : {SaveJson::kMaxNesting, 100000}) {
        SCOPED_TRACE(levels);
        // The deep value sits once under an unknown member and once under one the record has, and
        // both are refused alike.
        for (const char* prefix : {R"({"x":)", R"({"nickName":)"}) {
            // The message is cleared each time so that one left from the round before cannot
            // satisfy the search below.
            error.clear();
            EXPECT_FALSE(SaveJson::Read(nested(levels, prefix), player, error));
            EXPECT_NE(error.find("nested deeper than"), std::string::npos) << error;
        }
    }
    SaveJson::Json tree;
    // The braces are never closed, yet the refusal is the same, and the tree is left null with no
    // half-built content.
    EXPECT_FALSE(SaveJson::Parse(std::string(100000, '{'), tree, error));
    EXPECT_TRUE(tree.is_null());
}

}  // namespace
