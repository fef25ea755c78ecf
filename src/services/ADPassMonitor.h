#pragma once
// The marker on an ad button: the ad mark, or the no-ads mark while the player owns the no-ads pass,
// and the no-ads package button offered beside it while the pass is not owned.
#include <string>

#include "data/tables/TableEnums.h"
#include "framework/gamemanager/GameNotification.h"
#include "ui/Controls.h"

class ADPassMonitor : public GameNotification {
  public:
    // An ad button whose normal sprite shows the mark.
    engine::Ref<engine::ui::Button> AdBtn;
    engine::Ref<engine::ui::Sprite> AdSprite;
    // The no-ads package button (an object holding a button).
    engine::Ref<engine::GameObject> PackageObj;
    // The placement the marker belongs to.
    DLL_Datatables::eAdsType eADType = DLL_Datatables::eAdsType::ADT_None;

    // Refreshes from the pass once the save document exists.
    void OnEnable() override;
    void OnSyncShop(int32_t sIdx) override;

    // The marks for the pass (the battle's free-ad rule may count as the pass), and the package button
    // shown only while neither holds and the shop has a no-ads package.
    void SetADPass(bool isAdPass);
    static std::string GetADSpriteName(bool isAdPass);
    // Offers the no-ads package when it is for sale and not yet bought.
    void OnClickADPackage();
    // The package button takes no more taps.
    void RemovePackageBtn();

  private:
    void Refresh();
};
