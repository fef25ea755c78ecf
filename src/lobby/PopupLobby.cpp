#include "lobby/PopupLobby.h"

#include <string>

#include "engine/platform/Debug.h"
#include "framework/gamemanager/GameManager.h"
#include "framework/templates/TemplateBuilder.h"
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

void PopupLobby::RegisterTemplate() {
    engine::Resources::RegisterTemplate(kTemplatePath, [] {
        const TemplateBuilder b = TemplateBuilder().OnLayer(engine::LayerMask::UI);
        engine::GameObject* root = b.UiRoot("PopupLobby");
        auto* lobby = root->AddComponent<PopupLobby>();

        engine::GameObject* board = b.Child(root, "Board");
        board->AddComponent<engine::ui::Panel>();
        auto* back = board->AddComponent<engine::ui::Sprite>();
        back->spriteName = "Lobby_BG";
        back->SetDimensions(1080, 1920);
        // The board takes the touches no page control takes.
        board->AddComponent<engine::ui::TouchCollider>();

        const auto& entries = engine::EnumEntries<LobbyUIState>();
        for (size_t i = 0; i < entries.size() && i < lobby->pages.size(); ++i) {
            const std::string name(entries[i].name);
            engine::GameObject* page = b.Child(board, "Page_" + name, engine::Vector3(0.0f, 110.0f, 0.0f));
            page->AddComponent<engine::ui::Widget>()->SetDimensions(1080, 1700);
            b.Label(page, "Title", 600, 60, 2, engine::Vector3(0.0f, 760.0f, 0.0f), 40)->SetText(name);
            lobby->pages[i] = engine::Ref<engine::GameObject>(page);

            engine::ui::Button* button = b.Button(
                board, "Tab_" + name, 216, 180, 5,
                engine::Vector3(-432.0f + 216.0f * static_cast<float>(i), -870.0f, 0.0f), "Lobby_Tab_Off");
            button->onClick.Add(engine::ui::Handler(lobby, &PopupLobby::OnClickTab, static_cast<int32_t>(i)));
            b.Label(button->gameObject(), "Label", 200, 40, 6)->SetText(name);
            lobby->tabButtons[i] = engine::Ref<engine::ui::Button>(button);
        }
        return root;
    });
}
