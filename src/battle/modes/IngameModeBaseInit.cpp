// IngameModeBase: the common set-up with its preloads, and the dungeons' forced pick skills.
#include <string>
#include <vector>

#include "battle/IngameCacheData.h"
#include "battle/IngameData.h"
#include "battle/modes/IngameModeBase.h"
#include "battle/spawn/EnemySpawnController.h"
#include "battle_ui/PopupIngame.h"
#include "battle_ui/StoryBoard.h"
#include "data/constants/GameConst.h"
#include "data/save/EnterLobbyData.h"
#include "data/tables/TableManager.h"
#include "engine/platform/Debug.h"
#include "engine/render/Camera.h"
#include "engine/values/Format.h"
#include "forces/bullets/EffectBase.h"
#include "forces/character/CharacterAsset.h"
#include "forces/character/CharacterBase.h"
#include "forces/character/SubObject.h"
#include "forces/character/WeaponData.h"
#include "forces/tower/TowerBase.h"
#include "forces/tower/WayPointController.h"
#include "framework/gamemanager/GameManager.h"
#include "framework/helpers/CameraShake.h"
#include "framework/pooling/ObjectPoolManager.h"
#include "framework/pooling/ObjectPoolReturn.h"
#include "framework/popups/PopupManager.h"

using namespace DLL_Datatables;

namespace {

// The scene of a moving tower doubles its range.
constexpr float kForwardRangeMultiplier = 2.0f;
// The camera's active bottom lies this far below its hidden-bottom place.
constexpr float kActiveBottomDrop = 3.4f;
// The map's width follows its depth at this share.
constexpr float kMapWidthShare = 0.8f;
// The attack range stat counts this much towards the map scale.
constexpr float kMapRangeFactor = 1.5f;

// The effect pools of a weapon kind, and the counts of its bullet (A) and explosion (B).
struct WeaponPreload {
    // Matched against CharacterAsset::weaponType in PreLoadEffects. A weapon kind without a row
    // leaves both counts at 0.
    eCharacterAttackType type;
    std::vector<std::pair<const char*, int>> names;
    // Applies to the bullet whose name is read from the weapon instance, not to the names listed
    // in the row.
    int bullets;
    // Applies to the explosion named by that bullet, and also sizes the GoldDungeon_Hit pool.
    int explosions;
};

// The table is a function-local static: it is built on the first call, and the returned reference
// stays valid afterwards.
const std::vector<WeaponPreload>& WeaponPreloads() {
    static const std::vector<WeaponPreload> rows = {
        {eCharacterAttackType::CAT_Gatling,
         {{"Normal_Bullet_Short_Red_06", 30},
          {"Normal_Bullet_Short_Red_06_ex", 3},
          {"Normal_Bullet_Short_Red_06_hit", 20}},
         30,
         20},
        {eCharacterAttackType::CAT_Railgun,
         {{"Normal_Bullet_Short_Laser_06", 10}, {"Normal_Bullet_Short_Laser_06_hit", 30}},
         10,
         30},
        {eCharacterAttackType::CAT_Mechanic,
         {{"01_Player_M_W_R06", 10},
          {"Normal_Bullet_Short_Boom_06_hit", 10},
          {"DeadExplosion", 5},
          {"DeadExplosion_Combine", 5}},
         10,
         10},
        {eCharacterAttackType::CAT_Flame,
         {{"Normal_Bullet_Short_Fire_Combine", 2}, {"Normal_Bullet_Short_Fire_Combine_hit", 40}},
         2,
         40},
    };
    return rows;
}

// The resume cache of the save document, or none.
IngameCacheData* Cache() {
    // Manager, document and cache may each be absent, and any gap gives null. The pointer leads
    // into the save document itself, so a change made through it, such as the clean-up in
    // InitIngame, changes the document.
    GameManager* gm = GameManager::Existing();
    EnterLobbyData* doc = gm ? gm->enterLobby.get() : nullptr;
    return doc && doc->ingameCacheData ? &*doc->ingameCacheData : nullptr;
}

// Does nothing for null or for an object without an ObjectPoolReturn, so PreLoadEffects can pass a
// weapon that was never made.
void ReturnToPool(engine::Component* c) {
    if (!c) return;
    if (ObjectPoolReturn* ret = c->GetComponent<ObjectPoolReturn>()) ret->ForcedReturnPool();
}

}  // namespace

// Counts of zero or less are skipped, which lets callers pass computed counts such as those of a
// weapon without a table row. The panel flag also picks the asset kind: a UI prefab with a panel,
// an effect without.
void IngameModeBase::PreLoad(const std::string& name, int count, bool isNeedPanel) {
    if (count <= 0) return;
    ObjectPoolManager::Instance()->PreLoad(name, isNeedPanel, count,
                                           isNeedPanel ? LoadType::UIPrefab : LoadType::Effect);
}

// The numbered steps depend on each other. The spawner's ChapterInfo feeds the money and the
// battle screen, the tower info selects the character, and the character supplies the gun and
// companion positions. Move a step only after checking what it reads.
void IngameModeBase::InitIngame(eDungeonGroupType dT) {
    GameManager* gm = GameManager::Instance();
    // 1-3: the battle state and the mode.
    if (gm->IsPlayTutorial(eTutorialType::TT_IngameBasic))
        StoryBoard::tutoType = eTutorialType::TT_IngameBasic;
    IngameData* battle = IngameData::Instance();
    battle->InitManager(this);
    battle->ingameMode = dT;
    gm->lastPlayDungeon = dT;
    gm->isIngame = true;

    // 4: speed.
    battle->InitIngameSpeed();
    if (StoryBoard::tutoType == eTutorialType::TT_IngameBasic) {
        battle->InitIngameSpeed();
        battle->InitAutoPlay();
    }

    // 5-6: path, tower and the spawn plan.
    std::vector<engine::Ref<engine::Transform>> way;
    // Without a controller the path stays empty, and the tower is still initialised with that
    // empty list.
    if (WayPointController* w = wayPontController.Get()) {
        w->Init();
        way = w->wayPoints;
    }
    // The scene's name decides here, not the mode: a name containing _Forward gives the factor 2,
    // any other name 1.
    const bool forward = battle->curSceneName.find("_Forward") != std::string::npos;
    TowerBase* t = tower.Get();
    if (t) t->Init(way, forward ? kForwardRangeMultiplier : 1.0f);
    EnemySpawnController* spawner = spawnController.Get();
    const engine::Vector3 characterPos =
        characterTrans ? characterTrans->position() : engine::Vector3::zero();
    if (spawner) spawner->InitController(t, characterPos);

    // 7-8: drop skills and money.
    battle->equipSkills.Reset();
    const bool dungeon = dT == eDungeonGroupType::DGT_Gold || dT == eDungeonGroupType::DGT_Dia;
    IngameCacheData* cache = Cache();
    if (dungeon) {
        battle->SetInitFinance(0, 0, 0);
    } else {
        // Wave 1 counts as a fresh start even when a cache exists. At wave 4 a cache restores its
        // gold, coin and dia; at wave 4 without one the chapter's initial coin is used. Without a
        // spawner the wave is taken as 1 and the coin as 0.
        const int32_t wave = spawner ? spawner->ChapterInfo.curWave : 1;
        if (wave == 1 || !cache)
            battle->SetInitFinance(0, spawner ? spawner->ChapterInfo.initCoin : 0, 0);
        else
            battle->SetInitFinance(cache->gold, cache->coin, cache->dia);
        if (cache) {
            // Done ahead of the loop and not inside it, since erasing from a container while a
            // range-for walks it can invalidate the iterators.
            cache->DropSkillsWithoutRows();
            for (const auto& [key, skill] : cache->skills) {
                battle->equipSkills.skills.Set(key, skill);
                // The enemy reference is empty because no enemy dropped this skill just now. A
                // skill without a drop attribute is restored without a notification.
                if (skill.dropAttr) gm->Notify_OnAddDropSkill(engine::Ref<EnemyBase>(), *skill.dropAttr);
            }
        }
    }

    // 9: the tower's progression and the research bonuses.
    battle->MakeTowerInfo();
    battle->MakeUpgradeData();

    // 10-14: characters, weapon, pools, companions.
    InitCharacters();
    PreLoadEffects(dT);
    PreLoadSkillEffects();
    InitSubObjects();

    // 15: the battle screen.
    PopupIngame* hud =
        PopupManager::Instance()->MakePopup<PopupIngame>(ePopupType::Ingame, true, true, ::PopupState::None);
    // Stored before the null test, so a failed popup leaves the member null, which OnIngameEnd and
    // the closing sequence check for.
    popupIngame = hud;
    if (hud) {
        hud->InitIngame(spawner ? spawner->ChapterInfo : EnemySpawnController::cChapterSpawnInfo{});
        engine::Transform* hp = t ? t->hpTrans.Get() : nullptr;
        hud->InitHpPos(hp ? hp->position() : engine::Vector3::zero());
    }

    // 16-17: cameras, the first pick skill and the map.
    InitCameras();
    InitMapScale(dT);

    // 18: the screen's gauges and the camera shake.
    if (hud) {
        hud->UpdateTowerGaugePos();
        hud->SyncChargeCount();
    }
    if (engine::Camera* cam = mainCam.Get()) {
        camShake = cam->GetComponent<CameraShake>();
        if (CameraShake* shake = camShake.Get()) shake->InitShakeCam();
    }
    // Set last, so the flag turns true only after all the steps above have run.
    isInitIngame_ = true;
}

// Makes one character per combine stage under the anchor, keeps the one whose stage equals the
// tower's combine count and returns the others to the pool. mainCharacter stays null when the
// anchor is unset or no stage matches, so its users must test it.
void IngameModeBase::InitCharacters() {
    IngameData* battle = IngameData::Instance();
    engine::Transform* anchor = characterTrans.Get();
    mainCharacter = nullptr;
    if (!anchor) {
        engine::Debug::LogWarning("InitIngame: the scene has no character anchor");
        return;
    }
    GameManager* gm = GameManager::Instance();
    const int32_t current = battle->towerInfo.GetCombineCount();
    for (int32_t k = 0; k < kCombineStages; ++k) {
        ObjectPoolReturn* made = gm->MakeObject(CharacterAsset::GetCharacterPrefab(k), anchor,
                                                engine::Space::Self, 0.0f, nullptr, true, LoadType::Effect);
        CharacterBase* character = made ? made->GetComponent<CharacterBase>() : nullptr;
        if (!character) continue;
        // Runs before the choice below, so the stages that go back to the pool have also been
        // initialised with the tower and their own number. With a combine count of 0, stage 0 is
        // kept and the later ones are returned.
        character->Init(tower.Get(), k);
        if (k == current)
            mainCharacter = character;
        else
            made->ForcedReturnPool();
    }
    // Reached when the count lies outside 0 to kCombineStages - 1, or when that stage's prefab
    // yielded no character.
    if (!mainCharacter)
        engine::Debug::LogWarning(engine::Format("InitIngame: no character for combine count {0}", current));
}

// First fills the pools whose names are known, then borrows a weapon and a bullet to learn the
// remaining names. mainCharacter must be set beforehand for the second part to run.
void IngameModeBase::PreLoadEffects(eDungeonGroupType dT) {
    const eCharacterAttackType weaponType = CharacterAsset::weaponType;
    int bullets = 0;
    int explosions = 0;
    for (const WeaponPreload& row : WeaponPreloads()) {
        if (row.type != weaponType) continue;
        for (const auto& [name, count] : row.names) PreLoad(name, count);
        bullets = row.bullets;
        explosions = row.explosions;
    }
    if (dT == eDungeonGroupType::DGT_Dia) PreLoad("Effect_Dia_Boss_death", 1);
    if (dT == eDungeonGroupType::DGT_Gold) {
        // Uses the count found in the weapon loop above, so it must stay after it: 20 for
        // CAT_Gatling, 40 for CAT_Flame, and nothing for a weapon without a row.
        PreLoad("GoldDungeon_Hit", explosions);
        PreLoad("GoldDungeon_Death", 3);
    }
    PreLoad("Dodge_effect", 20);
    PreLoad("HPgauge", 30, true);
    PreLoad("NumberText", 30, true);
    for (const char* size : {"L", "M", "H"}) PreLoad(std::string("EXP_") + size, 30);
    for (const char* size : {"L", "M", "H"}) PreLoad(std::string("ExpExplosion_") + size, 1);
    for (const char* name : {"Boss_Skill_Cheer_Effect", "Boss_Skill_Support_Effect_1",
                             "Special_Support_skill_effect", "Special_Skill_Support_Effect_1"})
        PreLoad(name, 1);

    // 11 and the last row of 12: the weapon's bullet and its explosion, learnt from one instance each.
    CharacterBase* character = mainCharacter.Get();
    engine::Transform* gun = character ? character->gunPos.Get() : nullptr;
    // Without a character or a gun position the weapon can't be placed; the pools above are filled
    // by then.
    if (!gun) return;
    GameManager* gm = GameManager::Instance();
    // Borrowed just to follow the chain of names: the weapon data names the bullet, and the
    // bullet's EffectBase names the explosion. Both instances go back to the pool once they have
    // been read.
    ObjectPoolReturn* weapon = gm->MakeObject(CharacterAsset::GetWeaponPrefab(), gun, engine::Space::Self,
                                              0.0f, nullptr, true, LoadType::Effect);
    WeaponData* data = weapon ? weapon->GetComponent<WeaponData>() : nullptr;
    if (data && !data->eData.eName.empty()) {
        const std::string bulletName = data->eData.eName;
        PreLoad(bulletName, bullets);
        ObjectPoolReturn* bullet = gm->MakeObject(bulletName, engine::Vector3::zero());
        if (EffectBase* effect = bullet ? bullet->GetComponent<EffectBase>() : nullptr)
            if (!effect->explosionName.empty()) PreLoad(effect->explosionName, explosions);
        // Outside the component test, so a bullet without an EffectBase is returned as well.
        if (bullet) bullet->ForcedReturnPool();
    }
    ReturnToPool(weapon);
}

// Walks the effect rows and links each to the first attribute row with the same EffectIDX. That
// attribute then leads to a special skill, to passives or to both, whose type decides which pools
// are filled.
void IngameModeBase::PreLoadSkillEffects() {
    const TableManager* tables = TableManager::Instance();
    if (tables) {
        const auto& skills = tables->Skill_DataTable;
        for (const auto& effect : skills.Skill_Effect) {
            const cSkill_Attribute* attr = nullptr;
            for (const auto& a : skills.Skill_Attribute)
                if (a.EffectIDX == effect.EffectIDX) {
                    attr = &a;
                    break;
                }
            // An effect that no attribute refers to gets no pool.
            if (!attr) continue;
            if (attr->SpecialSkillIDX > 0)
                for (const auto& special : skills.Skill_Special)
                    if (special.SpecialSkillIDX == attr->SpecialSkillIDX) {
                        PreLoadSkillEffect(special.SpecialSkillType, effect.EffectIDX);
                        break;
                    }
            // Unlike the search for the special skill, this loop doesn't stop at the first match:
            // several passive rows can share one index, and each may have its own effect type.
            if (attr->PassiveIDX > 0)
                for (const auto& passive : skills.Skill_Passive)
                    if (passive.PassiveIDX == attr->PassiveIDX)
                        PreLoadSkillEffect(passive.EffectType, effect.EffectIDX);
        }
    }
    // Independent of the tables, so this pool is filled even when they are absent.
    PreLoad("CAT_RailgunStarter", 2);
}

void IngameModeBase::InitSubObjects() {
    // Cleared before the character test, so a repeated call neither doubles the list nor keeps the
    // companions of a former character.
    subObjList.clear();
    CharacterBase* character = mainCharacter.Get();
    if (!character) return;
    GameManager* gm = GameManager::Instance();
    engine::Transform* towerT = tower ? tower->transform() : nullptr;
    for (const auto& pos : character->subObjPosList) {
        engine::Transform* anchor = pos.Get();
        if (!anchor) continue;
        // Placed at the anchor's position without becoming its child; the anchor is handed to Init
        // separately.
        ObjectPoolReturn* made = gm->MakeObject("TestPet", anchor->position());
        SubObject* sub = made ? made->GetComponent<SubObject>() : nullptr;
        if (!sub) continue;
        sub->Init(towerT, anchor);
        subObjList.emplace_back(sub);
    }
}

// Records the camera places before the calls to SetMinimumCamView, so that they describe the
// scene's own set-up and not an adjusted view.
void IngameModeBase::InitCameras() {
    IngameData* battle = IngameData::Instance();
    if (engine::Camera* cam = mainCam.Get()) {
        engine::Transform* ct = cam->transform();
        battle->mainCamHideBottomPos = ct->position();
        // The drop follows the camera's own up axis, not the world's. With up at (0, 1, 0) and a
        // height of 10, the active place is at 6.6; a tilted camera also shifts sideways.
        battle->mainCamActiveBottomPos = ct->position() - ct->up() * kActiveBottomDrop;
    }
    if (engine::Camera* bg = bgCam.Get()) battle->bgCamInitPos = bg->transform()->position();
    if (TowerBase* t = tower.Get()) t->SetTest(0.0f);
    SetMinimumCamView();
    if (!battle->AddFirstPickSkill()) SetMinimumCamView();
}

// Maps the range stat times 1.5 linearly from the attack distance limits onto the map scale
// limits: a quarter of the way between the first pair gives a quarter of the way between the
// second. Nothing clamps the result, so a range beyond the limits scales beyond them too, and the
// two distance limits must differ.
void IngameModeBase::InitMapScale(eDungeonGroupType dT) {
    const float range = IngameData::Instance()->GetSatusGoldValue(eAbilityType::AT_ATKRange);
    mapScale = GameConst::Min_MapScale_Value +
               (range * kMapRangeFactor - GameConst::Min_AtkDistance_Value) /
                   (GameConst::Max_AtkDistance_Value - GameConst::Min_AtkDistance_Value) *
                   (GameConst::Max_MapScale_Value - GameConst::Min_MapScale_Value);
    // The scale is stored for all modes but applied to the map in the main stage alone.
    if (dT != eDungeonGroupType::DGT_MainStage) return;
    // A scale of 2 gives a width of 1.6 and a depth of 2, while the height stays at 1.
    if (engine::Transform* map = mapTrans.Get())
        map->SetLocalScale({mapScale * kMapWidthShare, 1.0f, mapScale});
}

// Goes from the weapon kind to its pick row, and from there to the first combine row that has this
// pick as its main skill. The combined skill is granted first and the mode's own pick second.
bool IngameModeBase::AddForcedPickSkill() {
    IngameData* battle = IngameData::Instance();
    const TableManager* tables = TableManager::Instance();
    if (tables) {
        const auto& picks = tables->PickSkill_DataTable;
        const cPickSkill_Attribute* weapon = nullptr;
        for (const auto& row : picks.PickSkill_Attribute)
            if (row.CharacterAttackType == CharacterAsset::weaponType) {
                weapon = &row;
                break;
            }
        const cPickSkill_Combine* combine = nullptr;
        if (weapon)
            for (const auto& row : picks.PickSkill_Combine)
                if (row.MainPickSkill_IDX == weapon->PickSkillIDX) {
                    combine = &row;
                    break;
                }
        if (combine)
            battle->OnUpdatePickSkill(combine->CombinePickSkill_IDX);
        else
            engine::Debug::LogWarning("AddForcedPickSkill: the weapon has no combine row");
    }
    // Granted even if the search above found nothing. Any mode other than DGT_Dia gets the gold
    // dungeon's pick here.
    battle->OnUpdatePickSkill(battle->ingameMode == eDungeonGroupType::DGT_Dia ? kDiaDungeonPick
                                                                               : kGoldDungeonPick);
    return true;
}
