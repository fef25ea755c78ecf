/*
 * Draws one building slot from the current build data. OnSyncConstructing hides all parts, looks
 * the slot up by buildingIdx, then shows either the picture and level or the empty marker. The
 * construction effect is handled apart from those parts, since it outlives a single redraw and is
 * held until the building leaves the Constructing state.
 */
#include "mining/screen/BuildButton.h"

#include "data/localization/NuvLocalization.h"
#include "framework/gamemanager/GameManager.h"
#include "framework/pooling/ObjectPoolReturn.h"
#include "mining/BuildingInfo.h"
#include "mining/SpaceBuildInfo.h"
#include "mining/screen/MiningScreen.h"

using namespace DLL_Datatables;

namespace {

const char* SlotSprite(eBuildingType type) {
    switch (type) {
        case eBuildingType::BT_RobotCenter:
            return "board_slot_robotcenter";
        case eBuildingType::BT_TinCenter:
            return "board_slot_tincenter";
        case eBuildingType::BT_TungstenCenter:
            return "board_slot_tungstencenter";
        case eBuildingType::BT_Helium3Center:
            return "board_slot_heliumcenter";
        default:
            return "board_slot_01";
    }
}

}  // namespace

BuildingInfo* BuildButton::Building() const {
    SpaceBuildInfo* info = mining_screen::BuildInfo();
    return info ? info->FindBuilding(buildingIdx) : nullptr;
}

void BuildButton::InitObject() {
    if (lvLb) lvLb->gameObject()->SetActive(false);
    if (img) img->gameObject()->SetActive(false);
    if (emptyObj) emptyObj->SetActive(false);
}

bool BuildButton::IsEmpty() const {
    // Reads the marker itself, so the answer reflects the last redraw, not the current data;
    // without a marker it is false.
    return emptyObj && emptyObj->activeSelf();
}

void BuildButton::OnSyncConstructing() {
    // Everything goes dark first, so a slot that changed from empty to built, or back, keeps no
    // part of its old look.
    InitObject();
    const BuildingInfo* b = Building();
    const bool built = b && b->eBtype != eBuildingType::BT_None;
    attr = built ? mining_screen::FindAttr(b->eBtype) : nullptr;
    if (built) {
        if (img) {
            img->gameObject()->SetActive(true);
            if (attr) img->spriteName = attr->BuildingImage;
        }
        if (lvLb) {
            lvLb->gameObject()->SetActive(true);
            lvLb->SetText(NuvLocalization::Format("ui_lobby", 12, b->lv));
        }
    } else if (emptyObj) {
        emptyObj->SetActive(true);
    }
    // BT_None falls to the default case of SlotSprite, giving an empty slot the plain board.
    if (btn) btn->SetNormalSprite(SlotSprite(built ? b->eBtype : eBuildingType::BT_None));
    const bool constructing = b && b->state == BuildState::Constructing;
    // The held reference allows repeated redraws during construction without stacking a second
    // effect; clearing it after the return lets the next construction start a new one.
    if (constructing && !constructingEffect) {
        if (ObjectPoolReturn* effect =
                GameManager::Instance()->MakeObject("Effect_Build_start", transform(), engine::Space::Self,
                                                    0.0f, nullptr, false, LoadType::UIPrefab))
            constructingEffect = engine::Ref<ObjectPoolReturn>(effect);
    } else if (!constructing && constructingEffect) {
        constructingEffect->ForcedReturnPool();
        constructingEffect = engine::Ref<ObjectPoolReturn>();
    }
}
