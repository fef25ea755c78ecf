/*
 * Runs a tutorial as a list of steps: StartStoryBoard fetches the step sets, StartStory performs
 * the rows of one step, and MoveNext goes on once that step is marked ended. Taps reach MoveNext
 * directly, while a step's own end comes through StartCallbackMethod and can be held back by the
 * talk-box lock. Finish does the teardown for both EndTutorial and CancelRunning: it clears the
 * static state that marks a tutorial as running and destroys the board, so the next Instance call
 * has to find or make another.
 */
#include "battle_ui/StoryBoard.h"

#include <algorithm>

#include "battle/IngameData.h"
#include "battle/modes/IngameModeBase.h"
#include "data/save/EnterLobbyData.h"
#include "data/tables/TableManager.h"
#include "data/tables/queries/Tutorial_DataTableQueries.h"
#include "engine/core/Time.h"
#include "engine/platform/Debug.h"
#include "engine/values/DeviceClock.h"
#include "engine/values/Enum.h"
#include "framework/gamemanager/GameManager.h"
#include "framework/popups/PopupManager.h"
#include "framework/sound/SoundPlay.h"
#include "lobby/ability/AbilityInfo.h"
#include "services/NuvAuth.h"

using DLL_Datatables::cTutorialStepList;
using DLL_Datatables::eTutoriaEndCallbackType;
using DLL_Datatables::eTutorialActionType;
using DLL_Datatables::eTutorialType;

// ---- Instance ---------------------------------------------------------------------------------------

StoryBoard* StoryBoard::Instance() {
    if (StoryBoard* current = instance_.Get()) return current;
    if (StoryBoard* found = engine::FindFirstObjectByType<StoryBoard>()) {
        instance_ = found;
        return found;
    }
    if (!Resource)
        Resource = engine::Ref<engine::GameObject>(
            GameManager::Instance()->GetGlobalUIPrefabResource(kTemplateName));
    if (engine::GameObject* prefab = Resource.Get()) {
        engine::GameObject* go = engine::Instantiate(prefab);
        go->name = kTemplateName;
        go->SetActive(true);
        if (StoryBoard* board = go->GetComponent<StoryBoard>()) {
            instance_ = board;
            engine::DontDestroyOnLoad(go);
            return board;
        }
        // A template without a StoryBoard component is of no use here, so its copy goes and the
        // bare board below takes over.
        engine::Destroy(go);
    }
    // Without the template the machine still runs and records; it just shows nothing.
    engine::GameObject* bare = engine::GameObject::Create(kTemplateName);
    // instance_ is not set on this path; it relies on Awake to register the board and keep it
    // across scene loads.
    return bare->AddComponent<StoryBoard>();
}

void StoryBoard::Awake() {
    if (instance_.Get() == nullptr) {
        instance_ = this;
        engine::DontDestroyOnLoad(gameObject());
    }
}

void StoryBoard::OnDestroy() {
    // Only the registered board clears the reference; a second one being destroyed must not
    // unregister the running one.
    if (instance_.Get() == this) instance_ = nullptr;
}

void StoryBoard::SetIngameBases(IngameModeBase* ingame) {
    ingameBases = engine::Ref<IngameModeBase>(ingame);
}

// ---- Start and steps --------------------------------------------------------------------------------

void StoryBoard::StartStoryBoard(eStoryBoardType type, eTutorialType tT) {
    IsLastDataChecker = false;
    pendingAdvance_ = false;
    if (auto* root = GetComponent<engine::ui::Root>()) root->UpdateScale();
    // TT_Dungeon_Lose alone leaves the open popups in place.
    if (tT != eTutorialType::TT_Dungeon_Lose)
        PopupManager::Instance()->RemoveAllPopupWithOutSavePopup({ePopupType::Lobby, ePopupType::Ingame});
    if (engine::ui::Sprite* finger = TouchPointImg.Get())
        if (auto* panel = engine::ui::Panel::For(finger->transform())) {
            panel->startingRenderQueue = 3100;
            panel->explicitRenderQueue = true;
        }
    CurBoardType = type;
    tutoType = tT;
    TableManager* tables = TableManager::Instance();
    StepData = tables ? DLL_Datatables::GetStepData(tables->Tutorial_DataTable, tT) : nullptr;
    CurStep = 0;
    if (engine::ui::EventTrigger* press = PressBtn.Get()) {
        // The handler holds a Ref instead of this, so a press that arrives after the board is gone
        // plays the sound and does nothing else.
        engine::Ref<StoryBoard> self(this);
        press->onClick.Set(engine::ui::Handler([self] {
            SoundPlay::instance()->Play(true, "Touch", Sound_Type::Not_Overlap);
            if (StoryBoard* board = self.Get()) board->MoveNext();
        }));
    }
    if (!StepData || StepData->empty()) {
        // A tutorial without steps would hold the lock for good: it ends at once and counts as done,
        // so its trigger does not start it again.
        engine::Debug::LogWarning("StoryBoard : no steps for " + engine::EnumName(tT) + "; recorded as done");
        IsLastDataChecker = true;
        // Deferred by a frame because ending destroys this object at once, while StartStoryBoard
        // and its caller are still using it.
        StartCoroutine(EndNextFrame());
        return;
    }
    StartStory();
}

StoryBoard::StepSet* StoryBoard::CurrentSet() {
    // CurStep is static and outlives a board, so it is checked against the current step list
    // before it is used as an index.
    if (!StepData || CurStep < 0 || CurStep >= static_cast<int32_t>(StepData->size())) return nullptr;
    return &(*StepData)[static_cast<size_t>(CurStep)];
}

void StoryBoard::MarkStepEnded() {
    if (StepSet* set = CurrentSet()) set->IsStepEnd = true;
}

void StoryBoard::ResetScreen() {
    auto hide = [](const auto& ref) {
        if (auto* c = ref.Get()) {
            // A GameObject is switched off itself, a component through the object it sits on; the
            // branch is picked at compile time because only components have gameObject().
            if constexpr (std::is_same_v<std::decay_t<decltype(*c)>, engine::GameObject>)
                c->SetActive(false);
            else
                c->gameObject()->SetActive(false);
        }
    };
    hide(PressBtn);
    hide(StoryBoardLockObj);
    hide(TalkBoxObj);
    hide(ExplainLabel);
    hide(CloneObjectPanel);
    hide(TouchPoint);
    hide(SpaceTextureObj);
    hide(SpaceRocketObj);
    if (engine::GameObject* back = CloneBackground.Get()) back->SetActive(true);
    if (engine::ui::TweenPlayer* player = TweenPlayer.Get()) player->SetEnabled(false);
    if (engine::GameObject* pos = ClonePos.Get()) {
        // Works on a copy of the child list, since DestroyImmediate changes the original during
        // the loop.
        const std::vector<engine::Transform*> children = pos->transform()->children();
        for (engine::Transform* child : children) engine::DestroyImmediate(child->gameObject());
        pos->SetActive(false);
    }
    if (engine::Camera* cam = IngameCharCam.Get()) cam->gameObject()->SetActive(false);
}

void StoryBoard::StartStory() {
    engine::Debug::LogWarning("StartStory Step : " + std::to_string(CurStep));
    ResetScreen();
    if (engine::GameObject* lock = StoryBoardLockObj.Get()) lock->SetActive(true);
    StepSet* set = CurrentSet();
    if (!set) return;
    // Copied so that the loop does not depend on StepData, which Finish sets to null when an
    // action ends the tutorial.
    const std::vector<const cTutorialStepList*> rows = set->Datas;
    // An end row's callback does not count. A step holding only a TAT_TutorialEnd row with
    // TECT_TutoEnd therefore gives false, is marked ended right away and waits for a tap.
    const bool hasCallback = std::any_of(rows.begin(), rows.end(), [](const cTutorialStepList* r) {
        return r->TutoriaEndCallbackType != eTutoriaEndCallbackType::TECT_None &&
               r->TutorialActionType != eTutorialActionType::TAT_TutorialEnd;
    });
    const auto holds = [&rows](eTutorialActionType a) {
        return std::any_of(rows.begin(), rows.end(),
                           [a](const cTutorialStepList* r) { return r->TutorialActionType == a; });
    };
    bool showPress = false;
    if (!hasCallback) {
        set->IsStepEnd = true;
        showPress = true;
    } else {
        // A step with a callback is left to end by itself, so the full-screen press stays hidden,
        // except when it holds a character copy.
        showPress = holds(eTutorialActionType::TAT_CharacterCopyStart);
    }
    if (showPress)
        if (engine::ui::EventTrigger* press = PressBtn.Get()) press->gameObject()->SetActive(true);
    const bool disablesLock = holds(eTutorialActionType::TAT_DisableScreenLock);
    // Compared with the static CurStep after each action. If a row of step 2 advances to step 3,
    // StartStory has already performed step 3, and the remaining rows of step 2 must not run over
    // it. Both statics stay readable even when the action destroyed the board.
    const int32_t step = CurStep;
    for (size_t i = 0; i < rows.size(); ++i) {
        engine::Debug::LogWarning("ActionType : " + engine::EnumName(rows[i]->TutorialActionType));
        // The lock goes just before the last row's action, whichever row asked for it, so the
        // earlier rows still run behind the lock.
        if (i + 1 == rows.size() && disablesLock) HideLock();
        RunAction(*rows[i]);
        // An action may have ended the tutorial or moved on.
        if (CurBoardType == eStoryBoardType::None || CurStep != step) return;
    }
}

// ---- Advancing --------------------------------------------------------------------------------------

void StoryBoard::MoveNext() {
    // While the talk-box lock runs a tap is dropped, not remembered.
    if (DefaultLockCo) return;
    // The first tap only completes the text being typed; it takes another to advance.
    if (engine::ui::Typewriter* writer = TalkWriter.Get(); writer && writer->isTyping()) {
        writer->Finish();
        return;
    }
    StepSet* set = CurrentSet();
    if (!set || !set->IsStepEnd) {
        engine::Debug::LogWarning("StepData[CurStep].IsStepEnd == false");
        return;
    }
    // The end is already scheduled; going on would start a second EndNextFrame.
    if (IsLastDataChecker) return;
    const bool isEnd = std::any_of(set->Datas.begin(), set->Datas.end(), [](const cTutorialStepList* r) {
        return r->TutorialActionType == eTutorialActionType::TAT_TutorialEnd;
    });
    // With 5 steps and CurStep 4, 4 + 1 >= 5 ends the tutorial even without an end row, so CurStep
    // cannot run past the list.
    if (isEnd || CurStep + 1 >= static_cast<int32_t>(StepData->size())) {
        if (!isEnd)
            engine::Debug::LogWarning("StoryBoard : " + engine::EnumName(tutoType) +
                                      " ran out of steps without its end step; recorded as done");
        IsLastDataChecker = true;
        StartCoroutine(EndNextFrame());
        return;
    }
    ++CurStep;
    StartStory();
}

void StoryBoard::MoveNextFromStepEnd() {
    // Unlike a tap, this request is kept for DefaultLockRoutine, because the wait that made it has
    // finished and will not ask again.
    if (DefaultLockCo) {
        pendingAdvance_ = true;
        return;
    }
    MoveNext();
}

engine::Routine StoryBoard::EndNextFrame() {
    co_await engine::NextFrame();
    EndTutorial();
}

void StoryBoard::StartCallbackMethod(eTutoriaEndCallbackType type) {
    // Four types share the plain advance, which still needs the step to be marked ended;
    // TECT_TutoEnd skips that check, and types not listed do nothing.
    switch (type) {
        case eTutoriaEndCallbackType::TECT_MoveNext:
        case eTutoriaEndCallbackType::TECT_ForcedPickSkillPopup:
        case eTutoriaEndCallbackType::TECT_OnClickDropSkill:
        case eTutoriaEndCallbackType::TECT_OnClickDropSkillUnLock:
            MoveNextFromStepEnd();
            break;
        case eTutoriaEndCallbackType::TECT_TutoEnd:
            EndTutorial();
            break;
        default:
            break;
    }
}

void StoryBoard::StartDefaultLock() {
    // A new talk box restarts the lock at its full length instead of inheriting what was left of
    // the previous one.
    if (DefaultLockCo) StopCoroutine(DefaultLockCo);
    DefaultLockCo = engine::RoutineHandle{};
    DefaultLockCo = StartCoroutine(DefaultLockRoutine());
}

engine::Routine StoryBoard::DefaultLockRoutine() {
    co_await DeviceClockWait(engine::DeviceClock::Now(), DefaultLockTime);
    // Cleared before MoveNext, which returns at once while this handle is set and would lose the
    // pending advance.
    DefaultLockCo = engine::RoutineHandle{};
    if (pendingAdvance_) {
        pendingAdvance_ = false;
        MoveNext();
    }
}

// ---- End and record ---------------------------------------------------------------------------------

void StoryBoard::EndTutorial() {
    Finish(true);
}

void StoryBoard::CancelRunning() {
    if (CurBoardType == eStoryBoardType::None) return;
    if (StoryBoard* board = instance_.Get())
        board->Finish(false);
    else {
        // With no board to finish, the statics are still cleared, or the game would go on
        // believing that a tutorial runs.
        tutoType = eTutorialType::TT_None;
        CurBoardType = eStoryBoardType::None;
    }
}

void StoryBoard::RestoreTime() {
    // An open battle sets its own speed again, since the player may have chosen another than 1;
    // anywhere else time returns to 1.
    if (PopupManager::Instance()->IsContain(ePopupType::Ingame)) {
        if (IngameData* battle = IngameData::Existing()) {
            battle->SetIngameSpeed();
            return;
        }
    }
    engine::Time::SetTimeScale(1.0f);
}

void StoryBoard::Finish(bool record) {
    // Makes a second end harmless: recording and the lobby notification happen once per tutorial.
    if (CurBoardType == eStoryBoardType::None) return;
    // Recording and the TT_LobbyBasic check both read tutoType, so they come before it is reset.
    if (record) SaveEndTutoData(false);
    StopAllCoroutines();
    DefaultLockCo = engine::RoutineHandle{};
    pendingAdvance_ = false;
    RestoreTime();
    if (record && tutoType == eTutorialType::TT_LobbyBasic)
        if (AbilityInfo* page = engine::FindFirstObjectByType<AbilityInfo>()) page->SetTutoEnd();
    tutoType = eTutorialType::TT_None;
    engine::Debug::LogWarning("EndTuto = " + engine::EnumName(CurBoardType));
    CurBoardType = eStoryBoardType::None;
    StepData = nullptr;
    // Unregistered before the object is destroyed, so Instance cannot hand out the dying board.
    // From the next line on no member may be touched; only the parameter record is used.
    if (instance_.Get() == this) instance_ = nullptr;
    engine::DestroyImmediate(gameObject());
    // A cancel comes before a restart; nobody is to go on from it.
    if (record) GameManager::Instance()->Notify_OnUpdateAutoLobbyPopupCheck();
}

void StoryBoard::SaveEndTutoData(bool isCloudeSave) {
    GameManager* gm = GameManager::Instance();
    if (tutoType == eTutorialType::TT_OpenSpaceMining)
        gm->Notify_OnUpdateStatus(DLL_Datatables::eAbilityType::AT_None);
    if (EnterLobbyData* doc = gm->enterLobby.get()) {
        for (TutorialDesc& desc : doc->tutorials) {
            if (desc.tutoType != tutoType) continue;
            // Saving and both log events happen on the first call only, so a step may record the
            // tutorial early and Finish can call this again. A tutorial with no entry in the
            // document records nothing.
            if (!desc.isEnd) {
                desc.isEnd = true;
                gm->SaveEnterLobby();
                const std::string event = "IngameTutorial_End_" + engine::EnumName(tutoType);
                gm->SetAnalyticsLogEvent(event);
                gm->SetAttributionLogEvent(event, {});
            }
            break;
        }
    }
    // Uploads whenever asked, even if the entry was already marked done.
    if (isCloudeSave) NuvAuth::Instance()->SaveData(GameManager::EnterLobbyKey);
}
