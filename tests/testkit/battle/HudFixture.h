#pragma once
// The battle screen's tests: the battle state's fixture with the real battle screen opened as the bottom
// popup of the stack (kind Ingame) and handed to the mode, the real drop-skill info popup, the shipped
// texts in LT_US, a started ad service and a main camera looking down the z axis.
//
//   class MyTest : public HudFixture {};
//   TEST_F(MyTest, Taps) { T().Install(); OpenHud(Chapter({{1, false}, {2, true}})); Tap("autoBtn"); }
#include <initializer_list>
#include <string>
#include <utility>

#include "battle_ui/hud/PopupDropSkillInfo.h"
#include "battle_ui/hud/PopupIngame.h"
#include "data/localization/NuvLocalization.h"
#include "engine/platform/Device.h"
#include "engine/render/Camera.h"
#include "framework/popups/PopupAlarm.h"
#include "sdk/Ads.h"
#include "services/NuvAdvertisement.h"
#include "testkit/battle/BattleStateFixture.h"
#include "ui/Driver.h"

class HudFixture : public BattleStateFixture {
  protected:
    void SetUp() override {
        BattleStateFixture::SetUp();
        PopupIngame::RegisterTemplate();
        ObjectPathData data = *engine::Resources::LoadShared<ObjectPathData>(ObjectPathData::kResourcePath);
        data.UIPathList.insert(
            data.UIPathList.begin(),
            cPopupPath{ePopupType::DropSkillInfo, std::string(PopupDropSkillInfo::kTemplatePath)});
        engine::Resources::Register(ObjectPathData::kResourcePath, data);
        NuvLocalization::SupportLangList = {DLL_Datatables::eLanguageType::LT_US};
        NuvLocalization::SetLanguage(DLL_Datatables::eLanguageType::LT_US);
        engine::GameObject* cam = engine::GameObject::Create("MainCamera");
        cam->tag = "MainCamera";
        cam->transform()->SetPosition(engine::Vector3(0.0f, 0.0f, -10.0f));
        cam->AddComponent<engine::Camera>();
        engine::Device::SetInternetReachability(engine::NetworkReachability::ReachableViaLocalAreaNetwork);
        NuvAdvertisement::Instance()->InitAdvertisement();
    }

    void TearDown() override {
        engine::Device::SetInternetReachability(std::nullopt);
        sdk::Ads::Reset();
        BattleStateFixture::TearDown();
    }

    // A spawn plan of the waves (number, boss) in order.
    static EnemySpawnController::cChapterSpawnInfo Chapter(
        std::initializer_list<std::pair<int32_t, bool>> waves, int32_t chapter = 2) {
        EnemySpawnController::cChapterSpawnInfo info;
        info.chapter = chapter;
        for (const auto& [no, boss] : waves) {
            EnemySpawnController::cWaveSpawninfo w;
            w.isBoss = boss;
            info.wave.Add(no, w);
        }
        info.maxWave = static_cast<int32_t>(waves.size());
        return info;
    }

    // Starts the battle (when not started) and opens the screen as the battle mode does.
    PopupIngame* OpenHud(
        const EnemySpawnController::cChapterSpawnInfo& info,
        DLL_Datatables::eDungeonGroupType mode = DLL_Datatables::eDungeonGroupType::DGT_MainStage) {
        if (!IngameData::Existing() || !scene.mode) Start(mode);
        Battle().ingameMode = mode;
        // The scene's own screen stands outside the stack; the opened one takes its place.
        if (scene.hud) engine::DestroyImmediate(scene.hud->gameObject());
        hud = Popups().MakePopup<PopupIngame>(ePopupType::Ingame, true, true, ::PopupState::None);
        scene.hud = hud;
        if (!hud) return nullptr;
        scene.mode->popupIngame = hud;
        hud->InitIngame(info);
        // Its first activation registers it with the hub.
        Frame();
        return hud;
    }

    // Taps a control under the screen's board through the hit test.
    static engine::ui::TapResult Tap(const std::string& underBoard) {
        return engine::ui::Driver::Tap("PopupIngame/Board/" + underBoard);
    }

    // The text of the centre notice shown now; empty without one.
    static std::string Notice() {
        PopupAlarm* alarm = PopupManager::Instance()->AlarmPopup.Get();
        if (!alarm) return "";
        for (const auto& label : alarm->NoticeTexts)
            if (label && label->gameObject()->ActiveInHierarchy()) return label->text();
        return "(shown)";
    }
    static void ClearNotice() { PopupManager::Instance()->CloseNoticePopup(); }
    static std::string Lobby(int key) { return NuvLocalization::Format("ui_lobby", key); }

    PopupIngame* hud = nullptr;
};
