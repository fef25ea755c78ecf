#pragma once
// The fixture of tests that boot the whole game in-process: the start-up's process-wide values and the
// build settings are reset around each test, and the device speaks English.
#include "battle_ui/StoryBoard.h"
#include "data/localization/NuvLocalization.h"
#include "engine/platform/Device.h"
#include "forces/character/CharacterAsset.h"
#include "framework/startup/ApplicationData.h"
#include "framework/startup/GameStarter.h"
#include "framework/startup/StarholdBoot.h"
#include "testkit/Harness.h"

namespace testkit {

class BootFixture : public EngineFixture {
  protected:
    void SetUp() override {
        EngineFixture::SetUp();
        ApplicationData::ResetForTest();
        GameStarter::isNeedCleanCache = false;
        GameStarter::IsTutorialSkip = false;
        StarholdBoot::settings = StarholdBootSettings();
        NuvLocalization::ResetState();
        ResetBattleStatics();
        engine::Device::SetSystemLanguage(engine::SystemLanguage::English);
    }
    void TearDown() override {
        // A run with the skip-all setting must not skip the next test's tutorials.
        GameStarter::IsTutorialSkip = false;
        StarholdBoot::settings = StarholdBootSettings();
        ApplicationData::ResetForTest();
        ResetBattleStatics();
        EngineFixture::TearDown();
    }

  private:
    // The process-wide battle values a whole boot reads: the weapon look and the tutorial position.
    static void ResetBattleStatics() {
        CharacterAsset::InitAsset();
        StoryBoard::CurBoardType = StoryBoard::eStoryBoardType::None;
        StoryBoard::tutoType = DLL_Datatables::eTutorialType::TT_None;
        StoryBoard::CurStep = 0;
    }
};

}  // namespace testkit
