#pragma once
// The black hole: drags (or pushes) the enemies inside it on each tick and, when it ends, shows its
// explosion and blasts the enemies still listed.
#include <vector>

#include "data/save/RowRef.h"
#include "data/tables/containers/cPickSkill_DataTable.h"
#include "data/tables/containers/cSkill_DataTable.h"
#include "forces/skills/SkillArea.h"
#include "forces/skills/SkillBase_NeedNotification.h"
#include "forces/skills/SkillContact.h"

class CharacterBase;
class EnemyBase;

class SkillBlackHole : public SkillArea<SkillBase_NeedNotification> {
  public:
    // Shown for a combined skill; optional.
    engine::Ref<engine::GameObject> combineObj;
    // The swirl, shown 0.4 s after arming.
    engine::Ref<engine::GameObject> loopObj;
    engine::Vector3 startScale;
    std::vector<SkillContact> enemys;
    std::vector<engine::Ref<CharacterBase>> characters;
    // Set by every cast; without it the end makes no explosion and no blast.
    RowRef<DLL_Datatables::cSkill_Special> specialData;
    // The pick skill whose research raises the final blast; none for a drop skill.
    RowRef<DLL_Datatables::cPickSkill_Attribute> pickAttr;
    engine::Vector3 target;
    engine::Vector3 scale;

    void InitSkill(DamagePack dmg, engine::Vector3 targetPos) override;
    // Deactivation: the swirl hides, the routines stop, the explosion and the final blast.
    void OnDisable() override;
    // Keep the list of who is inside.
    void OnTriggerEnter(engine::Collider* other) override;
    void OnTriggerExit(engine::Collider* other) override;
    void OnUpdateEnemyDeath(engine::Ref<EnemyBase> enemy) override;

    void SetData(RowRef<DLL_Datatables::cPickSkill_Attribute> attr,
                 RowRef<DLL_Datatables::cSkill_Special> special);
    void SetStartScale(float s);
    // Local scale = startScale × mul.
    void SetMultipleScale(float mul);
    // Shows combineObj when there is one.
    void SetCombineSkill();
    // del after t seconds of scaled time (at once for t ≤ 0).
    void Start_CO_WaitTime_After_CB(float t, voidDelegate del);

    // One hit on every listed enemy that still lives and is still the one listed.
    void UpdateTic() override;

  private:
    engine::Routine ShowLoopAfter(float t);
    // Drops entries whose enemy is gone, dead or re-armed since it was listed.
    void PruneEnemies();
    void FinalBlast();
};
