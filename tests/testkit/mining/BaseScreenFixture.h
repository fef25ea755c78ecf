#pragma once
// The base screen under test: the lobby progression fixture with the contents page built, chapter 12
// cleared and every tutorial ended, and small mining tables of the fixture's own (replacing the shipped
// rows, so prices and times are the test's): five building types with levels 1..5 (the robot center
// stops at 3), cost 1000 x level dollars, time 60 x level seconds, refund 100 x (level - 1), one bonus
// of 0.25 x level (none at the command center's level 1). Also a process killer for "one save per
// action" tests.
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <functional>
#include <string>
#include <vector>

#include "data/save/SaveJson.h"
#include "engine/platform/Prefs.h"
#include "lobby/contents/ContentsInfo.h"
#include "mining/BuildController.h"
#include "mining/BuildingInfo.h"
#include "mining/SpaceBuildInfo.h"
#include "mining/board/BuildingInfoBoard.h"
#include "mining/robots/RobotTemplates.h"
#include "testkit/lobby/LobbyProgressFixture.h"

namespace minetest {

using namespace DLL_Datatables;

// Dies at the n-th watched broadcast: the moment between two writes of one action.
class KillAtBroadcast : public GameNotification {
  public:
    int killAt = 1;
    int seen = 0;
    void Hit() {
        if (++seen == killAt) raise(SIGKILL);
    }
    void OnUpdateSpaceResources(engine::Ref<engine::Transform>, const cItem_Attribute&,
                                const cRandomReward&) override {
        Hit();
    }
    void OnUpdateReward(const UpdateRewardData&) override { Hit(); }
    void OnStartConstructing(BuildingInfo&) override { Hit(); }
    void OnFinishConstructing(BuildingInfo&) override { Hit(); }
    void OnSyncDemolition(BuildingInfo&) override { Hit(); }
};

class BaseScreenFixture : public lobbytest::LobbyProgressFixture {
  protected:
    static constexpr const char* kBase = "PopupLobby/Board/Page_Contents/BuildController";
    static constexpr const char* kBoard = "PopupLobby/Board/Page_Contents/BuildController/BuildingInfoBoard";
    static constexpr int32_t kCenterIdx = 1000;

    void SetUp() override {
        LobbyProgressFixture::SetUp();
        RegisterRobotTemplates();
        InstallTables();
        ClearChapters(12);
        for (auto& t : Doc().tutorials) t.isEnd = true;
        LobbyScrollObject::CurUIState = LobbyUIState::Contents;
    }

    // The fixture's mining rows (and the item rows the base credits, when the shipped items lack them).
    static void InstallTables() {
        auto& t = const_cast<TableManager&>(Tables());
        auto& m = t.MiningBuilding_DataTable;
        m.Building_Attribute.clear();
        m.Building_Lv.clear();
        m.Building_Ability.clear();
        m.Ability_Display.clear();
        struct Type {
            eBuildingType type;
            int32_t limit, openLv, maxLv;
            bool demolish;
            eEffectType effect;
        };
        const Type types[] = {
            {eBuildingType::BT_CommandCenter, 1, 1, 5, false, eEffectType::ET_AllOre_Value_Increase_Per},
            {eBuildingType::BT_RobotCenter, 2, 1, 3, true, eEffectType::ET_Robot_Slot_Add},
            {eBuildingType::BT_TinCenter, 2, 3, 5, true, eEffectType::ET_Tin_Value_Increase_Per},
            {eBuildingType::BT_TungstenCenter, 1, 5, 5, true, eEffectType::ET_Tungsten_Value_Increase_Per},
            {eBuildingType::BT_Helium3Center, 1, 8, 5, false, eEffectType::ET_Helium3_Value_Increase_Per},
        };
        for (const Type& ty : types) {
            cBuilding_Attribute a;
            a.BuildingType = ty.type;
            a.BuildingQuantityLimit = ty.limit;
            a.BuildingOpenLevel = ty.openLv;
            a.DemolishBuild = ty.demolish;
            a.BuildingLimitMaxLevel = ty.maxLv;
            a.BuildingName = 6200 + engine::EnumValue(ty.type);
            a.BuildingConstructionExplain = 6210 + engine::EnumValue(ty.type);
            a.BuildingExplain = 6200 + engine::EnumValue(ty.type);
            a.BuildingImage = "building_" + engine::EnumName(ty.type);
            m.Building_Attribute.push_back(a);
            for (int32_t lv = 1; lv <= ty.maxLv; ++lv) {
                cBuilding_Lv l;
                l.BuildingType = ty.type;
                l.BuildingLv = lv;
                l.ConstructionCost = 1000 * lv;
                l.BuildingConstructionTime = 60 * lv;
                l.Construction_Return_Cost = 100 * (lv - 1);
                m.Building_Lv.push_back(l);
                cBuilding_Ability ab;
                ab.BuildingType = ty.type;
                ab.BuildingLv = lv;
                ab.RobotSlotOpenNumber = 4 + 2 * lv;
                ab.EffectType1 = ty.effect;
                // The command center's first level has no bonus.
                ab.value1 = ty.type == eBuildingType::BT_CommandCenter && lv == 1
                                ? 0.0f
                                : 0.25f * static_cast<float>(lv);
                m.Building_Ability.push_back(ab);
            }
            cAbility_Display d;
            d.EffectType = ty.effect;
            d.AbilityName = 6800 + engine::EnumValue(ty.effect);
            d.AbilityValueMark = ty.effect == eEffectType::ET_Robot_Slot_Add ? 8 : 1;
            m.Ability_Display.push_back(d);
        }
        auto& r = t.Robot_DataTable;
        r.Robot_Draw.clear();
        for (int32_t lv = 1; lv <= 5; ++lv) {
            cRobot_Draw d;
            d.BuildingLv = lv;
            d.ItemAmount = 500;
            d.RandomFixRewardIDX = 23999;
            r.Robot_Draw.push_back(d);
        }
        cRandomFixReward pick;
        pick.RandomFixRewardIDX = 23999;
        pick.Rate = 1.0f;
        pick.ItemType = eItemType::IT_RobotRare;
        pick.ItemValue = 1.0f;
        t.Reward_DataTable.RandomFixReward.push_back(pick);
        auto& items = t.Item_DataTable.Item_Attribute;
        const std::pair<eItemType, eItemUseType> needed[] = {
            {eItemType::IT_Dollar, eItemUseType::IUT_Finance},
            {eItemType::IT_Tin, eItemUseType::IUT_Finance},
            {eItemType::IT_Tungsten, eItemUseType::IUT_Finance},
            {eItemType::IT_Helium3, eItemUseType::IUT_Finance},
            {eItemType::IT_Acc5m, eItemUseType::IUT_SecondFinance},
            {eItemType::IT_RobotCommon, eItemUseType::IUT_Robot},
            {eItemType::IT_RobotMagic, eItemUseType::IUT_Robot},
            {eItemType::IT_RobotRare, eItemUseType::IUT_Robot},
            {eItemType::IT_RobotUnique, eItemUseType::IUT_Robot},
            {eItemType::IT_RobotLegend, eItemUseType::IUT_Robot},
        };
        for (const auto& [type, use] : needed) {
            bool found = false;
            for (const auto& row : items) found = found || row.ItemType == type;
            if (found) continue;
            cItem_Attribute row;
            row.ItemType = type;
            row.ItemUseType = use;
            row.IconImageSmall = "Icon_" + engine::EnumName(type);
            items.push_back(row);
        }
    }

    ContentsInfo* OpenBase() {
        ContentsInfo* page = OpenPage<ContentsInfo>();
        if (page) page->InitContents();
        Frame();
        return page;
    }
    static BuildController* Base() {
        return engine::ui::Driver::Find(kBase)->GetComponent<BuildController>();
    }
    static BuildingInfoBoard* Board() { return Base()->buildingInfo.Get(); }

    static SpaceBuildInfo& Info() { return *Doc().buildInfo; }
    static BuildingInfo& Center() { return *Info().commandCenter; }
    static BuildingInfo& Slot(int32_t i) { return (*Info().buildings)[static_cast<size_t>(i)]; }
    static int64_t Dollars() { return GM().GetHaveCount(eItemType::IT_Dollar); }
    static void SetFinance(eFinanceType f, int64_t v) { Doc().financeAsset[f] = v; }
    static void SetDollars(int64_t v) { SetFinance(eFinanceType::FT_Dollar, v); }
    static void SetDia(int64_t v) { SetFinance(eFinanceType::FT_Dia, v); }
    // A built slot of that type and level, nothing under construction.
    static void Build(int32_t slot, eBuildingType type, int32_t lv) {
        Slot(slot).eBtype = type;
        Slot(slot).lv = lv;
        Slot(slot).state = BuildState::Finish;
    }

    // Runs `action` in a child process that dies at the n-th watched broadcast; true when it died there.
    // The store then holds what the child saved before dying.
    ::testing::AssertionResult KilledAt(int n, const std::function<void()>& action) {
        engine::Prefs::Close();  // a database connection must not cross the fork
        const pid_t child = fork();
        if (child < 0) return ::testing::AssertionFailure() << "fork failed";
        if (child == 0) {
            engine::Prefs::Open(H().DataDir());
            engine::GameObject::Create("Killer")->AddComponent<KillAtBroadcast>()->killAt = n;
            action();
            _exit(3);  // the action ended before the n-th broadcast
        }
        int status = 0;
        while (waitpid(child, &status, 0) < 0 && errno == EINTR) {
        }
        engine::Prefs::Open(H().DataDir());
        if (!WIFSIGNALED(status))
            return ::testing::AssertionFailure() << "the action made fewer than " << n << " broadcasts";
        return ::testing::AssertionSuccess();
    }
};

}  // namespace minetest
