#include "framework/script/ScriptRunner.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include <fmt/format.h>

#include "engine/core/Frame.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/platform/Device.h"
#include "engine/platform/Input.h"
#include "engine/values/DateTime.h"
#include "engine/values/DeviceClock.h"
#include "framework/popups/PopupManager.h"
#include "framework/startup/StarholdBoot.h"
#include "ui/Driver.h"
#include "ui/Widget.h"

namespace {

using engine::ui::Driver;
using engine::ui::TapResult;
using engine::ui::TapStatus;

// What an until line waits for, as the script wrote it.
std::string WhatText(const ScriptCommand& c) {
    if (!c.scene.empty()) return "scene:" + c.scene;
    std::string out;
    for (ePopupType type : c.popups) out += (out.empty() ? "" : ",") + engine::EnumName(type);
    return out;
}

// "12", "0.5": seconds as the script would write them.
std::string SecondsText(double seconds) {
    return fmt::format("{}", seconds);
}

std::string SceneText() {
    const std::string& name = engine::SceneManager::ActiveSceneName();
    return name.empty() ? std::string("none") : name;
}

}  // namespace

ScriptRunner::ScriptRunner(std::vector<ScriptCommand> commands, bool endAtLastLine, Hooks hooks)
    : commands_(std::move(commands)), endAtLastLine_(endAtLastLine), hooks_(std::move(hooks)) {
    if (!hooks_.print)
        hooks_.print = [](const std::string& text) {
            std::fputs(text.c_str(), stdout);
            std::fflush(stdout);
        };
    if (!hooks_.report)
        hooks_.report = [](const std::string& line) { std::fprintf(stderr, "%s\n", line.c_str()); };
}

// A loop rather than one step per call: any number of instant lines run before the next frame, and a
// line whose frames are used up hands over to the next line within the same call.
bool ScriptRunner::Advance() {
    while (true) {
        switch (state_) {
            case State::Next:
                if (pc_ >= commands_.size()) {
                    state_ = State::Done;
                    continue;
                }
                Start(Current());
                continue;
            case State::Frames:
                if (TakeFrame()) return true;
                NextLine();
                continue;
            case State::Until:
                if (UntilReached(Current())) {
                    NextLine();
                    continue;
                }
                if (TakeFrame()) return true;
                Fail(UntilMissed(Current()));
                continue;
            case State::Hold:
                if (TakeFrame()) return true;
                engine::Input::TouchUp(touch_);
                // The releasing frame.
                WaitFrames(1);
                continue;
            case State::Drag: {
                const ScriptCommand& c = Current();
                // Step 0 is the pressing frame, then one frame per move.
                if (dragStep_ > 0 && dragStep_ <= kDragFrames) {
                    const float part =
                        pixelsPerUnit_ * static_cast<float>(dragStep_) / static_cast<float>(kDragFrames);
                    moved_ = touch_ + c.delta * part;
                    engine::Input::TouchMove(moved_);
                }
                if (dragStep_++ <= kDragFrames) return true;
                engine::Input::TouchUp(moved_);
                WaitFrames(1);
                continue;
            }
            case State::Done:
                return !(endAtLastLine_ || quit_);
            case State::Failed:
                return false;
        }
    }
}

void ScriptRunner::Finish() {
    // A line whose last frame has run is done even when the loop stopped right after it.
    if (state_ == State::Frames && !SpanLeft()) NextLine();
    if (state_ == State::Next && pc_ >= commands_.size()) state_ = State::Done;
    if (state_ != State::Done && state_ != State::Failed) Fail("the run ended before this line was done");
}

void ScriptRunner::Start(const ScriptCommand& c) {
    switch (c.op) {
        case ScriptOp::Wait:
            WaitSeconds(c.seconds, false);
            state_ = State::Frames;
            return;
        case ScriptOp::Frames:
            WaitFrames(c.frames);
            return;
        case ScriptOp::Tap:
        case ScriptOp::TapIfVisible:
            StartTap(c);
            return;
        case ScriptOp::Hold:
        case ScriptOp::Drag:
            StartPress(c);
            return;
        case ScriptOp::Back:
            engine::Input::PressBack();
            WaitFrames(1);
            return;
        case ScriptOp::KeyDown:
        case ScriptOp::KeyUp:
            // Held keys are state, not events: the next frame takes it, whatever line runs it.
            engine::Input::SetKey(c.key, c.op == ScriptOp::KeyDown);
            NextLine();
            return;
        case ScriptOp::Until:
            WaitSeconds(c.seconds, false);
            state_ = State::Until;
            return;
        case ScriptOp::ExpectText:
        case ScriptOp::ExpectVisible:
        case ScriptOp::ExpectHidden:
            Expect(c);
            return;
        case ScriptOp::Clock:
            engine::DeviceClock::SetFake(ClockStartTime(c.clock));
            NextLine();
            return;
        case ScriptOp::Dump:
            hooks_.print(StarholdBoot::Dump());
            NextLine();
            return;
        case ScriptOp::Screenshot: {
            std::string why =
                hooks_.screenshot ? hooks_.screenshot(c.file) : "this run has no view to picture";
            if (why.empty())
                NextLine();
            else
                Fail(fmt::format("screenshot {} not written: {}", c.file.string(), why));
            return;
        }
        case ScriptOp::Quit:
            engine::Device::Quit();
            quit_ = true;
            state_ = State::Done;
            return;
    }
}

// A blocked or missed tap fails rather than landing on whatever lies on top, as the driver's would:
// a script that goes on after touching the wrong widget would fail later, far from the cause.
void ScriptRunner::StartTap(const ScriptCommand& c) {
    engine::Vector2 point;
    TapResult r = Driver::Aim(c.path, &point);
    if (c.op == ScriptOp::TapIfVisible &&
        (r.status == TapStatus::NotFound || r.status == TapStatus::Hidden)) {
        NextLine();
        return;
    }
    if (!r.ok()) {
        Fail(r.message);
        return;
    }
    engine::Input::TouchDown(point);
    engine::Input::TouchUp(point);
    // The frame that delivers the tap.
    WaitFrames(1);
}

void ScriptRunner::StartPress(const ScriptCommand& c) {
    TapResult r = Driver::Aim(c.path, &touch_, &pixelsPerUnit_);
    if (!r.ok()) {
        Fail(r.message);
        return;
    }
    engine::Input::TouchDown(touch_);
    if (c.op == ScriptOp::Hold) {
        // At least the frame that delivers the press, as the driver's hold.
        WaitSeconds(c.seconds, true);
        state_ = State::Hold;
    } else {
        dragStep_ = 0;
        moved_ = touch_;
        state_ = State::Drag;
    }
}

void ScriptRunner::Expect(const ScriptCommand& c) {
    std::string why;
    if (c.op == ScriptOp::ExpectText) {
        engine::GameObject* go = Driver::Find(c.path, true);
        auto* label = go ? go->GetComponent<engine::ui::Label>() : nullptr;
        if (!go) {
            why = c.path + " not found";
        } else if (!label) {
            why = c.path + " has no label";
        } else if (std::string shown = label->plainText(); shown != c.text) {
            why = fmt::format("{} shows \"{}\", not \"{}\"", c.path, shown, c.text);
        }
    } else {
        const bool visible = Driver::IsVisible(c.path);
        if (c.op == ScriptOp::ExpectHidden && visible) {
            why = c.path + " is visible";
        } else if (c.op == ScriptOp::ExpectVisible && !visible) {
            // The driver's aim names why: not found, inactive, transparent, disabled widget.
            TapResult r = Driver::Aim(c.path, nullptr);
            why = r.status == TapStatus::NotFound || r.status == TapStatus::Hidden ? r.message
                                                                                   : c.path + " is hidden";
        }
    }
    if (why.empty())
        NextLine();
    else
        Fail(why);
}

bool ScriptRunner::UntilReached(const ScriptCommand& c) const {
    if (!c.scene.empty()) return engine::SceneManager::ActiveSceneName() == c.scene;
    PopupManager* popups = PopupManager::Existing();
    PopupBase* top = popups ? popups->CurrentPopup() : nullptr;
    return top && std::find(c.popups.begin(), c.popups.end(), top->PopupType) != c.popups.end();
}

std::string ScriptRunner::UntilMissed(const ScriptCommand& c) const {
    PopupManager* popups = PopupManager::Existing();
    PopupBase* top = popups ? popups->CurrentPopup() : nullptr;
    return fmt::format("until {}: not reached in {} s (scene {}, top popup {})", WhatText(c),
                       SecondsText(c.seconds), SceneText(),
                       top ? engine::EnumName(top->PopupType) : std::string("none"));
}

bool ScriptRunner::SpanLeft() const {
    if (span_.taken < span_.minFrames) return true;
    if (span_.measured) return engine::Time::unscaledTimeAsDouble() < span_.until;
    return span_.taken < span_.frames;
}

bool ScriptRunner::TakeFrame() {
    if (!SpanLeft()) return false;
    ++span_.taken;
    return true;
}

void ScriptRunner::WaitFrames(int64_t frames) {
    span_ = Span{};
    span_.frames = frames;
    state_ = State::Frames;
}

// At a fixed step a span is a whole number of frames (a small tolerance lets 1/60 steps reach whole
// seconds exactly); on a measured clock it ends when that much unscaled time has passed.
void ScriptRunner::WaitSeconds(double seconds, bool atLeastOneFrame) {
    span_ = Span{};
    span_.minFrames = atLeastOneFrame ? 1 : 0;
    if (engine::Frame::IsFixedStep()) {
        // Fits: a script's seconds are at most kMaxScriptSeconds and the step at least 1 µs.
        span_.frames = std::max<int64_t>(
            0, static_cast<int64_t>(std::ceil(seconds / engine::Frame::StepSeconds() - 1e-9)));
    } else {
        span_.measured = true;
        span_.until = engine::Time::unscaledTimeAsDouble() + seconds - 1e-9;
    }
}

void ScriptRunner::NextLine() {
    ++pc_;
    state_ = State::Next;
}

void ScriptRunner::Fail(const std::string& sentence) {
    const int line =
        pc_ < commands_.size() ? Current().line : (commands_.empty() ? 0 : commands_.back().line);
    failure_ = fmt::format("script:{}: {}", line, sentence);
    state_ = State::Failed;
    hooks_.report(failure_);
}
