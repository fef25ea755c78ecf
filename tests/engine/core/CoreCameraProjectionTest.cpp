/*
 * Checks that a camera's world-to-screen projection matches, bit for bit, a plain reference that
 * works every term out afresh from the camera's current state. One test projects through two
 * cameras by turns while their settings change; the other changes one input at a time on a single
 * camera, then tries a copy of it. Both also send each point through the viewport step and expect
 * the same screen point. A value left over from an earlier call, or from the other camera, would
 * show as a mismatch.
 */
#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <functional>
#include <limits>

#include "engine/core/Engine.h"
#include "engine/platform/Device.h"
#include "testkit/Harness.h"

using namespace engine;

namespace {

class CoreCameraProjectionTest : public testkit::EngineFixture {};

// The projection as first written, every term worked out on each call.
Vector3 PlainWorldToScreen(const Camera& c, Vector3 world) {
    // Only the transform's position and rotation are read, so a parent's scale can reach the
    // reference only through what these two report.
    const Transform* t = c.transform();
    Vector3 p = Quaternion::Inverse(t->rotation()) * (world - t->position());
    // Half the height of the view at the point's depth. With a field of view of 90 and p.z = 10 it
    // is about 10 * tan(45°) = 10; for an orthographic camera it is the same at every depth.
    // Behind a perspective camera p.z is negative and so is halfH, which mirrors the point.
    float halfH = c.orthographic ? c.orthographicSize : p.z * std::tan(c.fieldOfView * 0.5f * Mathf::Deg2Rad);
    Vector3 v(0.5f, 0.5f, p.z);
    // A zero half height (zero size, zero field of view or a point at zero depth) would divide by
    // zero, so the centre 0.5, 0.5 stands. Negative zero compares equal to zero and takes the same
    // way, while NaN compares unequal and goes on into the division.
    if (halfH != 0.0f) {
        float halfW = halfH * c.aspect();
        // Maps -halfW..halfW to 0..1: p.x = halfW gives 0.5 + 0.5 = 1, the right edge, and p.x = 0
        // gives 0.5.
        v = Vector3(p.x / (2.0f * halfW) + 0.5f, p.y / (2.0f * halfH) + 0.5f, p.z);
    }
    // The rect is in fractions of the screen, so x = 0.25 on a screen 1440 wide starts at pixel
    // 360.
    float x0 = c.rect.x * static_cast<float>(Device::ScreenWidth());
    float y0 = c.rect.y * static_cast<float>(Device::ScreenHeight());
    return {x0 + v.x * static_cast<float>(c.pixelWidth()), y0 + v.y * static_cast<float>(c.pixelHeight()),
            v.z};
}

// Stricter than ==: 0.0 and -0.0 differ here, and a NaN matches only a NaN of the same bits.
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
    // The values include both zeros, which end in the centre case, and NaN, which is unequal even
    // to itself. The closing 60 checks that the camera recovers after NaN.
    const float fovs[] = {60.0f, 35.0f, 90.0f, 0.0f, -0.0f, 1e-3f, 179.0f, nan, 60.0f};
    // The fourth point is exactly where b stands, so its depth there is zero and the centre case
    // is taken at any field of view.
    const Vector3 points[] = {{0, 0, 0}, {3, -4, 0.5f}, {-7.25f, 2.5f, 9}, {0, 0, -10}, {1e4f, -1e4f, 3}};
    int checked = 0;
    for (int round = 0; round < 3; ++round) {
        for (float fov : fovs) {
            a->fieldOfView = fov;
            // Only the last round is orthographic, so the size set below changes nothing in the
            // first two, nor does the field of view of a in the third.
            a->orthographic = round == 2;
            a->orthographicSize = 4.0f + static_cast<float>(round);
            b->rect = round == 1 ? Rect(0.25f, 0.1f, 0.5f, 0.8f) : Rect(0.0f, 0.0f, 1.0f, 1.0f);
            for (const Vector3& w : points) {
                // Camera a comes again right after b, so anything kept from a's first call must
                // survive a projection by another camera.
                for (Camera* c : {a, b, a}) {
                    const Vector3 got = c->WorldToScreenPoint(w);
                    const Vector3 want = PlainWorldToScreen(*c, w);
                    // A NaN field of view makes x NaN on both sides, and the bits of a NaN may
                    // vary, so two NaNs in x are accepted as a match.
                    ASSERT_TRUE(SameBits(got, want) || (std::isnan(got.x) && std::isnan(want.x)))
                        << c->name() << " fov " << c->fieldOfView << " round " << round << " point " << w.x;
                    EXPECT_TRUE(SameBits(c->ViewportToScreenPoint(c->WorldToViewportPoint(w)), got) ||
                                std::isnan(got.x));
                    ++checked;
                }
            }
        }
    }
    // 3 rounds, 9 fields of view, 5 points and 3 projections make 405; a change to either list
    // needs a change here too.
    EXPECT_EQ(checked, 3 * 9 * 5 * 3);
}

// The same bits in every component, but where both are NaN: which NaN comes out where two meet in a
// sum or a product is the compiler's choice of operand order, not the projection's.
bool SameBitsOrBothNaN(Vector3 a, Vector3 b) {
    auto same = [](float x, float y) {
        return std::bit_cast<uint32_t>(x) == std::bit_cast<uint32_t>(y) || (std::isnan(x) && std::isnan(y));
    };
    return same(a.x, b.x) && same(a.y, b.y) && same(a.z, b.z);
}

// Each input the projection depends on changed between two projections: the second must carry the bits
// of the plain working, not those kept from the first (the changes pile up, each from the last state).
TEST_F(CoreCameraProjectionTest, EveryChangeOfAnInputReachesTheNextProjection) {
    GameObject* rig = GameObject::Create("Rig");
    rig->transform()->SetPosition({1.5f, -2.0f, 0.25f});
    rig->transform()->SetRotation(Quaternion::Euler({10.0f, 35.0f, -5.0f}));
    GameObject* other = GameObject::Create("Other");
    other->transform()->SetPosition({-4.0f, 1.0f, 2.0f});
    // The camera hangs under the rig, so the later changes to the parent have to reach it without
    // any call on its own transform.
    Camera* cam = GameObject::Create("Cam", rig->transform())->AddComponent<Camera>();
    cam->transform()->SetLocalPosition({0.0f, 3.0f, -12.0f});
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const float inf = std::numeric_limits<float>::infinity();
    // The name only labels a failure. The functions capture the test's locals by reference and
    // must run while those are alive.
    struct Change {
        const char* name;
        std::function<void()> apply;
    };
    Transform* t = cam->transform();
    const Change changes[] = {
        {"own local position",
         [&] {
             t->SetLocalPosition({0.5f, 2.0f, -8.0f});
         }},
        {"own local rotation", [&] { t->SetLocalRotation(Quaternion::Euler(5.0f, -20.0f, 3.0f)); }},
        {"parent position",
         [&] {
             rig->transform()->SetPosition({-1.0f, 0.5f, 4.0f});
         }},
        {"parent rotation", [&] { rig->transform()->SetRotation(Quaternion::Euler(0.0f, 90.0f, 0.0f)); }},
        {"parent scale",
         [&] {
             rig->transform()->SetLocalScale({2.0f, 0.5f, 1.0f});
         }},
        {"new parent", [&] { t->SetParent(other->transform(), false); }},
        {"to the root", [&] { t->SetParent(nullptr, true); }},
        {"zero position",
         [&] {
             t->SetLocalPosition({0.0f, 0.0f, 0.0f});
         }},
        {"negative zero position",
         [&] {
             // Equal to the position before it under ==, yet not the same in bits: for a point at
             // -0, -0 - 0 is -0 but -0 - (-0) is +0.
             t->SetLocalPosition({-0.0f, -0.0f, -0.0f});
         }},
        {"identity rotation", [&] { t->SetLocalRotation(Quaternion::identity()); }},
        {"field of view", [&] { cam->fieldOfView = 35.0f; }},
        {"field of view NaN", [&] { cam->fieldOfView = nan; }},
        {"field of view zero", [&] { cam->fieldOfView = 0.0f; }},
        {"field of view negative zero", [&] { cam->fieldOfView = -0.0f; }},
        {"field of view back", [&] { cam->fieldOfView = 60.0f; }},
        {"orthographic", [&] { cam->orthographic = true; }},
        {"orthographic size", [&] { cam->orthographicSize = 2.5f; }},
        {"orthographic size zero", [&] { cam->orthographicSize = 0.0f; }},
        {"orthographic size negative zero", [&] { cam->orthographicSize = -0.0f; }},
        {"orthographic size infinite", [&] { cam->orthographicSize = inf; }},
        {"perspective again", [&] { cam->orthographic = false; }},
        {"rect x", [&] { cam->rect.x = 0.25f; }},
        {"rect y", [&] { cam->rect.y = 0.125f; }},
        {"rect width", [&] { cam->rect.width = 0.5f; }},
        {"rect height", [&] { cam->rect.height = 0.75f; }},
        {"rect height zero", [&] { cam->rect.height = 0.0f; }},
        {"rect back", [&] { cam->rect = Rect(0.0f, 0.0f, 1.0f, 1.0f); }},
        {"screen width", [&] { Device::SetScreenSize(1440, Device::ScreenHeight()); }},
        {"screen height", [&] { Device::SetScreenSize(Device::ScreenWidth(), 1600); }},
        {"same values again", [&] { t->SetLocalPosition(t->localPosition()); }},
    };
    // Besides plain points these hold negative zeros, values below the smallest normal float
    // (1e-40), and an infinity, which can turn into NaN on the way and so needs the looser
    // comparison.
    const Vector3 points[] = {
        {0, 0, 0}, {3, -4, 0.5f}, {-0.0f, -0.0f, -0.0f}, {1e-40f, -1e-41f, 7}, {inf, 1, 2}};
    auto expectPlain = [&](const char* when) {
        for (const Vector3& w : points) {
            const Vector3 want = PlainWorldToScreen(*cam, w);
            EXPECT_TRUE(SameBitsOrBothNaN(cam->WorldToScreenPoint(w), want)) << when << " point " << w.x;
            EXPECT_TRUE(SameBitsOrBothNaN(cam->ViewportToScreenPoint(cam->WorldToViewportPoint(w)), want))
                << when;
        }
    };
    // Projects once before any change, so that the first change too has an earlier result that
    // could wrongly be kept.
    expectPlain("start");
    for (const Change& ch : changes) {
        ch.apply();
        expectPlain(ch.name);
    }
    // A copy projects through its own placement.
    GameObject* copy =
        Instantiate(cam->gameObject(), Vector3(9.0f, -3.0f, 1.0f), Quaternion::Euler(0, 45, 0));
    Camera* copied = copy->GetComponent<Camera>();
    ASSERT_NE(copied, nullptr);
    for (const Vector3& w : points)
        EXPECT_TRUE(SameBitsOrBothNaN(copied->WorldToScreenPoint(w), PlainWorldToScreen(*copied, w)))
            << "copy";
    // The screen size belongs to Device and not to the camera, so it is put back for whatever runs
    // next.
    Device::SetScreenSize(Device::kDefaultWidth, Device::kDefaultHeight);
}

}  // namespace
