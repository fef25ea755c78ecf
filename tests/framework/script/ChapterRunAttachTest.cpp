// A battle run attached to a battle its caller starts (the economy harness taps the dungeon's own enter
// button): it starts nothing itself, then plays the caller's battle to its result.
#include "framework/script/ChapterRun.h"

#include <gtest/gtest.h>

#include "engine/core/Scene.h"
#include "testkit/lobby/LobbyBootFixture.h"

namespace {

using DLL_Datatables::eDungeonGroupType;

class ChapterRunAttachTest : public lobbytest::LobbyBootFixture {
  protected:
    void SetUp() override {
        LobbyBootFixture::SetUp();
        BootToLobby();
    }
};

TEST_F(ChapterRunAttachTest, AnAttachedRunStartsNoBattleAndPlaysTheOneItsCallerStartsToTheResult) {
    ChapterRun::Plan plan;
    plan.attach = true;
    plan.dungeon = eDungeonGroupType::DGT_Gold;
    ChapterRun run(plan);
    // Longer than a lobby-started run waits before it starts its own battle.
    for (int i = 0; i < 2 * ChapterRun::kLobbySettleFrames; ++i) {
        ASSERT_TRUE(run.Advance());
        Frame();
    }
    EXPECT_EQ(engine::SceneManager::ActiveSceneName(), "Lobby");
    EXPECT_EQ(TopType(), ePopupType::Lobby);

    // What the gold dungeon's enter button does once its key is checked.
    GM().StartSceneChange("Dungeon_Gold");
    ASSERT_TRUE(H().RunUntil([&] { return !run.Advance(); }, 30000)) << StarholdBoot::Dump();
    EXPECT_EQ(run.exitCode(), 0) << run.error();
    EXPECT_EQ(TopType(), ePopupType::Result);
    EXPECT_NE(engine::SceneManager::ActiveSceneName(), "Lobby");
}

}  // namespace
