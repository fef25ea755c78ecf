// IngameModeBase: the per-frame step, the hooks, the app-pause rule, the camera, the tutorial layers and
// the queries.
#include "battle/modes/IngameModeBase.h"

#include <algorithm>
#include <memory>
#include <vector>

#include "battle/IngameData.h"
#include "battle/enemies/EnemyBase.h"
#include "battle/spawn/EnemySpawnController.h"
#include "battle_ui/PopupIngame.h"
#include "battle_ui/StoryBoard.h"
#include "battle_ui/popups/PopupIngamePause.h"
#include "data/localization/NuvLocalization.h"
#include "engine/platform/Debug.h"
#include "engine/render/Camera.h"
#include "engine/values/Format.h"
#include "forces/character/CharacterAsset.h"
#include "forces/character/CharacterBase.h"
#include "forces/character/SubObject.h"
#include "forces/tower/TowerBase.h"
#include "framework/gamemanager/GameManager.h"
#include "framework/pooling/ObjectPoolReturn.h"
#include "framework/popups/PopupManager.h"
#include "ui/Tween.h"

using namespace DLL_Datatables;

namespace {

constexpr const char* kSheet = "ui_lobby";
constexpr const char* kWhite = "FFFFFF";
constexpr int kRevivalTalkKey = 242;
// The transfer effect stays this long.
constexpr float kTransferEffectTime = 1.0f;
// The tutorial steps whose combine shows its transfer over the tutorial's layer.
constexpr int32_t kTutorialTransferStepA = 18;
constexpr int32_t kTutorialTransferStepB = 19;
// The camera fit.
constexpr float kMainCamFov = 60.0f;
// These feed two separate fits in SetMinimumCamView: the main camera's pull-back, measured in
// spans of 12 above 8, and the background camera's orthographic size.
constexpr float kCamTestFloor = 8.0f;
constexpr float kCamDistanceSpan = 12.0f;
constexpr float kCamBackPerUnit = 19.3f;
constexpr float kCamDownPerUnit = 3.6f;
constexpr float kCamDownBase = 3.4f;
constexpr float kOrthoPerUnit = 0.58f;
// The tower's camera correction per zoom step.
constexpr float kZoomMode2 = 1.5f;
constexpr float kZoomMode3 = 3.0f;

bool InBasicTutorial() {
    return StoryBoard::tutoType == eTutorialType::TT_IngameBasic;
}

}  // namespace

// ---- The frame -----------------------------------------------------------------------------------------

void IngameModeBase::Update() {
    // A mode object without its set-up (a scene still being put together) has nothing to drive.
    if (isInitIngame_) UpdateIngame();
}

// Order matters here: play time, then the end and pause checks, then timers and skills, then the
// tower, enemies, character and companions, and target choice last. Targets are therefore picked
// from enemies that have already moved this frame.
void IngameModeBase::UpdateIngame() {
    // Runs ahead of every return below, so play time goes on growing while the battle is paused
    // and after it has ended.
    UpdateIngamePlayTime();
    IngameData* battle = IngameData::Instance();
    if (battle->ingameState == InGameState::End) {
        // After the end only the jump is still driven, so a character caught in mid-air can go on
        // with it while everything else stands still.
        if (CharacterBase* character = mainCharacter.Get()) character->UpdateJump();
        return;
    }
    // Has to come before the time-scale check, because this animation must advance while the scale
    // is 0.
    if (eTutoAction == eTutorialActionType::TAT_CharacterCopyStart)
        if (CharacterBase* character = mainCharacter.Get()) character->UpdateAnimationIgnoreTimeScale();
    // Every blocking popup pauses the battle this way.
    if (engine::Time::timeScale() <= 0.0f) return;

    const float dt = engine::Time::deltaTime();
    battle->timer.UpdateTic(dt);
    battle->equipSkills.UpdateTimers(dt);
    battle->enemyGlobalPassive.durationTimer.UpdateTic(dt);

    // A skill's use may change the owned skills: walk the records held at the start.
    std::vector<std::shared_ptr<PickSkillInfo>> owned = battle->towerInfo.dicSkills.Values();
    for (const auto& info : owned) {
        if (!info || !info->data) continue;
        PickSkillData& data = *info->data;
        if (!data.attribute) continue;
        // Every owned skill that is not ST_Hit is offered to OnUseSkill each frame with the auto
        // flag set; this loop itself looks at no cooldown.
        if (data.attribute->SkillType != eSkillType::ST_Hit) {
            std::vector<IngameData::PassiveRow> passives;
            if (data.passives) passives = *data.passives;
            battle->OnUseSkill(data.attribute, data.special, passives, data.pickAttr, true);
        } else if (data.special && data.pickAttr) {
            // The allowed charges are the special's Value1 plus the ET_ShieldAddCount_D upgrade
            // for this pick skill. With Value1 2 and an upgrade of 1 the limit is 3, so a
            // chargeCnt of 2 triggers the update and a chargeCnt of 3 does not.
            const int32_t charges = static_cast<int32_t>(
                data.special->Value1 + battle->GetUpgradePassiveValue(data.pickAttr->PickSkillIDX,
                                                                      eEffectType::ET_ShieldAddCount_D));
            if (charges > data.chargeCnt) battle->OnUpdateChargeSkill(data.pickAttr, data.attribute);
        }
    }

    if (TowerBase* t = tower.Get()) t->UpdateTic(dt);
    if (EnemySpawnController* spawner = spawnController.Get()) spawner->EnemyUpdate(dt);
    if (CharacterBase* character = mainCharacter.Get()) character->UpdateTic(dt);
    for (const auto& sub : subObjList)
        if (SubObject* s = sub.Get()) s->UpdateTic(dt);

    // Looked up again after the ticks instead of being kept from before them, so a character
    // swapped or removed meanwhile is noticed.
    CharacterBase* character = mainCharacter.Get();
    if (!character) return;
    const int32_t n = character->NeedFindTagetCount();
    if (n > 0) {
        EnemySpawnController* spawner = spawnController.Get();
        // Without a spawner the character receives an empty target list, not its previous one.
        character->SetTarget(spawner ? spawner->GetRangeInNaerTargets(n) : CharacterBase::Targets{});
        character->OnDebugLog();
    } else if (!character->IsPlayAnimation(AnimationType::Attack)) {
        // Reached only when no targets are wanted; the animation check keeps the idle pose from
        // cutting off an attack still playing.
        character->SetBattleIdle(false);
    }
}

// Checks neither the battle state nor the time scale, and leaves battle->timer, the equipped
// skills' timers and the tower alone, so a mode calling this handles those itself.
void IngameModeBase::UpdateDungeonObjects(float dt) {
    IngameData* battle = IngameData::Instance();
    battle->enemyGlobalPassive.durationTimer.UpdateTic(dt);
    if (EnemySpawnController* spawner = spawnController.Get()) spawner->EnemyUpdate(dt);
    if (CharacterBase* character = mainCharacter.Get()) character->UpdateTic(dt);
    for (const auto& sub : subObjList)
        if (SubObject* s = sub.Get()) s->UpdateTic(dt);
}

void IngameModeBase::OnApplicationPause(bool pause) {
    // A time scale of 0 means something has already stopped the battle, so no second pause popup
    // is stacked on top. Returning to the foreground does nothing here, and the battle stays
    // paused until other code restores the scale.
    if (!pause || engine::Time::timeScale() <= 0.0f) return;
    IngameData* battle = IngameData::Existing();
    if (battle && battle->ingameState == InGameState::End) return;
    if (InBasicTutorial()) return;
    // While an escape-locking popup is up, or during the basic tutorial above, the battle is not
    // paused from here.
    if (GameManager::Instance()->IsEscapeLockPopupActive()) return;
    engine::Time::SetTimeScale(0.0f);
    auto* popup = PopupManager::Instance()->MakePopup<PopupIngamePause>(ePopupType::IngamePause, false, true,
                                                                        ::PopupState::None);
    if (popup) popup->IngamePause();
}

// ---- Hooks -------------------------------------------------------------------------------------------

void IngameModeBase::OnUpdateStatus(eAbilityType a) {
    if (TowerBase* t = tower.Get()) t->OnUpdateStatus();
    if (CharacterBase* character = mainCharacter.Get()) character->OnUpdateStatus(a);
    if (a == eAbilityType::AT_ATKRange) {
        SetMinimumCamView();
        // SetMinimumCamView only starts the camera's move, so the gauge is placed now and once
        // more by the tween's finish handler.
        if (PopupIngame* hud = popupIngame.Get()) hud->UpdateTowerGaugePos();
    }
}

void IngameModeBase::OnUpdatePickSkill(PickSkillInfo& pickSkill) {
    // The broadcast's record may be replaced while the character reacts.
    const PickSkillInfo keep = pickSkill;
    if (CharacterBase* character = mainCharacter.Get()) character->OnUpdatePickSkill(keep);
    SyncChargeCount();
    if (!keep.data || !keep.data->passives) return;
    bool reach = false;
    // Only ET_AttackRate and ET_ATKRange_C count, and empty passive entries are skipped. One match
    // is enough to send both notices below, and the range notice also refits the camera.
    for (const auto& passive : *keep.data->passives)
        if (passive && (passive->EffectType == eEffectType::ET_AttackRate ||
                        passive->EffectType == eEffectType::ET_ATKRange_C))
            reach = true;
    if (!reach) return;
    OnUpdateStatus(eAbilityType::AT_ATKRange);
    OnUpdateStatus(eAbilityType::AT_ATK);
}

void IngameModeBase::OnUpdateEnemyDeath(engine::Ref<EnemyBase>) {
    if (CharacterBase* character = mainCharacter.Get()) character->OnUpdateEnemyDeath();
}

void IngameModeBase::OnSuccessShowAD(eAdsType callState) {
    // Other ad types are ignored here; a revival shows the talk line, tells the character and then
    // knocks the enemies back.
    if (callState != eAdsType::ADT_Revival) return;
    if (PopupIngame* hud = popupIngame.Get())
        hud->SetCharacterTalk(NuvLocalization::Format(kSheet, kRevivalTalkKey), kWhite, true, false);
    if (CharacterBase* character = mainCharacter.Get()) character->OnSuccessShowAD(eAdsType::ADT_Revival);
    if (EnemySpawnController* spawner = spawnController.Get()) spawner->AllEnemyForcedKnockback();
}

// Swaps the main character for the one matching the current combine count. The new one is made and
// checked before the old one is touched, so the early returns leave the old character in place.
void IngameModeBase::OnTransferMainCharacter() {
    IngameData* battle = IngameData::Instance();
    engine::Transform* anchor = characterTrans.Get();
    if (!anchor) return;
    GameManager* gm = GameManager::Instance();
    // One number picks both prefabs: a count of 3 plays TransferCharacter_3 and asks
    // CharacterAsset for the character of stage 3.
    const int32_t k = battle->towerInfo.GetCombineCount();
    if (ObjectPoolReturn* fx = gm->MakeObject(engine::Format("TransferCharacter_{0}", k),
                                              GetMainCharacterPos(), kTransferEffectTime)) {
        if (InBasicTutorial()) {
            // Steps 18 and 19 lift the effect to the tutorial's layer; the other basic tutorial
            // steps put it on Default. Outside that tutorial the layer is left as it is.
            const bool over = StoryBoard::CurStep == kTutorialTransferStepA ||
                              StoryBoard::CurStep == kTutorialTransferStepB;
            ChangeLayer(fx->transform(), engine::LayerMask::NameToLayer(over ? "Tutorial_UI" : "Default"));
        }
    }
    ObjectPoolReturn* made = gm->MakeObject(CharacterAsset::GetCharacterPrefab(k), anchor,
                                            engine::Space::Self, 0.0f, nullptr, true, LoadType::Effect);
    CharacterBase* next = made ? made->GetComponent<CharacterBase>() : nullptr;
    if (!next) {
        engine::Debug::LogWarning(
            engine::Format("OnTransferMainCharacter: no character for combine count {0}", k));
        return;
    }
    CharacterBase* old = mainCharacter.Get();
    // If the pool hands back the very object in use, going on would stop it and return it to the
    // pool while it is still the main character.
    if (old == next) return;
    if (old) {
        // The old character's coroutines are stopped and CopyTo runs before it goes back to the
        // pool, since once returned it may be reused.
        old->StopAllCo();
        next->CopyTo(old);
        // A character without the pool component, such as one placed directly in the scene, is
        // switched off instead.
        if (ObjectPoolReturn* ret = old->GetComponent<ObjectPoolReturn>())
            ret->ForcedReturnPool();
        else
            old->gameObject()->SetActive(false);
    }
    mainCharacter = next;
}

// ---- Camera ----------------------------------------------------------------------------------------------

void IngameModeBase::SetMinimumCamView() {
    // Refits both cameras from the tower's GetTest() value. It does nothing in the gold and
    // diamond dungeons or without a battle or tower, so it can be called at any time.
    IngameData* battle = IngameData::Existing();
    if (!battle || battle->ingameMode == eDungeonGroupType::DGT_Gold ||
        battle->ingameMode == eDungeonGroupType::DGT_Dia)
        return;
    TowerBase* t = tower.Get();
    if (!t) return;
    engine::Camera* cam = mainCam.Get();
    if (cam) {
        cam->fieldOfView = kMainCamFov;
        std::vector<engine::ui::TweenPosition*> tweens =
            cam->gameObject()->GetComponents<engine::ui::TweenPosition>();
        // The camera's second TweenPosition does the move. With fewer than two on the object, only
        // the field of view is set.
        if (tweens.size() >= 2) {
            // A GetTest() of 14 gives (14 - 8) / 12 = 0.5. Values below 8 are held at 0, but there
            // is no upper limit: 26 gives 1.5.
            const float n = std::max(0.0f, (t->GetTest() - kCamTestFloor) / kCamDistanceSpan);
            battle->mainCamDistanceNormalize = n;
            PopupIngame* hud = popupIngame.Get();
            // At n = 0.5 the camera drops 0.5 * 3.6 + 3.4 = 5.2 units, or not at all when the
            // HUD's bottom part is hidden.
            const float h = hud && hud->IsHideBottom() ? 0.0f : n * kCamDownPerUnit + kCamDownBase;
            engine::Transform* ct = cam->transform();
            engine::ui::TweenPosition* tw = tweens[1];
            tw->worldSpace = true;
            tw->from = ct->position();
            // The goal is measured from the stored mainCamHideBottomPos, not from where the camera
            // is now, so repeated fits do not add up. At n = 0.5 it lies 9.65 units back.
            tw->to = battle->mainCamHideBottomPos - ct->forward() * (n * kCamBackPerUnit) - ct->up() * h;
            engine::Ref<PopupIngame> hudRef = popupIngame;
            // The same tween component serves every fit, so without clearing, each call would add
            // one more gauge handler. The handler holds a Ref and looks the HUD up only when the
            // move ends.
            tw->onFinished.Clear();
            tw->onFinished.Add(engine::ui::Handler([hudRef] {
                if (PopupIngame* p = hudRef.Get()) p->UpdateTowerGaugePos();
            }));
            tw->ResetToBeginning();
            tw->PlayForward();
        }
    }
    // A GetTest() of 14 gives 6 * 0.58 + 8 = 11.48. The cap of 15 is reached at about 20.07, and
    // unlike n above there is no lower limit, so 6 gives 6.84.
    minOrthographicSize =
        std::min((t->GetTest() - kCamTestFloor) * kOrthoPerUnit + kCamTestFloor, maxOrthographicSize);
    if (engine::Camera* bg = bgCam.Get()) {
        if (auto* size = bg->GetComponent<engine::ui::TweenOrthoSize>()) {
            size->from = bg->orthographicSize;
            size->to = minOrthographicSize;
            size->ResetToBeginning();
            size->PlayForward();
        } else {
            // Without a size tween the background camera jumps straight to the new size.
            bg->orthographicSize = minOrthographicSize;
        }
    }
}

void IngameModeBase::SetMaximumCamView() {
    engine::Camera* bg = bgCam.Get();
    // Only ever lowers the size to the maximum; a smaller size is left as it is.
    if (bg && bg->orthographicSize > maxOrthographicSize) bg->orthographicSize = maxOrthographicSize;
}

void IngameModeBase::OnChangeZoom(IngameCam camType) {
    // Recorded even when there is no tower to apply it to.
    zoomCalls.push_back(camType);
    if (TowerBase* t = tower.Get()) {
        switch (camType) {
            case IngameCam::Mode_2:
                t->SetTest(kZoomMode2);
                break;
            case IngameCam::Mode_3:
                t->SetTest(kZoomMode3);
                break;
            default:
                // Mode_1, like any value not named above, clears the correction.
                t->SetTest(0.0f);
                break;
        }
    }
    // Must follow SetTest, because the fit reads the tower's value.
    SetMinimumCamView();
}

// ---- Tutorial layers -------------------------------------------------------------------------------

void IngameModeBase::SetTutoType(eTutorialActionType type) {
    // Stored for UpdateIngame, which plays the character's animation at time scale 0 for as long
    // as this stays TAT_CharacterCopyStart. The start and end types also switch layer and pose, so
    // a start needs its matching end to put both back; other types change only this field.
    eTutoAction = type;
    CharacterBase* character = mainCharacter.Get();
    if (type == eTutorialActionType::TAT_CharacterCopyStart) {
        SetMainCharacterChangeLayer("Tutorial_UI");
        if (character) character->ForcedTutorialAnimationStart("Idle");
    } else if (type == eTutorialActionType::TAT_CharacterCopyEnd) {
        SetMainCharacterChangeLayer("Default");
        if (character) character->ForcedTutorialAnimationStart("Battle_Idle_01");
    }
}

void IngameModeBase::SetMainCharacterChangeLayer(const std::string& layerName) {
    const int layer = engine::LayerMask::NameToLayer(layerName);
    if (CharacterBase* character = mainCharacter.Get()) ChangeLayer(character->transform(), layer);
    TowerBase* t = tower.Get();
    engine::Transform* part = t ? t->changeLayerTrans.Get() : nullptr;
    if (!part) return;
    // The tower is off while its part changes layer. It is switched on unconditionally afterwards,
    // so a tower that was inactive before ends up active.
    t->gameObject()->SetActive(false);
    ChangeLayer(part, layer);
    t->gameObject()->SetActive(true);
}

void IngameModeBase::ChangeLayer(engine::Transform* t, int layer) {
    if (t) t->gameObject()->SetLayerRecursively(layer);
}

// ---- Queries and forwards ----------------------------------------------------------------------------

engine::Vector3 IngameModeBase::GetMainCharacterPos() const {
    // The position comes from the anchor, not from the character itself, so a character moving
    // about its anchor, as in a jump, does not shift the result.
    if (!mainCharacter || !characterTrans) return engine::Vector3::zero();
    return characterTrans->position();
}

engine::Vector3 IngameModeBase::GetMainCharacterBulletStarterPos() const {
    const CharacterBase* character = mainCharacter.Get();
    const engine::Transform* start = character ? character->bulletStarter.Get() : nullptr;
    return start ? start->position() : engine::Vector3::zero();
}

eItemType IngameModeBase::GetMainCharacterCostume() const {
    const CharacterBase* character = mainCharacter.Get();
    return character ? character->GetCostumeType() : eItemType::IT_None;
}

void IngameModeBase::SyncChargeCount() {
    if (PopupIngame* hud = popupIngame.Get()) hud->SyncChargeCount();
}

void IngameModeBase::SetJump() {
    if (CharacterBase* character = mainCharacter.Get()) character->SetJump();
}

void IngameModeBase::SetEnemyHPGauge(eMonsterType monType, engine::Vector3 position, int64_t cur, int64_t max,
                                     DamageFontType fT, int64_t dmg) {
    if (PopupIngame* hud = popupIngame.Get()) hud->SetEnemyHPGauge(monType, position, cur, max, fT, dmg);
}

void IngameModeBase::UpdateIngamePlayTime() {
    // Unscaled time keeps this a real-time count: at a time scale of 2 a second still adds one
    // second.
    IngameData::Instance()->ingamePlayTime += engine::Time::unscaledDeltaTime();
}
