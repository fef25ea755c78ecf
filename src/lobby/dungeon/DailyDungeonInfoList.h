#pragma once
// One daily dungeon in the dungeon list: banner, name, key icon and reward symbol, then either its keys,
// its ads left when no key is held, or only its lock text while its chapter is not cleared.
#include "data/tables/containers/cDungeon_DataTable.h"
#include "engine/core/Engine.h"
#include "ui/Controls.h"
#include "ui/Widget.h"

class DailyDungeonInfoList : public engine::Component {
  public:
    static constexpr const char* kListName = "DailyDungeonInfoList";

    const DLL_Datatables::cDungeon_Attribute* dungeonData = nullptr;
    engine::Ref<engine::ui::Label> dungeonName;
    engine::Ref<engine::ui::Texture> dungeonImg;
    engine::Ref<engine::ui::Sprite> costImg;
    engine::Ref<engine::ui::Sprite> takeRewardImg;
    engine::Ref<engine::GameObject> normalObj;
    engine::Ref<engine::ui::Label> normalCostVal;
    engine::Ref<engine::GameObject> adObj;
    engine::Ref<engine::ui::Label> adCostVal;
    engine::Ref<engine::GameObject> lockObj;
    engine::Ref<engine::ui::Label> openExplain;
    engine::Ref<engine::GameObject> newMarkObj;
    // The row's tap target (OnClickDungeon).
    engine::Ref<engine::ui::Button> btn;

    // Builds the row; a dungeon behind its chapter, or one without stage rows, shows only its lock.
    void Set(const DLL_Datatables::cDungeon_Attribute& row);
    // The keys held, or the ads left when none is.
    void OnUpdateReward();
    void OnSyncAdCount();
    // The new mark shows while a key is held.
    void OnSyncNewMark();
    // Opens the dungeon's stage popup; nothing while locked.
    void OnClickDungeon();

    bool IsLocked() const { return isLock_; }

  private:
    bool isLock_ = false;
};
