#pragma once
// The lobby's shop page. Its sections (draws, diamonds, packages) come with the shop's own code; for
// now the page is its frame and takes the section a pager move asks for.
#include <cstdint>

#include "framework/gamemanager/GameNotification.h"
#include "framework/templates/TemplateBuilder.h"

class ShopInfo : public GameNotification {
  public:
    // Makes the page root "Page_Shop" under the pager's grid with this component and its children.
    static engine::GameObject* BuildPage(const TemplateBuilder& b, engine::GameObject* grid);

    // Called once by the pager when the lobby opens.
    void InitShopInfo();
    // The section a move to this page asked for (above 0 only); 0 until one is asked for.
    int32_t curSection = 0;
    void OnChangeCenter(LobbyUIState destState, bool isSame, int32_t tab, bool isImmediate) override;
};
