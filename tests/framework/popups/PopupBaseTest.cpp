/*
 * Opens popups through the shared fixture and steps simulated time to check what a popup does
 * while it opens, while a button is held, and when a side alarm plays. An opening popup blocks the
 * back key for a set time, and the tests measure when that block ends, pauses or is cut short. The
 * hold tests send touch input and count callbacks at chosen moments. The alarm test builds its
 * object by hand instead of opening a popup, then follows its tween groups in order.
 */
#include <gtest/gtest.h>

#include "testkit/framework/PopupTestFixture.h"
#include "framework/popups/PopupSideAlarmList.h"

namespace {

using engine::ui::Driver;

class PopupBaseTest : public PopupFixture {};

// The name becomes the suffix of the generated test, and blockTime is the expected block in
// seconds.
struct BlockCase {
    const char* name;
    ePopupType type;
    float blockTime;
};

// PopupFixture already serves as a test fixture, so the parameter support comes from
// WithParamInterface. TestWithParam would bring in a second Test base class.
class PopupBlockTest : public PopupFixture, public ::testing::WithParamInterface<BlockCase> {};

TEST_P(PopupBlockTest, BackKeyWaitsForTheOpeningBlock) {
    const BlockCase& c = GetParam();
    // Something must lie below the popup under test, so that the back key takes the stack from 2
    // to 1.
    Open(ePopupType::Lobby);
    PopupBase* popup = Open(c.type);
    ASSERT_NE(popup, nullptr);
    EXPECT_FLOAT_EQ(popup->blockTime(), c.blockTime);
    EXPECT_TRUE(popup->IsPopupBlock());

    // Shortly before the end the back key still does nothing.
    Seconds(c.blockTime - 0.05);
    EXPECT_TRUE(popup->IsPopupBlock());
    PressBack();
    EXPECT_EQ(Popups().GetPopupStackCount(), 2);

    const double rest = SecondsUntilUnblocked(popup);
    // 0.05 s of the block is left, and one and a half frames at 60 per second add 0.025 s, so it
    // must end within 0.075 s.
    EXPECT_LE(rest, 0.05 + 1.5 / 60.0);
    PressBack();
    EXPECT_EQ(Popups().GetPopupStackCount(), 1);
}

// GoogleTest needs these names to be unique and made of letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(Cases, PopupBlockTest,
                         ::testing::Values(BlockCase{"NoTweens", ePopupType::PickStage, 0.5f},
                                           BlockCase{"LongestTween", ePopupType::EquipItemInfo, 1.1f}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(PopupBaseTest, OpeningBlockEnablesTweensButKeepsGroups97And98) {
    PopupBase* popup = Open(ePopupType::EquipItemInfo);
    engine::GameObject* board = popup->transform()->Find("Board")->gameObject();
    EXPECT_TRUE(board->GetComponent<engine::ui::TweenScale>()->enabled());
    EXPECT_TRUE(board->GetComponent<engine::ui::TweenAlpha>()->enabled());
    auto* decoration =
        popup->transform()->Find("Board/HoldBtn")->gameObject()->GetComponent<engine::ui::TweenAlpha>();
    // This tween must still be off after opening, while the two on the board itself were switched
    // on.
    EXPECT_FALSE(decoration->enabled());
    EXPECT_EQ(popup->TweenAnis.size(), 3u);
}

TEST_F(PopupBaseTest, PausedTimeDoesNotUseUpTheBlock) {
    PopupBase* popup = Open(ePopupType::PickStage);
    engine::Time::SetTimeScale(0.0f);
    // One second is twice the popup's 0.5 s block, so the block would be over if it ran on
    // unscaled time.
    Seconds(1.0);
    EXPECT_TRUE(popup->IsPopupBlock());
    // Time has to run again before measuring, or the block would not end. Nearly the whole 0.5 s
    // must still be left.
    engine::Time::SetTimeScale(1.0f);
    const double rest = SecondsUntilUnblocked(popup);
    EXPECT_NEAR(rest, 0.5, 1.5 / 60.0);
}

TEST_F(PopupBaseTest, HidingOrStoppingEndsTheBlock) {
    PopupBase* below = Open(ePopupType::PickStage);
    EXPECT_TRUE(below->IsPopupBlock());
    // Opened with the one below hidden.
    PopupBase* top = Open(ePopupType::TimeBoxInfo, ::PopupState::None, false);
    EXPECT_FALSE(below->IsPopupBlock());
    // The block of the lower popup has already ended, so this one comes from the popup on top.
    EXPECT_TRUE(Popups().IsPopupBlock());
    Popups().StopAllPopupBlock();
    EXPECT_FALSE(top->IsPopupBlock());
    EXPECT_FALSE(Popups().IsPopupBlock());
}

TEST_F(PopupBaseTest, PressAndHoldRepeatsEveryTenthOfASecondFromTheFifth) {
    PopupBase* popup = Open(ePopupType::PickStage);
    engine::GameObject* hold = popup->transform()->Find("Board/HoldBtn")->gameObject();
    int runs = 0;
    popup->InitLongPressTrigger(hold->GetComponent<engine::ui::EventTrigger>(), [&] { ++runs; });
    // A null trigger must be accepted and ignored. Its callback raises the same counter, so a
    // stray run would upset the counts below.
    popup->InitLongPressTrigger(nullptr, [&] { ++runs; });
    Frames(2);

    ASSERT_TRUE(Driver::Tap("PickStage/Board/HoldBtn"));
    Frame();
    EXPECT_EQ(runs, 1) << "a click runs it once";

    runs = 0;
    const auto point = Driver::ScreenPoint(hold);
    ASSERT_TRUE(point.has_value());
    engine::Input::TouchDown(*point);
    // Repeats at 0.2, 0.3 and 0.4 s of the hold.
    Seconds(0.19);
    EXPECT_EQ(runs, 0);
    Seconds(0.08);
    EXPECT_EQ(runs, 1);
    Seconds(0.18);
    EXPECT_EQ(runs, 3);
    engine::Input::TouchUp(*point);
    Frame();
    const int afterRelease = runs;
    EXPECT_TRUE(popup->dicLongPress.empty());
    // Long enough for about five more repeats if the release had not stopped them.
    Seconds(0.5);
    EXPECT_EQ(runs, afterRelease) << "the release stops the repeat";
    EXPECT_LE(afterRelease, 4) << "at most the click that ends the press";
}

TEST_F(PopupBaseTest, RepeatEndsWhenTheTriggerGoesAndWhileThePopupIsHidden) {
    PopupBase* popup = Open(ePopupType::PickStage);
    engine::GameObject* hold = popup->transform()->Find("Board/HoldBtn")->gameObject();
    int runs = 0;
    popup->InitLongPressTrigger(hold->GetComponent<engine::ui::EventTrigger>(), [&] { ++runs; });
    Frames(2);
    const auto point = Driver::ScreenPoint(hold);
    engine::Input::TouchDown(*point);
    Seconds(0.25);
    EXPECT_EQ(runs, 1);
    // The touch is not released, so the repeat has to end because the trigger became inactive. The
    // limit of 2 leaves room for one more run after the first at 0.2 s.
    hold->SetActive(false);
    Seconds(0.5);
    EXPECT_LE(runs, 2) << "an inactive trigger ends its repeat";
    EXPECT_TRUE(popup->dicLongPress.empty());
}

TEST_F(PopupBaseTest, SideAlarmSlidesInPlaysItsGroupsAndHides) {
    namespace ui = engine::ui;
    engine::GameObject* root = engine::GameObject::Create("Side");
    auto* side = root->AddComponent<SideAlarmList>();
    auto* width = root->AddComponent<ui::Widget>();
    width->SetDimensions(200, 80);
    side->invisibleWidget = engine::Ref<ui::Widget>(width);
    auto* left = root->AddComponent<ui::TweenPosition>();
    left->tweenGroup = 1;
    left->duration = 0.2f;
    auto* up = root->AddComponent<ui::TweenPosition>();
    up->tweenGroup = 2;
    up->duration = 0.2f;
    auto* fade = root->AddComponent<ui::TweenAlpha>();
    fade->tweenGroup = 3;
    fade->duration = 0.2f;
    // Switched off first, so that a tween found enabled later must have been started by the alarm.
    for (ui::Tweener* t :
         {static_cast<ui::Tweener*>(left), static_cast<ui::Tweener*>(up), static_cast<ui::Tweener*>(fade)})
        t->SetEnabled(false);
    side->leftTween = engine::Ref<ui::TweenPosition>(left);
    side->upTween = engine::Ref<ui::TweenPosition>(up);
    side->player = engine::Ref<ui::TweenPlayer>(root->AddComponent<ui::TweenPlayer>());
    auto* name = engine::GameObject::Create("Name", root->transform())->AddComponent<ui::Label>();
    side->lName = engine::Ref<ui::Label>(name);

    side->InitAlarm(1080.0f);
    // For a width of 1080 and a widget 200 wide, the first tween moves x from -840 to -560. The
    // second starts where the first ends and keeps the same x.
    EXPECT_FLOAT_EQ(left->from.x, -840.0f);
    EXPECT_FLOAT_EQ(left->to.x, -560.0f);
    EXPECT_FLOAT_EQ(up->from.x, -560.0f);
    EXPECT_FLOAT_EQ(up->to.x, -560.0f);

    side->ActionStart("icon", "Gold", "");
    EXPECT_EQ(name->text(), "Gold");
    EXPECT_TRUE(left->enabled());
    // The groups last 0.2 s each and play one after another, at least 0.6 s in all. The checks
    // fall at 0.3, 0.6 and 1.0 s, and the last wait leaves time for the alarm to hide itself.
    Seconds(0.3);
    EXPECT_TRUE(up->enabled()) << "group 2 follows group 1";
    Seconds(0.3);
    EXPECT_TRUE(fade->enabled());
    Seconds(0.4);
    EXPECT_FALSE(root->activeSelf()) << "hidden after the last group";
}

}  // namespace
