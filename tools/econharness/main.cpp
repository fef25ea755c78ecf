// econharness: seeded random play over the economy (shops, ads, boxes, passes, dungeons, the base),
// clock jumps, reloads and crashes, checking after every action that no value is lost or duplicated.
//
//   econharness --seeds 1-200 --actions 300     a seed range (or --seed S), K actions per seed
//   econharness --findings --actions 300        also the seeds of past findings (kFindingSeeds)
//   econharness --seed S --actions K --trace    replays one seed, printing every action and balances
//   econharness --soak BINARY --kills K         kill -9 soak of the game binary (--soak-fault W: its
//                                               self-test)
//   econharness --self-test                     each fault switch must trip its named invariant
// Exit 0 only with no violation; 2 for bad input (the option named); 1 for an unwritable data folder.
#include <charconv>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <optional>
#include <sstream>
#include <string>
#include <system_error>
#include <vector>

#include "Harness.h"
#include "Report.h"
#include "Soak.h"

namespace {

namespace fs = std::filesystem;

// Seeds whose runs once broke an invariant, each since mended where it was found: kept so a change that
// brings one back shows at once.
constexpr uint32_t kFindingSeeds[] = {12, 24, 25, 82, 84, 105, 116, 148, 163};

std::optional<uint32_t> ParseSeed(const std::string& text) {
    uint32_t v = 0;
    const char* end = text.data() + text.size();
    auto [p, ec] = std::from_chars(text.data(), end, v);
    if (ec != std::errc() || p != end || text.empty()) return std::nullopt;
    return v;
}

std::optional<int> ParseCount(const std::string& text) {
    int v = 0;
    const char* end = text.data() + text.size();
    auto [p, ec] = std::from_chars(text.data(), end, v);
    if (ec != std::errc() || p != end || text.empty() || v <= 0) return std::nullopt;
    return v;
}

int Bad(const std::string& option, const std::string& why) {
    std::cerr << "econharness: " << option << ": " << why << "\n";
    return 2;
}

// A data folder the run can write into; the path when it cannot.
bool Writable(const fs::path& dir) {
    std::error_code ec;
    fs::create_directories(dir, ec);
    const fs::path probe = dir / ".econharness-probe";
    {
        std::ofstream out(probe);
        if (!out || !(out << "ok")) return false;
    }
    fs::remove(probe, ec);
    return true;
}

// Every fault switch on its own run: each must report its invariant.
int SelfTest(const econ::RunOptions& base) {
    int failures = 0;
    const econ::Fault faults[] = {econ::Fault::GrantTwice,       econ::Fault::DropBox,
                                  econ::Fault::NegativeCurrency, econ::Fault::PassDailyLimit,
                                  econ::Fault::LoseRobot,        econ::Fault::CorruptSave};
    for (econ::Fault fault : faults) {
        econ::RunOptions o = base;
        o.fault = fault;
        o.lastSeed = o.firstSeed;
        std::ostringstream lines;
        econ::Report report(&lines);
        econ::RunSeeds(o, report);
        report.Finish();
        const std::string want = std::string("invariant=") + econ::FaultInvariant(fault);
        const std::string text = lines.str();
        const bool named = text.find(want) != std::string::npos &&
                           text.find("seed=" + std::to_string(o.firstSeed)) != std::string::npos;
        std::cout << "self-test " << econ::FaultFlag(fault) << ": " << (named ? "reported " : "NOT reported ")
                  << econ::FaultInvariant(fault) << "\n";
        if (!named) {
            std::cout << text;
            ++failures;
        }
    }
    std::cout << "econharness self-test: " << failures << " of 6 switches not reported\n";
    return failures == 0 ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv) {
    std::vector<std::string> args(argv + 1, argv + argc);
    econ::RunOptions options;
    bool seedsGiven = false;
    bool selfTest = false;
    std::optional<fs::path> soakBinary;
    std::optional<int> kills;
    std::optional<econ::SoakTamper> soakFault;
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        auto value = [&](std::string& out) {
            if (i + 1 >= args.size()) return false;
            out = args[++i];
            return true;
        };
        std::string v;
        if (a == "--seeds") {
            // A range A-B, then single seeds after commas (past findings): "1-200,317".
            if (!value(v)) return Bad(a, "needs a range A-B");
            const std::string bad = "'" + v + "' is not a range A-B with A <= B (then ,S seeds)";
            const size_t comma = v.find(',');
            const std::string range = v.substr(0, comma);
            const size_t dash = range.find('-');
            const auto first = dash == std::string::npos ? std::nullopt : ParseSeed(range.substr(0, dash));
            const auto last = dash == std::string::npos ? std::nullopt : ParseSeed(range.substr(dash + 1));
            if (!first || !last || *last < *first) return Bad(a, bad);
            options.firstSeed = *first;
            options.lastSeed = *last;
            for (size_t at = comma; at != std::string::npos;) {
                const size_t next = v.find(',', at + 1);
                const auto extra =
                    ParseSeed(v.substr(at + 1, next == std::string::npos ? next : next - at - 1));
                if (!extra) return Bad(a, bad);
                options.extraSeeds.push_back(*extra);
                at = next;
            }
            seedsGiven = true;
        } else if (a == "--findings") {
            options.extraSeeds.insert(options.extraSeeds.end(), std::begin(kFindingSeeds),
                                      std::end(kFindingSeeds));
        } else if (a == "--seed") {
            if (!value(v)) return Bad(a, "needs a seed");
            const auto s = ParseSeed(v);
            if (!s) return Bad(a, "'" + v + "' is not a seed");
            options.firstSeed = options.lastSeed = *s;
            seedsGiven = true;
        } else if (a == "--actions") {
            if (!value(v)) return Bad(a, "needs a count");
            const auto n = ParseCount(v);
            if (!n) return Bad(a, "'" + v + "' is not a count of at least 1");
            options.actions = *n;
        } else if (a == "--trace") {
            options.trace = true;
        } else if (a == "--soak") {
            if (!value(v)) return Bad(a, "needs the game binary");
            soakBinary = fs::path(v);
        } else if (a == "--kills") {
            if (!value(v)) return Bad(a, "needs a count");
            kills = ParseCount(v);
            if (!kills) return Bad(a, "'" + v + "' is not a count of at least 1");
        } else if (a == "--soak-fault") {
            if (!value(v)) return Bad(a, "needs a switch");
            soakFault = econ::SoakTamperOfWord(v);
            if (!soakFault || *soakFault == econ::SoakTamper::None)
                return Bad(a, "unknown switch '" + v + "'");
        } else if (a == "--fault") {
            if (!value(v)) return Bad(a, "needs a switch");
            const auto f = econ::FaultOfFlag(v);
            if (!f || *f == econ::Fault::None) return Bad(a, "unknown switch '" + v + "'");
            options.fault = *f;
        } else if (a == "--self-test") {
            selfTest = true;
        } else if (a == "--data") {
            if (!value(v)) return Bad(a, "needs a folder");
            options.dataRoot = v;
        } else if (a == "--no-battles") {
            options.playBattles = false;
        } else if (a == "--battle-step") {
            if (!value(v)) return Bad(a, "needs seconds");
            char* end = nullptr;
            const double s = std::strtod(v.c_str(), &end);
            if (!end || *end != '\0' || !(s > 0.0) || s > 1.0)
                return Bad(a, "'" + v + "' is not a step in (0, 1] s");
            options.battleStep = s;
        } else if (a == "--reload-sample") {
            if (!value(v)) return Bad(a, "needs a count");
            const auto n = ParseCount(v);
            if (!n) return Bad(a, "'" + v + "' is not a count of at least 1");
            options.reloadSample = *n;
        } else {
            return Bad(a, "unknown option");
        }
    }
    if (kills && !soakBinary) return Bad("--kills", "goes with --soak");
    if (soakFault && !soakBinary) return Bad("--soak-fault", "goes with --soak");

    const fs::path dataRoot = options.dataRoot.empty() ? fs::temp_directory_path() : options.dataRoot;
    if (!Writable(dataRoot)) {
        std::cerr << "econharness: cannot write the data folder " << dataRoot.string() << "\n";
        return 1;
    }

    econ::Report report;
    if (soakBinary) {
        econ::SoakOptions soak;
        soak.binary = *soakBinary;
        soak.kills = kills.value_or(5);
        soak.seed = options.firstSeed;
        soak.trace = options.trace;
        if (soakFault) soak.tamper = *soakFault;
        if (!options.dataRoot.empty()) soak.dataDir = options.dataRoot / "econharness-soak";
        return econ::RunSoak(soak, report);
    }
    (void)seedsGiven;
    if (selfTest) return SelfTest(options);
    econ::RunSeeds(options, report);
    report.Finish();
    return report.ExitCode();
}
