#pragma once
// The kill -9 soak: the game binary run headless again and again on one data folder with a driver
// script that buys diamond offers and packages, killed with SIGKILL at random moments and restarted,
// then run once more to its end; afterwards the stored state must hold every paid purchase exactly
// once. Violations go to the harness's report in its usual form.
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>

namespace econ {

class Report;

// Damage done to the stored state after the last clean run, for the soak's self-test: each must make
// the soak report the invariant named beside it.
// clang-format off
#define SoakTamper_LIST(X)                                              \
    X(None, "", "")                                                     \
    X(GrantTwice, "grant-twice", "one-grant-per-transaction")           \
    X(LoseGrant, "lose-grant", "one-grant-per-transaction")             \
    X(ExtraDiamonds, "extra-diamonds", "diamonds-conserved")            \
    X(NegativeCurrency, "negative-currency", "no-negative")             \
    X(DropRecord, "drop-record", "package-record")                      \
    X(LeavePending, "leave-pending", "no-pending-purchase")             \
    X(CorruptDocument, "corrupt-document", "document-parses")
// clang-format on
enum class SoakTamper {
#define X(name, word, invariant) name,
    SoakTamper_LIST(X)
#undef X
};
// The tamper's command-line word and the invariant it must trip; nothing for an unknown word.
const char* SoakTamperWord(SoakTamper tamper);
const char* SoakTamperInvariant(SoakTamper tamper);
std::optional<SoakTamper> SoakTamperOfWord(const std::string& word);

struct SoakOptions {
    // The game program to run (the release build's starhold for long runs).
    std::filesystem::path binary;
    // SIGKILLs to deliver, each to a run that was still going.
    int kills = 0;
    // Seeds the kill moments and the store words of each run.
    uint32_t seed = 1;
    // The data folder; a fresh temporary one (removed afterwards) when empty.
    std::filesystem::path dataDir;
    // A line per run: its store words, how it ended, the diamonds it left.
    bool trace = false;
    SoakTamper tamper = SoakTamper::None;
};

// The soak's exit code: 0 with no violation, 1 with one, or 1 (with a line naming it) when the binary is
// missing, the data folder cannot be written or the first clean run does not exit 0.
int RunSoak(const SoakOptions& options, Report& report);

}  // namespace econ
