/*
 * Shows a skill's level as stars by switching prepared objects on and off, and remembers the level
 * last set.
 */
#include "battle_ui/pickskill/PickSkillLvList.h"

void PickSkillLvList::SetLevel(int32_t curLv, int32_t lastLv, bool) {
    curLevel = curLv;
    for (size_t i = 0; i < lvList.size(); ++i) {
        const auto k = static_cast<int32_t>(i);
        // With curLv 2 and lastLv 5, backgrounds 0 to 4 and stars 0 and 1 are on. Levels beyond
        // the list's size add nothing.
        if (engine::GameObject* bg = lvList[i].starBG.Get()) bg->SetActive(k < lastLv);
        if (engine::GameObject* star = lvList[i].star.Get()) star->SetActive(k < curLv);
    }
    if (grid) grid->Reposition();
}

void PickSkillLvList::SetActive(bool act) {
    // Without a separate row object, the component's own object is switched instead.
    engine::GameObject* go = lvObj ? lvObj.Get() : gameObject();
    go->SetActive(act);
}

int32_t PickSkillLvList::ShownBackgrounds() const {
    int32_t n = 0;
    for (const auto& pair : lvList)
        if (pair.starBG && pair.starBG->activeSelf()) ++n;
    return n;
}

int32_t PickSkillLvList::ShownStars() const {
    int32_t n = 0;
    for (const auto& pair : lvList)
        if (pair.star && pair.star->activeSelf()) ++n;
    return n;
}
