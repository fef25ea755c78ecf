// The world seen from above: renderer records become shapes at their projected places, through the
// main camera when there is one, else through the fixed top-down map.
#include <gtest/gtest.h>

#include "ViewFixture.h"
#include "engine/render/ParticleSystem.h"
#include "ui/Ui.h"

using namespace engine;
using view::Rgba;
using viewtest::Near;
using viewtest::Show;
using viewtest::ToRgba;

// Places renderers in the world and checks them twice: first as the shapes CaptureWorld() returns,
// then as pixels. Frame() runs the engine before a capture, and WorldProjection::Current() chooses
// the projection for the screen size it is given, so camera changes need a new call. Shape
// positions are absolute screen pixels with the centre at (540, 960), while At() takes offsets
// from that centre. The last test covers the name colours that the widget tests rely on.
class WorldTest : public viewtest::ViewFixture {
  protected:
    // Returns the renderer so that a test can go on to rotate, reorder or switch off the object
    // through it.
    Renderer* Make(const std::string& name, RenderShape shape, Vector3 pos, Vector3 size, Color color) {
        GameObject* go = GameObject::Create(name);
        go->transform()->SetPosition(pos);
        auto* r = go->AddComponent<Renderer>();
        r->shape = shape;
        r->size = size;
        r->color = color;
        return r;
    }
    // The 1080 has to match the width passed to Current(), or the expected positions no longer
    // fit.
    static constexpr float kPpu = 1080.0f / view::WorldProjection::kTopDownSpan;  // 54 px per unit
};

TEST_F(WorldTest, TopDownMapPutsXRightAndZUp) {
    Make("Tower", RenderShape::Cylinder, {0, 0, 0}, {2, 1, 2}, Color(0.2f, 0.4f, 1.0f));
    Make("Range", RenderShape::Ring, {0, 0, 0}, {12, 0.1f, 12}, Color(1, 1, 1, 0.8f));
    Make("Enemy", RenderShape::Sphere, {3, 0, 5}, {1, 1, 1}, Color(1, 0.2f, 0.2f));
    Frame();
    auto shapes = view::CaptureWorld(view::WorldProjection::Current(1080, 1920));
    ASSERT_EQ(shapes.size(), 3u);
    // The range circle lies under everything else.
    EXPECT_EQ(shapes[0].kind, view::ShapeKind::Ring);
    // A ring's size is its diameter: 12 units give a radius of 6, or 324 pixels.
    EXPECT_NEAR(shapes[0].radius, 6 * kPpu, 0.01f);
    const auto& enemy = shapes[2];
    EXPECT_EQ(enemy.kind, view::ShapeKind::Disc);
    // The world position (3, 0, 5) lands 162 pixels right of and 270 above the centre, at (702,
    // 1230). World z becomes screen y, and height plays no part.
    EXPECT_NEAR(enemy.center.x, 540 + 3 * kPpu, 0.01f);
    EXPECT_NEAR(enemy.center.y, 960 + 5 * kPpu, 0.01f);
    EXPECT_NEAR(enemy.radius, 0.5f * kPpu, 0.01f);

    Paint();
    EXPECT_TRUE(Near(At(0, 0), ToRgba(Color(0.2f, 0.4f, 1.0f)))) << Show(At(0, 0));
    EXPECT_TRUE(Near(At(int(3 * kPpu), int(5 * kPpu)), ToRgba(Color(1, 0.2f, 0.2f))));
    // The ring is drawn as a line with a faint wash inside, not as a filled disc.
    Rgba inside = At(int(4 * kPpu), 0);
    // At 4 units, 216 pixels out, the sample is past the tower's radius of 1 and inside the ring's
    // 6. A filled white disc at alpha 0.8 would give a red of at least 204, far above the limit of
    // 80.
    EXPECT_FALSE(Near(inside, Background(), 2));
    EXPECT_LT(inside.r, 80) << Show(inside);
    EXPECT_GT(At(int(6 * kPpu), 0).r, 150) << Show(At(int(6 * kPpu), 0));
}

TEST_F(WorldTest, TheMainCameraProjectsWhenThereIsOne) {
    GameObject* cam = GameObject::Create("Main Camera");
    cam->tag = "MainCamera";
    auto* c = cam->AddComponent<Camera>();
    c->orthographic = true;
    // The size is half the view's height, so 20 units span 1920 pixels.
    c->orthographicSize = 10.0f;  // 96 px per unit on a 1920 px tall screen
    c->backgroundColor = Color(0.1f, 0.3f, 0.1f, 0.0f);
    cam->transform()->SetPosition({0, 10, 0});
    // A turn of 90 degrees about x points the camera straight down from y 10, which keeps x to the
    // right and z up as on the map.
    cam->transform()->SetEulerAngles({90, 0, 0});
    Make("Enemy", RenderShape::Box, {1, 0, 2}, {1, 1, 1}, Color::red());
    Frame();
    auto shapes = view::CaptureWorld(view::WorldProjection::Current(1080, 1920));
    ASSERT_EQ(shapes.size(), 1u);
    ASSERT_EQ(shapes[0].points.size(), 4u);
    EXPECT_NEAR(shapes[0].center.x, 540 + 96, 0.05f);
    EXPECT_NEAR(shapes[0].center.y, 960 + 192, 0.05f);
    // The extent is taken over the corners, so the test does not depend on the order in which they
    // are listed.
    float xmin = 1e9f, xmax = -1e9f;
    for (Vector2 p : shapes[0].points) xmin = std::min(xmin, p.x), xmax = std::max(xmax, p.x);
    EXPECT_NEAR(xmax - xmin, 96, 0.05f);

    Paint();
    // The camera's background fills its viewport, opaque.
    EXPECT_TRUE(Near(At(-300, -300), ToRgba(Color(0.1f, 0.3f, 0.1f)))) << Show(At(-300, -300));
    EXPECT_TRUE(Near(At(96, 192), ToRgba(Color::red())));
}

TEST_F(WorldTest, OnlyEnabledRenderersOnActiveVisibleObjectsAreDrawn) {
    Make("Shown", RenderShape::Sphere, {0, 0, 0}, {1, 1, 1}, Color::white());
    Make("Off", RenderShape::Sphere, {1, 0, 0}, {1, 1, 1}, Color::white())->gameObject()->SetActive(false);
    Make("Disabled", RenderShape::Sphere, {2, 0, 0}, {1, 1, 1}, Color::white())->SetEnabled(false);
    Make("NoShape", RenderShape::None, {3, 0, 0}, {1, 1, 1}, Color::white());
    // A camera that does not see the layer hides it.
    GameObject* cam = GameObject::Create("Main Camera");
    cam->tag = "MainCamera";
    auto* c = cam->AddComponent<Camera>();
    c->orthographic = true;
    // Clears bit 9 and leaves the other layers visible, so just the object put on layer 9 below is
    // hidden.
    c->cullingMask = ~(1 << 9);
    cam->transform()->SetPosition({0, 10, 0});
    cam->transform()->SetEulerAngles({90, 0, 0});
    Make("Culled", RenderShape::Sphere, {-1, 0, 0}, {1, 1, 1}, Color::white())->gameObject()->layer = 9;
    // Behind a perspective camera nothing shows.
    Frame();
    auto shapes = view::CaptureWorld(view::WorldProjection::Current(1080, 1920));
    ASSERT_EQ(shapes.size(), 1u);
    // The objects stand at different x positions, so a shape at 540 can only be the one at x 0,
    // the one meant to show.
    EXPECT_NEAR(shapes[0].center.x, 540, 0.05f);

    c->orthographic = false;
    // The camera now looks up from y 10 while the objects lie at y 0, which puts them behind it.
    cam->transform()->SetEulerAngles({-90, 0, 0});
    EXPECT_TRUE(view::CaptureWorld(view::WorldProjection::Current(1080, 1920)).empty());
}

TEST_F(WorldTest, LinesBoxesAndEffects) {
    // A line runs along its own z for size.z units. Turned by 90 degrees it spans x from -2 to 2,
    // or 432 to 648 on screen.
    auto* bullet = Make("Bullet", RenderShape::Line, {0, 0, 0}, {0.2f, 0, 4}, Color::yellow());
    bullet->transform()->SetEulerAngles({0, 90, 0});  // along +x
    auto* wall = Make("Wall", RenderShape::Box, {0, 0, -6}, {4, 1, 1}, Color::green());
    wall->sortingOrder = -1;
    GameObject* fx = GameObject::Create("Hit");
    fx->transform()->SetPosition({-5, 0, 5});
    auto* ps = fx->AddComponent<ParticleSystem>();
    ps->emissionRate = 50.0f;
    ps->startColor = Color(1, 0.5f, 0);
    // Several frames give the emitter time to have particles alive when the capture is made.
    Frames(20);
    auto shapes = view::CaptureWorld(view::WorldProjection::Current(1080, 1920));
    // The wall, the bullet and at least one particle are expected; the particle count is left
    // open.
    ASSERT_GE(shapes.size(), 3u);
    EXPECT_EQ(shapes[0].kind, view::ShapeKind::Polygon) << "the lower sorting order comes first";
    const view::WorldShape* line = nullptr;
    int dots = 0;
    for (const auto& s : shapes) {
        if (s.kind == view::ShapeKind::Segment) line = &s;
        if (s.kind == view::ShapeKind::Disc) ++dots;
    }
    ASSERT_TRUE(line);
    EXPECT_NEAR(line->points[0].x, 540 - 2 * kPpu, 0.1f);
    EXPECT_NEAR(line->points[1].x, 540 + 2 * kPpu, 0.1f);
    EXPECT_NEAR(line->points[0].y, 960, 0.1f);
    EXPECT_GT(dots, 0);
    EXPECT_LE(dots, 24);
    // Effects are placed by hash, not by the random streams: the same frame draws the same dots.
    auto again = view::CaptureWorld(view::WorldProjection::Current(1080, 1920));
    ASSERT_EQ(again.size(), shapes.size());
    // Centres are compared exactly, since the same state has to give the same numbers and not
    // merely close ones.
    for (size_t i = 0; i < shapes.size(); ++i) EXPECT_EQ(again[i].center, shapes[i].center);

    Paint();
    EXPECT_TRUE(Near(At(int(1.5f * kPpu), 0), ToRgba(Color::yellow()))) << Show(At(int(1.5f * kPpu), 0));
    // The line is 0.2 units wide, about 11 pixels, so a sample 20 pixels above its middle must
    // miss it.
    EXPECT_TRUE(Near(At(int(1.5f * kPpu), 20), Background()));
    EXPECT_TRUE(Near(At(0, int(-6 * kPpu)), ToRgba(Color::green())));
}

TEST(PaletteTest, NameColoursAreStablePleasantAndVaried) {
    EXPECT_EQ(view::StableHash("button"), view::StableHash("button"));
    EXPECT_EQ(view::StableHash(""), 2166136261u);
    const char* names[] = {"button", "popup_bg_01", "icon_gold", "bar_fill", "bar_bg",       "toggle_bg",
                           "glow",   "a",           "b",         "icon_gem", "frame_common", "list_row"};
    int distinct = 0;
    // No channel of a real colour is negative, so the first name counts as a change.
    Color previous(-1, -1, -1);
    for (const char* n : names) {
        SCOPED_TRACE(n);
        Color c = view::NameColor(n);
        EXPECT_EQ(c, view::NameColor(n));
        EXPECT_EQ(c.a, 1.0f);
        float hi = std::max({c.r, c.g, c.b}), lo = std::min({c.r, c.g, c.b});
        EXPECT_GE(hi, 0.69f);
        EXPECT_LE(hi, 0.91f);
        // This is saturation, the spread of the channels relative to the brightest: 0.8 and 0.4
        // give 0.5, inside the range.
        EXPECT_GE((hi - lo) / hi, 0.39f) << "never grey";
        EXPECT_LE((hi - lo) / hi, 0.61f) << "never glaring";
        // A colour is compared with the one just before it, so the count reaches the full list
        // when no two neighbours match.
        if (c != previous) ++distinct;
        previous = c;
    }
    EXPECT_EQ(distinct, int(std::size(names)));
}
