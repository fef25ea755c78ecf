// The booster flame's timed switch-off and material, and the companion's following and circling.
#include "forces/character/BoosterParts.h"

#include <gtest/gtest.h>

#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "forces/character/SubObject.h"
#include "testkit/Harness.h"

namespace {

class CharacterPartsTest : public testkit::EngineFixture {
  protected:
    BoosterParts* MakeBooster(engine::Renderer** flameLook = nullptr) {
        engine::GameObject* root = engine::GameObject::Create("Character");
        engine::GameObject* flame = engine::GameObject::Create("Booster", root->transform());
        auto* look = flame->AddComponent<engine::Renderer>();
        if (flameLook) *flameLook = look;
        auto* b = root->AddComponent<BoosterParts>();
        b->obj = engine::Ref<engine::GameObject>(flame);
        b->rendererList.push_back(engine::Ref<engine::Renderer>(look));
        return b;
    }
};

TEST_F(CharacterPartsTest, TheBoosterHidesAfterItsActiveTimeAndAShowRestartsTheCount) {
    BoosterParts* b = MakeBooster();
    b->SetActiveBooster(true);
    EXPECT_TRUE(b->obj->activeSelf());
    Seconds(1.5);
    // Shown again: the first switch-off is dropped.
    b->SetActiveBooster(true);
    Seconds(1.0);
    EXPECT_TRUE(b->obj->activeSelf());
    Seconds(1.1);
    EXPECT_FALSE(b->obj->activeSelf());
    EXPECT_FALSE(b->waitCo);

    // Paused frames do not count.
    b->SetActiveBooster(true);
    engine::Time::SetTimeScale(0.0f);
    Seconds(3.0);
    EXPECT_TRUE(b->obj->activeSelf());
    engine::Time::SetTimeScale(1.0f);
    Seconds(2.1);
    EXPECT_FALSE(b->obj->activeSelf());
}

TEST_F(CharacterPartsTest, TheCompanionFollowsItsAnchorAndCirclesOnceWhenTold) {
    engine::GameObject* anchor = engine::GameObject::Create("SubObjPos_0");
    anchor->transform()->SetPosition({4.0f, 0.0f, 0.0f});
    auto* pet = engine::GameObject::Create("TestPet")->AddComponent<SubObject>();
    pet->Init(nullptr, anchor->transform());

    pet->UpdateTic(0.5f);
    EXPECT_NEAR(pet->transform()->position().x, 1.0f, 1e-5f);
    // Within 0.1 of the anchor it stays put.
    pet->transform()->SetPosition({3.95f, 0.0f, 0.0f});
    pet->UpdateTic(0.5f);
    EXPECT_NEAR(pet->transform()->position().x, 3.95f, 1e-5f);

    pet->transform()->SetPosition({0.0f, 0.0f, 0.0f});
    pet->ForcedRotation(2.0f, 3.0f);
    pet->UpdateTic(0.5f);  // a quarter turn: 90 degrees about the vertical axis
    EXPECT_NEAR(pet->transform()->position().x, 3.0f, 1e-4f);
    EXPECT_NEAR(pet->transform()->position().z, 0.0f, 1e-4f);
    pet->UpdateTic(1.5f);
    EXPECT_FALSE(pet->isRotate);
    EXPECT_FLOAT_EQ(pet->rotationDistance, 0.0f);
    // Following resumes.
    const float before = pet->transform()->position().x;
    pet->UpdateTic(0.1f);
    EXPECT_NE(pet->transform()->position().x, before);

    // A circle of no time is refused rather than dividing by zero.
    pet->ForcedRotation(0.0f, 3.0f);
    EXPECT_FALSE(pet->isRotate);
}

}  // namespace
