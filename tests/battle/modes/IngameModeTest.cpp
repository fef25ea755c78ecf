/*
 * Plays the battle modes end to end: boots the game to the lobby, enters a battle scene by name
 * and checks what the mode did to the shared battle data, the scene's objects and the popups. Each
 * test goes through Enter(), which hands back a mode whose set-up is complete, or null. From there
 * a test lets frames run, calls the mode or the battle data directly, or sets the time scale to 0
 * and feeds the battle timer by hand. Battle data and save document are reached through
 * singletons, so anything the set-up should read has to be written before Enter().
 */
#include "battle/modes/IngameModeBase.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "battle/IngameData.h"
#include "battle/enemies/EnemyBase.h"
#include "battle/modes/IngameBGAction.h"
#include "battle/modes/IngameMode_Daily_Dia.h"
#include "battle/spawn/EnemySpawnController.h"
#include "battle_ui/PopupIngame.h"
#include "battle_ui/popups/PopupIngamePause.h"
#include "battle_ui/popups/PopupResult.h"
#include "data/save/EnterLobbyData.h"
#include "engine/core/Scene.h"
#include "forces/character/CharacterBase.h"
#include "forces/tower/TowerBase.h"
#include "framework/gamemanager/GameManager.h"
#include "framework/helpers/CameraShake.h"
#include "framework/popups/PopupManager.h"
#include "framework/startup/LoadingPrefab.h"
#include "framework/startup/StarholdBoot.h"
#include "sdk/Analytics.h"
#include "testkit/framework/BootFixture.h"

using namespace DLL_Datatables;

namespace {

// Timer index of a dungeon's time limit. The diamond dungeon's step timers sit at the three
// indices after it, E + 1 to E + 3, and run beside the limit.
constexpr int32_t E = IngameModeBase::kDungeonEndIdx;

// The whole game booted to the lobby (tutorials skipped), then a battle scene entered as the lobby
// enters it: through the loading gauge.
class IngameModeRun : public testkit::BootFixture {
  protected:
    // The skip flag is set before Start() so that the boot already runs with it, and both popup
    // templates are registered before a battle can open them. The wait needs the lobby scene and a
    // finished load together. If they do not come within 600 frames, the fatal assert also keeps
    // the test body from running.
    void SetUp() override {
        BootFixture::SetUp();
        StarholdBoot::settings.TutorialSkip = true;
        StarholdBoot::Start();
        PopupResult::RegisterTemplate();
        PopupIngamePause::RegisterTemplate();
        ASSERT_TRUE(H().RunUntil(
            [] {
                return engine::SceneManager::ActiveSceneName() == "Lobby" &&
                       !GameManager::Instance()->IsLoading();
            },
            600))
            << StarholdBoot::Dump();
    }

    // The mode once its set-up has run and the gauge has closed.
    IngameModeBase* Enter(const std::string& scene) {
        GameManager::Instance()->StartSceneChange(scene);
        // Looked up afresh on every poll, since there may be no mode until the new scene is up.
        // The pointer that counts is the one from the poll in which all the conditions held.
        IngameModeBase* mode = nullptr;
        const bool ready = H().RunUntil(
            [&] {
                mode = engine::FindFirstObjectByType<IngameModeBase>();
                // The gauge runs the mode's callback as it goes.
                return engine::SceneManager::ActiveSceneName() == scene && mode && mode->IsInitIngame() &&
                       !engine::FindFirstObjectByType<LoadingPrefab>();
            },
            600);
        EXPECT_TRUE(ready) << StarholdBoot::Dump();
        // A timeout gives null even when a mode was found, so no test works on one that is half
        // set up. Callers assert on the result before they touch the battle.
        return ready ? mode : nullptr;
    }

    // Dereferenced without a check, so it is called only after Enter() has succeeded.
    static IngameData& Battle() { return *IngameData::Existing(); }
    static EnterLobbyData& Doc() { return *GameManager::Instance()->enterLobby; }
    static bool ResultOpen() { return PopupManager::Instance()->IsContain(ePopupType::Result); }

    // Unscaled seconds from now until the result popup opens; -1 when it does not within 10 s.
    double SecondsUntilResult() {
        // Unscaled time keeps moving at time scale 0, which lets this measure a frozen battle. The
        // limit of 600 frames is 10 s at 60 frames a second, and the answer is only as fine as one
        // frame.
        const double start = engine::Time::unscaledTime();
        if (!H().RunUntil([] { return ResultOpen(); }, 600)) return -1.0;
        return engine::Time::unscaledTime() - start;
    }
};

TEST_F(IngameModeRun, AMainChapterSetsUpFromTheSaveAndStartsWhenTheGaugeCloses) {
    IngameModeBase* mode = Enter("Stage01");
    ASSERT_NE(mode, nullptr);
    IngameData& battle = Battle();
    EXPECT_EQ(battle.IngameController.Get(), mode);
    EXPECT_EQ(battle.ingameMode, eDungeonGroupType::DGT_MainStage);
    EXPECT_EQ(GameManager::Instance()->lastPlayDungeon, eDungeonGroupType::DGT_MainStage);
    EXPECT_TRUE(GameManager::Instance()->isIngame);
    EXPECT_EQ(battle.ingameState, InGameState::Start);
    // Wave 1 of chapter 1: its starting coins and nothing else.
    EXPECT_EQ(battle.coin, 20);
    EXPECT_EQ(battle.gold, 0);
    EXPECT_EQ(battle.dia, 0);
    ASSERT_NE(mode->mainCharacter.Get(), nullptr);
    EXPECT_EQ(mode->mainCharacter->transform()->parent(), mode->characterTrans.Get());
    EXPECT_NE(mode->popupIngame.Get(), nullptr);
    EXPECT_EQ(mode->camShake.Get(), mode->mainCam->GetComponent<CameraShake>());
    // The camera records: the hidden-bottom place and the active one 3.4 below it.
    const engine::Vector3 cam = mode->mainCam->transform()->position();
    EXPECT_EQ(battle.mainCamHideBottomPos, cam);
    const engine::Vector3 drop = battle.mainCamHideBottomPos - battle.mainCamActiveBottomPos;
    EXPECT_NEAR(drop.magnitude(), 3.4f, 1e-4f);
    // A main chapter scales its map by the range; the minimum range stat gives the smallest map.
    EXPECT_GT(mode->mapScale, 0.0f);
    EXPECT_FLOAT_EQ(mode->mapTrans->localScale().z, mode->mapScale);
    // The width is 0.8 of the depth: a mapScale of 2 would give z = 2 and x = 1.6.
    EXPECT_FLOAT_EQ(mode->mapTrans->localScale().x, mode->mapScale * 0.8f);
}

TEST_F(IngameModeRun, AResumedChapterStartsWithTheCachedMoney) {
    // The cache is filled before Enter() because the set-up reads it. The amounts differ from a
    // fresh start's 20, 0 and 0, so a mode that ignored the cache would fail on every one of them.
    IngameCacheData& cache = *Doc().ingameCacheData;
    cache.mainSatageInfo->chapterIdx = 1;
    cache.mainSatageInfo->curWave = 3;
    cache.coin = 77;
    cache.gold = 12;
    cache.dia = 3;
    IngameModeBase* mode = Enter("Stage01");
    ASSERT_NE(mode, nullptr);
    EXPECT_EQ(mode->spawnController->ChapterInfo.curWave, 3);
    EXPECT_EQ(Battle().coin, 77);
    EXPECT_EQ(Battle().gold, 12);
    EXPECT_EQ(Battle().dia, 3);
}

TEST_F(IngameModeRun, TheFrameHandsTheNearestEnemyInRangeToTheCharacter) {
    IngameModeBase* mode = Enter("Stage01");
    ASSERT_NE(mode, nullptr);
    CharacterBase* character = mode->mainCharacter.Get();
    ASSERT_NE(character, nullptr);
    // The Attack timer is the sign of an attack here. It must be absent first, or the later check
    // would prove nothing.
    EXPECT_FALSE(character->timer.Exist(AnimationType::Attack));
    // The first enemy walks into the tower's range; the next frame the character attacks it.
    ASSERT_TRUE(H().RunUntil([&] { return !mode->spawnController->rangeInEnemy.empty(); }, 60 * 30));
    EXPECT_TRUE(H().RunUntil([&] { return character->timer.Exist(AnimationType::Attack); }, 5));
}

TEST_F(IngameModeRun, AtTimeScaleZeroOnlyThePlayTimeAdvances) {
    IngameModeBase* mode = Enter("Stage01");
    ASSERT_NE(mode, nullptr);
    IngameData& battle = Battle();
    // Let enemies come out, then freeze the battle as a popup would.
    ASSERT_TRUE(H().RunUntil([&] { return !mode->spawnController->enemyList.empty(); }, 1200));
    // A timer of the test's own: 777 is just a free key, it has no callback, and its 100 s cannot
    // run out during the test.
    battle.timer.AddTimer(777, 100.0f, nullptr);
    engine::Time::SetTimeScale(0.0f);
    // One frame passes at scale 0 before the baseline is taken, so the positions and times below
    // belong to an already frozen battle.
    Frame();
    std::vector<engine::Vector3> before;
    for (const auto& e : mode->spawnController->enemyList) before.push_back(e->transform()->position());
    const int32_t spawned = static_cast<int32_t>(mode->spawnController->enemyList.size());
    const float remain = battle.timer.RemainTime(777);
    const double played = battle.ingamePlayTime;

    Frames(120);
    // 120 frames at 60 a second are 2 s of play time, counted although the scale is 0.
    EXPECT_NEAR(battle.ingamePlayTime - played, 2.0, 1e-3);
    EXPECT_FLOAT_EQ(battle.timer.RemainTime(777), remain);
    // Fatal on purpose: the loop below indexes the list by the old count and would read past the
    // end of a shorter one.
    ASSERT_EQ(static_cast<int32_t>(mode->spawnController->enemyList.size()), spawned);
    for (size_t i = 0; i < before.size(); ++i)
        EXPECT_EQ(mode->spawnController->enemyList[i]->transform()->position(), before[i]) << i;

    // The same timer has to run again: 60 frames take about 1 s off it, which shows it was held
    // and not dropped.
    engine::Time::SetTimeScale(1.0f);
    Frames(60);
    EXPECT_NEAR(battle.timer.RemainTime(777), remain - 1.0f, 0.05f);
}

TEST_F(IngameModeRun, TheResultOpensAfterTheClosingSequenceInRealTime) {
    struct Case {
        bool win;
        double seconds;
    };
    for (const Case c : {Case{true, 4.4}, Case{false, 3.0}}) {
        SCOPED_TRACE(c.win ? "win" : "loss");
        IngameModeBase* mode = Enter("Stage01");
        ASSERT_NE(mode, nullptr);
        Battle().OnIngameEnd(c.win);
        // The sequence runs on while the battle is frozen.
        engine::Time::SetTimeScale(0.0f);
        const double took = SecondsUntilResult();
        // The tolerance is one and a half frames, 0.025 s, as the popup can only be seen on a
        // frame boundary.
        EXPECT_NEAR(took, c.seconds, 1.5 / 60.0);
        EXPECT_EQ(mode->tower->gameObject()->activeSelf(), false);
        // Only the win hides the character.
        EXPECT_EQ(mode->mainCharacter->gameObject()->activeSelf(), !c.win);
        // The scale goes back to 1 before the loop enters the next battle.
        engine::Time::SetTimeScale(1.0f);
    }
}

TEST_F(IngameModeRun, TheEndReportsItsOutcomeByModeAndChapter) {
    struct Case {
        const char* scene;
        bool win;
        std::vector<std::pair<std::string, std::string>> events;
    };
    // A won main chapter goes to both services, a lost one to analytics alone. The daily dungeons
    // carry their group's name in the event and expect analytics only.
    const Case cases[] = {
        {"Stage01", true, {{"analytics", "IngameChapter_1_Win"}, {"attribution_sdk", "IngameChapter_1_Win"}}},
        {"Stage01", false, {{"analytics", "IngameChapter_1_Lose"}}},
        {"Dungeon_Gold", true, {{"analytics", "daily_DGT_Gold_1_Win"}}},
        {"Dungeon_Dia", false, {{"analytics", "daily_DGT_Dia_1_Lose"}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.scene) + (c.win ? " win" : " loss"));
        ASSERT_NE(Enter(c.scene), nullptr);
        // Cleared after the entry, so that events sent on the way into the battle do not count.
        sdk::Analytics::Reset();
        Battle().OnIngameEnd(c.win);
        // Only outcome events are kept, but in the order sent and with repeats. The comparison
        // therefore also fails on a double report or an extra service.
        std::vector<std::pair<std::string, std::string>> sent;
        for (const auto& e : sdk::Analytics::Sent())
            if (e.name.find("_Win") != std::string::npos || e.name.find("_Lose") != std::string::npos)
                sent.emplace_back(e.service, e.name);
        EXPECT_EQ(sent, c.events);
    }
}

TEST_F(IngameModeRun, TheGoldDungeonsLimitCountsOnlyInStart) {
    IngameModeBase* mode = Enter("Dungeon_Gold");
    ASSERT_NE(mode, nullptr);
    IngameData& battle = Battle();
    EXPECT_EQ(battle.ingameMode, eDungeonGroupType::DGT_Gold);
    EXPECT_EQ(battle.coin, 0);
    // The forced pick skills: the weapon's first combine result and the gold dungeon's own.
    EXPECT_TRUE(battle.towerInfo.dicSkills.ContainsKey(IngameModeBase::kGoldDungeonPick));
    EXPECT_TRUE(battle.towerInfo.dicSkills.ContainsKey(19));
    ASSERT_TRUE(battle.timer.ExistIndex(E));
    EXPECT_FLOAT_EQ(battle.timer.GetDuration(E), 90.0f);

    const float remain = battle.timer.RemainTime(E);
    // The state is written directly to hold the battle outside Start while frames go on at normal
    // scale. The limit must stand still for those 60 frames, then lose about 1 s once Start is
    // back.
    battle.ingameState = InGameState::WaitStart;
    Frames(60);
    EXPECT_FLOAT_EQ(battle.timer.RemainTime(E), remain);
    battle.ingameState = InGameState::Start;
    Frames(60);
    EXPECT_NEAR(battle.timer.RemainTime(E), remain - 1.0f, 0.05f);
    // The gold dungeon keeps its scene's map scale.
    EXPECT_EQ(mode->mapTrans->localScale(), engine::Vector3::one());
}

TEST_F(IngameModeRun, TheGoldDungeonLosesWhenItsTimeRunsOut) {
    IngameModeBase* mode = Enter("Dungeon_Gold");
    ASSERT_NE(mode, nullptr);
    IngameData& battle = Battle();
    engine::Time::SetTimeScale(0.0f);
    // With the frame's own time frozen, this one call carries the limit 0.01 s past its end. The
    // end is handled inside the call, so the state can be checked without running a frame.
    battle.timer.UpdateTic(battle.timer.RemainTime(E) + 0.01f);
    EXPECT_EQ(battle.ingameState, InGameState::End);
    EXPECT_FALSE(battle.isWin);
    EXPECT_NEAR(SecondsUntilResult(), 3.0, 1.5 / 60.0);
}

TEST_F(IngameModeRun, TheDiamondDungeonWaitsForTheRobotsShowThenRunsItsSteps) {
    IngameModeBase* base = Enter("Dungeon_Dia");
    // The cast gives null for a null base as well as for another kind of mode, so the one assert
    // below covers both.
    auto* mode = dynamic_cast<IngameMode_Daily_Dia*>(base);
    ASSERT_NE(mode, nullptr);
    IngameData& battle = Battle();
    ASSERT_NE(mode->BGAction(), nullptr);
    EXPECT_TRUE(mode->BGAction()->isReverse);
    EXPECT_TRUE(mode->diaObj->activeSelf());
    EXPECT_FALSE(mode->diaBrokenEff->activeSelf());
    const float T = battle.timer.GetDuration(E);
    EXPECT_FLOAT_EQ(T, 60.0f);
    EXPECT_FLOAT_EQ(battle.timer.GetDuration(E + 1), 0.5f);
    // With T = 60 the steps fall due at 0.5, 40 and 50 s, and the limit at 60 s.
    EXPECT_FLOAT_EQ(battle.timer.GetDuration(E + 2), T - 20.0f);
    EXPECT_FLOAT_EQ(battle.timer.GetDuration(E + 3), T - 10.0f);

    // Enemies come out, but nothing counts until the robot's show has ended.
    EXPECT_EQ(battle.ingameState, InGameState::WaitStart);
    ASSERT_TRUE(
        H().RunUntil([] { return IngameData::Existing()->ingameState != InGameState::WaitStart; }, 600));
    EXPECT_FALSE(mode->spawnController->enemyList.empty());
    EXPECT_EQ(battle.ingameState, InGameState::Start);
    EXPECT_FALSE(mode->diaObj->activeSelf());
    EXPECT_TRUE(mode->diaBrokenEff->activeSelf());
    // The show itself took more than a frame, yet the limit had not started.
    EXPECT_NEAR(battle.timer.RemainTime(E), T, 2.0f / 60.0f);

    // The steps, by the timer alone (the frame stands still at time scale 0).
    engine::Time::SetTimeScale(0.0f);
    // The four calls add up to the limit: 0.5, then 39.5 to reach 40, then 10 to reach 50, then 10
    // to reach 60. An expired step's timer is gone from the list, and multipleVal goes 1, 1.5, 2
    // and, at the end, 0.
    battle.timer.UpdateTic(0.5f);
    EXPECT_FALSE(battle.timer.ExistIndex(E + 1));
    EXPECT_FLOAT_EQ(mode->BGAction()->multipleVal, 1.0f);
    battle.timer.UpdateTic(T - 20.0f - 0.5f);
    EXPECT_FALSE(battle.timer.ExistIndex(E + 2));
    EXPECT_FLOAT_EQ(mode->BGAction()->multipleVal, 1.5f);
    battle.timer.UpdateTic(10.0f);
    EXPECT_FALSE(battle.timer.ExistIndex(E + 3));
    EXPECT_FLOAT_EQ(mode->BGAction()->multipleVal, 2.0f);
    EXPECT_EQ(battle.ingameState, InGameState::Start);
    battle.timer.UpdateTic(10.0f);
    EXPECT_EQ(battle.ingameState, InGameState::End);
    EXPECT_FALSE(battle.isWin);
    EXPECT_FLOAT_EQ(mode->BGAction()->multipleVal, 0.0f);
}

TEST_F(IngameModeRun, TheZoomStepsMoveTheCameraFitThroughTheTower) {
    IngameModeBase* mode = Enter("Stage01");
    ASSERT_NE(mode, nullptr);
    struct Case {
        IngameCam cam;
        float correction;
    };
    // Mode_1 comes last to show that the correction is set by each step and not added up: it has
    // to return from 3 to 0.
    for (const Case c :
         {Case{IngameCam::Mode_2, 1.5f}, Case{IngameCam::Mode_3, 3.0f}, Case{IngameCam::Mode_1, 0.0f}}) {
        mode->OnChangeZoom(c.cam);
        EXPECT_FLOAT_EQ(mode->tower->testCamCorrect, c.correction);
        const float test = mode->tower->GetTest();
        // A GetTest() of 10 gives a size of 2 * 0.58 + 8 = 9.16 and a distance of 2 / 12, about
        // 0.167. At 21 the size would be 15.54 and is capped at 15, while the distance, 13 / 12,
        // has no upper cap. Below 8 the distance stays at 0.
        EXPECT_FLOAT_EQ(mode->minOrthographicSize, std::min((test - 8.0f) * 0.58f + 8.0f, 15.0f));
        EXPECT_FLOAT_EQ(Battle().mainCamDistanceNormalize, std::max(0.0f, (test - 8.0f) / 12.0f));
        EXPECT_FLOAT_EQ(mode->mainCam->fieldOfView, 60.0f);
    }
    // The background camera reaches the size in real time.
    Seconds(1.0);
    EXPECT_FLOAT_EQ(mode->bgCam->orthographicSize, mode->minOrthographicSize);
}

TEST_F(IngameModeRun, ACombineHandsTheBattleToTheNextStagesCharacter) {
    IngameModeBase* mode = Enter("Stage01");
    ASSERT_NE(mode, nullptr);
    IngameData& battle = Battle();
    CharacterBase* old = mode->mainCharacter.Get();
    ASSERT_NE(old, nullptr);
    // A marker value, to be found again on the next character.
    old->curHP = 42;
    ASSERT_EQ(battle.towerInfo.GetCombineCount(), 0);
    // The pick raises the combine count from 0 to 1 and swaps the character within the call; no
    // frame runs before the checks. The old pointer is still read afterwards, which relies on the
    // pool keeping the object alive.
    battle.OnUpdatePickSkill(19);
    ASSERT_EQ(battle.towerInfo.GetCombineCount(), 1);
    CharacterBase* next = mode->mainCharacter.Get();
    ASSERT_NE(next, nullptr);
    EXPECT_NE(next, old);
    EXPECT_EQ(next->gameObject()->name, "IT_Costume_1");
    EXPECT_EQ(next->transform()->parent(), mode->characterTrans.Get());
    EXPECT_EQ(next->curHP, 42);
    EXPECT_FALSE(old->gameObject()->activeSelf()) << "the old stage goes back to its pool";
    EXPECT_GT(GameManager::Instance()->GetObjectCount("IT_Costume_0"), 0);
}

TEST_F(IngameModeRun, TheTutorialsCopyStepLiftsTheCharacterAndTowerPartOntoItsLayer) {
    IngameModeBase* mode = Enter("Stage01");
    ASSERT_NE(mode, nullptr);
    struct Case {
        eTutorialActionType action;
        int layer;
    };
    // The order matters: the end step has to bring both objects back from the tutorial layer that
    // the start step put them on.
    for (const Case c : {Case{eTutorialActionType::TAT_CharacterCopyStart, engine::LayerMask::Tutorial_UI},
                         Case{eTutorialActionType::TAT_CharacterCopyEnd, engine::LayerMask::Default}}) {
        mode->SetTutoType(c.action);
        EXPECT_EQ(mode->eTutoAction, c.action);
        EXPECT_EQ(mode->mainCharacter->gameObject()->layer, c.layer);
        EXPECT_EQ(mode->tower->changeLayerTrans->gameObject()->layer, c.layer);
        EXPECT_TRUE(mode->tower->gameObject()->activeSelf());
    }
}

TEST_F(IngameModeRun, GoingToTheBackgroundPausesOnlyARunningBattle) {
    IngameModeBase* mode = Enter("Stage01");
    ASSERT_NE(mode, nullptr);
    mode->OnApplicationPause(true);
    EXPECT_EQ(engine::Time::timeScale(), 0.0f);
    EXPECT_TRUE(PopupManager::Instance()->IsContain(ePopupType::IngamePause));

    // Already paused: nothing more opens.
    const int stacked = PopupManager::Instance()->GetPopupStackCount();
    mode->OnApplicationPause(true);
    EXPECT_EQ(PopupManager::Instance()->GetPopupStackCount(), stacked);
}

}  // namespace
