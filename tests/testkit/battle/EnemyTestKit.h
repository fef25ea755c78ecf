#pragma once
// A bare enemy for the enemy and skill tests: a clip player with 1 s clips, an "Enemy" trigger, one
// outlined material, the row kept alive beside it, and a listener recording the hub's enemy broadcasts.
#include <memory>
#include <string>
#include <vector>

#include "battle/IngameData.h"
#include "battle/StatusBase.h"
#include "battle/enemies/Enemy_Melee.h"
#include "engine/animation/Animation.h"
#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "engine/render/Renderer.h"
#include "forces/character/AnimationData.h"
#include "framework/gamemanager/GameManager.h"
#include "framework/gamemanager/GameNotification.h"

namespace enemytest {

using DLL_Datatables::cMonster;
using DLL_Datatables::eMonsterType;

inline cMonster Row(eMonsterType kind, float hp = 1000.0f) {
    cMonster m;
    m.MonsterIDX = 1001;
    m.MonsterType = kind;
    m.AT_ATK = 10.0f;
    m.AT_ATKSpd = 1.0f;
    m.AT_ATKRange = 1.0f;
    m.AT_HP = hp;
    m.AT_MoveSPD = 2.0f;
    m.MoveAni = 1.0f;
    m.Scale = 1.0f;
    m.Exp = 5.0f;
    m.Coin = 1.0f;
    m.GoldChance = 0.0f;
    m.Gold = 0.0f;
    m.PrefabName = "Test_Monster";
    return m;
}

// Records the broadcasts an enemy makes.
class HubRecorder : public GameNotification {
  public:
    std::vector<engine::Vector3> divides;
    std::vector<engine::Ref<EnemyBase>> revivalList;
    std::vector<float> berserk;
    // Every paid kill.
    std::vector<engine::Ref<EnemyBase>> deaths;
    void OnUpdateEnemyDeath(engine::Ref<EnemyBase> enemy) override { deaths.push_back(enemy); }
    void OnCreateDivideEnemy(const DLL_Datatables::cMonster& item, engine::Vector3 pos) override {
        (void)item;
        divides.push_back(pos);
    }
    void OnUpdateRevivalList(engine::Ref<EnemyBase> enemy) override { revivalList.push_back(enemy); }
    void OnBerserkerMode(float t) override { berserk.push_back(t); }
};

struct Enemy {
    std::unique_ptr<cMonster> row;
    Enemy_Melee* e = nullptr;
    engine::Animation* anim = nullptr;
};

// An enemy at pos facing the target point (0, 0, 10), set up from the row; with a shot template name it
// carries an "Attack_01" shot component firing that template from a muzzle 1 unit up.
inline Enemy Make(const cMonster& row, engine::Vector3 pos = {}, engine::Vector3 target = {0.0f, 0.0f, 10.0f},
                  float clipLength = 1.0f, const std::string& shotName = {}) {
    Enemy out;
    out.row = std::make_unique<cMonster>(row);
    engine::GameObject* go = engine::GameObject::Create("Enemy");
    go->tag = "Enemy";
    go->transform()->SetPosition(pos);
    out.anim = go->AddComponent<engine::Animation>();
    for (const char* name : {"Battle_Idle_01", "Run"})
        out.anim->AddClip(engine::AnimationClip::Make(name, clipLength, engine::WrapMode::Loop));
    for (const char* name : {"Attack_01", "Die", "Down_E", "Skill_01", "Spawn"})
        out.anim->AddClip(engine::AnimationClip::Make(name, clipLength, engine::WrapMode::Once));
    auto* col = go->AddComponent<engine::SphereCollider>();
    col->isTrigger = true;
    auto* r = go->AddComponent<engine::Renderer>();
    auto mat = std::make_shared<engine::Material>();
    mat->SetColor("_ColorDim", engine::Color::white());
    mat->SetColor("_OutlineColor", engine::Color::black());
    mat->SetFloat("_OutlineWidth", 1.0f);
    r->SetMaterial(mat);
    out.e = go->AddComponent<Enemy_Melee>();
    out.e->anim = engine::Ref<engine::Animation>(out.anim);
    out.e->hitTrans = engine::Ref<engine::Transform>(go->transform());
    if (!shotName.empty()) {
        engine::GameObject* muzzle = engine::GameObject::Create("BulletStarter", go->transform());
        muzzle->transform()->SetLocalPosition({0.0f, 1.0f, 0.0f});
        out.e->BulletStarter = engine::Ref<engine::Transform>(muzzle->transform());
        auto* shot = engine::GameObject::Create("Attack_01", go->transform())->AddComponent<AnimationData>();
        shot->eData.eName = shotName;
    }
    out.e->Init(nullptr, target, StatusBase(*out.row, nullptr), *out.row, eMonsterType::MT_None);
    return out;
}

// A player hit of d with no distance bonus and no critical.
inline DamagePack Hit(int64_t d) {
    DamagePack p;
    p.owner = DamagePack::Owner::Player;
    p.Damage = d;
    return p;
}

// The enemies' shared passives of the running battle.
inline IngameData::MonsterGlobalPassive& SharedPassives() {
    return IngameData::Instance()->enemyGlobalPassive;
}

}  // namespace enemytest
