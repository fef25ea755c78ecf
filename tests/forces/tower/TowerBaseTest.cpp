/*
 * Checks a tower's range, its path and its movement. The range tests feed stats and passives
 * through the shared IngameData or force a range directly, then compare the range circle's scale
 * with the values used to fit the camera. The path test builds a small hierarchy and reads the
 * points collected by WayPointController. The movement test steps frames and passes each frame's
 * delta to the tower by hand.
 */
#include "forces/tower/TowerBase.h"

#include <gtest/gtest.h>

#include "battle/IngameData.h"
#include "engine/core/Engine.h"
#include "forces/tower/TowerMove.h"
#include "forces/tower/TowerNormal.h"
#include "forces/tower/WayPointController.h"
#include "testkit/forces/PickSkillTables.h"
#include "testkit/framework/GameManagerTestFixture.h"

using namespace DLL_Datatables;

namespace {

class TowerBaseTest : public GameManagerFixture {
  protected:
    testkit::PickSkillTables tables_;

    // The circle is a child of the tower, and its local scale is what the tests read as the drawn
    // diameter.
    TowerNormal* MakeTower() {
        engine::GameObject* root = engine::GameObject::Create("Tower");
        auto* tower = root->AddComponent<TowerNormal>();
        engine::GameObject* circle = engine::GameObject::Create("Range", root->transform());
        tower->rangeObj = circle;
        return tower;
    }
};

TEST_F(TowerBaseTest, RangeTakesTheStatTheMultiplierAndTheRangePassive) {
    tables_.Parts(2010).Passive(2010, 1, eEffectType::ET_ATKRange_C, 0.1f).Install();
    IngameData* data = IngameData::Instance();
    // The passive counts once its part is owned by the battle's tower; the table row alone gives
    // nothing.
    data->towerInfo.PlusPickSkillLv(2010, 1);
    data->inGameStatus.SetStatus(eAbilityType::AT_ATKRange, 0, 0, 5.0f);

    TowerNormal* tower = MakeTower();
    tower->Init({}, 2.0f);
    tower->OnUpdateStatus();

    // 5 x (1 + 0.1) x 2 = 11: the stat, raised by the passive, times the multiplier from Init.
    EXPECT_FLOAT_EQ(tower->GetRange(), 11.0f);
    const engine::Vector3 scale = tower->rangeObj->transform()->localScale();
    // The scale is a diameter, 2 x 11 = 22, laid flat: y stays 1.
    EXPECT_FLOAT_EQ(scale.x, 22.0f);
    EXPECT_FLOAT_EQ(scale.y, 1.0f);
    EXPECT_FLOAT_EQ(scale.z, 22.0f);
    // The doubled range does not widen the camera fit.
    EXPECT_FLOAT_EQ(tower->GetDiameter(), 11.0f);
    // The diameter without the multiplier is 2 x 5.5 = 11, and the camera value adds a correction
    // of 8 to it.
    EXPECT_FLOAT_EQ(tower->GetTest(), 11.0f + 8.0f);
}

TEST_F(TowerBaseTest, ASmallDiameterFitsTheCameraAtEightAndAForcedRangeDropsTheCorrection) {
    TowerNormal* tower = MakeTower();
    tower->Init({}, 1.0f);
    tower->RangeForcedChange(3.0f, false);
    // With false as the second argument the circle is left at its scale of 1.
    EXPECT_FLOAT_EQ(tower->rangeObj->transform()->localScale().x, 1.0f);
    // A range of 3 gives a diameter of 6, which is lifted to the minimum of 8. The correction of 8
    // is not added, or this would be 14 or more.
    EXPECT_FLOAT_EQ(tower->GetTest(), 8.0f);
    EXPECT_FLOAT_EQ(tower->GetDiameter(), 8.0f);
    tower->RangeForcedChange(6.0f, true);
    EXPECT_FLOAT_EQ(tower->rangeObj->transform()->localScale().x, 12.0f);
    // 2 x 6 = 12 is above the minimum and is used as it is, again without the correction.
    EXPECT_FLOAT_EQ(tower->GetTest(), 12.0f);
}

TEST_F(TowerBaseTest, WayPointsAreTheActiveDescendantsInHierarchyOrderAndAreKept) {
    engine::GameObject* holder = engine::GameObject::Create("WayPoints");
    auto* way = holder->AddComponent<WayPointController>();
    auto child = [](engine::GameObject* parent, const char* name) {
        return engine::GameObject::Create(name, parent->transform());
    };
    engine::GameObject* a = child(holder, "A");
    engine::GameObject* a1 = child(a, "A1");
    child(holder, "Off")->SetActive(false);
    engine::GameObject* b = child(holder, "B");
    way->Init();
    // The walk goes depth first, so A1 comes before B. The holder itself and the inactive child
    // are left out.
    ASSERT_EQ(way->wayPoints.size(), 3u);
    EXPECT_EQ(way->wayPoints[0].Get(), a->transform());
    EXPECT_EQ(way->wayPoints[1].Get(), a1->transform());
    EXPECT_EQ(way->wayPoints[2].Get(), b->transform());
    // Added after the first Init to show that a second Init keeps the list and does not collect
    // again.
    child(holder, "C");
    way->Init();
    EXPECT_EQ(way->wayPoints.size(), 3u);
}

TEST_F(TowerBaseTest, AMovingTowerWalksItsPathAndKeepsSteppingAtTheLastPoint) {
    engine::GameObject* root = engine::GameObject::Create("Tower");
    auto* tower = root->AddComponent<TowerMove>();
    engine::GameObject* point = engine::GameObject::Create("P0");
    // The point is 5 higher than the tower. Looking straight at it would tilt the tower up and
    // give a forward z of about 0.196 instead of 1.
    point->transform()->SetPosition({0.0f, 5.0f, 1.0f});
    tower->Init({engine::Ref<engine::Transform>(point->transform())}, 1.0f);
    // It faces the point at its own height.
    EXPECT_NEAR(root->transform()->forward().z, 1.0f, 1e-5f);

    // Starts at the tower's own z, so the first step already counts as a move.
    float lastZ = 0.0f;
    int moves = 0;
    for (int f = 0; f < 30; ++f) {
        engine::Frame::Step();
        // Called by hand after each step, with that frame's delta.
        tower->UpdateTic(engine::Time::deltaTime());
        const float z = root->transform()->position().z;
        if (z != lastZ) ++moves;
        lastZ = z;
    }
    // 10 units a second at 1/60 s overshoots the point and comes back: it never stands still.
    EXPECT_EQ(moves, 30);
    // The path has one point, so the index has nowhere further to go.
    EXPECT_EQ(tower->currentWaypointIndex, 0);
    // One step is 10 / 60, about 0.167, so a tower stepping back and forth over the point stays
    // within 0.2 of it.
    EXPECT_NEAR(root->transform()->position().z, 1.0f, 0.2f);
}

}  // namespace
