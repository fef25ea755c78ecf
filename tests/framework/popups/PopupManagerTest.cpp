/*
 * Checks how the popup manager orders, places, hides and destroys popups, mostly by opening
 * several and reading back the stack, the z positions and the camera depths. Index 0 of the stack
 * is the bottom, and the current popup is the last entry. Notices and toasts are held outside the
 * stack in slots of their own. Some removals destroy at once and others at the end of the frame,
 * so the tests hold popups in engine::Ref, which turns false once its object is gone, and step a
 * frame where that is needed.
 */
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "framework/popups/PopupAlarm.h"
#include "framework/popups/PopupSimpleReward.h"
#include "mining/popups/PopupRobotMergeResult.h"
#include "testkit/framework/PopupTestFixture.h"

namespace {

using engine::ui::Driver;

class PopupManagerTest : public PopupFixture {};

float Z(PopupBase* popup) {
    return popup->transform()->localPosition().z;
}

// Returns the depths in the order the cameras are found, not sorted, so a test can tell which
// camera received which number: {21, 20} means the first one found is drawn above the second.
std::vector<float> CameraDepths(PopupBase* popup) {
    std::vector<float> out;
    for (engine::Camera* cam : popup->GetComponentsInChildren<engine::Camera>(true))
        out.push_back(cam->depth);
    return out;
}

TEST_F(PopupManagerTest, LayoutTablePlacesNormalAndErrorPopups) {
    PopupBase* first = Open(ePopupType::PickStage);
    // Cameras are numbered in ascending order of their template depths (Camera at 5, Camera2 at 1).
    PopupBase* twoCams = Open(ePopupType::CostumeInfo);
    ASSERT_NE(first, nullptr);
    ASSERT_NE(twoCams, nullptr);
    // Neighbouring popups lie 5 apart in z and 10 apart in depth: -1010 with depth 10, then -1015
    // with depths from 20 up.
    EXPECT_FLOAT_EQ(Z(first), -1010.0f);
    EXPECT_EQ(CameraDepths(first), std::vector<float>({10.0f}));
    EXPECT_FLOAT_EQ(Z(twoCams), -1015.0f);
    EXPECT_EQ(CameraDepths(twoCams), std::vector<float>({21.0f, 20.0f}));

    PopupBase* error = Open(ePopupType::TimeBoxInfo, ::PopupState::Error);
    ASSERT_NE(error, nullptr);
    EXPECT_FLOAT_EQ(Z(error), -1105.0f);
    // The error popup is third, at index 2, and its depth of 72 fits 70 plus the index.
    EXPECT_FLOAT_EQ(FirstCameraDepth(error), 72.0f);

    // An ordinary popup opened after it goes below it.
    PopupBase* later = Open(ePopupType::StaminaShop);
    // It is the fourth popup to open and gets depth 40, though it is then sorted in at index 2,
    // under the error popup. The number is not closed up until the next relayout.
    EXPECT_FLOAT_EQ(FirstCameraDepth(later), 40.0f);
    EXPECT_EQ(Popups().CurrentPopup(), error);
    EXPECT_EQ(Popups().PopupStack[2].Get(), later);

    // A removal relays the others out from the bottom; the error popup keeps its place.
    Popups().RemoveTargetPopup({ePopupType::CostumeInfo});
    ASSERT_EQ(Popups().GetPopupStackCount(), 3);
    // What remains is first, later and error. The relayout puts normal popups at -10 and -15,
    // without the extra -1000 they had on opening, and brings later from depth 40 down to 20.
    EXPECT_FLOAT_EQ(Z(first), -10.0f);
    EXPECT_FLOAT_EQ(FirstCameraDepth(first), 10.0f);
    EXPECT_FLOAT_EQ(Z(later), -15.0f);
    EXPECT_FLOAT_EQ(FirstCameraDepth(later), 20.0f);
    EXPECT_FLOAT_EQ(Z(error), -1105.0f);
    EXPECT_FLOAT_EQ(FirstCameraDepth(error), 72.0f);
    EXPECT_EQ(Popups().CurrentPopup(), error);
    Frames(2);

    // Drawn above: the error popup's close button (at the same place) takes the tap meant for the
    // later popup's.
    engine::ui::TapResult tap = Driver::Tap("StaminaShop/Board/CloseBtn");
    EXPECT_EQ(tap.status, engine::ui::TapStatus::Blocked) << tap.message;
    EXPECT_EQ(tap.hitPath, "TimeBoxInfo/Board/CloseBtn");
    // The tap was reported as blocked but still pressed the error popup's own close button. That
    // popup is now gone, which leaves later on top.
    EXPECT_EQ(Popups().CurrentPopup(), later);
}

// The stack goes from lobby, cached, shop to lobby, shop, cached on the second open, and to
// cached, lobby, shop after the close. The count stays 3 all along, because a cached popup is
// moved and not removed.
TEST_F(PopupManagerTest, CachePopupIsReusedAndHiddenAtTheBottomWhenClosed) {
    PopupBase* lobby = Open(ePopupType::Lobby);
    PopupBase* cached = Open(ePopupType::TimeBoxInfo, ::PopupState::Cache);
    // The last argument false asks for the popup below to be hidden while this one is open.
    PopupBase* shop = Open(ePopupType::StaminaShop, ::PopupState::None, false);
    EXPECT_FALSE(cached->gameObject()->activeSelf()) << "hidden by a popup opened with the one below hidden";

    PopupBase* again = Open(ePopupType::TimeBoxInfo, ::PopupState::Cache);
    EXPECT_EQ(again, cached) << "no second instance";
    EXPECT_EQ(Popups().GetPopupStackCount(), 3);
    EXPECT_EQ(Popups().CurrentPopup(), cached);
    EXPECT_TRUE(cached->gameObject()->activeSelf());
    EXPECT_GT(FirstCameraDepth(cached), FirstCameraDepth(shop)) << "drawn above the popup it now tops";
    Frames(2);

    ASSERT_TRUE(Driver::Tap("TimeBoxInfo/Board/CloseBtn"));
    Frame();
    ASSERT_TRUE(static_cast<bool>(engine::Ref<PopupBase>(cached))) << "closing only hides it";
    EXPECT_FALSE(cached->gameObject()->activeSelf());
    ASSERT_EQ(Popups().GetPopupStackCount(), 3);
    EXPECT_EQ(Popups().PopupStack[0].Get(), cached);
    EXPECT_EQ(Popups().PopupStack[1].Get(), lobby);
    EXPECT_EQ(Popups().CurrentPopup(), shop);
    EXPECT_TRUE(shop->gameObject()->activeSelf());

    // The restart's clearing takes the cached popup too.
    Popups().RemoveAllPopup();
    Frame();
    EXPECT_EQ(Popups().GetPopupStackCount(), 0);
}

// Each way the top popup goes shows again the popup it hid when it opened.
TEST_F(PopupManagerTest, RemovingTheTopShowsThePopupItHid) {
    // Only one of the six ways uses the popup pointer; the signature is shared so that they can
    // all run through the same loop.
    struct Way {
        const char* name;
        std::function<void(PopupBase* top)> remove;
    };
    const Way ways[] = {
        {"ClosePopup", [](PopupBase*) { Popups().ClosePopup(); }},
        {"RemovePopup of the popup", [](PopupBase* top) { Popups().RemovePopup(top); }},
        {"RemovePopup of its type", [](PopupBase*) { Popups().RemovePopup(ePopupType::StaminaShop); }},
        {"RemoveTargetPopup", [](PopupBase*) { Popups().RemoveTargetPopup({ePopupType::StaminaShop}); }},
        {"close button",
         [this](PopupBase*) {
             // A failed ASSERT inside a lambda leaves only the lambda, so the loop still goes on
             // to the checks after it.
             Frames(2);
             ASSERT_TRUE(Driver::Tap("StaminaShop/Board/CloseBtn"));
         }},
        {"back key",
         [this](PopupBase*) {
             // The back key needs a longer wait than a tap, because a freshly opened popup blocks
             // it for a while.
             Seconds(0.6);
             PressBack();
         }},
    };
    for (const Way& way : ways) {
        engine::Ref<PopupBase> below(Open(ePopupType::PickStage));
        PopupBase* top = Open(ePopupType::StaminaShop, ::PopupState::None, false);
        ASSERT_TRUE(below && top) << way.name;
        // Without this check the visibility test after the removal would prove nothing, since a
        // popup that was never hidden would pass it too.
        ASSERT_FALSE(below->gameObject()->activeSelf()) << way.name << ": opened with the one below hidden";
        way.remove(top);
        Frame();
        EXPECT_EQ(Popups().CurrentPopup(), below.Get()) << way.name;
        EXPECT_TRUE(below->gameObject()->activeSelf()) << way.name;
        // Empties the stack and lets the frame finish, so that each way starts from the same
        // state.
        Popups().RemoveAllPopup();
        Frame();
    }
}

// With a single entry the closed popup is both the bottom and the top of the stack. It has to stay
// there, inactive, so that the next open finds and shows the same instance.
TEST_F(PopupManagerTest, ClosingTheOnlyCachePopupLeavesItHidden) {
    PopupBase* cached = Open(ePopupType::TimeBoxInfo, ::PopupState::Cache);
    Seconds(0.6);
    PressBack();
    EXPECT_FALSE(cached->gameObject()->activeSelf()) << "the close is not undone by showing the new top";
    EXPECT_EQ(Popups().GetPopupStackCount(), 1);
    EXPECT_EQ(Open(ePopupType::TimeBoxInfo, ::PopupState::Cache), cached);
    EXPECT_TRUE(cached->gameObject()->activeSelf());
}

// Unlike cached popups, a second open makes a new object. Looking up by type then gives the most
// recent of the two.
TEST_F(PopupManagerTest, OrdinaryPopupsOfOneTypeStackAsSeparateInstances) {
    PopupBase* a = Open(ePopupType::PickStage);
    PopupBase* b = Open(ePopupType::PickStage);
    EXPECT_NE(a, b);
    EXPECT_EQ(Popups().GetPopupStackCount(), 2);
    EXPECT_EQ(Popups().Get<PopupBase>(ePopupType::PickStage), b);
}

TEST_F(PopupManagerTest, MissingTemplateLogsAndStacksNothing) {
    // A whole boot earlier in the same process registers every template: this popup's is taken away for
    // the test and given back after it.
    engine::Resources::Unregister(PopupRobotMergeResult::kTemplatePath);
    // A destructor puts the template back even when a failed ASSERT leaves the test early, so
    // later tests can still open this popup.
    struct Restore {
        ~Restore() { PopupRobotMergeResult::RegisterTemplate(); }
    } restore;
    engine::LogCapture log;
    EXPECT_EQ(Open(ePopupType::RobotMergeResult), nullptr);
    // The message is matched by its exact text with the type name in front, so rewording the log
    // line means changing this line as well.
    EXPECT_TRUE(log.Contains("RobotMergeResult 해당 팝업이 존재하지 않습니다."));
    EXPECT_EQ(Popups().GetPopupStackCount(), 0);
    EXPECT_EQ(Popups().MakePopup<PopupBase>("nosuchpopup", false, true, ::PopupState::None), nullptr);
    EXPECT_NE(Popups().MakePopup<PopupBase>("pickSTAGE", false, true, ::PopupState::None), nullptr)
        << "the name form ignores case";
}

// This removal takes popups off the stack at once but leaves the objects alive until the frame
// ends. The lobby, hidden when the shop opened, is shown again in the same call, and the notice
// survives although it is not on the keep list.
TEST_F(PopupManagerTest, KeepListedRemovalDestroysTheRestAtTheFrameEnd) {
    PopupBase* lobby = Open(ePopupType::Lobby);
    engine::Ref<PopupBase> shop(Open(ePopupType::StaminaShop, ::PopupState::None, false));
    engine::Ref<PopupAlarm> notice(Open<PopupAlarm>(ePopupType::Alarm));
    ASSERT_TRUE(notice);
    notice->Set(AlarmType::Center, "hello");
    EXPECT_FALSE(lobby->gameObject()->activeSelf());

    Popups().RemoveAllPopupWithOutSavePopup({});
    EXPECT_EQ(Popups().GetPopupStackCount(), 2) << "an empty list changes nothing";

    engine::LogCapture log;
    Popups().RemoveAllPopupWithOutSavePopup({ePopupType::Lobby});
    EXPECT_TRUE(log.Contains("RemoveAllPopupWithOutSavePopup : StaminaShop"));
    EXPECT_EQ(Popups().GetPopupStackCount(), 1);
    EXPECT_EQ(Popups().CurrentPopup(), lobby);
    EXPECT_TRUE(lobby->gameObject()->activeSelf());
    EXPECT_TRUE(shop) << "destroyed at the end of the frame";
    Frame();
    EXPECT_FALSE(shop);
    EXPECT_TRUE(notice);
    EXPECT_EQ(Popups().AlarmPopup.Get(), notice.Get());
    EXPECT_FLOAT_EQ(Z(lobby), -10.0f) << "relaid out";
}

// RemovePopup, by type or by pointer, acts only on the top, so it leaves TimeBoxInfo in the middle
// alone. RemoveTargetPopup takes every popup of the listed type wherever it lies, and both
// PickStage references turn false without a frame passing.
TEST_F(PopupManagerTest, RemovalByTypeDestroysAtOnceAndOnlyTheTopClosesByType) {
    engine::Ref<PopupBase> a(Open(ePopupType::PickStage));
    PopupBase* b = Open(ePopupType::TimeBoxInfo);
    engine::Ref<PopupBase> c(Open(ePopupType::PickStage));

    Popups().RemovePopup(ePopupType::TimeBoxInfo);
    Popups().RemovePopup(b);
    EXPECT_EQ(Popups().GetPopupStackCount(), 3) << "popups below the top are not closed";

    engine::LogCapture log;
    Popups().RemoveTargetPopup({ePopupType::PickStage});
    EXPECT_FALSE(a);
    EXPECT_FALSE(c);
    EXPECT_TRUE(log.Contains("RemoveTargetPopup : PickStage"));
    ASSERT_EQ(Popups().GetPopupStackCount(), 1);
    EXPECT_EQ(Popups().CurrentPopup(), b);
}

// The object is destroyed directly, not through the manager. After the frame the stack must keep
// no entry for it: three become two and the top is unchanged.
TEST_F(PopupManagerTest, DestroyingAPopupElsewhereTakesItOffTheStack) {
    Open(ePopupType::PickStage);
    PopupBase* middle = Open(ePopupType::TimeBoxInfo);
    PopupBase* top = Open(ePopupType::StaminaShop);
    engine::Destroy(middle->gameObject());
    Frame();
    ASSERT_EQ(Popups().GetPopupStackCount(), 2);
    EXPECT_EQ(Popups().CurrentPopup(), top);
}

TEST_F(PopupManagerTest, ANoticeReplacingAnotherRunsTheFirstCallbackAndCloses) {
    int firstClosed = 0;
    int secondClosed = 0;
    engine::Ref<PopupAlarm> first(Open<PopupAlarm>(ePopupType::Alarm));
    first->Set(AlarmType::Center, "first", PopupAlarm::kDefaultDelay, [&] { ++firstClosed; });
    Seconds(1.0);
    engine::Ref<PopupAlarm> second(Open<PopupAlarm>(ePopupType::Alarm));
    second->Set(AlarmType::Center, "second", PopupAlarm::kDefaultDelay, [&] { ++secondClosed; });
    // The first notice's callback has run by the time the second is set, before any frame passes,
    // while its object is not checked as gone until a frame later.
    EXPECT_EQ(firstClosed, 1);
    Frame();
    EXPECT_FALSE(first);
    EXPECT_EQ(Popups().GetPopupStackCount(), 0) << "a notice never enters the stack";
    EXPECT_EQ(Popups().AlarmPopup.Get(), second.Get());
    Seconds(0.3);
    EXPECT_EQ(Driver::Text("PopupAlarm/Board_Center/NoticeText"), "second");
    EXPECT_FALSE(Driver::IsVisible("PopupAlarm/Board_None/NoticeText"));

    // One frame, 0.3 s and 3.5 s bring the second notice to about 3.8 s, just short of its 4 s.
    // The next 0.3 s takes it past the end.
    Seconds(3.5);
    EXPECT_TRUE(second);
    Seconds(0.3);
    EXPECT_FALSE(second) << "closes itself after 4 s";
    EXPECT_EQ(secondClosed, 1);
    EXPECT_EQ(firstClosed, 1);
    EXPECT_FALSE(Popups().AlarmPopup);
}

// The notice copies the z of the top popup but keeps its own fixed camera depth, so what it is
// drawn above does not depend on how many popups are open.
TEST_F(PopupManagerTest, NoticeTakesThePlaceOfTheCurrentPopup) {
    PopupBase* top = Open(ePopupType::PickStage);
    auto* notice = Open<PopupAlarm>(ePopupType::Alarm);
    EXPECT_FLOAT_EQ(Z(notice), Z(top));
    EXPECT_FLOAT_EQ(FirstCameraDepth(notice), popup_templates::kAlarmCameraDepth);
}

// Opened as error, normal, error, normal, they end up with both normal popups first and both error
// popups after them, each pair in opening order. The last one, at index 3, has depth 73.
TEST_F(PopupManagerTest, CheckErrorPopupKeepsTheOrderWithinEachGroup) {
    PopupBase* e1 = Open(ePopupType::PickStage, ::PopupState::Error);
    PopupBase* n1 = Open(ePopupType::TimeBoxInfo);
    PopupBase* e2 = Open(ePopupType::StaminaShop, ::PopupState::Error);
    PopupBase* n2 = Open(ePopupType::Lobby);
    const std::vector<PopupBase*> expected = {n1, n2, e1, e2};
    ASSERT_EQ(Popups().GetPopupStackCount(), 4);
    for (size_t i = 0; i < expected.size(); ++i) EXPECT_EQ(Popups().PopupStack[i].Get(), expected[i]) << i;
    EXPECT_FLOAT_EQ(FirstCameraDepth(e2), 73.0f);
}

TEST_F(PopupManagerTest, ToastsShowOneAtATime) {
    // Builds a toast by hand, without a template. The child camera gives it something to carry the
    // depth that is checked below.
    auto makeToast = [] {
        engine::GameObject* go = engine::GameObject::Create("Toast");
        engine::GameObject* cam = engine::GameObject::Create("Camera", go->transform());
        cam->AddComponent<engine::Camera>();
        return go->AddComponent<PopupSimpleReward>();
    };
    engine::Ref<PopupSimpleReward> a(makeToast());
    engine::Ref<PopupSimpleReward> b(makeToast());
    Popups().AddSimpleRewardPopup(a.Get());
    Popups().AddSimpleRewardPopup(b.Get());
    // Position and depth are already set when the toast is added, before a frame brings it up as
    // the current one.
    EXPECT_FLOAT_EQ(a->transform()->localPosition().z, -110.0f);
    EXPECT_FLOAT_EQ(a->GetCamDepth(), 99.0f);
    Frame();
    EXPECT_EQ(Popups().SimpleRewardPopup.Get(), a.Get());
    // The first toast goes within 2.1 s and the second takes its slot without a further call.
    Seconds(2.1);
    EXPECT_FALSE(a);
    EXPECT_EQ(Popups().SimpleRewardPopup.Get(), b.Get());
    // Clearing also ends the toast on show, not just those waiting: the second one is gone a
    // single frame later.
    Popups().ClearHoldPopup();
    Frame();
    EXPECT_FALSE(b);
    EXPECT_TRUE(Popups().SimpleRewardPopupQueue.empty());
}

}  // namespace
