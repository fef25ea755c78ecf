#pragma once
// The space passes and the daily dungeons under test: the lobby progression fixture (shipped tables,
// English texts, a new player's document) with the pass and dungeon templates, and helpers to read and
// set what these screens show and spend.
#include <string>

#include <gtest/gtest.h>

#include "content/DungeonInfo.h"
#include "content/SecondFinance.h"
#include "content/TimeBoxInfo.h"
#include "lobby/dungeon/DungeonTemplates.h"
#include "lobby/pass/PassTemplates.h"
#include "sdk/Store.h"
#include "testkit/lobby/LobbyProgressFixture.h"
#include "ui/Driver.h"

namespace lobbytest {

class PassDungeonFixture : public LobbyProgressFixture {
  protected:
    void SetUp() override {
        LobbyProgressFixture::SetUp();
        RegisterDungeonTemplates();
        RegisterPassTemplates();
        sdk::Store::LoadProducts(AssetRoot::Get() / "store" / "products.tsv");
        LobbyScrollObject::CurUIState = LobbyUIState::Main;
    }

    // Closes the reward popups a take or a sweep opened, so the next tap reaches the screen below.
    static void CloseRewards() {
        while (Popups().IsContain(ePopupType::ShowReward)) Popups().RemovePopup(ePopupType::ShowReward);
    }

    static std::string TextAt(const std::string& path) {
        return engine::ui::Driver::Text(path).value_or("<none>");
    }
    static bool Visible(const std::string& path) { return engine::ui::Driver::IsVisible(path); }

    static DungeonInfo& Dungeons() {
        if (!Doc().dungeonInfo) Doc().dungeonInfo.emplace();
        return *Doc().dungeonInfo;
    }
    static int64_t Keys(DLL_Datatables::eItemType key) { return Doc().secondFinance->GetCurrentCount(key); }
    // Sets the held keys exactly, ignoring the maximum.
    static void SetKeys(DLL_Datatables::eItemType key, int32_t count) {
        SecondFinance& f = *Doc().secondFinance;
        f.AddValue(key, count - static_cast<int32_t>(f.GetCurrentCount(key)), true);
    }
    static void ClearStages(DLL_Datatables::eDungeonGroupType dT, int32_t upTo) {
        for (int32_t s = 1; s <= upTo; ++s) Dungeons().SetClearChapter(dT, s);
    }
    // Every time box slot holds a box.
    static void FillBoxSlots() {
        TimeBoxInfo& boxes = *Doc().boxInfo;
        while (boxes.IsExistEmptySlot()) boxes.AddBox(DLL_Datatables::eItemType::IT_TimeBox_11);
    }
    static int64_t Dia() { return GM().GetHaveCount(DLL_Datatables::eItemType::IT_Dia); }
};

}  // namespace lobbytest
