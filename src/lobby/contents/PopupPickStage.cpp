/*
 * Lists the chapters, follows the one in focus and reports the one confirmed. SetStage finds the
 * starting chapter, rebuilds the rows and leaves the centring until the grid has been laid out.
 * From then on a centred row reaches selectAttr through OnCenter, and selectAttr feeds both the
 * texts and OnClickChapter. Clicking a row merely centres it, so a click and a swipe change the
 * focus by the same path.
 */
#include "lobby/contents/PopupPickStage.h"

#include "data/localization/NuvLocalization.h"
#include "data/save/EnterLobbyData.h"
#include "data/tables/TableManager.h"
#include "framework/gamemanager/GameManager.h"
#include "framework/popups/PopupAlarm.h"
#include "lobby/contents/StageList.h"
#include "ui/Ui.h"

void PopupPickStage::SetStage(int32_t cIdx) {
    GameManager* gm = GameManager::Instance();
    const TableManager* tables = TableManager::Instance();
    // Without saved progress this is 0, which leaves chapter 1 as the only one that can be
    // confirmed.
    lastClearChapter =
        gm->enterLobby && gm->enterLobby->ingameCacheData && gm->enterLobby->ingameCacheData->chapter
            ? gm->enterLobby->ingameCacheData->chapter->lastClearChapter
            : 0;
    // If no row matches cIdx this stays null: the texts are not rewritten, no row is given focus,
    // and confirming does nothing until a row is centred.
    selectAttr = nullptr;
    if (!tables || !grid) return;
    const auto& chapters = tables->MainStage_DataTable.Chapter_Attribute;
    for (const auto& row : chapters)
        if (row.ChapterIDX == cIdx) {
            selectAttr = &row;
            break;
        }
    // Lets SetStage run again on the same popup: clear() drops just the references, so the row
    // objects have to be destroyed first.
    for (const auto& row : stageList)
        if (row) engine::Destroy(row->gameObject());
    stageList.clear();
    focusRow_ = engine::Ref<engine::Transform>();
    for (const auto& chapter : chapters) {
        // The tutorial chapter is never browsed.
        if (chapter.ChapterIDX == 0) continue;
        auto* row = gm->MakeList<StageList>(grid->gameObject(), kRowList, true);
        if (!row) break;
        row->Set(chapter);
        if (row->btn) {
            engine::Ref<PopupPickStage> self(this);
            engine::Ref<engine::Transform> target(row->transform());
            row->btn->onClick.Add(engine::ui::Handler([self, target] {
                if (self && self->centerOn && target) self->centerOn->CenterOn(target.Get());
            }));
        }
        // Compares addresses, which works because both loops walk the same table by reference; a
        // copied chapter would never match.
        if (&chapter == selectAttr) focusRow_ = engine::Ref<engine::Transform>(row->transform());
        stageList.emplace_back(row);
    }
    ShowSelected();
    engine::Ref<PopupPickStage> self(this);
    grid->onReposition = [self] {
        if (!self) return;
        // Once: the first layout after the rows were made centres the list.
        if (self->grid) self->grid->onReposition = nullptr;
        self->StartCoroutine(self->CenterAfterLayout(self->focusRow_));
    };
    grid->Reposition();
}

// Waits a frame after the layout and attaches onCenter only then, so centring before that point
// cannot replace the chapter chosen in SetStage. The callback is in place before CenterOn, so the
// first centring is reported too.
engine::Routine PopupPickStage::CenterAfterLayout(engine::Ref<engine::Transform> target) {
    co_await engine::NextFrame();
    if (!centerOn) co_return;
    engine::Ref<PopupPickStage> self(this);
    centerOn->onCenter = [self](engine::GameObject* obj) {
        if (self) self->OnCenter(obj);
    };
    if (target) centerOn->CenterOn(target.Get());
}

void PopupPickStage::OnCenter(engine::GameObject* centerObj) {
    StageList* row = centerObj ? centerObj->GetComponent<StageList>() : nullptr;
    // An object that is no chapter row, or a row not yet Set, leaves the last focus standing.
    if (!row || !row->att) return;
    selectAttr = row->att;
    ShowSelected();
}

void PopupPickStage::ShowSelected() {
    if (!selectAttr) return;
    if (chapterName)
        chapterName->SetText(NuvLocalization::Format(
            "ui_lobby", 23, selectAttr->ChapterIDX, NuvLocalization::Format("ui_name", selectAttr->NameKey)));
    if (chapterExplain)
        chapterExplain->SetText(NuvLocalization::Format("UI_Explain", selectAttr->ExplainKey));
    if (lastWave) lastWave->SetText(NuvLocalization::Format("ui_lobby", 239, selectAttr->MaxWave));
}

void PopupPickStage::OnClickChapter() {
    if (!selectAttr) return;
    // With chapter 3 as the last cleared, chapter 4 passes (3 + 1 < 4 is false) and chapter 5 is
    // refused with an alarm, while the popup stays open.
    if (lastClearChapter + 1 < selectAttr->ChapterIDX) {
        PopupAlarm::Show(NuvLocalization::Format("ui_lobby", 35));
        return;
    }
    GameManager::Instance()->Notify_OnChangeChapter(selectAttr->ChapterIDX);
    ClosePopup();
}
