// The mining base's actions: construction, level-up and demolition of the slot buildings, the command
// center's upgrade and its accelerations, robot draws and merges, the ore setting, the ore exchange, the
// dollar purchase and the dollar shop. Each opens the base on the lobby's contents page and taps where
// the player taps; the ledger hears what the screen promised (the robots a paid draw or a merge brings,
// the boxes and daily uses a dollar-shop good takes) and each price, refund and payout is compared with
// what the balances did. The robots keep mining while an action runs, so the comparisons leave out what
// they unloaded meanwhile.
#include <algorithm>
#include <cstdint>
#include <iterator>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "Actions.h"
#include "LobbySteps.h"
#include "content/BuyShopInfo.h"
#include "data/constants/GameConst.h"
#include "data/save/EnterLobbyData.h"
#include "data/tables/TableManager.h"
#include "engine/values/Enum.h"
#include "framework/gamemanager/GameManager.h"
#include "framework/gamemanager/GameNotification.h"
#include "framework/gamemanager/RewardTakePlace.h"
#include "framework/popups/PopupCommon.h"
#include "lobby/popups/PopupCrystalAcceleration.h"
#include "mining/BuildController.h"
#include "mining/BuildingInfo.h"
#include "mining/PopupRobotOfflineReward.h"
#include "mining/SpaceBuildInfo.h"
#include "mining/board/BuildingInfoBoard.h"
#include "mining/building/BuildingConstructionList.h"
#include "mining/building/PopupBuildingConstruction.h"
#include "mining/building/PopupBuildingDemolition.h"
#include "mining/building/PopupBuildingLevelUp.h"
#include "mining/dollar/DollarStoreItemList.h"
#include "mining/dollar/PopupDollarPurchase.h"
#include "mining/dollar/PopupDollarShop.h"
#include "mining/popups/Icon_Robot.h"
#include "mining/popups/PopupOreSetting.h"
#include "mining/popups/PopupRobotMerge.h"
#include "mining/popups/PopupRobotMergeResult.h"
#include "mining/popups/RobotMergeSlot.h"
#include "mining/screen/BuildButton.h"
#include "mining/screen/MiningScreen.h"
#include "services/ADInfo.h"

using namespace DLL_Datatables;
using engine::ui::Driver;
using engine::ui::TapResult;

namespace econ {

namespace {

using lobby::FindPopup;
using lobby::OnTop;

// ---- Paths ----------------------------------------------------------------------------------------------

constexpr const char* kContentsTab = "PopupLobby/Board/Tab_Contents";
constexpr const char* kBase = "PopupLobby/Board/Pager/grid/Page_Contents/BuildController";
constexpr const char* kBoard = "PopupLobby/Board/Pager/grid/Page_Contents/BuildController/BuildingInfoBoard";
constexpr const char* kLevelUp = "PopupBuildingLevelUp/Board";
constexpr const char* kDemolitionOk = "PopupBuildingDemolition/Board/demolitionBtn";
constexpr const char* kMergeBtn = "PopupRobotMerge/Board/mergeBtn";
constexpr const char* kDollarBuy = "PopupDollarPurchase/Board/purchaseBtn";
constexpr const char* kDollarClose = "PopupDollarPurchase/Board/closeBtn";
constexpr const char* kOfflineRewardClose = "PopupRobotOfflineReward/Board/closeBtn";
constexpr const char* kDollarLeft = "PopupDollarPurchase/Board/left";
constexpr const char* kDollarRight = "PopupDollarPurchase/Board/right";
constexpr const char* kConfirmOk = "PopupCommon/Board/TwoButton/OkBtn";
constexpr const char* kItemAccUse = "PopupAcceleration/Board/useBtn";
constexpr const char* kCrystalAccUse = "PopupCrystalAcceleration/Board/useBtn";
constexpr const char* kCenters[] = {"robotCenter", "tinCenter", "tungstenCenter", "helium3Center"};
constexpr const char* kOreTabs[] = {"tinTab", "tungstenTab", "helium3Tab"};
constexpr const char* kOreShares[] = {"tinSetting", "tungstenSetting", "helium3Setting"};
constexpr CollectType kOres[] = {CollectType::Tin, CollectType::Tungsten, CollectType::Helium_3};
constexpr int kSlotButtons = 12;

std::string Base(const std::string& tail) {
    return std::string(kBase) + "/" + tail;
}
std::string Board(const std::string& tail) {
    return std::string(kBoard) + "/" + tail;
}
std::string Indexed(const std::string& path, int k) {
    return path + "[" + std::to_string(k) + "]";
}
std::string N(int64_t v) {
    return std::to_string(v);
}

// ---- What the robots earn on their own ---------------------------------------------------------------

// Robots unloading at the command center credit ore and dollars through the base's resource step with
// the unloading point as its place; an action's payments and grants come without one.
class MiningIncome : public GameNotification {
  public:
    std::map<eItemType, int64_t> earned;
    void OnUpdateSpaceResources(engine::Ref<engine::Transform> trans, const cItem_Attribute& attr,
                                const cRandomReward& reward) override {
        if (trans) earned[attr.ItemType] += static_cast<int64_t>(reward.ItemValue);
    }
};

int64_t Have(eItemType type) {
    return GameManager::Instance()->GetHaveCount(type);
}

// The held amounts of the base's currencies at a moment, so an action can tell its own change from the
// robots' income.
class Held {
  public:
    explicit Held(const MiningIncome* income) : income_(income) { Take(); }
    // What the action itself moved: the change since the amounts were taken, without the robots' income.
    int64_t Moved(eItemType type) const {
        const auto it = held_.find(type);
        const int64_t before = it == held_.end() ? 0 : it->second;
        return Have(type) - before - Earned(type) + EarnedAtStart(type);
    }
    void Take() {
        for (eItemType t : kTypes) held_[t] = Have(t);
        start_.clear();
        if (income_)
            for (const auto& [t, v] : income_->earned) start_[t] = v;
    }

  private:
    static constexpr eItemType kTypes[] = {
        eItemType::IT_Dollar,  eItemType::IT_Dia,      eItemType::IT_Gold,
        eItemType::IT_Tin,     eItemType::IT_Tungsten, eItemType::IT_Helium3,
        eItemType::IT_Stamina, eItemType::IT_Acc5m,    eItemType::IT_ResearchCapsule};
    int64_t Earned(eItemType t) const {
        if (!income_) return 0;
        const auto it = income_->earned.find(t);
        return it == income_->earned.end() ? 0 : it->second;
    }
    int64_t EarnedAtStart(eItemType t) const {
        const auto it = start_.find(t);
        return it == start_.end() ? 0 : it->second;
    }
    const MiningIncome* income_;
    std::map<eItemType, int64_t> held_;
    std::map<eItemType, int64_t> start_;
};

// Views counted against an ad quota.
int32_t AdViews(const EnterLobbyData& doc, eAdsType type) {
    if (!doc.adInfo) return 0;
    const ADcount* count = doc.adInfo->dicAdsChecker.Find(type);
    return count ? count->cur : 0;
}

// Robots in occupied slots.
int64_t Robots(const EnterLobbyData& doc) {
    if (!doc.buildInfo || !doc.buildInfo->robotList) return 0;
    return std::count_if(doc.buildInfo->robotList->begin(), doc.buildInfo->robotList->end(),
                         [](const RobotInfo& r) { return r.robotType != eItemType::IT_None; });
}

// One action's stay on the base screen: the lobby, the contents tab, and the income listener for the
// action's length. The board is not a popup, so the lobby's way back leaves it open: the visit closes it
// when it comes and when it goes.
class BaseVisit {
  public:
    explicit BaseVisit(Context& ctx) : ctx_(ctx) {
        if (!ctx.BackToLobby()) {
            ctx.Note("base: the lobby could not be reached");
            return;
        }
        income_ = engine::GameObject::Create("EconMiningIncome")->AddComponent<MiningIncome>();
        const TapResult tab = ctx.Tap(kContentsTab, 1.0);
        if (!tab) ctx.Note("base: contents tab: " + tab.message);
        // Coming to the base credits what the robots mined meanwhile, in a popup of its own: this action
        // is that take, and the base's own taps wait for the next one.
        if (auto* reward = FindPopup<PopupRobotOfflineReward>(ePopupType::RobotOfflineReward)) {
            ctx.Note("base: the robots' offline reward for " + N(reward->offlineSec) + " s was credited");
            interrupted_ = true;
            (void)ctx.RunUntil([] {
                auto* shown = FindPopup<PopupRobotOfflineReward>(ePopupType::RobotOfflineReward);
                return !shown || !shown->isPlayAni;
            });
            const TapResult closed = ctx.Tap(kOfflineRewardClose, 0.3);
            if (!closed) ctx.Note("base: offline reward close: " + closed.message);
            return;
        }
        engine::GameObject* go = Driver::Find(kBase);
        controller_ = go ? go->GetComponent<BuildController>() : nullptr;
        CloseBoard();
    }
    ~BaseVisit() {
        CloseBoard();
        if (MiningIncome* income = income_.Get()) engine::Destroy(income->gameObject());
    }
    BaseVisit(const BaseVisit&) = delete;
    BaseVisit& operator=(const BaseVisit&) = delete;

    // The visit was taken over by the offline reward: the action ends without a tap of its own.
    bool Interrupted() const { return interrupted_; }
    // The base screen stands (it may still be locked).
    BuildController* Controller() const { return controller_.Get(); }
    const MiningIncome* Income() const { return income_.Get(); }

    // A tap the player makes; a refused one (hidden, locked, blocked) is noted and answers false.
    bool Tap(const std::string& path, double settle = 0.5) {
        const TapResult r = ctx_.Tap(path, settle);
        if (!r) ctx_.Note("tap refused: " + r.message);
        return r.ok();
    }
    // Opens the command-center board on a tab (0 upgrade, 1 robots, 2 exchange); false when it did not open.
    bool OpenBoard(int tab) {
        if (!Tap(Base("mainBuilding"))) return false;
        BuildController* c = Controller();
        if (!c || !c->buildingInfo || !c->buildingInfo->IsActive()) return false;
        static const char* const kTabs[] = {"Tab_Upgrade", "Tab_Robot", "Tab_Exchange"};
        return Tap(Board(kTabs[tab]));
    }

  private:
    void CloseBoard() {
        BuildController* c = Controller();
        if (c && c->buildingInfo && c->buildingInfo->IsActive() && OnTop(ePopupType::Lobby))
            (void)Tap(Board("closeBtn"), 0.2);
    }

    Context& ctx_;
    engine::Ref<BuildController> controller_;
    engine::Ref<MiningIncome> income_;
    bool interrupted_ = false;
};

// What a credit of `amount` brings at that place: gold doubled while a gold boost applies there.
int64_t Credited(eItemType type, int64_t amount, RewardTakePlace place) {
    return type == eItemType::IT_Gold && GameManager::Instance()->IsApplyGoldBoost(place) ? 2 * amount
                                                                                          : amount;
}

// A price or payout compared with what the balances did.
void ExpectMoved(Context& ctx, const Held& purse, eItemType type, int64_t expected, const std::string& what) {
    ctx.CountCheck();
    const int64_t moved = purse.Moved(type);
    if (moved != expected)
        ctx.Violation("base-price", what + ": " + engine::EnumName(type) + " " + N(expected), N(moved));
}

// The OK button of the two-button box on top (several boxes may share the root's name).
std::string ConfirmOkPath() {
    const PopupCommon* box = FindPopup<PopupCommon>(ePopupType::Common);
    engine::Transform* ok = box && box->TwoButton ? box->TwoButton->transform()->Find("OkBtn") : nullptr;
    return ok ? Driver::PathOf(ok->gameObject()) : std::string(kConfirmOk);
}

// When a tap met a dollar shortage, the dollar purchase stands: sometimes bought (after a few arrow
// steps), else closed. True when diamonds became dollars.
bool AnswerDollarShortage(Context& ctx, BaseVisit& visit, const MiningIncome* income) {
    PopupDollarPurchase* popup = FindPopup<PopupDollarPurchase>(ePopupType::DollarPurchase);
    if (!popup) return false;
    if (!ctx.Chance(0.6f)) {
        (void)visit.Tap(kDollarClose, 0.3);
        return false;
    }
    for (int steps = ctx.Below(4); steps > 0; --steps)
        (void)visit.Tap(ctx.Chance(0.7f) ? kDollarRight : kDollarLeft, 0.1);
    popup = FindPopup<PopupDollarPurchase>(ePopupType::DollarPurchase);
    if (!popup) return false;
    const int64_t dia = popup->needDia, dollars = popup->takeDollar;
    const bool affordable = Have(eItemType::IT_Dia) >= dia;
    Held purse(income);
    if (!visit.Tap(kDollarBuy)) return false;
    if (!affordable) {
        // Short of diamonds too: the diamond shortage box is answered with its cancel.
        ExpectMoved(ctx, purse, eItemType::IT_Dia, 0, "dollar purchase without the diamonds");
        ExpectMoved(ctx, purse, eItemType::IT_Dollar, 0, "dollar purchase without the diamonds");
        return false;
    }
    ExpectMoved(ctx, purse, eItemType::IT_Dia, -dia, "dollar purchase");
    ExpectMoved(ctx, purse, eItemType::IT_Dollar, dollars, "dollar purchase");
    return true;
}

// The slot button of that position is shown (a locked base hides them all).
bool SlotShown(BuildController& c, int k) {
    return k >= 0 && k < static_cast<int>(c.buildingBtns.size()) && c.buildingBtns[static_cast<size_t>(k)] &&
           c.buildingBtns[static_cast<size_t>(k)]->gameObject()->ActiveInHierarchy();
}

// One of the positions, or now and then any slot (a tap on a hidden one is a valid refusal).
int PickSlot(Context& ctx, const std::vector<int>& positions) {
    if (positions.empty() || ctx.Chance(0.1f)) return ctx.Below(kSlotButtons);
    return positions[static_cast<size_t>(ctx.Below(static_cast<int>(positions.size())))];
}

// The building of a slot button's position, or null for an empty slot.
BuildingInfo* SlotBuilding(BuildController& c, int k) {
    if (k < 0 || k >= static_cast<int>(c.buildingBtns.size()) || !c.buildingBtns[static_cast<size_t>(k)])
        return nullptr;
    BuildButton* btn = c.buildingBtns[static_cast<size_t>(k)].Get();
    return btn->IsEmpty() ? nullptr : btn->Building();
}

// The positions of the shown slot buttons holding a building (or, with built false, empty ones).
std::vector<int> ShownSlots(BuildController& c, bool built) {
    std::vector<int> out;
    for (int k = 0; k < kSlotButtons; ++k)
        if (SlotShown(c, k) && (SlotBuilding(c, k) != nullptr) == built) out.push_back(k);
    return out;
}

// A building's level and whether it was under way, before a tap that may start its next level.
struct Stage {
    int32_t lv = 0;
    bool constructing = false;
    static Stage Of(const BuildingInfo* b) {
        return b ? Stage{b->lv, b->state == BuildState::Constructing} : Stage{};
    }
};

// A tap that buys a construction or a level: the price taken once when the building got under way (or,
// with no construction time, went up a level), nothing when it was refused.
void ExpectConstructionPaid(Context& ctx, const Held& purse, const BuildingInfo* b, Stage before,
                            const cBuilding_Lv* price, const std::string& what) {
    if (!b || !price) return;
    const bool started = (!before.constructing && b->state == BuildState::Constructing) || b->lv > before.lv;
    ExpectMoved(ctx, purse, eItemType::IT_Dollar,
                started ? -static_cast<int64_t>(price->ConstructionCost) : 0,
                what + (started ? " started" : " refused"));
}

// ---- Construction, level-up, demolition --------------------------------------------------------------

void Construct(Context& ctx) {
    BaseVisit visit(ctx);
    if (visit.Interrupted()) return;
    BuildController* c = visit.Controller();
    if (!c) return ctx.ExpectUnchanged("the base screen is not there");
    const std::vector<int> empty = ShownSlots(*c, false);
    const int k = PickSlot(ctx, empty);
    if (!visit.Tap(Indexed(Base("buildingBtnObj/BuildButton"), k)))
        return ctx.ExpectUnchanged("slot button hidden (base locked)");
    PopupBuildingConstruction* list = FindPopup<PopupBuildingConstruction>(ePopupType::BuildingConstruction);
    if (!list || list->buildingList.empty()) return ctx.ExpectUnchanged("no construction list");
    BuildingConstructionList* row =
        list->buildingList[static_cast<size_t>(ctx.Below(static_cast<int>(list->buildingList.size())))].Get();
    if (!row || !row->buildBtn) return ctx.ExpectUnchanged("no construction row");
    const int32_t slot = list->buildingIdx;
    const cBuilding_Lv* price = row->bAttr ? mining_screen::FirstLv(row->bAttr->BuildingType) : nullptr;
    const bool shown = row->buildBtn->gameObject()->ActiveInHierarchy();
    Held purse(visit.Income());
    // A hidden build button (type not open yet, its limit reached, another construction) is a refusal.
    const std::string path = Driver::PathOf(row->buildBtn->gameObject(), true);
    if (!shown || !visit.Tap(path)) return ctx.ExpectUnchanged("build button hidden: " + path);
    if (AnswerDollarShortage(ctx, visit, visit.Income())) return;
    BuildingInfo* b = ctx.Doc().buildInfo ? ctx.Doc().buildInfo->FindBuilding(slot) : nullptr;
    ExpectConstructionPaid(ctx, purse, b, Stage{}, price, "construction");
}

void LevelUp(Context& ctx) {
    BaseVisit visit(ctx);
    if (visit.Interrupted()) return;
    BuildController* c = visit.Controller();
    if (!c) return ctx.ExpectUnchanged("the base screen is not there");
    const std::vector<int> built = ShownSlots(*c, true);
    if (built.empty()) {
        // No building to raise: the tap on an empty slot opens the construction list, which is closed.
        if (visit.Tap(Indexed(Base("buildingBtnObj/BuildButton"), ctx.Below(kSlotButtons))) &&
            FindPopup<PopupBuildingConstruction>(ePopupType::BuildingConstruction))
            (void)visit.Tap("PopupBuildingConstruction/Board/closeBtn", 0.3);
        return ctx.ExpectUnchanged("no building to level up");
    }
    const int k = built[static_cast<size_t>(ctx.Below(static_cast<int>(built.size())))];
    BuildingInfo* b = SlotBuilding(*c, k);
    const Stage before = Stage::Of(b);
    const cBuilding_Lv* price = mining_screen::FindLv(b->eBtype, b->lv + 1);
    if (!visit.Tap(Indexed(Base("buildingBtnObj/BuildButton"), k))) return ctx.ExpectUnchanged("slot hidden");
    if (!FindPopup<PopupBuildingLevelUp>(ePopupType::BuildingLevelUp))
        return ctx.ExpectUnchanged("no level-up popup");
    Held purse(visit.Income());
    if (!visit.Tap(std::string(kLevelUp) + "/upgradeGroup/upgradeBtn"))
        return ctx.ExpectUnchanged("upgrade hidden (under construction or at its maximum)");
    if (AnswerDollarShortage(ctx, visit, visit.Income())) return;
    ExpectConstructionPaid(ctx, purse, b, before, price, "level-up of slot " + N(k));
}

void Demolish(Context& ctx) {
    BaseVisit visit(ctx);
    if (visit.Interrupted()) return;
    BuildController* c = visit.Controller();
    if (!c) return ctx.ExpectUnchanged("the base screen is not there");
    const std::vector<int> built = ShownSlots(*c, true);
    if (built.empty()) return ctx.ExpectUnchanged("nothing to demolish");
    const int k = built[static_cast<size_t>(ctx.Below(static_cast<int>(built.size())))];
    BuildingInfo* b = SlotBuilding(*c, k);
    const int32_t idx = b->buildingIdx;
    const cBuilding_Lv* cur = mining_screen::FindLv(b->eBtype, b->lv);
    if (!visit.Tap(Indexed(Base("buildingBtnObj/BuildButton"), k))) return ctx.ExpectUnchanged("slot hidden");
    Held purse(visit.Income());
    if (!visit.Tap(std::string(kLevelUp) + "/upgradeGroup/demolitionBtn"))
        return ctx.ExpectUnchanged("demolition hidden (under construction or at its maximum)");
    if (!FindPopup<PopupBuildingDemolition>(ePopupType::BuildingDemolition))
        return ctx.ExpectUnchanged("demolition refused (not demolishable or a construction runs)");
    // Sometimes the player thinks better of it.
    if (ctx.Chance(0.2f)) return ctx.ExpectUnchanged("demolition box closed");
    if (!visit.Tap(kDemolitionOk)) return ctx.ExpectUnchanged("demolition button hidden");
    const BuildingInfo* after = ctx.Doc().buildInfo ? ctx.Doc().buildInfo->FindBuilding(idx) : nullptr;
    const bool gone = after && after->eBtype == eBuildingType::BT_None;
    ctx.CountCheck();
    if (!gone) ctx.Violation("base-demolition", "slot " + N(idx) + " emptied", "still holds its building");
    ExpectMoved(ctx, purse, eItemType::IT_Dollar, gone && cur ? cur->Construction_Return_Cost : 0,
                "demolition refund");
}

// ---- The command center and its board ------------------------------------------------------------------

void CenterUpgrade(Context& ctx) {
    BaseVisit visit(ctx);
    if (visit.Interrupted()) return;
    if (!visit.Controller()) return ctx.ExpectUnchanged("the base screen is not there");
    BuildingInfo* center = ctx.Doc().buildInfo && ctx.Doc().buildInfo->commandCenter
                               ? &*ctx.Doc().buildInfo->commandCenter
                               : nullptr;
    if (!visit.OpenBoard(0) || !center) return ctx.ExpectUnchanged("the board did not open (base locked)");
    const Stage before = Stage::Of(center);
    const cBuilding_Lv* price = mining_screen::FindLv(center->eBtype, center->lv + 1);
    Held purse(visit.Income());
    if (!visit.Tap(Board("UpgradePage/upgradeGroup/upgradeBtn")))
        return ctx.ExpectUnchanged("upgrade hidden (under construction or at the maximum)");
    if (AnswerDollarShortage(ctx, visit, visit.Income())) return;
    ExpectConstructionPaid(ctx, purse, center, before, price, "command-center upgrade");
}

// A running construction's time cut short: the board's or a slot's acceleration (items or diamonds) or
// its ad; or the quick-build pointer.
void Accelerate(Context& ctx) {
    BaseVisit visit(ctx);
    if (visit.Interrupted()) return;
    BuildController* c = visit.Controller();
    if (!c) return ctx.ExpectUnchanged("the base screen is not there");
    if (ctx.Chance(0.2f)) {
        // The quick-build button only points at the construction.
        if (!visit.Tap(Base("quickBuildObj"))) return ctx.ExpectUnchanged("no construction to point at");
        return ctx.ExpectUnchanged("the quick-build pointer moves nothing");
    }
    std::string group;
    if (c->constructingBuilding == 1000) {
        if (!visit.OpenBoard(0)) return ctx.ExpectUnchanged("the board did not open");
        group = Board("UpgradePage/accGroup/");
    } else {
        int k = -1;
        for (int i = 0; i < kSlotButtons; ++i)
            if (const BuildingInfo* b = SlotBuilding(*c, i); b && b->state == BuildState::Constructing) k = i;
        if (k < 0) k = ctx.Below(kSlotButtons);
        if (!visit.Tap(Indexed(Base("buildingBtnObj/BuildButton"), k)))
            return ctx.ExpectUnchanged("slot hidden");
        group = std::string(kLevelUp) + "/accGroup/";
    }
    if (ctx.Chance(0.4f)) {
        const bool shown = Driver::IsVisible(group + "adReduceTimeBtn");
        std::optional<lobby::ScriptedAd> ad;
        if (shown) ad.emplace(ctx);
        const int32_t viewsBefore = AdViews(ctx.Doc(), eAdsType::ADT_BuildingAcc);
        if (!visit.Tap(group + "adReduceTimeBtn")) return ctx.ExpectUnchanged("no construction to speed up");
        if (ad) ad->End();
        // Each acceleration an ad pays counts one view of the building ad.
        ctx.TheLedger().adRewardsDelivered += AdViews(ctx.Doc(), eAdsType::ADT_BuildingAcc) - viewsBefore;
        return;
    }
    if (!visit.Tap(group + "reduceTimeBtn")) return ctx.ExpectUnchanged("no construction to speed up");
    const bool items = OnTop(ePopupType::Acceleration);
    if (!items && !OnTop(ePopupType::CrystalAcceleration)) return;
    if (ctx.Chance(0.25f)) return;  // looked at, closed by the next action
    if (items) {
        (void)visit.Tap(kItemAccUse);
        return;
    }
    // Diamonds for the whole remainder, at the price the box shows; short of them, nothing is paid.
    const auto* crystal = FindPopup<PopupCrystalAcceleration>(ePopupType::CrystalAcceleration);
    const int64_t cost = crystal ? crystal->costValue : 0;
    const bool affordable = Have(eItemType::IT_Dia) >= cost;
    Held purse(visit.Income());
    if (!visit.Tap(kCrystalAccUse)) return;
    ExpectMoved(ctx, purse, eItemType::IT_Dia, affordable ? -cost : 0, "diamond acceleration");
}

// A tap on the board's draw button (the board open on its robot tab): a paid draw owes one robot, a
// dollar shortage opens the dollar purchase. False when the tap did not reach the button (the action then
// expects nothing to have changed, so it must end there).
bool TapDraw(Context& ctx, BaseVisit& visit) {
    BuildingInfoBoard* board = visit.Controller()->buildingInfo.Get();
    const int64_t price = board ? board->robotDrawValue : 0;
    const int64_t robots = Robots(ctx.Doc());
    Held purse(visit.Income());
    if (!visit.Tap(Board("RobotPage/robotDrawBtn"))) {
        ctx.ExpectUnchanged("draw button hidden");
        return false;
    }
    if (AnswerDollarShortage(ctx, visit, visit.Income())) return true;
    const int64_t paid = -purse.Moved(eItemType::IT_Dollar);
    // The harness counts the robots themselves; the ledger says how many the payments call for.
    if (paid > 0) ++ctx.TheLedger().robotsDrawn;
    ctx.CountCheck();
    if (paid != 0 && paid != price)
        ctx.Violation("base-price", "robot draw: IT_Dollar -" + N(price), N(-paid));
    ctx.Note("robot draw: paid " + N(paid) + ", robots " + N(robots) + " -> " + N(Robots(ctx.Doc())));
    return true;
}

void RobotDraw(Context& ctx) {
    BaseVisit visit(ctx);
    if (visit.Interrupted()) return;
    if (!visit.Controller() || !visit.OpenBoard(1))
        return ctx.ExpectUnchanged("the board did not open (base locked)");
    (void)TapDraw(ctx, visit);
}

void RobotMerge(Context& ctx) {
    BaseVisit visit(ctx);
    if (visit.Interrupted()) return;
    if (!visit.Controller() || !visit.OpenBoard(1))
        return ctx.ExpectUnchanged("the board did not open (base locked)");
    if (!visit.Tap(Board("RobotPage/mergeBtn"))) return ctx.ExpectUnchanged("merge button hidden");
    // A handle: a tap that lands beside its target (an icon clipped out of the list) may close the popup.
    const engine::Ref<PopupRobotMerge> popup(FindPopup<PopupRobotMerge>(ePopupType::RobotMerge));
    if (!popup) return ctx.ExpectUnchanged("fewer than two robots to merge");
    // Robots into the merge slots; sometimes one back out, sometimes too few.
    const int wanted = ctx.Chance(0.8f) ? static_cast<int>(popup->mergeRobots.size()) : ctx.Below(3);
    for (int n = 0; n < wanted && popup; ++n) {
        std::vector<Icon_Robot*> shown;
        for (const auto& ref : popup->robotIcons)
            if (Icon_Robot* icon = ref.Get(); icon && icon->gameObject()->ActiveInHierarchy() && icon->btn)
                shown.push_back(icon);
        if (shown.empty()) break;
        Icon_Robot* icon = shown[static_cast<size_t>(ctx.Below(static_cast<int>(shown.size())))];
        (void)visit.Tap(Driver::PathOf(icon->btn->gameObject()), 0.1);
    }
    if (popup && ctx.Chance(0.15f))
        (void)visit.Tap("PopupRobotMerge/Board/mergeSlot" + N(ctx.Below(3)) + "/btn", 0.1);
    if (!popup) return ctx.ExpectUnchanged("the merge popup closed before its merge");
    int filled = 0;
    for (const auto& slot : popup->mergeRobots)
        if (slot && slot->IsExist()) ++filled;
    const int64_t robots = Robots(ctx.Doc());
    if (!visit.Tap(kMergeBtn)) return ctx.ExpectUnchanged("merge button hidden");
    // The result popup, or the robots themselves when something covers it.
    const bool merged = FindPopup<PopupRobotMergeResult>(ePopupType::RobotMergeResult) != nullptr ||
                        Robots(ctx.Doc()) != robots;
    if (!merged) return ctx.ExpectUnchanged("merge refused with " + N(filled) + " robots in its slots");
    Ledger& ledger = ctx.TheLedger();
    ledger.robotsMergedIn += filled;
    ++ledger.robotsMergeResults;
    ctx.Note("merge: " + N(filled) + " robots in, robots " + N(robots) + " -> " + N(Robots(ctx.Doc())));
}

void OreSetting(Context& ctx) {
    BaseVisit visit(ctx);
    if (visit.Interrupted()) return;
    if (!visit.Controller() || !visit.OpenBoard(ctx.Below(3)))
        return ctx.ExpectUnchanged("the board did not open");
    if (!visit.Tap(Board("setting"))) return ctx.ExpectUnchanged("ore setting hidden");
    PopupOreSetting* popup = FindPopup<PopupOreSetting>(ePopupType::OreSetting);
    if (!popup) return ctx.ExpectUnchanged("ore setting locked below its command-center level");
    const std::string board = "PopupOreSetting/Board/";
    for (int steps = 1 + ctx.Below(6); steps > 0; --steps) {
        // Found again each step: a tap may have closed it.
        popup = FindPopup<PopupOreSetting>(ePopupType::OreSetting);
        if (!popup) break;
        switch (ctx.Below(6)) {
            case 0:
                (void)visit.Tap(board + kOreTabs[ctx.Below(3)], 0.2);
                break;
            case 1:
            case 2: {
                std::vector<Icon_Robot*> icons;
                for (const auto& ref : popup->robotIcons)
                    if (Icon_Robot* icon = ref.Get();
                        icon && icon->btn && icon->gameObject()->ActiveInHierarchy())
                        icons.push_back(icon);
                if (!icons.empty())
                    (void)visit.Tap(
                        Driver::PathOf(icons[static_cast<size_t>(ctx.Below(static_cast<int>(icons.size())))]
                                           ->btn->gameObject()),
                        0.1);
                break;
            }
            case 3:
                (void)visit.Tap(board + kOreShares[ctx.Below(3)] + (ctx.Chance(0.5f) ? "/left" : "/right"),
                                0.1);
                break;
            case 4:
                (void)visit.Tap(board + (ctx.Chance(0.5f) ? "resetBtn" : "ratioResetBtn"), 0.1);
                break;
            default:
                (void)visit.Tap(board + "saveBtn", 0.2);
                break;
        }
    }
    // Ores and shares move no value: whatever was tapped, nothing but the robots' own income changes.
    ctx.ExpectUnchanged("the ore setting moves no value");
}

void Exchange(Context& ctx) {
    BaseVisit visit(ctx);
    if (visit.Interrupted()) return;
    if (!visit.Controller() || !visit.OpenBoard(2))
        return ctx.ExpectUnchanged("the board did not open (base locked)");
    BuildingInfoBoard* board = visit.Controller()->buildingInfo.Get();
    // Tin, the ore every base mines, most of the time.
    const int ore = ctx.Chance(0.6f) ? 0 : ctx.Below(3);
    (void)visit.Tap(Board("ExchangePage/exchangeList_" + engine::EnumName(kOres[ore])), 0.2);
    if (ctx.Chance(0.6f)) {
        const float dx = static_cast<float>(ctx.Below(700)) - 350.0f;
        (void)Driver::Drag(Board("ExchangePage/exchangeSlider"), engine::Vector2(dx, 0.0f));
        ctx.Seconds(0.1);
    }
    // Found again: the taps above ran frames.
    board = visit.Controller() ? visit.Controller()->buildingInfo.Get() : nullptr;
    if (!board) return ctx.ExpectUnchanged("no board");
    const int64_t paid = board->curCnt;
    const int64_t payout = board->GetSelectChangeValue();
    static const eItemType kHeld[] = {eItemType::IT_Tin, eItemType::IT_Tungsten, eItemType::IT_Helium3};
    static const eItemType kPaid[] = {eItemType::IT_Gold, eItemType::IT_Dia, eItemType::IT_ResearchCapsule};
    // The board chose the ore the tab names (a tap that missed keeps the one before).
    const size_t chosen = board->selectExchangeType == CollectType::Tungsten   ? 1
                          : board->selectExchangeType == CollectType::Helium_3 ? 2
                                                                               : 0;
    Held purse(visit.Income());
    if (!visit.Tap(Board("ExchangePage/exchangeBtn"))) return ctx.ExpectUnchanged("exchange button hidden");
    if (paid <= 0) return ctx.ExpectUnchanged("nothing set to exchange");
    ExpectMoved(ctx, purse, kHeld[chosen], -paid, "exchange");
    ExpectMoved(ctx, purse, kPaid[chosen], Credited(kPaid[chosen], payout, RewardTakePlace::Exchange),
                "exchange payout");
}

// A tap on something priced in dollars while the dollars fall short opens the dollar purchase: the
// dollars are spent first (draws while they last), then the draw's tap meets the shortage.
void DollarPurchase(Context& ctx) {
    BaseVisit visit(ctx);
    if (visit.Interrupted()) return;
    if (!visit.Controller() || !visit.OpenBoard(1))
        return ctx.ExpectUnchanged("the board did not open (base locked)");
    for (int tries = 0; tries < 3 && !FindPopup<PopupDollarPurchase>(ePopupType::DollarPurchase); ++tries) {
        BuildingInfoBoard* board = visit.Controller()->buildingInfo.Get();
        if (!board || Have(eItemType::IT_Dollar) < board->robotDrawValue) break;
        if (!TapDraw(ctx, visit) || !OnTop(ePopupType::Lobby)) return;
    }
    (void)TapDraw(ctx, visit);
}

void DollarShop(Context& ctx) {
    BaseVisit visit(ctx);
    if (visit.Interrupted()) return;
    if (!visit.Controller() || !visit.OpenBoard(ctx.Below(3)))
        return ctx.ExpectUnchanged("the board did not open");
    if (!visit.Tap(Board("shop"))) return ctx.ExpectUnchanged("dollar shop hidden");
    PopupDollarShop* shop = FindPopup<PopupDollarShop>(ePopupType::DollarShop);
    if (!shop || shop->rows.empty())
        return ctx.ExpectUnchanged("dollar shop locked below its command-center level");
    DollarStoreItemList* row =
        shop->rows[static_cast<size_t>(ctx.Below(static_cast<int>(shop->rows.size())))].Get();
    if (!row || !row->buyBtn || !row->shopData || !row->fixReward) return ctx.ExpectUnchanged("no row");
    const cDollar_Shop good = *row->shopData;
    const cFixReward reward = *row->fixReward;
    const int64_t boxes = lobby::BoxesIn(std::vector<cFixReward>{reward});
    Held purse(visit.Income());
    // A sold-out row is covered and takes the tap itself.
    if (!visit.Tap(Driver::PathOf(row->buyBtn->gameObject())))
        return ctx.ExpectUnchanged("row sold out or hidden");
    if (AnswerDollarShortage(ctx, visit, visit.Income())) return;
    if (!OnTop(ePopupType::Common))
        return ctx.ExpectUnchanged("purchase refused (limit, dollars or box slots)");
    // Sometimes the box is answered twice, as a double tap on a stacked box would: one purchase only.
    if (!visit.Tap(ConfirmOkPath())) return ctx.ExpectUnchanged("confirmation not there");
    const int64_t paid = -purse.Moved(eItemType::IT_Dollar);
    if (paid <= 0) return;
    ExpectMoved(ctx, purse, eItemType::IT_Dollar, -static_cast<int64_t>(good.ItemValue),
                "dollar shop " + N(good.GoodsIdx));
    Ledger& ledger = ctx.TheLedger();
    if (good.BuyLimitType == eBuyLimitType::BLT_Daily)
        ledger.DailyUse("dollar-shop/" + N(good.GoodsIdx), good.BuyLimitCount);
    ledger.boxesGranted += boxes;
    if (!lobby::IsBox(reward.ItemType) && reward.ItemType != eItemType::IT_Dollar)
        ExpectMoved(
            ctx, purse, reward.ItemType,
            Credited(reward.ItemType, static_cast<int64_t>(reward.ItemValue), RewardTakePlace::DollarShop),
            "dollar shop " + N(good.GoodsIdx) + " good");
}

// Taps on what is locked or only informs: the locked center buildings, the locked robot slots, the
// draw chances, the stats.
void LockedTaps(Context& ctx) {
    BaseVisit visit(ctx);
    if (visit.Interrupted()) return;
    if (!visit.Controller()) return ctx.ExpectUnchanged("the base screen is not there");
    switch (ctx.Below(4)) {
        case 0:
            (void)visit.Tap(Base(kCenters[ctx.Below(4)]));
            break;
        case 1:
            if (visit.OpenBoard(1))
                (void)visit.Tap(
                    Indexed(Board("RobotPage/robotScroll/robotIconGrid/Icon_Robot"), ctx.Below(30)));
            break;
        case 2:
            if (visit.OpenBoard(1)) (void)visit.Tap(Board("RobotPage/drawChanceBtn"));
            break;
        default:
            if (visit.OpenBoard(0)) (void)visit.Tap(Board("UpgradePage/totalStatsBtn"));
            break;
    }
    ctx.ExpectUnchanged("locked or informative tap");
}

// ---- The seeded start -------------------------------------------------------------------------------

// A seeded stock for the base: a command-center level, dollars, ore and diamonds, and a few robots,
// so the priced taps get past their refusals; one seed in eight keeps the new player's base.
void PrepareBase(Context& ctx) {
    EnterLobbyData& doc = ctx.Doc();
    if (!doc.buildInfo || !doc.buildInfo->commandCenter || ctx.Chance(0.125f)) return;
    SpaceBuildInfo& base = *doc.buildInfo;
    static const int32_t kLevels[] = {1, 1, 2, 3, 4, 5, 6, 8, 10, 10};
    base.commandCenter->lv = kLevels[ctx.Below(static_cast<int>(std::size(kLevels)))];
    base.commandCenter->state = BuildState::Finish;
    static const int64_t kDollars[] = {0, 700, 4000, 30000, 250000};
    doc.financeAsset[eFinanceType::FT_Dollar] = kDollars[ctx.Below(static_cast<int>(std::size(kDollars)))];
    doc.financeAsset[eFinanceType::FT_Tin] += ctx.Below(3) * 450;
    doc.financeAsset[eFinanceType::FT_Tungsten] += ctx.Below(3) * 120;
    doc.financeAsset[eFinanceType::FT_Helium3] += ctx.Below(2) * 90;
    doc.financeAsset[eFinanceType::FT_Dia] += ctx.Below(4) * 700;
    static const eItemType kRobots[] = {eItemType::IT_RobotCommon, eItemType::IT_RobotCommon,
                                        eItemType::IT_RobotMagic, eItemType::IT_RobotRare,
                                        eItemType::IT_RobotUnique};
    for (int n = ctx.Below(6); n > 0; --n) {
        RobotInfo* slot = base.GetEmptyRobotSlot(GameConst::Mining_Robot_Max_Count);
        if (!slot) break;
        (void)base.AddRobot(kRobots[ctx.Below(static_cast<int>(std::size(kRobots)))], slot->slotIdx);
    }
    // The harness opens the lobby again after the prepare steps, so the base screen is built from this.
    GameManager::Instance()->SaveEnterLobby();
}

}  // namespace

void RegisterBaseActions(Registry& registry) {
    registry.prepare.push_back(PrepareBase);
    registry.Add("base-construct", 3, Construct);
    registry.Add("base-levelup", 3, LevelUp);
    registry.Add("base-demolish", 1, Demolish);
    registry.Add("base-center-upgrade", 3, CenterUpgrade);
    registry.Add("base-accelerate", 2, Accelerate);
    registry.Add("base-robot-draw", 4, RobotDraw);
    registry.Add("base-merge", 2, RobotMerge);
    registry.Add("base-ore-setting", 2, OreSetting);
    registry.Add("base-exchange", 2, Exchange);
    registry.Add("base-dollar-purchase", 2, DollarPurchase);
    registry.Add("base-dollar-shop", 2, DollarShop);
    registry.Add("base-locked-tap", 1, LockedTaps);
}

}  // namespace econ
