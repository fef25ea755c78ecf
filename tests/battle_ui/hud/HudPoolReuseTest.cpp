// The battle screen's floating numbers and enemy gauges when hits come faster than their pools
// free: the oldest shown object is shown again, exactly as if it had gone back and come out anew.
#include "battle_ui/hud/PopupIngame.h"

#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <map>
#include <sstream>
#include <string>

#include "battle_ui/hud/HPgauge.h"
#include "engine/core/Frame.h"
#include "engine/physics/Physics.h"
#include "engine/values/Random.h"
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

// Runs its burst at the first contact it hears of, inside the physics step that reports it.
class BurstOnContact : public engine::Component, public engine::ITriggerListener {
  public:
    std::function<void()> burst;
    void OnTriggerEnter(engine::Collider*) override {
        if (!burst) return;
        std::function<void()> run = std::move(burst);
        burst = nullptr;
        run();
    }
};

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

// A burst of hits inside one physics step, where the pools have nothing idle: each gauge and number
// shown at its hit, or each object shown once for its last hit at the step's end, must leave the same
// screen (objects, sibling order, placements, fills, texts, tweens, random offsets) and return the same
// objects at the same times. The burst also meets the boss bar and a pool that gets an idle object
// in the middle of it.
class HudHitBurstTest : public HudPoolReuseTest {
  protected:
    // The pooled objects by the order they first went out, so two runs compare object for object.
    std::map<const engine::GameObject*, int> ids;
    int Id(const engine::GameObject* go) {
        auto [it, added] = ids.emplace(go, static_cast<int>(ids.size()));
        return it->second;
    }
    static std::string Bits(engine::Vector3 v) {
        uint32_t b[3];
        std::memcpy(b, &v, sizeof b);
        return std::to_string(b[0]) + "," + std::to_string(b[1]) + "," + std::to_string(b[2]);
    }
    std::string Screen() {
        std::ostringstream out;
        for (const char* name : {PopupIngame::kNumberText, PopupIngame::kHPGauge}) {
            out << name << " out:";
            for (const auto& ref : Pool(name).OutList) {
                const engine::GameObject* go = ref.Get();
                if (!go) continue;
                const engine::Transform* t = go->transform();
                out << " #" << Id(go) << (go->activeSelf() ? "" : " off") << " at "
                    << Bits(t->localPosition()) << " turn " << t->localRotation().x << ","
                    << t->localRotation().w << " scale " << Bits(t->localScale());
                if (const HPgauge* gauge = go->GetComponent<HPgauge>(); gauge && gauge->img)
                    out << " fill " << gauge->img->fillAmount();
                if (const NumberText* number = go->GetComponent<NumberText>())
                    for (const NumberInfo& info : number->NumberInfos) {
                        if (!info.NumberLabel || !info.NumberLabel->gameObject()->activeSelf()) continue;
                        out << " '" << info.NumberLabel->text() << "'";
                        for (const auto* tween :
                             info.NumberLabel->gameObject()->GetComponents<engine::ui::Tweener>())
                            out << " " << tween->tweenFactor() << (tween->enabled() ? "" : "(idle)");
                    }
            }
            out << "\n";
        }
        out << "siblings:";
        const engine::Transform* panel = hud->panelObj->transform();
        for (int i = 0; i < panel->childCount(); ++i) out << " #" << Id(panel->GetChild(i)->gameObject());
        out << "\n";
        return out.str();
    }

    // Two triggers in one place, far from everything else: the next physics step reports their contact
    // to the one that runs `burst`.
    static void Contact(std::function<void()> burst) {
        for (const bool listens : {true, false}) {
            engine::GameObject* go = engine::GameObject::Create(listens ? "BurstA" : "BurstB");
            go->transform()->SetPosition(engine::Vector3(500.0f, 0.0f, 0.0f));
            go->AddComponent<engine::SphereCollider>()->isTrigger = true;
            if (listens) go->AddComponent<BurstOnContact>()->burst = std::move(burst);
        }
    }

    // The whole run: pools filled, the burst (from a contact's report when `fromContact`, else from a
    // Physics handler after the screen's own), then what the screen shows and what goes back when.
    std::string Run(bool fromContact, std::string* duringStep) {
        T().Install();
        EXPECT_NE(OpenHud(Chapter({{1, false}})), nullptr);
        if (!hud) return {};
        engine::Random::Cosmetic().Seed(77);
        const engine::Vector3 home(2.0f, 1.0f, 5.0f);
        for (const char* name : {PopupIngame::kNumberText, PopupIngame::kHPGauge})
            for (int k = 0; k < 64 && Pool(name).IdleCount() > 0; ++k)
                hud->SetEnemyHPGauge(
                    name == PopupIngame::kHPGauge ? eMonsterType::MT_Normal : eMonsterType::MT_None, home, 99,
                    100, DamageFontType::Common, 1);
        for (const char* name : {PopupIngame::kNumberText, PopupIngame::kHPGauge})
            for (const auto& ref : Pool(name).OutList) Id(ref.Get());
        const auto burst = [this, duringStep] {
            for (int i = 0; i < 70; ++i) {
                const engine::Vector3 at(-3.0f + 0.1f * static_cast<float>(i), 1.0f,
                                         5.0f - 0.05f * static_cast<float>(i));
                hud->SetEnemyHPGauge(eMonsterType::MT_None, at, 0, 0,
                                     i % 3 ? DamageFontType::Common : DamageFontType::Critical, 10 + i);
                hud->SetEnemyHPGauge(eMonsterType::MT_Normal, at, 100 - i, 100, DamageFontType::None, 0,
                                     i % 4 != 0);
                if (i == 25)
                    hud->SetEnemyHPGauge(eMonsterType::MT_Boss, at, 50, 100, DamageFontType::None, 0);
                // A new idle number: the next one is taken from the pool the long way.
                if (i == 40)
                    ObjectPoolManager::Instance()->PreLoad(PopupIngame::kNumberText, true, 1,
                                                           LoadType::UIPrefab);
            }
            if (duringStep) *duringStep = Screen();
        };
        int handler = 0;
        if (fromContact) {
            Contact(burst);
        } else {
            bool done = false;
            handler = engine::Frame::AddPhaseHandler(engine::FramePhase::Physics, [burst, done]() mutable {
                if (done) return;
                done = true;
                burst();
            });
        }
        Frame();
        if (handler) engine::Frame::RemovePhaseHandler(handler);
        std::string seen = Screen();
        for (int k = 0; k < 6; ++k) {
            Seconds(0.1);
            seen += "after " + std::to_string(k + 1) + " x 0.1 s:\n" + Screen();
        }
        return seen;
    }
};

TEST_F(HudHitBurstTest, HitsOfOneStepShownAtItsEndLeaveWhatShowingEachAtOnceLeaves) {
    std::string held;
    const std::string fromContact = Run(true, &held);
    ASSERT_NE(fromContact.find("'79'"), std::string::npos) << "the last number shows its hit";
    EXPECT_EQ(held.find("'79'"), std::string::npos) << "inside the step the shows are held";
    TearDown();
    ids.clear();
    SetUp();
    const std::string atOnce = Run(false, nullptr);
    EXPECT_EQ(fromContact, atOnce);
}

// What a step's hits found of a pool serves only while shows wait: a pool gone between two steps is
// never read again, and the hits of a later step go to the pool that stands then.
TEST_F(HudHitBurstTest, AStepsHitsNeverReachAPoolGoneSinceAnEarlierStep) {
    T().Install();
    ASSERT_NE(OpenHud(Chapter({{1, false}})), nullptr);
    const engine::Vector3 at(2.0f, 1.0f, 5.0f);
    const auto hit = [this, at] {
        hud->SetEnemyHPGauge(eMonsterType::MT_None, at, 0, 0, DamageFontType::Common, 5);
    };
    // An idle number is there: the hit is shown at once and nothing waits.
    Contact(hit);
    Frame();
    ObjectPool* pool = ObjectPoolManager::Instance()->FindPool(PopupIngame::kNumberText);
    ASSERT_NE(pool, nullptr);
    ASSERT_EQ(pool->OutCount(), 1);
    engine::DestroyImmediate(pool->gameObject());
    Frame();
    ASSERT_EQ(ObjectPoolManager::Instance()->FindPool(PopupIngame::kNumberText), nullptr);

    Contact([&] {
        for (int k = 0; k < 3; ++k) hit();
    });
    Frame();
    ObjectPool* fresh = ObjectPoolManager::Instance()->FindPool(PopupIngame::kNumberText);
    ASSERT_NE(fresh, nullptr);
    // The first hit makes an object, the other two show it again.
    EXPECT_EQ(fresh->OutCount(), 1);
    EXPECT_EQ(fresh->IdleCount(), 0);
}

}  // namespace
