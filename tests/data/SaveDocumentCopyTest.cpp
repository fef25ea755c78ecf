// A copy of the save document, or of its resume cache, is a copy: changing it leaves the original as it
// was, and both write the same text until then.
#include "testkit/save/SaveTestFixture.h"

namespace {

using savetest::SaveFixture;

class SaveDocumentCopyTest : public SaveFixture {};

TEST_F(SaveDocumentCopyTest, ACopyOfTheDocumentSharesNoSubRecordWithIt) {
    NewPlayer();
    const EnterLobbyData& original = Doc();
    // The text is taken before anything changes and serves as the reference for both documents.
    const std::string before = SaveJson::Write(original);
    EnterLobbyData copy = original;
    EXPECT_EQ(SaveJson::Write(copy), before);

    // Each line changes a different sub-record, the nested ones of the resume cache included. If
    // copy and original shared one of them, the change would show in the original's text below. A
    // new sub-record is covered only once it has a line here.
    copy.playerData->nickName = "copy";
    copy.adInfo->dicAdsChecker.Clear();
    copy.equipItems->haveItems.clear();
    copy.equipItems->option.reset();
    copy.mainAbility->dicAbilityLv.Clear();
    copy.staminaInfo->value = 1;
    copy.fastCharge->staminaCnt = 0;
    copy.mission->dailyMissionPoint = 99;
    copy.attendance->possibleDay = 7;
    copy.buildInfo->commandCenter->lv = 5;
    copy.passInfo.reset();
    copy.ingameCacheData->chapter->lastSelectChapter = 9;
    copy.ingameCacheData->mainSatageInfo->curWave = 9;
    copy.ingameCacheData->towerInfo->lv = 9;
    copy.ingameCacheData->coinAbilityLv->dicChapterAbilityLv.Clear();
    EXPECT_EQ(SaveJson::Write(original), before);
    // This proves that the changes reach the text at all; without it, the check above could pass
    // on changes that are never written.
    EXPECT_NE(SaveJson::Write(copy), before);
}

TEST_F(SaveDocumentCopyTest, ACopyOfTheResumeCacheIsACopy) {
    NewPlayer();
    const IngameCacheData& cache = *Doc().ingameCacheData;
    const std::string before = SaveJson::Write(cache);
    // The cache is copied on its own here, so its copy is tested without the document around it.
    IngameCacheData copy = cache;
    copy.chapter->chapterInfo.Set(1, 3);
    copy.mainSatageInfo->curWave = 2;
    copy.towerInfo->curExp = 5.0f;
    copy.coinAbilityLv.reset();
    EXPECT_EQ(SaveJson::Write(cache), before);
    EXPECT_NE(SaveJson::Write(copy), before);
}

}  // namespace
