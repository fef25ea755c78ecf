#pragma once
// Plays a parsed script against the running game. The frame loop calls Advance before each frame:
// it runs the commands that need no frame (expectations, clock, dump, screenshot) at once and arms
// the input of the next frame, so every frame of a scripted run is the loop's own (its budget, its
// pace, its stop signals). Taps, holds and drags aim through the headless driver's hit test and send
// the same touches the driver sends.
//
//   ScriptRunner script(std::move(parsed.commands), /*endAtLastLine=*/true);
//   while (script.Advance()) engine::Frame::Step();
//   script.Finish();
#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "engine/values/Math.h"
#include "framework/script/ScriptParser.h"

class ScriptRunner {
  public:
    // What the runner leaves to its owner; each has a default but the screenshot.
    struct Hooks {
        // Where dump lines go (stdout by default).
        std::function<void(const std::string&)> print;
        // Where a failure's "script:LINE: ..." line goes (stderr by default).
        std::function<void(const std::string&)> report;
        // Pictures the frame last seen into the file; the reason when it did not. Without one a
        // screenshot line fails.
        std::function<std::string(const std::filesystem::path&)> screenshot;
    };

    // Exit code of a run whose script failed.
    static constexpr int kFailedExitCode = 3;
    // Frames a drag takes between its press and its release, as the driver's drag.
    static constexpr int kDragFrames = 5;

    // With endAtLastLine, Advance answers false once the last line is done; otherwise the run goes on
    // (to its frame budget) after it.
    ScriptRunner(std::vector<ScriptCommand> commands, bool endAtLastLine, Hooks hooks = {});

    // Before each frame: true when the run goes on with one more frame, false when it should end now
    // (a failed line, a quit line, or the end of the script with endAtLastLine).
    bool Advance();
    // After the run: a script that stopped short of its end (a frame budget, a stop signal, the game
    // quitting) fails, naming the line it stood at.
    void Finish();

    bool done() const { return state_ == State::Done; }
    bool failed() const { return state_ == State::Failed; }
    // 0, or kFailedExitCode once a line failed.
    int exitCode() const { return failed() ? kFailedExitCode : 0; }
    // "script:LINE: ..." of the failed line; empty otherwise.
    const std::string& failure() const { return failure_; }

  private:
    enum class State { Next, Frames, Until, Hold, Drag, Done, Failed };

    // The run's own time: whole frames at a fixed step; unscaled seconds on a measured clock.
    struct Span {
        int64_t frames = 0;
        int64_t taken = 0;
        int64_t minFrames = 0;
        bool measured = false;
        double until = 0.0;
    };

    const ScriptCommand& Current() const { return commands_[pc_]; }
    // Runs the current line: instant ones finish here; the others leave the state that needs frames.
    void Start(const ScriptCommand& c);
    void StartTap(const ScriptCommand& c);
    void StartPress(const ScriptCommand& c);
    void Expect(const ScriptCommand& c);
    bool UntilReached(const ScriptCommand& c) const;
    std::string UntilMissed(const ScriptCommand& c) const;
    bool SpanLeft() const;
    // One frame more for the current line, or false when its span is used up (the frame not taken).
    bool TakeFrame();
    void WaitFrames(int64_t frames);
    void WaitSeconds(double seconds, bool atLeastOneFrame);
    void NextLine();
    void Fail(const std::string& sentence);

    std::vector<ScriptCommand> commands_;
    bool endAtLastLine_;
    Hooks hooks_;
    size_t pc_ = 0;
    State state_ = State::Next;
    Span span_;
    std::string failure_;
    bool quit_ = false;
    // The touch of a hold or drag in progress: where it went down and where it is now.
    engine::Vector2 touch_;
    engine::Vector2 moved_;
    float pixelsPerUnit_ = 1.0f;
    int dragStep_ = 0;
};
