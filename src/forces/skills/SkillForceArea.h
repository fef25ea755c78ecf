#pragma once
// The force area around the tower: pushes or slows the enemies inside it on each tick, grows and
// re-arms with the pick skills taken, and gives way at once to another force-area skill.
#include <vector>

#include "data/save/RowRef.h"
#include "data/tables/containers/cSkill_DataTable.h"
#include "forces/skills/SkillArea.h"
#include "forces/skills/SkillBase_NeedNotification.h"
#include "forces/skills/SkillContact.h"

class CharacterBase;
class EnemyBase;
class PickSkillInfo;

class SkillForceArea : public SkillArea<SkillBase_NeedNotification> {
  public:
    // Hit effects shown per tick, at most.
    static constexpr int kMaxHitEffects = 30;

    // Shown for a combined skill; the template always has it.
    engine::Ref<engine::GameObject> combineObj;
    engine::Vector3 startScale;
    std::vector<SkillContact> enemys;
    std::vector<engine::Ref<CharacterBase>> characters;
    RowRef<DLL_Datatables::cSkill_Special> specialData;
    RowRef<DLL_Datatables::cSkill_Attribute> attrData;

    void InitSkill(DamagePack dmg, engine::Vector3 targetPos) override;
    // Keep the list of who is inside.
    void OnTriggerEnter(engine::Collider* other) override;
    void OnTriggerExit(engine::Collider* other) override;
    void OnUpdateEnemyDeath(engine::Ref<EnemyBase> enemy) override;
    // Another force-area skill replaces this area; a size or damage pick skill re-arms it.
    void OnUpdatePickSkill(PickSkillInfo& pickSkill) override;

    void SetData(RowRef<DLL_Datatables::cSkill_Attribute> attr,
                 RowRef<DLL_Datatables::cSkill_Special> special);
    // startScale = (s, s, s), which also becomes the local scale.
    void SetStartScale(float s);
    // Local scale = startScale × mul.
    void SetMultipleScale(float mul);
    void SetCombineSkill();

    // One hit on every listed enemy that still lives and is still the one listed.
    void UpdateTic() override;

  private:
    // Drops entries whose enemy is gone, dead or re-armed since it was listed.
    void PruneEnemies();
};
