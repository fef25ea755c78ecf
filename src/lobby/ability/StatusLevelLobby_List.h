#pragma once
// One gold-ability row of the lobby's abilities page: the ability's name, icon, level, current and next
// value and the gold price of the next level, with the level-up button the page wires for holding.
#include <cstdint>

#include "data/tables/containers/cTower_DataTable.h"
#include "engine/core/Engine.h"
#include "framework/pooling/ObjectPoolReturn.h"
#include "ui/Controls.h"
#include "ui/Widget.h"

class StatusLevelLobby_List : public engine::Component {
  public:
    static constexpr const char* kStatusUpEffect = "StatusUpEffect_Lobby";
    static constexpr float kStatusUpEffectTime = 0.55f;

    // Template parts.
    engine::Ref<engine::ui::EventTrigger> trigger;
    engine::Ref<engine::ui::Label> triggerLB;
    engine::Ref<engine::ui::Sprite> triggerBG;
    engine::Ref<engine::GameObject> maxObj;
    engine::Ref<engine::GameObject> arrow;
    engine::Ref<engine::ui::Sprite> img;
    engine::Ref<engine::ui::Sprite> financeImg;
    engine::Ref<engine::ui::Label> curLv;
    engine::Ref<engine::ui::Label> sName;
    engine::Ref<engine::ui::Label> curValue;
    engine::Ref<engine::ui::Label> nextValue;
    engine::Ref<engine::ui::Label> needCostValue;
    engine::Ref<engine::Transform> effectPos;

    // The row's attribute row; none until Set.
    const DLL_Datatables::cAbility_Attribute* att = nullptr;
    // The ability's current lobby level.
    int32_t lv = 0;
    engine::Ref<ObjectPoolReturn> statusUpEffect;
    bool isLvUpPossible = false;

    void OnEnable() override { EffectReturn(); }
    void OnDisable() override { EffectReturn(); }

    // Binds the row to the ability and fills it.
    void Set(const DLL_Datatables::cAbility_Attribute& at);
    // Name, icon, values, level and price from the lobby's stat block; the max state at the gold maximum.
    void SetGoldInfo();
    // The button's look and isLvUpPossible from the held gold against the next level's price.
    void CheckLvUpBtn();
    void CheckFinance() { CheckLvUpBtn(); }
    void MakeStatusUpEffect();
    // Returns every effect under effectPos to its pool.
    void EffectReturn();
    // True for a row without an ability.
    bool IsEmptyData() const;
    bool IsLevelUpPossible() const { return isLvUpPossible; }
    DLL_Datatables::eAbilityType Ability() const;
    // The gold that buys the step from the current level; -1 without an upgrade row.
    int32_t NeedGold() const;
};
