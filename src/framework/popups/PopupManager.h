#pragma once
// The popup stack: the top is the current popup, which takes the back key and is the one that closes;
// the popups below stay visible as their callers decide and are drawn behind it by camera depth.
// Popups in state Error are drawn above all others and kept on top of the stack. One notice lives
// outside the stack, and a queue of short reward toasts beside it.
#include <deque>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Engine.h"
#include "framework/popups/PopupBase.h"
#include "framework/popups/PopupState.h"
#include "framework/gamemanager/SingletonManager.h"
#include "framework/popups/ePopupType.h"

class PopupAlarm;
class PopupSimpleReward;

class PopupManager : public SingletonManager<PopupManager> {
  public:
    // Bottom first; the last entry is the current popup.
    std::vector<engine::Ref<PopupBase>> PopupStack;
    // The notice shown now, or none.
    engine::Ref<PopupAlarm> AlarmPopup;
    std::deque<engine::Ref<PopupSimpleReward>> SimpleRewardPopupQueue;
    // The toast shown now, or none.
    engine::Ref<PopupSimpleReward> SimpleRewardPopup;

    // Its set-up does nothing.
    void InitManager() override {}
    // Starts the next queued toast when none is shown.
    void Update() override;

    // Opens a popup of that type from its template and answers its component T, or none.
    template <typename T>
    T* MakePopup(ePopupType type, bool bAlwaysActive, bool bActiveBeforePopup, ::PopupState state);
    // The same by the type's name, case ignored; none when the name is no popup type.
    template <typename T>
    T* MakePopup(std::string_view typeName, bool bAlwaysActive, bool bActiveBeforePopup, ::PopupState state);
    // The component T of the topmost stacked popup of that type, or none.
    template <typename T>
    T* Get(ePopupType type) const;

    PopupBase* CurrentPopup() const;
    bool IsContain(ePopupType type) const;
    // The top exists and is not a saved popup.
    bool IsPopupActive() const;
    // Some stacked popup is still in its opening block.
    bool IsPopupBlock() const;
    int GetPopupStackCount() const { return static_cast<int>(PopupStack.size()); }

    // Pushes a made popup and places it by the layout table; the popup below stays shown when it is
    // always active or when asked.
    void AddPopup(PopupBase* popup, bool bActiveBeforePopup, ::PopupState state);
    // Closes it when it is the top; otherwise nothing.
    void RemovePopup(PopupBase* popup);
    void RemovePopup(ePopupType type);
    // Closes the top: a Cache popup is hidden at the bottom, any other is destroyed; a saved popup is
    // not closed.
    void ClosePopup();
    // Closes from the top until the stack is empty or the top is a saved popup; Cache popups go too.
    void RemoveAllPopup();
    // Destroys every stacked popup whose type is not listed (nothing for an empty list).
    void RemoveAllPopupWithOutSavePopup(const std::vector<ePopupType>& keepTypes);
    // Destroys every stacked popup of the listed types at once.
    void RemoveTargetPopup(const std::vector<ePopupType>& types);
    // Takes a destroyed popup out of the stack wherever it is.
    void RemoveDestroyPopup(PopupBase* popup);
    // Hides every Cache popup and moves them below all others, each group keeping its order.
    void DeActiveCachePopup();
    // Moves the Error popups above all others, each group keeping its order.
    void CheckErrorPopup();

    // Makes it the current notice, closing the one shown before.
    void AddAlarmPopup(PopupAlarm* popup);
    void CloseNoticePopup();

    void AddSimpleRewardPopup(PopupSimpleReward* popup);
    void RemoveSimpleRewardPopup();
    void ClearSimpleRewardPopup();
    // Closes the notice and clears the toasts.
    void ClearHoldPopup();

    // A new object from the popup type's template, outside the stack and without set-up; none without
    // a template.
    engine::GameObject* MakePopupObject(ePopupType type);

    // Operations kept for completeness; nothing in the game calls them.
    void SetActivePopup(ePopupType type, bool active);
    void StopAllPopupBlock();
    bool IsExceptToPopup_Open(ePopupType type) const;
    void SavePopupStack(engine::Transform* parent);
    void LoadPopupStack(engine::Transform* parent);
    int GetChatFrontPopupCount() const;
    void SyncChatFrontPopupDepth();
    void SortByChatFront();

  private:
    PopupBase* MakePopupBase(ePopupType type, bool bAlwaysActive, bool bActiveBeforePopup,
                             ::PopupState state);
    // Drops entries whose popup has gone.
    void Prune();
    void ShowTop();
    void Relayout();
    static bool ParseType(std::string_view name, ePopupType& type);
};

// Moves the popup along the depth axis and gives its cameras, in ascending order of their current
// depth, the depths firstDepth, firstDepth + 1, ...
void PlacePopup(PopupBase* popup, engine::Vector3 localPosition, float firstDepth);

template <typename T>
T* PopupManager::MakePopup(ePopupType type, bool bAlwaysActive, bool bActiveBeforePopup, ::PopupState state) {
    PopupBase* popup = MakePopupBase(type, bAlwaysActive, bActiveBeforePopup, state);
    return popup ? popup->GetComponent<T>() : nullptr;
}

template <typename T>
T* PopupManager::MakePopup(std::string_view typeName, bool bAlwaysActive, bool bActiveBeforePopup,
                           ::PopupState state) {
    ePopupType type = ePopupType::None;
    if (!ParseType(typeName, type)) return nullptr;
    return MakePopup<T>(type, bAlwaysActive, bActiveBeforePopup, state);
}

template <typename T>
T* PopupManager::Get(ePopupType type) const {
    for (auto it = PopupStack.rbegin(); it != PopupStack.rend(); ++it) {
        PopupBase* popup = it->Get();
        if (popup && popup->PopupType == type) return popup->GetComponent<T>();
    }
    return nullptr;
}
