#pragma once
// The chapter picker: every playable chapter as a planet in a horizontal list that centres on the chosen
// one; confirming tells the main page which chapter to select.
#include <cstdint>
#include <vector>

#include "data/tables/containers/cMainStage_DataTable.h"
#include "framework/popups/PopupBase.h"
#include "ui/Layout.h"
#include "ui/Widget.h"

class StageList;

class PopupPickStage : public PopupBase {
  public:
    static constexpr const char* kTemplatePath = "UI/Popup/PopupPickStage";
    static constexpr const char* kRowList = "StageList";

    engine::Ref<engine::ui::CenterOnChild> centerOn;
    engine::Ref<engine::ui::ScrollView> scrollview;
    engine::Ref<engine::ui::Grid> grid;
    engine::Ref<engine::ui::Label> chapterName;
    engine::Ref<engine::ui::Label> chapterExplain;
    engine::Ref<engine::ui::Label> lastWave;
    const DLL_Datatables::cChapter_Attribute* selectAttr = nullptr;
    std::vector<engine::Ref<StageList>> stageList;
    int32_t lastClearChapter = 0;

    void Init() override {}
    // Lists the chapters and centres on cIdx.
    void SetStage(int32_t cIdx);
    // The centre-on-child callback: the centred row's chapter comes into focus.
    void OnCenter(engine::GameObject* centerObj);
    // Confirms the chapter in focus, or refuses one beyond the next unplayed chapter.
    void OnClickChapter();

    static void RegisterTemplate();

  private:
    void ShowSelected();
    engine::Routine CenterAfterLayout(engine::Ref<engine::Transform> target);
    engine::Ref<engine::Transform> focusRow_;
};
