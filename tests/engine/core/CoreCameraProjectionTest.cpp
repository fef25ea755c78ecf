#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>

#include "engine/core/Engine.h"
#include "engine/platform/Device.h"
#include "testkit/Harness.h"

using namespace engine;

namespace {

class CoreCameraProjectionTest : public testkit::EngineFixture {};

// The projection as first written, every term worked out on each call.
Vector3 PlainWorldToScreen(const Camera& c, Vector3 world) {
    const Transform* t = c.transform();
    Vector3 p = Quaternion::Inverse(t->rotation()) * (world - t->position());
    float halfH = c.orthographic ? c.orthographicSize : p.z * std::tan(c.fieldOfView * 0.5f * Mathf::Deg2Rad);
    Vector3 v(0.5f, 0.5f, p.z);
    if (halfH != 0.0f) {
        float halfW = halfH * c.aspect();
        v = Vector3(p.x / (2.0f * halfW) + 0.5f, p.y / (2.0f * halfH) + 0.5f, p.z);
    }
    float x0 = c.rect.x * static_cast<float>(Device::ScreenWidth());
    float y0 = c.rect.y * static_cast<float>(Device::ScreenHeight());
    return {x0 + v.x * static_cast<float>(c.pixelWidth()), y0 + v.y * static_cast<float>(c.pixelHeight()),
            v.z};
}

bool SameBits(Vector3 a, Vector3 b) {
    return std::bit_cast<uint32_t>(a.x) == std::bit_cast<uint32_t>(b.x) &&
           std::bit_cast<uint32_t>(a.y) == std::bit_cast<uint32_t>(b.y) &&
           std::bit_cast<uint32_t>(a.z) == std::bit_cast<uint32_t>(b.z);
}

// Two cameras of different fields of view projected by turns, with the fields of view, the rects and
// the kind changed between calls: every result must carry exactly the bits of the plain working.
TEST_F(CoreCameraProjectionTest, ProjectionKeepsTheBitsOfThePlainWorkingThroughEveryChange) {
    GameObject* rig = GameObject::Create("Rig");
    rig->transform()->SetPosition({1.5f, -2.0f, 0.25f});
    rig->transform()->SetRotation(Quaternion::Euler({10.0f, 35.0f, -5.0f}));
    Camera* a = GameObject::Create("A", rig->transform())->AddComponent<Camera>();
    a->transform()->SetLocalPosition({0.0f, 3.0f, -12.0f});
    Camera* b = GameObject::Create("B")->AddComponent<Camera>();
    b->transform()->SetPosition({0.0f, 0.0f, -10.0f});
    b->fieldOfView = 35.0f;
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const float fovs[] = {60.0f, 35.0f, 90.0f, 0.0f, -0.0f, 1e-3f, 179.0f, nan, 60.0f};
    const Vector3 points[] = {{0, 0, 0}, {3, -4, 0.5f}, {-7.25f, 2.5f, 9}, {0, 0, -10}, {1e4f, -1e4f, 3}};
    int checked = 0;
    for (int round = 0; round < 3; ++round) {
        for (float fov : fovs) {
            a->fieldOfView = fov;
            a->orthographic = round == 2;
            a->orthographicSize = 4.0f + static_cast<float>(round);
            b->rect = round == 1 ? Rect(0.25f, 0.1f, 0.5f, 0.8f) : Rect(0.0f, 0.0f, 1.0f, 1.0f);
            for (const Vector3& w : points) {
                for (Camera* c : {a, b, a}) {
                    const Vector3 got = c->WorldToScreenPoint(w);
                    const Vector3 want = PlainWorldToScreen(*c, w);
                    ASSERT_TRUE(SameBits(got, want) || (std::isnan(got.x) && std::isnan(want.x)))
                        << c->name() << " fov " << c->fieldOfView << " round " << round << " point " << w.x;
                    EXPECT_TRUE(SameBits(c->ViewportToScreenPoint(c->WorldToViewportPoint(w)), got) ||
                                std::isnan(got.x));
                    ++checked;
                }
            }
        }
    }
    EXPECT_EQ(checked, 3 * 9 * 5 * 3);
}

}  // namespace
