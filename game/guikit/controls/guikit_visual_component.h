#pragma once
// The base of every visible control: a component with a rectangle relative
// to its parent, shown or hidden, active or not, that draws itself and its
// visible children, answers whether a point is over it, and takes the
// window's key and mouse input, firing the matching events.
//
//     auto* ok = static_cast<GUI::VisualComponent*>(root->CreateChild("PANEL", "ok", false, false));
//     ok->SetPropertyByName("left", GUI::PropertyValue::Int(40));
//     ok->GetScreenRect();                         // the parents' offsets added
//     root->FindComponentAt({45, 10});              // the deepest visible one under it
#include <cstdint>
#include <vector>

#include "game/game_api.h"
#include "game/guikit/controls/guikit_input_control_subscriber.h"
#include "game/guikit/guikit_base_component.h"
#include "game/guikit/guikit_gui_records.h"

namespace GUI {

struct ScreenRect {
    int32_t x = 0;
    int32_t y = 0;
    int32_t width = 0;
    int32_t height = 0;
};

class GAME_API VisualComponent : public BaseComponent, public InputControlSubscriber {
public:
    VisualComponent();
    ~VisualComponent() override;

    // The refresh of a marked component: its kept rectangle is recomputed
    // on the next point test.
    bool InvalidateChildren() override;

    // Own "left"/"top" plus every ancestor's, own "width"/"height".
    ScreenRect GetScreenRect() const;
    // Whether the point lies in the screen rectangle, edges included. The
    // rectangle is kept between refreshes: a changed left, top, width or
    // height marks the component and its subtree, and a marked component
    // computes it afresh.
    bool ContainsPoint(const Point& point) const;
    bool IsVisible() const;
    bool IsActive() const;
    bool IsFocused() const { return focused_; }
    // Whether a left press may start a drag ("can_drag").
    bool CanDrag() const;
    // Appends this when it wants the focus, then its children's, in order.
    void CollectFocusable(std::vector<VisualComponent*>& list);
    // The deepest visible component under the point, later children first;
    // null when none is.
    VisualComponent* FindComponentAt(const Point& point);

    // Draws itself, then its visible children in order; false when hidden.
    bool DrawTree(float dt);
    // Draws the component itself; nothing here.
    virtual bool Draw(float dt);

    // The root's routing: keys to the children last first, then itself;
    // the mouse to the deepest component that takes it, named as target.
    int DispatchKey(const InputEvent& event);
    int DispatchMouse(const InputEvent& event, VisualComponent*& target);
    // Click processing by button (0x100 left, 0x200 right, 0x400 middle);
    // an inactive component takes it and fires nothing.
    int ProcessMouseClick(const InputEvent& event);
    int ProcessMouseDblClick(const InputEvent& event);
    int ProcessMouseWheel(const InputEvent& event);
    void MouseEnter(const InputEvent& event);
    void MouseExit(const InputEvent& event);
    void BeginDrag(const InputEvent& event);
    int ProcessDrag(const InputEvent& event);
    void EndDrag(const InputEvent& event);
    void Release(const InputEvent& event);
    // No component takes a drop.
    bool DropCheck(const InputEvent&) { return false; }
    // The focus gained or lost: the flag, the hook, the event.
    void SetFocus();
    void LoseFocus();

    // The input interface as a component answers it: forwarded to the
    // subscribers, then handled (2); keys fire their events.
    int OnKeyDown(const InputEvent& event) override;
    int OnKeyUp(const InputEvent& event) override;
    int OnMouseDown(const InputEvent& event) override;
    int OnMouseUp(const InputEvent& event) override;
    int OnMouseClick(const InputEvent& event) override;
    int OnMouseDblClick(const InputEvent& event) override;
    int OnMouseWheel(int amount) override;
    int OnMouseMove(const InputEvent& event) override;
    int OnDrag(const InputEvent& event) override;

protected:
    void FillProperties() override;
    void FillEvents() override;
    void FillChildren() override;
    void FillMessageHandlers() override;
    virtual void OnFocusGained() {}
    virtual void OnFocusLost() {}

    // Ids of the properties the component reads.
    int32_t visibleId_ = -1;
    int32_t activeId_ = -1;
    int32_t leftId_ = -1;
    int32_t topId_ = -1;
    int32_t widthId_ = -1;
    int32_t heightId_ = -1;
    int32_t wantsFocusId_ = -1;
    int32_t canDragId_ = -1;

private:
    int KeyWalk(const InputEvent& event, bool down);
    int FireKeyEvent(int32_t type);
    int MouseWalk(const InputEvent& event, int walk, VisualComponent*& target);
    bool OnSetFocusMessage(const InterfaceMessage& message);
    bool OnLostFocusMessage(const InterfaceMessage& message);
    bool Flag(int32_t id) const { return GetPropertyValue(id).boolValue; }
    int32_t Number(int32_t id) const { return GetPropertyValue(id).intValue; }

    const ScreenRect& KeptScreenRect() const;
    // A leaf that is hidden or not under the point.
    bool MissesAsLeaf(const Point& point) const;
    // The mouse walk over the children from the place given down, asking
    // each child afresh.
    int WalkLiveChildren(const InputEvent& event, int walk, VisualComponent*& target, size_t from);
    // Rebuilds the children's point tests unless the kept ones still hold.
    void RefreshChildHits();

    // What the mouse walk keeps of each child: the screen rectangle as a
    // point test. A hidden or empty leaf's holds no point, a child with
    // children of its own every point (its walk decides), a child that is
    // no visual component none. Kept while no child is marked for update
    // and the children stay the same.
    struct ChildHit {
        int32_t left;
        int32_t top;
        int32_t right;
        int32_t bottom;
    };
    std::vector<ChildHit> childHits_;
    std::vector<VisualComponent*> childHitTargets_;
    bool childHitsKept_ = false;

    bool focused_ = false;
    // The screen rectangle as of the last refresh, and the parent it was
    // computed under.
    mutable ScreenRect screenRect_;
    mutable const BaseComponent* rectParent_ = nullptr;
    mutable bool visibleNow_ = false;  // "visible" as of the same refresh
    mutable bool rectKept_ = false;
};

}  // namespace GUI
