/*
 * Draws a battle's whole spawn plan from the data tables and then plays it out as waves of pooled
 * enemies. InitController must run before the parameterless StartSpawn: it numbers the spawn-point
 * groups, builds ChapterInfo and warms the object pools. EnemySpawn then walks the waves by
 * ChapterInfo.curWave and starts one RotationSpawn per pattern row. A made enemy is entered in
 * enemyList with a serial number and a pool-return callback, and that callback takes it out again,
 * which is what lets a wave end. EnemyUpdate refreshes each enemy's targetDistance and the two
 * range lists, and the target queries answer from that state.
 */
#include "battle/spawn/EnemySpawnController.h"

#include <algorithm>
#include <limits>
#include <memory>
#include <set>

#include "battle/IngameData.h"
#include "battle/StatusBase.h"
#include "battle/enemies/EnemyBase.h"
#include "battle/enemies/EnemyBattleCalls.h"
#include "battle/enemies/EnemyWall.h"
#include "data/constants/GameConst.h"
#include "data/save/EnterLobbyData.h"
#include "data/tables/TableManager.h"
#include "data/tables/queries/Pattern_DataTableQueries.h"
#include "engine/values/Format.h"
#include "engine/values/Random.h"
#include "forces/bullets/EffectBase.h"
#include "forces/character/AnimationData.h"
#include "forces/tower/TowerBase.h"
#include "framework/gamemanager/GameManager.h"
#include "framework/helpers/GameUtils.h"
#include "framework/pooling/ObjectPoolManager.h"
#include "framework/pooling/ObjectPoolReturn.h"

using DLL_Datatables::cMonster;
using DLL_Datatables::eDungeonGroupType;
using DLL_Datatables::eMonsterType;
using EnemyRef = engine::Ref<EnemyBase>;

namespace {
// Pool sizes made at set-up, so spawning creates nothing during play.
constexpr int kPreloadMonsters = 19;
constexpr int kPreloadShots = 20;
constexpr int kPreloadHitEffects = 10;
// How long the "Summon" effect stays at a new enemy.
constexpr float kSummonTime = 0.44f;
// A divided child's size against its row's.
constexpr float kChildScale = 0.8f;
// A wall's HP against its boss row's (times the wave's HP rate).
constexpr float kWallHpShare = 0.3f;

// Packs the reference into one map key, index in the high half and generation in the low half:
// index 3 with generation 5 gives 0x0000000300000005. Two references that share an index but
// differ in generation get different keys, so a serial is not handed on between them.
uint64_t IdentityOf(const EnemyRef& e) {
    return (uint64_t{e.Index()} << 32) | e.Generation();
}

bool Contains(const std::vector<EnemyRef>& list, const EnemyRef& e) {
    return std::find(list.begin(), list.end(), e) != list.end();
}

// The search past a missed hint, kept out of line so the usual hit stays small enough to inline.
[[gnu::noinline]] bool ContainsAfterMiss(const std::vector<EnemyRef>& list, const EnemyRef& e, size_t& hint) {
    auto it = std::find(list.begin(), list.end(), e);
    if (it == list.end()) return false;
    // Found at index 4, the hint becomes 5, so the next lookup starts at the following entry. A
    // failed search leaves the hint where it was.
    hint = static_cast<size_t>(it - list.begin()) + 1;
    return true;
}

// Contains, trying the entry at `hint` first: the range lists mostly keep the enemy list's order, so a
// walk over the enemies finds each just after the last one found. A find moves `hint` past it.
inline bool ContainsNear(const std::vector<EnemyRef>& list, const EnemyRef& e, size_t& hint) {
    // The bounds test is needed because Erase can shrink the list during a walk. A stale hint
    // costs a full search but cannot give a wrong answer.
    if (hint < list.size() && list[hint] == e) {
        ++hint;
        return true;
    }
    return ContainsAfterMiss(list, e, hint);
}

// Removes every equal entry and keeps the order of the rest; an absent enemy leaves the list as it
// was.
void Erase(std::vector<EnemyRef>& list, const EnemyRef& e) {
    list.erase(std::remove(list.begin(), list.end(), e), list.end());
}

bool IsLive(const EnemyRef& e) {
    return e && !e->IsDeath();
}

// A reference that no longer resolves counts as infinitely far, so it sorts last and fails the
// upper-limit test in LiveInSkillRange.
float DistanceOf(const EnemyRef& e) {
    return e ? e->targetDistance : std::numeric_limits<float>::max();
}

// The returned pointer leads into the table itself, and the plan stores it, so the monster table
// must stay loaded and unmoved for as long as the plan is used.
const cMonster* FindMonster(const DLL_Datatables::cMonster_DataTable& table, int32_t idx) {
    for (const cMonster& m : table.Monster)
        if (m.MonsterIDX == idx) return &m;
    return nullptr;
}

// Walks depth first. An inactive child drops its whole subtree, the parent itself is not added,
// and an active node with children counts as a point as well as its children.
void CollectActive(engine::Transform* parent, std::vector<engine::Ref<engine::Transform>>& out) {
    for (engine::Transform* child : parent->children()) {
        if (!child->gameObject()->ActiveInHierarchy()) continue;
        out.emplace_back(child);
        CollectActive(child, out);
    }
}
}  // namespace

void EnemySpawnController::Awake() {
    GameNotification::Awake();
    current_ = this;
}

void EnemySpawnController::OnDestroy() {
    // Clears the static reference only if it still names this object, so a spawner that woke later
    // remains current when an older one is destroyed.
    if (current_.Get() == this) current_ = nullptr;
    GameNotification::OnDestroy();
}

// Only the references set from outside go through the map. dicSpawn also holds points, but
// InitController rebuilds it from spawnPosList.
void EnemySpawnController::RemapRefs(const engine::CloneMap& map) {
    for (auto& t : spawnPosList) t = map.Remap(t);
    tower = map.Remap(tower);
}

EnemySpawnController* EnemySpawnController::Current() {
    return current_.Get();
}

bool EnemySpawnController::IsExistRevaivalMonster() {
    const EnemySpawnController* s = Current();
    return s && !s->revivalWaitList.empty();
}

uint64_t EnemySpawnController::SerialOf(const EnemyRef& e) const {
    auto it = spawnSerial_.find(IdentityOf(e));
    // An enemy without a serial gets the largest value and so sorts behind the numbered ones at
    // equal distance.
    return it == spawnSerial_.end() ? std::numeric_limits<uint64_t>::max() : it->second;
}

// ---- the plan ----

EnemySpawnController::cChapterSpawnInfo EnemySpawnController::GetChapterInfo() const {
    const eDungeonGroupType mode = IngameData::Instance()->ingameMode;
    if (mode == eDungeonGroupType::DGT_Gold || mode == eDungeonGroupType::DGT_Dia)
        return GetDailyDungeonChapter();
    return GetMainStageChapter();
}

// One wave's pattern rows with all of their draws; a broken row or slot is logged and skipped, so the
// plan never holds a slot it cannot spawn.
void EnemySpawnController::BuildPatterns(cWaveSpawninfo& wave, cChapterSpawnInfo& chapter) const {
    const TableManager* tables = TableManager::Instance();
    engine::Random& rnd = engine::Random::Gameplay();
    for (const DLL_Datatables::cPattern_Group& row : tables->Pattern_DataTable.Pattern_Group) {
        if (row.PatternGroupIDX != wave.info.PatternGroupIDX) continue;
        // A row with no rotations passes both checks: it spawns nothing, yet its Time still delays
        // the rows after it.
        if (row.SpawnCount <= 0 && row.RotationCount > 0) {
            engine::Debug::LogError(engine::Format("SpawnCount 0 in pattern group {0}", row.PatternGroupIDX));
            continue;
        }
        std::vector<const DLL_Datatables::cMonsterGroup*> group;
        for (const auto& g : tables->Monster_DataTable.MonsterGroup)
            if (g.MonsterGroupIDX == row.MonsterGroupIDX) group.push_back(&g);
        // The draw below indexes this group, so it needs at least one entry.
        if (group.empty() && row.RotationCount > 0) {
            engine::Debug::LogError(engine::Format("empty monster group {0}", row.MonsterGroupIDX));
            continue;
        }
        cSpawnPatternInfo p;
        p.info = &row;
        // The group is drawn once per row, at plan time, so all rotations of the row share it. The
        // point within the group is drawn later, per monster, in GetSpawnTransform.
        p.spawnIdx =
            DLL_Datatables::GetRandomSpawnPointIDX(tables->Pattern_DataTable, row.SpawnPointGroupIDX);
        // When the scene has no groups at all, the row is accepted and StartSpawn places its
        // monsters at the origin.
        if (!dicSpawn.empty() && dicSpawn.find(p.spawnIdx) == dicSpawn.end()) {
            engine::Debug::LogError(engine::Format("no spawn point group {0}", p.spawnIdx));
            continue;
        }
        // Time counts from the previous row's start. Take a row with Time 2 and 3 rotations 5 s
        // apart, then a row with Time 3 and one rotation. The first gives a timeline of 2 and a
        // wave time of 2 + 5 * 2 = 12; the second gives a timeline of 5, and the wave time stays
        // 12. EnemySpawn later waits the remaining 12 - 5 = 7 s.
        wave.totalTimeLine += row.Time;
        wave.totalWaveTime =
            std::max(wave.totalWaveTime, wave.totalTimeLine + row.RotationDelayTimeSec *
                                                                  static_cast<float>(row.RotationCount - 1));
        for (int32_t r = 0; r < row.RotationCount; ++r) {
            for (int32_t k = 0; k < row.SpawnCount; ++k) {
                // The upper bound is exclusive, as the result is used directly as an index. Draws
                // are independent, so one monster can fill several slots, and a monster listed
                // twice in the group is drawn twice as often.
                const int idx = rnd.Range(0, static_cast<int>(group.size()));
                const cMonster* mon =
                    FindMonster(tables->Monster_DataTable, group[static_cast<size_t>(idx)]->MonsterIDX);
                // A missing monster makes the rotation one slot shorter instead of storing a null.
                // If no slot of a rotation resolves, dicMonsters has no key for it, which is why
                // its readers use find().
                if (!mon) {
                    engine::Debug::LogError("notFind monIdx " +
                                            engine::ToText(group[static_cast<size_t>(idx)]->MonsterIDX));
                    continue;
                }
                p.dicMonsters[r].push_back(mon);
                // Counts only slots that were really filled, so the share in
                // GetMonsterSpawnNormalizeValue is taken against monsters the plan holds.
                wave.maxMonCount += 1.0f;
                auto& names = chapter.preLoadMonStrList;
                if (std::find(names.begin(), names.end(), mon->PrefabName) == names.end())
                    names.push_back(mon->PrefabName);
                if (!wave.isBoss && EnemyBase::IsBossKind(mon->MonsterType)) wave.isBoss = true;
            }
        }
        wave.pattern.push_back(std::move(p));
    }
}

EnemySpawnController::cChapterSpawnInfo EnemySpawnController::GetMainStageChapter() const {
    cChapterSpawnInfo c;
    GameManager* gm = GameManager::Instance();
    // Each link of the chain may be null. Without it the chapter keeps its default of 0, and the
    // table lookup below decides whether a plan exists.
    if (gm->enterLobby && gm->enterLobby->ingameCacheData &&
        gm->enterLobby->ingameCacheData->mainSatageInfo) {
        const MainStageContext& ctx = *gm->enterLobby->ingameCacheData->mainSatageInfo;
        c.chapter = ctx.chapterIdx;
        c.curWave = ctx.curWave;
    }
    // The wave routine looks waves up by number, so an unset or lower value is raised to 1. A
    // higher value from the context starts the battle at that wave, although every wave of the
    // chapter is still planned.
    if (c.curWave < 1) c.curWave = 1;
    const TableManager* tables = TableManager::Instance();
    const auto& stage = tables->MainStage_DataTable;
    const DLL_Datatables::cChapter_Attribute* attr = nullptr;
    for (const auto& a : stage.Chapter_Attribute)
        if (a.ChapterIDX == c.chapter) {
            attr = &a;
            break;
        }
    if (!attr) {
        // No plan: the wave routine finds no wave and ends the battle at once.
        engine::Debug::LogError(engine::Format("notFind chapter {0}", c.chapter));
        return c;
    }
    c.maxWave = attr->MaxWave;
    c.initCoin = attr->InitCoin;
    c.clearReward = attr->ClearReward;
    c.failReward = attr->ClearFailReward;
    c.firClearReward = attr->FirstClearRewardIDX;
    c.pickSkillGroupIDX = attr->PickSkillGroupIDX;
    c.preLoadMonStrList.clear();
    for (const auto& row : stage.Chapter_Wave) {
        if (row.ChapterIDX != c.chapter) continue;
        // The first row with a wave number wins. The check comes before BuildPatterns, so a
        // rejected row uses up no random draws and adds no names to the preload list.
        if (c.wave.ContainsKey(row.Wave)) {
            engine::Debug::LogError(engine::Format("duplicate wave {0} of chapter {1}", row.Wave, c.chapter));
            continue;
        }
        cWaveSpawninfo w;
        // The values are matched by position, so their order must follow the fields of
        // cChapterWave; two swapped rates would still compile. This must also come before
        // BuildPatterns, which reads info.PatternGroupIDX.
        w.info = {row.Wave,    row.MoveSPD,  row.PatternGroupIDX, row.ATKRate,  row.HPRate,     row.DEFRate,
                  row.ExpRate, row.CoinRate, row.GoldRate,        row.MoveRate, row.ClearReward};
        BuildPatterns(w, c);
        c.wave.Add(row.Wave, std::move(w));
    }
    return c;
}

EnemySpawnController::cChapterSpawnInfo EnemySpawnController::GetDailyDungeonChapter() const {
    cChapterSpawnInfo c;
    const eDungeonGroupType mode = IngameData::Instance()->ingameMode;
    GameManager* gm = GameManager::Instance();
    // The selection as read back: a stored stage outside the dungeon's reads as the nearest one.
    if (gm->enterLobby && gm->enterLobby->dungeonInfo)
        c.chapter = gm->enterLobby->dungeonInfo->GetSelectChapter(mode);
    const auto& dungeon = TableManager::Instance()->Dungeon_DataTable;
    const DLL_Datatables::cDungeon_Stage* stage = nullptr;
    for (const auto& s : dungeon.Dungeon_Stage)
        if (s.DungeonGroupType == mode && s.Stage == c.chapter) {
            stage = &s;
            break;
        }
    // Returning here leaves curWave at 0 and the plan empty, so EnemySpawn finds no wave and ends
    // the battle.
    if (!stage) {
        engine::Debug::LogError(engine::Format("notFind dungeon stage {0}", c.chapter));
        return c;
    }
    c.curWave = 1;
    c.initCoin = 0;
    c.clearReward = stage->ClearReward;
    c.failReward = -1;
    c.firClearReward = stage->FirstClearRewardIDX;
    c.pickSkillGroupIDX = 1;
    // Wave rows are chosen by dungeon type alone, so all stages of one dungeon share the same
    // waves. A stage differs through its own attack and HP rates and its rewards.
    for (const auto& row : dungeon.Dungeon_Wave) {
        if (row.DungeonGroupType != mode) continue;
        // Ends up as the number in the last matching row, so the row order of the table matters
        // here.
        c.maxWave = row.Wave;
        if (c.wave.ContainsKey(row.Wave)) {
            engine::Debug::LogError(engine::Format("duplicate wave {0} of dungeon {1}", row.Wave, c.chapter));
            continue;
        }
        cWaveSpawninfo w;
        // Dungeon enemies pay no EXP, coins or gold.
        w.info = {
            row.Wave, row.BGMoveSpd, row.PatternGroupIDX, stage->ATKRate, stage->HPRate, 1.0f, 0.0f, 0.0f,
            0.0f,     1.0f,          stage->ClearReward};
        BuildPatterns(w, c);
        c.wave.Add(row.Wave, std::move(w));
    }
    return c;
}

// ---- set-up ----

void EnemySpawnController::InitController(TowerBase* t, engine::Vector3 characterPos) {
    tower = t;
    mainCharacterPos = characterPos;
    // The groups are numbered first, so the plan can skip a pattern row whose group the scene lacks.
    dicSpawn.clear();
    int32_t next = 0;
    for (const auto& entry : spawnPosList) {
        engine::Transform* parent = entry.Get();
        // A skipped parent uses up no number: with parents A, an empty one and C, A becomes group
        // 0 and C group 1. The spawn indices in the pattern tables have to agree with this
        // numbering. A parent whose children are all inactive does take a number, with an empty
        // point list.
        if (!parent || parent->childCount() == 0) continue;
        std::vector<engine::Ref<engine::Transform>> points;
        CollectActive(parent, points);
        dicSpawn[next++] = std::move(points);
    }
    ChapterInfo = GetChapterInfo();
    // Every monster, its shots and their hit effects are made now, so spawning creates nothing in play.
    std::set<std::string> handled;
    // One set, handled, covers monsters, shots and hit effects, so a shot or hit effect shared by
    // several monsters is preloaded once.
    ObjectPoolManager* pools = ObjectPoolManager::Instance();
    GameManager* gm = GameManager::Instance();
    for (const std::string& name : ChapterInfo.preLoadMonStrList) {
        if (handled.count(name)) continue;
        pools->PreLoad(name, false, kPreloadMonsters, LoadType::Effect);
        // One instance is taken out just to read the shot names from its AnimationData components,
        // and it goes back to the pool once they have been read.
        ObjectPoolReturn* mon = gm->MakeObject(name, engine::Vector3(), 0.0f, nullptr, false);
        EnemyBase* enemy = mon ? mon->GetComponent<EnemyBase>() : nullptr;
        // Held as references and checked again in the loop, because pool calls run between
        // collecting them and using them.
        std::vector<engine::Ref<AnimationData>> shots;
        if (enemy) {
            for (AnimationData* a : enemy->GetComponentsInChildren<AnimationData>(true))
                shots.emplace_back(a);
        }
        for (const auto& a : shots) {
            if (!a) continue;
            const std::string shotName = a->eData.eName;
            // insert() reports false in second when the name was already there, so this one test
            // both skips known shots and records new ones.
            if (shotName.empty() || !handled.insert(shotName).second) continue;
            pools->PreLoad(shotName, false, kPreloadShots, LoadType::Effect);
            ObjectPoolReturn* shot = gm->MakeObject(shotName, engine::Vector3(), 0.0f, nullptr, false);
            if (!shot) continue;
            if (EffectBase* bullet = shot->GetComponent<EffectBase>()) {
                const std::string hit = bullet->explosionName;
                if (!hit.empty() && handled.insert(hit).second)
                    pools->PreLoad(hit, false, kPreloadHitEffects, LoadType::Effect);
            }
            shot->ForcedReturnPool();
        }
        // Returned only after the loop over its shots, which still reads the components of this
        // instance.
        if (mon) mon->ForcedReturnPool();
        handled.insert(name);
    }
}

// ---- waves ----

EnemySpawnController::cWaveSpawninfo* EnemySpawnController::CurrentWave() {
    // Null when the plan has no wave of that number, as after the last one; callers must check for
    // it.
    return ChapterInfo.wave.Find(ChapterInfo.curWave);
}

const EnemySpawnController::cChapterWave* EnemySpawnController::CurrentWaveInfo() {
    cWaveSpawninfo* w = CurrentWave();
    return w ? &w->info : nullptr;
}

void EnemySpawnController::StartSpawn() {
    StartCoroutine(EnemySpawn());
}

// One pass of the loop is one wave: start its rows on time, wait until the last rotation is due,
// wait until no enemy is left, clean up and move to the next number.
engine::Routine EnemySpawnController::EnemySpawn() {
    while (true) {
        cWaveSpawninfo* wave = CurrentWave();
        // This is the routine's only way out by itself. It also means a gap in the numbers ends
        // the battle: with waves 1, 2 and 4 planned, it stops after wave 2.
        if (!wave) {
            IngameData::Instance()->OnIngameEnd(true);
            co_return;
        }
        const size_t patterns = wave->pattern.size();
        for (size_t i = 0; i < patterns; ++i) {
            // Each wait runs from the previous row's start, so Times of 2 and 3 start the rows at
            // 2 s and 5 s. Rows do not wait for earlier enemies to die.
            co_await engine::WaitForSeconds{CurrentWave()->pattern[i].info->Time};
            StartCoroutine(RotationSpawn(static_cast<int32_t>(i)));
        }
        wave = CurrentWave();
        // By now totalTimeLine seconds of the wave have passed in the waits above, so the
        // difference is what is left until the latest rotation starts.
        co_await engine::WaitForSeconds{wave->totalWaveTime - wave->totalTimeLine};
        // The rotations' waits end in the same frame as the one above but may resume after it: a wave
        // whose enemies are all dead must still wait for its last rotation to start.
        while (!enemyList.empty() || pendingRotations_ > 0) co_await engine::NextFrame();

        // The number is raised first, so curWave already names the next wave while
        // SaveClearWaveData runs.
        ChapterInfo.curWave += 1;
        IngameData::Instance()->SaveClearWaveData();
        ObjectPoolManager* pools = ObjectPoolManager::Instance();
        // Support effects and the passives behind these timer keys are cleared between waves, so
        // they do not carry over into the next one.
        pools->ForcedReturnAllObj("Boss_Skill_Support_Effect_1");
        EnemyBattleCalls::RemoveMonsterPassive(GameUtils::supporterBoss_Buff1_TimerIdx);
        EnemyBattleCalls::RemoveMonsterPassive(GameUtils::supporterBoss_Buff2_TimerIdx);
        pools->ForcedReturnAllObj("Special_Skill_Support_Effect_1");
        EnemyBattleCalls::RemoveMonsterPassive(GameUtils::special3_PassiveTimerIdx);
        // In the DGT_Dia mode enemies waiting for revival are kept across waves; in the others
        // they go back to the pool here.
        if (IngameData::Instance()->ingameMode != eDungeonGroupType::DGT_Dia) {
            // Each return runs RemoveEnemy, which leaves this list alone; empty it after the walk.
            std::vector<EnemyRef> waiting = revivalWaitList;
            revivalWaitList.clear();
            for (const EnemyRef& e : waiting)
                if (e && e->oPR) e->oPR->ForcedReturnPool();
        }
    }
}

engine::Routine EnemySpawnController::RotationSpawn(int32_t patternIdx) {
    // The wave this row belongs to; a rotation never outlives its wave's plan entry (the plan is fixed).
    const int32_t waveNo = ChapterInfo.curWave;
    cWaveSpawninfo* wave = ChapterInfo.wave.Find(waveNo);
    const int32_t rotations = wave->pattern[static_cast<size_t>(patternIdx)].info->RotationCount;
    // Holds the wave open in EnemySpawn until the matching decrement at the end, so a new early
    // exit from this routine would have to decrement too, or the wave would never finish. GameEnd
    // stops the routine midway and resets the count itself.
    ++pendingRotations_;
    for (int32_t i = 0; i < rotations; ++i) {
        // The first rotation starts at once and the delay applies only between rotations: 3
        // rotations 5 s apart start 0, 5 and 10 s after the row.
        if (i >= 1)
            co_await engine::WaitForSeconds{ChapterInfo.wave.Find(waveNo)
                                                ->pattern[static_cast<size_t>(patternIdx)]
                                                .info->RotationDelayTimeSec};
        // The entry is looked up again after each wait instead of keeping a pointer across it.
        wave = ChapterInfo.wave.Find(waveNo);
        const cSpawnPatternInfo& p = wave->pattern[static_cast<size_t>(patternIdx)];
        auto it = p.dicMonsters.find(i);
        // Added for the whole rotation before any of it spawns. With 4 monsters, all 4 spawn
        // notifications below therefore report the same count, already raised by 4.
        if (it != p.dicMonsters.end()) wave->curMonCount += static_cast<float>(it->second.size());
        // Uses the scaling of the wave that is current at this moment, and the row's own wave only
        // if the plan has no entry for the current number.
        const cChapterWave* info = CurrentWaveInfo();
        StartSpawn(i, p, info ? *info : wave->info);
    }
    --pendingRotations_;
}

// Only makes and scales the object. The caller still has to call Init, add the enemy to enemyList,
// give it a serial and set the pool callback. Null means either that no object was made or that it
// carries no EnemyBase.
EnemyBase* EnemySpawnController::MakeEnemy(const std::string& prefab, engine::Vector3 pos, float scale) {
    ObjectPoolReturn* obj = GameManager::Instance()->MakeObject(prefab, pos, 0.0f, nullptr, true, this);
    if (!obj) return nullptr;
    auto* enemy = obj->GetComponent<EnemyBase>();
    if (!enemy) {
        engine::Debug::LogError("not find " + prefab);
        return nullptr;
    }
    obj->transform()->SetLocalScale({scale, scale, scale});
    return enemy;
}

void EnemySpawnController::StartSpawn(int32_t roIdx, const cSpawnPatternInfo& pinfo,
                                      const cChapterWave& wInfo) {
    auto it = pinfo.dicMonsters.find(roIdx);
    // Reached when none of the rotation's slots resolved to a monster at plan time.
    if (it == pinfo.dicMonsters.end()) return;
    // A copy: a spawn broadcast may reach code that changes the plan's lists.
    const std::vector<const cMonster*> slots = it->second;
    for (const cMonster* mon : slots) {
        // Drawn anew for each monster, so one rotation spreads over the points of its group.
        engine::Transform* point = GetSpawnTransform(pinfo.spawnIdx);
        const engine::Vector3 pos = point ? point->position() : engine::Vector3::zero();
        EnemyBase* enemy = MakeEnemy(mon->PrefabName, pos, mon->Scale);
        if (!enemy) continue;
        StatusBase stats(*mon, &wInfo);
        // Init comes before the enemy enters enemyList, so EnemyUpdate never steps one that has no
        // stats or tower yet.
        enemy->Init(tower, mainCharacterPos, stats, *mon, eMonsterType::MT_None);
        GameManager::Instance()->MakeObject("Summon", enemy->hitTrans ? enemy->hitTrans->position() : pos,
                                            kSummonTime);
        EnemyRef ref(enemy);
        enemyList.push_back(ref);
        // Serials only grow, so a smaller one means made earlier; GetRangeInNaerTargets uses that
        // to settle equal distances.
        spawnSerial_[IdentityOf(ref)] = nextSerial_++;
        // Without this callback a returned enemy would stay in enemyList, and EnemySpawn would
        // wait for it for ever.
        if (enemy->oPR) enemy->oPR->SetPoolCallback([this](ObjectPoolReturn* o) { RemoveEnemy(o); }, this);
        const cWaveSpawninfo* wave = CurrentWave();
        // Sent last, so listeners find the enemy initialised, listed and with its callback set.
        GameManager::Instance()->Notify_OnSpawnEnemy(
            ref, ChapterInfo.curWave, wave ? wave->curMonCount : 0.0f, wave ? wave->maxMonCount : 0.0f);
    }
}

engine::Transform* EnemySpawnController::GetSpawnTransform(int32_t sIdx) {
    auto it = dicSpawn.find(sIdx);
    // A group whose points were all inactive at set-up is empty and gives null too; the draw needs
    // at least one entry.
    if (it == dicSpawn.end() || it->second.empty()) return nullptr;
    const int idx = engine::Random::Gameplay().Range(0, static_cast<int>(it->second.size()));
    return it->second[static_cast<size_t>(idx)].Get();
}

// ---- the per-frame step and removal ----

namespace {
// The copies EnemyUpdate walks, one per nesting level, kept so that a frame's step allocates nothing.
size_t g_enemyUpdateDepth = 0;

// Borrows one reusable vector per nesting level and gives it back in the destructor, so copies
// must end in the reverse order of their making, as locals do. Copying is deleted because a second
// destructor call would lower the depth twice.
struct EnemyListCopy {
    std::vector<EnemyRef>& list;
    explicit EnemyListCopy(const std::vector<EnemyRef>& from) : list(Take()) { list = from; }
    ~EnemyListCopy() { --g_enemyUpdateDepth; }
    EnemyListCopy(const EnemyListCopy&) = delete;
    EnemyListCopy& operator=(const EnemyListCopy&) = delete;
    static std::vector<EnemyRef>& Take() {
        // Never freed, so that it outlives every object at exit.
        static auto* levels = new std::vector<std::unique_ptr<std::vector<EnemyRef>>>();
        // The first walk creates and takes level 0, and a walk nested inside it takes level 1.
        // After both end the depth is 0 again and the vectors keep their capacity. The unique_ptr
        // matters: when the outer vector grows, the inner vectors stay where they are, so the
        // reference held by the outer walk remains valid.
        if (levels->size() <= g_enemyUpdateDepth)
            levels->push_back(std::make_unique<std::vector<EnemyRef>>());
        return *(*levels)[g_enemyUpdateDepth++];
    }
};
}  // namespace

void EnemySpawnController::EnemyUpdate(float sec) {
    // Without a tower the enemies are still stepped, but their distances and the range lists stay
    // as they were.
    TowerBase* t = tower.Get();
    // Over a copy: an update may spawn (a split) or return enemies; one that left the list during the
    // step must not be put back into the range lists.
    const EnemyListCopy copy(enemyList);
    const std::vector<EnemyRef>& list = copy.list;
    // While no step changed the list, the copy's entry i is still the list's entry i.
    const auto listed = [this, &list](size_t i) {
        // The cheap index test covers the usual frame. Once entry 2 has been removed, entry 5 of
        // the copy sits at 4 in the list, so the index test fails and the full search decides.
        return (i < enemyList.size() && enemyList[i] == list[i]) || Contains(enemyList, list[i]);
    };
    size_t rangeHint = 0, skillRangeHint = 0;
    for (size_t i = 0; i < list.size(); ++i) {
        const EnemyRef& e = list[i];
        // An earlier enemy's step may have removed this one from the list, so it is checked before
        // its own update.
        if (!e || !listed(i)) continue;
        e->UpdateTic(sec);
        // Checked again because the enemy's own update may have returned it to the pool, and
        // RemoveEnemy has then already cleared it from the range lists.
        if (!t || !listed(i)) continue;
        // Nothing below can destroy the enemy: it is looked up once.
        EnemyBase* const enemy = e.Get();
        if (!enemy) continue;
        engine::Vector3 a = t->transform()->position();
        engine::Vector3 b = enemy->transform()->position();
        // Height is ignored: a tower at (0, 0, 0) and an enemy at (3, 10, 4) are 5 apart.
        a.y = 0.0f;
        b.y = 0.0f;
        const float d = engine::Vector3::Distance(a, b);
        // Strictly less, so an enemy exactly at the range is outside. The range is read anew for
        // each enemy, so a change to it takes effect within the step.
        if (d < t->range) {
            if (!ContainsNear(rangeInEnemy, e, rangeHint)) rangeInEnemy.push_back(e);
        } else {
            Erase(rangeInEnemy, e);
        }
        if (d < DLL_Datatables::GameConst::SkillDefaultRangeMax) {
            if (!ContainsNear(skillMaxRangeInEnemy, e, skillRangeHint)) skillMaxRangeInEnemy.push_back(e);
        } else {
            Erase(skillMaxRangeInEnemy, e);
        }
        // The queries sort and filter by this value. An enemy spawned during this step is not in
        // the copy and gets its first distance in the next one.
        enemy->targetDistance = d;
    }
}

void EnemySpawnController::RemoveEnemy(ObjectPoolReturn* obj) {
    if (!obj) return;
    EnemyBase* enemy = obj->GetComponent<EnemyBase>();
    if (!enemy) return;
    EnemyRef ref(enemy);
    // Sent before the lists are changed, so listeners still find the boss registered.
    if (enemy->IsBoss()) GameManager::Instance()->Notify_OnDeathBoss();
    Erase(enemyList, ref);
    Erase(rangeInEnemy, ref);
    Erase(skillMaxRangeInEnemy, ref);
    // The map keeps entries only until the enemy is returned; without this it would grow over the
    // whole battle.
    spawnSerial_.erase(IdentityOf(ref));
}

// Waves after the current one add to the total but not to the spawned count. With waves of 10, 20
// and 10 monsters, wave 1 fully started and 5 started in wave 2, the result is 15 / 40 = 0.375. An
// empty plan gives 0 instead of dividing by zero, and the cap holds even once everything has
// spawned.
float EnemySpawnController::GetMonsterSpawnNormalizeValue() const {
    float s = 0.0f;
    float c = 0.0f;
    for (const auto& [no, w] : ChapterInfo.wave) {
        s += w.maxMonCount;
        if (no <= ChapterInfo.curWave) c += w.curMonCount;
    }
    if (s <= 0.0f) return 0.0f;
    return std::min(c / s, 0.95f);
}

// ---- target queries ----

std::vector<EnemyRef> EnemySpawnController::GetRangeInNaerTargets(int32_t maxTargetCnt) {
    // Equal distances fall back to the spawn order, so ties come out the same in every run.
    std::sort(rangeInEnemy.begin(), rangeInEnemy.end(), [this](const EnemyRef& a, const EnemyRef& b) {
        const float da = DistanceOf(a);
        const float db = DistanceOf(b);
        if (da < db) return true;
        if (db < da) return false;
        return SerialOf(a) < SerialOf(b);
    });
    std::vector<EnemyRef> out;
    for (const EnemyRef& e : rangeInEnemy) {
        // Dead enemies are skipped without using up a place: if the nearest is dead and 2 are
        // asked for, the second and third come back. A count of zero or less gives an empty
        // result.
        if (static_cast<int32_t>(out.size()) >= maxTargetCnt) break;
        if (IsLive(e)) out.push_back(e);
    }
    return out;
}

std::vector<EnemyRef> EnemySpawnController::GetRangeInNaerTargets(float minDist, int32_t maxTargetCnt,
                                                                  const std::vector<EnemyRef>& ignore) {
    std::vector<EnemyRef> out;
    // Takes enemies strictly farther than minDist that are not in the ignore list. The test here
    // is whether the reference still resolves, not IsDeath().
    for (const EnemyRef& e : rangeInEnemy)
        if (e && DistanceOf(e) > minDist && !Contains(ignore, e) && !Contains(out, e)) out.push_back(e);
    // Works on the result, so rangeInEnemy keeps its order, and equal distances stay in that
    // order.
    std::stable_sort(out.begin(), out.end(),
                     [](const EnemyRef& a, const EnemyRef& b) { return DistanceOf(a) < DistanceOf(b); });
    // A negative count has to be raised to 0 before the cast: as size_t, -1 would be the largest
    // value, and nothing would be cut.
    if (maxTargetCnt < 0) maxTargetCnt = 0;
    if (out.size() > static_cast<size_t>(maxTargetCnt)) out.resize(static_cast<size_t>(maxTargetCnt));
    return out;
}

std::vector<EnemyRef> EnemySpawnController::LiveInSkillRange(float mulValue) const {
    // The candidates come from skillMaxRangeInEnemy, so a multiplier that takes the limit beyond
    // SkillDefaultRangeMax reaches no farther enemies.
    const float limit = DLL_Datatables::GameConst::SkillDefaultRange * mulValue;
    std::vector<EnemyRef> out;
    for (const EnemyRef& e : skillMaxRangeInEnemy)
        if (IsLive(e) && DistanceOf(e) <= limit) out.push_back(e);
    return out;
}

std::vector<EnemyRef> EnemySpawnController::GetSkillRangeInNaerAllTargets(float mulValue) const {
    return LiveInSkillRange(mulValue);
}

std::vector<EnemyRef> EnemySpawnController::GetSkillRangeInNaerTargets(int32_t maxTargetCnt,
                                                                       float mulValue) const {
    // The cut keeps the first entries in the order of skillMaxRangeInEnemy; no sort by distance
    // takes place.
    std::vector<EnemyRef> out = LiveInSkillRange(mulValue);
    if (maxTargetCnt < 0) maxTargetCnt = 0;
    if (out.size() > static_cast<size_t>(maxTargetCnt)) out.resize(static_cast<size_t>(maxTargetCnt));
    return out;
}

std::vector<EnemyRef> EnemySpawnController::RandomPick(const std::vector<EnemyRef>& from,
                                                       int32_t maxTargetCnt) const {
    // When at least as many are asked for as exist, all are returned in list order, without a
    // shuffle.
    if (maxTargetCnt >= static_cast<int32_t>(from.size())) return from;
    // The numbers serve as indices into the list, so they have to lie between 0 and its size minus
    // 1. A negative count runs the loop below zero times.
    const std::vector<int32_t> order = GameUtils::MakeRandomNumbers(static_cast<int32_t>(from.size()), 0);
    std::vector<EnemyRef> out;
    for (int32_t i = 0; i < maxTargetCnt && i < static_cast<int32_t>(order.size()); ++i)
        out.push_back(from[static_cast<size_t>(order[static_cast<size_t>(i)])]);
    return out;
}

std::vector<EnemyRef> EnemySpawnController::GetSkillRangeRandomTaget(int32_t maxTargetCnt,
                                                                     float mulValue) const {
    return RandomPick(LiveInSkillRange(mulValue), maxTargetCnt);
}

std::vector<EnemyRef> EnemySpawnController::GetSkillRangeRandomTaget(
    int32_t maxTargetCnt, const std::vector<EnemyRef>& ignore) const {
    // Takes the whole outer range as it stands, with no multiplier and no IsDeath() test.
    std::vector<EnemyRef> from;
    for (const EnemyRef& e : skillMaxRangeInEnemy)
        if (!Contains(ignore, e)) from.push_back(e);
    return RandomPick(from, maxTargetCnt);
}

namespace {
std::vector<EnemyRef> DrawSorted(const std::vector<EnemyRef>& from, int32_t maxTargetCnt) {
    const int32_t size = static_cast<int32_t>(from.size());
    // Never asks for more than the list holds; an empty list or a negative count gives an empty
    // result.
    const int32_t n = std::min(maxTargetCnt, size);
    std::vector<EnemyRef> out;
    for (int32_t i = 0; i < n; ++i)
        out.push_back(from[static_cast<size_t>(engine::Random::Gameplay().Range(i, size))]);
    // Hands the drawn enemies back nearest first, with equal distances in the order drawn.
    std::stable_sort(out.begin(), out.end(),
                     [](const EnemyRef& a, const EnemyRef& b) { return DistanceOf(a) < DistanceOf(b); });
    return out;
}
}  // namespace

std::vector<EnemyRef> EnemySpawnController::GetRandomTaget(int32_t maxTargetCnt) const {
    return DrawSorted(rangeInEnemy, maxTargetCnt);
}

std::vector<EnemyRef> EnemySpawnController::GetAllRandomTaget(int32_t maxTargetCnt) const {
    // Draws from every listed enemy, including those outside the tower's range.
    return DrawSorted(enemyList, maxTargetCnt);
}

engine::Vector3 EnemySpawnController::GetRandomPos(float minDist, float maxDist, int32_t maxTargetCnt) const {
    (void)maxTargetCnt;
    // Picks a point on a ring around the tower, or around the origin without one, by turning a
    // forward vector of the drawn length about the vertical axis. A yaw of 0 puts it straight
    // along +z. Both draws come from the gameplay generator, so swapping them would change the
    // points a given seed produces.
    engine::Random& rnd = engine::Random::Gameplay();
    const float len = rnd.Range(minDist, maxDist);
    const float yaw = rnd.Range(0.0f, 360.0f);
    const engine::Vector3 base = tower ? tower->transform()->position() : engine::Vector3::zero();
    return base + engine::Quaternion::Euler({0.0f, yaw, 0.0f}) * engine::Vector3{0.0f, 0.0f, len};
}

// ---- enemies made by enemies ----

void EnemySpawnController::OnCreateDivideEnemy(const cMonster& item, engine::Vector3 pos) {
    const cChapterWave* info = CurrentWaveInfo();
    // The child uses its parent's template name with a suffix and the same monster row at a
    // smaller size: a row scale of 1.5 gives 1.5 * 0.8 = 1.2.
    EnemyBase* child = MakeEnemy(item.PrefabName + "_01", pos, item.Scale * kChildScale);
    if (!child) return;
    StatusBase stats(item, info);
    child->Init(tower, mainCharacterPos, stats, item, eMonsterType::MT_Special1_Child);
    EnemyRef ref(child);
    // A listed child holds the wave open like any other enemy. When the split happens inside
    // EnemyUpdate, the child is added to the list but not to the copy being walked, so it is first
    // stepped in the next call.
    enemyList.push_back(ref);
    spawnSerial_[IdentityOf(ref)] = nextSerial_++;
    if (child->oPR) child->oPR->SetPoolCallback([this](ObjectPoolReturn* o) { RemoveEnemy(o); }, this);
}

void EnemySpawnController::OnCreateWallEnemy(EnemyRef boss, const cMonster& item, engine::Vector3 pos) {
    // From the last: a wall already back in its pool (killed) is skipped, so none returns twice.
    for (auto it = enemyWallList.rbegin(); it != enemyWallList.rend(); ++it) {
        EnemyBase* wall = it->Get();
        // The return runs RemoveEnemy, which does not touch enemyWallList, so the walk is
        // undisturbed and the list is emptied afterwards.
        if (wall && wall->gameObject()->activeSelf() && wall->oPR) wall->oPR->ForcedReturnPool();
    }
    enemyWallList.clear();
    const cChapterWave* info = CurrentWaveInfo();
    EnemyBase* wall = MakeEnemy("01_WallEnemy", pos, item.Scale);
    if (!wall) return;
    StatusBase stats(item, info);
    // A row HP of 1000 and a wave rate of 1.5 give 1000 * 1.5 * 0.3 = 450. This overrides what
    // StatusBase worked out, so it has to come after the constructor and before Init receives the
    // stats.
    const float hpRate = info ? info->HPRate : 1.0f;
    stats.SetStatus(DLL_Datatables::eAbilityType::AT_HP, 0, 0, item.AT_HP * hpRate * kWallHpShare);
    // A wall is replaced whenever the boss makes a new one, so its gold, coins and EXP are set to
    // zero and it pays nothing.
    stats.SetStatus(DLL_Datatables::eAbilityType::AT_MonGold, 0, 0, 0.0f);
    stats.SetStatus(DLL_Datatables::eAbilityType::AT_MonCoin, 0, 0, 0.0f);
    stats.SetStatus(DLL_Datatables::eAbilityType::AT_MonEXP, 0, 0, 0.0f);
    wall->Init(tower, mainCharacterPos, stats, item, eMonsterType::MT_Special2);
    if (auto* w = dynamic_cast<EnemyWall*>(wall)) w->parentEnemy = boss;
    EnemyRef ref(wall);
    enemyList.push_back(ref);
    enemyWallList.push_back(ref);
    spawnSerial_[IdentityOf(ref)] = nextSerial_++;
    if (wall->oPR) wall->oPR->SetPoolCallback([this](ObjectPoolReturn* o) { RemoveEnemy(o); }, this);
}

void EnemySpawnController::OnUpdateRevivalList(EnemyRef enemy) {
    if (!enemy) return;
    // The enemy leaves the list without going back to the pool, so a wave can end while it waits.
    // Its serial is kept, as only RemoveEnemy drops it.
    Erase(enemyList, enemy);
    Erase(rangeInEnemy, enemy);
    Erase(enemyWallList, enemy);
    // One entry per enemy: a second death report must not revive it twice.
    if (!Contains(revivalWaitList, enemy)) revivalWaitList.push_back(enemy);
}

void EnemySpawnController::OnStartRevival() {
    while (!revivalWaitList.empty()) {
        // Taken off the list before StartRevival, so an enemy added during that call is handled by
        // this same loop. A revived one goes to the end of enemyList, and the next EnemyUpdate
        // puts it back into the range lists.
        EnemyRef e = revivalWaitList.front();
        revivalWaitList.erase(revivalWaitList.begin());
        if (!e) continue;
        e->StartRevival();
        if (!Contains(enemyList, e)) enemyList.push_back(e);
    }
}

// ---- group orders and the end ----

void EnemySpawnController::SetDiaPosX(float posX, float moveSpd) {
    // The group orders walk a copy, because a call on an enemy may return or add enemies and so
    // change the member list.
    const std::vector<EnemyRef> list = enemyList;
    for (const EnemyRef& e : list)
        if (e) e->SetDiaPosX(posX, moveSpd);
}

void EnemySpawnController::SetRunSpd(float spd) {
    const std::vector<EnemyRef> list = enemyList;
    for (const EnemyRef& e : list)
        if (e) e->SetRunSpd(spd);
}

void EnemySpawnController::DiaRunEnemy() {
    const std::vector<EnemyRef> list = enemyList;
    for (const EnemyRef& e : list)
        if (e) e->DiaRun();
}

void EnemySpawnController::DiaBoostEnemy(float spd) {
    const std::vector<EnemyRef> list = enemyList;
    for (const EnemyRef& e : list)
        if (e) e->SetBoostMode(spd);
}

void EnemySpawnController::AllEnemyForcedKnockback() {
    // Acts on the range list as the last EnemyUpdate left it.
    const std::vector<EnemyRef> list = rangeInEnemy;
    for (const EnemyRef& e : list)
        if (e) e->ForcedApplyKnockback();
}

void EnemySpawnController::GameEnd(bool isWin) {
    // Stopped first, so no further wave or rotation can spawn once the closing clips are set.
    StopAllCoroutines();
    // A rotation stopped in the middle of a wait never reaches its own decrement.
    pendingRotations_ = 0;
    const eDungeonGroupType mode = IngameData::Instance()->ingameMode;
    const bool dungeon = mode == eDungeonGroupType::DGT_Gold || mode == eDungeonGroupType::DGT_Dia;
    const std::vector<EnemyRef> list = enemyList;
    for (const EnemyRef& e : list) {
        if (!e) continue;
        // A win sets Battle_Idle in every mode and a main-stage loss sets Idle. After a loss in a
        // dungeon the enemies keep the clip they were playing.
        if (isWin)
            e->SetAnimation(AnimationType::Battle_Idle, true, nullptr, 1.0f);
        else if (!dungeon)
            e->SetAnimation(AnimationType::Idle, true, nullptr, 1.0f);
    }
}
