/*
 * Runs a game binary again and again over one data folder, kills it at random moments while it
 * buys, and checks that each payment was granted exactly once. Soak::Run makes a quiet first run
 * that fixes the starting diamonds, a full purchase run that gives the run length, the killed runs
 * and a quiet last run; then Tamper may damage the stored state and CheckEnd compares it with the
 * store's ledger. State passes between runs only through files in the data folder, so a run has to
 * be reaped before the next one starts or the store is read.
 */
#include "Soak.h"

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <system_error>
#include <thread>
#include <vector>

#include <nlohmann/json.hpp>

#include "Report.h"
#include "Switches.h"
#include "content/BuyShopInfo.h"
#include "data/save/EnterLobbyData.h"
#include "data/save/SaveJson.h"
#include "data/tables/TableManager.h"
#include "engine/platform/Prefs.h"
#include "engine/values/Random.h"
#include "sdk/SdkScript.h"
#include "sdk/Store.h"
#include "services/NuvIAP.h"
#include "testkit/core/Process.h"

namespace econ {

namespace {

namespace fs = std::filesystem;
using Json = nlohmann::json;
using namespace DLL_Datatables;
using Clock = std::chrono::steady_clock;

constexpr const char* kKind = "soak";
constexpr const char* kScriptName = "soak.script";
constexpr const char* kLastScriptName = "soak_last.script";

// Purchase rounds in one run's script: long enough that most kill moments fall among purchases.
constexpr int kRounds = 3;
// A deferred payment keeps the screen locked this long (the purchase service's wait, plus a margin);
// every purchase tap waits it out, as the script cannot know which word the store answers.
constexpr double kAnswerWait = 10.5;
// Runs that ended before their kill moment, beyond the kills asked for, before the soak gives up
// on reaching the count (a binary that always ends early would loop forever).
constexpr int kSpareRuns = 20;
// Kill moments fall in this share of the last whole run's length: later runs own the packages already
// and end a little sooner.
constexpr double kKillSpan = 0.95;
// A run that neither ends nor is killed within this much wall time has hung.
constexpr double kHangSeconds = 600.0;

constexpr const char* kShop = "PopupLobby/Board/Pager/grid/Page_Shop";
constexpr const char* kAssets = "PopupLobby/Board/Pager/grid/Page_Shop/verticalScrollView/assetShopTable";
// Diamond rows 0..2 are the ones the shop shows without scrolling.
constexpr int kDiamondRows = 3;
// Every package row the shop may list, and the two popups a package opens in.
constexpr const char* kPackages[] = {"Package_NoAds",         "Package_NoAds2", "Package_Goldx2",
                                     "Package_SpecialGoldx2", "Package_Gold_1", "Package_Gold_2",
                                     "Package_Gold_3"};
constexpr const char* kPackagePopups[] = {"PopupPackageInfo", "PopupGoldBoostPackageInfo"};
// The store words a run mixes; cancelled issues no transaction and must not disturb the rest.
constexpr const char* kWords[] = {"purchased", "purchased", "duplicate", "deferred", "cancelled"};

// Two decimals for script lines and traces: 10.5 becomes "10.50".
std::string FixedText(double v) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%.2f", v);
    return buf;
}

// The lobby, the shop tab and its second page (packages and diamonds), then rounds of purchases.
std::string PurchaseScript() {
    // The wait lines add up to 570 seconds: 3 at the start, then per round 3 diamond rows of 10.5
    // and 7 packages of 22.5 (0.5 for the row, 11 for each of two popups), which is 189, three
    // times over. If the program plays waits in real time, a longer script has to stay under
    // kHangSeconds or the full run is killed as hung.
    std::string s = "# econharness soak: diamond offers and packages bought again and again\n";
    s += "until Lobby 30\nwait 1\ntap PopupLobby/Board/Tab_Shop\nwait 1\n";
    s += std::string("tap ") + kShop + "/tabToggles[1]\nwait 1\n";
    const std::string wait = "wait " + FixedText(kAnswerWait) + "\n";
    for (int round = 0; round < kRounds; ++round) {
        for (int row = 0; row < kDiamondRows; ++row) {
            // Diamond rows use the plain tap, packages the "tap?" form, because a package may be
            // gone once it is owned while these rows are expected each time.
            s += std::string("tap ") + kAssets + "/DiaStoreNameList/listGrid/DiaStoreItemList";
            // The first row goes by its bare name; its later siblings carry an index, as in
            // DiaStoreItemList[1] and DiaStoreItemList[2].
            if (row > 0) s += "[" + std::to_string(row) + "]";
            s += "/buyBtn\n" + wait;
        }
        for (const char* package : kPackages) {
            // An owned or unlisted package is no row or refuses the tap; an unanswered popup is closed.
            s += std::string("tap? ") + kAssets + "/PackageNameList/table/" + package + "/btn\nwait 0.5\n";
            // The script cannot tell which popup a package opened, so it tries both, buying first
            // and then closing whatever still stands, so that the next row can be tapped.
            for (const char* popup : kPackagePopups) {
                s += std::string("tap? ") + popup + "/Board/buyBtn\n" + wait;
                s += std::string("tap? ") + popup + "/Board/CloseBtn\nwait 0.5\n";
            }
        }
    }
    return s;
}

// The last clean run: the lobby entry delivers what is pending, then a clean quit.
std::string LastScript() {
    // No tap here: the first clean run uses this script too, and its diamonds must be those from
    // before any purchase of the soak.
    return "# econharness soak: the last clean run delivers what is pending\nuntil Lobby 30\nwait 3\n";
}

// The store's answers for one run, written to the data folder before the program starts. For the
// single word "purchased" the text is {"network":"online","store":{"purchases":["purchased"]}}.
std::string SdkJson(const std::vector<std::string>& words) {
    Json store = Json::object();
    store["purchases"] = words;
    Json doc = Json::object();
    doc["network"] = "online";
    doc["store"] = store;
    return doc.dump() + "\n";
}

// How one run ended. Either exitCode or signal tells the end: a run stopped by a signal keeps
// exitCode -1, so a test for exit 0 fails for it as well.
struct RunEnd {
    bool killed = false;
    // The exit code of a run that ended by itself; -1 for a signal.
    int exitCode = -1;
    // Zero when the program exited by itself.
    int signal = 0;
    double seconds = 0.0;
    std::string err;
};

// Runs the program; with a kill moment, SIGKILLs it then if it is still going.
std::optional<RunEnd> RunProgram(const fs::path& binary, const std::vector<std::string>& args,
                                 const fs::path& scratch, std::optional<double> killAfter) {
    // Leak checking is switched off in the child because a leak report at exit would turn a clean
    // exit code into a failing one in a sanitizer build.
    const pid_t pid = testkit::StartProcess(binary, args, scratch,
                                            testkit::HeadlessEnvironment({"ASAN_OPTIONS=detect_leaks=0"}));
    if (pid <= 0) return std::nullopt;
    RunEnd end;
    const Clock::time_point start = Clock::now();
    // One limit serves both cases: the chosen kill moment, or the hang limit for a run that is
    // meant to end by itself.
    const double limit = killAfter ? *killAfter : kHangSeconds;
    int status = 0;
    for (;;) {
        // WNOHANG returns 0 while the child is still running, so the loop goes on to look at the
        // clock.
        const pid_t done = waitpid(pid, &status, WNOHANG);
        if (done == pid) break;
        // An interrupted wait is tried again on the next turn; on another error the result is
        // nullopt, which the callers report like a failed start.
        if (done < 0 && errno != EINTR) return std::nullopt;
        const double elapsed = std::chrono::duration<double>(Clock::now() - start).count();
        if (elapsed >= limit) {
            // The child has not been reaped yet, so its pid cannot have passed to another process,
            // even if it finished just before this line.
            kill(pid, SIGKILL);
            // A blocking wait reaps the child and fills status; until it returns, the old process
            // could still hold files of the data folder that the next run needs.
            while (waitpid(pid, &status, 0) < 0 && errno == EINTR) {
            }
            // A run stopped at the hang limit does not count as killed: it keeps exitCode -1 and
            // signal SIGKILL, and so shows up as a failed run.
            end.killed = killAfter.has_value();
            break;
        }
        // The polling step, which also bounds how late a kill can come: about 2 ms plus
        // scheduling.
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    end.seconds = std::chrono::duration<double>(Clock::now() - start).count();
    if (WIFEXITED(status)) end.exitCode = WEXITSTATUS(status);
    if (WIFSIGNALED(status)) end.signal = WTERMSIG(status);
    // A kill that lands after the program has finished on its own is no kill.
    if (end.killed && end.signal != SIGKILL) end.killed = false;
    end.err = testkit::ReadBytes(scratch / "err");
    return end;
}

// Cuts at the newline that is the given number from the end, a closing newline included, and
// returns the whole text when it has no more newlines than that. With 3 and "a\nb\nc\nd\n" the cut
// falls on the newline after b, so the result is "\nc\nd\n".
std::string Tail(const std::string& text, size_t lines = 5) {
    size_t at = text.size();
    for (size_t n = 0; n <= lines && at > 0; ++n) {
        const size_t nl = text.rfind('\n', at - 1);
        if (nl == std::string::npos) return text;
        if (n < lines) at = nl;
    }
    return text.substr(at);
}

// What the stored state says after the runs.
struct Stored {
    std::string documentText;
    std::optional<EnterLobbyData> document;
    std::string documentError;
    // The granted ids as stored (a list, so a repeated id shows); nullopt when the entry does not parse.
    std::optional<std::vector<std::string>> granted;
    std::string grantedText;
    std::optional<Json> ledger;
};

// Reads everything the checks need and closes the store again. Problems are kept as empty
// optionals and not reported here, so that CheckEnd can name the invariant each one breaks. Call
// it only when no run is going.
Stored ReadStored(const fs::path& dataDir) {
    Stored s;
    engine::Prefs::Open(dataDir);
    // The player's token is part of both keys, so it is read first.
    const std::string token = engine::Prefs::GetString("player_token", "");
    s.documentText = engine::Prefs::GetString("myGameData_enterLobby_" + token, "");
    s.grantedText =
        engine::Prefs::GetString(std::string("myGameData_") + NuvIAP::kTransactionsKey + "_" + token, "");
    engine::Prefs::Close();

    EnterLobbyData doc;
    if (s.documentText.empty())
        s.documentError = "no stored document";
    else if (SaveJson::Read(s.documentText, doc, s.documentError))
        s.document = std::move(doc);

    if (s.grantedText.empty()) {
        // No entry means that nothing has been granted yet, which is a valid empty list and
        // differs from the nullopt of an unreadable one.
        s.granted.emplace();
    } else {
        // With exceptions turned off, bad text gives a discarded value instead of a throw; the
        // ledger below is parsed the same way.
        const Json ids = Json::parse(s.grantedText, nullptr, false);
        if (!ids.is_discarded() && ids.is_array()) {
            std::vector<std::string> list;
            bool ok = true;
            for (const Json& id : ids) {
                // One id that is not a string makes the whole list unreadable: a list with that id
                // left out would look like a lost grant.
                if (!id.is_string()) ok = false;
                if (ok) list.push_back(id.get<std::string>());
            }
            if (ok) s.granted = std::move(list);
        }
    }

    // The ledger is the store's own file and not a preference entry, so it can be compared with
    // what the game recorded.
    const std::string ledgerText = testkit::ReadBytes(dataDir / sdk::Store::kFileName);
    const Json ledger = Json::parse(ledgerText, nullptr, false);
    if (!ledger.is_discarded() && ledger.is_object()) s.ledger = ledger;
    return s;
}

// A document without a diamond entry counts as 0.
int64_t Diamonds(const EnterLobbyData& doc) {
    const int64_t* dia = doc.financeAsset.Find(eFinanceType::FT_Dia);
    return dia ? *dia : 0;
}

// False also when the document has no purchase info or no list for that shop, so a missing section
// reads as a missing record.
bool HasRecord(const EnterLobbyData& doc, ShopType shop, int32_t idx) {
    if (!doc.buyShopInfo) return false;
    const auto* list = doc.buyShopInfo->dicBuyInfo.Find(shop);
    if (!list) return false;
    return std::any_of(list->begin(), list->end(), [&](const BuyShopData& r) { return r.shopIdx == idx; });
}

// What one paid product credits and records, from the shipped tables.
struct Product {
    // For a diamond offer the base amount only, without the first-purchase bonus; for a package
    // the sum of its diamond rewards; 0 for a pass.
    int64_t diamonds = 0;
    // A diamond offer: its GoodsIdx and the one-time bonus (0 when it has none).
    std::optional<int32_t> diaGoods;
    int64_t firstBonus = 0;
    // The purchase record a granted package or pass leaves (shop, index), if any.
    std::optional<std::pair<ShopType, int32_t>> record;
    // Stays false when the tables are not loaded, the id is in no IapList row, or no shop sells
    // that row; CheckEnd reports such a product.
    bool known = false;
};

// Goes from the store's product id to the IapList row, and from its IapIdx to the shop row that
// sells it. Diamond offers are searched first, then packages, then passes, and the first shop row
// that matches decides. The tables have to be loaded in this process as well, not only in the
// program under test.
Product ProductOf(const std::string& productId) {
    Product p;
    const TableManager* t = TableManager::Instance();
    if (!t) return p;
    const cIapList* iap = nullptr;
    // The id may be that of any of the three stores. The loop runs on after a match, so the last
    // matching row counts.
    for (const auto& row : t->IAPList_DataTable.IapList)
        if (row.Google == productId || row.IOS == productId || row.One == productId) iap = &row;
    if (!iap) return p;
    for (const auto& dia : t->Shop_DataTable.Dia_Shop) {
        if (dia.IapIdx != iap->IapIdx) continue;
        p.known = true;
        p.diamonds = dia.Dia;
        p.diaGoods = dia.GoodsIdx;
        if (dia.FirstPurchaseBonusValue > 0.0f) p.firstBonus = dia.FirstPurchaseBonusDia;
        return p;
    }
    for (const auto& pkg : t->Shop_DataTable.NormalCashPackage_Shop) {
        if (pkg.IapIdx != iap->IapIdx) continue;
        p.known = true;
        // A package may give diamonds in several reward rows; all rows with its RewardIdx are
        // summed.
        for (const auto& fix : t->Reward_DataTable.FixReward)
            if (fix.FixRewardIDX == pkg.RewardIdx && fix.ItemType == eItemType::IT_Dia)
                p.diamonds += static_cast<int64_t>(fix.ItemValue);
        // Only these function types are expected to leave a purchase record; other packages are
        // checked through their diamonds alone.
        switch (pkg.ActiveFunctionType) {
            case eActiveFunctionType::AFT_NoAds:
            case eActiveFunctionType::AFT_NoAds2:
            case eActiveFunctionType::AFT_Goldx2:
            case eActiveFunctionType::AFT_SpecialGoldx2:
            case eActiveFunctionType::AFT_SequentialGold:
                p.record = std::make_pair(ShopType::NormalCashPackage, pkg.ProductID);
                break;
            default:
                break;
        }
        return p;
    }
    for (const auto& pass : t->Shop_DataTable.Pass_Shop) {
        if (pass.IapIdx != iap->IapIdx) continue;
        p.known = true;
        if (pass.SpacePassType == eSpacePassType::SPT_ChapterPass ||
            pass.SpacePassType == eSpacePassType::SPT_MissionPass)
            p.record = std::make_pair(ShopType::SpacePass, pass.GoodsIDX);
        return p;
    }
    return p;
}

// Holds what the steps of one soak share: the random sequence, the two folders and the run number.
// The options and the report are kept by reference and have to outlive it. The number in runs_ is
// 0 for the first clean run and goes out as the action number of a violation.
class Soak {
  public:
    Soak(const SoakOptions& options, Report& report) : o_(options), report_(report), rng_(options.seed) {}

    int Run();
    // The first clean run succeeded, so the soak reports in the harness's summary form.
    bool Started() const { return started_; }

  private:
    void Violation(const std::string& invariant, const std::string& expected, const std::string& actual) {
        report_.Violation(o_.seed, runs_, kKind, invariant, expected, actual);
    }
    void Trace(const std::string& line) {
        if (o_.trace) report_.Line("  soak run " + std::to_string(runs_) + ": " + line);
    }
    std::vector<std::string> Args(const fs::path& script) const {
        return {"--headless", "--data-dir", data_.string(), "--tutorial-skip", "--script", script.string()};
    }
    // The store's answers for one run. "purchased" stands twice among the five words of kWords, so
    // it comes up twice as often as the others.
    std::vector<std::string> DrawWords() {
        std::vector<std::string> words;
        // The index into kWords relies on Range leaving out its upper bound. Given that, 3 to 8
        // words are drawn and the closing one makes 4 to 9.
        const int n = 3 + rng_.Range(0, 6);
        for (int i = 0; i < n; ++i)
            words.push_back(kWords[rng_.Range(0, static_cast<int>(std::size(kWords)))]);
        // The last word repeats for the rest of the run: never a cancel, so purchases keep coming.
        words.push_back(rng_.Range(0, 2) == 0 ? "purchased" : "duplicate");
        return words;
    }
    void CheckEnd(const Stored& start);
    void Tamper();

    const SoakOptions& o_;
    Report& report_;
    engine::Random rng_;
    fs::path data_;
    fs::path scratch_;
    int runs_ = 0;
    bool started_ = false;
};

// Returns 1 with a plain line when the soak cannot get going, and otherwise the report's exit
// code. The order of the steps matters: the starting diamonds are read before any purchase, and
// the checks come only after a clean run has had its chance to deliver what the kills left
// pending.
int Soak::Run() {
    std::error_code ec;
    if (o_.binary.empty() || !fs::is_regular_file(o_.binary, ec) || access(o_.binary.c_str(), X_OK) != 0) {
        report_.Line("econharness: --soak: no program to run at " + o_.binary.string());
        return 1;
    }
    std::optional<testkit::TempFolder> ownData;
    // All runs share this one folder, since what a killed run leaves behind has to be found by the
    // next.
    if (o_.dataDir.empty()) {
        ownData.emplace("econharness-soak");
        data_ = ownData->Path();
    } else {
        data_ = o_.dataDir;
        fs::create_directories(data_, ec);
    }
    // The program's output goes to a folder of its own, apart from the data; RunProgram reads the
    // error text from there.
    testkit::TempFolder scratch("econharness-soak-out");
    scratch_ = scratch.Path();
    const fs::path script = data_ / kScriptName;
    const fs::path lastScript = data_ / kLastScriptName;
    testkit::WriteBytes(script, PurchaseScript());
    testkit::WriteBytes(lastScript, LastScript());
    // Reading the script back shows whether the folder can be written, whatever the reason for a
    // failure.
    if (testkit::ReadBytes(script) != PurchaseScript()) {
        report_.Line("econharness: --soak: cannot write the data folder " + data_.string());
        return 1;
    }
    report_.Seed();
    const std::string binary = o_.binary.string();
    const int kills = o_.kills;
    const std::string tamper = o_.tamper == SoakTamper::None
                                   ? std::string()
                                   : std::string(" --soak-fault ") + SoakTamperWord(o_.tamper);
    // The captures are copies because the report may ask for the command after Run has returned.
    // The action number is ignored: a soak can only be replayed from its start, as each run builds
    // on the state of those before it.
    report_.SetReplayCommand([binary, kills, tamper](uint32_t seed, int) {
        return "econharness --soak " + binary + " --kills " + std::to_string(kills) + " --seed " +
               std::to_string(seed) + tamper;
    });

    // The first clean run makes the document whose diamonds the rest must account for.
    testkit::WriteBytes(data_ / sdk::SdkScript::kFileName, SdkJson({"purchased"}));
    const std::optional<RunEnd> first = RunProgram(o_.binary, Args(lastScript), scratch_, std::nullopt);
    // Exit 3 is not accepted here, unlike in the purchase runs: this script taps nothing and only
    // has to reach the lobby.
    if (!first || first->exitCode != 0) {
        std::string why = " (it could not be started)";
        if (first) {
            why = first->signal ? " (signal " + std::to_string(first->signal) + ")"
                                : " (exit " + std::to_string(first->exitCode) + ")";
            const std::string tail = Tail(first->err);
            if (!tail.empty()) why += "\n" + tail;
        }
        report_.Line("econharness: --soak: " + o_.binary.string() + " did not exit 0 on its first clean run" +
                     why);
        return 1;
    }
    report_.ActionRan("soak-clean-run");
    const Stored start = ReadStored(data_);
    // CheckEnd uses the starting document without asking whether it is there, so the soak must not
    // go on without one.
    if (!start.document) {
        report_.Line("econharness: --soak: the first clean run stored no readable document (" +
                     start.documentError + ")");
        return 1;
    }
    // From here on RunSoak prints the summary; the returns above leave just their own line.
    started_ = true;
    Trace("first clean run, diamonds " + std::to_string(Diamonds(*start.document)));

    // Kill moments are drawn over the length of a whole run: learnt from a first run left to its end (which
    // also buys every package once), then from each run that ends before its moment.
    ++runs_;
    const std::vector<std::string> fullWords = DrawWords();
    // Written anew before each run, so that every run gets its own mix of answers.
    testkit::WriteBytes(data_ / sdk::SdkScript::kFileName, SdkJson(fullWords));
    for (const std::string& w : fullWords) report_.Script("store:" + w);
    const std::optional<RunEnd> full = RunProgram(o_.binary, Args(script), scratch_, std::nullopt);
    report_.ActionRan("soak-full-run");
    report_.Check();
    if (!full) {
        Violation("soak-run", "a run of " + o_.binary.string(), "it could not be started");
        return report_.ExitCode();
    }
    if (full->exitCode != 0 && full->exitCode != 3)
        Violation("clean-exit", "exit 0 or 3",
                  "exit " + std::to_string(full->exitCode) + ": " + Tail(full->err, 3));
    Trace("full run of " + FixedText(full->seconds) + " s, exit " + std::to_string(full->exitCode));
    // The floor keeps the kill moments from collapsing to zero after a run that ended almost at
    // once.
    double runLength = std::max(0.2, full->seconds);
    int killed = 0;
    int spare = 0;
    // Ends when enough runs were killed, or when the 21st run has ended before its moment.
    while (killed < o_.kills && spare <= kSpareRuns) {
        ++runs_;
        const std::vector<std::string> words = DrawWords();
        testkit::WriteBytes(data_ / sdk::SdkScript::kFileName, SdkJson(words));
        for (const std::string& w : words) report_.Script("store:" + w);
        // The same seed draws the same fraction, but the moment also depends on the measured run
        // length. With a length of 200 s and a draw of 0.5 the kill comes after 95 s.
        const double at = static_cast<double>(rng_.Range(0.0f, 1.0f)) * runLength * kKillSpan;
        const std::optional<RunEnd> end = RunProgram(o_.binary, Args(script), scratch_, at);
        report_.ActionRan("soak-killed-run");
        if (!end) {
            Violation("soak-run", "a run of " + o_.binary.string(), "it could not be started");
            return report_.ExitCode();
        }
        std::string words_text;
        for (const std::string& w : words) words_text += (words_text.empty() ? "" : ",") + w;
        // Nothing is checked after a kill: a purchase may rightly be half done at this point, and
        // later runs carry it on.
        if (end->killed) {
            ++killed;
            Trace("store " + words_text + ", killed after " + FixedText(end->seconds) + " s");
            continue;
        }
        ++spare;
        // The state changes what a run still does, so the newest whole run is the better measure
        // for the next moments.
        runLength = std::max(0.2, end->seconds);
        Trace("store " + words_text + ", ended by itself after " + FixedText(end->seconds) + " s, exit " +
              std::to_string(end->exitCode));
        // A script line that met an unexpected screen ends the run with 3; anything else is a fault.
        if (end->exitCode != 0 && end->exitCode != 3)
            Violation("clean-exit", "exit 0 or 3",
                      end->signal ? "signal " + std::to_string(end->signal)
                                  : "exit " + std::to_string(end->exitCode) + ": " + Tail(end->err, 3));
    }
    // Falling short is only noted and does not count as a violation, so the exit code does not
    // change.
    if (killed < o_.kills)
        report_.Line("econharness: --soak: only " + std::to_string(killed) + " of " +
                     std::to_string(o_.kills) + " runs were still going at their kill moment");

    ++runs_;
    testkit::WriteBytes(data_ / sdk::SdkScript::kFileName, SdkJson({"purchased"}));
    const std::optional<RunEnd> last = RunProgram(o_.binary, Args(lastScript), scratch_, std::nullopt);
    report_.ActionRan("soak-clean-run");
    report_.Check();
    // Without a clean last run, pending purchases may still be undelivered, and the checks below
    // would blame the accounting for it.
    if (!last || last->exitCode != 0) {
        Violation(
            "clean-exit", "exit 0 on the last clean run",
            last ? "exit " + std::to_string(last->exitCode) + ": " + Tail(last->err, 3) : "not started");
        return report_.ExitCode();
    }
    // After the last run, so that no program run reads or rewrites the damage before CheckEnd sees
    // it.
    Tamper();
    CheckEnd(start);
    return report_.ExitCode();
}

// The self-test's damage, done as a fault in the game would leave it.
void Soak::Tamper() {
    // Each kind of damage is meant to break one invariant of CheckEnd. Those on the game's side
    // edit the stored document or the granted list; LeavePending edits the store's ledger file and
    // leaves before the preferences are opened.
    if (o_.tamper == SoakTamper::None) return;
    Trace(std::string("tampering: ") + SoakTamperWord(o_.tamper));
    const fs::path ledgerFile = data_ / sdk::Store::kFileName;
    if (o_.tamper == SoakTamper::LeavePending) {
        Json ledger = Json::parse(testkit::ReadBytes(ledgerFile), nullptr, false);
        // Puts the newest issued transaction back on the pending list, as if its delivery had
        // never been confirmed. With nothing issued the ledger stays as it was.
        if (ledger.is_object() && ledger.contains("issued") && !ledger["issued"].empty())
            ledger["pending"].push_back(ledger["issued"].back());
        testkit::WriteBytes(ledgerFile, ledger.dump(2) + "\n");
        return;
    }
    engine::Prefs::Open(data_);
    const std::string token = engine::Prefs::GetString("player_token", "");
    const std::string docKey = "myGameData_enterLobby_" + token;
    const std::string grantKey = std::string("myGameData_") + NuvIAP::kTransactionsKey + "_" + token;
    Json doc = Json::parse(engine::Prefs::GetString(docKey, ""), nullptr, false);
    Json granted = Json::parse(engine::Prefs::GetString(grantKey, "[]"), nullptr, false);
    switch (o_.tamper) {
        case SoakTamper::GrantTwice:
            // Repeats the first id, so its count becomes 2.
            if (granted.is_array() && !granted.empty()) granted.push_back(granted.front());
            break;
        case SoakTamper::LoseGrant:
            // Drops the first id, so its transaction is issued but has a count of 0.
            if (granted.is_array() && !granted.empty()) granted.erase(granted.begin());
            break;
        case SoakTamper::ExtraDiamonds:
            // One diamond is enough, since the balance is compared exactly.
            doc["financeAsset"]["FT_Dia"] = doc["financeAsset"]["FT_Dia"].get<int64_t>() + 1;
            break;
        case SoakTamper::NegativeCurrency:
            // Gold and not diamonds, so that the diamond balance still adds up and only the sign
            // check is broken.
            doc["financeAsset"]["FT_Gold"] = -1;
            break;
        case SoakTamper::DropRecord:
            // Empties the whole list, so each issued package that should have left a record there
            // is reported.
            doc["buyShopInfo"]["dicBuyInfo"]["NormalCashPackage"] = Json::array();
            break;
        // CorruptDocument comes through here, as its damage is the cut-off text written below.
        default:
            break;
    }
    engine::Prefs::SetString(grantKey, granted.dump());
    engine::Prefs::SetString(docKey,
                             o_.tamper == SoakTamper::CorruptDocument ? "{\"financeAsset\": " : doc.dump());
    // CheckEnd opens the store afresh, so the edits are saved and the store closed first.
    engine::Prefs::Save();
    engine::Prefs::Close();
}

// Compares three accounts of the same purchases: what the store issued, which ids the game
// granted, and what the document holds. It returns early only when one of these cannot be read,
// since the later checks need it; otherwise it goes on, and one soak can report several
// violations.
void Soak::CheckEnd(const Stored& start) {
    const Stored end = ReadStored(data_);

    report_.Check();
    if (!end.document) {
        Violation("document-parses", "the stored document", end.documentError);
        return;
    }
    const EnterLobbyData& doc = *end.document;
    for (const auto& [type, amount] : doc.financeAsset) {
        report_.Check();
        if (amount < 0)
            Violation("no-negative", "financeAsset." + engine::EnumName(type) + ">=0",
                      std::to_string(amount));
    }

    report_.Check();
    if (!end.ledger) {
        Violation("no-pending-purchase", "store.json", "unreadable");
        return;
    }
    const Json& ledger = *end.ledger;
    // A missing pending list is a violation too, so a damaged ledger does not pass for an empty
    // one.
    if (!ledger.contains("pending") || !ledger["pending"].is_array() || !ledger["pending"].empty())
        Violation("no-pending-purchase", "0 pending",
                  ledger.contains("pending")
                      ? std::to_string(ledger["pending"].size()) + " pending: " + ledger["pending"].dump()
                      : "no pending list");

    // Every transaction the store issued, with its product, in payment order.
    std::vector<std::pair<std::string, std::string>> issued;
    // Entries without a text id and product are left out, and the count check below then reports
    // the gap.
    if (ledger.contains("issued") && ledger["issued"].is_array())
        for (const Json& t : ledger["issued"])
            if (t.is_object() && t.contains("transactionId") && t["transactionId"].is_string() &&
                t.contains("productId") && t["productId"].is_string())
                issued.emplace_back(t["transactionId"].get<std::string>(), t["productId"].get<std::string>());
    // Numbering starts at 1, so a next number of 8 means that 7 transactions were issued. Without
    // the field the ledger is expected to list none.
    const int64_t next = ledger.contains("nextTransaction") && ledger["nextTransaction"].is_number_integer()
                             ? ledger["nextTransaction"].get<int64_t>()
                             : 1;
    report_.Check();
    if (static_cast<int64_t>(issued.size()) != next - 1)
        Violation("one-grant-per-transaction", std::to_string(next - 1) + " issued transactions listed",
                  std::to_string(issued.size()));

    report_.Check();
    if (!end.granted) {
        Violation("one-grant-per-transaction", "a readable \"IapTransactions\" entry", end.grantedText);
        return;
    }
    // Counted and not put in a set, so that an id granted twice stays visible.
    std::map<std::string, int> grantedCount;
    for (const std::string& id : *end.granted) ++grantedCount[id];
    std::set<std::string> issuedIds;
    for (const auto& [id, product] : issued) {
        issuedIds.insert(id);
        report_.Check();
        // 0 means paid but never granted, 2 or more means granted again after a kill or a
        // duplicate answer.
        const int n = grantedCount.count(id) ? grantedCount[id] : 0;
        if (n != 1)
            Violation("one-grant-per-transaction", "transaction " + id + " (" + product + ") granted once",
                      "granted " + std::to_string(n) + " times");
    }
    // The other direction: a grant that no payment stands behind.
    for (const auto& [id, n] : grantedCount)
        if (!issuedIds.count(id))
            Violation("one-grant-per-transaction", "only issued transactions granted",
                      "transaction " + id + " granted but never issued");

    // Diamonds: the start plus each granted transaction's credit, and each offer's bonus at its first
    // purchase (offers bought before the soak have had theirs).
    int64_t expected = Diamonds(*start.document);
    // Offers whose bonus has already been added in this sum. With 100 diamonds at the start and an
    // offer of 500 with a bonus of 200 bought twice, the sum is 100 + 500 + 200 + 500 = 1300.
    std::set<int32_t> bonusPaid;
    for (const auto& [id, productId] : issued) {
        const Product p = ProductOf(productId);
        report_.Check();
        if (!p.known) {
            Violation("diamonds-conserved", "a shop row for product " + productId, "none");
            // Its credit is unknown and stays out of the sum, so the final balance may be reported
            // as well.
            continue;
        }
        expected += p.diamonds;
        // The insert stands last on purpose: it marks the bonus as paid only when the other
        // conditions hold, and its result is false from the second purchase on.
        if (p.diaGoods && p.firstBonus > 0 && !HasRecord(*start.document, ShopType::Dia, *p.diaGoods) &&
            bonusPaid.insert(*p.diaGoods).second)
            expected += p.firstBonus;
        // The record is required even when the bonus was paid before the soak, because a lost
        // record would let the bonus be paid again.
        if (p.diaGoods && p.firstBonus > 0) {
            report_.Check();
            if (!HasRecord(doc, ShopType::Dia, *p.diaGoods))
                Violation("package-record",
                          "the first-purchase record of diamond offer " + std::to_string(*p.diaGoods),
                          "none");
        }
        if (p.record) {
            report_.Check();
            if (!HasRecord(doc, p.record->first, p.record->second))
                Violation("package-record",
                          "a " + engine::EnumName(p.record->first) + " record " +
                              std::to_string(p.record->second) + " for transaction " + id,
                          "none");
        }
    }
    report_.Check();
    // An exact comparison, so both a lost and a doubled credit show. It holds only while the
    // scripts neither earn nor spend diamonds outside purchases.
    if (Diamonds(doc) != expected)
        Violation("diamonds-conserved", std::to_string(expected), std::to_string(Diamonds(doc)));
    Trace("end: " + std::to_string(issued.size()) + " transactions, diamonds " +
          std::to_string(Diamonds(doc)));
}

}  // namespace

namespace {
// Built from SoakTamper_LIST, so each tamper's name, word and invariant come from one place and
// cannot drift apart.
constexpr SwitchCase<SoakTamper> kTampers[] = {
#define X(name, word, invariant) {SoakTamper::name, word, invariant},
    SoakTamper_LIST(X)
#undef X
};
}  // namespace

// A value without a row in the table gives an empty string and not null, so the result can be
// joined to other text.
const char* SoakTamperWord(SoakTamper tamper) {
    const SwitchCase<SoakTamper>* c = FindSwitch(kTampers, tamper);
    return c ? c->word : "";
}

const char* SoakTamperInvariant(SoakTamper tamper) {
    const SwitchCase<SoakTamper>* c = FindSwitch(kTampers, tamper);
    return c ? c->invariant : "";
}

std::optional<SoakTamper> SoakTamperOfWord(const std::string& word) {
    return SwitchOfWord(kTampers, word, std::optional<SoakTamper>(SoakTamper::None));
}

// The summary is printed even when the soak broke off after its first run, but not when that run
// itself failed.
int RunSoak(const SoakOptions& options, Report& report) {
    Soak soak(options, report);
    const int code = soak.Run();
    if (soak.Started()) report.Finish();
    return code;
}

}  // namespace econ
