/*
 * Loads registered scenes and checks the progress of a load, the moment of activation and which
 * objects survive. SetUp registers two scenes that each build one named root, so finding that root
 * shows the scene was built. Tests either step an asynchronous load by hand or use Load to run one
 * through.
 */
#include <gtest/gtest.h>

#include "testkit/engine/CoreTestUtil.h"
#include "engine/core/Engine.h"
#include "testkit/Harness.h"

using namespace engine;
using coretest::MakeRecorder;
using coretest::Take;

namespace {

class CoreSceneTest : public testkit::EngineFixture {
  protected:
    void SetUp() override {
        EngineFixture::SetUp();
        SceneManager::RegisterScene("Lobby", [] { GameObject::Create("LobbyRoot"); });
        SceneManager::RegisterScene("Battle", [] { GameObject::Create("BattleRoot"); });
        Take();
    }
    // ASSERT_TRUE returns from this helper only, so after a failed load the test is marked failed
    // but its body runs on.
    void Load(const std::string& name) { ASSERT_TRUE(H().LoadScene(name, 20)); }
};

TEST_F(CoreSceneTest, LoadReportsProgressThenActivatesInALaterFrame) {
    auto op = SceneManager::LoadSceneAsync("Lobby");
    ASSERT_TRUE(op);
    EXPECT_EQ(op->progress(), 0.0f);
    std::vector<float> progress;
    // The limit of 10 readings ends the loop if the load never finishes.
    while (!op->isDone() && progress.size() < 10) {
        Frame();
        progress.push_back(op->progress());
    }
    // The index size() - 2 below needs two readings. They show that loading stops at 0.9 in one
    // frame and that activation brings 1.0 in the next.
    ASSERT_GE(progress.size(), 2u);
    EXPECT_FLOAT_EQ(progress[progress.size() - 2], 0.9f);
    EXPECT_EQ(progress.back(), 1.0f);
    EXPECT_EQ(SceneManager::ActiveSceneName(), "Lobby");
    EXPECT_NE(GameObject::Find("LobbyRoot"), nullptr);
}

TEST_F(CoreSceneTest, ActivationWaitsWhileNotAllowed) {
    auto op = SceneManager::LoadSceneAsync("Lobby");
    op->allowSceneActivation = false;
    Frames(10);
    EXPECT_FALSE(op->isDone());
    EXPECT_FLOAT_EQ(op->progress(), 0.9f);
    op->allowSceneActivation = true;
    Frame();
    EXPECT_TRUE(op->isDone());
}

TEST_F(CoreSceneTest, LoadDestroysEveryRootButTheKeptOnes) {
    Load("Lobby");
    coretest::Recorder* kept = MakeRecorder("kept");
    // Only the root is marked to be kept; the child has to survive through its parent.
    MakeRecorder("keptChild", kept->transform());
    coretest::Recorder* doomed = MakeRecorder("doomed");
    MakeRecorder("doomedChild", doomed->transform());
    DontDestroyOnLoad(kept->gameObject());
    Ref<GameObject> lobbyRoot = GameObject::Find("LobbyRoot");
    Frame();
    // Drops what was recorded so far, so the log read below covers the load of Battle.
    Take();

    Load("Battle");
    std::vector<std::string> log = Take();
    auto has = [&](const std::string& line) { return std::find(log.begin(), log.end(), line) != log.end(); };
    EXPECT_TRUE(has("doomed.OnDestroy"));
    EXPECT_TRUE(has("doomedChild.OnDestroy"));
    EXPECT_FALSE(has("kept.OnDestroy"));
    EXPECT_FALSE(has("keptChild.OnDisable"));
    EXPECT_FALSE(lobbyRoot);
    EXPECT_NE(GameObject::Find("kept/keptChild"), nullptr);
    EXPECT_EQ(kept->gameObject()->SceneName(), "DontDestroyOnLoad");

    // The kept root is still alive but belongs to another scene, so it is missing from this list.
    std::vector<std::string> roots;
    for (GameObject* r : SceneManager::RootObjects()) roots.push_back(r->name);
    EXPECT_EQ(roots, (std::vector<std::string>{"BattleRoot"}));
}

TEST_F(CoreSceneTest, ParentlessObjectJoinsTheActiveSceneAndAChildLeavingAKeptRootDoesToo) {
    Load("Lobby");
    GameObject* manager = GameObject::Create("Manager");
    DontDestroyOnLoad(manager);
    GameObject* child = GameObject::Create("Child", manager->transform());
    Ref<GameObject> childRef = child;
    // Leaving the kept root gives up its protection: the child joins Lobby and goes when Battle
    // replaces it, while Manager stays.
    child->transform()->SetParent(nullptr);
    EXPECT_EQ(child->SceneName(), "Lobby");
    Load("Battle");
    EXPECT_FALSE(childRef);
    EXPECT_NE(GameObject::Find("Manager"), nullptr);
}

TEST_F(CoreSceneTest, UnknownSceneLogsAndReturnsNone) {
    LogCapture capture;
    EXPECT_EQ(SceneManager::LoadSceneAsync("Nowhere"), nullptr);
    EXPECT_EQ(capture.Count(LogLevel::Error), 1);
}

}  // namespace
