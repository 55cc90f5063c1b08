// The visual component's input: the root's key and mouse walks, click
// processing by button and the events each fires.
#include "game/guikit/controls/guikit_visual_component.h"

#include <algorithm>
#include <climits>
#include <cstdint>

namespace GUI {
namespace {

// Routes key and mouse input down the component tree and fires the events of whatever takes it.
// Walks ask the children from last to first and then the component itself; keys stop at the first
// answer of 2, the mouse at the first component that sets the target. To spare each mouse move a
// climb through the parents, components keep their screen rectangles and the point tests of their
// children until an update mark or a changed child list makes them stale. Clicks, wheel and drags
// skip the walks and act on the component they are called on.
enum eMouseWalk { kPressWalk, kReleaseWalk, kMoveWalk };

// The event of a button among the three of one kind (right, left, middle),
// or -1 for a code without a button bit.
int32_t ButtonEvent(uint32_t code, int32_t right, int32_t left, int32_t middle)
{
    // The order of the tests ranks the buttons: a code of 0x300, with left and right both set,
    // counts as left.
    if (code & InputEvent::kLeftButton)
        return left;
    if (code & InputEvent::kRightButton)
        return right;
    if (code & InputEvent::kMiddleButton)
        return middle;
    return -1;
}

}  // namespace

const ScreenRect& VisualComponent::KeptScreenRect() const
{
    // A dropped flag, an update mark or a new parent each force a fresh computation. While the
    // mark stays, rectKept_ remains false and every call computes again.
    if (!rectKept_ || NeedsUpdate() || rectParent_ != GetParent()) {
        screenRect_ = GetScreenRect();
        visibleNow_ = IsVisible();
        rectParent_ = GetParent();
        rectKept_ = !NeedsUpdate();
    }
    return screenRect_;
}

bool VisualComponent::ContainsPoint(const Point& point) const
{
    // The last pixel is start plus size minus one: x 40 with width 30 covers 40 to 69, and 70 is
    // outside. A width or height below 1 holds no point.
    const ScreenRect& r = KeptScreenRect();
    // Widened so that a huge rectangle from a file cannot overflow.
    return r.width >= 1 && r.height >= 1 && point.x >= r.x && point.y >= r.y &&
           int64_t{point.x} <= int64_t{r.x} + r.width - 1 && int64_t{point.y} <= int64_t{r.y} + r.height - 1;
}

bool VisualComponent::MissesAsLeaf(const Point& point) const
{
    // A component with children is never ruled out here, since a child may reach beyond its
    // parent's rectangle.
    if (GetChildCount() != 0)
        return false;
    const bool inside = ContainsPoint(point);  // refreshes the kept visibility too
    return !visibleNow_ || !inside;
}

int VisualComponent::DispatchKey(const InputEvent& event)
{
    if (!IsVisible())
        return 0;
    // A double click counts as a key press, and a press is tested before a release.
    if (event.Has(InputEvent::kPressed) || event.Has(InputEvent::kDoubleClick))
        return KeyWalk(event, true);
    if (event.Has(InputEvent::kReleased))
        return KeyWalk(event, false);
    return 0;
}

int VisualComponent::KeyWalk(const InputEvent& event, bool down)
{
    if (!IsVisible())
        return 0;
    for (size_t i = GetChildCount(); i-- > 0;)
        if (VisualComponent* child = GetChild(i)->AsVisualComponent())
            if (child->KeyWalk(event, down) == 2)
                return 2;
    // Reached when no child answered 2. Any other answer of the handler becomes 0, so the caller
    // goes on to the next component.
    return (down ? OnKeyDown(event) : OnKeyUp(event)) == 2 ? 2 : 0;
}

// The target must be null on entry: the walks read a set target as "taken" and would stop after
// the first child asked.
int VisualComponent::DispatchMouse(const InputEvent& event, VisualComponent*& target)
{
    if (!IsVisible())
        return 0;
    if (event.Has(InputEvent::kPressed))
        return MouseWalk(event, kPressWalk, target);
    if (event.Has(InputEvent::kReleased))
        return MouseWalk(event, kReleaseWalk, target);
    if (event.Has(InputEvent::kMoved))
        return MouseWalk(event, kMoveWalk, target);
    return 0;
}

void VisualComponent::RefreshChildHits()
{
    // Called ahead of the test, so it runs on every refresh, even when the tests were not kept
    // anyway.
    const bool changed = TakeChildrenChanged();
    if (childHitsKept_ && !changed)
        return;
    // Left 1 with right 0 leaves no x that passes both comparisons, so kNone rejects every point
    // without a separate flag.
    constexpr ChildHit kNone{1, 1, 0, 0};
    constexpr ChildHit kEvery{INT32_MIN, INT32_MIN, INT32_MAX, INT32_MAX};
    bool clean = true;
    childHits_.clear();
    childHitTargets_.clear();
    for (size_t i = 0; i < GetChildCount(); ++i) {
        VisualComponent* child = GetChild(i)->AsVisualComponent();
        ChildHit hit = kNone;
        if (child) {
            clean = clean && !child->NeedsUpdate();
            if (child->GetChildCount() != 0) {
                hit = kEvery;
            } else {
                const ScreenRect& r = child->KeptScreenRect();  // refreshes the kept visibility too
                if (child->visibleNow_ && r.width >= 1 && r.height >= 1) {
                    // Widened so that a huge rectangle from a file cannot overflow.
                    const auto last = [](int32_t from, int32_t size) {
                        // From 2147483640 with size 30 the last pixel would be 2147483669; it is
                        // capped at 2147483647 to fit the field.
                        return static_cast<int32_t>(std::min<int64_t>(int64_t{from} + size - 1, INT32_MAX));
                    };
                    hit = {r.x, r.y, last(r.x, r.width), last(r.y, r.height)};
                }
            }
        }
        // Both lists get an entry for every child, null ones included, so an index here is also
        // the child's index in the tree. A null target is never called, because its test stays
        // kNone.
        childHits_.push_back(hit);
        childHitTargets_.push_back(child);
    }
    // A marked child may change without a word: the tests serve this walk only.
    childHitsKept_ = clean;
}

int VisualComponent::WalkLiveChildren(const InputEvent& event, int walk, VisualComponent*& target, size_t from)
{
    // The child at "from" has been asked already, so the walk starts one below it. The clamp
    // covers children removed meanwhile: from 3 with two children left starts at index 1.
    for (size_t i = std::min(from, GetChildCount()); i-- > 0;)
        if (VisualComponent* child = GetChild(i)->AsVisualComponent()) {
            // A hidden leaf, or one the point misses, can take nothing: its
            // walk would end without a target.
            if (child->MissesAsLeaf(event.position))
                continue;
            const int answer = child->MouseWalk(event, walk, target);
            if (target)
                return answer;
        }
    return 0;
}

int VisualComponent::MouseWalk(const InputEvent& event, int walk, VisualComponent*& target)
{
    if (!IsVisible())
        return 0;
    RefreshChildHits();
    const Point point = event.position;
    for (size_t i = childHits_.size(); i-- > 0;) {
        const ChildHit& hit = childHits_[i];
        if (point.x < hit.left || point.y < hit.top || point.x > hit.right || point.y > hit.bottom)
            continue;
        const int answer = childHitTargets_[i]->MouseWalk(event, walk, target);
        // The target decides, not the answer: a move that misses a child also answers 2.
        if (target)
            return answer;
        if (ChildrenChanged()) {
            // The child's walk changed the children: the rest go by the live tree.
            const int rest = WalkLiveChildren(event, walk, target, i);
            if (target)
                return rest;
            // The kept tests may no longer match the children, so the loop ends here and only the
            // component's own test remains.
            break;
        }
    }
    // A miss leaves the target null; for a move the answer is still 2, so callers must look at the
    // target.
    if (!ContainsPoint(event.position))
        return walk == kMoveWalk ? 2 : 0;
    if (walk == kMoveWalk) {
        if (OnMouseMove(event) != 2)
            return 0;
        target = this;
        FireEvent(MT_MOUSEMOVE);
        return 2;
    }
    const bool press = walk == kPressWalk;
    if ((press ? OnMouseDown(event) : OnMouseUp(event)) != 2)
        return 0;
    target = this;
    const int32_t type = press ? ButtonEvent(event.code, MT_MOUSERDOWN, MT_MOUSELDOWN, MT_MOUSEMDOWN)
                               : ButtonEvent(event.code, MT_MOUSERUP, MT_MOUSELUP, MT_MOUSEMUP);
    // A code without a button bit fires nothing, yet the press or release still counts as taken.
    if (type >= 0)
        FireEvent(type);
    return 2;
}

int VisualComponent::ProcessMouseClick(const InputEvent& event)
{
    if (!IsActive())
        return 2;
    if (OnMouseClick(event) != 2)
        return 0;
    // A click made from the keyboard is a left click whatever its code.
    const bool fromKeys = event.IsKey() && event.Has(InputEvent::kReleased);
    const int32_t type =
        fromKeys ? MT_MOUSELCLICK : ButtonEvent(event.code, MT_MOUSERCLICK, MT_MOUSELCLICK, MT_MOUSEMCLICK);
    if (type >= 0)
        FireEvent(type);
    return 2;
}

int VisualComponent::ProcessMouseDblClick(const InputEvent& event)
{
    if (!IsActive())
        return 2;
    // The handler's answer is not used here, unlike that of a single click: the event fires in any
    // case.
    OnMouseDblClick(event);
    if (const int32_t type = ButtonEvent(event.code, MT_MOUSERDBLCLICK, MT_MOUSELDBLCLICK, MT_MOUSEMDBLCLICK);
        type >= 0)
        FireEvent(type);
    return 2;
}

int VisualComponent::ProcessMouseWheel(const InputEvent& event)
{
    if (!IsActive())
        return 2;
    // For a wheel event the amount travels in the x of the position.
    OnMouseWheel(event.position.x);
    FireEvent(MT_MOUSEWHEEL);
    return 2;
}

void VisualComponent::MouseEnter(const InputEvent& event)
{
    // The event fires before the hook, so bound actions run first; exit and the drag methods keep
    // the same order.
    FireEvent(MT_MOUSEENTER);
    OnMouseEnter(event);
}

void VisualComponent::MouseExit(const InputEvent& event)
{
    FireEvent(MT_MOUSEEXIT);
    OnMouseExit(event);
}

void VisualComponent::BeginDrag(const InputEvent& event)
{
    FireEvent(MT_BEGINDRAG);
    OnBeginDrag(event);
}

int VisualComponent::ProcessDrag(const InputEvent& event)
{
    FireEvent(MT_DRAG);
    return OnDrag(event);
}

void VisualComponent::EndDrag(const InputEvent& event)
{
    FireEvent(MT_ENDDRAG);
    OnEndDrag(event);
}

void VisualComponent::Release(const InputEvent& event) { OnRelease(event); }

int VisualComponent::FireKeyEvent(int32_t type)
{
    // Handled when actions are bound to the key: they run now.
    const EventActions* bound = GetEventActions(type);
    // Read before firing, because a one-shot action is unbound once it has run: a key whose only
    // action is one-shot still counts as handled.
    const bool handled = bound && bound->count > 0;
    FireEvent(type);
    return handled ? 2 : 0;
}

int VisualComponent::OnKeyDown(const InputEvent& event)
{
    // The subscribers' answer is dropped; whether the key is taken depends on the bound actions
    // alone.
    InputControlSubscriber::OnKeyDown(event);
    return FireKeyEvent(MT_KEYDOWN);
}

int VisualComponent::OnKeyUp(const InputEvent& event)
{
    InputControlSubscriber::OnKeyUp(event);
    return FireKeyEvent(MT_KEYUP);
}

// Each handler calls the base class by its qualified name, which avoids calling itself, and
// answers 2 whatever the subscribers said. So a mouse walk ends at the first component whose
// rectangle holds the point, unless a derived class overrides the handler.
#define GUIKIT_HANDLED(Handler, Type)                   \
    int VisualComponent::Handler(Type argument)         \
    {                                                   \
        InputControlSubscriber::Handler(argument);      \
        return 2;                                       \
    }

GUIKIT_HANDLED(OnMouseDown, const InputEvent&)
GUIKIT_HANDLED(OnMouseUp, const InputEvent&)
GUIKIT_HANDLED(OnMouseClick, const InputEvent&)
GUIKIT_HANDLED(OnMouseDblClick, const InputEvent&)
GUIKIT_HANDLED(OnMouseWheel, int)
GUIKIT_HANDLED(OnMouseMove, const InputEvent&)
GUIKIT_HANDLED(OnDrag, const InputEvent&)

#undef GUIKIT_HANDLED

}  // namespace GUI
