#include "lobby/ShopInfo.h"

#include "ui/Widget.h"

engine::GameObject* ShopInfo::BuildPage(const TemplateBuilder& b, engine::GameObject* grid) {
    engine::GameObject* page = b.Child(grid, "Page_Shop");
    page->AddComponent<engine::ui::Widget>()->SetDimensions(1080, 1700);
    page->AddComponent<ShopInfo>();
    b.Label(page, "Title", 600, 60, 2, engine::Vector3(0.0f, 700.0f, 0.0f), 40)->SetText("Shop");
    return page;
}

void ShopInfo::InitShopInfo() {
    curSection = 0;
}

void ShopInfo::OnChangeCenter(LobbyUIState destState, bool isSame, int32_t tab, bool isImmediate) {
    (void)isSame;
    (void)isImmediate;
    if (destState == LobbyUIState::Shop && tab > 0) curSection = tab;
}
