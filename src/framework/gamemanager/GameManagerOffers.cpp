// The two timed offers: the sequential gold package after a lost stage and the second no-ads package
// after a rewarded ad. Day markers live in the plain key-value store, the countdowns in the save document.
#include <string>

#include "content/BuyShopInfo.h"
#include "data/constants/GameConst.h"
#include "data/save/EnterLobbyData.h"
#include "data/tables/TableManager.h"
#include "engine/platform/Debug.h"
#include "engine/values/Format.h"
#include "framework/gamemanager/GameManager.h"

using namespace DLL_Datatables;

namespace {

std::string DayGoldPackKey(GoldPackageType type) {
    // Each package type has its own marker. The enum name is part of the stored key, so renaming a
    // value loses its marker.
    return "DayGoldPackOpen_" + std::string(engine::EnumName(type));
}

std::string ChapterOfferKey(int32_t chapter) {
    return "ADPass2_Open_Chapter_" + std::to_string(chapter);
}

}  // namespace

// Besides finding the row, this sets goldPackType, which CheckGoldPackPopupOpen and StartGoldPack
// use for their key. When it returns early, the previous type stays.
const cNormalCashPackage_Shop* GameManager::GetGoldPackage(bool isMaxCheck) {
    if (!enterLobby) return nullptr;
    const int32_t c = enterLobby->LastClearChapter();
    if (c <= 0) return nullptr;
    if (isMaxCheck && c >= GameConst::GoldPack_MaxChapter) return nullptr;
    // Tested from the highest start down, since a late chapter passes the lower ones too: with
    // starts 5, 10 and 20, chapter 12 gives Two.
    if (c >= GameConst::GoldPack3_Ingame_StartChapter)
        goldPackType = GoldPackageType::Three;
    else if (c >= GameConst::GoldPack2_Ingame_StartChapter)
        goldPackType = GoldPackageType::Two;
    else if (c >= GameConst::GoldPack1_Ingame_StartChapter)
        goldPackType = GoldPackageType::One;
    else
        return nullptr;
    return GetBasicGoldPackage(static_cast<int32_t>(goldPackType));
}

const cNormalCashPackage_Shop* GameManager::GetBasicGoldPackage(int32_t packNum) const {
    const TableManager* tables = TableManager::Instance();
    if (!tables || !enterLobby) return nullptr;
    int32_t position = 0;
    for (const cNormalCashPackage_Shop& row : tables->Shop_DataTable.NormalCashPackage_Shop) {
        if (row.ActiveFunctionType != eActiveFunctionType::AFT_SequentialGold) continue;
        // packNum is inclusive: 1 looks at the first two sequential rows. The first one not yet
        // bought is returned, so an earlier package comes before a later one.
        if (position > packNum) break;
        ++position;
        const bool held = enterLobby->buyShopInfo &&
                          enterLobby->buyShopInfo->IsBuy(ShopType::NormalCashPackage, row.ProductID);
        if (!held) return &row;
    }
    return nullptr;
}

bool GameManager::CheckGoldPackPopupOpen(bool isMaxCheck) {
    // Has to run first: it picks the type for the key below and ensures that enterLobby is set
    // before it is used.
    if (!GetGoldPackage(isMaxCheck)) return false;
    if (!enterLobby->ingameCacheData || !enterLobby->ingameCacheData->curSatageLose) return false;
    if (LoadInt(DayGoldPackKey(goldPackType), 0, false) != 1) {
        StartGoldPack();
        return true;
    }
    engine::Debug::LogWarning("DayGoldPackOpen True");
    return false;
}

void GameManager::StartGoldPack() {
    // The marker is written as the offer starts, so a second lost stage does not restart the
    // countdown while it stands.
    SaveInt(DayGoldPackKey(goldPackType), 1, false);
    if (enterLobby) enterLobby->AddTimer("GoldPackOpenTime", GameConst::Display_GoldPack_TimeSec);
    // Sent after the timer is added so that listeners can find it; the save comes last to include
    // it.
    Notify_OnSyncTimerInfo();
    SaveEnterLobby();
}

// Returns 0 for no offer, the chapter for an offer tied to one, or 1 for the daily offer.
int32_t GameManager::GetADPass2_Open_Chapter() {
    if (!enterLobby || !enterLobby->ingameCacheData || !enterLobby->ingameCacheData->chapter) return 0;
    const int32_t last = enterLobby->ingameCacheData->chapter->lastClearChapter;
    // Works as a lower bound: with 10, chapter 9 gets no offer and chapter 10 goes on. Zero
    // switches the test off.
    if (GameConst::Display_AdRemove2_MaxChapter > 0 && last < GameConst::Display_AdRemove2_MaxChapter)
        return 0;
    if (IsADPass()) return 0;
    const int32_t candidates[] = {GameConst::AdRemove2_IngameChapter_1, GameConst::AdRemove2_IngameChapter_2,
                                  GameConst::AdRemove2_IngameChapter_3, GameConst::AdRemove2_IngameChapter_4,
                                  GameConst::AdRemove2_IngameChapter_5};
    // Chapter offers come before the daily one, so a match leaves the daily marker unused.
    for (const int32_t chapter : candidates)
        if (chapter != 0 && CheckAdpass2Open(chapter)) return chapter;
    if (CheckAdpass2Open()) {
        engine::Debug::LogWarning("DayADpass2Open True");
        return 0;
    }
    return 1;
}

bool GameManager::CheckAdpass2Open(int32_t chapter) {
    if (LoadInt(ChapterOfferKey(chapter), 0, false) == 1) return false;
    // The chapter must be the last one cleared, not merely passed: an offer for 10 no longer fits
    // at 11.
    return enterLobby && enterLobby->ingameCacheData && enterLobby->ingameCacheData->chapter &&
           enterLobby->ingameCacheData->chapter->lastClearChapter == chapter;
}

bool GameManager::CheckAdpass2Open() {
    // Tests and sets in one call: the first call writes the marker and returns false, later ones
    // return true while it stands. It cannot be used as a mere query.
    if (LoadInt("DayADpass2Open", 0, false) == 1) return true;
    SaveInt("DayADpass2Open", 1, false);
    return false;
}
