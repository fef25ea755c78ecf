#pragma once
// A fresh engine for the game manager's tests: fixed 1/60 s step, fake device clock, an in-memory
// preference store and no tutorial running.
#include <gtest/gtest.h>

#include "battle_ui/StoryBoard.h"
#include "engine/platform/Device.h"
#include "engine/values/DeviceClock.h"
#include "engine/core/Engine.h"
#include "engine/platform/Prefs.h"
#include "framework/gamemanager/GameManager.h"

class GameManagerFixture : public ::testing::Test {
  protected:
    void SetUp() override {
        engine::Engine::Reset();
        engine::Frame::UseFixedStep(1.0 / 60.0);
        engine::Prefs::OpenInMemory();
        engine::Device::Reset();
        engine::DeviceClock::SetFake(engine::DateTime::Local(2026, 12, 18, 10, 0, 0, 540));
        engine::Debug::SetEcho(false);
        StoryBoard::CurBoardType = eStoryBoardType::None;
    }

    void TearDown() override {
        engine::Engine::Reset();
        engine::Prefs::Close();
        engine::Device::Reset();
        engine::DeviceClock::UseSystem();
        engine::Debug::SetEcho(true);
        StoryBoard::CurBoardType = eStoryBoardType::None;
    }

    static GameManager& Manager() { return *GameManager::Instance(); }
};
