/*
 * Turns names and enum values into loaded assets and keeps them for reuse. A template lookup tries
 * its own cache, then the path catalogue, then the engine's loader; a name without a row or a
 * loadable asset ends in null and an error in the log. Textures take the same route but are held
 * by shared pointers. Sounds, atlases and character materials are loaded in one pass each, guarded
 * by whether the map is still empty. Further methods map item, skill and attack types to the names
 * under which icons, prefabs and sounds are looked up.
 */
#include "data/localization/NuvLocalization.h"
#include "engine/values/Format.h"
#include "framework/gamemanager/GameManager.h"

using DLL_Datatables::eCharacterAttackType;
using DLL_Datatables::eEffectType;
using DLL_Datatables::eEquipmentGroupType;
using DLL_Datatables::eItemType;
using DLL_Datatables::eItemUseType;
using DLL_Datatables::eRarityType;

namespace {

// A template of the cache that still exists; templates are rebuilt after an engine reset.
engine::GameObject* Cached(const engine::Ref<engine::GameObject>* entry) {
    return entry ? entry->Get() : nullptr;
}

// The key type comes from the map, so the popup cache keyed by an enum and the caches keyed by
// name share one lookup. An absent key and an entry whose object is gone both give null, and the
// getters then load again.
template <typename Map>
engine::GameObject* FindCached(const Map& cache, const typename Map::key_type& key) {
    auto it = cache.find(key);
    return it == cache.end() ? nullptr : Cached(&it->second);
}

// An empty path passes through as null without a load call, so a getter needs one test for both a
// missing row and a failed load.
engine::GameObject* LoadTemplate(const std::optional<std::string>& path) {
    return path ? engine::Resources::Load<engine::GameObject>(*path) : nullptr;
}

}  // namespace

// The catalogue is loaded on first use and kept in loadedPathData. Built-in templates are
// registered only if nothing exists at the resource path; a catalogue that is present but fails to
// load is not replaced by them.
const ObjectPathData& GameManager::PathData() {
    if (!loadedPathData) {
        loadedPathData = engine::Resources::LoadShared<ObjectPathData>(ObjectPathData::kResourcePath);
        if (!loadedPathData && !engine::Resources::Contains(ObjectPathData::kResourcePath)) {
            RegisterFrameworkTemplates();
            loadedPathData = engine::Resources::LoadShared<ObjectPathData>(ObjectPathData::kResourcePath);
        }
    }
    if (!loadedPathData) {
        // Nothing loadable: every lookup misses (and logs so) until a catalogue is registered.
        static const ObjectPathData empty;
        // The empty catalogue is static because a reference to it leaves the function.
        // loadedPathData stays null, so the next call tries to load again.
        return empty;
    }
    return *loadedPathData;
}

// A miss is logged here as a warning and again as an error by GetGlobalPopupResource, so one
// failed lookup leaves two log entries. The other path getters pair with their resource getters in
// the same way.
std::optional<std::string> GameManager::GetPopupObjectPath(ePopupType type) {
    std::optional<std::string> path = PathData().FindPopup(type);
    if (!path) engine::Debug::LogWarning("Popup : " + engine::EnumName(type) + " Not Find Popup");
    return path;
}

std::optional<std::string> GameManager::GetObjectPath(const std::string& name) {
    std::optional<std::string> path = ObjectPathData::Find(PathData().ObjectPathList, name);
    if (!path) engine::Debug::LogWarning("objName : " + name + " Not Find Effect");
    return path;
}

std::optional<std::string> GameManager::GetListPath(const std::string& name) {
    std::optional<std::string> path = ObjectPathData::Find(PathData().ListPathList, name);
    if (!path) engine::Debug::LogWarning("objName : " + name + " Not Find List");
    return path;
}

std::optional<std::string> GameManager::GetUIPrefabPath(const std::string& name) {
    std::optional<std::string> path = ObjectPathData::Find(PathData().UIPrefabPathList, name);
    if (!path) engine::Debug::LogWarning("objName : " + name + " Not Find UIPrefab");
    return path;
}

std::optional<std::string> GameManager::GetTexturePath(const std::string& name) {
    std::optional<std::string> path = ObjectPathData::Find(PathData().TexturePathList, name);
    if (!path) engine::Debug::LogWarning("objName : " + name + " Not Find Texture");
    return path;
}

// The caller gets the shared template and not a copy, so it has to be instantiated before anything
// on it is changed.
engine::GameObject* GameManager::GetGlobalPopupResource(ePopupType type) {
    if (engine::GameObject* cached = FindCached(GlobalPopupResource, type)) return cached;
    engine::GameObject* loaded = LoadTemplate(GetPopupObjectPath(type));
    if (!loaded) {
        engine::Debug::LogError("notFind Resource " + engine::EnumName(type));
        // Removes a handle whose template no longer exists; erasing a key that was never stored
        // does nothing. Failures are not remembered, so the next request searches again.
        GlobalPopupResource.erase(type);
        return nullptr;
    }
    GlobalPopupResource[type] = engine::Ref<engine::GameObject>(loaded);
    return loaded;
}

engine::GameObject* GameManager::GetGlobalResource(const std::string& name) {
    if (engine::GameObject* cached = FindCached(GlobalEffectResource, name)) return cached;
    engine::GameObject* loaded = LoadTemplate(GetObjectPath(name));
    if (!loaded) {
        engine::Debug::LogError("notFind Resource " + name);
        GlobalEffectResource.erase(name);
        return nullptr;
    }
    GlobalEffectResource[name] = engine::Ref<engine::GameObject>(loaded);
    return loaded;
}

// MakeIconObj reaches this through MakeListObj, so icon names and list names are resolved in the
// same rows and must not clash.
engine::GameObject* GameManager::GetGlobalListResource(const std::string& name) {
    if (engine::GameObject* cached = FindCached(GlobalListResource, name)) return cached;
    engine::GameObject* loaded = LoadTemplate(GetListPath(name));
    if (!loaded) {
        engine::Debug::LogError("notFind Resource " + name);
        GlobalListResource.erase(name);
        return nullptr;
    }
    GlobalListResource[name] = engine::Ref<engine::GameObject>(loaded);
    return loaded;
}

engine::GameObject* GameManager::GetGlobalUIPrefabResource(const std::string& name) {
    if (engine::GameObject* cached = FindCached(GlobalUIPrefabResource, name)) return cached;
    engine::GameObject* loaded = LoadTemplate(GetUIPrefabPath(name));
    if (!loaded) {
        engine::Debug::LogError("notFind Resource " + name);
        GlobalUIPrefabResource.erase(name);
        return nullptr;
    }
    GlobalUIPrefabResource[name] = engine::Ref<engine::GameObject>(loaded);
    return loaded;
}

// The cached shared pointer keeps the texture alive even when no caller holds it. A name that
// fails is not stored, so each later request repeats the search and the log entries.
std::shared_ptr<engine::Texture> GameManager::GetGlobalTextureResource(const std::string& name) {
    if (auto it = GlobalTextureResource.find(name); it != GlobalTextureResource.end() && it->second)
        return it->second;
    std::shared_ptr<engine::Texture> loaded;
    if (std::optional<std::string> path = GetTexturePath(name))
        loaded = engine::Resources::LoadShared<engine::Texture>(*path);
    if (!loaded) {
        engine::Debug::LogError("notFind Resource " + name);
        return nullptr;
    }
    GlobalTextureResource[name] = loaded;
    return loaded;
}

void GameManager::InitGlobalSoundClip() {
    // A filled map counts as done: once one clip is in, rows that failed are not tried again. If
    // no clip could be loaded, the map stays empty and the next call repeats the whole pass.
    if (!GlobalSoundResource.empty()) return;
    for (const cObjectPath& row : PathData().SoundPathList) {
        std::shared_ptr<engine::AudioClip> clip = engine::Resources::LoadShared<engine::AudioClip>(row.path);
        if (!clip) {
            engine::Debug::LogError("notFind Resource " + row.objName);
            continue;
        }
        // The first row of a name wins.
        GlobalSoundResource.emplace(row.objName, std::move(clip));
    }
}

std::shared_ptr<engine::AudioClip> GameManager::GetGlobalSoundClip(const std::string& name) {
    // The title screen fills the cache; a sound asked for before that still finds its clip.
    InitGlobalSoundClip();
    auto it = GlobalSoundResource.find(name);
    return it == GlobalSoundResource.end() ? nullptr : it->second;
}

// The resource path is built from the enumerator's name, so renaming a UIAtlasType entry also
// changes which atlas is loaded. A failed load is stored as null and, since the map is then no
// longer empty, is not retried.
void GameManager::LoadAtlas() {
    if (!dicAtlas.empty()) return;
    for (const auto& entry : engine::EnumEntries<UIAtlasType>())
        dicAtlas[entry.value] = engine::Resources::LoadShared<engine::Atlas>(
            engine::Format("UI/Atlases/{0}", std::string(entry.name)));
}

// Does not load anything itself: until LoadAtlas has run, the answer is null for every type.
std::shared_ptr<engine::Atlas> GameManager::GetAtlas(UIAtlasType type) const {
    auto it = dicAtlas.find(type);
    return it == dicAtlas.end() ? nullptr : it->second;
}

// Builds the material lists for combine counts 0 to 5 of each rarity, keyed by rarity value times
// ten plus the count. Rarity value 3 with count 2 is therefore key 32.
void GameManager::InitCharacterMaterial() {
    if (!CharacterMaterials.empty()) return;
    auto loadFolder = [](const std::string& folder) {
        MaterialList list;
        // A material's position in the list decides its role below, so the order of the folder
        // listing matters. A path that fails to load leaves no gap; the materials after it move up
        // one place.
        for (const std::string& path : engine::Resources::List(folder))
            if (auto m = engine::Resources::LoadShared<engine::Material>(path)) list.push_back(std::move(m));
        return list;
    };
    const MaterialList common = loadFolder("Character/CommonMaterials");
    for (const auto& entry : engine::EnumEntries<eRarityType>()) {
        const MaterialList rarity =
            loadFolder(engine::Format("Character/{0}/Materials", std::string(entry.name)));
        // A rarity with no materials is passed over without a log entry; its lookups then find no
        // list.
        if (rarity.empty()) continue;
        if (rarity.size() < 2 || common.size() < 2) {
            // Every list below takes two materials of each set; a short set would be read past its end.
            engine::Debug::LogError("InitCharacterMaterial : " + std::string(entry.name) +
                                    " needs two common and two rarity materials");
            continue;
        }
        const auto& c0 = common[0];
        const auto& c1 = common[1];
        const auto& r0 = rarity[0];
        const auto& r1 = rarity[1];
        const int32_t base = static_cast<int32_t>(entry.value) * 10;
        // The order inside each list is relied on by GetBoosterMaterial, which picks by index.
        // Counts 0 and 1 share one arrangement, as do 3 and 4, while count 2 has a fifth material.
        CharacterMaterials[base + 0] = {c0, r0, r1, c1};
        CharacterMaterials[base + 1] = {c0, r0, r1, c1};
        CharacterMaterials[base + 2] = {c0, r1, r0, c1, c1};
        CharacterMaterials[base + 3] = {c0, r1, r0, c1};
        CharacterMaterials[base + 4] = {c0, r1, r0, c1};
        CharacterMaterials[base + 5] = {r1, r0, c1, c0};
    }
}

// Returns a copy of the list, though the materials in it are shared. The count is the last digit
// of the key, so it has to stay below 10; counts 6 to 9 have no entry and give an empty list.
GameManager::MaterialList GameManager::GetCharacterMaterials(eRarityType rarity, int32_t combineCnt) {
    InitCharacterMaterial();
    auto it = CharacterMaterials.find(static_cast<int32_t>(rarity) * 10 + combineCnt);
    return it == CharacterMaterials.end() ? MaterialList{} : it->second;
}

std::shared_ptr<engine::Material> GameManager::GetBoosterMaterial(eRarityType rarity, int32_t combineCnt) {
    InitCharacterMaterial();
    auto it = CharacterMaterials.find(static_cast<int32_t>(rarity) * 10 + combineCnt);
    // The upper limit is needed because a larger count can land on another rarity: rarity value 1
    // with count 12 gives key 22, which is count 2 of rarity value 2.
    if (it == CharacterMaterials.end() || combineCnt > 5) return nullptr;
    // Both indexes lead to the same material, the rarity's first: it stands second in the lists
    // for counts 0, 1 and 5, and third in those for 2 to 4. Reordering a list means changing this
    // line too.
    const size_t index = (combineCnt >= 2 && combineCnt <= 4) ? 2 : 1;
    return index < it->second.size() ? it->second[index] : nullptr;
}

std::string GameManager::GetDefaultImgName(eItemUseType useType, eItemType itemType) const {
    // Outside finance the item type plays no part, and the name is the use type's enumerator name
    // followed by _Default.
    if (useType != eItemUseType::IUT_Finance) return engine::Format("{0}_Default", engine::EnumName(useType));
    switch (itemType) {
        case eItemType::IT_Gold:
            return "gold_icon";
        case eItemType::IT_Dia:
            return "dia_icon";
        case eItemType::IT_Tin:
            return "Org_Tin_icon";
        case eItemType::IT_Tungsten:
            return "Org_Tungsten_icon";
        case eItemType::IT_Helium3:
            return "Org_Helium3_icon";
        case eItemType::IT_ResearchCapsule:
            return "ResearchCapsule_icon";
        default:
            return "";
    }
}

// Any group other than helmet and armor gets the weapon image, including a group added later
// without its own case.
std::string GameManager::GetDefaultImgName(eEquipmentGroupType group) const {
    switch (group) {
        case eEquipmentGroupType::EGT_Helmet:
            return "IT_Helmet_Default";
        case eEquipmentGroupType::EGT_Armor:
            return "IT_Armor_Default";
        default:
            return "IT_Weapon_Default";
    }
}

std::string GameManager::GetDefaultIUTName(eItemUseType useType, eItemType itemType) const {
    switch (useType) {
        case eItemUseType::IUT_Finance:
            // Gold has a text of its own; all other currencies share the second one.
            return NuvLocalization::Format("ui_lobby", itemType == eItemType::IT_Gold ? 21 : 214);
        case eItemUseType::IUT_Equipment:
            return NuvLocalization::Format("ui_lobby", 97);
        case eItemUseType::IUT_Timebox:
            return NuvLocalization::Format("ui_lobby", 101);
        case eItemUseType::IUT_Costume:
            return NuvLocalization::Format("ui_lobby", 212);
        case eItemUseType::IUT_Stamina:
            return NuvLocalization::Format("ui_lobby", 213);
        default:
            return "";
    }
}

std::string GameManager::GetSkillPrefabName(const std::string& prefabName, int32_t skillIdx) const {
    return engine::Format("{0}_{1}", prefabName, skillIdx);
}

// Both knockback types use the same prefab family, so index 2 gives Skill_06_NockBack_2 for
// either.
std::string GameManager::GetSkillPrefabName(eEffectType effectType, int32_t skillIdx) const {
    switch (effectType) {
        case eEffectType::ET_Knockback:
        case eEffectType::ET_ForcedKnockback:
            return GetSkillPrefabName("Skill_06_NockBack", skillIdx);
        case eEffectType::ET_Invincibility:
            return GetSkillPrefabName("Invincibility", skillIdx);
        default:
            return "";
    }
}

// Builds the name only; whether a clip is loaded under it shows when GetGlobalSoundClip looks it
// up.
std::string GameManager::GetBulletSoundName(eCharacterAttackType type) const {
    switch (type) {
        case eCharacterAttackType::CAT_Gatling:
            return "IT_Costume_G_Attack";
        case eCharacterAttackType::CAT_Railgun:
            return "IT_Costume_L_Attack";
        case eCharacterAttackType::CAT_Mechanic:
            return "IT_Costume_M_Attack";
        default:
            return "";
    }
}

void GameManager::ChangeLayer(engine::Transform* t, int layer) {
    if (t) t->gameObject()->SetLayerRecursively(layer);
}

void GameManager::ResetAssetBundle() {
    // Bundles own the objects loaded from them; releasing the names is all that remains here.
    assetBundleList.clear();
}
