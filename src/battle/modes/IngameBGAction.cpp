/*
 * Moves the object along its own right axis each frame and shifts it back by one loop length at
 * the edge, so the scroll repeats endlessly. Init and Update share Step; SetReverseMode turns the
 * direction round and starts from the loop's far end.
 */
#include "battle/modes/IngameBGAction.h"

#include "battle/IngameData.h"

void IngameBGAction::Init(float spd) {
    speed = spd;
    engine::Vector3 p = transform()->localPosition();
    p.x = 0.0f;
    transform()->SetLocalPosition(p);
    multipleVal = 1.0f;
    Step();
}

void IngameBGAction::SetReverseMode() {
    engine::Vector3 p = transform()->localPosition();
    p.x = kLoopLength;
    transform()->SetLocalPosition(p);
    isReverse = true;
}

void IngameBGAction::Step() {
    if (engine::Time::timeScale() <= 0.0f) return;
    const IngameData* battle = IngameData::Existing();
    if (!battle || battle->ingameState == InGameState::WaitStart || battle->ingameState == InGameState::End)
        return;
    const float d = speed * multipleVal * engine::Time::deltaTime();
    engine::Transform* t = transform();
    const engine::Vector3 right = engine::Vector3::right();
    if (!isReverse) {
        t->Translate(right * d, engine::Space::Self);
        // Shifting by a whole loop keeps the overshoot: on an unrotated object, x 45.3 becomes 0.3
        // instead of 0.
        if (t->localPosition().x >= kLoopLength) t->Translate(right * -kLoopLength, engine::Space::Self);
    } else {
        t->Translate(right * -d, engine::Space::Self);
        if (t->localPosition().x <= 0.0f) t->Translate(right * kLoopLength, engine::Space::Self);
    }
}
