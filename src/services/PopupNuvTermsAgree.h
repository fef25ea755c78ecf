#pragma once
// The terms consent: one ticked item per consent, a start button that proceeds only when every item
// is ticked, an agree-all button and the two links. The title opens it while the terms are not
// accepted and passes what to do once they are.
#include <string_view>
#include <vector>

#include "framework/helpers/voidDelegate.h"
#include "framework/popups/PopupBase.h"
#include "ui/Controls.h"
#include "ui/Layout.h"
#include "ui/Widget.h"

// One consent item's tick: a state and the mark shown exactly while it is ticked.
class TermsAgreeToggle : public engine::Component {
  public:
    bool isActive = false;
    engine::Ref<engine::GameObject> target;

    void Flip() { Force(!isActive); }
    void Force(bool active);
};

// The start button and its label, styled by whether every item is ticked.
struct AgreeStartButton {
    engine::Ref<engine::ui::Button> btn;
    engine::Ref<engine::ui::Label> nameLb;

    void Set(bool isPossible);
};

class PopupNuvTermsAgree : public PopupBase {
  public:
    static constexpr std::string_view kTemplatePath = "UI/Popup/PopupNuvTermsAgree";

    AgreeStartButton startBtn;
    std::vector<engine::Ref<TermsAgreeToggle>> btnActivates;
    engine::Ref<engine::ui::Table> lbTable;
    voidDelegate callBack;

    // Takes input from its first frame: no opening block.
    void Start() override;

    // Every item ticked, the start button styled, the callback kept, the list laid out.
    void InitAgree(voidDelegate cb);
    // Possible exactly when every item is ticked.
    void CheckStartBtn();
    void OnClickActivate(int32_t index);
    // With an unticked item notice 207 and the popup stays; else it closes and the callback runs.
    void OnClickStart();
    // Closes and runs the callback whatever the items show.
    void OnClickAllAgreeStart();
    void OnClickUserAgreement();
    void OnClickPrivacyPolicy();

    static void RegisterTemplate();

  private:
    void Proceed();
};
