/*
 * Feeds argument lists to the command-line parser and checks either the options it returns or its
 * error text. A result holds options on success; otherwise they are absent and the error names the
 * option at fault. AppFrameBudget then turns parsed options into a number of frames, and
 * ParseClockStart is also tested alone for the date forms it takes. Nothing here starts the
 * engine.
 */
#include "framework/startup/AppOptions.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace {

// Takes the strings by value so that they outlive the span, which only views them for the length
// of the call.
AppOptionsResult Parse(std::vector<std::string> args) {
    return ParseAppOptions(std::span<const std::string>(args));
}

TEST(AppOptionsTest, DefaultsWithNoArguments) {
    auto r = Parse({});
    ASSERT_TRUE(r.options);
    EXPECT_FALSE(r.options->help);
    EXPECT_FALSE(r.options->headless);
    EXPECT_FALSE(r.options->dataDir);
    EXPECT_FALSE(r.options->frames);
    EXPECT_FALSE(r.options->seconds);
    // Exact comparison is meant: the default has to be the same double as this division, not a
    // rounded 0.0167.
    EXPECT_EQ(r.options->step, 1.0 / 60.0);
    EXPECT_FALSE(r.options->seed);
}

TEST(AppOptionsTest, EveryOptionInBothForms) {
    // Mixes the "--name=value" and "--name value" forms in one list. The seed is the largest value
    // that fits 32 bits.
    auto r = Parse({"--headless", "--data-dir", "/tmp/d", "--frames=600", "--step", "1/60", "--clock",
                    "2026-12-18T02:03:04.5+09:00", "--seed=4294967295"});
    ASSERT_TRUE(r.options) << r.error;
    const auto& o = *r.options;
    EXPECT_TRUE(o.headless);
    EXPECT_EQ(o.dataDir, std::filesystem::path("/tmp/d"));
    EXPECT_EQ(o.frames, 600);
    EXPECT_EQ(o.step, 1.0 / 60.0);
    // The step given here equals the default, so this flag is the only sign that it was set
    // explicitly.
    EXPECT_TRUE(o.stepGiven);
    ASSERT_TRUE(o.clock);
    EXPECT_EQ(o.clock->year, 2026);
    EXPECT_EQ(o.clock->day, 18);
    EXPECT_EQ(o.clock->second, 4);
    // The fraction .5 of a second becomes 500 milliseconds, and +09:00 becomes 9 * 60 = 540
    // minutes.
    EXPECT_EQ(o.clock->millisecond, 500);
    EXPECT_EQ(o.clock->offsetMinutes, 540);
    EXPECT_EQ(o.seed, 4294967295u);

    auto s = Parse({"--seconds", "2.5", "--step=0.02", "--help"});
    ASSERT_TRUE(s.options) << s.error;
    EXPECT_EQ(s.options->seconds, 2.5);
    EXPECT_EQ(s.options->step, 0.02);
    EXPECT_TRUE(s.options->help);
}

TEST(AppOptionsTest, BadInputNamesTheOptionOnOneLine) {
    struct Case {
        std::vector<std::string> args;
        // Text that must occur in the error. When two options conflict, it fixes which of them
        // gets the blame, and that is not always the later one.
        const char* named;
    };
    // The numeric rows sit just past a limit. 1/2000000 is half a microsecond, 9.3e12 seconds at a
    // millionth each make 9.3e18 frames against a 64-bit maximum of about 9.22e18, and
    // 9223372036854775808 and 4294967296 are one more than the largest frame count and seed. A
    // following option is never taken as a value, so "--frames --headless" fails at --frames.
    const Case cases[] = {
        {{"--fly"}, "--fly"},
        {{"-x"}, "-x"},
        {{"stray"}, "stray"},
        {{"--frames"}, "--frames"},
        {{"--frames", "--headless"}, "--frames"},
        {{"--frames", "ten"}, "--frames"},
        {{"--frames", "-5"}, "--frames"},
        {{"--frames", "12abc"}, "--frames"},
        {{"--seconds", "nan"}, "--seconds"},
        {{"--seconds", "-1"}, "--seconds"},
        {{"--step", "0"}, "--step"},
        {{"--step", "1/0"}, "--step"},
        {{"--step", "1/"}, "--step"},
        {{"--step", "-1/60"}, "--step"},
        {{"--step", "inf"}, "--step"},
        // A frame longer than a second or shorter than a microsecond.
        {{"--step", "1e9"}, "--step"},
        {{"--step", "1.5"}, "--step"},
        {{"--step", "2/1"}, "--step"},
        {{"--step", "1e-300"}, "--step"},
        {{"--step", "1/2000000"}, "--step"},
        // Frame budgets past 64 bits, whichever option comes first.
        {{"--seconds", "1e308"}, "--seconds"},
        {{"--seconds", "1e13", "--step", "1e-6"}, "--seconds"},
        {{"--step", "1/1000000", "--seconds=9.3e12"}, "--seconds"},
        {{"--frames", "9223372036854775808"}, "--frames"},
        {{"--clock", "2026-02-30"}, "--clock"},
        {{"--clock", "2026-12-18T25:00"}, "--clock"},
        {{"--clock", "18.12.2026"}, "--clock"},
        {{"--clock", "2026-12-18T02:03:04+15:00"}, "--clock"},
        {{"--seed", "4294967296"}, "--seed"},
        {{"--seed", "-1"}, "--seed"},
        {{"--data-dir="}, "--data-dir"},
        {{"--headless=yes"}, "--headless"},
        {{"--screenshot"}, "--screenshot"},
        {{"--screenshot="}, "--screenshot"},
        {{"--screenshot", "--headless"}, "--screenshot"},
        {{"--frames", "1", "--seconds", "1"}, "--seconds"},
        {{"--chapter", "-1"}, "--chapter"},
        {{"--chapter", "one"}, "--chapter"},
        {{"--dungeon", "ruby"}, "--dungeon"},
        {{"--resume=yes"}, "--resume"},
        {{"--quit-after-wave", "0", "--chapter", "1"}, "--quit-after-wave"},
        {{"--chapter", "1", "--dungeon", "gold"}, "--dungeon"},
        {{"--resume", "--chapter", "1"}, "--resume"},
        {{"--trace", "t.jsonl"}, "--trace"},
        {{"--quit-after-wave", "2"}, "--quit-after-wave"},
    };
    for (const auto& c : cases) {
        auto r = Parse(c.args);
        SCOPED_TRACE(c.args[0]);
        EXPECT_FALSE(r.options);
        EXPECT_NE(r.error.find(c.named), std::string::npos) << r.error;
        // The message has to stay on one line, even when it quotes the user's argument.
        EXPECT_EQ(r.error.find('\n'), std::string::npos) << r.error;
    }
}

TEST(AppOptionsTest, ABattleRunTakesOneOfChapterDungeonOrResume) {
    auto c = Parse({"--chapter", "3", "--quit-after-wave=2", "--trace", "t.jsonl", "--seed", "5"});
    ASSERT_TRUE(c.options) << c.error;
    EXPECT_EQ(c.options->chapter, 3);
    EXPECT_EQ(c.options->quitAfterWave, 2);
    EXPECT_EQ(c.options->trace, std::filesystem::path("t.jsonl"));
    EXPECT_TRUE(c.options->IsBattleRun());
    auto d = Parse({"--dungeon=dia"});
    ASSERT_TRUE(d.options) << d.error;
    EXPECT_EQ(d.options->dungeon, "dia");
    auto r = Parse({"--resume"});
    ASSERT_TRUE(r.options) << r.error;
    EXPECT_TRUE(r.options->resume);
    // Plain app options do not make a battle run; a chapter does, as checked above.
    EXPECT_FALSE(Parse({"--headless"}).options->IsBattleRun());
    // A script can drive the battle's screens while the run plays it.
    EXPECT_TRUE(Parse({"--chapter", "1", "--script", "s.txt"}).options);
}

TEST(AppOptionsTest, StepAndBudgetLimitsAreInclusive) {
    struct Case {
        std::vector<std::string> args;
        double step;
        int64_t frames;
    };
    // Every row lies on or inside a limit. Two seconds at 1e-6 give 2000000 frames, ten seconds at
    // the default step give exactly 600 despite the inexact 1/60, and 1e15 seconds at 1/1024 give
    // 1.024e18, which still fits 64 bits. The last row is the largest signed 64-bit value.
    const Case cases[] = {
        {{"--step", "1", "--seconds", "3"}, 1.0, 3},
        {{"--step", "1e-6", "--seconds", "2"}, 1e-6, 2000000},
        {{"--step", "1/1024", "--seconds", "1e15"}, 1.0 / 1024, 1024000000000000000},
        {{"--seconds", "10"}, 1.0 / 60.0, 600},
        {{"--frames", "9223372036854775807"}, 1.0 / 60.0, 9223372036854775807},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.args[1]);
        auto r = Parse(c.args);
        ASSERT_TRUE(r.options) << r.error;
        EXPECT_EQ(r.options->step, c.step);
        EXPECT_EQ(AppFrameBudget(*r.options), c.frames);
    }
    // Without --frames or --seconds there is no budget at all, which is distinct from a budget of
    // zero.
    EXPECT_EQ(AppFrameBudget(*Parse({}).options), std::nullopt);
}

TEST(AppOptionsTest, ScreenshotTakesAFilePathAsGiven) {
    EXPECT_FALSE(Parse({}).options->screenshot);
    struct Case {
        std::vector<std::string> args;
        const char* path;
    };
    // The path must come through unchanged in both forms, spaces included, since the argument is
    // already split when it reaches the parser.
    const Case cases[] = {
        {{"--screenshot", "lobby.png"}, "lobby.png"},
        {{"--screenshot=shots/a b.png"}, "shots/a b.png"},
        // Shell characters are only characters of a file name.
        {{"--screenshot", "x;rm -rf $HOME.png"}, "x;rm -rf $HOME.png"},
        {{"--headless", "--seconds", "8", "--screenshot", "/tmp/s.png"}, "/tmp/s.png"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.path);
        auto r = Parse(c.args);
        ASSERT_TRUE(r.options) << r.error;
        EXPECT_EQ(r.options->screenshot, std::filesystem::path(c.path));
    }
    EXPECT_NE(AppUsage().find("--screenshot FILE"), std::string::npos);
}

TEST(AppOptionsTest, ClockForms) {
    struct Case {
        const char* text;
        int hour, minute, second, millisecond;
        // Empty when the text names no zone, which differs from the 0 given by a trailing Z.
        std::optional<int32_t> offset;
    };
    // Missing time parts become zero. Fraction digits beyond milliseconds are cut, so .1234567
    // gives 123, and the sign of an offset covers its minutes too: -05:30 is -(5 * 60 + 30) =
    // -330.
    const Case cases[] = {
        {"2026-12-18", 0, 0, 0, 0, std::nullopt},
        {"2026-12-18T09:30", 9, 30, 0, 0, std::nullopt},
        {"2026-12-18 09:30:15", 9, 30, 15, 0, std::nullopt},
        {"2026-12-18T09:30:15.1234567Z", 9, 30, 15, 123, 0},
        {"2026-12-18T09:30:15-05:30", 9, 30, 15, 0, -330},
        {"2026-12-18T09:30:15+0900", 9, 30, 15, 0, 540},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        auto clock = ParseClockStart(c.text);
        ASSERT_TRUE(clock);
        EXPECT_EQ(clock->hour, c.hour);
        EXPECT_EQ(clock->minute, c.minute);
        EXPECT_EQ(clock->second, c.second);
        EXPECT_EQ(clock->millisecond, c.millisecond);
        EXPECT_EQ(clock->offsetMinutes, c.offset);
    }
    // 2024 is a leap year and 2023 is not, so the day is checked against the real calendar.
    EXPECT_TRUE(ParseClockStart("2024-02-29"));
    EXPECT_FALSE(ParseClockStart("2023-02-29"));
}

}  // namespace
