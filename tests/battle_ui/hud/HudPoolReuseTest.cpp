// The battle screen's floating numbers and enemy gauges when hits come faster than their pools
// free: the oldest shown object is shown again, exactly as if it had gone back and come out anew.
#include "battle_ui/hud/PopupIngame.h"

#include <gtest/gtest.h>

#include <cstring>

#include "battle_ui/hud/HPgauge.h"
#include "framework/gamemanager/GameManager.h"
#include "framework/helpers/GameUtils.h"
#include "framework/helpers/NumberText.h"
#include "framework/pooling/ObjectPool.h"
#include "framework/pooling/ObjectPoolManager.h"
#include "framework/pooling/ObjectPoolReturn.h"
#include "testkit/battle/HudFixture.h"
#include "ui/Tween.h"

using DLL_Datatables::eMonsterType;

namespace {

class HudPoolReuseTest : public HudFixture {
  protected:
    static ObjectPool& Pool(const char* name) {
        ObjectPool* pool = ObjectPoolManager::Instance()->FindPool(name);
        EXPECT_NE(pool, nullptr) << name;
        return *pool;
    }
    static bool LastChild(const engine::GameObject* go) {
        const engine::Transform* parent = go->transform()->parent();
        return parent && parent->GetChild(parent->childCount() - 1) == go->transform();
    }
};

TEST_F(HudPoolReuseTest, TheOldestNumberShowsAgainAsANewOneAndReturnsOnItsNewTime) {
    T().Install();
    ASSERT_NE(OpenHud(Chapter({{1, false}})), nullptr);
    const engine::Vector3 world(2.0f, 1.0f, 5.0f);
    for (int k = 0; k < PopupIngame::kNumberTextPool; ++k)
        hud->SetEnemyHPGauge(eMonsterType::MT_None, world, 10, 100, DamageFontType::Critical, 9);
    ObjectPool& pool = Pool(PopupIngame::kNumberText);
    ASSERT_EQ(pool.IdleCount(), 0);
    Seconds(0.3);
    const engine::Ref<engine::GameObject> oldest = pool.OutList.front();
    ASSERT_TRUE(oldest);
    hud->SetEnemyHPGauge(eMonsterType::MT_None, world, 10, 100, DamageFontType::Common, 7);

    EXPECT_EQ(pool.OutList.back(), oldest) << "shown again, it is the newest out";
    EXPECT_EQ(pool.OutCount(), PopupIngame::kNumberTextPool);
    EXPECT_EQ(pool.IdleCount(), 0);
    EXPECT_TRUE(LastChild(oldest.Get())) << "drawn over the numbers shown before it";
    EXPECT_EQ(oldest->transform()->parent(), hud->panelObj->transform());
    const NumberText* number = oldest->GetComponent<NumberText>();
    ASSERT_NE(number, nullptr);
    for (const NumberInfo& info : number->NumberInfos) {
        const bool common = info.FontType == DamageFontType::Common;
        EXPECT_EQ(info.NumberLabel->gameObject()->activeSelf(), common) << "only the new kind's label";
        if (!common) continue;
        EXPECT_EQ(info.NumberLabel->text(), GameUtils::NumberFormat(7, "F1"));
        for (const auto* tween : info.NumberLabel->gameObject()->GetComponents<engine::ui::Tweener>())
            EXPECT_EQ(tween->tweenFactor(), 0.0f) << "its rise and fade start over";
    }

    // The others went out 0.6 s ago and are back; the one shown again went out 0.3 s ago.
    Seconds(0.3);
    EXPECT_EQ(pool.OutCount(), 1);
    EXPECT_TRUE(oldest->activeSelf());
    Seconds(0.3);
    EXPECT_EQ(pool.OutCount(), 0);
    EXPECT_FALSE(oldest->activeSelf());
    EXPECT_EQ(oldest->transform()->parent(), pool.transform()) << "back under its pool";
}

TEST_F(HudPoolReuseTest, TheOldestGaugeMovesToTheNewHitWithItsFill) {
    T().Install();
    ASSERT_NE(OpenHud(Chapter({{1, false}})), nullptr);
    const engine::Vector3 first(2.0f, 1.0f, 5.0f), second(-1.0f, 1.0f, 4.0f);
    for (int k = 0; k < PopupIngame::kHPGaugePool; ++k)
        hud->SetEnemyHPGauge(eMonsterType::MT_Normal, first, 90, 100, DamageFontType::None, 0);
    ObjectPool& pool = Pool(PopupIngame::kHPGauge);
    const engine::Ref<engine::GameObject> oldest = pool.OutList.front();
    ASSERT_TRUE(oldest);
    hud->SetEnemyHPGauge(eMonsterType::MT_Normal, second, 25, 100, DamageFontType::None, 0);

    EXPECT_EQ(pool.OutList.back(), oldest);
    EXPECT_EQ(pool.OutCount(), PopupIngame::kHPGaugePool);
    EXPECT_TRUE(LastChild(oldest.Get()));
    engine::Vector3 at = hud->WorldToPanel(second);
    at.z = 0.0f;
    EXPECT_EQ(oldest->transform()->localPosition(), at);
    const HPgauge* gauge = oldest->GetComponent<HPgauge>();
    ASSERT_NE(gauge, nullptr);
    EXPECT_FLOAT_EQ(gauge->img->fillAmount(), 0.25f);
    Seconds(0.3);
    EXPECT_EQ(pool.OutCount(), 0) << "every gauge goes back on its own";
}

// A hit's gauge may take the placement its number just worked out, but only at the same point, once,
// and when told nothing moved: a moved panel always gets a fresh placement.
TEST_F(HudPoolReuseTest, AGaugeTakesItsNumbersPlacementOnlyForTheSamePointWithNothingMoved) {
    T().Install();
    ASSERT_NE(OpenHud(Chapter({{1, false}})), nullptr);
    const engine::Vector3 p(2.0f, 1.0f, 5.0f), q(-1.0f, 1.0f, 4.0f);
    // Numbers out to the pool's size: each later one is an object out shown again.
    for (int k = 0; k < PopupIngame::kNumberTextPool; ++k)
        hud->SetEnemyHPGauge(eMonsterType::MT_None, p, 0, 0, DamageFontType::Common, 7);
    engine::Transform* panel = hud->panelObj->transform();
    const engine::Vector3 home = panel->localPosition();
    struct Case {
        const char* what;
        engine::Vector3 gaugeAt;
        bool sameAsLast;
        bool moveBeforeGauge;  // the panel moves between the number and the gauge
        bool gaugeTwice;       // a second gauge after the panel moved, still told nothing moved
    };
    const Case cases[] = {
        {"same point", p, true, false, false},
        {"another point", q, true, false, false},
        {"moved, not told", p, false, true, false},
        {"kept only once", p, true, false, true},
    };
    ObjectPool& gauges = Pool(PopupIngame::kHPGauge);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        panel->SetLocalPosition(home);
        hud->SetEnemyHPGauge(eMonsterType::MT_None, p, 0, 0, DamageFontType::Common, 7);
        if (c.moveBeforeGauge) panel->SetLocalPosition(home + engine::Vector3(30.0f, -20.0f, 0.0f));
        hud->SetEnemyHPGauge(eMonsterType::MT_Normal, c.gaugeAt, 50, 100, DamageFontType::None, 0,
                             c.sameAsLast);
        if (c.gaugeTwice) {
            panel->SetLocalPosition(home + engine::Vector3(-40.0f, 10.0f, 0.0f));
            hud->SetEnemyHPGauge(eMonsterType::MT_Normal, c.gaugeAt, 50, 100, DamageFontType::None, 0, true);
        }
        engine::Vector3 at = hud->WorldToPanel(c.gaugeAt);
        at.z = 0.0f;
        ASSERT_FALSE(gauges.OutList.empty());
        const engine::GameObject* gauge = gauges.OutList.back().Get();
        ASSERT_NE(gauge, nullptr);
        const engine::Vector3 placed = gauge->transform()->localPosition();
        EXPECT_EQ(std::memcmp(&placed, &at, sizeof at), 0)
            << placed.x << "," << placed.y << " against " << at.x << "," << at.y;
    }
    panel->SetLocalPosition(home);
}

// A number's own 0.7 s return is left out only when the pool's return, armed just before, is due
// clearly sooner: the object goes back at the earlier of the two either way.
TEST_F(HudPoolReuseTest, ANumberReturnsAtTheEarlierOfItsOwnTimeAndThePoolsArmedOne) {
    T().Install();
    ASSERT_NE(OpenHud(Chapter({{1, false}})), nullptr);
    struct Case {
        float armed;       // the pool's timed return armed before the Set (0: none)
        float told;        // what the Set is told of it
        bool ownTimer;     // the number's own return is armed
        double returnsAt;  // seconds of game time
    };
    const Case cases[] = {
        {0.5f, 0.5f, false, 0.5},  // the pool's return comes first
        {0.7f, 0.7f, true, 0.7},   // both at once: not clearly sooner, both run
        {0.5f, 0.0f, true, 0.5},   // not told: both run, the pool's first
        {0.9f, 0.9f, true, 0.7},   // the number's own comes first
        {0.0f, 0.5f, true, 0.7},   // told, but nothing is armed
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "armed " << c.armed << ", told " << c.told);
        ObjectPoolReturn* opr = GameManager::Instance()->MakeObject(
            PopupIngame::kNumberText, hud->panelObj->transform(), engine::Space::Self, c.armed, nullptr, true,
            LoadType::UIPrefab);
        ASSERT_NE(opr, nullptr);
        NumberText* number = opr->GetComponent<NumberText>();
        ASSERT_NE(number, nullptr);
        number->Set(DamageFontType::Common, 7, c.told);
        EXPECT_EQ(static_cast<bool>(number->CoEndTimer), c.ownTimer);
        Seconds(c.returnsAt - 0.05);
        EXPECT_TRUE(number->gameObject()->activeSelf());
        Seconds(0.1);
        EXPECT_FALSE(number->gameObject()->activeSelf());
        EXPECT_EQ(Pool(PopupIngame::kNumberText).OutCount(), 0) << "back in its pool";
    }
}

// What the HUD keeps of a pooled object follows that object's components: a gauge taken off a shown
// object is no longer filled, and one put in its place is.
TEST_F(HudPoolReuseTest, AGaugeShownAgainFillsTheGaugeItHoldsNow) {
    T().Install();
    ASSERT_NE(OpenHud(Chapter({{1, false}})), nullptr);
    const engine::Vector3 world(2.0f, 1.0f, 5.0f);
    const auto hit = [&](int64_t cur) {
        hud->SetEnemyHPGauge(eMonsterType::MT_Normal, world, cur, 100, DamageFontType::None, 0);
    };
    for (int k = 0; k < PopupIngame::kHPGaugePool; ++k) hit(90);
    ObjectPool& pool = Pool(PopupIngame::kHPGauge);
    const engine::Ref<engine::GameObject> oldest = pool.OutList.front();
    ASSERT_TRUE(oldest);
    // Each object once more, so every one of them has been shown again.
    for (int k = 0; k < PopupIngame::kHPGaugePool; ++k) hit(80);
    ASSERT_EQ(pool.OutList.front(), oldest);
    HPgauge* first = oldest->GetComponent<HPgauge>();
    ASSERT_NE(first, nullptr);
    const engine::Ref<engine::ui::Sprite> img = first->img;
    ASSERT_TRUE(img);
    EXPECT_FLOAT_EQ(img->fillAmount(), 0.8f);

    engine::DestroyImmediate(first);
    hit(40);
    EXPECT_EQ(pool.OutList.back(), oldest) << "shown again without its gauge";
    EXPECT_FLOAT_EQ(img->fillAmount(), 0.8f) << "nothing fills the gauge taken off";

    for (int k = 1; k < PopupIngame::kHPGaugePool; ++k) hit(50);
    ASSERT_EQ(pool.OutList.front(), oldest);
    // The new gauge shows through the next object's sprite, so a fill of the old one would show.
    const HPgauge* next = pool.OutList[1]->GetComponent<HPgauge>();
    ASSERT_NE(next, nullptr);
    const engine::Ref<engine::ui::Sprite> nextImg = next->img;
    ASSERT_TRUE(nextImg);
    oldest->AddComponent<HPgauge>()->img = nextImg;
    hit(30);
    EXPECT_EQ(pool.OutList.back(), oldest);
    EXPECT_FLOAT_EQ(nextImg->fillAmount(), 0.3f) << "the gauge put in its place is filled";
    EXPECT_FLOAT_EQ(img->fillAmount(), 0.8f);
}

}  // namespace
