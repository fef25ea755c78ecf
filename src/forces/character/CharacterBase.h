#pragma once
// The main character in battle: look and weapon from the equipment and the combine stage, aim at the
// nearest enemy, the attack on the attack-speed cadence, hit points with regeneration, heals, death
// and the revival offer, the jump and the end-of-battle pose. One class over three sources:
//   forces/character/CharacterBase.cpp         set-up, assets, clips, aim and attack, stat and pick-skill
//                                              reactions, the transfer, diamond-dungeon moves, waits
//   forces/character/CharacterBaseHP.cpp       hits, regeneration, heals, revival, queries
//   forces/character/CharacterBaseJump.cpp     the jump and the end-of-battle pose
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "battle/AnimationType.h"
#include "battle/damage/DamagePack.h"
#include "data/tables/TableEnums.h"
#include "data/tables/containers/cSkill_DataTable.h"
#include "engine/core/Engine.h"
#include "framework/helpers/CountDownTimer.h"
#include "framework/helpers/voidDelegate.h"

namespace engine {
class Animation;
class Material;
class Renderer;
class Rigidbody;
}  // namespace engine
class AnimationData;
class BoosterParts;
class EnemyBase;
class ObjectPoolReturn;
class PickSkillInfo;
class TowerBase;

class CharacterBase : public engine::Component {
  public:
    using Targets = std::vector<engine::Ref<EnemyBase>>;

    // Rest after an attack is "Battle_Idle_01"; the attack clip "Attack_01".
    static constexpr float kDefaultBulletStartPercent = 32.0f;
    // Regeneration ticks once a second of game time.
    static constexpr float kHpRegenInterval = 1.0f;
    // The rising time of a jump is computed with this gravity (the landing itself is tested against
    // the anchor's height).
    static constexpr float kJumpGravity = 9.8f;

    // ---- Fields, in declared order (scene references are set on the templates) ----------------------

    // Parent of the weapon model.
    engine::Ref<engine::Transform> gunPos;
    // The character's clips, looked up by clip name.
    engine::Ref<engine::Animation> anim;
    // Shot components, each named after the attack clip it serves ("Attack_01").
    std::vector<engine::Ref<AnimationData>> aniDatas;
    // Muzzle points: 0 gatling (and any other), 1 railgun, 2 mechanic, 3 flame.
    std::vector<engine::Ref<engine::Transform>> bulletStarterList;
    // The muzzle point in use; a burning flame is its child.
    engine::Ref<engine::Transform> bulletStarter;
    engine::Ref<ObjectPoolReturn> oPr;
    // Anchors of the companions.
    std::vector<engine::Ref<engine::Transform>> subObjPosList;
    // The body; its material slots follow rarity and combine stage.
    engine::Ref<engine::Renderer> sRenderer;
    engine::Ref<BoosterParts> parts;
    float jumpForce = 5.0f;
    // Dynamic only while jumping.
    engine::Ref<engine::Rigidbody> rb;
    engine::Ref<TowerBase> tower;
    // The attack cool-down: a running timer of kind Attack blocks the next target search.
    CountDownTimer timer;
    int64_t curHP = 0;
    // The first target's position while aiming; the point 8 ahead at a jump.
    engine::Vector3 jumpLookAt{0.0f, 0.0f, 8.0f};
    // The one-second regeneration tick.
    CountDownTimer hpRegenCooltimer;
    // Spin speed during a jump.
    float jumpSpeed = 7.0f;
    float harfJumpTimeSec = 0.0f;
    float curJumpTimeSec = 0.0f;
    // The materials outline changes act on.
    std::vector<std::shared_ptr<engine::Material>> rendererMaterials;
    // At most one pending follow-up per key.
    std::map<AnimationType, engine::RoutineHandle> dicAniCo;
    // Percent of the remaining attack clip after which the shot starts; the weapon's value replaces it.
    float bulletStartPercent = kDefaultBulletStartPercent;
    // PickSkillIDX of the owned weapon pick skill; -1 while none is owned.
    int32_t weaponPickIdx = -1;
    // Bumped by every Init, so a contact list can tell a character brought out again from the one it
    // listed.
    uint32_t armSerial = 0;

    CharacterBase() = default;
    // A copy starts without timers or routines: their callbacks belong to the source.
    CharacterBase(const CharacterBase& other);
    CharacterBase& operator=(const CharacterBase&) = delete;

    // ---- Virtual operations, in slot order ---------------------------------------------------------

    // Prepares the character for battle at combine stage combineCnt.
    virtual void Init(TowerBase* tw, int32_t combineCnt);
    // Aims and attacks; the base does nothing.
    virtual void SetTarget(const Targets& targets);
    // Per frame: the jump, then regeneration, then the attack cool-down.
    virtual void UpdateTic(float sec);
    // Plays a clip with its follow-up; a clip the character lacks logs "Notfind Clip " + the kind's name.
    virtual void SetAnimation(AnimationType aniType, bool isForced = false, voidDelegate del = nullptr,
                              const Targets& t = {});
    // How many targets the battle frame should look for now; the base wants none.
    virtual int32_t NeedFindTagetCount();
    virtual void OnDebugLog() {}
    // A stat raised in battle: a burning flame picks up attack changes and reach; HP tops up.
    virtual void OnUpdateStatus(DLL_Datatables::eAbilityType a);
    // A new pick skill: the weapon pick skill, max-HP and flame-reach changes.
    virtual void OnUpdatePickSkill(const PickSkillInfo& pickSkill);
    // A heal skill: none given answers false; else a heal of Value1 of the maximum.
    virtual bool SetHeal(const DLL_Datatables::cSkill_Special* specailSkill);
    // One enemy hit on the character.
    virtual void SetHit(DamagePack dmg);

    // ---- Assets, clips, attack --------------------------------------------------------------------

    // Materials, clip set, muzzle point and weapon model of the stage; also the lobby's display copy.
    void SetCharacterAsset(int32_t combineCnt);
    // The clip name of a kind: "Battle_Idle_01" and "Attack_01" for the two numbered kinds.
    static std::string ConvertAtkAniName(AnimationType aniType);
    bool IsPlayAnimation(AnimationType ani) const;
    bool IsPlayAnimation(const std::string& ani) const;
    // The attack of the diamond dungeon, where the run clip keeps playing.
    void ForceAttack(const Targets& targets);
    // The resting pose (the firing pose while a flame burns); nothing while jumping unless forced.
    void SetBattleIdle(bool forced);
    // Takes over the running state of the character this one replaces at a combine.
    void CopyTo(CharacterBase* character);
    // Returns every object under the muzzle point to its pool (ends a burning flame).
    void RemoveBulletStarterChild();
    // Outline width 2 and colour col (HTML "#RRGGBB") on the outlined materials; outVal is not used.
    void SetChangeOutLine(float outVal, const std::string& col);
    DLL_Datatables::eItemType GetCostumeType() const { return DLL_Datatables::eItemType::IT_None; }

    // ---- Diamond dungeon and tutorial ---------------------------------------------------------------

    void SetRunMode(float spd);
    // Each frame after a lost diamond dungeon: runs off at 6 units a second of game time.
    void DiaRun();
    void SetFlyMode(float spd);
    void SetExitMode();
    void StopFlyCo() {}
    // Poses the named clip in unscaled time (the tutorial runs with the battle paused).
    void ForcedTutorialAnimationStart(const std::string& aniName);
    void UpdateAnimationIgnoreTimeScale();

    // ---- Waits ------------------------------------------------------------------------------------

    // Replaces the pending follow-up of key ani; nothing while the character is inactive.
    void StartWaitAfterCB(AnimationType ani, float t, voidDelegate del);
    void StopWaitCo(AnimationType type);
    void StopAllCo();
    // Calls del once more than t seconds of game time have passed (at once for t <= 0); paused frames
    // add nothing.
    engine::Routine WaitAfterCB(float t, voidDelegate del);

    // ---- Hit points (CharacterBaseHP.cpp) -----------------------------------------------------------

    // The current AT_HP stat, truncated.
    int64_t GetMaxHP() const;
    // Heals per of the maximum; refused (false, nothing shown) at full health or for per <= 0. A
    // non-empty eName is shown at the character's feet.
    bool AddPercentMaxHP(float per, const std::string& eName);
    // The one-second tick: called with none to start it (only when no live tick exists), by the tick
    // itself to heal, re-armed once the tick's walk is over.
    void AddHpRegenCoolTime(const CountDownTimer::TimerInfo* timer);
    // Life steal on a kill, through the weapon pick skill's research bonus.
    void OnUpdateEnemyDeath();
    // The revival ad's reward; other purposes are ignored.
    void OnSuccessShowAD(DLL_Datatables::eAdsType callState);
    // Holds the battle, waits for open offers to close, then pauses and offers the revival.
    engine::Routine MakeRevivalPopup();
    float GetHpNormalize() const;
    bool IsDeath() const { return curHP <= 0; }
    // A hit of per × the maximum with nothing else in the record.
    void TestHit(float per);
    // A live regeneration tick exists (a finishing one does not count).
    bool IsHpRegenRunning() const;

    // ---- Jump and end (CharacterBaseJump.cpp) --------------------------------------------------------

    // Jumps unless already jumping.
    void SetJump();
    void Jump();
    // Each frame while jumping: the spin while rising, the landing at the anchor's height.
    void UpdateJump();
    void ResetJump();
    void GameEnd(bool isWin);

    void OnDisable() override;
    void RemapRefs(const engine::CloneMap& map) override;

  protected:
    // The attack record: player record, the attack passives, knockback and the weapon's bonuses.
    DamagePack MakeAttackRecord(bool withSlow) const;
    // The weapon bonuses of an attack record: research damage and slow, the invincibility bonus.
    void AddWeaponBonus(DamagePack& d, bool withSlow) const;
    // The shot component "Attack_01", or none.
    AnimationData* FindAttackData() const;
    bool HasBurningFlame() const;
    void SetWeaponPickIdx(int32_t idx);
    // Announces the hit points to the battle screen.
    void Announce(int64_t cur, float regen) const;
    void StopRegen();
    // The HP upgrade's top-up: the stat's gain since the level below.
    void TopUpHP();
    void AddRegenTimer();

    // A tick has healed and its successor waits for the tick walk to end.
    bool regenRearm_ = false;
};
