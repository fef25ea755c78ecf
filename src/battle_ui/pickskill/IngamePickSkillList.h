#pragma once
// One card of the level-up offer: the skill's name, the text of the level a pick would give, its icon
// and level stars, the recipes it takes part in (partner icons, locked while the partner cannot be
// had), its research badge, the "new" mark and, in the tutorial, the pointing hand.
#include <cstdint>

#include "battle_ui/pickskill/PickSkillType.h"
#include "data/tables/containers/cPickSkill_DataTable.h"
#include "engine/core/Engine.h"
#include "ui/Controls.h"
#include "ui/Layout.h"
#include "ui/Tween.h"

class PickSkillIcon;
class PickSkillLvList;

class IngamePickSkillList : public engine::Component {
  public:
    // The slide-out tweens of the cards not picked.
    static constexpr int kSlideTweenGroup = 14;
    // The tutorial points at these cards from this step on, in the tutorial chapter.
    static constexpr int32_t kTutorialPointStep = 20;
    static constexpr int32_t kTutorialPointA = 10;
    static constexpr int32_t kTutorialPointB = 19;

    // Hidden until the card is filled; disabled after a pick.
    engine::Ref<engine::ui::Button> btn;
    engine::Ref<engine::ui::Label> title;
    engine::Ref<engine::ui::Label> explain;
    engine::Ref<PickSkillIcon> skillIcon;
    engine::Ref<PickSkillLvList> lvList;
    engine::Ref<engine::GameObject> combineListObj;
    engine::Ref<engine::ui::Label> combineExplain;
    engine::Ref<engine::ui::Grid> combineGrid;
    engine::Ref<engine::GameObject> combineEff;
    // Plays the card's slide (group 14).
    engine::Ref<engine::ui::TweenPlayer> playTween;
    engine::Ref<engine::ui::Sprite> upgradeLvBG;
    engine::Ref<engine::ui::Label> upgradeLvValue;
    engine::Ref<engine::GameObject> newMarkObj;
    engine::Ref<engine::ui::Tweener> newMarkTween;
    int32_t pickSkillIdx = 0;
    PickSkillType skillType = PickSkillType::None;
    // All zero on a card never filled.
    DLL_Datatables::cPickSkill_Attribute attr;
    int32_t curLv = 0;
    int32_t nextLv = 1;
    int32_t lastLv = 5;
    bool isCombine = false;
    engine::Ref<engine::GameObject> touchEffect;

    // Fills the card for the skill, undoing an earlier pick's slide. A missing level text shows empty
    // (logged); the card stays pickable.
    void Set(const DLL_Datatables::cPickSkill_Attribute& skillInfo);
    // Shows curLv of lastLv stars.
    void SyncLevel();
    void PlusLevel();
    // Removes the pointing hand, if any.
    void DestroyTouch();

    // The card's button is shown (the card holds a skill of this offer).
    bool IsFilled() const;
    // Plays the slide from the card's place to `to`; hidden at its end when asked.
    void Slide(engine::Vector3 to, bool hideAtEnd);
    // Restarts the "new" mark's tween with this length.
    void RestartNewMark(float duration);

  private:
    void HideCard();
    void SetRecipes();
};
