/*
 * Checks the one-instance rule of SingletonManager, first on a small counting manager and then on
 * the long-lived managers of the game. Instance() finds or makes the object, IsInitialize() and
 * Existing() only report on it, and a second component of the same kind removes its own object.
 * InitManager raises a global count, so an unwanted second initialization shows even when the
 * pointers match.
 */
#include <string>

#include <gtest/gtest.h>

#include "testkit/framework/GameManagerTestFixture.h"
#include "data/records/TestServerManager.h"
#include "framework/startup/PlayerManager.h"
#include "framework/popups/PopupManager.h"
#include "framework/gamemanager/SingletonManager.h"
#include "framework/sound/SoundBGM.h"
#include "services/NuvAdvertisement.h"
#include "services/NuvAuth.h"
#include "services/NuvFCM.h"

namespace {

// Counts over all instances, so SetUp sets it back to 0 for each test.
int g_initCount = 0;

class CountingManager : public SingletonManager<CountingManager> {
  public:
    // Marks the first instance, so that a reset or replaced one would be noticed.
    int value = 0;
    void InitManager() override { ++g_initCount; }
};

class SingletonManagerTest : public GameManagerFixture {
  protected:
    void SetUp() override {
        GameManagerFixture::SetUp();
        g_initCount = 0;
        engine::SceneManager::RegisterScene("First", [] {});
        engine::SceneManager::RegisterScene("Second", [] {});
    }

    // Loading takes some frames, so up to ten are stepped. The ASSERT leaves only this helper on
    // failure, not the calling test.
    static void LoadScene(const std::string& name) {
        engine::SceneManager::LoadSceneAsync(name);
        for (int i = 0; i < 10 && engine::SceneManager::ActiveSceneName() != name; ++i) engine::Frame::Step();
        ASSERT_EQ(engine::SceneManager::ActiveSceneName(), name);
    }
};

TEST_F(SingletonManagerTest, InstanceIsMadeOnceNamedAfterItsTypeAndSurvivesSceneLoads) {
    LoadScene("First");
    EXPECT_FALSE(CountingManager::IsInitialize());
    CountingManager* made = CountingManager::Instance();
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(made->gameObject()->name, "CountingManager");
    EXPECT_TRUE(CountingManager::IsInitialize());
    EXPECT_EQ(CountingManager::Instance(), made);

    LoadScene("Second");
    EXPECT_EQ(CountingManager::Instance(), made);
    EXPECT_EQ(g_initCount, 1);
}

// The component added by hand is adopted, and its InitManager has run once, not again on the first
// Instance().
TEST_F(SingletonManagerTest, FindsALiveInstanceBeforeMakingOne) {
    CountingManager* placed = engine::GameObject::Create("Placed")->AddComponent<CountingManager>();
    EXPECT_EQ(CountingManager::Instance(), placed);
    EXPECT_EQ(g_initCount, 1);
}

TEST_F(SingletonManagerTest, SecondManagerOfAKindDestroysItselfAndTheFirstKeepsItsState) {
    CountingManager* first = CountingManager::Instance();
    first->value = 42;
    engine::GameObject* duplicate = engine::GameObject::Create("Duplicate");
    // The raw pointer dangles once AddComponent has refused the duplicate; only this reference can
    // still be asked.
    engine::Ref<engine::GameObject> duplicateRef(duplicate);
    duplicate->AddComponent<CountingManager>();

    EXPECT_FALSE(duplicateRef) << "the duplicate's object is destroyed at once";
    EXPECT_EQ(CountingManager::Instance(), first);
    EXPECT_EQ(first->value, 42);
    EXPECT_TRUE(CountingManager::IsInitialize());
    EXPECT_EQ(g_initCount, 1);
}

TEST_F(SingletonManagerTest, DestroyingTheInstanceClearsTheRecord) {
    CountingManager* first = CountingManager::Instance();
    engine::DestroyImmediate(first->gameObject());
    EXPECT_FALSE(CountingManager::IsInitialize());
    EXPECT_EQ(CountingManager::Existing(), nullptr);
    // Existing() has just reported null without making anything, while Instance() builds a new
    // manager, hence the second initialization.
    EXPECT_NE(CountingManager::Instance(), nullptr);
    EXPECT_EQ(g_initCount, 2);
}

template <typename T>
class LongLivedManagerTest : public SingletonManagerTest {};

using LongLivedManagers = ::testing::Types<GameManager, PopupManager, SoundBGM, PlayerManager,
                                           TestServerManager, NuvAdvertisement, NuvAuth, NuvFCM>;
TYPED_TEST_SUITE(LongLivedManagerTest, LongLivedManagers);

// Runs once per listed manager. The base is a dependent type here, so LoadScene needs the explicit
// this.
TYPED_TEST(LongLivedManagerTest, IsOneKeptInstanceThatRefusesADuplicate) {
    TypeParam* first = TypeParam::Instance();
    ASSERT_NE(first, nullptr);
    EXPECT_TRUE(TypeParam::IsInitialize());
    engine::Ref<engine::GameObject> duplicate(engine::GameObject::Create("Duplicate"));
    duplicate->template AddComponent<TypeParam>();
    EXPECT_FALSE(duplicate);
    this->LoadScene("Second");
    EXPECT_EQ(TypeParam::Instance(), first);
}

}  // namespace
