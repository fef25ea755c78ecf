/*
 * Drives a character's hit points through damage, death, revival, regeneration and healing. Hits
 * enter through SetHit, and hp->calls records what the health bar is told: current value, maximum
 * and the signed change. Regeneration is a chain of one-second timers in hpRegenCooltimer, where
 * each tick starts its successor and reaching full health ends the chain; many tests check that
 * exactly one link is alive. A lethal hit floors at 1, ends the battle or leads to the revival
 * offer, depending on mode, tutorial and quota. Tables must be installed before StartChapter, and
 * stats are set once the chapter runs.
 */
#include "forces/character/CharacterBase.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "content/BuyShopInfo.h"
#include "data/localization/NuvLocalization.h"
#include "engine/platform/Device.h"
#include "engine/values/Random.h"
#include "framework/helpers/GameUtils.h"
#include "sdk/Ads.h"
#include "services/NuvAdvertisement.h"
#include "testkit/forces/CharacterScene.h"

using namespace DLL_Datatables;

namespace {

class CharacterHitPoints : public CharacterSceneFixture {
  protected:
    // A hit whose record gives exactly d before the receiver's defence.
    static DamagePack EnemyHit(int64_t d) {
        DamagePack p;
        p.owner = DamagePack::Owner::Enemy;
        p.Damage = d;
        return p;
    }
    // Counts only unfinished timers of the regeneration index, since a finished one may still sit
    // in the list. Two live timers would mean two chains, each healing every second.
    static int RegenTimers(const CharacterBase* c) {
        int n = 0;
        for (const auto& t : c->hpRegenCooltimer.timers)
            if (t->tIdx == GameUtils::hpRegenTimerIdx && !t->isFinished) ++n;
        return n;
    }
};

// The order shows in the first case: 100 × (1 − 0.25) − 10 = 65, whereas subtracting first would
// give (100 − 10) × 0.75 = 67.5. A defence of 99 leaves exactly 1, and a huge one would go
// negative without the floor of 1.
TEST_F(CharacterHitPoints, DefenceIsSubtractedAfterTheReductionAndAHitRemovesAtLeastOne) {
    T().Install();
    StartChapter();
    const struct {
        float reduce;
        float def;
        int64_t removed;
    } cases[] = {
        {0.25f, 10.0f, 65},
        {0.0f, 1.0e9f, 1},
        {0.0f, 99.0f, 1},
        {0.5f, 0.0f, 50},
    };
    Character_Range* c = Main();
    for (const auto& k : cases) {
        SCOPED_TRACE(testing::Message() << "reduce " << k.reduce << " def " << k.def);
        SetStat(eAbilityType::AT_DMGReduceRate, k.reduce);
        SetStat(eAbilityType::AT_DEF, k.def);
        // The same character serves all the cases, so health and recorded calls start afresh in
        // each.
        c->curHP = 100;
        hp->calls.clear();
        c->SetHit(EnemyHit(100));
        EXPECT_EQ(c->curHP, 100 - k.removed);
        ASSERT_EQ(hp->calls.size(), 1u);
        EXPECT_EQ(hp->calls[0].cur, 100 - k.removed);
        EXPECT_EQ(hp->calls[0].max, 100);
        // The bar receives the change with its sign: negative for damage, positive for healing.
        EXPECT_EQ(hp->calls[0].regen, static_cast<float>(-k.removed));
    }
}

// A dodge draws its chance from the gameplay stream and its effect's side from the cosmetic one.
TEST_F(CharacterHitPoints, ADodgeIgnoresTheHitAndDrawsOneGameplayNumber) {
    T().Install();
    StartChapter();
    Character_Range* c = Main();
    SetStat(eAbilityType::AT_Dodge, 1.0f);
    // Both states are taken after the chapter has started, so draws made by the set-up do not
    // count.
    const engine::Random::State before = engine::Random::Gameplay().GetState();
    const engine::Random::State cosmetic = engine::Random::Cosmetic().GetState();
    c->SetHit(EnemyHit(100));
    EXPECT_EQ(c->curHP, 100);
    EXPECT_TRUE(hp->calls.empty());
    // Replays a single draw from the saved state and compares all four words. A second gameplay
    // draw, or none at all, would leave the streams apart.
    engine::Random replay;
    replay.SetState(before);
    replay.Range(0.0f, 100.0f);
    const engine::Random::State after = engine::Random::Gameplay().GetState();
    for (int i = 0; i < 4; ++i) EXPECT_EQ(after.s[i], replay.GetState().s[i]);
    // One changed word is enough, as a draw need not alter all four in a way worth relying on.
    bool cosmeticMoved = false;
    for (int i = 0; i < 4; ++i)
        cosmeticMoved = cosmeticMoved || engine::Random::Cosmetic().GetState().s[i] != cosmetic.s[i];
    EXPECT_TRUE(cosmeticMoved);
}

TEST_F(CharacterHitPoints, AChargedShieldTakesTheHit) {
    T().Parts(2050, 1).Shield(2050).Install();
    IngameData& battle = StartChapter();
    // Enters the skill in dicSkills, which must happen before the lookup below, because its result
    // is dereferenced unchecked.
    battle.towerInfo.PlusPickSkillLv(2050, 1);
    (*battle.towerInfo.dicSkills.Find(2050))->data->chargeCnt = 1;
    Character_Range* c = Main();
    c->SetHit(EnemyHit(30));
    EXPECT_EQ(c->curHP, 100);
    c->SetHit(EnemyHit(30));
    EXPECT_EQ(c->curHP, 70) << "the shield had one charge";
}

// A hit of 500 on 100 points leaves 1 in either form of the tutorial and 0, not −400, elsewhere.
// No case may open the revival popup: the tutorial goes on, while a gold dungeon or a used revival
// ends the battle at once.
TEST_F(CharacterHitPoints, LethalHitsFloorInTheTutorialAndEndDungeonsAndSpentQuotas) {
    const struct {
        const char* name;
        eDungeonGroupType mode;
        int32_t chapter;
        bool tutorial;
        int32_t usedRevivals;
        int64_t hpAfter;
        bool lost;
    } cases[] = {
        {"tutorial chapter", eDungeonGroupType::DGT_MainStage, 0, false, 0, 1, false},
        {"basic tutorial", eDungeonGroupType::DGT_MainStage, 2, true, 0, 1, false},
        {"gold dungeon", eDungeonGroupType::DGT_Gold, 1, false, 0, 0, true},
        {"revival used", eDungeonGroupType::DGT_MainStage, 1, false, 1, 0, true},
    };
    T().Install();
    for (const auto& k : cases) {
        SCOPED_TRACE(k.name);
        IngameData& battle = StartChapter(k.mode, k.chapter);
        // tutoType is static and survives StartChapter, so each case sets it and the end of the
        // loop puts it back to none.
        StoryBoard::tutoType = k.tutorial ? eTutorialType::TT_IngameBasic : eTutorialType::TT_None;
        Doc().adInfo->dicAdsChecker[eAdsType::ADT_Revival].cur = k.usedRevivals;
        Character_Range* c = Main();
        hp->calls.clear();
        c->SetHit(EnemyHit(500));
        EXPECT_EQ(c->curHP, k.hpAfter);
        ASSERT_FALSE(hp->calls.empty());
        EXPECT_EQ(hp->calls.back().cur, k.hpAfter);
        EXPECT_EQ(battle.ingameState, k.lost ? InGameState::End : InGameState::Start);
        // The list holds the argument of each end call, so {false} means exactly one end, reported
        // as a loss.
        EXPECT_EQ(battle.endCalls.ingameEnd, k.lost ? std::vector<bool>{false} : std::vector<bool>{});
        EXPECT_FALSE(Popups().IsContain(ePopupType::Revival));
        StoryBoard::tutoType = eTutorialType::TT_None;
    }
}

class CharacterRevival : public CharacterHitPoints {
  protected:
    // Kills the main character while an offer is marked as running, so the popup stays away until
    // a test clears isPickSkill. The battle pointer is null until this has run.
    Character_Range* Die() {
        AddRevivalSkill();
        T().Install();
        battle = &StartChapter();
        // An odd maximum makes the rounding visible: half of 101 is 50.5, and the revived
        // character gets 50.
        SetStat(eAbilityType::AT_HP, 101.0f);
        Character_Range* c = Main();
        c->curHP = 101;
        battle->isPickSkill = true;
        c->SetHit(EnemyHit(1000));
        return c;
    }
    IngameData* battle = nullptr;
};

// Death in a main chapter holds the battle, waits for a running offer, then pauses and offers the
// revival; a later lethal hit changes the hit points and nothing else.
TEST_F(CharacterRevival, DeathInAMainChapterWaitsForOffersThenPausesAndOpensTheOffer) {
    Character_Range* c = Die();
    EXPECT_EQ(c->curHP, 0);
    EXPECT_EQ(battle->ingameState, InGameState::WaitEnd);
    // Death ends the regeneration chain; otherwise a tick could heal a dead character while the
    // offer waits.
    EXPECT_EQ(RegenTimers(c), 0);
    Frames(3);
    EXPECT_FALSE(Popups().IsContain(ePopupType::Revival)) << "an offer is still running";
    battle->isPickSkill = false;
    Frames(2);
    EXPECT_EQ(engine::Time::timeScale(), 0.0f);
    auto* popup = Popups().Get<PopupRevival>(ePopupType::Revival);
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->TitleText->text(), NuvLocalization::Format("ui_lobby", 149));
    EXPECT_EQ(popup->MainText->text(), NuvLocalization::Format("ui_lobby", 150));
    hp->calls.clear();
    c->SetHit(EnemyHit(1000));
    // The killing hit stopped at 0, but one that lands while the battle waits is subtracted in
    // full. Code that reads curHP in this state must allow for negative values.
    EXPECT_LT(c->curHP, 0);
    EXPECT_TRUE(hp->calls.empty());
    EXPECT_TRUE(battle->endCalls.ingameEnd.empty());
}

// Accepting plays the revival ad; its success returns half the maximum (truncated) with 3 s of
// invincibility from skill 999, counts the ad and resumes at the chosen speed.
TEST_F(CharacterRevival, AcceptingRevivesWithHalfTheMaximumAndInvincibility) {
    Character_Range* c = Die();
    battle->isPickSkill = false;
    Frames(3);
    auto* popup = Popups().Get<PopupRevival>(ePopupType::Revival);
    ASSERT_NE(popup, nullptr);
    // The ad service needs a network and a fresh initialisation before the click, and a few frames
    // for loading; without a loaded ad there would be no pending answer to complete.
    engine::Device::SetInternetReachability(engine::NetworkReachability::ReachableViaLocalAreaNetwork);
    sdk::Ads::Reset();
    NuvAdvertisement::Instance()->eInitState = eSDK_InitState::None;
    NuvAdvertisement::Instance()->InitAdvertisement();
    Frames(3);  // the rewarded ad loads
    // Holds the answer back so that the test decides when the ad completes.
    sdk::Ads::SetHoldAnswers(true);
    // Takes curHP to −10 before the revival. The 50 checked below therefore shows that the value
    // is set outright; adding half the maximum would give 40.
    c->SetHit(EnemyHit(10));
    popup->OnClickOK();
    ASSERT_EQ(sdk::Ads::PendingCount(), 1);
    sdk::Ads::AnswerPending(sdk::AdAnswer::Complete);
    Frame();  // the reward's queued action
    EXPECT_EQ(c->curHP, 50);
    EXPECT_EQ(battle->ingameState, InGameState::Start);
    // The offer had stopped time at scale 0, so the revival has to restore the battle's own speed,
    // not simply 1.
    EXPECT_EQ(engine::Time::timeScale(), battle->GetIngameSpeed());
    EXPECT_GT(battle->GetPassiveValue(eEffectType::ET_Invincibility), 0.0f);
    EXPECT_FLOAT_EQ(battle->equipSkills.durationTimer.GetDuration(999), 3.0f);
    EXPECT_EQ(Doc().adInfo->dicAdsChecker[eAdsType::ADT_Revival].cur, 1);
    // Death had removed the chain, so the revival must start a new one, and just one.
    EXPECT_EQ(RegenTimers(c), 1);
    Frames(2);
    EXPECT_FALSE(Popups().IsContain(ePopupType::Revival));
    c->SetHit(EnemyHit(1000));
    EXPECT_EQ(c->curHP, 50) << "invincible";
    EXPECT_TRUE(battle->endCalls.ingameEnd.empty());
    // sdk::Ads is reached through static calls, so the hold on answers is cleared here for the
    // tests that follow.
    sdk::Ads::Reset();
}

// The no-ads pass skips the ad itself, not the quota: the revival comes at once and still counts, so
// a second death offers nothing.
TEST_F(CharacterRevival, WithTheNoAdsPassTheRevivalComesAtOnceAndStillCountsAgainstTheQuota) {
    if (!Doc().buyShopInfo) Doc().buyShopInfo.emplace();
    Doc().buyShopInfo->Init();
    Doc().buyShopInfo->OnUpdateBuyData(ShopType::NormalCashPackage, 202, eBuyType::BT_Infinity,
                                       eActiveFunctionType::AFT_NoAds2);
    // Without a recognised pass the click would take the ordinary ad route, so the test stops here
    // if the purchase did not register.
    ASSERT_TRUE(GameManager::Instance()->IsADPass());
    Character_Range* c = Die();
    battle->isPickSkill = false;
    Frames(3);
    auto* popup = Popups().Get<PopupRevival>(ePopupType::Revival);
    ASSERT_NE(popup, nullptr);
    sdk::Ads::Reset();
    // No frame runs before the checks: with the pass the revival happens inside the click, while
    // the ad route needs one more frame for its queued action.
    popup->OnClickOK();
    EXPECT_EQ(sdk::Ads::ShowCount(), 0);
    EXPECT_EQ(c->curHP, 50);
    EXPECT_EQ(Doc().adInfo->dicAdsChecker[eAdsType::ADT_Revival].cur, 1);
    // One revival uses up the quota. A later death then takes the path of the "revival used" case
    // above and ends the battle as a loss.
    EXPECT_EQ(Doc().GetAdPossibleCount(eAdsType::ADT_Revival), 0);
    Frames(2);
    EXPECT_FALSE(Popups().IsContain(ePopupType::Revival));
}

TEST_F(CharacterRevival, DecliningEndsTheBattleAsALoss) {
    Die();
    battle->isPickSkill = false;
    Frames(3);
    auto* popup = Popups().Get<PopupRevival>(ePopupType::Revival);
    ASSERT_NE(popup, nullptr);
    // Closing the popup is the refusal. The battle ends within the call, with a single loss
    // reported.
    popup->ClosePopup();
    EXPECT_EQ(battle->endCalls.ingameEnd, std::vector<bool>{false});
    EXPECT_EQ(battle->ingameState, InGameState::End);
}

// Regeneration stops itself at full health, reporting the amount over the top; the first hit there
// starts it again.
TEST_F(CharacterHitPoints, RegenerationStopsAtFullAndTheFirstHitThereRestartsIt) {
    T().Install();
    StartChapter();
    SetStat(eAbilityType::AT_HPRegen, 10.0f);
    Character_Range* c = Main();
    c->curHP = 95;
    hp->calls.clear();
    // At 1/60 s a frame, 61 frames go just past one second, enough for one tick and far from a
    // second. Here 95 + 10 = 105 is capped at 100, with 5 over.
    Frames(61);
    EXPECT_EQ(c->curHP, 100);
    ASSERT_EQ(hp->calls.size(), 1u);
    EXPECT_EQ(hp->calls[0].regen, 5.0f) << "the amount over the top";
    EXPECT_EQ(RegenTimers(c), 0);
    // Two more seconds without a call to the bar show that the chain has ended and is not merely
    // healing by nothing.
    Frames(120);
    EXPECT_EQ(hp->calls.size(), 1u);
    c->SetHit(EnemyHit(30));
    EXPECT_EQ(c->curHP, 70);
    EXPECT_EQ(RegenTimers(c), 1);
    Frames(61);
    EXPECT_EQ(c->curHP, 80);
}

// A hit at full health while the set-up's chain still runs adds no second chain.
TEST_F(CharacterHitPoints, AHitAtFullHealthInTheFirstSecondKeepsOneChain) {
    T().Install();
    StartChapter();
    SetStat(eAbilityType::AT_HPRegen, 10.0f);
    Character_Range* c = Main();
    // This hit comes at full health, the very case that normally restarts regeneration, while the
    // first timer is still running. A second chain would bring the character to 70 after a second
    // instead of 60.
    c->SetHit(EnemyHit(50));
    EXPECT_EQ(RegenTimers(c), 1);
    Frames(61);
    EXPECT_EQ(c->curHP, 60);
}

// The stage character brought out of its pool at a combine holds the chain of its own set-up; the
// transfer must not start a second one.
TEST_F(CharacterHitPoints, ATransferKeepsOneRegenerationChain) {
    T().Install();
    StartChapter();
    SetStat(eAbilityType::AT_HPRegen, 10.0f);
    Character_Range* stage0 = Main();
    stage0->curHP = 50;

    // The set-up made and initialised every stage; stage 1 waits in its pool with its own chain.
    ObjectPoolReturn* out =
        GameManager::Instance()->MakeObject(CharacterAsset::GetCharacterPrefab(1), anchor.Get(),
                                            engine::Space::Self, 0.0f, nullptr, true, LoadType::Effect);
    ASSERT_NE(out, nullptr);
    auto* next = out->GetComponent<Character_Range>();
    ASSERT_NE(next, nullptr);
    ASSERT_NE(next, stage0);
    EXPECT_EQ(RegenTimers(next), 1) << "the set-up's chain";
    // The old stage is silenced before its state is handed on, and returns to its pool only after
    // the copy has read it.
    stage0->StopAllCo();
    // The values go from the argument into next: next ends at 60, which is stage0's 50 plus one
    // tick of 10.
    next->CopyTo(stage0);
    stage0->oPr->ForcedReturnPool();
    // The scene's main character has to follow the swap, since stage0 is back in its pool.
    ingame->mainCharacter = next;
    EXPECT_EQ(RegenTimers(next), 1);
    hp->calls.clear();
    Frames(61);
    EXPECT_EQ(next->curHP, 60);
    // A second chain would show here as two calls and 70 points.
    EXPECT_EQ(hp->calls.size(), 1u);
}

// A tick heals once per walk whatever the frame's length, and its successor counts from the next
// tick; with no regeneration below the top a long frame still ends.
TEST_F(CharacterHitPoints, RegenerationHealsOncePerTickWalk) {
    T().Install();
    StartChapter();
    Character_Range* c = Main();
    // A step of 1.5 s is longer than the timer's second. If the successor were walked in the same
    // tick it would finish at once, and so would the next; with a regeneration of 0 health never
    // reaches the top to stop that. The heals column counts calls to the bar, so ticks that add 0
    // are included.
    const struct {
        float regen;
        float step;
        int ticks;
        int64_t hpAfter;
        size_t heals;
    } cases[] = {
        {10.0f, 1.5f, 1, 60, 1},          {10.0f, 1.5f, 2, 70, 2},           {0.0f, 1.5f, 3, 50, 3},
        {10.0f, 1.0f / 60.0f, 61, 60, 1}, {10.0f, 1.0f / 60.0f, 122, 70, 2}, {0.0f, 1.0f / 60.0f, 61, 50, 1},
    };
    for (const auto& k : cases) {
        SCOPED_TRACE(testing::Message() << "regen " << k.regen << " step " << k.step << " ticks " << k.ticks);
        SetStat(eAbilityType::AT_HPRegen, k.regen);
        // Replaces the running chain with one that starts from zero, so no time left over from the
        // previous case shifts the tick.
        c->hpRegenCooltimer.StopAllTimers();
        c->curHP = 50;
        c->AddHpRegenCoolTime(nullptr);
        hp->calls.clear();
        // Calls the tick directly, which fixes the step exactly and keeps engine frames out of the
        // count.
        for (int i = 0; i < k.ticks; ++i) c->UpdateTic(k.step);
        EXPECT_EQ(c->curHP, k.hpAfter);
        EXPECT_EQ(hp->calls.size(), k.heals);
        EXPECT_EQ(RegenTimers(c), 1);
    }
}

// The same long frame through the engine: steps of 0.5 s at three times the speed.
TEST_F(CharacterHitPoints, ALongFrameAtTripleSpeedHealsOnce) {
    T().Install();
    StartChapter();
    SetStat(eAbilityType::AT_HPRegen, 10.0f);
    Character_Range* c = Main();
    c->curHP = 50;
    c->hpRegenCooltimer.StopAllTimers();
    c->AddHpRegenCoolTime(nullptr);
    engine::Frame::UseFixedStep(0.5);
    engine::Time::SetTimeScale(3.0f);
    // The first frame may still run on the old step.
    for (int i = 0; i < 3 && c->curHP == 50; ++i) Frame();
    EXPECT_EQ(c->curHP, 60);
    Frame();
    EXPECT_EQ(c->curHP, 70) << "one heal in a frame of 1.5 s";
    // The step is a global setting of the engine, and the other tests count on 60 frames to the
    // second.
    engine::Frame::UseFixedStep(1.0 / 60.0);
}

TEST_F(CharacterHitPoints, HealsCapAtTheMaximumAndAreRefusedAtFullHealth) {
    T().Weapon(10, eCharacterAttackType::CAT_Gatling, 1).Install();
    IngameData& battle = StartChapter();
    Character_Range* c = Main();
    EXPECT_FALSE(c->AddPercentMaxHP(0.5f, "")) << "full health";
    EXPECT_FALSE(c->SetHeal(nullptr));
    c->curHP = 80;
    EXPECT_FALSE(c->AddPercentMaxHP(0.0f, ""));
    c->hpRegenCooltimer.StopAllTimers();
    // The share is of the maximum, not of the current value: 80 + 0.1 × 100 = 90.
    EXPECT_TRUE(c->AddPercentMaxHP(0.1f, ""));
    EXPECT_EQ(c->curHP, 90);
    EXPECT_EQ(RegenTimers(c), 1) << "a heal below the top restarts regeneration";
    EXPECT_EQ(hp->calls.back().regen, 10.0f);
    DLL_Datatables::cSkill_Special heal;
    heal.Value1 = 0.25f;
    EXPECT_TRUE(c->SetHeal(&heal));
    EXPECT_EQ(c->curHP, 100);
    // A quarter of the maximum on 90 makes 115, so 15 is reported although only 10 was gained. At
    // the cap the bar is told the excess, not the gain.
    EXPECT_EQ(hp->calls.back().regen, 15.0f) << "the amount over the top";
    EXPECT_EQ(RegenTimers(c), 0);
    c->curHP = 40;
    hp->calls.clear();
    c->weaponPickIdx = -1;
    c->OnUpdateEnemyDeath();
    EXPECT_TRUE(hp->calls.empty()) << "no weapon pick skill: no life steal";
    // The skill may already have been entered by the set-up; adding it again would raise its
    // level.
    if (!battle.towerInfo.dicSkills.ContainsKey(10)) battle.towerInfo.PlusPickSkillLv(10, 1);
    // Picking up the weapon's own skill is what sets weaponPickIdx, which a kill needs before any
    // life steal can apply.
    c->OnUpdatePickSkill(**battle.towerInfo.dicSkills.Find(10));
    EXPECT_EQ(c->weaponPickIdx, 10);
    c->OnUpdateEnemyDeath();
    EXPECT_TRUE(hp->calls.empty()) << "no research bonus on kills";
    // Removes a quarter of the maximum, 40 − 25 = 15; a quarter of the current value would leave
    // 30.
    c->TestHit(0.25f);
    EXPECT_EQ(c->curHP, 15);
    EXPECT_FLOAT_EQ(c->GetHpNormalize(), 0.15f);
}

// An HP upgrade in battle adds the stat's gain since the level below (the row at the level's index
// minus one, with the max-HP rates) and restarts regeneration below the top.
TEST_F(CharacterHitPoints, AnHpUpgradeTopsUpByTheStatsGain) {
    T().Install();
    auto& table = T().Tables().Tower_DataTable;
    cAbility_Upgrade r0;
    r0.AbilityType = eAbilityType::AT_HP;
    r0.Lv = 0;
    r0.Value = 100.0f;
    cAbility_Upgrade r1 = r0;
    r1.Lv = 1;
    r1.Value = 125.0f;
    // The rows are stored before their addresses are taken. The group below keeps pointers into
    // this vector, so adding rows later could leave them dangling.
    table.Ability_Upgrade = {r0, r1};
    table.SetAbilityGroups({{eAbilityType::AT_HP, {&table.Ability_Upgrade[0], &table.Ability_Upgrade[1]}}});
    IngameData& battle = StartChapter();
    // The new level has to be in the status before OnUpdateStatus is called. The gain is then 125
    // − 100 = 25 from rows 1 and 0, which takes 90 to 115 out of 125.
    battle.inGameStatus.SetStatus(eAbilityType::AT_HP, 1, 0, 125.0f);
    Character_Range* c = Main();
    c->curHP = 90;
    // With the chain stopped first, the single timer found at the end must come from the upgrade.
    c->hpRegenCooltimer.StopAllTimers();
    hp->calls.clear();
    c->OnUpdateStatus(eAbilityType::AT_HP);
    EXPECT_EQ(c->curHP, 115);
    ASSERT_EQ(hp->calls.size(), 1u);
    EXPECT_EQ(hp->calls[0].max, 125);
    EXPECT_EQ(hp->calls[0].regen, 25.0f);
    EXPECT_EQ(RegenTimers(c), 1);
}

}  // namespace
