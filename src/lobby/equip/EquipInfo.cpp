/*
 * Runs the equipment page of the lobby: it turns the saved inventory into worn slots, a filtered
 * and sorted list of owned items, a stat summary, new marks and a live character model. BuildPage
 * creates the objects and wires the handlers; InitEquipInfo then fills them, and the later hooks
 * refresh just the parts that a reward, an equip, a status or a costume change touches. Rows hold
 * their item in ItemInfo, and haveEquipItemList is the shared list that filtering, sorting, marks
 * and equip updates walk. Rows must therefore exist before marks are computed. Page, slots, marks
 * and effects are tied together by index, so the order in BuildPage matters elsewhere.
 */
#include "lobby/equip/EquipInfo.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "battle_ui/PickSkillInfo.h"
#include "battle_ui/StoryBoard_Clone.h"
#include "data/constants/GameConst.h"
#include "data/localization/NuvLocalization.h"
#include "data/save/EnterLobbyData.h"
#include "data/tables/TableManager.h"
#include "data/tables/queries/Equipment_DataTableQueries.h"
#include "engine/platform/Debug.h"
#include "engine/values/Random.h"
#include "forces/character/BoosterParts.h"
#include "forces/character/CharacterAsset.h"
#include "forces/character/CharacterBase.h"
#include "framework/gamemanager/GameManager.h"
#include "framework/gamemanager/UpdateRewardData.h"
#include "framework/helpers/GameUtils.h"
#include "framework/helpers/UIDragScrollView_Double.h"
#include "framework/pooling/ObjectPoolReturn.h"
#include "framework/popups/PopupAlarm.h"
#include "framework/popups/PopupManager.h"
#include "framework/templates/TemplateBuilder.h"
#include "lobby/equip/EquipTemplates.h"
#include "lobby/popups/PopupEquipItemInfo.h"
#include "ui/Ui.h"

using namespace DLL_Datatables;
namespace ui = engine::ui;
using engine::GameObject;
using engine::Ref;
using engine::Vector3;

namespace {

// Groups that have a tab mark of their own. EGT_None is left out because OnSyncNewMark turns a
// group into a mark index by subtracting one from its value.
constexpr eEquipmentGroupType kGroups[] = {eEquipmentGroupType::EGT_Weapon, eEquipmentGroupType::EGT_Armor,
                                           eEquipmentGroupType::EGT_Helmet};
// Texts (sheet "ui_lobby").
constexpr int kLvUpAllNoticeKey = 107;
// Wraps the finished bonus text of OnSyncHaveItemOption, so its text takes one argument.
constexpr int kRetentionKey = 142;
constexpr int kLvUpLabelKey = 106;
// Effect objects of each set, by EquipEffect.
const std::vector<int> kEffectSets[] = {{}, {0, 3, 4, 5}, {1, 3, 4}, {2, 3, 4}, {3, 4}};

// Scans the table for the first row of this item type. The pointer refers into the table itself
// and is not owned by the caller. Null means the tables are not there or the type has no row, and
// callers skip such an item.
const cEquipment_Attribute* AttributeOf(eItemType iT) {
    const TableManager* tables = TableManager::Instance();
    if (!tables) return nullptr;
    for (const auto& row : tables->Equipment_DataTable.Equipment_Attribute)
        if (row.EquipmentType == iT) return &row;
    return nullptr;
}

// Same scan for effect texts. On null, OnSyncHaveItemOption falls back to the bare number.
const cEffect_Attribute* EffectRowOf(eEffectType eT) {
    const TableManager* tables = TableManager::Instance();
    if (!tables) return nullptr;
    for (const auto& row : tables->Effect_DisplayDataTable.Effect_Attribute)
        if (row.EffectType == eT) return &row;
    return nullptr;
}

// The default order of owned items: rarity descending, then item type descending.
bool DefaultOrder(const EquipItemData& a, const EquipItemData& b) {
    // Equal rarity and type give false both ways, which keeps this a strict ordering as
    // std::stable_sort requires.
    if (a.rarity != b.rarity) return a.rarity > b.rarity;
    return a.itemType > b.itemType;
}

// PingPong counts as looping because such a clip never ends by itself, and OnClickCharacter needs
// one that does.
bool Loops(const engine::AnimationState& s) {
    const engine::WrapMode mode = s.EffectiveWrapMode();
    return mode == engine::WrapMode::Loop || mode == engine::WrapMode::PingPong;
}

}  // namespace

// ---- Building -------------------------------------------------------------------------------------

EquipItemInfo* EquipInfo::Inventory() {
    // Gives a pointer into the lobby save, or null while the manager, the save or its equipment
    // part is absent. Callers fetch it anew in each method instead of keeping it.
    GameManager* gm = GameManager::Existing();
    if (!gm || !gm->enterLobby) return nullptr;
    auto& equip = gm->enterLobby->equipItems;
    return equip ? &*equip : nullptr;
}

// The order matters: OnSyncNewMark reads the rows that InitHaveEquipItem makes. The stat summary
// needs no call here, because InitCharacter ends with OnSyncItemOption once a model has been made.
void EquipInfo::InitEquipInfo() {
    InitEquipItemInfo();
    InitHaveEquipItem(equipItemFilter);
    InitCharacter();
    OnSyncNewMark();
    StartCoroutine(ResetScrollNextFrame());
}

// Resets the scroll position one frame later, so the rows activated and repositioned in this frame
// are in place first. The view is looked up after the wait, not before it.
engine::Routine EquipInfo::ResetScrollNextFrame() {
    co_await engine::NextFrame();
    if (ui::ScrollView* view = haveScrollView.Get()) view->ResetPosition();
}

// The set for None is empty, so this call just switches the effect objects off.
void EquipInfo::InitEquipItemInfo() {
    EffectStart(EquipEffect::None);
    InitEquipItemSlot();
}

// Hides the slots first, then fills the first slot whose group matches each saved entry. It runs
// again after every equipment reward, which is why the click handler is given with Set and not
// added once more each time.
void EquipInfo::InitEquipItemSlot() {
    for (const auto& ref : equipmentSlots)
        if (EquipItemSlotList* slot = ref.Get()) slot->SetActive(false);
    EquipItemInfo* equip = Inventory();
    if (!equip) return;
    for (const EquipItemData& entry : equip->equipItemSlots) {
        for (const auto& ref : equipmentSlots) {
            EquipItemSlotList* slot = ref.Get();
            if (!slot || slot->slotType != entry.slotType) continue;
            slot->Set(entry);
            if (slot->btn) slot->btn->onClick.Set(ui::Handler(this, &EquipInfo::OnClickSlotItem));
            break;
        }
    }
}

// Makes one owned-item row and appends it to haveEquipItemList, returning null if there is no grid
// or the row could not be made. The new row is at the end of the list, unsorted and unfiltered,
// until SetFilter runs. With doubleDrag, a drag on the row is passed to both the page's outer
// scroll view and the item list; without it, just to the item list.
EquipItemSlotList* EquipInfo::MakeRow(const EquipItemData& entry, const cEquipment_Attribute& attr,
                                      bool doubleDrag) {
    ui::Grid* grid = haveItemGrid.Get();
    if (!grid) return nullptr;
    auto* row = GameManager::Instance()->MakeList<EquipItemSlotList>(grid->gameObject(),
                                                                     EquipItemSlotList::kListName, false);
    if (!row) return nullptr;
    if (row->btn) {
        GameObject* touch = row->btn->gameObject();
        if (doubleDrag) {
            // Searched from the parent upwards on the first row that needs it, then kept for the
            // following rows.
            if (!mainScrollView && transform()->parent())
                mainScrollView = Ref<ui::ScrollView>(
                    transform()->parent()->gameObject()->GetComponentInParent<ui::ScrollView>(true));
            touch->AddComponent<UIDragScrollView_Double>()->SetScrollView(mainScrollView.Get(),
                                                                          haveScrollView.Get());
        } else {
            touch->AddComponent<ui::DragScrollView>()->scrollView = haveScrollView;
        }
        // The row itself is bound, so the popup gets whatever ItemInfo holds at the time of the
        // tap, including later updates by OnUpdateReward.
        row->btn->onClick.Set(ui::Handler(this, &EquipInfo::OpenItemPopup, row));
    }
    row->SetHaveItem(entry, attr);
    const EquipItemInfo* equip = Inventory();
    // Without an inventory the row counts as not equipped.
    row->SetEquip(equip && equip->IsEquiped(entry.itemType));
    row->SetLock(false);
    haveEquipItemList.emplace_back(row);
    return row;
}

// Rebuilds the row list from the save and starts on the given tab. An item without a table row is
// logged and left out, since SetHaveItem needs its attributes. Visibility and order are not
// settled here but in SetFilter, which OnTabChange calls when a toggle turns on.
void EquipInfo::InitHaveEquipItem(eEquipmentGroupType startTab) {
    equipItemFilter = startTab;
    haveEquipItemList.clear();
    if (EquipItemInfo* equip = Inventory()) {
        for (const EquipItemData& entry : equip->haveItems) {
            const cEquipment_Attribute* attr = AttributeOf(entry.itemType);
            if (!attr) {
                engine::Debug::LogError("not Find EquipmentAttr itemType = " +
                                        std::string(engine::EnumName(entry.itemType)));
                continue;
            }
            MakeRow(entry, *attr, true);
        }
    }
    if (ui::Grid* grid = haveItemGrid.Get()) grid->Reposition();
    SelectTabs();
}

// Turns every toggle off before turning the wanted one on, so it goes from off to on even if that
// tab was already selected. The second loop stops at the first tab of the group.
void EquipInfo::SelectTabs() {
    for (const EquipGroupTab& tab : tabList)
        if (ui::Toggle* t = tab.toggle.Get()) t->SetValue(false);
    for (const EquipGroupTab& tab : tabList)
        if (tab.group == equipItemFilter)
            if (ui::Toggle* t = tab.toggle.Get()) {
                t->SetValue(true);
                break;
            }
}

// Lets other code choose the tab. The filter has to be stored first, because SelectTabs reads it
// to find the toggle.
void EquipInfo::ForcedOnTabChange(eEquipmentGroupType fil) {
    equipItemFilter = fil;
    SelectTabs();
}

// Shared handler of the tabs. Changing tab can report both the toggle that goes off and the one
// that goes on; the value check drops the first, so the list is filtered once, for the new tab.
void EquipInfo::OnTabChange() {
    auto* changed = ui::UIEvent::Current<ui::Toggle>();
    if (!changed || !changed->value()) return;
    for (const EquipGroupTab& tab : tabList)
        if (tab.toggle.Get() == changed) {
            equipItemFilter = tab.group;
            break;
        }
    SetFilter();
}

// Brings the list in line with equipItemFilter. Rows are shown or hidden first, then sorted, and
// only then does the grid reposition, because it lays out by the sibling order that the sort sets.
// EGT_None lets every row through.
void EquipInfo::SetFilter() {
    for (const auto& ref : haveEquipItemList)
        if (EquipItemSlotList* row = ref.Get())
            row->SetActive(equipItemFilter == eEquipmentGroupType::EGT_None ||
                           row->ItemInfo.slotType == equipItemFilter);
    SetHaveItemDefaultSort();
    bool anyShown = false;
    // Reads the row's own flag and not its state in the hierarchy, so a hidden page does not make
    // the list look empty.
    for (const auto& ref : haveEquipItemList)
        if (EquipItemSlotList* row = ref.Get(); row && row->gameObject()->activeSelf()) anyShown = true;
    if (ui::Grid* grid = haveItemGrid.Get()) grid->Reposition();
    if (GameObject* empty = emptyObj.Get()) empty->SetActive(!anyShown);
    OnSyncHaveItemOption();
}

// Sorts the live rows, drops refs that no longer resolve, and copies the order to the sibling
// indices that the grid follows. Then it moves the tutorial target to the first weapon in that
// order which is not worn.
void EquipInfo::SetHaveItemDefaultSort() {
    std::vector<EquipItemSlotList*> rows;
    for (const auto& ref : haveEquipItemList)
        if (EquipItemSlotList* row = ref.Get()) rows.push_back(row);
    std::stable_sort(rows.begin(), rows.end(), [](const EquipItemSlotList* a, const EquipItemSlotList* b) {
        return DefaultOrder(a->ItemInfo, b->ItemInfo);
    });
    haveEquipItemList.assign(rows.begin(), rows.end());
    for (size_t i = 0; i < rows.size(); ++i) rows[i]->transform()->SetSiblingIndex(static_cast<int>(i));

    const EquipItemInfo* equip = Inventory();
    bool marked = false;
    for (EquipItemSlotList* row : rows) {
        GameObject* target = row->gameObject();
        // Old targets go at once and not at the end of the frame, so a row never carries the old
        // and the new one together. Inactive children are searched as well, since filtered rows
        // are hidden.
        for (StoryBoard_Clone* old : target->GetComponentsInChildren<StoryBoard_Clone>(true))
            engine::DestroyImmediate(old);
        // At most one row gets the target. With sorted weapons A (worn), B and C, A is passed
        // over, B is marked and C is skipped.
        if (marked || row->ItemInfo.slotType != eEquipmentGroupType::EGT_Weapon) continue;
        if (equip && equip->IsEquiped(row->ItemInfo.itemType)) continue;
        StoryBoard_Clone* clone =
            StoryBoard_Clone::Add(target, eTotorialActionTargetType::TATT_Lobby_Equipment_Icon,
                                  StoryBoard::eStoryBoardCopyAction::UIButton, "CopyToEquipmentSlotList");
        clone->LocalScale = Vector3(0.8f, 0.8f, 0.8f);
        marked = true;
    }
}

// ---- Lines and summary ----------------------------------------------------------------------------

void EquipInfo::OnSyncHaveItemOption() {
    // Shows the bonus that owned items give to the group of the current tab. The All tab has no
    // single group, so the line is hidden there, as it is without option data.
    const EquipItemInfo* equip = Inventory();
    if (!equip || !equip->option || equipItemFilter == eEquipmentGroupType::EGT_None) {
        haveOptionUI.SetActive(false);
        return;
    }
    const EquipItemOption& opt = *equip->option;
    auto have = [&](eEffectType e) { return opt.GetHaveValue(e); };
    float value = 0.0f;
    bool shown = false;
    eEffectType described = eEffectType::ET_None;
    switch (equipItemFilter) {
        case eEquipmentGroupType::EGT_Weapon:
            // The two rates multiply instead of adding up. With 0.10 and 0.05 this is (1.10 * 1.05
            // - 1) * 100 = 15.5 percent.
            value = ((1.0f + have(eEffectType::ET_AttackRate)) * (1.0f + have(eEffectType::ET_AttackRate_2)) -
                     1.0f) *
                    100.0f;
            // The second rate alone decides whether the line appears, and its effect row supplies
            // the wording, while the number includes both rates.
            shown = have(eEffectType::ET_AttackRate_2) > 0.0f;
            described = eEffectType::ET_AttackRate_2;
            break;
        case eEquipmentGroupType::EGT_Armor:
            value = ((1.0f + have(eEffectType::ET_MaxHPRate)) * (1.0f + have(eEffectType::ET_MaxHPRate_2)) -
                     1.0f) *
                    100.0f;
            shown = have(eEffectType::ET_MaxHPRate_2) > 0.0f;
            described = eEffectType::ET_MaxHPRate_2;
            break;
        case eEquipmentGroupType::EGT_Helmet:
            // A single rate here, so 0.2 simply becomes 20.0.
            value = have(eEffectType::ET_HPRegenRate_2) * 100.0f;
            shown = value > 0.0f;
            described = eEffectType::ET_HPRegenRate_2;
            break;
        default:
            break;
    }
    haveOptionUI.SetActive(shown);
    if (!shown) return;
    // The text is built in two steps: the effect's own sentence takes the number, then the lobby
    // text takes that sentence.
    const cEffect_Attribute* effect = EffectRowOf(described);
    const std::string text =
        effect ? NuvLocalization::Format("ui_explain", effect->ExplainKey, engine::FormatNumber(value, "0.0"))
               : engine::FormatNumber(value, "0.0");
    if (ui::Label* label = haveOptionUI.option.Get())
        label->SetText(NuvLocalization::Format("ui_lobby", kRetentionKey, text));
}

// Recomputes the four summary numbers from lobby status, passive values, equipment and the pick
// skill of the current weapon type. Each helper below yields 0 when its equipment or pick skill
// source is missing, so a factor of 1 + 0 leaves the number unchanged.
void EquipInfo::OnSyncItemOption() {
    GameManager* gm = GameManager::Existing();
    const TableManager* tables = TableManager::Instance();
    if (!gm || !gm->enterLobby || !tables) return;
    const EnterLobbyData& doc = *gm->enterLobby;
    const EquipItemInfo* equip = Inventory();
    const eCharacterAttackType weapon = CharacterAsset::weaponType;
    const bool flame = weapon == eCharacterAttackType::CAT_Flame;

    PickSkillInfo pick;
    bool hasPick = false;
    // The first row of the weapon type wins. Its values enter attack speed and attack only.
    for (const auto& row : tables->PickSkill_DataTable.PickSkill_Attribute)
        if (row.CharacterAttackType == weapon) {
            pick.Init(row.PickSkillIDX, 1);
            hasPick = true;
            break;
        }
    auto lobby = [&](eAbilityType a) { return doc.GetStatusValue(a); };
    auto base = [&](eEffectType e) { return gm->GetPassiveValue(e); };
    auto eq = [&](eEffectType e) { return equip && equip->option ? equip->option->GetTotalValue(e) : 0.0f; };
    auto pickValue = [&](eEffectType e) {
        return hasPick && pick.data ? pick.data->GetPassiveValue(e) : 0.0f;
    };
    // The cast to a whole number drops the fraction before multiplying. A base of 120.9 with rates
    // 0.10 and 0.05 becomes 120 times 1.155. Attack passes through here twice, so its first result
    // loses any fraction before the second factor.
    auto M = [](float v, float r) {
        return static_cast<float>(GameUtils::Multiply(static_cast<int64_t>(v), r, 2));
    };

    float values[4] = {};
    values[kStatusHP] = M(std::trunc(lobby(eAbilityType::AT_HP) + base(eEffectType::ET_HP_D)),
                          (1.0f + eq(eEffectType::ET_MaxHPRate)) * (1.0f + eq(eEffectType::ET_MaxHPRate_2)));
    // The flame type shows a fixed attack speed. Its real speed stat is used below instead, as a
    // factor on attack, so that a speed gain still shows in the summary.
    values[kStatusAttackSpeed] = flame ? GameConst::CostumeF_AtkSpd_Diaplay
                                       : lobby(eAbilityType::AT_ATKSpd) *
                                             (1.0f + pickValue(eEffectType::ET_AttackSpd_C)) *
                                             (1.0f + pickValue(eEffectType::ET_AttackSpd_D));
    values[kStatusHPRegen] =
        M(std::trunc(lobby(eAbilityType::AT_HPRegen) + base(eEffectType::ET_HPRegen_D)),
          (1.0f + eq(eEffectType::ET_HPRegenRate_2)) * (1.0f + eq(eEffectType::ET_HPRegenRate)));
    float attack = M(std::trunc(lobby(eAbilityType::AT_ATK) + base(eEffectType::ET_ATK_D)),
                     (1.0f + eq(eEffectType::ET_AttackRate)) * (1.0f + eq(eEffectType::ET_AttackRate_2)));
    // For flame, speed divided by a constant takes the place of the pick skill's attack rate.
    const float f = flame ? lobby(eAbilityType::AT_ATKSpd) / GameConst::CostumeF_Atk_Diaplay
                          : 1.0f + pickValue(eEffectType::ET_AttackRate_C);
    values[kStatusAttack] = M(attack, f);

    // The kStatus constants index this array, values and mainStatusList alike. All three must keep
    // the order attack, attack speed, HP, HP regeneration, which is also the order in which
    // BuildPage adds the rows.
    const eAbilityType abilities[4] = {eAbilityType::AT_ATK, eAbilityType::AT_ATKSpd, eAbilityType::AT_HP,
                                       eAbilityType::AT_HPRegen};
    for (int row : {kStatusHP, kStatusAttackSpeed, kStatusHPRegen, kStatusAttack}) {
        if (row >= static_cast<int>(mainStatusList.size())) continue;
        CharacterStatusList* list = mainStatusList[static_cast<size_t>(row)].Get();
        if (!list) continue;
        const cAbility_Attribute* attr = nullptr;
        for (const auto& a : tables->Tower_DataTable.Ability_Attribute)
            if (a.AbilityType == abilities[row]) {
                attr = &a;
                break;
            }
        if (!attr) continue;
        if (list->optionImg) list->optionImg->spriteName = attr->IconName;
        if (list->optionName) list->optionName->SetText(NuvLocalization::Format("ui_name", attr->NameKey));
        // Truncated after the conversion to display units, so the fraction is cut from the number
        // the player sees.
        const float shown = std::trunc(GameUtils::ChangeToDisplayValue(attr->AbilityType, values[row]));
        if (list->value)
            list->value->SetText(NuvLocalization::Format(
                "ui_lobby", attr->DisplayString, GameUtils::NumberFormat(static_cast<int64_t>(shown), "F1")));
    }
}

// ---- Marks and level-up-all ---------------------------------------------------------------------

void EquipInfo::OnSyncNewMark() {
    // Clears all marks, then only switches them on. Three sources can do so: new items for the
    // page mark, rows that can level up, and a best item that is not worn. Since none of them
    // switches a mark off, they cannot undo one another.
    for (const auto& ref : newMarkObjs)
        if (GameObject* mark = ref.Get()) mark->SetActive(false);
    auto show = [&](size_t index) {
        if (index < newMarkObjs.size())
            if (GameObject* mark = newMarkObjs[index].Get()) mark->SetActive(true);
    };
    if (GameManager* gm = GameManager::Existing(); gm && !gm->IsEquipItemNewMark().empty())
        show(kPageNewMark);

    bool anyLevel = false;
    for (eEquipmentGroupType group : kGroups) {
        bool groupLevel = false;
        for (const auto& ref : haveEquipItemList)
            if (EquipItemSlotList* row = ref.Get();
                row && row->ItemInfo.slotType == group && row->IsLvUpPossibleItem())
                groupLevel = true;
        // BuildPage adds the tab marks in the order weapon, armour, helmet. A group with value 1
        // thus lights mark 0, and an index past the end is ignored by show.
        if (groupLevel) show(static_cast<size_t>(engine::EnumValue(group) - 1));
        anyLevel = anyLevel || groupLevel;
    }
    if (GameObject* all = allLvUpObj.Get()) all->SetActive(anyLevel);
    // This sets every row's mark on or off, so it has to come before the best-item loop, which can
    // turn one on for a row that cannot level up.
    for (const auto& ref : haveEquipItemList)
        if (EquipItemSlotList* row = ref.Get(); row && row->newObj)
            row->newObj->SetActive(row->IsLvUpPossibleItem());

    const EquipItemInfo* equip = Inventory();
    const TableManager* tables = TableManager::Instance();
    if (!equip || !tables) return;
    for (const auto& slot : tables->Equipment_DataTable.Equipment_Slot) {
        // Nothing is marked when the group has no best item or when that item is already worn.
        const eItemType best = equip->TheBestItem(slot.EquipmentGroupType);
        if (best == eItemType::IT_None || equip->IsEquiped(best)) continue;
        for (const auto& ref : haveEquipItemList)
            if (EquipItemSlotList* row = ref.Get(); row && row->ItemInfo.itemType == best && row->newObj) {
                row->newObj->SetActive(true);
                break;
            }
        if (slot.EquipmentGroupType != eEquipmentGroupType::EGT_None)
            show(static_cast<size_t>(engine::EnumValue(slot.EquipmentGroupType) - 1));
    }
}

// Plans a level-up for each owned item below its rarity's maximum, then hands all plans over in
// one call after the loop, so haveItems is not altered while it is being walked.
void EquipInfo::OnClickAllLvUp_EquipItem() {
    GameManager* gm = GameManager::Instance();
    const TableManager* tables = TableManager::Instance();
    std::vector<GameManager::EquipLevelUp> plans;
    if (const EquipItemInfo* equip = Inventory(); equip && tables) {
        for (const EquipItemData& item : equip->haveItems) {
            const cEquipment_Attribute* attr = AttributeOf(item.itemType);
            if (!attr || item.lv >= gm->GetEquipItemMaxLv(attr->RarityType)) continue;
            const auto plan = GetMaxAchievableLvData(tables->Equipment_DataTable, attr->RarityType,
                                                     item.itemType, item.lv, item.cnt);
            // IT_None in the plan means there is no level-up for this item.
            if (plan.itemType != eItemType::IT_None) plans.push_back(plan);
        }
    }
    gm->OnUpdateEquipmentLevelUp(plans);
    PopupAlarm::Show(NuvLocalization::Format("ui_lobby", kLvUpAllNoticeKey));
    EffectStart(EquipEffect::LvUp);
}

// ---- Hooks ----------------------------------------------------------------------------------------

void EquipInfo::OnUpdateReward(const UpdateRewardData& updateData) {
    // InitCharacter returns early if it has no place or no model. The explicit call after it
    // refreshes the numbers in that case too.
    if (updateData.iUT == eItemUseType::IUT_Costume) {
        InitCharacter();
        OnSyncItemOption();
        return;
    }
    if (updateData.iUT != eItemUseType::IUT_Equipment) return;
    EquipItemInfo* equip = Inventory();
    for (const cItem_Attribute* item : updateData.updateReward) {
        if (!item) continue;
        const cEquipment_Attribute* attr = AttributeOf(item->ItemType);
        if (!attr) {
            engine::Debug::LogError("not Find EquipmentAttr itemType = " +
                                    std::string(engine::EnumName(item->ItemType)));
            continue;
        }
        // The reward names just the item; level and count come from the save, which must already
        // contain the reward when this hook runs. An item not found there is skipped.
        const EquipItemData* owned = equip ? equip->FindHaveItem(item->ItemType) : nullptr;
        if (!owned) continue;
        engine::Debug::Log(
            engine::Format("OnSyncEquipItem = {0} val = {1}", engine::EnumName(item->ItemType), owned->cnt));
        EquipItemSlotList* row = nullptr;
        // MakeRow adds to this same list, so an item that appears twice in one reward gets a row
        // the first time and an update the second.
        for (const auto& ref : haveEquipItemList)
            if (EquipItemSlotList* r = ref.Get(); r && r->ItemInfo.itemType == item->ItemType) {
                row = r;
                break;
            }
        if (row) {
            row->SetHaveItem(*owned, *attr);
            // No null check is needed for equip, because owned was found through it.
            row->SetEquip(equip->IsEquiped(owned->itemType));
            row->SetLock(false);
        } else {
            MakeRow(*owned, *attr, false);
        }
    }
    // New rows sit at the end of the list and changed ones may belong elsewhere, so filter and
    // sort run after the loop. The slots follow because a worn item may have changed as well, and
    // the stats come after them.
    SetFilter();
    InitEquipItemSlot();
    OnSyncItemOption();
    StartCoroutine(ResetScrollNextFrame());
}

// Refreshes the page after a slot got another item. The slot index leads to the saved entry, and
// rows of that entry's group are rechecked together, so the old item loses its equipped sign as
// the new one gains it.
void EquipInfo::OnEquipItemChangeEnd(int32_t changeSlotIdx) {
    EquipItemInfo* equip = Inventory();
    if (!equip) return;
    const EquipItemData* entry = nullptr;
    for (const EquipItemData& s : equip->equipItemSlots)
        if (s.slotIdx == changeSlotIdx) {
            entry = &s;
            break;
        }
    if (!entry) return;
    for (const auto& ref : haveEquipItemList)
        if (EquipItemSlotList* row = ref.Get(); row && row->ItemInfo.slotType == entry->slotType)
            row->SetEquip(equip->IsEquiped(row->ItemInfo.itemType));
    for (const auto& ref : equipmentSlots) {
        EquipItemSlotList* slot = ref.Get();
        // Matches by the index stored in ItemInfo, whereas InitEquipItemSlot matches by group.
        if (!slot || slot->ItemInfo.slotIdx != entry->slotIdx) continue;
        slot->Set(*entry);
        if (entry->slotType == eEquipmentGroupType::EGT_Weapon) {
            // The model depends on the weapon, and InitCharacter takes its prefab from
            // CharacterAsset, so CharacterAsset is told of the change first.
            CharacterAsset::OnChangeData();
            InitCharacter();
        }
        break;
    }
    switch (entry->slotType) {
        case eEquipmentGroupType::EGT_Weapon:
            EffectStart(EquipEffect::Weapon);
            break;
        case eEquipmentGroupType::EGT_Armor:
            EffectStart(EquipEffect::Armor);
            break;
        case eEquipmentGroupType::EGT_Helmet:
            EffectStart(EquipEffect::Accessory);
            break;
        default:
            break;
    }
    OnSyncItemOption();
}

// The changed ability is not used: the whole summary is redone, since one stat can feed another,
// as speed does attack for flame.
void EquipInfo::OnUpdateStatus(eAbilityType a) {
    (void)a;
    OnSyncItemOption();
}

// The arguments are not needed, because InitCharacter reads the current state from CharacterAsset
// and refreshes the stats itself.
void EquipInfo::OnCostumeChangeEnd(int32_t slotIdx, CostumeItemData& cosData) {
    (void)slotIdx;
    (void)cosData;
    InitCharacter();
}

// Only the numbers are redone here; the model stays as it is.
void EquipInfo::OnSelectPreset(CostumeItemData& cosData) {
    (void)cosData;
    OnSyncItemOption();
}

// ---- Popup ----------------------------------------------------------------------------------------

void EquipInfo::OnClickSlotItem() {
    // One handler serves all slots, so the pressed button is compared with each slot's own. A slot
    // without an item opens nothing.
    auto* pressed = ui::UIEvent::Current<ui::Button>();
    for (const auto& ref : equipmentSlots) {
        EquipItemSlotList* slot = ref.Get();
        if (!slot || slot->btn.Get() != pressed) continue;
        if (slot->ItemInfo.itemType != eItemType::IT_None) OpenItemPopup(slot);
        return;
    }
}

// Common entry for slots and owned rows. It repeats the check for an empty item because rows come
// here directly from their button.
void EquipInfo::OpenItemPopup(EquipItemSlotList* list) {
    if (!list || list->ItemInfo.itemType == eItemType::IT_None) return;
    auto* popup = PopupManager::Instance()->MakePopup<PopupEquipItemInfo>(ePopupType::EquipItemInfo, false,
                                                                          true, ::PopupState::None);
    if (popup) popup->InitEquipItemInfo(list->ItemInfo);
}

// ---- Effects and the character ------------------------------------------------------------------

void EquipInfo::EffectStart(EquipEffect eE) {
    // Everything goes off first, so an object that belongs to both the old and the new set is
    // enabled afresh instead of being left running.
    for (const auto& ref : effectObjs)
        if (GameObject* fx = ref.Get()) fx->SetActive(false);
    // The value of eE picks the set, so EquipEffect and kEffectSets must keep the same order. The
    // set {0, 3, 4, 5}, for example, lights the weapon slot, the character, the stats and the
    // extra weapon effect. Indices beyond effectObjs are skipped.
    for (int index : kEffectSets[static_cast<int>(eE)])
        if (index < static_cast<int>(effectObjs.size()))
            if (GameObject* fx = effectObjs[static_cast<size_t>(index)].Get()) fx->SetActive(true);
}

// Replaces the shown model with one for the current costume and weapon, starts its idle clip and
// refreshes the stats. Without charPos nothing happens at all.
void EquipInfo::InitCharacter() {
    engine::Transform* parent = charPos.Get();
    if (!parent) return;
    // Loops over a copy, because returning a child to the pool can change the parent's child list.
    // Children that are not pooled stay where they are.
    for (engine::Transform* child : std::vector<engine::Transform*>(parent->children()))
        if (auto* pooled = child->gameObject()->GetComponent<ObjectPoolReturn>()) pooled->ForcedReturnPool();
    // Cleared before the new model is made, so that a failure below leaves no ref to a model that
    // is back in the pool.
    character_ = nullptr;
    characterAni = nullptr;
    GameManager* gm = GameManager::Instance();
    ObjectPoolReturn* made = gm->MakeObject(CharacterAsset::GetCharacterPrefab(0), parent,
                                            engine::Space::Self, 0.0f, nullptr, true, LoadType::Effect);
    if (!made) return;
    GameObject* model = made->gameObject();
    character_ = Ref<GameObject>(model);
    if (auto* character = model->GetComponent<CharacterBase>()) {
        character->SetCharacterAsset(0);
        if (BoosterParts* booster = character->parts.Get()) booster->SetActiveBooster(false);
        characterAni = character->anim;
    }
    // Fallback for a model without CharacterBase or with no animation set there; inactive children
    // are searched too.
    if (!characterAni)
        characterAni = Ref<engine::Animation>(model->GetComponentInChildren<engine::Animation>(true));
    // Covers a model whose booster is not reachable through CharacterBase.
    if (BoosterParts* booster = model->GetComponentInChildren<BoosterParts>(true))
        booster->SetActiveBooster(false);
    gm->ChangeLayer(model->transform(), engine::LayerMask::UI);
    // The idle clip has to be running, or OnClickCharacter would ignore taps.
    SetMainCharacterBattleIdle();
    OnSyncItemOption();
}

void EquipInfo::SetMainCharacterBattleIdle() {
    if (engine::Animation* ani = characterAni.Get()) ani->Play(kIdleClip);
}

// Plays one action for a tap and goes back to idle when it ends. Taps count only while the idle
// clip plays, so an action in progress is not interrupted.
void EquipInfo::OnClickCharacter() {
    engine::Animation* ani = characterAni.Get();
    if (!ani || !ani->IsPlaying(kIdleClip)) return;
    const int count = ani->GetClipCount();
    std::string clip;
    // A model whose states all loop would never give a clip that ends; it attacks instead.
    bool allLoop = true;
    for (const engine::AnimationState& s : *ani)
        if (!Loops(s)) allLoop = false;
    if (allLoop || count <= 0) {
        clip = kAttackClip;
    } else {
        // Draws again until a clip that ends is found. This relies on the check above: at least
        // one state does not loop, otherwise the loop could not finish.
        while (clip.empty()) {
            const engine::AnimationState* state = ani->StateAt(engine::Random::Cosmetic().Range(0, count));
            if (!state || Loops(*state)) continue;
            const std::string& name = state->name();
            // These names are not drawn again but replaced by the attack clip, which makes an
            // attack more likely than any other action. The match is on part of the name, so any
            // clip containing "Die" is covered.
            const bool plain =
                name.find("Tutorial") != std::string::npos || name.find("Die") != std::string::npos ||
                name.find("Battle_Idle") != std::string::npos || name.find("Spawn") != std::string::npos;
            clip = plain ? std::string(kAttackClip) : name;
        }
    }
    // The attack clip is chosen by name and may be absent from this model. Checking before Stop
    // keeps the idle running in that case.
    const engine::AnimationState* chosen = ani->GetState(clip);
    if (!chosen) {
        engine::Debug::LogError("Notfind Clip " + clip);
        return;
    }
    const float length = chosen->length();
    ani->Stop();
    ani->Play(clip);
    // InitCharacter can restart the idle while an older wait is still pending. Left alone, that
    // wait would cut the new action short.
    if (idleRoutine_) StopCoroutine(idleRoutine_);
    idleRoutine_ = StartCoroutine(ReturnToIdle(length));
}

// Uses the animation that is current after the wait, so if the model was replaced meanwhile, the
// new one gets the idle clip.
engine::Routine EquipInfo::ReturnToIdle(float seconds) {
    co_await engine::WaitForSeconds(seconds);
    SetMainCharacterBattleIdle();
}

// ---- Template -------------------------------------------------------------------------------------

GameObject* EquipInfo::BuildPage(const TemplateBuilder& b, GameObject* grid) {
    // Builds the page under grid, or as a root object when grid is null, and stores refs to its
    // parts in the component. It fills in no item data; that is left to InitEquipInfo.
    GameObject* page = grid ? b.Child(grid, "Page_Equip") : b.Root("Page_Equip");
    page->AddComponent<ui::Widget>()->SetDimensions(1080, 1700);
    auto* info = page->AddComponent<EquipInfo>();

    // The character stands in the upper half; a tap on it plays one of its actions.
    ui::Button* character = b.Button(page, "charPos", 420, 520, 2, {0, 540, 0}, "");
    character->onClick.Add(ui::Handler(info, &EquipInfo::OnClickCharacter));
    // The button doubles as the parent of the model, so tap area and character move together.
    info->charPos = Ref<engine::Transform>(character->transform());

    GameObject* slots = b.Child(page, "equipmentSlots");
    const std::pair<eEquipmentGroupType, Vector3> slotPlaces[] = {
        {eEquipmentGroupType::EGT_Weapon, {-390, 640, 0}},
        {eEquipmentGroupType::EGT_Armor, {-390, 380, 0}},
        {eEquipmentGroupType::EGT_Helmet, {390, 640, 0}},
    };
    for (const auto& [group, pos] : slotPlaces)
        info->equipmentSlots.emplace_back(
            equip_templates::BuildSlotList(b, slots, EquipItemSlotList::kListName, group, pos));

    ui::Button* all = b.LabeledButton(page, "allLvUpObj", 240, 110, 5, {390, 400, 0}, "btn_yellow");
    TemplateBuilder::Localize(TemplateBuilder::ButtonLabel(all), "ui_lobby", kLvUpLabelKey);
    all->onClick.Add(ui::Handler(info, &EquipInfo::OnClickAllLvUp_EquipItem));
    info->allLvUpObj = Ref<GameObject>(all->gameObject());

    // The stat summary: attack, attack speed, HP, HP regeneration.
    GameObject* status = b.Child(page, "statusList", {0, 190, 0});
    // Left to right, then down. The rows are stored in this order, and OnSyncItemOption finds them
    // by index.
    const Vector3 statusPlaces[] = {{-270, 40, 0}, {270, 40, 0}, {-270, -40, 0}, {270, -40, 0}};
    for (const Vector3& pos : statusPlaces) {
        GameObject* row = b.Child(status, "CharacterStatusList", pos);
        row->AddComponent<ui::Widget>()->SetDimensions(520, 70);
        auto* list = row->AddComponent<CharacterStatusList>();
        list->optionImg = Ref<ui::Sprite>(b.Sprite(row, "optionImg", "", 56, 56, 3, {-220, 0, 0}));
        ui::Label* name = b.Label(row, "optionName", 240, 50, 3, {-60, 0, 0}, 30);
        name->alignment = ui::TextAlignment::Left;
        list->optionName = Ref<ui::Label>(name);
        ui::Label* value = b.Label(row, "value", 180, 50, 3, {160, 0, 0}, 32);
        value->alignment = ui::TextAlignment::Right;
        list->value = Ref<ui::Label>(value);
        info->mainStatusList.emplace_back(list);
    }

    GameObject* option = b.Child(page, "haveOption", {0, 60, 0});
    info->haveOptionUI.obj = Ref<GameObject>(option);
    info->haveOptionUI.option = Ref<ui::Label>(b.Label(option, "option", 900, 50, 3, {}, 30));

    // Tab k filters group k (0 all groups).
    GameObject* tabs = b.Child(page, "tabList", {0, -40, 0});
    const eEquipmentGroupType tabGroups[] = {eEquipmentGroupType::EGT_None, eEquipmentGroupType::EGT_Weapon,
                                             eEquipmentGroupType::EGT_Armor, eEquipmentGroupType::EGT_Helmet};
    std::vector<Ref<GameObject>> tabMarks;
    for (size_t k = 0; k < std::size(tabGroups); ++k) {
        // Tabs stand 260 apart around the middle: -390, -130, 130 and 390.
        const Vector3 pos(-390.0f + 260.0f * static_cast<float>(k), 0.0f, 0.0f);
        ui::Sprite* back = b.Sprite(tabs, "Tab", "tab_off", 250, 90, 3, pos);
        back->gameObject()->AddComponent<ui::TouchCollider>();
        auto* toggle = back->gameObject()->AddComponent<ui::Toggle>();
        toggle->group = kTabToggleGroup;
        toggle->activeSprite = Ref<ui::Widget>(b.Sprite(back->gameObject(), "on", "tab_on", 250, 90, 4));
        toggle->onChange.Add(ui::Handler(info, &EquipInfo::OnTabChange));
        // Cuts the four characters of "EGT_", so EGT_Weapon is labelled "Weapon".
        const std::string label =
            k == 0 ? std::string("All") : std::string(engine::EnumName(tabGroups[k])).substr(4);
        b.Label(back->gameObject(), "Label", 230, 50, 5, {}, 30)->SetText(label);
        EquipGroupTab tab;
        tab.group = tabGroups[k];
        tab.toggle = Ref<ui::Toggle>(toggle);
        info->tabList.push_back(tab);
        // The All tab gets no mark, so tab k owns mark k - 1.
        if (k > 0) {
            GameObject* mark =
                b.Sprite(back->gameObject(), "newMark", "icon_new", 40, 40, 6, {105, 30, 0})->gameObject();
            mark->SetActive(false);
            tabMarks.emplace_back(mark);
        }
    }
    info->newMarkObjs = tabMarks;
    GameObject* pageMark = b.Sprite(page, "newMark", "icon_new", 40, 40, 6, {500, 820, 0})->gameObject();
    pageMark->SetActive(false);
    // Added last, after the three tab marks, which puts it at index 3; kPageNewMark has to point
    // there.
    info->newMarkObjs.emplace_back(pageMark);

    // The owned items: a clipped, vertically scrolling grid of five a line below the tabs.
    GameObject* haveGrid = b.Child(page, "haveItemGrid", {-420, -215, 0});
    auto* panel = haveGrid->AddComponent<ui::Panel>();
    panel->depth = 1;
    panel->clipping = ui::Clipping::SoftClip;
    // The clip area is relative to this object, so 420 cancels its offset of -420 and centres the
    // area on the page. Vertically, -215 - 265 = -480 is the middle, and a height of 740 reaches
    // from -110 down to -850, the lower edge of the 1700 high page.
    panel->clipCenter = engine::Vector2(420, -265);
    panel->clipSize = engine::Vector2(1040, 740);
    auto* scroll = haveGrid->AddComponent<ui::ScrollView>();
    scroll->movement = ui::ScrollMovement::Vertical;
    auto* gridLayout = haveGrid->AddComponent<ui::Grid>();
    gridLayout->cellWidth = 210;
    gridLayout->cellHeight = 260;
    gridLayout->maxPerLine = 5;
    info->haveItemGrid = Ref<ui::Grid>(gridLayout);
    info->haveScrollView = Ref<ui::ScrollView>(scroll);

    GameObject* empty = b.Label(page, "emptyObj", 800, 60, 3, {0, -400, 0}, 32)->gameObject();
    empty->SetActive(false);
    info->emptyObj = Ref<GameObject>(empty);

    // Effect objects: 0-2 the weapon, armour and helmet slots, 3 the character, 4 the stats, 5 the weapon.
    const Vector3 effectPlaces[] = {{-390, 665, 0}, {-390, 405, 0}, {390, 665, 0},
                                    {0, 540, 0},    {0, 190, 0},    {0, 600, 0}};
    GameObject* effects = b.Child(page, "effects");
    for (size_t i = 0; i < std::size(effectPlaces); ++i) {
        GameObject* fx =
            b.Sprite(effects, "Effect_" + std::to_string(i), "effect_equip", 220, 220, 20, effectPlaces[i])
                ->gameObject();
        fx->SetActive(false);
        info->effectObjs.emplace_back(fx);
    }
    return page;
}
