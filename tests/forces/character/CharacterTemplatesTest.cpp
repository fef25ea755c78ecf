// The character's shipped templates through the catalogue: every combine stage and weapon the look
// names can be made from its pool, and a stage carries the parts the character code reaches for.
#include "forces/character/CharacterTemplates.h"

#include <gtest/gtest.h>

#include "engine/animation/Animation.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "forces/character/AnimationData.h"
#include "forces/character/BoosterParts.h"
#include "forces/character/CharacterAsset.h"
#include "forces/character/Character_Range.h"
#include "forces/character/RailgunStarter.h"
#include "forces/character/SubObject.h"
#include "forces/character/WeaponData.h"
#include "framework/pooling/ObjectPoolReturn.h"
#include "testkit/framework/PopupTestFixture.h"

namespace {

using DLL_Datatables::eCharacterAttackType;
using DLL_Datatables::eRarityType;

// The look in CharacterAsset is static and outlives a test, so each test registers the templates
// on entry and resets the look on exit.
class CharacterTemplatesTest : public PopupFixture {
  protected:
    void SetUp() override {
        PopupFixture::SetUp();
        RegisterCharacterTemplates();
    }
    void TearDown() override {
        // Without this reset, the weapon type, rarity and clip sets assigned by one test would
        // still be in place for the next.
        CharacterAsset::InitAsset();
        PopupFixture::TearDown();
    }
    // Gives null when the pool yields nothing, so callers assert on the result before they reach
    // for components.
    static engine::GameObject* Make(const std::string& name) {
        ObjectPoolReturn* opr = GameManager::Instance()->MakeObject(name, engine::Vector3());
        return opr ? opr->gameObject() : nullptr;
    }
};

TEST_F(CharacterTemplatesTest, EveryStageCarriesItsShotComponentMuzzlesAnchorsBoosterAndPlayerTrigger) {
    for (int k = 0; k < 6; ++k) {
        SCOPED_TRACE(k);
        // Starting each stage from a reset look keeps its result independent of the stages before
        // it.
        CharacterAsset::InitAsset();
        engine::GameObject* go = Make(CharacterAsset::GetCharacterPrefab(k));
        ASSERT_NE(go, nullptr);
        auto* c = go->GetComponent<Character_Range>();
        ASSERT_NE(c, nullptr);
        EXPECT_EQ(go->tag, "Player");
        auto* trigger = go->GetComponent<engine::BoxCollider>();
        ASSERT_NE(trigger, nullptr);
        EXPECT_TRUE(trigger->isTrigger);
        ASSERT_TRUE(c->rb);
        EXPECT_TRUE(c->rb->isKinematic);
        // The size is asserted first because the next line indexes element 0. The object's name
        // matters too: a shot component renamed from Attack_01 fires nothing.
        ASSERT_EQ(c->aniDatas.size(), 1u);
        EXPECT_EQ(c->aniDatas[0]->gameObject()->name, "Attack_01");
        // The muzzle is chosen by position in this list: the mechanic uses index 2 and the flame
        // index 3, so order counts as well as number.
        ASSERT_EQ(c->bulletStarterList.size(), 4u);
        for (const auto& m : c->bulletStarterList) EXPECT_TRUE(m && m->IsChildOf(go->transform()));
        EXPECT_EQ(c->subObjPosList.size(), 2u);
        EXPECT_TRUE(c->gunPos && c->sRenderer && c->oPr && c->anim);
        ASSERT_TRUE(c->parts);
        EXPECT_FALSE(c->parts->obj->activeSelf());
        ASSERT_NE(c->anim->GetState("Attack_01"), nullptr);
        // The shot time is a share of the clip length, 0.32 × (length − 0.08) ÷ attack speed. A
        // 1.08 s clip at speed 2 fires after 0.16 s, while a zero length would give a negative
        // delay.
        EXPECT_GT(c->anim->GetState("Attack_01")->length(), 0.0f);
    }
}

TEST_F(CharacterTemplatesTest, EveryWeaponHasItsShotDataAndEveryTypeItsTwoClipSets) {
    const std::vector<std::string>& names = WeaponTemplateNames();
    // Twenty fits four weapon types times five rarities. The assertion also guards front() and
    // back(), which are undefined on an empty vector.
    ASSERT_EQ(names.size(), 20u);
    EXPECT_EQ(names.front(), "CAT_Gatling_RT_1");
    EXPECT_EQ(names.back(), "CAT_Flame_RT_5");
    for (const std::string& name : names) {
        SCOPED_TRACE(name);
        engine::GameObject* go = Make(name);
        ASSERT_NE(go, nullptr);
        auto* data = go->GetComponent<WeaponData>();
        ASSERT_NE(data, nullptr);
        EXPECT_FALSE(data->eData.eName.empty());
        EXPECT_FLOAT_EQ(data->eData.bulletStartPercent, 32.0f);
    }
    for (eCharacterAttackType type : {eCharacterAttackType::CAT_Gatling, eCharacterAttackType::CAT_Railgun,
                                      eCharacterAttackType::CAT_Mechanic, eCharacterAttackType::CAT_Flame}) {
        // The braced list owns both path strings until the inner loop ends, so the reference stays
        // valid.
        for (const std::string& path :
             {CharacterAsset::DefaultAnimationPath(type), CharacterAsset::TransferAnimationPath(type)}) {
            const auto* set = engine::Resources::Load<CharacterAsset::AnimationSet>(path);
            ASSERT_NE(set, nullptr) << path;
            EXPECT_FALSE(set->empty()) << path;
        }
    }
}

TEST_F(CharacterTemplatesTest, TheRailgunStarterAndTheCompanionComeFromTheirPools) {
    engine::GameObject* starter = Make("CAT_RailgunStarter");
    ASSERT_NE(starter, nullptr);
    auto* rail = starter->GetComponent<RailgunStarter>();
    ASSERT_NE(rail, nullptr);
    EXPECT_EQ(rail->posList.size(), 5u);
    // The first point fires straight ahead.
    const engine::Vector3 ahead = rail->posList[0]->forward();
    // Comparing with the starter's own forward, not a fixed axis, makes the check hold for
    // whatever rotation the starter has.
    const engine::Vector3 forward = starter->transform()->forward();
    EXPECT_NEAR(ahead.x, forward.x, 1e-5f);
    EXPECT_NEAR(ahead.z, forward.z, 1e-5f);
    engine::GameObject* pet = Make("TestPet");
    ASSERT_NE(pet, nullptr);
    EXPECT_NE(pet->GetComponent<SubObject>(), nullptr);
    for (const char* effect : {"Dodge_effect", "BloodSucking_Heal", "ADResurrection", "Monster_Bullet_01"})
        EXPECT_NE(Make(effect), nullptr) << effect;
}

TEST_F(CharacterTemplatesTest, TheLookNamesItsTemplatesAndPicksTheClipSetByStage) {
    // The fields are set by hand, so the getters are tested without Init deriving the look.
    CharacterAsset::weaponType = eCharacterAttackType::CAT_Mechanic;
    CharacterAsset::weaponRarity = eRarityType::RT_3;
    CharacterAsset::defaultAni = engine::Resources::LoadShared<CharacterAsset::AnimationSet>(
        CharacterAsset::DefaultAnimationPath(eCharacterAttackType::CAT_Mechanic));
    CharacterAsset::TransferAni = engine::Resources::LoadShared<CharacterAsset::AnimationSet>(
        CharacterAsset::TransferAnimationPath(eCharacterAttackType::CAT_Mechanic));
    EXPECT_EQ(CharacterAsset::GetWeaponPrefab(), "CAT_Mechanic_RT_3");
    EXPECT_EQ(CharacterAsset::GetCharacterPrefab(4), "IT_Costume_4");
    // Stages 2 and 3 sit on either side of the switch from the default to the transfer set.
    // Comparing addresses proves that the very set held by the look is returned, not an equal
    // copy.
    EXPECT_EQ(&CharacterAsset::GetAnimation(2), CharacterAsset::defaultAni.get());
    EXPECT_EQ(&CharacterAsset::GetAnimation(3), CharacterAsset::TransferAni.get());
}

TEST_F(CharacterTemplatesTest, DerivingTheLookLoadsTheClipSetsOfTheWeaponType) {
    CharacterAsset::InitAsset();
    CharacterAsset::Init();
    // The type is asserted first because both expected paths below contain its name.
    ASSERT_EQ(CharacterAsset::weaponType, eCharacterAttackType::CAT_Gatling);
    // Pointer equality relies on the resource system handing out one instance per path.
    EXPECT_EQ(CharacterAsset::defaultAni.get(), engine::Resources::Load<CharacterAsset::AnimationSet>(
                                                    "Character/Animations/Default_CAT_Gatling"));
    EXPECT_EQ(CharacterAsset::TransferAni.get(), engine::Resources::Load<CharacterAsset::AnimationSet>(
                                                     "Character/Animations/Transfer_CAT_Gatling"));
    CharacterAsset::InitAsset();
    EXPECT_FALSE(CharacterAsset::defaultAni);
    // The held set was just cleared, yet stage 0 still gets a non-empty one, so GetAnimation must
    // work before Init has run.
    EXPECT_TRUE(CharacterAsset::GetAnimation(0).size() > 0);
}

}  // namespace
