#pragma once
// The offer to continue a lost battle by watching a rewarded ad. The battle supplies what OK and
// closing do: OK may be pressed again and again (a failed ad leaves the popup open), closing gives up.
#include <string>
#include <string_view>
#include <vector>

#include "data/tables/TableEnums.h"
#include "framework/helpers/voidDelegate.h"
#include "framework/popups/PopupBase.h"
#include "ui/Controls.h"
#include "ui/Widget.h"

class PopupRevival : public PopupBase {
  public:
    static constexpr std::string_view kTemplatePath = "UI/Popup/PopupRevival";

    // Re-laid out each time the popup is shown.
    std::vector<engine::Ref<engine::ui::Button>> resizeBtnList;
    engine::Ref<engine::ui::Panel> Panel;
    engine::Ref<engine::ui::Label> TitleText;
    engine::Ref<engine::ui::Label> MainText;
    engine::Ref<engine::ui::Button> OKBtn;
    // The main text as it was set.
    std::string OriginalMainStr;

    // Fills the popup: title ("ui_lobby" 26 when empty), main text, OK and give-up actions.
    void Set(std::string title, std::string main, voidDelegate callback, voidDelegate cancelcallback);
    // Runs the OK callback and leaves the popup open.
    void OnClickOK();
    // A completed revival ad closes the popup without giving up.
    void OnSuccessShowAD(DLL_Datatables::eAdsType callState) override;
    // The popup has no opening animation of its own.
    void StartAnimation() {}

    // Registers the popup's template under kTemplatePath.
    static void RegisterTemplate();

  private:
    voidDelegate okCallback;
};
