#pragma once
// The title screen: prepares the tables and the language, passes the consent chain, starts the ad
// service, signs the player in locally with the token kept on the device, loads or creates the save
// document and, once the document's set-up has cleared the lobby lock, changes to the first scene.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "framework/gamemanager/GameNotification.h"
#include "ui/Controls.h"
#include "ui/Widget.h"

class Title : public GameNotification {
  public:
    static constexpr const char* kTemplatePath = "TitlePrefabs/Title";

    engine::Ref<engine::ui::Label> DataDownText;
    engine::Ref<engine::ui::Label> GameVersion;
    // The games-service and game-center sign-in buttons; hidden from the start.
    engine::Ref<engine::ui::Button> GooglePlayLoginButton;
    engine::Ref<engine::ui::Button> GameCenterLoginButton;
    engine::Ref<engine::ui::ProgressBar> Progress;
    engine::Ref<engine::ui::Label> ProgressValue;
    // Keeps the bar hidden.
    bool IsHideProgress = false;

    // The title's creation set-up; it registers with the hub at its first activation.
    void Awake() override;
    void OnDestroy() override;

    void OnNuvAuthErrorMsg(eNuvErrorMsg error, int32_t sub, const std::string& txt) override;
    void OnLogInSuccess(eLoginType loginType, const std::string& userid) override;
    void OnSyncGPGS_LoadData(eSavedGameStatus status, const std::vector<uint8_t>& loadedData) override;
    void OnSyncGameCenter_LoadData(const std::string& loadData) override;

    // Continues the start-up with a save document text (possibly empty).
    void DataLoadSuccess(const std::string& data);
    // The bar at value / 100 and its label "value%", unless the bar is kept hidden.
    void SetTitleGauge(int32_t value);
    // The hidden sign-in buttons: both start the platform sign-in and hide themselves.
    void OnClickLogin();

    // Consent chain steps; each opens its question or passes on.
    void CheckGDPR();
    void CheckCCPA();
    void CheckTerms();
    // Service start and local sign-in.
    void ReqCheckService();

    // The title's template under kTemplatePath.
    static void RegisterTemplate();

    // The error box of a start-up that cannot go on; its one button quits.
    void ShowStartupError(const std::string& text);

  private:
    engine::Routine CheckEnterLobby();
    void ShowRefusal(int32_t linkKey);
};
