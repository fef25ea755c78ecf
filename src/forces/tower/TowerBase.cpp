/*
 * Turns the player's range stat into the attack range, the circle's scale and the camera diameter.
 * Init only stores the multiplier, so the range reflects it once OnUpdateStatus has run.
 * RangeForcedChange overrides range and diameter until the next OnUpdateStatus.
 */
#include "forces/tower/TowerBase.h"

#include "battle/IngameData.h"
#include "engine/values/Format.h"

namespace {
// The smallest diameter the camera fits, so a short range never zooms in past the tower.
constexpr float kMinCameraDiameter = 8.0f;
}  // namespace

void TowerBase::Init(std::vector<engine::Ref<engine::Transform>> way, float mVal) {
    (void)way;
    multipleVal = mVal;
    engine::Debug::Log("range : " + engine::ToText(range));
}

void TowerBase::UpdateTic(float sec) {
    (void)sec;
}

void TowerBase::SetCircleScale(float r) {
    if (engine::GameObject* circle = rangeObj.Get())
        circle->transform()->SetLocalScale({r * 2.0f, 1.0f, r * 2.0f});
}

void TowerBase::OnUpdateStatus() {
    IngameData* data = IngameData::Instance();
    range = data->GetSatusValue(DLL_Datatables::eAbilityType::AT_ATKRange) * multipleVal *
            (1.0f + data->GetPassiveValue(DLL_Datatables::eEffectType::ET_ATKRange_C));
    SetCircleScale(range);
    diameter = range * 2.0f;
    // A stat of 5, multiplier 2 and passive 0.1 give range 11 and diameter 22, brought back to 11
    // here so the multiplier does not widen the camera view.
    if (multipleVal > 1.0f) diameter /= multipleVal;
}

void TowerBase::RangeForcedChange(float r, bool changeScale) {
    range = r;
    if (changeScale) SetCircleScale(r);
    diameter = r * 2.0f;
    testCamCorrect = 0.0f;
}

float TowerBase::GetTest() {
    if (diameter < kMinCameraDiameter) diameter = kMinCameraDiameter;
    return diameter + testCamCorrect;
}
