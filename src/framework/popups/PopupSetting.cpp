/*
 * Drives the settings popup: sound, push notice, links, cloud save, logout and account deletion.
 * Sound changes from the start-up values, the sliders and the switches all end in SetSound, which
 * rounds the volume, brings switch and slider into step, stores the value and applies it. The
 * account buttons only start work in NuvAuth; separate handlers take the outcome and show a notice
 * or restart the game.
 */
#include "framework/popups/PopupSetting.h"

#include <cmath>

#include "data/localization/NuvLocalization.h"
#include "engine/platform/Device.h"
#include "engine/platform/Prefs.h"
#include "framework/startup/ApplicationData.h"
#include "framework/gamemanager/GameManager.h"
#include "framework/helpers/GameUtils.h"
#include "framework/popups/PopupAlarm.h"
#include "framework/popups/PopupCommon.h"
#include "framework/sound/SoundBGM.h"
#include "framework/sound/SoundPlay.h"
#include "services/NuvAdvertisement.h"
#include "services/NuvAuth.h"

namespace {

// Shown when the cloud copy could not be written.
constexpr int kUploadFailedKey = 560;

void NoNetworkBox() {
    PopupCommon::Show(PopupCommon::Type::OneBtn, std::string(), NuvLocalization::Format("ui_lobby", 299),
                      nullptr, nullptr);
}

}  // namespace

void PopupSetting::InitPopup() {
    FindTweenAni(false, {});
    StopPopupBlock();
}

float PopupSetting::RoundVolume(float value) {
    // The current rounding mode is round-half-even, which is the rule wanted here.
    const double scaled = static_cast<double>(value) * 100.0;
    // Exact halves go to the even hundredth: 0.125 scales to 12.5 and gives 0.12, 0.375 scales to
    // 37.5 and gives 0.38. A slider at 0.004 becomes 0, which SetSound treats as off.
    return static_cast<float>(std::nearbyint(scaled) / 100.0);
}

void PopupSetting::InitSetting() {
    const bool live = ApplicationData::ServerID == GameStarter::ServerUriType::Live;
    // The test objects show on every server except Live.
    for (const auto& obj : testObjes)
        if (obj) obj->SetActive(!live);
    InitSound();
    OnSyncPushBtn(GameManager::Instance()->IsPushNoticeOn());
    // Laid out last, once the test objects have been shown or hidden.
    if (grid) grid->Reposition();
}

void PopupSetting::InitSound() {
    GameManager* manager = GameManager::Instance();
    // Going through SetSound also writes the stored volume back in rounded form and applies it to
    // the music.
    SetSound(soundBgmToggle.Get(), soundBgmSlider.Get(),
             manager->GetSettingFloatValue(SettingOption::Sound_BGM, 1.0f), SettingOption::Sound_BGM, true);
    SetSound(SoundEffectToggle.Get(), SoundEffectSlider.Get(),
             manager->GetSettingFloatValue(SettingOption::Sound_Effect, 1.0f), SettingOption::Sound_Effect,
             true);
}

void PopupSetting::SetSound(engine::ui::Toggle* toggle, engine::ui::Slider* slider, float value,
                            SettingOption option, bool isToggleEvent) {
    // Rounded before any use, so that switch, slider, store and player agree on one number.
    value = RoundVolume(value);
    // Keep a handle: the switch's handler may close this popup.
    engine::Ref<PopupSetting> self(this);
    // The switch first: its handler may store a value of its own, which the slider and the store
    // below then overwrite with this one.
    if (toggle) toggle->Set(value > 0.0f, isToggleEvent);
    if (!self) return;
    // Set silently, since a change event would lead back into this method. Example: dragging from
    // 0 to 0.3 turns the switch on, whose handler finds 0 stored and sets 1.0; this line and the
    // next then put 0.3 back.
    if (slider) slider->SetValueSilently(value);
    GameManager::Instance()->SetSettingFloatValue(option, value);
    if (option == SettingOption::Sound_Effect) {
        // The effects player may not exist yet; the volume is already stored by then, so the
        // choice is kept.
        if (SoundPlay* effects = SoundPlay::instance()) effects->SetVolume(value);
    } else if (option == SettingOption::Sound_BGM) {
        SoundBGM::Instance()->SetVolume(value);
    }
}

void PopupSetting::OnSoundBgmSlider() {
    if (soundBgmSlider)
        SetSound(soundBgmToggle.Get(), soundBgmSlider.Get(), soundBgmSlider->value(),
                 SettingOption::Sound_BGM, true);
}

void PopupSetting::OnSoundEffectSlider() {
    if (SoundEffectSlider)
        SetSound(SoundEffectToggle.Get(), SoundEffectSlider.Get(), SoundEffectSlider->value(),
                 SettingOption::Sound_Effect, true);
}

void PopupSetting::OnSoundBgmToggle() {
    OnToggle(soundBgmToggle.Get(), soundBgmSlider.Get(), SettingOption::Sound_BGM);
}

void PopupSetting::OnSoundEffectToggle() {
    OnToggle(SoundEffectToggle.Get(), SoundEffectSlider.Get(), SettingOption::Sound_Effect);
}

void PopupSetting::OnToggle(engine::ui::Toggle* toggle, engine::ui::Slider* slider, SettingOption option) {
    if (!toggle) return;
    // Switched off, the volume stays 0, so SetSound moves the slider to 0 and stores 0 as well.
    float value = 0.0f;
    if (toggle->value()) {
        // Switching off stored 0, so switching on again restores full volume.
        value = GameManager::Instance()->GetSettingFloatValue(option, 1.0f);
        if (value <= 0.0f) value = 1.0f;
    }
    // The switch already stands in its new position, so its handler must not be run again from
    // here.
    SetSound(toggle, slider, value, option, false);
}

void PopupSetting::OnClickLocalPushONOFF() {
    const bool on = !GameManager::Instance()->IsPushNoticeOn();
    engine::Prefs::SetString("PushNotice", on ? "TRUE" : "FALSE");
    // The new state is handed over directly, so the button does not depend on reading the entry
    // back.
    OnSyncPushBtn(on);
}

void PopupSetting::OnSyncPushBtn(bool isPushOn) {
    // Button and label are tested separately, so a layout without the one still updates the other.
    if (pushBtn) pushBtn->SetNormalSprite(isPushOn ? "popup_button_03" : "popup_button_01");
    if (!pushLabel) return;
    pushLabel->SetText(NuvLocalization::Format("ui_lobby", isPushOn ? 341 : 342));
    pushLabel->color = GameUtils::GetColor(isPushOn ? "182145" : "490906");
    pushLabel->effectColor = GameUtils::GetColor(isPushOn ? "BBEDFF" : "FFBEBE");
}

void PopupSetting::OpenLink(int urlKey) {
    if (!GameManager::Instance()->IsConnectNetwork()) {
        NoNetworkBox();
        return;
    }
    // The key names a text entry that holds the address, so a link is changed in the text table
    // and not here.
    engine::Device::OpenURL(NuvLocalization::Format("ui_lobby", urlKey));
}

void PopupSetting::OnClickUserAgreement() {
    OpenLink(167);
}

void PopupSetting::OnClickPrivacyPolicy() {
    OpenLink(168);
}

void PopupSetting::OnClickSaveData() {
    // Saved before the upload is requested; in the other order the cloud copy could lack the
    // latest changes.
    GameManager::Instance()->SaveEnterLobby();
    NuvAuth::Instance()->SaveData(GameManager::EnterLobbyKey);
}

void PopupSetting::OnSyncGPGS_SaveData(eSavedGameStatus status, const SavedGameMetadata& metadata) {
    (void)metadata;
    // A failed upload must not be reported as saved.
    const int key = status == eSavedGameStatus::Success ? 206 : kUploadFailedKey;
    PopupAlarm::Show(NuvLocalization::Format("ui_lobby", key));
}

void PopupSetting::OnSyncGameCenter_SaveData() {
    // This platform answers only a written copy.
    PopupAlarm::Show(NuvLocalization::Format("ui_lobby", 206));
}

void PopupSetting::OnClickLogout() {
    if (!GameManager::Instance()->IsConnectNetwork()) {
        NoNetworkBox();
        return;
    }
    // The callback captures nothing of this popup, so it stays valid if the popup closes before
    // the box is answered.
    PopupCommon::Show(
        PopupCommon::Type::TwoBtn, NuvLocalization::Format("ui_lobby", 197),
        NuvLocalization::Format("ui_lobby", 200), [] { NuvAuth::Instance()->LogOut(); }, nullptr);
}

void PopupSetting::OnClickDeleteAccount() {
    // The click itself deletes nothing; the request starts from the box's callback.
    PopupCommon::Show(
        PopupCommon::Type::TwoBtn, NuvLocalization::Format("ui_lobby", 287),
        NuvLocalization::Format("ui_lobby", 288), [] { NuvAuth::Instance()->DeleteAccount(); }, nullptr);
}

void PopupSetting::OnClickADTest() {
    NuvAdvertisement::Instance()->SetTestMode();
}

void PopupSetting::OnSyncGPGS_DeleteData(eSavedGameStatus status) {
    (void)status;
    GameManager::Instance()->RestartGame();
}

void PopupSetting::OnSyncGameCenter_DeleteData() {
    GameManager::Instance()->RestartGame();
}

// Ends like the two deletion answers, in a restart, so the popup does not close or refresh itself
// here.
void PopupSetting::OnSyncLogout() {
    GameManager::Instance()->RestartGame();
}
