#pragma once
// The defense drones' starter: anchors turned by its animation, each carrying a drone. Every starter
// ever armed is listed until the next defense-drone cast clears them.
#include <vector>

#include "data/save/RowRef.h"
#include "data/tables/containers/cSkill_DataTable.h"
#include "engine/animation/Animation.h"
#include "framework/gamemanager/GameNotification.h"

class ObjectPoolReturn;

class SkillDefenseDroneStarter : public GameNotification {
  public:
    engine::Ref<engine::Animation> ani;
    std::vector<engine::Ref<engine::Transform>> posList;
    engine::Ref<ObjectPoolReturn> oPR;
    float multipleSpd = 1.0f;
    RowRef<DLL_Datatables::cSkill_Special> specialData;
    RowRef<DLL_Datatables::cSkill_Attribute> attrData;

    // Weak handles: a destroyed starter leaves a null entry.
    static inline std::vector<engine::Ref<SkillDefenseDroneStarter>> sameSkillList;

    // Set-up: registers with the hub and finds the pool handle.
    void Awake() override;
    // Stores the rows and lists the starter.
    void SetData(RowRef<DLL_Datatables::cSkill_Attribute> attr,
                 RowRef<DLL_Datatables::cSkill_Special> special);
    // The objects hanging on every anchor return to their pools, last child first.
    void ReturnChild();
    // Plays the first clip at multipleSpd.
    void StartAnimation();
    void SetMultipleSpeed(float spd) { multipleSpd = spd; }
};
