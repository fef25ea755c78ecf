#pragma once
// The fixture of tests that boot the whole game in-process: the start-up's process-wide values and the
// build settings are reset around each test, and the device speaks English (testkit/core/GameBoot.h).
// The boot's headers stay included: the tests on this fixture use them.
#include "battle_ui/StoryBoard.h"
#include "data/localization/NuvLocalization.h"
#include "engine/platform/Device.h"
#include "forces/character/CharacterAsset.h"
#include "framework/startup/ApplicationData.h"
#include "framework/startup/GameStarter.h"
#include "framework/startup/StarholdBoot.h"
#include "testkit/Harness.h"
#include "testkit/core/GameBoot.h"

namespace testkit {

class BootFixture : public EngineFixture {
  protected:
    void SetUp() override {
        EngineFixture::SetUp();
        ResetBootState();
    }
    void TearDown() override {
        EndBootState();
        EngineFixture::TearDown();
    }
};

}  // namespace testkit
