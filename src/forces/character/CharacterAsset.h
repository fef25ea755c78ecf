#pragma once
// The main character's weapon look: the weapon type and rarity derived from the equipped weapon. One
// look at a time for the whole run (static state): derived on first use, again after an equipment
// change, cleared at sign-out.
#include "data/tables/TableEnums.h"

class CharacterAsset {
  public:
    // Rarity of the equipped weapon; RT_1 when none is equipped.
    static inline DLL_Datatables::eRarityType weaponRarity = DLL_Datatables::eRarityType::RT_None;
    // CAT_None until first derived.
    static inline DLL_Datatables::eCharacterAttackType weaponType =
        DLL_Datatables::eCharacterAttackType::CAT_None;

    // Derives the look unless it already is.
    static void Init();
    // Re-derives type and rarity from the save document's first weapon slot: without a weapon the
    // gatling look of rarity 1; an item type without a costume mapping row stays a gatling.
    static void OnChangeData();
    // Forgets the look, so the next use derives it again.
    static void InitAsset();
};
