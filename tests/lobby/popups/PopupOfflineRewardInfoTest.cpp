// The idle reward popup and the instant reward popup: what they show, what a take credits, and that a
// process killed in the middle of a take leaves either all of it stored or none of it.
#include "lobby/popups/PopupOfflineRewardInfo.h"

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <functional>

#include <gtest/gtest.h>

#include "engine/platform/Prefs.h"
#include "framework/gamemanager/UpdateRewardData.h"
#include "framework/popups/PopupShowReward.h"
#include "lobby/popups/PopupFastOfflineRewardInfo.h"
#include "testkit/lobby/IdleFixture.h"

namespace {

using namespace DLL_Datatables;
using idletest::IdleFixture;

// Dies at once when it wakes: the reward popup of a take opens after the reward is credited.
class KillOnWake : public PopupBase {
  public:
    void Awake() override { raise(SIGKILL); }
};

// Dies at the first gold crediting it hears of.
class KillOnGold : public GameNotification {
  public:
    void OnUpdateReward(const UpdateRewardData& d) override {
        if (d.iUT == eItemUseType::IUT_Finance) raise(SIGKILL);
    }
};

class PopupOfflineRewardInfoTest : public IdleFixture {
  protected:
    static PopupBase* Top() { return Popups().CurrentPopup(); }
    static PopupFastOfflineRewardInfo* OpenFast() {
        auto* popup = Popups().MakePopup<PopupFastOfflineRewardInfo>(ePopupType::FastOfflineRewardInfo, false,
                                                                     true, ::PopupState::None);
        if (popup) popup->InitOffReward();
        return popup;
    }

    // Runs the step in a child process that is killed inside it; the document the child had stored by
    // then, read back here.
    EnterLobbyData RunKilled(const std::function<void()>& step) {
        GM().SaveEnterLobby();
        engine::Prefs::Close();  // a database connection must not cross the fork
        const pid_t child = fork();
        if (child == 0) {
            engine::Prefs::Open(H().DataDir());
            step();
            _exit(0);  // not killed: the test fails below
        }
        int status = 0;
        while (waitpid(child, &status, 0) < 0 && errno == EINTR) {
        }
        EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << "the child was not killed";
        engine::Prefs::Open(H().DataDir());
        return StoredDoc();
    }

    static void KillAtTheRewardPopup() {
        engine::Resources::RegisterTemplate("Test/Popup/KillOnWake", [] {
            engine::GameObject* root = engine::GameObject::Create("KillOnWake");
            root->AddComponent<KillOnWake>();
            return root;
        });
        ObjectPathData data = *engine::Resources::Load<ObjectPathData>(ObjectPathData::kResourcePath);
        data.UIPathList.insert(data.UIPathList.begin(),
                               cPopupPath{ePopupType::ShowReward, "Test/Popup/KillOnWake"});
        engine::Resources::Register(ObjectPathData::kResourcePath, data);
    }
};

TEST_F(PopupOfflineRewardInfoTest, ThePopupRollsTheTimeAccumulatedWhenItOpensAndItsTakeCreditsThatRoll) {
    StartedAgo(3600);
    // A roll made earlier (the main page's button) does not decide what the popup pays.
    const int64_t early = GoldIn(GM().GetOffRewards());
    engine::DeviceClock::Advance(3600);
    PopupOfflineRewardInfo* popup = PopupOfflineRewardInfo::Open();
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(early, 600);
    EXPECT_EQ(GoldIn(popup->offRewards), 1200);
    EXPECT_EQ(popup->takeTime->text(), "Exploration time: 120 min");
    EXPECT_EQ(popup->explain->text(), "Rewards pile up for up to 8 hours.");
    ASSERT_EQ(popup->grid->transform()->children().size(), 1u) << "one icon per item type";

    // Time the popup stays open is not paid.
    engine::DeviceClock::Advance(600);
    popup->OnClickTakeReward();
    EXPECT_EQ(Gold(), 1200);
    EXPECT_DOUBLE_EQ(SecondsSinceStart(), 0.0);
    const EnterLobbyData stored = StoredDoc();
    EXPECT_EQ(stored.financeAsset.GetValueOr(eFinanceType::FT_Gold, 0), 1200);
    EXPECT_EQ(stored.saveOffRewardDate, Doc().saveOffRewardDate);
    EXPECT_NE(Popups().Get<PopupShowReward>(ePopupType::ShowReward), nullptr);
}

TEST_F(PopupOfflineRewardInfoTest, AKillDuringTheTakeNeverLeavesTheOldPeriodStoredBesideItsReward) {
    StartedAgo(3 * 3600);
    const engine::DateTime start = Doc().saveOffRewardDate;
    const EnterLobbyData stored = RunKilled([] {
        KillAtTheRewardPopup();
        PopupOfflineRewardInfo* popup = PopupOfflineRewardInfo::Open();
        if (popup) popup->OnClickTakeReward();
    });
    const int64_t gold = stored.financeAsset.GetValueOr(eFinanceType::FT_Gold, 0);
    const bool restarted = stored.saveOffRewardDate != start;
    // Either the take is stored whole or not at all.
    EXPECT_EQ(gold == 1800, restarted) << "gold " << gold;
}

TEST_F(PopupOfflineRewardInfoTest, TwoInstantUsesGrantTheSameRollTwiceAndTheLastUseClosesThePopup) {
    Doc().fastCharge->staminaCnt = 1;
    Doc().adInfo->AddCount(eAdsType::ADT_InstantChargeReward, 1);  // one ad left
    PopupFastOfflineRewardInfo* popup = OpenFast();
    ASSERT_NE(popup, nullptr);
    Frame();  // the popup hears the hub from its first activation
    EXPECT_EQ(GoldIn(popup->offRewards), 360 * 10);
    EXPECT_EQ(popup->explain->text(), "Instant explorations left today: 2");
    const engine::DateTime start = Doc().saveOffRewardDate;
    engine::Ref<PopupFastOfflineRewardInfo> keep(popup);
    popup->OnClickStaminaTakeReward();
    EXPECT_EQ(Gold(), 3600);
    EXPECT_EQ(Doc().staminaInfo->value, 85);
    EXPECT_EQ(Doc().fastCharge->staminaCnt, 0);
    ASSERT_TRUE(keep);
    EXPECT_FALSE(popup->staminaBtn->gameObject()->activeSelf());
    // The player closes the reward popup before the next use.
    ASSERT_NE(Popups().Get<PopupShowReward>(ePopupType::ShowReward), nullptr);
    Seconds(1.0);
    Popups().Get<PopupShowReward>(ePopupType::ShowReward)->ClosePopup();
    Frame();
    ASSERT_EQ(Top(), popup);
    popup->OnSuccessShowAD(eAdsType::ADT_InstantChargeReward);
    EXPECT_EQ(Gold(), 7200);
    EXPECT_EQ(Doc().GetAdPossibleCount(eAdsType::ADT_InstantChargeReward), 0);
    EXPECT_EQ(StoredDoc().financeAsset.GetValueOr(eFinanceType::FT_Gold, 0), 7200);
    EXPECT_EQ(Doc().saveOffRewardDate, start) << "the idle period keeps running";
    Frame();
    EXPECT_FALSE(Popups().IsContain(ePopupType::FastOfflineRewardInfo));
}

TEST_F(PopupOfflineRewardInfoTest, WithoutUsesOrStaminaNothingIsSpent) {
    PopupFastOfflineRewardInfo* popup = OpenFast();
    ASSERT_NE(popup, nullptr);
    Doc().staminaInfo->value = 10;
    popup->OnClickStaminaTakeReward();
    EXPECT_EQ(Doc().fastCharge->staminaCnt, 3);
    EXPECT_EQ(Gold(), 0);
    EXPECT_EQ(Doc().staminaInfo->value, 10);
    Doc().fastCharge->staminaCnt = 0;
    popup->OnClickStaminaTakeReward();
    EXPECT_EQ(LastNotice(), "No instant exploration left today.");
    EXPECT_EQ(Gold(), 0);
    // An ad of another kind pays nothing.
    popup->OnSuccessShowAD(eAdsType::ADT_StaminaShop);
    EXPECT_EQ(Gold(), 0);
}

TEST_F(PopupOfflineRewardInfoTest, AKillDuringAStaminaTakeNeverStoresTheStaminaWithoutTheReward) {
    const EnterLobbyData stored = RunKilled([] {
        engine::GameObject::Create("KillOnGold")->AddComponent<KillOnGold>();
        auto* popup = Popups().MakePopup<PopupFastOfflineRewardInfo>(ePopupType::FastOfflineRewardInfo, false,
                                                                     true, ::PopupState::None);
        if (!popup) return;
        popup->InitOffReward();
        popup->OnClickStaminaTakeReward();
    });
    EXPECT_EQ(stored.staminaInfo->value, 100) << "the stamina was stored as spent";
    EXPECT_EQ(stored.fastCharge->staminaCnt, 3);
}

}  // namespace
