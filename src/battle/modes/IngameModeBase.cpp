#include "battle/modes/IngameModeBase.h"

#include "forces/character/CharacterBase.h"

bool IngameModeBase::OnUseSkill(RowRef<DLL_Datatables::cSkill_Attribute> attr,
                                RowRef<DLL_Datatables::cSkill_Special> special,
                                RowRef<DLL_Datatables::cPickSkill_Attribute> pickAttr, bool isAuto) {
    castCalls.push_back({std::move(attr), std::move(special), std::move(pickAttr), isAuto});
    return castResult;
}

engine::Vector3 IngameModeBase::GetMainCharacterPos() const {
    if (!mainCharacter || !characterTrans) return engine::Vector3::zero();
    return characterTrans->position();
}
