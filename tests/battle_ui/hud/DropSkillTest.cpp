// The battle screen's drop-skill slots (flight, lock, the unlock popup, the wheel, auto use and the
// shared cool-down), its coin-upgrade rows and the floating enemy gauges and damage numbers.
#include "battle_ui/hud/IngameSkillButton.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "battle_ui/hud/PopupDropSkillInfo.h"
#include "battle_ui/hud/StatusLevelList.h"
#include "engine/core/Time.h"
#include "engine/platform/Debug.h"
#include "framework/pooling/ObjectPoolManager.h"
#include "testkit/battle/HudFixture.h"

using namespace DLL_Datatables;
using engine::ui::Driver;

namespace {

// Each number doubles as skill, effect and passive index and is spelled out in the sprite names
// the first test expects, so a change here must be made there too.
constexpr int32_t kFirst = 100001;
constexpr int32_t kSecond = 100002;

// The tests add their table rows first, then call Install, then open the HUD. Drop comes last,
// because it reads its row through TableManager and reports to the screen.
class DropSkillTest : public HudFixture {
  protected:
    // Two passive drop skills (no target needed) with long cool-downs; the second has a talk line.
    void AddDropRows() {
        auto& s = T().Tables().Skill_DataTable;
        // The three rows of a skill are tied by one number: the attribute row names its passive
        // through PassiveIDX, and the drop row names the skill through SkillIDX.
        for (int32_t idx : {kFirst, kSecond}) {
            cSkill_Attribute skill;
            skill.SkillIDX = idx;
            skill.SkillType = eSkillType::ST_Passive_CoolTime;
            skill.Duration = 5.0f;
            // The cool-down is far longer than the waits that follow a shot, so a skill that has
            // fired is still in the timer when the auto-play test looks for it.
            skill.CoolTimeSec = 30.0f;
            skill.EffectIDX = idx;
            skill.PassiveIDX = idx;
            s.Skill_Attribute.push_back(skill);
            cSkill_Passive p;
            p.PassiveIDX = idx;
            p.EffectType = eEffectType::ET_HPRegenRate;
            p.Value = 0.1f;
            s.Skill_Passive.push_back(p);
            cDropSkill_Attribute d;
            d.SkillIDX = idx;
            d.DropRate = 10;
            d.PrefabName = "Drop_" + std::to_string(idx);
            d.SkillLine = idx == kSecond ? 620 : 0;
            T().Tables().DropSkill_DataTable.DropSkill_Attribute.push_back(d);
        }
    }
    // k counts from 0 in the order AddDropRows pushed the rows, with no range check. The reference
    // points into the table's vector, so pushing more rows can invalidate it.
    static const cDropSkill_Attribute& Row(int k) {
        return TableManager::Instance()->DropSkill_DataTable.DropSkill_Attribute[static_cast<size_t>(k)];
    }
    // The battle takes the k-th drop row from an enemy, as a kill does, and the screen hears of it.
    void Drop(int k) {
        // The battle takes the row before the notification goes out, so a listener finds the
        // battle's side of the drop already done.
        const IngameData::DropRow rows[] = {RefToRow(&Row(k))};
        Battle().AddDropSkill(rows);
        auto* enemy = testkit::BattleScene::MakeEnemy({1.0f, 0.0f, 5.0f}, -1.0f);
        GameManager::Instance()->Notify_OnAddDropSkill(engine::Ref<EnemyBase>(enemy), Row(k));
    }
    // k counts from 0, so what a check's message calls slot 2 is Slot(1).
    static std::string Slot(int k) {
        return "PopupIngame/Board/skillInfo/obj/SkillBtn[" + std::to_string(k) + "]";
    }
    // The result of Find is dereferenced unchecked, so ask only about a skill that has already
    // been dropped.
    static bool Locked(int32_t idx) { return Battle().equipSkills.skills.Find(idx)->isLock; }
    // A pool that does not exist counts as 0, so a check for "none out" also holds before the
    // first object of that kind was shown.
    static int Out(const char* name) {
        ObjectPool* pool = ObjectPoolManager::Instance()->FindPool(name);
        return pool ? pool->OutCount() : 0;
    }
    // Idle and shown objects together give the pool's real size, which reveals growth that
    // OutCount alone would not.
    static int Total(const char* name) {
        ObjectPool* pool = ObjectPoolManager::Instance()->FindPool(name);
        return pool ? pool->OutCount() + pool->IdleCount() : 0;
    }
    static float WheelAngle(const PopupIngame* h) {
        return h->skillInfo.obj->transform()->localEulerAngles().z;
    }
};

TEST_F(DropSkillTest, TheFirstDropArrivesLockedTheAdUnlocksItAndLaterDropsArriveUnlocked) {
    AddDropRows();
    T().Install();
    ASSERT_NE(OpenHud(Chapter({{1, false}})), nullptr);
    Frame();
    EXPECT_FALSE(Driver::IsVisible(Slot(0))) << "no slot before a drop";

    Drop(0);
    EXPECT_EQ(Out(PopupIngame::kDropSkillBox), 1) << "the box flies";
    EXPECT_TRUE(Battle().isDropSkill);
    Seconds(1.0);
    EXPECT_FALSE(Driver::IsVisible(Slot(0))) << "the slot waits for the box";
    // The box is still flying at 1.0 s and has landed by 2.1 s. The other tests wait 2.1 s after a
    // drop for the same reason.
    Seconds(1.1);
    EXPECT_EQ(Out(PopupIngame::kDropSkillBox), 0) << "back in its pool on arrival";
    ASSERT_TRUE(Driver::IsVisible(Slot(0)));
    EXPECT_TRUE(Driver::IsVisible(Slot(0) + "/icon/lockObj"));
    // Both sprite names come from the row's PrefabName: the icon uses it as it is, the button adds
    // "_button".
    EXPECT_EQ(Driver::SpriteName(Slot(0) + "/icon/skillIcon"), "Drop_100001");
    EXPECT_EQ(Driver::SpriteName(Slot(0)), "Drop_100001_button");
    EXPECT_TRUE(Locked(kFirst));

    // A locked slot opens the info popup with time frozen; the watched ad unlocks and closes it.
    Battle().ingameSpeed = IngameSpeed::XTwo;
    // Setting the field does not replace this call, which applies the speed. XTwo runs at a time
    // scale of 1.5, so the check after the popup can tell the chosen speed from a plain reset to
    // 1.
    Battle().SetIngameSpeed();
    ASSERT_TRUE(Driver::Tap(Slot(0)).ok());
    ASSERT_TRUE(Popups().IsContain(ePopupType::DropSkillInfo));
    EXPECT_EQ(engine::Time::timeScale(), 0.0f);
    EXPECT_FALSE(Popups().Get<PopupDropSkillInfo>(ePopupType::DropSkillInfo)->IsPopupBlock())
        << "input at once";
    const auto ad = Driver::Tap("PopupDropSkillInfo/Board/twoBtnObj/AdBtn");
    ASSERT_TRUE(ad.ok()) << ad.message;
    // The close is polled for with a limit, so a popup that stays open fails here and not in the
    // checks below.
    ASSERT_TRUE(H().RunUntil([&] { return !Popups().IsContain(ePopupType::DropSkillInfo); }, 30));
    EXPECT_FALSE(Locked(kFirst));
    EXPECT_FALSE(Driver::IsVisible(Slot(0) + "/icon/lockObj"));
    EXPECT_EQ(engine::Time::timeScale(), 1.5f) << "the chosen speed again";

    Drop(1);
    EXPECT_TRUE(Locked(kSecond)) << "a new drop is locked until its box lands";
    Seconds(2.1);
    EXPECT_FALSE(Locked(kSecond));
    ASSERT_TRUE(Driver::IsVisible(Slot(1)));
    EXPECT_FALSE(Driver::IsVisible(Slot(1) + "/icon/lockObj"));
    // The tween's target is read while the wheel is still turning; the angle itself is checked
    // only after the further 1.6 s.
    EXPECT_FLOAT_EQ(hud->skillInfo.tween->to.z, 22.5f) << "slot 2 turns the wheel one step";
    Seconds(1.6);
    // Angles read back between 0 and 360. The wheel stands at 22.5 and each icon at 337.5, a turn
    // of -22.5, so the two cancel out.
    EXPECT_NEAR(WheelAngle(hud), 22.5f, 0.01f);
    for (const auto& icon : hud->skillInfo.skillIcons)
        EXPECT_NEAR(icon->transform()->localEulerAngles().z, 360.0f - 22.5f, 0.01f) << "icons stay upright";
}

// No speed is chosen here, so the scale to come back to after the freeze is 1.
TEST_F(DropSkillTest, ClosingTheInfoPopupWithoutAnAdKeepsTheLockAndRestoresTheSpeed) {
    AddDropRows();
    T().Install();
    ASSERT_NE(OpenHud(Chapter({{1, false}})), nullptr);
    Drop(0);
    Seconds(2.1);
    ASSERT_TRUE(Driver::Tap(Slot(0)).ok());
    ASSERT_TRUE(Driver::Tap("PopupDropSkillInfo/Board/twoBtnObj/CloseBtn").ok());
    Frame();
    EXPECT_FALSE(Popups().IsContain(ePopupType::DropSkillInfo));
    EXPECT_TRUE(Locked(kFirst));
    EXPECT_EQ(engine::Time::timeScale(), 1.0f);
}

TEST_F(DropSkillTest, TheTutorialsForcedUnlockUnlocksAndClosesWithoutCountingAnAd) {
    AddDropRows();
    T().Install();
    ASSERT_NE(OpenHud(Chapter({{1, false}})), nullptr);
    GameManager::Instance()->isIngame = true;
    Drop(0);
    Seconds(2.1);
    hud->OnClickForcedSkill();
    auto* info = Popups().Get<PopupDropSkillInfo>(ePopupType::DropSkillInfo);
    ASSERT_NE(info, nullptr);
    EXPECT_EQ(engine::Time::timeScale(), 0.0f);
    // The forced popup swaps the ad and close buttons for a single tutorial button, so the player
    // has no ad to watch and showADCnt stays 0.
    EXPECT_FALSE(Driver::IsVisible("PopupDropSkillInfo/Board/twoBtnObj"));
    const auto tap = Driver::Tap("PopupDropSkillInfo/Board/tutoBtnObj/TutoBtn");
    ASSERT_TRUE(tap.ok()) << tap.message;
    Frame();
    EXPECT_FALSE(Popups().IsContain(ePopupType::DropSkillInfo));
    EXPECT_FALSE(Locked(kFirst));
    EXPECT_EQ(Battle().showADCnt, 0) << "no ad was watched";
    EXPECT_EQ(engine::Time::timeScale(), 1.0f);
    GameManager::Instance()->isIngame = false;
}

TEST_F(DropSkillTest, InAutoPlayTheSecondReadySkillFiresHalfASecondAfterTheFirst) {
    AddDropRows();
    T().Install();
    ASSERT_NE(OpenHud(Chapter({{1, false}})), nullptr);
    Drop(0);
    Drop(1);
    // Both boxes were sent off together, so one wait lands them both.
    Seconds(2.1);
    // Pressed during the tutorial, a slot is refused.
    StoryBoard::tutoType = eTutorialType::TT_IngameBasic;
    // The tap result only says that the press reached the slot. The refusal shows in the notice
    // and in the popup that does not open.
    const auto refused = Driver::Tap(Slot(0));
    ASSERT_TRUE(refused.ok()) << refused.message;
    EXPECT_EQ(Notice(), Lobby(43));
    EXPECT_FALSE(Popups().IsContain(ePopupType::DropSkillInfo));
    StoryBoard::tutoType = eTutorialType::TT_None;
    // One call on the HUD unlocks both landed skills, which gives two ready skills without going
    // through the popup and its time freeze.
    hud->OnUnLockDropSkill();
    ASSERT_FALSE(Locked(kFirst));
    ASSERT_FALSE(Locked(kSecond));

    Battle().isAutoPlay = true;
    const CountDownTimer& cool = Battle().equipSkills.cooltimer;
    // Waiting for either skill keeps the order open: if the second fired first, the wait would end
    // as well and the next check would fail.
    ASSERT_TRUE(H().RunUntil([&] { return cool.ExistIndex(kFirst) || cool.ExistIndex(kSecond); }, 120));
    EXPECT_TRUE(cool.ExistIndex(kFirst)) << "the first ready slot in slot order";
    EXPECT_FALSE(cool.ExistIndex(kSecond));
    const float first = engine::Time::time();
    ASSERT_TRUE(H().RunUntil([&] { return cool.ExistIndex(kSecond); }, 120));
    // Times are seen only at frame steps, so the gap may be off by two and a half frames at 60 per
    // second: about 0.458 to 0.542 s passes.
    EXPECT_NEAR(engine::Time::time() - first, 0.5f, 2.5f / 60.0f) << "after the shared cool-down";
    EXPECT_EQ(Battle().dropSkillCnt, 2);
    EXPECT_EQ(hud->userInterface.inputWriterList.back(), Lobby(620)) << "the second skill's line";

    // A press during a cool-down is refused.
    Battle().isAutoPlay = false;
    // The tutorial's refusal left notice 43 behind; clearing it makes sure the next check reads an
    // answer to this press.
    ClearNotice();
    ASSERT_TRUE(Driver::Tap(Slot(0)).ok());
    EXPECT_EQ(Notice(), Lobby(32));
    // After 0.6 s the shared 0.5 s cool-down is over while the skill's own 30 s still runs, so the
    // timer seen can only be the skill's own.
    Seconds(0.6);
    EXPECT_TRUE(Driver::IsVisible(Slot(0) + "/icon/coolTimer")) << "the own cool-down's seconds";
}

class CoinRowTest : public DropSkillTest {
  protected:
    // AT_ATK with levels 0..2 priced 5 and 8 coins; the other rows of the layout have no table rows.
    void AddAttack() {
        auto& t = T().Tables().Tower_DataTable;
        cAbility_Attribute a;
        a.AbilityType = eAbilityType::AT_ATK;
        a.AbilityCategoryType = eAbilityCategoryType::ACT_ATK;
        a.NameKey = 6301;
        a.DisplayString = 8;
        a.CoinUpgradeIDX = 1;
        a.IconName = "Icon_AT_ATK";
        t.Ability_Attribute.push_back(a);
        // A level's row holds the price of leaving that level: 5 at level 0 and 8 at level 1. The
        // 11 at level 2 is never charged, as no level follows. The values are 10, 13 and 16.
        for (int32_t lv = 0; lv <= 2; ++lv) {
            cAbility_Upgrade u;
            u.AbilityType = eAbilityType::AT_ATK;
            u.Lv = lv;
            u.Value = static_cast<float>(10 + 3 * lv);
            t.Ability_Upgrade.push_back(u);
            cAbility_CoinUpgrage c;
            c.CoinUpgradeIDX = 1;
            c.Lv = lv;
            c.NeedCoint = 5 + 3 * lv;
            t.Ability_CoinUpgrage.push_back(c);
        }
        // This comes after the last push_back, so whatever it prepares from the rows covers all
        // three levels.
        t.OnOptimize();
    }
    // This hides the base class's Row(int) inside CoinRowTest. Drop still calls the base version,
    // because its name was bound there.
    static std::string Row(const std::string& part) {
        return "PopupIngame/Board/levelUpObjs/StatusLevelList[0]/" + part;
    }
};

TEST_F(CoinRowTest, ABuySpendsAndLevelsAShortageSays29AndTheTopLevelShows42WithTheLock) {
    AddAttack();
    T().Install();
    Doc().mainAbility->Init();
    IngameData& battle = Start();
    // The coin levels are initialised from mainAbility, so that must be initialised first. The
    // coins are set before the HUD opens, so the rows are first drawn with 6.
    battle.coinAbilityLv.Init(*Doc().mainAbility);
    battle.coin = 6;
    // The capture must exist before OpenHud, since the message about the hidden row is logged
    // while the screen opens.
    engine::LogCapture log;
    ASSERT_NE(OpenHud(Chapter({{1, false}})), nullptr);
    EXPECT_TRUE(log.Contains("StatusLevelList: no upgrade row for AT_ATKSpd, row hidden"));
    EXPECT_FALSE(hud->levelUpObjs[1]->trigger->gameObject()->activeSelf());
    EXPECT_EQ(Driver::Text(Row("trigger/needCoin")), NuvLocalization::Format("ui_lobby", 8, 5));
    EXPECT_EQ(Driver::Text(Row("trigger/curValue")), NuvLocalization::Format("ui_lobby", 8, 10.0f));
    EXPECT_EQ(Driver::Text(Row("trigger/nextValue")), NuvLocalization::Format("ui_lobby", 8, 13.0f));
    EXPECT_FALSE(Driver::IsVisible(Row("trigger/lockObj")));
    EXPECT_EQ(hud->levelUpObjs[0]->bg->spriteName, "damage_button");

    ASSERT_TRUE(Driver::Tap(Row("trigger")).ok());
    // 6 coins less the price of 5 leave 1, and the next price of 8 locks the row at once.
    EXPECT_EQ(battle.coin, 1);
    EXPECT_EQ(hud->levelUpObjs[0]->lv, 1);
    EXPECT_EQ(Out(StatusLevelList::kStatusUpEffect), 1) << "the bought row flashes";
    EXPECT_EQ(Driver::Text(Row("trigger/needCoin")), NuvLocalization::Format("ui_lobby", 8, 8));
    EXPECT_TRUE(Driver::IsVisible(Row("trigger/lockObj"))) << "1 coin does not cover 8";

    // A locked row still takes the press: it answers with a notice and leaves coins and level
    // alone.
    ASSERT_TRUE(Driver::Tap(Row("trigger")).ok());
    EXPECT_EQ(Notice(), Lobby(29));
    EXPECT_EQ(battle.coin, 1);
    EXPECT_EQ(hud->levelUpObjs[0]->lv, 1);

    battle.coin = 100;
    // The coins were written straight into the battle data, so the test runs the coin update
    // itself before it looks at the lock.
    hud->OnUpdate_Coin(0.0f);
    EXPECT_FALSE(Driver::IsVisible(Row("trigger/lockObj")));
    ClearNotice();
    ASSERT_TRUE(Driver::Tap(Row("trigger")).ok());
    EXPECT_EQ(battle.coin, 92);
    EXPECT_EQ(Driver::Text(Row("trigger/needCoin")), Lobby(42));
    EXPECT_TRUE(Driver::IsVisible(Row("trigger/lockObj")));
    EXPECT_FALSE(Driver::IsVisible(Row("trigger/nextValue")));
    EXPECT_FALSE(Driver::IsVisible(Row("trigger/arrow")));
    // The handler is called directly, so the refusal at the top level is shown to come from the
    // buy itself and not from a button that ignores presses.
    hud->OnClickLevelUp(eAbilityType::AT_ATK);
    EXPECT_EQ(Notice(), Lobby(28));
    EXPECT_EQ(battle.coin, 92) << "nothing spent at the top";
}

TEST_F(DropSkillTest, NumbersLandAboveAndRightOfTheHitAndDenseHitsReuseThePools) {
    T().Install();
    ASSERT_NE(OpenHud(Chapter({{1, false}})), nullptr);
    const engine::Vector3 world(2.0f, 1.0f, 5.0f);
    const engine::Vector3 at = hud->WorldToPanel(world);
    float minX = 1e9f, maxX = -1e9f, minY = 1e9f, maxY = -1e9f;
    // The ends of both ranges are checked exactly below, not just as limits, so it takes many hits
    // for 0 and 27 across and 60 and 87 up to turn up.
    for (int k = 0; k < 300; ++k) {
        hud->SetEnemyHPGauge(eMonsterType::MT_None, world, 10, 100, DamageFontType::Common, 7);
        ObjectPool* pool = ObjectPoolManager::Instance()->FindPool(PopupIngame::kNumberText);
        ASSERT_NE(pool, nullptr);
        // The number just shown is at the back of OutList, also when it is an older object shown
        // again.
        const engine::Vector3 p = pool->OutList.back()->transform()->localPosition();
        // Whole units apart, up to the float rounding of the sums.
        const float dx = std::round(p.x - at.x), dy = std::round(p.y - at.y);
        EXPECT_NEAR(p.x - at.x, dx, 1e-3f);
        minX = std::min(minX, dx), maxX = std::max(maxX, dx);
        minY = std::min(minY, dy), maxY = std::max(maxY, dy);
    }
    EXPECT_EQ(minX, 0.0f);
    EXPECT_EQ(maxX, 27.0f);
    EXPECT_EQ(minY, 60.0f);
    EXPECT_EQ(maxY, 87.0f);
    EXPECT_EQ(Out(PopupIngame::kHPGauge), 0) << "MT_None shows only the number";

    // The count is taken first because the numbers of the loop are still out; only a change would
    // show that a hit without a font made one.
    const int numbers = Out(PopupIngame::kNumberText);
    hud->SetEnemyHPGauge(eMonsterType::MT_Normal, world, 10, 100, DamageFontType::None, 0);
    EXPECT_EQ(Out(PopupIngame::kNumberText), numbers) << "no number without a font";
    EXPECT_EQ(Out(PopupIngame::kHPGauge), 1);

    for (int k = 0; k < 500; ++k)
        hud->SetEnemyHPGauge(eMonsterType::MT_Normal, world, 10, 100, DamageFontType::Critical, 9);
    // No time passes during the 500 hits, so nothing returns on its own timer. The totals match
    // the constants only if the pools reused shown objects and made no extra ones.
    EXPECT_EQ(Total(PopupIngame::kHPGauge), PopupIngame::kHPGaugePool);
    EXPECT_EQ(Total(PopupIngame::kNumberText), PopupIngame::kNumberTextPool);
    Seconds(0.6);
    EXPECT_EQ(Out(PopupIngame::kHPGauge), 0) << "gauges and numbers go back on their own";
    EXPECT_EQ(Out(PopupIngame::kNumberText), 0);

    hud->SetEnemyHPGauge(eMonsterType::MT_Boss_Shaman, world, 30, 120, DamageFontType::Common, 5);
    // 30 of 120 health fills a quarter of the boss bar, and the hit still shows its number.
    EXPECT_FLOAT_EQ(hud->bossHPBar.gauge->fillAmount(), 0.25f);
    EXPECT_EQ(Out(PopupIngame::kHPGauge), 0) << "a boss uses its bar";
    EXPECT_EQ(Out(PopupIngame::kNumberText), 1);
}

}  // namespace
