#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "testkit/Harness.h"

using namespace engine;

namespace {

class CoreHierarchyOrderTest : public testkit::EngineFixture {};

// The names of the listed objects that are part of the test, in order.
std::vector<std::string> Ours(const std::vector<GameObject*>& listed) {
    std::vector<std::string> out;
    for (GameObject* go : listed)
        if (go->name.rfind("o", 0) == 0) out.push_back(go->name);
    return out;
}

std::vector<std::string> Ours(const std::vector<Transform*>& listed) {
    std::vector<GameObject*> objects;
    for (Transform* t : listed) objects.push_back(t->gameObject());
    return Ours(objects);
}

void Drop(std::vector<std::string>& list, const std::string& name) {
    list.erase(std::remove(list.begin(), list.end(), name), list.end());
}

// Objects moving between the scene's roots and two parents in many orders (back in the order they
// left, the reverse, at random, with roots moved to the front and objects destroyed between): the
// roots and each parent's children keep exactly the order of a plain model of the lists.
TEST_F(CoreHierarchyOrderTest, RootsAndChildrenKeepTheirOrderThroughEveryMove) {
    GameObject* parents[2] = {GameObject::Create("P0"), GameObject::Create("P1")};
    std::vector<GameObject*> objects;
    std::vector<std::string> roots;
    std::vector<std::string> children[2];
    for (int i = 0; i < 16; ++i) {
        objects.push_back(GameObject::Create("o" + std::to_string(i)));
        roots.push_back(objects.back()->name);
    }
    uint32_t seed = 12345;
    const auto next = [&](uint32_t n) {
        seed = seed * 1664525u + 1013904223u;
        return (seed >> 8) % n;
    };
    const auto check = [&](int step) {
        ASSERT_EQ(Ours(SceneManager::RootObjects()), roots) << "step " << step;
        for (int p = 0; p < 2; ++p)
            ASSERT_EQ(Ours(parents[p]->transform()->children()), children[p]) << "step " << step;
    };
    size_t fifo = 0;
    for (int step = 0; step < 600; ++step) {
        const int phase = (step / 100) % 3;  // in order, in reverse, at random
        size_t i = phase == 0   ? fifo++ % objects.size()
                   : phase == 1 ? objects.size() - 1 - fifo++ % objects.size()
                                : next(static_cast<uint32_t>(objects.size()));
        GameObject* go = objects[i];
        if (!go) continue;
        const std::string name = go->name;
        const uint32_t op = next(10);
        if (op < 4) {
            const int p = static_cast<int>(op % 2);
            if (go->transform()->parent() == parents[p]->transform()) continue;
            go->transform()->SetParent(parents[p]->transform(), op < 2);
            Drop(roots, name);
            Drop(children[0], name);
            Drop(children[1], name);
            children[p].push_back(name);
        } else if (op < 8) {
            if (!go->transform()->parent()) continue;
            go->transform()->SetParent(nullptr, op < 6);
            Drop(children[0], name);
            Drop(children[1], name);
            roots.push_back(name);
        } else if (op == 8 && !go->transform()->parent()) {
            go->transform()->SetAsFirstSibling();
            Drop(roots, name);
            roots.insert(roots.begin(), name);
        } else if (op == 9 && next(8) == 0) {
            DestroyImmediate(go);
            objects[i] = nullptr;
            Drop(roots, name);
            Drop(children[0], name);
            Drop(children[1], name);
        }
        check(step);
        if (HasFatalFailure()) return;
    }
}

}  // namespace
