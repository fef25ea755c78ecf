#pragma once
// The shop page, the draws and the package popups under test: the lobby progression fixture (shipped
// tables, English texts, a new player's document, the stand-in lobby popup) with the shop's templates,
// a price for every shipped product, and helpers for diamonds, draw levels and ad counts.
#include <string>

#include <gtest/gtest.h>

#include "content/DrawLevelInfo.h"
#include "lobby/ShopInfo.h"
#include "lobby/shop/ShopTemplates.h"
#include "sdk/Store.h"
#include "services/NuvIAP.h"
#include "testkit/lobby/LobbyProgressFixture.h"
#include "ui/Driver.h"

namespace lobbytest {

class ShopFixture : public LobbyProgressFixture {
  protected:
    static constexpr const char* kPage = "PopupLobby/Board/Page_Shop";

    void SetUp() override {
        LobbyProgressFixture::SetUp();
        RegisterShopTemplates();
        std::map<std::string, std::string> prices;
        for (const auto& row : Tables().IAPList_DataTable.IapList)
            prices[NuvIAP::ProductIdOf(row.IapIdx)] = "$" + std::to_string(row.IapIdx) + ".99";
        sdk::Store::SetProducts(prices);
        LobbyScrollObject::CurUIState = LobbyUIState::Shop;
    }
    void TearDown() override {
        sdk::Store::Reset();
        sdk::Store::SetProducts({});
        LobbyProgressFixture::TearDown();
    }

    static int64_t Dia() { return GM().GetHaveCount(DLL_Datatables::eItemType::IT_Dia); }
    static void SetDia(int64_t dia) { Doc().financeAsset[DLL_Datatables::eFinanceType::FT_Dia] = dia; }
    static DrawLevel& EquipLevel() {
        return Doc().drawLvInfo->dicDrawLv[DLL_Datatables::eDrawType::DT_Equipment];
    }

    // Builds the page on the lobby's board and runs its first refresh, as the pager does.
    ShopInfo* OpenShopPage() {
        ShopInfo* page = OpenPage<ShopInfo>();
        if (!page) return nullptr;
        page->InitShopInfo();
        Frames(2);
        return page;
    }
    static std::string PagePath(const std::string& rest) { return std::string(kPage) + "/" + rest; }
    static engine::ui::TapResult TapPage(const std::string& rest) {
        return engine::ui::Driver::Tap(PagePath(rest));
    }
    static engine::GameObject* FindPage(const std::string& rest) {
        return engine::ui::Driver::Find(PagePath(rest));
    }
};

}  // namespace lobbytest
