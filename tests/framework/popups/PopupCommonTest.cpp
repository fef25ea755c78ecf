/*
 * Opens message boxes over the popup stack, acts on them with the back key or with taps on object
 * paths, and checks which callback ran and how many popups remain. One fixture builds the boxes
 * and keeps the callback counters, which gtest starts afresh for each test because it makes a new
 * fixture object every time. The parameterised suites feed it one box kind per row. Most cases let
 * some time pass before reading the screen or tapping, since a box animates in while the game
 * runs.
 */
#include <gtest/gtest.h>

#include "testkit/framework/PopupTestFixture.h"
#include "framework/popups/PopupCommon.h"

namespace {

using engine::ui::Driver;
using Type = PopupCommon::Type;

class PopupCommonTest : public PopupFixture {
  protected:
    // Set withCancel before the call, as it is read here. The cast to voidDelegate gives both
    // branches of the conditional one type; a capturing lambda and nullptr have none in common.
    PopupCommon* Box(Type type, const std::string& title = "Title") {
        return PopupCommon::Show(
            type, title, "Message", [this] { ++ok; },
            withCancel ? voidDelegate([this] { ++cancel; }) : nullptr);
    }
    int ok = 0;
    int cancel = 0;
    bool withCancel = true;
};

// The two numbers are the callback counts expected after a single back press. The name becomes the
// test's suffix, so it must be unique and hold only letters, digits and underscores.
struct BackCase {
    const char* name;
    Type type;
    bool withCancel;
    int ok;
    int cancel;
};

class PopupCommonBackTest : public PopupCommonTest, public ::testing::WithParamInterface<BackCase> {};

TEST_P(PopupCommonBackTest, BackKeyClosesTheBoxAndRunsItsCloseCallback) {
    const BackCase& c = GetParam();
    withCancel = c.withCancel;
    Open(ePopupType::PickStage);
    // The frames run before the box opens and none run after it, so the back key has to work on a
    // box that has only just appeared.
    Frames(40);
    ASSERT_NE(Box(c.type), nullptr);
    EXPECT_FALSE(Popups().IsPopupBlock()) << "a message box never blocks";
    PressBack();
    // The stack held PickStage and the box, so a count of 1 shows that one press took away one
    // popup and no more.
    EXPECT_EQ(Popups().GetPopupStackCount(), 1);
    EXPECT_EQ(ok, c.ok);
    EXPECT_EQ(cancel, c.cancel);
}

// The two one-button kinds differ here: OneBtn runs ok on the back key, ErrorOneBtn runs cancel.
// Without a cancel callback the two-button box still closes and runs nothing.
INSTANTIATE_TEST_SUITE_P(Cases, PopupCommonBackTest,
                         ::testing::Values(BackCase{"OneButtonRunsOk", Type::OneBtn, true, 1, 0},
                                           BackCase{"TwoButtonsRunCancelOnly", Type::TwoBtn, true, 0, 1},
                                           BackCase{"TwoButtonsWithoutCancel", Type::TwoBtn, false, 0, 0},
                                           BackCase{"ErrorOneButtonRunsCancel", Type::ErrorOneBtn, true, 0,
                                                    1}),
                         [](const auto& info) { return std::string(info.param.name); });

struct RowCase {
    const char* name;
    Type type;
    bool one, two, corner;
};

class PopupCommonRowsTest : public PopupCommonTest, public ::testing::WithParamInterface<RowCase> {};

TEST_P(PopupCommonRowsTest, ShowsTheButtonRowsOfItsKind) {
    const RowCase& c = GetParam();
    ASSERT_NE(Box(c.type), nullptr);
    Seconds(0.3);
    EXPECT_EQ(Driver::IsVisible("PopupCommon/Board/OneButton/OkBtn"), c.one);
    EXPECT_EQ(Driver::IsVisible("PopupCommon/Board/TwoButton/OkBtn"), c.two);
    EXPECT_EQ(Driver::IsVisible("PopupCommon/Board/TopCancelBtnObj"), c.corner);
    EXPECT_FALSE(Driver::IsVisible("PopupCommon/Board/MoreBtn"));
}

// Payment shows neither button row, only the corner button.
INSTANTIATE_TEST_SUITE_P(Cases, PopupCommonRowsTest,
                         ::testing::Values(RowCase{"OneBtn", Type::OneBtn, true, false, false},
                                           RowCase{"TwoBtn", Type::TwoBtn, false, true, true},
                                           RowCase{"ErrorOneBtn", Type::ErrorOneBtn, true, false, false},
                                           RowCase{"ErrorTwoBtn", Type::ErrorTwoBtn, false, true, true},
                                           RowCase{"Payment", Type::Payment, false, false, true}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(PopupCommonTest, ButtonsCloseTheBoxThenRunTheirCallback) {
    ASSERT_NE(Box(Type::TwoBtn), nullptr);
    Seconds(0.3);
    EXPECT_EQ(Driver::Text("PopupCommon/Board/TitleText"), "Title");
    EXPECT_EQ(Driver::Text("PopupCommon/Board/MainText"), "Message");
    EXPECT_EQ(Driver::Text("PopupCommon/Board/TwoButton/OkBtn/Label"), "OK");
    EXPECT_EQ(Driver::Text("PopupCommon/Board/TwoButton/CancelBtn/Label"), "Cancel");
    ASSERT_TRUE(Driver::Tap("PopupCommon/Board/TwoButton/OkBtn"));
    EXPECT_EQ(ok, 1);
    EXPECT_EQ(cancel, 0);
    EXPECT_EQ(Popups().GetPopupStackCount(), 0);

    // The counters carry over from the first box, so ok staying at 1 while cancel rises to 1 shows
    // that the corner button ran cancel alone.
    ASSERT_NE(Box(Type::TwoBtn), nullptr);
    Seconds(0.3);
    ASSERT_TRUE(Driver::Tap("PopupCommon/Board/TopCancelBtnObj"));
    EXPECT_EQ(ok, 1);
    EXPECT_EQ(cancel, 1);
}

TEST_F(PopupCommonTest, EmptyTitleShowsTheDefaultAndTheExtraButtonRunsItsCallback) {
    PopupCommon* box = Box(Type::OneBtn, "");
    int more = 0;
    box->SetMoreBtn("More", [&] { ++more; });
    Seconds(0.3);
    EXPECT_EQ(Driver::Text("PopupCommon/Board/TitleText"), "Notice");
    EXPECT_EQ(Driver::Text("PopupCommon/Board/MoreBtn/MoreLabel"), "More");
    ASSERT_TRUE(Driver::Tap("PopupCommon/Board/MoreBtn"));
    EXPECT_EQ(more, 1);
    EXPECT_EQ(ok, 0);
}

// Whether to animate is settled when the box is shown: the same kind has its tweens off at scale 0
// and on at scale 1. One frame is then enough before the tap.
TEST_F(PopupCommonTest, WhilePausedTheBoxShowsAtOnceWithoutAnimation) {
    engine::Time::SetTimeScale(0.0f);
    PopupCommon* box = Box(Type::OneBtn);
    EXPECT_FALSE(box->TweenAni_Alpha->enabled());
    EXPECT_FALSE(box->TweenAni_Scale->enabled());
    EXPECT_FALSE(box->IsPopupBlock());
    Frame();
    ASSERT_TRUE(Driver::Tap("PopupCommon/Board/OneButton/OkBtn"));
    EXPECT_EQ(ok, 1);

    engine::Time::SetTimeScale(1.0f);
    box = Box(Type::OneBtn);
    EXPECT_TRUE(box->TweenAni_Alpha->enabled()) << "it animates when the game runs";
}

}  // namespace
