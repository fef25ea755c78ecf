// The lobby's queries of the idle reward, the offers, the mining base and the review request. Until
// those features are built each answers "nothing due", so the lobby's automatic popups pass them by.
#include "framework/gamemanager/GameManager.h"

void GameManager::Save_OffRewardCheckStartTime(bool isLobbyOpen) {
    (void)isLobbyOpen;
}

void GameManager::SetConstructionBuff() {}

std::vector<DLL_Datatables::cRandomReward> GameManager::GetOffRewards() {
    return {};
}

double GameManager::GetOffRewardElapsedTimeSec() {
    return 0.0;
}

double GameManager::GetOffRewardElapsedHours() {
    return 0.0;
}

bool GameManager::IsOpenOfflineReward() {
    return false;
}

void GameManager::Forced_Add_OffRewardTime() {}

bool GameManager::CheckGoldPackPopupOpen(bool isMaxCheck) {
    (void)isMaxCheck;
    return false;
}

const DLL_Datatables::cNormalCashPackage_Shop* GameManager::GetGoldPackage(bool isMaxCheck) {
    (void)isMaxCheck;
    return nullptr;
}

int32_t GameManager::GetReviewPopupChapter() const {
    return 0;
}

bool GameManager::CheckReviewOpen() const {
    return false;
}

bool GameManager::CheckReview(int32_t count) const {
    (void)count;
    return false;
}
