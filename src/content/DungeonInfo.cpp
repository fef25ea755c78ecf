#include "content/DungeonInfo.h"

#include <algorithm>

#include "framework/startup/ApplicationData.h"
#include "framework/startup/GameStarter.h"

using DLL_Datatables::eDungeonGroupType;

void DungeonInfo::Init() {
    for (const auto& e : engine::EnumEntries<eDungeonGroupType>()) {
        if (e.value == eDungeonGroupType::DGT_None || e.value == eDungeonGroupType::DGT_MainStage) continue;
        if (GetStage(e.value)) continue;
        StageContext stage;
        stage.dungeonType = e.value;
        stage.selectChapterIdx = 1;
        stageInfoList.push_back(stage);
    }
    if (ApplicationData::ServerID != GameStarter::ServerUriType::Live &&
        GameStarter::ForcedClearDailyDungeonIdx > 0) {
        for (auto& stage : stageInfoList) {
            for (int32_t i = 1; i <= GameStarter::ForcedClearDailyDungeonIdx; ++i)
                if (std::find(stage.clearChapterList.begin(), stage.clearChapterList.end(), i) ==
                    stage.clearChapterList.end())
                    stage.clearChapterList.push_back(i);
        }
    }
}

StageContext* DungeonInfo::GetStage(eDungeonGroupType type) {
    auto it = std::find_if(stageInfoList.begin(), stageInfoList.end(),
                           [&](const StageContext& s) { return s.dungeonType == type; });
    return it == stageInfoList.end() ? nullptr : &*it;
}
