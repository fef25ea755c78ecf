/*
 * Sets an icon's picture and frame and shows or hides its name label, whose text callers fill
 * themselves.
 */
#include "battle_ui/pickskill/PickSkillIcon.h"

void PickSkillIcon::Show(const std::string& iconName, const std::string& frame, bool showName) {
    if (img) img->spriteName = iconName;
    if (bg) bg->spriteName = frame;
    if (nameLb) nameLb->gameObject()->SetActive(showName);
}
