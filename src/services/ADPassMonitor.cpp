/*
 * Turns the pass state into a sprite name and the visibility of the package button. Enabling the
 * object and a shop sync both read the pass afresh and go through SetADPass, which also wires the
 * tap handler. The shop row is looked up again at each tap instead of being stored.
 */
#include "services/ADPassMonitor.h"

#include "content/BuyShopInfo.h"
#include "data/constants/GameConst.h"
#include "data/save/EnterLobbyData.h"
#include "data/tables/TableManager.h"
#include "engine/platform/Debug.h"
#include "framework/gamemanager/GameManager.h"
#include "framework/popups/ePopupType.h"
#include "lobby/popups/PopupPackageInfoBase.h"

using namespace DLL_Datatables;

namespace {

// The shop's first no-ads package row, or none.
const cNormalCashPackage_Shop* NoAdsPackage() {
    return PopupPackageInfoBase::FirstPackage(eActiveFunctionType::AFT_NoAds);
}

}  // namespace

void ADPassMonitor::OnEnable() {
    Refresh();
}

void ADPassMonitor::OnSyncShop(int32_t) {
    Refresh();
}

void ADPassMonitor::Refresh() {
    const GameManager* gm = GameManager::Existing();
    // Until the save document exists the marker keeps whatever it shows.
    if (!gm || !gm->enterLobby) return;
    SetADPass(gm->IsADPass());
}

std::string ADPassMonitor::GetADSpriteName(bool isAdPass) {
    return isAdPass ? "Noads_icon_02" : "Icon_Ads";
}

void ADPassMonitor::SetADPass(bool isAdPass) {
    bool pass = isAdPass;
    // For these three placements ads count as free until the configured chapter is cleared. With
    // the constant at 3 and chapter 3 not cleared, pass becomes true without a purchase; a
    // constant of 0 or less turns the rule off. A missing save counts as not cleared.
    if (eADType == eAdsType::ADT_ChangePickSkill || eADType == eAdsType::ADT_PickSkillExtraLvup ||
        eADType == eAdsType::ADT_SkillSlotOpen) {
        const GameManager* gm = GameManager::Existing();
        const bool cleared =
            gm && gm->enterLobby && gm->enterLobby->IsClearChapter(GameConst::Ingame_FreeAD_Chapter);
        if (!cleared) pass = pass || GameConst::Ingame_FreeAD_Chapter > 0;
    }
    const std::string sprite = GetADSpriteName(pass);
    if (AdBtn) AdBtn->SetNormalSprite(sprite);
    if (AdSprite) AdSprite->spriteName = sprite;
    engine::GameObject* package = PackageObj.Get();
    if (!package) return;
    // With no package row in the shop there is nothing to offer, so the button is hidden whatever
    // the pass says.
    if (!NoAdsPackage()) {
        package->SetActive(false);
        return;
    }
    package->SetActive(!pass);
    // The handler is set only while the button is offered.
    if (!pass)
        if (auto* button = package->GetComponent<engine::ui::Button>())
            button->onClick.Set(engine::ui::Handler(this, &ADPassMonitor::OnClickADPackage));
}

void ADPassMonitor::OnClickADPackage() {
    const cNormalCashPackage_Shop* row = NoAdsPackage();
    if (!row) return;
    const GameManager* gm = GameManager::Existing();
    // Checked at the tap because the button may still be visible from before the purchase. Without
    // purchase records the offer opens.
    if (gm && gm->enterLobby && gm->enterLobby->buyShopInfo &&
        gm->enterLobby->buyShopInfo->IsBuy(ShopType::NormalCashPackage, row->ProductID))
        return;
    // An offer whose popup name matches no popup kind opens nothing.
    if (!PopupPackageInfoBase::PopupTypeNamed(row->PopupPrefabName)) return;
    PopupPackageInfoBase::OpenPackage(*row);
}

void ADPassMonitor::RemovePackageBtn() {
    if (engine::GameObject* package = PackageObj.Get())
        if (auto* button = package->GetComponent<engine::ui::Button>()) button->onClick.Clear();
}
