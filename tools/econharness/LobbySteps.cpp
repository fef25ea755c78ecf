/*
 * Drives lobby and dungeon screens through the UI as a player would and compares what is credited
 * with what the reward rows promise. Waiting goes through the Context, whose RunUntil polls a
 * condition for a bounded number of frames, so a step that never completes ends in a timeout
 * instead of a hang. A purse taken before a tap, the sum from Promised and the number of takes
 * meet in ExpectCredited, which reports a mismatch as a violation. Boxes won in a dungeon go to
 * the context's ledger instead.
 */
#include "LobbySteps.h"

#include <algorithm>
#include <cmath>

#include "battle/IngameData.h"
#include "data/tables/TableManager.h"
#include "data/tables/queries/Item_DataTableQueries.h"
#include "engine/core/Frame.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "framework/gamemanager/GameManager.h"
#include "framework/popups/PopupBase.h"
#include "framework/script/ChapterRun.h"
#include "lobby/LobbyScrollObject.h"
#include "lobby/PopupLobby.h"
#include "services/NuvAdvertisement.h"
#include "ui/Controls.h"
#include "ui/Widget.h"

using namespace DLL_Datatables;
using engine::ui::Driver;
using engine::ui::TapResult;
using engine::ui::TapStatus;

namespace econ::lobby {

namespace {

constexpr const char* kMainTab = "PopupLobby/Board/Tab_Main/Tab/Button";
constexpr const char* kResultClose = "PopupResult/Board/CloseBtn";
constexpr const char* kAutoPlay = "PopupIngame/Board/autoBtn";
// A drag moves a list by at most this much, so a row is never flung past the view.
constexpr float kDragStep = 450.0f;
// Drags tried before a row is left clipped (a long ladder needs a few).
constexpr int kMaxDrags = 8;
// Frames a pager move, a battle's loading or its result may take at most.
constexpr int kPageFrames = 240;
// Counted in frames, so the game time it covers changes with the fixed step PlayDungeonBattle
// sets.
constexpr int kSceneFrames = 1800;

// Used as a wait condition, so anything not there yet (popup, pager, scroll view, panel) counts as
// not centred. The state and the position must both agree: the page's x has to lie within 1 unit
// of the view's centre, so a page still sliding does not pass.
bool MainPageCentred() {
    PopupLobby* lobby = FindPopup<PopupLobby>(ePopupType::Lobby);
    LobbyScrollObject* pager = lobby ? lobby->LobbyScrollObj.Get() : nullptr;
    if (!pager || !pager->ScrollView || LobbyScrollObject::CurUIState != LobbyUIState::Main) return false;
    engine::GameObject* root = pager->GetUIStateInfo(LobbyUIState::Main).UIObject.Get();
    engine::ui::Panel* panel = pager->ScrollView->panel();
    if (!root || !panel) return false;
    return std::abs(root->transform()->position().x - panel->WorldViewRect().center().x) < 1.0f;
}

// A row of the list that takes a finger now, to drag the list by.
engine::GameObject* DragHandle(const engine::GameObject* list) {
    for (engine::ui::DragScrollView* drag : engine::FindObjectsByType<engine::ui::DragScrollView>()) {
        engine::GameObject* go = drag->gameObject();
        if (!go->transform()->IsChildOf(list->transform())) continue;
        engine::Vector2 screen;
        // The aim is made on the row's own path, so a row that is itself clipped or covered is
        // passed over and the next one is tried.
        if (Driver::Aim(Driver::PathOf(go), &screen).status == TapStatus::Delivered) return go;
    }
    return nullptr;
}

bool IsClipped(const TapResult& r) {
    // Hidden alone is not enough, since dragging cannot help a target hidden for another reason;
    // the message text tells the cases apart.
    return r.status == TapStatus::Hidden && r.message.find("clipped") != std::string::npos;
}

// Only the Start state counts, so a battle scene that is still loading gives false.
bool InBattle() {
    const IngameData* data = IngameData::Existing();
    return data && data->ingameState == InGameState::Start;
}

}  // namespace

std::string Main(const std::string& tail) {
    return std::string(kMainPage) + "/" + tail;
}

bool OpenMainPage(Context& ctx) {
    if (!ctx.BackToLobby()) return false;
    // The tap's result is dropped because the wait below decides: it also covers a pager already
    // on Main but still moving.
    if (LobbyScrollObject::CurUIState != LobbyUIState::Main) (void)ctx.Tap(kMainTab);
    return ctx.RunUntil(MainPageCentred, kPageFrames);
}

bool OnTop(ePopupType type) {
    PopupManager* popups = PopupManager::Existing();
    PopupBase* top = popups ? popups->CurrentPopup() : nullptr;
    return top && top->PopupType == type;
}

TapResult TapAny(Context& ctx, const std::string& path, const std::string& scrollPath) {
    engine::GameObject* go = Driver::Find(path, true);
    if (!go) {
        TapResult r;
        r.message = path + " not found";
        return r;
    }
    // Frames run during the drags and may destroy the object, so it is held by a reference that is
    // tested again before each use instead of by the raw pointer.
    engine::Ref<engine::GameObject> target(go);
    engine::Vector2 screen;
    TapResult aim = Driver::Aim(Driver::PathOf(go), &screen);
    // Without a scrollPath no drag is made and the tap goes ahead as it is. With one, each pass
    // drags once towards the row and aims again. For example, a row at y -600 in a view centred on
    // 0 gives below = 600, so the list is lifted by 450.
    for (int i = 0; i < kMaxDrags && !scrollPath.empty() && target && IsClipped(aim); ++i) {
        // Found afresh each time: the frames of a drag may rebuild or close the list.
        const engine::GameObject* list = Driver::Find(scrollPath);
        engine::ui::Panel* panel = engine::ui::Panel::For(target->transform());
        engine::GameObject* handle = list ? DragHandle(list) : nullptr;
        if (!panel || !handle) break;
        // Lifting the list brings the rows below its view up into it.
        const float below = panel->WorldViewRect().center().y - target->transform()->position().y;
        (void)Driver::Drag(Driver::PathOf(handle),
                           engine::Vector2(0.0f, below > 0.0f ? kDragStep : -kDragStep));
        ctx.Seconds(0.3);
        if (!target) break;
        aim = Driver::Aim(Driver::PathOf(target.Get()), &screen);
    }
    // The row vanished during a drag: the last aim is returned and nothing is tapped.
    if (!target) return aim;
    return ctx.Tap(Driver::PathOf(target.Get()));
}

int64_t Have(eItemType type) {
    // Zero also stands for no GameManager, so a purse read without one is empty, not an error.
    GameManager* gm = GameManager::Existing();
    return gm ? gm->GetHaveCount(type) : 0;
}

bool IsBox(eItemType type) {
    const TableManager* tables = TableManager::Instance();
    const cItem_Attribute* item = tables ? GetItemAttribute(tables->Item_DataTable, type) : nullptr;
    return item && item->ItemUseType == eItemUseType::IUT_Timebox;
}

std::vector<cFixReward> FixRewards(int32_t fixRewardIdx) {
    std::vector<cFixReward> rows;
    if (const TableManager* tables = TableManager::Instance())
        for (const cFixReward& row : tables->Reward_DataTable.FixReward)
            if (row.FixRewardIDX == fixRewardIdx) rows.push_back(row);
    return rows;
}

// ---- Credits -----------------------------------------------------------------------------------------

Purse Purse::Now() {
    return {Have(eItemType::IT_Gold), Have(eItemType::IT_Dia)};
}

namespace {

// Shared by both reward row types, which only need ItemType and ItemValue. Rows of other items are
// ignored, and several rows of one currency add up.
template <class Row>
Purse PromisedRows(const std::vector<Row>& rows, RewardTakePlace place) {
    GameManager* gm = GameManager::Existing();
    // The boost is asked for at the moment of the call and for this place, so the sum holds only
    // while that state lasts.
    const bool boost = gm && gm->IsApplyGoldBoost(place);
    Purse p;
    for (const Row& row : rows) {
        // The crediting cuts each amount to a whole number first.
        const auto amount = static_cast<int64_t>(row.ItemValue);
        if (amount <= 0) continue;
        // Doubling comes after the cut: 99.6 gold becomes 99 and then 198, not 199. Diamonds are
        // never doubled.
        if (row.ItemType == eItemType::IT_Gold) p.gold += boost ? 2 * amount : amount;
        if (row.ItemType == eItemType::IT_Dia) p.dia += amount;
    }
    return p;
}

}  // namespace

Purse Promised(const std::vector<cFixReward>& rows, RewardTakePlace place) {
    return PromisedRows(rows, place);
}

Purse Promised(const std::vector<cRandomReward>& rows, RewardTakePlace place) {
    return PromisedRows(rows, place);
}

// The purse in before must be read ahead of the first take, and nothing else may change gold or
// diamonds until this call, since the whole difference is put down to the takes. With 500 gold
// before, 100 promised and times 2, exactly 700 must be held now. With times 0 the purse must not
// have moved.
void ExpectCredited(Context& ctx, const Purse& before, const Purse& promised, int64_t times,
                    const std::string& what) {
    const Purse now = Purse::Now();
    const int64_t gold = now.gold - before.gold, dia = now.dia - before.dia;
    ctx.Note("credited " + what + " x" + std::to_string(times) + ": gold " + std::to_string(gold) +
             ", diamonds " + std::to_string(dia));
    if (gold == promised.gold * times && dia == promised.dia * times) return;
    ctx.Violation("one-grant-per-take",
                  what + ": gold +" + std::to_string(promised.gold * times) + ", diamonds +" +
                      std::to_string(promised.dia * times),
                  "gold " + std::to_string(gold) + ", diamonds " + std::to_string(dia));
}

// ---- Ads ---------------------------------------------------------------------------------------------

ScriptedAd::ScriptedAd(Context& ctx) : ctx_(ctx) {
    GameManager* gm = GameManager::Existing();
    pass_ = gm && gm->IsADPass();
    // The pass is read first because the draw of the answer depends on it.
    answer_ = ctx.ScriptAdRandom(pass_);
}

bool ScriptedAd::Rewarding() const {
    return pass_ || (answer_ != sdk::AdAnswer::Skip && answer_ != sdk::AdAnswer::Fail);
}

void ScriptedAd::End() {
    // The overlay counts down in unscaled time; a reward after the close comes a few frames later.
    (void)ctx_.RunUntil(
        [] {
            NuvAdvertisement* ads = NuvAdvertisement::Instance();
            // Both the SDK's show and the game's own ad flag must be down, as either one alone may
            // still be up.
            return !sdk::Ads::IsShowing() && !(ads && ads->IsShowingAD());
        },
        1200);
    ctx_.Seconds(0.3);
}

// ---- Dungeon battles ----------------------------------------------------------------------------------

bool PlayDungeonBattle(Context& ctx, eDungeonGroupType group) {
    // The scene change starts in the tap's frame; the battle scene takes some frames to load.
    if (!ctx.RunUntil([] { return engine::SceneManager::ActiveSceneName() != "Lobby" || InBattle(); },
                      kSceneFrames))
        return false;
    // The lobby's step is kept so it can be put back once the battle is over. Every path from here
    // on must reach that restore, or the lobby would go on running at the battle's step.
    const double lobbyStep = engine::Frame::StepSeconds();
    engine::Frame::UseFixedStep(ctx.Settings().battleStep);
    ChapterRun::Plan plan;
    plan.attach = true;
    plan.dungeon = group;
    plan.step = ctx.Settings().battleStep;
    plan.seed = ctx.Seed();
    ChapterRun run(plan);
    // Generous: a dungeon lasts its clear time, and a slow loss the whole of it.
    const int battleFrames = static_cast<int>(600.0 / ctx.Settings().battleStep);
    bool going = true;
    bool midnight = false;
    (void)ctx.RunUntil(
        [&] {
            // Stops on the first frame the battle is running, before the run advances, so the
            // midnight action falls inside the battle. If the run ends or the frames run out
            // first, midnight stays false and the second wait is skipped.
            if (!midnight && InBattle()) {
                midnight = true;
                return true;
            }
            going = run.Advance();
            return !going;
        },
        kSceneFrames);
    const double started = engine::Time::timeAsDouble();
    if (midnight) {
        // Most players let the drop skills fire by themselves.
        if (ctx.Chance(0.7f)) (void)ctx.Tap(kAutoPlay, 0.0);
        ctx.MidBattle();
        (void)ctx.RunUntil(
            [&] {
                // The condition does the work here: each poll advances the battle, and going turns
                // false once the run has finished.
                going = run.Advance();
                return !going;
            },
            battleFrames);
    }
    engine::Frame::UseFixedStep(lobbyStep);
    if (going) {
        ctx.Note("the dungeon battle did not reach its result");
        (void)ctx.BackToLobby();
        // Still true, because a battle did come; false is kept for a tap that started none.
        return true;
    }
    const IngameData* ended = IngameData::Existing();
    ctx.Note(std::string("dungeon battle ended: ") + (ended && ended->isWin ? "won" : "lost") + " after " +
             std::to_string(static_cast<int>(engine::Time::timeAsDouble() - started)) + " s");
    // Only a win adds boxes to the ledger. Each box row with a positive amount counts as one,
    // whatever the amount.
    if (const IngameData* data = ended; data && data->isWin) {
        int64_t boxes = 0;
        for (const cClearReward& r : data->clearRewards)
            if (r.ItemValue > 0.0f && IsBox(r.ItemType)) ++boxes;
        ctx.TheLedger().boxesGranted += boxes;
    }
    (void)ctx.RunUntil([] { return OnTop(ePopupType::Result); }, 600);
    // The result's buttons answer once its entrance has played.
    for (int i = 0; i < 20 && OnTop(ePopupType::Result); ++i) {
        (void)ctx.Tap(kResultClose, 0.5);
    }
    (void)ctx.RunUntil([] { return engine::SceneManager::ActiveSceneName() == "Lobby"; }, kSceneFrames);
    (void)ctx.BackToLobby();
    return true;
}

}  // namespace econ::lobby
