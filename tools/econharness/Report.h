#pragma once
// The harness's report: one line per violation with the command that replays it, per-kind counts of
// actions and of store and ad scripts, and the closing summary
// "econharness: seeds N, actions A, checks C, violations V". Lines go to standard output.
#include <cstdint>
#include <functional>
#include <iosfwd>
#include <map>
#include <string>

namespace econ {

class Report {
  public:
    // Lines go to this stream (standard output unless a test gives its own).
    explicit Report(std::ostream* out = nullptr);

    // "VIOLATION seed=S action=K kind=... invariant=... expected=... actual=..." and, once per seed,
    // the replay command "econharness --seed S --actions K --trace".
    void Violation(uint32_t seed, int action, const std::string& kind, const std::string& invariant,
                   const std::string& expected, const std::string& actual);
    // The replay line's command for a violation (default "econharness --seed S --actions K --trace").
    void SetReplayCommand(std::function<std::string(uint32_t seed, int action)> command) {
        replay_ = std::move(command);
    }
    // One invariant checked (pass or fail).
    void Check(int64_t count = 1) { checks_ += count; }
    void Seed() { ++seeds_; }
    void ActionRan(const std::string& kind);
    // A store or ad script used ("store:purchased", "ad:skip").
    void Script(const std::string& name);

    int64_t Violations() const { return violations_; }
    int64_t Checks() const { return checks_; }
    int64_t Actions() const { return actions_; }
    // The first violation's invariant name, empty when none.
    const std::string& FirstInvariant() const { return firstInvariant_; }
    const std::map<std::string, int64_t>& KindCounts() const { return kinds_; }
    const std::map<std::string, int64_t>& ScriptCounts() const { return scripts_; }

    // A free line (trace, notes).
    void Line(const std::string& line);
    // The per-kind and per-script counts, then the summary line.
    void Finish();
    // The process exit code: 0 only with no violation.
    int ExitCode() const { return violations_ == 0 ? 0 : 1; }

  private:
    std::ostream* out_;
    std::function<std::string(uint32_t, int)> replay_;
    int64_t seeds_ = 0;
    int64_t actions_ = 0;
    int64_t checks_ = 0;
    int64_t violations_ = 0;
    uint32_t lastReplaySeed_ = 0;
    bool replayed_ = false;
    std::string firstInvariant_;
    std::map<std::string, int64_t> kinds_;
    std::map<std::string, int64_t> scripts_;
};

}  // namespace econ
