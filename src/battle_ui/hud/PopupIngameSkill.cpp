// PopupIngame's drop-skill slots and their flight and unlock, its coin-upgrade rows and the floating
// enemy gauges and damage numbers.
#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "battle/IngameData.h"
#include "battle/enemies/EnemyBase.h"
#include "battle_ui/StoryBoard.h"
#include "battle_ui/hud/HPgauge.h"
#include "battle_ui/hud/IngameSkillButton.h"
#include "battle_ui/hud/PopupDropSkillInfo.h"
#include "battle_ui/hud/PopupIngame.h"
#include "battle_ui/hud/StatusLevelList.h"
#include "data/localization/NuvLocalization.h"
#include "engine/core/Frame.h"
#include "engine/core/Time.h"
#include "engine/physics/Physics.h"
#include "engine/values/Math.h"
#include "engine/values/Random.h"
#include "framework/gamemanager/GameManager.h"
#include "framework/helpers/GameUtils.h"
#include "framework/pooling/ObjectPool.h"
#include "framework/pooling/ObjectPoolManager.h"
#include "framework/pooling/ObjectPoolReturn.h"
#include "framework/popups/PopupAlarm.h"
#include "framework/popups/PopupManager.h"

using DLL_Datatables::eAbilityType;
using DLL_Datatables::eMonsterType;

namespace {

constexpr const char* kSheet = "ui_lobby";
constexpr int kCurMaxKey = 7;
constexpr int kMaxLevelRefusedKey = 28;
constexpr int kCoinShortKey = 29;
constexpr int kCoolTimeRefusedKey = 32;
constexpr int kTutorialRefusedKey = 43;
constexpr int kCoinTalkKey = 45;

bool IsBossKind(eMonsterType t) {
    return t == eMonsterType::MT_Boss ||
           (t >= eMonsterType::MT_Boss_Revival && t <= eMonsterType::MT_Boss_ForcedAttack);
}

// When the pool has no idle object its oldest one out goes back first, so a burst of hits reuses
// objects instead of making more.
void FreeOneIfNoneIdle(const char* objName) {
    if (GameManager::Instance()->GetObjectCount(objName) > 0) return;
    if (ObjectPoolManager* pools = ObjectPoolManager::Existing()) pools->ForcedReturnFirstObj(objName);
}

// Quaternion::Euler, sparing its three turns for the unturned (+0 in every component) that the HUD's
// objects record: those come out as exactly the identity.
engine::Quaternion EulerOf(engine::Vector3 deg) {
    const auto plusZero = [](float v) { return v == 0.0f && !std::signbit(v); };
    if (plusZero(deg.x) && plusZero(deg.y) && plusZero(deg.z)) return engine::Quaternion::identity();
    return engine::Quaternion::Euler(deg);
}

using engine::SameBits;

// Sets the local rotation that SetLocalRotation(EulerOf(deg)) gives. The objects of one pool all
// record the same turn, so the last one worked out is kept (by its exact bits: -0 turns otherwise),
// and an object already holding it is left as it is.
void SetLocalTurn(engine::Transform* t, engine::Vector3 deg) {
    static engine::Vector3 lastDeg;
    static engine::Quaternion lastTurn, lastLocal;
    static bool known = false;
    if (!known || !SameBits(deg, lastDeg)) {
        lastTurn = EulerOf(deg);
        lastLocal = lastTurn.normalized();
        lastDeg = deg;
        known = true;
    }
    if (!SameBits(t->localRotation(), lastLocal)) t->SetLocalRotation(lastTurn);
}

// FindPool for the HUD's own pools: a pool is kept while it and its manager live, as a pool is
// registered once under its name and only replaced after it is gone.
ObjectPool* HudPool(ObjectPoolManager* pools, const char* objName) {
    struct Kept {
        const char* name;
        engine::Ref<ObjectPoolManager> manager;
        engine::Ref<ObjectPool> pool;
    };
    static Kept kept[2];
    Kept* slot = nullptr;
    for (Kept& k : kept)
        if (k.name == objName || !k.name) {
            slot = &k;
            break;
        }
    if (!slot) return pools->FindPool(objName);
    if (slot->name == objName && slot->manager.Get() == pools)
        if (ObjectPool* p = slot->pool.Get(); p && !p->IsDestroyed()) return p;
    ObjectPool* found = pools->FindPool(objName);
    *slot = Kept{objName, engine::Ref<ObjectPoolManager>(pools), engine::Ref<ObjectPool>(found)};
    return found;
}

// What the HUD reads off one of its pooled objects, found once and kept while that object lives with
// the same components: a slot and its generation never name another object, and the object's
// component edits move whenever a component joins or leaves it.
struct HudParts {
    uint32_t slot = 0;
    uint32_t generation = 0;
    uint64_t edits = 0;
    ObjectPoolReturn* opr = nullptr;
    HPgauge* gauge = nullptr;
    NumberText* number = nullptr;
};

// Batches of waiting shows are numbered from 1; 0 marks none.
uint64_t g_showBatch = 1;

// `ref` names the live `go`. Slot 0 names nothing, so an unused entry never matches. Two places per
// key (a pooled object's slots lie far apart, at a stride that a plain modulo would fold together);
// a miss replaces the entry of the two found longer ago.
HudParts PartsOf(const engine::Ref<engine::GameObject>& ref, const engine::GameObject* go) {
    struct Entry {
        HudParts parts;
        uint64_t foundAt = 0;
    };
    static Entry table[512];
    static uint64_t finds = 0;
    const uint32_t slot = ref.Index();
    const uint32_t h = (slot * 0x9E3779B1u) >> 23;
    Entry* const pair[2] = {&table[h], &table[h ^ 1u]};
    for (Entry* e : pair)
        if (e->parts.slot == slot && e->parts.generation == ref.Generation() &&
            e->parts.edits == go->ComponentEdits())
            return e->parts;
    Entry& e = pair[0]->foundAt <= pair[1]->foundAt ? *pair[0] : *pair[1];
    e.parts = HudParts{slot,
                       ref.Generation(),
                       go->ComponentEdits(),
                       go->GetComponent<ObjectPoolReturn>(),
                       go->GetComponent<HPgauge>(),
                       go->GetComponent<NumberText>()};
    e.foundAt = ++finds;
    return e.parts;
}

// Whether the oldest object out of `pool` may be handed out again where it stands (see below).
bool MayReuseInPlace(const ObjectPoolManager* pools, engine::GameObject* go, const char* objName,
                     const engine::Transform* parent, const ObjectPoolReturn* opr) {
    if (!go || !go->ActiveInHierarchy() || go->name != objName || go->transform()->parent() != parent)
        return false;
    if (!opr || opr->ObjectReturnCB || opr->ObjectReturnCB_Pool) return false;
    for (const auto& listed : pools->endForcedReturnList)
        if (listed.Get() == opr) return false;
    return true;
}

// What handing out again changes in the pool and the object's return, whenever its out list turns.
void ReadyForReuse(ObjectPool* pool, ObjectPoolReturn* opr) {
    opr->IsDeathDestroy = false;
    // The pool would also have dropped the destroyed entries it passed on its way to this one.
    std::erase_if(pool->PoolList, [](const engine::Ref<engine::GameObject>& r) { return !r.IsAlive(); });
}

// What handing out again does first, at once: the object leaves the front of the out list for its
// back, as a return and a fresh take would leave it.
void TakeOldestOut(ObjectPool* pool, ObjectPoolReturn* opr) {
    ReadyForReuse(pool, opr);
    const engine::Ref<engine::GameObject> oldest = pool->OutList.front();
    pool->OutList.pop_front();
    pool->OutList.push_back(oldest);
}

// The rest of handing out again: last among its siblings, its return timer armed anew, the
// placement it was recorded with.
void ShowInPlace(engine::GameObject* go, ObjectPoolReturn* opr, const engine::Transform* parent,
                 float returnTime) {
    engine::Transform* t = go->transform();
    if (!parent || parent->GetChild(parent->childCount() - 1) != t) t->SetAsLastSibling();
    opr->InitROP(returnTime, nullptr, nullptr);
    const TransformInfo& info = opr->OriginalTransform;
    t->SetLocalPosition(info.Pos);
    SetLocalTurn(t, info.Rotation);
    t->SetLocalScale(info.Scale);
}

// With no idle object, the oldest one out is handed out again where it stands, ending as returning it
// and taking it back would leave it (the same object, placement, arming, last among its siblings, last
// out of its pool), without switching it off and on and moving it through the pool's root: a burst of
// hits does that for nearly every hit. Nothing found where the shortcut would differ (a callback to
// run, another parent, an object that is not plainly out); the caller then goes through the pool.
HudParts ReuseOldestOut(const char* objName, engine::Transform* parent, float returnTime) {
    ObjectPoolManager* pools = ObjectPoolManager::Existing();
    ObjectPool* pool = pools ? HudPool(pools, objName) : nullptr;
    if (!pool || pool->IdleCount() > 0 || pool->OutList.empty()) return {};
    const engine::Ref<engine::GameObject> oldest = pool->OutList.front();
    engine::GameObject* go = oldest.Get();
    if (!go) return {};
    const HudParts parts = PartsOf(oldest, go);
    if (!MayReuseInPlace(pools, go, objName, parent, parts.opr)) return {};
    TakeOldestOut(pool, parts.opr);
    ShowInPlace(go, parts.opr, parent, returnTime);
    return parts;
}

// A pooled HUD object shown under `parent` for `returnTime` of game time (no `opr` when none could be
// had). `reused` (when given) tells whether it was an object out handed out again, which touches
// nothing but that object.
HudParts ShowPooled(const char* objName, engine::Transform* parent, float returnTime,
                    bool* reused = nullptr) {
    if (reused) *reused = false;
    if (HudParts again = ReuseOldestOut(objName, parent, returnTime); again.opr) {
        if (reused) *reused = true;
        return again;
    }
    FreeOneIfNoneIdle(objName);
    ObjectPoolReturn* made = GameManager::Instance()->MakeObject(
        objName, parent, engine::Space::Self, returnTime, nullptr, true, LoadType::UIPrefab);
    if (!made) return {};
    engine::GameObject* go = made->gameObject();
    HudParts parts = PartsOf(engine::Ref<engine::GameObject>(go), go);
    // What was made is what the caller works on, whichever component the lookup found first.
    parts.opr = made;
    return parts;
}

// What a batch of waiting shows has found of each pool it takes from. Nothing touches a pool's lists
// until the batch is shown, so each ask would take the front of the out list to its back: the lists
// stand still meanwhile and the batch counts the turns, so the ask after t turns takes the object
// that stood t places (modulo the objects out) from the front, checked at its first ask. The turns
// are made when the batch is shown, before anything else.
constexpr size_t kNoShow = static_cast<size_t>(-1);
struct BatchPool {
    const char* name = nullptr;
    ObjectPool* pool = nullptr;
    engine::Ref<ObjectPool> poolRef;
    uint64_t batch = 0;
    size_t out = 0;
    size_t turns = 0;
    // By place in the out list as the batch found it: the waiting show of that object.
    std::vector<size_t> shows;
};
BatchPool g_batchPools[2];

// The screen whose shows wait, and the step whose end last applied them. The flush runs as a Physics
// phase handler added after the physics step's own, so it follows every report of the step; shows are
// held only from the first step it sees whole.
engine::Ref<PopupIngame> g_waitingHud;
int64_t g_flushedStep = -1;
int64_t g_holdFromStep = -1;

void InstallStepFlush() {
    if (g_holdFromStep >= 0) return;
    engine::Physics::Install();
    engine::Frame::AddPhaseHandler(engine::FramePhase::Physics, [] {
        g_flushedStep = engine::Physics::StepCount();
        PopupIngame* hud = g_waitingHud.Get();
        g_waitingHud = engine::Ref<PopupIngame>();
        if (hud) hud->FlushPendingShows();
    });
    // A handler added during a phase first runs in the next one.
    g_holdFromStep = engine::Physics::StepCount() + (engine::Time::inFixedTimeStep() ? 1 : 0);
    // A reset starts the step count again (and ends every screen).
    engine::Engine::AddResetHook([] {
        g_flushedStep = -1;
        g_holdFromStep = 0;
        g_waitingHud = engine::Ref<PopupIngame>();
    });
}

// Inside a physics step whose end the flush will see: a hit's show may wait for it.
bool InReportingStep() {
    if (g_holdFromStep < 0 || !engine::Time::inFixedTimeStep()) return false;
    const int64_t step = engine::Physics::StepCount();
    return step != g_flushedStep && step >= g_holdFromStep;
}

void Restart(const engine::Ref<engine::GameObject>& go) {
    if (!go) return;
    go->SetActive(false);
    go->SetActive(true);
}

float WheelEndAngle(const engine::ui::TweenRotation* tween) {
    return tween ? tween->to.z : 0.0f;
}

}  // namespace

// ---- Slots -----------------------------------------------------------------------------------------

void PopupIngame::OnAddDropSkill(engine::Ref<EnemyBase> enemy,
                                 const DLL_Datatables::cDropSkill_Attribute& dropSkill) {
    BindDropSkills(enemy.Get(), &dropSkill);
}

void PopupIngame::BindDropSkills(const EnemyBase* enemy,
                                 const DLL_Datatables::cDropSkill_Attribute* dropSkill) {
    IngameData* battle = IngameData::Existing();
    if (battle) {
        size_t n = 0;
        for (const auto& [idx, data] : battle->equipSkills.skills) {
            if (data.skillIdx < 0) continue;
            if (n >= skillBtnList.size()) break;
            IngameSkillButton* button = skillBtnList[n].Get();
            ++n;
            if (!button) continue;
            button->Init(data, static_cast<int32_t>(n));
            if (button->Btn) {
                button->Btn->onClick.Clear();
                button->Btn->onClick.Add(engine::ui::Handler(this, &PopupIngame::OnClickSkill));
            }
        }
    }
    if (enemy && dropSkill) StartDropSkillEffect(enemy->transform()->position(), *dropSkill);
}

void PopupIngame::StartDropSkillEffect(engine::Vector3 pos,
                                       const DLL_Datatables::cDropSkill_Attribute& dropSkill) {
    IngameSkillButton* slot = nullptr;
    for (const auto& b : skillBtnList) {
        if (b && b->IsActive() && b->data->skillIdx == dropSkill.SkillIDX) {
            slot = b.Get();
            break;
        }
    }
    if (!slot || !panelObj) return;
    FlushPendingShows();
    engine::Vector3 from = WorldToPanel(pos);
    from.z = 0.0f;
    ObjectPoolReturn* made =
        GameManager::Instance()->MakeObject(kDropSkillBox, panelObj->transform(), engine::Space::Self,
                                            kDropSkillBoxTime, nullptr, true, LoadType::UIPrefab, this);
    if (!made) return;
    engine::GameObject* box = made->gameObject();
    box->transform()->SetLocalPosition(from);
    engine::Vector3 to = from;
    if (skillTakeEffect)
        to = panelObj->transform()->InverseTransformPoint(skillTakeEffect->transform()->position());
    to.z = 0.0f;
    if (IngameData* battle = IngameData::Existing()) battle->isDropSkill = true;
    auto* tween = box->GetComponentInChildren<engine::ui::TweenPosition>(true);
    engine::Ref<engine::GameObject> boxRef(box);
    const int32_t slotNo = slot->slotIdx;
    if (!tween) {
        OnDropFlightEnd(boxRef);
        return;
    }
    tween->SetEnabled(false);
    tween->delay = kDropFlightDelay;
    tween->from = from;
    tween->to = to;
    tween->duration = kDropFlightTime;
    // Game time, so the flight always ends before the box's timed return, at every battle speed.
    tween->ignoreTimeScale = false;
    tween->onFinished.Clear();
    engine::Ref<PopupIngame> self(this);
    tween->onFinished.Add(engine::ui::Handler([self, boxRef, slotNo] {
        if (!self) return;
        if (slotNo > 1) self->TurnWheel(slotNo);
        self->OnDropFlightEnd(boxRef);
    }));
    tween->ResetToBeginning();
    tween->PlayForward();
}

void PopupIngame::OnDropFlightEnd(engine::Ref<engine::GameObject> box) {
    Restart(skillTakeEffect);
    CheckSkillBtnActive();
    const IngameData* battle = IngameData::Existing();
    if (battle && battle->equipSkills.IsExistUnLock()) OnUnLockDropSkill();
    if (engine::GameObject* go = box.Get())
        if (auto* opr = go->GetComponent<ObjectPoolReturn>()) opr->ForcedReturnPool();
}

void PopupIngame::TurnWheel(int32_t slot) {
    engine::ui::TweenRotation* tween = skillInfo.tween.Get();
    if (!tween) return;
    tween->SetEnabled(false);
    tween->from = tween->to;
    tween->to = engine::Vector3(0.0f, 0.0f, static_cast<float>(slot - 1) * kWheelStepDegrees);
    tween->duration = kWheelTurnTime;
    tween->ResetToBeginning();
    tween->PlayForward();
}

void PopupIngame::CheckSkillBtnActive() {
    for (const auto& b : skillBtnList)
        if (b) b->SetActive(b->IsActive());
    const float angle = WheelEndAngle(skillInfo.tween.Get());
    for (const auto& icon : skillInfo.skillIcons)
        if (icon) icon->transform()->SetLocalEulerAngles(engine::Vector3(0.0f, 0.0f, -angle));
}

void PopupIngame::InitWheel() {
    int32_t n = 0;
    for (const auto& b : skillBtnList)
        if (b && b->IsActive()) ++n;
    engine::ui::TweenRotation* tween = skillInfo.tween.Get();
    if (n > 1 && tween) {
        tween->from = tween->to;
        tween->to =
            engine::Vector3(0.0f, 0.0f, tween->from.z + static_cast<float>(n - 1) * kWheelStepDegrees);
    }
    CheckSkillBtnActive();
    if (n > 1 && tween) {
        tween->SetEnabled(false);
        tween->transform()->SetLocalEulerAngles(tween->to);
    }
}

void PopupIngame::OnClickSkill() {
    if (IsEnded()) return;
    if (StoryBoard::tutoType == DLL_Datatables::eTutorialType::TT_IngameBasic)
        return Alarm(kTutorialRefusedKey);
    const engine::Component* sender = engine::ui::UIEvent::Current();
    if (!sender) return;
    IngameSkillButton* pressed = nullptr;
    for (const auto& b : skillBtnList)
        if (b && b->Btn && b->Btn->gameObject() == sender->gameObject()) pressed = b.Get();
    if (!pressed || !pressed->IsActive()) return;
    const DropSkillData* live = pressed->LiveData();
    const bool locked = live ? live->isLock : pressed->data->isLock;
    if (!locked) return UpdateDropSkill(pressed, false);
    engine::Time::SetTimeScale(0.0f);
    auto* info = PopupManager::Instance()->MakePopup<PopupDropSkillInfo>(ePopupType::DropSkillInfo, false,
                                                                         true, ::PopupState::None);
    if (info) info->InitSkillInfo(live ? *live : *pressed->data);
}

void PopupIngame::OnClickForcedSkill() {
    IngameSkillButton* first = skillBtnList.empty() ? nullptr : skillBtnList[0].Get();
    if (!first || !first->IsActive()) return;
    const DropSkillData* live = first->LiveData();
    const bool locked = live ? live->isLock : first->data->isLock;
    if (!locked) return UpdateDropSkill(first, false);
    engine::Time::SetTimeScale(0.0f);
    auto* info = PopupManager::Instance()->MakePopup<PopupDropSkillInfo>(ePopupType::DropSkillInfo, false,
                                                                         true, ::PopupState::None);
    if (!info) return;
    info->InitSkillInfo(live ? *live : *first->data);
    info->SetTuto();
}

void PopupIngame::UpdateDropSkill(IngameSkillButton* skillBtn, bool isAuto) {
    if (!skillBtn || !skillBtn->IsActive()) return;
    if (skillBtn->IsGolbalCoolTime() || skillBtn->IsCoolTime()) {
        if (!isAuto) Alarm(kCoolTimeRefusedKey);
        return;
    }
    IngameData* battle = IngameData::Existing();
    const DropSkillData* live = skillBtn->LiveData();
    if (!battle || !live || live->isLock) return;
    // A copy: the use may change the battle's records.
    const DropSkillData use = *live;
    if (!battle->OnUseSkill(use.attribute, use.special, use.passives, nullptr, isAuto)) return;
    battle->AddDropSkillCount();
    for (const auto& b : skillBtnList)
        if (b) b->StartCoolTime();
    if (use.dropAttr && use.dropAttr->SkillLine > 0)
        SetCharacterTalk(NuvLocalization::Format(kSheet, use.dropAttr->SkillLine), "FF0000", true, false);
}

void PopupIngame::UpdateAutoDropSkill() {
    // A copy of the handles: a use may rebind the slots.
    const std::vector<engine::Ref<IngameSkillButton>> buttons = skillBtnList;
    for (const auto& b : buttons)
        if (b) UpdateDropSkill(b.Get(), true);
}

void PopupIngame::OnUnLockDropSkill() {
    IngameData* battle = IngameData::Existing();
    for (const auto& b : skillBtnList) {
        if (!b || !b->IsActive()) continue;
        if (battle) battle->equipSkills.SetUnLock(b->data->skillIdx);
        b->OnSyncLockBtn();
        b->UnLock();
    }
}

// ---- Coin rows -------------------------------------------------------------------------------------

void PopupIngame::OnUpdateStatus(eAbilityType a) {
    if (a == eAbilityType::AT_None) return;
    for (const auto& row : levelUpObjs) {
        if (!row || row->abilityType != a) continue;
        row->SetCoinInfo();
        return;
    }
}

void PopupIngame::OnUpdate_Coin(float) {
    for (const auto& row : levelUpObjs)
        if (row) row->CheckFinance();
    const IngameData* battle = IngameData::Existing();
    if (battle && battle->coin > kCoinTalkAbove)
        SetCharacterTalk(NuvLocalization::Format(kSheet, kCoinTalkKey), "FFFFFF", false, true);
}

bool PopupIngame::OnClickLevelUp(eAbilityType a) {
    if (IsEnded()) return false;
    IngameData* battle = IngameData::Existing();
    if (!battle) return false;
    if (battle->inGameStatus.IsMaxLv(a)) {
        Alarm(kMaxLevelRefusedKey);
        return false;
    }
    int32_t need = -1;
    for (const auto& row : levelUpObjs)
        if (row && row->abilityType == a) need = row->NeedCoin();
    if (need < 0 || battle->coin < need) {
        Alarm(kCoinShortKey);
        return false;
    }
    return battle->OnUpdateCoinAbilityLv(a, 1, need);
}

// ---- Enemy gauges and numbers ----------------------------------------------------------------------

PopupIngame::PendingShow* PopupIngame::QueueOldestOut(const char* objName, engine::Transform* parent,
                                                      float returnTime) {
    // A batch begins with its first waiting show: what an earlier ask found without one may be gone.
    if (pendingShows.empty()) ++g_showBatch;
    BatchPool* bp = nullptr;
    for (BatchPool& b : g_batchPools)
        if (b.name == objName && b.batch == g_showBatch) bp = &b;
    ObjectPoolManager* pools = ObjectPoolManager::Existing();
    if (!bp) {
        ObjectPool* found = pools ? HudPool(pools, objName) : nullptr;
        if (!found) return nullptr;
        bp = &g_batchPools[g_batchPools[0].name == objName || g_batchPools[0].batch != g_showBatch ? 0 : 1];
        bp->name = objName;
        bp->pool = found;
        bp->poolRef = engine::Ref<ObjectPool>(found);
        bp->batch = g_showBatch;
        bp->out = found->OutList.size();
        bp->turns = 0;
        bp->shows.assign(bp->out, kNoShow);
    }
    ObjectPool* pool = bp->pool;
    if ((!pool->PoolList.empty() && pool->IdleCount() > 0) || bp->out == 0 || pool->OutList.size() != bp->out)
        return nullptr;
    if (g_waitingHud.Get() != this) {
        if (PopupIngame* other = g_waitingHud.Get()) other->FlushPendingShows();
        g_waitingHud = engine::Ref<PopupIngame>(this);
    }
    const size_t at = bp->turns % bp->out;
    PendingShow* show = nullptr;
    if (const size_t k = bp->shows[at]; k < pendingShows.size() && pendingShows[k].parent == parent) {
        show = &pendingShows[k];
    } else {
        const engine::Ref<engine::GameObject> oldest = pool->OutList[at];
        engine::GameObject* go = oldest.Get();
        if (!go || !pools) return nullptr;
        const HudParts parts = PartsOf(oldest, go);
        if (!MayReuseInPlace(pools, go, objName, parent, parts.opr)) return nullptr;
        ReadyForReuse(pool, parts.opr);
        bp->shows[at] = pendingShows.size();
        show = &pendingShows.emplace_back();
        show->object = oldest;
        show->edits = parts.edits;
        show->opr = parts.opr;
        show->gauge = parts.gauge;
        show->number = parts.number;
        show->parent = parent;
    }
    ++bp->turns;
    show->returnTime = returnTime;
    show->order = ++showAsks;
    return show;
}

void PopupIngame::FlushPendingShows() {
    if (pendingShows.empty()) return;
    // Later asks (none are expected while showing) start a batch of their own.
    std::vector<PendingShow> shows;
    shows.swap(pendingShows);
    for (BatchPool& b : g_batchPools) {
        ObjectPool* pool = b.poolRef.Get();
        if (b.batch != g_showBatch || !pool || b.out == 0) continue;
        ObjectPool::RefList& list = pool->OutList;
        if (list.size() == b.out)
            std::rotate(list.begin(), list.begin() + static_cast<ptrdiff_t>(b.turns % b.out), list.end());
    }
    ++g_showBatch;
    if (g_waitingHud.Get() == this) g_waitingHud = engine::Ref<PopupIngame>();
    std::sort(shows.begin(), shows.end(),
              [](const PendingShow& a, const PendingShow& b) { return a.order < b.order; });
    for (const PendingShow& s : shows) {
        engine::GameObject* go = s.object.Get();
        if (!go) continue;
        ObjectPoolReturn* opr = s.opr;
        HPgauge* gauge = s.gauge;
        NumberText* number = s.number;
        if (go->ComponentEdits() != s.edits) {
            opr = go->GetComponent<ObjectPoolReturn>();
            gauge = go->GetComponent<HPgauge>();
            number = go->GetComponent<NumberText>();
            if (!opr) continue;
        }
        ShowInPlace(go, opr, go->transform()->parent(), s.returnTime);
        if (s.isNumber) {
            if (number) number->Set(s.fontType, s.dmg, kNumberTextTime);
        } else if (gauge) {
            gauge->Set(s.cur, s.max);
        }
        opr->transform()->SetLocalPosition(s.placed);
    }
    // The storage serves the next batch.
    shows.clear();
    if (pendingShows.empty()) pendingShows.swap(shows);
}

void PopupIngame::OnDisable() {
    FlushPendingShows();
    PopupBase::OnDisable();
}

void PopupIngame::SetEnemyHPGauge(eMonsterType monType, engine::Vector3 pos, int64_t cur, int64_t max,
                                  DamageFontType fT, int64_t dmg, bool sameAsLast) {
    InstallStepFlush();
    const bool hold = InReportingStep();
    if (!hold) FlushPendingShows();
    // The projection is a pure function of the point, the two cameras and the panel: with the caller
    // having changed nothing and the last call having touched only its number, it gives the same bits.
    const bool kept = sameAsLast && keptPlace.valid && SameBits(keptPlace.pos, pos);
    keptPlace.valid = false;
    engine::Vector3 placed = kept ? keptPlace.placed : WorldToPanel(pos);
    placed.z = 0.0f;
    bool onlyNumber = monType == eMonsterType::MT_None;
    if (monType == eMonsterType::MT_None) {
        // Only the number.
    } else if (IsBossKind(monType)) {
        bossHPBar.SetFill(static_cast<float>(GameUtils::CalculateLerp(cur, max)));
        if (bossHPBar.explain)
            bossHPBar.explain->SetText(NuvLocalization::Format(kSheet, kCurMaxKey, cur, max));
    } else if (panelObj) {
        engine::Transform* panel = panelObj->transform();
        if (PendingShow* show = hold ? QueueOldestOut(kHPGauge, panel, kHPGaugeTime) : nullptr) {
            show->isNumber = false;
            show->cur = cur;
            show->max = max;
            show->placed = placed;
        } else {
            FlushPendingShows();
            const HudParts shown = ShowPooled(kHPGauge, panel, kHPGaugeTime);
            if (shown.opr) {
                if (shown.gauge) shown.gauge->Set(cur, max);
                shown.opr->transform()->SetLocalPosition(placed);
            }
        }
    }
    if (fT != DamageFontType::None && !ShowDamageNumber(placed, fT, dmg, hold)) onlyNumber = false;
    if (onlyNumber) keptPlace = KeptPlace{pos, placed, true};
}

bool PopupIngame::ShowDamageNumber(engine::Vector3 placed, DamageFontType fT, int64_t dmg, bool hold) {
    if (!panelObj) return false;
    engine::Transform* panel = panelObj->transform();
    engine::Random& cosmetic = engine::Random::Cosmetic();
    if (PendingShow* show = hold ? QueueOldestOut(kNumberText, panel, kNumberTextTime) : nullptr) {
        // The offsets are drawn at the ask, where showing at once draws them.
        const float r1 = static_cast<float>(cosmetic.Range(0, kNumberSpread + 1));
        const float r2 = static_cast<float>(cosmetic.Range(0, kNumberSpread + 1));
        show->isNumber = true;
        show->fontType = fT;
        show->dmg = dmg;
        show->placed = engine::Vector3(placed.x + r1, placed.y + kNumberRise + r2, 0.0f);
        return true;
    }
    FlushPendingShows();
    bool reused = false;
    const HudParts shown = ShowPooled(kNumberText, panel, kNumberTextTime, &reused);
    ObjectPoolReturn* made = shown.opr;
    if (!made) return false;
    if (shown.number) shown.number->Set(fT, dmg, kNumberTextTime);
    const float r1 = static_cast<float>(cosmetic.Range(0, kNumberSpread + 1));
    const float r2 = static_cast<float>(cosmetic.Range(0, kNumberSpread + 1));
    made->transform()->SetLocalPosition(engine::Vector3(placed.x + r1, placed.y + kNumberRise + r2, 0.0f));
    return reused;
}
