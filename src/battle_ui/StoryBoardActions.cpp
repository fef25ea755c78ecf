// What each row of a tutorial step does on screen: talk box, explanation, the spotlighted copy of a
// control with its handler, the finger, the hero drawn above the lock, the talk bubble, the space
// scene, and the waits on the battle or on real time.
#include <algorithm>

#include "battle/IngameData.h"
#include "battle/modes/IngameModeBase.h"
#include "battle_ui/StoryBoard.h"
#include "battle_ui/StoryBoard_Clone.h"
#include "battle_ui/TypewriterEffect_Custom.h"
#include "battle_ui/hud/DropSkillBox.h"
#include "battle_ui/hud/IngameSkillButton.h"
#include "battle_ui/hud/PopupIngame.h"
#include "battle_ui/pickskill/PopupPickSkill.h"
#include "data/localization/NuvLocalization.h"
#include "data/tables/TableRows.h"
#include "engine/core/Time.h"
#include "engine/platform/Debug.h"
#include "engine/values/DeviceClock.h"
#include "framework/gamemanager/GameManager.h"
#include "framework/popups/PopupBase.h"
#include "framework/popups/PopupManager.h"
#include "framework/sound/SoundPlay.h"
#include "lobby/equip/EquipItemSlotList.h"
#include "lobby/main/MainInfo.h"
#include "lobby/main/TimeBoxList.h"
#include "services/NuvAuth.h"
#include "ui/Layout.h"

using DLL_Datatables::cTutorialStepList;
using DLL_Datatables::eTotorialActionTargetType;
using DLL_Datatables::eTutoriaEndCallbackType;
using DLL_Datatables::eTutorialActionType;
using DLL_Datatables::eTutorialType;
using engine::GameObject;
using engine::Vector3;

namespace {

// Matched against CurStep alone in ActionCopy, whatever the tutorial type, while kLockHideStep
// counts only in TT_IngameBasic. Both are step numbers of the table, so renumbering its steps
// means changing them here too.
constexpr int32_t kDropBoxFinishStep = 23;
constexpr int32_t kLockHideStep = 32;
constexpr float kBubbleRise = 200.0f;
constexpr float kBubbleRiseForward = 140.0f;
// Both times count from the start of the space scene, so the jet sound comes 0.4 seconds after the
// rocket.
constexpr float kRocketRestartSeconds = 3.0f;
constexpr float kJetSoundSeconds = 3.4f;

std::string ExplainText(int32_t key) {
    return NuvLocalization::Format("ui_explain", key);
}

double SecondsSince(const engine::DateTime& start) {
    return (engine::DeviceClock::Now() - start).TotalSeconds();
}

template <typename T>
void DestroyLastToFirst(std::vector<T*> items) {
    // The list is a copy of its own, so components that vanish during the walk do not disturb it.
    for (auto it = items.rbegin(); it != items.rend(); ++it) engine::DestroyImmediate(*it);
}

}  // namespace

void StoryBoard::HideLock() {
    if (GameObject* lock = StoryBoardLockObj.Get()) lock->SetActive(false);
}

// Starts the row's action and returns without blocking; whatever takes time runs on as a
// coroutine. The step number is read first and handed to the waits, which compare it with CurStep
// later to learn whether their step is still the current one.
void StoryBoard::RunAction(const cTutorialStepList& row) {
    const int32_t step = CurStep;
    switch (row.TutorialActionType) {
        case eTutorialActionType::TAT_PauseStart:
            // Scaled time stands still from here until RestoreTime in ActionPauseEnd. The waits of
            // this board read the device clock and are not held up by it.
            engine::Time::SetTimeScale(0.0f);
            break;
        case eTutorialActionType::TAT_PauseEnd:
            ActionPauseEnd();
            break;
        case eTutorialActionType::TAT_WaitTime:
            // V1 is in real seconds. The last argument is false, so the row's own callback type
            // decides what follows the wait.
            StartCoroutine(RealTimeWait(step, row.V1, row.TutoriaEndCallbackType, false));
            break;
        case eTutorialActionType::TAT_WaitIngameCoinCount:
            // The step ends on a later frame even if the coins are there already, and it moves on
            // whatever callback the row names. With V1 = 50 a balance of exactly 50 is enough. The
            // lambda keeps its own copy of V1 because it outlives this call.
            WaitOnBattle(
                step, true,
                [target = row.V1](const IngameData& battle) {
                    return static_cast<float>(battle.coin) >= target;
                },
                eTutoriaEndCallbackType::TECT_MoveNext);
            break;
        case eTutorialActionType::TAT_WaitIngameSkillPick:
            // Unlike the other battle waits, this one tests the state before waiting a frame, so a
            // pick that is already open ends the step without delay, and it passes on the row's
            // own callback.
            WaitOnBattle(
                step, false, [](const IngameData& battle) { return battle.isPickSkill; },
                row.TutoriaEndCallbackType);
            break;
        case eTutorialActionType::TAT_TalkBox:
            ActionTalkBox(row);
            break;
        case eTutorialActionType::TAT_Explain:
            ActionExplain(row);
            break;
        case eTutorialActionType::TAT_Copy:
            ActionCopy(row);
            break;
        case eTutorialActionType::TAT_CharacterCopyStart:
            ActionCharacterCopyStart(row);
            break;
        case eTutorialActionType::TAT_CharacterCopyEnd:
            // Counterpart of ActionCharacterCopyStart: the hero camera goes off and the battle
            // mode is told that the hero is drawn normally again.
            HideLock();
            if (engine::Camera* cam = IngameCharCam.Get()) cam->gameObject()->SetActive(false);
            if (IngameModeBase* mode = ingameBases.Get())
                mode->SetTutoType(eTutorialActionType::TAT_CharacterCopyEnd);
            break;
        case eTutorialActionType::TAT_TouchFocus:
            ActionTouchFocus(row);
            break;
        case eTutorialActionType::TAT_CharacterTalk:
            ActionCharacterTalk(row);
            break;
        case eTutorialActionType::TAT_SpaceTalk:
            ActionSpaceTalk(row);
            break;
        case eTutorialActionType::TAT_WaitIngameWave:
            WaitOnBattle(
                step, true,
                [target = row.V1](const IngameData& battle) {
                    return static_cast<float>(battle.OnlyTutorialData_GetWave()) >= target;
                },
                eTutoriaEndCallbackType::TECT_MoveNext);
            break;
        case eTutorialActionType::TAT_WaitIngameDropSkill:
            WaitOnBattle(
                step, true, [](const IngameData& battle) { return battle.isDropSkill; },
                eTutoriaEndCallbackType::TECT_MoveNext);
            break;
        default:
            // TAT_None, TAT_TutorialEnd, TAT_NamePopup, TAT_DisableScreenLock and TAT_WaitDropSkillEffect
            // have no action of their own.
            break;
    }
}

void StoryBoard::ActionPauseEnd() {
    RestoreTime();
    // Only this one step of the basic battle tutorial takes the lock down with the pause; after
    // other pauses the lock stays as it was.
    if (tutoType == eTutorialType::TT_IngameBasic && CurStep == kLockHideStep) HideLock();
}

// ---- Waits ------------------------------------------------------------------------------------------

// The device clock, not the game's time: the waits run on while a step pauses the battle, and a test's
// clock drives them. Seconds already passed at the call cost no frame.
engine::Routine StoryBoard::DeviceClockWait(engine::DateTime start, float seconds) {
    while (SecondsSince(start) < static_cast<double>(seconds)) co_await engine::NextFrame();
}

// A wait belongs to its step: once the tutorial has moved on it ends without a word.
engine::Routine StoryBoard::RealTimeWait(int32_t step, float seconds, eTutoriaEndCallbackType callback,
                                         bool moveNextDirect) {
    // Zero or negative seconds pass without waiting a frame.
    co_await DeviceClockWait(engine::DeviceClock::Now(), seconds);
    // Nothing cancels the coroutine when the step changes, so it checks for itself after the wait.
    // The board type covers a board that closed while CurStep kept its number.
    if (CurStep != step || CurBoardType == eStoryBoardType::None) co_return;
    // The step is marked as ended before anything moves on, the same order as in ConditionWait and
    // CopyHandler.
    MarkStepEnded();
    // With moveNextDirect the callback argument is not used at all.
    if (moveNextDirect)
        MoveNextFromStepEnd();
    else
        StartCallbackMethod(callback);
}

engine::Routine StoryBoard::ConditionWait(int32_t step, bool fromNextFrame, std::function<bool()> condition,
                                          eTutoriaEndCallbackType callback) {
    // With fromNextFrame set, the condition is not even called in the first frame. Otherwise a
    // condition that already holds skips the loop.
    if (fromNextFrame || !condition()) {
        do {
            // The order in the loop matters: wait a frame, check that the step is still current,
            // and only then ask the condition. A step that has been left never has its condition
            // evaluated again.
            co_await engine::NextFrame();
            if (CurStep != step || CurBoardType == eStoryBoardType::None) co_return;
        } while (!condition());
    }
    MarkStepEnded();
    StartCallbackMethod(callback);
}

// The battle waits hand the open screen to the battle and end their step once it reaches the state.
void StoryBoard::WaitOnBattle(int32_t step, bool fromNextFrame,
                              std::function<bool(const IngameData&)> reached,
                              eTutoriaEndCallbackType callback) {
    // The lock goes before the first test, so the player can act in the battle while the wait
    // runs.
    HideLock();
    StartCoroutine(ConditionWait(
        step, fromNextFrame,
        [reached = std::move(reached)] {
            // The battle is looked up anew on each test and no pointer is kept across frames.
            // While there is no battle the state counts as not reached, and the wait goes on until
            // the step changes.
            IngameData* battle = IngameData::Existing();
            return battle && reached(*battle);
        },
        callback));
}

// ---- Talk box and explanation -----------------------------------------------------------------------

void StoryBoard::ActionTalkBox(const cTutorialStepList& row) {
    if (GameObject* back = CloneBackground.Get()) back->SetActive(false);
    StartDefaultLock();
    if (engine::ui::Label* label = TalkLabel.Get()) label->SetText(ExplainText(row.ExplainKey));
    // The box is shown before its tween and typewriter are started, since both sit on it or below
    // it.
    if (GameObject* box = TalkBoxObj.Get()) box->SetActive(true);
    if (engine::ui::TweenPlayer* player = TweenPlayer.Get()) {
        // V1 is a switch here, not a time: exactly 1 shows the box at its final size at once, any
        // other value, 0 included, plays the pop-in.
        if (row.V1 != 1.0f) {
            player->SetEnabled(true);
            // Tweens of an earlier talk box stand at their end, so they are put back first;
            // otherwise a second box would have nothing left to play.
            for (engine::ui::Tweener* t : engine::ui::Tweener::InGroup(
                     player->gameObject(), static_cast<int>(eStoryBoardTweenType::TalkBox), true, true))
                t->ResetToBeginning();
            player->PlayForward();
        } else {
            for (engine::ui::Tweener* t : engine::ui::Tweener::InGroup(
                     player->gameObject(), static_cast<int>(eStoryBoardTweenType::TalkBox), true, true)) {
                // Jumping to the end sets the final scale, and disabling the tween keeps it from
                // running on from there.
                t->JumpToEnd();
                t->SetEnabled(false);
            }
        }
    }
    if (engine::ui::Typewriter* writer = TalkWriter.Get()) writer->Restart(ExplainText(row.ExplainKey));
}

void StoryBoard::ActionExplain(const cTutorialStepList& row) {
    if (engine::ui::Label* label = ExplainLabel.Get()) {
        label->SetText(ExplainText(row.ExplainKey));
        // Shows the label's own object, the one the template hides; the panel above it is left
        // alone.
        label->gameObject()->SetActive(true);
    }
}

// ---- Markers and copies -----------------------------------------------------------------------------

StoryBoard_Clone* StoryBoard::FindMarker(GameObject* root, eTotorialActionTargetType target,
                                         bool includeHidden) {
    if (!root) return nullptr;
    // The first marker with the target wins. includeHidden lets a copy be made from a control that
    // is not shown, while ActionTouchFocus passes false because the finger must point at something
    // visible.
    for (StoryBoard_Clone* marker : root->GetComponentsInChildren<StoryBoard_Clone>(includeHidden))
        if (marker->Target == target) return marker;
    return nullptr;
}

Vector3 StoryBoard::ToClonePanel(Vector3 world) const {
    GameObject* panel = CloneObjectPanel.Get();
    // Without a panel the world point comes back unconverted. Callers take x and y from the result
    // and mostly supply a z of their own.
    return panel ? panel->transform()->InverseTransformPoint(world) : world;
}

GameObject* StoryBoard::MakeCopy(StoryBoard_Clone* marker) {
    GameObject* pos = ClonePos.Get();
    GameObject* source = marker->gameObject();
    // The holder is shown first, so the copy's shown controls are found as shown while it is rewired.
    if (pos) pos->SetActive(true);
    if (GameObject* panel = CloneObjectPanel.Get()) panel->SetActive(true);
    GameObject* copy = engine::Instantiate(source, pos ? pos->transform() : nullptr);
    // The marker may have been found hidden, and a clone takes over that state, so the copy is
    // shown explicitly.
    copy->SetActive(true);
    return copy;
}

void StoryBoard::PlaceCopy(GameObject* copy, const StoryBoard_Clone& marker, const std::string& addEffect) {
    engine::Transform* source = marker.transform();
    // The source lives under another UI root, so its position goes through world space into the
    // panel's space. The copy keeps its own z.
    const Vector3 p = ToClonePanel(source->position());
    copy->transform()->SetLocalPosition(Vector3(p.x, p.y, copy->transform()->localPosition().z));
    // A zero LocalScale on the marker means that none was set, and the source's scale is used; any
    // other value replaces it entirely.
    copy->transform()->SetLocalScale(marker.LocalScale == Vector3::zero() ? source->localScale()
                                                                          : marker.LocalScale);
    // The board's camera draws this layer as well as the UI layer. Children are moved too, or they
    // would stay on the source's layer.
    copy->SetLayerRecursively(engine::LayerMask::Tutorial_UI);
    SetAddEffect(copy->transform()->localPosition(), addEffect, 0.0f);
}

void StoryBoard::ActionCopy(const cTutorialStepList& row) {
    // A press on the copy was to end the step; without a control to copy the step ends now and a tap
    // moves on, so a missing control never leaves the screen locked for good.
    auto runOnWithoutCopy = [this, &row] {
        engine::Debug::LogWarning("StoryBoard : no marker " + engine::EnumName(row.TotorialActionTargetType) +
                                  " on the top popup at step " + std::to_string(CurStep));
        const eTutoriaEndCallbackType cb = row.TutoriaEndCallbackType;
        // Rewire binds no handler for these same three callbacks either: their step does not wait
        // for a press on the copy, so there is nothing to end here.
        if (cb == eTutoriaEndCallbackType::TECT_None || cb == eTutoriaEndCallbackType::TECT_MoveNext ||
            cb == eTutoriaEndCallbackType::TECT_TutoEnd)
            return;
        MarkStepEnded();
        // The press area covers the whole screen, so a tap anywhere counts.
        if (engine::ui::EventTrigger* press = PressBtn.Get()) press->gameObject()->SetActive(true);
    };
    PopupBase* top = PopupManager::Instance()->CurrentPopup();
    if (!top) {
        runOnWithoutCopy();
        return;
    }
    // Hidden controls are searched too. The missing marker is dealt with only after the reward
    // below, which must not depend on it.
    StoryBoard_Clone* marker = FindMarker(top->gameObject(), row.TotorialActionTargetType, true);
    // The diamonds of this step are the player's whether or not the screen shows the control; the
    // credit and the record go into one save.
    if (row.TotorialActionTargetType == eTotorialActionTargetType::TATT_Top_Dia && row.V1 > 0.0f) {
        GameManager* gm = GameManager::Instance();
        {
            GameManager::SaveScope scope;
            DLL_Datatables::cRandomReward dia;
            dia.ItemType = DLL_Datatables::eItemType::IT_Dia;
            dia.ItemValue = row.V1;
            gm->OnSyncReward(false, RewardTakePlace::Tuto, std::vector<DLL_Datatables::cRandomReward>{dia});
            SaveEndTutoData(false);
        }
        // Called once the block has closed, so the save scope has ended before the data goes to
        // the account.
        NuvAuth::Instance()->SaveData(GameManager::EnterLobbyKey);
    }
    if (!marker) {
        if (GameObject* panel = CloneObjectPanel.Get()) panel->SetActive(true);
        runOnWithoutCopy();
        return;
    }
    GameObject* copy = MakeCopy(marker);
    const StoryBoard_Clone& data = *marker;
    // The marker names which data the copy needs from the original at run time. A name that
    // matches none of the three leaves a plain clone, and a class missing on either side skips the
    // transfer.
    if (data.copyClassName == "CopyTutoData") {
        TimeBoxList* from = marker->GetComponent<TimeBoxList>();
        TimeBoxList* to = copy->GetComponent<TimeBoxList>();
        if (from && to) to->CopyTutoData(*from);
    } else if (data.copyClassName == "CopyToEquipmentSlotList") {
        EquipItemSlotList* from = marker->GetComponent<EquipItemSlotList>();
        EquipItemSlotList* to = copy->GetComponent<EquipItemSlotList>();
        if (from && to) to->CopyToEquipmentSlotList(*from);
    } else if (data.copyClassName == "CopyEquipSkillData") {
        IngameSkillButton* from = marker->GetComponent<IngameSkillButton>();
        IngameSkillButton* to = copy->GetComponent<IngameSkillButton>();
        if (from && to) to->CopySkillData(*from);
    }
    if (CurStep == kDropBoxFinishStep)
        if (DropSkillBox* box = copy->GetComponentInChildren<DropSkillBox>(true)) box->ForcedActive();
    // The copy draws and scrolls with the board's own panel.
    for (engine::ui::Panel* panel : [&] {
             // The lambda returns the panels last found first, and the range-for keeps that
             // temporary list alive for the whole loop.
             auto panels = copy->GetComponentsInChildren<engine::ui::Panel>(true);
             std::reverse(panels.begin(), panels.end());
             return panels;
         }()) {
        // The scroll view goes before the panel it sits on, so it is never left there without one.
        if (auto* scroll = panel->GetComponent<engine::ui::ScrollView>()) engine::DestroyImmediate(scroll);
        engine::DestroyImmediate(panel);
    }
    // With the scroll views gone, the drag parts have nothing left to move.
    DestroyLastToFirst(copy->GetComponentsInChildren<engine::ui::DragScrollView>(true));

    PlaceCopy(copy, *marker, row.AddEffect);
    // Reset before Rewire binds onChange, so this change cannot end the step. From off, the
    // player's press is then a real change that does reach the handler.
    if (data.Action == eStoryBoardCopyAction::Toggle)
        if (auto* toggle = copy->GetComponentInChildren<engine::ui::Toggle>(true)) toggle->Set(false, true);
    Rewire(copy, data, row.TutoriaEndCallbackType);
    if (GameObject* pos = ClonePos.Get()) pos->SetActive(true);
    if (GameObject* panel = CloneObjectPanel.Get()) panel->SetActive(true);
}

// Builds the function that a press on the copy runs: the action for the callback, then finish,
// which ends the step and moves on. It holds a Ref instead of this, because the copy's handler
// list may outlive the board; finish then does nothing.
std::function<void()> StoryBoard::CopyHandler(eTutoriaEndCallbackType callback) {
    engine::Ref<StoryBoard> self(this);
    auto finish = [self] {
        if (StoryBoard* board = self.Get()) {
            board->MarkStepEnded();
            board->MoveNext();
        }
    };
    // A press that finds its step already ended (the first press fell into the talk-box lock, which
    // swallowed its advance) only advances: the action ran once, and an offer must not give two picks.
    auto ended = [self] {
        StoryBoard* board = self.Get();
        const StepSet* set = board ? board->CurrentSet() : nullptr;
        return set && set->IsStepEnd;
    };
    switch (callback) {
        case eTutoriaEndCallbackType::TECT_OnClickAbility_LvUp:
            // The popup is looked up at the press, not when the handler is bound. If it is not
            // there the action is skipped, but finish still runs and the tutorial goes on.
            return [finish, ended] {
                if (!ended())
                    if (auto* hud = PopupManager::Instance()->Get<PopupIngame>(ePopupType::Ingame))
                        hud->OnClickLevelUp(DLL_Datatables::eAbilityType::AT_ATK);
                finish();
            };
        case eTutoriaEndCallbackType::TECT_OnClickSkillPick:
            return [finish, ended] {
                if (!ended())
                    if (auto* offer = PopupManager::Instance()->Get<PopupPickSkill>(ePopupType::PickSkill))
                        offer->ForcedSkillSelect(0);
                finish();
            };
        case eTutoriaEndCallbackType::TECT_ForcedPickSkillPopup:
            return [self, finish, ended] {
                // ingameLvTutoDel may be unset, so it is tested before the call.
                if (StoryBoard* board = self.Get(); board && board->ingameLvTutoDel && !ended())
                    board->ingameLvTutoDel();
                finish();
            };
        case eTutoriaEndCallbackType::TECT_ActiveTimerBox:
            return [finish, ended] {
                // The search for MainInfo runs only while the lobby is among the popups and the
                // step has not ended yet.
                if (!ended() && PopupManager::Instance()->IsContain(ePopupType::Lobby))
                    if (MainInfo* main = engine::FindFirstObjectByType<MainInfo>())
                        main->TECT_ActiveTimerBox();
                finish();
            };
        case eTutoriaEndCallbackType::TECT_OnClickDropSkill:
        case eTutoriaEndCallbackType::TECT_OnClickDropSkillUnLock:
            return [finish, ended] {
                if (!ended())
                    if (auto* hud = PopupManager::Instance()->Get<PopupIngame>(ePopupType::Ingame))
                        hud->OnClickForcedSkill();
                finish();
            };
        default:
            // Callbacks without an action of their own end up here, among them TECT_OnForcedSkill,
            // which Rewire passes for a control that keeps its original method.
            return finish;
    }
}

// Three outcomes: TECT_OriginalMethod keeps the control's handlers and adds the step's end;
// TECT_None, TECT_MoveNext and TECT_TutoEnd leave a picture that does not react; any other
// callback replaces the handlers with a single one from CopyHandler.
void StoryBoard::Rewire(GameObject* copy, const StoryBoard_Clone& marker, eTutoriaEndCallbackType callback) {
    const bool adding = callback == eTutoriaEndCallbackType::TECT_OriginalMethod;
    const bool binds = !adding && callback != eTutoriaEndCallbackType::TECT_None &&
                       callback != eTutoriaEndCallbackType::TECT_MoveNext &&
                       callback != eTutoriaEndCallbackType::TECT_TutoEnd;
    if (!adding) {
        const bool keep = marker.Action != eStoryBoardCopyAction::None;
        auto strip = [keep](engine::Component* c, engine::ui::HandlerList& clicks) {
            // Looked up first, while the component it is reached through still exists.
            auto* collider = c->GetComponent<engine::ui::TouchCollider>();
            // Cleared even when the component is only disabled, so that switching it on again
            // below cannot run the original's action.
            clicks.Clear();
            if (keep) {
                // Disabled instead of destroyed when the marker names an input, since one of these
                // components may be the one bound below.
                c->SetEnabled(false);
                if (collider) collider->SetEnabled(false);
            } else {
                if (collider) engine::DestroyImmediate(collider);
                engine::DestroyImmediate(c);
            }
        };
        // Only triggers and buttons are stripped. A toggle keeps its handlers until Set replaces
        // them at the end.
        for (auto* trigger : copy->GetComponentsInChildren<engine::ui::EventTrigger>())
            strip(trigger, trigger->onClick);
        for (auto* button : copy->GetComponentsInChildren<engine::ui::Button>())
            strip(button, button->onClick);
        if (!binds) return;
    }
    engine::ui::HandlerList* input = nullptr;
    engine::Component* inputComponent = nullptr;
    switch (marker.Action) {
        case eStoryBoardCopyAction::Toggle:
            if (auto* t = copy->GetComponentInChildren<engine::ui::Toggle>(true)) {
                input = &t->onChange;
                inputComponent = t;
            }
            break;
        case eStoryBoardCopyAction::EventTrigger:
            if (auto* t = copy->GetComponentInChildren<engine::ui::EventTrigger>(true)) {
                input = &t->onClick;
                inputComponent = t;
            }
            break;
        case eStoryBoardCopyAction::UIButton:
            if (auto* b = copy->GetComponentInChildren<engine::ui::Button>(true)) {
                input = &b->onClick;
                inputComponent = b;
            }
            break;
        default:
            break;
    }
    if (!input) return;
    // Undoes the strip for this one input; the other triggers and buttons of the copy stay off.
    inputComponent->SetEnabled(true);
    if (auto* collider = inputComponent->GetComponent<engine::ui::TouchCollider>())
        collider->SetEnabled(true);
    // The input may sit on a child, so the collider on the copy's root is switched on as well.
    if (auto* own = copy->GetComponent<engine::ui::TouchCollider>()) own->SetEnabled(true);
    // Add leaves the control's own handlers in place, Set replaces them.
    if (adding)
        input->Add(engine::ui::Handler(CopyHandler(eTutoriaEndCallbackType::TECT_OnForcedSkill)));
    else
        input->Set(engine::ui::Handler(CopyHandler(callback)));
}

// ---- Finger -----------------------------------------------------------------------------------------

void StoryBoard::ActionTouchFocus(const cTutorialStepList& row) {
    PopupBase* top = PopupManager::Instance()->CurrentPopup();
    StoryBoard_Clone* marker =
        top ? FindMarker(top->gameObject(), row.TotorialActionTargetType, false) : nullptr;
    GameObject* finger = TouchPoint.Get();
    if (marker && finger) {
        const Vector3 p = ToClonePanel(marker->transform()->position());
        // V2 lifts the resting point above the control and V1 is the length of the bob. With the
        // control at (100, 200), V2 = 50 and V1 = 30, the finger rests at (100, 250) and swings to
        // (100, 280) and back.
        const Vector3 rest(p.x, p.y + row.V2, finger->transform()->localPosition().z);
        finger->transform()->SetLocalPosition(rest);
        if (auto* tween = finger->GetComponent<engine::ui::TweenPosition>()) {
            tween->from = rest + Vector3(0.0f, row.V1, 0.0f);
            tween->to = rest;
            // Rewound only after from and to are set, so the first pose already belongs to the new
            // control.
            tween->ResetToBeginning();
            tween->PlayForward();
        }
        // The effect sits on the control itself, without the finger's V2 offset.
        SetAddEffect(Vector3(p.x, p.y, rest.z), row.AddEffect, 0.0f);
    }
    if (!marker)
        engine::Debug::LogWarning("StoryBoard : no marker " + engine::EnumName(row.TotorialActionTargetType) +
                                  " shown on the top popup at step " + std::to_string(CurStep));
    if (finger) finger->SetActive(true);
    if (GameObject* panel = CloneObjectPanel.Get()) panel->SetActive(true);
}

// ---- Hero, talk bubble, space scene -----------------------------------------------------------------

void StoryBoard::ActionCharacterCopyStart(const cTutorialStepList& row) {
    if (engine::Camera* cam = IngameCharCam.Get()) {
        cam->gameObject()->SetActive(true);
        if (engine::Camera* main = engine::Camera::main()) {
            // The view is matched here once, so the hero camera is right from the moment it is
            // shown; HeroCameraFollow keeps it matched afterwards.
            cam->fieldOfView = main->fieldOfView;
            cam->transform()->SetPosition(main->transform()->position());
            cam->transform()->SetRotation(main->transform()->rotation());
        }
    }
    IngameModeBase* mode = ingameBases.Get();
    if (mode) mode->SetTutoType(eTutorialActionType::TAT_CharacterCopyStart);
    if (mode) {
        Vector3 at = mode->GetMainCharacterPos();
        engine::Camera* world = engine::Camera::main();
        engine::Camera* ui = StoryBoardUICam.Get();
        auto* uiCam = ui ? ui->GetComponent<engine::ui::UICamera>() : nullptr;
        if (world && uiCam) {
            // The hero stands in the battle's world and the panel in the UI's, so the point goes
            // from the battle camera to the screen, from there through the UI camera, and then
            // into the panel's space.
            const Vector3 screen = world->WorldToScreenPoint(at);
            at = uiCam->ScreenToWorld(engine::Vector2(screen.x, screen.y));
        }
        Vector3 local = ToClonePanel(at);
        if (GameObject* finger = TouchPoint.Get()) local.z = finger->transform()->localPosition().z;
        SetAddEffect(local, row.AddEffect, 0.0f);
    }
    StartCoroutine(HeroCameraFollow(row.V1));
    // Runs for the same V1 seconds as the camera follow. The last argument is true, so the step
    // moves on directly and the callback type given here has no effect.
    StartCoroutine(RealTimeWait(CurStep, row.V1, eTutoriaEndCallbackType::TECT_MoveNext, true));
}

engine::Routine StoryBoard::HeroCameraFollow(float seconds) {
    const engine::DateTime start = engine::DeviceClock::Now();
    // Ends by time alone; a change of step does not stop it.
    while (SecondsSince(start) < static_cast<double>(seconds)) {
        // Both cameras are fetched again each frame, as either may be gone after the frame before.
        engine::Camera* cam = IngameCharCam.Get();
        engine::Camera* main = engine::Camera::main();
        if (cam && main && cam != main) {
            cam->fieldOfView = main->fieldOfView;
            cam->transform()->SetPosition(main->transform()->position());
            cam->transform()->SetRotation(main->transform()->rotation());
        }
        co_await engine::NextFrame();
    }
}

void StoryBoard::ActionCharacterTalk(const cTutorialStepList& row) {
    auto* hud = PopupManager::Instance()->Get<PopupIngame>(ePopupType::Ingame);
    if (!hud) return;
    if (GameObject* panel = CloneObjectPanel.Get()) panel->SetActive(true);
    // Searched on the battle HUD, not on the top popup as in ActionCopy, so a popup above the HUD
    // does not matter.
    StoryBoard_Clone* marker = FindMarker(hud->gameObject(), row.TotorialActionTargetType, true);
    if (!marker) return;
    GameObject* copy = MakeCopy(marker);
    PlaceCopy(copy, *marker, row.AddEffect);
    StartCoroutine(RealTimeWait(CurStep, row.V1, row.TutoriaEndCallbackType, false));
    float textHeight = 0.0f;
    if (auto* writer = copy->GetComponentInChildren<TypewriterEffect_Custom>(true)) {
        writer->StartTypeWriter(ExplainText(row.ExplainKey), "000000");
        writer->gameObject()->SetActive(true);
        // Measured after the writer has been given the text, so the height is that of this step's
        // line.
        if (engine::ui::Label* max = writer->textMax.Get()) textHeight = max->printedSize().y;
    }
    IngameData* battle = IngameData::Existing();
    const bool forward = battle && battle->curSceneName.find("_Forward") != std::string::npos;
    Vector3 gauge = copy->transform()->localPosition();
    if (engine::Transform* g = hud->userInterface.towerGaugeTrans.Get()) gauge = ToClonePanel(g->position());
    // Taller text lifts the bubble by its own height. With text 60 high and the gauge at y = -100,
    // the bubble goes to -100 + 200 + 60 = 160, or to 100 in a forward scene.
    const float rise = (forward ? kBubbleRiseForward : kBubbleRise) + textHeight;
    // Overrides the x and y from PlaceCopy. An effect created there hangs under ClonePos, not
    // under the bubble, and stays at the marker's place.
    copy->transform()->SetLocalPosition(
        Vector3(gauge.x, gauge.y + rise, copy->transform()->localPosition().z));
    if (GameObject* pos = ClonePos.Get()) pos->SetActive(true);
}

void StoryBoard::ActionSpaceTalk(const cTutorialStepList& row) {
    if (GameObject* space = SpaceTextureObj.Get()) {
        space->SetActive(true);
        if (auto* alpha = space->GetComponent<engine::ui::TweenAlpha>()) {
            // Rewound first, so that a second space scene fades in again too.
            alpha->ResetToBeginning();
            alpha->PlayForward();
        }
    }
    StartCoroutine(SpaceSceneRoutine());
    if (TypewriterEffect_Custom* writer = SpaceTalkWriter.Get())
        writer->StartTypeWriter(ExplainText(row.ExplainKey), "FFFFFF");
}

engine::Routine StoryBoard::SpaceSceneRoutine() {
    const engine::DateTime start = engine::DeviceClock::Now();
    co_await DeviceClockWait(start, kRocketRestartSeconds);
    if (GameObject* rocket = SpaceRocketObj.Get()) {
        // Switched off and on so that it starts afresh even if it was already shown.
        rocket->SetActive(false);
        rocket->SetActive(true);
    }
    // Measured from the same start as the first wait: if that one ended at 3.02 seconds, only 0.38
    // remain, so late frames do not add up.
    co_await DeviceClockWait(start, kJetSoundSeconds);
    SoundPlay::instance()->Play(true, "JetEngine", Sound_Type::Not_Overlap);
}

// ---- Step effects -----------------------------------------------------------------------------------

void StoryBoard::SetAddEffect(Vector3 localPos, const std::string& effectName, float delay) {
    // The table may write the word None for no effect; it counts the same as an empty name.
    if (effectName.empty() || effectName == "None") return;
    if (delay <= 0.0f) {
        GameObject* pos = ClonePos.Get();
        if (!pos) return;
        GameObject* effect = GameManager::Instance()->MakeUIPrefab(pos, effectName);
        if (!effect) return;
        effect->transform()->SetLocalPosition(localPos);
        if (auto* tween = effect->GetComponent<engine::ui::TweenPosition>()) {
            // The prefab's target is taken as an offset from the start in x and y. With localPos
            // (100, 200) and a target of (0, 50), the effect moves from (100, 200) to (100, 250);
            // the target's z is left as it is.
            tween->from = localPos;
            tween->to = Vector3(tween->to.x + localPos.x, tween->to.y + localPos.y, tween->to.z);
        }
        pos->SetActive(true);
        return;
    }
    StartCoroutine(DelayedEffect(localPos, effectName, delay));
}

// The name is taken by value because the coroutine outlives its caller; a reference could dangle
// after the first wait.
engine::Routine StoryBoard::DelayedEffect(Vector3 localPos, std::string effectName, float delay) {
    co_await DeviceClockWait(engine::DeviceClock::Now(), delay);
    // A delay of 0 takes the immediate branch, so this cannot start another wait.
    SetAddEffect(localPos, effectName, 0.0f);
}
