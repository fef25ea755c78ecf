// The marker on ad buttons: the ad mark or the no-ads mark, and the no-ads package button offered
// only while the pass is not owned and the shop sells one.
#include "services/ADPassMonitor.h"

#include <gtest/gtest.h>

#include <memory>

#include "data/save/EnterLobbyData.h"
#include "data/tables/TableManager.h"
#include "testkit/framework/PopupTestFixture.h"

using namespace DLL_Datatables;
namespace ui = engine::ui;

namespace {

// Builds an ad button by hand and checks what SetADPass does to its sprites and its package
// button. Whether the package is offered depends on the pass flag and on the shop table, so a test
// fills the table first, then makes the button, then sets the pass.
class ADPassMonitorTest : public PopupFixture {
  protected:
    void SetUp() override {
        PopupFixture::SetUp();
        // A new table manager starts with no package rows. Nothing is for sale until SellNoAds
        // adds one, and the last test relies on that.
        TableManager::SetInstance(std::make_unique<TableManager>());
        GameManager::Instance()->enterLobby = std::make_shared<EnterLobbyData>();
    }
    void TearDown() override {
        TableManager::ResetInstance();
        PopupFixture::TearDown();
    }
    // Needs the manager from SetUp, and must run before SetADPass, which decides whether to show
    // the package button.
    static void SellNoAds() {
        cNormalCashPackage_Shop row;
        row.ProductID = 201;
        row.ActiveFunctionType = eActiveFunctionType::AFT_NoAds;
        row.PopupPrefabName = "ADPackageInfo";
        TableManager::Instance()->Shop_DataTable.NormalCashPackage_Shop.push_back(row);
    }
    // An ad button with the marker, its mark sprite and a package button.
    ADPassMonitor* Make(eAdsType type) {
        // The button is the parent, with the mark and the package button as its children.
        engine::GameObject* go = engine::GameObject::Create("AdBtn");
        go->AddComponent<ui::Sprite>();
        go->AddComponent<ui::TouchCollider>();
        button = go->AddComponent<ui::Button>();
        engine::GameObject* mark = engine::GameObject::Create("adMark", go->transform());
        engine::GameObject* package = engine::GameObject::Create("PackageObj", go->transform());
        package->AddComponent<ui::Sprite>();
        package->AddComponent<ui::TouchCollider>();
        package->AddComponent<ui::Button>();
        auto* monitor = go->AddComponent<ADPassMonitor>();
        // The references are filled in after the component was added, so SetADPass may be called
        // only once Make has returned.
        monitor->eADType = type;
        monitor->AdBtn = engine::Ref<ui::Button>(button);
        monitor->AdSprite = engine::Ref<ui::Sprite>(mark->AddComponent<ui::Sprite>());
        monitor->PackageObj = engine::Ref<engine::GameObject>(package);
        return monitor;
    }
    static ui::Button* PackageButton(ADPassMonitor* m) { return m->PackageObj->GetComponent<ui::Button>(); }

    // Null until Make runs, then the button it made last.
    ui::Button* button = nullptr;
};

TEST_F(ADPassMonitorTest, ThePassShowsTheNoAdsMarkAndHidesThePackageWhichIsOfferedOtherwise) {
    SellNoAds();
    ADPassMonitor* m = Make(eAdsType::ADT_ChangePickSkill);
    m->SetADPass(false);
    EXPECT_EQ(button->normalSprite(), "Icon_Ads");
    EXPECT_EQ(m->AdSprite->spriteName, "Icon_Ads");
    EXPECT_TRUE(m->PackageObj->activeSelf());
    // One handler means that a press opens the offer once.
    EXPECT_EQ(PackageButton(m)->onClick.Count(), 1);

    m->SetADPass(true);
    EXPECT_EQ(button->normalSprite(), "Noads_icon_02");
    EXPECT_EQ(m->AdSprite->spriteName, "Noads_icon_02");
    EXPECT_FALSE(m->PackageObj->activeSelf());

    // Taking the pass away offers the package again, so there is a handler to remove.
    // RemovePackageBtn must leave none, even after two rounds of SetADPass(false).
    m->SetADPass(false);
    m->RemovePackageBtn();
    EXPECT_TRUE(PackageButton(m)->onClick.Empty());
}

TEST_F(ADPassMonitorTest, WithoutANoAdsPackageForSaleThePackageButtonStaysHidden) {
    // SellNoAds is not called, so the table has no row to offer.
    ADPassMonitor* m = Make(eAdsType::ADT_Revival);
    m->SetADPass(false);
    // The ad mark is set all the same; only the package button depends on the shop.
    EXPECT_EQ(m->AdSprite->spriteName, "Icon_Ads");
    EXPECT_FALSE(m->PackageObj->activeSelf());
}

}  // namespace
