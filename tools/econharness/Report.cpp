/*
 * Prints violations as they happen and tallies actions, scripts, checks and seeds in counters that
 * Finish prints, so Finish belongs after the last of these calls.
 */
#include "Report.h"

#include <iostream>
#include <string>

namespace econ {

// The stream is borrowed, not owned, and has to outlive the report.
Report::Report(std::ostream* out) : out_(out ? out : &std::cout) {}

void Report::Violation(uint32_t seed, int action, const std::string& kind, const std::string& invariant,
                       const std::string& expected, const std::string& actual) {
    ++violations_;
    if (firstInvariant_.empty()) firstInvariant_ = invariant;
    *out_ << "VIOLATION seed=" << seed << " action=" << action << " kind=" << kind
          << " invariant=" << invariant << " expected=" << expected << " actual=" << actual << "\n";
    // One replay line per seed: the run stops being meaningful after its first broken invariant anyway.
    if (!replayed_ || lastReplaySeed_ != seed) {
        const std::string command = replay_ ? replay_(seed, action)
                                            : "econharness --seed " + std::to_string(seed) + " --actions " +
                                                  std::to_string(action) + " --trace";
        *out_ << "  replay: " << command << "\n";
        // Needed beside the seed: lastReplaySeed_ starts at 0, so without this flag a first
        // violation under seed 0 would print no replay line.
        replayed_ = true;
        lastReplaySeed_ = seed;
    }
    // Flushed at once, so the line is out even if the process dies later.
    out_->flush();
}

void Report::ActionRan(const std::string& kind) {
    ++actions_;
    ++kinds_[kind];
}

void Report::Script(const std::string& name) {
    ++scripts_[name];
}

void Report::Line(const std::string& line) {
    *out_ << line << "\n";
}

void Report::Finish() {
    // Both maps are ordered by name, so equal tallies print in equal order.
    for (const auto& [kind, n] : kinds_) *out_ << "  action " << kind << ": " << n << "\n";
    for (const auto& [name, n] : scripts_) *out_ << "  script " << name << ": " << n << "\n";
    *out_ << "econharness: seeds " << seeds_ << ", actions " << actions_ << ", checks " << checks_
          << ", violations " << violations_ << "\n";
    out_->flush();
}

}  // namespace econ
