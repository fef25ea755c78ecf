/*
 * Gathers the player's records in one object and answers two lookups over them. The shared records
 * start out created rather than null, yet they are public pointers that can be replaced, so
 * GetADShowCount checks before reading.
 */
#pragma once
// The player's save document (only the members the game manager reads so far).
#include <algorithm>
#include <cstdint>
#include <memory>
#include <vector>

#include "battle_ui/TutorialDesc.h"
#include "content/MissionData.h"
#include "lobby/CostumeInfo.h"
#include "lobby/EquipItemInfo.h"
#include "lobby/ResearchInfo.h"
#include "mining/SpaceBuildInfo.h"
#include "services/ADInfo.h"

class EnterLobbyData {
  public:
    std::shared_ptr<ADInfo> adInfo = std::make_shared<ADInfo>();
    std::vector<TutorialDesc> tutorials;
    std::shared_ptr<EquipItemInfo> equipItems = std::make_shared<EquipItemInfo>();
    std::shared_ptr<CostumeInfo> costume = std::make_shared<CostumeInfo>();
    std::vector<int32_t> clearChapterList;
    std::shared_ptr<MissionData> mission = std::make_shared<MissionData>();
    std::shared_ptr<ResearchInfo> researchInfo = std::make_shared<ResearchInfo>();
    std::shared_ptr<SpaceBuildInfo> buildInfo = std::make_shared<SpaceBuildInfo>();

    // The purpose's total shown count; 0 without the ad record or its entry.
    int32_t GetADShowCount(DLL_Datatables::eAdsType aT) const {
        if (!adInfo) return 0;
        // A null result means the purpose has no entry yet, which counts as never shown.
        const ADcount* count = adInfo->dicAdsChecker.Find(aT);
        return count ? count->showCnt : 0;
    }

    // A linear search, so the list needs no order and duplicates do no harm.
    bool IsClearChapter(int32_t chapter) const {
        return std::find(clearChapterList.begin(), clearChapterList.end(), chapter) != clearChapterList.end();
    }
};
