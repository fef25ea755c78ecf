/*
 * Turns script text into a list of ScriptCommand, driven by the kCommands table that also feeds
 * the usage text. LoadScript reads a file and hands its bytes to ParseScript, which cuts the text
 * into lines, splits each into Words, looks up the first word and lets a LineParser check and
 * convert the rest. Errors travel upward as plain strings, where an empty string means success,
 * and ParseScript adds the line number. The line pieces are views into the caller's text, while
 * finished commands own their strings and so outlive it.
 */
#include "framework/script/ScriptParser.h"

#include <array>
#include <cerrno>
#include <cstring>
#include <fstream>
#include <sstream>

#include <fmt/format.h>

#include "engine/values/NumberParse.h"

namespace {

// One row serves the lookup, the argument count and the usage text, so changing `args` also
// changes how many words a line must have. A new command needs a row here, the array size raised
// and a case in LineParser::Parse.
struct CommandSpec {
    std::string_view word;
    ScriptOp op;
    // The argument words, as the usage names them; TEXT takes the rest of the line.
    std::string_view args;
    // A newline inside starts a continuation line, which ScriptUsage indents under the first.
    std::string_view help;
};

// In the order --help lists them.
constexpr std::array<CommandSpec, 17> kCommands = {{
    {"wait", ScriptOp::Wait, "S", "run S seconds of frames at the run's step, whatever the time scale"},
    {"frames", ScriptOp::Frames, "N", "run N frames"},
    {"tap", ScriptOp::Tap, "PATH", "tap the widget at PATH through the hit test"},
    {"hold", ScriptOp::Hold, "PATH S", "press PATH, hold it S seconds, release"},
    {"drag", ScriptOp::Drag, "PATH DX DY", "press PATH, move DX DY UI units over 5 frames, release"},
    {"back", ScriptOp::Back, "", "press the back key"},
    {"key-down", ScriptOp::KeyDown, "KEY",
     "hold the key (A to Z, ArrowUp, ArrowDown, ArrowLeft,\n"
     "ArrowRight, Space, Return, Escape) from the next frame on"},
    {"key-up", ScriptOp::KeyUp, "KEY", "release the key from the next frame on"},
    {"tap?", ScriptOp::TapIfVisible, "PATH", "tap PATH when it is shown, else go on"},
    {"until", ScriptOp::Until, "WHAT S",
     "wait until WHAT holds, failing after S seconds; WHAT is popup types\n"
     "TYPE[,TYPE...] (one of them on top of the stack) or scene:NAME (the active scene)"},
    {"expect-text", ScriptOp::ExpectText, "PATH TEXT", "the label at PATH shows TEXT (the rest of the line)"},
    {"expect-visible", ScriptOp::ExpectVisible, "PATH", "PATH is shown"},
    {"expect-hidden", ScriptOp::ExpectHidden, "PATH", "PATH is hidden or gone"},
    {"clock", ScriptOp::Clock, "ISO-DATE", "move the device clock to that local date-time"},
    {"dump", ScriptOp::Dump, "", "print the active scene, the popup stack and the visible UI tree"},
    {"screenshot", ScriptOp::Screenshot, "FILE.png", "write the frame last seen to FILE.png"},
    {"quit", ScriptOp::Quit, "", "quit cleanly now, saving as at quit"},
}};

// The match is exact and case-sensitive, so "tap" and "tap?" are separate rows. The result points
// into the static table and stays valid; null means an unknown word.
const CommandSpec* FindCommand(std::string_view word) {
    for (const CommandSpec& spec : kCommands)
        if (spec.word == word) return &spec;
    return nullptr;
}

// Gives a command's argument count from its usage words: "PATH DX DY" is 3 and an empty string is
// 0.
size_t CountWords(std::string_view text) {
    size_t n = 0;
    std::istringstream in{std::string(text)};
    for (std::string w; in >> w;) ++n;
    return n;
}

bool IsBlank(char c) {
    return c == ' ' || c == '\t';
}

// A line split into words; each word's start is kept so that a text argument can take the rest.
struct Words {
    // These are views into the line passed in, so its characters must outlive this object.
    std::vector<std::string_view> words;
    std::vector<size_t> starts;

    explicit Words(std::string_view line) {
        size_t i = 0;
        while (i < line.size()) {
            while (i < line.size() && IsBlank(line[i])) ++i;
            if (i >= line.size()) break;
            size_t start = i;
            while (i < line.size() && !IsBlank(line[i])) ++i;
            words.push_back(line.substr(start, i - start));
            starts.push_back(start);
        }
    }
};

// Handles a single line: call Parse once, and Take only if it returned an empty string. The spec,
// the words and the screenshot check are held by reference and must outlive the parser.
class LineParser {
  public:
    LineParser(int line, const CommandSpec& spec, const Words& words, std::string_view text,
               const ScreenshotPathCheck& checkScreenshot)
        : spec_(spec), words_(words), text_(text), checkScreenshot_(checkScreenshot) {
        command_.line = line;
        command_.op = spec.op;
    }

    // The command, or the reason (without the line prefix) the line is refused.
    std::string Parse() {
        const size_t want = CountWords(spec_.args);
        // Word 0 is the command itself. The line must have at least one word, or this unsigned
        // subtraction would wrap; ParseScript skips empty lines before it gets here.
        const size_t given = words_.words.size() - 1;
        const bool restIsText = spec_.op == ScriptOp::ExpectText;
        // Only expect-text may have extra words, since its text can contain blanks. "expect-text
        // Title Start game" gives 3 words where 2 are wanted and passes, while "tap A B" gives 2
        // for 1 and is refused. The Arg calls below rely on this check.
        if (restIsText ? given < want : given != want) {
            if (want == 0) return fmt::format("{} takes no argument", spec_.word);
            return fmt::format("usage: {} {}", spec_.word, spec_.args);
        }
        switch (spec_.op) {
            case ScriptOp::Wait:
                return Seconds(Arg(0), "S");
            case ScriptOp::Frames: {
                auto n = engine::ParseInt64(Arg(0));
                if (!n || *n < 0) return Bad(Arg(0), "N", "a whole number of frames, 0 or more");
                command_.frames = *n;
                return {};
            }
            case ScriptOp::Tap:
            case ScriptOp::TapIfVisible:
            case ScriptOp::ExpectVisible:
            case ScriptOp::ExpectHidden:
                command_.path = Arg(0);
                return {};
            case ScriptOp::Hold:
                command_.path = Arg(0);
                return Seconds(Arg(1), "S");
            case ScriptOp::Drag: {
                command_.path = Arg(0);
                auto dx = engine::ParseFloat(Arg(1));
                if (!dx) return Bad(Arg(1), "DX", "a number of UI units");
                auto dy = engine::ParseFloat(Arg(2));
                if (!dy) return Bad(Arg(2), "DY", "a number of UI units");
                command_.delta = engine::Vector2(*dx, *dy);
                return {};
            }
            case ScriptOp::Until:
                if (std::string why = What(Arg(0)); !why.empty()) return why;
                return Seconds(Arg(1), "S");
            case ScriptOp::ExpectText:
                command_.path = Arg(0);
                // Cutting from the raw line keeps the spacing inside the text, which joining the
                // words would lose. In "expect-text Title Hello  world" the third word starts at
                // 18, so the text is "Hello  world" with both spaces.
                command_.text = std::string(text_.substr(words_.starts[2]));
                return {};
            case ScriptOp::Clock: {
                auto c = ParseClockStart(Arg(0));
                if (!c)
                    return Bad(Arg(0), "ISO-DATE", "a date such as 2026-12-18 or 2026-12-18T09:30:00+09:00");
                command_.clock = *c;
                return {};
            }
            case ScriptOp::Screenshot: {
                command_.file = std::filesystem::path(std::string(Arg(0)));
                if (checkScreenshot_) {
                    if (std::string why = checkScreenshot_(command_.file); !why.empty())
                        return fmt::format("cannot write the screenshot {}: {}", command_.file.string(), why);
                }
                return {};
            }
            case ScriptOp::KeyDown:
            case ScriptOp::KeyUp: {
                auto key = engine::EnumFromName<engine::KeyCode>(Arg(0));
                // None is the value of a command with no key set, so it is refused even when
                // written by name.
                if (!key || *key == engine::KeyCode::None)
                    return Bad(Arg(0), "KEY", "a key name such as W, ArrowLeft or Space");
                command_.key = *key;
                return {};
            }
            case ScriptOp::Back:
            case ScriptOp::Dump:
            case ScriptOp::Quit:
                return {};
        }
        // Each ScriptOp has a case above that returns, so only a value outside the enum gets here.
        return {};
    }

    ScriptCommand Take() { return std::move(command_); }

  private:
    // Argument k is word k + 1. The index is not checked here, so call it only after Parse has
    // compared the counts.
    std::string_view Arg(size_t k) const { return words_.words[k + 1]; }

    // For the line "frames -1" this builds: bad N "-1" for frames (expected a whole number of
    // frames, 0 or more).
    std::string Bad(std::string_view value, std::string_view name, std::string_view expected) const {
        return fmt::format("bad {} \"{}\" for {} (expected {})", name, value, spec_.word, expected);
    }

    std::string Seconds(std::string_view value, std::string_view name) {
        auto s = engine::ParseDouble(value);
        // Both bounds are allowed: 0 passes, and so does kMaxScriptSeconds itself.
        if (!s || *s < 0.0 || *s > kMaxScriptSeconds)
            return Bad(value, name, fmt::format("a number of seconds from 0 to {}", kMaxScriptSeconds));
        command_.seconds = *s;
        return {};
    }

    // Fills either `scene` or `popups`, never both; ScriptRunner tells the two forms apart by
    // whether `scene` is empty.
    std::string What(std::string_view what) {
        constexpr std::string_view kScene = "scene:";
        if (what.substr(0, kScene.size()) == kScene) {
            command_.scene = std::string(what.substr(kScene.size()));
            // An empty scene name would look like a popup wait with no types to the runner, which
            // could then never be reached.
            if (command_.scene.empty()) return fmt::format("until {} names no scene", what);
            return {};
        }
        size_t start = 0;
        // Takes one name per pass. For "A,B" the first comma is at 1, so "A" is looked up and
        // `start` becomes 2; the second pass finds no comma, takes "B" and returns. A single
        // unknown name refuses the whole line.
        while (true) {
            size_t comma = what.find(',', start);
            std::string_view name =
                what.substr(start, comma == std::string_view::npos ? comma : comma - start);
            auto type = engine::EnumFromName<ePopupType>(name);
            if (!type)
                return fmt::format("\"{}\" is no popup type (until TYPE[,TYPE...] or scene:NAME)", name);
            command_.popups.push_back(*type);
            if (comma == std::string_view::npos) return {};
            start = comma + 1;
        }
    }

    const CommandSpec& spec_;
    const Words& words_;
    std::string_view text_;
    const ScreenshotPathCheck& checkScreenshot_;
    ScriptCommand command_;
};

}  // namespace

ScriptParseResult ParseScript(std::string_view text, const ScreenshotPathCheck& checkScreenshot) {
    ScriptParseResult result;
    // A byte-order mark that some editors write is not part of the first command.
    if (text.substr(0, 3) == "\xEF\xBB\xBF") text.remove_prefix(3);
    // Blank and comment lines count too, so the number in an error matches what an editor shows.
    int line = 0;
    size_t pos = 0;
    while (pos <= text.size()) {
        ++line;
        size_t end = text.find('\n', pos);
        std::string_view raw = text.substr(pos, end == std::string_view::npos ? end : end - pos);
        // Without a newline left, `pos` goes one past the size to end the loop; adding 1 to npos
        // would wrap to 0 and start over. For "a\nb" `pos` runs 0, 2, 4 against a size of 3.
        pos = end == std::string_view::npos ? text.size() + 1 : end + 1;
        while (!raw.empty() && (raw.back() == '\r' || IsBlank(raw.back()))) raw.remove_suffix(1);

        Words words(raw);
        // "#" marks a comment only at the first word. In "tap A #note" it is an extra argument,
        // and the line is refused for its count.
        if (words.words.empty() || words.words[0].front() == '#') continue;
        const CommandSpec* spec = FindCommand(words.words[0]);
        if (!spec) {
            result.error = fmt::format("script:{}: unknown command \"{}\"", line, words.words[0]);
            break;
        }
        LineParser parser(line, *spec, words, raw, checkScreenshot);
        if (std::string why = parser.Parse(); !why.empty()) {
            result.error = fmt::format("script:{}: {}", line, why);
            break;
        }
        result.commands.push_back(parser.Take());
    }
    // Lines before the bad one were already collected, so they are dropped here and a caller never
    // receives part of a script.
    if (!result.ok()) result.commands.clear();
    return result;
}

// A folder is tested for first because on some platforms opening one succeeds and only reading
// fails. The error_code overload does not throw; if that test itself fails, the open below reports
// the problem.
ScriptParseResult LoadScript(const std::filesystem::path& file, const ScreenshotPathCheck& checkScreenshot) {
    std::error_code ec;
    if (std::filesystem::is_directory(file, ec))
        return {{}, fmt::format("cannot read the script {}: a folder", file.string())};
    // Binary mode passes the bytes on unchanged; ParseScript strips the carriage returns of
    // Windows line ends.
    std::ifstream in(file, std::ios::binary);
    if (!in) return {{}, fmt::format("cannot read the script {}: {}", file.string(), std::strerror(errno))};
    std::ostringstream text;
    // An empty file sets the fail bit on `text`, not on `in`, and leaves an empty string, which
    // parses to a script with no commands and no error.
    text << in.rdbuf();
    if (in.bad()) return {{}, fmt::format("cannot read the script {}: read error", file.string())};
    return ParseScript(text.str(), checkScreenshot);
}

std::string ScriptUsage() {
    std::string out;
    for (const CommandSpec& spec : kCommands) {
        std::string head =
            spec.args.empty() ? std::string(spec.word) : fmt::format("{} {}", spec.word, spec.args);
        std::string_view help = spec.help;
        // Each pass prints one piece of the help, with the command head on the first only. "until"
        // thus takes two rows, the second with a blank left column.
        for (size_t n = 0; !help.empty(); ++n) {
            size_t cut = help.find('\n');
            // The left column is padded to 22; the longest head, "expect-text PATH TEXT", has 21
            // characters. A longer one would not be cut but would push its help out of line.
            out += fmt::format("  {:<22} {}\n", n == 0 ? head : std::string(), help.substr(0, cut));
            help = cut == std::string_view::npos ? std::string_view() : help.substr(cut + 1);
        }
    }
    return out;
}
