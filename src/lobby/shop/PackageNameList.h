#pragma once
// The shop's package section: the table holding the listed package rows.
#include "engine/core/Engine.h"
#include "ui/Layout.h"

class PackageNameList : public engine::Component {
  public:
    static constexpr const char* kListName = "PackageNameList";

    engine::Ref<engine::ui::Table> table;
};
