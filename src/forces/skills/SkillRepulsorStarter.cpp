/*
 * Ties the lasers' stay to the starter's own: OnDisable walks posList and sends back what hangs
 * there, and OnUpdatePickSkill ends the starter when another repulsor row is taken. StartAnimation
 * reads multipleSpd when it is called, so the speed has to be set before it.
 */
#include "forces/skills/SkillRepulsorStarter.h"

#include "battle/IngameData.h"
#include "battle_ui/PickSkillInfo.h"
#include "engine/core/GameObject.h"
#include "framework/pooling/ObjectPoolReturn.h"

using DLL_Datatables::eSpecialSkillType;

void SkillRepulsorStarter::Awake() {
    GameNotification::Awake();
    if (!oPR) oPR = GetComponent<ObjectPoolReturn>();
}

void SkillRepulsorStarter::OnDisable() {
    for (const engine::Ref<engine::Transform>& anchor : posList) {
        if (!anchor) continue;
        // A copy: each return takes the laser off the anchor.
        const std::vector<engine::Transform*> hanging = anchor->children();
        // The test comes before the decrement, so three children are visited as 2, 1, 0 and an
        // empty anchor is passed over.
        for (size_t i = hanging.size(); i-- > 0;) {
            engine::Ref<engine::Transform> child(hanging[i]);
            // An earlier return in this loop may have destroyed this child.
            if (!child) continue;
            // Objects already marked as returned are left alone, so none is sent back twice.
            if (ObjectPoolReturn* r = child->GetComponent<ObjectPoolReturn>(); r && !r->IsReturn)
                r->ForcedReturnPool();
        }
    }
}

void SkillRepulsorStarter::OnUpdatePickSkill(PickSkillInfo& pickSkill) {
    if (!gameObject()->ActiveInHierarchy() || !pickSkill.data || !pickSkill.data->special) return;
    const DLL_Datatables::cSkill_Special& sp = *pickSkill.data->special;
    if (sp.SpecialSkillType != eSpecialSkillType::SST_Repulsor || sp.SpecialSkillIDX == skillIdx) return;
    if (IngameData* battle = IngameData::Existing()) battle->equipSkills.cooltimer.Stop(skillIdx);
    if (!oPR) oPR = GetComponent<ObjectPoolReturn>();
    if (oPR) {
        oPR->ForcedReturnPool();
    } else {
        engine::Destroy(gameObject());
    }
}

void SkillRepulsorStarter::StartAnimation() {
    engine::Animation* a = ani.Get();
    if (!a || a->GetClipCount() == 0) return;
    engine::AnimationState* first = a->StateAt(0);
    first->speed = multipleSpd;
    a->Play(first->name());
}
