/*
 * Checks the component that writes a translated text into the label of its own object. Each test
 * starts with a small sheet in two languages; Make builds the label and its localiser, the first
 * Frame starts it, and after that SetLocalize or a new activation writes the text. The language
 * and the loaded sheets are static state shared by the localisers, so the fixture clears them
 * before and after each test.
 */
#include <gtest/gtest.h>

#include "data/ui/NuvLocalize.h"
#include "testkit/ui/UiFixture.h"

using DLL_Datatables::eLanguageType;

namespace {

class LocalizationLabel : public testkit::ui::UiFixture {
  protected:
    void SetUp() override {
        UiFixture::SetUp();
        NuvLocalization::ResetState();
        auto asset = std::make_unique<NuvLocalization>();
        // The key is the position in the text list: 0 is a plain text, 1 is empty and 2 has a
        // placeholder. The sheet is stored in lower case while some tests ask for "UI_Lobby", so
        // the look-up has to ignore case.
        asset->LocalizeData.push_back(
            {eLanguageType::LT_US, {cLocalData{"ui_lobby", {"Zero", "", "{0} gold"}, {}}}});
        asset->LocalizeData.push_back(
            {eLanguageType::LT_KR, {cLocalData{"ui_lobby", {"yeong", "", "{0} geum"}, {}}}});
        NuvLocalization::SetInstance(std::move(asset));
        NuvLocalization::SupportLangList = {eLanguageType::LT_US, eLanguageType::LT_KR};
        NuvLocalization::SetLanguage(eLanguageType::LT_US);
        root = MakeRoot("Root");
    }
    void TearDown() override {
        NuvLocalization::SetInstance(nullptr);
        NuvLocalization::ResetState();
        UiFixture::TearDown();
    }
    // A label showing "before" with a localiser set to the sheet and key (not yet started).
    NuvLocalize* Make(const char* sheet, int key) {
        label = MakeLabel(root, "Text", "before");
        auto* localize = label->gameObject()->AddComponent<NuvLocalize>();
        localize->LocalFileName = sheet;
        localize->Key = key;
        return localize;
    }
    engine::GameObject* root = nullptr;
    engine::ui::Label* label = nullptr;
};

TEST_F(LocalizationLabel, ShowsItsTextWhenItFirstRuns) {
    NuvLocalize* localize = Make("UI_Lobby", 0);
    EXPECT_EQ(label->text(), "before");
    Frame();
    EXPECT_EQ(label->text(), "Zero");
    EXPECT_TRUE(localize->isLocalized);
    EXPECT_TRUE(localize->mStarted);
    EXPECT_EQ(localize->curLanguage, eLanguageType::LT_US);
}

TEST_F(LocalizationLabel, KeyMinusOneNeverChangesTheLabel) {
    NuvLocalize* localize = Make("ui_lobby", -1);
    Frame();
    // The test goes through each way a text could get in: the first run, an explicit call, and a
    // new activation after a language change.
    localize->SetLocalize("ui_lobby", -1);
    NuvLocalization::SetLanguage(eLanguageType::LT_KR);
    label->gameObject()->SetActive(false);
    label->gameObject()->SetActive(true);
    Frame();
    EXPECT_EQ(label->text(), "before");
    EXPECT_FALSE(localize->isLocalized);
}

TEST_F(LocalizationLabel, SetLocalizeWithArgumentsAndEmptyOrMissingTexts) {
    NuvLocalize* localize = Make("ui_lobby", 0);
    Frame();
    // The argument replaces {0}, so "{0} gold" becomes "1500 gold".
    localize->SetLocalize("ui_lobby", 2, LocalizeArgs{1500});
    EXPECT_EQ(label->text(), "1500 gold");
    localize->SetLocalize("ui_lobby", 1);  // an empty text is not shown
    EXPECT_EQ(label->text(), "1500 gold");
    // The key moves on although the label still shows the text of key 2, so the label alone does
    // not tell which key is set.
    EXPECT_EQ(localize->Key, 1);
    // A missing key shows the sheet name and the key, with the name spelled as the caller passed
    // it and not in its stored lower case.
    localize->SetLocalize("UI_Lobby", 999);
    EXPECT_EQ(label->text(), "UI_Lobby - 999");
}

TEST_F(LocalizationLabel, RefreshesOnActivationAfterALanguageChange) {
    NuvLocalize* localize = Make("ui_lobby", 0);
    Frame();
    localize->SetLocalize("ui_lobby", 2, LocalizeArgs{7});
    EXPECT_EQ(label->text(), "7 gold");

    NuvLocalization::SetLanguage(eLanguageType::LT_KR);
    Frame();
    EXPECT_EQ(label->text(), "7 gold");  // shown texts change only when next activated
    label->gameObject()->SetActive(false);
    label->gameObject()->SetActive(true);
    // No frame runs in between, so the activation itself refreshes the text. The argument 7 from
    // the earlier call is kept and put into the Korean pattern.
    EXPECT_EQ(label->text(), "7 geum");
    EXPECT_EQ(localize->curLanguage, eLanguageType::LT_KR);
}

TEST_F(LocalizationLabel, WithoutALabelNothingIsShown) {
    engine::GameObject* bare = engine::GameObject::Create("Bare", root->transform());
    auto* localize = bare->AddComponent<NuvLocalize>();
    localize->LocalFileName = "ui_lobby";
    localize->Key = 0;
    Frame();
    // The flag is set even with no label to write to, so it does not prove that a text is on
    // screen.
    EXPECT_TRUE(localize->isLocalized);
}

}  // namespace
