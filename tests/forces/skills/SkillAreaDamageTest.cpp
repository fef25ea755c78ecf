// The damage area: its list of contacts, its ticks, and enemies that left the list without an exit.
#include "forces/skills/SkillAreaDamage.h"

#include <gtest/gtest.h>

#include "testkit/Harness.h"
#include "testkit/battle/EnemyTestKit.h"

namespace {

using DLL_Datatables::eMonsterType;
using namespace enemytest;

class SkillAreaDamageTest : public testkit::EngineFixture {
  protected:
    void SetUp() override {
        testkit::EngineFixture::SetUp();
        GameManager::Instance();
        hub = engine::GameObject::Create("Hub")->AddComponent<HubRecorder>();
        area = engine::GameObject::Create("Area")->AddComponent<SkillAreaDamage>();
        area->InitSkill(Hit(5000), {});
    }
    void Enter(EnemyBase* e) { area->OnTriggerEnter(e->GetComponent<engine::Collider>()); }
    HubRecorder* hub = nullptr;
    SkillAreaDamage* area = nullptr;
};

TEST_F(SkillAreaDamageTest, AnEnemyWaitingForRevivalIsNotKilledAgainByTheNextTick) {
    cMonster row = Row(eMonsterType::MT_Normal);
    row.IsRevival = true;
    Enemy en = Make(row);
    Enter(en.e);
    area->UpdateTic();
    area->UpdateTic();
    EXPECT_EQ(hub->deaths.size(), 1u);
    EXPECT_EQ(hub->revivalList.size(), 1u);
    EXPECT_EQ(en.e->curHP, 1000);
}

TEST_F(SkillAreaDamageTest, AnEnemyReArmedSinceItEnteredIsDroppedNotHit) {
    Enemy en = Make(Row(eMonsterType::MT_Normal, 100000.0f));
    Enter(en.e);
    // Back to its pool and out again elsewhere: no exit reached the area.
    en.e->gameObject()->SetActive(false);
    en.e->gameObject()->SetActive(true);
    en.e->Init(nullptr, {0.0f, 0.0f, 10.0f}, StatusBase(*en.row, nullptr), *en.row, eMonsterType::MT_None);
    area->UpdateTic();
    EXPECT_EQ(en.e->curHP, 100000);
    EXPECT_TRUE(area->enemys.empty());

    Enter(en.e);
    area->UpdateTic();
    EXPECT_EQ(en.e->curHP, 95000);
}

TEST_F(SkillAreaDamageTest, ListsByContactAndFirstHitLandsTwoFramesAfterSetTime) {
    Enemy a = Make(Row(eMonsterType::MT_Normal, 100000.0f));
    Enemy b = Make(Row(eMonsterType::MT_Normal, 100000.0f));
    Enter(a.e);
    Enter(b.e);
    Enter(b.e);
    area->OnTriggerExit(b.e->GetComponent<engine::Collider>());
    ASSERT_EQ(area->enemys.size(), 2u);
    area->SetTime(1.0f, 100.0f);
    Frame();
    EXPECT_EQ(a.e->curHP, 100000);
    Frame();
    EXPECT_EQ(a.e->curHP, 95000);
    EXPECT_EQ(b.e->curHP, 95000);
    Seconds(1.1);
    // One blast only, then back: it has no pool here, so it is gone.
    EXPECT_EQ(a.e->curHP, 95000);
}

}  // namespace
