#pragma once
// The settings popup: music and effect volumes with their switches, the push reminder switch, the
// terms links, the cloud save, logout and account deletion. It reads the stored values each time it
// is filled and writes them at every change.
#include <vector>

#include "framework/popups/PopupBase.h"
#include "framework/gamemanager/SettingOption.h"
#include "ui/Layout.h"

class PopupSetting : public PopupBase {
  public:
    // Shown only outside live builds.
    std::vector<engine::Ref<engine::GameObject>> testObjes;
    engine::Ref<engine::ui::Toggle> soundBgmToggle;
    engine::Ref<engine::ui::Slider> soundBgmSlider;
    engine::Ref<engine::ui::Toggle> SoundEffectToggle;
    engine::Ref<engine::ui::Slider> SoundEffectSlider;
    engine::Ref<engine::ui::Button> pushBtn;
    engine::Ref<engine::ui::Label> pushLabel;
    engine::Ref<engine::ui::Grid> grid;

    // No opening block: the back key closes it at once.
    void InitPopup() override;

    void InitSetting();
    void InitSound();
    // Rounds the value to two decimals (midpoints to even), shows it on the switch (whose handlers run
    // only with isToggleEvent) and the slider (silently), stores it and applies it.
    void SetSound(engine::ui::Toggle* toggle, engine::ui::Slider* slider, float value, SettingOption option,
                  bool isToggleEvent);
    void SetSound(engine::ui::Toggle* toggle, engine::ui::Slider* slider, float value, SettingOption option) {
        SetSound(toggle, slider, value, option, true);
    }
    void OnSoundBgmSlider();
    void OnSoundEffectSlider();
    void OnSoundBgmToggle();
    void OnSoundEffectToggle();
    void OnClickLocalPushONOFF();
    void OnSyncPushBtn(bool isPushOn);
    void OnClickUserAgreement();
    void OnClickPrivacyPolicy();
    void OnClickSaveData();
    void OnClickLogout();
    void OnClickDeleteAccount();
    void OnClickADTest();

    void OnSyncGPGS_SaveData(eSavedGameStatus status, const SavedGameMetadata& metadata) override;
    void OnSyncGameCenter_SaveData() override;
    void OnSyncGPGS_DeleteData(eSavedGameStatus status) override;
    void OnSyncGameCenter_DeleteData() override;
    void OnSyncLogout() override;

    // Two decimals, a midpoint going to the even neighbour.
    static float RoundVolume(float value);

  private:
    void OnToggle(engine::ui::Toggle* toggle, engine::ui::Slider* slider, SettingOption option);
    void OpenLink(int urlKey);
};
