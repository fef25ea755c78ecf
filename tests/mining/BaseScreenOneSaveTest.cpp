// Every pay-and-give action of the base screen stores the payment and what it buys in one save: a
// process killed at any broadcast between the two leaves the stored document as it was.
#include "mining/BuildController.h"

#include <functional>
#include <string>

#include "content/TimeBoxInfo.h"
#include "data/save/EnterLobbyData.h"
#include "mining/building/BuildingConstructionList.h"
#include "mining/building/PopupBuildingConstruction.h"
#include "mining/building/PopupBuildingDemolition.h"
#include "mining/building/PopupBuildingLevelUp.h"
#include "mining/dollar/DollarStoreItemList.h"
#include "mining/dollar/PopupDollarPurchase.h"
#include "mining/dollar/PopupDollarShop.h"
#include "testkit/mining/BaseScreenFixture.h"

namespace {

using namespace DLL_Datatables;

// Runs eight base screen actions through one shared test that kills each of them partway and
// compares the stored document with its state before. An entry's prepare sets up balances,
// buildings and popups on an opened base and hands back a closure that performs just the action.
// The test saves that prepared state as the baseline, runs the closure with a kill at the first
// and at the second broadcast, then runs it to the end and asks done whether payment and grant
// both arrived.
struct Action {
    const char* name;
    // Prepares the document and the popup; returns the action to kill in the middle of.
    std::function<std::function<void()>()> prepare;
    // The action did what it is for (checked on an unkilled run).
    std::function<bool()> done;
};

// The parameter is an index into Actions(), which builds its list anew on each call.
class BaseScreenOneSaveTest : public minetest::BaseScreenFixture, public ::testing::WithParamInterface<int> {
  protected:
    static PopupManager& P() { return Popups(); }
};

std::vector<Action> Actions() {
    using F = minetest::BaseScreenFixture;
    // Re-exports the fixture's helpers as public names, so that the lambdas below, which are not
    // fixture members, can call them.
    struct A : F {
        using F::Board;
        using F::Build;
        using F::Center;
        using F::Doc;
        using F::Dollars;
        using F::GM;
        using F::Info;
        using F::Popups;
        using F::SetDia;
        using F::SetDollars;
        using F::SetFinance;
        using F::Slot;
    };
    return {
        {"StartConstruction",
         [] {
             A::SetDollars(5000);
             auto* popup = A::Popups().MakePopup<PopupBuildingConstruction>(ePopupType::BuildingConstruction,
                                                                            false, true, ::PopupState::None);
             popup->InitConstruction(0, true);
             // The closure holds an engine::Ref to the row, because it runs after prepare has
             // returned and more than once.
             engine::Ref<BuildingConstructionList> row = popup->buildingList.front();
             return std::function<void()>([row] { row->OnClickStartBuilding(); });
         },
         [] { return A::Slot(0).state == BuildState::Constructing && A::Dollars() == 4000; }},
        {"BuildingLevelUp",
         [] {
             A::SetDollars(5000);
             // Slot 0 starts with a level 1 building; the upgrade takes 2000 of the 5000 dollars
             // and leaves the slot Constructing.
             A::Build(0, eBuildingType::BT_RobotCenter, 1);
             auto* popup = A::Popups().MakePopup<PopupBuildingLevelUp>(ePopupType::BuildingLevelUp, false,
                                                                       true, ::PopupState::None);
             popup->InitBuildingUpgrade(A::Slot(0));
             engine::Ref<PopupBuildingLevelUp> p(popup);
             return std::function<void()>([p] { p->OnClickUpgrade(); });
         },
         [] { return A::Slot(0).state == BuildState::Constructing && A::Dollars() == 3000; }},
        {"CommandCenterUpgrade",
         [] {
             A::SetDollars(5000);
             // No popup is needed: the board is there because the test opens the base before it
             // calls prepare.
             return std::function<void()>([] { A::Board()->OnClickUpgrade(); });
         },
         [] { return A::Center().state == BuildState::Constructing && A::Dollars() == 3000; }},
        {"RobotDraw",
         [] {
             A::SetDollars(5000);
             return std::function<void()>([] { A::Board()->OnClickRobotDraw(); });
         },
         [] {
             // The draw costs 500 dollars and its robot lands in the first robot slot.
             return A::Dollars() == 4500 && (*A::Info().robotList)[0].robotType == eItemType::IT_RobotRare;
         }},
        {"OreExchange",
         [] {
             A::SetFinance(eFinanceType::FT_Tin, 250);
             // The board is initialised again after the tin is set, so that it starts from the
             // 250.
             A::Board()->InitBoard(nullptr);
             return std::function<void()>([] { A::Board()->OnClickExchange(); });
         },
         [] {
             // 200 of the 250 tin are exchanged and 50 stay behind. They bring 100 gold on top of
             // the 500 set in the test body.
             return A::GM().GetHaveCount(eItemType::IT_Tin) == 50 &&
                    A::GM().GetHaveCount(eItemType::IT_Gold) == 600;
         }},
        {"DollarPurchase",
         [] {
             A::SetDia(100);
             auto* popup = A::Popups().MakePopup<PopupDollarPurchase>(ePopupType::DollarPurchase, false, true,
                                                                      ::PopupState::None);
             // The amount asked for is not what is credited: for 1234 the purchase takes 2 dia and
             // the balance ends at 2000.
             popup->InitPurchase(1234);
             engine::Ref<PopupDollarPurchase> p(popup);
             return std::function<void()>([p] { p->OnClickPurchase(); });
         },
         [] { return A::Dollars() == 2000 && A::GM().GetHaveCount(eItemType::IT_Dia) == 98; }},
        {"DollarShopBuy",
         [] {
             A::SetDollars(100000);
             auto* popup = A::Popups().MakePopup<PopupDollarShop>(ePopupType::DollarShop, false, true,
                                                                  ::PopupState::None);
             popup->InitDollarShop();
             engine::Ref<DollarStoreItemList> row = popup->rows.front();
             // Enters at the confirmed step directly. 20000 dollars buy 5000 gold, which makes
             // 5500 with the starting 500.
             return std::function<void()>([row] { row->OnConfirmBuy(); });
         },
         [] { return A::Dollars() == 80000 && A::GM().GetHaveCount(eItemType::IT_Gold) == 5500; }},
        {"Demolition",
         [] {
             A::SetDollars(0);
             A::Build(0, eBuildingType::BT_RobotCenter, 3);
             auto* popup = A::Popups().MakePopup<PopupBuildingDemolition>(ePopupType::BuildingDemolition,
                                                                          false, true, ::PopupState::None);
             const auto& m = TableManager::Instance()->MiningBuilding_DataTable;
             popup->InitDemolition(m.Building_Attribute[1], m.Building_Lv[5 + 2], A::Slot(0));
             engine::Ref<PopupBuildingDemolition> p(popup);
             // Here the building is what is given up: the slot is emptied and 200 dollars come
             // back on a balance of zero.
             return std::function<void()>([p] { p->OnClickDemolition(); });
         },
         [] { return A::Slot(0).eBtype == eBuildingType::BT_None && A::Dollars() == 200; }},
    };
}

// Puts the action's name into the test name. GoogleTest needs such names to be unique and free of
// spaces and punctuation.
std::string NameOf(const ::testing::TestParamInfo<int>& info) {
    return Actions()[static_cast<size_t>(info.param)].name;
}

TEST_P(BaseScreenOneSaveTest, AKillBetweenPaymentAndGrantStoresNeither) {
    const Action action = Actions()[static_cast<size_t>(GetParam())];
    ASSERT_TRUE(OpenBase());
    Doc().financeAsset[eFinanceType::FT_Gold] = 500;
    // Prepared once and run three times, twice killed and once to the end. The totals in done
    // allow for a single payment, so a killed run must leave no charge in the live document.
    const std::function<void()> run = action.prepare();
    // Stores the prepared balances first; otherwise the baseline would lack them and the
    // comparison would fail for the wrong reason.
    GM().SaveEnterLobby();
    const std::string before = Stored();
    for (int n : {1, 2}) {
        ASSERT_TRUE(KilledAt(n, run)) << action.name << " kill " << n;
        // Comparing inside EXPECT_TRUE keeps a failure from printing two whole documents.
        EXPECT_TRUE(Stored() == before)
            << action.name << ": a kill at broadcast " << n << " stored half the action";
    }
    run();
    EXPECT_TRUE(action.done()) << action.name;
    // Without this check an action that never saves would pass the kill loop.
    EXPECT_FALSE(Stored() == before) << action.name << " saved nothing";
}

// The end of Range is exclusive, so this gives 0 to 7 for the eight entries. An action added to
// the list is not tested until the 8 grows with it.
INSTANTIATE_TEST_SUITE_P(Actions, BaseScreenOneSaveTest, ::testing::Range(0, 8), NameOf);

}  // namespace
