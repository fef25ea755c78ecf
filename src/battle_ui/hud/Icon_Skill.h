#pragma once
// An equip skill's icon: its picture with lock and equipped marks.
#include <cstdint>
#include <string_view>

#include "data/tables/containers/cEquipSkill_DataTable.h"
#include "engine/core/Engine.h"
#include "ui/Controls.h"
#include "ui/Widget.h"

class Icon_Skill : public engine::Component {
  public:
    static constexpr std::string_view kTemplateName = "Icon_Skill";

    engine::Ref<engine::ui::Button> btn;
    engine::Ref<engine::ui::Sprite> img;
    engine::Ref<engine::GameObject> lockObj;
    engine::Ref<engine::GameObject> equipObj;
    // The shown row, or none.
    const DLL_Datatables::cEquipSkill_Attribute* attr = nullptr;

    // The first row with that EquipSkillIDX; an unknown index is logged and leaves the icon as it is.
    void Set(int32_t eSkillIdx);
    // Shows the row's picture and hides both marks.
    void Set(const DLL_Datatables::cEquipSkill_Attribute& row);
    void SetLock(bool isLock);
    void SetEquip(bool isEquip);
    // The icon no longer takes presses.
    void DisableButton();
};
