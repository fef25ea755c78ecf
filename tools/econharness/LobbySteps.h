#pragma once
// The steps the lobby actions share: reaching the main page, finding the popups they drive, taps that
// count hidden siblings or scroll a row into view first, the held amounts they compare, the boxes a
// reward holds, ads scripted around one tap, and a dungeon battle played to its result.
#include <cstdint>
#include <string>
#include <vector>

#include "Actions.h"
#include "data/tables/TableEnums.h"
#include "data/tables/containers/cReward_DataTable.h"
#include "framework/gamemanager/RewardTakePlace.h"
#include "framework/popups/PopupManager.h"
#include "framework/popups/ePopupType.h"

namespace econ::lobby {

// The main page of the lobby's pager.
inline constexpr const char* kMainPage = "PopupLobby/Board/Pager/grid/Page_Main";

// A path below the main page.
std::string Main(const std::string& tail);

// The lobby stands with nothing above it and its main page centred; false when it could not be reached.
bool OpenMainPage(Context& ctx);

// The popup of that type while it is on the stack, else null.
template <class T>
T* FindPopup(ePopupType type) {
    PopupManager* popups = PopupManager::Existing();
    return popups ? popups->Get<T>(type) : nullptr;
}
// The popup of that type is the top one.
bool OnTop(ePopupType type);

// A tap on the object the path names counting hidden siblings too ("btnObjs[1]" is the take button
// whether or not its siblings show); a hidden target is reported, not tapped. When the object lies
// clipped out of the scroll view at scrollPath, the view is dragged (as a finger does) until it shows.
engine::ui::TapResult TapAny(Context& ctx, const std::string& path, const std::string& scrollPath = "");

// What the player holds of an item (currencies, stamina, keys, acceleration items).
int64_t Have(DLL_Datatables::eItemType type);
// The item is a time box (its use type), so crediting it takes a slot.
bool IsBox(DLL_Datatables::eItemType type);
// The boxes a list of reward rows grants: one per row of a box item with a positive amount.
template <class Row>
int64_t BoxesIn(const std::vector<Row>& rows) {
    int64_t n = 0;
    for (const Row& row : rows)
        if (row.ItemValue > 0.0f && IsBox(row.ItemType)) ++n;
    return n;
}
// Every FixReward row of that index, in sheet order.
std::vector<DLL_Datatables::cFixReward> FixRewards(int32_t fixRewardIdx);

// Gold and diamonds: what a take's credit is compared on.
struct Purse {
    int64_t gold = 0;
    int64_t dia = 0;
    // What the player holds now.
    static Purse Now();
};
// The gold and diamonds one credit of the rows brings at that place (its gold boost applied).
Purse Promised(const std::vector<DLL_Datatables::cFixReward>& rows, RewardTakePlace place);
Purse Promised(const std::vector<DLL_Datatables::cRandomReward>& rows, RewardTakePlace place);
// The purse moved from `before` by exactly `times` credits of `promised`; else a violation
// "one-grant-per-take" naming what the screen promised and what arrived.
void ExpectCredited(Context& ctx, const Purse& before, const Purse& promised, int64_t times,
                    const std::string& what);

// An ad scripted for the one tap that shows it, made just before that tap on a shown ad button: it
// draws the answer (with the no-ads pass owned the tap takes the reward without a show); End runs the
// show to its end, the reward after the close included.
class ScriptedAd {
  public:
    explicit ScriptedAd(Context& ctx);
    void End();
    sdk::AdAnswer answer() const { return answer_; }
    // The answer delivers a reward (or the pass does).
    bool Rewarding() const;

  private:
    Context& ctx_;
    sdk::AdAnswer answer_ = sdk::AdAnswer::Complete;
    bool pass_ = false;
};

// After a tap that may start a dungeon battle: when the battle scene comes, plays it to its result at
// the run's battle step (the midnight clock action inside it once it runs), counts the boxes its result
// credits and goes back to the lobby. False when no battle came.
bool PlayDungeonBattle(Context& ctx, DLL_Datatables::eDungeonGroupType group);

}  // namespace econ::lobby
