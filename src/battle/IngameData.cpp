/*
 * Holds the state one battle shares: the player's stats, coin levels, money, equipment and
 * passives, plus the speed and auto play settings. InitManager fills it from the save document and
 * the resume cache, and most of it is copied, so purchases in battle stay out of the save until
 * other code stores them. Stat reads then combine the stat block with passives summed from several
 * sources. The battle's mode, spawner, tower and screen are reached through IngameController, and
 * the getters fall back to 0 or null when one is absent.
 */
#include "battle/IngameData.h"

#include <string>

#include "battle/modes/IngameModeBase.h"
#include "battle/spawn/EnemySpawnController.h"
#include "battle_ui/PopupIngame.h"
#include "battle_ui/StoryBoard.h"
#include "data/save/EnterLobbyData.h"
#include "data/tables/TableEnums.h"
#include "data/tables/TableManager.h"
#include "engine/platform/Debug.h"
#include "engine/values/Enum.h"
#include "engine/values/Format.h"
#include "forces/character/CharacterBase.h"
#include "forces/tower/TowerBase.h"
#include "framework/gamemanager/GameManager.h"
#include "framework/pooling/ObjectPoolManager.h"
#include "framework/startup/ApplicationData.h"

using DLL_Datatables::eAbilityType;
using DLL_Datatables::eDungeonGroupType;
using DLL_Datatables::eEffectType;
using DLL_Datatables::eTutorialType;

namespace {

// The save document, or none before it is loaded.
EnterLobbyData* Document() {
    GameManager* gm = GameManager::Existing();
    return gm ? gm->enterLobby.get() : nullptr;
}

// Points into the save document, so use it at once and do not keep it beyond a change of document
// or cache.
const IngameCacheData* Cache() {
    const EnterLobbyData* doc = Document();
    return doc && doc->ingameCacheData ? &*doc->ingameCacheData : nullptr;
}

// GetIngameSpeed holds these modes at normal speed, whatever speed the player chose.
bool IsDailyDungeon(eDungeonGroupType mode) {
    return mode == eDungeonGroupType::DGT_Gold || mode == eDungeonGroupType::DGT_Dia;
}

}  // namespace

// ---- Creation and set-up ------------------------------------------------------------------------------

IngameData* IngameData::Instance() {
    // Creates the object on first use. The handle reads null once its object is destroyed, so the
    // next call after that makes a new, empty one.
    if (IngameData* current = s_Instance.Get()) return current;
    IngameData* made = engine::GameObject::Create("IngameData")->AddComponent<IngameData>();
    s_Instance = made;
    IsInit = true;
    return made;
}

void IngameData::OnDestroy() {
    // Ends pending waits, so their callbacks do not fire after the battle's data is gone.
    StopAllCoroutines();
    // The handle already reads null here; compare identity.
    if (s_Instance == engine::Ref<IngameData>(this)) {
        // Only the registered object clears these; an older one destroyed late must not unregister
        // its successor.
        s_Instance = nullptr;
        IsInit = false;
    }
}

// 0 means that no chapter is cached, which InitManager treats like the basic tutorial.
int32_t IngameData::CacheChapter() {
    const IngameCacheData* cache = Cache();
    return cache && cache->mainSatageInfo ? cache->mainSatageInfo->chapterIdx : 0;
}

void IngameData::InitManager(IngameModeBase* ingame) {
    curSceneName = engine::SceneManager::ActiveSceneName();
    IngameController = ingame;

    EnterLobbyData* doc = Document();
    const IngameCacheData* cache = Cache();
    // This branch stores speed and auto play before the loads further down read them back, so auto
    // play starts switched off here.
    if (StoryBoard::tutoType == eTutorialType::TT_IngameBasic || CacheChapter() == 0) {
        InitIngameSpeed();
        InitAutoPlay();
        // Equipment adds nothing in the tutorial: every effect type is present with zero.
        equipItemOption = std::make_shared<EquipItemOption>();
        equipItemOption->Init();
        for (const auto& entry : engine::EnumEntries<eEffectType>())
            equipItemOption->dicOptions.Set(entry.value, EquipItemOption::cItemOptionValue{});
    } else if (doc) {
        // A copy, so slots added during the battle do not reach the saved presets.
        presetList = doc->presetList;
        if (doc->equipItems && doc->equipItems->option) {
            // The document's own record: the battle sees every later change of the equipment sums.
            std::shared_ptr<EnterLobbyData> owner = GameManager::Instance()->enterLobby;
            // The pointer shares ownership of the whole document and so keeps it alive, but it
            // aims at a record inside an optional, which must not be emptied while the battle
            // reads it.
            equipItemOption = std::shared_ptr<EquipItemOption>(owner, &*doc->equipItems->option);
        } else {
            // GetPassiveValue counts a null option as 0.
            equipItemOption = nullptr;
        }
    }

    // Stats are copied at their gold levels first, then the coin levels are laid on top;
    // AddCoinLvData needs the gold level in place to find the right row. Working on copies keeps
    // coin levels out of the saved stat block.
    inGameStatus = doc && doc->mainAbility ? doc->mainAbility->statusData : StatusBase();
    coinAbilityLv = ChapterUpgradeInfo();
    // Without cached coin levels the map stays empty, and OnUpdateCoinAbilityLv then refuses each
    // purchase for want of a record.
    coinAbilityLv.CopyTo(cache && cache->coinAbilityLv ? &*cache->coinAbilityLv : nullptr);
    inGameStatus.AddCoinLvData(coinAbilityLv);

    ObjectPoolManager* pools = ObjectPoolManager::Instance();
    for (const char* name : {"AbilityLevelUp_01", "AbilityLevelUp_02", "AbilityLevelUp_03"})
        pools->PreLoad(name, false, kAbilityLevelUpPreload, LoadType::Effect);

    GameManager* gm = GameManager::Instance();
    const std::string storedSpeed = gm->LoadString(kIngameSpeedKey, "XOne", true);
    // The setting is stored by the enum value's name, so renaming a value turns settings stored
    // under the old name into XOne.
    if (auto parsed = engine::EnumFromName<IngameSpeed>(storedSpeed)) {
        ingameSpeed = *parsed;
    } else {
        engine::Debug::LogWarning("IngameData: stored ingameSpeed \"" + storedSpeed + "\" reads as XOne");
        ingameSpeed = IngameSpeed::XOne;
    }
    // Anything but the exact text "true" means off.
    isAutoPlay = gm->LoadString(kAutoPlayKey, "false", true) == "true";
    // Comes after the speed is loaded. It also depends on ingameMode, so a mode set later needs
    // another SetIngameSpeed call.
    SetIngameSpeed();
}

// ---- Speed and auto play ------------------------------------------------------------------------------

void IngameData::InitIngameSpeed() {
    // Stores the speed held right now, not a fixed default; InitManager then loads the same one
    // back.
    GameManager::Instance()->SaveString(kIngameSpeedKey, engine::EnumName(ingameSpeed), true);
    SetIngameSpeed();
}

void IngameData::SetIngameSpeed() {
    engine::Time::SetTimeScale(GetIngameSpeed());
}

float IngameData::GetIngameSpeed() const {
    if (IsDailyDungeon(ingameMode)) return 1.0f;
    // Take the factor from here and not from the name: XOneAndHalf runs at 1.2 and XTwo at 1.5. A
    // value outside the list runs at 1.
    switch (ingameSpeed) {
        case IngameSpeed::XOneAndHalf:
            return 1.2f;
        case IngameSpeed::XTwo:
            return 1.5f;
        case IngameSpeed::XThree:
            return 3.0f;
        case IngameSpeed::XOne:
        default:
            return 1.0f;
    }
}

// Steps to the next speed and wraps to XOne past the top, which is XTwo on the live server and
// XThree elsewhere. A held XThree on the live server therefore also goes to XOne. The new speed is
// stored but not yet applied: the time scale changes at the next SetIngameSpeed.
void IngameData::ChangeIngameSpeed() {
    const IngameSpeed top = ApplicationData::ServerID == GameStarter::ServerUriType::Live
                                ? IngameSpeed::XTwo
                                : IngameSpeed::XThree;
    const int32_t next = engine::EnumValue(ingameSpeed) + 1;
    ingameSpeed = next > engine::EnumValue(top) ? IngameSpeed::XOne : static_cast<IngameSpeed>(next);
    GameManager::Instance()->SaveString(kIngameSpeedKey, engine::EnumName(ingameSpeed), true);
}

void IngameData::InitAutoPlay() {
    isAutoPlay = false;
    GameManager::Instance()->SaveString(kAutoPlayKey, "false", true);
}

// Stored at once, so the next battle outside the tutorial starts with the same choice.
void IngameData::ChangeAutoPlay() {
    isAutoPlay = !isAutoPlay;
    GameManager::Instance()->SaveString(kAutoPlayKey, isAutoPlay ? "true" : "false", true);
}

// ---- Money and counters -------------------------------------------------------------------------------

void IngameData::SetInitFinance(int64_t g, int64_t c, int64_t d) {
    // Mind the argument order: gold comes first, then coin, then dia.
    coin = c;
    gold = g;
    dia = d;
}

// The battle screen offers only what the coins cover; a call that does not is refused before anything
// is spent, so no caller can drive the coins negative or a level past its ceiling.
bool IngameData::OnUpdateCoinAbilityLv(eAbilityType a, int32_t plusLv, int32_t needCoin) {
    const auto* record = coinAbilityLv.dicChapterAbilityLv.Find(a);
    const ChapterUpgradeInfo::CoinUpgradeInfo* info = record ? record->get() : nullptr;
    if (needCoin > coin) {
        engine::Debug::LogWarning(engine::Format("OnUpdateCoinAbilityLv {0}: {1} coins needed, {2} held",
                                                 engine::EnumName(a), needCoin, coin));
        return false;
    }
    // Covers a missing or null record too. With curLv 8 and maxLv 10, a step of 2 passes and a
    // step of 3 is refused.
    if (!info || info->curLv + plusLv > info->maxLv) {
        engine::Debug::LogWarning(engine::Format("OnUpdateCoinAbilityLv {0}: +{1} passes the top coin level",
                                                 engine::EnumName(a), plusLv));
        return false;
    }
    coin -= needCoin;
    // Must come before the stat update: info points at the very record raised here, and
    // AddCoinLvData reads its curLv. With gold level 5 and coin level 2, buying one more gives the
    // value of row 8.
    coinAbilityLv.AddCoinAbilityLv(a, plusLv);
    inGameStatus.AddCoinLvData(a, *info);
    GameManager* gm = GameManager::Instance();
    // Listeners are told last, so they read the new coins, level and value. The coin notice
    // carries the change, a negative number, and not the balance.
    gm->Notify_OnUpdate_Coin(static_cast<float>(-needCoin));
    gm->Notify_OnUpdateStatus(a);
    return true;
}

// ---- Stats and passives -------------------------------------------------------------------------------

float IngameData::GetSatusValue(eAbilityType type) const {
    // The base already includes gold and coin levels; passives are worked in at each read and
    // never stored, so a change in them shows at the next call.
    const float b = inGameStatus.GetValue(type);
    auto p = [this](eEffectType e) { return GetPassiveValue(e); };
    switch (type) {
        case eAbilityType::AT_ATK:
            return b + p(eEffectType::ET_ATK_D);
        case eAbilityType::AT_ATKSpd:
            // All three bonuses are rates that multiply, the one ending in _D as well, unlike the
            // flat ET_ATK_D above. A base of 2 with rates 0.5, 0 and 0.1 gives 2 * 1.5 * 1 * 1.1 =
            // 3.3.
            return ((b * (1.0f + p(eEffectType::ET_AttackSpd))) * (1.0f + p(eEffectType::ET_AttackSpd_C))) *
                   (1.0f + p(eEffectType::ET_AttackSpd_D));
        case eAbilityType::AT_HP:
            // The flat bonus goes in before the rates, so they raise it too: base 1000, flat 100
            // and rates 0.2 and 0.1 give 1100 * 1.32 = 1452. The brackets set the order of
            // rounding, so regrouping them can change the last bit.
            return (b + p(eEffectType::ET_HP_D)) *
                   ((1.0f + p(eEffectType::ET_MaxHPRate)) * (1.0f + p(eEffectType::ET_MaxHPRate_2)));
        case eAbilityType::AT_HPRegen:
            return ((b + p(eEffectType::ET_HPRegen_D)) * (1.0f + p(eEffectType::ET_HPRegenRate_2))) *
                   (1.0f + p(eEffectType::ET_HPRegenRate));
        case eAbilityType::AT_Dodge:
            return b + p(eEffectType::ET_Dodge);
        default:
            // Other abilities come back without passives.
            return b;
    }
}

float IngameData::GetSatusGoldValue(eAbilityType type) const {
    // Leaves out coin levels and passives, unlike GetSatusValue.
    return inGameStatus.GetGoldValue(type);
}

// Summed in this order, in single precision: the order changes the last bit.
float IngameData::GetPassiveValue(eEffectType eT) const {
    float total = towerInfo.GetPassiveValue(eT);
    total += equipSkills.GetPassiveValue(eT);
    total += equipItemOption ? equipItemOption->GetTotalValue(eT) : 0.0f;
    GameManager* gm = GameManager::Existing();
    // A missing manager adds 0, like missing equipment.
    total += gm ? gm->GetPassiveValue(eT) : 0.0f;
    return total;
}

float IngameData::GetUpgradePassiveValue(int32_t pSIdx, eEffectType pT) const {
    return upgradePick.GetPassiveValue(pSIdx, pT);
}

IngameData::PassiveRow IngameData::GetPassiveData(eEffectType eT) const {
    return equipSkills.GetPassiveData(eT);
}

void IngameData::MakeUpgradeData() {
    const EnterLobbyData* doc = Document();
    researchInfo = doc && doc->researchInfo ? doc->researchInfo : std::nullopt;
    // Starts from empty, so a repeated call leaves no levels from an earlier research state.
    upgradePick = PickSkillUpgradeData();
    if (!researchInfo) return;
    const TableManager* tables = TableManager::Instance();
    for (const ResearchPickSkillInfo& entry : researchInfo->pickSkill.list) {
        upgradePick.SetPassiveData(entry.idx, entry.lv);
        // Without tables the evolved skills cannot be found, and only the base skills get their
        // level.
        if (!tables) continue;
        // The evolved skill carries its base skill's research level.
        for (const auto& row : tables->ResearchPickSkill_DataTable.ResearchPickSkill_List) {
            if (row.PickSkillIDX != entry.idx) continue;
            // If skill 101 has level 3 and its row names 201 as the evolution, both end up at
            // level 3.
            upgradePick.SetPassiveData(row.EvolutionPickSkillIDX, entry.lv);
            break;
        }
    }
}

// ---- The enemies' shared passives ---------------------------------------------------------------------

void IngameData::SetMonsterPassive(const DLL_Datatables::cSkill_Passive& passive, float duration,
                                   voidDelegate del) {
    enemyGlobalPassive.SetPassive(passive, duration, std::move(del));
}

float IngameData::GetMonsterPassive(eEffectType eT) const {
    return enemyGlobalPassive.GetValue(eT);
}

void IngameData::RemoveMonsterPassive(int32_t passIdx) {
    enemyGlobalPassive.RemovePassive(passIdx);
}

// ---- Small operations -------------------------------------------------------------------------------

std::string IngameData::GetTargetTag(DamagePack::Owner o) {
    // Names the side the owner's damage is aimed at; every owner but Enemy aims at enemies.
    return o == DamagePack::Owner::Enemy ? "Player" : "Enemy";
}

void IngameData::Start_CO_WaitTime_After_CB(float t, voidDelegate del) {
    // The wait belongs to this object and is dropped with it in OnDestroy.
    StartCoroutine(WaitAfterCB(t, std::move(del)));
}

// The frame that starts the wait counts its own time, so a wait shorter than one frame fires at once.
engine::Routine IngameData::WaitAfterCB(float t, voidDelegate del) {
    // Fires without waiting even while the game is paused, since the pause is checked only in the
    // loop.
    if (t <= 0.0f) {
        if (del) del();
        co_return;
    }
    float sum = 0.0f;
    while (true) {
        // A paused game adds no time, so the callback waits until play goes on.
        if (engine::Time::timeScale() > 0.0f) {
            sum += engine::Time::deltaTime();
            // Strictly greater: a wait of 0.5 with frames of 0.25 reaches 0.5 on the second frame
            // and fires on the third.
            if (sum > t) {
                if (del) del();
                co_return;
            }
        }
        co_await engine::NextFrame();
    }
}

int32_t IngameData::OnlyTutorialData_GetWave() const {
    const IngameModeBase* mode = IngameController.Get();
    // Mode and spawner may each be absent, before set-up or while the battle is torn down; wave 0
    // then means no battle.
    const EnemySpawnController* spawner = mode ? mode->spawnController.Get() : nullptr;
    return spawner ? spawner->ChapterInfo.curWave : 0;
}

int32_t IngameData::GetPickSkillGroupIdx() const {
    const IngameModeBase* mode = IngameController.Get();
    const EnemySpawnController* spawner = mode ? mode->spawnController.Get() : nullptr;
    return spawner ? spawner->ChapterInfo.pickSkillGroupIDX : 0;
}

float IngameData::GetTowerRange() const {
    const IngameModeBase* mode = IngameController.Get();
    const TowerBase* tower = mode ? mode->tower.Get() : nullptr;
    return tower ? tower->range : 0.0f;
}

PopupIngame* IngameData::Hud() const {
    const IngameModeBase* mode = IngameController.Get();
    return mode ? mode->popupIngame.Get() : nullptr;
}

void IngameData::SetEnemyHPGauge(DLL_Datatables::eMonsterType monType, engine::Vector3 position, int64_t cur,
                                 int64_t max, DamageFontType fT, int64_t dmg, bool sameAsLast) {
    // Without a battle screen the update is dropped, as the gauge is display only.
    if (PopupIngame* hud = Hud()) hud->SetEnemyHPGauge(monType, position, cur, max, fT, dmg, sameAsLast);
}

void IngameData::OnChangeZoom(IngameCam camType) {
    if (IngameModeBase* mode = IngameController.Get()) mode->OnChangeZoom(camType);
}

void IngameData::StartJump() {
    IngameModeBase* mode = IngameController.Get();
    if (CharacterBase* character = mode ? mode->mainCharacter.Get() : nullptr) character->SetJump();
}

void IngameData::AddTutoSlot(int32_t slotIdx, DLL_Datatables::eItemType costume,
                             DLL_Datatables::eRarityType rarity) {
    PresetSlotInfo slot;
    slot.slotIdx = slotIdx;
    slot.costume.itemType = costume;
    slot.costume.rarity = rarity;
    slot.costume.lv = 1;
    slot.costume.cnt = 1;
    // The list is missing when no presets were taken from the document, as on the tutorial path of
    // InitManager.
    if (!presetList) presetList.emplace();
    // Appends without looking for the same slotIdx, so a second call for one slot leaves two
    // entries.
    presetList->push_back(slot);
}
