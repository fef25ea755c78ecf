/*
 * Turns the command line into an AppOptions value, or into a single error line at the first
 * problem found. ParseAppOptions reads the arguments one by one, hands steps and clock values to
 * their own parsers, and checks combinations of options only after the loop, so the order of the
 * arguments does not matter for them. AppFrameBudget and ClockStartTime later turn the stored
 * values into a frame count and a clock reading. FramesForSeconds serves both the parser and the
 * budget, so a length the parser accepts also converts later.
 */
#include "framework/startup/AppOptions.h"

#include <algorithm>
#include <cmath>
#include <ctime>
#include <limits>

#include <fmt/format.h>

#include "engine/values/DateTime.h"
#include "engine/values/NumberParse.h"
#include "framework/script/ScriptParser.h"

namespace {

// Exactly `count` decimal digits at `pos`, advancing it.
std::optional<int32_t> Digits(std::string_view text, size_t& pos, size_t count) {
    // On failure pos stays where it was, since it moves only once all the digits have been read.
    // Callers ask for 2 or 4 digits, so the value cannot overflow.
    if (pos + count > text.size()) return std::nullopt;
    int32_t value = 0;
    for (size_t i = 0; i < count; ++i) {
        char c = text[pos + i];
        if (c < '0' || c > '9') return std::nullopt;
        value = value * 10 + (c - '0');
    }
    pos += count;
    return value;
}

// Moves pos only on a match, so a caller may ignore the result to make a character optional.
bool Expect(std::string_view text, size_t& pos, char c) {
    if (pos >= text.size() || text[pos] != c) return false;
    ++pos;
    return true;
}

// The month must already be within 1 to 12, as it indexes the table. February has 29 days in 2000
// and 2024 but 28 in 1900.
int32_t DaysInMonth(int32_t year, int32_t month) {
    static const int32_t days[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    bool leap = (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
    return month == 2 && leap ? 29 : days[month - 1];
}

// Seconds into frames, with a small tolerance so that 1/60 steps reach a whole number of seconds
// exactly; none when the count does not fit in 64 bits.
std::optional<int64_t> FramesForSeconds(double seconds, double step) {
    // Rounds up, so a part of a frame counts as a whole one: 0.02 seconds at 1/60 is 1.2 steps and
    // gives 2 frames. Without the tolerance, a quotient a hair above 120 would give 121 frames for
    // 2 seconds.
    const double frames = std::ceil(seconds / step - 1e-9);
    // 2 to the power 63 is the first double too large for int64_t, and casting it would be
    // undefined. Written as a negated comparison so that NaN is refused along with infinity.
    if (!(frames < 0x1p63)) return std::nullopt;
    return std::max<int64_t>(0, static_cast<int64_t>(frames));
}

}  // namespace

// An explicit frame count is returned as it stands and takes precedence over seconds, which are
// converted at the run's step.
std::optional<int64_t> AppFrameBudget(const AppOptions& options) {
    if (options.frames) return *options.frames;
    if (options.seconds) return FramesForSeconds(*options.seconds, options.step);
    return std::nullopt;
}

std::optional<double> ParseStepSeconds(std::string_view text) {
    std::optional<double> value;
    if (auto slash = text.find('/'); slash != std::string_view::npos) {
        auto num = engine::ParseDouble(text.substr(0, slash));
        auto den = engine::ParseDouble(text.substr(slash + 1));
        // The denominator must be above zero, so the division below never divides by zero. A zero
        // or negative numerator is left to the check on the result.
        if (!num || !den || *den <= 0.0) return std::nullopt;
        value = *num / *den;
    } else {
        value = engine::ParseDouble(text);
    }
    // The negated comparison also turns away NaN, which a plain test for zero or less would let
    // through.
    if (!value || !(*value > 0.0) || !std::isfinite(*value)) return std::nullopt;
    return value;
}

// Reads from left to right with pos as the cursor: a date, then an optional time, then an optional
// offset. Each part must be complete once begun, and whatever is left over at the end makes the
// whole text invalid. An offset may follow a bare date, so 2026-12-18Z is accepted as midnight
// UTC.
std::optional<AppClockStart> ParseClockStart(std::string_view text) {
    AppClockStart c;
    size_t pos = 0;
    auto year = Digits(text, pos, 4);
    if (!year || !Expect(text, pos, '-')) return std::nullopt;
    auto month = Digits(text, pos, 2);
    if (!month || !Expect(text, pos, '-')) return std::nullopt;
    auto day = Digits(text, pos, 2);
    if (!day) return std::nullopt;
    c.year = *year;
    c.month = *month;
    c.day = *day;
    // The month is tested before DaysInMonth is called, and the short circuit keeps a month such
    // as 13 from indexing past its table. 2026-02-29 fails here because 2026 is not a leap year.
    if (c.year < 1 || c.month < 1 || c.month > 12 || c.day < 1 || c.day > DaysInMonth(c.year, c.month))
        return std::nullopt;
    // Hour and minute are both required once the separator is present; seconds may be left out and
    // then stay 0.
    if (pos < text.size() && (text[pos] == 'T' || text[pos] == ' ')) {
        ++pos;
        auto hour = Digits(text, pos, 2);
        if (!hour || !Expect(text, pos, ':')) return std::nullopt;
        auto minute = Digits(text, pos, 2);
        if (!minute) return std::nullopt;
        c.hour = *hour;
        c.minute = *minute;
        if (pos < text.size() && text[pos] == ':') {
            ++pos;
            auto second = Digits(text, pos, 2);
            if (!second) return std::nullopt;
            c.second = *second;
            if (pos < text.size() && text[pos] == '.') {
                ++pos;
                size_t start = pos;
                int32_t ms = 0;
                while (pos < text.size() && text[pos] >= '0' && text[pos] <= '9') {
                    // Only the first three digits count, and later ones are read but dropped, so
                    // .1239 gives 123 milliseconds without rounding.
                    if (pos - start < 3) ms = ms * 10 + (text[pos] - '0');
                    ++pos;
                }
                size_t n = pos - start;
                // A dot needs at least one digit after it, and more than seven are refused.
                if (n == 0 || n > 7) return std::nullopt;
                // Pads short fractions to milliseconds: .5 reads as 5 and is multiplied by ten
                // twice, giving 500.
                for (size_t i = n; i < 3; ++i) ms *= 10;
                c.millisecond = ms;
            }
        }
        // Checked once for all three fields; seconds that were not given are 0 and pass. A leap
        // second written as 60 is refused.
        if (c.hour > 23 || c.minute > 59 || c.second > 59) return std::nullopt;
    }
    if (pos < text.size()) {
        if (text[pos] == 'Z') {
            ++pos;
            // An offset of zero differs from no offset at all, which would make ClockStartTime ask
            // the machine.
            c.offsetMinutes = 0;
        } else if (text[pos] == '+' || text[pos] == '-') {
            int32_t sign = text[pos] == '-' ? -1 : 1;
            ++pos;
            auto hours = Digits(text, pos, 2);
            if (!hours) return std::nullopt;
            // The result is ignored on purpose: the colon is optional, so +09:00 and +0900 mean
            // the same.
            Expect(text, pos, ':');
            auto minutes = Digits(text, pos, 2);
            // The total is checked as well as the parts, so +14:00 passes with 840 minutes while
            // +14:30 fails with 870.
            if (!minutes || *hours > 14 || *minutes > 59 || *hours * 60 + *minutes > 14 * 60)
                return std::nullopt;
            // The sign covers hours and minutes together: -05:30 becomes -330, and +09:00 becomes
            // 540.
            c.offsetMinutes = sign * (*hours * 60 + *minutes);
        }
    }
    // Catches trailing text, including a character after the date or time that begins no known
    // part.
    if (pos != text.size()) return std::nullopt;
    return c;
}

namespace {

// The machine's offset east of UTC, in minutes, in force at that local reading.
int LocalOffsetMinutesAt(const AppClockStart& c) {
    std::tm tm{};
    // std::tm counts years from 1900 and months from 0, so December 2026 is stored as 126 and 11.
    tm.tm_year = c.year - 1900;
    tm.tm_mon = c.month - 1;
    tm.tm_mday = c.day;
    tm.tm_hour = c.hour;
    tm.tm_min = c.minute;
    tm.tm_sec = c.second;
    // A negative value lets mktime decide whether daylight saving time applies on that date, so a
    // summer and a winter reading can get different offsets.
    tm.tm_isdst = -1;
    std::time_t t = std::mktime(&tm);
    std::tm local{};
    // When the reading cannot be converted, the offset falls back to 0, that is UTC.
    if (t == static_cast<std::time_t>(-1) || !localtime_r(&t, &local)) return 0;
    // tm_gmtoff is in seconds east of UTC, so 32400 becomes 540 minutes.
    return static_cast<int>(local.tm_gmtoff / 60);
}

}  // namespace

engine::DateTime ClockStartTime(const AppClockStart& c) {
    // An offset written in the text wins, even when it is zero; the machine's time zone is
    // consulted only when there was none.
    int offset = c.offsetMinutes ? *c.offsetMinutes : LocalOffsetMinutesAt(c);
    return engine::DateTime::Local(c.year, c.month, c.day, c.hour, c.minute, c.second, offset, c.millisecond);
}

// The text is written out by hand, apart from the option tests in ParseAppOptions, so a changed
// option or limit has to be edited in both places. The script commands are appended from
// ScriptUsage.
std::string AppUsage() {
    return "Usage: starhold [OPTIONS]\n"
           "\n"
           "  --help             show this text and exit\n"
           "  --headless         run without a window\n"
           "  --data-dir DIR     keep preferences in DIR (default $XDG_DATA_HOME/starhold,\n"
           "                     else ~/.local/share/starhold)\n"
           "  --frames N         run N frames, then quit cleanly (saving as at quit)\n"
           "  --seconds S        run S seconds of game time, then quit cleanly\n"
           "  --step S           fixed frame step in seconds from 1e-6 to 1, a number or a fraction\n"
           "                     (default 1/60)\n"
           "  --clock ISO-DATE   start the device clock at that local date-time\n"
           "                     (2026-12-18, 2026-12-18T09:30:00, 2026-12-18T09:30:00+09:00)\n"
           "  --seed N           seed the random streams (0 to 4294967295)\n"
           "  --screenshot FILE  at exit write the last frame to FILE as PNG (also without a display)\n"
           "  --dump             at exit print the active scene, the popup stack and the visible UI tree\n"
           "  --script FILE      run the headless driver steps of FILE (see README for the commands)\n"
           "  --assets DIR       load the game's data (tables/, localization/, catalog/) from DIR;\n"
           "                     default: assets/ beside the program, else ../share/starhold/assets\n"
           "                     beside it, else the source tree's assets/\n"
           "  --tutorial-skip    count every tutorial as done for this run, recording nothing\n"
           "  --chapter N        once the lobby stands, play main chapter N (no stamina is spent);\n"
           "                     every offer takes its first card, a revival is taken when an ad is\n"
           "                     possible, and the run quits when the result opens (exit 0, win or loss)\n"
           "  --dungeon gold|dia play that daily dungeon at its selected stage, likewise\n"
           "  --resume           continue the stored chapter at the wave it was left at\n"
           "  --quit-after-wave K  with a battle run: quit as at app quit right after wave K's save\n"
           "  --trace FILE       with a battle run: write its trace there, one JSON object a line\n"
           "\n"
           "A window opens where a display is present; without one the game runs headless.\n"
           "Without --frames or --seconds a run lasts until it is interrupted or its window closed,\n"
           "or with --script until the script's last line.\n"
           "\n"
           "Script commands (--script FILE), one a line; a line starting with # is a comment.\n"
           "A failed line prints script:LINE: and why, then the run quits cleanly with exit 3;\n"
           "a bad line is refused before the run with exit 2.\n" +
           ScriptUsage();
}

AppOptionsResult ParseAppOptions(std::span<const std::string> args) {
    AppOptions o;
    // An error result carries no options, so values read before the failure are dropped.
    auto fail = [](std::string text) { return AppOptionsResult{std::nullopt, std::move(text)}; };

    // An option given twice keeps its last value: --frames 5 --frames 7 runs 7 frames.
    for (size_t i = 0; i < args.size(); ++i) {
        std::string_view arg = args[i];
        std::string_view name = arg;
        std::optional<std::string_view> inlineValue;
        // Splits at the first equals sign only, so --data-dir=a=b yields the value a=b. An
        // argument without the leading dashes is never split.
        if (arg.rfind("--", 0) == 0) {
            if (auto eq = arg.find('='); eq != std::string_view::npos) {
                name = arg.substr(0, eq);
                inlineValue = arg.substr(eq + 1);
            }
        }

        if (name == "--help" || name == "-h" || name == "--headless" || name == "--dump" ||
            name == "--tutorial-skip" || name == "--resume") {
            // Even an empty value, as in --dump=, is refused. Below, the conditional selects one
            // of the bool members itself, not a copy, and sets it; --help and -h take the last
            // branch. Parsing then goes on, so a later bad argument still fails a command line
            // that asks for help.
            if (inlineValue) return fail(fmt::format("starhold: option {} takes no value", name));
            (name == "--headless"        ? o.headless
             : name == "--dump"          ? o.dump
             : name == "--tutorial-skip" ? o.tutorialSkip
             : name == "--resume"        ? o.resume
                                         : o.help) = true;
            continue;
        }

        // Each name in this list also needs a branch in the chain below. A name present only here
        // would take its value and have no effect.
        const bool takesValue = name == "--data-dir" || name == "--frames" || name == "--seconds" ||
                                name == "--step" || name == "--clock" || name == "--seed" ||
                                name == "--screenshot" || name == "--script" || name == "--assets" ||
                                name == "--chapter" || name == "--dungeon" || name == "--quit-after-wave" ||
                                name == "--trace";
        if (!takesValue) {
            // An argument with a leading dash is reported as an unknown option, anything else,
            // including an empty one, as a stray argument.
            if (arg.rfind("-", 0) == 0)
                return fail(fmt::format("starhold: unknown option {} (see --help)", name));
            return fail(fmt::format("starhold: unexpected argument \"{}\" (see --help)", arg));
        }

        std::string_view value;
        // The next argument counts as a value unless it begins with two dashes, so --frames --dump
        // reports a missing value. A single dash is let through, so --frames -5 reaches the range
        // check and gets the message about its value. A value that itself begins with two dashes
        // has to be written as --name=value.
        if (inlineValue) {
            value = *inlineValue;
        } else if (i + 1 < args.size() && args[i + 1].rfind("--", 0) != 0) {
            // Advancing i consumes the value, so the loop does not read it again as an option.
            value = args[++i];
        } else {
            return fail(fmt::format("starhold: option {} needs a value", name));
        }
        auto bad = [&](std::string_view expected) {
            return fail(
                fmt::format("starhold: bad value \"{}\" for {} (expected {})", value, name, expected));
        };

        if (name == "--data-dir") {
            if (value.empty()) return bad("a folder");
            o.dataDir = std::filesystem::path(std::string(value));
        } else if (name == "--frames") {
            auto n = engine::ParseInt64(value);
            if (!n || *n < 0) return bad("a whole number of frames, 0 or more");
            o.frames = *n;
        } else if (name == "--seconds") {
            auto s = engine::ParseDouble(value);
            if (!s || *s < 0.0) return bad("a number of seconds, 0 or more");
            o.seconds = *s;
        } else if (name == "--step") {
            auto s = ParseStepSeconds(value);
            // Both limits are themselves allowed. The null test must come first, as the
            // comparisons dereference the result.
            if (!s || *s < kMinStepSeconds || *s > kMaxStepSeconds)
                return bad("from 1e-6 to 1 second, a number or a fraction such as 1/60");
            o.step = *s;
            // Records that the step was chosen, which the value alone cannot tell when it equals
            // the default.
            o.stepGiven = true;
        } else if (name == "--clock") {
            auto c = ParseClockStart(value);
            if (!c) return bad("an ISO date such as 2026-12-18 or 2026-12-18T09:30:00+09:00");
            o.clock = *c;
        } else if (name == "--screenshot") {
            if (value.empty()) return bad("a file name such as lobby.png");
            o.screenshot = std::filesystem::path(std::string(value));
        } else if (name == "--script") {
            if (value.empty()) return bad("a script file");
            o.script = std::filesystem::path(std::string(value));
        } else if (name == "--assets") {
            if (value.empty()) return bad("an asset folder");
            o.assets = std::filesystem::path(std::string(value));
        } else if (name == "--chapter") {
            auto n = engine::ParseInteger<int32_t>(value);
            if (!n || *n < 0) return bad("a chapter number, 0 or more");
            o.chapter = *n;
        } else if (name == "--dungeon") {
            if (value != "gold" && value != "dia") return bad("gold or dia");
            o.dungeon = std::string(value);
        } else if (name == "--quit-after-wave") {
            auto n = engine::ParseInteger<int32_t>(value);
            if (!n || *n < 1) return bad("a wave number, 1 or more");
            o.quitAfterWave = *n;
        } else if (name == "--trace") {
            if (value.empty()) return bad("a file name");
            o.trace = std::filesystem::path(std::string(value));
        } else if (name == "--seed") {
            auto s = engine::ParseInteger<uint32_t>(value);
            if (!s) return bad("a whole number from 0 to 4294967295");
            o.seed = *s;
        }
    }
    // These checks wait until all arguments are read, so they hold for either order of the
    // options.
    if (o.frames && o.seconds) return fail("starhold: options --frames and --seconds cannot be combined");
    // Counts the kinds of battle run requested. Chapter 0 counts as well, since the test is
    // whether the option has a value, not what the value is.
    if ((o.chapter ? 1 : 0) + (o.dungeon ? 1 : 0) + (o.resume ? 1 : 0) > 1)
        return fail("starhold: options --chapter, --dungeon and --resume cannot be combined");
    if ((o.quitAfterWave || o.trace) && !o.IsBattleRun())
        return fail("starhold: options --quit-after-wave and --trace need --chapter, --dungeon or --resume");
    // Must come after the loop, because --step may follow --seconds. For example, 1e13 seconds at
    // a step of 1e-6 would need 1e19 frames, more than 64 bits can count, while at 1/60 the 6e14
    // frames fit.
    if (o.seconds && !FramesForSeconds(*o.seconds, o.step))
        return fail(
            fmt::format("starhold: option --seconds {} at a step of {} s makes too many frames to count",
                        *o.seconds, o.step));
    return AppOptionsResult{o, {}};
}

AppOptionsResult ParseAppOptions(int argc, const char* const* argv) {
    std::vector<std::string> args;
    // Starts at 1 to skip the program name, and a null entry becomes an empty string. The vector
    // owns the text while it is parsed; the returned options keep their own copies and may outlive
    // it.
    for (int i = 1; i < argc; ++i) args.emplace_back(argv[i] ? argv[i] : "");
    return ParseAppOptions(std::span<const std::string>(args));
}
