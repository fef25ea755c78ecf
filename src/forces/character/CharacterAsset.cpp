/*
 * Derives the player's look from the equipped weapon and answers requests for names, clips and
 * materials from it. The state is static and shared by all callers: OnChangeData fills it and
 * InitAsset empties it. weaponType doubles as the mark of a derived look, so the getters that call
 * Init derive it on first use.
 */
#include "forces/character/CharacterAsset.h"

#include <algorithm>
#include <optional>

#include "data/save/EnterLobbyData.h"
#include "data/tables/TableManager.h"
#include "engine/core/Resources.h"
#include "engine/platform/Debug.h"
#include "engine/values/Format.h"
#include "framework/gamemanager/GameManager.h"

using DLL_Datatables::eCharacterAttackType;
using DLL_Datatables::eEquipmentGroupType;
using DLL_Datatables::eItemType;
using DLL_Datatables::eRarityType;

namespace {

// The item type whose missing mapping row was last reported; a repeat derivation stays quiet.
std::optional<eItemType> s_unmappedLogged;

// A missing set is logged and returned as null, which GetAnimation turns into an empty set.
std::shared_ptr<const CharacterAsset::AnimationSet> LoadSet(const std::string& path) {
    auto set = engine::Resources::LoadShared<CharacterAsset::AnimationSet>(path);
    if (!set) engine::Debug::LogWarning("notFind Resource " + path);
    return set;
}

}  // namespace

void CharacterAsset::Init() {
    if (weaponType == eCharacterAttackType::CAT_None) OnChangeData();
}

void CharacterAsset::OnChangeData() {
    const EquipItemData* weapon = nullptr;
    const auto& doc = GameManager::Instance()->enterLobby;
    if (doc && doc->equipItems) {
        const auto& slots = doc->equipItems->equipItemSlots;
        auto it = std::find_if(slots.begin(), slots.end(), [](const EquipItemData& s) {
            return s.slotType == eEquipmentGroupType::EGT_Weapon;
        });
        // Points into the save document's slot list, so it is used only within this call.
        if (it != slots.end()) weapon = &*it;
    }

    weaponRarity = weapon ? weapon->rarity : eRarityType::RT_1;
    // Covers a weapon whose stored rarity is none, so names and materials still get a rarity.
    if (weaponRarity == eRarityType::RT_None) weaponRarity = eRarityType::RT_1;

    // The fallback is set first and stays if there is no weapon, no table or no matching row; the
    // first matching row replaces it.
    weaponType = eCharacterAttackType::CAT_Gatling;
    if (weapon && weapon->itemType != eItemType::IT_None) {
        bool mapped = false;
        if (const TableManager* tables = TableManager::Instance()) {
            for (const auto& row : tables->Equipment_DataTable.Equipment_CostumeMapping) {
                if (row.EquipmentType != weapon->itemType) continue;
                weaponType = row.CharacterAttackType;
                mapped = true;
                break;
            }
        }
        if (!mapped && s_unmappedLogged != weapon->itemType) {
            s_unmappedLogged = weapon->itemType;
            engine::Debug::LogWarning("CharacterAsset : no costume mapping for " +
                                      engine::EnumName(weapon->itemType) + ", CAT_Gatling");
        }
    }

    defaultAni = LoadSet(DefaultAnimationPath(weaponType));
    TransferAni = LoadSet(TransferAnimationPath(weaponType));
}

void CharacterAsset::InitAsset() {
    weaponType = eCharacterAttackType::CAT_None;
    weaponRarity = eRarityType::RT_None;
    defaultAni.reset();
    TransferAni.reset();
    // Forgotten too, so the next derivation can report an unmapped item again.
    s_unmappedLogged.reset();
}

std::string CharacterAsset::GetCharacterPrefab(int32_t combineCnt) {
    Init();
    return engine::Format("IT_Costume_{0}", combineCnt);
}

const CharacterAsset::AnimationSet& CharacterAsset::GetAnimation(int32_t combineCnt) {
    static const AnimationSet kNone;
    Init();
    // Stage 2 still takes the default set, stage 3 the transfer set. Don't hold the returned
    // reference across OnChangeData or InitAsset, which can release the set it points into.
    const auto& set = combineCnt > kLastDefaultAniStage ? TransferAni : defaultAni;
    return set ? *set : kNone;
}

std::string CharacterAsset::GetWeaponPrefab() {
    Init();
    return engine::EnumName(weaponType) + "_" + engine::EnumName(weaponRarity);
}

CharacterAsset::MaterialList CharacterAsset::GetMaterialList(int32_t combineCnt) {
    // Init is not called here, so rarity 1 stands in before the first derivation; weaponType stays
    // CAT_None, and the next Init still finds the real rarity.
    if (weaponRarity == eRarityType::RT_None) weaponRarity = eRarityType::RT_1;
    return GameManager::Instance()->GetCharacterMaterials(weaponRarity, combineCnt);
}

std::shared_ptr<engine::Material> CharacterAsset::GetBoosterMaterial(int32_t combineCnt) {
    if (weaponRarity == eRarityType::RT_None) weaponRarity = eRarityType::RT_1;
    return GameManager::Instance()->GetBoosterMaterial(weaponRarity, combineCnt);
}

std::string CharacterAsset::DefaultAnimationPath(eCharacterAttackType type) {
    return "Character/Animations/Default_" + engine::EnumName(type);
}

std::string CharacterAsset::TransferAnimationPath(eCharacterAttackType type) {
    return "Character/Animations/Transfer_" + engine::EnumName(type);
}
