/*
 * Fills a planet with monsters drawn at random from the chapter's display rows and takes them off
 * again when the planet is disabled. Spawn sorts the rows into one candidate list per animation
 * kind, draws a monster for each spawn point and preloads its prefab; a routine makes the objects
 * one frame later. Each placed monster is recorded in spawnMonInfoList, which Update walks every
 * frame so that an ended clip gives way to the battle idle.
 */
#include "lobby/PlanetSpawnController.h"

#include "battle/enemies/EnemyBase.h"
#include "data/constants/GameConst.h"
#include "data/tables/TableManager.h"
#include "engine/animation/Animator.h"
#include "engine/platform/Debug.h"
#include "engine/values/Random.h"
#include "framework/gamemanager/GameManager.h"
#include "framework/pooling/ObjectPoolManager.h"
#include "framework/pooling/ObjectPoolReturn.h"

namespace {

// A null animation counts as having no clip, so the name helpers below still return their plain
// default names.
bool HasClip(const engine::Animation* ani, std::string_view name) {
    return ani && ani->GetState(name) != nullptr;
}

// The pointer leads into the loaded table and is kept over a frame in Noted, so the table must not
// be rebuilt in between. Null when no row has the index.
const DLL_Datatables::cMonster* MonsterRow(const TableManager& tables, int32_t idx) {
    for (const auto& row : tables.Monster_DataTable.Monster)
        if (row.MonsterIDX == idx) return &row;
    return nullptr;
}

}  // namespace

// ---- Clips -------------------------------------------------------------------------------------------

std::string PlanetSpawnController::BattleIdleName(const engine::Animation* ani) {
    return HasClip(ani, kBattleIdleLobby) ? kBattleIdleLobby : kBattleIdle;
}

// Idle and Battle_Idle prefer a lobby clip when the monster has one. Attack takes the enum name
// plus "_01", and a kind without a case of its own uses its enum name as the clip name.
std::string PlanetSpawnController::ConvertAtkAniName(const engine::Animation* ani, AnimationType aniType) {
    switch (aniType) {
        case AnimationType::Battle_Idle:
            return BattleIdleName(ani);
        case AnimationType::Attack:
            return engine::EnumName(aniType) + "_01";
        case AnimationType::Idle:
            return HasClip(ani, "Idle_Lobby") ? "Idle_Lobby" : "Idle";
        case AnimationType::Skill:
            // Skill clips have no fixed name, so the first one containing "Skill" is taken;
            // without one the name stays empty.
            if (ani)
                for (const engine::AnimationState& state : *ani)
                    if (state.name().find("Skill") != std::string::npos) return state.name();
            return {};
        default:
            return engine::EnumName(aniType);
    }
}

void PlanetSpawnController::SpawnMonster::Play() {
    engine::Animation* a = ani.Get();
    if (!a || a->IsPlaying(loopAniName)) return;
    a->Play(loopAniName);
}

// Called every frame. While the clip plays nothing changes, so a looping clip is never replaced;
// once a clip has stopped, loopAniName itself becomes the battle idle and later calls watch that
// one.
void PlanetSpawnController::SpawnMonster::PlayOnceAfterBattleIdle() {
    engine::Animation* a = ani.Get();
    if (!a) return;
    if (loopAniName.find("Die") != std::string::npos || a->IsPlaying(loopAniName)) return;
    loopAniName = BattleIdleName(a);
    a->Play(loopAniName);
}

// ---- Spawning ----------------------------------------------------------------------------------------

void PlanetSpawnController::Spawn(const DLL_Datatables::cChapter_Attribute& chapterAtt) {
    // A placement still waiting from an earlier call is dropped, or its monsters would be added to
    // the new ones.
    StopAllCoroutines();
    spawnMonInfoList.clear();
    const TableManager* tables = TableManager::Instance();
    if (!tables) return;

    // candidates runs parallel to kinds: candidates[k] holds the monsters that may stand on a
    // point of kind kinds[k].
    const auto& kinds = engine::EnumEntries<AnimationType>();
    std::vector<std::vector<const DLL_Datatables::cMonster*>> candidates(kinds.size());
    for (const auto& row : tables->MainStage_DataTable.Chapter_MonsterDisplay) {
        if (row.MonsterDisplayGroup != chapterAtt.MonsterDisplayGroup) continue;
        const auto kind = engine::EnumFromName<AnimationType>(row.AniType);
        if (!kind) {
            engine::Debug::LogWarning("PlanetSpawnController: display row of group " +
                                      std::to_string(row.MonsterDisplayGroup) + " names no animation kind '" +
                                      row.AniType + "', skipped");
            continue;
        }
        const DLL_Datatables::cMonster* monster = MonsterRow(*tables, row.MonsterIDX);
        if (!monster) {
            engine::Debug::LogWarning("PlanetSpawnController: display row of group " +
                                      std::to_string(row.MonsterDisplayGroup) + " names no monster " +
                                      std::to_string(row.MonsterIDX) + ", skipped");
            continue;
        }
        // A monster with two rows of the same kind is entered twice and so fills two places in the
        // draw.
        for (size_t k = 0; k < kinds.size(); ++k)
            if (kinds[k].value == *kind) candidates[k].push_back(monster);
    }

    std::vector<Noted> noted;
    for (size_t p = 0; p < spawnPoints.size(); ++p) {
        // A point whose kind has no candidates is left empty; this test also keeps the draw below
        // from running on an empty list.
        size_t k = 0;
        while (k < kinds.size() && kinds[k].value != spawnPoints[p].aniType) ++k;
        if (k == kinds.size() || candidates[k].empty()) continue;
        const auto& list = candidates[k];
        const int32_t pick = engine::Random::Cosmetic().Range(0, static_cast<int32_t>(list.size()));
        const DLL_Datatables::cMonster* monster = list[static_cast<size_t>(pick)];
        ObjectPoolManager::Instance()->PreLoad(monster->PrefabName, false, 1, LoadType::Effect);
        // Each monster stands on the point it was drawn for, also when earlier points had no candidate.
        noted.push_back(Noted{p, monster});
    }
    // The list is moved into the routine, which owns it after Spawn has returned.
    StartCoroutine(PlaceRoutine(std::move(noted)));
}

engine::Routine PlanetSpawnController::PlaceRoutine(std::vector<Noted> noted) {
    co_await engine::NextFrame();
    for (const Noted& n : noted) Place(n);
}

void PlanetSpawnController::Place(const Noted& noted) {
    const SpawnInfo& point = spawnPoints[noted.point];
    engine::Transform* pos = point.pos.Get();
    if (!pos) return;
    ObjectPoolReturn* made = GameManager::Instance()->MakeObject(
        noted.monster->PrefabName, pos, engine::Space::Self, 0.0f, nullptr, true, LoadType::Effect);
    if (!made) return;
    engine::GameObject* go = made->gameObject();
    // The table's own scale is multiplied by the common lobby rate: a rate of 0.5 and a monster
    // scale of 1.2 would give 0.6 on each axis.
    const float scale = DLL_Datatables::GameConst::Scale_LobbyMonster_Rate * noted.monster->Scale;
    go->transform()->SetLocalScale(engine::Vector3(scale, scale, scale));
    auto* ani = go->GetComponentInChildren<engine::Animation>(true);
    SpawnMonster mon;
    mon.ani = engine::Ref<engine::Animation>(ani);
    mon.loopAniName = ConvertAtkAniName(ani, point.aniType);
    if (ani) ani->Play(mon.loopAniName);
    spawnMonInfoList.push_back(mon);
    // The outline call needs the component, so it comes before the removal. Removing it at once,
    // not at the end of the frame, ends the battle behaviour before this method returns.
    if (EnemyBase* enemy = go->GetComponent<EnemyBase>()) {
        enemy->SetLobbyChangeOutLine(0.0f);
        engine::DestroyImmediate(enemy);
    }
    const int ui = engine::LayerMask::NameToLayer("UI");
    if (go->layer != ui) GameManager::Instance()->ChangeLayer(go->transform(), ui);
}

void PlanetSpawnController::Update() {
    for (SpawnMonster& mon : spawnMonInfoList) mon.PlayOnceAfterBattleIdle();
}

// ---- Turning -----------------------------------------------------------------------------------------

void PlanetSpawnController::OnSyncAnimation(float beforeNormal) {
    for (const SpawnInfo& point : spawnPoints) {
        engine::Transform* pos = point.pos.Get();
        engine::Animator* animator = pos ? pos->GetComponent<engine::Animator>() : nullptr;
        if (!animator) continue;
        engine::Debug::Log("PlanetSpawnController: turn from " + std::to_string(beforeNormal));
        // The time is a share of the clip: 0.25 starts the turn a quarter of the way through.
        animator->Play(planetAniName, 0, beforeNormal);
    }
}

void PlanetSpawnController::OnDisable() {
    for (size_t i = spawnPoints.size(); i-- > 0;) {
        engine::Transform* pos = spawnPoints[i].pos.Get();
        if (!pos || pos->childCount() == 0) continue;
        engine::GameObject* child = pos->GetChild(0)->gameObject();
        if (ObjectPoolReturn* pooled = child->GetComponent<ObjectPoolReturn>())
            pooled->ForcedReturnPool();
        else
            engine::Destroy(child);
    }
    // The monsters have left the planet, so Update must not go on starting clips on objects the
    // pool may hand out again.
    spawnMonInfoList.clear();
}
