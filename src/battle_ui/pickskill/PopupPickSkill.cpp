/*
 * Runs a level-up offer from the first card to its closing. InitPopup raises a short input lock,
 * InitPickSkill fills the cards and may start an automatic countdown, and a tap or a forced choice
 * ends in Pick. Pick tells IngameData, whose broadcast comes back through OnUpdatePickSkill to
 * play the effects and start a timed wait. That wait either removes the offer or opens the
 * extra-level panel, where a watched ad sends the same card through Pick a second time. The flags
 * picked_, pendingAd_ and isShowLevelUpAD keep late ad answers and repeated panels out of this
 * cycle.
 */
#include "battle_ui/pickskill/PopupPickSkill.h"

#include <string>

#include "battle/IngameData.h"
#include "battle_ui/PickSkillInfo.h"
#include "battle_ui/PopupIngame.h"
#include "battle_ui/StoryBoard.h"
#include "battle_ui/pickskill/IngamePickSkillList.h"
#include "battle_ui/pickskill/PausePickSkillSlotList.h"
#include "battle_ui/pickskill/PickSkillDisplay.h"
#include "battle_ui/pickskill/PopupPickSkillCombineHelp.h"
#include "data/constants/GameConst.h"
#include "data/localization/NuvLocalization.h"
#include "data/save/EnterLobbyData.h"
#include "data/tables/TableManager.h"
#include "data/tables/queries/PickSkill_DataTableQueries.h"
#include "engine/platform/Debug.h"
#include "framework/gamemanager/GameManager.h"
#include "framework/helpers/GameUtils.h"
#include "framework/popups/PopupAlarm.h"
#include "framework/popups/PopupManager.h"
#include "services/ADInfo.h"
#include "services/ADPassMonitor.h"
#include "services/NuvAdvertisement.h"

using namespace DLL_Datatables;
namespace ui = engine::ui;

namespace {

// Texts of sheet "ui_lobby".
constexpr int kNumberKey = 8;
constexpr int kLevelKey = 12;
constexpr int kQuotaUsedKey = 147;
constexpr int kRerolledKey = 250;
// This text and the extra-level count below take two values, the views left and then the maximum.
constexpr int kRerollCountKey = 251;
constexpr int kExtraLevelCountKey = 257;

// Returns null while any link to the ad data is missing. The pointer is borrowed from enterLobby,
// so callers fetch it again each time instead of keeping it.
ADInfo* Ads() {
    GameManager* gm = GameManager::Existing();
    if (!gm || !gm->enterLobby || !gm->enterLobby->adInfo) return nullptr;
    return &*gm->enterLobby->adInfo;
}

// Missing ad data counts as not possible, so the ad features stay hidden or refuse instead of
// failing.
bool IsAdPossible(eAdsType type) {
    const ADInfo* ads = Ads();
    return ads && ads->IsPossible(type);
}

// An empty reference is ignored, so callers need no check of their own for a part the template
// lacks.
void SetShown(const engine::Ref<engine::GameObject>& go, bool shown) {
    if (go) go->SetActive(shown);
}

// For widget references: switches the widget's whole object, children included. References to a
// GameObject pick the plain overload above.
template <typename W>
void SetShown(const engine::Ref<W>& w, bool shown) {
    if (w) w->gameObject()->SetActive(shown);
}

}  // namespace

void PopupPickSkill::InitPopup() {
    // Registers at once: a pick in the opening frame (a forced one) must reach this offer's own hook,
    // or the offer would never close.
    if (!isInit) {
        InitGameNotification();
        isInit = true;
    }
    FindTweenAni(false, {});
    StopPopupBlock();
    // The timer and the lock start together; Update counts from here until lockTime and then lets
    // taps through.
    curTime = 0.0f;
    SetShown(lockObj, true);
}

// Runs the opening input lock. Unscaled time is needed because the battle may be stopped at time
// scale 0, where scaled time would never release the lock. Once the lock is hidden the early
// return also stops the timer.
void PopupPickSkill::Update() {
    engine::GameObject* lock = lockObj.Get();
    if (!lock || !lock->activeSelf()) return;
    curTime += engine::Time::unscaledDeltaTime();
    if (lockTime <= curTime) lock->SetActive(false);
}

// Returns null both for an index out of range and for a card that no longer exists, so one check
// is enough for the caller.
IngamePickSkillList* PopupPickSkill::Card(int32_t idx) const {
    if (idx < 0 || static_cast<size_t>(idx) >= pickSkills.size()) return nullptr;
    return pickSkills[static_cast<size_t>(idx)].Get();
}

// Fills the offer from a draw. It runs for the first draw and again after a reroll, so each step
// must also undo what an earlier draw left behind.
void PopupPickSkill::InitPickSkill(const CardList& chooseSkills) {
    CardList rows;
    // Drops null rows and cuts the draw at kMaxCards. Both cases shorten the list, so the warning
    // below covers them: two entries with one null logs 2 offered, 1 shown.
    for (const auto* row : chooseSkills)
        if (row && rows.size() < static_cast<size_t>(kMaxCards)) rows.push_back(row);
    if (rows.size() < chooseSkills.size())
        engine::Debug::LogWarning(engine::Format("PopupPickSkill: {0} cards offered, {1} shown",
                                                 static_cast<int32_t>(chooseSkills.size()),
                                                 static_cast<int32_t>(rows.size())));
    if (rows.empty()) {
        // An offer with nothing to press would freeze the battle for good.
        engine::Debug::LogWarning("PopupPickSkill: the draw gave no card; the offer closes");
        CloseOffer();
        return;
    }

    // Recipes of the owned weapon skills (the cards and the automatic pick read them).
    combineList.clear();
    const IngameData* battle = IngameData::Existing();
    if (battle) {
        for (const auto& [idx, info] : battle->towerInfo.dicSkills) {
            if (!info || !info->data || !info->data->pickAttr) continue;
            // Recipes are looked up through the weapon here, either as main skill or as result, so
            // parts are passed over.
            if (info->data->pickAttr->PickSkillType == ePickSkillType::PST_Parts) continue;
            const cPickSkill_Combine* recipe = PickSkillDisplay::RecipeOfMain(idx);
            // A weapon that has already been combined is owned as the result and no longer as the
            // main skill, hence the second lookup.
            if (!recipe) recipe = PickSkillDisplay::RecipeOfResult(idx);
            if (recipe) combineList.push_back(*recipe);
        }
    }

    // Keep a handle: hiding and showing runs the widgets' enable steps.
    engine::Ref<PopupPickSkill> self(this);
    gameObject()->SetActive(false);
    if (const PopupManager* popups = PopupManager::Existing())
        if (const PopupIngame* hud = popups->Get<PopupIngame>(ePopupType::Ingame)) expBar.CopyTo(hud->expBar);

    for (size_t i = 0; i < pickSkills.size(); ++i) {
        IngamePickSkillList* card = pickSkills[i].Get();
        if (!card) continue;
        // Hides the face of every card first, including those past the new draw. If a reroll gives
        // two cards after three, the third would otherwise keep its old skill.
        SetShown(card->btn, false);
        if (i >= rows.size()) continue;
        card->Set(*rows[i]);
        // Replaces the handler instead of adding one, so after a reroll a tap picks the new skill
        // and not the old one as well.
        if (card->btn)
            card->btn->onClick.Set(ui::Handler(this, &PopupPickSkill::OnClickSkill, rows[i]->PickSkillIDX));
    }
    SetShown(countlb, false);
    SetShown(explain, false);
    if (grid) grid->Reposition();

    // Owned skills do not change with a reroll, so the rows are filled once. After a pick,
    // OnStartPickSkillEffect updates the slots concerned.
    if (!isMakedHaveSkill) FillSlots();

    if (engine::Time::timeScale() == 0.0f) StopPopupBlock();
    // Must come before OnSyncAdCount, which keeps the reroll button hidden as long as the panel is
    // active.
    SetShown(AdLevelUpObj, false);
    OnSyncAdCount();
    gameObject()->SetActive(true);
    // Enabling the widgets can end in the offer being removed. The handle tells, and no member may
    // be touched after that.
    if (!self) return;

    const bool autoPlay = battle && battle->isAutoPlay;
    // A running tutorial overrides auto-play: the player has to press the card, so no countdown
    // starts.
    if (!autoPlay || StoryBoard::tutoType != eTutorialType::TT_None) {
        SetShown(explain, true);
        return;
    }
    curSelectTime = autoSelectTime;
    SetShown(countlb, true);
    // Shows the starting number at once instead of waiting for the countdown's first step.
    ShowCount(curSelectTime);
    StartWaitPick(curSelectTime);
}

void PopupPickSkill::FillSlots() {
    const IngameData* battle = IngameData::Existing();
    auto fill = [battle](const std::vector<engine::Ref<PausePickSkillSlotList>>& slots, ePickSkillType kind) {
        std::vector<TowerInfo::InfoPtr> owned;
        if (battle) owned = battle->towerInfo.GetCurrentPickSkillInfoList(kind);
        // Goes over the slots rather than the skills, so slots without a skill are emptied. With
        // two skills and five slots, slots 0 and 1 are filled and 2 to 4 receive null.
        for (size_t i = 0; i < slots.size(); ++i)
            if (PausePickSkillSlotList* slot = slots[i].Get())
                slot->InitList(i < owned.size() ? owned[i].get() : nullptr);
    };
    fill(wSlotList, ePickSkillType::PST_Weapon);
    fill(pSlotList, ePickSkillType::PST_Parts);
    isMakedHaveSkill = true;
    if (wGrid) wGrid->Reposition();
    if (pGrid) pGrid->Reposition();
}

// The path of a player's tap, which respects the opening lock. ForcedSkillSelect goes to Pick
// directly and works while the lock is still shown.
void PopupPickSkill::OnClickSkill(int32_t pickSkillIdx) {
    if (lockObj && lockObj->activeSelf()) return;
    Pick(pickSkillIdx);
}

// Takes the position of a card in the row, not a skill index. A missing or unfilled card is logged
// and nothing is picked, so the offer stays open.
void PopupPickSkill::ForcedSkillSelect(int32_t idx) {
    IngamePickSkillList* card = Card(idx);
    if (!card || !card->IsFilled()) {
        engine::Debug::LogWarning(engine::Format("PopupPickSkill: no card at {0} to pick", idx));
        return;
    }
    Pick(card->pickSkillIdx);
}

void PopupPickSkill::Pick(int32_t pickSkillIdx) {
    // Locking and recording come before the broadcast. The buttons are then dead when listeners
    // run, and pickedSkill_ is ready for the extra-level panel. As a listener may remove the
    // offer, nothing that uses members belongs after the broadcast.
    SetPickLock();
    picked_ = true;
    pickedSkill_ = pickSkillIdx;
    // The broadcast reaches this offer's own hook (effects, close wait); other listeners may close it.
    IngameData::Instance()->OnUpdatePickSkill(pickSkillIdx);
}

// The buttons are disabled rather than destroyed: the extra level refills the picked card, which must
// then show without taking taps.
void PopupPickSkill::SetPickLock() {
    // Ends the countdown first, or it could make a second pick after the player's own.
    StopWaitPick();
    if (skillChangePacakage) skillChangePacakage->RemovePackageBtn();
    if (skillChangeObj)
        if (auto* button = skillChangeObj->GetComponent<ui::Button>()) button->onClick.Clear();
    if (helpBtn) helpBtn->onClick.Clear();
    for (const auto& ref : pickSkills) {
        IngamePickSkillList* card = ref.Get();
        if (!card) continue;
        if (card->btn) card->btn->SetIsEnabled(false);
        if (card->playTween) card->playTween->SetEnabled(false);
    }
}

// Reached through the broadcast that Pick sets off, for the first pick and for the extra level
// alike.
void PopupPickSkill::OnUpdatePickSkill(PickSkillInfo& pickSkill) {
    OnStartPickSkillEffect(pickSkill);
    StopWaitPick();
    // The plain closing is armed before the extra level is considered, so each early exit below
    // still leaves an offer that closes.
    StartWaitClose(CloseAction::Remove);

    const IngameData* battle = IngameData::Existing();
    // No extra level outside a numbered chapter, in auto-play, or when this offer has already
    // given the panel. The last check keeps the pick made after the ad from opening it again.
    if (IngameData::CacheChapter() <= 0 || isShowLevelUpAD || (battle && battle->isAutoPlay)) return;
    const float roll = GameUtils::GetRandomChance();
    // The constant is a fraction and the roll is compared in percent: 0.3 would accept rolls up to
    // 30.
    const float chance = GameConst::PickSkill_ExtraLvup_Chance * 100.0f;
    if (roll <= chance && !pickSkill.IsMaxLv() && IsAdPossible(eAdsType::ADT_PickSkillExtraLvup)) {
        isShowLevelUpAD = true;
        // Takes the place of the removal armed above, because StartWaitClose stops the running
        // wait first.
        StartWaitClose(CloseAction::ExtraLevelPanel);
    }
}

// Keeps at most one wait alive. A second pick therefore restarts the full time instead of letting
// the earlier wait close the offer under it.
void PopupPickSkill::StartWaitClose(CloseAction action) {
    StopWaitClose();
    waitCloseCo = StartCoroutine(WaitCloseRoutine(action));
}

void PopupPickSkill::StopWaitClose() {
    if (waitCloseCo) StopCoroutine(waitCloseCo);
    waitCloseCo = {};
}

// Its own elapsed time: the input lock may still be counting when a forced pick starts the wait.
engine::Routine PopupPickSkill::WaitCloseRoutine(CloseAction action) {
    float elapsed = 0.0f;
    while (elapsed < kCloseWaitSec) {
        co_await engine::NextFrame();
        // Unscaled, so the wait also runs out while the battle stands still.
        elapsed += engine::Time::unscaledDeltaTime();
    }
    // Forgets the handle before acting, so a StopWaitClose called from here on does not try to
    // stop this routine.
    waitCloseCo = {};
    if (action == CloseAction::ExtraLevelPanel)
        ShowExtraLevelPanel();
    else
        CloseOffer();
}

// Asks the manager to remove the popup by its type. Callers do nothing with members afterwards, as
// the offer may be gone.
void PopupPickSkill::CloseOffer() {
    PopupManager::Instance()->RemoveTargetPopup({PopupType});
}

void PopupPickSkill::OnStartPickSkillEffect(const PickSkillInfo& pickSkill) {
    const cPickSkill_Attribute* row = pickSkill.data ? pickSkill.data->pickAttr.get() : nullptr;
    // Without table data there is nothing to animate; the close wait started by the caller still
    // ends the offer.
    if (!row) return;
    const int32_t s = row->PickSkillIDX;

    IngamePickSkillList* chosen = nullptr;
    // Finds the card by skill, since the broadcast carries no card position. If none matches,
    // every visible card slides away and the slots are still updated.
    for (const auto& ref : pickSkills)
        if (IngamePickSkillList* card = ref.Get(); card && card->IsFilled() && card->pickSkillIdx == s) {
            chosen = card;
            break;
        }
    if (chosen) {
        // The ending selects the look: 03 for a combine result, 02 for parts, and 01 for whatever
        // remains. The names must match those registered with the templates.
        const char* effect = chosen->skillType == PickSkillType::Combine ? "Effect_PickSkill_03"
                             : chosen->skillType == PickSkillType::Parts ? "Effect_PickSkill_02"
                                                                         : "Effect_PickSkill_01";
        GameManager::Instance()->MakeObject(effect, chosen->transform(), engine::Space::Self, kPickEffectSec,
                                            nullptr, false, LoadType::UIPrefab);
        chosen->PlusLevel();
        chosen->RestartNewMark(kNewMarkSec);
    }
    for (const auto& ref : pickSkills) {
        IngamePickSkillList* card = ref.Get();
        if (!card) continue;
        card->DestroyTouch();
        if (!card->gameObject()->activeSelf()) continue;
        if (card == chosen) {
            // The picked card moves to the middle of the row. The others keep their x and z and
            // drop straight to kSlideDownY.
            card->Slide(engine::Vector3::zero(), false);
        } else {
            const engine::Vector3 at = card->transform()->localPosition();
            card->Slide({at.x, kSlideDownY, at.z}, true);
        }
    }

    // Finds the slot that already shows a skill; null means the skill has no slot in that row yet.
    auto showing = [](const std::vector<engine::Ref<PausePickSkillSlotList>>& slots, int32_t idx) {
        for (const auto& ref : slots)
            if (PausePickSkillSlotList* slot = ref.Get(); slot && slot->IsSameSkill(idx)) return slot;
        return static_cast<PausePickSkillSlotList*>(nullptr);
    };
    auto firstEmpty = [](const std::vector<engine::Ref<PausePickSkillSlotList>>& slots) {
        for (const auto& ref : slots)
            if (PausePickSkillSlotList* slot = ref.Get(); slot && slot->IsEmpty()) return slot;
        return static_cast<PausePickSkillSlotList*>(nullptr);
    };
    const TableManager* tables = TableManager::Instance();

    if (row->PickSkillType == ePickSkillType::PST_Parts) {
        // A level-up reuses the slot that shows the skill, a new skill takes the first empty one,
        // and with neither the method ends without a slot effect.
        PausePickSkillSlotList* slot = showing(pSlotList, s);
        if (!slot) slot = firstEmpty(pSlotList);
        if (!slot) return;
        slot->InitList(&pickSkill);
        slot->SetActiveEffect(true);
        if (!tables) return;
        for (const auto& recipe : tables->PickSkill_DataTable.PickSkill_Combine) {
            if (recipe.SubPickSkill_IDX != s) continue;
            PausePickSkillSlotList* partner = showing(wSlotList, recipe.MainPickSkill_IDX);
            // The weapon may already have become the recipe's result, in which case its slot is
            // found under that index.
            if (!partner) partner = showing(wSlotList, recipe.CombinePickSkill_IDX);
            if (!partner) break;
            partner->SetActiveEffect(true);
        }
        return;
    }
    if (row->PickSkillType != ePickSkillType::PST_Weapon) return;
    const cPickSkill_Combine* recipe = nullptr;
    PausePickSkillSlotList* slot = nullptr;
    if (pickSkill.isCombine) {
        recipe = PickSkillDisplay::RecipeOfResult(s);
        // A combined skill takes over the slot of the main weapon it grew from. Without a recipe
        // the skill's own index is used.
        slot = showing(wSlotList, recipe ? recipe->MainPickSkill_IDX : s);
    } else {
        recipe = PickSkillDisplay::RecipeOfMain(s);
        slot = showing(wSlotList, s);
    }
    if (!slot) slot = firstEmpty(wSlotList);
    if (!slot) return;
    slot->InitList(&pickSkill);
    slot->SetActiveEffect(true);
    // Lights the matching parts slot as well when that parts skill is owned, which shows the pair
    // that belongs together.
    if (recipe)
        if (PausePickSkillSlotList* sub = showing(pSlotList, recipe->SubPickSkill_IDX))
            sub->SetActiveEffect(true);
}

// Runs when the close wait of a pick ends, so no timer is left to remove the offer; from here it
// ends through the panel's buttons.
void PopupPickSkill::ShowExtraLevelPanel() {
    if (grid) grid->Reposition();
    SetShown(AdLevelUpObj, true);
    // Read from the battle data, which already includes the pick. A skill now at level 2 shows 2
    // and 3; if it is not found, the panel shows 0 and 1.
    int32_t lv = 0;
    if (const IngameData* battle = IngameData::Existing())
        if (const auto* info = battle->towerInfo.dicSkills.Find(pickedSkill_); info && *info)
            lv = (*info)->pickSkillLv;
    if (CurLvLb) CurLvLb->SetText(NuvLocalization::Format("ui_lobby", kLevelKey, lv));
    if (NextLvLb) NextLvLb->SetText(NuvLocalization::Format("ui_lobby", kLevelKey, lv + 1));
    SetShown(titleObj, false);
    SetShown(explain, false);
    SetShown(skillChangeObj, false);
    SetShown(countlb, false);
    if (ui::TweenPlayer* player = ADLevelUpTweenPlayer.Get()) {
        player->resetOnPlay = true;
        // The buttons come alive when the opening tween ends. Without a player they are bound at
        // once below, since otherwise the panel could not be answered.
        player->onFinished.Set(ui::Handler(this, &PopupPickSkill::BindExtraLevelPanel));
        player->PlayForward();
    } else {
        BindExtraLevelPanel();
    }
}

void PopupPickSkill::BindExtraLevelPanel() {
    if (AdLevelUpBtn) AdLevelUpBtn->onClick.Set(ui::Handler(this, &PopupPickSkill::OnSkillLevelUp_AD));
    if (AdCloseBtn) AdCloseBtn->onClick.Set(ui::Handler(this, &PopupPickSkill::CloseOffer));
}

void PopupPickSkill::OnSkillLevelUp_AD() {
    // Checked again at the tap because the allowance may have been used up since the panel was
    // offered.
    if (!IsAdPossible(eAdsType::ADT_PickSkillExtraLvup)) {
        PopupAlarm::Show(NuvLocalization::Format("ui_lobby", kQuotaUsedKey));
        return;
    }
    StopWaitPick();
    // Set before the ad is requested, so the answer is recognised however quickly it arrives.
    pendingAd_ = eAdsType::ADT_PickSkillExtraLvup;
    NuvAdvertisement::Instance()->Show(eAD_Kind::Reward, eAdsType::ADT_PickSkillExtraLvup);
}

void PopupPickSkill::OnChangeSkill() {
    if (!IsAdPossible(eAdsType::ADT_ChangePickSkill)) {
        PopupAlarm::Show(NuvLocalization::Format("ui_lobby", kQuotaUsedKey));
        return;
    }
    // Stops the automatic pick from choosing a card while the ad plays. The explanation replaces
    // the countdown, and if no reward comes the player can still pick by hand.
    StopWaitPick();
    SetShown(countlb, false);
    SetShown(explain, true);
    pendingAd_ = eAdsType::ADT_ChangePickSkill;
    NuvAdvertisement::Instance()->Show(eAD_Kind::Reward, eAdsType::ADT_ChangePickSkill);
}

void PopupPickSkill::OnClickHelp() {
    auto* help = PopupManager::Instance()->MakePopup<PopupPickSkillCombineHelp>(
        ePopupType::PickSkillCombineHelp, false, true, ::PopupState::None);
    if (help) help->InitCombineHelp();
}

// Receives ad answers and acts only on the one this offer is waiting for. Clearing pendingAd_
// before the reward makes a repeated answer fall out at the first check.
void PopupPickSkill::OnSuccessShowAD(eAdsType callState) {
    if (callState == eAdsType::ADT_None || callState != pendingAd_) return;
    ADInfo* ads = Ads();
    if (callState == eAdsType::ADT_PickSkillExtraLvup) {
        // Only while the panel waits on its button: a late or repeated answer gives nothing.
        if (!AdLevelUpBtn || !AdLevelUpObj || !AdLevelUpObj->activeSelf()) return;
        pendingAd_ = eAdsType::ADT_None;
        // The view is counted before the notification, so the labels refreshed by it show the
        // reduced number.
        if (ads) ads->AddCount(callState, 1);
        GameManager::Instance()->Notify_OnSyncAdCount();
        IngamePickSkillList* card = nullptr;
        // Takes the first active card as the picked one, which relies on the other cards having
        // become inactive after sliding out.
        for (const auto& ref : pickSkills)
            if (IngamePickSkillList* c = ref.Get(); c && c->gameObject()->activeSelf()) {
                card = c;
                break;
            }
        if (ADLvelUpPacakage) ADLvelUpPacakage->RemovePackageBtn();
        if (card) {
            card->Set(card->attr);
            // The lock has long passed; the pick raises the skill once more and restarts the close wait.
            OnClickSkill(card->pickSkillIdx);
        }
        if (AdLevelUpBtn) engine::Destroy(AdLevelUpBtn->gameObject());
        // With the reference empty, the check at the top of this branch turns down any later
        // answer.
        AdLevelUpBtn = engine::Ref<ui::Button>();
        return;
    }
    if (callState == eAdsType::ADT_ChangePickSkill) {
        // A pick made in the meantime stands: the answer neither uses up a view nor draws new
        // cards.
        if (picked_) return;
        pendingAd_ = eAdsType::ADT_None;
        if (ads) ads->AddCount(callState, 1);
        GameManager::Instance()->Notify_OnSyncAdCount();
        const TableManager* tables = TableManager::Instance();
        CardList candidates = GameManager::Instance()->GetPickSkillList();
        // Without tables the draw is empty, and InitPickSkill then closes the offer.
        const CardList cards = tables ? ChooseSkill(tables->PickSkill_DataTable, candidates) : CardList{};
        // Keep a handle: an empty draw removes the offer.
        engine::Ref<PopupPickSkill> self(this);
        InitPickSkill(cards);
        PopupAlarm::Show(NuvLocalization::Format("ui_lobby", kRerolledKey));
    }
}

void PopupPickSkill::OnSyncAdCount() {
    if (IngameData::CacheChapter() <= 0) {
        SetShown(skillChangeObj, false);
        return;
    }
    // The notification after a watched ad arrives while the panel is open; without this check it
    // would bring the reroll button back behind it.
    const bool panel = AdLevelUpObj && AdLevelUpObj->activeSelf();
    SetShown(skillChangeObj, !panel && IsAdPossible(eAdsType::ADT_ChangePickSkill));
    const GameManager* gm = GameManager::Existing();
    const EnterLobbyData* doc = gm && gm->enterLobby ? gm->enterLobby.get() : nullptr;
    auto count = [doc](int key, eAdsType type) {
        // Without lobby data both numbers are 0. With two views left of three, the text receives 2
        // and then 3.
        const int32_t left = doc ? doc->GetAdPossibleCount(type) : 0;
        const int32_t max = doc ? doc->GetAdMaxCount(type) : 0;
        return NuvLocalization::Format("ui_lobby", key, left, max);
    };
    if (skillChangeValue) skillChangeValue->SetText(count(kRerollCountKey, eAdsType::ADT_ChangePickSkill));
    if (AdCountLb) AdCountLb->SetText(count(kExtraLevelCountKey, eAdsType::ADT_PickSkillExtraLvup));
}

// Passes the seconds on unrounded, so the localized text decides how the number looks.
void PopupPickSkill::ShowCount(float seconds) {
    if (countlb) countlb->SetText(NuvLocalization::Format("ui_lobby", kNumberKey, seconds));
}
