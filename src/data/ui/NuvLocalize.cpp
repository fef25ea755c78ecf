/*
 * Looks up a localised string and writes it to a label, remembering the language used so that a
 * later activation repeats the lookup only when the language differs.
 */
#include "data/ui/NuvLocalize.h"

#include "engine/core/GameObject.h"

void NuvLocalize::Awake() {
    if (!mLabel) mLabel = GetComponent<engine::ui::Label>();
}

void NuvLocalize::OnEnable() {
    if (curLanguage != NuvLocalization::curLanguage) SetLocalize(LocalFileName, Key, StringArgs);
}

void NuvLocalize::Start() {
    mStarted = true;
    // OnEnable may already have shown the text, in which case the lookup is not repeated.
    if (!isLocalized) SetLocalize(LocalFileName, Key, StringArgs);
}

void NuvLocalize::SetLocalize(std::string filename, int key, std::optional<LocalizeArgs> arg) {
    if (key == -1) return;
    curLanguage = NuvLocalization::curLanguage;
    LocalFileName = std::move(filename);
    StringArgs = std::move(arg);
    Key = key;
    SetValue(StringArgs ? NuvLocalization::Format(LocalFileName, Key, *StringArgs)
                        : NuvLocalization::Format(LocalFileName, Key));
    isLocalized = true;
}

void NuvLocalize::SetValue(const std::string& value) {
    // An empty lookup result leaves the label's previous text in place.
    if (value.empty()) return;
    if (!mLabel) mLabel = GetComponent<engine::ui::Label>();
    engine::ui::Label* label = mLabel.Get();
    if (!label) return;
    label->SetText(value);
}
