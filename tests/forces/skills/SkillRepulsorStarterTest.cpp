// The repulsor's starter: its end takes its lasers back, and a different repulsor skill taken while it
// stands ends it at once.
#include "forces/skills/SkillRepulsorStarter.h"

#include <gtest/gtest.h>

#include "battle_ui/PickSkillInfo.h"
#include "testkit/forces/SkillObjectFixture.h"

namespace {

using DLL_Datatables::eSpecialSkillType;

class SkillRepulsorStarterTest : public SkillObjectFixture {
  protected:
    // Stands in for the cast: sets the skill index by hand and hangs one laser on each anchor. The
    // lasers are appended to the caller's vector in anchor order, so a test can check them after
    // the starter has ended.
    SkillRepulsorStarter* Starter(std::vector<ObjectPoolReturn*>& lasers) {
        auto* s = MakeSkill<SkillRepulsorStarter>("SkillRepulsorStarter", {}, 1.0f);
        s->skillIdx = 1090;
        for (const auto& anchor : s->posList)
            lasers.push_back(GameManager::Instance()->MakeObject("SkillRepulsor_laser_1090", anchor.Get(),
                                                                 engine::Space::Self, 0.9f, nullptr, true,
                                                                 LoadType::Effect));
        return s;
    }
};

TEST_F(SkillRepulsorStarterTest, ItsEndReturnsEveryLaserOnItsAnchors) {
    std::vector<ObjectPoolReturn*> lasers;
    SkillRepulsorStarter* s = Starter(lasers);
    // With no lasers, the loops below would pass without checking anything.
    ASSERT_FALSE(lasers.empty());
    // Lasers that would outlive the starter still end with it.
    for (ObjectPoolReturn* l : lasers) l->StartEndTimer(10.0f);
    // 1.05 s is past the starter's life of 1 s but far short of the lasers' 10 s, so their return
    // can only come from the starter's end.
    Seconds(1.05);
    EXPECT_TRUE(Returned(s));
    for (ObjectPoolReturn* l : lasers) EXPECT_TRUE(Returned(l));
}

struct RepulsorPick {
    const char* name;
    eSpecialSkillType type;
    int32_t idx;
    bool ends;
};

// Reuses the starter fixture, so each case begins with a standing repulsor of index 1090 and its
// lasers.
class SkillRepulsorPickTest : public SkillRepulsorStarterTest,
                              public ::testing::WithParamInterface<RepulsorPick> {};

TEST_P(SkillRepulsorPickTest, OnlyADifferentRepulsorSkillEndsItAndItsCoolDown) {
    const RepulsorPick& c = GetParam();
    int stopped = 0;
    // The timer's key is the starter's own skill index. No frame runs before the checks, so the 30
    // s cannot run out and a call can only come from the pick notification.
    Battle().equipSkills.cooltimer.AddTimer(1090, 30.0f,
                                            [&](const CountDownTimer::TimerInfo&) { ++stopped; });
    std::vector<ObjectPoolReturn*> lasers;
    SkillRepulsorStarter* s = Starter(lasers);
    PickSkillInfo taken;
    taken.data = std::make_shared<PickSkillData>();
    taken.data->special = Special(c.type, c.idx);
    GameManager::Instance()->Notify_OnUpdatePickSkill(taken);
    // Checked without stepping a frame: the end has to happen inside the notification itself.
    EXPECT_EQ(Returned(s), c.ends);
    for (ObjectPoolReturn* l : lasers) EXPECT_EQ(Returned(l), c.ends);
    EXPECT_EQ(stopped, c.ends ? 1 : 0);
}

// Both the type and the index count. 1099 is a repulsor other than 1090 and ends it; 1090 is the
// same skill and leaves it; 1110 differs in index but is a wheel, so it leaves it too.
INSTANTIATE_TEST_SUITE_P(
    Picks, SkillRepulsorPickTest,
    ::testing::Values(RepulsorPick{"HigherRepulsor", eSpecialSkillType::SST_Repulsor, 1099, true},
                      RepulsorPick{"SameRepulsor", eSpecialSkillType::SST_Repulsor, 1090, false},
                      RepulsorPick{"OtherType", eSpecialSkillType::SST_Wheel, 1110, false}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
