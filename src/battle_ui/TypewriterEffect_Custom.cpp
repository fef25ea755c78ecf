/*
 * Types a text piece by piece. StartTypeWriter resets all state and shows the first piece at once;
 * UiStep then drives Step, which appends one character or one whole bracket tag per interval. The
 * finish callbacks run on the step after the last piece, not together with it.
 */
#include "battle_ui/TypewriterEffect_Custom.h"

#include "battle_ui/StoryBoard.h"
#include "engine/values/Utf8.h"
#include "ui/Markup.h"

void TypewriterEffect_Custom::StartTypeWriter(const std::string& msg, const std::string& col) {
    if (engine::ui::Label* cur = textCur.Get()) {
        if (auto c = engine::ui::Markup::ParseColor(col)) cur->color = *c;
        cur->SetText("");
    }
    originalText = msg;
    if (engine::ui::Label* max = textMax.Get()) max->SetText(msg);
    currentText.clear();
    timer = 0.0f;
    currentCharIndex = 0;
    mCharsPerSecond = charsPerSecond;
    const size_t length = engine::utf8::CharCount(msg);
    // Shortens the interval when the text would overrun maxTime: 30 characters at 0.1 s need 3 s,
    // so a maxTime of 1.5 gives 0.05 s each. An empty text skips the division.
    if (length > 0 && maxTime < mCharsPerSecond * static_cast<float>(length))
        mCharsPerSecond = maxTime / static_cast<float>(length);
    mFinish = false;
    // An empty text finishes inside this call, callbacks included.
    Step(0.0f, 0.0f);
}

void TypewriterEffect_Custom::UiStep(float realDelta, float scaledDelta) {
    Step(realDelta, scaledDelta);
}

void TypewriterEffect_Custom::Step(float realDelta, float scaledDelta) {
    if (mFinish) return;
    if (currentText.size() >= originalText.size()) {
        mFinish = true;
        // Iterates over a copy, since a callback may change onFinished or start another text.
        const auto callbacks = onFinished;
        for (const auto& f : callbacks)
            if (f) f();
        return;
    }
    // A tutorial freezes the battle's time, and its texts must still type.
    timer += StoryBoard::tutoType != DLL_Datatables::eTutorialType::TT_None ? realDelta : scaledDelta;
    if (currentCharIndex == 0) timer = mCharsPerSecond;
    if (timer < mCharsPerSecond) return;
    size_t next = engine::utf8::NextChar(originalText, currentCharIndex);
    if (originalText[currentCharIndex] == '[') {
        // A tag appears whole; a '[' that no ']' closes is a plain character.
        const size_t close = originalText.find(']', currentCharIndex + 1);
        if (close != std::string::npos) next = close + 1;
    }
    currentText.append(originalText, currentCharIndex, next - currentCharIndex);
    if (engine::ui::Label* cur = textCur.Get()) cur->SetText(currentText);
    timer = 0.0f;
    currentCharIndex = next;
}
