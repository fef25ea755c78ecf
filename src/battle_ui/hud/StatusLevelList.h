#pragma once
// One coin-upgrade row of the battle screen: an ability's name, current and next value, its level and
// the coin price of the next level; a press buys one level through the HUD. The row's ability is set in
// the template (abilityType); its attribute row is looked up from the tables.
#include <cstdint>

#include "data/tables/containers/cTower_DataTable.h"
#include "engine/core/Engine.h"
#include "framework/pooling/ObjectPoolReturn.h"
#include "ui/Controls.h"
#include "ui/Widget.h"

class StatusLevelList : public engine::Component {
  public:
    static constexpr const char* kStatusUpEffect = "StatusUpEffect";
    static constexpr float kStatusUpEffectTime = 0.55f;

    // The ability the layout gives this row.
    DLL_Datatables::eAbilityType abilityType = DLL_Datatables::eAbilityType::AT_None;
    // Its attribute row; none until found.
    const DLL_Datatables::cAbility_Attribute* att = nullptr;
    engine::Ref<engine::ui::EventTrigger> trigger;
    engine::Ref<engine::ui::Sprite> img;
    engine::Ref<engine::ui::Sprite> financeImg;
    engine::Ref<engine::ui::Label> sName;
    engine::Ref<engine::ui::Label> curValue;
    engine::Ref<engine::ui::Label> nextValue;
    engine::Ref<engine::ui::Label> needCoin;
    engine::Ref<engine::ui::Sprite> bg;
    engine::Ref<engine::ui::Sprite> needFinanceIcon;
    engine::Ref<engine::GameObject> arrow;
    engine::Ref<engine::GameObject> lockObj;
    int32_t lv = 0;
    engine::Ref<ObjectPoolReturn> statusUpEffect;

    // Returns a level-up effect still out when the row is shown again.
    void OnEnable() override;

    // Binds the row to the ability's attribute row, then fills it.
    void Set(const DLL_Datatables::cAbility_Attribute& at);
    // Name, icon, values, level and price from the battle's stats. An ability without an upgrade row
    // hides the row (logged).
    void SetCoinInfo();
    // The lock shows while the coins do not cover the next level.
    void CheckFinance();
    void MakeStatusUpEffect();
    void SetActive(bool active);
    bool IsEmptyData() const;
    // The row's press: buys one level through the HUD and plays the effect when bought.
    void OnClickTrigger();
    // The coin price of the row's next level; -1 when the table has no coin row.
    int32_t NeedCoin() const;
    // att, found from abilityType when not set yet; none for an ability without an attribute row.
    const DLL_Datatables::cAbility_Attribute* Attribute();
};
