#pragma once
// The state player: per layer a list of named states over clips, one current state per layer that
// runs in scaled time (after the routines, with the clip players). Enabling the player starts each
// layer at its first state. Normalised time counts clip lengths played: 2.25 is a quarter into the
// third loop; a state that does not loop holds its last pose once past 1.
#include <limits>
#include <string>
#include <string_view>
#include <vector>

#include "engine/animation/Animation.h"

namespace engine {

struct AnimatorStateInfo {
    std::string name;
    float normalizedTime = 0.0f;
    float length = 0.0f;
    float speed = 1.0f;
    bool loop = false;
    bool IsName(std::string_view n) const { return name == n; }
};

class Animator final : public detail::Animated {
  public:
    Animator() = default;
    Animator(const Animator&) = default;

    // Multiplies every state's speed.
    float speed = 1.0f;

    // Adds a state to a layer (layers are made as needed); a clip that wraps (loop, ping-pong) loops.
    void AddState(std::string name, ClipPtr clip, int layer = 0, float stateSpeed = 1.0f);
    bool HasState(int layer, std::string_view name) const;
    int layerCount() const { return static_cast<int>(layers_.size()); }

    // Switches the layer (-1: the first layer holding the state) to the state at that normalised time;
    // without a time, a state already current runs on and another starts at 0. An unknown state is
    // logged and changes nothing.
    void Play(std::string_view stateName, int layer = -1,
              float normalizedTime = -std::numeric_limits<float>::infinity());
    // The layer's current state; an empty record for a layer without states.
    AnimatorStateInfo GetCurrentAnimatorStateInfo(int layer) const;

    void OnEnable() override;
    void Advance(float dt) override;

  private:
    struct State {
        std::string name;
        ClipPtr clip;
        float speed = 1.0f;
        bool loop = false;
    };
    struct Layer {
        std::vector<State> states;
        int current = -1;
        float normalizedTime = 0.0f;
    };
    void Pose(const Layer& layer);
    static int IndexOf(const Layer& layer, std::string_view name);

    std::vector<Layer> layers_;
};

}  // namespace engine
