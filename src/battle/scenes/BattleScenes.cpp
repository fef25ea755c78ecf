/*
 * Builds the battle scenes in code from two tables, one row per scene, and registers each builder
 * by name along with the effect templates. One builder serves chapters and dungeons alike; a row's
 * group count, moving-tower flag and mode decide what differs. The name lists and group counts are
 * read from the same tables, so a new row reaches the registration and the queries together.
 */
#include "battle/scenes/BattleScenes.h"

#include "battle/modes/IngameModeTemplates.h"
#include "battle/modes/IngameMode_Daily_Dia.h"
#include "battle/modes/IngameMode_Daily_Gold.h"
#include "battle/modes/IngameMode_MainDefense.h"
#include "battle/spawn/EnemySpawnController.h"
#include "engine/core/Engine.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "forces/tower/EXPBase.h"
#include "forces/tower/TowerMove.h"
#include "forces/tower/TowerNormal.h"
#include "forces/tower/WayPointController.h"
#include "framework/helpers/CameraShake.h"
#include "ui/Tween.h"

namespace {

enum class SceneMode { MainChapter, GoldDungeon, DiaDungeon };

struct SceneSpec {
    const char* name;
    // Spawn-point groups: ahead, then left and right of the tower.
    int32_t spawnGroups;
    // Decides three things in the builder: the tower's class, whether way points are made, and
    // whether the spawn points hang under the tower or the stage.
    bool movingTower;
    SceneMode mode;
};

// The order of the rows is the order ChapterSceneNames returns. A group count above 3 would put
// the extra groups on group 0's place, as GroupCentre knows only two side groups.
constexpr SceneSpec kScenes[] = {
    {"Stage00_Tutorial", 1, false, SceneMode::MainChapter},
    {"Stage01", 3, false, SceneMode::MainChapter},
    {"Stage02", 3, false, SceneMode::MainChapter},
    {"Stage03", 3, false, SceneMode::MainChapter},
    {"Stage04", 3, false, SceneMode::MainChapter},
    {"Stage05_Forward", 3, true, SceneMode::MainChapter},
};
constexpr SceneSpec kDungeonScenes[] = {
    {"Dungeon_Gold", 3, false, SceneMode::GoldDungeon},
    {"Dungeon_Dia", 1, false, SceneMode::DiaDungeon},
};

// Spawn points of a group stand this far from the tower, spread sideways.
constexpr float kSpawnDistance = 14.0f;
constexpr float kSpawnSpread = 2.0f;
constexpr int kPointsPerGroup = 3;
// The moving tower's path: straight ahead in equal steps, then back to the battle's centre, since the
// enemies keep aiming at the character's place at set-up.
constexpr int kWayPoints = 4;
// With 4 points the z values are 2.5, 5 and 7.5, then 0 for the last one.
constexpr float kWayPointStep = 2.5f;
constexpr float kCharacterHeight = 1.5f;

// The position is local to the parent; a null parent makes a root object.
engine::GameObject* Child(engine::GameObject* parent, const char* name, engine::Vector3 pos = {}) {
    engine::GameObject* go = engine::GameObject::Create(name, parent ? parent->transform() : nullptr);
    go->transform()->SetLocalPosition(pos);
    return go;
}

// Group 0 lies ahead (+z); groups 1 and 2 to the left and right.
engine::Vector3 GroupCentre(int32_t g) {
    switch (g) {
        case 1:
            // Group 1 centres on x -14, z 7 and group 2 on x 14, z 7, so both side groups still
            // lie ahead of the tower.
            return {-kSpawnDistance, 0.0f, kSpawnDistance * 0.5f};
        case 2:
            return {kSpawnDistance, 0.0f, kSpawnDistance * 0.5f};
        default:
            return {0.0f, 0.0f, kSpawnDistance};
    }
}

// A tween that waits until the mode aims and plays it.
template <typename T>
T* IdleTween(engine::GameObject* go, float duration) {
    T* tween = go->AddComponent<T>();
    tween->duration = duration;
    // Switched off here, because an enabled tween could move its camera before the mode has given
    // it a target.
    tween->SetEnabled(false);
    return tween;
}

IngameModeBase* AddMode(engine::GameObject* stage, SceneMode mode) {
    engine::GameObject* go = Child(stage, "IngameMode");
    switch (mode) {
        case SceneMode::GoldDungeon:
            return go->AddComponent<IngameMode_Daily_Gold>();
        case SceneMode::DiaDungeon:
            return go->AddComponent<IngameMode_Daily_Dia>();
        case SceneMode::MainChapter:
        // Shares the main chapter's case, so a component is returned for every value; a new
        // SceneMode without its own case would run as a main chapter.
        default:
            return go->AddComponent<IngameMode_MainDefense>();
    }
}

// Hangs the whole scene under one "Stage" root. The order matters: the tower must exist before the
// spawn points that may hang under it, and the mode comes after everything it is handed.
void BuildChapterScene(const SceneSpec& spec) {
    engine::GameObject* stage = Child(nullptr, "Stage");
    engine::GameObject* map = Child(stage, "Map");

    engine::GameObject* cam = Child(stage, "Main Camera", {0.0f, 20.0f, -10.0f});
    cam->tag = "MainCamera";
    auto* mainCam = cam->AddComponent<engine::Camera>();
    // Turned after Child has placed it, since the direction depends on the position: from 20 up
    // and 10 back, down to the centre.
    cam->transform()->LookAt(engine::Vector3::zero());
    // The battle screen's bottom-panel move, then the range fit the mode aims.
    IdleTween<engine::ui::TweenPosition>(cam, 0.3f);
    // Both tweens have the same type on the same object, so only their order and their durations,
    // 0.3 and 0.5, tell them apart. Keep the order.
    IdleTween<engine::ui::TweenPosition>(cam, 0.5f);
    cam->AddComponent<CameraShake>();
    engine::GameObject* uiCam = Child(stage, "SubCamera", {0.0f, 20.0f, -10.0f});
    uiCam->AddComponent<engine::Camera>()->depth = 1.0f;
    engine::GameObject* bgCamObj = Child(stage, "BGCamera", {0.0f, 30.0f, 0.0f});
    auto* bgCam = bgCamObj->AddComponent<engine::Camera>();
    bgCam->orthographic = true;
    bgCam->orthographicSize = 8.0f;
    bgCam->depth = -1.0f;
    bgCamObj->transform()->LookAt(engine::Vector3::zero());
    IdleTween<engine::ui::TweenOrthoSize>(bgCamObj, 0.5f);

    engine::GameObject* way = Child(stage, "WayPoints");
    auto* wayCtl = way->AddComponent<WayPointController>();
    // A fixed tower gets the controller too, but no points under it.
    if (spec.movingTower)
        for (int i = 1; i <= kWayPoints; ++i)
            Child(way, ("WayPoint_" + std::to_string(i)).c_str(),
                  {0.0f, 0.0f, i < kWayPoints ? kWayPointStep * static_cast<float>(i) : 0.0f});

    engine::GameObject* towerObj = Child(stage, "Tower");
    // Both branches are cast to TowerBase*, since the conditional operator needs one common type
    // for the two tower classes.
    TowerBase* tower = spec.movingTower ? static_cast<TowerBase*>(towerObj->AddComponent<TowerMove>())
                                        : static_cast<TowerBase*>(towerObj->AddComponent<TowerNormal>());
    // The range, HP anchor and body are children of the tower, so they follow it when it moves.
    tower->rangeObj = Child(towerObj, "Range");
    tower->hpTrans = Child(towerObj, "HPAnchor", {0.0f, 3.0f, 0.0f})->transform();
    tower->changeLayerTrans = Child(towerObj, "Body")->transform();

    // The character rides the tower; its anchor moves with it.
    engine::GameObject* character = Child(towerObj, "Character", {0.0f, kCharacterHeight, 0.0f});

    engine::GameObject* collector = Child(towerObj, "EXPCollider", {0.0f, 1.0f, 0.0f});
    collector->tag = "EXPCollider";
    auto* box = collector->AddComponent<engine::BoxCollider>();
    // The orbs' own colliders are triggers as well, so the collector and an orb can overlap
    // without pushing each other.
    box->isTrigger = true;
    box->size = {2.0f, 2.0f, 2.0f};

    engine::GameObject* spawnerObj = Child(stage, "EnemySpawnController");
    auto* spawner = spawnerObj->AddComponent<EnemySpawnController>();
    // Under the tower for the moving tower, so the points walk ahead with it.
    engine::GameObject* groups = Child(spec.movingTower ? towerObj : stage, "SpawnPoints");
    for (int32_t g = 0; g < spec.spawnGroups; ++g) {
        engine::GameObject* group =
            Child(groups, ("SpawnPoint_" + std::to_string(g)).c_str(), GroupCentre(g));
        // k runs over 0, 1 and 2, which gives x -2, 0 and 2 around the group's centre. The groups
        // are not turned, so the side groups spread along x too.
        for (int k = 0; k < kPointsPerGroup; ++k)
            Child(group, ("Point_" + std::to_string(k)).c_str(),
                  {kSpawnSpread * static_cast<float>(k - 1), 0.0f, 0.0f});
        // Appended in group order, so the place in the list is the group's number.
        spawner->spawnPosList.emplace_back(group->transform());
    }

    // Last, so that every object it points at exists when it starts.
    IngameModeBase* mode = AddMode(stage, spec.mode);
    // These fields are filled after AddComponent has returned, so the mode cannot use them in its
    // constructor.
    mode->mainCam = mainCam;
    mode->bgCam = bgCam;
    mode->spawnController = spawner;
    mode->wayPontController = wayCtl;
    mode->mapTrans = map->transform();
    mode->tower = tower;
    mode->characterTrans = character->transform();
    // The cast gives null for the other modes, so only the diamond dungeon gets these two objects.
    if (auto* dia = dynamic_cast<IngameMode_Daily_Dia*>(mode)) {
        dia->diaObj = Child(stage, "Diamond", {0.0f, 0.0f, kSpawnDistance});
        dia->diaBrokenEff = Child(stage, "DiamondBroken", {0.0f, 0.0f, kSpawnDistance});
        // The broken effect stands at the same place as the whole diamond, so it stays hidden at
        // the start.
        dia->diaBrokenEff->SetActive(false);
    }
}

// The size suffix ties an orb to its burst: "L" makes EXP_L, whose explosionName is
// ExpExplosion_L, the name BuildBurst gives its object. Change both together.
engine::GameObject* BuildOrb(const std::string& size) {
    engine::GameObject* go = engine::GameObject::Create("EXP_" + size);
    auto* body = go->AddComponent<engine::Rigidbody>();
    // Without this the orb would fall, as its trigger collider does not rest on anything.
    body->useGravity = false;
    auto* col = go->AddComponent<engine::SphereCollider>();
    col->isTrigger = true;
    col->radius = 0.3f;
    auto* orb = go->AddComponent<EXPBase>();
    orb->rigidBody = body;
    orb->col = col;
    orb->explosionName = "ExpExplosion_" + size;
    return go;
}

engine::GameObject* BuildBurst(const std::string& size) {
    engine::GameObject* go = engine::GameObject::Create("ExpExplosion_" + size);
    go->AddComponent<engine::ParticleSystem>();
    return go;
}

}  // namespace

const std::vector<std::string>& ChapterSceneNames() {
    // Built on the first call and kept for the program's life, so callers may hold on to the
    // returned reference.
    static const std::vector<std::string> names = [] {
        std::vector<std::string> out;
        for (const SceneSpec& s : kScenes) out.emplace_back(s.name);
        return out;
    }();
    return names;
}

int32_t ChapterSceneSpawnGroupCount(const std::string& sceneName) {
    // Compares the full text, case included: "Stage00_Tutorial" gives 1, "Stage01" gives 3, and a
    // dungeon's name gives 0 because only the chapter table is searched.
    for (const SceneSpec& s : kScenes)
        if (sceneName == s.name) return s.spawnGroups;
    return 0;
}

const std::vector<std::string>& DungeonSceneNames() {
    static const std::vector<std::string> names = [] {
        std::vector<std::string> out;
        for (const SceneSpec& s : kDungeonScenes) out.emplace_back(s.name);
        return out;
    }();
    return names;
}

int32_t DungeonSceneSpawnGroupCount(const std::string& sceneName) {
    // Searches the dungeon table alone: "Dungeon_Gold" gives 3, "Dungeon_Dia" gives 1, and a
    // chapter's name gives 0.
    for (const SceneSpec& s : kDungeonScenes)
        if (sceneName == s.name) return s.spawnGroups;
    return 0;
}

void RegisterBattleScenes() {
    // Each builder captures its own copy of the row, so it does not depend on the loop's reference
    // when the scene is built later.
    for (const SceneSpec& s : kScenes)
        engine::SceneManager::RegisterScene(s.name, [spec = s] { BuildChapterScene(spec); });
    for (const SceneSpec& s : kDungeonScenes)
        engine::SceneManager::RegisterScene(s.name, [spec = s] { BuildChapterScene(spec); });
    RegisterIngameModeTemplates();
    // The flash at a new enemy's hit point.
    engine::Resources::RegisterTemplate("Effect/Summon", [] {
        engine::GameObject* go = engine::GameObject::Create("Summon");
        go->AddComponent<engine::ParticleSystem>();
        return go;
    });
    for (const char* size : {"L", "M", "H"}) {
        // The builders below copy this string, since it ends with each pass of the loop while they
        // run later.
        const std::string sz = size;
        engine::Resources::RegisterTemplate("Effect/EXP_" + sz, [sz] { return BuildOrb(sz); });
        engine::Resources::RegisterTemplate("Effect/ExpExplosion_" + sz, [sz] { return BuildBurst(sz); });
    }
}
