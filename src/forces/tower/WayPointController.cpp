/*
 * Collects the path by walking the transform tree, taking each parent before its children.
 */
#include "forces/tower/WayPointController.h"

namespace {
void CollectActive(engine::Transform* parent, std::vector<engine::Ref<engine::Transform>>& out) {
    for (engine::Transform* child : parent->children()) {
        // An inactive child drops out together with its whole subtree.
        if (!child->gameObject()->ActiveInHierarchy()) continue;
        out.emplace_back(child);
        CollectActive(child, out);
    }
}
}  // namespace

void WayPointController::Init() {
    if (!wayPoints.empty()) return;
    CollectActive(transform(), wayPoints);
}
