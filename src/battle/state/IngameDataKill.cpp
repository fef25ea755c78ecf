// IngameData: the kill handler, the level-up routine with its offers, and the pick skills of a battle.
#include <algorithm>
#include <cmath>
#include <limits>
#include <string>
#include <utility>

#include "battle/IngameData.h"
#include "battle/enemies/EnemyBase.h"
#include "battle/modes/IngameModeBase.h"
#include "battle/spawn/EnemySpawnController.h"
#include "battle_ui/StoryBoard.h"
#include "battle_ui/pickskill/PopupPickSkill.h"
#include "data/constants/GameConst.h"
#include "data/save/EnterLobbyData.h"
#include "data/tables/TableManager.h"
#include "data/tables/queries/DropSkill_DataTableQueries.h"
#include "data/tables/queries/PickSkill_DataTableQueries.h"
#include "engine/platform/Debug.h"
#include "engine/values/Format.h"
#include "forces/character/CharacterAsset.h"
#include "forces/tower/EXPBase.h"
#include "forces/tower/TowerBase.h"
#include "framework/gamemanager/GameManager.h"
#include "framework/helpers/GameUtils.h"
#include "framework/pooling/ObjectPoolManager.h"
#include "framework/popups/PopupManager.h"
#include "framework/sound/SoundPlay.h"

using DLL_Datatables::cDropSkill_Attribute;
using DLL_Datatables::cPickSkill_Attribute;
using DLL_Datatables::cPickSkill_Combine;
using DLL_Datatables::eAbilityType;
using DLL_Datatables::eDungeonGroupType;
using DLL_Datatables::eEffectType;
using DLL_Datatables::ePickSkillType;
using DLL_Datatables::eTutorialType;
using DLL_Datatables::GameConst;

namespace {

// A kill's yield as the handler counts it: a non-finite or negative amount is 0.
float CountedYield(const char* what, float v) {
    // isfinite is false for NaN and both infinities, so one bad yield cannot spoil the running
    // EXP, gold or coin totals.
    if (std::isfinite(v) && v >= 0.0f) return v;
    engine::Debug::LogWarning(engine::Format("OnUpdateEnemyDeathItem: {0} {1} counts 0", what, v));
    return 0.0f;
}

// Cut toward zero; the yields are never negative, and a value past the range stays at its top.
int64_t ToMoney(float v) {
    // Just under 2^63, about 9.223e18, so any value below it converts to int64_t without overflow.
    // 7.9 becomes 7.
    constexpr float kTop = 9.2e18f;
    // Written as a negated comparison so that NaN takes this branch as well instead of reaching
    // the cast.
    if (!(v < kTop)) return std::numeric_limits<int64_t>::max();
    return static_cast<int64_t>(v);
}

void PlayLevelUpSound() {
    SoundPlay::instance()->Play(true, "Tower_LvUp", Sound_Type::Not_Overlap);
}

// The result points into the loaded table and is not owned by the caller. When rows share an index
// the first one counts; null means no row or no tables.
const cPickSkill_Attribute* FirstPickRow(int32_t idx) {
    const TableManager* tables = TableManager::Instance();
    if (!tables) return nullptr;
    for (const auto& row : tables->PickSkill_DataTable.PickSkill_Attribute)
        if (row.PickSkillIDX == idx) return &row;
    return nullptr;
}

// Returns the first recipe in table order that the predicate accepts, so table order decides
// between several matching recipes.
template <typename Match>
const cPickSkill_Combine* FirstRecipe(Match match) {
    const TableManager* tables = TableManager::Instance();
    if (!tables) return nullptr;
    for (const auto& row : tables->PickSkill_DataTable.PickSkill_Combine)
        if (match(row)) return &row;
    return nullptr;
}

// The tutorial's order of its few cards: a pair is exchanged unless the first kind is lower; three
// cards go through the pair rule (1, 2), (1, 3), (2, 3); more move ahead only past higher kinds.
void OrderByKind(IngameData::CardList& pool) {
    auto lower = [](const cPickSkill_Attribute* a, const cPickSkill_Attribute* b) {
        return a->PickSkillType < b->PickSkillType;
    };
    // Equal kinds are exchanged too, so two cards of one kind change places, and three of one
    // kind, A B C, end as C B A.
    auto pairRule = [&](size_t i, size_t j) {
        if (!lower(pool[i], pool[j])) std::swap(pool[i], pool[j]);
    };
    if (pool.size() == 2) {
        pairRule(0, 1);
    } else if (pool.size() == 3) {
        pairRule(0, 1);
        pairRule(0, 2);
        pairRule(1, 2);
    } else if (pool.size() >= 4) {
        // An insertion sort that moves a card only past a strictly higher kind, so cards of equal
        // kind keep their order here, unlike in the smaller pools.
        for (size_t i = 1; i < pool.size(); ++i)
            for (size_t j = i; j > 0 && lower(pool[j], pool[j - 1]); --j) std::swap(pool[j], pool[j - 1]);
    }
}

const cDropSkill_Attribute* DropRowOf(int32_t skillIdx) {
    const TableManager* tables = TableManager::Instance();
    if (!tables) return nullptr;
    for (const auto& row : tables->DropSkill_DataTable.DropSkill_Attribute)
        if (row.SkillIDX == skillIdx) return &row;
    return nullptr;
}

}  // namespace

// ---- The kill handler -----------------------------------------------------------------------------------

void IngameData::OnUpdateEnemyDeathItem(EnemyBase* enemy, float exp, float g, float c) {
    // Kills that arrive after the end pay nothing and are not announced, because the rewards have
    // already been credited.
    if (ingameState == InGameState::End) return;
    exp = CountedYield("exp", exp);
    g = CountedYield("gold", g);
    c = CountedYield("coin", c);
    // Held as a Ref because listeners run before the enemy is used again; it is resolved anew
    // after the broadcast and may then be null.
    const engine::Ref<EnemyBase> killed(enemy);
    GameManager* gm = GameManager::Instance();

    float e = 0.0f;
    int32_t levels = 0;
    // At the top level e stays 0, so the kill brings no level and throws no orb, while its coins
    // and gold still count.
    if (!towerInfo.IsMaxLv()) {
        // With a rate of 0.2, 10 EXP become 12, and it is this raised amount that picks the orb
        // and reaches the listeners.
        e = exp * (1.0f + GetPassiveValue(eEffectType::ET_ExpRate));
        levels = towerInfo.PlusExp(e);
    }
    // Coins carry a bonus, gold has none here. 3 coins at a rate of 0.5 make 4.5: the purse gains
    // 4 and the broadcast carries 4.5.
    if (c > 0.0f) c = c * (1.0f + inGameStatus.GetValue(eAbilityType::AT_KillPerCoinRate));
    coin += ToMoney(c);
    gold += ToMoney(g);

    // Every kill is announced, whatever it paid: kill reactions such as life steal hang on it, and the
    // hub itself leaves the zero amounts unannounced.
    gm->Notify_OnUpdateEnemyDeathItem(killed, e, g, c);

    if (EnemyBase* dead = killed.Get()) {
        // A boss adds to both counters and so advances the boss mission and the general kill
        // mission.
        if (dead->IsBoss()) ++bossKillCnt;
        ++monKillCnt;
        // The largest float marks an enemy whose distance to the tower was never measured. Such a
        // kill rolls no drop and throws no orb, but any level it brought is still handled at the
        // end of this function.
        const bool measured = dead->targetDistance != std::numeric_limits<float>::max();
        if (measured && ingameMode == eDungeonGroupType::DGT_MainStage) {
            // A kill that brings a level rolls no drop skill, and neither does one made with all
            // drop slots taken.
            if (levels <= 0 && equipSkills.skills.Count() < EquipSkillInfo::kMaxDropSkills) {
                if (const cDropSkill_Attribute* row = RollDropSkill()) {
                    const DropRow given[] = {RefToRow(row)};
                    AddDropSkill(given);
                    gm->Notify_OnAddDropSkill(killed, *row);
                }
            }
            // True means that ThrowExpOrb has already played the sound and called PickSkill for
            // these levels; going on would offer them twice.
            if (e > 0.0f && ThrowExpOrb(killed, e, levels)) return;
        }
    }

    // Reached when no orb was thrown, for instance in a daily dungeon or with an empty orb pool,
    // so the level is never lost for want of an effect.
    if (levels > 0) {
        PlayLevelUpSound();
        PickSkill(levels);
    }
}

const cDropSkill_Attribute* IngameData::RollDropSkill() const {
    // The basic tutorial leaves nothing to chance: one fixed skill drops at one fixed step and
    // nothing at the others.
    if (StoryBoard::tutoType == eTutorialType::TT_IngameBasic) {
        return StoryBoard::CurStep == kTutorialDropStep ? DropRowOf(kTutorialDropSkill) : nullptr;
    }
    if (CacheChapter() <= 0) return nullptr;
    const float r = GameUtils::GetRandomChance();
    // The constant is a fraction and the roll is in percent: a chance of 0.05 gives a threshold of
    // 5, and a roll of exactly 5 still drops.
    const float threshold = GameConst::DropSkill_DropChance * 100.0f;
    const ObjectPoolManager* pools = ObjectPoolManager::Existing();
    const int boxesOut = pools ? pools->GetOutObjectCount(kDropSkillBox) : 0;
    // While one box is out no other is dropped, whatever the roll.
    if (r > threshold || boxesOut > 0) return nullptr;
    const TableManager* tables = TableManager::Instance();
    return tables ? DLL_Datatables::ChooseDropSkill(tables->DropSkill_DataTable, equipSkills.skills)
                  : nullptr;
}

// The orb shows the kill's EXP flying to the tower; its pool holds orbs only where the battle scene
// preloaded them. With a level gained the burst and the offer come with it.
bool IngameData::ThrowExpOrb(const engine::Ref<EnemyBase>& killed, float e, int32_t levels) {
    // The higher bound is tested first, so an amount exactly on a bound gets the larger orb.
    const std::string name = e >= kExpOrbHigh ? "EXP_H" : e >= kExpOrbMiddle ? "EXP_M" : "EXP_L";
    GameManager* gm = GameManager::Instance();
    EnemyBase* dead = killed.Get();
    // False tells the caller that nothing was done, levels included, so it must handle them
    // itself.
    if (!dead || gm->GetObjectCount(name) <= 0) return false;
    engine::Transform* at = dead->transform();
    const float distance = dead->targetDistance;
    const engine::Vector3 facing = at->forward();
    ObjectPoolReturn* made =
        gm->MakeObject(name, at->position() + engine::Vector3::up() * kExpOrbRise, kExpOrbLife);
    EXPBase* orb = made ? made->GetComponent<EXPBase>() : nullptr;
    std::string burst;
    if (orb) {
        // The speed factor grows with distance: a kill at 6 of a range of 12 gets 0.5, one at the
        // edge gets 1. Without a positive range the orb keeps its own factor, which also avoids a
        // division by zero.
        const float range = GetTowerRange();
        if (range > 0.0f) orb->multipleSpd = distance / range;
        orb->InitEXP(facing);
        burst = orb->explosionName;
    }
    // Runs even when no orb could be made; only the burst, whose name comes from the orb, is then
    // left out.
    if (levels > 0) {
        if (!burst.empty()) {
            ObjectPoolManager::Instance()->ForcedReturnFirstObj(burst);
            const IngameModeBase* mode = IngameController.Get();
            gm->MakeObject(burst, mode ? mode->GetMainCharacterPos() : engine::Vector3::zero(),
                           kExpBurstLife);
        }
        PlayLevelUpSound();
        PickSkill(levels);
    }
    return true;
}

// ---- The level-up routine ---------------------------------------------------------------------------------

// One routine offers every pending level: a second one would clear the popups for its own offer, close
// the open offer unpicked and lose a level. Several kills can land in one frame (physics steps at x3,
// one area tick over many enemies).
void IngameData::PickSkill(int32_t lvUpCnt) {
    if (ingameState == InGameState::End) return;
    // Levels gained while an offer is open join the count: with 2 pending and 1 more gained the
    // routine goes on to make 3 offers in all.
    if (pickSkillRunning_) {
        if (lvUpCnt > 0) pendingLvUp_ += lvUpCnt;
        return;
    }
    isPickSkill = true;
    if (lvUpCnt <= 0) {
        isPickSkill = false;
        return;
    }
    // Both fields are set before the start because the routine counts them down and clears them
    // itself.
    pendingLvUp_ = lvUpCnt;
    pickSkillRunning_ = true;
    StartCoroutine(PickSkillRoutine());
}

// Each pass offers one level and waits until that popup is gone. Every way out clears the running
// flag; otherwise later levels would only pile up in pendingLvUp_ and never be offered.
engine::Routine IngameData::PickSkillRoutine() {
    while (true) {
        while (PopupManager::Instance()->IsContain(ePopupType::Revival)) co_await engine::NextFrame();
        while (PopupManager::Instance()->IsContain(ePopupType::DropSkillInfo)) co_await engine::NextFrame();

        // Collected anew on each pass, since the previous pick may have raised a skill to its top
        // level or completed a recipe.
        CardList candidates = PickSkillCandidates();
        if (candidates.empty()) {
            // Nothing left to offer: the pending levels give nothing.
            pendingLvUp_ = 0;
            isPickSkill = false;
            pickSkillRunning_ = false;
            co_return;
        }
        const TableManager* tables = TableManager::Instance();
        const CardList cards = DLL_Datatables::ChooseSkill(tables->PickSkill_DataTable, candidates);

        GameManager::Instance()->Notify_OnStopScrollDrag();
        PopupManager* popups = PopupManager::Instance();
        popups->RemoveAllPopupWithOutSavePopup({ePopupType::Ingame, ePopupType::Revival});
        if (PopupPickSkill* offer =
                popups->MakePopup<PopupPickSkill>(ePopupType::PickSkill, false, true, ::PopupState::None))
            offer->InitPickSkill(cards);
        // The battle may have ended while the offer was being set up. Leaving before the time
        // scale is set to 0 keeps an ended battle from being frozen with nobody to release it.
        if (ingameState == InGameState::End) {
            PopupManager::Instance()->RemoveAllPopupWithOutSavePopup({ePopupType::Ingame});
            pendingLvUp_ = 0;
            pickSkillRunning_ = false;
            co_return;
        }
        engine::Time::SetTimeScale(0.0f);
        // Polls the popup rather than waiting for a callback, so closing the offer by any route
        // resumes the routine, as does the loss of the popup manager.
        co_await engine::WaitWhile([] {
            const PopupManager* p = PopupManager::Existing();
            return p && p->IsContain(ePopupType::PickSkill);
        });

        pendingLvUp_ -= 1;
        // The chosen speed returns only in a running battle. In WaitEnd, for example, the pause
        // stays.
        if (ingameState == InGameState::Start) SetIngameSpeed();
        if (pendingLvUp_ <= 0) {
            pendingLvUp_ = 0;
            isPickSkill = false;
            pickSkillRunning_ = false;
            co_return;
        }
    }
}

IngameData::CardList IngameData::PickSkillCandidates() const {
    // Chapter 0 or below means the tutorial, which has a fixed list of its own.
    if (CacheChapter() <= 0) return GetTutorialPickSkillList();
    return GameManager::Instance()->GetPickSkillList();
}

IngameData::CardList IngameData::GetTutorialPickSkillList() const {
    CardList pool;
    for (int32_t idx : {kTutorialPickA, kTutorialPickB})
        if (const cPickSkill_Attribute* row = FirstPickRow(idx)) pool.push_back(row);

    auto removeIdx = [&pool](int32_t idx) {
        std::erase_if(pool, [idx](const cPickSkill_Attribute* a) { return a->PickSkillIDX == idx; });
    };
    // Each owned weapon skill can change the pool: a combined one takes its main card out, and a
    // main one that completes a recipe adds the result.
    for (const auto& [idx, info] : towerInfo.dicSkills) {
        if (!info || !info->data || !info->data->pickAttr) continue;
        if (info->data->pickAttr->PickSkillType != ePickSkillType::PST_Weapon) continue;
        const int32_t skill = idx;
        if (info->data->attribute && info->data->attribute->IsCombineSkill) {
            // A combined main never comes back.
            if (const auto* recipe =
                    FirstRecipe([&](const cPickSkill_Combine& r) { return r.CombinePickSkill_IDX == skill; }))
                removeIdx(recipe->MainPickSkill_IDX);
            continue;
        }
        const auto* recipe =
            FirstRecipe([&](const cPickSkill_Combine& r) { return r.MainPickSkill_IDX == skill; });
        // Both halves must be owned at their recipe levels. If the recipe asks for main 5 and sub
        // 1, a main at 4 adds nothing, and neither does a main at 5 without the sub.
        if (!recipe || info->pickSkillLv < recipe->MainPickSkill_Lv) continue;
        const TowerInfo::InfoPtr* sub = towerInfo.dicSkills.Find(recipe->SubPickSkill_IDX);
        if (!sub || !*sub || (*sub)->pickSkillLv < recipe->SubPickSkill_Lv) continue;
        if (const cPickSkill_Attribute* result = FirstPickRow(recipe->CombinePickSkill_IDX))
            pool.push_back(result);
    }
    // Runs after the loop so that a maxed skill also disappears when the loop has just added it as
    // a combine result.
    for (const auto& maxed : towerInfo.GetMaxLvPickSkillList())
        if (maxed) removeIdx(maxed->PickSkillIDX);
    // Comes last because the ordering rule depends on the final number of cards.
    OrderByKind(pool);
    return pool;
}

// ---- The tower's progression and the pick skills ---------------------------------------------------------

void IngameData::MakeTowerInfo() {
    towerInfo = TowerInfo();
    const EnterLobbyData* doc = GameManager::Existing() ? GameManager::Existing()->enterLobby.get() : nullptr;
    const IngameCacheData* cache = doc && doc->ingameCacheData ? &*doc->ingameCacheData : nullptr;
    // A stored tower without level data cannot be resumed and is treated like none at all. The
    // stored one is copied, so progress in this battle reaches the cache only through a wave save.
    if (cache && cache->towerInfo && cache->towerInfo->curLvData) {
        towerInfo.CopyTo(*cache->towerInfo);
        return;
    }
    const IngameModeBase* mode = IngameController.Get();
    const EnemySpawnController* spawner = mode ? mode->spawnController.Get() : nullptr;
    towerInfo.InitPickSkills(spawner ? spawner->ChapterInfo.chapter : CacheChapter());
}

// Returns true only when the weapon was granted now. A resumed tower that already owns it must not
// gain another level from this call.
bool IngameData::AddFirstPickSkill() {
    const TableManager* tables = TableManager::Instance();
    const cPickSkill_Attribute* weapon = nullptr;
    if (tables) {
        for (const auto& row : tables->PickSkill_DataTable.PickSkill_Attribute) {
            // The first row whose attack type matches the equipped weapon is the starting skill.
            if (row.CharacterAttackType != CharacterAsset::weaponType) continue;
            weapon = &row;
            break;
        }
    }
    // No pick skill is announced on this path, so the tower is told directly to refresh its
    // status.
    if (!weapon || towerInfo.dicSkills.ContainsKey(weapon->PickSkillIDX) || OnlyTutorialData_GetWave() != 1) {
        const IngameModeBase* mode = IngameController.Get();
        if (TowerBase* tower = mode ? mode->tower.Get() : nullptr) tower->OnUpdateStatus();
        return false;
    }
    OnUpdatePickSkill(weapon->PickSkillIDX);
    return true;
}

void IngameData::OnUpdatePickSkill(int32_t pickSkillIdx) {
    towerInfo.PlusPickSkillLv(pickSkillIdx, 1);
    // Looked up after the level was added, because a first pick creates the entry; if there is
    // still none, nothing is broadcast.
    const TowerInfo::InfoPtr* owned = towerInfo.dicSkills.Find(pickSkillIdx);
    if (!owned || !*owned) return;
    // Keep the record: a listener may change the owned skills while the broadcast runs.
    const TowerInfo::InfoPtr keep = *owned;
    GameManager::Instance()->Notify_OnUpdatePickSkill(*keep);
}
