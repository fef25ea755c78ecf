#include "lobby/PopupLobby.h"

#include <string>

#include "engine/platform/Debug.h"
#include "framework/gamemanager/GameManager.h"
#include "ui/Widget.h"

void PopupLobby::Init() {
    GameManager::Instance()->DestroyLoadScene(nullptr);
    MoveTo(curState);
}

void PopupLobby::OnLobbyMoveTo(LobbyUIState state, int32_t tab) {
    (void)tab;
    MoveTo(state);
}

void PopupLobby::MoveTo(LobbyUIState state) {
    curState = state;
    const int current = engine::EnumValue(state);
    for (int i = 0; i < static_cast<int>(pages.size()); ++i) {
        if (pages[i]) pages[i]->SetActive(i == current);
        if (engine::ui::Button* tab = tabButtons[i].Get())
            tab->SetNormalSprite(i == current ? "Lobby_Tab_On" : "Lobby_Tab_Off");
    }
}

void PopupLobby::OnClickTab(int32_t index) {
    if (index < 0 || index >= static_cast<int32_t>(pages.size())) return;
    MoveTo(static_cast<LobbyUIState>(index));
}

namespace {

engine::GameObject* Child(engine::GameObject* parent, const std::string& name) {
    engine::GameObject* go = engine::GameObject::Create(name, parent->transform());
    go->layer = engine::LayerMask::UI;
    return go;
}

}  // namespace

void PopupLobby::RegisterTemplate() {
    engine::Resources::RegisterTemplate(kTemplatePath, [] {
        engine::GameObject* root = engine::GameObject::Create("PopupLobby");
        root->layer = engine::LayerMask::UI;
        root->AddComponent<engine::ui::Root>();
        engine::GameObject* cam = Child(root, "Camera");
        cam->AddComponent<engine::Camera>()->depth = 0.0f;
        cam->AddComponent<engine::ui::UICamera>();
        auto* lobby = root->AddComponent<PopupLobby>();

        engine::GameObject* board = Child(root, "Board");
        board->AddComponent<engine::ui::Panel>();
        auto* back = board->AddComponent<engine::ui::Sprite>();
        back->spriteName = "Lobby_BG";
        back->SetDimensions(1080, 1920);
        // The board takes the touches no page control takes.
        board->AddComponent<engine::ui::TouchCollider>();

        const auto& entries = engine::EnumEntries<LobbyUIState>();
        for (size_t i = 0; i < entries.size() && i < lobby->pages.size(); ++i) {
            const std::string name(entries[i].name);
            engine::GameObject* page = Child(board, "Page_" + name);
            auto* pageWidget = page->AddComponent<engine::ui::Widget>();
            pageWidget->SetDimensions(1080, 1700);
            page->transform()->SetLocalPosition(engine::Vector3(0.0f, 110.0f, 0.0f));
            engine::GameObject* title = Child(page, "Title");
            title->transform()->SetLocalPosition(engine::Vector3(0.0f, 760.0f, 0.0f));
            auto* label = title->AddComponent<engine::ui::Label>();
            label->SetDimensions(600, 60);
            label->fontSize = 40;
            label->depth = 2;
            label->SetText(name);
            lobby->pages[i] = engine::Ref<engine::GameObject>(page);

            engine::GameObject* tab = Child(board, "Tab_" + name);
            tab->transform()->SetLocalPosition(
                engine::Vector3(-432.0f + 216.0f * static_cast<float>(i), -870.0f, 0.0f));
            auto* sprite = tab->AddComponent<engine::ui::Sprite>();
            sprite->spriteName = "Lobby_Tab_Off";
            sprite->SetDimensions(216, 180);
            sprite->depth = 5;
            tab->AddComponent<engine::ui::TouchCollider>();
            auto* button = tab->AddComponent<engine::ui::Button>();
            button->onClick.Add(engine::ui::Handler(lobby, &PopupLobby::OnClickTab, static_cast<int32_t>(i)));
            engine::GameObject* tabLabel = Child(tab, "Label");
            auto* text = tabLabel->AddComponent<engine::ui::Label>();
            text->SetDimensions(200, 40);
            text->depth = 6;
            text->SetText(name);
            lobby->tabButtons[i] = engine::Ref<engine::ui::Button>(button);
        }
        return root;
    });
}
