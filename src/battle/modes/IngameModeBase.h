#pragma once
// The battle mode that owns a battle scene. For now only its scene references and the calls the battle
// state makes on it, kept so they can be observed; the modes' set-up, per-frame step, closing sequence
// and the special-skill cast come with their own code.
#include <cstdint>
#include <vector>

#include "battle/modes/IngameCam.h"
#include "data/save/RowRef.h"
#include "data/tables/containers/cPickSkill_DataTable.h"
#include "data/tables/containers/cSkill_DataTable.h"
#include "engine/core/Engine.h"
#include "framework/gamemanager/GameNotification.h"

class CharacterBase;
class EnemySpawnController;
class PopupIngame;
class TowerBase;

class IngameModeBase : public GameNotification {
  public:
    // Scene references.
    engine::Ref<EnemySpawnController> spawnController;
    engine::Ref<TowerBase> tower;
    // Where the main character stands.
    engine::Ref<engine::Transform> characterTrans;
    engine::Ref<CharacterBase> mainCharacter;
    engine::Ref<PopupIngame> popupIngame;

    // One cast asked of the mode.
    struct CastCall {
        RowRef<DLL_Datatables::cSkill_Attribute> attr;
        RowRef<DLL_Datatables::cSkill_Special> special;
        RowRef<DLL_Datatables::cPickSkill_Attribute> pickAttr;
        bool isAuto = false;
    };
    std::vector<CastCall> castCalls;
    // What the cast answers until the casting code exists: no cast is made unless a test says so.
    bool castResult = false;
    std::vector<IngameCam> zoomCalls;

    // Casts a special skill; true when the cast was made.
    virtual bool OnUseSkill(RowRef<DLL_Datatables::cSkill_Attribute> attr,
                            RowRef<DLL_Datatables::cSkill_Special> special,
                            RowRef<DLL_Datatables::cPickSkill_Attribute> pickAttr, bool isAuto);
    void OnChangeZoom(IngameCam camType) { zoomCalls.push_back(camType); }
    // Where the main character stands; zero without a main character.
    engine::Vector3 GetMainCharacterPos() const;
};
