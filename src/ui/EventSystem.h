#pragma once
// The toolkit's frame work: it takes the frame's touches in the UiInput phase and routes them through
// the hit test to the touched object's receivers, advances the stepping components in the UiStep
// phase, and answers what is drawn (for the desktop view and the headless driver).
#include <optional>
#include <string>
#include <vector>

#include "engine/platform/Input.h"
#include "engine/values/Math.h"
#include "ui/Widget.h"

namespace engine::ui {

// Components on a touched object that want its touches. Deltas are in UI units of the camera that
// took the press.
class TouchReceiver {
  public:
    virtual ~TouchReceiver() = default;
    virtual void OnTouchPress(bool pressed) { (void)pressed; }
    virtual void OnTouchClick() {}
    virtual void OnTouchDragStart() {}
    virtual void OnTouchDrag(Vector2 delta) { (void)delta; }
    virtual void OnTouchDragEnd() {}
};

struct HitInfo {
    Ref<GameObject> object;
    Ref<TouchCollider> collider;
    Ref<UICamera> camera;
    Vector3 worldPoint;
};

// One visible widget as the view draws it. Rects are in screen pixels from the bottom-left corner.
struct DrawItem {
    Ref<Widget> widget;
    std::string path;
    WidgetKind kind = WidgetKind::Widget;
    Rect screenRect;
    Color color;  // final colour, alpha included
    float cameraDepth = 0.0f;
    int panelDepth = 0;
    int depth = 0;
    int renderQueue = 3000;
    bool clipped = false;
    Rect clipRect;
    // Labels
    std::string text;
    std::vector<TextRun> runs;
    int fontSize = 0;
    TextAlignment alignment = TextAlignment::Center;
    bool gradient = false;
    Color gradientTop, gradientBottom;
    LabelEffect effect = LabelEffect::None;
    Color effectColor;
    // Sprites and textures
    std::string atlas;
    std::string spriteName;
    std::string texture;
    SpriteType spriteType = SpriteType::Simple;
    FillDirection fillDirection = FillDirection::Horizontal;
    float fill = 1.0f;
    bool invertFill = false;
};

class EventSystem {
  public:
    static void Install();

    // The collider that takes a touch at this screen point: cameras by depth, then panel depth, then
    // widget depth, then the later one in the hierarchy. Null when nothing is there.
    static std::optional<HitInfo> HitTest(Vector2 screen);
    // Visible widgets in draw order.
    static std::vector<DrawItem> DrawList();

    // Routes one touch (the UiInput phase does this for the frame's touches).
    static void Deliver(const TouchEvent& touch);
    static GameObject* PressedObject();
    static bool IsDragging();
    // The screen point of the touch being handled (or the last one).
    static Vector2 TouchPosition();
    // The world point of the current touch as seen by the camera that took the press.
    static Vector3 TouchWorldPoint();
    // Movement in pixels before a press becomes a drag (and stops being a click).
    static float dragThreshold;

    // Parentless live objects that are not templates, in creation order.
    static std::vector<GameObject*> Roots();
    // Hierarchy order of every live object (depth first from the roots).
    static int HierarchyOrder(const GameObject* go);

    static void AddStepper(StepComponent* c);
    static void RemoveStepper(StepComponent* c);
    static void Step(float realDelta, float scaledDelta);
};

}  // namespace engine::ui
