#pragma once
// The engine booted in-process: a fixed frame step, a fake real clock, a fake device clock, seeded
// random streams, a fresh data folder with the preference store opened in it. Every piece of engine
// state is reset on entry and on exit, so runs do not see each other. Free of the test framework, so
// the tools (the economy harness) boot the game the same way as the tests.
#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/values/DateTime.h"

namespace testkit {

struct HarnessOptions {
    double step = 1.0 / 60.0;
    uint32_t seed = 12345;
    // 2026-12-18 12:00:00 at UTC+09:00.
    engine::DateTime clock = engine::DateTime::Local(2026, 12, 18, 12, 0, 0, 540);
    bool openPrefs = true;
    // Keep log lines off stderr (captures still see them).
    bool quietLog = true;
    // The data folder to use as it stands and keep at the end (a reload of the same player); empty for
    // a fresh temporary folder removed at the end.
    std::filesystem::path dataDir;
};

class Harness {
  public:
    explicit Harness(HarnessOptions options = {});
    ~Harness();
    Harness(const Harness&) = delete;
    Harness& operator=(const Harness&) = delete;

    void Frame() { engine::Frame::Step(); }
    void Frames(int count) { engine::Frame::RunFrames(count); }
    // Frames until this much unscaled time has passed (at least one).
    void Seconds(double seconds) { engine::Frame::RunSeconds(seconds); }
    // Frames until the condition holds (checked after each frame); false when it never did.
    bool RunUntil(const std::function<bool()>& condition, int maxFrames = 10000);

    // Starts an asynchronous load and runs frames until it has activated; false for an unknown
    // scene or one that did not activate in time.
    bool LoadScene(const std::string& name, int maxFrames = 60);

    const std::filesystem::path& DataDir() const { return dataDir_; }
    const HarnessOptions& Options() const { return options_; }

    // A frame phase handler that is removed when the harness ends.
    int OnPhase(engine::FramePhase phase, std::function<void()> handler);

    // The harness of the running test, or null.
    static Harness* Current();

  private:
    HarnessOptions options_;
    std::filesystem::path dataDir_;
    bool ownsDataDir_ = false;
    std::vector<int> handlers_;
};

}  // namespace testkit
