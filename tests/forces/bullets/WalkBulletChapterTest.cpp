// The mechanic weapon's bomb fired by the main character in the chapter scene "Stage01": two real
// enemies touching the one bomb set off one series of blasts.
#include "forces/bullets/WalkBullet.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "battle/enemies/EnemyTemplates.h"
#include "forces/bullets/BulletTemplates.h"
#include "framework/pooling/ObjectPoolManager.h"
#include "testkit/battle/EnemyTestKit.h"
#include "testkit/forces/CharacterScene.h"

namespace {

using DLL_Datatables::eCharacterAttackType;

constexpr const char* kBomb = "01_Player_M_W_R06";
constexpr const char* kBlast = "DeadExplosion_Combine";

class WalkBulletChapterTest : public CharacterSceneFixture {
  protected:
    void SetUp() override {
        CharacterSceneFixture::SetUp();
        RegisterEnemyTemplates();
        RegisterBulletTemplates();
    }
    static std::vector<ObjectPoolReturn*> Live(const char* name) {
        std::vector<ObjectPoolReturn*> out;
        for (ObjectPoolReturn* o : engine::FindObjectsByType<ObjectPoolReturn>())
            if (o->gameObject()->name == name) out.push_back(o);
        return out;
    }
    std::vector<enemytest::Enemy> enemies;
};

TEST_F(WalkBulletChapterTest, TwoEnemiesTouchingTheCharactersBombSetOffOneSeriesOfBlasts) {
    IngameData& battle = StartChapter();
    UseWeapon(eCharacterAttackType::CAT_Mechanic);
    battle.towerInfo.combineWeaponType = eCharacterAttackType::CAT_Mechanic;
    Character_Range* c = Main();
    ASSERT_NE(c, nullptr);
    c->SetCharacterAsset(0);
    ObjectPoolManager::Instance()->PreLoad(kBlast, false, 6, LoadType::Effect);

    const engine::Vector3 p = c->transform()->position();
    // The test character's muzzle stands higher than a real one: the enemies stand at its height.
    const engine::Vector3 at(p.x, c->bulletStarter->position().y, p.z + 5.0f);
    enemies.push_back(
        enemytest::Make(enemytest::Row(DLL_Datatables::eMonsterType::MT_Normal, 100000.0f), at, p));
    enemies.push_back(enemytest::Make(enemytest::Row(DLL_Datatables::eMonsterType::MT_Normal, 100000.0f),
                                      at + engine::Vector3(3.0f, 0.0f, 3.0f), p));
    EnemyBase* a = enemies[0].e;
    EnemyBase* b = enemies[1].e;
    // Only this one attack: the target is handed over directly, and the spawner lists nobody.
    c->SetTarget({engine::Ref<EnemyBase>(a)});
    WalkBullet* bomb = nullptr;
    ASSERT_TRUE(H().RunUntil(
        [&] {
            const auto out = Live(kBomb);
            bomb = out.empty() ? nullptr : out[0]->GetComponent<WalkBullet>();
            return bomb && bomb->enterCnt == 1;
        },
        240));
    EXPECT_FALSE(bomb->col->enabled());
    // The second enemy walks into the bomb while it waits to return.
    b->transform()->SetPosition(bomb->transform()->position());
    std::vector<ObjectPoolReturn*> seen;
    H().RunUntil(
        [&] {
            for (ObjectPoolReturn* o : Live(kBlast))
                if (std::find(seen.begin(), seen.end(), o) == seen.end()) seen.push_back(o);
            return false;
        },
        60);
    EXPECT_EQ(seen.size(), 3u) << "the combined series, once";
    EXPECT_EQ(bomb->enterCnt, 1);
    EXPECT_GT(a->maxHP - a->curHP, 0);
    EXPECT_EQ(a->maxHP - a->curHP, b->maxHP - b->curHP) << "every blast reached both";
}

}  // namespace
