#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <string>

#include "engine/animation/Animation.h"
#include "engine/core/Engine.h"

using namespace engine;

namespace {

class AnimationFindState : public testing::Test {
  protected:
    void SetUp() override {
        Engine::Reset();
        anim = GameObject::Create("Enemy")->AddComponent<Animation>();
        // A state named apart from its clip, and clips whose names differ only in case or length.
        anim->AddClip(AnimationClip::Make("Battle_Idle_01", 1.0f), "idle");
        anim->AddClip(AnimationClip::Make("Attack_01", 0.5f));
        anim->AddClip(AnimationClip::Make("ATTACK_01_Loop", 0.5f));
        anim->AddClip(AnimationClip::Make("Die", 2.0f));
        anim->AddClip(AnimationClip::Make(longName, 1.0f));
    }
    void TearDown() override { Engine::Reset(); }

    // The found state's name, or "-" for none.
    std::string Found(const std::string& query) const {
        const AnimationState* s = anim->FindStateIgnoringCase(query);
        return s ? s->name() : "-";
    }

    const std::string longName = std::string(70, 'A') + "_Skill";
    Animation* anim = nullptr;
};

TEST_F(AnimationFindState, MatchesStateOrClipNameInAnyAsciiCase) {
    const struct {
        std::string query, expected;
    } cases[] = {
        {"attack_01", "Attack_01"},
        {"ATTACK_01", "Attack_01"},
        {"attack_01_loop", "ATTACK_01_Loop"},
        {"IDLE", "idle"},            // by the state's own name
        {"battle_idle_01", "idle"},  // by its clip's name
        {"dIE", "Die"},
        {std::string(70, 'a') + "_skill", longName},  // longer than the folded query's stack copy
        {"attack_0", "-"},
        {"attack_02", "-"},
        {"Di", "-"},
        {"", "-"},
        {"Attack_01 ", "-"},
    };
    for (const auto& c : cases) EXPECT_EQ(Found(c.query), c.expected) << "query \"" << c.query << "\"";
}

TEST_F(AnimationFindState, FirstStateInOrderWinsAndOnlyAsciiLettersFold) {
    // A later state whose own name matches does not hide an earlier one matched by its clip.
    anim->AddClip(AnimationClip::Make("Run", 1.0f), "Battle_Idle_01");
    EXPECT_EQ(Found("BATTLE_IDLE_01"), "idle");
    // Folding is A to Z only: other bytes must be equal as they stand.
    anim->AddClip(AnimationClip::Make("Caf\xC3\x89", 1.0f));
    EXPECT_EQ(Found("caf\xC3\x89"), "Caf\xC3\x89");
    EXPECT_EQ(Found("caf\xC3\xA9"), "-");
    anim->AddClip(AnimationClip::Make("[Hit]", 1.0f));
    EXPECT_EQ(Found("[hit]"), "[Hit]");
    EXPECT_EQ(Found("{hit}"), "-");
    // A replaced or removed state is found no more under its old clip.
    anim->AddClip(AnimationClip::Make("Death", 1.0f), "Die");
    EXPECT_EQ(Found("death"), "Die");
    anim->RemoveClip("Die");
    EXPECT_EQ(Found("die"), "-");
    EXPECT_EQ(Found("death"), "-");
}

// Callers keep what they found by name while the stamp holds, so every change of the list must move it
// and no two players may share one.
TEST_F(AnimationFindState, StatesStampMovesWithEveryChangeOfTheListAndDiffersBetweenPlayers) {
    const uint64_t start = anim->statesStamp();
    anim->FindStateIgnoringCase("die")->SetEnabled(true);
    anim->Play("Attack_01");
    anim->Advance(0.1f);
    EXPECT_EQ(anim->statesStamp(), start) << "playing and advancing leave the list as it is";

    const ClipPtr run = AnimationClip::Make("Run", 1.0f);
    const struct {
        const char* change;
        std::function<void()> apply;
    } changes[] = {
        {"a clip added", [&] { anim->AddClip(run); }},
        {"a state replaced", [&] { anim->AddClip(AnimationClip::Make("Run2", 1.0f), "Run"); }},
        {"a state removed by name", [&] { anim->RemoveClip("Run"); }},
        {"states removed by clip", [&] { anim->RemoveClip(run); }},
    };
    uint64_t last = start;
    for (const auto& c : changes) {
        c.apply();
        EXPECT_NE(anim->statesStamp(), last) << c.change;
        last = anim->statesStamp();
    }

    auto* other = GameObject::Create("Other")->AddComponent<Animation>();
    EXPECT_NE(other->statesStamp(), anim->statesStamp());
    Animation* copied = Instantiate(anim);
    ASSERT_NE(copied, nullptr);
    EXPECT_NE(copied->statesStamp(), anim->statesStamp()) << "a copy holds states of its own";
}

// Callers also skip reading a player while the newest stamp of all players holds, so every stamp given
// (a list changed, a player made or copied) must be that newest one, and nothing else may move it.
TEST_F(AnimationFindState, TheLastStampIsTheNewestGivenToAnyPlayer) {
    EXPECT_EQ(Animation::LastStamp(), anim->statesStamp());
    const uint64_t before = Animation::LastStamp();
    anim->Play("Die");
    anim->Advance(0.1f);
    anim->Stop();
    anim->FindStateIgnoringCase("attack_01");
    EXPECT_EQ(Animation::LastStamp(), before) << "playing, advancing and finding give no stamp";

    auto* other = GameObject::Create("Other")->AddComponent<Animation>();
    const ClipPtr run = AnimationClip::Make("Run", 1.0f);
    const struct {
        const char* change;
        std::function<const Animation*()> apply;
    } changes[] = {
        {"a player made", [&]() -> const Animation* { return other; }},
        {"a clip added",
         [&] {
             anim->AddClip(run);
             return anim;
         }},
        {"a clip added to the other",
         [&] {
             other->AddClip(run);
             return other;
         }},
        {"a state replaced",
         [&] {
             anim->AddClip(AnimationClip::Make("Run2", 1.0f), "Run");
             return anim;
         }},
        {"a state removed by name",
         [&] {
             anim->RemoveClip("Run");
             return anim;
         }},
        {"states removed by clip",
         [&] {
             other->RemoveClip(run);
             return other;
         }},
        {"a player copied", [&] { return static_cast<const Animation*>(Instantiate(anim)); }},
    };
    uint64_t last = before;
    for (const auto& c : changes) {
        const Animation* changed = c.apply();
        ASSERT_NE(changed, nullptr) << c.change;
        EXPECT_GT(Animation::LastStamp(), last) << c.change;
        EXPECT_EQ(Animation::LastStamp(), changed->statesStamp()) << c.change;
        last = Animation::LastStamp();
    }
}

}  // namespace
