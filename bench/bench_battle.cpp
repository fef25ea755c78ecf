// A main-chapter battle frame at 200 enemies inside the tower's range and 200 player bullets against a
// bare struct-of-arrays loop doing the same work (frame_ratio), the same frame with and without the
// battle screen (hud_ratio), and a whole chapter played headless (chapter_speedup, game seconds per
// wall second). Both sides of a ratio are timed alternately in the same run, on the thread's CPU time.
// Build in Release to read the figures.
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
#include <thread>
#include <vector>

#include "CpuClock.h"
#include "battle/IngameData.h"
#include "battle/damage/DamagePack.h"
#include "battle/enemies/EnemyBase.h"
#include "battle/modes/IngameModeBase.h"
#include "battle/spawn/EnemySpawnController.h"
#include "battle_ui/hud/PopupIngame.h"
#include "data/localization/NuvLocalization.h"
#include "data/tables/TableManager.h"
#include "engine/core/Engine.h"
#include "engine/core/Time.h"
#include "engine/physics/Physics.h"
#include "engine/platform/DataDir.h"
#include "engine/platform/Debug.h"
#include "engine/platform/Device.h"
#include "engine/platform/Prefs.h"
#include "engine/values/DateTime.h"
#include "engine/values/DeviceClock.h"
#include "engine/values/Random.h"
#include "forces/bullets/EffectBase.h"
#include "forces/tower/TowerBase.h"
#include "framework/gamemanager/GameManager.h"
#include "framework/pooling/ObjectPoolReturn.h"
#include "framework/script/ChapterRun.h"
#include "framework/startup/ApplicationData.h"
#include "framework/startup/GameStarter.h"
#include "framework/startup/StarholdBoot.h"

namespace {

using Clock = std::chrono::steady_clock;

// The one-minute load average, named beside the figures it may have swayed.
double LoadAverage() {
    double load[1] = {0.0};
    return getloadavg(load, 1) == 1 ? load[0] : -1.0;
}

constexpr int kEnemies = 200;
constexpr int kBullets = 200;
constexpr double kStep = 1.0 / 60.0;
constexpr uint32_t kSeed = 1;
// The gatling's bullet, as the weapon makes it.
constexpr const char* kBulletName = "Normal_Bullet_Short_Red_06";
constexpr float kBulletLife = 3.0f;
// Enemies stand on a ring at this share of the tower's range, outside their melee reach.
constexpr float kRingShare = 0.6f;
constexpr float kImmortalHP = 1.0e9f;
// Frames a headless chapter may take before the run is called stuck (30 game minutes).
constexpr int64_t kChapterFrameCap = 108000;
// Timed frames of each kind in a row between two switches of the battle screen.
constexpr int kFramesEachWay = 4;

// The in-process boot the tests' harness and boot fixture do: every process-wide value reset, fixed
// step, fake device clock, seeded streams, a temporary data folder with the preference store open.
class Boot {
  public:
    Boot() {
        engine::Debug::SetEcho(false);
        engine::Engine::Reset();
        engine::Time::SetTimeScale(1.0f);
        engine::Frame::UseFixedStep(kStep);
        engine::DeviceClock::SetFake(engine::DateTime::Local(2026, 12, 26, 10, 0, 0, 0));
        engine::Random::Gameplay().Seed(kSeed);
        engine::Random::Cosmetic().Seed(kSeed ^ 0x9E3779B9u);
        engine::SeedGuidSource(kSeed);
        engine::Device::Reset();
        engine::Device::SetSystemLanguage(engine::SystemLanguage::English);
        engine::Device::SetInternetReachability(engine::NetworkReachability::ReachableViaLocalAreaNetwork);
        ApplicationData::ResetForTest();
        GameStarter::isNeedCleanCache = false;
        GameStarter::IsTutorialSkip = false;
        StarholdBoot::settings = StarholdBootSettings();
        StarholdBoot::settings.TutorialSkip = true;
        NuvLocalization::ResetState();
        std::string pattern = (std::filesystem::temp_directory_path() / "bench_battle-XXXXXX").string();
        if (mkdtemp(pattern.data())) dataDir_ = pattern;
        if (!dataDir_.empty()) {
            engine::DataDir::Set(dataDir_);
            engine::Prefs::Open(dataDir_);
        }
        ok_ = !dataDir_.empty() && TableManager::Instance() != nullptr;
    }
    ~Boot() {
        engine::Engine::Reset();
        engine::Time::SetTimeScale(1.0f);
        if (engine::Prefs::IsOpen()) engine::Prefs::Close();
        engine::DataDir::Reset();
        engine::Device::Reset();
        engine::DeviceClock::UseSystem();
        GameStarter::IsTutorialSkip = false;
        StarholdBoot::settings = StarholdBootSettings();
        ApplicationData::ResetForTest();
        std::error_code ec;
        if (!dataDir_.empty()) std::filesystem::remove_all(dataDir_, ec);
        engine::Debug::SetEcho(true);
    }
    Boot(const Boot&) = delete;
    Boot& operator=(const Boot&) = delete;
    bool ok() const { return ok_; }

  private:
    std::filesystem::path dataDir_;
    bool ok_ = false;
};

ChapterRun::Plan ChapterPlan() {
    ChapterRun::Plan plan;
    plan.chapter = 1;
    plan.seed = kSeed;
    plan.step = kStep;
    return plan;
}

EnemySpawnController* Spawner() {
    IngameData* data = IngameData::Existing();
    IngameModeBase* mode = data ? data->IngameController.Get() : nullptr;
    return mode ? mode->spawnController.Get() : nullptr;
}

// A chapter-1 battle standing with 200 immortal enemies on a ring inside the tower's range and 200
// bullets, each just short of its enemy so that it hits on the next frame.
class BattleFrame {
  public:
    BattleFrame() : run_(ChapterPlan()) {
        if (!boot_.ok()) {
            Fail("the game did not boot (tables or data folder)");
            return;
        }
        StarholdBoot::Start();
        for (int64_t f = 0; f < kChapterFrameCap; ++f) {
            if (!run_.Advance()) {
                Fail("the chapter run ended before its battle started");
                return;
            }
            engine::Frame::Step();
            IngameData* data = IngameData::Existing();
            if (data && Spawner() && data->ingameState == InGameState::Start && ++settle_ > 120) break;
        }
        spawner_ = Spawner();
        IngameModeBase* mode =
            IngameData::Existing() ? IngameData::Existing()->IngameController.Get() : nullptr;
        tower_ = mode ? mode->tower.Get() : nullptr;
        hud_ = mode ? mode->popupIngame : engine::Ref<PopupIngame>();
        if (!spawner_ || !tower_) {
            Fail("no spawner or tower in the battle scene");
            return;
        }
        // The wave stays open: its own rotations stop, and what the bench adds never dies.
        spawner_->StopAllCoroutines();
        const auto& rows = TableManager::Instance()->Monster_DataTable.Monster;
        if (rows.empty()) {
            Fail("no monster rows");
            return;
        }
        monster_ = rows.front();
        monster_.AT_HP = kImmortalHP;
        EnemySpawnController::cSpawnPatternInfo pattern;
        pattern.spawnIdx = spawner_->dicSpawn.empty() ? 0 : spawner_->dicSpawn.begin()->first;
        pattern.dicMonsters[0] = std::vector<const DLL_Datatables::cMonster*>(kEnemies, &monster_);
        EnemySpawnController::cChapterWave wave;
        wave.ATKRate = wave.HPRate = wave.DEFRate = wave.MoveRate = 1.0f;
        const size_t before = spawner_->enemyList.size();
        spawner_->StartSpawn(0, pattern, wave);
        for (size_t i = before; i < spawner_->enemyList.size(); ++i)
            enemies_.push_back(spawner_->enemyList[i]);
        if (enemies_.size() != static_cast<size_t>(kEnemies)) {
            Fail("the spawner made too few enemies");
            return;
        }
        const engine::Vector3 c = tower_->transform()->position();
        const float r = tower_->range * kRingShare;
        for (int i = 0; i < kEnemies; ++i) {
            const float a = 6.2831853f * static_cast<float>(i) / static_cast<float>(kEnemies);
            ring_.emplace_back(c.x + r * std::cos(a), c.y, c.z + r * std::sin(a));
        }
        bullets_.resize(kBullets);
        Prepare();
        engine::Frame::Step();
        ok_ = true;
    }

    bool ok() const { return ok_; }
    const std::string& error() const { return error_; }

    // Untimed: enemies back on the ring, spent bullets replaced, an offer answered as the headless run
    // does. Returns the bullets that were spent (hit or timed out) since the last call.
    int Prepare() {
        run_.Advance();
        for (size_t i = 0; i < enemies_.size(); ++i)
            if (EnemyBase* e = enemies_[i].Get()) e->transform()->SetPosition(ring_[i]);
        int spent = 0;
        const engine::Vector3 c = tower_->transform()->position();
        for (int i = 0; i < kBullets; ++i) {
            EffectBase* b = bullets_[static_cast<size_t>(i)].Get();
            if (b && b->gameObject()->activeSelf()) continue;
            if (b) ++spent;
            const engine::Vector3 target = ring_[static_cast<size_t>(i % kEnemies)];
            engine::Vector3 from = target - (target - c).normalized() * 0.15f;
            EnemyBase* e = enemies_[static_cast<size_t>(i % kEnemies)].Get();
            if (e && e->hitTrans) from.y = e->hitTrans->position().y;
            ObjectPoolReturn* opr = GameManager::Instance()->MakeObject(kBulletName, from, kBulletLife);
            b = opr ? opr->GetComponent<EffectBase>() : nullptr;
            bullets_[static_cast<size_t>(i)] = b;
            if (!b) continue;
            DamagePack dmg;
            dmg.SetDmg(1);
            dmg.ownerPos = c;
            b->InitBullet(dmg, target, {});
        }
        return spent;
    }

    // Without the battle screen the battle has none: the mode holds no handle to it, so nothing calls
    // into it (gauges, numbers, talk), and its object is inactive, so neither its own updates nor the
    // routines of what it shows run. Each switch is followed by one untimed frame, which takes the
    // screen's waking or sleeping out of the frames that are timed.
    void SetHud(bool on) {
        PopupIngame* h = hud_.Get();
        IngameData* data = IngameData::Existing();
        IngameModeBase* mode = data ? data->IngameController.Get() : nullptr;
        if (!h || !mode) return;
        mode->popupIngame = on ? hud_ : engine::Ref<PopupIngame>();
        if (h->gameObject()->activeSelf() == on) return;
        h->gameObject()->SetActive(on);
        Prepare();
        engine::Frame::Step();
    }
    bool hasHud() const { return hud_.Get() != nullptr; }
    // Whether the battle mode reaches a battle screen, as every call from the battle into it asks.
    bool hudReached() const {
        IngameData* data = IngameData::Existing();
        IngameModeBase* mode = data ? data->IngameController.Get() : nullptr;
        return mode && mode->popupIngame.Get() != nullptr;
    }
    size_t inRange() const { return spawner_ ? spawner_->rangeInEnemy.size() : 0; }
    size_t enemies() const { return spawner_ ? spawner_->enemyList.size() : 0; }

  private:
    void Fail(const char* why) { error_ = why; }

    Boot boot_;
    ChapterRun run_;
    int settle_ = 0;
    bool ok_ = false;
    std::string error_;
    EnemySpawnController* spawner_ = nullptr;
    TowerBase* tower_ = nullptr;
    engine::Ref<PopupIngame> hud_;
    DLL_Datatables::cMonster monster_;
    std::vector<engine::Ref<EnemyBase>> enemies_;
    std::vector<engine::Vector3> ring_;
    std::vector<engine::Ref<EffectBase>> bullets_;
};

// The same work as plain arrays: enemies walk to the centre, bullets fly, every bullet's swept segment
// is tested against every enemy's sphere, a hit writes one damage record, and every entity's timers run.
class BareBattle {
  public:
    struct Damage {
        int32_t enemy;
        int32_t bullet;
        int64_t amount;
    };

    BareBattle() {
        for (int i = 0; i < kEnemies; ++i) {
            const float a = 6.2831853f * static_cast<float>(i) / static_cast<float>(kEnemies);
            ex.push_back(kRing * std::cos(a));
            ez.push_back(kRing * std::sin(a));
            hp.push_back(static_cast<int64_t>(kImmortalHP));
            attackTimer.push_back(0.0f);
            hitTimer.push_back(0.0f);
        }
        bx.resize(kBullets);
        bz.resize(kBullets);
        vx.resize(kBullets);
        vz.resize(kBullets);
        life.resize(kBullets);
        for (int i = 0; i < kBullets; ++i) Fire(i);
        records.reserve(kBullets);
    }

    // Like the battle side, untimed: enemies back on the ring, spent bullets fired again.
    void Prepare() {
        for (int i = 0; i < kEnemies; ++i) {
            const float a = 6.2831853f * static_cast<float>(i) / static_cast<float>(kEnemies);
            ex[i] = kRing * std::cos(a);
            ez[i] = kRing * std::sin(a);
        }
        for (int i = 0; i < kBullets; ++i)
            if (life[i] <= 0.0f) Fire(i);
    }

    void Frame(float dt) {
        records.clear();
        for (size_t i = 0; i < ex.size(); ++i) {
            const float d = std::sqrt(ex[i] * ex[i] + ez[i] * ez[i]);
            if (d > kStop) {
                ex[i] -= ex[i] / d * kEnemySpeed * dt;
                ez[i] -= ez[i] / d * kEnemySpeed * dt;
            }
            attackTimer[i] += dt;
            hitTimer[i] = std::max(0.0f, hitTimer[i] - dt);
        }
        for (size_t b = 0; b < bx.size(); ++b) {
            if (life[b] <= 0.0f) continue;
            life[b] -= dt;
            const float sx = vx[b] * dt, sz = vz[b] * dt;
            const float len2 = sx * sx + sz * sz;
            int32_t hit = -1;
            float best = 2.0f;
            for (size_t e = 0; e < ex.size(); ++e) {
                // Closest approach of the segment to the sphere's centre.
                const float px = ex[e] - bx[b], pz = ez[e] - bz[b];
                float t = len2 > 0.0f ? (px * sx + pz * sz) / len2 : 0.0f;
                t = std::clamp(t, 0.0f, 1.0f);
                const float qx = px - sx * t, qz = pz - sz * t;
                if (qx * qx + qz * qz <= kHitRadius * kHitRadius && t < best) {
                    best = t;
                    hit = static_cast<int32_t>(e);
                }
            }
            bx[b] += sx;
            bz[b] += sz;
            if (hit >= 0) {
                records.push_back({hit, static_cast<int32_t>(b), 1});
                hp[static_cast<size_t>(hit)] -= 1;
                hitTimer[static_cast<size_t>(hit)] = 0.1f;
                life[b] = 0.0f;
            }
        }
    }

    std::vector<float> ex, ez, attackTimer, hitTimer;
    std::vector<int64_t> hp;
    std::vector<float> bx, bz, vx, vz, life;
    std::vector<Damage> records;

  private:
    static constexpr float kRing = 6.0f;
    static constexpr float kStop = 1.0f;
    static constexpr float kEnemySpeed = 1.5f;
    static constexpr float kBulletSpeed = 10.0f;
    static constexpr float kHitRadius = 0.5f;

    void Fire(int i) {
        const int e = i % kEnemies;
        const float d = std::sqrt(ex[e] * ex[e] + ez[e] * ez[e]);
        const float ux = ex[e] / d, uz = ez[e] / d;
        bx[i] = ex[e] - ux * 0.15f;
        bz[i] = ez[e] - uz * 0.15f;
        vx[i] = ux * kBulletSpeed;
        vz[i] = uz * kBulletSpeed;
        life[i] = kBulletLife;
    }
};

double Seconds(std::chrono::nanoseconds d) {
    return std::chrono::duration<double>(d).count();
}

void BM_BattleFrameAgainstBareLoop(benchmark::State& state) {
    std::unique_ptr<BattleFrame> battle = std::make_unique<BattleFrame>();
    if (!battle->ok()) {
        state.SkipWithError(battle->error().c_str());
        return;
    }
    BareBattle bare;
    CpuClock::duration frameTime{}, bareTime{};
    int64_t hits = 0;
    for (auto _ : state) {
        state.PauseTiming();
        hits += battle->Prepare();
        bare.Prepare();
        state.ResumeTiming();
        auto t0 = CpuClock::now();
        engine::Frame::Step();
        auto t1 = CpuClock::now();
        bare.Frame(static_cast<float>(kStep));
        benchmark::DoNotOptimize(bare.records.data());
        benchmark::ClobberMemory();
        auto t2 = CpuClock::now();
        frameTime += t1 - t0;
        bareTime += t2 - t1;
    }
    const double n = static_cast<double>(state.iterations());
    state.counters["frame_us"] = Seconds(frameTime) / n * 1e6;
    state.counters["bare_us"] = Seconds(bareTime) / n * 1e6;
    state.counters["frame_ratio"] = Seconds(frameTime) / std::max(Seconds(bareTime), 1e-12);
    state.counters["hits_per_frame"] = static_cast<double>(hits) / n;
    state.counters["in_range"] = static_cast<double>(battle->inRange());
    state.counters["enemies"] = static_cast<double>(battle->enemies());
    state.counters["load"] = LoadAverage();
    state.counters["touching_pairs"] = static_cast<double>(engine::Physics::TouchingPairCount());
    battle.reset();
}
BENCHMARK(BM_BattleFrameAgainstBareLoop)->Unit(benchmark::kMicrosecond)->MinTime(3.0);

void BM_BattleFrameWithAndWithoutHud(benchmark::State& state) {
    std::unique_ptr<BattleFrame> battle = std::make_unique<BattleFrame>();
    if (!battle->ok() || !battle->hasHud()) {
        state.SkipWithError(battle->ok() ? "the battle has no battle screen" : battle->error().c_str());
        return;
    }
    CpuClock::duration withHud{}, withoutHud{};
    // Hits are counted at the Prepare after each timed frame, so each side's count is its own work.
    int64_t hits[2] = {0, 0}, frames[2] = {0, 0};
    bool removed = true;
    for (auto _ : state) {
        // A few frames each way an iteration, so both see the same battle as it goes on.
        for (bool hud : {true, false}) {
            state.PauseTiming();
            battle->SetHud(hud);
            if (battle->hudReached() != hud) removed = false;
            battle->Prepare();
            state.ResumeTiming();
            for (int k = 0; k < kFramesEachWay; ++k) {
                auto t0 = CpuClock::now();
                engine::Frame::Step();
                (hud ? withHud : withoutHud) += CpuClock::now() - t0;
                state.PauseTiming();
                hits[hud ? 1 : 0] += battle->Prepare();
                ++frames[hud ? 1 : 0];
                state.ResumeTiming();
            }
        }
    }
    battle->SetHud(true);
    if (!removed) state.SkipWithError("the battle screen was not removed for the frames without it");
    const double with = static_cast<double>(std::max<int64_t>(frames[1], 1));
    const double without = static_cast<double>(std::max<int64_t>(frames[0], 1));
    state.counters["hud_us"] = Seconds(withHud) / with * 1e6;
    state.counters["no_hud_us"] = Seconds(withoutHud) / without * 1e6;
    state.counters["hud_ratio"] = (Seconds(withHud) / with) / std::max(Seconds(withoutHud) / without, 1e-12);
    state.counters["hits_per_frame_hud"] = static_cast<double>(hits[1]) / with;
    state.counters["hits_per_frame_no_hud"] = static_cast<double>(hits[0]) / without;
    state.counters["in_range"] = static_cast<double>(battle->inRange());
    state.counters["load"] = LoadAverage();
    battle.reset();
}
BENCHMARK(BM_BattleFrameWithAndWithoutHud)->Unit(benchmark::kMicrosecond)->MinTime(3.0);

// One iteration is one whole chapter 1 from boot to its result, as `--headless --chapter 1` plays it.
void BM_WholeChapterHeadless(benchmark::State& state) {
    double game = 0.0, wall = 0.0, cpu = 0.0;
    int64_t frames = 0;
    bool finished = true, started = true;
    for (auto _ : state) {
        Boot boot;
        if (!boot.ok()) {
            state.SkipWithError("the game did not boot (tables or data folder)");
            return;
        }
        ChapterRun run(ChapterPlan());
        StarholdBoot::Start();
        const double g0 = engine::Time::unscaledTimeAsDouble();
        const auto w0 = Clock::now();
        const auto c0 = CpuClock::now();
        int64_t f = 0;
        while (run.Advance() && f < kChapterFrameCap) {
            engine::Frame::Step();
            ++f;
        }
        wall += Seconds(Clock::now() - w0);
        cpu += Seconds(CpuClock::now() - c0);
        game += engine::Time::unscaledTimeAsDouble() - g0;
        frames += f;
        started = started && run.started();
        finished = finished && f < kChapterFrameCap && run.exitCode() == 0;
        engine::AppEvents::SendQuit();
        engine::Prefs::Save();
        run.Finish();
    }
    if (!finished) state.SkipWithError("the chapter did not reach its result within the frame cap");
    state.counters["game_s"] = game / static_cast<double>(state.iterations());
    state.counters["wall_s"] = wall / static_cast<double>(state.iterations());
    state.counters["frames"] = static_cast<double>(frames) / static_cast<double>(state.iterations());
    state.counters["chapter_speedup"] = game / std::max(wall, 1e-12);
    // The same on this thread's CPU time: what the chapter costs, whatever else the machine runs (the
    // wall also holds the waits of the save document's commits).
    state.counters["cpu_s"] = cpu / static_cast<double>(state.iterations());
    state.counters["chapter_speedup_cpu"] = game / std::max(cpu, 1e-12);
    state.counters["load"] = LoadAverage();
    state.counters["battle_started"] = started ? 1.0 : 0.0;
    state.counters["cores"] = static_cast<double>(std::thread::hardware_concurrency());
}
BENCHMARK(BM_WholeChapterHeadless)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace
