// The terms consent: every item ticked on opening, the start button's two styles, start refused while
// an item is unticked, and agree-all proceeding regardless.
#include "services/PopupNuvTermsAgree.h"

#include <gtest/gtest.h>

#include "data/localization/NuvLocalization.h"
#include "framework/popups/PopupAlarm.h"
#include "testkit/framework/PopupTestFixture.h"
#include "ui/Driver.h"

namespace {

// Opens the consent popup from its template, hands it a callback that counts how often the player
// gets past it, and then works the popup by taps on its interface paths and by direct calls to its
// handlers. Results are read from the tick states, the start button's sprite, the alarm notice and
// whether the popup is still in the manager.
class PopupNuvTermsAgreeTest : public PopupFixture {
  protected:
    void SetUp() override {
        PopupFixture::SetUp();
        PopupNuvTermsAgree::RegisterTemplate();
        terms = Open<PopupNuvTermsAgree>(ePopupType::NuvTermsAgree);
        ASSERT_NE(terms, nullptr);
        terms->InitAgree([this] { ++proceeded; });
        Frame();
    }
    static std::string StartSprite() {
        // A missing button gives an empty name, so the comparison fails with a readable value.
        return engine::ui::Driver::SpriteName("PopupNuvTermsAgree/Board/StartBtn").value_or("");
    }
    static std::string AlarmText() {
        PopupAlarm* notice = PopupManager::Instance()->AlarmPopup.Get();
        // The notice may not have been shown yet; that reads as empty text instead of a null
        // access.
        if (!notice || notice->NoticeTexts.empty()) return "";
        return notice->NoticeTexts[0]->text();
    }

    PopupNuvTermsAgree* terms = nullptr;
    int proceeded = 0;
};

TEST_F(PopupNuvTermsAgreeTest, StartProceedsOnlyWithEveryItemTickedAndTakesInputAtOnce) {
    EXPECT_FALSE(terms->IsPopupBlock());
    ASSERT_EQ(terms->btnActivates.size(), 4u);
    for (auto& t : terms->btnActivates) EXPECT_TRUE(t->isActive);
    EXPECT_EQ(StartSprite(), "popup_button_03");
    EXPECT_TRUE(engine::ui::Driver::IsVisible("PopupNuvTermsAgree/Board/lbTable/Item2/ActivateBtn/Tick"));

    ASSERT_TRUE(engine::ui::Driver::Tap("PopupNuvTermsAgree/Board/lbTable/Item2/ActivateBtn").ok());
    // Item numbers in the paths count from zero, as the list does, so Item2 is the third of four.
    EXPECT_FALSE(terms->btnActivates[2]->isActive);
    EXPECT_FALSE(engine::ui::Driver::IsVisible("PopupNuvTermsAgree/Board/lbTable/Item2/ActivateBtn/Tick"));
    EXPECT_EQ(StartSprite(), "popup_button_00");

    ASSERT_TRUE(engine::ui::Driver::Tap("PopupNuvTermsAgree/Board/StartBtn").ok());
    EXPECT_EQ(AlarmText(), NuvLocalization::Format("ui_lobby", 207));
    EXPECT_EQ(proceeded, 0);
    EXPECT_TRUE(Popups().IsContain(ePopupType::NuvTermsAgree));

    // The handler toggles: the tap above unticked item 2 and this second call ticks it again,
    // which brings back the active sprite.
    terms->OnClickActivate(2);
    EXPECT_EQ(StartSprite(), "popup_button_03");
    terms->OnClickStart();
    EXPECT_EQ(proceeded, 1);
    EXPECT_FALSE(Popups().IsContain(ePopupType::NuvTermsAgree));
}

TEST_F(PopupNuvTermsAgreeTest, AgreeAllProceedsEvenWithItemsUnticked) {
    terms->OnClickActivate(0);
    // With items 0 and 3 unticked, the start button would refuse, so the proceeding below is due
    // to agree-all alone.
    terms->OnClickActivate(3);
    ASSERT_TRUE(engine::ui::Driver::Tap("PopupNuvTermsAgree/Board/AllAgreeBtn").ok());
    EXPECT_EQ(proceeded, 1);
    EXPECT_FALSE(Popups().IsContain(ePopupType::NuvTermsAgree));
}

}  // namespace
