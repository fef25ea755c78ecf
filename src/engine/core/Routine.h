#pragma once
// Timed routines as C++20 coroutines. A body is a function returning Routine; Component::StartCoroutine
// runs it at once up to its first wait, and the frame resumes it after all updates. Bodies take their
// inputs by value and hold Ref<T> across waits (no capturing lambda as a body: the captures would die
// with the lambda object).
//
//   engine::Routine Blink(float period) {
//       while (true) { Toggle(); co_await engine::WaitForSeconds(period); }
//   }
//   StartCoroutine(Blink(0.5f));
#include <coroutine>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <utility>

namespace engine {

class Component;

namespace detail {
struct RoutineTask;
}

// A started routine: stop it with Component::StopCoroutine, or await it from another routine.
struct RoutineHandle {
    uint64_t id = 0;
    explicit operator bool() const { return id != 0; }
    bool operator==(const RoutineHandle&) const = default;
};

class Routine {
  public:
    struct promise_type;
    using Handle = std::coroutine_handle<promise_type>;

    struct FinalAwaiter {
        bool await_ready() const noexcept { return false; }
        std::coroutine_handle<> await_suspend(Handle h) noexcept;
        void await_resume() const noexcept {}
    };

    struct promise_type {
        detail::RoutineTask* task = nullptr;
        std::coroutine_handle<> continuation;

        Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
        std::suspend_always initial_suspend() const noexcept { return {}; }
        FinalAwaiter final_suspend() const noexcept { return {}; }
        void return_void() const noexcept {}
        void unhandled_exception();
        // Frames are kept by size for the next routine rather than given back to the heap: routines
        // start and end by the hundred each battle frame.
        static void* operator new(std::size_t size);
        static void operator delete(void* frame, std::size_t size) noexcept;
    };

    // Awaiting a child routine runs it at once, in the same task, and resumes the parent when it ends.
    struct ChildAwaiter {
        Handle child;
        bool await_ready() const noexcept { return !child || child.done(); }
        std::coroutine_handle<> await_suspend(Handle parent) noexcept;
        void await_resume() const noexcept {}
    };

    Routine() = default;
    Routine(Routine&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
    Routine& operator=(Routine&& other) noexcept {
        if (this != &other) {
            Reset();
            handle_ = std::exchange(other.handle_, {});
        }
        return *this;
    }
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    ~Routine() { Reset(); }

    ChildAwaiter operator co_await() && noexcept { return {handle_}; }
    ChildAwaiter operator co_await() & noexcept { return {handle_}; }

    bool IsValid() const { return static_cast<bool>(handle_); }
    // Gives up the frame (the scheduler takes it over).
    Handle Release() { return std::exchange(handle_, {}); }

  private:
    explicit Routine(Handle h) : handle_(h) {}
    void Reset() {
        if (handle_) handle_.destroy();
        handle_ = {};
    }
    Handle handle_;
};

// Resumes in the next frame's routine phase, never in the frame it was awaited in.
struct NextFrame {
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const;
    void await_resume() const noexcept {}
};

// Scaled time: resumes in the first later frame whose game time reaches the start plus `seconds`;
// frozen while the time scale is 0; a wait of 0 still takes a frame.
struct WaitForSeconds {
    float seconds = 0.0f;
    explicit WaitForSeconds(float s) : seconds(s) {}
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const;
    void await_resume() const noexcept {}
};

// Counts scaled time as a loop of `if (Time::timeScale() > 0) elapsed += Time::deltaTime();` run once a
// frame in the routine phase from the next frame on would, and resumes in the first frame whose sum
// reaches `seconds` (never, for NaN). The scheduler keeps the sum: the body is not resumed to add.
struct WaitForElapsed {
    float seconds = 0.0f;
    explicit WaitForElapsed(float s) : seconds(s) {}
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const;
    void await_resume() const noexcept {}
};

// For a body that does nothing before its WaitForElapsed: a routine of `host` still waiting there
// restarts its count from 0 towards `seconds` and takes a new handle and the place behind every
// routine started so far, exactly as stopping it and starting the same body afresh would, without
// giving its frame back and making another. An empty handle (nothing changed) when `routine` names
// no such wait or the host could not start a routine; the caller then stops and starts.
RoutineHandle RestartElapsedWait(Component* host, RoutineHandle routine, float seconds);

// Real time: runs on whatever the time scale.
struct WaitForSecondsRealtime {
    float seconds = 0.0f;
    explicit WaitForSecondsRealtime(float s) : seconds(s) {}
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const;
    void await_resume() const noexcept {}
};

// Tested once a frame in the routine phase, from the next frame on.
struct WaitUntil {
    std::function<bool()> predicate;
    explicit WaitUntil(std::function<bool()> p) : predicate(std::move(p)) {}
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const;
    void await_resume() const noexcept {}
};

// Resumes once the predicate turns false, tested like WaitUntil.
struct WaitWhile {
    std::function<bool()> predicate;
    explicit WaitWhile(std::function<bool()> p) : predicate(std::move(p)) {}
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const;
    void await_resume() const noexcept {}
};

// Waits for a routine started elsewhere (StartCoroutine's handle) to end or stop.
struct WaitForRoutine {
    RoutineHandle routine;
    explicit WaitForRoutine(RoutineHandle r) : routine(r) {}
    bool await_ready() const noexcept;
    void await_suspend(Routine::Handle h) const;
    void await_resume() const noexcept {}
};
inline WaitForRoutine operator co_await(RoutineHandle r) {
    return WaitForRoutine(r);
}

// The scheduler's record of one started routine (internal).
namespace detail {

enum class WaitKind : uint8_t { None, NextFrame, Scaled, Realtime, Until, Routine, Elapsed };

struct RoutineTask {
    uint64_t id = 0;
    Component* host = nullptr;
    Routine::Handle root;
    std::coroutine_handle<> leaf;
    WaitKind wait = WaitKind::None;
    int64_t waitFrame = 0;
    double waitUntil = 0.0;
    const std::function<bool()>* predicate = nullptr;
    bool invert = false;
    uint64_t waitRoutine = 0;
    // Its index in the scheduler's list of records.
    size_t slot = 0;
    // WaitForElapsed's sum and its target.
    float elapsed = 0.0f;
    float elapsedLimit = 0.0f;
    bool running = false;
    bool stopped = false;
    bool done = false;
};

}  // namespace detail

}  // namespace engine
