#pragma once
// A row of level stars: one background and one filled star per possible level, five at most.
#include <cstdint>
#include <vector>

#include "engine/core/Engine.h"
#include "ui/Layout.h"

class PickSkillLvList : public engine::Component {
  public:
    struct PickSkillStarObject {
        engine::Ref<engine::GameObject> starBG;
        engine::Ref<engine::GameObject> star;
    };

    // The row's object (shown and hidden by SetActive).
    engine::Ref<engine::GameObject> lvObj;
    std::vector<PickSkillStarObject> lvList;
    engine::Ref<engine::ui::Grid> grid;
    // The level last set.
    int32_t curLevel = 0;

    // lastLv star backgrounds, curLv of them filled; isCombine changes nothing.
    void SetLevel(int32_t curLv, int32_t lastLv, bool isCombine);
    void SetActive(bool act);
    int32_t GetLevel() const { return curLevel; }
    // Backgrounds and filled stars shown now (tests and the dump read them).
    int32_t ShownBackgrounds() const;
    int32_t ShownStars() const;
};
