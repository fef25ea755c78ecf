#pragma once
// One chapter of the chapter picker: the chapter's planet (without monsters), a button that centres the
// list on it and a lock while the chapter cannot be chosen yet.
#include "data/tables/containers/cMainStage_DataTable.h"
#include "engine/core/Engine.h"
#include "ui/Controls.h"

class StageList : public engine::Component {
  public:
    const DLL_Datatables::cChapter_Attribute* att = nullptr;
    engine::Ref<engine::ui::Button> btn;
    // May be absent.
    engine::Ref<engine::GameObject> lockObj;
    // The planet's anchor.
    engine::Ref<engine::Transform> chapterPos;

    void Set(const DLL_Datatables::cChapter_Attribute& chapter);
};
