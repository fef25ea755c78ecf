#pragma once
// The main character's look: the weapon type and rarity derived from the equipped weapon, and the
// names of its templates, clip sets and materials. One look at a time for the whole run (static
// state): derived on first use, again after an equipment change, cleared at sign-out.
#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "data/tables/TableEnums.h"
#include "engine/animation/AnimationClip.h"

namespace engine {
class Material;
}  // namespace engine

class CharacterAsset {
  public:
    // A clip set: clip names with their clips, as registered under "Character/Animations/...".
    using AnimationSet = std::vector<std::pair<std::string, engine::ClipPtr>>;
    using MaterialList = std::vector<std::shared_ptr<engine::Material>>;

    // Combine stages above this one take the transfer clip set.
    static constexpr int32_t kLastDefaultAniStage = 2;

    // The clip set of combine stages 0 to 2; none until derived.
    static inline std::shared_ptr<const AnimationSet> defaultAni;
    // The clip set of combine stages 3 and above; none until derived.
    static inline std::shared_ptr<const AnimationSet> TransferAni;
    // Rarity of the equipped weapon; RT_1 when none is equipped.
    static inline DLL_Datatables::eRarityType weaponRarity = DLL_Datatables::eRarityType::RT_None;
    // CAT_None until first derived.
    static inline DLL_Datatables::eCharacterAttackType weaponType =
        DLL_Datatables::eCharacterAttackType::CAT_None;

    // Derives the look unless it already is.
    static void Init();
    // Re-derives type, rarity and clip sets from the save document's first weapon slot: without a
    // weapon the gatling look of rarity 1; an item type without a costume mapping row is a gatling
    // (logged once per item type).
    static void OnChangeData();
    // Forgets the look, so the next use derives it again.
    static void InitAsset();

    // "IT_Costume_{combineCnt}".
    static std::string GetCharacterPrefab(int32_t combineCnt);
    // The clip set of the stage; empty when its resource is missing.
    static const AnimationSet& GetAnimation(int32_t combineCnt);
    // "{weaponType}_{weaponRarity}", such as "CAT_Gatling_RT_1".
    static std::string GetWeaponPrefab();
    static MaterialList GetMaterialList(int32_t combineCnt);
    static std::shared_ptr<engine::Material> GetBoosterMaterial(int32_t combineCnt);

    // The resource paths of a weapon type's two clip sets.
    static std::string DefaultAnimationPath(DLL_Datatables::eCharacterAttackType type);
    static std::string TransferAnimationPath(DLL_Datatables::eCharacterAttackType type);
};
