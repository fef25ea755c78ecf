/*
 * Presses the back key once for each row of a table and checks where it lands: a closed popup, a
 * battle pause, a message box callback or the exit question. A row names the top popup and one
 * condition, and a Result popup lies below that top. The remaining count therefore tells the
 * outcome: 2 when nothing closed, 1 when the top closed, 3 when a question was added. Pauses and
 * callbacks are counted in globals, which the set-up clears before each row.
 */
#include <string>

#include <gtest/gtest.h>

#include "battle_ui/PopupIngame.h"
#include "engine/platform/Input.h"
#include "framework/popups/PopupCommon.h"
#include "framework/popups/PopupManager.h"
#include "framework/templates/PopupTemplates.h"
#include "services/NuvAdvertisement.h"
#include "testkit/framework/GameManagerTestFixture.h"

namespace {

int g_pauses = 0;
int g_okCallbacks = 0;

// Counts the pause request instead of carrying it out, so the battle row needs no running battle.
class TestHud : public PopupIngame {
  public:
    void OnClickPause() override { ++g_pauses; }
};

// One condition per row. Blocked and Saved are flags on the top popup, while AdShowing, Tutorial
// and ScreenLocked are set outside the popups.
enum class Setup { Plain, Blocked, AdShowing, Tutorial, Saved, ScreenLocked };

struct BackKeyCase {
    const char* name;
    ePopupType top;  // None: empty stack
    Setup setup;
    int expectedStack;  // popups left after the key (two stacked: a Result below the top)
    int expectedPauses;
    int expectedOk;
    // The exit question is recognised by its popup type, SystemCheck.
    bool expectsExitQuestion;
};

// GoogleTest finds this overload by argument type and prints the row's name instead of its raw
// bytes.
void PrintTo(const BackKeyCase& c, std::ostream* os) {
    *os << c.name;
}

class GameManagerBackKeyTest : public GameManagerFixture, public ::testing::WithParamInterface<BackKeyCase> {
  protected:
    void SetUp() override {
        GameManagerFixture::SetUp();
        RegisterPopupTemplates();
        g_pauses = 0;
        g_okCallbacks = 0;
        // The result is dropped on purpose: the call makes sure a GameManager exists before popups
        // are pushed and frames run.
        Manager();
    }

    // Message boxes carry PopupCommon; every other type the HUD's class, which is a plain popup otherwise.
    static PopupBase* Push(ePopupType type) {
        engine::GameObject* obj = engine::GameObject::Create(engine::EnumName(type));
        // The two branches yield different pointer types; casting one to PopupBase gives the
        // conditional a common type.
        PopupBase* popup = type == ePopupType::Common
                               ? static_cast<PopupBase*>(obj->AddComponent<PopupCommon>())
                               : obj->AddComponent<TestHud>();
        popup->SetPopupBase(type, false, ::PopupState::None);
        // Each pushed popup gets the counting callback, so a row expecting 0 also shows that an
        // ordinary close does not run it.
        popup->SetCallBackButtonDelegate([] { ++g_okCallbacks; });
        // These popups stand in for opened ones; skip the opening block so the key is not held back.
        popup->StopPopupBlock();
        PopupManager::Instance()->AddPopup(popup, true, ::PopupState::None);
        return popup;
    }
};

TEST_P(GameManagerBackKeyTest, RoutesTheBackKeyToTheCurrentPopup) {
    const BackKeyCase& c = GetParam();
    PopupManager* popups = PopupManager::Instance();
    if (c.top != ePopupType::None) {
        // Pushed first so that it lies underneath, where a key that closed two popups would show.
        Push(ePopupType::Result);
        PopupBase* top = Push(c.top);
        // Push has just lifted the opening block, so this row has to set it again afterwards.
        if (c.setup == Setup::Blocked) top->bPopupBlock = true;
        if (c.setup == Setup::Saved) top->isSavePopup = true;
    }
    if (c.setup == Setup::AdShowing) NuvAdvertisement::Instance()->isShowingAD = true;
    if (c.setup == Setup::Tutorial) StoryBoard::CurBoardType = eStoryBoardType::Tutorial;
    // An empty object is enough: the existence of the panel is what counts as the lock.
    if (c.setup == Setup::ScreenLocked) Manager().screenLockPanel = engine::GameObject::Create("Lock");

    // The press is only queued here; the frame step that follows lets the manager read it.
    engine::Input::PressBack();
    engine::Frame::Step();

    EXPECT_EQ(popups->GetPopupStackCount(), c.expectedStack);
    EXPECT_EQ(g_pauses, c.expectedPauses);
    EXPECT_EQ(g_okCallbacks, c.expectedOk);
    EXPECT_EQ(popups->IsContain(ePopupType::SystemCheck), c.expectsExitQuestion);

    // The key counts for one frame only.
    engine::Frame::Step();
    // In ClosesTheTop the stack went from 2 to 1; a key that lingered would now close the Result
    // as well and leave 0.
    EXPECT_EQ(popups->GetPopupStackCount(), c.expectedStack);
}

// Common appears with several setups because it closes when nothing holds the key back: a count of
// 2 is then due to the condition. In the tutorial the same box closes through its callback, so its
// row expects 1 popup and 1 call.
INSTANTIATE_TEST_SUITE_P(
    BackKey, GameManagerBackKeyTest,
    ::testing::Values(
        BackKeyCase{"NoPopup", ePopupType::None, Setup::Plain, 0, 0, 0, false},
        BackKeyCase{"ClosesTheTop", ePopupType::Common, Setup::Plain, 1, 0, 0, false},
        BackKeyCase{"ClosesAnOrdinaryPopup", ePopupType::Setting, Setup::Plain, 1, 0, 0, false},
        BackKeyCase{"LobbyAsksToExit", ePopupType::Lobby, Setup::Plain, 3, 0, 0, true},
        BackKeyCase{"BattlePauses", ePopupType::Ingame, Setup::Plain, 2, 1, 0, false},
        BackKeyCase{"PickSkillIgnores", ePopupType::PickSkill, Setup::Plain, 2, 0, 0, false},
        BackKeyCase{"OfflineRewardIgnores", ePopupType::OfflineRewardInfo, Setup::Plain, 2, 0, 0, false},
        BackKeyCase{"TermsIgnore", ePopupType::NuvTermsAgree, Setup::Plain, 2, 0, 0, false},
        BackKeyCase{"PauseIgnores", ePopupType::IngamePause, Setup::Plain, 2, 0, 0, false},
        BackKeyCase{"DropSkillIgnores", ePopupType::DropSkillInfo, Setup::Plain, 2, 0, 0, false},
        BackKeyCase{"OpeningBlockIgnores", ePopupType::Common, Setup::Blocked, 2, 0, 0, false},
        BackKeyCase{"AdShowingIgnores", ePopupType::Common, Setup::AdShowing, 2, 0, 0, false},
        BackKeyCase{"ScreenLockIgnores", ePopupType::Common, Setup::ScreenLocked, 2, 0, 0, false},
        BackKeyCase{"SavedPopupIsNotClosed", ePopupType::Common, Setup::Saved, 2, 0, 0, false},
        BackKeyCase{"TutorialPressesTheMessageBoxOk", ePopupType::Common, Setup::Tutorial, 1, 0, 1, false},
        BackKeyCase{"TutorialLeavesOtherPopups", ePopupType::Setting, Setup::Tutorial, 2, 0, 0, false},
        BackKeyCase{"TutorialDoesNotPauseTheBattle", ePopupType::Ingame, Setup::Tutorial, 2, 0, 0, false}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
