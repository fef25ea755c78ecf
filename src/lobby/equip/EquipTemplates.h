#pragma once
// The equipment templates built in code: the slot widget and owned-item row "EquipItemSlotList" (also
// the item popup's icon) and the item popup. The catalogue (assets/catalog/ObjectPathData.tsv) names
// each path; the page itself is built by EquipInfo::BuildPage inside the lobby's template.
#include <string>
#include <string_view>

#include "data/tables/TableEnums.h"
#include "engine/core/Engine.h"

class EquipItemSlotList;
class TemplateBuilder;

namespace equip_templates {

inline constexpr std::string_view kSlotList = "UI/List/EquipItemSlotList";
// The page on its own (the lobby builds its copy in place).
inline constexpr std::string_view kPage = "UI/Prefab/Page_Equip";

// A slot widget or row named `name` under parent (the list template's own tree).
EquipItemSlotList* BuildSlotList(const TemplateBuilder& b, engine::GameObject* parent,
                                 const std::string& name, DLL_Datatables::eEquipmentGroupType slotType,
                                 engine::Vector3 pos = {});

}  // namespace equip_templates

// Registers the row and the popup (calling it again replaces the registrations).
void RegisterEquipTemplates();
