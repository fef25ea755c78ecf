/*
 * Drives the manager's Notify_ broadcasts against recording listeners and compares the ordered
 * call log with the expected one. Listeners append "label:Hook" to the shared g_calls, and a
 * one-shot onHook action lets a test create, destroy or detach listeners while a broadcast is
 * still walking them. Order is therefore what most checks pin: registration order for the plain
 * walk, reverse order for the shop, node by node for a kill. The ad tests read the battle's
 * counter or the captured log instead.
 */
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "testkit/framework/GameManagerTestFixture.h"
#include "battle/EnemyBase.h"
#include "battle/IngameData.h"
#include "data/save/EnterLobbyData.h"
#include "data/tables/TableManager.h"
#include "framework/gamemanager/GameNotification.h"
#include "framework/popups/PopupBase.h"
#include "lobby/ResearchPickSkillInfo.h"

namespace {

// Shared by all listeners, so the relative order of calls on different objects shows. SetUp
// empties it, and a test that broadcasts in stages clears it again in between.
std::vector<std::string> g_calls;

// A listener that records its hooks as "name:Hook" and can run an action inside them.
class Listener : public GameNotification {
  public:
    std::string label;
    // Runs inside the next hook of whatever kind, after that hook has been logged, and then is
    // gone; a second broadcast does not repeat it.
    std::function<void()> onHook;

    void OnSyncNewMark() override { Record("NewMark"); }
    void OnSyncShop(int32_t sIdx) override { Record("Shop" + std::to_string(sIdx)); }
    void OnUpdate_Exp(float) override { Record("Exp"); }
    void OnUpdate_Gold(float) override { Record("Gold"); }
    void OnUpdate_Coin(float) override { Record("Coin"); }
    void OnUpdateEnemyDeath(engine::Ref<EnemyBase>) override { Record("Death"); }
    void OnNuvAuthErrorMsg(eNuvErrorMsg error, int32_t sub, const std::string& txt) override {
        Record("AuthError" + std::to_string(static_cast<int>(error)) + "/" + std::to_string(sub) + "/" + txt);
    }
    // Reads the lock at the moment of the call, so the entry tells whether the broadcaster
    // released it before or after calling the hook.
    void OnSyncGameCenter_LoadData(const std::string&) override {
        Record(GameManager::Instance()->isEnterLobbyLock ? "LoadLocked" : "LoadUnlocked");
    }
    // Takes the level from the manager's lobby data and not from the argument, to show whether the
    // saved entry was already raised. It needs enterLobby set and at least one entry in the list.
    void OnSyncPickSkillUpgrade(ResearchPickSkillInfo&) override {
        Record("ResearchLv" +
               std::to_string(GameManager::Instance()->enterLobby->researchInfo->pickSkill.list[0].lv));
    }

  private:
    void Record(const std::string& hook) {
        g_calls.push_back(label + ":" + hook);
        if (onHook) {
            // The action is moved to a local because it may destroy this very listener; the
            // callable then outlives the member, and nothing here touches the object after the
            // action returns.
            auto action = std::move(onHook);  // once
            // A moved-from std::function is valid but not guaranteed empty, so it is cleared
            // explicitly.
            onHook = nullptr;
            action();
        }
    }
};

// Registers at its first activation, as popups do.
class LatePopup : public PopupBase {
  public:
    bool initRan = false;
    void Init() override { initRan = true; }
    void OnSyncNewMark() override { g_calls.push_back("popup:NewMark"); }
};

// Forgets to leave the hub when destroyed.
class CarelessListener : public Listener {
  public:
    void OnDestroy() override {}
};

class GameNotificationHubTest : public GameManagerFixture {
  protected:
    void SetUp() override {
        GameManagerFixture::SetUp();
        g_calls.clear();
        Manager();
    }

    // The label is set only after AddComponent returns, so a hook fired while the component is
    // being added would be logged with an empty name. The constexpr test lets types without a
    // label, such as a popup, compile here.
    template <typename T = Listener>
    T* Make(const std::string& label) {
        T* node = engine::GameObject::Create(label)->AddComponent<T>();
        if constexpr (std::is_base_of_v<Listener, T>) node->label = label;
        return node;
    }
};

TEST_F(GameNotificationHubTest, BroadcastCallsListenersInRegistrationOrderEvenWhenInactive) {
    Make("A");
    Listener* b = Make("B");
    Make("C");
    b->gameObject()->SetActive(false);  // a hidden page still refreshes
    Manager().Notify_OnSyncNewMark();
    EXPECT_EQ(g_calls, (std::vector<std::string>{"A:NewMark", "B:NewMark", "C:NewMark"}));
}

// D joins the end of the list while A's hook runs, and the walk still reaches it after B. The walk
// must therefore look at the list as it grows, not at a length taken at the start.
TEST_F(GameNotificationHubTest, ListenerMadeDuringBroadcastIsCalledInTheSamePass) {
    Listener* a = Make("A");
    Make("B");
    a->onHook = [this] { Make("D"); };
    Manager().Notify_OnSyncNewMark();
    EXPECT_EQ(g_calls, (std::vector<std::string>{"A:NewMark", "B:NewMark", "D:NewMark"}));
}

TEST_F(GameNotificationHubTest, PopupMadeDuringBroadcastJoinsAtItsFirstActivation) {
    Listener* a = Make("A");
    LatePopup* popup = nullptr;
    // Captured by reference because the popup comes into being only inside the broadcast below.
    a->onHook = [&popup] { popup = engine::GameObject::Create("P")->AddComponent<LatePopup>(); };
    Manager().Notify_OnSyncNewMark();
    EXPECT_EQ(g_calls, (std::vector<std::string>{"A:NewMark"}));
    EXPECT_FALSE(popup->isInit);

    // Adding the component has not activated the popup yet; this frame does, and with it come Init
    // and the registration. A's action is already used up, so the second broadcast makes no second
    // popup.
    engine::Frame::Step();
    EXPECT_TRUE(popup->isInit);
    EXPECT_TRUE(popup->initRan);
    g_calls.clear();
    Manager().Notify_OnSyncNewMark();
    EXPECT_EQ(g_calls, (std::vector<std::string>{"A:NewMark", "popup:NewMark"}));
}

struct RemovalCase {
    const char* name;
    int victim;    // index among A, B, C, D removed by B's hook
    bool destroy;  // destroyed at once, or only detached
    // The whole log of the one broadcast, in call order.
    std::vector<std::string> expected;
};

class GameNotificationRemovalTest : public GameNotificationHubTest,
                                    public ::testing::WithParamInterface<RemovalCase> {};

// The walk goes by index. With A removed while B at index 1 is running, the list becomes B, C, D;
// the next index is 2, which is D, so C is passed over. Removing C instead moves D to index 2, and
// D is called as usual.
TEST_P(GameNotificationRemovalTest, RemovalAtOrBeforeTheIndexSkipsTheNextListener) {
    const RemovalCase& c = GetParam();
    std::vector<Listener*> nodes = {Make("A"), Make("B"), Make("C"), Make("D")};
    Listener* victim = nodes[static_cast<size_t>(c.victim)];
    // In the DestroySelf case the listener that owns this lambda dies while it runs, which works
    // because Record holds the callable in a local.
    nodes[1]->onHook = [victim, &c] {
        // Destroying takes the whole object away, while detaching only takes the listener off the
        // list and leaves the object alive.
        if (c.destroy)
            engine::DestroyImmediate(victim->gameObject());
        else
            victim->DetachGameNotification(victim);
    };
    Manager().Notify_OnSyncNewMark();
    EXPECT_EQ(g_calls, c.expected);
    // One of the four must be gone from the list, whichever way it was removed.
    EXPECT_EQ(Manager().gameNotificationList.size(), 4u - 1u);
}

// DestroyBefore, DestroySelf and DestroyNext share one log for two different reasons: in the first
// two C is alive but skipped, in the third C itself is the victim. DestroyLast removes D before
// the walk gets there.
INSTANTIATE_TEST_SUITE_P(
    Hub, GameNotificationRemovalTest,
    ::testing::Values(RemovalCase{"DestroyBefore", 0, true, {"A:NewMark", "B:NewMark", "D:NewMark"}},
                      RemovalCase{"DestroySelf", 1, true, {"A:NewMark", "B:NewMark", "D:NewMark"}},
                      RemovalCase{"DestroyNext", 2, true, {"A:NewMark", "B:NewMark", "D:NewMark"}},
                      RemovalCase{"DestroyLast", 3, true, {"A:NewMark", "B:NewMark", "C:NewMark"}},
                      RemovalCase{"DetachBefore", 0, false, {"A:NewMark", "B:NewMark", "D:NewMark"}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(GameNotificationHubTest, DestroyedListenerIsNeverCalled) {
    Make("A");
    CarelessListener* careless = Make<CarelessListener>("X");
    Make("C");
    engine::DestroyImmediate(careless->gameObject());
    Manager().Notify_OnSyncNewMark();
    Manager().Notify_OnSyncShop(1);
    // The null enemy adds no death call, but the three non-zero amounts still make this broadcast
    // visit the listeners.
    Manager().Notify_OnUpdateEnemyDeathItem(nullptr, 1.0f, 1.0f, 1.0f);
    // rfind with position 0 can match only at the start of the text, so this is a prefix test for
    // "X:".
    for (const std::string& call : g_calls) EXPECT_NE(call.rfind("X:", 0), 0u) << call;

    // Destroyed by the end-of-frame pass as well as at once.
    Listener* late = Make("L");
    // Destroy is deferred, so the frame step must come before the broadcast.
    engine::Destroy(late->gameObject());
    engine::Frame::Step();
    g_calls.clear();
    Manager().Notify_OnSyncNewMark();
    EXPECT_EQ(g_calls, (std::vector<std::string>{"A:NewMark", "C:NewMark"}));
}

// The walk runs C, B, A. D is registered after the start and A is destroyed before its turn, so
// neither is logged, and B is logged only once although the list shrinks below it.
TEST_F(GameNotificationHubTest, SyncShopWalksBackwardsOverTheListenersPresentAtItsStart) {
    Listener* a = Make("A");
    Listener* b = Make("B");
    Listener* c = Make("C");
    c->onHook = [this] { Make("D"); };
    b->onHook = [a] { engine::DestroyImmediate(a->gameObject()); };
    Manager().Notify_OnSyncShop(7);
    EXPECT_EQ(g_calls, (std::vector<std::string>{"C:Shop7", "B:Shop7"}));
}

struct KillCase {
    const char* name;
    float exp, gold, coin;
    bool enemyAlive;
    std::vector<std::string> perNode;
};

class GameNotificationKillTest : public GameNotificationHubTest,
                                 public ::testing::WithParamInterface<KillCase> {};

// One node receives its complete set before the next node gets anything: ExpAndCoin gives A:Exp,
// A:Coin, A:Death and then the same three for B.
TEST_P(GameNotificationKillTest, CallsTheNonZeroAmountsThenTheDeathNodeByNode) {
    const KillCase& k = GetParam();
    Make("A");
    Make("B");
    EnemyBase* enemy = engine::GameObject::Create("Enemy")->AddComponent<EnemyBase>();
    engine::Ref<EnemyBase> enemyRef(enemy);
    // The reference is taken first, so in the EnemyGone case it is one that has lost its target,
    // not one that was empty from the beginning.
    if (!k.enemyAlive) engine::DestroyImmediate(enemy->gameObject());
    Manager().Notify_OnUpdateEnemyDeathItem(enemyRef, k.exp, k.gold, k.coin);
    std::vector<std::string> expected;
    for (const char* node : {"A", "B"})
        for (const std::string& hook : k.perNode) expected.push_back(std::string(node) + ":" + hook);
    EXPECT_EQ(g_calls, expected);
}

// The coin amount of -1 in "All" shows that the filter is "not zero", not "above zero". A lost
// enemy drops the death call only; its gold is still announced.
INSTANTIATE_TEST_SUITE_P(
    Hub, GameNotificationKillTest,
    ::testing::Values(KillCase{"ExpAndCoin", 5.0f, 0.0f, 2.0f, true, {"Exp", "Coin", "Death"}},
                      KillCase{"All", 1.0f, 3.0f, -1.0f, true, {"Exp", "Gold", "Coin", "Death"}},
                      KillCase{"NoAmounts", 0.0f, 0.0f, 0.0f, true, {"Death"}},
                      KillCase{"EnemyGone", 0.0f, 4.0f, 0.0f, false, {"Gold"}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(GameNotificationHubTest, AmountBroadcastsCallNobodyForZero) {
    Make("A");
    Manager().Notify_OnUpdate_Gold(0.0f);
    Manager().Notify_OnUpdate_Coin(0.0f);
    EXPECT_TRUE(g_calls.empty());
    Manager().Notify_OnUpdate_Gold(2.0f);
    Manager().Notify_OnUpdate_Coin(0.5f);
    Manager().Notify_OnUpdate_Exp(0.0f);  // exp has no such filter
    EXPECT_EQ(g_calls, (std::vector<std::string>{"A:Gold", "A:Coin", "A:Exp"}));
}

// Each hook reads the manager's state during the call: the saved level has already gone from 2 to
// 3, and the lock set below is already off.
TEST_F(GameNotificationHubTest, IrregularBroadcastersActBeforeCallingTheHook) {
    Make("A");
    Manager().enterLobby = std::make_shared<EnterLobbyData>();
    Manager().enterLobby->researchInfo->pickSkill.list.push_back(ResearchPickSkillInfo{1010, 2});
    ResearchPickSkillInfo up{1010, 2};
    Manager().Notify_OnSyncPickSkillUpgrade(up);

    Manager().isEnterLobbyLock = true;
    Manager().Notify_OnSyncGameCenter_LoadData("{}");
    Manager().Notify_OnOnNuvAuthErrorMsg(eNuvErrorMsg::PlayGameUserCancel, 0, "cancelled");

    EXPECT_EQ(g_calls,
              (std::vector<std::string>{"A:ResearchLv3", "A:LoadUnlocked", "A:AuthError3/0/cancelled"}));
    EXPECT_FALSE(Manager().isEnterLobbyLock);
}

TEST_F(GameNotificationHubTest, AdSuccessInBattleCountsTheBattlesAdViews) {
    Manager().isIngame = true;
    Manager().Notify_OnSuccessShowAD(DLL_Datatables::eAdsType::ADT_Revival);
    Manager().Notify_OnSuccessShowAD(DLL_Datatables::eAdsType::ADT_ChangePickSkill);
    EXPECT_EQ(IngameData::Instance()->showADCnt, 2);
}

// With showCnt 3 the reported draw count is 5, from the row whose AdsDrawStep is 2, and not 1 from
// the row of step 0. The time box ad logs a view but no draw.
TEST_F(GameNotificationHubTest, AdSuccessInTheLobbyCountsTheDrawAndTheView) {
    auto tables = std::make_unique<TableManager>();
    DLL_Datatables::cDraw_Ads first;
    first.AdsDrawStep = 0;
    first.DrawCount = 1;
    DLL_Datatables::cDraw_Ads second;
    second.AdsDrawStep = 2;
    second.DrawCount = 5;
    tables->Draw_DataTable.Draw_Ads = {first, second};
    TableManager::SetInstance(std::move(tables));

    Manager().enterLobby = std::make_shared<EnterLobbyData>();
    ADcount count;
    count.showCnt = 3;
    Manager().enterLobby->adInfo->dicAdsChecker.Add(DLL_Datatables::eAdsType::ADT_EquipmentDraw, count);

    // Must exist before the broadcasts, since the mission counts are read back from the log.
    engine::LogCapture log;
    Manager().Notify_OnSuccessShowAD(DLL_Datatables::eAdsType::ADT_EquipmentDraw);
    Manager().Notify_OnSuccessShowAD(DLL_Datatables::eAdsType::ADT_TimeBox);
    // Done before the checks, so the test's tables are gone whatever the checks report.
    TableManager::ResetInstance();

    std::vector<std::string> counted;
    for (const engine::LogEntry& e : log.Entries())
        if (e.text.rfind("AddMissionCount", 0) == 0) counted.push_back(e.text);
    EXPECT_EQ(counted, (std::vector<std::string>{"AddMissionCount UAT_EquipmentSummon v1 = 5 v2 = 0",
                                                 "AddMissionCount UAT_ViewAdsCount v1 = 3 v2 = 1",
                                                 "AddMissionCount UAT_ViewAdsCount v1 = 5 v2 = 1"}));
}

}  // namespace
