/*
 * Reads size and range once, in Awake; a circle scaled to 6 on x gives a range of 3, and without a
 * circle the range keeps its value.
 */
#include "forces/tower/Tower.h"

#include "engine/physics/Collider.h"
#include "engine/values/Format.h"

void Tower::Awake() {
    // The body's box stands in for its mesh bounds.
    if (auto* box = GetComponent<engine::BoxCollider>()) size = box->size;
    engine::Debug::Log(engine::Format("MeshCollider size: ({0}, {1}, {2})", size.x, size.y, size.z));
    if (engine::GameObject* circle = rangeObj.Get()) range = circle->transform()->localScale().x * 0.5f;
    engine::Debug::Log("range : " + engine::ToText(range));
}
