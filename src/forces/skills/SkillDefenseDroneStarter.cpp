/*
 * Stores the table rows of a defence drone starter, plays its animation at the skill's speed and
 * sends home what hangs on its anchors. Each SetData call also adds the starter to sameSkillList.
 */
#include "forces/skills/SkillDefenseDroneStarter.h"

#include "engine/core/GameObject.h"
#include "framework/pooling/ObjectPoolReturn.h"

void SkillDefenseDroneStarter::Awake() {
    GameNotification::Awake();
    if (!oPR) oPR = GetComponent<ObjectPoolReturn>();
}

void SkillDefenseDroneStarter::SetData(RowRef<DLL_Datatables::cSkill_Attribute> attr,
                                       RowRef<DLL_Datatables::cSkill_Special> special) {
    attrData = std::move(attr);
    specialData = std::move(special);
    if (!oPR) oPR = GetComponent<ObjectPoolReturn>();
    sameSkillList.emplace_back(this);
}

void SkillDefenseDroneStarter::ReturnChild() {
    for (const engine::Ref<engine::Transform>& anchor : posList) {
        if (!anchor) continue;
        // A copy: each return takes the child off the anchor.
        const std::vector<engine::Transform*> hanging = anchor->children();
        // Goes from the last child to the first; a child without a pool handle stays on its
        // anchor.
        for (size_t i = hanging.size(); i-- > 0;) {
            engine::Ref<engine::Transform> child(hanging[i]);
            if (!child) continue;
            if (ObjectPoolReturn* r = child->GetComponent<ObjectPoolReturn>()) r->ForcedReturnPool();
        }
    }
}

void SkillDefenseDroneStarter::StartAnimation() {
    engine::Animation* a = ani.Get();
    // StateAt(0) needs at least one clip, so an empty animation is left alone.
    if (!a || a->GetClipCount() == 0) return;
    engine::AnimationState* first = a->StateAt(0);
    // A multipleSpd of 2 plays the clip in half its time.
    first->speed = multipleSpd;
    a->Play(first->name());
}
