#pragma once
// A battle scene's skeleton for tests of the battle state: a mode object holding a spawner, a tower, the
// main character's spot with a character and the battle screen (made from its template), handed to
// IngameData as its mode. Needs a booted engine (any engine or game-manager fixture).
//
//   testkit::BattleScene scene = testkit::BattleScene::Make();
//   scene.spawner->ChapterInfo.curWave = 1;
#include <cstdint>
#include <string>

#include "battle/IngameData.h"
#include "battle/enemies/EnemyBase.h"
#include "battle/modes/IngameModeBase.h"
#include "battle/spawn/EnemySpawnController.h"
#include "battle_ui/PopupIngame.h"
#include "engine/core/Engine.h"
#include "forces/character/CharacterBase.h"
#include "forces/tower/TowerBase.h"

namespace testkit {

struct BattleScene {
    IngameModeBase* mode = nullptr;
    EnemySpawnController* spawner = nullptr;
    TowerBase* tower = nullptr;
    CharacterBase* character = nullptr;
    PopupIngame* hud = nullptr;

    // The objects, with IngameData's mode set (IngameData is made if needed). The character stands at
    // characterPos.
    static BattleScene Make(engine::Vector3 characterPos = engine::Vector3(0.0f, 0.0f, -2.0f)) {
        BattleScene s;
        engine::GameObject* root = engine::GameObject::Create("IngameMode");
        s.mode = root->AddComponent<IngameModeBase>();
        s.spawner =
            engine::GameObject::Create("Spawner", root->transform())->AddComponent<EnemySpawnController>();
        s.tower = engine::GameObject::Create("Tower", root->transform())->AddComponent<TowerBase>();
        engine::GameObject* spot = engine::GameObject::Create("CharacterTrans", root->transform());
        spot->transform()->SetPosition(characterPos);
        s.character =
            engine::GameObject::Create("Character", spot->transform())->AddComponent<CharacterBase>();
        s.hud = MakeHud();
        s.mode->spawnController = s.spawner;
        s.mode->tower = s.tower;
        s.mode->characterTrans = spot->transform();
        s.mode->mainCharacter = s.character;
        s.mode->popupIngame = s.hud;
        IngameData::Instance()->IngameController = s.mode;
        return s;
    }

    // The battle screen from its template (registered when missing), outside the popup stack and not set
    // up: its widgets show the battle's hooks and calls.
    static PopupIngame* MakeHud() {
        if (!engine::Resources::Contains(PopupIngame::kTemplatePath)) PopupIngame::RegisterTemplate();
        auto* prefab = engine::Resources::Load<engine::GameObject>(PopupIngame::kTemplatePath);
        engine::GameObject* go = prefab ? engine::Instantiate(prefab) : nullptr;
        if (!go) return nullptr;
        go->name = "PopupIngame";
        return go->GetComponent<PopupIngame>();
    }

    // A live enemy at pos, counted as inside the tower's range (as the spawner's frame would list it),
    // with its distance to the tower measured.
    EnemyBase* EnemyInRange(engine::Vector3 pos = engine::Vector3(0.0f, 0.0f, 5.0f), float distance = 5.0f) {
        EnemyBase* e = MakeEnemy(pos, distance);
        spawner->rangeInEnemy.emplace_back(e);
        return e;
    }

    // A living enemy (hp left) at pos inside the skills' outer range (the list the skills aim from),
    // its distance to the tower measured.
    EnemyBase* EnemyInSkillRange(engine::Vector3 pos = engine::Vector3(0.0f, 0.0f, 4.0f),
                                 float distance = 4.0f, int64_t hp = 1000) {
        EnemyBase* e = MakeEnemy(pos, distance);
        e->curHP = hp;
        e->maxHP = hp;
        spawner->skillMaxRangeInEnemy.emplace_back(e);
        return e;
    }

    // An enemy object outside the spawner's lists; distance < 0 leaves it unmeasured.
    static EnemyBase* MakeEnemy(engine::Vector3 pos, float distance,
                                DLL_Datatables::eMonsterType kind = DLL_Datatables::eMonsterType::MT_Normal) {
        engine::GameObject* go = engine::GameObject::Create("Enemy");
        go->transform()->SetPosition(pos);
        auto* e = go->AddComponent<EnemyBase>();
        e->monsterType = kind;
        if (distance >= 0.0f) e->targetDistance = distance;
        return e;
    }
};

}  // namespace testkit
