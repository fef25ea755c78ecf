/*
 * Bases the bought look and the tap of a package row on the gold boost, where the base class uses
 * the ad pass.
 */
#include "lobby/shop/GoldBoostPackageList.h"

#include "framework/gamemanager/GameManager.h"
#include "lobby/popups/PopupPackageInfoBase.h"

void GoldBoostPackageList::Set(const DLL_Datatables::cNormalCashPackage_Shop& sData) {
    NormalPackageListBase::Set(sData);
    // Replaces the delegate the base Set has just installed: OnSyncBuyObj is not virtual, so the
    // base's lambda would keep testing the ad pass.
    OnSyncBuyDel = [this] { OnSyncBuyObj(); };
    OnSyncBuyDel();
}

void GoldBoostPackageList::OnSyncBuyObj() {
    ShowBought(GameManager::Instance()->IsGoldBoost());
}

void GoldBoostPackageList::OnClickBoostPackage() {
    if (GameManager::Instance()->IsGoldBoost() || !shopData) return;
    PopupPackageInfoBase::OpenPackage(*shopData);
}
