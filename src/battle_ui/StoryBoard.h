#pragma once
// The tutorial step machine: runs one tutorial of the tutorial table at a time above every popup. Each
// step locks the screen, performs its rows' actions (talk box, spotlighted copy of a control, finger,
// waits on the battle or on real time) and ends by a tap, its own wait or a press on the copy; the
// last step's tap records the tutorial as done and removes the board.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "data/tables/TableEnums.h"
#include "data/tables/containers/cTutorial_DataTable.h"
#include "engine/core/Engine.h"
#include "engine/render/Camera.h"
#include "engine/values/DateTime.h"
#include "ui/Controls.h"
#include "ui/Tween.h"
#include "ui/Widget.h"

class IngameData;
class IngameModeBase;
class StoryBoard_Clone;
class TypewriterEffect_Custom;

#define eStoryBoardType_LIST(X) X(None, 0) X(Tutorial, 1)
STARHOLD_ENUM(eStoryBoardType, eStoryBoardType_LIST)
#define eStoryBoardTweenType_LIST(X) X(TalkBox, 0)
STARHOLD_ENUM(eStoryBoardTweenType, eStoryBoardTweenType_LIST)
// Which input of a spotlighted copy receives the tutorial's handler (None strips the copy's inputs).
#define eStoryBoardCopyAction_LIST(X) X(None, 0) X(UIButton, 1) X(EventTrigger, 2) X(Toggle, 3)
STARHOLD_ENUM(eStoryBoardCopyAction, eStoryBoardCopyAction_LIST)

class StoryBoard : public engine::Component {
  public:
    using eStoryBoardType = ::eStoryBoardType;
    using eStoryBoardTweenType = ::eStoryBoardTweenType;
    using eStoryBoardCopyAction = ::eStoryBoardCopyAction;
    using StepSet = DLL_Datatables::cTutorial_DataTable::TutorialStepDataSet;

    // The global UI template the board is made from.
    static constexpr const char* kTemplateName = "StoryBoard";
    // The input lock after a talk box, on the device clock.
    static constexpr float kDefaultLockTime = 1.0f;

    // Tutorial while a tutorial board runs; the back key then goes to the tutorial.
    static inline eStoryBoardType CurBoardType = eStoryBoardType::None;
    static inline DLL_Datatables::eTutorialType tutoType{};
    // The running step; kept after the end until the next start.
    static inline int32_t CurStep = 0;

    engine::Ref<engine::Camera> StoryBoardUICam;
    engine::Ref<engine::Camera> IngameCharCam;
    engine::Ref<engine::ui::EventTrigger> PressBtn;
    engine::Ref<engine::GameObject> StoryBoardLockObj;
    engine::Ref<engine::GameObject> TalkBoxObj;
    engine::Ref<engine::ui::Texture> TalkBoxImg;
    engine::Ref<engine::ui::Label> TalkLabel;
    engine::Ref<engine::ui::Typewriter> TalkWriter;
    engine::Ref<engine::ui::Label> ExplainLabel;
    engine::Ref<engine::GameObject> CloneObjectPanel;
    engine::Ref<engine::GameObject> CloneBackground;
    engine::Ref<engine::GameObject> ClonePos;
    engine::Ref<engine::ui::TweenPlayer> TweenPlayer;
    engine::Ref<engine::GameObject> TouchPoint;
    engine::Ref<engine::ui::Sprite> TouchPointImg;
    float DefaultLockTime = kDefaultLockTime;
    engine::Ref<engine::GameObject> SpaceTextureObj;
    engine::Ref<TypewriterEffect_Custom> SpaceTalkWriter;
    engine::Ref<engine::GameObject> SpaceRocketObj;

    // The running tutorial's steps (the table's own sets, so the machine can mark them ended).
    std::vector<StepSet>* StepData = nullptr;
    // The battle mode, for the hero-camera steps.
    engine::Ref<IngameModeBase> ingameBases;
    // The action of callback type 6; nothing in the game sets it.
    std::function<void()> ingameLvTutoDel;
    engine::RoutineHandle DefaultLockCo;
    // The end step was tapped: the tutorial is ending.
    bool IsLastDataChecker = false;

    // The running board: one found in the loaded scenes, else a new copy of the template kept across
    // scene loads.
    static StoryBoard* Instance();
    // The board when one exists; never makes one.
    static StoryBoard* Existing() { return instance_.Get(); }
    static DLL_Datatables::eTutorialType CurrentTuto() { return tutoType; }

    // Starts tutorial tT at step 0.
    void StartStoryBoard(eStoryBoardType type, DLL_Datatables::eTutorialType tT);
    // A tap, the back key or a step's end: advances when the step has ended.
    void MoveNext();
    // The back key during a tutorial.
    void Escape() { MoveNext(); }
    // Records the tutorial, restores time, clears the statics and removes the board.
    void EndTutorial();
    // Ends the running tutorial without recording it, so its trigger starts it again from step 0 (a
    // restart of the game from the battle).
    static void CancelRunning();
    // Records the running tutorial as done in the save document (saved once, on the first call); the
    // tutorial itself runs on. With isCloudeSave the document is also uploaded.
    void SaveEndTutoData(bool isCloudeSave);
    void SetIngameBases(IngameModeBase* ingame);
    void SetIngameLvTutoDel(std::function<void()> forcedDel) { ingameLvTutoDel = std::move(forcedDel); }
    bool IsPlay(DLL_Datatables::eTutorialType tT) const { return tutoType == tT; }

    // The callbacks fired by a wait or a timer.
    void StartCallbackMethod(DLL_Datatables::eTutoriaEndCallbackType type);
    // Places the UI template effectName under ClonePos at localPos after delay real seconds; "None"
    // places nothing.
    void SetAddEffect(engine::Vector3 localPos, const std::string& effectName, float delay);

    void Awake() override;
    void OnDestroy() override;

    // Registers the template "StoryBoard".
    static void RegisterTemplate();

  private:
    // What ends a tutorial: with record the save document records it done.
    void Finish(bool record);
    void StartStory();
    void ResetScreen();
    void RunAction(const DLL_Datatables::cTutorialStepList& row);
    StepSet* CurrentSet();
    void MarkStepEnded();
    // An advance asked by a step's own end (a wait, a timer): one that falls into the talk-box lock
    // runs when the lock ends.
    void MoveNextFromStepEnd();
    void StartDefaultLock();

    // Step actions.
    void ActionTalkBox(const DLL_Datatables::cTutorialStepList& row);
    void ActionExplain(const DLL_Datatables::cTutorialStepList& row);
    void ActionCopy(const DLL_Datatables::cTutorialStepList& row);
    void ActionTouchFocus(const DLL_Datatables::cTutorialStepList& row);
    void ActionCharacterCopyStart(const DLL_Datatables::cTutorialStepList& row);
    void ActionCharacterTalk(const DLL_Datatables::cTutorialStepList& row);
    void ActionSpaceTalk(const DLL_Datatables::cTutorialStepList& row);
    void ActionPauseEnd();
    void HideLock();
    // Hides the lock and ends the step once the running battle satisfies reached (never without one).
    void WaitOnBattle(int32_t step, bool fromNextFrame, std::function<bool(const IngameData&)> reached,
                      DLL_Datatables::eTutoriaEndCallbackType callback);
    // The first marker of the target under root (hidden ones too when asked).
    static StoryBoard_Clone* FindMarker(engine::GameObject* root,
                                        DLL_Datatables::eTotorialActionTargetType target, bool includeHidden);
    // A world point in the clone panel's local space.
    engine::Vector3 ToClonePanel(engine::Vector3 world) const;
    // Copies the marked control under ClonePos (shown, with the clone panel).
    engine::GameObject* MakeCopy(StoryBoard_Clone* marker);
    // Places and scales the copy over its marked control on the layer "Tutorial_UI", with the row's effect.
    void PlaceCopy(engine::GameObject* copy, const StoryBoard_Clone& marker, const std::string& addEffect);
    void Rewire(engine::GameObject* copy, const StoryBoard_Clone& marker,
                DLL_Datatables::eTutoriaEndCallbackType callback);
    std::function<void()> CopyHandler(DLL_Datatables::eTutoriaEndCallbackType callback);
    void RestoreTime();

    // Resumes once `seconds` have passed on the device clock since start (at once when they have).
    static engine::Routine DeviceClockWait(engine::DateTime start, float seconds);
    engine::Routine RealTimeWait(int32_t step, float seconds,
                                 DLL_Datatables::eTutoriaEndCallbackType callback, bool moveNextDirect);
    engine::Routine ConditionWait(int32_t step, bool fromNextFrame, std::function<bool()> condition,
                                  DLL_Datatables::eTutoriaEndCallbackType callback);
    engine::Routine HeroCameraFollow(float seconds);
    engine::Routine DefaultLockRoutine();
    engine::Routine EndNextFrame();
    engine::Routine DelayedEffect(engine::Vector3 localPos, std::string effectName, float delay);
    engine::Routine SpaceSceneRoutine();

    // An end of a wait that came while the talk-box lock ran.
    bool pendingAdvance_ = false;
    static inline engine::Ref<StoryBoard> instance_;
    static inline engine::Ref<engine::GameObject> Resource;
};
