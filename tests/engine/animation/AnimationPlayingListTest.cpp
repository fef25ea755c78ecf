// A frame visits only the playing states of a player: these tests hold the frame's pass against the
// flags themselves, through every way a flag or the state list changes.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/animation/Animation.h"
#include "engine/core/Engine.h"

using namespace engine;

namespace {

constexpr float kStep = 1.0f / 60.0f;

class AnimationPlayingList : public testing::Test {
  protected:
    void SetUp() override {
        Engine::Reset();
        Frame::UseFixedStep(kStep);
        go = GameObject::Create("Enemy");
        anim = go->AddComponent<Animation>();
        // Each clip holds the object at its own x, so the pose shows which playing state came last.
        for (const char* name : {"A", "B", "C"}) anim->AddClip(Clip(name, 10.0f, WrapMode::Loop));
        // Ends within the first frame it plays.
        anim->AddClip(Clip("Short", 0.5f * kStep, WrapMode::Once));
    }
    void TearDown() override { Engine::Reset(); }

    static ClipPtr Clip(const std::string& name, float length, WrapMode wrap) {
        auto clip = AnimationClip::Make(name, length, wrap);
        const float x = static_cast<float>(name.size() == 1 ? name[0] - 'A' + 1 : 9);
        clip->AddCurve("", AnimatedProperty::LocalPosition, {{0.0f, {x, 0.0f, 0.0f}}});
        return clip;
    }

    // One frame through the frame's own pass: every state that was playing moved on by the step and
    // no other did (a once-clip that ended is back at 0 and stopped).
    static void ExpectFrameAdvancesExactlyThePlaying(Animation* a, const std::string& when) {
        std::map<const AnimationState*, float> before;
        std::vector<const AnimationState*> playing;
        for (const AnimationState& s : *a) {
            before[&s] = s.time;
            if (s.enabled()) playing.push_back(&s);
        }
        EXPECT_EQ(a->IsPlaying(), !playing.empty()) << when;
        EXPECT_EQ(a->stillNow(), playing.empty()) << when;
        Frame::Step();
        for (const AnimationState& s : *a) {
            const bool was = std::find(playing.begin(), playing.end(), &s) != playing.end();
            const bool ended = was && !s.enabled();
            const float expected = was && !ended ? before[&s] + kStep * s.speed : ended ? 0.0f : before[&s];
            EXPECT_EQ(s.time, expected) << when << ": " << s.name() << (was ? " playing" : " stopped");
            if (was) {
                EXPECT_GE(s.sampledTime(), 0.0f) << when << ": " << s.name() << " posed";
            }
        }
    }

    GameObject* go = nullptr;
    Animation* anim = nullptr;
};

// Several playing states pose in state order whatever order they started in: the last one's pose
// stands.
TEST_F(AnimationPlayingList, PlayingStatesPoseInStateOrderWhateverOrderTheyStartedIn) {
    const struct {
        std::vector<const char*> started;
        float x;  // the pose of the last playing state in state order
    } cases[] = {
        {{"A", "C"}, 3.0f}, {{"C", "A"}, 3.0f},      {{"C", "B", "A"}, 3.0f},
        {{"B", "A"}, 2.0f}, {{"B", "C", "A"}, 3.0f}, {{"A", "B"}, 2.0f},
    };
    for (const auto& c : cases) {
        anim->Stop();
        std::string label;
        for (const char* name : c.started) {
            anim->GetState(name)->SetEnabled(true);
            label += name;
        }
        ExpectFrameAdvancesExactlyThePlaying(anim, label);
        EXPECT_EQ(go->transform()->localPosition().x, c.x) << label;
    }
}

TEST_F(AnimationPlayingList, TheFramePassFollowsEveryChangeOfFlagsAndStates) {
    GameObject* copyObject = nullptr;
    const struct {
        const char* change;
        std::function<void()> apply;
    } changes[] = {
        {"nothing playing", [] {}},
        {"played", [&] { anim->Play("B"); }},
        {"another played", [&] { anim->Play("C"); }},
        {"a second one started", [&] { anim->GetState("A")->SetEnabled(true); }},
        {"one of two stopped by name", [&] { anim->Stop("A"); }},
        {"set off directly", [&] { anim->GetState("C")->SetEnabled(false); }},
        {"set on twice",
         [&] {
             anim->GetState("B")->SetEnabled(true);
             anim->GetState("B")->SetEnabled(true);
         }},
        // The first of two ends within the frame: the one after it still moves on.
        {"a once-clip ending ahead of another",
         [&] {
             anim->Stop();
             anim->GetState("Short")->SetEnabled(true);
             anim->GetState("A")->SetEnabled(true);
             anim->AddClip(Clip("D", 10.0f, WrapMode::Loop));
             anim->GetState("D")->SetEnabled(true);
         }},
        {"a playing state replaced by a new clip of its name",
         [&] { anim->AddClip(Clip("Z", 10.0f, WrapMode::Loop), "A"); }},
        {"a playing state removed by name",
         [&] {
             anim->Play("B");
             anim->RemoveClip("B");
         }},
        {"a playing state removed by clip",
         [&] {
             anim->Play("C");
             anim->RemoveClip(anim->GetState("C")->clip());  // the state's own handle
         }},
        {"played after removals", [&] { anim->Play("D"); }},
        {"played from the copy",
         [&] {
             copyObject = Instantiate(go);
             anim->Stop();
         }},
        {"stopped everywhere", [&] { anim->Stop(); }},
        {"played through the default clip",
         [&] {
             anim->SetClip(anim->GetState("D")->clip());
             anim->Play();
         }},
    };
    for (const auto& c : changes) {
        c.apply();
        ExpectFrameAdvancesExactlyThePlaying(anim, c.change);
        if (copyObject) {
            // The copy's states are its own: they play on while the original stops.
            auto* copied = copyObject->GetComponent<Animation>();
            ASSERT_NE(copied, nullptr);
            EXPECT_TRUE(copied->IsPlaying("D")) << c.change;
            ExpectFrameAdvancesExactlyThePlaying(copied, std::string(c.change) + " (copy)");
        }
    }
}

}  // namespace
