/*
 * Computes child positions for grids and tables, and moves scrolled content frame by frame. A
 * layout runs when called directly, or in the next UiStep once repositionNow is set. For
 * scrolling, Press and Drag feed a smoothed momentum that UiStep spends after the release, and
 * ConstrainOffset then tells how far the content lies outside the view. The correction is made at
 * once through MoveRelative or handed to a SpringPanel on the same object, which centring uses
 * too. Both movers shift the panel's clipOffset against the move, so position and clip region must
 * change together.
 */
#include "ui/Layout.h"

#include <algorithm>
#include <cmath>

namespace engine::ui {

namespace {

// Bounds of every active widget below `root` (itself excluded when asked) in `space`'s local space.
bool ContentBounds(const Transform* root, const Transform* space, bool includeSelf, Rect& out) {
    // The first corner seeds the box. Starting from zeros instead would stretch content lying at x
    // 100..150 to 0..150. With no widget found, the result is false and `out` is an empty rect at
    // the origin.
    bool any = false;
    float x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    for (Widget* w : root->gameObject()->GetComponentsInChildren<Widget>()) {
        if (!includeSelf && w->transform() == root) continue;
        for (const Vector3& c : w->WorldCorners()) {
            Vector3 p = space->InverseTransformPoint(c);
            if (!any) {
                x0 = x1 = p.x;
                y0 = y1 = p.y;
                any = true;
            }
            x0 = std::min(x0, p.x);
            x1 = std::max(x1, p.x);
            y0 = std::min(y0, p.y);
            y1 = std::max(y1, p.y);
        }
    }
    out = Rect::MinMaxRect(x0, y0, x1, y1);
    return any;
}

// Converts a direction, not a point, so the parent's position plays no part. A root object has no
// parent, and its local space is the world's.
Vector3 ToParentSpace(const Transform* t, Vector3 worldOffset) {
    const Transform* p = t->parent();
    return p ? p->InverseTransformVector(worldOffset) : worldOffset;
}

// Tests each child's own active flag, so children can be laid out while a parent of the layout is
// inactive.
std::vector<Transform*> ChildList(const Transform* t, bool hideInactive) {
    std::vector<Transform*> out;
    for (Transform* c : t->children())
        if (!hideInactive || c->gameObject()->activeSelf()) out.push_back(c);
    return out;
}

}  // namespace

// ---------------------------------------------------------------- Grid

std::vector<Transform*> Grid::GetChildList() const {
    return ChildList(transform(), hideInactive);
}

void Grid::Reposition() {
    // Cleared first, so a request made by the callback below survives until the next step.
    repositionNow = false;
    std::vector<Transform*> items = GetChildList();
    // The lower bound of 1 covers an empty list.
    int perLine = maxPerLine > 0 ? maxPerLine : std::max(static_cast<int>(items.size()), 1);
    int x = 0, y = 0, maxX = 0, maxY = 0;
    std::vector<Vector2> cells;
    for (size_t i = 0; i < items.size(); ++i) {
        cells.emplace_back(static_cast<float>(x) * cellWidth, -static_cast<float>(y) * cellHeight);
        maxX = std::max(maxX, x);
        maxY = std::max(maxY, y);
        // `along` runs within a line and `across` counts the lines. Horizontal with 3 per line
        // puts five items at (0,0), (1,0), (2,0), (0,1), (1,1), so maxX is 2 and maxY is 1.
        bool horizontal = arrangement == GridArrangement::Horizontal;
        int& along = horizontal ? x : y;
        int& across = horizontal ? y : x;
        if (++along >= perLine) {
            along = 0;
            ++across;
        }
    }
    Vector2 po;
    switch (pivot) {
        case Pivot::TopLeft:
            po = {0.0f, 1.0f};
            break;
        case Pivot::Top:
            po = {0.5f, 1.0f};
            break;
        case Pivot::TopRight:
            po = {1.0f, 1.0f};
            break;
        case Pivot::Left:
            po = {0.0f, 0.5f};
            break;
        case Pivot::Center:
            po = {0.5f, 0.5f};
            break;
        case Pivot::Right:
            po = {1.0f, 0.5f};
            break;
        case Pivot::BottomLeft:
            po = {0.0f, 0.0f};
            break;
        case Pivot::Bottom:
            po = {0.5f, 0.0f};
            break;
        case Pivot::BottomRight:
            po = {1.0f, 0.0f};
            break;
    }
    // The pivot is applied to the span between the first and last item positions, not to the outer
    // cell edges. For those five items in 200 x 200 cells with a Center pivot, fx is 200 and fy is
    // -100: the first item lands at (-200, 100) and the fifth at (0, -100).
    float fx = static_cast<float>(maxX) * cellWidth * po.x;
    float fy = -static_cast<float>(maxY) * cellHeight * (1.0f - po.y);
    for (size_t i = 0; i < items.size(); ++i) {
        float z = items[i]->localPosition().z;
        items[i]->SetLocalPosition(Vector3(cells[i].x - fx, cells[i].y - fy, z));
    }
    if (onReposition) {
        // A copy: the callback may replace itself.
        auto cb = onReposition;
        cb();
    }
}

void Grid::UiStep(float, float) {
    if (repositionNow) Reposition();
}

// ---------------------------------------------------------------- Table

std::vector<Transform*> Table::GetChildList() const {
    return ChildList(transform(), hideInactive);
}

void Table::Reposition() {
    repositionNow = false;
    std::vector<Transform*> items = GetChildList();
    int cols = columns > 0 ? columns : std::max(static_cast<int>(items.size()), 1);
    std::vector<Rect> rects;
    for (Transform* t : items) {
        Rect r;
        // A child without widgets counts as a point at its own position, so it still takes up a
        // cell.
        if (!ContentBounds(t, transform(), true, r))
            r = Rect(t->localPosition().x, t->localPosition().y, 0.0f, 0.0f);
        rects.push_back(r);
    }
    // Rounds up: 7 items in 3 columns give 3 rows. No items give 0 rows, and the loops below do
    // nothing.
    int rowCount = (static_cast<int>(items.size()) + cols - 1) / cols;
    std::vector<float> colWidth(static_cast<size_t>(cols), 0.0f),
        rowHeight(static_cast<size_t>(rowCount), 0.0f);
    for (size_t i = 0; i < items.size(); ++i) {
        size_t c = i % static_cast<size_t>(cols), r = i / static_cast<size_t>(cols);
        colWidth[c] = std::max(colWidth[c], rects[i].width);
        rowHeight[r] = std::max(rowHeight[r], rects[i].height);
    }
    float y = 0.0f;
    for (int r = 0; r < rowCount; ++r) {
        float x = 0.0f;
        for (int c = 0; c < cols; ++c) {
            size_t i = static_cast<size_t>(r * cols + c);
            if (i >= items.size()) break;
            Vector3 lp = items[i]->localPosition();
            // Each child is shifted by the gap between its measured edge and the wanted one, so
            // its pivot doesn't matter. A child at x 10 whose left edge measures -40 and should be
            // at 5 moves to 55. All rects were measured before the first move, so they still hold
            // here.
            float left = x + padding.x;
            if (direction == TableDirection::Down) {
                float top = y - padding.y;
                items[i]->SetLocalPosition(
                    Vector3(lp.x + left - rects[i].xMin(), lp.y + top - rects[i].yMax(), lp.z));
            } else {
                float bottom = y + padding.y;
                items[i]->SetLocalPosition(
                    Vector3(lp.x + left - rects[i].xMin(), lp.y + bottom - rects[i].yMin(), lp.z));
            }
            // Padding counts on both sides of a cell: a column 100 wide with padding 5 puts the
            // next one 110 further on.
            x += colWidth[static_cast<size_t>(c)] + padding.x * 2.0f;
        }
        float step = rowHeight[static_cast<size_t>(r)] + padding.y * 2.0f;
        // Down stacks rows towards negative y with their tops aligned; Up stacks them towards
        // positive y with their bottoms aligned.
        y += direction == TableDirection::Down ? -step : step;
    }
    if (onReposition) {
        // A copy: the callback may replace itself.
        auto cb = onReposition;
        cb();
    }
}

void Table::UiStep(float, float) {
    if (repositionNow) Reposition();
}

// ---------------------------------------------------------------- ScrollView

Rect ScrollView::bounds() const {
    Rect r;
    if (!ContentBounds(transform(), transform(), false, r)) return Rect();
    return r;
}

// The offset is in the parent's space, like localPosition. In an unscaled, unrotated panel a move
// of 30 in x lowers clipOffset.x by 30, which leaves the clip region in place.
void ScrollView::MoveRelative(Vector3 offset) {
    Transform* t = transform();
    t->SetLocalPosition(t->localPosition() + offset);
    if (Panel* p = panel()) {
        // The same move in the panel's own space, where the clip region lives.
        Vector3 local =
            t->InverseTransformVector(t->parent() ? t->parent()->TransformVector(offset) : offset);
        p->clipOffset = p->clipOffset - Vector2(local.x, local.y);
    }
    UpdateScrollbars();
}

void ScrollView::MoveAbsolute(Vector3 position) {
    MoveRelative(position - transform()->localPosition());
}

Vector3 ScrollView::ConstrainOffset() const {
    Panel* p = panel();
    if (!p) return Vector3::zero();
    Rect view = p->LocalViewRect();
    Rect content = bounds();
    Vector3 offset;
    if (canMoveHorizontally()) {
        // Content that fits is held at the left edge. Larger content only has a gap at either end
        // closed: with a view of 0..100 and content at -150..80, the offset is 20.
        if (content.width <= view.width)
            offset.x = view.xMin() - content.xMin();
        else if (content.xMin() > view.xMin())
            offset.x = view.xMin() - content.xMin();
        else if (content.xMax() < view.xMax())
            offset.x = view.xMax() - content.xMax();
    }
    // Same rule with y pointing up: content that fits is held at the top edge.
    if (canMoveVertically()) {
        if (content.height <= view.height)
            offset.y = view.yMax() - content.yMax();
        else if (content.yMax() < view.yMax())
            offset.y = view.yMax() - content.yMax();
        else if (content.yMin() > view.yMin())
            offset.y = view.yMin() - content.yMin();
    }
    return offset;
}

bool ScrollView::RestrictWithinBounds(bool instant) {
    Vector3 offset = ConstrainOffset();
    // Ignores leftovers shorter than 0.001 units, so rounding neither counts as a move nor starts
    // a spring.
    if (offset.sqrMagnitude() < 1e-6f) return false;
    // The offset is in the panel's own space; the move is made in its parent's.
    Vector3 move = ToParentSpace(transform(), transform()->TransformVector(offset));
    if (instant || dragEffect != DragEffect::MomentumAndSpring) {
        // A spring still running would pull the content back to its old target after this move.
        DisableSpring();
        MoveRelative(move);
        momentum_ = Vector3::zero();
    } else {
        SpringPanel::Begin(gameObject(), transform()->localPosition() + move, 13.0f);
    }
    return true;
}

// Unlike ConstrainOffset, this aligns content larger than the view as well, along the axes that
// may move.
void ScrollView::ResetPosition() {
    DisableSpring();
    momentum_ = Vector3::zero();
    Panel* p = panel();
    if (!p) return;
    Rect view = p->LocalViewRect();
    Rect content = bounds();
    Vector3 offset;
    if (canMoveHorizontally()) offset.x = view.xMin() - content.xMin();
    if (canMoveVertically()) offset.y = view.yMax() - content.yMax();
    if (offset.sqrMagnitude() > 0.0f)
        MoveRelative(ToParentSpace(transform(), transform()->TransformVector(offset)));
}

void ScrollView::DisableSpring() {
    SpringPanel::Stop(gameObject());
}

void ScrollView::UpdateScrollbars() {
    Panel* p = panel();
    if (!p || (!horizontalScrollBar && !verticalScrollBar)) return;
    Rect view = p->LocalViewRect();
    Rect content = bounds();
    auto apply = [](ScrollBar* bar, float viewMin, float viewSize, float contentMin, float contentSize,
                    bool invert) {
        if (!bar) return;
        // With a view of 100 over content of 400, scrolled 150 from the content's minimum, barSize
        // is 0.25 and the value is 150 / 300 = 0.5. The vertical bar is inverted because y points
        // up, so the top of the content reads as 0.
        float hidden = contentSize - viewSize;
        bar->barSize = contentSize > 0.0f ? Mathf::Clamp01(viewSize / contentSize) : 1.0f;
        float v = hidden > 0.0f ? Mathf::Clamp01((viewMin - contentMin) / hidden) : 0.0f;
        bar->SetValueSilently(invert ? 1.0f - v : v);
    };
    apply(horizontalScrollBar.Get(), view.xMin(), view.width, content.xMin(), content.width, false);
    apply(verticalScrollBar.Get(), view.yMin(), view.height, content.yMin(), content.height, true);
}

void ScrollView::Press(bool down) {
    // A press catches moving content: coasting and any spring end here.
    if (down) {
        pressed_ = true;
        momentum_ = Vector3::zero();
        frameDrag_ = Vector3::zero();
        DisableSpring();
        return;
    }
    // Ignores a release without a matching press, such as one that arrives after OnDisable has
    // cleared the flag.
    if (!pressed_) return;
    pressed_ = false;
    bool wasDragging = dragging_;
    // Cleared before the handlers run, so isDragging() is already false in onDragFinished.
    dragging_ = false;
    if (dragEffect == DragEffect::None) momentum_ = Vector3::zero();
    if (wasDragging) {
        // Centring takes precedence over the throw; leftover momentum would work against its
        // spring.
        if (CenterOnChild* c = centerOnChild.Get()) {
            momentum_ = Vector3::zero();
            c->Recenter();
        } else if (restrictWithinPanel && momentum_.sqrMagnitude() < 1.0f) {
            RestrictWithinBounds(dragEffect != DragEffect::MomentumAndSpring);
        }
        onDragFinished.Invoke(this);
    }
    // Worked out last, so momentum set by an onDragFinished handler still starts the coasting.
    moving_ = momentum_.sqrMagnitude() > 0.0f;
}

void ScrollView::Drag(Vector2 delta) {
    if (!pressed_) return;
    Vector3 d(canMoveHorizontally() ? delta.x : 0.0f, canMoveVertically() ? delta.y : 0.0f, 0.0f);
    if (!dragging_) {
        dragging_ = true;
        onDragStarted.Invoke(this);
    }
    Vector3 move = ToParentSpace(transform(), d);
    MoveRelative(move);
    // Summed because several drags may arrive before UiStep turns them into a speed.
    frameDrag_ += move;
    if (restrictWithinPanel && dragEffect == DragEffect::None) RestrictWithinBounds(true);
}

void ScrollView::OnDisable() {
    StepComponent::OnDisable();
    pressed_ = dragging_ = moving_ = false;
    momentum_ = Vector3::zero();
}

void ScrollView::UiStep(float realDelta, float) {
    // The speed below divides by the frame time.
    if (realDelta <= 0.0f) return;
    if (pressed_) {
        // The release speed: this frame's drag, smoothed over the last few frames.
        Vector3 speed = frameDrag_ / realDelta * momentumAmount;
        // Each frame closes half the gap to the current speed: a steady 800 gives 400, 600, 700. A
        // finger held still halves the momentum every frame, so pausing before the release takes
        // away the throw.
        momentum_ = Vector3::Lerp(momentum_, speed, 0.5f);
        frameDrag_ = Vector3::zero();
        return;
    }
    if (!moving_) return;
    MoveRelative(momentum_ * realDelta);
    // The decay depends on elapsed time, not on frame count: at strength 9 about 41% is left after
    // 0.1 s.
    momentum_ = momentum_ * std::exp(-dampenStrength * realDelta);
    if (restrictWithinPanel && dragEffect == DragEffect::MomentumAndSpring) {
        // Past the edge the content stops and springs back.
        Vector3 off = ConstrainOffset();
        // Zero momentum enters the block below in this same frame, which starts the spring back.
        if (off.sqrMagnitude() > 1e-6f) momentum_ = Vector3::zero();
    }
    if (momentum_.sqrMagnitude() < 1.0f) {
        momentum_ = Vector3::zero();
        moving_ = false;
        if (restrictWithinPanel) RestrictWithinBounds(dragEffect != DragEffect::MomentumAndSpring);
        // Marks the end of coasting; a spring started just above may still be running.
        onStoppedMoving.Invoke(this);
    }
}

// ---------------------------------------------------------------- CenterOnChild

ScrollView* CenterOnChild::scrollView() const {
    return gameObject()->GetComponentInParent<ScrollView>(true);
}

void CenterOnChild::Awake() {
    // This link is what makes ScrollView::Press centre a child on release.
    if (ScrollView* sv = scrollView()) sv->centerOnChild = Ref<CenterOnChild>(this);
}

void CenterOnChild::OnEnable() {
    Awake();
}

// Compares squared distances between child positions and the view's centre, along the scrollable
// axes only. On a tie the earlier sibling wins, and with no active child CenterOn receives null
// and does nothing.
void CenterOnChild::Recenter() {
    ScrollView* sv = scrollView();
    Panel* p = sv ? sv->panel() : nullptr;
    if (!p) return;
    Vector2 centre = p->WorldViewRect().center();
    Transform* best = nullptr;
    float bestDistance = 0.0f;
    for (Transform* child : transform()->children()) {
        if (!child->gameObject()->activeSelf()) continue;
        Vector3 c = child->position();
        float dx = sv->canMoveHorizontally() ? c.x - centre.x : 0.0f;
        float dy = sv->canMoveVertically() ? c.y - centre.y : 0.0f;
        float d = dx * dx + dy * dy;
        if (!best || d < bestDistance) {
            best = child;
            bestDistance = d;
        }
    }
    CenterOn(best);
}

void CenterOnChild::CenterOn(Transform* target) {
    ScrollView* sv = scrollView();
    Panel* p = sv ? sv->panel() : nullptr;
    if (!target || !p) return;
    Vector2 centre = p->WorldViewRect().center();
    Vector3 t = target->position();
    Vector3 worldOffset(sv->canMoveHorizontally() ? t.x - centre.x : 0.0f,
                        sv->canMoveVertically() ? t.y - centre.y : 0.0f, 0.0f);
    Transform* pt = sv->transform();
    Vector3 move = ToParentSpace(pt, worldOffset);
    sv->SetMomentum(Vector3::zero());
    // Stored before onCenter runs, so centeredObject() already names the new child there.
    centered_ = Ref<GameObject>(target->gameObject());
    // The content moves against the offset: a child at x 300 with the view's centre at 100 needs a
    // move of -200. Begin clears onFinished, so the handler has to be set after it.
    SpringPanel* spring = SpringPanel::Begin(sv->gameObject(), pt->localPosition() - move, springStrength);
    // A handle: the spring may finish after this component is gone.
    spring->onFinished.Set(Handler([self = Ref<CenterOnChild>(this)] {
        if (CenterOnChild* c = self.Get()) c->onFinished.Invoke(c);
    }));
    if (onCenter) {
        // A copy: the callback may replace itself.
        auto cb = onCenter;
        cb(target->gameObject());
    }
}

// ---------------------------------------------------------------- SpringPanel

SpringPanel* SpringPanel::Begin(GameObject* go, Vector3 target, float strength) {
    SpringPanel* sp = go->GetComponent<SpringPanel>();
    if (!sp) sp = go->AddComponent<SpringPanel>();
    sp->target = target;
    sp->strength = strength;
    // Drops the callbacks of the previous aim, so a centring that was interrupted doesn't report
    // that it finished.
    sp->onFinished.Clear();
    sp->onMoving = nullptr;
    sp->SetEnabled(true);
    return sp;
}

// Leaves the object where it is and doesn't raise onFinished.
void SpringPanel::Stop(GameObject* go) {
    if (SpringPanel* sp = go->GetComponent<SpringPanel>()) sp->SetEnabled(false);
}

void SpringPanel::UiStep(float realDelta, float) {
    Transform* t = transform();
    Vector3 before = t->localPosition();
    // Covers a share of the remaining distance that depends on elapsed time: strength 13 and a
    // 0.016 s frame give about 0.19, or 19 of 100 units. Such easing only approaches its target,
    // so the last 0.01 units are snapped.
    float f = 1.0f - std::exp(-strength * std::min(realDelta, 1.0f));
    Vector3 after = before + (target - before) * f;
    bool arrived = (target - after).sqrMagnitude() < 1e-4f;
    if (arrived) after = target;
    Vector3 delta = after - before;
    t->SetLocalPosition(after);
    // The position is written directly here, so the clip shift and scrollbar update of
    // MoveRelative must be repeated.
    if (Panel* p = GetComponent<Panel>()) {
        Vector3 local = t->InverseTransformVector(t->parent() ? t->parent()->TransformVector(delta) : delta);
        p->clipOffset = p->clipOffset - Vector2(local.x, local.y);
    }
    if (ScrollView* sv = GetComponent<ScrollView>()) sv->UpdateScrollbars();
    if (onMoving) {
        // A copy: the callback may replace itself.
        auto cb = onMoving;
        cb();
    }
    if (arrived) {
        // Disabled before the handlers run, so one that calls Begin again keeps its new spring
        // enabled.
        SetEnabled(false);
        onFinished.Invoke(this);
    }
}

}  // namespace engine::ui
