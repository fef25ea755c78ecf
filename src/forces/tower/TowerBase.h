#pragma once
// The tower at the centre of a battle: its attack range (radius), the range circle that shows it and
// the diameter the camera fits. TowerNormal stands still; TowerMove walks the scene's way points.
#include <vector>

#include "engine/core/Engine.h"

class TowerBase : public engine::Component {
  public:
    // The range circle; its local scale is (2 × range, 1, 2 × range).
    engine::Ref<engine::GameObject> rangeObj;
    // Anchor of the tower's HP gauge on the battle screen.
    engine::Ref<engine::Transform> hpTrans;
    // The part moved to the tutorial layer with the character.
    engine::Ref<engine::Transform> changeLayerTrans;
    // Attack range (radius) in world units.
    float range = 0.0f;
    // Diameter for the camera fit; without the scene's range multiplier.
    float diameter = 0.0f;
    // The scene's range multiplier (2 in a "_Forward" scene).
    float multipleVal = 1.0f;
    // Camera zoom correction added by GetTest.
    float testCamCorrect = 8.0f;

    // Called once by the mode's set-up; way is the scene's way-point list.
    virtual void Init(std::vector<engine::Ref<engine::Transform>> way, float mVal);
    // Once per frame of a main chapter.
    virtual void UpdateTic(float sec);

    // Range from the player's range stat, the multiplier and the range passive; resizes the circle.
    void OnUpdateStatus();
    // Sets the range outright (the win sequence); the camera correction drops to 0.
    void RangeForcedChange(float r, bool changeScale);
    // The camera size: the diameter raised to at least 8 (and kept so) plus the correction.
    float GetTest();
    float GetRange() const { return range; }
    float GetDiameter() const { return diameter; }
    void SetTest(float cam) { testCamCorrect = cam; }

  protected:
    void SetCircleScale(float r);
};
