#pragma once
// The costume equip panel: the chosen costume's icon flying in, with its equip text. Nothing opens it
// while costumes are switched off; it keeps its shape for the page's template.
#include "engine/core/Engine.h"
#include "framework/helpers/voidDelegate.h"
#include "lobby/CostumeItemData.h"
#include "ui/Tween.h"
#include "ui/Widget.h"

class CostumeEquipStateList : public engine::Component {
  public:
    engine::Ref<engine::Transform> iconPos;
    engine::Ref<engine::ui::TweenPosition> TweenPos;
    engine::Ref<engine::ui::Label> EquipText;
    CostumeItemData selectCostumeData;
    voidDelegate closeCallback;

    // Keeps the callback and a copy of the costume, rebuilds the icon and the equip text.
    void Init(const CostumeItemData& cosData, voidDelegate closeCB);
    // Hiding also forgets the chosen costume.
    void SetActive(bool active);
    bool IsActive() const;
    // Restarts the tween from that world point.
    void StartTweenAnimation(engine::Vector3 tweenFrom);
    // Hides the panel, puts the icon back at the tween's start and runs the callback.
    void OnClose();

  private:
    engine::Ref<engine::GameObject> icon_;
};
