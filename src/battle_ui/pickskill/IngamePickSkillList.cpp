/*
 * Fills one offer card from a skill's attribute row and slides it away when told to. Set does the
 * filling: it clears what an earlier pick left, sorts the skill into combine result, part or
 * weapon, works out its levels, then lets SyncLevel draw the stars and SetRecipes the partner
 * icons. Ownership and current level come from the battle's towerInfo.dicSkills, research levels
 * from PickSkillDisplay. Slide plays a position tween whose end can call HideCard.
 */
#include "battle_ui/pickskill/IngamePickSkillList.h"

#include <algorithm>
#include <string>
#include <vector>

#include "battle/IngameData.h"
#include "battle_ui/StoryBoard.h"
#include "battle_ui/pickskill/PickSkillDisplay.h"
#include "battle_ui/pickskill/PickSkillIcon.h"
#include "battle_ui/pickskill/PickSkillLvList.h"
#include "battle_ui/pickskill/PopupPickSkill.h"
#include "data/localization/NuvLocalization.h"
#include "data/tables/TableManager.h"
#include "engine/platform/Debug.h"
#include "engine/values/Format.h"
#include "framework/gamemanager/GameManager.h"

using namespace DLL_Datatables;
namespace ui = engine::ui;

namespace {

// Where the pointing hand hovers over a card, and where its bob starts.
constexpr float kTouchY = 40.0f;
constexpr float kTouchStartY = 60.0f;

// Without a running battle nothing counts as owned.
bool IsOwned(int32_t pickSkillIdx) {
    const IngameData* battle = IngameData::Existing();
    return battle && battle->towerInfo.dicSkills.ContainsKey(pickSkillIdx);
}

// Gives 0 without a battle, without an entry, and also for an entry that holds no record; in that
// last case IsOwned still says true.
int32_t OwnedLv(int32_t pickSkillIdx) {
    const IngameData* battle = IngameData::Existing();
    if (!battle) return 0;
    const auto* info = battle->towerInfo.dicSkills.Find(pickSkillIdx);
    return info && *info ? (*info)->pickSkillLv : 0;
}

// Takes every child off the object at once (a destroy alone would leave them counted until the frame
// ends, and the grid would lay them out).
void ClearChildren(engine::GameObject* go) {
    // The loop runs over a local copy, because detaching a child changes the parent's own list.
    const std::vector<engine::Transform*> children = go->transform()->children();
    for (engine::Transform* child : children) {
        child->SetParent(nullptr, false);
        engine::Destroy(child->gameObject());
    }
}

}  // namespace

// Looks at the card's and the button's own active flags, not at their parents. A card hidden by
// HideCard therefore counts as not filled, even with its button still on.
bool IngamePickSkillList::IsFilled() const {
    return gameObject()->activeSelf() && btn && btn->gameObject()->activeSelf();
}

void IngamePickSkillList::Set(const cPickSkill_Attribute& skillInfo) {
    // A copy first: the caller may hand in this card's own row.
    const cPickSkill_Attribute row = skillInfo;
    attr = row;
    const int32_t s = row.PickSkillIDX;

    // Undo an earlier pick's slide and badge.
    if (upgradeLvBG) upgradeLvBG->gameObject()->SetActive(false);
    // A slide starts at y 0, so only y is put back; x and z keep the card's place in the row.
    engine::Transform* t = transform();
    const engine::Vector3 at = t->localPosition();
    t->SetLocalPosition({at.x, 0.0f, at.z});
    if (btn)
        if (auto* face = btn->GetComponent<ui::Sprite>()) face->color = engine::Color::white();
    // The player and the group's tweens are both switched off, since a slide still running would
    // move the card away from y 0 again.
    if (playTween) playTween->SetEnabled(false);
    for (ui::Tweener* tween : ui::Tweener::InGroup(gameObject(), kSlideTweenGroup, true, true))
        tween->SetEnabled(false);

    if (title) title->SetText(NuvLocalization::Format("UI_Name", row.NameKey));
    skillType = PickSkillType::None;
    isCombine = false;
    if (combineEff) combineEff->SetActive(false);
    // The level count of a basic skill; the combine branch below replaces it with 1.
    lastLv = PickSkillDisplay::LastLv(s, false);
    curLv = 0;
    nextLv = 1;

    int32_t research = 0;
    std::string badge;
    // Tested before PickSkillType: a skill that some recipe produces is shown as a combine result
    // whatever type its row carries.
    if (PickSkillDisplay::RecipeOfResult(s)) {
        if (btn) btn->SetNormalSprite("skill_select_card_02");
        if (combineEff) combineEff->SetActive(true);
        lastLv = PickSkillDisplay::LastLv(s, true);
        skillType = PickSkillType::Combine;
        isCombine = true;
        research = PickSkillDisplay::CombineResearchLv(s);
        badge = "board_pickskill_level_05";
    } else if (row.PickSkillType == ePickSkillType::PST_Parts) {
        // Parts leave research at 0, so their badge stays hidden.
        if (btn) btn->SetNormalSprite("skill_select_card_03");
        skillType = PickSkillType::Parts;
    } else if (row.PickSkillType == ePickSkillType::PST_Weapon) {
        if (btn) btn->SetNormalSprite("skill_select_card_01");
        skillType = PickSkillType::Weapon;
        research = PickSkillDisplay::ResearchLv(s);
        badge = "board_pickskill_level_04";
    }
    if (research > 0 && upgradeLvBG) {
        upgradeLvBG->spriteName = badge;
        upgradeLvBG->gameObject()->SetActive(true);
        if (upgradeLvValue) upgradeLvValue->SetText(NuvLocalization::Format("ui_lobby", 8, research));
    }

    const bool owned = IsOwned(s);
    // An unowned skill keeps curLv 0 and nextLv 1. Owned at level 3 of 5 gives nextLv 4; owned at
    // 5 of 5 it stays 5, so the text lookup below never asks for a level above lastLv.
    if (owned) {
        curLv = OwnedLv(s);
        nextLv = std::min(lastLv, curLv + 1);
    }

    if (explain) {
        if (const cPickSkill_Lv* lv = PickSkillDisplay::LvRow(s, nextLv)) {
            explain->SetText(NuvLocalization::Format("UI_Explain", lv->ExplainKey));
        } else {
            explain->SetText("");
            engine::Debug::LogWarning(
                engine::Format("IngamePickSkillList: pick skill {0} has no level {1} row", s, nextLv));
        }
    }
    if (skillIcon) skillIcon->Show(row.IconName, isCombine ? "skill_frame_02" : "skill_frame", false);
    pickSkillIdx = s;
    SyncLevel();

    if (newMarkObj) {
        if (auto* label = newMarkObj->GetComponentInChildren<ui::Label>(true))
            label->color = engine::Color::white();
        newMarkObj->SetActive(!owned && !isCombine);
    }
    // Needs the pickSkillIdx and skillType set above.
    SetRecipes();
    if (btn) btn->gameObject()->SetActive(true);

    // The old hand goes first, so a refilled card never carries two, and a card that no longer
    // qualifies carries none.
    DestroyTouch();
    if (IngameData::CacheChapter() <= 0 && StoryBoard::CurStep >= kTutorialPointStep &&
        (s == kTutorialPointA || s == kTutorialPointB)) {
        if (engine::GameObject* hand =
                GameManager::Instance()->MakeListObj(gameObject(), "TouchObject", false)) {
            touchEffect = engine::Ref<engine::GameObject>(hand);
            engine::Transform* ht = hand->transform();
            const float z = ht->localPosition().z;
            ht->SetLocalEulerAngles({0.0f, 180.0f, 0.0f});
            ht->SetLocalPosition({0.0f, kTouchY, z});
            if (auto* bob = hand->GetComponent<ui::TweenPosition>()) {
                // Both ends keep the hand's own z, so the bob moves in y alone, from 60 to 40.
                bob->from = {0.0f, kTouchStartY, z};
                bob->to = {0.0f, kTouchY, z};
                bob->ResetToBeginning();
                bob->PlayForward();
            }
        }
    }
}

// Lists the recipes this skill feeds: a part is matched against the sub side, a weapon against the
// main side. A combine result matches neither, so its list is empty and combineListObj is hidden.
void IngamePickSkillList::SetRecipes() {
    std::vector<const cPickSkill_Combine*> recipes;
    const TableManager* tables = TableManager::Instance();
    if (tables) {
        for (const auto& r : tables->PickSkill_DataTable.PickSkill_Combine) {
            if (skillType == PickSkillType::Parts && r.SubPickSkill_IDX == pickSkillIdx)
                recipes.push_back(&r);
            if (skillType == PickSkillType::Weapon && r.MainPickSkill_IDX == pickSkillIdx)
                recipes.push_back(&r);
        }
    }
    if (combineExplain)
        combineExplain->SetText(
            NuvLocalization::Format("ui_lobby", skillType == PickSkillType::Parts ? 247 : 297));
    // Old icons are cleared even when no recipe matches, so a reused card does not keep another
    // skill's partners.
    if (combineGrid) ClearChildren(combineGrid->gameObject());
    if (combineListObj) combineListObj->SetActive(!recipes.empty());
    if (!combineGrid) return;

    for (const cPickSkill_Combine* r : recipes) {
        auto* icon = GameManager::Instance()->MakeList<PickSkillIcon>(combineGrid->gameObject(),
                                                                      "PickSkillIcon", false);
        if (!icon) continue;
        int32_t partner = 0;
        bool available = false;
        if (skillType == PickSkillType::Parts) {
            partner = r->MainPickSkill_IDX;
            const auto& held = PopupPickSkill::combineList;
            // A part's partner is the main skill, which counts as available when it is owned or
            // when a recipe in PopupPickSkill::combineList has it as its main. A weapon's partner,
            // the part, has to be owned.
            available = IsOwned(partner) || std::any_of(held.begin(), held.end(), [partner](const auto& c) {
                            return c.MainPickSkill_IDX == partner;
                        });
        } else {
            partner = r->SubPickSkill_IDX;
            available = IsOwned(partner);
        }
        const cPickSkill_Attribute* partnerRow = PickSkillDisplay::Attr(partner);
        icon->Show(partnerRow ? partnerRow->IconName : std::string(), "skill_frame", false);
        if (icon->lockObj) icon->lockObj->SetActive(!available);
    }
    // Runs after the loop so that the grid lays out the new icons together.
    combineGrid->Reposition();
}

void IngamePickSkillList::SyncLevel() {
    if (lvList) lvList->SetLevel(curLv, lastLv, isCombine);
}

// Raises only the stars: nextLv, lastLv and the explanation stay as Set left them, and curLv is
// not capped here.
void IngamePickSkillList::PlusLevel() {
    curLv += 1;
    SyncLevel();
}

// Detached before the destroy so the hand leaves the card at once; the cleared reference makes a
// second call do nothing.
void IngamePickSkillList::DestroyTouch() {
    if (engine::GameObject* hand = touchEffect.Get()) {
        hand->transform()->SetParent(nullptr, false);
        engine::Destroy(hand);
    }
    touchEffect = engine::Ref<engine::GameObject>();
}

// Uses the first position tween found in the slide group. Without one the card jumps straight to
// its target and, if asked, is hidden immediately.
void IngamePickSkillList::Slide(engine::Vector3 to, bool hideAtEnd) {
    const std::vector<ui::Tweener*> tweens =
        ui::Tweener::InGroup(gameObject(), kSlideTweenGroup, false, true);
    ui::TweenPosition* slide = nullptr;
    for (ui::Tweener* tween : tweens)
        if ((slide = dynamic_cast<ui::TweenPosition*>(tween))) break;
    if (!slide) {
        transform()->SetLocalPosition(to);
        if (hideAtEnd) HideCard();
        return;
    }
    const engine::Vector3 at = transform()->localPosition();
    // The start is y 0 whatever the card's present y, matching the place Set gives it.
    slide->from = {at.x, 0.0f, at.z};
    slide->to = to;
    // Handlers add up, so an earlier slide's HideCard would otherwise also fire at the end of a
    // slide meant to stay visible.
    slide->onFinished.Clear();
    if (hideAtEnd) slide->onFinished.Add(ui::Handler(this, &IngamePickSkillList::HideCard));
    slide->ResetToBeginning();
    // Set disables the player, so it has to be enabled again before it plays. Without a player
    // only the position tween runs.
    if (playTween) {
        playTween->SetEnabled(true);
        playTween->PlayForward();
    } else {
        slide->PlayForward();
    }
}

void IngamePickSkillList::RestartNewMark(float duration) {
    ui::Tweener* tween = newMarkTween.Get();
    if (!tween) return;
    tween->duration = duration;
    tween->ResetToBeginning();
    tween->PlayForward();
}

// Turns off the whole card object. Set turns on only the button, so the card's user has to
// activate the object again.
void IngamePickSkillList::HideCard() {
    gameObject()->SetActive(false);
}
