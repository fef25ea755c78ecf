// Robots on a small test layout: a home with one unloading point and mine nodes straight above it.
#include "mining/robots/SCVAction.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "data/save/EnterLobbyData.h"
#include "data/tables/TableManager.h"
#include "framework/gamemanager/GameNotification.h"
#include "framework/sound/SoundPlay.h"
#include "lobby/LobbyScrollObject.h"
#include "mining/robots/RobotTemplates.h"
#include "mining/robots/SpaceResourcesBase.h"
#include "mining/screen/BuildingBase.h"
#include "testkit/framework/GameManagerTestFixture.h"

using DLL_Datatables::cRobot_Attribute;
using DLL_Datatables::eFinanceType;
using DLL_Datatables::eItemType;

namespace {

// Runs robots through their round in simulated time: walk to the node, wait or mine there, walk
// home, unload, get credited and set out again. The fixture builds a home, an unloading point,
// nodes and robots under one layer, and gives each robot two callbacks that answer where to mine
// and where to unload. Tests start the robots, let a counted number of frames pass and then look
// at states, node counts, balances and the credit times gathered here. Nodes are made before the
// robots start, because the first callback searches the list that Node fills.
std::vector<float> g_creditTimes;

// Notes the time of dollar rewards and passes over ore rewards, so a delivery that pays both
// counts once. It is a component, and SetUp puts it on an object of its own.
class CreditListener : public GameNotification {
  public:
    void OnUpdateSpaceResources(engine::Ref<engine::Transform>, const DLL_Datatables::cItem_Attribute&,
                                const DLL_Datatables::cRandomReward& reward) override {
        if (reward.ItemType == eItemType::IT_Dollar) g_creditTimes.push_back(engine::Time::time());
    }
};

class SCVActionTest : public GameManagerFixture {
  protected:
    void SetUp() override {
        GameManagerFixture::SetUp();
        g_creditTimes.clear();
        // This value is static and would carry over from one test into the next, so it is reset
        // here and again in TearDown.
        SCVAction::dolorVlaues.reset();
        // The robots' sounds and bubble.
        RegisterRobotTemplates();
        GameManager& gm = Manager();
        gm.player->token = "tok";
        gm.enterLobby = std::make_shared<EnterLobbyData>();
        gm.enterLobby->clearChapterList = {1, 12};
        gm.enterLobby->buildInfo->Init();
        engine::GameObject::Create("Listener")->AddComponent<CreditListener>();
        layer_ = engine::GameObject::Create("layer")->transform();
        home_ = engine::GameObject::Create("home")->AddComponent<BuildingBase>();
        home_->transform()->SetParent(layer_);
        // Ten units below the origin, so the way back from a mining spot at y 100 is 110 units
        // while the first way out is 100.
        unload_ = Point("unload", 0.0f, -10.0f);
        LobbyScrollObject::CurUIState = LobbyUIState::Contents;
    }
    void TearDown() override {
        SCVAction::dolorVlaues.reset();
        LobbyScrollObject::CurUIState = LobbyUIState::Shop;
        GameManagerFixture::TearDown();
    }

    // Points hang under the same layer as the robots and nodes, so their local positions can be
    // compared directly, as Dist does.
    engine::Transform* Point(const std::string& name, float x, float y) {
        engine::Transform* t = engine::GameObject::Create(name)->transform();
        t->SetParent(layer_);
        t->SetLocalPosition(engine::Vector3(x, y, 0.0f));
        return t;
    }

    // A node straight above home at x: a waypoint at y 50, the mining spot at y 100, the ore at y 120.
    SpaceResourcesBase* Node(eItemType ore, float x) {
        auto* node = engine::GameObject::Create("node")->AddComponent<SpaceResourcesBase>();
        node->transform()->SetParent(layer_);
        // Set before Init, so Init already finds the ore this node belongs to.
        node->resourceType = ore;
        node->Init();
        node->collectPosList = {Point("wp", x, 50.0f), Point("spot", x, 100.0f)};
        // The mining spot is the last entry of the path, so a longer path must keep it at the
        // back.
        node->collectEndPos = node->collectPosList.back();
        node->resourcesPos = Point("ore", x, 120.0f);
        nodes_.emplace_back(node);
        return node;
    }

    // Returns a copy of the table row, so a test may change it, as the one with the tiny load
    // does, without touching the shared tables. The type passed must have a row.
    static cRobot_Attribute Attr(eItemType type) {
        const auto& rows = TableManager::Instance()->Robot_DataTable.Robot_Attribute;
        return *std::find_if(rows.begin(), rows.end(),
                             [&](const cRobot_Attribute& r) { return r.ItemType == type; });
    }

    // Builds a robot that is ready for StartMove but still stands. Type, slot and ore go in
    // through InitRobot; the target, home, layer and callbacks are set afterwards and have to be
    // in place before it moves.
    SCVAction* Robot(CollectType ore, const cRobot_Attribute& attr, int32_t slot = 0) {
        auto* scv = engine::GameObject::Create("robot")->AddComponent<SCVAction>();
        scv->transform()->SetParent(layer_);
        RobotInfo info;
        info.slotIdx = slot;
        info.robotType = attr.ItemType;
        info.resourceType = ore;
        scv->InitRobot(info, attr);
        scv->targetType = ore;
        scv->SetHome(home_);
        scv->mainTrans = engine::Ref<engine::Transform>(layer_);
        SCVAction* self = scv;
        // Both callbacks hold the fixture and read its fields when they are called. The first
        // gives the first live node whose ore matches the target, or null if there is none. The
        // second ignores the position and gives the one unloading point.
        scv->SetCB(
            [this, self](CollectType t, SCVAction*) -> SpaceResourcesBase* {
                (void)self;
                for (auto& n : nodes_)
                    if (n && GameManager::GetItemTypeToCollectType(n->resourceType) == t) return n.Get();
                return nullptr;
            },
            [this](engine::Vector3) { return unload_; });
        return scv;
    }

    // Rounds up to whole frames at 60 a second, so a wait is not cut short: 4.5 s is 270 frames,
    // and 0.12 s would be 8.
    static void Seconds(float s) { engine::Frame::RunFrames(static_cast<int>(std::ceil(s * 60.0f))); }
    static float Dist(const SCVAction* scv, const engine::Transform* t) {
        const engine::Vector3 a = scv->transform()->localPosition();
        const engine::Vector3 b = t->localPosition();
        return std::sqrt((a.x - b.x) * (a.x - b.x) + (a.y - b.y) * (a.y - b.y));
    }
    static int64_t Held(eFinanceType f) { return Manager().enterLobby->financeAsset.GetValueOr(f, 0); }
    // Counts the sound entries named AcquireCash; when no sound player exists the count is zero.
    static int AcquireCashChannels() {
        SoundPlay* sound = SoundPlay::Existing();
        if (!sound) return 0;
        return static_cast<int>(
            std::count_if(sound->PlayResources.begin(), sound->PlayResources.end(),
                          [](const SoundResource& r) { return r._SoundName == "AcquireCash"; }));
    }

    engine::Transform* layer_ = nullptr;
    BuildingBase* home_ = nullptr;
    engine::Transform* unload_ = nullptr;
    std::vector<engine::Ref<SpaceResourcesBase>> nodes_;
};

// Follows one round by the clock. The walk ends at 100 / 40 = 2.5 s, mining at 22.5 s, the way
// home at about 26.6 s (110 / 26.8 is 4.1) and unloading at about 26.7 s. The waits end at 2.6,
// 22.6 and 27.1 s, each shortly after a change of state.
TEST_F(SCVActionTest, EachDeliveryCreditsTheLoadSplitByTheRatio) {
    Node(eItemType::IT_Tin, 0.0f);
    SCVAction* scv = Robot(CollectType::Tin, Attr(eItemType::IT_RobotCommon));
    ASSERT_EQ(scv->rewards.size(), 2u);
    const int64_t dollars = Held(eFinanceType::FT_Dollar);
    const int64_t tin = Held(eFinanceType::FT_Tin);
    scv->StartMove(true, true);
    EXPECT_EQ(scv->state, SCVState::Move);
    // 100 units at 40, 20 s of mining, 110 units home at 26.8, 0.12 s unloading.
    Seconds(2.6f);
    EXPECT_EQ(scv->state, SCVState::Collecting);
    Seconds(20.0f);
    EXPECT_EQ(scv->state, SCVState::HomeMove);
    Seconds(4.5f);
    // Three dollars come with each tin, 15 to 5, the same proportion as in the offline reward.
    EXPECT_EQ(Held(eFinanceType::FT_Dollar) - dollars, 15);
    EXPECT_EQ(Held(eFinanceType::FT_Tin) - tin, 5);
    EXPECT_EQ(AcquireCashChannels(), 1);
    EXPECT_EQ(scv->state, SCVState::Move) << "back to the same node";
    // The unloading place has to be free again for the next robot that comes home.
    EXPECT_FALSE(home_->isWaiting);
}

// With a capacity of 1 the reward list is already empty after InitRobot, so the outcome is settled
// before the robot moves. It still makes the trip, but no balance, sound or credit notice may
// follow from it.
TEST_F(SCVActionTest, ALoadTooSmallToSellCreditsNothingAndIsSilent) {
    Node(eItemType::IT_Tin, 0.0f);
    cRobot_Attribute tiny = Attr(eItemType::IT_RobotCommon);
    tiny.RobotCapacity = 1;
    SCVAction* scv = Robot(CollectType::Tin, tiny);
    EXPECT_TRUE(scv->rewards.empty());
    const int64_t dollars = Held(eFinanceType::FT_Dollar);
    scv->StartMove(true, true);
    // Mining gets 2 s here where the normal load needed 20; the time for the two walks is
    // unchanged.
    Seconds(2.6f + 2.0f + 4.5f);
    EXPECT_EQ(Held(eFinanceType::FT_Dollar), dollars);
    EXPECT_EQ(Held(eFinanceType::FT_Tin), 0);
    EXPECT_EQ(AcquireCashChannels(), 0);
    EXPECT_TRUE(g_creditTimes.empty());
}

// The cases give the shape of the line. At tin one robot mines, the second stands 26 units from
// the spot and the third 52. Tungsten has room for three miners, and its first waiter stands on
// the spot itself, hence 0.
struct QueueCase {
    const char* name;
    eItemType ore;
    int robots;
    // Distance of the last robot from the mining spot once it stands in line.
    float lastWaits;
};

class SCVActionQueueTest : public SCVActionTest, public ::testing::WithParamInterface<QueueCase> {};

// Five seconds is well after the arrival at 2.5 s and well before a miner could finish, at 22.5 s
// for tin or 42.5 s for tungsten, so the line is at rest when it is measured. The robots are
// started in order, which makes the last one started the last in line.
TEST_P(SCVActionQueueTest, RobotsAtAFullNodeWaitInLine) {
    const QueueCase& c = GetParam();
    SpaceResourcesBase* node = Node(c.ore, 0.0f);
    const CollectType ore = GameManager::GetItemTypeToCollectType(c.ore);
    std::vector<SCVAction*> robots;
    for (int i = 0; i < c.robots; ++i) robots.push_back(Robot(ore, Attr(eItemType::IT_RobotCommon), i));
    for (SCVAction* scv : robots) scv->StartMove(true, true);
    Seconds(5.0f);
    EXPECT_EQ(node->GetCollectCount(), node->max_CollectCount);
    EXPECT_EQ(node->GetWaitCount(), c.robots - node->max_CollectCount);
    EXPECT_EQ(robots.back()->state, SCVState::CollectWait);
    EXPECT_NEAR(Dist(robots.back(), node->collectPosList.back().Get()), c.lastWaits, 0.06f);
}

INSTANTIATE_TEST_SUITE_P(Cases, SCVActionQueueTest,
                         ::testing::Values(QueueCase{"SecondTinRobot", eItemType::IT_Tin, 2, 26.0f},
                                           QueueCase{"ThirdTinRobot", eItemType::IT_Tin, 3, 52.0f},
                                           QueueCase{"FirstTungstenWaiterOnTheSpot", eItemType::IT_Tungsten,
                                                     4, 0.0f}),
                         [](const auto& info) { return std::string(info.param.name); });

// Both robots have the same speed, load and start, so they come home together at about 46.6 s. One
// unloads at a time and needs 0.12 s, which sets the credits that far apart; one frame of
// difference is allowed.
TEST_F(SCVActionTest, RobotsHomeTogetherUnloadOneAfterTheOther) {
    Node(eItemType::IT_Tungsten, 0.0f);
    SCVAction* a = Robot(CollectType::Tungsten, Attr(eItemType::IT_RobotCommon), 0);
    SCVAction* b = Robot(CollectType::Tungsten, Attr(eItemType::IT_RobotCommon), 1);
    a->StartMove(true, true);
    b->StartMove(true, true);
    // 40 s of mining at tungsten, then the walk home.
    Seconds(2.6f + 40.0f + 4.5f);
    // Has to stop the test on failure, because the next check reads both entries.
    ASSERT_EQ(g_creditTimes.size(), 2u);
    EXPECT_NEAR(g_creditTimes[1] - g_creditTimes[0], 0.12f, 1.0f / 60.0f + 0.001f);
}

// A place at the node is a count that has to be given back when a robot is stopped, or the node
// would stay occupied for others. The waiter is stopped first, so nobody is in line when the
// miner's place is checked.
TEST_F(SCVActionTest, AStoppedRobotGivesBackItsPlace) {
    SpaceResourcesBase* node = Node(eItemType::IT_Tin, 0.0f);
    SCVAction* miner = Robot(CollectType::Tin, Attr(eItemType::IT_RobotCommon), 0);
    SCVAction* waiter = Robot(CollectType::Tin, Attr(eItemType::IT_RobotCommon), 1);
    miner->StartMove(true, true);
    waiter->StartMove(true, true);
    Seconds(4.0f);
    ASSERT_EQ(miner->state, SCVState::Collecting);
    ASSERT_EQ(node->GetWaitCount(), 1);
    waiter->Stop(false);
    EXPECT_EQ(node->GetWaitCount(), 0);
    EXPECT_FALSE(waiter->ExistData());
    miner->Stop(false);
    EXPECT_EQ(node->GetCollectCount(), 0);
    EXPECT_FALSE(node->IsMining());
    // Longer than a full round of about 26.7 s, so a robot still at work would have been credited
    // by then.
    Seconds(30.0f);
    EXPECT_TRUE(g_creditTimes.empty()) << "a stopped robot delivers nothing";
}

}  // namespace
