#pragma once
// A booted engine with the game manager, the popup templates and a few test popups in the catalogue.
// Test types (first in the catalogue, so they win over shipped rows):
//   Lobby, StaminaShop, PickStage, TimeBoxInfo -> a plain popup without tweens ("Test/Popup/Plain")
//   EquipItemInfo  -> a popup with tweens of 0.2 + 0.6 s and 1.0 + 0.1 s ("Test/Popup/Tweened")
//   CostumeInfo    -> a plain popup with two cameras at depths 5 and 1 ("Test/Popup/TwoCams")
// Each test popup has a full-screen "Dim", a "Board" with a "CloseBtn" (ClosePopup) and a "HoldBtn"
// event trigger.
#include <gtest/gtest.h>

#include <string>

#include "battle_ui/StoryBoard.h"
#include "engine/core/Engine.h"
#include "engine/platform/Input.h"
#include "framework/gamemanager/GameManager.h"
#include "framework/pooling/ObjectPathData.h"
#include "framework/popups/PopupManager.h"
#include "framework/templates/PopupTemplates.h"
#include "testkit/Harness.h"
#include "ui/Driver.h"
#include "ui/Ui.h"

class TestPopup : public PopupBase {};

// Counts the lobby's "show the next automatic popup" broadcasts.
class AutoPopupListener : public GameNotification {
  public:
    int count = 0;
    void OnUpdateAutoLobbyPopupCheck() override { ++count; }
};

class PopupFixture : public testkit::EngineFixture {
  protected:
    void SetUp() override {
        EngineFixture::SetUp();
        StoryBoard::CurBoardType = eStoryBoardType::None;
        RegisterFrameworkTemplates();
        RegisterPopupTemplates();
        RegisterTestTemplates();
        ObjectPathData data = *ObjectPathData::LoadFile(ObjectPathData::DefaultFile()).data;
        const std::vector<cPopupPath> test = {
            {ePopupType::Lobby, "Test/Popup/Plain"},
            {ePopupType::StaminaShop, "Test/Popup/Plain"},
            {ePopupType::PickStage, "Test/Popup/Plain"},
            {ePopupType::TimeBoxInfo, "Test/Popup/Plain"},
            {ePopupType::EquipItemInfo, "Test/Popup/Tweened"},
            {ePopupType::CostumeInfo, "Test/Popup/TwoCams"},
        };
        data.UIPathList.insert(data.UIPathList.begin(), test.begin(), test.end());
        engine::Resources::Register(ObjectPathData::kResourcePath, data);
        GameManager::Instance();
    }

    void TearDown() override {
        EngineFixture::TearDown();
        RegisterFrameworkTemplates();
    }

    static PopupManager& Popups() { return *PopupManager::Instance(); }

    // Test popups are renamed after their type, so paths and logs tell them apart.
    template <typename T = PopupBase>
    static T* Open(ePopupType type, ::PopupState state = ::PopupState::None, bool activeBefore = true) {
        T* popup = Popups().MakePopup<T>(type, false, activeBefore, state);
        if (popup && popup->template GetComponent<TestPopup>())
            popup->gameObject()->name = engine::EnumName(type);
        return popup;
    }

    void PressBack() {
        engine::Input::PressBack();
        Frame();
    }

    // Frames until the popup's opening block ends; the seconds that took.
    double SecondsUntilUnblocked(PopupBase* popup, double limit = 3.0) {
        engine::Ref<PopupBase> keep(popup);
        double elapsed = 0.0;
        while (keep && keep->IsPopupBlock() && elapsed < limit) {
            Frame();
            elapsed += 1.0 / 60.0;
        }
        return elapsed;
    }

    static float FirstCameraDepth(PopupBase* popup) { return popup->GetCamDepth(); }

  private:
    static void RegisterTestTemplates() {
        engine::Resources::RegisterTemplate("Test/Popup/Plain",
                                            [] { return BuildTestPopup("TestPopup", false, 1); });
        engine::Resources::RegisterTemplate("Test/Popup/Tweened",
                                            [] { return BuildTestPopup("TweenPopup", true, 1); });
        engine::Resources::RegisterTemplate("Test/Popup/TwoCams",
                                            [] { return BuildTestPopup("TwoCamPopup", false, 2); });
    }

    static engine::GameObject* BuildTestPopup(const std::string& name, bool tweens, int cameras) {
        namespace ui = engine::ui;
        engine::GameObject* root = engine::GameObject::Create(name);
        root->AddComponent<ui::Root>();
        auto* popup = root->AddComponent<TestPopup>();
        const float depths[] = {5.0f, 1.0f};
        for (int k = 0; k < cameras; ++k) {
            engine::GameObject* cam =
                engine::GameObject::Create(k == 0 ? "Camera" : "Camera2", root->transform());
            cam->AddComponent<engine::Camera>()->depth = cameras == 1 ? 0.0f : depths[k];
            cam->AddComponent<ui::UICamera>();
        }
        engine::GameObject* dim = engine::GameObject::Create("Dim", root->transform());
        dim->AddComponent<ui::Sprite>()->SetDimensions(1080, 1920);
        dim->AddComponent<ui::TouchCollider>();
        engine::GameObject* board = engine::GameObject::Create("Board", root->transform());
        auto* boardSprite = board->AddComponent<ui::Sprite>();
        boardSprite->SetDimensions(800, 800);
        boardSprite->depth = 1;
        engine::GameObject* close = engine::GameObject::Create("CloseBtn", board->transform());
        close->transform()->SetLocalPosition(engine::Vector3(0.0f, -300.0f, 0.0f));
        auto* closeSprite = close->AddComponent<ui::Sprite>();
        closeSprite->SetDimensions(200, 100);
        closeSprite->depth = 2;
        close->AddComponent<ui::TouchCollider>();
        close->AddComponent<ui::Button>()->onClick.Add(ui::Handler(popup, &PopupBase::ClosePopup));
        engine::GameObject* hold = engine::GameObject::Create("HoldBtn", board->transform());
        hold->transform()->SetLocalPosition(engine::Vector3(0.0f, 200.0f, 0.0f));
        auto* holdSprite = hold->AddComponent<ui::Sprite>();
        holdSprite->SetDimensions(200, 100);
        holdSprite->depth = 2;
        hold->AddComponent<ui::TouchCollider>();
        hold->AddComponent<ui::EventTrigger>();
        if (tweens) {
            auto* a = board->AddComponent<ui::TweenScale>();
            a->delay = 0.2f;
            a->duration = 0.6f;
            auto* b = board->AddComponent<ui::TweenAlpha>();
            b->delay = 1.0f;
            b->duration = 0.1f;
            // A looping decoration of group 97 adds to the length but keeps its enabled state.
            auto* c = hold->AddComponent<ui::TweenAlpha>();
            c->duration = 0.3f;
            c->tweenGroup = PopupBase::kKeepTweenGroupA;
            c->style = ui::TweenStyle::Loop;
            c->SetEnabled(false);
        }
        return root;
    }
};
