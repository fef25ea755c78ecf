/*
 * Keeps the open popups in one stack whose last entry is the current one. Creation sets up the
 * popup before pushing it and hides the one beneath unless that may stay shown; closing takes the
 * top off and shows the next again. Entries are references that may no longer resolve, so lookups
 * test for null.
 */
#include "framework/PopupManager.h"

#include <algorithm>

#include "framework/GameManager.h"

PopupBase* PopupManager::CurrentPopup() const {
    return PopupStack.empty() ? nullptr : PopupStack.back().Get();
}

bool PopupManager::IsContain(ePopupType type) const {
    return std::any_of(PopupStack.begin(), PopupStack.end(),
                       [type](const engine::Ref<PopupBase>& p) { return p && p->PopupType == type; });
}

// True also guarantees that CurrentPopup is not null, which GameManager::Update relies on when it
// dereferences the result.
bool PopupManager::IsPopupActive() const {
    PopupBase* top = CurrentPopup();
    return top != nullptr && !top->isSavePopup;
}

bool PopupManager::IsPopupBlock() const {
    for (auto it = PopupStack.rbegin(); it != PopupStack.rend(); ++it) {
        PopupBase* popup = it->Get();
        if (popup && popup->IsPopupBlock()) {
            engine::Debug::LogWarning(popup->gameObject()->name + "IsPopupBlock true");
            return true;
        }
    }
    return false;
}

PopupBase* PopupManager::MakePopupBase(ePopupType type, bool bAlwaysActive, bool bActiveBeforePopup,
                                       ::PopupState state) {
    engine::GameObject* obj = MakePopupObject(type);
    PopupBase* popup = obj ? obj->GetComponent<PopupBase>() : nullptr;
    if (!popup) {
        engine::Debug::LogError(engine::EnumName(type) + " 해당 팝업이 존재하지 않습니다.");
        return nullptr;
    }
    popup->SetPopupBase(type, bAlwaysActive, state);
    AddPopup(popup, bActiveBeforePopup, state);
    return popup;
}

engine::GameObject* PopupManager::MakePopupObject(ePopupType type) {
    (void)type;
    // Popup templates are found through the resource catalogue, which does not exist yet.
    return nullptr;
}

void PopupManager::AddPopup(PopupBase* popup, bool bActiveBeforePopup, ::PopupState state) {
    (void)state;
    // Must run before the push, while CurrentPopup is still the popup beneath. It is hidden only
    // when both flags are false.
    if (PopupBase* current = CurrentPopup())
        current->gameObject()->SetActive(current->bActive || bActiveBeforePopup);
    PopupStack.emplace_back(popup);
}

void PopupManager::RemovePopup(PopupBase* popup) {
    if (popup != nullptr && CurrentPopup() == popup) ClosePopup();
}

void PopupManager::RemovePopup(ePopupType type) {
    PopupBase* top = CurrentPopup();
    if (top && top->PopupType == type) ClosePopup();
}

void PopupManager::ClosePopup() {
    PopupBase* top = CurrentPopup();
    if (!top || top->isSavePopup) return;
    engine::Debug::Log("[Close Popup] " + engine::EnumName(top->PopupType));
    // Pop before showing the next popup, so that CurrentPopup already answers the one below; this
    // undoes the hiding done by AddPopup.
    PopupStack.pop_back();
    engine::Destroy(top->gameObject());
    if (PopupBase* next = CurrentPopup()) next->gameObject()->SetActive(true);
}

void PopupManager::RemoveDestroyPopup(PopupBase* popup) {
    const engine::Ref<PopupBase> gone(popup);
    // Compares index and generation instead of resolving the entries, so a popup already being
    // destroyed still matches.
    std::erase_if(PopupStack, [&gone](const engine::Ref<PopupBase>& p) {
        return p.index() == gone.index() && p.generation() == gone.generation();
    });
}
