/*
 * Plays seeded random sequences of game actions in this process and checks the game's balances,
 * purchases and stored document after each one. RunSeeds gathers the actions into a registry,
 * makes a temporary folder and runs one SeedRun per seed in a subfolder of it. A SeedRun boots the
 * game, sets a starting progress, then loops: snapshot, action, back to the lobby, ledger brought
 * up to date, invariants checked. The actions reach it through the Host interface, which also lets
 * them relaunch the game, shift the clock or arm a crash. Ledger and baseline live across
 * launches; the harness and the game do not.
 */
#include "Harness.h"

#include <stdlib.h>

#include <algorithm>
#include <exception>
#include <fstream>
#include <iostream>
#include <iterator>
#include <system_error>
#include <utility>

#include <nlohmann/json.hpp>

#include "Clock.h"
#include "LobbySteps.h"
#include "Reload.h"
#include "Switches.h"
#include "battle_ui/StoryBoard.h"
#include "data/save/EnterLobbyData.h"
#include "data/save/SaveJson.h"
#include "data/tables/TableManager.h"
#include "engine/core/Engine.h"
#include "engine/core/Scene.h"
#include "engine/platform/Device.h"
#include "engine/platform/Prefs.h"
#include "engine/values/DeviceClock.h"
#include "framework/gamemanager/GameManager.h"
#include "framework/gamemanager/GameNotification.h"
#include "framework/popups/PopupAlarm.h"
#include "framework/popups/PopupBase.h"
#include "framework/popups/PopupManager.h"
#include "framework/startup/StarholdBoot.h"
#include "lobby/LobbyScrollObject.h"
#include "sdk/Ads.h"
#include "sdk/Store.h"
#include "services/NuvIAP.h"
#include "testkit/core/GameBoot.h"
#include "testkit/core/Harness.h"
#include "testkit/core/Process.h"

namespace econ {

namespace {

namespace fs = std::filesystem;
using DLL_Datatables::eFinanceType;

// The device clock every seed starts from: 2026-12-18 12:00 at UTC+09:00.
engine::DateTime StartClock() {
    // The last argument is the zone offset in minutes: 9 * 60 = 540.
    return engine::DateTime::Local(2026, 12, 18, 12, 0, 0, 540);
}

// Frames a boot may take to reach the lobby (the title, the loading gauge, the lobby's moves).
constexpr int kBootFrames = 1800;
// Frames BackToLobby may spend closing what stands above the lobby.
constexpr int kBackFrames = 600;

// Purchases granted, as the game announces them (only a granted purchase broadcasts OnSyncShop).
int64_t g_grantBroadcasts = 0;

// Boot adds a new recorder in each launch that reaches the lobby, while the counter is global and
// keeps running. Grants broadcast while a launch is still loading come before the recorder exists
// and are not counted.
class GrantRecorder : public GameNotification {
  public:
    void OnSyncShop(int32_t) override { ++g_grantBroadcasts; }
};

// Tells a missing file from an empty one through exists, since both give an empty text. The
// error_code overload keeps a failing lookup from throwing.
std::string ReadFileText(const fs::path& file, bool* exists) {
    std::error_code ec;
    *exists = fs::exists(file, ec);
    return *exists ? testkit::ReadBytes(file) : std::string();
}

// The first top-level member where two document texts differ, for the violation line.
std::string FirstDifference(const std::string& a, const std::string& b) {
    // With exceptions switched off, a broken text yields a discarded value that the check below
    // catches. The ordered type keeps the members in the order of the text, so the name returned
    // is the first one in document order.
    const auto ja = nlohmann::ordered_json::parse(a, nullptr, false);
    const auto jb = nlohmann::ordered_json::parse(b, nullptr, false);
    if (ja.is_discarded() || jb.is_discarded() || !ja.is_object() || !jb.is_object()) return "the text";
    // Finds members of a that are changed or missing in b; contains comes first because reading a
    // missing key of a const object is not allowed. For {"x":1,"y":2} against {"x":1,"z":3} the
    // answer is "y".
    for (auto it = ja.begin(); it != ja.end(); ++it)
        if (!jb.contains(it.key()) || jb[it.key()] != it.value()) return it.key();
    // What is left to find are members that b has and a lacks.
    for (auto it = jb.begin(); it != jb.end(); ++it)
        if (!ja.contains(it.key())) return it.key();
    // Every top-level member matches, so the difference lies in the form, such as spacing or the
    // order of those members.
    return "the text";
}

// The weights add up to 14, so a purchase goes through in about 6 of 14 draws and each other
// answer comes in 2 of 14.
const std::vector<std::pair<std::string, int>>& StoreWeights() {
    static const std::vector<std::pair<std::string, int>> w = {
        {"purchased", 6}, {"cancelled", 2}, {"failed", 2}, {"duplicate", 2}, {"deferred", 2}};
    return w;
}
const std::vector<std::pair<sdk::AdAnswer, int>>& AdWeights() {
    static const std::vector<std::pair<sdk::AdAnswer, int>> w = {{sdk::AdAnswer::Complete, 6},
                                                                 {sdk::AdAnswer::Skip, 2},
                                                                 {sdk::AdAnswer::Fail, 2},
                                                                 {sdk::AdAnswer::DoubleReward, 2},
                                                                 {sdk::AdAnswer::RewardAfterHidden, 2}};
    return w;
}
std::string AdWord(sdk::AdAnswer a) {
    switch (a) {
        case sdk::AdAnswer::Complete:
            return "complete";
        case sdk::AdAnswer::Skip:
            return "skip";
        case sdk::AdAnswer::Fail:
            return "display-fail";
        case sdk::AdAnswer::DoubleReward:
            return "double-reward";
        case sdk::AdAnswer::RewardAfterHidden:
            return "reward-after-hidden";
    }
    // Reached only by a value outside the enumerators listed above.
    return "complete";
}
// Whether a show with this answer owes a reward. DoubleReward counts like Complete: FlushAdShows
// adds one expected reward per show, so a second payout stands out against the ledger.
bool Rewards(sdk::AdAnswer a) {
    return a != sdk::AdAnswer::Skip && a != sdk::AdAnswer::Fail;
}

// One seed's whole play. It owns the running launch and the records that outlive it, and is itself
// the context handed to each action. Members such as the ledger, the clock skew and the
// transaction launches must carry over a relaunch, so they are kept here and not in anything
// Teardown resets.
class SeedRun final : public Host {
  public:
    // Options, report and registry are held by reference and must outlive this object. No launch
    // starts here; that is left to Run, which catches start-up errors.
    SeedRun(const RunOptions& options, Report& report, const Registry& registry, uint32_t seed,
            fs::path dataDir)
        : options_(options),
          report_(report),
          registry_(registry),
          seed_(seed),
          rng_(seed),
          dataDir_(std::move(dataDir)) {
        settings_.playBattles = options.playBattles;
        settings_.battleStep = options.battleStep;
        settings_.trace = options.trace;
    }
    ~SeedRun() override { Teardown(); }

    void Run() {
        report_.Seed();
        try {
            // An exception leaves the action loop at once, so the remaining actions of this seed
            // do not run. The destructor still tears the launch down.
            RunActions();
        } catch (const std::exception& e) {
            // A start-up error of the game (an unreadable store) ends this seed, not the run.
            Violation("lobby-reachable", "a boot without start-up errors", e.what());
        }
    }

    void RunActions() {
        if (!Boot(StartClock())) {
            Violation("lobby-reachable", "the first boot reaches the lobby",
                      engine::SceneManager::ActiveSceneName());
            return;
        }
        Prepare();
        // A new lobby shows what the starting progress opened (screens built locked stay so until then).
        if (!Relaunch(engine::DeviceClock::Now())) return;
        // The baseline is taken after the relaunch, so starting progress and whatever the load
        // itself changed count as given and are not charged to the first action.
        base_ = MakeBaseline(TakeSnapshotNow(), ledger_);
        lastConnectSeen_ = Doc().lastConnectDay;
        int total = 0;
        for (const Action& a : registry_.actions) total += std::max(0, a.weight);
        // Also covers an empty registry, for which the fallback to the last action below would
        // have nothing to return.
        if (total <= 0) return;
        for (actionNo_ = 1; actionNo_ <= options_.actions; ++actionNo_) {
            // Weighted draw: the pick walks down the list, losing each weight it passes. With
            // weights 2, 1, 1 a pick of 2 is not below 2, becomes 0, and then takes the second
            // action.
            int pick = Rng().Range(0, total);
            const Action* chosen = nullptr;
            for (const Action& a : registry_.actions) {
                if (a.weight <= 0) continue;
                if (pick < a.weight) {
                    chosen = &a;
                    break;
                }
                pick -= a.weight;
            }
            // Keeps chosen from being null should the pick run past the summed weights.
            if (!chosen) chosen = &registry_.actions.back();
            RunAction(*chosen);
            // Without a game manager and its document the next action would dereference null in
            // Doc.
            if (!alive_) break;
        }
    }

    // ---- Context ------------------------------------------------------------------------------------

    engine::Random& Rng() override { return rng_; }
    Ledger& TheLedger() override { return ledger_; }
    const RunSettings& Settings() const override { return settings_; }
    uint32_t Seed() const override { return seed_; }
    int ActionNumber() const override { return actionNo_; }
    // Needs a loaded game. The reference belongs to the current launch, so it has to be fetched
    // again after a relaunch.
    EnterLobbyData& Doc() override { return *GameManager::Instance()->enterLobby; }

    // The result is that of the tap itself, taken before the game settles. A tap that was not
    // delivered is noted and settled as well, so the caller decides whether that matters.
    engine::ui::TapResult Tap(const std::string& path, double settleSeconds) override {
        engine::ui::TapResult r = engine::ui::Driver::Tap(path);
        Note("tap " + path + ": " + (r ? std::string("delivered") : r.message));
        Settle(settleSeconds);
        return r;
    }
    void Seconds(double seconds) override { harness_->Seconds(seconds); }
    bool RunUntil(const std::function<bool()>& condition, int maxFrames) override {
        return harness_->RunUntil(condition, maxFrames);
    }
    bool InLobby() override {
        GameManager* gm = GameManager::Instance();
        return testkit::InLobby() && gm && !gm->IsLoading();
    }
    // Steps one frame at a time and closes whatever stands above the lobby. While the game is busy
    // it closes nothing and only lets frames pass, so a store answer or an ad can still reach its
    // popup. The lobby's own popup is left open. When the frames run out, being in the lobby is
    // enough, even if something is still under way.
    bool BackToLobby() override {
        for (int i = 0; i < kBackFrames; ++i) {
            if (InLobby() && !Busy()) return true;
            if (!Busy()) {
                for (PopupAlarm* alarm : engine::FindObjectsByType<PopupAlarm>()) alarm->ClosePopup();
                PopupManager* popups = PopupManager::Existing();
                PopupBase* top = popups ? popups->CurrentPopup() : nullptr;
                if (top && top->PopupType != ePopupType::Lobby) top->ClosePopup();
            }
            harness_->Frame();
        }
        return InLobby();
    }

    void ScriptStore(const std::string& word) override {
        // Transactions get the word in force when they are synced, so those already issued must be
        // recorded before the word changes; otherwise a "purchased" one could be booked as
        // "failed".
        SyncTransactions();
        storeWord_ = word;
        sdk::Store::SetScriptedWord(word);
        report_.Script("store:" + word);
        Note("store script " + word);
    }
    std::string ScriptStoreRandom() override {
        std::string word = WeightedPick(StoreWeights());
        ScriptStore(word);
        return word;
    }
    void ScriptAd(sdk::AdAnswer answer, bool noAdsPass) override {
        // The shows so far are counted under the old answer first, because the answer decides
        // whether they owe a reward.
        FlushAdShows();
        adAnswer_ = answer;
        sdk::Ads::SetAnswer(answer);
        report_.Script("ad:" + AdWord(answer));
        if (noAdsPass) {
            report_.Script("ad:no-ads-pass");
            // FlushAdShows counts shows, so the reward of a pass, which comes without one, is
            // booked here.
            ++ledger_.adRewardsExpected;
        }
        Note("ad script " + AdWord(answer) + (noAdsPass ? " (no-ads pass)" : ""));
    }
    sdk::AdAnswer ScriptAdRandom(bool noAdsPass) override {
        sdk::AdAnswer a = WeightedPick(AdWeights());
        ScriptAd(a, noAdsPass);
        return a;
    }
    // Keeps the first reason given within an action; RunAction clears it before the next one. The
    // expectation is dropped when the action relaunched the game.
    void ExpectUnchanged(const std::string& why) override {
        if (unchangedWhy_.empty()) unchangedWhy_ = why;
        Note("expect unchanged: " + why);
    }
    void Note(const std::string& line) override {
        if (settings_.trace) report_.Line("    " + line);
    }
    void MidBattle() override {
        // Arming works once: the first battle to call this uses it up, and later ones run at their
        // normal time.
        if (!midnightArmed_) return;
        midnightArmed_ = false;
        const engine::DateTime now = engine::DeviceClock::Now();
        // Seconds to the next local midnight. At 23:00:00 this is 3600, so the clock moves on by
        // 3597 and leaves 3 seconds; with 5 seconds or less to go it is not moved at all.
        const double toMidnight = static_cast<double>(now.Date().AddDays(1).Ticks() - now.Ticks()) /
                                  engine::TimeSpan::TicksPerSecond;
        // Just before midnight, so the battle's own frames carry the clock over it.
        if (toMidnight > 5.0) engine::DeviceClock::Advance(toMidnight - 3.0);
        Note("midnight comes inside the battle");
    }
    void Violation(const std::string& invariant, const std::string& expected,
                   const std::string& actual) override {
        // Before the first action (boot, starting progress) the replay still runs one action.
        report_.Violation(seed_, std::max(1, actionNo_), kind_, invariant, expected, actual);
    }
    void CountCheck() override { report_.Check(); }

    // ---- Host ---------------------------------------------------------------------------------------

    engine::DateTime TrueNow() const override {
        const engine::DateTime now = engine::DeviceClock::Now();
        // The skew is device time minus true time. A clock set one hour back has a skew of minus
        // 3600 seconds, and subtracting it gives the hour back.
        return now.AddTicks(-skewTicks_);
    }
    void SetDeviceClock(engine::DateTime localNow) override {
        // Must be read before the clock is set, since TrueNow is worked out from the device clock.
        // The skew is taken between UTC ticks, so a change of zone alone adds nothing to it.
        const engine::DateTime truth = TrueNow();
        engine::DeviceClock::SetFake(localNow);
        skewTicks_ = localNow.UtcTicks() - truth.UtcTicks();
    }
    bool Relaunch(engine::DateTime clock) override { return RelaunchImpl(clock, false); }
    bool RelaunchToClockBox(engine::DateTime clock) override { return RelaunchImpl(clock, true); }
    // At least 1, because 0 in crashAt_ means that no crash is armed.
    void ArmCrash(int commit) override { crashNext_ = std::max(1, commit); }
    Snapshot Balances() override { return TakeSnapshotNow(); }
    // Null until a relaunch has read a stored document. The pointer leads to a member that the
    // next successful relaunch overwrites, so copy what has to last longer.
    const Snapshot* LastStored() const override { return haveLastStored_ ? &lastStoredSnapshot_ : nullptr; }
    void ArmMidnight() override { midnightArmed_ = true; }

  private:
    // Same walk as the choice of an action. With the store weights 6, 2, 2, 2, 2 a pick of 7
    // passes "purchased", is left with 1, and lands on "cancelled".
    template <typename T>
    T WeightedPick(const std::vector<std::pair<T, int>>& table) {
        int total = 0;
        for (const auto& [_, w] : table) total += w;
        int pick = Rng().Range(0, total);
        for (const auto& [v, w] : table) {
            if (pick < w) return v;
            pick -= w;
        }
        return table.back().first;
    }

    // Store answers, ad shows, the purchase lock and scene loads still under way.
    bool Busy() {
        NuvIAP* iap = NuvIAP::Instance();
        GameManager* gm = GameManager::Instance();
        return sdk::Ads::IsShowing() || sdk::Ads::PendingCount() > 0 || (iap && iap->IsPurchasing()) ||
               (gm && gm->IsLoading());
    }
    // Runs for at least a sixtieth of a second, so a settle time of zero still lets the game
    // react. It then waits up to 1200 frames for pending work and goes on even if some remains;
    // BackToLobby waits again after the action.
    void Settle(double seconds) {
        harness_->Seconds(std::max(seconds, 1.0 / 60.0));
        harness_->RunUntil([this] { return !Busy(); }, 1200);
    }

    // Gives an empty snapshot when no document is loaded, so callers can take one even after a
    // failed launch.
    Snapshot TakeSnapshotNow() {
        GameManager* gm = GameManager::Instance();
        if (!gm || !gm->enterLobby) return Snapshot{};
        return TakeSnapshot(*gm->enterLobby);
    }

    // ---- Boot and teardown --------------------------------------------------------------------------

    bool Boot(engine::DateTime clock, bool stopAtClockBox = false) {
        testkit::HarnessOptions ho;
        // Each launch gets its own seed, yet a replay gets the same ones: seed 5 boots with 5
        // first and with 7924 next. The choice of actions comes from rng_, which no launch resets.
        ho.seed = seed_ + static_cast<uint32_t>(launches_) * 7919u;
        ho.clock = clock;
        ho.dataDir = dataDir_;
        ho.quietLog = true;
        harness_.emplace(ho);
        // Set before the game starts, so that commits made during the boot pass through OnCommit
        // too.
        CommitWatch::SetObserver([this] { return OnCommit(); });
        testkit::ResetBootState();
        StarholdBoot::settings.TutorialSkip = true;
        StarholdBoot::Start();
        // Counted once the start is made, so the first launch is number 1 when its transactions
        // are recorded.
        ++launches_;
        // Returns with the box still standing: BackToLobby would close it. No grant recorder is
        // added in this case.
        if (stopAtClockBox) return harness_->RunUntil([] { return ClockBoxUp(); }, kBootFrames);
        // The lobby may come with a popup of its own above it (idle reward, attendance).
        if (!harness_->RunUntil([] { return LobbyStands(); }, kBootFrames)) return false;
        harness_->Seconds(0.5);
        engine::GameObject* go = engine::GameObject::Create("EconGrantRecorder");
        // The recorder has to survive the scene loads that follow, or a battle would end its
        // counting.
        engine::DontDestroyOnLoad(go);
        go->AddComponent<GrantRecorder>();
        return BackToLobby();
    }

    // Ends the launch the way a killed process would. It does nothing without a harness, so the
    // destructor may call it after a relaunch that already tore down. The order matters: block
    // commits, drop the harness, reset the statics, and release the observer last.
    void Teardown() {
        if (!harness_) return;
        // Whatever the quit would commit now is not what a kill leaves: nothing more lands.
        blockCommits_ = true;
        // The observer is still set here, so commits made while the game is being destroyed are
        // refused.
        harness_.reset();
        testkit::EndBootState();
        // These values are static and outlive the harness. Left alone, the next launch or seed in
        // this process would start from where the last one stopped.
        StoryBoard::tutoType = DLL_Datatables::eTutorialType::TT_None;
        LobbyScrollObject::CurUIState = LobbyUIState::Shop;
        TableManager::ResetInstance();
        engine::Device::ClearQuit();
        // The observer captures this object and must not stay behind once it is gone.
        CommitWatch::ClearObserver();
        blockCommits_ = false;
    }

    // Asks less than BackToLobby does: the lobby's popup has to exist, but others may stand above
    // it. Boot closes those afterwards.
    static bool LobbyStands() {
        GameManager* gm = GameManager::Instance();
        PopupManager* popups = PopupManager::Existing();
        return engine::SceneManager::ActiveSceneName() == "Lobby" && gm && !gm->IsLoading() && popups &&
               popups->Get<PopupBase>(ePopupType::Lobby);
    }

    // Goes by the type of the top popup and does not look at its text.
    static bool ClockBoxUp() {
        PopupManager* popups = PopupManager::Existing();
        PopupBase* top = popups ? popups->CurrentPopup() : nullptr;
        return top && top->PopupType == ePopupType::Common;
    }

    // The whole in-process state dropped and booted again on the same data folder.
    bool RelaunchImpl(engine::DateTime clock, bool toClockBox) {
        // Transactions and ad shows are booked while the ending launch can still be asked for
        // them. Its show count then goes into adShowBase_, so the running total does not fall
        // back: 3 shows before and 2 after make 5.
        SyncTransactions();
        FlushAdShows();
        adShowBase_ += sdk::Ads::ShowCount();
        GameManager* gm = GameManager::Instance();
        // The keys come from the game manager, which is gone by the time the stored state is read
        // below.
        const std::string docKey = gm ? gm->ConvertKey(GameManager::EnterLobbyKey) : std::string();
        const std::string idsKey = gm ? gm->ConvertKey(NuvIAP::kTransactionsKey) : std::string();
        // Read before Teardown, since the clock is set anew by the harnesses that follow and the
        // old skew would no longer fit it.
        const int64_t trueUtc = TrueNow().UtcTicks();
        Teardown();
        // OnCommit refuses the commits after the crash point, but the store's own file has to be
        // put back from the copy taken there. If there was no file at that moment, the present one
        // is removed.
        if (crashed_) {
            // The store's file as it stood at the crash.
            const fs::path file = dataDir_ / sdk::Store::kFileName;
            std::error_code ec;
            if (crashStoreExisted_)
                testkit::WriteBytes(file, crashStore_);
            else
                fs::remove(file, ec);
        }
        // Cleared before the boot; otherwise OnCommit would refuse every commit of the new launch.
        crashed_ = false;
        // The stored state, read before the boot touches it: what the load-time steps start from.
        Snapshot stored;
        bool haveStored = false;
        {
            // A second harness opened on the same folder without starting the game. Its scope ends
            // before Boot, so the two never hold the folder together.
            testkit::HarnessOptions peek;
            peek.dataDir = dataDir_;
            peek.clock = clock;
            testkit::Harness h(peek);
            if (!docKey.empty() && engine::Prefs::IsOpen()) {
                EnterLobbyData doc;
                std::string error;
                const std::string text = engine::Prefs::GetString(docKey);
                // A document that is empty or cannot be read leaves haveStored false. The check of
                // the load steps is then skipped, as there is nothing to compare with.
                if (!text.empty() && SaveJson::Read(text, doc, error)) {
                    stored = TakeSnapshot(doc, engine::Prefs::GetString(idsKey));
                    haveStored = true;
                }
            }
        }
        // The clock the launch starts from: the true time unless the caller set it off on purpose.
        skewTicks_ = clock.UtcTicks() - trueUtc;
        if (!Boot(clock, toClockBox)) {
            // A missing clock box is left to the caller to report, since only the caller knows
            // what it expected of that clock.
            if (!toClockBox)
                Violation("lobby-reachable", "the relaunch reaches the lobby",
                          engine::SceneManager::ActiveSceneName());
            return false;
        }
        relaunchedInAction_ = true;
        NoteDayCheck();
        // Compares the stored state with the one in memory after the load. At the clock box the
        // load has been held up, so there is no finished result to compare.
        if (!toClockBox && haveStored) {
            report_.Check(CheckLoadSteps(stored, TakeSnapshotNow(), Sink()));
        }
        lastStoredSnapshot_ = stored;
        haveLastStored_ = haveStored;
        return true;
    }

    // The sink captures this object, so it serves for a check made on the spot and must not be
    // stored beyond it.
    ViolationSink Sink() {
        return [this](const std::string& inv, const std::string& e, const std::string& a) {
            Violation(inv, e, a);
        };
    }

    // ---- Commits: the stored document read back at each write, the crash point -------------------

    bool OnCommit() {
        // Returning true refuses the commit, returning false lets it land. With a crash armed at
        // 2, commits 1 and 2 land, and from the third on they are refused until the relaunch.
        if (blockCommits_) return true;
        CheckStoredDocument();
        if (crashed_) return true;
        // Commits are counted only while a crash is armed. The one that reaches the number still
        // lands, as the crash comes after it.
        if (crashAt_ > 0 && ++commitsInAction_ == crashAt_) {
            const fs::path file = dataDir_ / sdk::Store::kFileName;
            crashStore_ = ReadFileText(file, &crashStoreExisted_);
            crashed_ = true;
            Note("crash after commit " + std::to_string(crashAt_));
        }
        return false;
    }

    void CheckStoredDocument() {
        GameManager* gm = GameManager::Instance();
        if (!gm || !gm->enterLobby || !gm->player) return;
        const std::string key = gm->ConvertKey(GameManager::EnterLobbyKey);
        const std::string text = engine::Prefs::GetString(key);
        // A commit that left the document as it was, such as one for another key, is not counted
        // as a write.
        if (text.empty() || text == lastDocText_) return;
        lastDocText_ = text;
        // Reads back one write in reloadSample: with 3, the writes 3, 6 and 9 are checked. Zero or
        // less is raised to 1, which checks each write and avoids a division by zero.
        if (++docWrites_ % std::max(1, options_.reloadSample) != 0) return;
        EnterLobbyData read;
        const StoredRead r = ReadStoredDocument(read);
        report_.Check();
        if (!r.ok) {
            Violation("reload-equal", "the stored text reads back", r.problem);
            return;
        }
        report_.Check();
        // The document in memory is written out again and compared as text, so a value changed but
        // not saved by the time of the commit shows up as a difference.
        const std::string memory = WriteDocument(*gm->enterLobby);
        if (memory != text)
            Violation("reload-equal", "stored = in memory", "differs at " + FirstDifference(text, memory));
    }

    // ---- Ledger upkeep -----------------------------------------------------------------------------

    void SyncTransactions() {
        for (const sdk::StoreTransaction& t : sdk::Store::Issued()) {
            // An id already known keeps its first word and launch, so syncing may be repeated at
            // will.
            if (ledger_.transactions.count(t.transactionId)) continue;
            ledger_.transactions[t.transactionId] = {t.productId, storeWord_};
            launchOfTransaction_[t.transactionId] = launches_;
            Note("store issued transaction " + t.transactionId + " for " + t.productId + " (" + storeWord_ +
                 ")");
        }
    }
    void FlushAdShows() {
        const int64_t shows = adShowBase_ + sdk::Ads::ShowCount();
        // Adds only the shows since the last flush: with 5 in all and 3 counted, 2 more rewards
        // are expected. Shows whose answer pays nothing are still marked as counted below, so a
        // later answer cannot claim them.
        if (Rewards(adAnswer_)) ledger_.adRewardsExpected += shows - adShowsCounted_;
        adShowsCounted_ = shows;
    }

    // ---- One action ----------------------------------------------------------------------------------

    void RunAction(const Action& action) {
        kind_ = action.kind;
        report_.ActionRan(kind_);
        if (settings_.trace) report_.Line("action " + std::to_string(actionNo_) + " " + kind_);
        // A new local date starts the daily counters again (a zone change may bring one, too).
        Snapshot before = TakeSnapshotNow();
        NoteDayCheck();
        // Kept for a crash: the daily counters return to this copy when the action's work is
        // dropped.
        const Ledger ledgerBefore = ledger_;
        const engine::DateTime lastConnectBefore = lastConnectSeen_;
        const int64_t grants0 = g_grantBroadcasts;
        unchangedWhy_.clear();
        relaunchedInAction_ = false;
        // Each action starts with a store that sells and ads that complete, whatever the previous
        // one scripted.
        storeWord_ = "purchased";
        sdk::Store::SetScriptedWord(storeWord_);
        adAnswer_ = sdk::AdAnswer::Complete;
        sdk::Ads::SetAnswer(adAnswer_);
        // An arming made during an action stays in crashNext_ until here, so it strikes the
        // following action and not the one that armed it.
        crashAt_ = crashNext_;
        crashNext_ = 0;
        commitsInAction_ = 0;

        // Comes after the first snapshot, so the damage falls inside the span that the checks
        // compare.
        InjectFault();
        action.run(*this);
        if (!BackToLobby())
            Violation("lobby-reachable", "the action ends in the lobby",
                      engine::SceneManager::ActiveSceneName() + " / " + TopName());
        FlushAdShows();
        SyncTransactions();

        // Goes by the arming, not by crashed_: if the action made fewer commits than the chosen
        // number, the game is still dropped and relaunched, and all of its commits stay.
        if (crashAt_ > 0) {
            crashAt_ = 0;
            // The whole state dropped as it stood at the crash; what came after never happened.
            const engine::DateTime now = engine::DeviceClock::Now();
            // The daily uses and the day check go back to where the dropped state began; the reload's
            // own day check then decides whether a new day started.
            ledger_.daily = ledgerBefore.daily;
            lastConnectSeen_ = lastConnectBefore;
            Relaunch(now);
            std::map<std::string, Ledger::Transaction> kept;
            for (const sdk::StoreTransaction& t : sdk::Store::Issued())
                if (ledger_.transactions.count(t.transactionId))
                    kept[t.transactionId] = ledger_.transactions[t.transactionId];
            // Purchases issued after the crash point are gone from the restored store file, so the
            // ledger must forget them, or they would count as paid and not delivered.
            ledger_.transactions = std::move(kept);
            // A reward lost with the dropped state is no longer owed.
            ledger_.adRewardsDelivered = ledger_.adRewardsExpected;
            base_ = MakeBaseline(TakeSnapshotNow(), ledger_);
            // The recorder of the new launch starts from here.
            before.grantedIds = TakeSnapshotNow().grantedIds;
        }

        const Snapshot after = TakeSnapshotNow();
        // Has to run before CheckAfterAction, which would otherwise see boxes from a purchase that
        // the ledger does not know of.
        CountPurchasedBoxes(before, after);
        ActionFacts facts;
        facts.grantBroadcasts = g_grantBroadcasts - grants0;
        for (const sdk::StoreTransaction& t : sdk::Store::PendingPurchases())
            facts.storePending.insert(t.transactionId);
        // A purchase falls due once a later launch has begun: one issued in launch 1 is due when
        // launches_ is 2, but not before.
        for (const auto& [id, launch] : launchOfTransaction_)
            if (launch < launches_) facts.dueDeferred.insert(id);
        // The recorder is made anew by a launch and misses grants during the load, so its count
        // cannot be used; -1 stands in its place.
        if (relaunchedInAction_) facts.grantBroadcasts = -1;
        const int64_t violationsBefore = report_.Violations();
        report_.Check(CheckAfterAction(before, after, ledger_, base_, facts, Sink()));
        // A launch inside the action delivers what the store still held; "unchanged" is about the tap.
        if (!unchangedWhy_.empty() && !relaunchedInAction_)
            report_.Check(CheckUnchanged(before, after, unchangedWhy_, Sink()));
        if (report_.Violations() != violationsBefore) {
            // One report per broken step: the counts go on from what the game now holds.
            base_ = MakeBaseline(after, ledger_);
            ledger_.adRewardsDelivered = ledger_.adRewardsExpected;
            // Pulls counters that went over back to their limit, so the same excess is not
            // reported again after each later action.
            for (auto& [name, c] : ledger_.daily) c.used = std::min(c.used, c.limit);
            // A purchase neither granted, nor pending, nor deferred has just been reported as
            // lost. Marking it keeps it from being reported again.
            for (auto& [id, t] : ledger_.transactions)
                if (!after.grantedIds.count(id) && !facts.storePending.count(id) && t.word != "deferred")
                    t.word = Ledger::kReported;
        }
        if (settings_.trace)
            report_.Line("  balances: " + after.Balances() +
                         " clock=" + engine::DeviceClock::Now().ToString());
        alive_ = GameManager::Instance() && GameManager::Instance()->enterLobby;
    }

    // A granted package's time boxes are boxes granted like any other (a purchase may come from any
    // action, or from a launch's pending ones).
    void CountPurchasedBoxes(const Snapshot& before, const Snapshot& after) {
        const TableManager* t = TableManager::Instance();
        if (!t) return;
        for (const std::string& id : after.grantedIds) {
            // Ids granted before the action have already been counted; counting them again would
            // raise the expected boxes at every step.
            if (before.grantedIds.count(id)) continue;
            auto tx = ledger_.transactions.find(id);
            if (tx == ledger_.transactions.end()) continue;
            for (const auto& iap : t->IAPList_DataTable.IapList) {
                // The way from a transaction to its content goes by product id to the purchase
                // row, then by that row's index to the package. All packages with the index are
                // counted, while the search over purchase rows stops at the first match.
                if (NuvIAP::ProductIdOf(iap.IapIdx) != tx->second.productId) continue;
                for (const auto& pkg : t->Shop_DataTable.NormalCashPackage_Shop) {
                    if (pkg.IapIdx != iap.IapIdx) continue;
                    const int64_t boxes = lobby::BoxesIn(lobby::FixRewards(pkg.RewardIdx));
                    if (boxes > 0)
                        Note("package " + std::to_string(pkg.IapIdx) + " grants " + std::to_string(boxes) +
                             " boxes");
                    ledger_.boxesGranted += boxes;
                }
                break;
            }
        }
    }

    // The game's day check runs at each load and moves the last connection to now; when the two lie on
    // different calendar dates (in the zone of the new one) the daily limits start again.
    void NoteDayCheck() {
        GameManager* gm = GameManager::Instance();
        if (!gm || !gm->enterLobby) return;
        const engine::DateTime now = gm->enterLobby->lastConnectDay;
        // The same last connection means that no load has happened since, so the limits stay as
        // they are.
        if (now == lastConnectSeen_) return;
        // Both times must be in one zone before their dates are compared. A last connection at
        // 12:00 on the 18th at UTC+09:00 is 22:00 on the 17th at UTC-05:00, so a load there at
        // 22:05 is still the same day.
        const engine::DateTime was = lastConnectSeen_.ToOffset(now.OffsetMinutes());
        if (lastConnectSeen_.Ticks() == 0 || now.Year() != was.Year() || now.Month() != was.Month() ||
            now.Day() != was.Day()) {
            ledger_.daily.clear();
            Note("a new day for the daily limits");
        }
        lastConnectSeen_ = now;
    }

    static std::string TopName() {
        PopupManager* popups = PopupManager::Existing();
        PopupBase* top = popups ? popups->CurrentPopup() : nullptr;
        return top ? engine::EnumName(top->PopupType) : std::string("no popup");
    }

    // ---- Fault switches (self-test) ------------------------------------------------------------------

    void InjectFault() {
        // Strikes once per seed and not before the second action, so one ordinary action has
        // passed the checks first.
        if (options_.fault == Fault::None || faultDone_ || actionNo_ < 2) return;
        faultDone_ = true;
        GameManager& gm = *GameManager::Instance();
        EnterLobbyData& doc = Doc();
        Note(std::string("fault ") + FaultFlag(options_.fault));
        switch (options_.fault) {
            case Fault::None:
                break;
            case Fault::GrantTwice: {
                // A purchase granted, then granted again as if its id had been forgotten.
                const auto& rows = TableManager::Instance()->IAPList_DataTable.IapList;
                if (rows.empty()) break;
                ScriptStore("purchased");
                NuvIAP::Instance()->Purchase(rows.front().IapIdx);
                Settle(0.5);
                SyncTransactions();
                const std::vector<sdk::StoreTransaction> issued = sdk::Store::Issued();
                if (issued.empty()) break;
                // Empties the stored list of granted ids, so that the grant below meets a
                // transaction the game no longer remembers.
                gm.SaveString(NuvIAP::kTransactionsKey, "[]", true);
                NuvIAP::Instance()->GrantTransaction(issued.back());
                Settle(0.2);
                break;
            }
            case Fault::DropBox:
                // A box given and gone without being opened.
                ++ledger_.boxesGranted;
                break;
            case Fault::NegativeCurrency:
                // Takes one more than there is: with 500 gold the change is -501, which leaves -1.
                gm.AddFinanceData(eFinanceType::FT_Gold,
                                  -(gm.enterLobby->financeAsset[eFinanceType::FT_Gold] + 1));
                gm.SaveEnterLobby();
                break;
            case Fault::PassDailyLimit:
                if (doc.adInfo && doc.adInfo->dicAdsChecker.Count() > 0) {
                    for (auto& [type, count] : doc.adInfo->dicAdsChecker) {
                        // Changing one counter is enough, so the loop ends after the first.
                        count.cur = count.max + 1;
                        break;
                    }
                } else {
                    ledger_.DailyUse("fault", 0);
                }
                gm.SaveEnterLobby();
                break;
            case Fault::LoseRobot: {
                // A robot overwritten by an empty slot; with no robot at all, one given and never placed.
                bool lost = false;
                if (doc.buildInfo && doc.buildInfo->robotList)
                    for (auto it = doc.buildInfo->robotList->rbegin();
                         !lost && it != doc.buildInfo->robotList->rend(); ++it)
                        if (it->robotType != DLL_Datatables::eItemType::IT_None) {
                            it->robotType = DLL_Datatables::eItemType::IT_None;
                            lost = true;
                        }
                if (!lost) ++ledger_.robotsGranted;
            }
                gm.SaveEnterLobby();
                break;
            case Fault::CorruptSave: {
                const std::string key = gm.ConvertKey(GameManager::EnterLobbyKey);
                std::string text = engine::Prefs::GetString(key);
                // Half of the text is no longer a complete document, so reading it back has to
                // fail.
                engine::Prefs::SetString(key, text.substr(0, text.size() / 2));
                engine::Prefs::Save();
                break;
            }
        }
    }

    const RunOptions& options_;
    Report& report_;
    const Registry& registry_;
    uint32_t seed_;
    engine::Random rng_;
    fs::path dataDir_;
    RunSettings settings_;
    Ledger ledger_;
    Baseline base_;
    // Holds a value from Boot to Teardown; empty means that no launch is running.
    std::optional<testkit::Harness> harness_;
    int actionNo_ = 0;
    std::string kind_ = "boot";
    bool alive_ = true;
    int launches_ = 0;
    bool relaunchedInAction_ = false;
    // The last connection the daily counters were counted from.
    engine::DateTime lastConnectSeen_;
    // Device time minus true time, in UTC ticks. It is set anew by each relaunch and by
    // SetDeviceClock.
    int64_t skewTicks_ = 0;
    std::string unchangedWhy_;
    std::string storeWord_ = "purchased";
    // The launch in which each transaction was first seen, used to tell when a deferred one is
    // due.
    std::map<std::string, int> launchOfTransaction_;
    sdk::AdAnswer adAnswer_ = sdk::AdAnswer::Complete;
    // Shows of the launches already ended; the current launch's own count is added on top.
    int64_t adShowBase_ = 0;
    int64_t adShowsCounted_ = 0;
    bool midnightArmed_ = false;
    // Crash after the k-th commit.
    int crashNext_ = 0;
    int crashAt_ = 0;
    int commitsInAction_ = 0;
    bool crashed_ = false;
    bool blockCommits_ = false;
    std::string crashStore_;
    bool crashStoreExisted_ = false;
    // Reads of the stored document.
    std::string lastDocText_;
    // Counts changed documents over the whole seed, so the sampling does not start again with each
    // launch.
    int64_t docWrites_ = 0;
    Snapshot lastStoredSnapshot_;
    bool haveLastStored_ = false;
    bool faultDone_ = false;

    void Prepare();
};

// The seed's starting progress: chapters cleared (none on some seeds, a few on some, the base open on
// most), then the registered hooks.
void SeedRun::Prepare() {
    EnterLobbyData& doc = Doc();
    // A roll of 0 leaves no chapter cleared, 1 gives 1 to 5, and 2 to 9 give 12 to 15. A roll of 7
    // followed by a 3 makes 15.
    const int roll = Below(10);
    int chapters = 0;
    if (roll == 1) chapters = 1 + Below(5);
    if (roll >= 2) chapters = 12 + Below(4);
    doc.clearChapterList.clear();
    for (int c = 1; c <= chapters; ++c) doc.clearChapterList.push_back(c);
    // The last cleared chapter is held in a second place and has to agree with the list.
    if (doc.ingameCacheData && doc.ingameCacheData->chapter)
        doc.ingameCacheData->chapter->lastClearChapter = chapters;
    // The relaunch that follows starts from the stored document, so progress left in memory would
    // be lost.
    GameManager::Instance()->SaveEnterLobby();
    Note("prepared: chapters 1.." + std::to_string(chapters));
    for (const ActionRun& hook : registry_.prepare) {
        hook(*this);
        BackToLobby();
    }
    SyncTransactions();
}

}  // namespace

namespace {
// One row per fault, built from the same list as the other uses of EconFault_LIST, so a new fault
// gets its flag and invariant by being added there.
constexpr SwitchCase<Fault> kFaults[] = {
#define X(name, flag, invariant) {Fault::name, flag, invariant},
    EconFault_LIST(X)
#undef X
};
}  // namespace

// A fault without a row gives an empty word and not null, so InjectFault can build a string from
// it.
const char* FaultFlag(Fault fault) {
    const SwitchCase<Fault>* c = FindSwitch(kFaults, fault);
    return c ? c->word : "";
}

const char* FaultInvariant(Fault fault) {
    const SwitchCase<Fault>* c = FindSwitch(kFaults, fault);
    return c ? c->invariant : "";
}

std::optional<Fault> FaultOfFlag(const std::string& flag) {
    return SwitchOfWord(kFaults, flag);
}

void RunSeeds(const RunOptions& options, Report& report) {
    CommitWatch::Install();
    Registry registry;
    // The order of registration is part of what a seed means: the weighted draw walks the actions
    // in this order, so moving one changes the play of existing seeds.
    RegisterShopActions(registry);
    RegisterLobbyActions(registry);
    RegisterBaseActions(registry);
    RegisterClockActions(registry);
    // One folder of this process's own, so two runs side by side never share a player.
    const fs::path root = options.dataRoot.empty() ? fs::temp_directory_path() : options.dataRoot;
    // mkdtemp replaces the six X in place with a unique ending, so it needs a writable buffer;
    // afterwards pattern holds the real folder name.
    std::string pattern = (root / "econharness-XXXXXX").string();
    // Without a folder no seed can run. The failure goes into the report under action 0, so it
    // does not pass for an empty run.
    if (!mkdtemp(pattern.data())) {
        report.Violation(options.firstSeed, 0, "boot", "data-folder", "a folder under " + root.string(),
                         "none");
        return;
    }
    const fs::path processDir = pattern;
    // Takes the errors of creating and removing folders, so that a failed cleanup does not throw
    // and end the run.
    std::error_code ec;
    auto runSeed = [&](uint32_t seed) {
        const fs::path dir = processDir / ("seed-" + std::to_string(seed));
        fs::create_directories(dir, ec);
        {
            // The inner scope destroys the run, and with it the launch, before its folder is
            // removed.
            SeedRun run(options, report, registry, seed, dir);
            run.Run();
        }
        fs::remove_all(dir, ec);
    };
    // The end is tested after the run, so a lastSeed at the top of the 32-bit range ends the loop
    // instead of wrapping to 0. It stops on equality alone, so firstSeed must not be above
    // lastSeed.
    for (uint32_t seed = options.firstSeed;; ++seed) {
        runSeed(seed);
        if (seed == options.lastSeed) break;
    }
    // Seeds named here run even if the range above has already covered them.
    for (uint32_t seed : options.extraSeeds) runSeed(seed);
    fs::remove_all(processDir, ec);
}

}  // namespace econ
