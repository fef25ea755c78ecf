#pragma once
// The equipment page and item popup under test: the lobby progression fixture (shipped tables, English
// texts, a new player's document, the stand-in lobby popup) with the equipment and character templates,
// and helpers that build the page on the lobby's board and tap through it.
#include <string>

#include <gtest/gtest.h>

#include "forces/character/CharacterAsset.h"
#include "forces/character/CharacterTemplates.h"
#include "lobby/equip/EquipInfo.h"
#include "lobby/equip/EquipTemplates.h"
#include "lobby/popups/PopupEquipItemInfo.h"
#include "testkit/lobby/LobbyProgressFixture.h"
#include "ui/Driver.h"

namespace lobbytest {

class EquipFixture : public LobbyProgressFixture {
  protected:
    static constexpr const char* kPage = "PopupLobby/Board/Page_Equip";

    void SetUp() override {
        LobbyProgressFixture::SetUp();
        RegisterEquipTemplates();
        RegisterCharacterTemplates();
        CharacterAsset::InitAsset();
        CharacterAsset::OnChangeData();
        LobbyScrollObject::CurUIState = LobbyUIState::Equip;
    }
    void TearDown() override {
        CharacterAsset::InitAsset();
        LobbyProgressFixture::TearDown();
    }

    static EquipItemInfo& Equip() { return *Doc().equipItems; }
    static EquipItemData* Owned(DLL_Datatables::eItemType type) {
        for (auto& d : Equip().haveItems)
            if (d.itemType == type) return &d;
        return nullptr;
    }
    static const EquipItemData& SlotOf(DLL_Datatables::eEquipmentGroupType group) {
        for (const auto& d : Equip().equipItemSlots)
            if (d.slotType == group) return d;
        static const EquipItemData none;
        return none;
    }

    // Builds the page on the lobby's board and runs its first refresh, as the pager does.
    EquipInfo* OpenEquipPage() {
        EquipInfo* page = OpenPage<EquipInfo>();
        if (!page) return nullptr;
        page->InitEquipInfo();
        Frames(2);
        return page;
    }
    static std::string PagePath(const std::string& rest) { return std::string(kPage) + "/" + rest; }
    // Taps a path under the page.
    static engine::ui::TapResult TapPage(const std::string& rest) {
        return engine::ui::Driver::Tap(PagePath(rest));
    }
    static std::string TextAt(const std::string& path) {
        return engine::ui::Driver::Text(path).value_or("<none>");
    }
    static PopupEquipItemInfo* ItemPopup() {
        return Popups().Get<PopupEquipItemInfo>(ePopupType::EquipItemInfo);
    }
};

}  // namespace lobbytest
