#pragma once
// The bullet tests: a running main-chapter battle (BattleStateFixture) with the shipped catalogue, the
// bullet and enemy templates, bullets fired from the pools as the weapons fire them, and enemies that
// stand still where they are put (nothing runs the spawner's frame).
//
//   class MyTest : public BulletFixture {};
//   TEST_F(MyTest, Hits) { auto* b = Fire<NormalBullet>("Normal_Bullet_Short_Red_06", {}, {0, 0, 10}); ... }
#include <memory>
#include <string>
#include <vector>

#include "battle/enemies/EnemyTemplates.h"
#include "forces/bullets/BulletTemplates.h"
#include "forces/bullets/EffectBase.h"
#include "framework/pooling/ObjectPoolManager.h"
#include "framework/pooling/ObjectPoolReturn.h"
#include "testkit/battle/BattleStateFixture.h"
#include "testkit/battle/EnemyTestKit.h"

class BulletFixture : public BattleStateFixture {
  protected:
    void SetUp() override {
        BattleStateFixture::SetUp();
        RegisterEnemyTemplates();
        RegisterBulletTemplates();
        BeforeStart();
        Start();
    }

    // Runs before the battle starts: catalogue rows must be added here (the start reads the catalogue).
    virtual void BeforeStart() {}

    // A bullet of the template at pos, armed with dmg towards target, with the weapons' 2 s return.
    template <typename T>
    T* Fire(const std::string& name, engine::Vector3 pos, engine::Vector3 target,
            DamagePack dmg = enemytest::Hit(100), float returnTime = 2.0f, float multipleSpd = 1.0f) {
        ObjectPoolReturn* opr = GameManager::Instance()->MakeObject(name, pos, returnTime);
        if (!opr) return nullptr;
        T* bullet = opr->GetComponent<T>();
        if (!bullet) return nullptr;
        bullet->SetMultipleSpeed(multipleSpd);
        bullet->InitBullet(std::move(dmg), target, {});
        return bullet;
    }

    // A standing enemy of that kind and HP, set up from its own row (kept alive by the fixture).
    EnemyBase* Enemy(engine::Vector3 pos, float hp = 100000.0f,
                     DLL_Datatables::eMonsterType kind = DLL_Datatables::eMonsterType::MT_Normal) {
        enemies_.push_back(
            enemytest::Make(enemytest::Row(kind, hp), pos, pos + engine::Vector3(0.0f, 0.0f, -10.0f)));
        return enemies_.back().e;
    }

    static void Preload(const std::string& name, int count) {
        ObjectPoolManager::Instance()->PreLoad(name, false, count, LoadType::Effect);
    }
    // Idle objects of a pool.
    static int Idle(const std::string& name) { return GameManager::Instance()->GetObjectCount(name); }
    // The pooled objects of that name out in the scene, in creation order.
    static std::vector<ObjectPoolReturn*> Out(const std::string& name) {
        std::vector<ObjectPoolReturn*> out;
        for (ObjectPoolReturn* o : engine::FindObjectsByType<ObjectPoolReturn>())
            if (o->gameObject()->name == name) out.push_back(o);
        return out;
    }

  private:
    std::vector<enemytest::Enemy> enemies_;
};
