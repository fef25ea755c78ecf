/*
 * Decides whether a base building is open and shows its lock, and for the command center also its
 * level, construction effect and countdown. Init loads the table rows that the other methods read,
 * so it comes before OnUpdateTimer and again after a level or state change. The command center
 * opens by a cleared chapter, the other buildings by the command center's level.
 */
#include "mining/screen/BuildingBase.h"

#include "data/constants/GameConst.h"
#include "data/localization/NuvLocalization.h"
#include "data/save/EnterLobbyData.h"
#include "framework/gamemanager/GameManager.h"
#include "framework/pooling/ObjectPoolReturn.h"
#include "mining/BuildingInfo.h"
#include "mining/SpaceBuildInfo.h"
#include "mining/screen/MiningScreen.h"
#include "ui/Tween.h"

using namespace DLL_Datatables;

namespace {

constexpr const char* kConstructingEffect = "Effect_CommandCenter_Build";

}  // namespace

BuildingInfo* BuildingBase::CommandCenter() {
    SpaceBuildInfo* info = mining_screen::BuildInfo();
    return info && info->commandCenter ? &*info->commandCenter : nullptr;
}

int32_t BuildingBase::CommandCenterLv() {
    const BuildingInfo* center = CommandCenter();
    return center ? center->lv : 0;
}

int32_t BuildingBase::OpenLv() const {
    switch (eBType) {
        case eBuildingType::BT_CommandCenter:
            // This is a chapter number, not a level, so IsOpen handles the command center before
            // its level comparison.
            return GameConst::Space_Mining_Open_Chapter;
        case eBuildingType::BT_TungstenCenter:
            return GameConst::Tungsten_Open_Lv;
        case eBuildingType::BT_Helium3Center:
            return GameConst::Helium3_Open_Lv;
        default:
            return attr ? attr->BuildingOpenLevel : 0;
    }
}

bool BuildingBase::IsOpen() const {
    if (IsCommandCenter()) {
        const GameManager* gm = GameManager::Existing();
        return gm && gm->enterLobby && gm->enterLobby->IsClearChapter(GameConst::Space_Mining_Open_Chapter);
    }
    // A missing command center counts as level 0, so a building that needs level 1 stays locked.
    return CommandCenterLv() >= OpenLv();
}

void BuildingBase::Init() {
    // Must precede IsOpen, because OpenLv falls back to this row for types without their own
    // constant.
    attr = mining_screen::FindAttr(eBType);
    const bool open = IsOpen();
    if (lockObj) lockObj->SetActive(!open);
    if (timeObj) timeObj->SetActive(false);
    if (IsCommandCenter()) {
        const BuildingInfo* center = CommandCenter();
        // Construction time is read from the level being built: at level 2 this is the row for
        // level 3.
        nextLvData = center ? mining_screen::FindLv(center->eBtype, center->lv + 1) : nullptr;
        if (curLv) curLv->SetText(NuvLocalization::Format("ui_lobby", 12, center ? center->lv : 0));
        const bool constructing = center && center->state == BuildState::Constructing;
        // Init can run again during construction; the held reference keeps it from making a second
        // effect.
        if (constructing && !constructingEffect) {
            if (ObjectPoolReturn* effect =
                    GameManager::Instance()->MakeObject(kConstructingEffect, transform(), engine::Space::Self,
                                                        0.0f, nullptr, false, LoadType::UIPrefab))
                constructingEffect = engine::Ref<ObjectPoolReturn>(effect);
        } else if (!constructing && constructingEffect) {
            constructingEffect->ForcedReturnPool();
            constructingEffect = engine::Ref<ObjectPoolReturn>();
        }
        return;
    }
    // An open building stops the shake that tells a tap it is locked.
    if (open)
        for (engine::ui::Tweener* tween : GetComponentsInChildren<engine::ui::Tweener>(true))
            tween->SetEnabled(false);
}

void BuildingBase::OnUpdateTimer() {
    BuildingInfo* center = CommandCenter();
    // The timer needs both a running construction and the row found by Init; otherwise it is
    // hidden.
    if (!IsCommandCenter() || !center || center->state != BuildState::Constructing || !nextLvData) {
        if (timeObj) timeObj->SetActive(false);
        return;
    }
    // The result is used as seconds left, despite the method's name: a positive value keeps the
    // countdown visible, and zero or less hides it without changing the building's state here.
    const double remaining = center->GetElapsedTimeSec(nextLvData->BuildingConstructionTime);
    if (timeObj) timeObj->SetActive(remaining > 0.0);
    if (remaining > 0.0 && upgradeTime)
        upgradeTime->SetText(GameManager::Instance()->TimeToString_Build(remaining));
}
