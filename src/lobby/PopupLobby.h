#pragma once
// The lobby popup, the whole lobby: the five-page pager with its pages, the top bar with the currencies
// and the stamina countdown, and the navigation buttons. Each time it opens, and whenever another part
// asks, it runs the automatic popups in one fixed order: the resume prompt of an interrupted chapter,
// the due tutorial, the idle reward, the daily-dungeon list after a dungeon battle, the gold-pack
// offer. The template lives in PopupLobbyTemplate.cpp.
#include <cstdint>
#include <vector>

#include "framework/popups/PopupBase.h"
#include "lobby/LobbyScrollObject.h"
#include "ui/Layout.h"
#include "ui/Widget.h"

namespace DLL_Datatables {
struct cBuilding_Attribute;
}

class BuildController;

class PopupLobby : public PopupBase {
  public:
    static constexpr const char* kTemplatePath = "UI/Popup/PopupLobby";

    // The stamina part of the top bar.
    struct StaminaTopUI {
        engine::Ref<engine::ui::Label> Lb;
        // The countdown group, hidden while stamina is full.
        engine::Ref<engine::GameObject> chargeObj;
        engine::Ref<engine::ui::Label> timeLabel;
    };

    engine::Ref<LobbyScrollObject> LobbyScrollObj;
    // The five pages in page order.
    std::vector<LobbyScrollObject::LobbyUIStateInfo> LobbyStateInfos;
    // Group 0 shows only on the contents page, group 1 on every other page, groups 2 and 3 always.
    std::vector<engine::Ref<engine::GameObject>> topObjs;
    engine::Ref<engine::ui::Grid> topGrid;
    engine::Ref<engine::ui::Label> goldLb;
    engine::Ref<engine::ui::Label> diaLb;
    engine::Ref<engine::ui::Label> dollarLb;
    engine::Ref<engine::ui::Label> tinLb;
    engine::Ref<engine::ui::Label> tungLb;
    engine::Ref<engine::ui::Label> helLb;
    StaminaTopUI stamina;

    // No opening block and no opening animation: the lobby takes input at once.
    void InitPopup() override;
    // The opening steps; they end by handing the automatic popups to the loading gauge.
    void Init() override;
    void OnEnable() override;

    // Hooks.
    void OnUpdateGameContentsTimer() override;
    void OnChangeCenter(LobbyUIState state, bool isSame, int32_t tab, bool isImmediate) override;
    void OnUpdateAutoLobbyPopupCheck() override;
    void OnUpdateReward(const UpdateRewardData& data) override;
    void OnLobbyMoveTo(LobbyUIState state, int32_t tab) override;
    void OnUpdateSpaceResources(engine::Ref<engine::Transform> trans,
                                const DLL_Datatables::cItem_Attribute& attr,
                                const DLL_Datatables::cRandomReward& reward) override;

    // Navigation buttons; every move is animated.
    void OnMoveShop();
    void OnMoveDiaShop();
    void OnMoveDeckSetting();
    void OnMoveMain();
    void OnMoveClan();
    void OnMoveETC_Contents();
    void OnClickStaminaShop();

    // One pass of the automatic popups, in their fixed order.
    void CheckLobbyState();
    // The first due tutorial acts; with every owned weapon equipped the equipment tutorial stops the
    // rows after it.
    void CheckTutorial();

    static void RegisterTemplate();

  private:
    void RefreshFinance();
    void RefreshDollar();
    void RefreshStamina();
    void OnResumeAccept();
    void OnResumeCancel();
    // The base screen of the contents page, or null.
    BuildController* BaseScreen() const;
    void BuildingOpenSequence(const DLL_Datatables::cBuilding_Attribute& row,
                              DLL_Datatables::eTutorialType type);
    void StartTutorial(DLL_Datatables::eTutorialType type);
};
