#pragma once
// The battle state's tests: the popup fixture (engine, game manager, popup templates, catalogue) with
// the battle state's templates, an in-memory table set, a signed-in player with a save document whose
// resume cache stands at chapter 2, and a battle scene skeleton handed to IngameData. Revival and
// DropSkillInfo open the plain test popup.
//
//   class MyTest : public BattleStateFixture {};
//   TEST_F(MyTest, Kills) { T().Weapon(10, CAT_Gatling).TowerLevels({{1, 10}}).Install(); Start(); ... }
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "battle/IngameData.h"
#include "battle/state/BattleStateTemplates.h"
#include "battle_ui/StoryBoard.h"
#include "data/localization/NuvLocalization.h"
#include "data/save/EnterLobbyData.h"
#include "framework/gamemanager/GameManager.h"
#include "framework/startup/ApplicationData.h"
#include "testkit/battle/BattleScene.h"
#include "testkit/forces/PickSkillTables.h"
#include "testkit/framework/PopupTestFixture.h"

class BattleStateFixture : public PopupFixture {
  protected:
    void SetUp() override {
        PopupFixture::SetUp();
        RegisterBattleStateTemplates();
        ObjectPathData data = *engine::Resources::LoadShared<ObjectPathData>(ObjectPathData::kResourcePath);
        const std::vector<cPopupPath> test = {
            {ePopupType::Revival, "Test/Popup/Plain"},
            {ePopupType::DropSkillInfo, "Test/Popup/Plain"},
        };
        data.UIPathList.insert(data.UIPathList.begin(), test.begin(), test.end());
        engine::Resources::Register(ObjectPathData::kResourcePath, data);
        StoryBoard::tutoType = DLL_Datatables::eTutorialType::TT_None;
        StoryBoard::CurStep = 0;
        GameManager& gm = *GameManager::Instance();
        gm.InitPlayerData("tok");
        gm.enterLobby = std::make_shared<EnterLobbyData>();
        EnterLobbyData& doc = *gm.enterLobby;
        doc.ingameCacheData.emplace();
        doc.ingameCacheData->mainSatageInfo.emplace();
        doc.ingameCacheData->mainSatageInfo->chapterIdx = 2;
        doc.ingameCacheData->mainSatageInfo->curWave = 1;
        doc.mainAbility.emplace();
    }

    void TearDown() override {
        StoryBoard::tutoType = DLL_Datatables::eTutorialType::TT_None;
        StoryBoard::CurStep = 0;
        ApplicationData::ServerID = GameStarter::ServerUriType::Devloper;
        NuvLocalization::ResetState();
        tables_.reset();
        PopupFixture::TearDown();
    }

    // The table set; Install() it before Start().
    testkit::PickSkillTables& T() {
        if (!tables_) tables_ = std::make_unique<testkit::PickSkillTables>();
        return *tables_;
    }

    EnterLobbyData& Doc() { return *GameManager::Instance()->enterLobby; }
    void SetCacheChapter(int32_t chapter) { Doc().ingameCacheData->mainSatageInfo->chapterIdx = chapter; }

    // The battle as a main chapter would stand after its set-up: the scene, InitManager, the mode, the
    // tower's progression, a running state and the chosen speed.
    IngameData& Start(
        DLL_Datatables::eDungeonGroupType mode = DLL_Datatables::eDungeonGroupType::DGT_MainStage) {
        scene = testkit::BattleScene::Make();
        scene.spawner->ChapterInfo.chapter = Doc().ingameCacheData->mainSatageInfo->chapterIdx;
        scene.spawner->ChapterInfo.curWave = 1;
        scene.spawner->ChapterInfo.pickSkillGroupIDX = 1;
        scene.tower->range = 10.0f;
        IngameData& battle = *IngameData::Instance();
        battle.InitManager(scene.mode);
        battle.ingameMode = mode;
        battle.MakeTowerInfo();
        battle.ingameState = InGameState::Start;
        battle.SetIngameSpeed();
        return battle;
    }

    // Adds a catalogue row of pooled objects (before the first lookup, which Start() makes).
    static void AddObjectRow(const std::string& name, const std::string& path) {
        ObjectPathData data = *engine::Resources::LoadShared<ObjectPathData>(ObjectPathData::kResourcePath);
        data.ObjectPathList.insert(data.ObjectPathList.begin(), cObjectPath{name, path});
        engine::Resources::Register(ObjectPathData::kResourcePath, data);
    }

    static IngameData& Battle() { return *IngameData::Instance(); }
    static std::string Stored(const char* key) {
        return GameManager::Instance()->LoadString(key, "<none>", true);
    }

    testkit::BattleScene scene;

  private:
    std::unique_ptr<testkit::PickSkillTables> tables_;
};
