/*
 * Opens, orders, shows and closes the game's popups over one shared vector of handles. A request
 * by type reuses a stacked popup or copies a template, activates it, sets it up, pushes it and
 * gives it a place by its row. Closing hides or destroys the top and shows the one beneath, while
 * bulk removals rebuild the vector, show the new top and number the rows again. A handle goes
 * empty when its popup is destroyed, so entries are pruned or tested before use. The notice and
 * the toast queue live apart from the vector, and Update moves that queue on.
 */
#include "framework/popups/PopupManager.h"

#include <algorithm>
#include <cctype>

#include "framework/gamemanager/GameManager.h"
#include "framework/popups/PopupAlarm.h"
#include "framework/popups/PopupSimpleReward.h"

namespace {

bool Listed(const std::vector<ePopupType>& types, ePopupType type) {
    return std::find(types.begin(), types.end(), type) != types.end();
}

// Template copies keep the template's name, so the driver and the logs name popups plainly.
void StripCloneSuffix(engine::GameObject* obj) {
    static constexpr std::string_view kSuffix = "(Clone)";
    // One suffix at the very end is cut, so a copy of a copy, "Box(Clone)(Clone)", becomes
    // "Box(Clone)".
    if (obj->name.size() >= kSuffix.size() && obj->name.ends_with(kSuffix))
        obj->name.resize(obj->name.size() - kSuffix.size());
}

}  // namespace

void PlacePopup(PopupBase* popup, engine::Vector3 localPosition, float firstDepth) {
    if (!popup) return;
    popup->transform()->SetLocalPosition(localPosition);
    std::vector<engine::Camera*> cams = popup->GetComponentsInChildren<engine::Camera>(true);
    // Ranking by present depth keeps the cameras' order among themselves: depths 3, 1, 7 with
    // firstDepth 20 become 21, 20, 22. The stable sort leaves cameras of equal depth in the order
    // they were found.
    std::stable_sort(cams.begin(), cams.end(),
                     [](const engine::Camera* a, const engine::Camera* b) { return a->depth < b->depth; });
    for (size_t k = 0; k < cams.size(); ++k) cams[k]->depth = firstDepth + static_cast<float>(k);
}

// ---- Queries ---------------------------------------------------------------------------------------

PopupBase* PopupManager::CurrentPopup() const {
    // Empty handles are skipped, so the answer holds even when the stack has not been pruned.
    for (auto it = PopupStack.rbegin(); it != PopupStack.rend(); ++it)
        if (PopupBase* popup = it->Get()) return popup;
    return nullptr;
}

bool PopupManager::IsContain(ePopupType type) const {
    return std::any_of(PopupStack.begin(), PopupStack.end(),
                       [type](const engine::Ref<PopupBase>& p) { return p && p->PopupType == type; });
}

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

// Writes type only on a match; on failure the caller's value stays as it was.
bool PopupManager::ParseType(std::string_view name, ePopupType& type) {
    auto lower = [](std::string_view s) {
        std::string out(s);
        // The cast to unsigned char matters: tolower is undefined for negative values, which bytes
        // of non-ASCII text are where char is signed.
        for (char& c : out) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        return out;
    };
    const std::string wanted = lower(name);
    for (const auto& entry : engine::EnumEntries<ePopupType>()) {
        if (lower(entry.name) == wanted) {
            type = entry.value;
            return true;
        }
    }
    return false;
}

// ---- Making popups -----------------------------------------------------------------------------------

engine::GameObject* PopupManager::MakePopupObject(ePopupType type) {
    engine::GameObject* source = GameManager::Instance()->GetGlobalPopupResource(type);
    if (!source) return nullptr;
    engine::GameObject* obj = engine::Instantiate(source);
    if (obj) StripCloneSuffix(obj);
    return obj;
}

// Both MakePopup templates end here. Activation comes before set-up and stacking, so code that
// runs when a fresh popup is activated does not find it on the stack yet.
PopupBase* PopupManager::MakePopupBase(ePopupType type, bool bAlwaysActive, bool bActiveBeforePopup,
                                       ::PopupState state) {
    Prune();
    engine::GameObject* obj = nullptr;
    // Only a Cache request looks for a popup to reuse, and it matches by type alone. In any other
    // state, asking twice for a type stacks two copies.
    if (state == ::PopupState::Cache)
        if (PopupBase* cached = Get<PopupBase>(type)) obj = cached->gameObject();
    if (!obj) obj = MakePopupObject(type);
    PopupBase* popup = obj ? obj->GetComponent<PopupBase>() : nullptr;
    if (!popup) {
        // A template without a PopupBase still produced an object; it is destroyed here, or it
        // would stay in the scene with no owner.
        if (obj) engine::Destroy(obj);
        engine::Debug::LogError(engine::EnumName(type) + " 해당 팝업이 존재하지 않습니다.");
        return nullptr;
    }
    // Keep a handle: showing it may close and destroy this popup.
    engine::Ref<PopupBase> keep(popup);
    obj->SetActive(true);
    if (!keep) return nullptr;
    // Set-up precedes stacking because AddPopup compares the popup's own PopupType with the
    // stacked entries.
    popup->SetPopupBase(type, bAlwaysActive, state);
    // A notice is not pushed, so bActiveBeforePopup has no effect for it and the current popup is
    // not hidden.
    if (type == ePopupType::Alarm) {
        if (auto* alarm = obj->GetComponent<PopupAlarm>()) AddAlarmPopup(alarm);
    } else {
        AddPopup(popup, bActiveBeforePopup, state);
    }
    return keep.Get();
}

void PopupManager::AddPopup(PopupBase* popup, bool bActiveBeforePopup, ::PopupState state) {
    if (!popup) return;
    Prune();
    const engine::Ref<PopupBase> added(popup);
    // A reused Cache popup may be the current one; it must not hide itself.
    if (PopupBase* current = CurrentPopup(); current && current != popup)
        current->gameObject()->SetActive(current->bActive || bActiveBeforePopup);
    // Above zero means a reused popup left its old row, which decides the layout branch further
    // down.
    size_t takenOut = 0;
    if (state == ::PopupState::Cache && !PopupStack.empty()) {
        // The old entry goes before the push; otherwise a reused popup would be stacked twice.
        takenOut = std::erase_if(PopupStack, [popup](const engine::Ref<PopupBase>& p) {
            return p && p->PopupType == popup->PopupType;
        });
    }
    if (!added) return;
    PopupStack.push_back(added);
    if (state == ::PopupState::Error) {
        const int errors =
            static_cast<int>(std::count_if(PopupStack.begin(), PopupStack.end(), [](const auto& p) {
                return p && p->PopupState == ::PopupState::Error;
            }));
        // The count includes the popup just pushed: the first Error popup gets z -1105 and depth
        // 72, the second -1110 and 73.
        PlacePopup(popup, engine::Vector3(0.0f, 0.0f, static_cast<float>(errors) * -5.0f - 1100.0f),
                   static_cast<float>(errors + 71));
        // Its activation runs anew at the new place.
        popup->gameObject()->SetActive(false);
        // Switching it off runs the popup's own code, which may destroy it, so the handle is asked
        // again.
        if (added) popup->gameObject()->SetActive(true);
        return;
    }
    if (takenOut > 0) {
        // The stack shrank, so the push row would give the reused popup the depth of a popup already
        // above it; the relayout rows number every popup afresh.
        Relayout();
    } else {
        // The new entry is counted in n: the first popup gets z -1010 and depth 10, the third
        // -1020 and 30.
        const int n = GetPopupStackCount();
        PlacePopup(popup, engine::Vector3(0.0f, 0.0f, static_cast<float>(n + 1) * -5.0f - 1000.0f),
                   static_cast<float>(n * 10));
    }
    // A plain popup pushed over an open Error popup has to go beneath it: with A and error E open,
    // pushing B gives A, E, B, which becomes A, B, E.
    CheckErrorPopup();
}

// ---- Closing and removing ------------------------------------------------------------------------------

void PopupManager::RemovePopup(PopupBase* popup) {
    if (popup != nullptr && CurrentPopup() == popup) ClosePopup();
}

void PopupManager::RemovePopup(ePopupType type) {
    PopupBase* top = CurrentPopup();
    if (top && top->PopupType == type) ClosePopup();
}

void PopupManager::ClosePopup() {
    // After pruning, the last entry is the popup that CurrentPopup answers; pop_back below relies
    // on that.
    Prune();
    PopupBase* top = CurrentPopup();
    if (!top || top->isSavePopup) return;
    engine::Debug::Log("[Close Popup] " + engine::EnumName(top->PopupType));
    // Closing one Cache popup hides all of them: A, C1, C2 with C2 on top becomes C1, C2, A, and A
    // is the popup shown next.
    if (top->PopupState == ::PopupState::Cache) {
        DeActiveCachePopup();
    } else {
        // Taken off before the destroy, so that CurrentPopup below already answers the popup
        // beneath.
        PopupStack.pop_back();
        engine::Destroy(top->gameObject());
    }
    // A hidden Cache popup that ends up on top (only Cache popups are left) stays hidden: showing it
    // again would undo the close.
    PopupBase* next = CurrentPopup();
    if (next && next->PopupState != ::PopupState::Cache) next->gameObject()->SetActive(true);
}

void PopupManager::RemoveAllPopup() {
    while (true) {
        Prune();
        PopupBase* top = CurrentPopup();
        // The same test as in ClosePopup, so each call below really removes an entry and the loop
        // comes to an end.
        if (!top || top->isSavePopup) return;
        // With the state reset, ClosePopup destroys the popup. Left as Cache it would only be
        // hidden at the bottom, and a stack of Cache popups would keep this loop running forever.
        top->PopupState = ::PopupState::None;
        ClosePopup();
    }
}

void PopupManager::RemoveAllPopupWithOutSavePopup(const std::vector<ePopupType>& keepTypes) {
    if (keepTypes.empty()) return;
    Prune();
    std::vector<engine::Ref<PopupBase>> kept;
    bool removed = false;
    for (const engine::Ref<PopupBase>& entry : PopupStack) {
        PopupBase* popup = entry.Get();
        // The type alone decides, so several popups of one listed type all stay, in their old
        // order.
        if (Listed(keepTypes, popup->PopupType)) {
            kept.push_back(entry);
            continue;
        }
        engine::Debug::Log("RemoveAllPopupWithOutSavePopup : " + popup->gameObject()->name);
        engine::Destroy(popup->gameObject());
        removed = true;
    }
    PopupStack = std::move(kept);
    // The new top may have been hidden when a popup now removed was opened over it.
    ShowTop();
    if (removed) {
        Relayout();
        CheckErrorPopup();
    }
}

void PopupManager::RemoveTargetPopup(const std::vector<ePopupType>& types) {
    Prune();
    std::vector<engine::Ref<PopupBase>> targets;
    for (ePopupType type : types) {
        for (const engine::Ref<PopupBase>& entry : PopupStack) {
            if (entry->PopupType != type) continue;
            // A type listed twice would otherwise enter its popups twice.
            if (std::find(targets.begin(), targets.end(), entry) == targets.end()) targets.push_back(entry);
        }
    }
    // The stack is rebuilt before anything is destroyed: each destruction hook calls back into it.
    std::erase_if(PopupStack, [&](const engine::Ref<PopupBase>& entry) {
        return std::find(targets.begin(), targets.end(), entry) != targets.end();
    });
    for (const engine::Ref<PopupBase>& target : targets) {
        // Destroying one target may take a later one with it, so each handle is tested when its
        // turn comes.
        if (!target) continue;
        engine::Debug::Log("RemoveTargetPopup : " + target->gameObject()->name);
        engine::DestroyImmediate(target->gameObject());
    }
    ShowTop();
    if (!targets.empty()) {
        Relayout();
        CheckErrorPopup();
    }
}

void PopupManager::RemoveDestroyPopup(PopupBase* popup) {
    const engine::Ref<PopupBase> gone(popup);
    // Other empty entries are swept out as well, so a null argument works as a plain prune.
    std::erase_if(PopupStack, [&gone](const engine::Ref<PopupBase>& p) { return p == gone || !p; });
}

void PopupManager::DeActiveCachePopup() {
    Prune();
    std::vector<engine::Ref<PopupBase>> cached;
    std::vector<engine::Ref<PopupBase>> others;
    for (const engine::Ref<PopupBase>& entry : PopupStack)
        (entry->PopupState == ::PopupState::Cache ? cached : others).push_back(entry);
    // Hiding runs the popups' own code. The loop walks the local list, so changes which that code
    // makes to PopupStack cannot disturb it.
    for (const engine::Ref<PopupBase>& entry : cached)
        if (entry) entry->gameObject()->SetActive(false);
    PopupStack = std::move(cached);
    for (const engine::Ref<PopupBase>& entry : others)
        if (entry) PopupStack.push_back(entry);
    // The cached entries were moved back untested; this drops those destroyed while being hidden.
    Prune();
}

void PopupManager::CheckErrorPopup() {
    Prune();
    std::vector<engine::Ref<PopupBase>> errors;
    std::vector<engine::Ref<PopupBase>> others;
    for (const engine::Ref<PopupBase>& entry : PopupStack)
        (entry->PopupState == ::PopupState::Error ? errors : others).push_back(entry);
    // Leaving here also skips ShowTop, so without an Error popup this call changes neither order
    // nor visibility.
    if (errors.empty()) return;
    PopupStack = std::move(others);
    PopupStack.insert(PopupStack.end(), errors.begin(), errors.end());
    // The Error popup may have been hidden by a plain popup pushed over it; back on top, it must
    // show again.
    ShowTop();
}

void PopupManager::Relayout() {
    for (size_t j = 0; j < PopupStack.size(); ++j) {
        PopupBase* popup = PopupStack[j].Get();
        // Error popups keep the place AddPopup gave them, though they still use up a row number.
        if (!popup || popup->PopupState == ::PopupState::Error) continue;
        const float position = static_cast<float>(j);
        // Row 0 gets z -10 and depth 10, row 1 gets -15 and 20. The depths match those of AddPopup
        // for the same row, and the step of ten leaves room for ten cameras per popup.
        PlacePopup(popup, engine::Vector3(0.0f, 0.0f, (position + 2.0f) * -5.0f), (position + 1.0f) * 10.0f);
    }
}

void PopupManager::ShowTop() {
    if (PopupBase* top = CurrentPopup()) top->gameObject()->SetActive(true);
}

// Several loops here dereference entries without a test and depend on this having run just before.
void PopupManager::Prune() {
    std::erase_if(PopupStack, [](const engine::Ref<PopupBase>& p) { return !p; });
}

// ---- The notice and the toasts ----------------------------------------------------------------------------

void PopupManager::AddAlarmPopup(PopupAlarm* popup) {
    // The old notice has to go before the new one is stored, or this call would close the
    // newcomer.
    CloseNoticePopup();
    AlarmPopup = engine::Ref<PopupAlarm>(popup);
    // Only the position is copied, so the notice's camera depths are left alone. With an empty
    // stack it also keeps its own position.
    if (PopupBase* current = CurrentPopup(); current && popup)
        popup->transform()->SetLocalPosition(current->transform()->localPosition());
}

void PopupManager::CloseNoticePopup() {
    // Cleared first: the notice's callback may open the next notice.
    engine::Ref<PopupAlarm> notice = AlarmPopup;
    AlarmPopup = nullptr;
    if (notice) notice->ClosePopup();
}

void PopupManager::AddSimpleRewardPopup(PopupSimpleReward* popup) {
    if (!popup) return;
    // All toasts share one place, since only one is shown at a time.
    PlacePopup(popup, engine::Vector3(0.0f, 0.0f, -110.0f), 99.0f);
    SimpleRewardPopupQueue.emplace_back(popup);
}

void PopupManager::Update() {
    if (SimpleRewardPopup || SimpleRewardPopupQueue.empty()) return;
    // Toasts destroyed while waiting are passed over. If a toast closes at once inside Active, the
    // slot is free again and the next one starts in the same call.
    while (!SimpleRewardPopupQueue.empty() && !SimpleRewardPopup) {
        engine::Ref<PopupSimpleReward> next = SimpleRewardPopupQueue.front();
        SimpleRewardPopupQueue.pop_front();
        if (!next) continue;
        // Stored before Active, because the close callback finds the toast to destroy through this
        // field.
        SimpleRewardPopup = next;
        // A handle: the box may close after this manager is gone.
        engine::Ref<PopupManager> self(this);
        next->Active([self] {
            if (self) self->RemoveSimpleRewardPopup();
        });
    }
}

void PopupManager::RemoveSimpleRewardPopup() {
    engine::Ref<PopupSimpleReward> shown = SimpleRewardPopup;
    // The slot is freed before the destroy, so the next Update can start another toast.
    SimpleRewardPopup = nullptr;
    if (shown) engine::Destroy(shown->gameObject());
}

void PopupManager::ClearSimpleRewardPopup() {
    RemoveSimpleRewardPopup();
    // Queued toasts are objects already made; clearing the queue alone would leave them in the
    // scene.
    for (const engine::Ref<PopupSimpleReward>& queued : SimpleRewardPopupQueue)
        if (queued) engine::Destroy(queued->gameObject());
    SimpleRewardPopupQueue.clear();
}

void PopupManager::ClearHoldPopup() {
    CloseNoticePopup();
    ClearSimpleRewardPopup();
}

// ---- Kept for completeness --------------------------------------------------------------------------------

void PopupManager::SetActivePopup(ePopupType type, bool active) {
    Prune();
    for (const engine::Ref<PopupBase>& entry : PopupStack)
        if (entry && entry->PopupType == type) entry->gameObject()->SetActive(active);
}

void PopupManager::StopAllPopupBlock() {
    for (const engine::Ref<PopupBase>& entry : PopupStack)
        if (entry) entry->StopPopupBlock();
}

bool PopupManager::IsExceptToPopup_Open(ePopupType type) const {
    // Hidden popups count too, as only presence on the stack is tested.
    return std::any_of(PopupStack.begin(), PopupStack.end(),
                       [type](const engine::Ref<PopupBase>& p) { return p && p->PopupType != type; });
}

void PopupManager::SavePopupStack(engine::Transform* parent) {
    Prune();
    for (const engine::Ref<PopupBase>& entry : PopupStack) {
        // The entries stay on the stack, but the flag makes ClosePopup and RemoveAllPopup stop at
        // them and IsPopupActive answer false.
        entry->isSavePopup = true;
        entry->transform()->SetParent(parent, false);
    }
}

void PopupManager::LoadPopupStack(engine::Transform* parent) {
    if (!parent) return;
    // Found through the parent and not the stack, so the popups must still be its children; they
    // are not moved back.
    for (PopupBase* popup : parent->gameObject()->GetComponentsInChildren<PopupBase>(true))
        popup->isSavePopup = false;
}

int PopupManager::GetChatFrontPopupCount() const {
    return static_cast<int>(
        std::count_if(PopupStack.begin(), PopupStack.end(),
                      [](const engine::Ref<PopupBase>& p) { return p && p->bChatFront; }));
}

void PopupManager::SyncChatFrontPopupDepth() {
    if (GetChatFrontPopupCount() > 0) SortByChatFront();
}

void PopupManager::SortByChatFront() {
    Prune();
    // With A and C in front of the chat, A, B, C becomes B, A, C: both groups keep their order.
    std::stable_partition(PopupStack.begin(), PopupStack.end(),
                          [](const engine::Ref<PopupBase>& p) { return !p->bChatFront; });
}
