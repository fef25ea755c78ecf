/*
 * Pins down how script text becomes a list of commands, and the exact message when it does not.
 * Parsing is all or nothing: one bad line gives an error with its line number and an empty command
 * list, so a script cannot run halfway into a typing mistake. Commands keep the line they came
 * from, which later failures are reported by. LoadScript does the same for a file, and a check
 * passed in by the caller can refuse screenshot targets while parsing.
 */
#include "framework/script/ScriptParser.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "testkit/Process.h"

namespace {

TEST(ScriptParserTest, EveryCommandReadsIntoItsArgumentsWithItsLine) {
    // The text mixes what editors leave behind: a byte order mark, CRLF and LF endings, a blank
    // line, tabs and spaces around commands. None of it may reach an argument.
    const std::string text =
        "\xEF\xBB\xBF# a comment, then a blank line\r\n"
        "\n"
        "wait 1.5\r\n"
        "frames 12\n"
        "  tap   Lobby/Tab[2]/Btn  \n"
        "hold Box/HoldBtn 0.25\n"
        "drag List/Grid -30 120.5\n"
        "back\n"
        "tap? PopupCommon/Board/OneButton/OkBtn\n"
        "until Common,Lobby 10\n"
        "until scene:Lobby 2\n"
        "expect-text Top/Gold/Label 1,250 gold  left\n"
        "expect-visible Top/Gold\n"
        "expect-hidden Top/Dia\n"
        "\t#indented comment\n"
        "clock 2026-12-19T00:00:05+09:00\n"
        "dump\n"
        "screenshot out/lobby.png\n"
        "quit\n";
    ScriptParseResult r = ParseScript(text);
    ASSERT_TRUE(r.ok()) << r.error;
    const std::vector<ScriptOp> ops = {
        ScriptOp::Wait,  ScriptOp::Frames,     ScriptOp::Tap,           ScriptOp::Hold,
        ScriptOp::Drag,  ScriptOp::Back,       ScriptOp::TapIfVisible,  ScriptOp::Until,
        ScriptOp::Until, ScriptOp::ExpectText, ScriptOp::ExpectVisible, ScriptOp::ExpectHidden,
        ScriptOp::Clock, ScriptOp::Dump,       ScriptOp::Screenshot,    ScriptOp::Quit};
    const std::vector<int> lines = {3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 16, 17, 18, 19};
    // Stops the test on a wrong count, since the loop below indexes commands by the expected list.
    ASSERT_EQ(r.commands.size(), ops.size());
    for (size_t i = 0; i < ops.size(); ++i) {
        EXPECT_EQ(r.commands[i].op, ops[i]) << i;
        EXPECT_EQ(r.commands[i].line, lines[i]) << i;
    }
    const auto& c = r.commands;
    EXPECT_EQ(c[0].seconds, 1.5);
    EXPECT_EQ(c[1].frames, 12);
    EXPECT_EQ(c[2].path, "Lobby/Tab[2]/Btn");
    EXPECT_EQ(c[3].path, "Box/HoldBtn");
    EXPECT_EQ(c[3].seconds, 0.25);
    EXPECT_EQ(c[4].path, "List/Grid");
    EXPECT_EQ(c[4].delta.x, -30.0f);
    EXPECT_EQ(c[4].delta.y, 120.5f);
    EXPECT_EQ(c[6].path, "PopupCommon/Board/OneButton/OkBtn");
    // An until fills either popups or scene, depending on the "scene:" prefix, and leaves the
    // other empty.
    EXPECT_EQ(c[7].popups, (std::vector<ePopupType>{ePopupType::Common, ePopupType::Lobby}));
    EXPECT_TRUE(c[7].scene.empty());
    EXPECT_EQ(c[7].seconds, 10.0);
    EXPECT_EQ(c[8].scene, "Lobby");
    EXPECT_TRUE(c[8].popups.empty());
    // The text is the rest of the line, inner spaces kept, the line's end trimmed.
    EXPECT_EQ(c[9].path, "Top/Gold/Label");
    EXPECT_EQ(c[9].text, "1,250 gold  left");
    EXPECT_EQ(c[12].clock.day, 19);
    EXPECT_EQ(c[12].clock.second, 5);
    // +09:00 is kept as minutes: 9 * 60 = 540.
    EXPECT_EQ(c[12].clock.offsetMinutes, 540);
    EXPECT_EQ(c[14].file, std::filesystem::path("out/lobby.png"));
}

// The error is compared as a whole, so a change of wording in the parser has to be repeated here.
struct Refusal {
    const char* script;
    const char* error;
};

class ScriptParserRefusalTest : public ::testing::TestWithParam<Refusal> {};

// In the first case a valid wait comes before the bad line, and it must not survive in the result.
// The number reported is 3 because the comment line counts.
TEST_P(ScriptParserRefusalTest, ABadLineIsRefusedWithItsNumberAndNothingRuns) {
    ScriptParseResult r = ParseScript(GetParam().script);
    EXPECT_EQ(r.error, GetParam().error);
    EXPECT_TRUE(r.commands.empty());
}

// The cases cover command names in the wrong case, missing and surplus arguments, and numbers that
// are only partly numeric, not finite or out of range. "until Lobby, 10" fails on the empty name
// after its comma, and 2026-02-30 is well formed but no real day. Tests are named by index because
// the scripts contain characters a gtest name may not have.
INSTANTIATE_TEST_SUITE_P(
    Lines, ScriptParserRefusalTest,
    ::testing::Values(
        Refusal{"wait 1\n# fine\ntapp Lobby/Btn\n", "script:3: unknown command \"tapp\""},
        Refusal{"Tap Lobby/Btn", "script:1: unknown command \"Tap\""},
        Refusal{"tap", "script:1: usage: tap PATH"}, Refusal{"tap A B", "script:1: usage: tap PATH"},
        Refusal{"back now", "script:1: back takes no argument"},
        Refusal{"expect-text Top/Label", "script:1: usage: expect-text PATH TEXT"},
        Refusal{"drag A 10", "script:1: usage: drag PATH DX DY"},
        Refusal{"wait 12abc",
                "script:1: bad S \"12abc\" for wait (expected a number of seconds from 0 to 31536000)"},
        Refusal{"wait -1",
                "script:1: bad S \"-1\" for wait (expected a number of seconds from 0 to 31536000)"},
        Refusal{"wait nan",
                "script:1: bad S \"nan\" for wait (expected a number of seconds from 0 to 31536000)"},
        Refusal{"wait 1e300",
                "script:1: bad S \"1e300\" for wait (expected a number of seconds from 0 to 31536000)"},
        Refusal{"hold A 1/2",
                "script:1: bad S \"1/2\" for hold (expected a number of seconds from 0 to 31536000)"},
        Refusal{"frames -3",
                "script:1: bad N \"-3\" for frames (expected a whole number of frames, 0 or more)"},
        Refusal{"frames 2.5",
                "script:1: bad N \"2.5\" for frames (expected a whole number of frames, 0 or more)"},
        Refusal{"drag A x 1", "script:1: bad DX \"x\" for drag (expected a number of UI units)"},
        Refusal{"drag A 1 1e99", "script:1: bad DY \"1e99\" for drag (expected a number of UI units)"},
        Refusal{"until Lobbby 10",
                "script:1: \"Lobbby\" is no popup type (until TYPE[,TYPE...] or scene:NAME)"},
        Refusal{"until Lobby, 10", "script:1: \"\" is no popup type (until TYPE[,TYPE...] or scene:NAME)"},
        Refusal{"until scene: 10", "script:1: until scene: names no scene"},
        Refusal{"until Lobby", "script:1: usage: until WHAT S"},
        Refusal{"clock 2026-02-30",
                "script:1: bad ISO-DATE \"2026-02-30\" for clock (expected a date such as 2026-12-18 or "
                "2026-12-18T09:30:00+09:00)"}),
    [](const ::testing::TestParamInfo<Refusal>& info) { return "Case" + std::to_string(info.index); });

TEST(ScriptParserTest, ScreenshotTargetsGoThroughTheGivenCheck) {
    std::vector<std::filesystem::path> asked;
    // The check answers with the reason for a refusal, or with an empty string to allow the file.
    // It looks at the file name alone, so prefs.db is refused in whatever folder it lies.
    auto check = [&](const std::filesystem::path& file) {
        asked.push_back(file);
        return file.filename() == "prefs.db" ? std::string("a file of the preference store") : std::string();
    };
    EXPECT_TRUE(ParseScript("screenshot a.png\n", check).ok());
    ScriptParseResult r = ParseScript("screenshot a.png\nscreenshot data/prefs.db\n", check);
    EXPECT_EQ(r.error, "script:2: cannot write the screenshot data/prefs.db: a file of the preference store");
    // One question from the first parse and two from the second: the check is asked once per
    // screenshot line, including the line it refuses.
    EXPECT_EQ(asked.size(), 3u);
}

TEST(ScriptParserTest, AFileIsReadWholeAndAnUnreadableOneIsNamed) {
    testkit::TempFolder folder;
    const auto file = folder.Path() / "run.script";
    // The last line has no line break and must still be read as a command.
    testkit::WriteBytes(file, "wait 1\nquit");
    ScriptParseResult r = LoadScript(file);
    ASSERT_TRUE(r.ok()) << r.error;
    ASSERT_EQ(r.commands.size(), 2u);
    EXPECT_EQ(r.commands[1].op, ScriptOp::Quit);
    EXPECT_EQ(r.commands[1].line, 2);

    // A path that does not exist and a folder are both unreadable as a script and must be reported
    // the same way, with the path named.
    for (const auto& bad : {folder.Path() / "missing.script", folder.Path()}) {
        ScriptParseResult m = LoadScript(bad);
        EXPECT_FALSE(m.ok());
        EXPECT_NE(m.error.find("cannot read the script " + bad.string()), std::string::npos) << m.error;
    }
}

// Keeps the usage text and the parser in step. A new command should be added to this list with a
// minimal valid example.
TEST(ScriptParserTest, TheUsageListsEveryCommandAndEachOneParses) {
    const std::string usage = ScriptUsage();
    for (const char* line :
         {"wait 1", "frames 1", "tap A", "hold A 1", "drag A 1 1", "back", "tap? A", "until Lobby 1",
          "expect-text A B", "expect-visible A", "expect-hidden A", "clock 2026-12-18", "dump",
          "screenshot a.png", "quit", "key-down W", "key-up ArrowLeft"}) {
        // Takes the command word: everything up to the first space, or the whole line for commands
        // without arguments such as back.
        std::string word(line, std::string_view(line).find(' ') == std::string_view::npos
                                   ? std::string_view(line).size()
                                   : std::string_view(line).find(' '));
        // The two spaces before and the one after tie the match to a whole entry. Without the
        // trailing space, "tap" would also be found in the entry for "tap?".
        EXPECT_NE(usage.find("  " + word + " "), std::string::npos) << word;
        EXPECT_TRUE(ParseScript(line).ok()) << line;
    }
}

// Key names are matched exactly: W is a key but w is not, and None and Shift are refused as well.
TEST(ScriptParserTest, KeyLinesNameAKey) {
    ScriptParseResult r = ParseScript("key-down W\nkey-up ArrowRight\nkey-down Space\n");
    ASSERT_TRUE(r.ok()) << r.error;
    ASSERT_EQ(r.commands.size(), 3u);
    EXPECT_EQ(r.commands[0].op, ScriptOp::KeyDown);
    EXPECT_EQ(r.commands[0].key, engine::KeyCode::W);
    EXPECT_EQ(r.commands[1].op, ScriptOp::KeyUp);
    EXPECT_EQ(r.commands[1].key, engine::KeyCode::ArrowRight);
    EXPECT_EQ(r.commands[2].key, engine::KeyCode::Space);
    for (const char* bad : {"key-down w", "key-down None", "key-up Shift", "key-down", "key-down W S"}) {
        ScriptParseResult b = ParseScript(bad);
        EXPECT_FALSE(b.ok()) << bad;
        // rfind with position 0 can match only at the start, so this tests for a prefix. The rest
        // of the message is left open.
        EXPECT_EQ(b.error.rfind("script:1: ", 0), 0u) << b.error;
    }
}

}  // namespace
