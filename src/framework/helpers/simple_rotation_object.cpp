/*
 * Turns the object about its own z axis, scaled by frame time.
 */
#include "framework/helpers/simple_rotation_object.h"

void simple_rotation_object::Update() {
    transform()->Rotate(engine::Vector3(0.0f, 0.0f, myRotationSpeed * engine::Time::deltaTime()),
                        engine::Space::Self);
}
