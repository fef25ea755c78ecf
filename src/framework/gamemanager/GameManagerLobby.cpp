// The lobby's queries of the offers, the mining base and the review request. Until
// those features are built each answers "nothing due", so the lobby's automatic popups pass them by.
#include "framework/gamemanager/GameManager.h"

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
