/*
 * Shows the chosen costume's icon in a panel and moves it in from a given point. Init fills the
 * panel but does not show it; SetActive and StartTweenAnimation are separate calls. OnClose hides
 * the panel and then tells the owner through the callback.
 */
#include "lobby/equip/CostumeEquipStateList.h"

#include "data/localization/NuvLocalization.h"
#include "framework/gamemanager/GameManager.h"
#include "framework/popups/Icon_ETC.h"

void CostumeEquipStateList::Init(const CostumeItemData& cosData, voidDelegate closeCB) {
    closeCallback = std::move(closeCB);
    selectCostumeData.CopyTo(cosData);
    // Destroyed at once rather than later, so the old and new icons never sit under iconPos
    // together.
    if (engine::GameObject* old = icon_.Get()) engine::DestroyImmediate(old);
    icon_ = nullptr;
    if (engine::Transform* parent = iconPos.Get()) {
        if (Icon_ETC* icon =
                GameManager::Instance()->MakeIcon<Icon_ETC>(parent->gameObject(), "Icon_ETC", false)) {
            icon->Set(selectCostumeData.itemType, 1.0f);
            if (icon->val) icon->val->gameObject()->SetActive(false);
            // Remembered so that the next Init can remove this icon; otherwise icons would pile up
            // under iconPos.
            icon_ = engine::Ref<engine::GameObject>(icon->gameObject());
        }
    }
    if (EquipText) EquipText->SetText(NuvLocalization::Format("ui_lobby", 82));
}

void CostumeEquipStateList::SetActive(bool active) {
    gameObject()->SetActive(active);
    if (!active) selectCostumeData = CostumeItemData();
}

// Reads the panel's own flag, so it can be true while a hidden parent keeps it off screen.
bool CostumeEquipStateList::IsActive() const {
    return gameObject()->activeSelf();
}

void CostumeEquipStateList::StartTweenAnimation(engine::Vector3 tweenFrom) {
    engine::ui::TweenPosition* tween = TweenPos.Get();
    if (!tween) return;
    engine::Transform* parent = tween->transform()->parent();
    // The tween works in the parent's local space. With an unrotated, unscaled parent at (100,
    // 50), the world point (300, 250) becomes (200, 200); z keeps its earlier value so the depth
    // does not shift.
    const engine::Vector3 local = parent ? parent->InverseTransformPoint(tweenFrom) : tweenFrom;
    tween->from = engine::Vector3(local.x, local.y, tween->from.z);
    tween->ResetToBeginning();
    tween->PlayForward();
}

void CostumeEquipStateList::OnClose() {
    SetActive(false);
    if (engine::ui::TweenPosition* tween = TweenPos.Get()) tween->transform()->SetLocalPosition(tween->from);
    // Runs last, when selectCostumeData has already been reset by SetActive, so the callback
    // cannot read the chosen costume from this panel.
    if (closeCallback) closeCallback();
}
