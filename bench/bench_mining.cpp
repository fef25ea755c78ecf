// The mining base's robots on a test layout (a home with unloading points, six tin, two tungsten and two
// helium-3 nodes): a frame with 30 working robots against the same frame with the robots switched off
// (robot_ratio), timed alternately in one run on the thread's CPU time; and the save-document writes per
// minute of play with 30 robots (writes_per_min). Build in Release to read the figures.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <memory>
#include <string>
#include <system_error>
#include <vector>

#include "CpuClock.h"
#include "data/save/EnterLobbyData.h"
#include "data/tables/TableManager.h"
#include "engine/core/Engine.h"
#include "engine/platform/DataDir.h"
#include "engine/platform/Debug.h"
#include "engine/platform/Prefs.h"
#include "engine/values/DeviceClock.h"
#include "engine/values/Enum.h"
#include "engine/values/Random.h"
#include "framework/gamemanager/GameManager.h"
#include "framework/startup/GameStarter.h"
#include "mining/robots/SCVAction.h"
#include "mining/robots/SpaceResourcesBase.h"
#include "mining/screen/BuildingBase.h"

namespace {

using DLL_Datatables::cRobot_Attribute;
using DLL_Datatables::eItemType;

// Returns -1 when the system gives no sample, so that a failed reading can't pass for an idle
// machine's 0.
double LoadAverage() {
    double load[1] = {0.0};
    return getloadavg(load, 1) == 1 ? load[0] : -1.0;
}

constexpr double kStep = 1.0 / 60.0;
constexpr int kRobots = 30;
constexpr int kFramesEachWay = 4;
// One minute of play at the fixed step: 3600 frames of 1/60 s are 60 game seconds. A change to
// kStep needs a matching change here, or writes_per_min stops being per minute.
constexpr int kMinuteFrames = 3600;

// A fresh engine, a temporary data folder and a signed-in player whose base is open.
class MiningLayout {
  public:
    // Each early return leaves ok_ false, so a caller must ask ok() before it runs any frames.
    // Build comes last because it reads the tables.
    MiningLayout() {
        engine::Debug::SetEcho(false);
        engine::Engine::Reset();
        engine::Frame::UseFixedStep(kStep);
        engine::DeviceClock::SetFake(engine::DateTime::Local(2026, 12, 26, 10, 0, 0, 0));
        engine::Random::Gameplay().Seed(1);
        engine::Random::Cosmetic().Seed(2);
        GameStarter::IsTutorialSkip = true;
        // mkdtemp writes the unique suffix into the string itself, hence the mutable copy. On
        // failure dataDir_ stays empty, which both the next check and the destructor test.
        std::string pattern = (std::filesystem::temp_directory_path() / "bench_mining-XXXXXX").string();
        if (mkdtemp(pattern.data())) dataDir_ = pattern;
        if (dataDir_.empty() || !TableManager::Instance()) return;
        engine::DataDir::Set(dataDir_);
        engine::Prefs::Open(dataDir_);
        GameManager& gm = *GameManager::Instance();
        gm.player->token = "bench";
        gm.enterLobby = std::make_shared<EnterLobbyData>();
        gm.enterLobby->clearChapterList = {1, 12};
        gm.enterLobby->buildInfo->Init();
        Build();
        ok_ = true;
    }
    // The folder goes last, after the preference store opened on it is closed. The error_code
    // overload reports a failed removal instead of throwing, since an exception leaving a
    // destructor would end the process.
    ~MiningLayout() {
        engine::Engine::Reset();
        engine::Prefs::Close();
        GameStarter::IsTutorialSkip = false;
        // This is static, so without the reset it would carry over into the next layout built in
        // the same process.
        SCVAction::dolorVlaues.reset();
        std::error_code ec;
        if (!dataDir_.empty()) std::filesystem::remove_all(dataDir_, ec);
    }
    bool ok() const { return ok_; }

    // Only the robots are switched. The home and the nodes stay active in both kinds of frame, so
    // the difference between the two is what the robots add.
    void SetRobotsActive(bool on) {
        for (auto& r : robots_)
            if (r) r->gameObject()->SetActive(on);
    }
    std::string Stored() const { return GameManager::Instance()->LoadString("enterLobby", "", true); }

  private:
    // The parent is set before the local position, so x and y count in the layer's space. Choose
    // relies on this: it compares the local positions of points and robots directly, which works
    // because both hang on layer_.
    engine::Transform* Point(float x, float y) {
        engine::Transform* t = engine::GameObject::Create("point")->transform();
        t->SetParent(layer_);
        t->SetLocalPosition(engine::Vector3(x, y, 0.0f));
        return t;
    }

    // Lays a two-point path out from the layer's origin, with the resource a tenth beyond its end.
    // A node at (160, -180) gets path points (80, -90) and (160, -180), and its resource at (176,
    // -198).
    void Node(eItemType ore, float x, float y) {
        auto* node = engine::GameObject::Create("node")->AddComponent<SpaceResourcesBase>();
        node->transform()->SetParent(layer_);
        node->resourceType = ore;
        node->Init();
        node->collectPosList = {Point(x * 0.5f, y * 0.5f), Point(x, y)};
        node->collectEndPos = node->collectPosList.back();
        node->resourcesPos = Point(x * 1.1f, y * 1.1f);
        nodes_.emplace_back(node);
    }

    // The order matters: everything is parented to the layer, and the robots come after the home
    // and the nodes because their callbacks search both.
    void Build() {
        layer_ = engine::GameObject::Create("robotLayer")->transform();
        home_ = engine::GameObject::Create("commandCenter")->AddComponent<BuildingBase>();
        home_->transform()->SetParent(layer_);
        for (int i = 0; i < 4; ++i)
            home_->posList.emplace_back(Point(-30.0f + 20.0f * static_cast<float>(i), -20.0f));
        // The tin nodes lie on an arc of radius 390, from 0.5 to 2.25 radians in steps of 0.35.
        for (int i = 0; i < 6; ++i) {
            const float a = 0.5f + 0.35f * static_cast<float>(i);
            Node(eItemType::IT_Tin, 390.0f * std::cos(a), 390.0f * std::sin(a));
        }
        Node(eItemType::IT_Tungsten, -290.0f, -60.0f);
        Node(eItemType::IT_Tungsten, 290.0f, -60.0f);
        Node(eItemType::IT_Helium3, -160.0f, -180.0f);
        Node(eItemType::IT_Helium3, 160.0f, -180.0f);

        const auto& rows = TableManager::Instance()->Robot_DataTable.Robot_Attribute;
        for (int i = 0; i < kRobots; ++i) {
            const cRobot_Attribute& attr = rows[static_cast<size_t>(i) % rows.size()];
            // Robots 0 to 23 get tin, 24 to 26 tungsten and 27 to 29 helium-3. That is four robots
            // to a tin node and three to each pair of the others, so robots have to share nodes.
            const CollectType ore =
                i < 24 ? CollectType::Tin : (i < 27 ? CollectType::Tungsten : CollectType::Helium_3);
            auto* scv =
                engine::GameObject::Create(engine::EnumName(attr.ItemType))->AddComponent<SCVAction>();
            scv->transform()->SetParent(layer_);
            scv->transform()->SetLocalPosition(
                home_->posList[static_cast<size_t>(i) % home_->posList.size()]->localPosition());
            RobotInfo info;
            info.slotIdx = i;
            info.robotType = attr.ItemType;
            info.resourceType = ore;
            scv->InitRobot(info, attr);
            scv->targetType = ore;
            scv->SetHome(home_);
            scv->mainTrans = engine::Ref<engine::Transform>(layer_);
            // Both callbacks capture this layout's address, so it must neither move nor die while
            // robots run. They are set before StartMove, so the robot has them from its first
            // move.
            scv->SetCB([this](CollectType t, SCVAction* robot) { return Choose(t, robot); },
                       [this](engine::Vector3 world) { return Unloading(world); });
            scv->StartMove(true, true);
            robots_.emplace_back(scv);
        }
    }

    // The node choice of the base screen: fewer waiting first, then nearer; the robot's own and full
    // nodes give way when another remains.
    SpaceResourcesBase* Choose(CollectType t, SCVAction* robot) {
        std::vector<SpaceResourcesBase*> list;
        for (auto& n : nodes_)
            if (n && GameManager::GetItemTypeToCollectType(n->resourceType) == t) list.push_back(n.Get());
        if (list.empty()) return nullptr;
        const engine::Vector3 at = robot->transform()->localPosition();
        auto dist = [&](SpaceResourcesBase* n) {
            const engine::Vector3 p = n->collectEndPos->localPosition();
            return std::hypot(p.x - at.x, p.y - at.y);
        };
        // Distance counts only between equal queues: waits of 1, 0, 0 at distances 50, 200, 120
        // put the third node first, then the second, then the first. A full tie keeps the order of
        // creation, because the sort is stable.
        std::stable_sort(list.begin(), list.end(), [&](SpaceResourcesBase* a, SpaceResourcesBase* b) {
            if (a->GetWaitCount() != b->GetWaitCount()) return a->GetWaitCount() < b->GetWaitCount();
            return dist(a) < dist(b);
        });
        // The fallback when every node is either the robot's current target or being mined: the
        // best by queue and distance, even if it is one of those.
        SpaceResourcesBase* first = list.front();
        for (SpaceResourcesBase* n : list)
            if (n != robot->target.Get() && !n->IsMining()) return n;
        return first;
    }

    // Works on world positions, as the argument is one, and ignores z. The first point is taken
    // whatever its distance; after that only a strictly nearer one replaces it, so a tie keeps the
    // earlier point.
    engine::Transform* Unloading(engine::Vector3 world) {
        engine::Transform* best = nullptr;
        float bestD = 0.0f;
        for (auto& p : home_->posList) {
            const engine::Vector3 q = p->position();
            const float d = std::hypot(q.x - world.x, q.y - world.y);
            if (!best || d < bestD) {
                best = p.Get();
                bestD = d;
            }
        }
        return best;
    }

    std::string dataDir_;
    bool ok_ = false;
    engine::Transform* layer_ = nullptr;
    BuildingBase* home_ = nullptr;
    std::vector<engine::Ref<SpaceResourcesBase>> nodes_;
    std::vector<engine::Ref<SCVAction>> robots_;
};

// Converting to a floating-point duration keeps the fraction: 1,500,000 ns gives 0.0015, where
// whole seconds would give 0.
double Seconds(std::chrono::nanoseconds d) {
    return std::chrono::duration<double>(d).count();
}

// Each iteration times four frames of one kind and then flips the switch, so the benchmark's own
// time mixes both kinds; the counters hold the separate figures. The switching itself falls
// outside the CpuClock spans.
void BM_BaseFrameWithAndWithoutRobots(benchmark::State& state) {
    auto layout = std::make_unique<MiningLayout>();
    if (!layout->ok()) {
        state.SkipWithError("no layout");
        return;
    }
    // Let the robots spread out over their nodes first.
    engine::Frame::RunFrames(600);
    std::chrono::nanoseconds withRobots{0}, withoutRobots{0};
    int64_t with = 0, without = 0;
    bool robotsOn = true;
    for (auto _ : state) {
        layout->SetRobotsActive(robotsOn);
        for (int i = 0; i < kFramesEachWay; ++i) {
            const auto start = CpuClock::now();
            engine::Frame::Step();
            const auto spent = CpuClock::now() - start;
            (robotsOn ? withRobots : withoutRobots) += spent;
            ++(robotsOn ? with : without);
        }
        robotsOn = !robotsOn;
    }
    layout->SetRobotsActive(true);
    // A run of a single iteration has only frames with robots, so there is nothing to divide by
    // and no counters are set. With an odd number the counts differ, 8 against 4 after three
    // iterations, which is why the ratio compares means per frame and not totals.
    if (with == 0 || without == 0) return;
    state.counters["robots_us"] = Seconds(withRobots) / static_cast<double>(with) * 1e6;
    state.counters["no_robots_us"] = Seconds(withoutRobots) / static_cast<double>(without) * 1e6;
    state.counters["robot_ratio"] = (Seconds(withRobots) / static_cast<double>(with)) /
                                    std::max(Seconds(withoutRobots) / static_cast<double>(without), 1e-12);
    state.counters["load"] = LoadAverage();
}
BENCHMARK(BM_BaseFrameWithAndWithoutRobots)->Unit(benchmark::kMicrosecond)->MinTime(3.0);

// Writes are found by comparing the stored text after each frame. Several writes within one frame
// count as one, and a write that leaves the text unchanged counts as none.
void BM_DocumentWritesPerMinuteWithThirtyRobots(benchmark::State& state) {
    double writes = 0.0;
    for (auto _ : state) {
        state.PauseTiming();
        // Each iteration builds its own layout, and the previous one is destroyed at the end of
        // its scope. Two must not overlap, because constructor and destructor both reset the one
        // shared engine.
        auto layout = std::make_unique<MiningLayout>();
        if (!layout->ok()) {
            state.SkipWithError("no layout");
            return;
        }
        // A minute of play once the first deliveries have started.
        engine::Frame::RunFrames(1800);
        // The baseline is read after the 1800 warm-up frames (30 game seconds), so what was stored
        // during them is not counted.
        std::string last = layout->Stored();
        int64_t count = 0;
        state.ResumeTiming();
        for (int f = 0; f < kMinuteFrames; ++f) {
            engine::Frame::Step();
            std::string now = layout->Stored();
            if (now != last) {
                ++count;
                last = std::move(now);
            }
        }
        writes += static_cast<double>(count);
    }
    // Each iteration covers exactly one game minute, so the mean over iterations is already a rate
    // per minute: counts of 40 and 42 would give 41.
    state.counters["writes_per_min"] = writes / static_cast<double>(state.iterations());
    state.counters["load"] = LoadAverage();
}
BENCHMARK(BM_DocumentWritesPerMinuteWithThirtyRobots)->Unit(benchmark::kMillisecond)->Iterations(2);

}  // namespace
