#pragma once
// The whole game booted in-process into the lobby with every tutorial counted as done, the shipped
// tables and English texts. Test popups stand in for the popups the lobby opens whose own code comes
// later (first in the catalogue, each a plain popup renamed after its type with a "Board/CloseBtn"):
//   DailyEventInfo, OfflineRewardInfo, MissionCenter, StaminaShop, ADPackageInfo, GoldBoostPackageInfo
// A recorder on the event hub keeps every OnChangeCenter broadcast.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "battle_ui/StoryBoard.h"
#include "data/save/EnterLobbyData.h"
#include "data/tables/TableManager.h"
#include "engine/core/Engine.h"
#include "engine/core/Scene.h"
#include "framework/gamemanager/GameManager.h"
#include "framework/pooling/ObjectPathData.h"
#include "framework/popups/PopupAlarm.h"
#include "framework/popups/PopupManager.h"
#include "framework/startup/GameStarter.h"
#include "framework/startup/StarholdBoot.h"
#include "lobby/LobbyScrollObject.h"
#include "lobby/PopupLobby.h"
#include "lobby/main/MainInfo.h"
#include "testkit/framework/BootFixture.h"
#include "ui/Driver.h"
#include "ui/Ui.h"

namespace lobbytest {

class StandInPopup : public PopupBase {};

// Keeps every OnChangeCenter the hub broadcasts.
class CenterRecorder : public GameNotification {
  public:
    struct Call {
        LobbyUIState state;
        bool isSame;
        int32_t tab;
        bool isImmediate;
    };
    std::vector<Call> calls;
    void OnChangeCenter(LobbyUIState state, bool isSame, int32_t tab, bool isImmediate) override {
        calls.push_back({state, isSame, tab, isImmediate});
    }
};

class LobbyBootFixture : public testkit::BootFixture {
  protected:
    static constexpr const char* kStandInPath = "Test/Popup/LobbyStandIn";
    static constexpr const char* kLobby = "PopupLobby/Board";
    static constexpr const char* kMain = "PopupLobby/Board/Pager/grid/Page_Main";

    void SetUp() override {
        testkit::BootFixture::SetUp();
        StarholdBoot::settings.TutorialSkip = true;
    }

    // The boot's templates, then the catalogue with the stand-ins first (the boot's own registration
    // would put the shipped catalogue back).
    static void RegisterWithStandIns() {
        StarholdBoot::Register();
        engine::Resources::RegisterTemplate(kStandInPath, BuildStandIn);
        ObjectPathData data = *ObjectPathData::LoadFile(ObjectPathData::DefaultFile()).data;
        const ePopupType standIns[] = {ePopupType::DailyEventInfo, ePopupType::OfflineRewardInfo,
                                       ePopupType::MissionCenter,  ePopupType::StaminaShop,
                                       ePopupType::ADPackageInfo,  ePopupType::GoldBoostPackageInfo};
        for (ePopupType type : standIns)
            data.UIPathList.insert(data.UIPathList.begin(), cPopupPath{type, kStandInPath});
        engine::Resources::Register(ObjectPathData::kResourcePath, data);
    }

    void TearDown() override {
        StoryBoard::tutoType = DLL_Datatables::eTutorialType::TT_None;
        LobbyScrollObject::CurUIState = LobbyUIState::Shop;
        engine::Time::SetTimeScale(1.0f);
        testkit::BootFixture::TearDown();
        TableManager::ResetInstance();
    }

    static bool InLobby() { return testkit::InLobby(); }

    // Boots and runs until the lobby stands with its gauge gone and its moves done.
    void BootToLobby() {
        RegisterWithStandIns();
        ASSERT_TRUE(testkit::RunToLobby(H())) << StarholdBoot::Dump();
        recorder = engine::GameObject::Create("CenterRecorder")->AddComponent<CenterRecorder>();
    }

    static GameManager& GM() { return *GameManager::Instance(); }
    static EnterLobbyData& Doc() { return *GM().enterLobby; }
    static PopupManager& Popups() { return *PopupManager::Instance(); }
    static PopupLobby* Lobby() { return Popups().Get<PopupLobby>(ePopupType::Lobby); }
    static LobbyScrollObject* Pager() { return Lobby()->LobbyScrollObj.Get(); }
    static MainInfo* Main() { return Pager()->GetUIObject<MainInfo>(LobbyUIState::Main); }
    static PopupBase* Top() { return Popups().CurrentPopup(); }
    static ePopupType TopType() {
        PopupBase* top = Top();
        return top ? top->PopupType : ePopupType::None;
    }
    // A tap through the hit test; a failure says what took or refused it.
    static ::testing::AssertionResult Tapped(const std::string& path) {
        const engine::ui::TapResult r = engine::ui::Driver::Tap(path);
        if (r) return ::testing::AssertionSuccess();
        return ::testing::AssertionFailure() << r.message;
    }
    static ::testing::AssertionResult Dragged(const std::string& path, engine::Vector2 delta) {
        const engine::ui::TapResult r = engine::ui::Driver::Drag(path, delta);
        if (r) return ::testing::AssertionSuccess();
        return ::testing::AssertionFailure() << r.message;
    }
    static std::string Path(const std::string& tail) { return std::string(kMain) + "/" + tail; }
    static std::string Text(const std::string& path) {
        return engine::ui::Driver::Text(path).value_or("<none>");
    }

    // The newest centre notice's text, or empty.
    static std::string LastNotice() {
        std::string text;
        for (PopupAlarm* alarm : engine::FindObjectsByType<PopupAlarm>())
            for (const auto& label : alarm->NoticeTexts)
                if (label && label->gameObject()->ActiveInHierarchy()) text = label->text();
        return text;
    }
    static void CloseNotices() {
        for (PopupAlarm* alarm : engine::FindObjectsByType<PopupAlarm>()) alarm->ClosePopup();
    }

    static void ClearChapters(int32_t upTo) {
        Doc().clearChapterList.clear();
        for (int32_t c = 1; c <= upTo; ++c) Doc().clearChapterList.push_back(c);
        Doc().ingameCacheData->chapter->lastClearChapter = upTo;
    }
    static int64_t Stamina() { return Doc().staminaInfo->value; }

    // The world x of a page root minus the pager's view centre: 0 for the centred page.
    static float OffCentre(LobbyUIState state) {
        LobbyScrollObject* pager = Pager();
        engine::GameObject* root = pager->GetUIStateInfo(state).UIObject.Get();
        return root->transform()->position().x - pager->ScrollView->panel()->WorldViewRect().center().x;
    }

    engine::Ref<CenterRecorder> recorder;

  private:
    static engine::GameObject* BuildStandIn() {
        namespace ui = engine::ui;
        engine::GameObject* root = engine::GameObject::Create("StandIn");
        root->AddComponent<ui::Root>();
        auto* popup = root->AddComponent<StandInPopup>();
        engine::GameObject* cam = engine::GameObject::Create("Camera", root->transform());
        cam->AddComponent<engine::Camera>()->depth = 10.0f;
        cam->AddComponent<ui::UICamera>();
        engine::GameObject* board = engine::GameObject::Create("Board", root->transform());
        board->AddComponent<ui::Sprite>()->SetDimensions(800, 800);
        engine::GameObject* close = engine::GameObject::Create("CloseBtn", board->transform());
        close->AddComponent<ui::Sprite>()->SetDimensions(200, 100);
        close->AddComponent<ui::TouchCollider>();
        close->AddComponent<ui::Button>()->onClick.Add(ui::Handler(popup, &PopupBase::ClosePopup));
        return root;
    }
};

}  // namespace lobbytest
