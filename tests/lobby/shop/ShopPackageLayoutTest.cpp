// The package rows of the shop's second tab sit inside their section: centred under its title, with
// the price button within the section's width.
#include "lobby/shop/ShopTemplates.h"

#include <string>

#include <gtest/gtest.h>

#include "lobby/ShopInfo.h"
#include "testkit/lobby/ShopFixture.h"
#include "ui/Widget.h"

namespace {

// The section whose width bounds the rows; the rows themselves are children of its "/table"
// object.
constexpr const char* kSection = "verticalScrollView/assetShopTable/PackageNameList";

class ShopPackageLayoutTest : public lobbytest::ShopFixture {};

TEST_F(ShopPackageLayoutTest, EveryPackageRowStandsCentredWithinItsSection) {
    ShopInfo* page = OpenShopPage();
    ASSERT_TRUE(page);
    // The section belongs to the second tab, which must be showing before FindPage can return it.
    page->ForcedTabChange(ShopFormation::RemoveAD, false);
    Frame();
    engine::GameObject* section = FindPage(kSection);
    ASSERT_TRUE(section);
    // Positions are converted into the section's space, where x = 0 is its centre line.
    const engine::Transform* space = section->transform();
    const float halfWidth = section->GetComponent<engine::ui::Widget>()->width() / 2.0f;
    engine::GameObject* table = FindPage(std::string(kSection) + "/table");
    ASSERT_TRUE(table);
    // Without this, an empty table would skip the loop and the test would pass unchecked.
    ASSERT_FALSE(table->transform()->children().empty());
    for (engine::Transform* row : table->transform()->children()) {
        SCOPED_TRACE(row->gameObject()->name);
        const engine::Vector3 centre = space->InverseTransformPoint(row->position());
        EXPECT_NEAR(centre.x, 0.0f, 1.0f);
        // The finished look is measured too, even on a row that is not bought.
        for (const char* part : {"btn", "buyPossibleObj", "buyFinishObj"}) {
            SCOPED_TRACE(part);
            engine::Transform* t = row->Find(part);
            ASSERT_TRUE(t);
            const auto* w = t->gameObject()->GetComponent<engine::ui::Widget>();
            const float x = space->InverseTransformPoint(t->position()).x;
            // Both edges are checked from the part's centre: with a half width of 300, a part 180
            // wide at x = 200 ends at 290 and fits.
            EXPECT_LE(x + w->width() / 2.0f, halfWidth);
            EXPECT_GE(x - w->width() / 2.0f, -halfWidth);
        }
    }
}

}  // namespace
