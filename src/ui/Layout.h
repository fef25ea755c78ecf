#pragma once
// Arranging and moving content: grids and tables lay out their children in sibling order; a scroll
// view drags its panel's content with momentum and keeps it within bounds; centre-on-child snaps a
// scroll view to its nearest child; a spring panel eases a panel to a target. Springs and momentum
// run in real time in the UiStep phase.
#include <functional>

#include "ui/Controls.h"
#include "ui/EventSystem.h"
#include "ui/Handler.h"
#include "ui/Widget.h"

namespace engine::ui {

class CenterOnChild;

#define GridArrangement_LIST(X) X(Horizontal, 0) X(Vertical, 1)
STARHOLD_ENUM(GridArrangement, GridArrangement_LIST)

class Grid : public StepComponent {
  public:
    GridArrangement arrangement = GridArrangement::Horizontal;
    float cellWidth = 200.0f;
    float cellHeight = 200.0f;
    // Items per line; 0 puts every item on one line.
    int maxPerLine = 0;
    bool hideInactive = true;
    Pivot pivot = Pivot::TopLeft;
    // Lays out in the next UiStep (set on creation, so a new grid arranges itself once).
    bool repositionNow = true;
    std::function<void()> onReposition;

    // Children in sibling order, without inactive ones when hideInactive.
    std::vector<Transform*> GetChildList() const;
    void Reposition();

    void UiStep(float realDelta, float scaledDelta) override;
};

#define TableDirection_LIST(X) X(Down, 0) X(Up, 1)
STARHOLD_ENUM(TableDirection, TableDirection_LIST)

// Children placed by their own sizes, `columns` to a row (0: one row), each cell padded.
class Table : public StepComponent {
  public:
    int columns = 0;
    TableDirection direction = TableDirection::Down;
    Vector2 padding;
    bool hideInactive = true;
    bool repositionNow = true;
    std::function<void()> onReposition;

    std::vector<Transform*> GetChildList() const;
    void Reposition();

    void UiStep(float realDelta, float scaledDelta) override;
};

#define ScrollMovement_LIST(X) X(Horizontal, 0) X(Vertical, 1) X(Unrestricted, 2)
STARHOLD_ENUM(ScrollMovement, ScrollMovement_LIST)
#define DragEffect_LIST(X) X(None, 0) X(Momentum, 1) X(MomentumAndSpring, 2)
STARHOLD_ENUM(DragEffect, DragEffect_LIST)

// On a panel's object: dragging moves the object (and its content) while the clip region stays put.
class ScrollView : public StepComponent, public TouchReceiver {
  public:
    ScrollMovement movement = ScrollMovement::Horizontal;
    DragEffect dragEffect = DragEffect::MomentumAndSpring;
    bool restrictWithinPanel = true;
    // Share of the release speed kept as momentum (1 keeps it all).
    float momentumAmount = 1.0f;
    // How fast momentum dies away, per second.
    float dampenStrength = 9.0f;
    Ref<ScrollBar> horizontalScrollBar;
    Ref<ScrollBar> verticalScrollBar;
    Ref<CenterOnChild> centerOnChild;
    HandlerList onDragStarted;
    HandlerList onDragFinished;
    HandlerList onStoppedMoving;

    Panel* panel() const { return GetComponent<Panel>(); }
    bool canMoveHorizontally() const { return movement != ScrollMovement::Vertical; }
    bool canMoveVertically() const { return movement != ScrollMovement::Horizontal; }
    bool isDragging() const { return dragging_; }
    // Units per second in the panel's parent space.
    Vector3 currentMomentum() const { return momentum_; }
    void SetMomentum(Vector3 m) { momentum_ = m; }
    // The content's bounds in the panel's local space.
    Rect bounds() const;

    // Moves the content by an offset (the clip region stays where it is on screen).
    void MoveRelative(Vector3 offset);
    // Moves to an absolute local position.
    void MoveAbsolute(Vector3 position);
    // Back to the start: the content's top-left corner at the view's top-left corner.
    void ResetPosition();
    // How far the content must move to lie within the view.
    Vector3 ConstrainOffset() const;
    // Brings the content within the view; at once, or by a spring. True when it had to move.
    bool RestrictWithinBounds(bool instant);
    // Stops a running spring on the panel.
    void DisableSpring();
    void UpdateScrollbars();

    // The touch interface (also driven by DragScrollView on list items).
    void Press(bool pressed);
    void Drag(Vector2 delta);
    void OnTouchPress(bool pressed) override { Press(pressed); }
    void OnTouchDrag(Vector2 delta) override { Drag(delta); }

    void OnDisable() override;
    void UiStep(float realDelta, float scaledDelta) override;

  private:
    bool pressed_ = false;
    bool dragging_ = false;
    bool moving_ = false;
    Vector3 momentum_;
    Vector3 frameDrag_;
};

// On the object that holds a scroll view's items (usually its grid).
class CenterOnChild : public Component {
  public:
    float springStrength = 8.0f;
    // Called with the child that was centred, when a centring starts.
    std::function<void(GameObject*)> onCenter;
    // Called when the spring of a centring has arrived.
    HandlerList onFinished;

    GameObject* centeredObject() const { return centered_.Get(); }
    // Centres the active child nearest to the view's centre.
    void Recenter();
    void CenterOn(Transform* target);
    ScrollView* scrollView() const;

    void Awake() override;
    void OnEnable() override;

  private:
    Ref<GameObject> centered_;
};

// Eases an object (a panel, usually) to a local position; a panel's clip region stays in place.
class SpringPanel : public StepComponent {
  public:
    Vector3 target;
    float strength = 10.0f;
    HandlerList onFinished;
    // Runs after each move.
    std::function<void()> onMoving;

    // Adds or reuses the spring on `go`, aims it and starts it.
    static SpringPanel* Begin(GameObject* go, Vector3 target, float strength);
    static void Stop(GameObject* go);
    bool isMoving() const { return isActiveAndEnabled(); }

    void UiStep(float realDelta, float scaledDelta) override;
};

}  // namespace engine::ui
