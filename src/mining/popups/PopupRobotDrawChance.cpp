/*
 * Shows the robot draw rates for the command center's current level while the popup's robots play
 * a short entrance. InitChance reads the level, finds the highest level in the draw table, starts
 * the animation and then has MakeRate list the rows. MakeRate relies on cacheLv, so the level has
 * to be set before it runs.
 */
#include "mining/popups/PopupRobotDrawChance.h"

#include <algorithm>

#include "data/localization/NuvLocalization.h"
#include "data/save/EnterLobbyData.h"
#include "data/tables/TableManager.h"
#include "framework/gamemanager/GameManager.h"
#include "mining/robots/SCVAction.h"

using namespace DLL_Datatables;
namespace ui = engine::ui;

namespace {

// Texts (sheet "ui_lobby").
constexpr int kLevelKey = 398;

// All robots start moving together and then stop one by one: with three robots and a runTime of 2
// seconds they go idle after 2, 4 and 6 seconds.
engine::Routine SettleRobots(engine::Ref<PopupRobotDrawChance> popup) {
    if (!popup) co_return;
    for (auto& scv : popup->scvList)
        if (scv) scv->StartAnimation("Ani_robot_move");
    const size_t count = popup->scvList.size();
    for (size_t i = 0; i < count; ++i) {
        co_await engine::WaitForSeconds(popup->runTime);
        // The popup can be destroyed during the wait, so the reference is tested again before each
        // use.
        if (!popup) co_return;
        // The count was taken at the start, so the index is checked against the list's present
        // size.
        if (i < popup->scvList.size() && popup->scvList[i])
            popup->scvList[i]->StartAnimation("Ani_robot_idle");
    }
}

}  // namespace

void PopupRobotDrawChance::InitChance() {
    const GameManager* gm = GameManager::Instance();
    const SpaceBuildInfo* base =
        gm->enterLobby && gm->enterLobby->buildInfo ? &*gm->enterLobby->buildInfo : nullptr;
    cacheLv = base && base->commandCenter ? base->commandCenter->lv : 0;
    // Reset first, so that a repeated call does not keep an older maximum; it stays 0 without
    // tables.
    maxLv = 0;
    if (const TableManager* tables = TableManager::Instance())
        for (const cRobot_Draw& row : tables->Robot_DataTable.Robot_Draw)
            maxLv = std::max(maxLv, row.BuildingLv);
    StartCoroutine(SettleRobots(engine::Ref<PopupRobotDrawChance>(this)));
    MakeRate();
}

// Passes a null row list when the tables are missing; the filter keeps only rows of exactly the
// cached level.
void PopupRobotDrawChance::MakeRate() {
    const TableManager* tables = TableManager::Instance();
    ShowRates(
        NuvLocalization::Format("ui_lobby", kLevelKey, cacheLv),
        tables ? &tables->Robot_DataTable.Robot_Draw : nullptr,
        [this](const cRobot_Draw& row) { return row.BuildingLv == cacheLv; }, &cRobot_Draw::RobotRarityImage);
}
