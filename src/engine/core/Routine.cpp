/*
 * Connects C++ coroutines to the engine's scheduler. Each awaiter describes its wait to
 * World::Suspend as a kind plus a time, a predicate or a routine id. A nested routine shares its
 * parent's task, whose leaf is moved to the child on entry and back to the parent at the end.
 * Coroutine frames are recycled through per-thread free lists.
 */
#include "engine/core/Routine.h"

#include <cstddef>
#include <exception>
#include <new>
#include <string>

#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/platform/Debug.h"

namespace engine {

using detail::WaitKind;
using detail::World;

// Moves the leaf back before the parent runs on. With no parent, or once the task is stopped,
// control returns to whoever resumed the coroutine and the parent stays suspended.
std::coroutine_handle<> Routine::FinalAwaiter::await_suspend(Handle h) noexcept {
    promise_type& p = h.promise();
    if (p.continuation && p.task && !p.task->stopped) {
        p.task->leaf = p.continuation;
        return p.continuation;
    }
    return std::noop_coroutine();
}

namespace {

// The sanitizer builds give every frame back, so a frame used after its routine ended is still caught.
#if defined(__SANITIZE_ADDRESS__)
constexpr bool kKeepFrames = false;
#else
constexpr bool kKeepFrames = true;
#endif

// Free frames by size class; larger frames always go to the heap.
class FrameStore {
  public:
    static constexpr std::size_t kGrain = 64;
    static constexpr std::size_t kClasses = 32;

    void* Take(std::size_t size) {
        const std::size_t c = ClassOf(size);
        if (c >= kClasses) return ::operator new(size);
        if (Free* f = free_[c]) {
            free_[c] = f->next;
            return f;
        }
        return ::operator new((c + 1) * kGrain);
    }
    void Give(void* frame, std::size_t size) noexcept {
        const std::size_t c = ClassOf(size);
        if (c >= kClasses) {
            ::operator delete(frame);
            return;
        }
        // The link is written into the freed frame's own bytes, so the list needs no extra memory.
        // Frames kept here are reused, not returned to the heap.
        free_[c] = new (frame) Free{free_[c]};
    }

  private:
    struct Free {
        Free* next;
    };
    // Sizes 1 to 64 give class 0, 65 to 128 class 1, and 1985 to 2048 class 31; 2049 gives 32,
    // which goes to the heap. Take and Give must see the same size to agree on the class.
    static std::size_t ClassOf(std::size_t size) { return size == 0 ? 0 : (size - 1) / kGrain; }
    Free* free_[kClasses] = {};
};

// Never destroyed: a routine held in a static may give its frame back after the thread's own objects
// are gone at exit.
FrameStore& Frames() {
    thread_local FrameStore* store = new FrameStore;
    return *store;
}

}  // namespace

void* Routine::promise_type::operator new(std::size_t size) {
    if constexpr (!kKeepFrames) return ::operator new(size);
    return Frames().Take(size);
}

void Routine::promise_type::operator delete(void* frame, std::size_t size) noexcept {
    if constexpr (!kKeepFrames) {
        (void)size;
        ::operator delete(frame);
    } else {
        Frames().Give(frame, size);
    }
}

void Routine::promise_type::unhandled_exception() {
    try {
        // Rethrown only to learn its type; the handlers end it here, so it does not reach the code
        // that resumed the routine.
        throw;
    } catch (const std::exception& e) {
        Debug::LogError(std::string("Routine stopped by an exception: ") + e.what());
    } catch (...) {
        Debug::LogError("Routine stopped by an exception");
    }
    // Makes FinalAwaiter skip the parent, so an exception in a nested routine ends the whole
    // chain.
    if (task) task->stopped = true;
}

// The child needs its task and continuation before its body runs, as its own waits and its end
// rely on them. Returning its handle starts it at once.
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
    // The deadline is fixed when the wait begins: 2.5 seconds awaited at scaled time 10 ends at
    // 12.5. WaitForElapsed passes the bare duration instead.
    World::Suspend(h, WaitKind::Scaled, detail::FrameScaledTime() + static_cast<double>(seconds), nullptr,
                   false, 0);
}

void WaitForElapsed::await_suspend(Routine::Handle h) const {
    World::Suspend(h, WaitKind::Elapsed, static_cast<double>(seconds), nullptr, false, 0);
}

RoutineHandle RestartElapsedWait(Component* host, RoutineHandle routine, float seconds) {
    return World::RestartElapsedWait(host, routine, seconds);
}

void WaitForSecondsRealtime::await_suspend(Routine::Handle h) const {
    World::Suspend(h, WaitKind::Realtime, detail::FrameRealTime() + static_cast<double>(seconds), nullptr,
                   false, 0);
}

void WaitUntil::await_suspend(Routine::Handle h) const {
    // The pointer stays valid because the awaiter lives in the suspended coroutine's frame.
    World::Suspend(h, WaitKind::Until, 0.0, &predicate, false, 0);
}

void WaitWhile::await_suspend(Routine::Handle h) const {
    World::Suspend(h, WaitKind::Until, 0.0, &predicate, true, 0);
}

// An unknown, finished or stopped routine counts as ready, so the waiter continues without
// suspending.
bool WaitForRoutine::await_ready() const noexcept {
    detail::RoutineTask* t = World::FindTask(routine.id);
    return !t || t->done || t->stopped;
}

void WaitForRoutine::await_suspend(Routine::Handle h) const {
    World::Suspend(h, WaitKind::Routine, 0.0, nullptr, false, routine.id);
}

}  // namespace engine
