#pragma once
// The popup stack: the top is the current popup, which takes the back key and is the one that closes.
#include <string>
#include <vector>

#include "engine/Engine.h"
#include "framework/PopupBase.h"
#include "framework/PopupState.h"
#include "framework/SingletonManager.h"
#include "framework/ePopupType.h"

class PopupManager : public SingletonManager<PopupManager> {
  public:
    // Bottom first; the last entry is the current popup.
    std::vector<engine::Ref<PopupBase>> PopupStack;

    // Its set-up does nothing.
    void InitManager() override {}

    // Opens a popup of that type from its template and answers its component T, or none.
    template <typename T>
    T* MakePopup(ePopupType type, bool bAlwaysActive, bool bActiveBeforePopup, ::PopupState state);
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

    // Pushes a made popup; the popup below stays shown when it is always active or when asked.
    void AddPopup(PopupBase* popup, bool bActiveBeforePopup, ::PopupState state);
    // Closes it when it is the top; otherwise nothing.
    void RemovePopup(PopupBase* popup);
    void RemovePopup(ePopupType type);
    // Closes the top: pops it and destroys its object; a saved popup is not closed.
    void ClosePopup();
    // Takes a destroyed popup out of the stack wherever it is.
    void RemoveDestroyPopup(PopupBase* popup);
    // A new object from the popup type's template, outside the stack and without set-up; none without
    // a template.
    engine::GameObject* MakePopupObject(ePopupType type);

  private:
    PopupBase* MakePopupBase(ePopupType type, bool bAlwaysActive, bool bActiveBeforePopup,
                             ::PopupState state);
};

template <typename T>
T* PopupManager::MakePopup(ePopupType type, bool bAlwaysActive, bool bActiveBeforePopup, ::PopupState state) {
    PopupBase* popup = MakePopupBase(type, bAlwaysActive, bActiveBeforePopup, state);
    return popup ? popup->GetComponent<T>() : nullptr;
}

template <typename T>
T* PopupManager::Get(ePopupType type) const {
    for (auto it = PopupStack.rbegin(); it != PopupStack.rend(); ++it) {
        PopupBase* popup = it->Get();
        if (popup && popup->PopupType == type) return popup->GetComponent<T>();
    }
    return nullptr;
}
