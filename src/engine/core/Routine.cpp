#include "engine/core/Routine.h"

#include <exception>
#include <string>

#include "engine/platform/Debug.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"

namespace engine {

using detail::WaitKind;
using detail::World;

std::coroutine_handle<> Routine::FinalAwaiter::await_suspend(Handle h) noexcept {
    promise_type& p = h.promise();
    if (p.continuation && p.task && !p.task->stopped) {
        p.task->leaf = p.continuation;
        return p.continuation;
    }
    return std::noop_coroutine();
}

void Routine::promise_type::unhandled_exception() {
    try {
        throw;
    } catch (const std::exception& e) {
        Debug::LogError(std::string("Routine stopped by an exception: ") + e.what());
    } catch (...) {
        Debug::LogError("Routine stopped by an exception");
    }
    if (task) task->stopped = true;
}

std::coroutine_handle<> Routine::ChildAwaiter::await_suspend(Handle parent) noexcept {
    detail::RoutineTask* task = parent.promise().task;
    child.promise().task = task;
    child.promise().continuation = parent;
    if (task) task->leaf = child;
    return child;
}

void NextFrame::await_suspend(Routine::Handle h) const {
    World::Suspend(h, WaitKind::NextFrame, 0.0, nullptr, false, 0);
}

void WaitForSeconds::await_suspend(Routine::Handle h) const {
    World::Suspend(h, WaitKind::Scaled, detail::FrameScaledTime() + static_cast<double>(seconds), nullptr,
                   false, 0);
}

void WaitForSecondsRealtime::await_suspend(Routine::Handle h) const {
    World::Suspend(h, WaitKind::Realtime, detail::FrameRealTime() + static_cast<double>(seconds), nullptr,
                   false, 0);
}

void WaitUntil::await_suspend(Routine::Handle h) const {
    World::Suspend(h, WaitKind::Until, 0.0, &predicate, false, 0);
}

void WaitWhile::await_suspend(Routine::Handle h) const {
    World::Suspend(h, WaitKind::Until, 0.0, &predicate, true, 0);
}

bool WaitForRoutine::await_ready() const noexcept {
    detail::RoutineTask* t = World::FindTask(routine.id);
    return !t || t->done || t->stopped;
}

void WaitForRoutine::await_suspend(Routine::Handle h) const {
    World::Suspend(h, WaitKind::Routine, 0.0, nullptr, false, routine.id);
}

}  // namespace engine
