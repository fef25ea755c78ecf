/*
 * Binds a picker row to its chapter by replacing the planet under its anchor and setting the lock
 * from the saved progress.
 */
#include "lobby/contents/StageList.h"

#include "data/save/EnterLobbyData.h"
#include "framework/gamemanager/GameManager.h"
#include "framework/pooling/ObjectPoolReturn.h"

void StageList::Set(const DLL_Datatables::cChapter_Attribute& chapter) {
    att = &chapter;
    GameManager* gm = GameManager::Instance();
    if (engine::Transform* pos = chapterPos.Get()) {
        // Goes backwards because a child returned to its pool may leave pos and shift the later
        // indexes. Children that are not pooled are destroyed instead.
        for (int i = pos->childCount() - 1; i >= 0; --i) {
            engine::GameObject* child = pos->GetChild(i)->gameObject();
            if (ObjectPoolReturn* pooled = child->GetComponent<ObjectPoolReturn>())
                pooled->ForcedReturnPool();
            else
                engine::Destroy(child);
        }
        gm->MakeObject(chapter.PrefabName, pos, engine::Space::Self, 0.0f, nullptr, true, LoadType::Effect);
    }
    if (lockObj) {
        const int32_t lastClear =
            gm->enterLobby && gm->enterLobby->ingameCacheData && gm->enterLobby->ingameCacheData->chapter
                ? gm->enterLobby->ingameCacheData->chapter->lastClearChapter
                : 0;
        // The same test as in PopupPickStage::OnClickChapter: with chapter 3 cleared, 4 is open
        // and 5 is locked. The two must change together.
        lockObj->SetActive(lastClear + 1 < chapter.ChapterIDX);
    }
}
