#include "mining/popups/PopupRobotDrawChance.h"

#include <algorithm>

#include "data/localization/NuvLocalization.h"
#include "data/save/EnterLobbyData.h"
#include "data/tables/TableManager.h"
#include "engine/values/Format.h"
#include "framework/gamemanager/GameManager.h"
#include "framework/helpers/GameUtils.h"
#include "framework/popups/PopupAlarm.h"
#include "lobby/shop/DrawChanceList.h"
#include "mining/robots/SCVAction.h"

using namespace DLL_Datatables;
namespace ui = engine::ui;

namespace {

// Texts (sheet "ui_lobby").
constexpr int kChanceKey = 76, kLevelKey = 398, kLowestKey = 114, kHighestKey = 115;

engine::Routine SettleRobots(engine::Ref<PopupRobotDrawChance> popup) {
    if (!popup) co_return;
    for (auto& scv : popup->scvList)
        if (scv) scv->StartAnimation("Ani_robot_move");
    const size_t count = popup->scvList.size();
    for (size_t i = 0; i < count; ++i) {
        co_await engine::WaitForSeconds(popup->runTime);
        if (!popup) co_return;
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
    maxLv = 0;
    if (const TableManager* tables = TableManager::Instance())
        for (const cRobot_Draw& row : tables->Robot_DataTable.Robot_Draw)
            maxLv = std::max(maxLv, row.BuildingLv);
    StartCoroutine(SettleRobots(engine::Ref<PopupRobotDrawChance>(this)));
    MakeRate();
}

void PopupRobotDrawChance::MakeRate() {
    ui::Grid* layout = grid.Get();
    if (layout) {
        std::vector<engine::GameObject*> children;
        for (engine::Transform* child : layout->transform()->children())
            children.push_back(child->gameObject());
        for (engine::GameObject* child : children) {
            child->transform()->SetParent(nullptr);
            engine::Destroy(child);
        }
    }
    if (lv) lv->SetText(NuvLocalization::Format("ui_lobby", kLevelKey, cacheLv));
    const TableManager* tables = TableManager::Instance();
    if (!tables || !layout) return;
    for (const cRobot_Draw& row : tables->Robot_DataTable.Robot_Draw) {
        if (row.BuildingLv != cacheLv) continue;
        auto* list = GameManager::Instance()->MakeList<DrawChanceList>(layout->gameObject(),
                                                                       DrawChanceList::kListName, false);
        if (!list) continue;
        if (ui::Sprite* bg = list->rarityImgBG.Get()) bg->color = GameUtils::GetColor(row.ColorCode);
        if (ui::Sprite* img = list->rarityImg.Get()) img->spriteName = row.RobotRarityImage;
        if (ui::Label* value = list->value.Get()) {
            value->SetText(NuvLocalization::Format("ui_lobby", kChanceKey,
                                                   engine::FormatNumber(row.DrawGroupRate, "0.0")));
            value->color = GameUtils::GetColor(row.LabelColorCode);
        }
    }
    layout->Reposition();
}

void PopupRobotDrawChance::OnClickLeft() {
    cacheLv -= 1;
    if (cacheLv >= 1) {
        MakeRate();
        return;
    }
    cacheLv = 1;
    PopupAlarm::Show(NuvLocalization::Format("ui_lobby", kLowestKey));
}

void PopupRobotDrawChance::OnClickRight() {
    cacheLv += 1;
    if (cacheLv <= maxLv) {
        MakeRate();
        return;
    }
    cacheLv = maxLv;
    PopupAlarm::Show(NuvLocalization::Format("ui_lobby", kHighestKey));
}
