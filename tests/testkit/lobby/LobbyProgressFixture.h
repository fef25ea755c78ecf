#pragma once
// The lobby's progression pages under test: the shipped tables and English texts, a new player's
// document (500 gold), the popup framework with the lobby progression templates, and a stand-in lobby
// popup "PopupLobby" whose "Board" holds the page a test builds. The pager's centred page is set by hand.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "battle_ui/StoryBoard.h"
#include "battle_ui/pickskill/PickSkillTemplates.h"
#include "data/localization/NuvLocalization.h"
#include "data/save/EnterLobbyData.h"
#include "data/tables/AssetRoot.h"
#include "data/tables/TableManager.h"
#include "engine/core/Engine.h"
#include "engine/platform/Input.h"
#include "framework/gamemanager/GameManager.h"
#include "framework/pooling/ObjectPathData.h"
#include "framework/popups/PopupAlarm.h"
#include "framework/popups/PopupManager.h"
#include "framework/sound/SoundPlay.h"
#include "framework/startup/GameStarter.h"
#include "framework/templates/PopupTemplates.h"
#include "framework/templates/TemplateBuilder.h"
#include "lobby/LobbyProgressTemplates.h"
#include "lobby/LobbyScrollObject.h"
#include "testkit/Harness.h"
#include "ui/Driver.h"
#include "ui/Ui.h"

namespace lobbytest {

// The lobby popup of these tests: a plain popup the pages sit on.
class TestLobbyPopup : public PopupBase {};

class LobbyProgressFixture : public testkit::EngineFixture {
  protected:
    static constexpr const char* kLobbyPath = "Test/Popup/LobbyHost";

    void SetUp() override {
        testkit::EngineFixture::SetUp();
        auto loaded = TableManager::Load(AssetRoot::Tables().string());
        ASSERT_TRUE(loaded.ok()) << loaded.error;
        loaded.tables->OnOptimize();
        TableManager::SetInstance(std::move(loaded.tables));
        NuvLocalization::ResetState();
        NuvLocalization::SetLanguage(DLL_Datatables::eLanguageType::LT_US);
        StoryBoard::CurBoardType = StoryBoard::eStoryBoardType::None;
        StoryBoard::tutoType = DLL_Datatables::eTutorialType::TT_None;
        GameStarter::GameVersion = GameStarter::BuildGameVer;
        GameStarter::SubBuildNumber = GameStarter::BuildBuildNumber;
        RegisterFrameworkTemplates();
        RegisterPopupTemplates();
        RegisterLobbyProgressTemplates();
        RegisterPickSkillTemplates();
        engine::Resources::RegisterTemplate(kLobbyPath, BuildLobbyHost);
        ObjectPathData data = *ObjectPathData::LoadFile(ObjectPathData::DefaultFile()).data;
        data.UIPathList.insert(data.UIPathList.begin(), cPopupPath{ePopupType::Lobby, kLobbyPath});
        EditCatalogue(data);
        engine::Resources::Register(ObjectPathData::kResourcePath, data);
        GM().InitPlayerData("tok");
        GM().InitLobbyData("");
        LobbyScrollObject::CurUIState = LobbyUIState::Ability;
    }

    void TearDown() override {
        LobbyScrollObject::CurUIState = LobbyUIState::Shop;
        StoryBoard::tutoType = DLL_Datatables::eTutorialType::TT_None;
        testkit::EngineFixture::TearDown();
        TableManager::ResetInstance();
        NuvLocalization::ResetState();
        GameStarter::GameVersion = "0.0.0";
        GameStarter::SubBuildNumber = "1";
        RegisterFrameworkTemplates();
    }

    // Rows a fixture adds to the catalogue before the game manager first reads it.
    virtual void EditCatalogue(ObjectPathData& data) { (void)data; }

    static GameManager& GM() { return *GameManager::Instance(); }
    static EnterLobbyData& Doc() { return *GM().enterLobby; }
    static PopupManager& Popups() { return *PopupManager::Instance(); }
    static const TableManager& Tables() { return *TableManager::Instance(); }
    static int64_t Gold() { return GM().GetHaveCount(DLL_Datatables::eItemType::IT_Gold); }
    static void SetGold(int64_t gold) { Doc().financeAsset[DLL_Datatables::eFinanceType::FT_Gold] = gold; }
    // The document text in the store.
    static std::string Stored() { return GM().LoadString("enterLobby", "", true); }
    static void ClearChapters(int32_t upTo) {
        Doc().clearChapterList.clear();
        for (int32_t c = 1; c <= upTo; ++c) Doc().clearChapterList.push_back(c);
        if (Doc().ingameCacheData && Doc().ingameCacheData->chapter)
            Doc().ingameCacheData->chapter->lastClearChapter = upTo;
    }

    // Opens the stand-in lobby popup and builds a page on its board with the page's BuildPage.
    template <typename Page>
    Page* OpenPage() {
        PopupBase* lobby = Popups().MakePopup<PopupBase>(ePopupType::Lobby, true, true, ::PopupState::None);
        EXPECT_TRUE(lobby);
        if (!lobby) return nullptr;
        engine::GameObject* board = engine::ui::Driver::Find("PopupLobby/Board");
        const TemplateBuilder b = TemplateBuilder().OnLayer(engine::LayerMask::UI);
        engine::GameObject* root = Page::BuildPage(b, board);
        Frame();
        return root->GetComponent<Page>();
    }

    // The names of the clips played since the last clear.
    static std::vector<std::string> Played() {
        std::vector<std::string> names;
        for (const SoundResource& r : SoundPlay::instance()->PlayResources) names.push_back(r._SoundName);
        return names;
    }
    static bool WasPlayed(const std::string& name) {
        const auto names = Played();
        return std::find(names.begin(), names.end(), name) != names.end();
    }
    // The notice shown now, or empty.
    static std::string Notice() {
        PopupAlarm* alarm = PopupManager::Instance()->AlarmPopup.Get();
        if (!alarm) return {};
        for (const auto& label : alarm->NoticeTexts)
            if (label && !label->text().empty()) return label->text();
        return {};
    }
    static void CloseNotices() { PopupManager::Instance()->CloseNoticePopup(); }

  private:
    static engine::GameObject* BuildLobbyHost() {
        const TemplateBuilder b = TemplateBuilder().OnLayer(engine::LayerMask::UI);
        engine::GameObject* root = b.UiRoot("PopupLobby");
        auto* r = root->GetComponent<engine::ui::Root>();
        r->manualWidth = 1080;
        r->manualHeight = 1920;
        root->AddComponent<TestLobbyPopup>();
        engine::GameObject* board = b.Child(root, "Board");
        board->AddComponent<engine::ui::Panel>();
        return root;
    }
};

}  // namespace lobbytest
