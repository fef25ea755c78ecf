#include "battle_ui/StoryBoard.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "battle/IngameData.h"
#include "battle_ui/StoryBoard_Clone.h"
#include "battle_ui/TypewriterEffect_Custom.h"
#include "data/save/EnterLobbyData.h"
#include "data/tables/TableManager.h"
#include "engine/core/Time.h"
#include "engine/values/DeviceClock.h"
#include "framework/popups/PopupCommon.h"
#include "sdk/Analytics.h"
#include "testkit/framework/PopupTestFixture.h"
#include "ui/Driver.h"

using namespace DLL_Datatables;
using engine::ui::Driver;

namespace {

// One row of a tutorial script.
struct Row {
    eTutorialType type = eTutorialType::TT_LobbyBasic;
    int32_t step = 0;
    eTutorialActionType action = eTutorialActionType::TAT_None;
    eTutoriaEndCallbackType callback = eTutoriaEndCallbackType::TECT_None;
    float v1 = 0.0f;
    float v2 = 0.0f;
    eTotorialActionTargetType target = eTotorialActionTargetType::TATT_None;
    std::string effect = "None";
};

constexpr auto Talk = eTutorialActionType::TAT_TalkBox;
constexpr auto End = eTutorialActionType::TAT_TutorialEnd;
constexpr auto Wait = eTutorialActionType::TAT_WaitTime;
constexpr auto MoveNextCb = eTutoriaEndCallbackType::TECT_MoveNext;

// The popups' fixture with the shipped tables, a save document holding an unfinished entry for every
// tutorial type, and the tutorial sheet replaced by the test's rows.
class StoryBoardTest : public PopupFixture {
  protected:
    void SetUp() override {
        PopupFixture::SetUp();
        engine::DeviceClock::SetFake(engine::DateTime::Local(2026, 12, 18, 10, 0, 0, 540));
        ASSERT_NE(TableManager::Instance(), nullptr);
        StoryBoard::RegisterTemplate();
        auto doc = std::make_shared<EnterLobbyData>();
        for (int t = 1; t <= 17; ++t)
            doc->tutorials.push_back(TutorialDesc{static_cast<eTutorialType>(t), false});
        GameManager::Instance()->enterLobby = doc;
        sdk::Analytics::Reset();
    }

    void TearDown() override {
        StoryBoard::CancelRunning();
        StoryBoard::tutoType = eTutorialType::TT_None;
        TableManager::ResetInstance();
        PopupFixture::TearDown();
    }

    static void Script(const std::vector<Row>& rows) {
        cTutorial_DataTable& t = TableManager::Instance()->Tutorial_DataTable;
        t.TutorialStepList.clear();
        for (const Row& r : rows) {
            cTutorialStepList row;
            row.TutorialType = r.type;
            row.StepIdx = r.step;
            row.TutorialActionType = r.action;
            row.TotorialActionTargetType = r.target;
            row.V1 = r.v1;
            row.V2 = r.v2;
            row.ExplainKey = 1;
            row.TutoriaEndCallbackType = r.callback;
            row.AddEffect = r.effect;
            t.TutorialStepList.push_back(row);
        }
        t.OnOptimize();
    }

    static StoryBoard* Start(eTutorialType type = eTutorialType::TT_LobbyBasic) {
        StoryBoard* board = StoryBoard::Instance();
        board->StartStoryBoard(eStoryBoardType::Tutorial, type);
        return board;
    }

    static bool Recorded(eTutorialType type) {
        for (const TutorialDesc& d : GameManager::Instance()->enterLobby->tutorials)
            if (d.tutoType == type) return d.isEnd;
        return false;
    }

    static int EndEvents(eTutorialType type) {
        const std::string name = "IngameTutorial_End_" + engine::EnumName(type);
        const auto& sent = sdk::Analytics::Sent();
        return static_cast<int>(std::count_if(sent.begin(), sent.end(), [&](const sdk::AnalyticsEvent& e) {
            return e.name == name && e.service == "analytics";
        }));
    }

    static bool PressShown() { return Driver::IsVisible("StoryBoard/PressBtn"); }
    engine::ui::TapResult TapPress() { return Driver::Tap("StoryBoard/PressBtn"); }
};

// A talk step ends at once and shows the press area; the first tap while the text types only completes
// it, taps inside the one-second lock do nothing, a tap after it reaches the end step, and that step's
// tap ends the tutorial a frame later: recorded, one analytics event, statics cleared, board gone and
// the lobby told to go on.
TEST_F(StoryBoardTest, ATalkStepAdvancesOnATapAfterTheLockAndTheEndStepRecordsTheTutorial) {
    Script({{.step = 0, .action = Talk}, {.step = 1, .action = End}});
    auto* listener = engine::GameObject::Create("Listener")->AddComponent<AutoPopupListener>();
    StoryBoard* board = Start();
    board->TalkWriter->charsPerSecond = 2.0f;
    board->TalkWriter->Restart("a line that types for a while");
    Frame();
    EXPECT_EQ(StoryBoard::CurBoardType, eStoryBoardType::Tutorial);
    EXPECT_TRUE(Driver::IsVisible("StoryBoard/TalkBoxObj"));
    EXPECT_TRUE(Driver::IsVisible("StoryBoard/StoryBoardLockObj"));
    ASSERT_TRUE(PressShown());
    ASSERT_TRUE(board->TalkWriter->isTyping());

    TapPress();
    EXPECT_EQ(StoryBoard::CurStep, 0) << "inside the lock";
    Seconds(1.05);
    TapPress();
    EXPECT_FALSE(board->TalkWriter->isTyping()) << "the first tap completes the text";
    EXPECT_EQ(StoryBoard::CurStep, 0);
    TapPress();
    EXPECT_EQ(StoryBoard::CurStep, 1);
    EXPECT_FALSE(Driver::IsVisible("StoryBoard/TalkBoxObj"));

    TapPress();
    EXPECT_EQ(StoryBoard::CurBoardType, eStoryBoardType::Tutorial) << "the end comes a frame later";
    Frame();
    EXPECT_EQ(StoryBoard::CurBoardType, eStoryBoardType::None);
    EXPECT_EQ(StoryBoard::tutoType, eTutorialType::TT_None);
    EXPECT_EQ(StoryBoard::CurStep, 1) << "kept until the next start";
    EXPECT_EQ(StoryBoard::Existing(), nullptr);
    EXPECT_EQ(Driver::Find("StoryBoard", true), nullptr);
    EXPECT_TRUE(Recorded(eTutorialType::TT_LobbyBasic));
    EXPECT_EQ(EndEvents(eTutorialType::TT_LobbyBasic), 1);
    EXPECT_EQ(listener->count, 1);
}

// A step ended only by its wait shows no press area, ignores taps and the back key, and advances when
// the wait ends.
TEST_F(StoryBoardTest, AWaitOnlyStepHasNoPressAreaAndAdvancesWhenItsWaitEnds) {
    Script({{.step = 0, .action = Wait, .callback = MoveNextCb, .v1 = 0.5f}, {.step = 1, .action = End}});
    Start();
    Frame();
    EXPECT_FALSE(PressShown());
    engine::Input::PressBack();
    Frame();
    EXPECT_EQ(StoryBoard::CurStep, 0);
    Seconds(0.3);
    EXPECT_EQ(StoryBoard::CurStep, 0);
    Seconds(0.3);
    EXPECT_EQ(StoryBoard::CurStep, 1);
}

// A wait that ends inside the talk box's lock is not lost: the step moves on as the lock ends, while a
// tap inside the lock still does nothing.
TEST_F(StoryBoardTest, AWaitEndingInsideTheTalkLockAdvancesWhenTheLockEnds) {
    Script({{.step = 0, .action = Talk},
            {.step = 0, .action = Wait, .callback = MoveNextCb, .v1 = 0.5f},
            {.step = 1, .action = End}});
    StoryBoard* board = Start();
    board->TalkWriter->Finish();
    Seconds(0.7);
    EXPECT_EQ(StoryBoard::CurStep, 0) << "the lock still runs";
    Seconds(0.4);
    EXPECT_EQ(StoryBoard::CurStep, 1);
}

// The back key acts as a tap during a tutorial; a message box on top takes it instead.
TEST_F(StoryBoardTest, TheBackKeyTapsTheBoardUnlessAMessageBoxIsOnTop) {
    Script({{.step = 0, .action = eTutorialActionType::TAT_Explain},
            {.step = 1, .action = eTutorialActionType::TAT_Explain},
            {.step = 2, .action = End}});
    Start();
    Frame();
    PressBack();
    EXPECT_EQ(StoryBoard::CurStep, 1);
    bool pressed = false;
    PopupCommon::Show(
        PopupCommon::Type::OneBtn, "t", "m", [&pressed] { pressed = true; }, nullptr);
    Frames(40);
    PressBack();
    EXPECT_TRUE(pressed);
    EXPECT_EQ(StoryBoard::CurStep, 1);
}

// Starting closes every popup but the lobby and the battle screen, except the dungeon-loss tutorial,
// which runs over the dungeon's join popup.
TEST_F(StoryBoardTest, AStartClosesOtherPopupsExceptForTheDungeonLossTutorial) {
    Script({{.type = eTutorialType::TT_LobbyBasic, .step = 0, .action = End},
            {.type = eTutorialType::TT_Dungeon_Lose, .step = 0, .action = End}});
    Open(ePopupType::Lobby);
    Open(ePopupType::TimeBoxInfo);
    Frames(2);
    Start(eTutorialType::TT_Dungeon_Lose);
    Frame();
    EXPECT_TRUE(Popups().IsContain(ePopupType::TimeBoxInfo));
    StoryBoard::Instance()->EndTutorial();
    Start(eTutorialType::TT_LobbyBasic);
    Frame();
    EXPECT_FALSE(Popups().IsContain(ePopupType::TimeBoxInfo));
    EXPECT_TRUE(Popups().IsContain(ePopupType::Lobby));
}

// Marked done while it runs, a tutorial plays on to its end, which sends no second event.
TEST_F(StoryBoardTest, ATutorialMarkedDoneWhileRunningPlaysOnAndSendsOneEvent) {
    Script({{.step = 0, .action = eTutorialActionType::TAT_Explain}, {.step = 1, .action = End}});
    StoryBoard* board = Start();
    board->SaveEndTutoData(false);
    EXPECT_TRUE(Recorded(eTutorialType::TT_LobbyBasic));
    Frame();
    TapPress();
    EXPECT_EQ(StoryBoard::CurStep, 1);
    TapPress();
    Frame();
    EXPECT_EQ(StoryBoard::CurBoardType, eStoryBoardType::None);
    EXPECT_EQ(EndEvents(eTutorialType::TT_LobbyBasic), 1);
}

// A script that runs out of steps without its end step, or has no steps at all, ends and counts as
// done, so the screen is never left locked and the lobby does not start it again at once.
TEST_F(StoryBoardTest, AScriptWithoutAnEndStepOrWithoutStepsEndsAndCountsAsDone) {
    Script({{.type = eTutorialType::TT_LobbyBasic, .step = 0, .action = eTutorialActionType::TAT_Explain}});
    Start(eTutorialType::TT_LobbyBasic);
    Frame();
    TapPress();
    Frame();
    EXPECT_EQ(StoryBoard::CurBoardType, eStoryBoardType::None);
    EXPECT_TRUE(Recorded(eTutorialType::TT_LobbyBasic));

    Start(eTutorialType::TT_Equipment);
    Frames(2);
    EXPECT_EQ(StoryBoard::CurBoardType, eStoryBoardType::None);
    EXPECT_TRUE(Recorded(eTutorialType::TT_Equipment));
    EXPECT_EQ(Driver::Find("StoryBoard", true), nullptr);
}

// Leaving the battle for a restart ends the tutorial without recording it, so it starts again.
TEST_F(StoryBoardTest, ACancelledTutorialIsNotRecordedAndLeavesNoBoard) {
    Script(
        {{.type = eTutorialType::TT_IngameBasic, .step = 0, .action = Wait, .callback = MoveNextCb, .v1 = 5},
         {.type = eTutorialType::TT_IngameBasic, .step = 1, .action = End}});
    Start(eTutorialType::TT_IngameBasic);
    engine::Time::SetTimeScale(0.0f);
    Frame();
    StoryBoard::CancelRunning();
    EXPECT_EQ(StoryBoard::CurBoardType, eStoryBoardType::None);
    EXPECT_EQ(StoryBoard::tutoType, eTutorialType::TT_None);
    EXPECT_EQ(engine::Time::timeScale(), 1.0f);
    EXPECT_FALSE(Recorded(eTutorialType::TT_IngameBasic));
    EXPECT_EQ(EndEvents(eTutorialType::TT_IngameBasic), 0);
    Seconds(6.0);
    EXPECT_EQ(StoryBoard::Existing(), nullptr);
}

// ---- Step actions --------------------------------------------------------------------------------

class TutorialActionTest : public StoryBoardTest {
  protected:
    // An open popup holding a pressable control with a marker.
    engine::ui::Button* MarkedButton(eTotorialActionTargetType target,
                                     eStoryBoardCopyAction action = eStoryBoardCopyAction::UIButton,
                                     engine::Vector3 scale = {}) {
        PopupBase* popup = Open(ePopupType::Lobby);
        Frames(2);
        engine::GameObject* go = engine::GameObject::Create("Marked", popup->transform()->Find("Board"));
        go->layer = engine::LayerMask::UI;
        go->transform()->SetLocalPosition(engine::Vector3(100.0f, 200.0f, 0.0f));
        go->transform()->SetLocalScale(engine::Vector3(2.0f, 2.0f, 1.0f));
        go->AddComponent<engine::ui::Sprite>()->SetDimensions(120, 80);
        go->AddComponent<engine::ui::TouchCollider>();
        auto* button = go->AddComponent<engine::ui::Button>();
        button->onClick.Add(engine::ui::Handler([this] { ++ownClicks; }));
        StoryBoard_Clone::Add(go, target, action)->LocalScale = scale;
        return button;
    }
    // The copy under the board's copy holder, or null.
    static engine::GameObject* Copy() {
        StoryBoard* board = StoryBoard::Existing();
        engine::GameObject* pos = board ? board->ClonePos.Get() : nullptr;
        return pos && pos->transform()->childCount() > 0 ? pos->transform()->GetChild(0)->gameObject()
                                                         : nullptr;
    }
    int ownClicks = 0;
};

// The step's diamonds are credited once with the tutorial's record, in one save, and the copy still
// shows; without the marked control on screen the diamonds and the record still come.
TEST_F(TutorialActionTest, TheTopDiamondStepCreditsOnceAndRecordsWithOrWithoutItsControl) {
    for (const bool marked : {true, false}) {
        SCOPED_TRACE(marked ? "marked" : "no marker");
        GameManager::Instance()->enterLobby->financeAsset[eFinanceType::FT_Dia] = 5;
        for (TutorialDesc& d : GameManager::Instance()->enterLobby->tutorials) d.isEnd = false;
        Script({{.step = 0,
                 .action = eTutorialActionType::TAT_Copy,
                 .v1 = 100,
                 .target = eTotorialActionTargetType::TATT_Top_Dia},
                {.step = 1, .action = End}});
        if (marked) {
            MarkedButton(eTotorialActionTargetType::TATT_Top_Dia);
        } else {
            Open(ePopupType::Lobby);
        }
        Frames(2);
        Start();
        Frame();
        EXPECT_EQ(GameManager::Instance()->GetHaveCount(eItemType::IT_Dia), 105);
        EXPECT_TRUE(Recorded(eTutorialType::TT_LobbyBasic));
        EXPECT_EQ(Copy() != nullptr, marked);
        TapPress();
        TapPress();
        Frame();
        EXPECT_EQ(GameManager::Instance()->GetHaveCount(eItemType::IT_Dia), 105);
        EXPECT_EQ(StoryBoard::CurBoardType, eStoryBoardType::None);
        Popups().RemoveAllPopupWithOutSavePopup({});
        Frames(2);
    }
}

// A copy bound with the original method runs the control's own action and then advances; a copy
// without a callback is a picture whose inputs are gone.
TEST_F(TutorialActionTest, ACopyKeepsItsOwnActionOrBecomesAPicture) {
    Script({{.step = 0,
             .action = eTutorialActionType::TAT_Copy,
             .callback = eTutoriaEndCallbackType::TECT_OriginalMethod,
             .target = eTotorialActionTargetType::TATT_Lobby_Shop_Tab},
            {.step = 1,
             .action = eTutorialActionType::TAT_Copy,
             .target = eTotorialActionTargetType::TATT_Lobby_Shop_Tab},
            {.step = 2, .action = End}});
    MarkedButton(eTotorialActionTargetType::TATT_Lobby_Shop_Tab, eStoryBoardCopyAction::UIButton);
    Start();
    Frame();
    EXPECT_FALSE(PressShown());
    ASSERT_NE(Copy(), nullptr);
    EXPECT_EQ(Copy()->layer, engine::LayerMask::Tutorial_UI);
    ASSERT_TRUE(Driver::Tap(Driver::PathOf(Copy())));
    EXPECT_EQ(ownClicks, 1);
    EXPECT_EQ(StoryBoard::CurStep, 1);
    Frame();
    ASSERT_NE(Copy(), nullptr);
    auto* button = Copy()->GetComponent<engine::ui::Button>();
    ASSERT_NE(button, nullptr);
    EXPECT_TRUE(button->onClick.Empty());
    EXPECT_FALSE(button->isEnabled()) << "a picture";
    EXPECT_TRUE(PressShown());
    TapPress();
    EXPECT_EQ(ownClicks, 1);
}

// The copy lies over the control at the marker's scale, or at the control's own when the marker's is
// zero.
TEST_F(TutorialActionTest, TheCopyTakesTheMarkersScaleUnlessItIsZero) {
    for (const engine::Vector3 scale : {engine::Vector3(), engine::Vector3(3.0f, 3.0f, 1.0f)}) {
        Script({{.step = 0,
                 .action = eTutorialActionType::TAT_Copy,
                 .target = eTotorialActionTargetType::TATT_BoxSlot},
                {.step = 1, .action = End}});
        engine::ui::Button* control =
            MarkedButton(eTotorialActionTargetType::TATT_BoxSlot, eStoryBoardCopyAction::UIButton, scale);
        Start();
        Frame();
        ASSERT_NE(Copy(), nullptr);
        const engine::Vector3 expected =
            scale == engine::Vector3() ? control->transform()->localScale() : scale;
        EXPECT_EQ(Copy()->transform()->localScale(), expected);
        const engine::Vector3 at = Copy()->transform()->position();
        EXPECT_NEAR(at.x, control->transform()->position().x, 1e-3f);
        EXPECT_NEAR(at.y, control->transform()->position().y, 1e-3f);
        StoryBoard::Instance()->EndTutorial();
        Popups().RemoveAllPopupWithOutSavePopup({});
        Frames(2);
    }
}

// The finger rests V2 above the target and bobs down to it from V1 above that.
TEST_F(TutorialActionTest, TheFingerRestsAboveItsTargetAndBobsFromHigher) {
    Script({{.step = 0,
             .action = eTutorialActionType::TAT_TouchFocus,
             .v1 = 30,
             .v2 = 50,
             .target = eTotorialActionTargetType::TATT_BoxSlot},
            {.step = 1, .action = End}});
    engine::ui::Button* control = MarkedButton(eTotorialActionTargetType::TATT_BoxSlot);
    StoryBoard* board = Start();
    Frame();
    engine::GameObject* finger = board->TouchPoint.Get();
    ASSERT_TRUE(finger->ActiveInHierarchy());
    const engine::Vector3 p =
        board->CloneObjectPanel->transform()->InverseTransformPoint(control->transform()->position());
    auto* tween = finger->GetComponent<engine::ui::TweenPosition>();
    EXPECT_NEAR(tween->to.y, p.y + 50.0f, 1e-3f);
    EXPECT_NEAR(tween->from.y, p.y + 80.0f, 1e-3f);
    EXPECT_NEAR(tween->to.x, p.x, 1e-3f);
    EXPECT_EQ(board->TouchPointImg->RenderQueue(), 3100) << "above the lock";
}

// A talk box with V1 1 appears at once; any other value plays its tween from the start.
TEST_F(TutorialActionTest, ATalkBoxPlaysItsTweenUnlessV1IsOne) {
    for (const float v1 : {0.0f, 1.0f}) {
        Script({{.step = 0, .action = Talk, .v1 = v1}, {.step = 1, .action = End}});
        StoryBoard* board = Start();
        auto* pop = board->TalkBoxObj->GetComponent<engine::ui::TweenScale>();
        EXPECT_EQ(pop->isPlaying(), v1 != 1.0f) << v1;
        if (v1 == 1.0f) {
            EXPECT_EQ(board->TalkBoxObj->transform()->localScale(), engine::Vector3::one());
        }
        board->EndTutorial();
    }
}

// The battle waits look from the next frame on, so a threshold already met ends the step one frame
// after it started.
TEST_F(TutorialActionTest, TheCoinWaitNeverEndsInTheFrameItsStepStarts) {
    IngameData* battle = IngameData::Instance();
    battle->coin = 50;
    Script({{.step = 0,
             .action = eTutorialActionType::TAT_WaitIngameCoinCount,
             .callback = MoveNextCb,
             .v1 = 20},
            {.step = 1, .action = End}});
    Start();
    EXPECT_EQ(StoryBoard::CurStep, 0);
    EXPECT_FALSE(Driver::IsVisible("StoryBoard/StoryBoardLockObj")) << "the player plays meanwhile";
    Frame();
    EXPECT_EQ(StoryBoard::CurStep, 1);
}

// The battle waits hide the lock and end their step only once the running battle reaches their state.
struct BattleWaitCase {
    const char* name;
    eTutorialActionType action;
    float v1;
    void (*reach)(IngameData&);
};

class TutorialBattleWait : public TutorialActionTest, public ::testing::WithParamInterface<BattleWaitCase> {
  protected:
    static void ScriptWait(eTutorialActionType action, float v1) {
        Script({{.step = 0, .action = action, .callback = MoveNextCb, .v1 = v1}, {.step = 1, .action = End}});
    }
};

TEST_P(TutorialBattleWait, EndsItsStepOnlyOnceTheBattleReachesItsState) {
    IngameData* battle = IngameData::Instance();
    ScriptWait(GetParam().action, GetParam().v1);
    Start();
    Frames(3);
    EXPECT_EQ(StoryBoard::CurStep, 0);
    EXPECT_FALSE(Driver::IsVisible("StoryBoard/StoryBoardLockObj")) << "the player plays meanwhile";
    GetParam().reach(*battle);
    Frame();
    EXPECT_EQ(StoryBoard::CurStep, 1);
}

TEST_P(TutorialBattleWait, NeverEndsWithoutABattle) {
    ASSERT_EQ(IngameData::Existing(), nullptr);
    ScriptWait(GetParam().action, 0.0f);
    Start();
    Frames(5);
    EXPECT_EQ(StoryBoard::CurStep, 0);
}

INSTANTIATE_TEST_SUITE_P(
    Waits, TutorialBattleWait,
    ::testing::Values(BattleWaitCase{"Coins", eTutorialActionType::TAT_WaitIngameCoinCount, 20,
                                     [](IngameData& b) { b.coin = 20; }},
                      BattleWaitCase{"SkillPick", eTutorialActionType::TAT_WaitIngameSkillPick, 0,
                                     [](IngameData& b) { b.isPickSkill = true; }},
                      BattleWaitCase{"DropSkill", eTutorialActionType::TAT_WaitIngameDropSkill, 0,
                                     [](IngameData& b) { b.isDropSkill = true; }}),
    [](const auto& info) { return std::string(info.param.name); });

// ---- Typewriter -------------------------------------------------------------------------------------

class TypewriterTest : public testkit::EngineFixture {
  protected:
    TypewriterEffect_Custom* Make() {
        engine::GameObject* go = engine::GameObject::Create("Writer");
        go->AddComponent<engine::ui::Root>();
        auto* w = go->AddComponent<TypewriterEffect_Custom>();
        w->textCur = engine::GameObject::Create("Cur", go->transform())->AddComponent<engine::ui::Label>();
        w->textMax = engine::GameObject::Create("Max", go->transform())->AddComponent<engine::ui::Label>();
        return w;
    }
};

// At one character a second, a long text is typed faster so it ends after 1.5 s; a colour tag is one
// step; a '[' that nothing closes is a plain character.
TEST_F(TypewriterTest, ALongTextEndsWithinItsTimeAndATagIsOneStep) {
    TypewriterEffect_Custom* w = Make();
    StoryBoard::tutoType = eTutorialType::TT_LobbyBasic;
    int finished = 0;
    w->onFinished.push_back([&finished] { ++finished; });
    w->StartTypeWriter(std::string(30, 'x'), "000000");
    EXPECT_FLOAT_EQ(w->mCharsPerSecond, 0.05f);
    EXPECT_EQ(w->textMax->text(), std::string(30, 'x'));
    Seconds(1.0);
    EXPECT_TRUE(w->IsPlay());
    Seconds(1.5);
    EXPECT_FALSE(w->IsPlay());
    EXPECT_EQ(finished, 1);

    w->StartTypeWriter("[FF0000]abc", "000000");
    EXPECT_EQ(w->currentText, "[FF0000]") << "the first step, at once";
    Seconds(1.0);
    EXPECT_EQ(w->textCur->text(), "[FF0000]abc");

    w->StartTypeWriter("a[b", "FFFFFF");
    Seconds(2.0);
    EXPECT_EQ(w->currentText, "a[b");
    StoryBoard::tutoType = eTutorialType::TT_None;
}

}  // namespace
