// Pick-skill research: the research icons, the upgrade popup's refusals and payment, the perk rows, the
// result popup, and a payment that is never stored without the level it bought.
#include "lobby/research/PopupPickSkillUpgradeInfo.h"

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <string>

#include "data/save/SaveJson.h"
#include "engine/platform/Debug.h"
#include "engine/platform/Prefs.h"
#include "lobby/ability/AbilityInfo.h"
#include "lobby/research/PickSkillIcon_Detail.h"
#include "lobby/research/PickSkillUpgradeInfoList.h"
#include "lobby/research/PopupPickSkillUpgrade.h"
#include "testkit/lobby/LobbyProgressFixture.h"

namespace {

using DLL_Datatables::eItemType;
using engine::ui::Driver;

// Object paths for the UI driver, which finds widgets by their names in the hierarchy. Renaming an
// object on the page or in the popup breaks these tests.
constexpr const char* kPage = "PopupLobby/Board/Page_Ability";
constexpr const char* kUpgradeBtn = "PopupPickSkillUpgradeInfo/Board/upgradeBtn";

// The index counts the icons in the grid from zero: 0 gives
// "PopupLobby/Board/Page_Ability/pickGrid/PickSkillIcon_Detail[0]".
std::string IconPath(int k) {
    return std::string(kPage) + "/pickGrid/PickSkillIcon_Detail[" + std::to_string(k) + "]";
}

// Taps go through the UI driver where a player could make them, and the outcome is checked in the
// popups, in the live document and in the stored text.
class ResearchTest : public lobbytest::LobbyProgressFixture {
  protected:
    void SetUp() override {
        LobbyProgressFixture::SetUp();
        ClearChapters(20);
    }
    // Sets the exact balances and saves them before the page opens, so the stored document already
    // holds them when a test takes its copy to compare. Research is the second tab, hence Tab[1].
    // Returns null when the page cannot be opened.
    AbilityInfo* OpenResearch(int64_t gold, int64_t capsules) {
        SetGold(gold);
        SetCapsules(capsules);
        GM().SaveEnterLobby();
        AbilityInfo* page = OpenPage<AbilityInfo>();
        if (!page) return nullptr;
        page->InitAbility();
        Frame();
        EXPECT_TRUE(Driver::Tap(std::string(kPage) + "/tabList/Tab[1]"));
        return page;
    }
    // There is only a call that adds, so the difference to the present count is added: holding 5
    // with a target of 2 adds -3. The amount passes through a float, which is exact for whole
    // numbers up to 16777216.
    static void SetCapsules(int64_t n) {
        GM().AddRewardData(DLL_Datatables::eItemUseType::IUT_SecondFinance, eItemType::IT_ResearchCapsule,
                           static_cast<float>(n - Capsules()), true);
    }
    static int64_t Capsules() { return GM().GetHaveCount(eItemType::IT_ResearchCapsule); }
    // A reference into the live document. It is no longer valid once that document is replaced, so
    // the restart test calls this again and keeps no reference.
    static ResearchPickSkillInfo& First() { return Doc().researchInfo->pickSkill.list.front(); }
    static PopupPickSkillUpgradeInfo* InfoPopup() {
        return Popups().Get<PopupPickSkillUpgradeInfo>(ePopupType::PickSkillUpgradeInfo);
    }
    // The row of a level holds the price of leaving it, so Price(0) is what the step from 0 to 1
    // costs. A missing row throws, which fails the test and avoids comparing with a wrong price.
    static const DLL_Datatables::cResearchPickSkill_Upgrade& Price(int32_t lv) {
        for (const auto& row : Tables().ResearchPickSkill_DataTable.ResearchPickSkill_Upgrade)
            if (row.SkillLV == lv) return row;
        throw std::runtime_error("no upgrade row");
    }
};

TEST_F(ResearchTest, TheContentPricesTheFirstLevelAtFiveHundredGoldAndTwoCapsules) {
    // The other tests rely on these two numbers: 500 gold and 2 capsules pay for exactly one
    // upgrade, and one less of either is a refusal.
    EXPECT_EQ(Price(0).Cost1, 500);
    EXPECT_EQ(Price(0).Cost2, 2);
    EXPECT_EQ(Tables().ResearchPickSkill_DataTable.ResearchPickSkill_List.size(), 15u);
    // The document has an entry for each skill in the table, also for those still at level 0.
    EXPECT_EQ(Doc().researchInfo->pickSkill.list.size(), 15u);
}

TEST_F(ResearchTest, AnIconOpensItsPopupAtLevelZero) {
    ASSERT_TRUE(OpenResearch(500, 2));
    EXPECT_TRUE(Driver::IsVisible(IconPath(0) + "/lockObj"));
    EXPECT_FALSE(Driver::IsVisible(IconPath(0) + "/lvObj"));
    ASSERT_TRUE(Driver::Tap(IconPath(0)));
    PopupPickSkillUpgradeInfo* popup = InfoPopup();
    ASSERT_TRUE(popup);
    EXPECT_EQ(popup->pickIdx, First().idx);
    EXPECT_EQ(popup->upgradeInfoList.size(), 10u);
    EXPECT_EQ(Driver::Text("PopupPickSkillUpgradeInfo/Board/costGrid/cost1Obj/cost1"), "500");
    // The colour tag is part of the label's text, so it has to be in the expected string too.
    EXPECT_EQ(Driver::Text("PopupPickSkillUpgradeInfo/Board/costGrid/cost2Obj/cost2"), "2/[FFFFFF]2");
    EXPECT_TRUE(Driver::IsVisible(kUpgradeBtn));
    // The ten rows are the perks of the skill, and at level 0 none of them has been reached.
    for (const auto& row : popup->upgradeInfoList) EXPECT_TRUE(row->lockObj->activeSelf());
}

// Balances at or just below the price of the first level, with the ui_lobby text that must name
// what is short.
struct RefusalCase {
    const char* name;
    int64_t gold;
    int64_t capsules;
    int key;
};

class ResearchRefusal : public ResearchTest, public ::testing::WithParamInterface<RefusalCase> {};

TEST_P(ResearchRefusal, NamesTheShortageAndPaysNothing) {
    const RefusalCase& c = GetParam();
    ASSERT_TRUE(OpenResearch(c.gold, c.capsules));
    ASSERT_TRUE(Driver::Tap(IconPath(0)));
    // Copied after the balances were saved and before the tap, so any difference found later comes
    // from the refused upgrade.
    const std::string stored = Stored();
    ASSERT_TRUE(Driver::Tap(kUpgradeBtn));
    EXPECT_EQ(Notice(), NuvLocalization::Format("ui_lobby", c.key));
    EXPECT_EQ(Gold(), c.gold);
    EXPECT_EQ(Capsules(), c.capsules);
    EXPECT_EQ(First().lv, 0);
    // Compared as a plain condition, so a failure does not print two whole documents.
    EXPECT_TRUE(Stored() == stored);
    EXPECT_FALSE(Popups().Get<PopupBase>(ePopupType::PickSkillUpgrade));
}

INSTANTIATE_TEST_SUITE_P(ResearchTest, ResearchRefusal,
                         ::testing::Values(RefusalCase{"GoldShort", 499, 2, 363},
                                           RefusalCase{"CapsulesShort", 500, 1, 364},
                                           RefusalCase{"BothShort", 499, 1, 365}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(ResearchTest, AtTheTopLevelTheMarkerReplacesTheButton) {
    // The level has to be set before the page opens, because the icon and the popup are filled
    // from it. The balances that follow are ample, so only the level can be the reason for the
    // refusal.
    First().lv = 10;
    ASSERT_TRUE(OpenResearch(1000000, 100));
    ASSERT_TRUE(Driver::Tap(IconPath(0)));
    PopupPickSkillUpgradeInfo* popup = InfoPopup();
    ASSERT_TRUE(popup);
    EXPECT_TRUE(popup->isMaxLv);
    EXPECT_FALSE(Driver::IsVisible(kUpgradeBtn));
    EXPECT_TRUE(Driver::IsVisible("PopupPickSkillUpgradeInfo/Board/maxBtn"));
    EXPECT_TRUE(Driver::IsVisible("PopupPickSkillUpgradeInfo/Board/maxLvObj"));
    EXPECT_FALSE(Driver::IsVisible("PopupPickSkillUpgradeInfo/Board/costGrid/cost1Obj"));
    // The button is hidden and cannot be tapped, so the handler is called directly: it must refuse
    // by itself and not rely on the button being out of sight.
    popup->OnClickUpgrade();
    EXPECT_EQ(Notice(), NuvLocalization::Format("ui_lobby", 366));
    EXPECT_EQ(First().lv, 10);
    EXPECT_EQ(Gold(), 1000000);
}

TEST_F(ResearchTest, AnUpgradePaysUnlocksThePerkAndSurvivesARestart) {
    AbilityInfo* page = OpenResearch(500, 2);
    ASSERT_TRUE(page);
    ASSERT_TRUE(Driver::Tap(IconPath(0)));
    PopupPickSkillUpgradeInfo* popup = InfoPopup();
    ASSERT_TRUE(popup);
    // Kept by value, to show after the restart that the raised level belongs to the same skill.
    const int32_t idx = First().idx;
    ASSERT_TRUE(Driver::Tap(kUpgradeBtn));
    EXPECT_EQ(First().lv, 1);
    EXPECT_EQ(Gold(), 0);
    EXPECT_EQ(Capsules(), 0);
    // The level-1 perk opened and shows the upgrade effect; the others stay locked.
    PickSkillUpgradeInfoList* reached = popup->upgradeInfoList[0].Get();
    ASSERT_TRUE(reached->IsSameLvData(1));
    EXPECT_FALSE(reached->lockObj->activeSelf());
    EXPECT_TRUE(reached->lvObj->activeSelf());
    // The effect is found as a child of the row, by name. It must also be active, since a hidden
    // child with that name would prove nothing.
    bool effect = false;
    for (auto* t : reached->transform()->children())
        if (t->gameObject()->name == PickSkillUpgradeInfoList::kUpgradeEffect &&
            t->gameObject()->activeSelf())
            effect = true;
    EXPECT_TRUE(effect);
    EXPECT_TRUE(popup->upgradeInfoList[1]->lockObj->activeSelf());
    // The page's icon lost its lock.
    EXPECT_FALSE(page->pickSkillList[0]->lockObj->activeSelf());
    EXPECT_EQ(page->pickSkillList[0]->lv->text(), "Lv.1");
    EXPECT_TRUE(Popups().Get<PopupBase>(ePopupType::PickSkillUpgrade));
    EXPECT_TRUE(WasPlayed("PickskillLevelUp"));

    // A restart reads the stored document.
    const std::string stored = Stored();
    // The live document is dropped first, so the values checked below can only come from the
    // stored text.
    GM().enterLobby.reset();
    GM().InitLobbyData(stored);
    ASSERT_TRUE(GM().enterLobby);
    EXPECT_EQ(First().idx, idx);
    EXPECT_EQ(First().lv, 1);
    EXPECT_EQ(Gold(), 0);
    EXPECT_EQ(Capsules(), 0);
}

TEST_F(ResearchTest, TheResultPopupIgnoresCloseForHalfASecond) {
    ASSERT_TRUE(OpenResearch(500, 2));
    ASSERT_TRUE(Driver::Tap(IconPath(0)));
    ASSERT_TRUE(Driver::Tap(kUpgradeBtn));
    auto* result = Popups().Get<PopupPickSkillUpgrade>(ePopupType::PickSkillUpgrade);
    ASSERT_TRUE(result);
    // The reference turns false when the popup is destroyed, so the checks below can tell whether
    // it survived without touching a dead object.
    engine::Ref<PopupPickSkillUpgrade> keep(result);
    EXPECT_FALSE(result->isFinish);
    result->ClosePopup();
    // Closing is tried at 0 s and again at about 0.3 s, both inside the half second. The second
    // wait brings the total past 0.6 s, where the popup counts as finished and closes.
    Seconds(0.3);
    result->ClosePopup();
    Frame();
    EXPECT_TRUE(keep);
    EXPECT_TRUE(Popups().IsContain(ePopupType::PickSkillUpgrade));
    Seconds(0.3);
    EXPECT_TRUE(keep->isFinish);
    keep->ClosePopup();
    Frames(2);
    EXPECT_FALSE(Popups().IsContain(ePopupType::PickSkillUpgrade));
}

TEST_F(ResearchTest, ASkillWithoutDisplayRowsShowsAnEmptyPerkListWithALog) {
    const int32_t idx = First().idx;
    // The tables are handed out as const, so the cast is needed to remove the rows of the first
    // skill. It happens before the page opens, and the skill itself stays in the list, so its icon
    // can still be tapped.
    auto& display = const_cast<TableManager&>(Tables()).ResearchPickSkill_DataTable.ResearchPickSkill_Display;
    std::erase_if(display, [idx](const auto& row) { return row.PickSkillIDX == idx; });
    ASSERT_TRUE(OpenResearch(500, 2));
    // The capture must exist before the tap, because the message is logged while the popup opens.
    engine::LogCapture log;
    ASSERT_TRUE(Driver::Tap(IconPath(0)));
    PopupPickSkillUpgradeInfo* popup = InfoPopup();
    ASSERT_TRUE(popup);
    EXPECT_TRUE(popup->upgradeInfoList.empty());
    EXPECT_EQ(popup->grid->transform()->childCount(), 0);
    EXPECT_TRUE(log.Contains("no display rows"));
}

// Dies the moment the research level rises: between the payment and the level's own save.
class KillOnLevel : public GameNotification {
  public:
    // SIGKILL cannot be caught and runs no destructors or exit handlers, so only what had already
    // been written to storage is left.
    void OnSyncPickSkillUpgrade(ResearchPickSkillInfo&) override { raise(SIGKILL); }
};

TEST_F(ResearchTest, AKillBetweenPaymentAndLevelStoresNeither) {
    ASSERT_TRUE(OpenResearch(500, 2));
    ASSERT_TRUE(Driver::Tap(IconPath(0)));
    const std::string before = Stored();
    engine::Prefs::Close();  // a database connection must not cross the fork
    const pid_t child = fork();
    // A failed fork returns -1, which would otherwise be passed on to the wait as if it were a
    // child.
    ASSERT_GE(child, 0);
    if (child == 0) {
        engine::Prefs::Open(H().DataDir());
        engine::GameObject::Create("Killer")->AddComponent<KillOnLevel>();
        // The child has its own copy of the parent's memory, including the open popup, so it can
        // go straight to the upgrade. The parent's document and balances stay as they were.
        InfoPopup()->OnClickUpgrade();
        // Leaves without running the parent's test code or clean-up in the child. It is a normal
        // exit and not a signal, so the check after the wait would fail.
        _exit(3);  // not reached: the listener kills the process
    }
    int status = 0;
    // A signal can interrupt the wait before the child has ended, so it is repeated for EINTR
    // only.
    while (waitpid(child, &status, 0) < 0 && errno == EINTR) {
    }
    ASSERT_TRUE(WIFSIGNALED(status));
    engine::Prefs::Open(H().DataDir());
    // The result is read into a separate document, because the one in the parent's memory never
    // saw the child's upgrade.
    EnterLobbyData stored;
    std::string error;
    ASSERT_TRUE(SaveJson::Read(Stored(), stored, error)) << error;
    EXPECT_TRUE(Stored() == before);
    // The payment and the level are checked together: 500 gold with level 0 is the state before
    // the tap, and 0 gold with level 0 would be a payment for nothing.
    EXPECT_EQ(stored.financeAsset[DLL_Datatables::eFinanceType::FT_Gold], 500);
    EXPECT_EQ(stored.researchInfo->pickSkill.list.front().lv, 0);
}

}  // namespace
