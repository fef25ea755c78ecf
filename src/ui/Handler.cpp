#include "ui/Handler.h"

#include <algorithm>

namespace engine::ui {

namespace {
Ref<Component>& CurrentSender() {
    static Ref<Component> sender;
    return sender;
}
}  // namespace

void Handler::Invoke() const {
    if (hasTarget_) {
        if (Component* c = target_.Get(); c && invoke_) invoke_(c);
    } else if (callback_) {
        callback_();
    }
}

void HandlerList::RemoveTarget(const Component* target) {
    std::erase_if(entries_, [target](const Handler& h) { return !h.IsCallback() && h.target() == target; });
}

void HandlerList::Invoke(Component* sender) const {
    if (entries_.empty()) return;
    // A copy: a handler may add or remove entries, or destroy the list's owner, while it runs.
    const std::vector<Handler> snapshot = entries_;
    UIEvent::Scope scope(sender);
    for (const Handler& h : snapshot) h.Invoke();
}

Component* UIEvent::Current() {
    return CurrentSender().Get();
}

UIEvent::Scope::Scope(Component* sender) : previous_(CurrentSender()) {
    CurrentSender() = Ref<Component>(sender);
}

UIEvent::Scope::~Scope() {
    CurrentSender() = previous_;
}

}  // namespace engine::ui
