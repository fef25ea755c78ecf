#pragma once
// The main character's tests: the battle-state fixture with the chapter scene "Stage01" loaded and
// joined to a mode (spawner, tower of range 10, the character anchor on the tower), a test character
// template under the catalogue names "IT_Costume_0" .. "IT_Costume_5" (clips of known lengths, an
// "Attack_01" shot component, four muzzles, a booster, a kinematic rigid body, a "Player" trigger),
// weapon models "{CAT}_RT_1" whose bullets are "TestShot" probes, the character materials, skill 999
// (3 s of invincibility), a revival quota of 1 and the real revival popup. The scene's mode drives the
// main character each frame (its tick, then the target search among the spawner's in-range enemies).
//
//   class MyTest : public CharacterSceneFixture {};
//   TEST_F(MyTest, Shoots) { T().Install(); StartChapter(); Character_Range* c = Main(); ... }
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "battle/IngameData.h"
#include "battle/modes/IngameModeBase.h"
#include "battle/scenes/BattleScenes.h"
#include "battle/spawn/EnemySpawnController.h"
#include "battle_ui/popups/PopupRevival.h"
#include "data/save/EnterLobbyData.h"
#include "engine/animation/Animation.h"
#include "engine/core/Engine.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "forces/bullets/NormalBullet.h"
#include "forces/character/AnimationData.h"
#include "forces/character/BoosterParts.h"
#include "forces/character/CharacterAsset.h"
#include "forces/character/Character_Range.h"
#include "forces/character/WeaponData.h"
#include "forces/tower/TowerBase.h"
#include "framework/gamemanager/GameManager.h"
#include "framework/pooling/ObjectPoolReturn.h"
#include "testkit/battle/BattleStateFixture.h"

namespace chartest {

// Clip lengths of the test character.
constexpr float kAttackLength = 1.0f;
constexpr float kClipLength = 1.0f;
constexpr const char* kShot = "TestShot";

// A bullet that notes the game time of every shot fired with it.
class ShotProbe : public NormalBullet {
  public:
    static inline std::vector<float> firedAt;
    void InitBullet(DamagePack dmg, engine::Vector3 targetDir, PassiveList p) override {
        firedAt.push_back(engine::Time::time());
        NormalBullet::InitBullet(std::move(dmg), targetDir, std::move(p));
    }
};

// Hit points as the battle screen hears them.
class HpListener : public GameNotification {
  public:
    struct Call {
        int64_t cur;
        int64_t max;
        float regen;
    };
    std::vector<Call> calls;
    void OnUpdateCharacterHP(int64_t curHp, int64_t maxHp, float regen) override {
        calls.push_back({curHp, maxHp, regen});
    }
};

inline std::shared_ptr<const CharacterAsset::AnimationSet> ClipSet() {
    auto set = std::make_shared<CharacterAsset::AnimationSet>();
    auto add = [&](const char* name, float length, engine::WrapMode wrap) {
        set->emplace_back(name, engine::AnimationClip::Make(name, length, wrap));
    };
    add("Battle_Idle_01", kClipLength, engine::WrapMode::Loop);
    add("Attack_01", kAttackLength, engine::WrapMode::Once);
    add("Attack_01_Loop", kClipLength, engine::WrapMode::Loop);
    add("Idle", 2.0f, engine::WrapMode::Once);
    add("Die", kClipLength, engine::WrapMode::Once);
    add("Jump", kClipLength, engine::WrapMode::Once);
    add("Run", kClipLength, engine::WrapMode::Loop);
    add("Fly_Start", 0.5f, engine::WrapMode::Once);
    add("Fly_Loop", kClipLength, engine::WrapMode::Loop);
    return set;
}

inline engine::GameObject* Child(engine::GameObject* parent, const char* name) {
    return engine::GameObject::Create(name, parent->transform());
}

inline engine::GameObject* BuildCharacter() {
    engine::GameObject* go = engine::GameObject::Create("IT_Costume");
    go->tag = "Player";
    auto* anim = go->AddComponent<engine::Animation>();
    auto* body = go->AddComponent<engine::Rigidbody>();
    body->isKinematic = true;
    body->useGravity = false;
    auto* col = go->AddComponent<engine::SphereCollider>();
    col->isTrigger = true;
    col->radius = 0.5f;
    auto* c = go->AddComponent<Character_Range>();
    c->oPr = go->AddComponent<ObjectPoolReturn>();
    c->anim = anim;
    c->rb = body;
    c->gunPos = Child(go, "GunPos")->transform();
    for (const char* m : {"Muzzle_Gatling", "Muzzle_Railgun", "Muzzle_Mechanic", "Muzzle_Flame"}) {
        engine::GameObject* muzzle = Child(go, m);
        muzzle->transform()->SetLocalPosition({0.0f, 0.5f, 0.5f});
        c->bulletStarterList.emplace_back(muzzle->transform());
    }
    c->aniDatas.emplace_back(Child(go, "Attack_01")->AddComponent<AnimationData>());
    c->sRenderer = Child(go, "Body")->AddComponent<engine::Renderer>();
    engine::GameObject* booster = Child(go, "Booster");
    auto* parts = booster->AddComponent<BoosterParts>();
    parts->obj = Child(booster, "Flame");
    c->parts = parts;
    for (const char* a : {"Pet_0", "Pet_1"}) c->subObjPosList.emplace_back(Child(go, a)->transform());
    return go;
}

inline engine::GameObject* BuildWeapon() {
    engine::GameObject* go = engine::GameObject::Create("Weapon");
    auto* w = go->AddComponent<WeaponData>();
    w->eData.eName = kShot;
    w->eData.bulletStartPercent = 32.0f;
    return go;
}

inline engine::GameObject* BuildShot() {
    engine::GameObject* go = engine::GameObject::Create(kShot);
    go->AddComponent<engine::SphereCollider>()->isTrigger = true;
    go->AddComponent<ShotProbe>();
    return go;
}

inline std::shared_ptr<engine::Material> Outlined(const char* name) {
    auto m = std::make_shared<engine::Material>("Toon");
    m->name = name;
    m->SetFloat("_OutlineWidth", 1.0f);
    m->SetColor("_OutlineColor", engine::Color::white());
    return m;
}

}  // namespace chartest

class CharacterSceneFixture : public BattleStateFixture {
  protected:
    using Targets = CharacterBase::Targets;

    void SetUp() override {
        BattleStateFixture::SetUp();
        chartest::ShotProbe::firedAt.clear();
        RegisterBattleScenes();
        PopupRevival::RegisterTemplate();
        engine::Resources::RegisterTemplate("Test/Character/Costume", chartest::BuildCharacter);
        engine::Resources::RegisterTemplate("Test/Character/Weapon", chartest::BuildWeapon);
        engine::Resources::RegisterTemplate("Test/Character/Shot", chartest::BuildShot);
        for (int k = 0; k <= 5; ++k)
            AddObjectRow("IT_Costume_" + std::to_string(k), "Test/Character/Costume");
        for (const char* cat : {"CAT_Gatling", "CAT_Railgun", "CAT_Mechanic", "CAT_Flame"})
            AddObjectRow(std::string(cat) + "_RT_1", "Test/Character/Weapon");
        AddObjectRow(chartest::kShot, "Test/Character/Shot");
        ObjectPathData data = *engine::Resources::LoadShared<ObjectPathData>(ObjectPathData::kResourcePath);
        data.UIPathList.insert(data.UIPathList.begin(),
                               cPopupPath{ePopupType::Revival, std::string(PopupRevival::kTemplatePath)});
        engine::Resources::Register(ObjectPathData::kResourcePath, data);
        engine::Resources::Register("Character/CommonMaterials/Common_0", *chartest::Outlined("Common_0"));
        engine::Resources::Register("Character/CommonMaterials/Common_1", *chartest::Outlined("Common_1"));
        engine::Resources::Register("Character/RT_1/Materials/Rare_0", *chartest::Outlined("Rare_0"));
        engine::Resources::Register("Character/RT_1/Materials/Rare_1", *chartest::Outlined("Rare_1"));
        UseWeapon(DLL_Datatables::eCharacterAttackType::CAT_Gatling);
        Doc().adInfo.emplace();
        ADcount revival;
        revival.limitType = DLL_Datatables::eBuyLimitType::BLT_Game;
        revival.max = 1;
        Doc().adInfo->dicAdsChecker.Add(DLL_Datatables::eAdsType::ADT_Revival, revival);
        SetCacheChapter(1);
        hp = engine::GameObject::Create("HpListener")->AddComponent<chartest::HpListener>();
        engine::DontDestroyOnLoad(hp->gameObject());
    }

    void TearDown() override {
        CharacterAsset::InitAsset();
        BattleStateFixture::TearDown();
    }

    static void UseWeapon(DLL_Datatables::eCharacterAttackType cat) {
        CharacterAsset::weaponType = cat;
        CharacterAsset::weaponRarity = DLL_Datatables::eRarityType::RT_1;
        CharacterAsset::defaultAni = chartest::ClipSet();
        CharacterAsset::TransferAni = chartest::ClipSet();
    }

    // Skill 999 with its invincibility, added to the table set before Install.
    void AddRevivalSkill() {
        DLL_Datatables::cSkill_Attribute skill;
        skill.SkillIDX = 999;
        skill.SkillType = DLL_Datatables::eSkillType::ST_Passive_Attack;
        skill.PassiveIDX = 999;
        skill.Duration = 3.0f;
        skill.EffectIDX = 999;
        T().Tables().Skill_DataTable.Skill_Attribute.push_back(skill);
        DLL_Datatables::cSkill_Passive p;
        p.PassiveIDX = 999;
        p.EffectType = DLL_Datatables::eEffectType::ET_Invincibility;
        p.Value = 1.0f;
        T().Tables().Skill_DataTable.Skill_Passive.push_back(p);
    }

    // The chapter scene "Stage01" with its own mode set up (its six stage characters made from the
    // test template, stage 0 the main character), then the battle running in the given mode and chapter
    // with HP 100 (the main character at full), no regeneration, attack speed 1 and attack 10.
    IngameData& StartChapter(
        DLL_Datatables::eDungeonGroupType mode = DLL_Datatables::eDungeonGroupType::DGT_MainStage,
        int32_t chapter = 1) {
        EXPECT_TRUE(H().LoadScene("Stage01"));
        ingame = engine::FindFirstObjectByType<IngameModeBase>();
        EXPECT_TRUE(ingame && ingame->IsInitIngame());
        spawner = ingame->spawnController;
        tower = ingame->tower;
        anchor = ingame->characterTrans;
        tower->range = 10.0f;
        spawner->ChapterInfo.chapter = chapter;
        IngameData& battle = *IngameData::Instance();
        battle.ingameMode = mode;
        battle.ingameState = InGameState::Start;
        battle.SetIngameSpeed();
        SetStat(DLL_Datatables::eAbilityType::AT_HP, 100.0f);
        SetStat(DLL_Datatables::eAbilityType::AT_HPRegen, 0.0f);
        SetStat(DLL_Datatables::eAbilityType::AT_ATKSpd, 1.0f);
        SetStat(DLL_Datatables::eAbilityType::AT_ATK, 10.0f);
        if (CharacterBase* c = ingame->mainCharacter.Get()) c->curHP = c->GetMaxHP();
        return battle;
    }

    // The mode's main character.
    Character_Range* Main() const { return dynamic_cast<Character_Range*>(ingame->mainCharacter.Get()); }

    static void SetStat(DLL_Datatables::eAbilityType a, float v) {
        IngameData::Instance()->inGameStatus.SetStatus(a, 0, 0, v);
    }

    // Another stage character out of its pool, initialised, not the main one.
    Character_Range* MakeCharacter(int32_t combineCnt) {
        ObjectPoolReturn* opr =
            GameManager::Instance()->MakeObject(CharacterAsset::GetCharacterPrefab(combineCnt), anchor.Get(),
                                                engine::Space::Self, 0.0f, nullptr, true, LoadType::Effect);
        EXPECT_NE(opr, nullptr);
        if (!opr) return nullptr;
        auto* c = opr->GetComponent<Character_Range>();
        c->Init(tower.Get(), combineCnt);
        return c;
    }

    // An enemy standing at pos (ahead of the tower by default); listed in range, it is what the mode's
    // target search finds.
    static EnemyBase* Enemy(engine::Vector3 pos = {0.0f, 0.0f, 6.0f}) {
        return testkit::BattleScene::MakeEnemy(pos, 6.0f);
    }
    EnemyBase* EnemyInRange(engine::Vector3 pos = {0.0f, 0.0f, 6.0f}) {
        EnemyBase* e = Enemy(pos);
        e->curHP = 100;
        spawner->rangeInEnemy.emplace_back(e);
        return e;
    }

    static engine::AnimationState* State(CharacterBase* c, const char* clip) {
        return c->anim->GetState(clip);
    }

    engine::Ref<IngameModeBase> ingame;
    engine::Ref<EnemySpawnController> spawner;
    engine::Ref<TowerBase> tower;
    engine::Ref<engine::Transform> anchor;
    engine::Ref<chartest::HpListener> hp;
};
