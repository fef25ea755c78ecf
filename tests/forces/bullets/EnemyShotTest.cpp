// Enemy-owned bullets: they seek the "Player" tag and hit the character, showing their hit effect
// without the enemies' idle-copy rule.
#include "forces/bullets/NormalBullet.h"

#include <gtest/gtest.h>

#include "forces/bullets/FlameBullet.h"
#include "forces/character/CharacterBase.h"
#include "testkit/forces/BulletFixture.h"

namespace {

class EnemyShotTest : public BulletFixture {
  protected:
    void SetUp() override {
        BulletFixture::SetUp();
        engine::GameObject* go = engine::GameObject::Create("Character");
        go->tag = "Player";
        go->transform()->SetPosition({0.0f, 0.0f, 4.0f});
        go->AddComponent<engine::SphereCollider>()->isTrigger = true;
        character = go->AddComponent<CharacterBase>();
        character->curHP = 100000;
    }
    static DamagePack Shot(int64_t d) {
        DamagePack p;
        p.owner = DamagePack::Owner::Enemy;
        p.Damage = d;
        return p;
    }
    CharacterBase* character = nullptr;
};

TEST_F(EnemyShotTest, AnEnemyShotHitsTheCharacterAndPassesEnemies) {
    EnemyBase* between = Enemy({0.0f, 0.0f, 2.0f});
    NormalBullet* b =
        Fire<NormalBullet>("Normal_Bullet_Short_Red_06", {}, {0.0f, 0.0f, 10.0f}, Shot(100), 1.0f);
    Seconds(0.4);
    EXPECT_EQ(between->curHP, between->maxHP) << "an enemy's shot seeks the Player tag only";
    EXPECT_EQ(character->curHP, 100000 - 100);
    EXPECT_FALSE(b->gameObject()->activeSelf());
    EXPECT_EQ(Out("Normal_Bullet_Short_Red_06_hit").size(), 1u) << "made without an idle copy";
}

TEST_F(EnemyShotTest, AnEnemyFlameHitsTheCharacterWithAnEffectOnEveryTick) {
    FlameBullet* f =
        Fire<FlameBullet>("Normal_Bullet_Short_Fire_Combine", {}, {0.0f, 0.0f, 10.0f}, Shot(100), 0.0f);
    f->SetDistance(6.0f);
    Seconds(0.1);
    ASSERT_EQ(f->characters.size(), 1u);
    const int64_t before = character->curHP;
    f->DamageTick();
    f->DamageTick();
    EXPECT_EQ(character->curHP, before - 200);
    EXPECT_EQ(Out("Normal_Bullet_Short_Fire_Combine_hit").size(), 2u);
}

// A character back in its pool and out again (a combine brings the stage characters out anew) reports
// no exit: the flame's entry for it is stale until it is listed again.
TEST_F(EnemyShotTest, ACharacterSetUpAgainSinceTheFlameListedItIsDroppedNotHit) {
    FlameBullet* f =
        Fire<FlameBullet>("Normal_Bullet_Short_Fire_Combine", {}, {0.0f, 0.0f, 10.0f}, Shot(100), 0.0f);
    f->SetDistance(6.0f);
    Seconds(0.1);
    ASSERT_EQ(f->characters.size(), 1u);
    const uint32_t listed = character->armSerial;
    character->gameObject()->SetActive(false);
    character->gameObject()->SetActive(true);
    character->Init(nullptr, 0);
    EXPECT_EQ(character->armSerial, listed + 1);
    character->curHP = 100000;
    f->DamageTick();
    EXPECT_TRUE(f->characters.empty());
    EXPECT_EQ(character->curHP, 100000);

    // Still in the flame, it is listed again on its next contact and hit again.
    character->gameObject()->SetActive(false);
    character->gameObject()->SetActive(true);
    Seconds(0.3);
    EXPECT_LT(character->curHP, 100000);
}

}  // namespace
