#pragma once
// The engine booted in-process for a test: a fixed frame step, a fake real clock, a fake device
// clock, seeded random streams, a fresh data folder with the preference store opened in it. Every
// piece of engine state is reset on entry and on exit, so tests do not see each other.
//
//   class MyTest : public testkit::EngineFixture {};
//   TEST_F(MyTest, Spawns) { ...; Frames(3); ... }
#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/values/DateTime.h"
#include "engine/core/Engine.h"

namespace testkit {

struct HarnessOptions {
    double step = 1.0 / 60.0;
    uint32_t seed = 12345;
    // 2026-12-18 12:00:00 at UTC+09:00.
    engine::DateTime clock = engine::DateTime::Local(2026, 12, 18, 12, 0, 0, 540);
    bool openPrefs = true;
    // Keep log lines off stderr (captures still see them).
    bool quietLog = true;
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
    std::vector<int> handlers_;
};

class EngineFixture : public ::testing::Test {
  protected:
    void SetUp() override { harness_.emplace(Options()); }
    void TearDown() override { harness_.reset(); }
    // Override to change the boot options of a whole fixture.
    virtual HarnessOptions Options() const { return {}; }

    Harness& H() { return *harness_; }
    void Frame() { harness_->Frame(); }
    void Frames(int count) { harness_->Frames(count); }
    void Seconds(double seconds) { harness_->Seconds(seconds); }

  private:
    std::optional<Harness> harness_;
};

}  // namespace testkit
