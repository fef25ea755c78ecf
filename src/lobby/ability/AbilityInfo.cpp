/*
 * Builds the page's rows and icons from the game tables, turns presses into gold level-ups, and
 * keeps the new marks and tabs in step with the player's state. InitAbility runs first: it wires
 * scrolling, makes the ability rows, then the research icons, then sets the marks and opens the
 * first tab. A press goes through OnLevelUpTrigger to OnClickLevelUp, which checks the price and
 * hands the change to the GameManager. The rows are then refreshed through the notification hooks,
 * not by the press itself. statusLevelObjs and triggerTweens_ share one index and must grow
 * together.
 */
#include "lobby/ability/AbilityInfo.h"

#include <algorithm>
#include <limits>

#include "battle/AbilityBaseInfo.h"
#include "battle_ui/StoryBoard.h"
#include "data/constants/GameConst.h"
#include "data/localization/NuvLocalization.h"
#include "data/save/EnterLobbyData.h"
#include "data/tables/TableManager.h"
#include "data/tables/queries/Tower_DataTableQueries.h"
#include "engine/platform/Debug.h"
#include "framework/gamemanager/GameManager.h"
#include "framework/gamemanager/UpdateRewardData.h"
#include "framework/helpers/UIDragScrollView_Double.h"
#include "framework/popups/PopupAlarm.h"
#include "framework/popups/PopupBase.h"
#include "framework/popups/PopupManager.h"
#include "framework/sound/SoundPlay.h"
#include "lobby/LobbyScrollObject.h"
#include "lobby/ResearchInfo.h"
#include "lobby/ability/StatusLevelLobby_List.h"
#include "lobby/research/PickSkillIcon_Detail.h"
#include "ui/Ui.h"

using DLL_Datatables::eAbilityType;
using DLL_Datatables::eItemType;

namespace {

void ShowNotice(const std::string& text) {
    PopupAlarm::Show(text);
}

void PlaySound(const char* name) {
    if (SoundPlay* sound = SoundPlay::instance()) sound->Play(true, name, Sound_Type::Not_Overlap);
}

// The research list row of a pick skill, or null when the table no longer holds it.
const DLL_Datatables::cResearchPickSkill_List* ResearchRow(const TableManager& tables, int32_t idx) {
    // Linear scan. The result points into the loaded table, so it must not outlive the table's
    // data.
    for (const auto& row : tables.ResearchPickSkill_DataTable.ResearchPickSkill_List)
        if (row.PickSkillIDX == idx) return &row;
    return nullptr;
}

}  // namespace

// ---- Tabs --------------------------------------------------------------------------------------------

void AbilityInfo::AbilityTab::Toggle(bool isOn) const {
    // The same call drives both groups in opposite directions, so one flag moves a tab fully from
    // one look to the other. Empty references are skipped.
    for (const auto& obj : activate)
        if (obj) obj->SetActive(isOn);
    for (const auto& obj : deactivate)
        if (obj) obj->SetActive(!isOn);
}

void AbilityInfo::AbilityTab::SetActiveNewMark(bool on) const {
    if (newMark) newMark->SetActive(on);
}

void AbilityInfo::ForcedOnTabChange(int32_t target) {
    // Target 2 switches on index 1 and switches off the rest. No index gives 0, which is why
    // target 0 leaves every tab off.
    for (size_t i = 0; i < tabList.size(); ++i) tabList[i].Toggle(static_cast<int32_t>(i) + 1 == target);
}

void AbilityInfo::OnTabChange(int32_t index) {
    // During this tutorial step a press on either tab opens the research tab, ahead of the range
    // and lock tests below.
    if (StoryBoard::tutoType == DLL_Datatables::eTutorialType::TT_OpenSkillResearch) {
        ForcedOnTabChange(kResearchTarget);
        return;
    }
    if (index < 0 || index >= static_cast<int32_t>(tabList.size())) return;
    // Index 1 is the research tab. While the centre is closed the press only shows the chapter
    // notice, and the current tab stays open.
    if (index + 1 == kResearchTarget && !GameManager::Instance()->IsOpenResearchCenter()) {
        ShowNotice(
            NuvLocalization::Format("ui_lobby", 39, DLL_Datatables::GameConst::SkillResearchOpenChapter));
        return;
    }
    ForcedOnTabChange(index + 1);
}

// ---- Set-up ------------------------------------------------------------------------------------------

ResearchInfo* AbilityInfo::Research() {
    // Any missing link in the chain gives null, so callers test the result before touching the
    // research list.
    GameManager* gm = GameManager::Existing();
    if (!gm || !gm->enterLobby || !gm->enterLobby->researchInfo) return nullptr;
    return &*gm->enterLobby->researchInfo;
}

void AbilityInfo::InitAbility() {
    if (built_) return;
    // Set before the work starts, so a later call returns at once and cannot append a second set
    // of rows and icons.
    built_ = true;
    const TableManager* tables = TableManager::Instance();
    GameManager* gm = GameManager::Instance();
    // The search starts at the page's parent, so it looks for a view around the page, not for one
    // of the page's own lists.
    if (!horizonScrollView) {
        engine::Transform* parent = transform()->parent();
        if (engine::ui::ScrollView* pager =
                parent ? parent->GetComponentInParent<engine::ui::ScrollView>() : nullptr)
            horizonScrollView = engine::Ref<engine::ui::ScrollView>(pager);
    }
    // A swipe of the pager that starts on a held button levels nothing either.
    if (horizonScrollView &&
        std::none_of(scrollviewList.begin(), scrollviewList.end(),
                     [this](const auto& v) { return v.Get() == horizonScrollView.Get(); }))
        scrollviewList.push_back(horizonScrollView);
    PopupBase* lobby = PopupManager::Instance()->Get<PopupBase>(ePopupType::Lobby);
    if (tables && statusGrid) {
        const auto& t = tables->Tower_DataTable;
        // Rows follow the category table's order, and within one category the order of the
        // attribute table.
        for (const auto& category : t.Ability_Category) {
            for (const auto& attr : t.Ability_Attribute) {
                if (attr.AbilityCategoryType != category.AbilityCategoryType) continue;
                // Speed and range are bought with coins in battle only.
                if (attr.AbilityType == eAbilityType::AT_ATKSpd ||
                    attr.AbilityType == eAbilityType::AT_ATKRange)
                    continue;
                auto* row = gm->MakeList<StatusLevelLobby_List>(statusGrid->gameObject(), kRowList, false);
                // A failed row ends the current category only; the outer loop still goes on to the
                // next one.
                if (!row) break;
                // Each drag helper gets both views, the sideways pager and the vertical list,
                // because a drag starting on a row may be meant for either.
                for (auto* drag : row->GetComponentsInChildren<UIDragScrollView_Double>(true))
                    drag->SetScrollView(horizonScrollView.Get(), abilityScrollview.Get());
                if (!row->trigger) break;
                row->Set(attr);
                std::vector<engine::Ref<engine::ui::Tweener>> tweens;
                for (auto* tw : row->trigger->gameObject()->GetComponents<engine::ui::Tweener>())
                    tweens.emplace_back(tw);
                const eAbilityType a = attr.AbilityType;
                if (lobby) {
                    // The handler carries the ability type, not a row index, and tests its page
                    // reference before calling through it.
                    engine::Ref<AbilityInfo> self(this);
                    lobby->InitLongPressTrigger(row->trigger.Get(), [self, a] {
                        if (self) self->OnLevelUpTrigger(a);
                    });
                }
                // These two pushes belong together: OnLevelUpTrigger uses a row's index to find
                // its tweeners, so adding to one list alone would animate the wrong button.
                statusLevelObjs.emplace_back(row);
                triggerTweens_.push_back(std::move(tweens));
            }
        }
    }
    if (pickSkillResearchLock) pickSkillResearchLock->SetActive(!gm->IsOpenResearchCenter());
    // The grid is laid out once all rows exist, and the scroll position is reset after that
    // because it depends on the finished layout.
    if (statusGrid) statusGrid->Reposition();
    if (abilityScrollview) abilityScrollview->ResetPosition();
    InitPickSkillResearchCenter();
    // Needs the rows made above, since the ability mark is worked out from their levels and
    // prices.
    OnSyncNewMark();
    ForcedOnTabChange(kAbilityTarget);
}

// Called by InitAbility once the pager is known, because the icons' drag helpers are handed that
// view. It has no guard of its own, so each further call would append another set of icons.
void AbilityInfo::InitPickSkillResearchCenter() {
    ResearchInfo* research = Research();
    const TableManager* tables = TableManager::Instance();
    if (!research || !tables || !pickGrid) return;
    GameManager* gm = GameManager::Instance();
    for (ResearchPickSkillInfo& entry : research->pickSkill.list) {
        // An entry whose pick skill left the research table stays stored but is not shown.
        if (!ResearchRow(*tables, entry.idx)) continue;
        auto* icon = gm->MakeIcon<PickSkillIcon_Detail>(pickGrid->gameObject(), kPickIcon, false);
        if (!icon) break;
        for (auto* drag : icon->GetComponentsInChildren<UIDragScrollView_Double>(true))
            drag->SetScrollView(horizonScrollView.Get(), pickScrollview.Get());
        icon->Set(entry);
        pickSkillList.emplace_back(icon);
    }
    pickGrid->Reposition();
    if (pickScrollview) pickScrollview->ResetPosition();
}

// ---- Level-ups ---------------------------------------------------------------------------------------

StatusLevelLobby_List* AbilityInfo::GetRow(eAbilityType a) const {
    // Null is a normal answer here: InitAbility makes no row for attack speed or range, so callers
    // have to test for it.
    for (const auto& row : statusLevelObjs)
        if (row && row->Ability() == a) return row.Get();
    return nullptr;
}

void AbilityInfo::OnLevelUpTrigger(eAbilityType a) {
    // A hold keeps firing while the finger moves, so a drag of any listed view drops the press
    // without a sound or a notice.
    for (const auto& view : scrollviewList)
        if (view && view->isDragging()) return;
    // Also dropped silently when the lobby is showing another page.
    if (LobbyScrollObject::CurUIState != LobbyUIState::Ability) return;
    if (OnClickLevelUp(a)) {
        for (size_t i = 0; i < statusLevelObjs.size(); ++i) {
            if (!statusLevelObjs[i] || statusLevelObjs[i]->Ability() != a) continue;
            // Rewinding before playing lets each repeat of a hold show the press again, even if
            // the last one has not finished.
            for (const auto& tw : triggerTweens_[i]) {
                if (!tw) continue;
                tw->ResetToBeginning();
                tw->PlayForward();
            }
        }
        PlaySound("Tower_Ability");
        return;
    }
    // Reached when OnClickLevelUp refuses, for instance at the gold maximum or when gold is short.
    PlaySound("Touch_lock");
    // Ends every running hold, the pressed row's included.
    for (const auto& row : statusLevelObjs)
        if (row && row->trigger) row->trigger->FireRelease();
}

// Returns true only after the level-up has been handed on; every refusal leaves before that, with
// nothing spent.
bool AbilityInfo::OnClickLevelUp(eAbilityType a) {
    GameManager* gm = GameManager::Instance();
    const TableManager* tables = TableManager::Instance();
    if (!gm->enterLobby || !gm->enterLobby->mainAbility || !tables) return false;
    const AbilityBaseInfo& ability = *gm->enterLobby->mainAbility;
    if (ability.IsGoldMaxLv(a)) {
        ShowNotice(NuvLocalization::Format("ui_lobby", 28));
        return false;
    }
    // The row is looked up by the current level, so the price of going from level 4 to 5 is the
    // NeedGold of the level 4 row.
    const auto* row =
        DLL_Datatables::GetAbilityData(tables->Tower_DataTable, a, ability.statusData.GetCurrentLv(a));
    if (!row) {
        engine::Debug::LogWarning("AbilityInfo: no upgrade row for " + engine::EnumName(a));
        return false;
    }
    const int32_t cost = row->NeedGold;
    if (!gm->CheckEnoughCost(eItemType::IT_Gold, cost, true)) return false;
    // The single level and its price go in one call, so the payment and the gain are not split
    // between two places here.
    gm->OnUpdateGoldAbilityLv(a, 1, cost);
    return true;
}

// ---- Marks -------------------------------------------------------------------------------------------

bool AbilityInfo::IsPossibleAbilityUpgrade() const {
    // Only the lowest row still below its gold maximum is priced. With levels 5, 3 and 3 the first
    // row at level 3 decides, and the mark stays off if that one is too dear, even when the level
    // 5 row could be paid.
    const GameManager* gm = GameManager::Existing();
    const TableManager* tables = TableManager::Instance();
    if (!gm || !tables) return false;
    const StatusLevelLobby_List* lowest = nullptr;
    for (const auto& row : statusLevelObjs) {
        if (!row || !row->att) continue;
        if (row->lv >= DLL_Datatables::GetGoldMaxLv(tables->Tower_DataTable, row->Ability())) continue;
        if (!lowest || row->lv < lowest->lv) lowest = row.Get();
    }
    if (!lowest) return false;
    const int32_t need = lowest->NeedGold();
    // A negative price counts as no upgrade, otherwise any amount of gold would satisfy the
    // comparison.
    return need >= 0 && gm->GetHaveCount(eItemType::IT_Gold) >= need;
}

bool AbilityInfo::IsPossiblePickUpgrade() const {
    const GameManager* gm = GameManager::Existing();
    const TableManager* tables = TableManager::Instance();
    const ResearchInfo* research = Research();
    if (!gm || !tables || !research || !gm->IsOpenResearchCenter()) return false;
    // Starts at the largest value so the first shown entry replaces it. Entries at levels 2, 0 and
    // 1 give 0, and only the price of level 0 is then compared.
    int32_t minLv = std::numeric_limits<int32_t>::max();
    bool any = false;
    for (const auto& entry : research->pickSkill.list) {
        if (!ResearchRow(*tables, entry.idx)) continue;
        minLv = std::min(minLv, entry.lv);
        any = true;
    }
    // With no entry to measure, the level 0 price decides.
    if (!any) minLv = 0;
    const auto& upgrades = tables->ResearchPickSkill_DataTable.ResearchPickSkill_Upgrade;
    int32_t topLv = 0;
    for (const auto& up : upgrades) topLv = std::max(topLv, up.SkillLV);
    // When the lowest level has reached the table's highest, every counted entry has too. An empty
    // upgrade table leaves topLv at 0 and also ends here.
    if (minLv >= topLv) return false;
    for (const auto& up : upgrades) {
        if (up.SkillLV != minLv) continue;
        // The first row for that level settles it, and both the gold and the capsules must
        // suffice.
        return gm->GetHaveCount(eItemType::IT_Gold) >= up.Cost1 &&
               gm->GetHaveCount(eItemType::IT_ResearchCapsule) >= up.Cost2;
    }
    return false;
}

void AbilityInfo::OnSyncNewMark() {
    const bool ability = IsPossibleAbilityUpgrade();
    const bool pick = IsPossiblePickUpgrade();
    if (tabList.size() > 0) tabList[0].SetActiveNewMark(ability);
    if (tabList.size() > 1) tabList[1].SetActiveNewMark(pick);
    // The shared marks light up when either tab has something to buy, while each tab's own mark
    // shows only its own result.
    for (const auto& obj : newMarkObjs)
        if (obj) obj->SetActive(ability || pick);
}

// ---- Hooks -------------------------------------------------------------------------------------------

void AbilityInfo::OnChangeCenter(LobbyUIState destState, bool isSame, int32_t tab, bool isImmediate) {
    (void)isSame;
    (void)isImmediate;
    // The tab arrives as an index, so 1 becomes target 2. A negative value keeps the tab that was
    // open.
    if (destState == LobbyUIState::Ability && tab >= 0) ForcedOnTabChange(tab + 1);
}

void AbilityInfo::OnUpdateStatus(eAbilityType a) {
    if (a == eAbilityType::AT_None) return;
    // Abilities without a row on this page pass through here with no effect.
    if (StatusLevelLobby_List* row = GetRow(a)) {
        row->SetGoldInfo();
        row->MakeStatusUpEffect();
    }
}

void AbilityInfo::OnUpdateReward(const UpdateRewardData& updateData) {
    if (updateData.iUT != DLL_Datatables::eItemUseType::IUT_Finance) return;
    // One change of funds can alter what is affordable in all rows, so each is checked again, not
    // just the one bought.
    for (const auto& row : statusLevelObjs)
        if (row) row->CheckFinance();
    if (touchEffect) {
        const StatusLevelLobby_List* attack = GetRow(eAbilityType::AT_ATK);
        // The finger stays until a finance update finds the attack row ready to level. Clearing
        // the reference keeps later updates from destroying it again.
        if (attack && attack->IsLevelUpPossible()) {
            engine::Destroy(touchEffect.Get());
            touchEffect = engine::Ref<engine::GameObject>();
        }
    }
}

void AbilityInfo::OnSyncPickSkillUpgrade(ResearchPickSkillInfo& upInfo) {
    for (const auto& icon : pickSkillList) {
        if (icon && icon->IsSameData(upInfo.idx)) {
            icon->OnSyncPickSkillUpgrade();
            return;
        }
    }
}

// ---- Tutorial pointer --------------------------------------------------------------------------------

void AbilityInfo::SetTutoEnd() {
    // Needs the rows from InitAbility; without an attack row and its trigger there is nothing to
    // point at.
    StatusLevelLobby_List* attack = GetRow(eAbilityType::AT_ATK);
    if (!attack || !attack->trigger) return;
    engine::GameObject* pointer = GameManager::Instance()->MakeListObj(gameObject(), "TouchObject", false);
    if (!pointer) return;
    if (pointer->transform()->childCount() > 0) {
        engine::Transform* first = pointer->transform()->GetChild(0);
        // Half a turn about the vertical axis mirrors the finger, and the shift moves it 90 units
        // to the right.
        first->SetLocalEulerAngles(engine::Vector3(0.0f, 180.0f, 0.0f));
        first->SetLocalPosition(first->localPosition() + engine::Vector3(90.0f, 0.0f, 0.0f));
    }
    auto* panel = pointer->GetComponent<engine::ui::Panel>();
    if (!panel) panel = pointer->AddComponent<engine::ui::Panel>();
    // A panel of its own at depth 13 puts the finger above the page's lists, whose panels use
    // depth 2.
    panel->depth = 13;
    const engine::Vector3 world = attack->trigger->transform()->position();
    // The pointer is a child of the page, so the button's world position is converted to page
    // space. A button at (340, 580) puts the pointer at (340, 620), while the pointer keeps its
    // own z.
    engine::Vector3 local = transform()->InverseTransformPoint(world);
    local.y += 40.0f;
    local.z = pointer->transform()->localPosition().z;
    pointer->transform()->SetLocalPosition(local);
    if (auto* tween = pointer->GetComponent<engine::ui::TweenPosition>()) {
        // Both ends are replaced so the tween moves around the new spot: for a pointer at y 620 it
        // runs from 640 down to 620.
        tween->from = local + engine::Vector3(0.0f, 20.0f, 0.0f);
        tween->to = local;
        tween->ResetToBeginning();
        tween->PlayForward();
    }
    touchEffect = engine::Ref<engine::GameObject>(pointer);
}
