#pragma once
// The drawable parts of the toolkit: the root (design size and rescaling), UI cameras, panels, and
// the widgets (labels, sprites, textures) with their touch areas. UI space is the root's design units;
// a UI camera maps it to screen pixels (origin bottom-left). Drawing and hit testing order widgets by
// camera depth, then panel depth, then widget depth, then hierarchy order.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Assets.h"
#include "engine/render/Camera.h"
#include "engine/core/Component.h"
#include "engine/values/Enum.h"
#include "engine/core/GameObject.h"
#include "engine/values/Math.h"
#include "ui/Markup.h"

namespace engine::ui {

#define Pivot_LIST(X) \
    X(TopLeft, 0)     \
    X(Top, 1)         \
    X(TopRight, 2) X(Left, 3) X(Center, 4) X(Right, 5) X(BottomLeft, 6) X(Bottom, 7) X(BottomRight, 8)
STARHOLD_ENUM(Pivot, Pivot_LIST)

// What a widget draws as; the draw list and the driver's dump carry it.
#define WidgetKind_LIST(X) X(Widget, 0) X(Label, 1) X(Sprite, 2) X(Texture, 3)
STARHOLD_ENUM(WidgetKind, WidgetKind_LIST)

// A component that advances in the frame's UiStep phase while enabled on an active object.
class StepComponent : public Component {
  public:
    void OnEnable() override;
    void OnDisable() override;
    // realDelta: unscaled frame time; scaledDelta: frame time times the time scale.
    virtual void UiStep(float realDelta, float scaledDelta) = 0;
};

// The top of a UI tree: design size and how it scales to the screen.
class Root : public StepComponent {
  public:
    int manualWidth = 1080;
    int manualHeight = 1920;
    bool fitWidth = true;
    bool fitHeight = false;

    // Screen pixels per design unit.
    float PixelScale() const;
    // The design area that the screen shows.
    float activeWidth() const;
    float activeHeight() const;
    // Fits the UI cameras below to the screen (the root does it by itself when the screen changes).
    void UpdateScale();

    void Awake() override;
    void UiStep(float realDelta, float scaledDelta) override;

    // The nearest root above (or at) t, else the first live root, else null.
    static Root* For(const Transform* t);

  private:
    // What the cameras were last fitted to.
    int seen_[4] = {0, 0, 0, 0};
    int seenFit_ = -1;
};

// Makes the Camera on its object a UI camera: it draws the widgets of its scope (the subtree of its
// parent, or its own when it is a root or carries the UI root) on the layers of the camera's culling
// mask, and receives touches for colliders on the layers of its event mask.
class UICamera : public Component {
  public:
    int eventReceiverMask = -1;

    Camera* camera() const { return GetComponent<Camera>(); }
    float depth() const;
    Transform* Scope() const;
    bool Draws(const GameObject* go) const;
    bool ReceivesEvents(const GameObject* go) const;
    // Screen pixels per UI unit (from the camera's orthographic size).
    float PixelsPerUnit() const;
    Vector2 WorldToScreen(Vector3 world) const;
    Vector3 ScreenToWorld(Vector2 screen) const;

    void Awake() override;

    // Enabled UI cameras on active objects with an enabled camera, highest depth first (ties: later
    // created first).
    static std::vector<UICamera*> ByDepthDescending();
    // The camera that draws this object (the deepest scope holding it), or null.
    static UICamera* For(const GameObject* go);
    // The same among these cameras (callers that ask for many objects gather the cameras once).
    static UICamera* For(const GameObject* go, const std::vector<UICamera*>& cameras);

  private:
    // The camera on this object and what placing a point takes from it and the screen, worked out
    // again when the object's component list or one of those values changes: the HUD places hundreds
    // of points a frame through this camera.
    struct Placement {
        Placement() = default;
        // A copy sits on another object, whose camera is another one.
        Placement(const Placement&) {}
        Placement& operator=(const Placement&) {
            known = false;
            return *this;
        }

        // From: the object's component edits (which camera it has), the camera's settings and the
        // screen size.
        struct Inputs {
            uint64_t componentEdits = 0;
            Rect rect;
            bool orthographic = false;
            float orthographicSize = 0.0f;
            int32_t screenWidth = 0;
            int32_t screenHeight = 0;
            // In every bit.
            bool Same(const Inputs& o) const;
        };
        bool known = false;
        Inputs in;
        Camera* camera = nullptr;
        // To: the rect's corner and half size in pixels, and the pixels per unit.
        float cornerX = 0.0f, cornerY = 0.0f;
        float halfX = 0.0f, halfY = 0.0f;
        float pixelsPerUnit = 1.0f;
    };
    mutable Placement placement_;
    const Placement& CurrentPlacement() const;
};

#define Clipping_LIST(X) X(None, 0) X(SoftClip, 3) X(ConstrainButDontClip, 4)
STARHOLD_ENUM(Clipping, Clipping_LIST)

class Panel : public Component {
  public:
    int depth = 0;
    float alpha = 1.0f;
    Clipping clipping = Clipping::None;
    // The clip region's centre and size in the panel's local space; the offset moves it with scrolling.
    Vector2 clipCenter;
    Vector2 clipSize = Vector2(100.0f, 100.0f);
    Vector2 clipOffset;
    Vector2 clipSoftness;
    // Widgets of this panel draw at startingRenderQueue + their place in the panel's order, unless
    // the queue is explicit (all at startingRenderQueue).
    int startingRenderQueue = 3000;
    bool explicitRenderQueue = false;

    bool HasClip() const { return clipping == Clipping::SoftClip; }
    // The visible area in the panel's local space: the clip region, or the screen area of the root.
    Rect LocalViewRect() const;
    Rect WorldViewRect() const;
    Vector2 viewSize() const { return LocalViewRect().size(); }
    float FinalAlpha() const;
    Panel* parentPanel() const;
    // Applies the anchors of every widget below (the panel has no anchors of its own here).
    void UpdateAnchors();
    // Whether a world point lies inside this panel's clip (and every clipping panel above).
    bool IsVisible(Vector3 world) const;

    static Panel* For(const Transform* t);
};

class Widget : public Component {
  public:
    struct Anchor {
        Ref<Transform> target;
        float relative = 0.0f;  // 0 the target's low edge, 1 its high edge, 0.5 its centre
        float absolute = 0.0f;
    };

    Color color = Color::white();
    Pivot pivot = Pivot::Center;
    int depth = 0;
    Anchor leftAnchor, rightAnchor, bottomAnchor, topAnchor;

    int width() const { return width_; }
    int height() const { return height_; }
    void SetWidth(int w);
    void SetHeight(int h);
    void SetDimensions(int w, int h);
    float alpha() const { return color.a; }
    void SetAlpha(float a) { color.a = a; }

    // 0..1 of the pivot within the rectangle (x from the left, y from the bottom).
    Vector2 pivotOffset() const;
    Rect LocalRect() const;
    // Corners in world space: bottom-left, top-left, top-right, bottom-right.
    std::array<Vector3, 4> WorldCorners() const;
    Rect WorldRect() const;
    // Own alpha times that of every widget and panel above.
    float FinalAlpha() const;
    Color FinalColor() const;
    // Active, enabled, and not faded out.
    bool IsVisible() const;
    Panel* panel() const { return Panel::For(transform()); }

    // Anchors every edge to the target's edges with pixel offsets.
    void SetAnchor(Transform* target, float left, float bottom, float right, float top);
    void UpdateAnchors();
    bool IsAnchored() const;
    // The queue the widget draws with (see Panel); -1 while it is not drawn.
    int RenderQueue() const;
    // Whether a UI camera draws it now (visible, inside its panels' clip).
    bool IsDrawn() const { return RenderQueue() >= 0; }

    virtual WidgetKind Kind() const { return WidgetKind::Widget; }

    void OnEnable() override;

  protected:
    virtual void OnResize() {}
    int width_ = 100;
    int height_ = 100;
};

#define LabelEffect_LIST(X) X(None, 0) X(Shadow, 1) X(Outline, 2) X(Outline8, 3)
STARHOLD_ENUM(LabelEffect, LabelEffect_LIST)
#define LabelOverflow_LIST(X) X(ShrinkContent, 0) X(ClampContent, 1) X(ResizeFreely, 2) X(ResizeHeight, 3)
STARHOLD_ENUM(LabelOverflow, LabelOverflow_LIST)
#define TextAlignment_LIST(X) X(Left, 0) X(Center, 1) X(Right, 2)
STARHOLD_ENUM(TextAlignment, TextAlignment_LIST)

class Label : public Widget {
  public:
    int fontSize = 24;
    bool supportEncoding = true;
    bool applyGradient = false;
    Color gradientTop = Color::white();
    Color gradientBottom = Color(0.7f, 0.7f, 0.7f, 1.0f);
    LabelEffect effectStyle = LabelEffect::None;
    Color effectColor = Color::black();
    LabelOverflow overflowMethod = LabelOverflow::ShrinkContent;
    TextAlignment alignment = TextAlignment::Center;

    const std::string& text() const { return text_; }
    void SetText(std::string text);
    // The text as shown (tags removed when encoding is on).
    std::string plainText() const;
    std::vector<TextRun> Runs() const;
    // The size the text takes when printed (wrapped at the width unless it resizes freely).
    Vector2 printedSize() const;
    std::vector<std::string> PrintedLines() const;

    WidgetKind Kind() const override { return WidgetKind::Label; }

  private:
    void Fit();
    std::string text_;
};

#define SpriteType_LIST(X) X(Simple, 0) X(Sliced, 1) X(Tiled, 2) X(Filled, 3)
STARHOLD_ENUM(SpriteType, SpriteType_LIST)
#define FillDirection_LIST(X) X(Horizontal, 0) X(Vertical, 1) X(Radial90, 2) X(Radial180, 3) X(Radial360, 4)
STARHOLD_ENUM(FillDirection, FillDirection_LIST)

class Sprite : public Widget {
  public:
    std::string atlas;
    std::string spriteName;
    SpriteType type = SpriteType::Simple;
    FillDirection fillDirection = FillDirection::Horizontal;
    bool invert = false;

    float fillAmount() const { return fillAmount_; }
    void SetFillAmount(float v) { fillAmount_ = Mathf::Clamp01(v); }
    // The atlas entry, or null when the atlas or the sprite is not registered.
    const SpriteInfo* GetAtlasSprite() const;
    // Takes the atlas sprite's pixel size.
    void MakePixelPerfect();

    WidgetKind Kind() const override { return WidgetKind::Sprite; }

  private:
    float fillAmount_ = 1.0f;
};

class Texture : public Widget {
  public:
    std::string mainTexture;
    WidgetKind Kind() const override { return WidgetKind::Texture; }
};

// The touch area of an object. Fitted (the default) it covers the widget on the same object; else
// it is the given centre and size in local units. Disabled, it takes no touches.
class TouchCollider : public Component {
  public:
    bool autoFit = true;
    Vector2 center;
    Vector2 size = Vector2(100.0f, 100.0f);

    Rect LocalRect() const;
    bool ContainsWorld(Vector3 world) const;
    Rect WorldRect() const;
};

}  // namespace engine::ui
