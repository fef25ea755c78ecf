#pragma once
// The engine booted in-process for a test (testkit/core/Harness.h), set up and torn down around each.
//
//   class MyTest : public testkit::EngineFixture {};
//   TEST_F(MyTest, Spawns) { ...; Frames(3); ... }
#include <optional>

#include <gtest/gtest.h>

#include "testkit/core/Harness.h"

namespace testkit {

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
